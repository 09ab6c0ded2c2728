#pragma once

// OverKillHard's ring of kind 111 (浮遊の腕輪): on a changed turn the trap
// routine's values follow whether it is worn, and seal 68 of the equipment
// turns the trap test off.

#include <cstdint>

#include "hacks/limit/over_kill_hard.h"
#include "items/original_item_ring_effects.h"

namespace hacks {

class VeyraHackOverKillHard::OriginalItemRingFuyuu_l : public items::OriginalItemRingFuyuu {
public:
    void OnTick(std::uint16_t kind) override;
    void OnNewTurn(std::uint16_t) override {}
};

}  // namespace hacks
