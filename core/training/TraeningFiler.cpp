// The top-ten files' and the exercise sheet's part of a training: what the
// front ends read from their files, and the sheets' numbers.
#include "Traening.h"

#include "topten/Scorefilnavn.h"

namespace vexa {

void Traening::saetStartbibliotek(std::string_view bibliotek) {
    s_.Startbibliotek = bibliotek;
}

void Traening::scorefilValgt(std::string_view navn) {
    s_.Scorefilnavn = navn;
}

void Traening::scorefilIkkeIndlaest() {
    s_.Scorefilnavn = topti::StandardFilnavn;
}

void Traening::scorefilIndlaest(std::string_view navn, const ToptiTabel& tabel) {
    s_.Scorefilnavn = navn;
    s_.Topti = tabel;
    s_.ToptiAendret = false;
}

void Traening::listeHentet(const ToptiTabel& tabel) {
    s_.Topti = tabel;
}

void Traening::scorefilGemt(std::string_view navn) {
    s_.Scorefilnavn = navn;
    s_.ToptiAendret = false;
}

std::uint32_t Traening::nytArknummer() {
    return static_cast<std::uint32_t>(s_.Arktilfaeldighed());
}

} // namespace vexa
