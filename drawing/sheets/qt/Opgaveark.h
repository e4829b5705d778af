// The exercise sheet: numbered structural formulas, several to a page, each
// with a line to write its name on (or, for a "Tegn stoffet" task, the name
// and room to draw), and after them the key with the right names, the
// drawing tasks' formulas, and, printed with the solution, every compound's
// parent chain highlighted and numbered. Drawn on any paged device (a PDF
// file, a printer) by the same formula drawing as the main window's picture,
// as vector graphics.
#pragma once

#include "state/Formelart.h"
#include "state/Opgaveart.h"
#include "state/VexaAlment.h"
#include "training/StilArk.h"

#include <QString>

#include <cstdint>
#include <optional>

class QPagedPaintDevice;

namespace vexa::tegning {

/// Formulas on one page of the sheet, one below the other.
inline constexpr int FormlerPrSide = 4;
/// Names on one page of the key.
inline constexpr int NavnePrFacitside = 40;

/// Pages of a sheet with `antalOpgaver` formulas to name and a key of names
/// alone: the formula pages, then the key's pages.
int AntalSider(qsizetype antalOpgaver);

/// The start conditions in Danish for the sheet's head, in two lines: level
/// and classes; side groups, and the sheet's number when one was chosen.
QString Startbetingelser(const VexaAlment& s, std::optional<std::uint32_t> arknummer = {});
/// The same with the formula kind `formel` and what the tasks ask, `opgave`,
/// in place of the training's.
QString Startbetingelser(const VexaAlment& s, Formelart formel, Opgaveart opgave,
                         std::optional<std::uint32_t> arknummer);

/// Poses a sheet of `antal` tasks in `s` (see `StilArk`), leaving out, as
/// well as repeats, every compound whose formula would have two labels
/// running into each other. Needs a Qt application for the fonts.
StilletArk StilOpgaveark(VexaAlment& s, int antal);

/// Draws the sheet of the tasks of `ark` on `enhed`, from its first page on,
/// within the page's printable area. `betingelser` is set small under each
/// heading, a line for each line of it; when the options gave fewer distinct
/// compounds than were asked for, a line after them says so.
/// Returns false when nothing could be drawn (the device could not be opened,
/// for instance a file that cannot be written).
/// The formulas are drawn as `formel`. A key with drawing tasks shows their
/// formulas under their names; `medLoesning` shows every compound's so, with
/// its parent chain highlighted and numbered as "Sådan findes navnet" does.
bool TegnOpgaveark(QPagedPaintDevice& enhed, const StilletArk& ark, const QString& betingelser,
                   Formelart formel = Formelart::Struktur, bool medLoesning = false);

} // namespace vexa::tegning
