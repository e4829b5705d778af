// The top-ten dialog's part of a training: the result, whether the total
// enters the list, and the name entered into it. What follows an entry (the
// training's end, its notice, "Mine fejl" offered) is the training's.
#pragma once

#include "state/Tekst.h"
#include "state/VexaAlment.h"
#include "training/views/Hovedvisning.h"
#include "training/views/Toptivisning.h"

#include <cstdint>
#include <string_view>

namespace vexa {

/// The name field of the top-ten dialog takes at most this many characters.
inline constexpr int MaksToptiNavn = 25;

/// What OK in the top-ten dialog came to.
enum class ToptiOK : std::uint8_t {
    /// The total enters the list but no name was typed: the dialog asks for
    /// one and stays open.
    IngenNavn,
    /// The name entered the list at `Toptiindgang::plads`.
    Indsat,
    /// The total does not enter the list: the dialog closes.
    IkkePaaListen,
};

class Toptiindgang {
  public:
    Toptiindgang(VexaAlment& s, Hovedvisning& vis) : s_(s), vis_(vis) {}

    /// The training's total would enter the list as it stands now: the
    /// top-ten dialog shows its name field when it comes to the front.
    bool kommerPaaListen() const;
    bool toptiAaben() const { return toptiAaben_; }
    /// Shows the dialog.
    void aabnTopti();
    void lukTopti(Toptivisning& topti);

    /// The dialog came to the front: the result, whether the total enters
    /// the list, and the list.
    void toptiAktiveret(Toptivisning& topti);
    /// OK with the name field's text (Windows-1252): enters the list, or asks
    /// for a name. The dialog is left open.
    ToptiOK toptiOK(Toptivisning& topti, std::string_view navn);
    /// The notice of the place a name just entered took.
    NavneTekst pladsmeddelelse() const;

  private:
    VexaAlment& s_;
    Hovedvisning& vis_;
    bool toptiAaben_ = false;
    /// The training's total enters the list, as worked out when the dialog
    /// was last activated, and the row the name then goes to.
    bool paaListen_ = false;
    std::int32_t plads_ = 10;
};

} // namespace vexa
