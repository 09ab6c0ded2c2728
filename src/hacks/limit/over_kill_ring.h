#pragma once

// OverKill's ring of kind 119: four times the speed (given by the hack's hero
// hook), no natural HP regeneration while worn.

#include <cstdint>

#include "hacks/common/registration_bodies.h"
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

// The custom rings 112-119, which OverKill and OverKillHard register in this
// order after their own ring 111.
inline constexpr ItemRegistrationRow kOverKillRingsAfterFirst[] = {
    {MakeItem<items::OriginalItemRingToumei>, 112},
    {MakeItem<items::OriginalItemRingYobou>, 113},
    {MakeItem<items::OriginalItemRingMikiri>, 114},
    {MakeItem<items::OriginalItemRingMikawashi>, 115},
    {MakeItem<items::OriginalItemRingMahouyoke>, 116},
    {MakeItem<items::OriginalItemRingSuichu>, 117},
    {MakeItem<items::OriginalItemRingKaifuku>, 118},
    {MakeItem<VeyraHackOverKill::OriginalItemRing4baisoku2>, 119},
};

}  // namespace hacks
