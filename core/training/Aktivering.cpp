/*
 * One flag remembers that another program window came forward; vist and frem both update it, but
 * only frem's answer depends on it.
 */
#include "Aktivering.h"

#include <utility>

namespace vexa {

bool Aktivering::vist(Vindue v) {
    if (v == mit_) {
        andenForan_ = false;
        return true;
    }
    andenForan_ = andenForan_ || ErForm(v);
    return false;
}

bool Aktivering::frem(Vindue v) {
    if (v == mit_)
        return std::exchange(andenForan_, false);
    andenForan_ = andenForan_ || ErForm(v);
    return false;
}

} // namespace vexa
