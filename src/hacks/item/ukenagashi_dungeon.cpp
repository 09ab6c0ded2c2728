// UkenagashiDungeon: the starting kit, the floor-start rows, the redraws of
// new items, the parrying bracelet every ten floors, the weak 洞窟マムル and
// the tables without weapons and shields.

#include "hacks/item/ukenagashi_dungeon.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/item_rules.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace ukenagashi_rows {

using game::ItemRecord;

// ---- AddHaveItem.
constexpr std::uint16_t kParryingBracelet = 97;
// Builds one inventory entry. Callers choose only kind, flags and number, so a field not named
// here keeps its default or zero.
constexpr game::ItemData Kit(std::uint16_t kind, std::uint8_t flags, std::int32_t number) {
    return {.kind = kind, .flags = flags, .number = number, .randomId = game::ItemData::kNoRandomId};
}
// Both flag bits are joined, so the starting bracelet has the same two properties that
// ReplaceLostBracelet gives a later one.
constexpr std::uint8_t kKitBraceletFlags = ItemRecord::kFlagIdentified | ItemRecord::kFlagCorrosionProof;
constexpr game::ItemData kStartingKit[] = {
    Kit(kParryingBracelet, kKitBraceletFlags, 0),
    Kit(130, ItemRecord::kFlagIdentified, 60),
    Kit(148, ItemRecord::kFlagIdentified, 0),
};

// ---- Cds1Trap.
constexpr std::uint16_t kTrapKind = 27;
constexpr std::uint16_t kTrapField = 10;
constexpr std::uint16_t kTrapValue = 40;

// ---- Cds1Item: no weapons or shields, more scrolls and staffs; the shop
// kinds 武器 and 盾 closed.
constexpr std::uint16_t kKeep = game::kKeepRowWord;
// The value's position selects the category: positions 0 and 1 drop to 0, 7 and 9 rise to 40. The
// eleven kKeep entries hold the places between them, so inserting or removing one would shift the
// later weights to other categories.
constexpr std::array<std::uint16_t, 15> kCategoryWeights{0,     0,     kKeep, kKeep, kKeep, kKeep, kKeep, 40,
                                                         kKeep, 40,    kKeep, kKeep, kKeep, kKeep, kKeep};
constexpr std::uint16_t kArrowKinds[] = {129, 130};

// ---- Cds1MonsterStatus: the bull and iron-head families drop 飛ばずの巻物.
constexpr std::uint16_t kNoFlyScroll = 212;
constexpr hack::TypeDrop kDrops[] = {
    {181, hack::FixedDrop(kNoFlyScroll, 2)},  {182, hack::FixedDrop(kNoFlyScroll, 32)},
    {183, hack::FixedDrop(kNoFlyScroll, 2)},  {286, hack::FixedDrop(kNoFlyScroll, 10)},
    {287, hack::FixedDrop(kNoFlyScroll, 2)},  {288, hack::FixedDrop(kNoFlyScroll, 2)},
};

// ---- ObjConvertItem.
// Charges least + GetRandom() % draws.
struct Charges {
    std::int32_t least;
    std::uint32_t draws;
};
// 8 + 0..4 gives 8 to 12 charges; the row below gives 5 to 9 in the same way.
constexpr Charges kFullCharges{8, 5};
constexpr Charges kFewCharges{5, 5};
struct StaffCharges {
    // A view only: the kind lists it points to are namespace constants, which outlive each use.
    std::span<const std::uint16_t> kinds;
    Charges charges;
};
constexpr std::uint16_t kFullStaffs[] = {359, 362, 363, 364, 367, 370, 373, 376, 377};
// トンネルの杖 and ばくだんの杖.
constexpr std::uint16_t kFewStaffs[] = {368, 372};
// No kind stands in both lists, so the order of these two rows does not matter.
constexpr StaffCharges kStaffCharges[] = {{kFullStaffs, kFullCharges}, {kFewStaffs, kFewCharges}};

// A kind drawn by one GetRandom() % (last row's bound): the first row whose
// bound lies above the draw.
constexpr std::uint16_t kUnchanged = 0;
struct DrawnKind {
    // Exclusive and cumulative: a row covers the draws from the previous row's bound up to this
    // one minus 1. Rows must therefore ascend, and the last bound is also the number of possible
    // draws.
    std::uint32_t below;
    std::uint16_t kind;
    // Set for a staff: its charges.
    const Charges* charges = nullptr;
};
struct Redraw {
    std::uint16_t kind;
    std::span<const DrawnKind> into;
};
// 毒消し草: 飛ばずの巻物, ねむらずの腕輪, 必着の腕輪, まもりの腕輪 or kept.
constexpr DrawnKind kAntidoteGrass[] = {
    {3, kNoFlyScroll}, {6, 101}, {9, 104}, {10, 100}, {15, kUnchanged}};
// 手封じの壺: 回復の壺, 保存の壺 or 入れ替えの杖.
constexpr DrawnKind kHandSealPot[] = {{2, 392}, {3, 388}, {4, 373, &kFullCharges}};
// For kind 171 a draw of 0-2 gives 212, 3-5 gives 101, 6-8 gives 104, 9 gives 100 and 10-14 keeps
// it. For kind 398, 0-1 gives 392, 2 gives 388 and 3 gives staff 373 with 8 to 12 charges.
constexpr Redraw kRedraws[] = {{171, kAntidoteGrass}, {398, kHandSealPot}};

// The parrying bracelet again on floors 11, 21, 31 ...
constexpr std::uint16_t kBraceletFloorStep = 10;
constexpr std::uint16_t kBraceletFloorRemainder = 1;
// Floor 1 also leaves remainder 1 when divided by 10. This bound keeps it out, since the starting
// kit already supplies the bracelet there.
constexpr std::uint16_t kFirstBraceletFloor = 2;
constexpr int kCarriedItemLimit = 1;

// パコレプキンの腕輪 with a second counter of 4 or more: 0 and 3.
constexpr std::uint16_t kPakoBracelet = 103;
constexpr std::uint16_t kPakoAuxLimit = 4;
constexpr std::uint16_t kPakoDurability = 0;
constexpr std::uint16_t kPakoAux = 3;

void SetCharges(game::ObjView item, const Charges& charges) {
    game::SetItemNumber(item, charges.least + static_cast<std::int32_t>(game::GetRandomBelow(charges.draws)));
}

// Staffs are tested first and return, so an item either gets new charges or goes through a redraw
// table. A kind in neither table stays as it is and uses up no random draw.
void RedrawNewItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const StaffCharges& row : kStaffCharges) {
        if (std::ranges::find(row.kinds, kind) != row.kinds.end()) return SetCharges(item, row.charges);
    }
    const auto redraw = std::ranges::find(kRedraws, kind, &Redraw::kind);
    if (redraw == std::end(kRedraws)) return;
    // The last bound sets the size of the draw, 15 for kind 171 and 4 for kind 398, so the search
    // below always finds a row.
    const std::uint32_t draw = game::GetRandomBelow(redraw->into.back().below);
    const DrawnKind& drawn =
        *std::ranges::find_if(redraw->into, [&](const DrawnKind& row) { return draw < row.below; });
    // Must come before the kind change: 0 is a marker for keeping the item, not a kind to write.
    if (drawn.kind == kUnchanged) return;
    game::ChangeItemKind(item, drawn.kind);
    // A staff drawn here does not pass through kStaffCharges again, so its row carries the charges
    // itself. They are set after the kind change, on the finished staff.
    if (drawn.charges != nullptr) SetCharges(item, *drawn.charges);
}

// On floors 11, 21, ... the first carried item of the floor start becomes
// the bracelet while the hero has none: corrosion-proof, identified, and
// neither blessed nor, when it was not blessed, cursed.
void ReplaceLostBracelet(game::ObjView item) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Floor 21 passes (21 % 10 = 1), while floors 20 and 1 do not.
    if (floor < kFirstBraceletFloor || floor % kBraceletFloorStep != kBraceletFloorRemainder) return;
    if (!hack::IsState16ItemUnderLimit(item, kCarriedItemLimit) || game::HasInventoryItemOfKind(kParryingBracelet)) {
        return;
    }
    // If the kind change is refused, the item must not pick up the bracelet's flags, so the
    // remaining steps are skipped.
    if (!game::ChangeItemKind(item, kParryingBracelet)) return;
    hack::SetItemCorrosionProof(item, true);
    game::RemoveBlessingElseCurse(item);
    game::SetIdentified(item);
}

// ---- ObjConvertMonster: 洞窟マムル on floor 1.
constexpr std::uint16_t kCaveMamul = 88;
constexpr std::uint16_t kCaveMamulLevel = 3;
constexpr std::uint16_t kCaveMamulFloor = 1;
constexpr game::CharaStatusValues kCaveMamulStatus{.maxHp = 5, .attack = 50, .defence = 99, .speed = 2, .exp = 3000};

// ---- SetItemPopControlData.
// イカリの杖 on floors 1-3 of the staff table and the two shops.
constexpr std::uint16_t kIkariStaff = 376;
// One helper keeps the floor range and the last value equal in the three tables that get the
// staff. Kind 376 is also in kFullStaffs, so a new one holds 8 to 12 charges.
constexpr ItemPopRow IkariStaffIn(int popType) { return item_pop_rows::Add(popType, kIkariStaff, 1, 3, 40); }
// Turning kind 97 into 101 leaves the starting kit and ReplaceLostBracelet to hand out the
// parrying bracelet. A row changed from 165 to 171 feeds the redraw as well: such an item, when
// new, is drawn again through kAntidoteGrass.
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::ChangeKind(kAllItemTables, kParryingBracelet, 101),
    item_pop_rows::ChangeKind(kAllItemTables, 99, 101),
    item_pop_rows::ChangeKind(kAllItemTables, 83, 388),
    item_pop_rows::ChangeKind(kAllItemTables, 165, 171),
    item_pop_rows::Remove(kAllItemTables, 203),
    item_pop_rows::Remove(kAllItemTables, 204),
    item_pop_rows::PopNumber<4>(kFloorItemTables, 217),
    item_pop_rows::PopNumber<8>(kShopItemTables, 217),
    item_pop_rows::PopNumber<21>(kFloorItemTables, kNoFlyScroll),
    item_pop_rows::PopNumber<52>(kShopItemTables, kNoFlyScroll),
    IkariStaffIn(9),
    IkariStaffIn(15),
    IkariStaffIn(25),
    item_pop_rows::ChangeKind(kShopItemTables, 400, 392),
};

// ---- SetTrapPopControlData: trap kind 20 goes as well as 28.
constexpr std::uint16_t kRemovedTrap = 20;

}  // namespace ukenagashi_rows

int VeyraHackUkenagashiDungeon::AddHaveItem() {
    // Entries go in by table order, the bracelet first.
    for (const game::ItemData& item : ukenagashi_rows::kStartingKit) game::AddItemToInventory(item);
    return 1;
}

void VeyraHackUkenagashiDungeon::Cds1Trap() {
    namespace rows = ukenagashi_rows;
    game::SetTrapDataField(rows::kTrapKind, rows::kTrapField, rows::kTrapValue);
}

void VeyraHackUkenagashiDungeon::Cds1Item() {
    namespace rows = ukenagashi_rows;
    // Category weights and the section 5 columns are separate data, so both are changed here;
    // SetItemPopControlData then deals with the item tables themselves.
    game::SetSection1WeightRows(rows::kCategoryWeights);
    ClearSection5Columns1And2();
    for (const std::uint16_t kind : rows::kArrowKinds) game::SetItemDataWords22And23(kind);
}

void VeyraHackUkenagashiDungeon::Cds1MonsterStatus() { hack::ChangeDropRows(monsterStatus, ukenagashi_rows::kDrops); }

// New items are redrawn first; the two bracelet rules after that run on every call. The mask tells
// the caller what to write back, and 0 means that nothing changed.
VeyraHackUkenagashiDungeon::Mask VeyraHackUkenagashiDungeon::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = ukenagashi_rows;
    using game::ItemRecord;
    Mask result = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        // Requested for each new item, even if neither step below alters it.
        result = game::WriteBack::kWholeRecord;
        rows::RedrawNewItem(obj);
        // Sees the kind that RedrawNewItem left and may overwrite one just drawn.
        rows::ReplaceLostBracelet(obj);
    }
    // Read only now because both steps above can change the kind: an item that has just become
    // kind 97 gets its price cleared in this same call.
    const std::uint16_t kind = obj[ItemRecord::kKind];
    // A second counter of 7, for example, becomes 3, which is below the limit, so the next call
    // finds nothing to do.
    if (kind == rows::kPakoBracelet && obj[ItemRecord::kAuxValue] >= rows::kPakoAuxLimit) {
        obj.Set(ItemRecord::kDurability, rows::kPakoDurability);
        obj.Set(ItemRecord::kAuxValue, rows::kPakoAux);
        return game::WriteBack::kWholeRecord;
    }
    // Testing for a nonzero price first avoids asking for a write-back on each later call.
    if (kind == rows::kParryingBracelet && obj[ItemRecord::kSellPrice] != 0) {
        obj.Set(ItemRecord::kSellPrice, 0);
        result |= game::WriteBack::kWholeRecord;
    }
    return result;
}

VeyraHackUkenagashiDungeon::Mask VeyraHackUkenagashiDungeon::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                GameAddress) {
    namespace rows = ukenagashi_rows;
    // All four conditions must hold. The name test makes this a one-time change: the status call
    // below marks the name, so the monster is passed over afterwards.
    if (obj[game::CharaRecord::kSpecies] != rows::kCaveMamul ||
        obj[game::CharaRecord::kLevel] != rows::kCaveMamulLevel ||
        game::TheGameSnapshot().currentFloor != rows::kCaveMamulFloor || !game::IsCharaNameUnmarked(obj)) {
        return 0;
    }
    game::SetCharaStatusMarked(obj, rows::kCaveMamulStatus);
    return game::WriteBack::kMainFields;
}

void VeyraHackUkenagashiDungeon::SetTrapPopControlData() {
    SetTrapPopDataWithout28(trapPop);
    // Works on the rows the call above has set up, so it has to come second.
    trapPop.Remove(ukenagashi_rows::kRemovedTrap);
}

void VeyraHackUkenagashiDungeon::SetItemPopControlData() {
    namespace rows = ukenagashi_rows;
    SetItemPopDataWithoutWeaponsAndShields(itemPop);
    // The edits apply to the tables already stripped of weapons and shields, so the staff rows are
    // added to the final set.
    ApplyItemPopEdits(itemPop, rows::kItemEdits);
}

}  // namespace hacks
