// The font families the layouts are made for, and the fonts that show them.
// "Arial" and "Courier New" are not installed on a Linux desktop, nor shipped
// with the browser page; Liberation Sans and Liberation Mono have the same
// widths, so texts keep the places the layouts give them.
#pragma once

#include <string_view>

namespace vexa::tegning {

/// The family that shows `navn`: "Liberation Sans" for "Arial", "Liberation
/// Mono" for "Courier New", any other name unchanged.
std::string_view Skriftfamilie(std::string_view navn);

} // namespace vexa::tegning
