// ItemPlus and ItemPlusHard: the hero's slowness, the item rules, the
// floor-start patches and the pop tables.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/data_array.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/item/item_plus.h"

namespace hacks {

namespace item_plus_rows {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// ---- The hero.
constexpr auto kSlowCounter = CharaRecord::StatusCounterAt(418);
// An upper limit, not a fixed duration: shorter slowness runs out as usual.
constexpr std::uint16_t kHeroSlowTurns = 5;

// ---- Scrolls that hold the kind number of ねだやし are rebuilt plain.
enum class RebuildWhen : std::uint8_t { kEveryCall, kNewTurn };
// A scroll matches when its own kind is the one given here and its written kind is kNedayashiKind.
struct RebuiltScroll {
    std::uint16_t kind;
    RebuildWhen when;
};
constexpr std::uint16_t kNedayashiKind = 200;
// Kind 225 is checked only on calls where the turn counter has changed, kind 215 on every call.
constexpr RebuiltScroll kRebuiltScrolls[] = {{225, RebuildWhen::kNewTurn}, {215, RebuildWhen::kEveryCall}};

// ---- New items that may turn into another kind.
enum class RollWhen : std::uint8_t { kAlways, kFloorStart };
// One possible change of a new item. The odds are compared with a byte draw, so 64 means 64 in
// 256, or one in four.
struct KindRoll {
    std::uint16_t kind;
    std::uint16_t becomes;
    std::uint32_t odds;  // in 256
    RollWhen when;
};
// The search stops at the first row of a kind, so a second row for the same kind would have no
// effect. Only one roll is made per item: a 147 that becomes 153 (25 in 256, about 10%) is not
// looked up again.
constexpr KindRoll kKindRolls[] = {
    {147, 153, 25, RollWhen::kFloorStart}, {148, 152, 25, RollWhen::kFloorStart},
    {154, 155, 32, RollWhen::kAlways},     {359, 374, 85, RollWhen::kAlways},
    {366, 377, 64, RollWhen::kAlways},     {389, 402, 51, RollWhen::kAlways},
};

// ---- Seal capacities and base strengths by column (ItemPlus, Hard).
constexpr std::size_t kColumns = 2;
// A capacity or strength the column leaves alone.
constexpr std::uint16_t kKept = 0;
// The value array is indexed by the ItemPlusColumn, first ItemPlus, then Hard.
struct KindValues {
    std::uint16_t kind;
    std::array<std::uint16_t, kColumns> value;
};
// Kind 26 gets capacity 5 in ItemPlus and keeps its own in Hard. Kind 60 is missing because
// RebuildRasen sets its capacity.
constexpr KindValues kSealCapacities[] = {
    {13, {5, 5}}, {24, {5, 5}}, {26, {5, kKept}}, {69, {5, 5}}, {73, {5, 5}}, {75, {5, 5}}, {61, {7, 7}},
};
// kKept has no meaning in this table: ConvertItemPlus writes the value without testing it, so a 0
// would be set as a strength of 0.
constexpr KindValues kBaseStrengths[] = {
    {2, {6, 6}},   {3, {12, 10}}, {5, {13, 12}}, {6, {18, 18}}, {24, {10, 6}}, {25, {15, 15}}, {31, {9, 5}},
    {39, {18, 18}}, {45, {4, 4}}, {58, {8, 8}},  {59, {6, 6}},  {60, {7, 7}},  {61, {9, 9}},   {73, {21, 21}},
};

// ラセン風魔の盾: rebuilt with its own seal when new, its prices on every new turn.
constexpr std::uint16_t kRasenKind = 60;
constexpr std::uint16_t kRasenCapacity = 5;
// Equals both columns of kind 60 in kBaseStrengths. If they differed, the turn step of
// ConvertItemPlus would overwrite this value.
constexpr std::uint16_t kRasenStrength = 7;
constexpr std::uint8_t kRasenSeal = 65;
constexpr std::int64_t kRasenBuyPrice = 8200;
constexpr std::int64_t kRasenSellPrice = 100;

// Returns null for a kind without a row, so callers must test the result. The pointer leads into
// the constant table and stays valid.
const KindValues* RowOfKind(std::span<const KindValues> rows, std::uint16_t kind) {
    const auto row = std::ranges::find(rows, kind, &KindValues::kind);
    return row == rows.end() ? nullptr : &*row;
}

// Called on an item that already is of this kind, so the kind change serves as a reset before the
// rest is set. The capacity must be written before the seal is added, because the add depends on
// it, and the bits are rebuilt last, from the finished seals.
void RebuildRasen(game::ObjView item) {
    game::ChangeItemKind(item, kRasenKind);
    item.Set(ItemRecord::kSealCapacity, kRasenCapacity);
    game::SetItemBaseStrength(item, kRasenStrength);
    // Into the first empty slot while the count is below the capacity.
    game::AddSeal(item, kRasenSeal);
    game::RebuildSealBits(item);
}

// ---- The script bytes of two monster routines, the same at both sites.
constexpr game::DataOffset kScriptSites[] = {game::DataOffset{0x11D44}, game::DataOffset{0x11D71}};
// The list has 25 bytes and the two sites lie 0x2D = 45 bytes apart, so the two writes do not
// overlap. A longer list must stay within that distance.
const Data::Array<std::uint8_t>& ScriptBytes() {
    static const Data::Array<std::uint8_t> bytes{0x21, 0xB8, 0x01, 0x00, 0x01, 0x15, 0x12, 0xB8, 0x01,
                                                 0x00, 0x03, 0x41, 0x08, 0x00, 0xFF, 0x1F, 0xB8, 0x01,
                                                 0x00, 0x02, 0x22, 0xB8, 0x01, 0x00, 0x04};
    return bytes;
}

// ---- Monster statuses.
constexpr RatedDrop kDrops[] = {
    {184, 142, 24}, {185, 142, 24}, {186, 142, 24}, {196, 129, 24}, {197, 130, 24}, {198, 145, 24}, {199, 145, 24},
};
// The same type is also added to the floors 17-19 by kAddedMonsters.
constexpr int kHoneyType = 174;

// ---- Pop tables.
struct MovedMonster {
    // The default value of this field is what marks a row that only adds.
    game::Monster removed;  // {kind 0, level 0}: nothing removed
    std::span<const MonsterPopRow> rows;
};
// Each row gives type, first floor, last floor and weight: type 173 appears on floors 31-35 with
// weight 5. Floors between the bands, such as 36-38, get no row from this list.
constexpr MonsterPopRow kMoved173[] = {{173, 31, 35, 5}, {173, 39, 40, 7}, {173, 44, 46, 5}, {173, 50, 52, 5}};
constexpr MonsterPopRow kMoved176[] = {{176, 31, 35, 10}, {176, 39, 40, 10}};
constexpr MonsterPopRow kMoved194[] = {{194, 22, 24, 20}};
constexpr MonsterPopRow kMoved211[] = {{211, 31, 35, 3}, {211, 39, 52, 3}};
constexpr MonsterPopRow kMoved212[] = {{212, 56, 60, 5}, {212, 63, 65, 10}};
constexpr MonsterPopRow kMoved213[] = {{213, 68, 70, 4}, {213, 73, 75, 4}, {213, 76, 78, 3},
                                       {213, 82, 83, 3}, {213, 91, 93, 3}, {213, 97, 99, 3}};
constexpr MonsterPopRow kMoved215[] = {{215, 31, 35, 10}, {215, 39, 40, 10}};
constexpr MonsterPopRow kMoved225[] = {{225, 41, 43, 10}, {225, 47, 49, 10}};
constexpr MonsterPopRow kMoved242[] = {{242, 26, 30, 10}, {242, 36, 38, 13}};
constexpr MonsterPopRow kMoved247[] = {{247, 41, 43, 10}, {247, 47, 49, 10}};
// Equal first and last floors make a band of one floor: weight 10 on floor 22, then 20 on floors
// 23-24.
constexpr MonsterPopRow kMoved250[] = {{250, 22, 22, 10}, {250, 23, 24, 20}};
constexpr MonsterPopRow kMoved258[] = {{258, 31, 35, 10}, {258, 39, 40, 10}};
constexpr MonsterPopRow kMoved263[] = {{263, 36, 40, 2}, {263, 47, 52, 5}};
constexpr MonsterPopRow kMoved266[] = {{266, 41, 43, 10}, {266, 47, 49, 10}};
constexpr MonsterPopRow kMoved273[] = {{273, 31, 35, 10}, {273, 39, 40, 10}};
constexpr MonsterPopRow kMoved280[] = {{280, 41, 52, 10}};
constexpr MonsterPopRow kMoved281[] = {{281, 87, 99, 10}};
constexpr MonsterPopRow kMoved284[] = {{284, 41, 43, 10}, {284, 47, 49, 10}};
constexpr MonsterPopRow kMoved287[] = {{287, 24, 30, 10}, {287, 36, 38, 10}};
constexpr MonsterPopRow kMoved291[] = {{291, 31, 35, 10}, {291, 39, 40, 10}};
constexpr MonsterPopRow kMoved293[] = {{293, 20, 20, 10}, {293, 21, 22, 20}};
constexpr MonsterPopRow kMoved315[] = {{315, 21, 23, 10}};
constexpr MonsterPopRow kMoved316[] = {{316, 79, 81, 10}, {316, 84, 99, 10}};
constexpr MonsterPopRow kMoved324[] = {{324, 41, 52, 10}};
// These rows come on top of the defaults, with no monster removed in exchange.
constexpr MonsterPopRow kAddedMonsters[] = {
    {174, 17, 19, 10}, {190, 9, 11, 10}, {191, 23, 25, 10}, {192, 31, 35, 10}, {192, 39, 40, 10},
};
// Pairs each monster taken out of the default table with the rows that are appended for it. The
// last entry has an empty monster, so its rows are appended without a removal.
constexpr MovedMonster kMovedMonsters[] = {
    {{76, 3}, kMoved173},  {{78, 2}, kMoved176},  {{84, 2}, kMoved194},  {{92, 2}, kMoved211},
    {{92, 3}, kMoved212},  {{92, 4}, kMoved213},  {{93, 2}, kMoved215},  {{98, 3}, kMoved225},
    {{103, 3}, kMoved242}, {{105, 2}, kMoved247}, {{106, 2}, kMoved250}, {{108, 4}, kMoved258},
    {{110, 2}, kMoved263}, {{111, 2}, kMoved266}, {{113, 2}, kMoved273}, {{115, 3}, kMoved280},
    {{115, 4}, kMoved281}, {{117, 2}, kMoved284}, {{118, 2}, kMoved287}, {{119, 3}, kMoved291},
    {{120, 2}, kMoved293}, {{128, 2}, kMoved315}, {{128, 3}, kMoved316}, {{131, 2}, kMoved324},
    {{}, kAddedMonsters},
};

constexpr std::uint16_t kRemovedTrap = 36;
constexpr TrapRow kAddedTraps[] = {{38, 1, 99, 10}};

using item_pop_rows::ChangeKind;
using item_pop_rows::PopNumber;
// Floor and shop tables get separate numbers for the same kind. The ChangeKind rows read from,
// then to: 34 becomes 10, and 103, 105 and 99 all become 162. No kind is both a source and a
// target, and none of the PopNumber kinds is changed, so the order of the rows does not matter;
// keep it that way when adding one.
constexpr ItemPopRow kItemEdits[] = {
    PopNumber<27>(kFloorItemTables, 26), PopNumber<13>(kShopItemTables, 26),
    PopNumber<33>(kFloorItemTables, 13), PopNumber<27>(kShopItemTables, 13),
    PopNumber<40>(kFloorItemTables, 22), PopNumber<10>(kShopItemTables, 22),
    PopNumber<40>(kFloorItemTables, 31), PopNumber<25>(kShopItemTables, 31),
    PopNumber<27>(kFloorItemTables, 25), PopNumber<10>(kShopItemTables, 25),
    PopNumber<33>(kFloorItemTables, 7),  PopNumber<25>(kShopItemTables, 7),
    PopNumber<27>(kFloorItemTables, 39), PopNumber<7>(kShopItemTables, 39),
    PopNumber<33>(kFloorItemTables, 14), PopNumber<23>(kShopItemTables, 14),
    ChangeKind(kAllItemTables, 34, 10),   ChangeKind(kAllItemTables, 27, 24),   ChangeKind(kAllItemTables, 32, 24),
    ChangeKind(kAllItemTables, 64, 45),   ChangeKind(kAllItemTables, 68, 51),   ChangeKind(kAllItemTables, 71, 58),
    ChangeKind(kAllItemTables, 65, 59),   ChangeKind(kAllItemTables, 54, 60),   ChangeKind(kAllItemTables, 94, 81),
    ChangeKind(kAllItemTables, 95, 82),   ChangeKind(kAllItemTables, 98, 88),   ChangeKind(kAllItemTables, 103, 162),
    ChangeKind(kAllItemTables, 105, 162), ChangeKind(kAllItemTables, 99, 162),  ChangeKind(kAllItemTables, 222, 218),
    ChangeKind(kAllItemTables, 390, 215), ChangeKind(kAllItemTables, 401, 215),
};

// ---- The staffs of the staff-giving routine's three levels.
const Data::Array<int>& Level1Staffs() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const Data::Array<int> kinds{385, 356, 352, 363, 357};
    return kinds;
}
const Data::Array<int>& Level2Staffs() {
    static const Data::Array<int> kinds{380, 358, 360, 383};
    return kinds;
}
// Kind 360 is in this list and in the level 2 list, so the levels are not disjoint.
const Data::Array<int>& Level3Staffs() {
    static const Data::Array<int> kinds{354, 355, 360, 382, 361, 374};
    return kinds;
}

}  // namespace
}  // namespace item_plus_rows

namespace ipr = item_plus_rows;

// Cuts the counter down to 5 and never raises it: 10 becomes 5, while 3 or 0 returns without a
// write.
VeyraHackItemPlus::Mask VeyraHackItemPlus::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    if (obj[ipr::kSlowCounter] <= ipr::kHeroSlowTurns) return 0;
    obj.Set(ipr::kSlowCounter, ipr::kHeroSlowTurns);
    return game::WriteBack::kCharaBlock;
}

// Works in two steps: first the scroll rebuild, which also applies to old items, then one kind
// roll for new or changed items.
VeyraHackItemPlus::Mask VeyraHackItemPlus::ConvertItemKinds(ObjView obj) {
    using game::ItemRecord;
    bool changed = false;
    for (const ipr::RebuiltScroll& scroll : ipr::kRebuiltScrolls) {
        // Skips only this scroll, so the one checked on every call still gets its turn.
        if (scroll.when == ipr::RebuildWhen::kNewTurn && !hack::TurnCounterChanged()) continue;
        if (obj[ItemRecord::kKind] != scroll.kind || obj[ItemRecord::kWrittenKind] != ipr::kNedayashiKind) continue;
        // The kind number stays the same; the call is made for the rest of the record, which still
        // carries the written kind.
        game::ChangeItemKind(obj, scroll.kind);
        changed = true;
    }
    // An item that is not new ends here, but a rebuild made above must still be reported or it
    // would not be written back.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return changed ? game::WriteBack::kWholeRecord : 0;
    const auto roll = std::ranges::find(ipr::kKindRolls, obj[ItemRecord::kKind], &ipr::KindRoll::kind);
    // The end test must come first, since roll may not be read without a match. The draw comes
    // last, so no random number is spent on an item that cannot change.
    if (roll != std::end(ipr::kKindRolls) && (roll->when == ipr::RollWhen::kAlways || hack::IsFloorStart()) &&
        game::ByteDrawBelow(roll->odds)) {
        game::ChangeItemKind(obj, roll->becomes);
    }
    return game::WriteBack::kWholeRecord;
}

// Handles two separate occasions: capacity and the rebuild of kind 60 for new items, strength and
// prices whenever the turn counter has changed. A new item can go through both in one call.
VeyraHackItemPlus::Mask VeyraHackItemPlus::ConvertItemPlus(ItemPlusColumn column, ObjView obj) {
    using game::ItemRecord;
    const auto at = static_cast<std::size_t>(column);
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        mask = game::WriteBack::kWholeRecord;
        const std::uint16_t kind = obj[ItemRecord::kKind];
        const ipr::KindValues* capacity = ipr::RowOfKind(ipr::kSealCapacities, kind);
        // Two ways to leave the capacity alone: no row for the kind, or kKept in this column.
        if (capacity != nullptr && capacity->value[at] != ipr::kKept) {
            obj.Set(ItemRecord::kSealCapacity, capacity->value[at]);
        }
        if (kind == ipr::kRasenKind) ipr::RebuildRasen(obj);
    }
    // Returns the mask gathered so far, so changes to a new item are reported even when the turn
    // has not moved.
    if (!hack::TurnCounterChanged()) return mask;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const ipr::KindValues* strength = ipr::RowOfKind(ipr::kBaseStrengths, kind);
    if (strength == nullptr) return mask;
    // Setting the strength again on each new turn restores it if something else has altered it.
    // The result tells whether a write is needed.
    bool changed = game::SetItemBaseStrength(obj, strength->value[at]);
    if (kind == ipr::kRasenKind) {
        // The |= always evaluates its right side, so the prices are set even when the strength has
        // changed already. A short-circuit || would skip them.
        changed |= game::SetItemPrices(obj, ipr::kRasenBuyPrice, ipr::kRasenSellPrice, game::kKeepPrice);
    }
    return changed ? mask | game::WriteBack::kWholeRecord : mask;
}

VeyraHackItemPlus::Mask VeyraHackItemPlus::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    // Stored in its own statement because the operands of | have no fixed order of evaluation. The
    // kind has to be settled first, as the capacity and strength rows are looked up by it.
    const Mask kinds = ConvertItemKinds(obj);
    return kinds | ObjConvertItemPlus(obj, ext, objAddress);
}

VeyraHackItemPlus::Mask VeyraHackItemPlus::ObjConvertItemPlus(ObjView obj, ObjExtView, GameAddress) {
    return ConvertItemPlus(ItemPlusColumn::kItemPlus, obj);
}

// Uses the second column: kind 3 gets strength 10 here and 12 in ItemPlus.
VeyraHackItemPlusHard::Mask VeyraHackItemPlusHard::ObjConvertItemPlus(ObjView obj, ObjExtView, GameAddress) {
    return ConvertItemPlus(ItemPlusColumn::kHard, obj);
}

void VeyraHackItemPlus::Cds1MonsterStatus() {
    ChangeDrops(monsterStatus, ipr::kDrops);
    monsterStatus.ChangeSleepWake(ipr::kHoneyType, 0, 0, 0);
}

void VeyraHackItemPlus::Cds1MonsterAttack() {
    for (const game::DataOffset site : ipr::kScriptSites) {
        game::WriteGameByteList(game::DataOffsets{site}, ipr::ScriptBytes());
    }
}

void VeyraHackItemPlus::Cds3MonsterAttack() {
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    // The staged object is not used by name but has to live through this call. As an unnamed
    // temporary it would be gone before the patch starts.
    game::PatchChr27525Random(ipr::Level1Staffs(), ipr::Level2Staffs(), ipr::Level3Staffs());
}

// The reset runs before the dungeon test, so in other dungeons the control data is left reset and
// enabled, with no rows added here.
void VeyraHackItemPlus::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    if (game::TheGameSnapshot().dungeonType != game::kDungeonUraHakuja) return;
    monsterPop.LoadDefault(game::kDungeonUraHakuja);
    for (const ipr::MovedMonster& moved : ipr::kMovedMonsters) {
        // Removal goes before the append, so a step cannot take out the rows it has just added.
        if (moved.removed.kind != 0) monsterPop.Remove(moved.removed);
        AppendMonsterRows(monsterPop, moved.rows);
    }
}

// The default traps are loaded first, so that there is something to remove kind 36 from. The new
// row goes on top of what is left.
void VeyraHackItemPlus::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    trapPop.Remove(ipr::kRemovedTrap);
    AppendTrapRows(trapPop, ipr::kAddedTraps);
}

void VeyraHackItemPlus::SetItemPopControlData() { SetItemPopDataEdited(itemPop, ipr::kItemEdits); }

}  // namespace hacks
