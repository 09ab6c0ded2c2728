// OverKill's and OverKillEasy's appearance tables: the dungeon's monsters
// with the thief pelicans, its traps thinned on the deep floors where false
// staircases come in, and its items without the weak or unwanted kinds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/limit/over_kill.h"
#include "hacks/limit/over_kill_pop_rows.h"

namespace hacks {

namespace over_kill_pops {

namespace ir = item_pop_rows;

constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;
// A group number for AddToGroup, as kScrollTables is, while kFloors and kShops select the tables
// that an edit runs over.
constexpr int kShieldTables = 107;
constexpr int kScrollTables = 113;
constexpr std::uint16_t kLast = hack::kLastFloorOfAll;

constexpr std::uint8_t kPelicanFamily = 123;
constexpr std::uint16_t kPelicanTopLevel = 3;
// Each row reads kind, first floor, last floor, pop number: 303 appears on floors 31 to 35 with 5,
// and 261 from floor 91 to the last with 10.
constexpr MonsterPopRow kPelicanAndPaopaoRows[] = {{303, 31, 35, 5}, {261, 91, kLast, 10}};

// ---- Monsters.

constexpr int kYoshitsune = 300;

// ---- Traps.

// A dungeon type's case: pop numbers changed, kinds removed, kinds cut out
// of floors 76-9999, then rows appended.
struct OverKillTrapCase {
    std::span<const TrapPopNumChange> popNumbers;
    std::span<const std::uint16_t> removed;
    std::span<const std::uint16_t> removedFromDeepFloors;
    std::span<const TrapRow> added;
};
struct OverKillTrapCases {
    OverKillTrapCase ginneko;    // type 17
    OverKillTrapCase kotsushin;  // type 20
    OverKillTrapCase others;
};
// The deep cuts and the false staircase row both start here. The 75 that ends the early pitfall
// rows in kOtherTrapsAdded is written out by hand, so changing this value means changing that
// number too, or the two ranges overlap or leave a gap.
constexpr std::uint16_t kFirstDeepFloor = 76;
constexpr std::uint16_t kPitfall = 28;

constexpr TrapPopNumChange kGinnekoPitfallPop[] = {{kPitfall, PopNumFixed<5>}};
constexpr std::uint16_t kPitfallOnly[] = {kPitfall};
constexpr std::uint16_t kGinnekoRemoved[] = {5, 10, 11, 18, 19, 29, 38};
// Appended after trap 28 has been removed whole, so these are its only rows: 20 on floors 1 to 50,
// 10 on floors 51 to 99, none from floor 100.
constexpr TrapRow kKotsushinPitfalls[] = {{kPitfall, 1, 50, 20}, {kPitfall, 51, 99, 10}};
// The pitfalls of the early floors, then the false staircase of the deep ones.
constexpr TrapRow kOtherTrapsAdded[] = {{kPitfall, 1, 50, 20}, {kPitfall, 51, 75, 10}, {24, kFirstDeepFloor, kLast, 5}};
// Takes just the final row, trap 24 from floor 76 with pop number 5, so that row has to stay at
// the end of kOtherTrapsAdded.
constexpr std::span<const TrapRow> kFalseStairs = std::span(kOtherTrapsAdded).last(1);
// OverKill takes trap 28 out whole before, so its list starts after it.
constexpr std::uint16_t kDeepRemoved[] = {kPitfall, 6, 39, 16, 36, 25, 26, 27, 17, 5, 32, 37, 11, 4, 30, 20, 34};
// Drops the first entry and leaves 16 of the 17 kinds, so trap 28 must stay at the front of
// kDeepRemoved.
constexpr std::span<const std::uint16_t> kDeepRemovedAfterPitfall = std::span(kDeepRemoved).subspan(1);

// Indexed by VariantIndex, so the entries must keep the order of the OverKillVariant values, as
// must those of kOwnItemSteps. In the others case OverKill replaces the rows of trap 28 with its
// own, while OverKillEasy keeps the default ones up to floor 75.
constexpr std::array<OverKillTrapCases, 2> kTrapCases{{
    // OverKill.
    {.ginneko = {kGinnekoPitfallPop, kGinnekoRemoved, {}, {}},
     .kotsushin = {{}, kPitfallOnly, {}, kKotsushinPitfalls},
     .others = {{}, kPitfallOnly, kDeepRemovedAfterPitfall, kOtherTrapsAdded}},
    // OverKillEasy.
    {.ginneko = {kGinnekoPitfallPop, {}, {}, {}},
     .kotsushin = {{}, kPitfallOnly, {}, kKotsushinPitfalls},
     .others = {{}, {}, kDeepRemoved, kFalseStairs}},
}};

const OverKillTrapCase& TrapCaseOf(const OverKillTrapCases& cases, std::uint8_t type) {
    switch (type) {
    case game::kDungeonGinneko: return cases.ginneko;
    case game::kDungeonKotsushin: return cases.kotsushin;
    default: return cases.others;
    }
}

// ---- Items.

// SetCommonItemPops.
constexpr std::uint16_t kCommonRemovedFirst[] = {28, 35, 36, 1, 2, 3, 67, 172, 178, 179, 177, 182, 165, 164};
// Kinds 168, 173, 174 and 175 become 171, and 160 and 181 become 157, so their rows stay in use
// under the new kind instead of going out as with Remove. The two pop numbers at the end touch the
// floor tables only.
constexpr ItemPopRow kCommonKindsAndGrasses[] = {
    ir::ChangeKind(kAllItemTables, 168, 171), ir::ChangeKind(kAllItemTables, 173, 171),
    ir::ChangeKind(kAllItemTables, 174, 171), ir::ChangeKind(kAllItemTables, 175, 171),
    ir::ChangeKind(kAllItemTables, 160, 157), ir::ChangeKind(kAllItemTables, 181, 157),
    ir::PopNumber<200>(kFloors, 158),         ir::PopNumber<100>(kFloors, 163),
};
constexpr std::uint16_t kCommonRemovedScrolls[] = {217, 222, 223, 224, 203, 204, 194, 207, 216};
constexpr ItemPopRow kCommonIdentifyScroll[] = {
    ir::PopNumber<5>(kFloors, 191),
    ir::PopNumber<30>(kShops, 191),
    ir::Remove(kAllItemTables, 210),
};
// The added rows carry the same numbers that kCommonIdentifyScroll sets: 5 on the floors and 30 in
// the shops.
constexpr ItemPopRow kMumyouIdentifyScroll[] = {ir::AddToGroup(kScrollTables, 191, 1, kLast, {5, 30, 30})};
constexpr std::uint16_t kCommonRemovedStaffsAndPots[] = {376, 377, 373, 370, 372, 369, 353,
                                                         363, 393, 400, 395, 396, 398};
constexpr ItemPopRow kCommonPots[] = {
    ir::PopNumber<10>(kFloors, 389),          ir::PopNumber<25>(kShops, 389),
    ir::PopNumber<100>(kFloors, 397),         ir::ChangeKind(kAllItemTables, 388, 392),
    ir::ChangeKind(kAllItemTables, 399, 392), ir::ChangeKind(kAllItemTables, 391, 397),
};
constexpr std::uint16_t kCommonRemovedLast[] = {150, 607, 608, 609, 610, 611, 612, 613, 614, 616, 627,
                                                256, 257, 259, 264, 265, 266, 267, 268, 269, 270, 282,
                                                314, 321, 322, 318, 320, 305};
constexpr ItemPopRow kMeienWindStone[] = {ir::Remove(kAllItemTables, 567)};

constexpr auto kCommonRemovedFirstRows = RemovedEverywhere(kCommonRemovedFirst);
constexpr auto kCommonRemovedScrollRows = RemovedEverywhere(kCommonRemovedScrolls);
constexpr auto kCommonRemovedStaffAndPotRows = RemovedEverywhere(kCommonRemovedStaffsAndPots);
constexpr auto kCommonRemovedLastRows = RemovedEverywhere(kCommonRemovedLast);

constexpr TypedItemEdits kCommonItemSteps[] = {
    {kEveryType, kCommonRemovedFirstRows},
    {kEveryType, kCommonKindsAndGrasses},
    {kEveryType, kCommonRemovedScrollRows},
    {kEveryType, kCommonIdentifyScroll},
    {{game::kDungeonMumyouJigoku}, kMumyouIdentifyScroll},
    {kEveryType, kCommonRemovedStaffAndPotRows},
    {kEveryType, kCommonPots},
    {kEveryType, kCommonRemovedLastRows},
    {{game::kDungeonMeien}, kMeienWindStone},
};

// SetBraceletPops: the bracelets out where the rings come in and in the
// challenge dungeons; dungeon types 21, 24-26 and 32 keep theirs.
constexpr game::DungeonSet kBraceletsWithoutRings{game::kDungeonGinneko,  game::kDungeonSaruki,
                                                  game::kDungeonYuugen,   game::kDungeonKotsushin,
                                                  game::kDungeonChouhi,   game::kDungeonMeien};
// The taken kinds leave out 103 and 108, so the last step can still set those two to 20. Type 17,
// for example, loses the taken bracelets, gets no rings and then runs the last step; type 21 is in
// neither set and runs the last step alone.
constexpr TypedItemEdits kBraceletSteps[] = {
    {kRingTypes | kBraceletsWithoutRings, kTakenBraceletRows},
    {kRingTypes, kRingRows},
    {kEveryType, kKeptBraceletRows},
};

// The own edits after the two, one list per rule set.
constexpr game::DungeonSet kYuugen{game::kDungeonYuugen};
// Shared by both variants. It runs after the common edits have turned 388 and 399 into 392, so
// rows that came from those kinds take these numbers too.
constexpr ItemPopRow kHealingPotInYuugen[] = {ir::PopNumber<45>(kFloors, 392), ir::PopNumber<75>(kShops, 392)};

// Kinds 51, 205, 225 and 401 go out here but keep small pop numbers in OverKillEasy. The other way
// round, 354, 359 and 360 turn into other kinds here and are removed there.
constexpr ItemPopRow kOverKillOwnRows[] = {
    ir::Remove(kAllItemTables, 54),       ir::Remove(kAllItemTables, 63),
    ir::Remove(kAllItemTables, 51),       ir::Remove(kAllItemTables, 72),
    ir::Remove(kAllItemTables, 46),       ir::Remove(kAllItemTables, 55),
    ir::PopNumber<1>(kAllItemTables, 170), ir::PopNumber<1>(kAllItemTables, 167),
    ir::Remove(kAllItemTables, 225),      ir::Remove(kAllItemTables, 205),
    ir::Remove(kAllItemTables, 201),      ir::Remove(kAllItemTables, 193),
    ir::Remove(kAllItemTables, 215),      ir::PopNumber<60>(kAllItemTables, 192),
    ir::PopNumber<30>(kAllItemTables, 197), ir::ChangeKind(kAllItemTables, 354, 358),
    ir::ChangeKind(kAllItemTables, 359, 368), ir::ChangeKind(kAllItemTables, 360, 356),
    ir::Remove(kAllItemTables, 401),      ir::PopNumber<1>(kAllItemTables, 394),
};
constexpr TypedItemEdits kOverKillOwnSteps[] = {
    {kEveryType, kOverKillOwnRows},
    {kYuugen, kHealingPotInYuugen},
};

// Dungeon types where OverKillEasy adds the two shields and the blank scroll.
constexpr game::DungeonSet kEasyAddingTypes{game::kDungeonUraHakuja, game::kDungeonKarakuriHakuja,
                                            game::kDungeonIttidannketu, game::kDungeonFightIppatsu};
// Derived as the complement within types 0 to 63, so exactly one of the two steps for kind 215
// runs in a dungeon type: either it is added with 2 on the floors and 10 in the shops, or its
// existing rows are set to 1 and 5.
constexpr game::DungeonSet kEasyOtherTypes = TypesBut(kEasyAddingTypes);
constexpr ItemPopRow kEasyWeaponsAndShields[] = {
    ir::PopNumber<15>(kAllItemTables, 12), ir::PopNumber<7>(kAllItemTables, 4),
    ir::Remove(kAllItemTables, 46),        ir::Remove(kAllItemTables, 55),
    ir::PopNumber<5>(kFloors, 51),         ir::PopNumber<10>(kShops, 51),
    ir::PopNumber<20>(kFloors, 53),        ir::PopNumber<15>(kShops, 53),
    ir::PopNumber<5>(kFloors, 50),         ir::PopNumber<10>(kShops, 50),
};
constexpr ItemPopRow kEasyAddedShields[] = {
    ir::AddToGroup(kShieldTables, 72, 1, kLast, {5, 5, 5}),
    ir::AddToGroup(kShieldTables, 63, 1, kLast, {5, 5, 5}),
};
constexpr ItemPopRow kEasyScrolls[] = {
    ir::Remove(kAllItemTables, 193),  ir::Remove(kAllItemTables, 201), ir::PopNumber<1>(kFloors, 225),
    ir::PopNumber<2>(kShops, 225),    ir::PopNumber<1>(kFloors, 205),  ir::PopNumber<2>(kShops, 205),
};
constexpr ItemPopRow kEasyAddedBlankScroll[] = {ir::AddToGroup(kScrollTables, 215, 1, kLast, {2, 10, 10})};
constexpr ItemPopRow kEasyBlankScroll[] = {ir::PopNumber<1>(kFloors, 215), ir::PopNumber<5>(kShops, 215)};
constexpr ItemPopRow kEasyStaffsAndPots[] = {
    ir::Remove(kAllItemTables, 354),
    ir::Remove(kAllItemTables, 359),
    ir::Remove(kAllItemTables, 360),
    ir::PopNumber<2>(kAllItemTables, 401),
};
constexpr TypedItemEdits kEasyOwnSteps[] = {
    {kEveryType, kEasyWeaponsAndShields},
    {kEasyAddingTypes, kEasyAddedShields},
    {kEveryType, kEasyScrolls},
    {kEasyAddingTypes, kEasyAddedBlankScroll},
    {kEasyOtherTypes, kEasyBlankScroll},
    {kEveryType, kEasyStaffsAndPots},
    {kYuugen, kHealingPotInYuugen},
};

constexpr std::array<std::span<const TypedItemEdits>, 2> kOwnItemSteps{kOverKillOwnSteps, kEasyOwnSteps};

// The tables indexed with this hold two entries and operator[] checks no bounds, so a variant's
// value has to be 0 or 1.
constexpr std::size_t VariantIndex(OverKillVariant variant) { return static_cast<std::size_t>(variant); }

// The dungeon type is read at the time of the call, so the snapshot must already describe the
// dungeon whose tables are being built. Matching does not stop at the first hit: each later step
// works on what the earlier ones left.
void ApplyTypedItemEdits(hack::ItemPopControl& items, std::span<const TypedItemEdits> steps) {
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    for (const TypedItemEdits& step : steps) {
        if (step.types.Has(type)) ApplyItemPopEdits(items, step.rows);
    }
}

void AddPelicanAndPaopaoPops(hack::MonsterPopControl& monsters) {
    AppendMonsterRows(monsters, kPelicanAndPaopaoRows);
    // Levels count from 1. The number is raised but not lowered: a row at 3 goes to 5, a row at 8
    // stays at 8.
    for (std::uint16_t level = 1; level <= kPelicanTopLevel; ++level) {
        monsters.ChangePopNum(game::Monster(kPelicanFamily, level), PopNumAtLeast<5>);
    }
}

}  // namespace over_kill_pops

void VeyraHackOverKill::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    if (game::TheGameSnapshot().dungeonType == game::kDungeonYuugen) {
        monsterPop.ChangePopNum(game::Monster(over_kill_pops::kYoshitsune), PopNumFixed<20>);
    }
    over_kill_pops::AddPelicanAndPaopaoPops(monsterPop);
}

// The order matters, because Remove takes a kind out of the whole table and the appended rows must
// survive it. For OverKill in the others case, trap 28 first goes out entirely, then returns with
// 20 on floors 1 to 50 and 10 on floors 51 to 75.
void VeyraHackOverKill::SetTrapPopControlData() {
    namespace rows = over_kill_pops;
    SetTrapPopDataDefault(trapPop);
    const rows::OverKillTrapCase& c =
        rows::TrapCaseOf(rows::kTrapCases[rows::VariantIndex(Variant())], game::TheGameSnapshot().dungeonType);
    ChangeTrapPopNums(trapPop, c.popNumbers);
    // An empty list makes its loop do nothing, as for OverKillEasy in type 17, where only the
    // pitfall's number changes.
    for (const std::uint16_t kind : c.removed) trapPop.Remove(kind);
    for (const std::uint16_t kind : c.removedFromDeepFloors) {
        trapPop.RemoveFromFloor(rows::kFirstDeepFloor, rows::kLast, kind);
    }
    AppendTrapRows(trapPop, c.added);
}

// The common and bracelet edits are the same for both variants; only the last call looks at
// Variant(). It comes last so that its numbers apply to the rows the common edits leave.
void VeyraHackOverKill::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    SetCommonItemPops();
    SetBraceletPops();
    over_kill_pops::ApplyTypedItemEdits(itemPop,
                                        over_kill_pops::kOwnItemSteps[over_kill_pops::VariantIndex(Variant())]);
}

void VeyraHackOverKill::SetCommonItemPops() {
    over_kill_pops::ApplyTypedItemEdits(itemPop, over_kill_pops::kCommonItemSteps);
}

void VeyraHackOverKill::SetBraceletPops() {
    over_kill_pops::ApplyTypedItemEdits(itemPop, over_kill_pops::kBraceletSteps);
}

}  // namespace hacks
