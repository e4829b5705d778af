// One drawing of a structural formula: the chain layout and the ring layout
// with the working values they share (the chain's text top, the carbon being
// drawn, its hydrogen count). Made for one compound and then thrown away.
//
// The group layouts start at the top-left corner of the group's first text and
// grow upwards (dir = +1) or downwards (dir = -1).
#pragma once

#include "drawing/condensed/Atomfelter.h"
#include "drawing/condensed/Primitiver.h"

#include "state/Stofpost.h"

namespace vexa::tegning {

class Formeltegning : public Primitiver {
  public:
    /// `spor`, when given, is told which atom each text is of.
    Formeltegning(Canvas& canvas, const Geometri& geometri, const Stofpost& stof,
                  Atomspor* spor = nullptr)
        : Primitiver(canvas, geometri), stof_(stof), spor_(spor) {}

    /// Draws the whole formula; `y0` is the centre line.
    void TegnStof(int x0, int y0);

    // Chain layout.
    void TegnPladser(int c);
    void TegnPlads(int c, int p);
    void Alkylkaede(int dir, int n);
    void Isopropyl(int dir);
    void Isobutyl(int dir);
    void SecButyl(int dir);
    void TertButyl(int dir);
    void TegnGruppe(int stoftype);
    void Keton();

    // Ring layout.
    void Cycloalkan();
    void Benzen();
    void RingSidegruppe(int side, int kode);
    void Ringkaede(int n);
    void IsopropylHoejre();
    void IsopropylVenstre();

    /// Height of "H" in the atom font, in virtual units (measured by `TegnStof`).
    int Th() const { return th_; }
    /// The chain's text top after `TegnStof` has centred it.
    int Y0() const { return y0_; }

  private:
    int kode(int c, int p) const { return stof_.Pladser[c][p]; }
    // What the texts drawn next are of, for `spor_`: the chain atom at
    // position c; the atoms of the group on place p of c, one after the
    // other as the molecule adds them (`naesteAtom`), or its atom `nr`.
    void kaedeatom(int c);
    void gruppe(int c, int p);
    void naesteAtom();
    void gruppeatom(int nr);
    void maerk(std::initializer_list<Atommaerke> a);
    int bredde(int kode);
    /// Draws the one-text groups (halogens, methyl, nitro, amino) at the pen,
    /// the same on chains and rings; false for every other code.
    bool TegnAtomgruppe(int kode);
    void tegnRing(bool benzen);

    const Stofpost& stof_;
    Atomspor* spor_ = nullptr;
    int gruppeC_ = 0, gruppeP_ = 0, gruppeNr_ = -1;
    int kaedeC_ = 0; // the chain position being drawn
    int th_ = 0;
    int x0_ = 0;
    int y0_ = 0;
    int x_ = 0;
    int nH_ = 3;
    bool formylH_ = false;
    // Ring working values.
    int cx_ = 0;
    bool venstre_ = false; // the ring side group is written leftwards
};

} // namespace vexa::tegning
