// The doubling rules on the hero, items and monsters of each tick, the pop
// tables and the starting book.

#include "hacks/state/baika.h"

#include <algorithm>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/state/baika_rows.h"

namespace hacks {

namespace baika = baika_rows;

namespace baika_objects {
namespace {

using game::ItemRecord;

// Both bracelet counters.
void StoreRingCounters(game::ObjView obj, int durability, int aux) {
    game::SetItemDurability(obj, static_cast<std::uint16_t>(durability));
    game::SetItemAuxValue(obj, static_cast<std::uint16_t>(aux));
}

// Converted to int so that callers can add and halve in signed arithmetic; a range of 11 gives 0
// to 10.
int Draw(std::uint32_t range) { return static_cast<int>(game::GetRandomBelow(range)); }

// New items: the numbers of pots, thrown items and staffs, the bracelet counters.
void SetNewItemNumber(game::ObjView obj, std::uint16_t kind) {
    if (game::IsTsuboKind(kind)) {
        // 4 plus a draw of 0 to 4, so a new pot's number lies between 4 and 8.
        game::SetItemNumber(obj, baika::kPotRoomLeast + Draw(baika::kPotRoomRange));
    } else if (game::IsToutekiKind(kind)) {
        const std::int32_t number = obj[ItemRecord::kNumber];
        // Numbers outside 2 to 15 stay as they are. Inside that range the old number is dropped,
        // not doubled: a fresh initial number is drawn for the kind and that one is doubled.
        if (number >= baika::kThrownRedrawnLeast && number <= baika::kThrownRedrawnMost) {
            game::SetItemNumber(obj, 2 * game::RandomInitialItemNumber(kind));
        }
    } else if (game::IsStaffKind(kind) && kind != baika::kKeptStaff) {
        game::SetItemNumber(obj, baika::kStaffChargesLeast + Draw(baika::kStaffChargesRange));
    }
}

bool ShedSeal(game::ObjView obj) {
    // An empty first slot counts as no seals at all, and the false result spares the caller a
    // write-back.
    if (obj[ItemRecord::kSealIds][0] == 0) return false;
    if (!game::RemoveSeal(obj, baika::kShedSeal, baika::kShedAtMost)) return false;
    game::NormaliseSeals(obj);
    return true;
}

// The speed class on a current floor: raised on the fast floors.
std::uint16_t SpeedClassOn(std::uint16_t speedClass, std::uint16_t currentFloor) {
    if (!baika::kFastFloors.Holds(currentFloor)) return speedClass;
    for (const baika::SpeedRaise& raise : baika::kSpeedRaises) {
        // The first matching row ends the search, so raises do not chain: class 1 becomes 2 and is
        // not carried on to 4 by the next row. A class without a row, such as 4, passes through.
        if (raise.from == speedClass) return raise.to;
    }
    return speedClass;
}

}  // namespace
}  // namespace baika_objects

VeyraHackBaika::Mask VeyraHackBaika::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // The raises apply on turns 0 and 1 only; later the hero's values are left to the game.
    if (game::TheGameSnapshot().totalTurns > baika::kLastStartTurn) return 0;
    bool changed = false;
    // Maximum HP decides alone. Below 30 both fields become 30, so the current HP is filled up
    // too; from 30 on, a low current HP is not touched.
    if (obj[game::CharaRecord::kMaxHp] < baika::kStartMaxHp) {
        obj.Set(game::CharaRecord::kHp, baika::kStartMaxHp);
        obj.Set(game::CharaRecord::kMaxHp, baika::kStartMaxHp);
        changed = true;
    }
    // The compound assignment evaluates its right side even when changed is already true, so both
    // strength fields are raised; a short-circuiting || would skip them.
    changed |= game::RaiseField(obj, game::CharaRecord::kStrength, baika::kStartStrength);
    changed |= game::RaiseField(obj, game::CharaRecord::kMaxStrength, baika::kStartStrength);
    return changed ? game::WriteBack::kCharaBlock : 0;
}

VeyraHackBaika::Mask VeyraHackBaika::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    Mask mask = 0;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        baika_objects::SetNewItemNumber(obj, kind);
        if (game::IsRingKind(kind)) SetRingData(obj, RingMoment::kNewItem);
        mask |= game::WriteBack::kWholeRecord;
    }
    // New items are handled on every tick, but the rules below run only when the turn counter has
    // moved.
    if (!hack::TurnCounterChanged()) return mask;
    // A listed bracelet cut as a new item above is not redrawn here in the same tick: its
    // durability is then at most 17, under the threshold of 25.
    if (game::IsRingKind(kind) && SetRingData(obj, RingMoment::kTurnChange) != 0) mask |= game::WriteBack::kWholeRecord;
    // The kind test must come first, since DoubledStrength indexes an array that ends at kind 79.
    if (game::IsWeaponOrShieldKind(kind) && game::SetItemBaseStrength(obj, DoubledStrength(kind))) {
        mask |= game::WriteBack::kWholeRecord;
    }
    if (kind == baika::kSealShedder && baika_objects::ShedSeal(obj)) mask |= game::WriteBack::kWholeRecord;
    return mask;
}

std::uint16_t VeyraHackBaika::DoubledStrength(std::uint16_t kind) {
    // A reference into the cache, so the assignment below is kept for later calls. at() throws for
    // a kind of 80 or more.
    std::uint16_t& doubled = doubledStrengths_.at(kind);
    // A doubled strength is even and can never equal the odd marker 0xFFFF, so a stored value is
    // not mistaken for an unread one.
    if (doubled == kUnread) {
        // Pristine data is needed because Cds1Item writes doubled strengths to the item data. Kind
        // 1 goes from 3 to 6; doubling the written 6 would give 12.
        const game::ItemDefinition definition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
        doubled = static_cast<std::uint16_t>(2 * definition.baseStrength);
    }
    return doubled;
}

int VeyraHackBaika::SetRingData(ObjView obj, RingMoment moment) {
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (std::ranges::find(baika::kCutBracelets, kind) != std::end(baika::kCutBracelets)) {
        // The listed kinds are checked at both moments. The threshold keeps a cut from repeating,
        // because its results stay below 25; under it the second counter is kept as well.
        if (obj[game::ItemRecord::kDurability] < baika::kCutFrom) return 0;
        // Integer division drops the half: draws of 0 to 10 give 25/2 = 12 up to 35/2 = 17. The
        // second counter likewise runs from 5/2 = 2 to 14/2 = 7.
        const int durability = (baika_objects::Draw(baika::kCutDurabilityRange) + baika::kCutDurabilityLeast) / 2;
        const int aux = (baika_objects::Draw(baika::kCutAuxRange) + baika::kCutAuxLeast) / 2;
        baika_objects::StoreRingCounters(obj, durability, aux);
        return 1;
    }
    // Other bracelets are drawn once, when new; without this return each turn change would refill
    // their counters.
    if (moment != RingMoment::kNewItem) return 0;
    // Doubling the draw before adding the base gives even values only: 50 to 70 here, 10 to 28 for
    // the second counter.
    const int durability = baika_objects::Draw(baika::kNewDurabilityRange) * 2 + baika::kNewDurabilityLeast;
    const int aux = baika_objects::Draw(baika::kNewAuxRange) * 2 + baika::kNewAuxLeast;
    baika_objects::StoreRingCounters(obj, durability, aux);
    return 1;
}

VeyraHackBaika::Mask VeyraHackBaika::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    // The name mark gates both rules below, so a marked monster skips the deep flag as well as the
    // speed.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    const std::uint16_t currentFloor = game::TheGameSnapshot().currentFloor;
    Mask mask = 0;
    const std::uint16_t species = obj[game::CharaRecord::kSpecies];
    if ((species >= baika::kSpeedFamilyFirst && species <= baika::kSpeedFamilyLast) || game::IsBossChara(obj)) {
        speedStatus_.Load(game::Monster(species, obj[game::CharaRecord::kLevel]), game::DataSource::kPristine);
        // A level the status table lacks keeps the game's speed.
        if (speedStatus_.kind != 0) {
            // The raise applies on current floors 81 to 99, the doubling below on every floor.
            // Class 1 thus gives speed 2 up to floor 80 and 4 from floor 81; class 3 gives 6, then
            // 8.
            const std::uint16_t speedClass = baika_objects::SpeedClassOn(
                speedStatus_.Status()[game::MonsterStatusRecord::kSpeedClass], currentFloor);
            game::SetCharaSpeed(obj, static_cast<std::int16_t>(2 * speedClass));
        }
        // Reached also when no status was found and the speed was left alone.
        mask |= game::AppendCharaNameText(obj, {}, game::kRestoreDefaultStatus);
    }
    if (baika::kFlaggedFloors.Holds(currentFloor) && (obj[game::CharaRecord::kFlagByte102] & baika::kDeepFlag) == 0) {
        const std::uint8_t flags = obj[game::CharaRecord::kFlagByte102];
        // The other bits of the byte are kept, and the test above avoids a write-back when the bit
        // is already set.
        obj.Set(game::CharaRecord::kFlagByte102, static_cast<std::uint8_t>(flags | baika::kDeepFlag));
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackBaika::SetMonsterPopControlData() {
    // The default table comes first, as the edits below remove from it and add to it. A dungeon
    // whose group has no row keeps it unchanged.
    SetMonsterPopDataDefault(monsterPop);
    const baika::MapGroup group = baika::GroupOfType(game::TheGameSnapshot().dungeonType);
    for (const baika::PotMonsterRows& pots : baika::kPotMonsters) {
        if (pots.group != group) continue;
        for (const std::uint8_t level : pots.removedLevels) {
            // Unused places in removedLevels are zero: {1} is stored as 1, 0, 0, and the zeros
            // name no level to remove.
            if (level != 0) monsterPop.Remove(game::Monster(baika::kPotMonsterFamily, level));
        }
        AppendMonsterRows(monsterPop, pots.added);
    }
}

void VeyraHackBaika::SetTrapPopControlData() {
    SetTrapPopDataDefault(trapPop);
    // Removal must precede the append: kind 31 is in both lists, and clearing it afterwards would
    // also take out its new row. Kind 30 is only removed.
    for (const std::uint16_t kind : baika::kLateTrapsRemoved) {
        trapPop.RemoveFromFloor(baika::kLateTrapFloors.first, baika::kLateTrapFloors.last, kind);
    }
    AppendTrapRows(trapPop, baika::kLateTraps);
}

void VeyraHackBaika::SetItemPopControlData() { SetItemPopDataEdited(itemPop, baika::kItemPopEdits); }

int VeyraHackBaika::AddHaveItem() {
    game::AddItemToInventory({.kind = baika::kStartingBook, .randomId = game::ItemData::kNoRandomId});
    return 0;
}

}  // namespace hacks
