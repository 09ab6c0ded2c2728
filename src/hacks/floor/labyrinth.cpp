// Labyrinth: the maze layout, the item weights and tables per dungeon type,
// 黄金タウロス and its floors, the drops of types 18 and 20, the starting
// items and the object hooks.

#include "hacks/floor/labyrinth.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {

namespace labyrinth_rows {

using game::DungeonSet;
using Rec = game::MonsterStatusRecord;

constexpr std::uint8_t kEndless = 23;
// Type 28 is kept off the taurus floors and out of the late mode switch, and it is the one type
// whose map hook also applies PatchMain105AC. It still belongs to kDefaultTables, so its item
// tables load the defaults less the three scrolls.
constexpr std::uint8_t kNoTaurusPatched = 28;
constexpr std::uint8_t kHerbDrops = 18;
constexpr std::uint8_t kFoodDrops = 20;
constexpr std::uint8_t kBraceletWear = 17;
// The dungeons on their own tables with three scrolls taken out.
constexpr DungeonSet kDefaultTables{15, 16, 27, 28, 29, 30, 31, 33};
// Type 23 gets the starting items too, although it is not in kDefaultTables and so loads no
// default item table.
constexpr DungeonSet kStartingItems = kDefaultTables | DungeonSet{kEndless};

// ---- Maze.
constexpr std::uint16_t kKeep = 0xFFFF;
// The words not marked kKeep are the ones that carry a value: indexes 2, 3, 6 and 7 become 0 here,
// while kCountWords sets index 2 alone, to 5.
constexpr std::array<std::uint16_t, 8> kEndlessCountWords{kKeep, kKeep, 0, 0, kKeep, kKeep, 0, 0};
constexpr std::array<std::uint16_t, 8> kCountWords{kKeep, kKeep, 5, kKeep, kKeep, kKeep, kKeep, kKeep};
constexpr std::uint16_t kMazeLayout = 9;

// ---- Item-category weights; the first row of the type that holds the floor.
using Weights = std::array<std::uint16_t, 15>;
// A row applies when both the type and the floor fit. Rows of one type are tried in the order
// written, so a row for a few floors has to stand before that type's kAllFloors row or it would
// not be reached.
struct WeightRow {
    std::uint8_t type;
    game::FloorRange floors;
    Weights weights;
};
constexpr game::FloorRange kAllFloors{0, 0xFFFF};
// On type 18, floor 36 stops at the {35, 38} row, while floor 50 fails that row and takes the next
// one. Types without a row, such as 23, get no weights written by Cds1Item.
constexpr WeightRow kWeightRows[] = {
    {17, kAllFloors, {0, 0, 13, 0, 2, 0, 0, 10, 0, 4, 4, 0, 1, 0, 0}},
    {18, {35, 38}, {0, 0, 0, 0, 0, 0, 30, 15, 0, 5, 0, 0, 0, 0, 0}},
    {18, kAllFloors, {15, 40, 5, 5, 0, 0, 30, 0, 0, 10, 5, 0, 0, 0, 0}},
    {19, kAllFloors, {0, 0, 0, 0, 0, 10, 0, 30, 0, 50, 3, 0, 0, 0, 0}},
    {20, kAllFloors, {0, 0, 5, 0, 0, 10, 0, 0, 0, 20, 0, 50, 0, 0, 35}},
};

// ---- 黄金タウロス.
constexpr int kTaurusId = 344;
// The taurus is put together from two monsters: the status record starts as that of 204, the look
// is copied from 181, and the result is stored under 344.
constexpr int kTaurusBase = 204;
constexpr int kTaurusLook = 181;
// ObjConvertMonster recognises a taurus on the floor by this species value, not by the id 344.
constexpr std::uint16_t kTaurusSpecies = 149;
// The speed given here does not last, because Cds1MonsterStatus replaces it with the speed of the
// current TaurusStep straight after setting these values.
constexpr hack::StatusValues kTaurusStatus{1500, 70, 99, 4, 7777};
constexpr std::uint16_t kTaurusRoutine18 = 2348;
// Colour mark and speed from the floor number on, by dungeon type.
struct TaurusStep {
    // Each step has two thresholds: this one for the other types and fromFloorHerbDrops for type
    // 18, which reaches the same steps on earlier floors.
    std::uint16_t fromFloor;
    std::uint16_t fromFloorHerbDrops;
    std::int32_t colour;
    std::uint16_t speed;
};
// Keep the rows in ascending floor order, since the last row reached wins, and keep the first at 0
// so that every floor has a step. On floor 95, type 18 has passed 50 and gets colour 186 and speed
// 4; another type has passed 94 but not 97 and gets 185 and 3.
constexpr TaurusStep kTaurusSteps[] = {{0, 0, 184, 2}, {94, 49, 185, 3}, {97, 50, 186, 4}};
constexpr game::FloorRange kTaurusFloors{91, 99};
constexpr game::FloorRange kTaurusFloorsHerbDrops{48, 99};
constexpr std::uint8_t kTaurusPassesLeast = 10;
// The draw adds 0 to 9 to the least number, so a taurus floor gets 10 to 19 passes.
constexpr std::uint32_t kTaurusPassSpread = 10;
constexpr std::uint8_t kGameSeqMode = 1;
constexpr std::uint8_t kMonsterTest = 40;
constexpr std::uint8_t kMonsterCommand = 10;
// The floor turn from which only the taurus row is drawn and it is fast.
constexpr std::uint16_t kLateTurns = 750;
// Adding 1 to the enumerator gives a plain integer, so the cast is needed to turn it back into a
// mode.
constexpr auto kLateMode = static_cast<hack::MonsterPopMode>(hack::kMonsterPopVariant0 + 1);
constexpr std::uint16_t kUnsetCounter = 0xFFFF;
constexpr std::int16_t kLateSpeed = 4;

// ---- Drops.
constexpr std::uint16_t kHerbs[] = {157, 158, 178};
// Repeated entries weight an even draw: 147 comes up four times in five and 566 once in five.
constexpr std::uint16_t kFoods[] = {147, 147, 147, 147, 566};
constexpr std::uint8_t kDropAlways = 255;
// Families whose status keeps the game's name.
constexpr std::uint16_t kUnnamedFamilies[] = {34, 37, 38, 91, 94, 95};

// ---- Monster tables.
constexpr MonsterPopRow kEndlessRow{171, 1, 1, 0, 0};
// The row runs from floor 1 to the last floor of all, so it does not encode the taurus floors.
// Those are decided by IsTaurusFloor, which Cds1MonsterSetting asks.
constexpr MonsterPopRow kTaurusRow{kTaurusId, 1, hack::kLastFloorOfAll, 200, 1};
constexpr std::uint16_t kPotFamily = 123;
// The rule holds a function rather than a fixed number, so the new pop number can depend on the
// number passed to it. The level picks the member of family 123 it applies to.
struct PopNumRule {
    std::uint16_t level;
    std::uint16_t (*popNumber)(std::uint16_t);
};
constexpr PopNumRule kPotFamilyRules[] = {
    {1, PopNumAtLeast<6>}, {2, PopNumAtLeast<5>}, {3, PopNumAtLeast<7>}, {4, PopNumAtLeast<10>}};

// ---- Item tables.
constexpr std::uint16_t kRemovedScrolls[] = {192, 197, 211};
constexpr ItemTableRow kType17Bracelets[] = {{81, 4},  {94, 4},  {89, 4},  {108, 4}, {100, 4}, {101, 4},
                                             {103, 4}, {106, 4}, {157, 4}, {158, 4}, {163, 4}, {171, 4}};
constexpr ItemTableRow kType17Staffs[] = {{352, 10}, {356, 10}, {364, 10}, {567, 20}};
// The first value of each pair is the table the rows are appended to. Type 17 loads no defaults,
// so after the reset these two tables are all that SetItemPopControlData adds for it.
constexpr ItemTableRows kType17Tables[] = {{2, kType17Bracelets}, {9, kType17Staffs}};

constexpr ItemTableRow kType18Weapons[] = {{4, 10},  {5, 10},  {6, 5},   {7, 20},  {10, 1},  {12, 20}, {13, 20},
                                           {14, 20}, {24, 20}, {27, 20}, {28, 20}, {31, 20}, {32, 10}};
constexpr ItemTableRow kType18Shields[] = {
    {75, 10},  {54, 3},   {50, 1},   {53, 5},   {160, 20}, {161, 5},  {163, 30}, {164, 30},
    {171, 20}, {177, 20}, {180, 20}, {49, 10},  {69, 6},   {72, 3},   {195, 26}, {196, 26},
    {199, 26}, {203, 26}, {204, 26}, {205, 26}, {208, 26}, {45, 10},  {51, 20},  {52, 20},
    {58, 20},  {59, 20},  {65, 20},  {66, 20},  {67, 20},  {56, 10},  {64, 10}};
constexpr ItemTableRow kType18Bracelets[] = {{87, 10}, {108, 30}, {84, 10}, {96, 30}, {87, 10}, {100, 30}};
constexpr ItemTableRow kType18Arrows[] = {{129, 10}, {130, 10}, {131, 10}, {132, 10}, {133, 10}};
constexpr ItemTableRow kType18Scrolls[] = {{200, 20}};
constexpr ItemTableRow kType18Staffs[] = {{352, 10}, {355, 10}, {356, 10}, {357, 10}, {358, 10},
                                          {359, 10}, {360, 10}, {361, 10}, {364, 10}, {365, 10},
                                          {366, 10}, {368, 10}, {369, 10}, {371, 10}, {372, 10}};
constexpr ItemTableRow kType18Pots[] = {{388, 50}, {389, 20}, {392, 30}, {393, 10},
                                        {396, 20}, {397, 30}, {398, 10}, {400, 10}};
constexpr ItemTableRows kType18Tables[] = {{0, kType18Weapons}, {1, kType18Shields}, {2, kType18Bracelets},
                                           {3, kType18Arrows},  {7, kType18Scrolls}, {9, kType18Staffs},
                                           {10, kType18Pots}};

// Not every kind here is from the 352 to 377 run: 87, 100, 106 and 108 lie in the range
// ObjConvertItem treats as bracelets, and 396 is also a row of type 18's table 10. They are drawn
// from table 9 all the same, at number 1 against 10.
constexpr ItemTableRow kType19Staffs[] = {
    {372, 10}, {373, 10}, {376, 10}, {377, 10}, {87, 1},   {100, 1},  {106, 1},  {108, 1},
    {396, 1},  {352, 10}, {353, 10}, {354, 10}, {355, 10}, {356, 10}, {357, 10}, {358, 10},
    {359, 10}, {360, 10}, {361, 10}, {362, 10}, {363, 10}, {364, 10}, {365, 10}, {366, 10},
    {367, 10}, {369, 10}, {370, 10}, {371, 10}};
constexpr ItemTableRows kType19Tables[] = {{9, kType19Staffs}};

// Kinds 352 and 388, which type 18 lists in tables 9 and 10, are placed in table 14 here with the
// rest.
constexpr ItemTableRow kType20Circuits[] = {
    {415, 1},  {455, 10}, {494, 1},  {527, 1},  {432, 1},  {467, 10}, {546, 1},  {607, 20}, {608, 20},
    {609, 20}, {610, 20}, {611, 20}, {615, 20}, {619, 20}, {620, 20}, {621, 20}, {625, 20}, {623, 15},
    {612, 3},  {613, 3},  {614, 1},  {616, 5},  {617, 5},  {618, 5},  {622, 5},  {627, 5},  {624, 10},
    {628, 10}, {388, 10}, {352, 10}, {414, 1}};
constexpr ItemTableRows kType20Tables[] = {{14, kType20Circuits}};

// ---- Starting items and the item hook.
constexpr std::uint16_t kStartingKinds[] = {9, 62};
constexpr std::uint8_t kStartingFlags = game::ItemRecord::kFlagIdentified;
// An item with this place bit set is passed over by the identification at floor start on type 23.
constexpr std::uint8_t kShopGoodsPlace = 0x40;
constexpr std::uint16_t kFirstBracelet = 80;
constexpr std::uint16_t kLastBracelet = 127;
// A durability of 6 or more is replaced by 4 or 5. Both results lie below this threshold, so a
// bracelet already cut down is not drawn again on the next call; raising kLeastDurability or the
// spread past it would break that.
constexpr std::uint16_t kWornDurability = 6;
constexpr std::uint16_t kLeastDurability = 4;
constexpr std::uint32_t kDurabilitySpread = 2;

}  // namespace labyrinth_rows

namespace {

namespace rows = labyrinth_rows;

std::uint8_t LabyrinthType() { return game::TheGameSnapshot().dungeonType; }
std::uint16_t LabyrinthFloorNumber() { return game::TheGameSnapshot().floorIndex; }

// Types 23 and 28 are ruled out before the floor is looked at. Type 18 passes on either range, and
// since 48 to 99 contains 91 to 99 its taurus floors start at 48; floor 60 therefore counts on
// type 18 and not on type 19.
bool IsTaurusFloor() {
    const std::uint8_t type = LabyrinthType();
    if (type == rows::kEndless || type == rows::kNoTaurusPatched) return false;
    const std::uint16_t floor = LabyrinthFloorNumber();
    return rows::kTaurusFloors.Holds(floor) || (type == rows::kHerbDrops && rows::kTaurusFloorsHerbDrops.Holds(floor));
}

// Walks all the steps and keeps the last one whose threshold the floor has reached. Starting from
// the first row means the returned reference is valid whatever the floor, and it points into a
// static table, so callers may hold on to it.
const rows::TaurusStep& TaurusStepOnFloor() {
    const bool herbDrops = LabyrinthType() == rows::kHerbDrops;
    const std::uint16_t floor = LabyrinthFloorNumber();
    const rows::TaurusStep* step = &rows::kTaurusSteps[0];
    for (const rows::TaurusStep& s : rows::kTaurusSteps) {
        if (floor >= (herbDrops ? s.fromFloorHerbDrops : s.fromFloor)) step = &s;
    }
    return *step;
}

}  // namespace

// Writes the count words into the dungeon state record, choosing the set by type, and then gives
// section 3 the same layout value for every type.
void VeyraHackLabyrinth::Cds1Map() {
    const bool endless = LabyrinthType() == rows::kEndless;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(),
                          endless ? rows::kEndlessCountWords : rows::kCountWords);
    game::SetSection3RowsSingle(rows::kMazeLayout);
    if (LabyrinthType() == rows::kNoTaurusPatched) game::PatchMain105AC(true);
}

void VeyraHackLabyrinth::Cds1Item() {
    const std::uint8_t type = LabyrinthType();
    const std::uint16_t floor = LabyrinthFloorNumber();
    // The return after the first hit is what makes the order of kWeightRows matter; without it the
    // general row of type 18 would overwrite the one for floors 35 to 38.
    for (const rows::WeightRow& row : rows::kWeightRows) {
        if (row.type == type && row.floors.Holds(floor)) {
            game::SetSection1WeightRows(row.weights);
            return;
        }
    }
}

// Sets up the monster sequence for the floor, puts the pop table in variant 0 and patches the
// monster command. The last two happen on every floor, with or without a taurus.
void VeyraHackLabyrinth::Cds1MonsterSetting() {
    if (IsTaurusFloor()) {
        // A draw of 7, for example, gives 17 passes.
        const auto passes =
            static_cast<std::uint8_t>(rows::kTaurusPassesLeast + game::GetRandomBelow(rows::kTaurusPassSpread));
        const game::Monster taurus(rows::kTaurusId);
        game::WriteGameSeqRoutine1(passes, {taurus.kind, taurus.level}, rows::kGameSeqMode, {});
    } else {
        // The routine is written on other floors as well, with zero passes and no monster, so the
        // outcome does not depend on what an earlier floor wrote there.
        game::WriteGameSeqRoutine1(0, {}, rows::kGameSeqMode, {});
    }
    monsterPop.SwitchMode(hack::kMonsterPopVariant0);
    game::PatchMain1000E(rows::kMonsterTest, rows::kMonsterCommand);
}

// Builds the status of monster 344 for the current floor. It does not ask IsTaurusFloor, so the
// status is ready on other floors too.
void VeyraHackLabyrinth::Cds1MonsterStatus() {
    // Starting from the pristine record keeps repeated runs from building on values that were
    // already changed.
    game::MonsterStatusAll taurus(game::Monster(rows::kTaurusBase), game::DataSource::kPristine);
    taurus.SetName("黄金タウロス", 0);
    taurus.CopyLookFrom(game::Monster(rows::kTaurusLook));
    const hack::StatusValues& v = rows::kTaurusStatus;
    taurus.SetStatus(v.maxHp, v.attack, v.defence, v.speed, v.exp);
    const rows::TaurusStep& step = TaurusStepOnFloor();
    taurus.nameColour = step.colour;
    // This has to follow SetStatus, which sets the speed from kTaurusStatus; in the other order
    // the floor step would have no effect on speed.
    taurus.SetSpeed(step.speed, step.speed);
    hack::SetSleepBytes(taurus, hack::kAllFF);
    taurus.SetRoutine(rows::Rec::kRoutine18, rows::kTaurusRoutine18);
    // The record is stored under 344, so monster 204, whose data it started from, is not changed
    // by this call.
    ChangeMonsterStatusAll(game::Monster(rows::kTaurusId), taurus);
}

// Chooses the mode again on each call from the turn count: variant 0 up to turn 749 and the late
// mode from 750. Type 28 returns first and stays in the mode set at floor start.
void VeyraHackLabyrinth::Cds3MonsterSetting() {
    if (LabyrinthType() == rows::kNoTaurusPatched) return;
    monsterPop.SwitchMode(game::TheGameSnapshot().floorTurns < rows::kLateTurns ? hack::kMonsterPopVariant0
                                                                               : rows::kLateMode);
}

void VeyraHackLabyrinth::Cds3MonsterStatus() {
    const std::uint8_t type = LabyrinthType();
    if (type != rows::kHerbDrops && type != rows::kFoodDrops) return;
    // The drop is drawn once per monster id and stored in that id's status, so monsters sharing an
    // id share the drop until the next call draws again.
    for (const int id : game::GetEnemyMonsterIds()) {
        const game::Monster key(id);
        game::MonsterStatusAll status;
        std::uint16_t drop = 0;
        if (type == rows::kHerbDrops) {
            status.ReadData(key, game::DataSource::kPristine);
            // Type 18 replaces the name with the raw one except for the listed families, which
            // keep the name that came with the data. Type 20 leaves names alone.
            if (std::ranges::find(rows::kUnnamedFamilies, status.kind) == std::end(rows::kUnnamedFamilies)) {
                status.name = status.RawName();
            }
            drop = rows::kHerbs[game::GetRandomBelow(std::size(rows::kHerbs))];
        } else {
            status.Load(key, game::DataSource::kPristine);
            drop = rows::kFoods[game::GetRandomBelow(std::size(rows::kFoods))];
        }
        status.SetDropItem(drop, rows::kDropAlways);
        hack::SetWordPair(status, hack::kGitanWords);
        // The status was read from pristine data on both paths, so each call replaces the previous
        // drop instead of adding to it.
        ChangeMonsterStatusAll(key, status);
    }
}

// Fills the monster table in a fixed order: reset, then the type's own rows, then the taurus row.
// Type 23 gets a single row in place of the defaults.
void VeyraHackLabyrinth::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    monsterPop.mode = hack::kMonsterPopVariant0;
    const std::uint8_t type = LabyrinthType();
    if (type == rows::kEndless) {
        AppendMonsterRows(monsterPop, {&rows::kEndlessRow, 1});
    } else {
        monsterPop.LoadDefault(type);
        if (rows::kDefaultTables.Has(type)) {
            for (const rows::PopNumRule& rule : rows::kPotFamilyRules) {
                // This must come after LoadDefault, because it changes the numbers of rows that
                // the default table brings in.
                monsterPop.ChangePopNum(game::Monster(rows::kPotFamily, rule.level), rule.popNumber);
            }
        }
    }
    // Appended last and for every type, after the defaults have been loaded, so that the load
    // cannot disturb it.
    AppendMonsterRows(monsterPop, {&rows::kTaurusRow, 1});
}

// Starts from a reset table and takes one of two ways: the types in kDefaultTables load their own
// tables and lose three scrolls, while 17 to 20 receive just the rows listed above. Other types,
// 23 among them, get nothing beyond the reset.
void VeyraHackLabyrinth::SetItemPopControlData() {
    const std::uint8_t type = LabyrinthType();
    ResetItemPopData(itemPop);
    if (rows::kDefaultTables.Has(type)) {
        itemPop.LoadDefault(type);
        // The removal covers all the item tables, so a scroll listed in more than one of them is
        // gone from each. It has to follow the load, as before it there would be nothing to
        // remove.
        for (const std::uint16_t kind : rows::kRemovedScrolls) itemPop.Remove(kAllItemTables, kind);
        return;
    }
    switch (type) {
        case 17: SetItemPopsDungeon17(); break;
        case 18: SetItemPopsDungeon18(); break;
        case 19: SetItemPopsDungeon19(); break;
        case 20: SetItemPopsDungeon20(); break;
        default: break;
    }
}

// This and the next three methods append without clearing, so a caller must reset itemPop first,
// as SetItemPopControlData does; otherwise the rows join whatever is already there.
void VeyraHackLabyrinth::SetItemPopsDungeon17() { AppendItemTables(itemPop, rows::kType17Tables); }
void VeyraHackLabyrinth::SetItemPopsDungeon18() { AppendItemTables(itemPop, rows::kType18Tables); }
void VeyraHackLabyrinth::SetItemPopsDungeon19() { AppendItemTables(itemPop, rows::kType19Tables); }
void VeyraHackLabyrinth::SetItemPopsDungeon20() { AppendItemTables(itemPop, rows::kType20Tables); }

// Returns 1 whether or not the dungeon type gives the items.
int VeyraHackLabyrinth::AddHaveItem() {
    if (rows::kStartingItems.Has(LabyrinthType())) {
        for (const std::uint16_t kind : rows::kStartingKinds) {
            game::AddItemToInventory(game::ItemData::Plain(kind, rows::kStartingFlags, 0));
        }
    }
    return 1;
}

// Works in two independent parts. New or changed items are handled first and are written back
// whole even if no flag changed; the bracelet part for type 17 then runs on each call and asks for
// a write only when it alters something.
VeyraHackLabyrinth::Mask VeyraHackLabyrinth::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        const std::uint8_t place = obj[game::ObjRecord::kPlaceState];
        // Identifies an item on type 23 when three things hold: the floor is just starting, the
        // kPlaceFollowed bit is set and the kShopGoodsPlace bit is clear.
        if (LabyrinthType() == rows::kEndless && hack::IsFloorStart() &&
            (place & game::ItemRecord::kPlaceFollowed) != 0 && (place & rows::kShopGoodsPlace) == 0) {
            obj.Set(game::ObjRecord::kFlags,
                    static_cast<std::uint8_t>(obj[game::ObjRecord::kFlags] | game::ItemRecord::kFlagIdentified));
        }
        mask = game::WriteBack::kWholeRecord;
    }
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (LabyrinthType() == rows::kBraceletWear && kind >= rows::kFirstBracelet && kind <= rows::kLastBracelet) {
        // A bracelet at 8 drops to 4 or 5 and is then left alone, while one found at 3 is not
        // raised.
        if (obj[game::ItemRecord::kDurability] >= rows::kWornDurability) {
            obj.Set(game::ItemRecord::kDurability,
                    static_cast<std::uint16_t>(rows::kLeastDurability + game::GetRandomBelow(rows::kDurabilitySpread)));
            mask = game::WriteBack::kWholeRecord;
        }
        const std::uint8_t flags = obj[game::ObjRecord::kFlags];
        // The corrosion-proof bit is cleared only while OptionRing is off. Testing the bit first
        // avoids a needless write-back for bracelets that do not have it.
        if (!hack::TheHackContext().OptionRing && (flags & game::ItemRecord::kFlagCorrosionProof) != 0) {
            obj.Set(game::ObjRecord::kFlags, static_cast<std::uint8_t>(flags & ~game::ItemRecord::kFlagCorrosionProof));
            mask = game::WriteBack::kWholeRecord;
        }
    }
    return mask;
}

VeyraHackLabyrinth::Mask VeyraHackLabyrinth::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    if (!game::IsCharaChanged(obj)) return 0;
    Mask mask = 0;
    const bool late = game::TheGameSnapshot().floorTurns >= rows::kLateTurns;
    // A taurus is sped up once the late turns begin, provided its anger counter still holds the
    // unset value; one whose counter holds anything else keeps its speed.
    if (late && obj[game::ObjRecord::kSpecies] == rows::kTaurusSpecies &&
        obj[game::CharaRecord::kAngerCounter] == rows::kUnsetCounter) {
        game::SetCharaSpeed(obj, rows::kLateSpeed);
        mask |= game::WriteBack::kMainFields;
    }
    // The mask from the status rows is joined to the one from the speed change, so neither
    // write-back hides the other. Changed monsters of every species pass through here, not just
    // the taurus.
    return mask | monsterStatus.ApplyToMonster(obj, hack::StatusApply::kAll, ext);
}

}  // namespace hacks
