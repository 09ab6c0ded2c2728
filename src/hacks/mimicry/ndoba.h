#pragma once

// Ndoba. The hero plays as ンドゥバ: level, maximum HP and speed of ンドゥバ
// at the current floor, a sword and a shield that grow with its attack and
// defence.
//
// ndoba.cpp: custom items, starting items, the hero, item and monster hooks.
// ndoba_tables.cpp: the floor-start edits, statuses, pop tables, synthesis.

#include <cstdint>
#include <optional>

#include "hack/veyra_hack.h"
#include "hacks/common/floor_start_bodies.h"
#include "items/original_item.h"

namespace hacks {

// ンドゥバ's values at one level, as the resource holds them.
struct NdobaValues {
    std::uint16_t maxHp = 0;
    std::uint16_t attack = 0;
    std::uint16_t defence = 0;
    std::uint16_t speedClass = 0;
};

// The values of the last level asked, read again only for another level or
// another resource.
class NdobaValuesCache {
public:
    // Nothing for a level without a status (0 or above 99) or without a resource.
    const std::optional<NdobaValues>& At(std::uint16_t level);

private:
    bool known_ = false;
    std::uint16_t level_ = 0;
    std::uint64_t resourceGeneration_ = 0;
    std::optional<NdobaValues> values_;
};

// Menu "Mimicry" > "Ndoba".
class VeyraHackNdoba : public hack::ProfiledHack<VeyraHackNdoba, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Ndoba", .version = "1.0.8", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn
    };
    static constexpr std::uint16_t kSwordKind = 15;
    static constexpr std::uint16_t kShieldKind = 77;

    // A weapon or shield of its own kind whose base strength (+348) is a
    // value of ンドゥバ's status at the current floor.
    class GrowingArm : public items::OriginalItem {
    public:
        explicit GrowingArm(std::uint16_t NdobaValues::*grownFrom) : grownFrom_(grownFrom) {}
        hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
        game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                       game::GameAddress recordAddress) override;

    private:
        std::uint16_t NdobaValues::*grownFrom_;
        NdobaValuesCache values_;
    };
    // Its attack.
    class OriginalItemWeaponNdoba : public GrowingArm {
    public:
        OriginalItemWeaponNdoba() : GrowingArm(&NdobaValues::attack) {}
        void SetItemInfo() override;
    };
    // Its defence.
    class OriginalItemShieldNdoba : public GrowingArm {
    public:
        OriginalItemShieldNdoba() : GrowingArm(&NdobaValues::defence) {}
        void SetItemInfo() override;
    };

    // ndoba.cpp
    int Init() override;
    int AddHaveItem() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // ndoba_tables.cpp
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override { hacks::ClearFloorByte15BC(); }
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetItemPopControlData() override;
    void InitTokushuGouseiTable() override;

private:
    NdobaValuesCache heroValues_;
};

}  // namespace hacks
