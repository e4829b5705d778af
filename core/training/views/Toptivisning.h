// What the top-ten dialog shows, as the training model tells it: the result
// of the training, whether and where its total enters the list, and the list.
#pragma once

#include "state/Tekst.h"

#include <cstdint>

namespace vexa {

/// Where the top-ten dialog's focus goes.
enum class Toptifokus : std::uint8_t { Luk, Navnefelt };

class Toptivisning {
  public:
    virtual ~Toptivisning() = default;
    /// The result line `Label1`.
    virtual void visResultat(const NavneTekst& tekst) = 0;
    /// The prompt or verdict line `Label2`.
    virtual void visLedetekst(const NavneTekst& tekst) = 0;
    virtual void visLedelinje(bool synlig) = 0;
    /// The name field `Edit1`.
    virtual void visNavnefelt(bool synlig) = 0;
    virtual void toemNavnefelt() = 0;
    /// Row `raekke` (1..10) of the list: its name and its points.
    virtual void visRaekke(int raekke, const Tekst<100>& navn, std::int32_t point) = 0;
    virtual void givFokus(Toptifokus hvor) = 0;
    /// The dialog closes.
    virtual void luk() = 0;
};

} // namespace vexa
