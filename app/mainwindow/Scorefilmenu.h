// The file menu's top-ten items: open, save and delete top-ten files, choose
// the printer and print the list. The checks, their order and their texts
// are the training's; here are the dialogs and the files on the disk.
//
// Paths are kept exactly as the file dialog returns them, for opening,
// saving, deleting and as the dialogs' start folder. Where file names are
// case-sensitive (Linux) two paths that differ only in case name different
// files, so changing the case of a path would name folders that do not exist;
// paths are compared without regard to case only where the file system does
// the same (Windows). `Scorefilnavn` records the path in use (cut to its 100
// characters); the files themselves are always reached through the full path.
#pragma once

#include "common/Dialogtjeneste.h"
#include "state/VexaAlment.h"
#include "topten/Scorefilnavn.h"
#include "training/Traening.h"

#include <QString>

class QPrinter;
class QWidget;

namespace vexa::app::scorefilmenu {

using topti::Stiregler;

/// How this platform's file names behave.
Stiregler platformensStiregler();

void aabnScorefil(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent);
void gemScorefil(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent);
void sletScorefil(const Traening& traening, Dialogtjeneste& dialoger, QWidget* parent);
void vaelgPrinter(const VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent,
                  QPrinter& printer);
void printTopscoreliste(const VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent,
                        QPrinter& printer);

} // namespace vexa::app::scorefilmenu
