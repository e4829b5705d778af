// The file menu's top-ten items: open, save and delete top-ten files, choose
// the printer and print the list.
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
#include "training/Traening.h"

#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace vexa::app::scorefilmenu {

/// How the platform's file names behave.
struct Stiregler {
    /// Names that differ only in case are different files.
    bool storeSmaaForskellige = true;
    /// Windows: drive letters, and '\' as well as '/' between folders.
    bool drev = false;

    static Stiregler denne();
};

/// The extension check: the first ".org" in the path is its last four
/// characters (so "a.org/top.org" fails, as does "top.txt").
bool filtypeOk(const QString& sti, const Stiregler& regler = Stiregler::denne());
/// The folder part of a path: everything before its last separator (empty
/// when it has none).
QString bibliotekdel(const QString& sti, const Stiregler& regler = Stiregler::denne());
/// The folder check: the file lies directly in `startbibliotek` (compared
/// without a closing separator, so a start in the root folder works), or, on
/// Windows, on drive A:.
bool bibliotekOk(const QString& sti, const QString& startbibliotek,
                 const Stiregler& regler = Stiregler::denne());

// The refusal texts of the file menu.
QString filtypeForkert();     // "Du har ændret filtypen - den går ikke. Om igen"
QString ingenFil();           // "Der findes ingen fil af det navn - intet er indlæst"
QString ulovligtGemmested();  // "Du forsøger at gemme i et ulovligt bibliotek - om igen"
QString ulovligtSlettested(); // "Du forsøger at slette i et andet bibliotek - ..."
QString flereFiler();         // "Du kan ikke slette flere filer på een gang. ..."
QString intetSlettet();       // "Filen eksisterer ikke - intet er slettet"

void aabnScorefil(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent);
void gemScorefil(Traening& traening, Dialogtjeneste& dialoger, QWidget* parent);
void sletScorefil(const VexaAlment& s, Dialogtjeneste& dialoger, QWidget* parent);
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
