#include "VexaAlment.h"

#include "Windows1252.h"

#include <cassert>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace vexa {

int VexaAlment::Tilfaeldig(int n) {
    assert(n >= 1);
    // The mapping from the generator's 32-bit words to 0..n-1 is our own:
    // std::uniform_int_distribution maps differently in every standard
    // library, and a seed must give the same compounds in the program, the
    // tool and the browser build alike. Words from the incomplete last block
    // of n are drawn again, so every value is equally likely.
    static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFu);
    const auto antal = static_cast<std::uint64_t>(n);
    const std::uint64_t graense = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % antal;
    std::uint64_t ord = Tilfaeldighed();
    while (ord >= graense)
        ord = Tilfaeldighed();
    return static_cast<int>(ord % antal);
}

void StartTrin(VexaAlment& s, std::uint32_t seed, std::string_view startbibliotek) {
    s.Tilfaeldighed.seed(seed);
    // Any fixed change of the seed will do: the generator's seeding spreads
    // one bit of difference over its whole state.
    s.Arktilfaeldighed.seed(seed ^ 0x41524B00u);
    for (auto& raekke : s.Topti) {
        raekke.Navn.ryd();
        raekke.Point = 0;
    }
    s.Indsaet = true;
    s.TotalScore = 0;
    s.MuligTotal = 0;
    s.MuligScore = 0;
    s.Tidsgraense = 300;
    s.RestTid = 300;
    s.StofValg = 2;
    for (int kode = 1; kode <= 13; ++kode)
        s.TilladteSidegrupper[kode] = kode <= 4;
    s.Niveau = 1;
    s.Startbibliotek = startbibliotek;
    s.Scorefilnavn = "hi-score.org";
    s.Rigtigt = true;
    s.TilladteTegn = Skilletegn | (Cifre | Bogstaver);
}

void StartTrin(VexaAlment& s) {
    const auto nu = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto seed = static_cast<std::uint32_t>(nu ^ (nu >> 32));
    std::error_code fejl;
    const auto bibliotek = std::filesystem::current_path(fejl);
    StartTrin(s, seed, fejl ? std::string() : fraUtf8(bibliotek.string()));
}

} // namespace vexa
