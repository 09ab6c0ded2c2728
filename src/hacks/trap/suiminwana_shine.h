#pragma once

// The Readjustment rules in dungeon types 15 and 16 with a wooden mallet that
// grows with the hero, a refilling stomach, growth bonuses, traps without
// their values and new floor items drawn from short lists.

#include <cstdint>

#include "game/data/dungeon_types.h"
#include "hack/veyra_hack.h"
#include "hacks/common/object_hooks.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {

// Menu "Trap" > "SuiminwanaShine".
class VeyraHackSuiminwanaShine : public hack::ProfiledHack<VeyraHackSuiminwanaShine, VeyraHackReadjustment> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SuiminwanaShine", .version = "2.2.54", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };
    // The dungeon mode a floor start sets, by dungeon type.
    struct ShineModes {
        std::int32_t uraHakuja;
        std::int32_t hakuja;
    };
    static constexpr ShineModes kModes{.uraHakuja = 4, .hakuja = 5};

    // Set by the mallet's item rule, read by the hero hook on the next tick.
    std::uint8_t levelUpPending = 0;

    void OnFloorStart() override { SetShineMode(kModes); }
    int AddHaveItem() override;
    void Cds1Trap() override;
    void Cds1Map() override {}
    void Cds1MonsterStatus() override;
    void ChangeHigi() override {}
    void ChangeShikibetsu() override {}
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override { return hacks::ShowPlainTrap(obj, ext); }

    // The mallet's seals by the hero's level; changes nothing yet.
    Mask ApplyLevelSeals(ObjView mallet);

protected:
    void SetShineMode(const ShineModes& modes);
    // Which class's rules the dungeon mode names.
    enum class ShineRules : std::uint8_t { kSuiminwanaShine, kTrapCrasher, kNeither };
    ShineRules RulesOfMode() const;

private:
    Mask ConvertShineItem(ObjView obj, ObjExtView ext, GameAddress objAddress);
    Mask ConvertMallet(ObjView obj, GameAddress objAddress);
};

// Menu "Trap" > "TrapCrasher": SuiminwanaShine with its own modes and fewer mallet seals.
class VeyraHackTrapCrasher : public hack::ProfiledHack<VeyraHackTrapCrasher, VeyraHackSuiminwanaShine> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "TrapCrasher", .version = "2.2.29", .dungeons = game::kHakujaAndUraHakuja,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };
    static constexpr ShineModes kModes{.uraHakuja = 6, .hakuja = 7};

    void OnFloorStart() override { SetShineMode(kModes); }
};

}  // namespace hacks
