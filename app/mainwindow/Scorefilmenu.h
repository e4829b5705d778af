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

class QPainter;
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

/// Draws the printed list on an open painter, laid out in the dots of a
/// 300-dpi printer and scaled to the device: the heading at (100, 100), rows
/// 1 to 10 below it, the points right-aligned in one column that ends 600
/// dots right of the widest name, in bold Arial of 14 points. A list too wide
/// or too tall for the printable area is shrunk as a whole until it fits.
void tegnToptiliste(QPainter& maler, const ToptiTabel& tabel);

} // namespace vexa::app::scorefilmenu
