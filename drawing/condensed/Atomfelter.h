// Which texts of a condensed formula stand for which atom: the worked
// solution marks atoms, and in a condensed formula an atom is its text ("CH",
// "3"), not a corner of lines. The layout says, before the texts of an atom,
// which atom of the compound's molecule they are; this canvas passes the
// drawing on and keeps each text's box with those atoms.
#pragma once

#include "drawing/canvas/FlyttetCanvas.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace vexa::tegning {

/// An atom of the record's molecule (see `GrafFraStof`): the chain position
/// it is or hangs on, its place (0 the chain atom, 1..4 a side group's,
/// `Funktionsgruppe` the class's own atoms), and which of that place's atoms
/// it is in the order the molecule adds them.
struct Atommaerke {
    int position = 0;
    int plads = 0;
    int nr = 0;
    friend constexpr bool operator==(const Atommaerke&, const Atommaerke&) = default;
};

struct Atomfelt {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; ///< pixels; (x2, y2) exclusive
    std::string tekst;
    int skrifthoejde = 0;
    Skriftvaegt vaegt = Skriftvaegt::Normal;
    /// Most texts are one atom; "COOH" is the carbon and both oxygens.
    std::vector<Atommaerke> atomer;
    /// The iodine symbol, drawn in lines rather than written (see `TegnIod`).
    bool iod = false;
};

/// What the condensed layout tells of the atoms it draws.
class Atomspor {
  public:
    virtual ~Atomspor() = default;
    /// The texts drawn from now on are of these atoms.
    virtual void atomer(std::initializer_list<Atommaerke> a) = 0;
    /// The iodine symbol is about to be drawn in the place of a text at
    /// (x, y) of that size.
    virtual void iod(int x, int y, int bredde, int hoejde) = 0;
};

/// Passes the drawing on to `maal` and keeps the box of every text.
class Atomfelter : public FlyttetCanvas, public Atomspor {
  public:
    explicit Atomfelter(Canvas& maal) : FlyttetCanvas(maal, 0, 0), maal_(maal) {}

    using FlyttetCanvas::setFont;
    void setFont(std::string_view navn, int pixelHoejde, Skriftvaegt vaegt) override {
        hoejde_ = pixelHoejde;
        vaegt_ = vaegt;
        FlyttetCanvas::setFont(navn, pixelHoejde, vaegt);
    }
    void textOut(int x, int y, std::string_view cp1252) override {
        felter_.push_back({x, y, x + maal_.textWidth(cp1252), y + maal_.textHeight(cp1252),
                           std::string(cp1252), hoejde_, vaegt_, nu_});
        FlyttetCanvas::textOut(x, y, cp1252);
    }
    void atomer(std::initializer_list<Atommaerke> a) override { nu_.assign(a); }
    void iod(int x, int y, int bredde, int hoejde) override {
        felter_.push_back({x, y, x + bredde, y + hoejde, "I", hoejde_, vaegt_, nu_, true});
    }

    const std::vector<Atomfelt>& felter() const { return felter_; }

  private:
    Canvas& maal_;
    int hoejde_ = 0;
    Skriftvaegt vaegt_ = Skriftvaegt::Normal;
    std::vector<Atommaerke> nu_;
    std::vector<Atomfelt> felter_;
};

} // namespace vexa::tegning
