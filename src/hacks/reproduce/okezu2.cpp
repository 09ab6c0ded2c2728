// Okezu2: the remembered-position rule of Okezu, fake stairs of drawn trap
// kinds, special floors, its statuses, tables and themed houses.

#include "hacks/reproduce/okezu2.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/chara_records.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/reproduce/okezu.h"

namespace hacks {

namespace {

using game::WriteBack;

constexpr std::uint16_t kOkezu2FakeStairsTrapKind = 24;
// The list is a template argument of FakeStairsDrawnFrom, so it must stay constexpr. Its length is
// written out: with fewer numbers than 27 the array would be filled up with kind 0, so change the
// length with the list. Kind 24, under which the stairs are registered, is not in it, so they do
// not draw themselves.
constexpr std::array<std::uint16_t, 27> kOkezu2FakeStairsKinds{6,  7,  30, 31, 39, 16, 34, 36, 29, 25, 26, 27, 17, 5,
                                                               32, 18, 37, 19, 20, 21, 4,  8,  23, 38, 10, 33, 35};

constexpr std::uint16_t kOkezu2Pickaxe = 8;
// 128 is half of the 256 values a byte can take, so about every second new pickaxe is worn.
constexpr std::uint32_t kOkezu2PickaxeWornBelow = 128;
constexpr std::uint16_t kOkezu2WornDurability = 1;

// Four script bytes of a monster attack, one byte at each site.
constexpr std::uint32_t kOkezu2AttackSite = 0x2E206;

// The first floor that is written: 24 is left alone, 25 is not.
constexpr std::uint16_t kOkezu2FirstFloorOfMonsterSetting = 25;

// Both ends belong to a range, which makes twelve floors in all. OnFloorStart turns the table into
// specialFloor, and the map and trap rules read that flag instead of the table.
constexpr game::FloorRange kOkezu2SpecialFloors[] = {{7, 8}, {14, 16}, {20, 24}, {47, 48}};

bool IsOkezu2SpecialFloor(std::uint32_t floor) {
    return std::ranges::any_of(kOkezu2SpecialFloors, [floor](const game::FloorRange& floors) {
        // The size is tested before the cast, since a larger number would wrap: 65543 would become
        // 7 and pass for a special floor.
        return floor <= 0xFFFF && floors.Holds(static_cast<std::uint16_t>(floor));
    });
}

// Section 4: word 0 and word 11 by the kind of floor, the rest kept.
struct Okezu2Section4Words {
    std::uint16_t first, twelfth;
};
// Ordinary floors get 6 and 16; the special ones below get 31 and 0.
constexpr Okezu2Section4Words kOkezu2Section4Plain{6, 16};
constexpr Okezu2Section4Words kOkezu2Section4Special{31, 0};
// Counted from zero, hence 11 for the twelfth word.
constexpr std::size_t kOkezu2TwelfthWord = 11;

// A complete row without kept words. It replaces the floor's own section 3, which is why Cds1Map
// has to restore that section on ordinary floors.
constexpr std::array<std::uint16_t, 17> kOkezu2SpecialSection3{200, 0, 0, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0, 4, 0};

// {kind, first floor, last floor, pop number} in the order appended.
constexpr TrapRow kOkezu2Traps[] = {
    {4, 1, 100, 10},  {5, 1, 100, 10},  {6, 5, 100, 10},  {7, 10, 100, 10}, {8, 1, 100, 10},  {10, 1, 100, 10},
    {11, 1, 100, 10}, {16, 1, 100, 10}, {18, 1, 100, 10}, {19, 1, 100, 10}, {20, 1, 20, 1},   {20, 21, 100, 10},
    {21, 1, 100, 10}, {23, 1, 100, 10}, {25, 1, 100, 1},  {26, 1, 100, 1},  {27, 1, 100, 1},  {24, 90, 99, 10},
    {29, 1, 100, 10}, {30, 1, 100, 10}, {31, 1, 100, 10}, {32, 1, 100, 10}, {33, 1, 100, 10}, {34, 1, 100, 10},
    {35, 1, 100, 10}, {36, 6, 100, 10}, {37, 1, 100, 10}, {39, 11, 100, 10},
};
// Pitfalls, left off the special floors.
constexpr TrapRow kOkezu2Pitfalls{28, 11, 86, 10};

// Family 106 leaves; type 305 comes as variant 1, drawn in mode 0 only.
constexpr int kOkezu2LeftOutFamily = 106;
// The extra value 1 is the variant. Cds3MonsterSetting leaves this row out of the draw while it
// selects variant 0 and lets it in when it selects all.
constexpr MonsterPopRow kOkezu2LateMonster{.typeId = 305, .firstFloor = 1, .lastFloor = 9999, .weight = 20, .extra = 1};
// Turn 999 still counts as early, turn 1000 as late.
constexpr std::uint16_t kOkezu2LateTurns = 1000;

constexpr std::uint16_t kOkezu2Bracelet = 104;
constexpr std::uint8_t kOkezu2BraceletFlags = 0x09;

// The support kinds of the themed houses; species 94 joins kind 17 at the
// floor number's level.
constexpr int kOkezu2FirstSupportKind = 9;
// The last kind is included, so kinds 9 to 18 are emptied, one for each list in kOkezu2Houses. A
// list with a kind outside this span would not be emptied by SetMonsterHousePopData and would need
// the span widened.
constexpr int kOkezu2LastSupportKind = 18;
constexpr int kOkezu2BlastSupportKind = 17;
constexpr std::uint16_t kOkezu2BlastSpecies = 94;
constexpr std::uint16_t kOkezu2BlastLastFloor = 99;
// The same number the lists use, so the added species weighs as much as a list entry.
constexpr std::uint16_t kOkezu2HousePopNumber = 20;

// {type id, first floor, last floor}, pop number 20.
// clang-format off
constexpr HouseListEntry kOkezu2House9[] = {{193, 1, 24}, {194, 1, 49}, {195, 25, 99}, {210, 1, 24}, {211, 1, 49}, {212, 25, 99}, {213, 50, 99}, {214, 1, 24}, {215, 1, 49}, {216, 25, 99}, {219, 1, 24}, {220, 1, 49}, {221, 25, 99}, {222, 1, 24}, {283, 1, 24}, {284, 1, 49}, {285, 25, 99}, {292, 1, 24}, {293, 1, 49}, {294, 25, 99}};
// The floor spans of a family overlap on purpose of the draw: with 181, 182 and 183, floors 1-24
// offer the first two, floors 25-49 the last two, and floors 50-99 only 183.
constexpr HouseListEntry kOkezu2House10[] = {{181, 1, 24}, {182, 1, 49}, {183, 25, 99}, {265, 1, 24}, {266, 1, 49}, {267, 25, 99}, {272, 1, 24}, {273, 1, 49}, {274, 25, 99}, {275, 1, 24}, {276, 1, 49}, {277, 25, 99}, {286, 1, 24}, {287, 1, 49}, {288, 25, 99}};
// A family with four types keeps two of them to the end: from floor 50 on both 234 and 235 can be
// drawn, while 233 stops at 49.
constexpr HouseListEntry kOkezu2House11[] = {{174, 1, 24}, {232, 1, 24}, {233, 1, 49}, {234, 25, 99}, {235, 50, 99}, {236, 1, 24}, {237, 1, 49}, {238, 25, 99}, {239, 50, 99}, {268, 1, 24}, {269, 1, 49}, {270, 25, 99}, {271, 50, 99}};
constexpr HouseListEntry kOkezu2House12[] = {{175, 1, 24}, {176, 1, 49}, {177, 25, 99}, {286, 1, 24}, {287, 1, 49}, {288, 25, 99}, {317, 1, 24}, {318, 1, 49}, {319, 25, 99}};
constexpr HouseListEntry kOkezu2House13[] = {{187, 1, 24}, {188, 1, 49}, {189, 25, 99}, {223, 1, 24}, {224, 1, 49}, {225, 25, 99}, {275, 1, 24}, {276, 1, 49}, {277, 25, 99}, {283, 1, 24}, {284, 1, 49}, {285, 25, 99}, {289, 1, 24}, {290, 1, 49}, {291, 25, 99}, {323, 1, 24}, {324, 1, 49}, {325, 25, 99}};
constexpr HouseListEntry kOkezu2House14[] = {{184, 1, 24}, {185, 1, 49}, {186, 25, 99}, {196, 1, 24}, {197, 1, 49}, {198, 25, 99}, {199, 50, 99}, {252, 1, 24}, {253, 1, 49}, {254, 25, 99}, {255, 1, 24}, {256, 1, 49}, {257, 25, 99}, {258, 50, 99}, {265, 1, 24}, {266, 1, 49}, {267, 25, 99}};
constexpr HouseListEntry kOkezu2House15[] = {{178, 1, 24}, {179, 1, 49}, {180, 25, 99}, {259, 1, 24}, {260, 1, 49}, {261, 25, 99}, {262, 1, 24}, {263, 1, 49}, {264, 25, 99}, {292, 1, 24}, {293, 1, 49}, {294, 25, 99}, {298, 1, 24}, {299, 1, 49}, {300, 25, 99}};
// Shares types 193-195 and 210-213 with house 9 and 289-291 with house 13. The lists are
// independent, so a changed span has to be changed in each list that should follow.
constexpr HouseListEntry kOkezu2House16[] = {{295, 1, 24}, {296, 1, 49}, {297, 25, 99}, {289, 1, 24}, {290, 1, 49}, {291, 25, 99}, {193, 1, 24}, {194, 1, 49}, {195, 25, 99}, {210, 1, 24}, {211, 1, 49}, {212, 25, 99}, {213, 50, 99}, {282, 1, 24}};
// Types 198 and 199 start earlier here than in house 14: 198 covers floors 1-24 and 199 begins at
// 25, against 25 and 50 there.
constexpr HouseListEntry kOkezu2House17[] = {{198, 1, 24}, {199, 25, 99}, {282, 1, 24}, {187, 1, 24}, {188, 1, 49}, {189, 25, 99}, {246, 1, 24}, {247, 1, 49}, {248, 25, 99}};
// Mostly drawn from other lists: 262-264 are also in house 15, 175-177 in house 12, 236-239 in
// house 11 and 214-216 in house 9. Only 205-208 are its own.
constexpr HouseListEntry kOkezu2House18[] = {{262, 1, 24}, {263, 1, 49}, {264, 25, 99}, {205, 1, 24}, {206, 1, 49}, {207, 25, 99}, {208, 50, 99}, {175, 1, 24}, {176, 1, 49}, {177, 25, 99}, {236, 1, 24}, {237, 1, 49}, {238, 25, 99}, {239, 50, 99}, {214, 1, 24}, {215, 1, 49}, {216, 25, 99}};
constexpr HouseList kOkezu2Houses[] = {
    {9, "ゴーストハウスだ！", kOkezu2House9},
    {10, "パワーハウスだ！", kOkezu2House10},
    {11, "ドレインハウスだ！", kOkezu2House11},
    {12, "一ツ目ハウスだ！", kOkezu2House12},
    {13, "ドラゴンハウスだ！", kOkezu2House13},
    {14, "投げ物ハウスだ！", kOkezu2House14},
    {15, "マジックハウスだ！", kOkezu2House15},
    {16, "スカイハウスだ！", kOkezu2House16},
    {17, "爆炎ハウスだ！", kOkezu2House17},
    {18, "嫌がらせハウスだ！", kOkezu2House18},
};

// clang-format on
constexpr std::size_t kOkezu2HouseCounts[] = {20, 15, 13, 9, 18, 17, 15, 14, 9, 17};
// Compares the length of each list with the count at the same place above, at compile time. A lost
// or doubled entry stops the build; an intended change needs its count changed too, and the two
// tables must keep the same order.
static_assert(HouseListsHaveCounts(kOkezu2Houses, kOkezu2HouseCounts));

// {house kind, support kind} on odd and on even floor numbers; house kind 5 stays the game's.
constexpr HouseAssignmentByParity kOkezu2HouseWrites[] = {{1, 9, 9},   {2, 10, 16}, {3, 11, 17}, {4, 12, 12},
                                                          {6, 13, 18}, {7, 14, 14}, {8, 15, 15}};

namespace okezu2_status {
using monster_status_edits::Always;
using monster_status_edits::AtLeast;
using monster_status_edits::B;
using monster_status_edits::Copy;
using monster_status_edits::Drop;
using monster_status_edits::Edit;
using monster_status_edits::In;
using monster_status_edits::IsWellFormed;
using monster_status_edits::kNeverWakes;
using monster_status_edits::kWakeWord;
using monster_status_edits::Look;
using monster_status_edits::Name;
using monster_status_edits::Rec;
using monster_status_edits::Routine18;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::Targets;
using monster_status_edits::W;
using monster_status_edits::Words;
// clang-format off
constexpr Edit kOkezu2Statuses[] = {
    // Family 123, levels 1-4.
    Targets(301, 304), Copy(Words::k2To12, 200), Copy(Words::k14To16, 301),
    Target(305), Look(336), Copy(Words::k2To12, 259), Copy(Words::k16, 259), W(Rec::kWord28, 0x0040),
        W(Rec::kRoutine6, 0x0A01),
        In(0, 24), Name("ひとくいデビル", 0), S(50, 23, 12, 4, 100), Drop(0, 26),
        In(25, 49), Name("むらぐいデビル", 0), S(75, 60, 25, 4, 1000), Drop(0, 77),
        In(50, 74), Name("やまぐいデビル", 0), S(100, 90, 40, 4, 6000), Drop(0, 102),
        AtLeast(75), Name("しまぐいデビル", 0), S(150, 120, 60, 4, 9000), Drop(0, 128),
        Always(), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes), Routine18(),
    // Family 105, levels 2 and 3.
    Targets(247, 248), Copy(Words::k4, 246),
};
// clang-format on
static_assert(IsWellFormed(kOkezu2Statuses));
}  // namespace okezu2_status

// The table group matters: 103 is removed from the floor tables only and 105 from the shop tables
// only, so their entries elsewhere stay. Kinds 99, 198 and 197 go from all of them.
constexpr ItemPopRow kOkezu2ItemRows[] = {
    item_pop_rows::Remove(kFloorItemTables, 103), item_pop_rows::Remove(kShopItemTables, 105),
    item_pop_rows::Remove(kAllItemTables, 99),    item_pop_rows::Remove(kAllItemTables, 198),
    item_pop_rows::Remove(kAllItemTables, 197),
};

}  // namespace

int VeyraHackOkezu2::Init() {
    AddOriginalTrap(CreateOriginalTrapNiseKaidan(), kOkezu2FakeStairsTrapKind, 1, hack::kToLastFloor);
    return 0;
}

std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackOkezu2::CreateOriginalTrapNiseKaidan() {
    return FakeStairsDrawnFrom<kOkezu2FakeStairsKinds>();
}

// Two rules run on the same item in one pass: a new pickaxe may be worn first, then the position
// rule looks at it like any other item. Unlike Okezu, positions are stamped at floor start only,
// with no late stamping of new items.
VeyraHackOkezu2::Mask VeyraHackOkezu2::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // The draw comes last, so a random number is used only for a pickaxe that is new or has
    // changed its kind. Drawing on every pass would sooner or later wear down each pickaxe.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) && obj[game::ObjRecord::kKind] == kOkezu2Pickaxe &&
        game::ByteDrawBelow(kOkezu2PickaxeWornBelow)) {
        obj.Set(game::ItemRecord::kDurability, kOkezu2WornDurability);
        mask = WriteBack::kWholeRecord;
    }
    // The masks are joined, so a worn pickaxe is still written back when the position rule changes
    // nothing. In the pass that stamps, the rule does not convert, because it holds conversion at
    // floor start.
    return mask | OkezuPositionRule(obj, hack::IsFloorStart() ? OkezuPositionStep::kStamp : OkezuPositionStep::kCheck);
}

// Must have run for the new floor before Cds1Map and SetTrapPopControlData read specialFloor;
// otherwise they would act on the flag of the floor before.
void VeyraHackOkezu2::OnFloorStart() {
    const std::uint32_t floor = game::TheGameSnapshot().floorIndex;
    // The starting values fit this shortcut: floor number 0 is in no special range, and the flag
    // starts at 0.
    if (floor == lastFloorNumber) return;
    specialFloor = IsOkezu2SpecialFloor(floor) ? 1 : 0;
    // Stored together with the flag, so the pair describes the same floor.
    lastFloorNumber = floor;
}

void VeyraHackOkezu2::Cds1Map() {
    const Okezu2Section4Words words = specialFloor != 0 ? kOkezu2Section4Special : kOkezu2Section4Plain;
    std::array<std::uint16_t, 17> row;
    // A local std::array starts with undefined words. Filling it with the keep value first leaves
    // ten of the words between the two set ones, and those after them, as the game has them.
    row.fill(game::kKeepRowWord);
    row[0] = words.first;
    row[kOkezu2TwelfthWord] = words.twelfth;
    game::FillSection4Rows(row);
    if (specialFloor != 0) {
        game::FillSection3Rows(kOkezu2SpecialSection3);
    } else {
        // Takes back the special row when an ordinary floor follows, as floor 9 after floor 8.
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
    }
}

void VeyraHackOkezu2::Cds1MonsterAttack() {
    // The sites and the bytes are matched by position: 0x70 goes to 0x2E206 and 0x69 to 0x2E209.
    game::WriteGameBytes(game::DataOffsets{kOkezu2AttackSite, kOkezu2AttackSite + 1, kOkezu2AttackSite + 2,
                                           kOkezu2AttackSite + 3},
                         {0x70, 0x02, 0x00, 0x69});
}

void VeyraHackOkezu2::Cds1MonsterSetting() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // The value written is the floor number itself, so floor 30 writes 30. Below 25 nothing is
    // written.
    if (floor >= kOkezu2FirstFloorOfMonsterSetting) game::SetFloorByte15C2(floor);
}

void VeyraHackOkezu2::SetTrapPopControlData() {
    // The table is emptied first. Cds1Trap calls this method as well, and without the reset each
    // call would append the rows again.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, kOkezu2Traps);
    // The pitfall row covers floors 11-86, so the flag takes them away on 14-16, 20-24 and 47-48;
    // floors 7 and 8 lie below the row anyway. The braces make a list of one from the single row.
    if (specialFloor == 0) AppendTrapRows(trapPop, {&kOkezu2Pitfalls, 1});
}

void VeyraHackOkezu2::Cds3MonsterSetting() {
    // Only the mode changes; the rows stay in place, so nothing has to be rebuilt when the turn
    // count passes the limit.
    monsterPop.SwitchMode(game::TheGameSnapshot().floorTurns < kOkezu2LateTurns ? hack::kMonsterPopVariant0
                                                                                : hack::kMonsterPopAll);
}

void VeyraHackOkezu2::SetMonsterPopControlData() {
    // The default rows must be in place before the family can be removed from them, and the late
    // monster is appended to what is left.
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.Remove(game::Monster(kOkezu2LeftOutFamily, 0));
    AppendMonsterRows(monsterPop, {&kOkezu2LateMonster, 1});
}

int VeyraHackOkezu2::AddHaveItem() {
    const game::GameAddress entry = game::FindFreeInventorySlot();
    // The address is zero when no slot is free, and then nothing is written.
    if (!entry.IsZero()) {
        // The record goes straight into the slot found above, so nothing may fill that slot
        // between the two calls.
        game::PutItemRecord({.kind = kOkezu2Bracelet,
                             .flags = kOkezu2BraceletFlags,
                             .secondGauge = game::ItemData::kKeep,
                             .randomId = game::ItemData::kNoRandomId},
                            game::GameValueAt<std::uint32_t>{entry});
    }
    return 1;
}

void VeyraHackOkezu2::Cds1MonsterStatus() { monster_status_edits::RunStatusEdits(*this, okezu2_status::kOkezu2Statuses); }

VeyraHackOkezu2::Mask VeyraHackOkezu2::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    // A monster with a marked name is left as it is: the zero mask asks for no write-back.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    return monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext);
}

// Emptied first: a later call (every floor start, a change of dungeon type)
// does not add the rows twice.
void VeyraHackOkezu2::SetMonsterHousePopData() {
    ResetHousePopKinds(housePop, kOkezu2FirstSupportKind, kOkezu2LastSupportKind);
    AddHouseLists(housePop, kOkezu2Houses);
    // The level is the current floor number, so this entry differs from floor to floor and cannot
    // stand in a constant list. It must follow the reset, which would otherwise remove it, and it
    // joins the entries kind 17 already got from its list.
    housePop.AddOnFloorsWithPopNum(kOkezu2BlastSupportKind, 1, kOkezu2BlastLastFloor, kOkezu2HousePopNumber,
                                   game::Monster(kOkezu2BlastSpecies, game::TheGameSnapshot().floorIndex));
}

void VeyraHackOkezu2::Cds1House() {
    // The lists are refilled before they are written, so that the species added to kind 17 has the
    // level of this floor.
    SetMonsterHousePopData();
    // On an odd floor house kinds 2, 3 and 6 use supports 10, 11 and 13, on an even one 16, 17 and
    // 18. The other four pairs are the same on both.
    WriteHousesByParity(housePop, kOkezu2HouseWrites, game::TheGameSnapshot().floorIndex);
}

void VeyraHackOkezu2::SetItemPopControlData() { SetItemPopDataEdited(itemPop, kOkezu2ItemRows); }

}  // namespace hacks
