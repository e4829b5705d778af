// Turns arbitrary bytes into a compound record. Every record the record check
// accepts is named, laid out as a skeletal formula, written as a molfile and
// drawn in each kind of formula on the recording canvas; besides what the
// sanitizers find, it stops on an atom with more bonds than its element has.
// Every other record is laid out as a skeletal formula all the same, which
// must keep within its memory whatever it is given.
#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/condensed/TegnStof.h"
#include "drawing/skeletal/Molfil.h"
#include "drawing/skeletal/Stregformel.h"
#include "naming/LavNavn.h"
#include "naming/StofKontrol.h"
#include "state/VexaAlment.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// The header's eight fields, then one byte for each place of the chain's
// positions; the places beyond the chain stay free, as the check demands, so
// that the fuzzer spends its time on records that can pass.
vexa::Stofpost somStof(const std::uint8_t* data, std::size_t size) {
    const auto byte = [&](std::size_t i) -> int { return i < size ? data[i] : 0; };
    vexa::Stofpost s;
    s.Stoftype = static_cast<std::uint8_t>(byte(0) % 11);
    s.Binding = static_cast<std::uint8_t>(byte(1) % 3 == 0 ? 0 : byte(1) % 3 + 1);
    s.GruppeNr = static_cast<std::uint8_t>(byte(2) % 13);
    s.Kaedelaengde = static_cast<std::uint8_t>(byte(3) % vexa::MaksKaedelaengde + 1);
    s.AntalTilladte = static_cast<std::uint8_t>(byte(4) % 14);
    s.AntalSidegrupper = static_cast<std::uint8_t>(byte(5) % 65);
    s.Startforlaengelse = byte(6) % 13 - 1;
    s.Slutforlaengelse = byte(7) % 13 - 1;
    std::size_t i = 8;
    for (int k = 1; k <= s.Kaedelaengde; ++k)
        for (int p = 1; p <= 4; ++p)
            s.Pladser[k][p] = static_cast<std::uint8_t>(byte(i++) % 16);
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vexa::tegning::Geometri g =
        vexa::tegning::VaelgSkaermtilpasning(800, 600).geometri();
    const vexa::Stofpost stof = somStof(data, size);
    if (!vexa::StofFejl(stof).empty()) {
        // The skeletal layout keeps within its memory even for a record the
        // check refuses, should one ever get past it.
        (void)vexa::tegning::Molfil(vexa::tegning::LavStregformel(stof), "fuzz");
        return 0;
    }

    vexa::VexaAlment s;
    s.Stof = stof;
    vexa::LavNavn(s);

    // What the check lets through must be a molecule: no atom with more
    // bonds than its element has.
    const vexa::tegning::Stregformel f = vexa::tegning::LavStregformel(stof);
    std::vector<int> valens(f.atomer.size(), 0);
    for (const auto& b : f.bindinger) {
        valens.at(static_cast<std::size_t>(b.a)) += b.orden;
        valens.at(static_cast<std::size_t>(b.b)) += b.orden;
    }
    for (std::size_t i = 0; i < f.atomer.size(); ++i) {
        const auto& a = f.atomer[i];
        const int fuld = a.grundstof == "C"   ? 4
                         : a.grundstof == "N" ? 3
                         : a.grundstof == "O" ? 2
                                              : 1;
        if (valens[i] > fuld + a.ladning)
            std::abort();
    }
    (void)vexa::tegning::Molfil(f, "fuzz");

    for (const vexa::Formelart art :
         {vexa::Formelart::Struktur, vexa::Formelart::Streg, vexa::Formelart::Begge}) {
        vexa::tegning::RecordingCanvas c;
        vexa::tegning::TegnFormelbillede(c, g, stof, art);
    }
    return 0;
}
