// The name reader over every name the program gives: each generated task's
// name reads back to a record that the name builder names with the same name.
// And over names with a slip in them, as students make them: a refusal points
// into the name, and what is read is a compound whose own name reads back to
// it. Under the sanitizers the slips also show that no reading runs outside
// the text.
#include "naming/LaesNavn.h"
#include "naming/LavNavn.h"
#include "naming/SamletNavn.h"
#include "state/VexaAlment.h"
#include "state/Windows1252.h"
#include "training/StilOpgave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vexa::test {
namespace {

#ifdef VEXA_FAA_OPGAVER
constexpr int OpgaverPerIndstilling = 8; // the sanitizers are slow
#else
constexpr int OpgaverPerIndstilling = 280;
#endif

NavneTekst navngiv(Stofpost stof) {
    Navnedele dele;
    LavNavn(stof, dele);
    return SamletNavn(dele, stof.Stoftype);
}

TEST(LaesNavn, EveryGeneratedNameReadsBackToItself) {
    const std::vector<std::vector<int>> saet = {{1, 2, 3, 4},
                                                {4, 5, 6, 7, 8, 9, 10, 11},
                                                {12, 13},
                                                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                                                {}};
    std::vector<int> valg;
    for (int i = 0; i <= 11; ++i)
        valg.push_back(i);
    for (int i = 17; i <= 28; ++i)
        valg.push_back(i);
    int opgaver = 0, fejl = 0;
    std::uint32_t seed = 7;
    for (const int v : valg)
        for (const int niveau : {1, 2, 4})
            for (const auto& koder : saet) {
                VexaAlment s;
                StartTrin(s, seed++, "");
                s.StofValg = static_cast<std::uint8_t>(v);
                s.Niveau = static_cast<std::uint8_t>(niveau);
                for (int kode = 1; kode <= 13; ++kode)
                    s.TilladteSidegrupper[kode] =
                        std::find(koder.begin(), koder.end(), kode) != koder.end();
                for (int i = 0; i < OpgaverPerIndstilling; ++i, ++opgaver) {
                    StilOpgave(s);
                    const NavneTekst navn = s.StofNavn;
                    const Navnelaesning l = LaesNavn(navn.bytes());
                    if (!l.ok) {
                        if (++fejl <= 20)
                            ADD_FAILURE() << tilUtf8(navn) << " refused at " << l.pos << ": "
                                          << tilUtf8(l.grund);
                        continue;
                    }
                    const NavneTekst igen = navngiv(l.stof);
                    if (igen != navn && ++fejl <= 20)
                        ADD_FAILURE() << tilUtf8(navn) << " reads back as " << tilUtf8(igen);
                }
            }
    EXPECT_EQ(fejl, 0) << "of " << opgaver;
}

// One slip: a character changed, removed, doubled, or two swapped.
std::string enSlip(std::string navn, std::mt19937& rng) {
    const auto tilfaeldig = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    const std::size_t i = tilfaeldig(navn.size());
    switch (tilfaeldig(4)) {
    case 0:
        navn[i] = "-,0123456789abcdelmnorstuy "[tilfaeldig(27)];
        break;
    case 1:
        navn.erase(i, 1);
        break;
    case 2:
        navn.insert(i, 1, navn[i]);
        break;
    default:
        if (i + 1 < navn.size())
            std::swap(navn[i], navn[i + 1]);
        break;
    }
    return navn;
}

TEST(LaesNavn, NamesWithASlipAreRefusedInsideTheNameOrReadToACompound) {
    std::mt19937 rng(99);
    int laest = 0, afvist = 0;
    std::uint32_t seed = 3;
    for (const int v : {11, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27})
        for (const int niveau : {1, 4}) {
            VexaAlment s;
            StartTrin(s, seed++, "");
            s.StofValg = static_cast<std::uint8_t>(v);
            s.Niveau = static_cast<std::uint8_t>(niveau);
            s.TilladteSidegrupper.fyld(true);
            for (int i = 0; i < OpgaverPerIndstilling; ++i) {
                StilOpgave(s);
                const std::string navn = enSlip(s.StofNavn.str(), rng);
                const Navnelaesning l = LaesNavn(navn);
                if (!l.ok) {
                    ++afvist;
                    EXPECT_GE(l.pos, 1) << navn;
                    EXPECT_LE(l.pos, static_cast<int>(navn.size()) + 1) << navn;
                    EXPECT_FALSE(l.grund.tom()) << navn;
                    continue;
                }
                ++laest;
                const NavneTekst programnavn = navngiv(l.stof);
                const Navnelaesning igen = LaesNavn(programnavn.bytes());
                ASSERT_TRUE(igen.ok) << navn << " -> " << tilUtf8(programnavn);
                EXPECT_EQ(navngiv(igen.stof), programnavn) << navn;
            }
        }
    // Both outcomes occur: a slip often leaves a sound name of another compound.
    EXPECT_GT(laest, 0);
    EXPECT_GT(afvist, 0);
}

} // namespace
} // namespace vexa::test
