// "Min udvikling" on the page: the history the browser keeps, as the
// program's file holds it (JSON Lines, UTF-8), read, drawn, merged and
// written out as a spreadsheet by the core, so the page and the program show
// and write the same.
#pragma once

#include "drawing/canvas/web/HtmlCanvas.h"
#include "state/VexaAlment.h"
#include "training/Traening.h"

#include <emscripten/val.h>

#include <string>

namespace vexa::web {

/// What the history `tekst` holds: {antal, skader, fejl}, `fejl` being the
/// sentence why it cannot be read ("" when it can) and `skader` the number
/// of damaged lines skipped.
emscripten::val HistorikStatus(const std::string& tekst);

/// The plots of "Min udvikling" of the history `tekst` on a picture of
/// `bredde` x `hoejde`, on a context whose transform maps it onto the canvas.
void TegnHistorik(emscripten::val kontekst, const std::string& tekst, int bredde, int hoejde,
                  tegning::Tekstmaal& maal);
/// For the dialog, which scrolls: the height of the plots with every class,
/// on a picture `bredde` wide of which `hoejde` sizes the curve and texts.
int HeleHistorikkensHoejde(emscripten::val kontekst, const std::string& tekst, int bredde,
                           int hoejde, tegning::Tekstmaal& maal);
/// Those plots, that high.
void TegnHeleHistorikken(emscripten::val kontekst, const std::string& tekst, int bredde, int hoejde,
                         tegning::Tekstmaal& maal);

/// The history as the spreadsheet "Gem min historik..." writes, as the
/// file's bytes (a JavaScript string would lose its byte-order mark).
emscripten::val HistorikRegneark(const std::string& tekst);

/// "Indlæs historik...": the file `ny` merged into the kept history `egen`:
/// {udfald: "ok", tekst, antal (trainings added)}, or {udfald: "fejl",
/// tekst} with nothing changed.
emscripten::val FletHistorik(const std::string& egen, const std::string& ny);

/// "Øv mine svage sider" over the history `tekst` for the training in `s`:
/// {titel, tekst, knapper}, the buttons empty when the history is too short
/// to show weak spots.
emscripten::val SvageSiderSpoergsmaal(const VexaAlment& s, const std::string& tekst);
/// The student chose button `svar` of that question: a training or a round
/// without points under the weak spots, or nothing.
void SvageSiderSvaret(Traening& t, const std::string& tekst, int svar);

} // namespace vexa::web
