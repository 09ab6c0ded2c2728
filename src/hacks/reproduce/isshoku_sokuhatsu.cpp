// IsshokuSokuhatsu: the status cache, the monster hook, the floor jump, the floor-start patches.

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/reproduce/isshoku_sokuhatsu.h"
#include "hacks/common/monster_status_edits.h"

namespace hacks {
namespace {

using game::DungeonStateRecord;
using game::Monster;
using game::MonsterStatusAll;
using game::WriteBack;
using IsshokuRec = game::MonsterStatusRecord;

constexpr std::uint16_t kIsshokuRoutine18 = monster_status_edits::kSharedRoutine18;

// ---- The status cache.

// Enemy types that borrow routine words of マムル.
struct IsshokuBorrowRow {
    std::uint16_t firstType;
    std::uint16_t lastType;
    // Rows with fewer than three borrows leave the rest empty; BorrowIsshokuRoutines skips an
    // entry whose copy pointer is null.
    std::array<hack::Borrow, 3> borrows;
};
constexpr IsshokuBorrowRow kIsshokuBorrowRows[] = {
    {219, 221, {{{&MonsterStatusAll::CopyRoutine4From, hack::kMamulType}}}},
    {178,
     180,
     {{{&MonsterStatusAll::CopyRoutines2To12From, hack::kMamulType},
       {&MonsterStatusAll::CopyRoutine14From, hack::kMamulType},
       {&MonsterStatusAll::CopyRoutine16From, hack::kMamulType}}}},
    {209, 209, {{{&MonsterStatusAll::CopyRoutine0From, hack::kMamulType}}}},
};

// 火炎入道 remade at a level of its family, with the look of type 217 plus an offset.
constexpr std::uint16_t kIsshokuKaenFamily = 94;
constexpr int kIsshokuKaenLookType = 217;
struct IsshokuKaenRow {
    std::uint16_t type;
    std::uint16_t level;
    int lookOffset;
    game::FixedCharaName name;
};
constexpr IsshokuKaenRow kIsshokuKaenRows[] = {
    {332, 20, 1, {"火炎入道20"}}, {334, 30, 2, {"火炎入道30"}}, {336, 40, 3, {"火炎入道40"}},
    {338, 50, 4, {"火炎入道50"}}, {342, 60, 5, {"火炎入道60"}}, {344, 70, 6, {"火炎入道70"}},
    {346, 80, 7, {"火炎入道80"}}, {348, 99, 8, {"火炎入道99"}},
};

// The tengu family's types under other types, with the look of type 243 plus an offset.
constexpr int kIsshokuTenguLookType = 243;
struct IsshokuTenguRow {
    std::uint16_t type;
    int sourceType;
    int lookOffset;
    game::FixedCharaName name;
};
// Each offset equals sourceType minus 243, so a remake has the look offset of its own source: 359
// comes from 245 and uses offset 2.
constexpr IsshokuTenguRow kIsshokuTenguRows[] = {
    {350, 243, 0, {"カラス天狗"}},
    {358, 244, 1, {"ハヤブサ天狗"}},
    {359, 245, 2, {"イヌワシ天狗"}},
};

// Type 360 is ンドゥバ at a level and look of the floor number, with a name of it.
constexpr int kIsshokuChiefType = 360;
constexpr std::uint16_t kIsshokuChiefFamily = 91;
constexpr int kIsshokuChiefLookType = 209;
constexpr std::uint8_t kIsshokuChiefSleep = 124;
struct IsshokuChiefRow {
    std::uint16_t floor;
    std::uint16_t level;
    int lookOffset;
    // Empty: the name is left.
    game::FixedCharaName name;
};
// These are the floors where the monster table places type 360; a new placement there needs a row
// here, or it gets level 1 and no name. The look offset follows the level, not the floor: floor 22
// has level 20 and offset 1, floor 17 has level 30 and offset 2.
constexpr IsshokuChiefRow kIsshokuChiefRows[] = {
    {17, 30, 2, {"ンドゥバみそじ"}}, {18, 88, 6, {"ンドゥバべいじゅ"}}, {19, 90, 7, {"ンドゥバそつじゅ"}},
    {22, 20, 1, {"ンドゥバはたち"}}, {24, 99, 8, {"ンドゥバはくじゅ"}}, {32, 77, 5, {"ンドゥバきじゅ"}},
    {38, 60, 3, {"ンドゥバかんれき"}}, {40, 70, 4, {"ンドゥバこき"}},   {4, 1, 0, {"ンドゥバ"}},
};
constexpr IsshokuChiefRow kIsshokuChiefOtherFloor{0, 1, 0, {""}};

// Returns a reference into constant data, so the row and its name outlive the call. Floor 24 gives
// level 99; floor 25 has no row and gives the fallback, level 1 with an empty name.
const IsshokuChiefRow& IsshokuChiefOn(std::uint16_t floorNumber) {
    const auto row = std::ranges::find(kIsshokuChiefRows, floorNumber, &IsshokuChiefRow::floor);
    return row != std::end(kIsshokuChiefRows) ? *row : kIsshokuChiefOtherFloor;
}

// Overwrites routine words in a record that is already loaded, so it has to run after Load. Type
// 179 falls in 178 to 180 and takes three borrows; type 209 takes routine 0 alone.
void BorrowIsshokuRoutines(MonsterStatusAll& status, int type) {
    for (const IsshokuBorrowRow& row : kIsshokuBorrowRows) {
        if (type < row.firstType || type > row.lastType) continue;
        for (const hack::Borrow& borrow : row.borrows) {
            if (borrow.copy != nullptr) (status.*borrow.copy)(Monster(borrow.sourceType));
        }
    }
}

void SetIsshokuRoutine18(MonsterStatusAll& status) { status.Status().Set(IsshokuRec::kRoutine18, kIsshokuRoutine18); }

// ---- The monster hook.

// The name the monster type takes on this floor number; empty for none.
std::string_view IsshokuNameOf(std::uint32_t type, std::uint16_t floorNumber) {
    // Checked first because this name depends on the floor; the names below depend on the type
    // alone.
    if (type == kIsshokuChiefType) return IsshokuChiefOn(floorNumber).name.Text();
    const auto kaen = std::ranges::find(kIsshokuKaenRows, type, &IsshokuKaenRow::type);
    if (kaen != std::end(kIsshokuKaenRows)) return kaen->name.Text();
    const auto tengu = std::ranges::find(kIsshokuTenguRows, type, &IsshokuTenguRow::type);
    if (tengu != std::end(kIsshokuTenguRows)) return tengu->name.Text();
    return {};
}

// ---- The floor jump.

constexpr std::uint16_t kIsshokuJumpFloor = 44;
constexpr std::uint16_t kIsshokuLastFloor = 99;

// ---- Floor start.

// Weapons, shields, bracelets, arrows, stones, rice balls, grass, scrolls,
// table 8, staffs, pots, Ereki boxes, gitan, table 13, circuits.
constexpr std::array<std::uint16_t, 15> kIsshokuCategoryWeights{19, 19, 5, 5, 6, 10, 53, 50, 0, 30, 23, 0, 20, 0, 0};

// Placeholder for words given no value in this row; only words 5, 11 and 12 of section 4 carry
// one: 0, 0 and 32.
constexpr std::uint16_t kIsshokuKeep = game::kKeepRowWord;
constexpr std::array<std::uint16_t, 17> kIsshokuSection4Row{
    kIsshokuKeep, kIsshokuKeep, kIsshokuKeep, kIsshokuKeep, kIsshokuKeep, 0,            kIsshokuKeep, kIsshokuKeep,
    kIsshokuKeep, kIsshokuKeep, kIsshokuKeep, 0,            32,           kIsshokuKeep, kIsshokuKeep, kIsshokuKeep,
    kIsshokuKeep};

struct IsshokuSection3Band {
    game::FloorRange floors;
    // Words not listed become 0, so {10} means 10 followed by sixteen zeros.
    std::array<std::uint16_t, 17> row;
};
// The bands join without a gap from floor 1 to 99. Floor 20 falls in 17 to 33 and gets word 0 =
// 10, word 2 = 2, word 3 = 3 and word 10 = 1; from floor 44 on, word 1 alone is set.
constexpr IsshokuSection3Band kIsshokuSection3Bands[] = {
    {{1, 1}, {10}},
    {{2, 7}, {10, 0, 0, 1}},
    {{8, 16}, {10, 0, 1, 2}},
    {{17, 33}, {10, 0, 2, 3, 0, 0, 0, 0, 0, 0, 1}},
    {{34, 43}, {10, 1, 3, 4, 0, 0, 0, 0, 0, 0, 2}},
    {{44, 99}, {0, 10}},
};
constexpr std::array<std::uint16_t, 17> kIsshokuSection3OtherRow{};

// The first band that holds the floor wins; floor 0 or one above 99 gets the all-zero row.
const std::array<std::uint16_t, 17>& IsshokuSection3RowOn(std::uint16_t floorNumber) {
    const auto band = std::ranges::find_if(
        kIsshokuSection3Bands, [floorNumber](const IsshokuSection3Band& b) { return b.floors.Holds(floorNumber); });
    return band != std::end(kIsshokuSection3Bands) ? band->row : kIsshokuSection3OtherRow;
}

constexpr std::uint16_t kIsshokuFloorByte15C0 = 99;

}  // namespace

// Builds records in one work buffer that is reused: load a base, edit it, store it under the
// target type. Load must come first in each round, since it replaces what the previous round left.
// The remakes are stored after the loop over enemy types, so a type handled by both ends up with
// its remake.
void VeyraHackIsshokuSokuhatsu::Cds1MonsterStatus() {
    MonsterStatusAll work;
    const Data::Array<int> enemies = game::GetEnemyMonsterIds();
    for (std::uint32_t k = 0; k < enemies.size(); ++k) {
        const Monster key(enemies[k]);
        work.Load(key, game::DataSource::kPristine);
        BorrowIsshokuRoutines(work, enemies[k]);
        // Set after the borrows, so the shared word stands whatever they copied.
        SetIsshokuRoutine18(work);
        ChangeMonsterStatusAll(key, work);
    }
    for (const IsshokuKaenRow& row : kIsshokuKaenRows) {
        work.Load(Monster(kIsshokuKaenFamily, row.level), game::DataSource::kPristine);
        SetIsshokuRoutine18(work);
        work.CopyLookFromWithOffset(Monster(kIsshokuKaenLookType), row.lookOffset);
        ChangeMonsterStatusAll(Monster(row.type), work);
    }
    // One row is picked for the present floor, so the record of type 360 can differ from floor to
    // floor. ObjConvertMonster looks up the same floorIndex, which keeps the name in step with the
    // level.
    const IsshokuChiefRow& chief = IsshokuChiefOn(game::TheGameSnapshot().floorIndex);
    work.Load(Monster(kIsshokuChiefFamily, chief.level), game::DataSource::kPristine);
    SetIsshokuRoutine18(work);
    hack::SetSleepBytes(work, {kIsshokuChiefSleep, kIsshokuChiefSleep, kIsshokuChiefSleep});
    work.CopyLookFromWithOffset(Monster(kIsshokuChiefLookType), chief.lookOffset);
    ChangeMonsterStatusAll(Monster(kIsshokuChiefType), work);
    for (const IsshokuTenguRow& row : kIsshokuTenguRows) {
        work.Load(Monster(row.sourceType), game::DataSource::kPristine);
        work.CopyLookFromWithOffset(Monster(kIsshokuTenguLookType), row.lookOffset);
        work.CopyRoutine0From(Monster(hack::kMamulType));
        SetIsshokuRoutine18(work);
        ChangeMonsterStatusAll(Monster(row.type), work);
    }
}

VeyraHackIsshokuSokuhatsu::Mask VeyraHackIsshokuSokuhatsu::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // A marked monster was handled in an earlier pass; leaving early keeps its name from being set
    // again and a second mark from being added.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const Monster look = game::MonsterOfCharaLook(obj);
    const std::string_view name =
        IsshokuNameOf(game::MonsterIdOfFamilyLevel(look.kind, look.level), game::TheGameSnapshot().floorIndex);
    if (!name.empty()) game::SetCharaName(obj, name);
    // Runs for renamed and other monsters alike, with no text to add, and follows SetCharaName so
    // that the mark goes onto the final name.
    return game::AppendCharaNameText(obj, {}, true);
}

VeyraHackIsshokuSokuhatsu::Mask VeyraHackIsshokuSokuhatsu::ObjConvertDungeonState(ObjView obj, GameAddress) {
    if (!hack::TurnCounterChanged() || game::TheGameSnapshot().currentFloor != kIsshokuJumpFloor) return 0;
    obj.Set(DungeonStateRecord::kFloorIndex, kIsshokuLastFloor);
    // The snapshot is changed along with the record, so later readers of floorIndex, such as the
    // section 3 and type 360 lookups, get 99.
    game::TheGameSnapshot().floorIndex = kIsshokuLastFloor;
    return WriteBack::kFloorChange | WriteBack::kSkipKindSync;
}

void VeyraHackIsshokuSokuhatsu::Cds1Item() { game::SetSection1WeightRows(kIsshokuCategoryWeights); }

void VeyraHackIsshokuSokuhatsu::Cds1Map() {
    game::FillSection4Rows(kIsshokuSection4Row);
    game::FillSection3Rows(IsshokuSection3RowOn(game::TheGameSnapshot().floorIndex));
}

void VeyraHackIsshokuSokuhatsu::Cds1MonsterSetting() {
    game::SetFloorByte15C0(kIsshokuFloorByte15C0);
    ClearFloorByte15BC();
}

}  // namespace hacks
