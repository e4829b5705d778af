// A share as the student and the teacher read it: per cent with one decimal,
// a half rounded away from zero, worked out in whole numbers. The top-ten
// dialog, the history, the spreadsheet and the class report all show their
// percentages through here, so that 1 point of 16 is 6.3 everywhere; and
// nothing here asks the C library's locale, which a Qt program takes from the
// environment.
#pragma once

#include <string>

namespace vexa {

/// del * 100 / helhed in tenths of a per cent, a half away from zero.
/// `helhed` > 0.
long long ProcentTiendedele(long long del, long long helhed);

/// The same as text, "6.3", "-0.5", "100.0", with `decimaltegn` between the
/// whole and the tenth (the spreadsheet writes a comma).
std::string ProcentTekst(long long del, long long helhed, char decimaltegn = '.');

/// The same as a number for a JSON file: exactly the tenths shown.
double ProcentTal(long long del, long long helhed);

} // namespace vexa
