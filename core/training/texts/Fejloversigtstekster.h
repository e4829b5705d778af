// The texts with which "Mine fejl" presents a training's summary, the same in
// the program and in the browser.
#pragma once

#include "training/Traeningslog.h"

#include "state/Formelart.h"
#include "state/Tekst.h"

namespace vexa {

/// The line above the lists: which training, how many tasks, how many solved,
/// e.g. "Denne træning: 3 opgaver, 1 løst.".
NavneTekst Oversigtsoverskrift(const Fejloversigt& oversigt);

/// How a compound not solved ended, as shown under its name:
/// "(tre forkerte svar)" or "(ikke besvaret rigtigt)".
NavneTekst Udfaldstekst(Opgaveudfald udfald);

/// A compound's picture in words, for a screen reader: which formula it
/// shows and of what, "Strukturformel for propan", "Stregformel for propan"
/// or "Strukturformel og stregformel for propan".
Tekst<NavneKapacitet + 40> Billedbeskrivelse(Formelart formel, const NavneTekst& navn);

/// A wrong answer as the list of them shows it, above what it describes:
/// "Du skrev "1-brombutan"".
NavneTekst DuSkrev(const NavneTekst& svar);

/// Above the compounds not solved, worded for what their tasks asked:
/// "Stoffer, du ikke fik navngivet rigtigt:", "... tegnet rigtigt:", or
/// "... navngivet eller tegnet rigtigt:" where some were to be named and
/// some drawn.
NavneTekst Stoftitel(const Fejloversigt& oversigt);
/// The tip of "Øv dem igen", worded the same way: "Navngiv stofferne igen,
/// uden point og uden tid", "Tegn ...", or "Navngiv og tegn ...".
NavneTekst OevIgenTip(const Fejloversigt& oversigt);

/// What the lists show when they are empty.
NavneTekst IngenFejl();
NavneTekst AlleLoest();

/// The fixed texts of the "Mine fejl" window.
struct Fejlvinduetekster {
    NavneTekst titel;
    /// Above the hints, and the heads of their list's columns.
    NavneTekst fejlTitel, antalKolonne, fejlKolonne;
    /// How to see a compound not solved large.
    NavneTekst vaelgStof;
    /// Above the wrong answers, each with what its name describes.
    NavneTekst svarTitel;
    /// The button that practises those compounds.
    NavneTekst oevIgen;
    NavneTekst luk;
};
Fejlvinduetekster Fejlvinduet();

} // namespace vexa
