// The countdown waits while a window that asks for it is open: the guard is
// made when the window opens and goes when it closes, however it closes.
#pragma once

#include "training/Traening.h"

namespace vexa::app {

class Uretvagt {
  public:
    explicit Uretvagt(Traening& traening) : traening_(traening) { traening_.ventendeVindue(true); }
    ~Uretvagt() { traening_.ventendeVindue(false); }
    Uretvagt(const Uretvagt&) = delete;
    Uretvagt& operator=(const Uretvagt&) = delete;

  private:
    Traening& traening_;
};

} // namespace vexa::app
