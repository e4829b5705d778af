// The labels of a skeletal formula's atoms, as written.
#include "drawing/skeletal/Stregformel.h"

namespace vexa::tegning {

namespace {

// The nitro group reads O2N when its bond comes from the right, so that the
// nitrogen stays next to the bond.
bool nitroFraHoejre(const Stregformel& f, int atom) {
    const auto& a = f.atomer[static_cast<std::size_t>(atom)];
    for (const auto& b : f.bindinger) {
        const int nabo = b.a == atom ? b.b : b.b == atom ? b.a : -1;
        if (nabo < 0 || f.atomer[static_cast<std::size_t>(nabo)].iGruppeetiket)
            continue;
        return f.atomer[static_cast<std::size_t>(nabo)].x > a.x + 0.1;
    }
    return false;
}

bool erNitro(const Stregatom& a) {
    return a.grundstof == "N" && a.ladning > 0;
}

std::string brinttekst(int brint) {
    std::string tekst;
    if (brint > 0)
        tekst += 'H';
    if (brint > 1)
        tekst += static_cast<char>('0' + brint); // at most 4
    return tekst;
}

} // namespace

std::string Etikettekst(const Stregformel& f, int atom) {
    const auto& a = f.atomer[static_cast<std::size_t>(atom)];
    if (!a.etiket || a.iGruppeetiket)
        return {};
    if (erNitro(a))
        return nitroFraHoejre(f, atom) ? "O2N" : "NO2";
    const std::string symbol(a.grundstof);
    if (a.brintside == Brintside::Venstre)
        return brinttekst(a.brint) + symbol;
    return symbol + brinttekst(a.brint);
}

int SymbolIndeks(const Stregformel& f, int atom) {
    const auto& a = f.atomer[static_cast<std::size_t>(atom)];
    if (!a.etiket || a.iGruppeetiket)
        return 0;
    if (erNitro(a))
        return nitroFraHoejre(f, atom) ? 2 : 0;
    if (a.brintside == Brintside::Venstre)
        return static_cast<int>(brinttekst(a.brint).size());
    return 0;
}

} // namespace vexa::tegning
