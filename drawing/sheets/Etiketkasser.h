// Where the labels of a drawing lie, and whether two of them meet. A formula
// whose labels run into each other ("CH3CH3") cannot be read, so a printed
// sheet leaves such a formula out.
#pragma once

#include "drawing/canvas/Omfangsmaaler.h"

#include <string>
#include <vector>

namespace vexa::tegning {

struct Tekstkasse {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; ///< pixels; (x2, y2) exclusive
    std::string tekst;
};

/// Draws nothing; keeps the box of every text drawn on it, measured by the
/// canvas it was made with (see `Omfangsmaaler`).
class Tekstkasser : public Omfangsmaaler {
  public:
    using Omfangsmaaler::Omfangsmaaler;
    void textOut(int x, int y, std::string_view cp1252) override;

    const std::vector<Tekstkasse>& kasser() const { return kasser_; }

  private:
    std::vector<Tekstkasse> kasser_;
};

/// The pairs of labels that meet, as "CH3 / CH3". Texts drawn on from where
/// the one before ended ("CH" and its "3"), or into it on the same line (the
/// "H" before "COOH"), make one label; other labels must keep at least a
/// pixel from it wherever they share a row.
std::vector<std::string> MoedendeEtiketter(const std::vector<Tekstkasse>& kasser);

} // namespace vexa::tegning
