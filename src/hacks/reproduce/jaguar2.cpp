// Jaguar2: its custom pot and rice-ball trap, statuses, tables, themed
// houses and starting bracelet.

#include "hacks/reproduce/jaguar2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"

namespace hacks {

namespace {

// Init registers the pot under this kind from floor 1 to the last floor. The rice-ball trap below
// is registered over the same range, but its row in kJaguar2Traps starts at floor 11, so the two
// ranges are set in separate places.
constexpr std::uint16_t kJaguar2PotKind = 394;
constexpr std::uint16_t kJaguar2RiceBallTrapKind = 10;
constexpr std::uint16_t kJaguar2RiceBallTrapValue = 5;
constexpr std::uint8_t kJaguar2RiceBallTrapParameter = 10;

constexpr std::uint16_t kJaguar2Bracelet = 108;

namespace jaguar2_status {
using monster_status_edits::Always;
using monster_status_edits::AtLeast;
using monster_status_edits::Copy;
using monster_status_edits::Edit;
using monster_status_edits::Else;
using monster_status_edits::In;
using monster_status_edits::IsWellFormed;
using monster_status_edits::Name;
using monster_status_edits::S;
using monster_status_edits::Target;
using monster_status_edits::Targets;
using monster_status_edits::Words;
// clang-format off
constexpr Edit kJaguar2Statuses[] = {
    // Family 122, levels 1-3.
    Targets(298, 299), Copy(Words::k2To12, 268),
    Target(300), AtLeast(68), S(78, 63, 16, 4, 1800),
        Always(), Copy(Words::k2To12, 268),
    Target(199), In(0, 86), S(80, 15, 11, 2, 800), Name("ガンコ戦車", 0),
        Else(), S(100, 100, 40, 4, 5000), Name("イッテツ戦車", 0),
    Target(208), AtLeast(87), S(150, 70, 15, 2, 4000),
    // Family 105, levels 2 and 3.
    Target(247), S(100, 40, 25, 2, 500), Copy(Words::k4, 246),
    Target(248), Copy(Words::k4, 246),
};
// clang-format on
static_assert(IsWellFormed(kJaguar2Statuses));
}  // namespace jaguar2_status

// Family 82 level 3 and family 117 level 3 leave; the rows after them come in.
constexpr game::Monster kJaguar2LeavingMonsters[] = {game::Monster(82, 3), game::Monster(117, 3)};
// The bound 87 is shared with the status edits: type 199 takes its Else values outside floors
// 0-86, and type 208 is changed from floor 87 on. Moving a bound here without the one there would
// bring in the monsters with the wrong strength. Type 285 has two rows because floors 82 and 83
// are left out.
constexpr MonsterPopRow kJaguar2DeepMonsters[] = {
    {.typeId = 199, .firstFloor = 87, .lastFloor = 99, .weight = 5},
    {.typeId = 208, .firstFloor = 87, .lastFloor = 99, .weight = 10},
    {.typeId = 285, .firstFloor = 79, .lastFloor = 81, .weight = 10},
    {.typeId = 285, .firstFloor = 84, .lastFloor = 86, .weight = 10},
};

// {kind, first floor, last floor, pop number} in the order appended.
constexpr TrapRow kJaguar2Traps[] = {
    {4, 1, 100, 10},  {5, 1, 100, 10},  {6, 5, 100, 10},  {7, 10, 100, 10}, {8, 1, 100, 10},  {10, 11, 100, 10},
    {16, 1, 100, 10}, {17, 1, 100, 10}, {18, 1, 100, 10}, {19, 1, 100, 10}, {20, 1, 20, 1},   {20, 21, 100, 10},
    {21, 1, 100, 10}, {23, 1, 100, 10}, {25, 1, 100, 1},  {26, 1, 100, 1},  {27, 1, 100, 1},  {29, 1, 100, 10},
    {30, 11, 100, 1}, {38, 11, 100, 10}, {32, 1, 100, 10}, {33, 1, 100, 10}, {34, 1, 100, 10}, {35, 1, 100, 10},
    {36, 6, 100, 10}, {37, 1, 100, 10}, {39, 11, 100, 10},
};

// No kind on the right of a change is also on the left of another, so no row rewrites the result
// of an earlier one and the order is free. Kinds 195 and 373 both end up as 397.
constexpr ItemPopRow kJaguar2ItemChanges[] = {
    item_pop_rows::ChangeKind(kAllItemTables, 53, 132),  item_pop_rows::ChangeKind(kAllItemTables, 98, 130),
    item_pop_rows::ChangeKind(kAllItemTables, 99, 133),  item_pop_rows::ChangeKind(kAllItemTables, 157, 164),
    item_pop_rows::ChangeKind(kAllItemTables, 158, 129), item_pop_rows::ChangeKind(kAllItemTables, 170, 131),
    item_pop_rows::ChangeKind(kAllItemTables, 198, 142), item_pop_rows::ChangeKind(kAllItemTables, 195, 397),
    item_pop_rows::ChangeKind(kAllItemTables, 373, 397), item_pop_rows::ChangeKind(kAllItemTables, 392, 388),
    item_pop_rows::ChangeKind(kAllItemTables, 401, 402),
};

// On each of these floors the grass table holds the revival grass alone.
using item_pop_tables::kGrassFloorTable;
constexpr std::uint16_t kJaguar2RevivalGrass = 162;
constexpr std::uint16_t kJaguar2RevivalGrassPopNumber = 10;
// Stands in the kind argument of the removal rows, so that a removal takes out everything on the
// floor and not one kind.
constexpr std::uint16_t kJaguar2AnyKind = 0;
constexpr std::array<std::uint16_t, 9> kJaguar2RevivalGrassFloors{10, 20, 30, 40, 50, 60, 70, 80, 90};
// Builds two rows for each floor at compile time, 18 in all. The removal has to come before the
// addition, as it takes any kind and would wipe the revival grass too. Floor 10 gives rows[0],
// which clears floors 10-10, and rows[1], which adds kind 162 on floors 10-10 with pop number 10.
// The array size follows the floor list, so a new floor needs no other change.
constexpr auto kJaguar2RevivalGrassRows = [] {
    std::array<ItemPopRow, 2 * kJaguar2RevivalGrassFloors.size()> rows{};
    std::size_t at = 0;
    for (const std::uint16_t floor : kJaguar2RevivalGrassFloors) {
        rows[at++] = item_pop_rows::RemoveFromFloors(kGrassFloorTable, kJaguar2AnyKind, floor, floor);
        rows[at++] = item_pop_rows::Add(kGrassFloorTable, kJaguar2RevivalGrass, floor, floor,
                                        kJaguar2RevivalGrassPopNumber);
    }
    return rows;
}();

// {type id, first floor, last floor}, pop number 20: levels 1 and 2 on
// floors 1-50, levels 3 and 4 on floors 1-99.
constexpr int kJaguar2FirstSupportKind = 9;
// The range must cover the kind of each list in kJaguar2Houses. SetMonsterHousePopData empties
// only kinds 9-15 before it fills them, so a list outside the range would grow with each call.
constexpr int kJaguar2LastSupportKind = 15;
// clang-format off
constexpr HouseListEntry kJaguar2House9[] = {{193, 1, 50}, {194, 1, 50}, {195, 1, 99}, {210, 1, 50}, {211, 1, 50}, {212, 1, 99}, {213, 1, 99}, {214, 1, 50}, {215, 1, 50}, {216, 1, 99}, {219, 1, 50}, {220, 1, 50}, {221, 1, 99}, {222, 1, 50}, {283, 1, 50}, {284, 1, 50}, {285, 1, 99}, {292, 1, 50}, {293, 1, 50}, {294, 1, 99}};
constexpr HouseListEntry kJaguar2House10[] = {{181, 1, 50}, {182, 1, 50}, {183, 1, 99}, {265, 1, 50}, {266, 1, 50}, {267, 1, 99}, {272, 1, 50}, {273, 1, 50}, {274, 1, 99}, {275, 1, 50}, {276, 1, 50}, {277, 1, 99}, {286, 1, 50}, {287, 1, 50}, {288, 1, 99}};
constexpr HouseListEntry kJaguar2House11[] = {{174, 1, 50}, {232, 1, 50}, {233, 1, 50}, {234, 1, 99}, {235, 1, 99}, {236, 1, 50}, {237, 1, 50}, {238, 1, 99}, {239, 1, 99}, {268, 1, 50}, {269, 1, 50}, {270, 1, 99}, {271, 1, 99}};
// A type may belong to several houses: 286-288 are in list 10 as well. Each list carries its own
// floors, so a change to a shared type must be made in each of them.
constexpr HouseListEntry kJaguar2House12[] = {{175, 1, 50}, {176, 1, 50}, {177, 1, 99}, {286, 1, 50}, {287, 1, 50}, {288, 1, 99}, {317, 1, 50}, {318, 1, 50}, {319, 1, 99}};
constexpr HouseListEntry kJaguar2House13[] = {{187, 1, 50}, {188, 1, 50}, {189, 1, 99}, {223, 1, 50}, {224, 1, 50}, {225, 1, 99}, {275, 1, 50}, {276, 1, 50}, {277, 1, 99}, {283, 1, 50}, {284, 1, 50}, {285, 1, 99}, {289, 1, 50}, {290, 1, 50}, {291, 1, 99}, {323, 1, 50}, {324, 1, 50}, {325, 1, 99}};
constexpr HouseListEntry kJaguar2House14[] = {{184, 1, 50}, {185, 1, 50}, {186, 1, 99}, {196, 1, 50}, {197, 1, 50}, {198, 1, 50}, {199, 1, 50}, {252, 1, 50}, {253, 1, 50}, {254, 1, 99}, {255, 1, 50}, {256, 1, 50}, {257, 1, 99}, {258, 1, 99}, {265, 1, 50}, {266, 1, 50}, {267, 1, 99}};
constexpr HouseListEntry kJaguar2House15[] = {{178, 1, 50}, {179, 1, 50}, {180, 1, 99}, {259, 1, 50}, {260, 1, 50}, {261, 1, 99}, {262, 1, 50}, {263, 1, 50}, {264, 1, 99}, {292, 1, 50}, {293, 1, 50}, {294, 1, 99}, {298, 1, 50}, {299, 1, 50}, {300, 1, 99}};
// clang-format on
constexpr HouseList kJaguar2Houses[] = {
    {9, "ゴーストハウスだ！", kJaguar2House9},   {10, "パワーハウスだ！", kJaguar2House10},
    {11, "ドレインハウスだ！", kJaguar2House11}, {12, "一ツ目ハウスだ！", kJaguar2House12},
    {13, "ドラゴンハウスだ！", kJaguar2House13}, {14, "投げ物ハウスだ！", kJaguar2House14},
    {15, "マジックハウスだ！", kJaguar2House15},
};
// One count for each list, in the order of kJaguar2Houses: 20 entries for kind 9, down to 15 for
// kind 15. Adding or dropping an entry stops the build until its count is changed too, which
// catches a lost entry in the long rows above.
constexpr std::size_t kJaguar2HouseCounts[] = {20, 15, 13, 9, 18, 17, 15};
static_assert(HouseListsHaveCounts(kJaguar2Houses, kJaguar2HouseCounts));

// {house kind, support kind}; house kind 5 stays the game's.
constexpr HouseAssignment kJaguar2HouseWrites[] = {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {6, 13}, {7, 14}, {8, 15}};

}  // namespace

// The trap's two fields are set before std::move hands the object over; riceBallTrap must not be
// used after that call.
int VeyraHackJaguar2::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemTsuboOharai>(), kJaguar2PotKind, 1, hack::kToLastFloor);
    auto riceBallTrap = std::make_unique<items::OriginalTrapOnigiri>();
    riceBallTrap->trapDataValue = kJaguar2RiceBallTrapValue;
    riceBallTrap->parameter = kJaguar2RiceBallTrapParameter;
    AddOriginalTrap(std::move(riceBallTrap), kJaguar2RiceBallTrapKind, 1, hack::kToLastFloor);
    return 0;
}

// The table is checked by IsWellFormed at compile time, so a malformed edit fails the build and
// not the game. Edits after a Target or Targets apply to those types, under the floor condition
// that comes before them.
void VeyraHackJaguar2::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, jaguar2_status::kJaguar2Statuses);
}

// Starts from the default table, so the removals have rows to work on and a repeated call does not
// build on its own earlier result. The deep-floor rows go in last.
void VeyraHackJaguar2::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    for (const game::Monster& monster : kJaguar2LeavingMonsters) monsterPop.Remove(monster);
    AppendMonsterRows(monsterPop, kJaguar2DeepMonsters);
}

// The table is reset and then built from kJaguar2Traps alone. Kind 20 has two rows that meet
// without overlapping: pop number 1 on floors 1-20 and 10 from floor 21, so it becomes more common
// deeper down.
void VeyraHackJaguar2::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, kJaguar2Traps);
}

// The kind changes go in first and the grass rows second, so the removals on every tenth floor up
// to 90 also take out grass that the first step brought in there.
void VeyraHackJaguar2::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, kJaguar2ItemChanges);
    ApplyItemPopEdits(itemPop, kJaguar2RevivalGrassRows);
}

// Emptied first: a change of dungeon type does not add the rows twice.
void VeyraHackJaguar2::SetMonsterHousePopData() {
    ResetHousePopKinds(housePop, kJaguar2FirstSupportKind, kJaguar2LastSupportKind);
    AddHouseLists(housePop, kJaguar2Houses);
}

// Reads the lists that SetMonsterHousePopData puts into housePop, so they must be filled by then.
// House kinds 1-4 take lists 9-12, and since 5 is skipped, house kind 6 takes list 13 and not 14.
void VeyraHackJaguar2::Cds1House() {
    WriteHouses(housePop, kJaguar2HouseWrites);
}

// The result of the add is not looked at, so a full inventory does not change the return value.
int VeyraHackJaguar2::AddHaveItem() {
    game::AddItemToInventory(game::ItemData::Plain(kJaguar2Bracelet, game::ItemRecord::kFlagIdentified, 0));
    return 1;
}

}  // namespace hacks
