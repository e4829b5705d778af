// The end of a training as the student's history sees it. A training ends
// when its time has run out and the student asks for the next task, or when
// a new training cuts it short; either way it is handed over once, and a
// training that posed no task leaves nothing to remember.
#include "Traening.h"

namespace vexa {

void Traening::optegnTraening(const Traeningslog& log, bool afbrudt) {
    if (optegnet_ || log.opgaver.empty())
        return;
    optegnet_ = true;
    vis_.traeningSlut(LavTraeningspost(log, s_, betingelser_, afbrudt));
}

} // namespace vexa
