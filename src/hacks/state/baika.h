#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/records/monster_status.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "State" > "Baika": almost every number of the game doubled.
class VeyraHackBaika : public hack::ProfiledHack<VeyraHackBaika, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Baika",
        .version = "1.6.14",
        .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGinneko, game::kDungeonMumyouJigoku,
                     game::kDungeonFightIppatsu},
        .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn};

    // At least 30 HP and strength 16 at the start of an adventure.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Numbers of new items, bracelet counters, doubled strengths, seal 10 off kind 19.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Each monster's speed once (doubled on the deep floors), a flag on the deepest.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
    // A technique book (313); nothing when the inventory is full. Always 0.
    int AddHaveItem() override;

    // The bracelet counters: five kinds cut whenever their durability is 25 or more, the others drawn when new.
    // 1 when the record changed.
    enum class RingMoment : std::uint8_t { kNewItem, kTurnChange };
    static int SetRingData(ObjView obj, RingMoment moment);

private:
    // Twice a weapon's or shield's pristine strength, read once a floor.
    std::uint16_t DoubledStrength(std::uint16_t kind);

    // The pristine status of a monster the speed rule reads, reused.
    game::MonsterStatusAll speedStatus_;
    // By kind, up to the last shield; kUnread until read on this floor.
    static constexpr std::size_t kArmsKindEnd = 80;
    static constexpr std::uint16_t kUnread = 0xFFFF;
    using Strengths = std::array<std::uint16_t, kArmsKindEnd>;
    static constexpr Strengths MakeUnread() {
        Strengths strengths{};
        strengths.fill(kUnread);
        return strengths;
    }
    Strengths doubledStrengths_ = MakeUnread();
};

}  // namespace hacks
