#pragma once

// MadMonster and MadMonster2: enemies with doubled attack, higher speed and
// max HP capped at the floor number, status counters that run wild, item
// scripts without their limits and cannonball piles of at most 5.
// MadMonster2 derives from MadMonster: what differs in the shared slots is
// a column of values chosen by Variant(); its own extras are overrides.
//
// mad_monster.cpp: both classes.

#include <array>
#include <cstddef>
#include <cstdint>

#include "hack/veyra_hack.h"

namespace hacks {

namespace mad_monster {

enum class MadVariant : std::uint8_t { kMadMonster, kMadMonster2 };

// One value per class, indexed by Column(variant).
template <typename T>
using ByVariant = std::array<T, 2>;
constexpr std::size_t Column(MadVariant variant) { return static_cast<std::size_t>(variant); }

}  // namespace mad_monster

// Menu "Monster" > "MadMonster" > "MadMonster".
class VeyraHackMadMonster : public hack::ProfiledHack<VeyraHackMadMonster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MadMonster", .version = "1.0.4", .dungeons = game::kDungeonGroupA
    };

    virtual mad_monster::MadVariant Variant() const { return mad_monster::MadVariant::kMadMonster; }

    // Cannonball piles of at most 5 (and MadMonster2's bracelet durability).
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Wild counters on deep floors, the turn counter +444 and the record's
    // own address at +208.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Six item-script operands without their limits.
    void Cds1Item() override;
    // The dungeon state's floor counts and the section-4 and section-3 rows.
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    // Every enemy type: max HP at most the floor number, attack doubled,
    // faster, wide awake.
    void Cds1MonsterStatus() override;
    // The dungeon's own monsters without types 209, 217 and 218.
    void SetMonsterPopControlData() override;
    // The dungeon's own items without kinds 8, 368 and 103.
    void SetItemPopControlData() override;

private:
    void Cds1MapSection3();
};

}  // namespace hacks
