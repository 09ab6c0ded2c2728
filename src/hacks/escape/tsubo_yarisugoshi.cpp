/*
 * Turns the run into one about pots, with one custom staff registered at startup. At floor start
 * the category weights, item tables and monster drops are all pointed at the same pot kind, and
 * the staff comes from drops. During play the convert methods tie maximum HP to the hero's level
 * and look after a few item kinds, mostly by editing the record they are given and returning a
 * write-back mask. One item effect instead writes straight into the inventory record in game
 * memory. Turn-change and floor-start checks limit how often some of these steps run.
 */
#include "hacks/escape/tsubo_yarisugoshi.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace tsubo_yarisugoshi_rows {
namespace {

using item_pop_rows::ChangeKind;

// Registration, monster drops and both attack patches use this one constant, so the custom
// behaviour and the places that name the staff stay on the same kind.
inline constexpr std::uint16_t kStaff = 382;
inline constexpr std::uint16_t kPot = 389;
inline constexpr ItemRegistrationRow kItems[] = {{MakeItem<items::OriginalItemStaffYarisugo>, kStaff}};

inline constexpr std::uint16_t kHpPerLevel = 15;

// Equipment slot 6 holding this kind moves the floor word of the inventory record.
inline constexpr std::uint16_t kFloorWordItem = 398;
// Counted from 0, so index 5 is the sixth slot.
inline constexpr std::size_t kFloorWordSlot = 5;
inline constexpr std::uint16_t kFloorWordRise = 50;
inline constexpr std::uint16_t kRefreshedRings[] = {87, 95};
inline constexpr std::uint16_t kBlessedScroll = 210;

// Item categories: pots alone.
inline constexpr std::size_t kPotCategory = 10;
// Category 10 holds the only weight that is not 0, so the draw can fall on nothing else, whatever
// the size of that weight.
inline constexpr auto kCategoryWeights = game::ZeroRowWith<15>({{kPotCategory, 10}});
// Section 5: column 7 is 10, the others 0.
inline constexpr auto kSection5Row = game::ZeroRowWith<13>({{7, 10}});
// The dungeon state's third count word (+354).
inline constexpr auto kCountWords = game::KeptRowWith<8>({{2, 6}});

// Monster type, item kind, rate: nine types drop the pot at rate 12, and six drop the custom staff
// at rate 8.
inline constexpr RatedDrop kDrops[] = {
    {181, kPot, 12}, {182, kPot, 12}, {183, kPot, 12}, {286, kPot, 12}, {287, kPot, 12},
    {288, kPot, 12}, {295, kPot, 12}, {296, kPot, 12}, {297, kPot, 12},
    {259, kStaff, 8}, {260, kStaff, 8}, {261, kStaff, 8}, {262, kStaff, 8}, {263, kStaff, 8}, {264, kStaff, 8},
};

// Ten kinds become the one pot kind in every item table; kind 392 is not listed and stays as it
// is. The last row turns 399 into 398, the kind that ObjConvertItem looks for in slot 6.
inline constexpr ItemPopRow kItemPopEdits[] = {
    ChangeKind(kAllItemTables, 388, kPot), ChangeKind(kAllItemTables, 390, kPot),
    ChangeKind(kAllItemTables, 391, kPot), ChangeKind(kAllItemTables, 393, kPot),
    ChangeKind(kAllItemTables, 394, kPot), ChangeKind(kAllItemTables, 395, kPot),
    ChangeKind(kAllItemTables, 396, kPot), ChangeKind(kAllItemTables, 397, kPot),
    ChangeKind(kAllItemTables, 400, kPot), ChangeKind(kAllItemTables, 401, kPot),
    ChangeKind(kAllItemTables, 399, 398),
};

inline constexpr std::uint8_t kCursed = game::ItemRecord::kFlagCursed;
// Kind, then number, then flags. The pot of kind 388 is given directly here, although the item
// tables turn that kind into 389. The last item starts with number 99 and cursed.
inline constexpr IdentifiedItem kStartingItems[] = {
    {87}, {95}, {210}, {356, 50}, {364, 50}, {388, 4}, {129, 99, kCursed},
};

}  // namespace
}  // namespace tsubo_yarisugoshi_rows

namespace tsubo = tsubo_yarisugoshi_rows;

int VeyraHackTsuboYarisugoshi::Init() {
    RegisterItems(*this, tsubo::kItems);
    return 0;
}

VeyraHackTsuboYarisugoshi::Mask VeyraHackTsuboYarisugoshi::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    // Work is done only when the turn counter has moved; passes within the same turn leave the
    // record alone.
    if (!hack::TurnCounterChanged()) return 0;
    // Level 10 gives 150 and level 11 gives 165. Any other change to the maximum is overruled at
    // the next turn change.
    const int target = int{game::TheGameSnapshot().hero.level} * tsubo::kHpPerLevel;
    if (obj[CharaRecord::kMaxHp] == target) return 0;
    obj.Set(CharaRecord::kMaxHp, static_cast<std::uint16_t>(target));
    // HP is only ever cut here, not raised. Falling from level 11 to 10 with 160 HP leaves 150,
    // while a rise to 165 keeps the HP the hero had.
    if (obj[CharaRecord::kHp] > obj[CharaRecord::kMaxHp]) obj.Set(CharaRecord::kHp, obj[CharaRecord::kMaxHp]);
    return game::WriteBack::kCharaBlock;
}

VeyraHackTsuboYarisugoshi::Mask VeyraHackTsuboYarisugoshi::ObjConvertItem(ObjView obj, ObjExtView,
                                                                          GameAddress objAddress) {
    using game::ItemRecord;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // The kind alone is not enough: the address must be the one in the slot, so a second item of
    // this kind lying in the pack has no effect.
    if (kind == tsubo::kFloorWordItem && hack::TurnCounterChanged() &&
        s.equippedItems[tsubo::kFloorWordSlot] == objAddress) {
        // The target is the inventory record and not obj, so the value goes directly to game
        // memory and no write-back bit is returned for it. On floor 12 the word becomes 62.
        game::WriteGameValueWhereDiffers(game::ObjRecordAddress(game::ObjTable::kHeroInventoryRecord) +
                                             game::HeroInventoryRecord::kEquipStrength[0],
                                         static_cast<std::uint16_t>(s.currentFloor + tsubo::kFloorWordRise));
    }
    // Checked on every pass, with a write only when the durability really had to be restored.
    if (game::IsListed(tsubo::kRefreshedRings, kind)) {
        return game::RefreshRingDurability(obj) ? game::WriteBack::kWholeRecord : 0;
    }
    // Blessed at floor start only: a scroll that loses its blessing during a floor stays that way
    // until the next one begins.
    if (kind == tsubo::kBlessedScroll && hack::IsFloorStart()) {
        return game::SetBlessCurseState(obj, game::BlessCurse::kBlessed) ? game::WriteBack::kWholeRecord : 0;
    }
    return 0;
}

void VeyraHackTsuboYarisugoshi::Cds1Veyra() { SetMain7C0BTo1(); }

void VeyraHackTsuboYarisugoshi::Cds1Item() {
    game::SetSection1WeightRows(tsubo::kCategoryWeights);
    game::FillSection5Rows(tsubo::kSection5Row);
    game::WriteGameByteList(game::kItemOperandSites, {20, 30});
}

// Only word 2 of the row gets a new value, 6; the other seven keep what the game has.
void VeyraHackTsuboYarisugoshi::Cds1Map() { game::WriteDungeonStateWords350(tsubo::kCountWords); }

void VeyraHackTsuboYarisugoshi::Cds1MonsterStatus() { ChangeDrops(monsterStatus, tsubo::kDrops); }

void VeyraHackTsuboYarisugoshi::Cds1MonsterAttack() {
    game::PatchChr27525(tsubo::kStaff, tsubo::kStaff, tsubo::kStaff);
    game::PatchChr27A9E(tsubo::kStaff, tsubo::kStaff, tsubo::kStaff);
}

void VeyraHackTsuboYarisugoshi::SetItemPopControlData() {
    SetItemPopDataDefault(itemPop);
    // Both this and the edits follow the default call, since they adjust the tables it fills; the
    // kind changes need its rows to be there.
    itemPop.forceEmpty.fill(true);
    ApplyItemPopEdits(itemPop, tsubo::kItemPopEdits);
}

int VeyraHackTsuboYarisugoshi::AddHaveItem() { return AddIdentifiedItems(tsubo::kStartingItems); }

}  // namespace hacks
