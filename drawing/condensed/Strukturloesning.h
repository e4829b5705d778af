// A step of the worked solution on the condensed formula, as the main window
// draws it: a marked atom's texts stand on its colour, with a band of the
// colour behind the bonds between marked atoms, and the numbers and labels
// stand beside the atoms' texts, clear of their bonds. Used through
// `TegnLoesningstrin`.
#pragma once

#include "drawing/canvas/Canvas.h"
#include "drawing/common/Geometri.h"
#include "drawing/condensed/Atomfelter.h"
#include "drawing/condensed/Atomkasser.h"
#include "drawing/skeletal/Stregtegning.h"

#include "naming/Loesning.h"
#include "naming/StofGraf.h"
#include "state/Stofpost.h"

#include <vector>

namespace vexa::tegning {

class Strukturloesning {
  public:
    /// Lays out `genereret`'s condensed formula on `c` (which measures its
    /// texts) and finds its atoms in `l`'s molecule.
    Strukturloesning(Canvas& c, const Geometri& g, const Stofpost& genereret, const Loesning& l,
                     Farve baggrund);

    /// Draws step `trin` with the formula and the name step's line under it
    /// centred in `ramme`; a step past the last draws the formula alone.
    void tegn(int trin, Ramme ramme);

  private:
    struct Markering {
        std::vector<bool> atomer; // of the formula's molecule
        Farve farve;
    };

    /// The box around the texts of the formula's atom `a` (as laid out).
    Atomkasse kasse(int a) const;
    /// The formula's atoms of the solution's atoms `atomer`.
    std::vector<bool> tegnede(const std::vector<int>& atomer) const;
    std::vector<Markering> markeringer(const Loesningstrin& t) const;
    void baand(const Markering& m);
    void felter(const Markering& m);
    void skriv(const Loesningstrin& t, Ramme ramme);
    /// Writes `tekst` beside formula atom `a`, clear of its texts and bonds.
    void beside(int a, const std::string& tekst, int hoejde, double luft);

    Canvas& c_;
    const Geometri& g_;
    const Stofpost& stof_;
    const Loesning& l_;
    Farve baggrund_;
    Stofgraf graf_;                            // the formula's molecule, as generated
    std::vector<Atomfelt> felter_;             // as laid out from the main window's origin
    std::vector<std::vector<int>> atomfelter_; // felter_ of each atom of graf_
    std::vector<int> til_;                     // graf_'s atom of each atom of l_.graf
    Atomkasse omfang_;
    int dx_ = 0, dy_ = 0; // where the formula is moved to
};

} // namespace vexa::tegning
