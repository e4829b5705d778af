/*
 * Turns steps and texts in virtual units into canvas calls, with the pen itself kept in pixels.
 * Tekst goes through Tekstbredde, which picks the font, and the atom group writers are runs of
 * Tekst calls that each start where the last text left the pen.
 */
#include "drawing/condensed/Primitiver.h"

#include "drawing/common/Iodtegn.h"

#include "state/Vokabular.h"

#include <string>

namespace vexa::tegning {

namespace {
constexpr std::string_view Skrift = "Arial";
constexpr std::size_t MaalteTegn = 5;
constexpr std::size_t TegnedeTegn = 30;
} // namespace

void Primitiver::RydBillede() {
    canvas_.setBrush(farver::Soelv);
    canvas_.setPen(farver::Soelv, 1);
    canvas_.rectangle(0, 0, g_.BilledBredde, g_.BilledHoejde);
    canvas_.setPen(farver::Sort, 1);
}

void Primitiver::GaaTil(int x, int y) {
    canvas_.moveTo(PixelX(g_, x), PixelY(g_, y));
}

void Primitiver::TegnTil(int x, int y) {
    canvas_.lineTo(PixelX(g_, x), PixelY(g_, y));
}

void Primitiver::Flyt(int dx, int dy) {
    const Punkt p = canvas_.currentPoint();
    canvas_.moveTo(p.x + SkridtX(g_, dx), p.y + SkridtY(g_, dy));
}

void Primitiver::Streg(int dx, int dy) {
    const Punkt p = canvas_.currentPoint();
    canvas_.lineTo(p.x + SkridtX(g_, dx), p.y + SkridtY(g_, dy));
}

int Primitiver::Tekstbredde(std::string_view tekst) {
    // The first character decides for the whole text; an empty text takes the atom font.
    const bool ciffer = !tekst.empty() && Cifre.indeholder(static_cast<unsigned char>(tekst[0]));
    canvas_.setFont(Skrift, ciffer ? g_.Indekshoejde : g_.Tegnhoejde);
    return VirtuelX(g_, canvas_.textWidth(tekst.substr(0, MaalteTegn)));
}

int Primitiver::Tekst(int dx, int dy, std::string_view tekst) {
    const int sx = SkridtX(g_, dx);
    const int sy = SkridtY(g_, dy);
    // Measuring also sets the font, so it has to come before textOut, which would otherwise write
    // in the previous text's font.
    const int bredde = Tekstbredde(tekst);
    const Punkt p = canvas_.currentPoint();
    canvas_.textOut(p.x + sx, p.y + sy, tekst.substr(0, TegnedeTegn));
    return bredde;
}

void Primitiver::Kulstof(int n) {
    Tekst(0, 0, "C");
    if (n >= 1)
        Tekst(0, 0, "H");
    // Without a subscript, Flyt makes the same 6-unit drop, so a following bond starts equally low
    // after C, CH and CH2.
    if (n >= 2)
        Tekst(0, 6, std::to_string(n % 100));
    else
        Flyt(0, 6);
}

void Primitiver::Methyl() {
    Tekst(0, 0, "CH");
    Tekst(0, 6, "3");
}

void Primitiver::Iod() {
    const Punkt p = canvas_.currentPoint();
    // Called to set the atom font that textWidth measures with below; its virtual width is not
    // needed, as TegnIod is given pixels.
    Tekstbredde("I");
    TegnIod(canvas_, p.x, p.y, canvas_.textWidth("I"), g_.Tegnhoejde, 1);
}

void Primitiver::Nitro() {
    Tekst(0, 0, "NO");
    Tekst(0, 6, "2");
}

void Primitiver::Amino() {
    Tekst(0, 0, "NH");
    Tekst(0, 6, "2");
}

} // namespace vexa::tegning
