#pragma once

#include <cstdint>

#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks {

// Menu "Monster" > "MonsterPlus" > "MonsterPlusVeryHard2": MonsterPlusVeryHard
// with values of its own and three variants of every monster, gifts for a
// species that carries nothing, the jump staff as kind 382, gitan piles and
// kind-569 items that turn into other items, two staff families drawn anew
// each turn, and a trap table with kinds removed and kind 38 added.
class VeyraHackMonsterPlusVeryHard2
    : public hack::ProfiledHack<VeyraHackMonsterPlusVeryHard2, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MonsterPlusVeryHard2", .version = "1.0.6", .dungeons = game::kDungeonGroupC
    };

    // Drawn once per monster: A for 0, B for 1, C for 2 to 6 of a draw mod 7.
    enum class Variant : std::uint8_t { kA, kB, kC };

    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItemTagged8(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
    void Cds1MonsterStatus() override;
    void Cds3MonsterAttack() override;
    void SetTrapPopControlData() override;

    // The variant's own rows. A key without one takes variant C's row, else
    // MonsterPlusVeryHard's.
    static const hacks::MonsterTable& Table(Variant variant);
};

}  // namespace hacks
