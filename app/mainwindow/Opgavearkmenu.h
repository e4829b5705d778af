// "Filer" → "Udskriv opgaveark…": an exercise sheet for a class, posed under
// the start conditions in force, to a printer or a PDF file.
//
// The sheet gets a seed of its own, drawn by the training model from the
// sheets' random source and printed on it as the sheet's number. Its tasks are posed in a state of
// their own, so the training's open task and its record stay as they were,
// and `vexanomi-cli ark --seed` with that number and the same options writes
// the very same sheet again.
#pragma once

#include "common/Dialogtjeneste.h"
#include "drawing/sheets/qt/Opgaveark.h"
#include "state/VexaAlment.h"
#include "training/StilArk.h"
#include "training/Traening.h"

#include <cstdint>

class QPrinter;
class QWidget;

namespace vexa::app {

/// `antal` tasks posed under the options of `s`, drawn as `formel` and asking
/// `opgave`, from `seed`, as the tool poses them, each with its right name.
StilletArk StilArkopgaver(const VexaAlment& s, std::uint32_t seed, int antal, Formelart formel,
                          Opgaveart opgave);

/// The menu item: asks how many, then for the printer, and prints.
void udskrivOpgaveark(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent,
                      QPrinter& printer);

} // namespace vexa::app
