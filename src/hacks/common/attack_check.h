#pragma once

// What an attack from a peer does to the hero: nothing while the hero is on
// floor 1 or 2 or the sender's level or floor lies far above the hero's;
// otherwise the attack item's effect, once more for a sender whose level
// lies far below the hero's floor and once more for one whose floor does.
// Chances are draws below 25, one per test that needs one.
//
//   class VeyraHackAttackItem
//       : public hack::ProfiledHack<VeyraHackAttackItem, hacks::VeyraHackAttacked<hacks::LowSenderFloor::kCounts>>

#include <cstdint>

#include "game/records/item_data.h"
#include "hack/veyra_hack.h"
#include "hack/veyra_hack_network_data.h"

namespace hacks {

// Whether an attack sent from floor 1 or 2 does nothing.
enum class LowSenderFloor : std::uint8_t { kCounts, kHarmless };

// Inside a tick; the messages go to the log.
void CheckAttack(const game::AttackItemData& attack, hack::VeyraHackNetwork::NetworkData& log,
                 LowSenderFloor lowSenderFloor);

// A hack whose received attacks go through CheckAttack, its messages to the
// hack's network message list.
template <LowSenderFloor kLowSenderFloor>
class VeyraHackAttacked : public hack::VeyraHack {
public:
    hack::VeyraHackNetwork::AttackCheckFunc Network_AttackCheck() const override {
        return [log = log_](const game::AttackItemData& attack) { CheckAttack(attack, *log, kLowSenderFloor); };
    }

private:
    hack::VeyraHackNetwork::NetworkData* log_ = &networkData;
};

}  // namespace hacks
