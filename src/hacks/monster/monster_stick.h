#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Monster" > "MonsterStick": the staff monsters of families 109 and 110
// carry staffs drawn on every fresh floor and are named after them; other
// monsters turn into them now and then, family 102 into mimicking tengu.
class VeyraHackMonsterStick : public hack::ProfiledHack<VeyraHackMonsterStick, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterStick", .version = "1.0.8", .dungeons = game::kDungeonGroupC,
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges
    };

    // A staff the families carry: its item kind and the short name that
    // begins the carrier's name.
    struct StaffRow {
        std::uint16_t kind;
        std::string_view name;
    };
    static constexpr std::size_t kStaffCountA = 20;
    static constexpr std::size_t kStaffCountB = 19;
    // Draw for a fresh index in PickStaffKindA and PickStaffKindB.
    static constexpr int kFreshIndex = -1;

    // Indexes of the floor's staffs: 0-2 into table A for family 109 at
    // levels 1-3, 3-5 into table B for family 110 at levels 1-3.
    std::array<std::uint16_t, 6> staffIndex{};

    // The four custom staffs; 0.
    int Init() override;
    // A fresh floor (event byte 0) draws the six staffs and is marked decided.
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override;
    // The floor's staffs into the families' scripts.
    void Cds3MonsterAttack() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The dungeon's own monsters without family 112 at levels 2 to 4.
    void SetMonsterPopControlData() override;

    // kFreshIndex: a new index drawn into the table; rows 0-5: the table's
    // kind at staffIndex[row]. 0 for an index past the table or another row.
    std::uint16_t PickStaffKindA(int row) const;
    std::uint16_t PickStaffKindB(int row) const;
    // The short name of a table entry; empty past the table.
    static std::string_view StaffNameA(int index);
    static std::string_view StaffNameB(int index);
};

}  // namespace hacks
