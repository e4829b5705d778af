// When a window of the program "becomes active" and shows the training
// afresh: the main window clears the formula and hides the answer field, the
// top-ten dialog empties its name field, the options dialog shows the options
// in force. That happens when the program shows the window, and when the
// student comes back to it after another of the program's own windows was in
// front. Message boxes, file, printer and save dialogs, the help pages,
// menus, tool tips and other programs are none of these: coming back from
// them leaves the window as it was (No to the exit question changes nothing;
// a name typed in the top-ten dialog survives a look at the help).
//
// The program, the page and the tool each notice in their own way which
// window comes to the front; this rule says what follows from it.
#pragma once

#include <cstdint>

namespace vexa {

/// The windows in the sense of the rule above.
enum class Vindue : std::uint8_t {
    Hovedvindue,
    Topti,
    Valg,
    /// The overview of the side groups.
    Sidegrupper,
    /// The overview of the functional groups.
    Funktionsgrupper,
    Om,
    MineFejl,
    /// A compound of "Mine fejl" shown large.
    StortStof,
    MinUdvikling,
    /// "Sådan findes navnet", the worked solution of a compound.
    Loesning,
    /// Anything else: a message box, a file dialog, the help, another program.
    Andet,
};

/// One of the program's own windows: coming back from it activates another.
constexpr bool ErForm(Vindue v) {
    return v != Vindue::Andet;
}

/// The rule for one window that is shown afresh when it becomes active.
class Aktivering {
  public:
    explicit Aktivering(Vindue mit) : mit_(mit) {}

    /// The program shows `v`. True when this activates the window: it is
    /// the window itself.
    bool vist(Vindue v);
    /// The student came to `v` (a press, a key, the focus). True when this
    /// activates the window: it is the window itself, and another of the
    /// program's windows was in front since it last was.
    bool frem(Vindue v);

  private:
    Vindue mit_;
    bool andenForan_ = false;
};

} // namespace vexa
