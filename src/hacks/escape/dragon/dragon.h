#pragma once

#include <cstdint>
#include <span>

#include "hack/veyra_hack.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/escape/dragon/dragon_rows.h"

namespace hacks {

// The switches of the four Dragon hacks.
inline constexpr hack::SwitchSet kDragonSwitches = hack::kDefaultSwitches | hack::kWorkAreaBit02 | hack::kWorkAreaBit40;

// Menu "Escape" > "Dragon" > "Dragon": an escape with a kit of Ereki boxes against sleeping dragons, the floor
// turn counter pushed forward and floors 5-48 leading to 49.
class VeyraHackDragon : public hack::ProfiledHack<VeyraHackDragon, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Dragon", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}, .switches = kDragonSwitches
    };

    int Init() override;
    void Cds1Higi() override { hacks::TurnOnMainAF04(); }
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertType79(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    void ChangeHigi() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    // Boxes of kind 447 in the first ten entries, occupied ones re-made.
    int AddHaveItem() override;

protected:
    virtual dragon_rows::DragonVariant Variant() const { return dragon_rows::DragonVariant::kDragon; }
    const dragon_rows::DragonRules& Rules() const { return dragon_rows::RulesOf(Variant()); }
    // On floors 90-97 with their own rules.
    bool OnDeepFloor() const;
    // Sets a box of its kind up with the abilities (level 99, the gauge word unless kind 449); true when it changed.
    bool SetUpErekiBox(ObjView box, std::span<const dragon_rows::AbilityRun> abilities) const;
    // A kind-447 box below its full gauge turns cursed, losing a blessing; a cursed box stays.
    static bool CurseDrainedBox(ObjView box);
    // Whether a grant re-makes the record an occupied entry points at.
    enum class Occupied : std::uint8_t { kSkip, kRemake };
    // A starting Ereki box of kind 447 in inventory entry `index`: a new record for an empty entry, the entry's
    // record re-made when occupied and asked to; false when the entry was left alone.
    bool GrantErekiBox(std::size_t index, std::span<const dragon_rows::AbilityRun> abilities, Occupied occupied);
    // The sleep and wake rule, and the family-31 monster the game root points at; wakes from `wakeTurn`.
    Mask SleepOrWake(ObjView monster, ObjExtView ext, GameAddress objAddress, bool wakeAtOnce) const;
};

}  // namespace hacks
