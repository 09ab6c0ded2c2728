// The LevelDown rules: the starting kit, the floor's items and later finds,
// the ninjas and kangaroos, the floor-start tables and the pop tables.

#include "hacks/escape/level_down.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/data_array.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/item_rules.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/escape/level_down_rows.h"

namespace hacks {

namespace ld = level_down_rows;

namespace level_down_objects {
namespace {

using game::ItemRecord;

// The kind, and the price raised as the floor's converted items carry it; false when the kind was refused.
bool ConvertTo(game::ObjView obj, std::uint16_t kind) {
    if (!game::ChangeItemKind(obj, kind)) return false;
    obj.Set(ItemRecord::kBuyPrice, std::int64_t{obj[ItemRecord::kBuyPrice]} + ld::kConvertedPriceRise);
    return true;
}

// Equipment and scrolls become paper, then grass, staffs and pots grass; true when one took.
bool ConvertFloorItem(game::ObjView obj) {
    bool converted = false;
    if (game::IsWeapon(obj) || game::IsShield(obj) || game::IsRing(obj) || game::IsScroll(obj)) {
        converted |= ConvertTo(obj, game::PickRandomElement(ld::kFloorPaperKinds));
    }
    if (game::IsGrass(obj) || game::IsStaff(obj) || game::IsTsubo(obj)) {
        converted |= ConvertTo(obj, game::PickRandomElement(ld::kFloorGrassKinds));
    }
    return converted;
}

void ApplyFound(game::ObjView obj) {
    switch (ld::FoundOf(obj[ItemRecord::kKind])) {
        case ld::Found::kUntouched:
        case ld::Found::kKept: break;
        case ld::Found::kTo631: game::ChangeItemKind(obj, ld::kDisallowedKind); break;
        case ld::Found::kStaffEmptied: game::SetItemNumber(obj, 0); break;
        case ld::Found::kStaffRecharged:
            game::SetItemNumber(obj, ld::kRechargedLeast + static_cast<std::int32_t>(
                                                               game::GetRandomBelow(ld::kRechargedRange)));
            break;
        case ld::Found::kPotTo389:
            if (!game::ChangeItemKind(obj, ld::kSealedPot)) break;
            [[fallthrough]];
        case ld::Found::kPotSealed: obj.Set(ItemRecord::kFlags, ld::kSealedPotFlags); break;
    }
}

bool IsNinja(game::ConstObjView obj) {
    const std::uint32_t type =
        game::MonsterIdOfFamilyLevel(obj[game::CharaRecord::kSpecies], obj[game::CharaRecord::kLevel]);
    return type >= ld::kFirstNinjaType && type <= ld::kLastNinjaType;
}

void GiveKangarooItem(game::ObjView obj) {
    if (!game::ByteDrawBelow(ld::kHoldingOdds) || !game::GetCharaHeldItemAddress(obj).IsZero()) return;
    const ld::HeldItem& held = game::PickRandomElement(ld::kKangarooItems);
    const auto number = held.least + static_cast<std::int32_t>(game::GetRandomBelow(held.range));
    game::SetCharaHeldItemKindMain(held.kind, ItemRecord::kFlagIdentified, number, obj);
}

}  // namespace
}  // namespace level_down_objects

VeyraHackLevelDown::Mask VeyraHackLevelDown::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using game::WriteBack;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    Mask mask = 0;
    if (std::ranges::find(ld::kKitBracelets, kind, &IdentifiedItem::kind) != std::end(ld::kKitBracelets) &&
        game::RefreshRingDurability(obj)) {
        mask |= WriteBack::kWholeRecord;
    }
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return mask;
    if (!hack::IsState80ItemAtFloorStart(obj) || !level_down_objects::ConvertFloorItem(obj)) {
        level_down_objects::ApplyFound(obj);
    }
    game::SetIdentified(obj);
    return mask | WriteBack::kWholeRecord;
}

VeyraHackLevelDown::Mask VeyraHackLevelDown::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj) && level_down_objects::IsNinja(obj)) {
        game::WriteCharaNameText(obj, ld::kGuardName);
        mask = game::WriteBack::kMainFields;
    }
    if (game::IsCharaChanged(obj) && obj[CharaRecord::kSpecies] == ld::kKangarooFamily &&
        obj[CharaRecord::kLevel] == ld::kKangarooHoldingLevel) {
        level_down_objects::GiveKangarooItem(obj);
        return game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackLevelDown::Cds1Item() {
    game::SetSection1WeightRows(ld::kCategoryWeights);
    game::FillSection5Rows(ld::kShopColumns);
}

void VeyraHackLevelDown::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, ld::kNinjaStatus);
    monsterStatus.ChangeDropItemTypes181To183And286To288(ld::kThiefDropRate);
}

void VeyraHackLevelDown::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    AppendMonsterRows(monsterPop, ld::kNinjaRows);
    for (const std::uint16_t level : ld::kKangarooLevels) monsterPop.Remove(game::Monster(ld::kKangarooFamily, level));
    AppendMonsterRows(monsterPop, ld::kKangarooRows);
}

void VeyraHackLevelDown::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : ld::kRemovedTraps) trapPop.Remove(kind);
    AppendTrapRows(trapPop, ld::kAddedTraps);
    ChangeTrapPopNums(trapPop, ld::kTrapPopNumbers);
}

int VeyraHackLevelDown::AddHaveItem() {
    for (const ld::KitEquipment& row : ld::kKitEquipment) {
        game::ItemData item;
        const Data::Array<std::uint8_t> seals(std::vector<std::uint8_t>(row.seals.begin(), row.seals.end()));
        item.SetEquip(row.kind, ld::kCursedKnown, row.modifier, row.sealCapacity, seals);
        game::AddItemToInventory(item);
    }
    return AddIdentifiedItems(ld::kKitBracelets);
}

}  // namespace hacks
