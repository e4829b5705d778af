// Posing an exercise sheet: as many tasks as asked for, each a compound no
// other task of the sheet has, drawn one after the other as the button
// "Nyt stof" draws them. The program's menu and `vexanomi-cli ark` pose their
// sheets here, so a sheet's seed gives the same sheet in both.
#pragma once

#include "StilOpgave.h"
#include "state/Stofpost.h"
#include "state/Tekst.h"
#include "state/VexaAlment.h"

#include <functional>
#include <vector>

namespace vexa {

/// How many compounds in a row may repeat names the sheet already has
/// before the options are taken to allow no more: with few compounds to
/// choose from, a missing one then turns up long before, and a sheet that
/// cannot be filled is still posed in a blink.
inline constexpr int MaksGentagelserIRaekke = 1000;

struct Arkstof {
    /// The compound as the generator left it: what the picture shows.
    Stofpost genereret;
    /// Its right name, for the key.
    NavneTekst navn;
    /// A "Tegn stoffet" task: the sheet gives the name and room to draw,
    /// and the key the formula.
    bool tegn = false;
};

struct StilletArk {
    /// The tasks in the order posed, no two with the same name.
    std::vector<Arkstof> opgaver;
    /// How many were asked for; more than posed when the options allow no
    /// more distinct compounds.
    int oensket = 0;

    bool fuldt() const { return static_cast<int>(opgaver.size()) >= oensket; }
};

/// Whether a compound can go on the sheet: the front end that prints it
/// leaves out one whose formula it cannot draw legibly.
using Arkegnethed = std::function<bool(const Stofpost&)>;

/// Poses `antal` tasks in `s`, whose options and random source decide them:
/// the compounds "Nyt stof" would pose in turn, leaving out every one whose
/// name the sheet already has and every one `egnet` refuses (as generated).
/// `s.Opgave` says what they ask: all the name, all the drawing, or in turn,
/// as a training does, the name first.
StilletArk StilArk(VexaAlment& s, int antal, const Arkegnethed& egnet = {});
/// The same with the compounds drawn by `kilde`.
StilletArk StilArk(VexaAlment& s, int antal, const Arkegnethed& egnet, const Stofkilde& kilde);

} // namespace vexa
