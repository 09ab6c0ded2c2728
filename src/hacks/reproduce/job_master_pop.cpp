// JobMaster's item and monster tables, and the monster hook that names and
// marks the metal monsters and hands job scrolls to shopkeepers and golden
// mamuls.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/reproduce/job_master.h"

namespace hacks {

namespace job_master_pop {
namespace {

using item_pop_rows::Add;
using item_pop_rows::AddOnAllFloors;
using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;
using item_pop_rows::PopPercent;
using item_pop_rows::Remove;
using monster_rows::Holding;

// --- Items.

// Item pop types.
using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kGrassFloorTable;
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kWeaponShop;
using item_pop_tables::kShieldShop;
using item_pop_tables::kScrollShop;
using item_pop_tables::kGrassShop;
constexpr int kAll = kAllItemTables;

// The job scrolls of the hack's custom items.
constexpr std::uint16_t kTenshoku = 228;
// These kind numbers are written out again in kJobScrollRows in job_master_setup.cpp, and 253 and
// 248 also as materials in kJobExpSealRows there, so a number changed here has to change there
// too.
constexpr std::uint16_t kJouiTenshoku = 251;
constexpr std::uint16_t kJobSenshi = 229;
constexpr std::uint16_t kJobMahoutsukai = 250;
constexpr std::uint16_t kJobSouryo = 232;
constexpr std::uint16_t kJobShounin = 239;
constexpr std::uint16_t kJobBudouka = 240;
constexpr std::uint16_t kJobMamonotsukai = 241;
constexpr std::uint16_t kJobOugonmamuru = 242;
constexpr std::uint16_t kJobKeiken = 253;
constexpr std::uint16_t kJobKeiken2 = 248;

// The pop numbers of the two job-change scrolls on the floors and of both
// in the scroll shop.
struct JobMasterScrollPops {
    std::uint16_t tenshoku;
    std::uint16_t jouiTenshoku;
    std::uint16_t shop;
};
constexpr std::uint8_t kJobMasterScarceScrollDungeon = 16;
// Chosen when the snapshot's dungeonType is 16; any other type takes 30, 20 and 300 for the same
// three fields.
constexpr JobMasterScrollPops kScarceScrollPops{20, 15, 200};
constexpr JobMasterScrollPops kUsualScrollPops{30, 20, 300};

// The last floor of the early entries.
constexpr std::uint16_t kJobMasterEarlyLastFloor = 10;

// The edits in order, over the dungeon's own tables.
constexpr auto JobMasterItemRows(JobMasterScrollPops pops) {
    constexpr std::uint16_t kLast = kJobMasterEarlyLastFloor;
    // Order matters where two rows touch one kind: PopNumber<5> addresses 354 before ChangeKind
    // turns it into 16, and the other way round it would look for a kind already renamed. Kind 158
    // is listed twice for each of its tables with different numbers, for example 50 and 12 on the
    // grass floors. kJobOugonmamuru has no row here; in this file it comes from the held item draw
    // of type 204. Kinds 38, 60, 187, 15, 18 and 16 are the ones Init registers custom items
    // under.
    return std::to_array<ItemPopRow>({
        PopPercent<20>(kAll, 25),
        PopPercent<50>(kAll, 10),
        AddOnAllFloors(kWeaponFloorTable, 38, 5), AddOnAllFloors(kNormalShop, 38, 5),
        AddOnAllFloors(kWeaponShop, 38, 5),
        Add(kWeaponFloorTable, 37, 1, kLast, 20), Add(kNormalShop, 37, 1, kLast, 20),
        Add(kWeaponShop, 37, 1, kLast, 20),
        PopPercent<50>(kAll, 71),
        Remove(kAll, 68),
        AddOnAllFloors(kShieldFloorTable, 60, 10), AddOnAllFloors(kNormalShop, 60, 10),
        AddOnAllFloors(kShieldShop, 60, 10),
        Add(kShieldFloorTable, 46, 1, kLast, 100), Add(kNormalShop, 46, 1, kLast, 50),
        Add(kShieldShop, 46, 1, kLast, 50),
        Remove(kAll, 182), Remove(kAll, 169), Remove(kAll, 170),
        ChangeKind(kAll, 166, kJobKeiken), ChangeKind(kAll, 167, kJobKeiken2),
        AddOnAllFloors(kGrassFloorTable, 187, 4), AddOnAllFloors(kNormalShop, 187, 100),
        AddOnAllFloors(kGrassShop, 187, 100),
        AddOnAllFloors(kGrassFloorTable, 15, 17), AddOnAllFloors(kNormalShop, 15, 17),
        AddOnAllFloors(kGrassShop, 15, 17),
        AddOnAllFloors(kGrassFloorTable, 18, 5), AddOnAllFloors(kNormalShop, 18, 5), AddOnAllFloors(kGrassShop, 18, 5),
        Add(kGrassFloorTable, 158, 1, kLast, 50), Add(kGrassFloorTable, 158, 1, kLast, 12),
        Add(kNormalShop, 158, 1, kLast, 290), Add(kNormalShop, 158, 1, kLast, 200),
        Add(kGrassShop, 158, 1, kLast, 200), Add(kGrassShop, 158, 1, kLast, 120),
        Remove(kAll, 216), Remove(kAll, 217), Remove(kAll, 222),
        AddOnAllFloors(kScrollFloorTable, kTenshoku, pops.tenshoku),
        AddOnAllFloors(kScrollFloorTable, kJouiTenshoku, pops.jouiTenshoku),
        AddOnAllFloors(kScrollFloorTable, kJobSenshi, 10), AddOnAllFloors(kScrollFloorTable, kJobMahoutsukai, 10),
        AddOnAllFloors(kScrollFloorTable, kJobSouryo, 10), AddOnAllFloors(kScrollFloorTable, kJobShounin, 10),
        AddOnAllFloors(kScrollFloorTable, kJobBudouka, 10), AddOnAllFloors(kScrollFloorTable, kJobMamonotsukai, 10),
        AddOnAllFloors(kScrollShop, kTenshoku, pops.shop),
        AddOnAllFloors(kScrollShop, kJouiTenshoku, pops.shop),
        AddOnAllFloors(kScrollShop, kJobSenshi, 50), AddOnAllFloors(kScrollShop, kJobMahoutsukai, 50),
        AddOnAllFloors(kScrollShop, kJobSouryo, 50), AddOnAllFloors(kScrollShop, kJobShounin, 50),
        AddOnAllFloors(kScrollShop, kJobBudouka, 50), AddOnAllFloors(kScrollShop, kJobMamonotsukai, 50),
        AddOnAllFloors(kScrollShop, kJobKeiken, 25),
        PopNumber<5>(kAll, 354),
        ChangeKind(kAll, 354, 16),
        Remove(kAll, 395),
    });
}
// Both variants are built at compile time and live as long as the program, so the spans
// SetItemPopControlData makes of them cannot dangle.
constexpr auto kJobMasterScarceScrollItemRows = JobMasterItemRows(kScarceScrollPops);
constexpr auto kJobMasterUsualScrollItemRows = JobMasterItemRows(kUsualScrollPops);

// --- Monsters, by type id.

// The golden mamuls leave the dungeon's rows, for the deep rows below.
constexpr std::uint16_t kJobMasterRemovedMonsters[] = {203, 204};
constexpr std::uint32_t kJobMasterMonsterExtra = 1;
constexpr MonsterPopRow JobMasterMonster(std::uint16_t typeId, std::uint16_t firstFloor, std::uint16_t lastFloor,
                                         std::uint8_t weight) {
    return {typeId, firstFloor, lastFloor, weight, kJobMasterMonsterExtra};
}
// Type 204 gets weight 1 on floors 55 to 60, 3 on 75 to 79, 5 on 90 to 94 and 10 on 95 to 99, with
// no row for the floors between those bands. Type 203 is removed and gets no row back. A last
// floor of 9999 serves as an open end.
constexpr MonsterPopRow kJobMasterMonsterRows[] = {
    JobMasterMonster(204, 55, 60, 1),  JobMasterMonster(204, 75, 79, 3),     JobMasterMonster(204, 90, 94, 5),
    JobMasterMonster(204, 95, 99, 10), JobMasterMonster(334, 23, 9999, 3),   JobMasterMonster(336, 51, 9999, 3),
    JobMasterMonster(338, 91, 9999, 1), JobMasterMonster(202, 94, 9999, 10),
};
constexpr bool JobMasterMonsterIs(std::uint16_t typeId, std::uint16_t family, std::uint16_t level) {
    return game::MonsterIdOfFamilyLevel(family, level) == typeId;
}
// The tables hold type ids as plain numbers; this stops the build if the index table no longer
// maps these families and levels to them. The held item types 166, 167 and 168 are not covered, so
// they need a check by hand when that table changes.
static_assert(JobMasterMonsterIs(203, 89, 1) && JobMasterMonsterIs(204, 89, 2) && JobMasterMonsterIs(334, 139, 1) &&
              JobMasterMonsterIs(336, 141, 1) && JobMasterMonsterIs(338, 143, 1) && JobMasterMonsterIs(202, 88, 3));
// The pot thief keeps some weight.
constexpr game::Monster kJobMasterPotThief{123, 1};

// --- The monster hook, by type id.

// The metal monsters by the look they show.
struct JobMasterLookName {
    std::uint32_t lookType;
    // Shift-JIS.
    std::string_view name;
    // Without a value kByte497 is left as it is, which differs from a colour of 0.
    std::optional<std::uint8_t> colour;
};
constexpr JobMasterLookName kJobMasterLookNames[] = {
    {334, "メタルスライム", std::nullopt},
    {336, "はぐれメタル", std::nullopt},
    {338, "メタルキング", 182},
};

// Held items by the monster's own type: its rows in order, the first whose
// holding matches and whose draw r(256) falls below its chance gives its item.
struct JobMasterHeldDraw {
    std::uint32_t type;
    // What the monster must be holding before the draw: a kNothing row cannot replace an item,
    // while a kSomething row does nothing else.
    Holding holding;
    // Out of 256, so 64 is one chance in four and 4 is one in 64; at kAlways or above no random
    // number is drawn.
    std::uint16_t chanceOf256;
    std::uint16_t kind;
    std::int32_t number = 0;
};
// Row order decides the real odds when a type has two rows. A 334 that holds something gets the
// gitan pile in 128 of 256 cases; the second row is drawn only after that misses, so the scroll
// comes in 1/2 x 1/2 = 1/4 of cases and the old item stays in the last quarter.
constexpr JobMasterHeldDraw kJobMasterHeldDraws[] = {
    {166, Holding::kNothing, 64, kJobKeiken},
    {167, Holding::kNothing, 128, kJobKeiken},
    {168, Holding::kAny, monster_rows::kAlways, kJobKeiken2},
    {204, Holding::kAny, 4, kJobOugonmamuru},
    {334, Holding::kSomething, 128, game::ItemKind::kGitanPile, 5000},
    {334, Holding::kSomething, 128, kJobKeiken},
};

// The metal mark by the monster's own type, with a speed (0: kept).
struct JobMasterMetal {
    std::uint32_t type;
    std::int16_t speed = 0;
};
constexpr JobMasterMetal kJobMasterMetals[] = {{334}, {336}, {338, 8}};

std::uint32_t JobMasterTypeOf(const game::Monster& monster) {
    return game::MonsterIdOfFamilyLevel(monster.kind, monster.level);
}

bool HoldingMatches(Holding holding, game::ConstObjView monster) {
    if (holding == Holding::kAny) return true;
    // For kNothing the right side is true and the held address must be zero; for kSomething it is
    // false and the address must be set.
    return game::GetCharaHeldItemAddress(monster).IsZero() == (holding == Holding::kNothing);
}

// Walks the rows in table order and stops at the first that gives an item. A row of another type,
// with the wrong holding or with a missed draw is passed over, and a later row that fits draws
// afresh.
void GiveJobMasterHeldItem(game::ObjView monster, std::uint32_t type) {
    for (const JobMasterHeldDraw& draw : kJobMasterHeldDraws) {
        if (draw.type != type || !HoldingMatches(draw.holding, monster)) continue;
        // The kAlways test comes first so that a certain row uses up no random number.
        if (draw.chanceOf256 < monster_rows::kAlways && game::GetRandomBelow(256) >= draw.chanceOf256) continue;
        game::SetCharaHeldItemKindMain(draw.kind, game::ItemRecord::kFlagIdentified, draw.number, monster);
        return;
    }
}

}  // namespace
}  // namespace job_master_pop

// The two tables differ only in the three numbers of JobMasterScrollPops; the other edits are
// shared.
void VeyraHackJobMaster::SetItemPopControlData() {
    using namespace job_master_pop;
    const bool scarce = game::TheGameSnapshot().dungeonType == kJobMasterScarceScrollDungeon;
    SetItemPopDataEdited(itemPop, scarce ? std::span<const ItemPopRow>(kJobMasterScarceScrollItemRows)
                                         : std::span<const ItemPopRow>(kJobMasterUsualScrollItemRows));
}

// Removal has to come after the defaults are loaded and before the new rows are appended:
// appending first would lose the deep rows of 204, as that type is among those removed.
void VeyraHackJobMaster::SetMonsterPopControlData() {
    using namespace job_master_pop;
    SetMonsterPopDataDefault(monsterPop);
    for (const std::uint16_t type : kJobMasterRemovedMonsters) monsterPop.Remove(game::Monster(int{type}));
    AppendMonsterRows(monsterPop, kJobMasterMonsterRows);
    monsterPop.ChangePopNum(kJobMasterPotThief, PopNumAtLeast<5>);
}

// Names go by the look, while held item, mark and speed go by the monster's own type. One that
// merely looks like a 334 gets the name but neither the draws nor the mark. The returned mask
// joins what the metal mark and the name change report.
VeyraHackJobMaster::Mask VeyraHackJobMaster::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace job_master_pop;
    // Gate for everything below: for a monster whose name is already marked nothing is drawn
    // again, so the held item odds do not pile up from call to call.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint32_t lookType = JobMasterTypeOf(game::MonsterOfCharaLook(obj));
    for (const JobMasterLookName& row : kJobMasterLookNames) {
        if (row.lookType != lookType) continue;
        game::SetCharaName(obj, row.name);
        if (row.colour) obj.Set(game::CharaRecord::kByte497, *row.colour);
    }
    const std::uint32_t type = JobMasterTypeOf(game::MonsterOfChara(obj));
    GiveJobMasterHeldItem(obj, type);
    Mask mask = 0;
    for (const JobMasterMetal& metal : kJobMasterMetals) {
        if (metal.type != type) continue;
        mask |= game::SetCharaPair148On(obj);
        if (metal.speed != 0) game::SetCharaSpeed(obj, metal.speed);
    }
    // Done after SetCharaName, since it works on the name that call may just have replaced.
    return mask | game::AppendCharaNameText(obj, {}, true);
}

}  // namespace hacks
