// Shared helpers for the drawing tests: the recording canvas on a chosen
// screen layout and short ways to build compounds.
#pragma once

#include "drawing/canvas/RecordingCanvas.h"
#include "drawing/common/Skaermtilpasning.h"
#include "drawing/condensed/Formeltegning.h"

#include "state/Stofpost.h"

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::tegning::test {

inline Stofpost stof(int stoftype, int L, int G = 0, int binding = 0) {
    Stofpost s;
    s.Stoftype = static_cast<std::uint8_t>(stoftype);
    s.Kaedelaengde = static_cast<std::uint8_t>(L);
    s.GruppeNr = static_cast<std::uint8_t>(G);
    s.Binding = static_cast<std::uint8_t>(binding);
    return s;
}

inline void saet(Stofpost& s, int position, int plads, int kode) {
    s.Pladser[position][plads] = static_cast<std::uint8_t>(kode);
}

/// The texts in the order drawn, joined by spaces ("C H 3 C H 2").
inline std::string tekstraekke(const RecordingCanvas& c) {
    std::string ud;
    for (const auto& t : c.tekster()) {
        if (!ud.empty())
            ud += ' ';
        ud += t.tekst;
    }
    return ud;
}

inline std::vector<RecordingCanvas::Tekststed> tekster(const RecordingCanvas& c,
                                                       const std::string& tekst) {
    std::vector<RecordingCanvas::Tekststed> ud;
    for (const auto& t : c.tekster())
        if (t.tekst == tekst)
            ud.push_back(t);
    return ud;
}

inline bool harLinje(const RecordingCanvas& c, Punkt fra, Punkt til) {
    const auto l = c.linjer();
    return std::any_of(l.begin(), l.end(), [&](const auto& x) {
        return (x.fra == fra && x.til == til) || (x.fra == til && x.til == fra);
    });
}

/// Draws `s` as the main window does (x 100 on the centre line).
struct Tegning {
    explicit Tegning(const Stofpost& s, int skaermBredde = 800, int skaermHoejde = 600)
        : g(VaelgSkaermtilpasning(skaermBredde, skaermHoejde).geometri()), stofpost(s),
          formel(canvas, g, stofpost) {
        formel.TegnStof(100, g.Midtlinje);
    }
    Geometri g;
    Stofpost stofpost;
    RecordingCanvas canvas;
    Formeltegning formel;
};

} // namespace vexa::tegning::test
