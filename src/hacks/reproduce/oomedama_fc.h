#pragma once

// OomedamaFC. Each file holds one share of its rules:
//
// oomedama_fc_items.cpp: custom items, item rules, floor-start patches, item tables.
// oomedama_fc_monsters.cpp: monster statuses and names, the monster hook, monster and house tables.
// oomedama_fc_synthesis.cpp: the special synthesis.

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"
#include "items/original_item_staff.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "OomedamaFC".
class VeyraHackOomedamaFC : public hack::ProfiledHack<VeyraHackOomedamaFC, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OomedamaFC", .version = "1.0.20", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSealBonusOnNewTurn, .tsuboMerge = game::TsuboMergeMode::kEmptyPots
    };

    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
    void Cds1House() override { housePop.WriteHouses(); }

    // oomedama_fc_items.cpp
    // The recovery staff: always one charge, always identified.
    class OriginalItemStaffKaifuku : public items::OriginalItemStaff {
    public:
        void SetItemInfo() override;
        game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                       game::GameAddress recordAddress) override;
    };
    int Init() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Item() override;
    void Cds1Equip() override;
    // The three starting items; always 1.
    int AddHaveItem() override;
    void Cds1MonsterAttack() override;
    void SetItemPopControlData() override;

    // oomedama_fc_monsters.cpp
    void Cds1MonsterStatus() override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetMonsterPopControlData() override;
    void SetMonsterHousePopData() override;

    // oomedama_fc_synthesis.cpp
    void InitTokushuGouseiTable() override;
};

}  // namespace hacks
