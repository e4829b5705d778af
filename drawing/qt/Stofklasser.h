// The substance classes by the names the options dialog gives them, in its
// order: the options dialog shows them as captions, an exercise sheet names
// the classes it was posed from in its heading.
#pragma once

#include <QString>

#include <array>

namespace vexa::tegning {

inline constexpr std::array<const char*, 12> Klassenavne = {
    "Alkaner",      "Alkener og alkyner",
    "Cycloalkaner", "Benzenforbindelser",
    "Alkoholer",    "Aldehyder",
    "Ketoner",      "Carboxylsyrer",
    "Ethere",       "Aminer",
    "Estere",       "Umættede aldehyder og syrer",
};

/// Class `k`'s name as a caption, with its capital.
inline QString Klassenavn(int k) {
    return QString::fromUtf8(Klassenavne[static_cast<std::size_t>(k)]);
}

/// Class `k`'s name inside a sentence: "umættede aldehyder og syrer".
inline QString klassenavnISaetning(int k) {
    QString navn = Klassenavn(k);
    navn[0] = navn[0].toLower();
    return navn;
}

} // namespace vexa::tegning
