// The class choice `StofValg` as the options dialog writes it: 0..11 is a
// class together with every class above it in the dialog's list, and
// `KunDenne` + k (17..28) the class k alone. 12..16 are unused numbers
// between the two.
#pragma once

namespace vexa::stofvalg {

/// The classes of the dialog's list, 0..11.
inline constexpr int Klasser = 12;
/// Added to a class for "only this class".
inline constexpr int KunDenne = 17;

/// Whether `v` is a class choice the dialog can make.
constexpr bool Gyldig(long long v) {
    return (v >= 0 && v < Klasser) || (v >= KunDenne && v < KunDenne + Klasser);
}
/// Whether the choice `v` is one class alone.
constexpr bool ErKunDenne(int v) {
    return v >= KunDenne;
}
/// The choice "only class `klasse`".
constexpr int KunKlassen(int klasse) {
    return KunDenne + klasse;
}
/// The class a choice "only this class" names.
constexpr int KlassenAlene(int v) {
    return v - KunDenne;
}

} // namespace vexa::stofvalg
