// The substance classes by the names the options dialog gives them, as Qt
// texts: an exercise sheet names the classes it was posed from in its
// heading.
#pragma once

#include "Tekstbro.h"
#include "training/Valgtekster.h"

#include <QString>

namespace vexa::tegning {

/// Class `k`'s name as a caption, with its capital.
inline QString Klassenavn(int k) {
    return tilQString(vexa::Klassenavn(k));
}

/// Class `k`'s name inside a sentence: "umættede aldehyder og syrer".
inline QString klassenavnISaetning(int k) {
    QString navn = Klassenavn(k);
    navn[0] = navn[0].toLower();
    return navn;
}

} // namespace vexa::tegning
