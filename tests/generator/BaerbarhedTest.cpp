// Which side groups each class can carry: the table the options dialog
// enables its boxes from, checked against the compounds the generator makes.
#include "generator/Baerbarhed.h"
#include "generator/LavStof.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace vexa;

namespace {

// Kinds 1..13 (Brom .. Amino), 1 where the class can carry the kind.
constexpr const char* Forventet[12] = {
    "1111111111110", // alkanes
    "1111111111110", // alkenes and alkynes
    "1111111110010", // cycloalkanes: no sec- or tert-butyl, no amino
    "1111111110010", // benzene compounds
    "1111111111111", // alcohols
    "1111111111111", // aldehydes
    "1111111111111", // ketones
    "1111111111111", // carboxylic acids
    "0001111111100", // ethers: alkyl groups on the oxygen only
    "0001111111100", // amines: alkyl groups on the nitrogen only
    "1111111111111", // esters
    "1111111111111", // unsaturated aldehydes and acids
};

std::string raekke(int klasse) {
    std::string ud;
    for (int kode = 1; kode <= 13; ++kode)
        ud += KlasseKanBaere(klasse, kode) ? '1' : '0';
    return ud;
}

} // namespace

TEST(Baerbarhed, EachClassCarriesItsKinds) {
    for (int klasse = 0; klasse < 12; ++klasse)
        EXPECT_EQ(raekke(klasse), Forventet[klasse]) << "class " << klasse;
    EXPECT_FALSE(KlasseKanBaere(4, 0));  // no side group
    EXPECT_FALSE(KlasseKanBaere(4, 14)); // the alcohol's own OH
}

TEST(Baerbarhed, AChoiceCarriesWhatAnyOfItsClassesCarries) {
    struct Tilfaelde {
        int stofValg;
        const char* baeres;
    } const tilfaelde[] = {
        {0, "1111111111110"},  {3, "1111111111110"},  {4, "1111111111111"},
        {11, "1111111111111"}, {19, "1111111110010"}, {25, "0001111111100"},
        {26, "0001111111100"}, {27, "1111111111111"}, {28, "1111111111111"},
    };
    for (const auto& t : tilfaelde) {
        std::string ud;
        for (int kode = 1; kode <= 13; ++kode)
            ud += ValgKanBaere(t.stofValg, kode) ? '1' : '0';
        EXPECT_EQ(ud, t.baeres) << "StofValg " << t.stofValg;
    }
}

// The table and the generator agree: every kind placed is one the class can
// carry, and every kind the class can carry turns up on some compound.
TEST(Baerbarhed, TheGeneratorPlacesExactlyTheKindsOfTheTable) {
    for (int klasse = 0; klasse < 12; ++klasse) {
        VexaAlment s;
        StartTrin(s, 4711u + static_cast<unsigned>(klasse),
                  std::filesystem::temp_directory_path().string());
        s.StofValg = static_cast<std::uint8_t>(17 + klasse);
        s.Niveau = 4;
        s.TilladteSidegrupper.fyld(true);
        std::string set(13, '0');
        for (int i = 0; i < 3000; ++i) {
            LavStof(s);
            for (int k = 1; k <= s.Stof.Kaedelaengde; ++k)
                for (int p = 1; p <= 4; ++p)
                    if (const int kode = s.Stof.Pladser[k][p]; Kode::erSidegruppe(kode))
                        set[static_cast<std::size_t>(kode - 1)] = '1';
        }
        EXPECT_EQ(set, Forventet[klasse]) << "class " << klasse;
    }
}
