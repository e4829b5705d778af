// The words under an exercise sheet's headings.
#include "training/texts/Arktekster.h"

#include "state/Windows1252.h"
#include "training/start/Startargumenter.h"

#include <gtest/gtest.h>

namespace vexa {
namespace {

// The two tests compare whole Danish sentences, so a changed word, separator or plural shows. This
// one builds the start conditions from a training state plus the formula, task kind and sheet
// number chosen for the sheet; the other words the shortfall of a sheet that holds fewer tasks
// than were wanted.
TEST(Arktekster, StartConditionsInWords) {
    struct Tilfaelde {
        int niveau, stofvalg;
        std::vector<int> sidegrupper;
        Formelart formel;
        Opgaveart opgave;
        std::optional<std::uint32_t> arknummer;
        const char* forventet;
    };
    // The first case shows what is left unsaid: structural formulas, naming and a missing sheet
    // number add nothing to the text. In the other two, each choice that departs from this is
    // added after a middle dot.
    const Tilfaelde tilfaelde[] = {
        {1,
         0,
         {1, 2, 3, 4},
         Formelart::Struktur,
         Opgaveart::Navngiv,
         std::nullopt,
         "Niveau: den letteste  ·  Stoftype: alkaner\nSidegrupper: brom, chlor, iod, methyl"},
        {2,
         21,
         {},
         Formelart::Streg,
         Opgaveart::Tegn,
         42u,
         "Niveau: mellemgruppen  ·  Stoftype: kun alkoholer\nSidegrupper: ingen  ·  "
         "Stregformler  ·  Tegn stoffet  ·  Ark nr. 42"},
        {4,
         11,
         {13},
         Formelart::Begge,
         Opgaveart::Skiftevis,
         std::nullopt,
         "Niveau: den sværeste  ·  Stoftype: umættede aldehyder og syrer og alle "
         "ovenforstående\nSidegrupper: amino  ·  Struktur- og stregformler  ·  Navngiv og tegn "
         "skiftevis"},
    };
    for (const auto& t : tilfaelde) {
        VexaAlment s;
        StartTrin(s, 1, "");
        s.Niveau = static_cast<std::uint8_t>(t.niveau);
        s.StofValg = static_cast<std::uint8_t>(t.stofvalg);
        // Codes 1 to 13 are cleared first, so that only the case's own groups count and not what
        // StartTrin may have allowed. With an empty list the text says "ingen".
        for (int kode = 1; kode <= 13; ++kode)
            s.TilladteSidegrupper[kode] = false;
        for (const int kode : t.sidegrupper)
            s.TilladteSidegrupper[kode] = true;
        EXPECT_EQ(tilUtf8(Startbetingelsestekst(s, t.formel, t.opgave, t.arknummer)), t.forventet);
    }
}

TEST(Arktekster, ASheetCutShortSaysWhy) {
    StilletArk ark;
    ark.oensket = 10;
    // Nought takes the plural, "0 opgaver"; one task below gives "1 stof" and "1 opgave".
    EXPECT_EQ(Mangeltekst(ark), "Startbetingelserne giver kun 0 forskellige stoffer, så arket "
                                "har 0 opgaver i stedet for 10."_w.str());
    ark.opgaver.resize(1);
    EXPECT_EQ(tilUtf8(Mangeltekst(ark)),
              "Startbetingelserne giver kun 1 stof, så arket har 1 opgave i stedet for 10.");
    // One wanted and one made: nothing is short, so the text is empty.
    ark.oensket = 1;
    EXPECT_EQ(Mangeltekst(ark), "");
}

} // namespace
} // namespace vexa
