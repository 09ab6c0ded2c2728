#pragma once

// OverKill's ring of kind 119: four times the speed (given by the hack's hero
// hook), no natural HP regeneration while worn.

#include <cstdint>

#include "hacks/limit/over_kill.h"
#include "items/original_item_ring.h"

namespace hacks {

class VeyraHackOverKill::OriginalItemRing4baisoku2 : public items::OriginalItemRing4baisoku {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    void SetItemInfo() override;
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress recordAddress) override;
};

}  // namespace hacks
