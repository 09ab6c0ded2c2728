#pragma once

#include <cstdint>
#include <memory>

#include "game/records/data_array.h"
#include "game/script/item_staff_routines.h"
#include "hack/veyra_hack.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"

namespace hacks {

// The values in which the Freezer classes differ (freezer_setup_rows.h).
struct FreezerSetupRules;

// Menu "SpecialAttack" > "Freezer" > "Freezer": a frozen dungeon of ice monsters
// and ice equipment, where worn seals decide how long the hero freezes.
class VeyraHackFreezer : public hack::ProfiledHack<VeyraHackFreezer, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Freezer", .version = "1.0.13", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn | hack::kTrackEquippedKinds
    };

    // The staff of kind 360: routine 3978 with its two state lists.
    class OriginalItemStaffFuuin_l : public items::OriginalItemStaffStat3 {
    public:
        void SetItemInfo() override;
        int WriteItemData(std::uint16_t kind) override;

        Data::Array<game::StaffStateTriple> first;
        Data::Array<game::StaffStateTriple> second;
    };

    int Init() override;
    void InitTokushuGouseiTable() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterAttack() override;
    // The refrigerator pot with this class's content rule.
    std::unique_ptr<items::OriginalItemTsuboReizouko> CreateOriginalItemTsuboReizouko() const;
    virtual const FreezerSetupRules& SetupRules() const;

    void Cds1MonsterStatus() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Marks an ice monster; its HP doubled once on current floors 50-99.
    void PrepareIceMonster_(ObjView obj) const;

    // The freeze length by what the hero wears and carries; 0: the hero cannot freeze.
    std::uint8_t GetFreezeTurns() const;
    // The set byte, seal 19's answer, the length's script bytes and bracelet 101's tests; 0.
    int ApplyEquipmentPatches();
    // The length into the freezing staff's routine when the routine is long enough; 0.
    int PatchStaffFuuinRoutine();
    void OnTick() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Text() override;
};

}  // namespace hacks
