#include "hacks/common/attack_check.h"

#include <string>
#include <string_view>

#include "game/records/item_texts.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/draw_chance.h"
#include "net/coop/attack_item_effect.h"

namespace hacks {

namespace {

constexpr std::string_view kAttacked = " で攻撃された";
constexpr std::string_view kOwnFloorLow = "階層が低かったので効果が無かった。";
constexpr std::string_view kSenderFloorLow = "相手の階層が低かったので効果が無かった。";
constexpr std::string_view kSenderLevelHigh = "相手のレベルが高かったので効果が無かった。";
constexpr std::string_view kSenderFloorHigh = "相手の階層が高かったので効果が無かった。";
constexpr std::string_view kSenderLevelLowMore = "相手のレベルが低かったので効果が増えた。";
constexpr std::string_view kSenderFloorLowMore = "相手の階層が低かったので効果が増えた。";

// Attacks on floors 1 and 2 do nothing, and with kHarmless attacks sent from them.
constexpr int kLastSheltered = 2;
// A value this far past the hero's always foils the attack; past kNear, by chance.
constexpr int kOutOfReach = 20;
constexpr int kNear = 10;
constexpr std::uint32_t kChanceDraws = 25;

// One draw below `odds`, which the callers' tests keep above kNear.
bool ChanceBelow(int odds) { return ChanceHits({kChanceDraws, static_cast<std::uint32_t>(odds)}); }

// The sender's value lies so far above the hero's that the attack fails.
bool FarAbove(int sender, int own) {
    if (sender > own + kOutOfReach) return true;
    return sender > own + kNear && ChanceBelow(sender - own);
}

// The sender's value lies so far below the hero's floor that the attack
// strikes once more.
bool FarBelow(int sender, int floor) { return sender < floor - kNear && ChanceBelow(floor - sender); }

}  // namespace

void CheckAttack(const game::AttackItemData& attack, hack::VeyraHackNetwork::NetworkData& log,
                 LowSenderFloor lowSenderFloor) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const int level = s.hero.level;
    const int floor = s.currentFloor;
    const int floorNumber = s.floorIndex;
    const int senderLevel = attack.senderLevel;
    const int senderFloor = attack.senderFloor;

    log.Log(game::ItemNameOfKind(attack.item.kind) + std::string(kAttacked));
    if (floorNumber >= 1 && floorNumber <= kLastSheltered) {
        log.Log(std::string(kOwnFloorLow));
        return;
    }
    if (lowSenderFloor == LowSenderFloor::kHarmless && senderFloor <= kLastSheltered) {
        log.Log(std::string(kSenderFloorLow));
        return;
    }
    if (FarAbove(senderLevel, level)) {
        log.Log(std::string(kSenderLevelHigh));
        return;
    }
    if (FarAbove(senderFloor, floor)) {
        log.Log(std::string(kSenderFloorHigh));
        return;
    }
    net::ApplyAttackItemEffect(attack, log);
    if (FarBelow(senderLevel, floor)) {
        net::ApplyAttackItemEffect(attack, log);
        log.Log(std::string(kSenderLevelLowMore));
    }
    if (FarBelow(senderFloor, floor)) {
        net::ApplyAttackItemEffect(attack, log);
        log.Log(std::string(kSenderFloorLowMore));
    }
}

}  // namespace hacks
