// Over many generated compounds of every class choice and level: the program's
// own name is always accepted, also in capitals and with blanks around it; a
// name with one slip in it is always refused, and whatever fault is found for
// it has a hint of its own (a refused answer whose fault is not found gets no
// code, and the student sees the general "not identified" text). Run under the
// sanitizers, the random answers also show that no search reads outside a text.
#include "evaluation/VexaEvaluer.h"
#include "generator/LavStof.h"
#include "naming/Navngiv.h"
#include "state/Windows1252.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace vexa;

namespace {

unsigned char stort(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - ('a' - 'A'));
    if (c == 0xE5 || c == 0xE6 || c == 0xF8 || c == 0xFC) // å æ ø ü
        return static_cast<unsigned char>(c - 0x20);
    return c;
}

/// Characters a random answer is made of: the allowed ones, and some that are not.
const std::string Tegnforraad = [] {
    std::string t = "0123456789,-abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    t += "\xC5\xC6\xD8\xDC\xE5\xE6\xF8\xFC"; // Å Æ Ø Ü å æ ø ü
    t += " .%\t\xC4\xE4\xD6\xF6\x80\xFF";    // not allowed
    t.push_back('\0');
    return t;
}();

/// One slip in the name: a character changed, removed or doubled, or two
/// swapped.
std::string enSlip(std::string navn, std::mt19937& rng) {
    if (navn.empty())
        return "x";
    const auto tilfaeldig = [&rng](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng);
    };
    const std::size_t i = tilfaeldig(navn.size());
    switch (tilfaeldig(4)) {
    case 0:
        navn[i] = "-,0123456789abcdelmnorstuy"[tilfaeldig(26)];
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
        else
            navn += '-';
        break;
    }
    return navn;
}

/// The name with one character changed, removed or doubled, or two swapped:
/// the faults a student makes, which send the analysis down its deeper paths.
/// A draw that leaves the name as it was (a letter replaced by itself, two
/// equal letters swapped) is drawn again, so the answer always differs.
std::string forvansk(const std::string& navn, std::mt19937& rng) {
    std::string forkert;
    do
        forkert = enSlip(navn, rng);
    while (forkert == navn);
    return forkert;
}

/// A found fault must have its own hint; only "no fault found" may fall back
/// to the general text.
bool harEgenLedetekst(const Navnedele& navn, Fejlkode kode) {
    return kode == Fejlkode::IngenFejlFundet ||
           FejlTekst(navn, kode) != "Fejl! - ikke identificeret";
}

TEST(Egenskab, TheOwnNameIsAcceptedAndEveryOtherAnswerIsRefused) {
    // 3 levels x 24 class choices x 1400 = 100,800 compounds.
    constexpr int StofferPerValg = 1400;
    const int stofvalg[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                            17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};
    std::mt19937 rng(4711);
    TekstEtiketter etiketter;
    for (const int niveau : {1, 2, 4}) {
        for (const int valg : stofvalg) {
            VexaAlment s;
            StartTrin(s, static_cast<std::uint32_t>(valg * 10 + niveau), "");
            s.StofValg = static_cast<std::uint8_t>(valg);
            s.Niveau = static_cast<std::uint8_t>(niveau);
            for (int k = 1; k <= 13; ++k)
                s.TilladteSidegrupper[k] = niveau > 1 || k <= 4;
            for (int n = 0; n < StofferPerValg; ++n) {
                LavStof(s);
                const NavneTekst navn = Navngiv(s);
                s.Forsoeg = static_cast<std::uint8_t>(1 + n % 3);

                ASSERT_EQ(Nummer(EvaluerSvar(s, etiketter, navn.bytes())), 0) << tilUtf8(navn);
                ASSERT_TRUE(s.Rigtigt) << tilUtf8(navn);
                ASSERT_EQ(s.FejlPos, navn.laengde() + 1);

                std::string stor(navn.bytes());
                for (char& c : stor)
                    c = static_cast<char>(stort(static_cast<unsigned char>(c)));
                ASSERT_EQ(Nummer(EvaluerSvar(s, etiketter, "  " + stor + "   ")), 0) << stor;
                ASSERT_TRUE(s.Rigtigt) << tilUtf8(stor);

                const std::string forkert = forvansk(navn.str(), rng);
                const Fejlkode kode = EvaluerSvar(s, etiketter, forkert);
                ASSERT_FALSE(s.Rigtigt) << forkert;
                ASSERT_TRUE(harEgenLedetekst(s.Navn, kode)) << forkert << " " << Nummer(kode);

                std::string tilfaeldigt(std::uniform_int_distribution<int>(0, 300)(rng), ' ');
                for (char& c : tilfaeldigt)
                    c = Tegnforraad[std::uniform_int_distribution<std::size_t>(
                        0, Tegnforraad.size() - 1)(rng)];
                const Fejlkode k2 = EvaluerSvar(s, etiketter, tilfaeldigt);
                ASSERT_FALSE(s.Rigtigt) << tilfaeldigt;
                ASSERT_TRUE(harEgenLedetekst(s.Navn, k2)) << Nummer(k2);
            }
        }
    }
}

} // namespace
