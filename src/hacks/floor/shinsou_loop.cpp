// ShinsouLoop's hero at the start of an adventure, the binding of a
// section's first monsters, the section HP bonus, the houses, the trap and
// item tables and the techniques of dungeon type 22.
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/data/higi.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/shinsou_loop.h"

namespace hacks {
namespace shinsou_rows {
namespace {

using game::CharaRecord;

constexpr std::uint8_t kKotsushin = game::kDungeonKotsushin;
constexpr std::uint8_t kChouhi = game::kDungeonChouhi;

// Picks the two types that are left out of both the monster binding and the section HP bonus; a
// type added here loses both at once.
bool IsOwnTablesType(std::uint8_t type) { return type == kKotsushin || type == kChouhi; }

// ---- The hero while the adventure counter is 0 or 1; 0 leaves a value alone.
struct HeroStart {
    // Lower bound for the maximum and the current HP alike; a hero already above it keeps his
    // value.
    std::uint16_t hpAtLeast;
    std::uint16_t strengthAtLeast;
    std::uint16_t fullnessAtLeast;
    // Replaces the level only while the hero still holds level 1, unlike the bounds above, which
    // compare by size.
    std::uint8_t level;
    std::uint32_t experience;
    std::uint32_t gitan;
};
// A hero of this type with 15 HP, level 1 and no gitan gets 200 HP, level 35 and 100000 gitan,
// while the strength bound of 0 leaves strength as it was.
constexpr HeroStart kKotsushinHero{200, 0, 200, 35, 120000, 100000};
constexpr HeroStart kChouhiHero{300, 0, 200, 60, 1250000, 0};
constexpr HeroStart kHero{300, 12, 200, 50, 750000, 0};
constexpr std::uint32_t kLastStartingTurn = 1;
// The level 1 of a new hero.
constexpr std::uint8_t kFirstLevel = 1;
// Replace deduces one type from the field and both values, so the level is compared and written as
// a single byte to match kFirstLevel and HeroStart::level.
constexpr auto kLevelByte = game::LowByte(CharaRecord::kLevel);

// Every type other than the two named ones falls through to kHero, so a dungeon added to the
// profile gets that start without a row of its own.
const HeroStart& HeroStartOf(std::uint8_t type) {
    if (type == kKotsushin) return kKotsushinHero;
    if (type == kChouhi) return kChouhiHero;
    return kHero;
}

// Raises the field to `bound` when under it.
bool RaiseTo(game::ObjView hero, game::ObjField<std::uint16_t> field, std::uint16_t bound) {
    // A value equal to the bound counts as reached, so a second pass over the same hero reports no
    // change and causes no write.
    if (bound == 0 || hero[field] >= bound) return false;
    hero.Set(field, bound);
    return true;
}
// Sets a field that holds `from` to `to`.
template <typename T>
bool Replace(game::ObjView hero, game::ObjField<T> field, T from, T to) {
    // Requiring the exact old value keeps what the hero has earned: with `from` 0 and `to` 100000,
    // a purse of 0 becomes 100000 but a purse of 250 stays 250.
    if (to == 0 || hero[field] != from) return false;
    hero.Set(field, to);
    return true;
}

// ---- The binding of a section's first monsters.
constexpr std::uint16_t kFirstBoundSpecies = 76;
constexpr std::uint16_t kLastBoundSpecies = 132;
constexpr std::uint16_t kBindingTurns = 5;

// ---- The section HP bonus.
constexpr std::uint16_t kSectionFloors = 10;
constexpr std::uint16_t kMaxHpLimit = 0x7FFF;
constexpr std::uint16_t kNdubaFamily = 91;
constexpr std::uint16_t kNdubaFirstLevel = 90;
constexpr std::uint16_t kNdubaLastLevel = 99;
// Single monster numbers, unlike the family and level pairs of family 91, so each one goes through
// the one-argument game::Monster constructor.
constexpr int kBonusTypes[] = {177, 183, 189, 195, 213, 216, 235, 245, 258, 264, 267, 274, 277, 282, 285, 288, 291};

// ---- Dungeon state bytes at floor start.
constexpr std::uint16_t kByte446Base = 90;

// ---- Houses: nine words per row of section 7.
using HouseRow = std::array<std::uint16_t, 9>;
constexpr HouseRow kHouseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr HouseRow kChouhiLastFloorHouseRow{0, 0, 0, 0, 0, 0, 100, 0, 0};
constexpr std::uint16_t kChouhiHouseFloor = 99;

// ---- Traps of dungeon type 20, on floors 1-100.
constexpr TrapRow Trap(std::uint16_t kind, std::uint16_t weight) { return {kind, 1, 100, weight}; }
// The weights add up to 224: twenty-one rows of 10, two of 5 and four of 1.
constexpr TrapRow kKotsushinTraps[] = {
    Trap(4, 10),  Trap(5, 10),  Trap(6, 10),  Trap(7, 10),  Trap(8, 10),  Trap(10, 10), Trap(16, 10),
    Trap(17, 10), Trap(18, 10), Trap(19, 10), Trap(20, 1),  Trap(21, 10), Trap(23, 10), Trap(25, 1),
    Trap(26, 1),  Trap(27, 1),  Trap(28, 10), Trap(29, 10), Trap(30, 5),  Trap(31, 5),  Trap(32, 10),
    Trap(33, 10), Trap(34, 10), Trap(35, 10), Trap(36, 10), Trap(37, 10), Trap(39, 10),
};
static_assert(std::size(kKotsushinTraps) == 27);

// ---- Item edits on every table; kind 106 stays in dungeon type 20.
namespace ipr = item_pop_rows;
// The edits are split around kind 106 so that type 20 can skip that one removal while the others
// are applied in the same order for every type.
constexpr ItemPopRow kItemEditsBefore106[] = {
    ipr::Remove(kAllItemTables, 105), ipr::Remove(kAllItemTables, 99), ipr::Remove(kAllItemTables, 103)};
constexpr ItemPopRow kItemEdit106[] = {ipr::Remove(kAllItemTables, 106)};
constexpr ItemPopRow kItemEditsAfter106[] = {ipr::Remove(kAllItemTables, 89),
                                             ipr::ChangeKind(kAllItemTables, 620, 619),
                                             ipr::ChangeKind(kAllItemTables, 611, 619)};

// ---- Techniques of dungeon type 22: all but these.
constexpr std::uint16_t kWithheldTechniques[] = {263, 291, 296, 297, 300, 301, 311, 333};

bool IsWithheld(std::uint16_t id) {
    for (const std::uint16_t k : kWithheldTechniques) {
        if (k == id) return true;
    }
    return false;
}

}  // namespace
}  // namespace shinsou_rows

namespace slr = shinsou_rows;

bool VeyraHackShinsouLoop::IsKitFloor(std::uint16_t floor) {
    // Floor 0 has to be ruled out by hand because 0 % 10 is also 0. Floors 1, 10 and 20 pass; 2,
    // 11 and 99 do not.
    return floor == 1 || (floor != 0 && floor % slr::kSectionFloors == 0);
}

VeyraHackShinsouLoop::Mask VeyraHackShinsouLoop::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Lets turns 0 and 1 through and stops after that, so HP or fullness lost later in the
    // adventure is not filled up again.
    if (s.totalTurns > slr::kLastStartingTurn) return 0;
    const slr::HeroStart& start = slr::HeroStartOf(s.dungeonType);
    using game::CharaRecord;
    bool changed = false;
    // Maximum and current HP share one bound, so an HP raised to 200 cannot end above a maximum
    // that is itself at least 200. Strength and fullness are paired in the same way.
    changed |= slr::RaiseTo(obj, CharaRecord::kMaxHp, start.hpAtLeast);
    changed |= slr::RaiseTo(obj, CharaRecord::kHp, start.hpAtLeast);
    changed |= slr::RaiseTo(obj, CharaRecord::kStrength, start.strengthAtLeast);
    changed |= slr::RaiseTo(obj, CharaRecord::kMaxStrength, start.strengthAtLeast);
    changed |= slr::RaiseTo(obj, CharaRecord::kFullness, start.fullnessAtLeast);
    changed |= slr::RaiseTo(obj, CharaRecord::kMaxFullness, start.fullnessAtLeast);
    changed |= slr::Replace(obj, slr::kLevelByte, slr::kFirstLevel, start.level);
    changed |= slr::Replace(obj, CharaRecord::kExperience, std::uint32_t{0}, start.experience);
    changed |= slr::Replace(obj, CharaRecord::kGitan, std::uint32_t{0}, start.gitan);
    // A mask of 0 tells the caller that nothing changed; otherwise one mask covers all the fields
    // touched above.
    return changed ? game::WriteBack::kCharaBlock : 0;
}

VeyraHackShinsouLoop::Mask VeyraHackShinsouLoop::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t species = obj[game::ObjRecord::kSpecies];
    // Both ends of the species range, 76 and 132, are bound. The test for a counter of 0 leaves a
    // paralysis that is already running at its own length.
    const bool bound = game::IsCharaChanged(obj) && hack::IsFloorStart() && species >= slr::kFirstBoundSpecies &&
                       species <= slr::kLastBoundSpecies && IsKitFloor(s.currentFloor) &&
                       !slr::IsOwnTablesType(s.dungeonType) && obj[game::CharaRecord::kParalysisCounter] == 0;
    if (!bound) return 0;
    obj.Set(game::CharaRecord::kParalysisCounter, slr::kBindingTurns);
    return game::WriteBack::kMainFields;
}

void VeyraHackShinsouLoop::Cds1MonsterSetting() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // Keeps the last digit of the floor on a base of 90, so the byte stays within 90 to 99: floor
    // 37 gives 97, floor 40 gives 90.
    game::SetFloorByte15BE(static_cast<std::uint16_t>(floor % slr::kSectionFloors + slr::kByte446Base));
    game::SetFloorByte15C0(floor);
    SetFloorByte15AETo3();
}

void VeyraHackShinsouLoop::Cds1MonsterStatus() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (slr::IsOwnTablesType(s.dungeonType)) return;
    // The integer division comes first and drops the last digit: floor 37 gives 30, floor 40 gives
    // 40, and floors 1 to 9 give 0. Reordering the two operations would lose the steps of ten.
    const auto bonus = static_cast<std::uint16_t>(s.floorIndex / slr::kSectionFloors * slr::kSectionFloors);
    const auto add = [&](const game::Monster& key) {
        // The status is built from the kPristine source, raised in this local object and then
        // handed whole to ChangeMonsterStatusAll under the same key.
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        status.AddMaxHp(bonus, slr::kMaxHpLimit);
        ChangeMonsterStatusAll(key, status);
    };
    for (std::uint16_t level = slr::kNdubaFirstLevel; level <= slr::kNdubaLastLevel; ++level) {
        add(game::Monster(slr::kNdubaFamily, level));
    }
    for (const int type : slr::kBonusTypes) add(game::Monster(type));
}

void VeyraHackShinsouLoop::Cds1House() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // The special row needs both the type and floor 99; every other dungeon and floor gets
    // kHouseRow, including the earlier floors of this type.
    const bool lastFloor = s.dungeonType == slr::kChouhi && s.floorIndex == slr::kChouhiHouseFloor;
    game::FillSection7Rows(lastFloor ? slr::kChouhiLastFloorHouseRow : slr::kHouseRow);
}

void VeyraHackShinsouLoop::SetTrapPopControlData() {
    // Comes first for both outcomes: the rows below are appended to a reset table, and the other
    // branch has to take the enabling back.
    ResetAndEnable(trapPop);
    if (game::TheGameSnapshot().dungeonType == slr::kKotsushin) {
        AppendTrapRows(trapPop, slr::kKotsushinTraps);
        return;
    }
    // Made for no dungeon: the dungeon's own rows stay.
    trapPop.dungeonType = 0;
    // Undoes the enabling done by ResetAndEnable at the top.
    trapPop.enabled = false;
}

void VeyraHackShinsouLoop::SetItemPopControlData() {
    // Fills itemPop before the two later calls, which only edit what is already there.
    SetItemPopDataEdited(itemPop, slr::kItemEditsBefore106);
    if (game::TheGameSnapshot().dungeonType != slr::kKotsushin) ApplyItemPopEdits(itemPop, slr::kItemEdit106);
    ApplyItemPopEdits(itemPop, slr::kItemEditsAfter106);
}

void VeyraHackShinsouLoop::ChangeHigi() {
    game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.dungeonType != slr::kChouhi || !IsKitFloor(s.currentFloor)) return;
    // A copy by value, taken before the loop edits the snapshot's flags in place; a reference
    // would leave no difference to find at the end.
    const game::HigiFlags held = s.higiFlags;
    for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        // Each flag in the range is either set or cleared, so a withheld technique the hero
        // already knew is taken away, not merely left unlearned.
        game::ChangeHigiFlag(s.higiFlags, id, slr::IsWithheld(id) ? game::HigiFlagOp::kClear : game::HigiFlagOp::kSet);
    }
    // The game's memory is touched only here, after the snapshot holds the final flags, and only
    // where they differ from the copy.
    game::WriteDifferingRuns(game::kHigiFlags.address, held, s.higiFlags);
}

}  // namespace hacks
