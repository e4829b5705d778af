// The working state of one name construction: the compound record and name
// parts it works on, and the few values that live only while one name is built.
#pragma once

#include "state/Navnedele.h"
#include "state/Stofpost.h"

namespace vexa {

struct Navnekoersel {
    Stofpost& Stof;
    Navnedele& Navn;
    /// A prefix build has written a locant, so the next kind is separated by "-".
    bool Bindestreg = false;
    /// The carbon where the start (end) re-route took an isobutyl group into the
    /// chain while a sec-butyl group stood on the same carbon; 0 = none.
    int IsoSecStart = 0;
    int IsoSecSlut = 0;
    /// Set by `StoersteAlkyl` for the re-route in progress; 0 = nothing noted.
    int IsoSecNoteret = 0;
};

} // namespace vexa
