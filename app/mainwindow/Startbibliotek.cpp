/*
 * Lower-cases a start folder by way of QString, so Æ becomes æ, unless the rules distinguish case.
 */
#include "mainwindow/Startbibliotek.h"

#include "drawing/canvas/qt/Tekstbro.h"

namespace vexa::app {

Tekst<100> tilpassetStartbibliotek(const Tekst<100>& start, const scorefilmenu::Stiregler& regler) {
    if (regler.storeSmaaForskellige)
        return start;
    return Tekst<100>(fraQString(tilQString(start).toLower()));
}

} // namespace vexa::app
