/*
 * Turns an ended training's log into one history post; `nyTraening` rearms `optegnet_`.
 */
#include "Historikkrog.h"

namespace vexa {

void Historikkrog::optegnTraening(const Traeningslog& log, bool afbrudt) {
    if (optegnet_ || log.opgaver.empty())
        return;
    optegnet_ = true;
    vis_.traeningSlut(LavTraeningspost(log, s_, betingelser_, afbrudt));
}

} // namespace vexa
