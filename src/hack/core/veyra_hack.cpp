#include "hack/core/veyra_hack.h"

namespace hack {

bool VeyraHack::CanPlayDungeon(std::uint8_t) const {
    return false;
}

}  // namespace hack
