#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

int VeyraHackChaoticMP::Init() { return VeyraHackNormalHackBase::Init(); }

void VeyraHackChaoticMP::OnFloorStart() { SelectFloorEvents(); }

void VeyraHackChaoticMP::SelectFloorEvents() {}

bool VeyraHackChaoticMP::ConsumeEvent(std::int32_t eventId, std::int32_t useCount) {
    for (std::size_t slot = 0; slot < kEventSlots; ++slot) {
        if (eventIds[slot] == eventId && eventUseCounts[slot] == useCount) {
            ++eventUseCounts[slot];
            return true;
        }
    }
    return false;
}

std::string VeyraHackChaoticMP::GetEventText(std::size_t slot) const {
    return slot < kEventSlots ? std::string(EventText(eventIds[slot])) : std::string();
}

std::string_view VeyraHackChaoticMP::EventText(std::int32_t) { return {}; }

}  // namespace hacks
