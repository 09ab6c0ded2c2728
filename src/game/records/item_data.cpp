/*
 * Carries items between ItemData and object record buffers. ReadFrom and ReadAllFrom fill the data
 * from a record; WriteTo and ApplyTo put it into one, changing the kind first and giving up when
 * that fails. WriteTo stores its fields as they are, while ApplyTo skips those holding a keep
 * value and then settles identification and the curse or blessing. Beyond the buffers, the code
 * uses the names given to kinds, the random generator and the dungeon state in game memory.
 */
#include "game/records/item_data.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "game/memory/game_memory.h"
#include "game/util/random.h"
#include "game/records/appearance_names.h"
#include "game/records/fixed_records.h"
#include "game/records/identification.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"

namespace game {

namespace {

// Both bits together ask for a random draw instead of naming a state; ApplyTo passes such items to
// SettleRandomState.
constexpr std::uint8_t kRandomState = ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed;

// The dungeon state's word (+384..+396) that decides whether a new item of
// a class is identified; nothing for classes identified at once.
std::optional<std::size_t> CategoryWordOfClass(std::uint16_t itemClass) {
    // A class's position in this list is the index of its word: class 6 stands fourth, so it uses
    // word 3.
    constexpr std::uint16_t kClasses[] = {0, 1, 2, 6, 7, 9, 10};
    const auto* found = std::find(std::begin(kClasses), std::end(kClasses), itemClass);
    if (found == std::end(kClasses)) return std::nullopt;
    return static_cast<std::size_t>(found - std::begin(kClasses));
}

// Leaves the item unidentified only when its class has a word, that word is not zero and the kind
// itself is not identified yet. It adds to the record's flags, so it has to run after ApplyTo has
// stored them.
void SettleIdentified(ObjView record, std::uint16_t kind) {
    if ((record[ObjRecord::kFlags] & ItemRecord::kFlagIdentified) != 0) return;
    const std::optional<std::size_t> word = CategoryWordOfClass(record[ItemRecord::kCategory]);
    bool identified = true;
    if (word) {
        const GameAddress dungeonState = ObjRecordAddress(ObjTable::kDungeonStateRecord);
        identified = ReadGameValue(dungeonState + DungeonStateRecord::kCategoryWords[*word]) == 0 ||
                     IsKindIdentified(kind, StaffIdentification::kUnidentified);
    }
    if (identified) SetIdentified(record);
}

// Replaces the request by a drawn state. A weapon or shield with a random number follows the
// number already rolled into the record: -1 is cursed, otherwise a draw below 10 of 100 blesses
// it. Everything else, including equipment with a fixed number, gets a state on a draw below 20 of
// 100, split evenly between blessed and cursed.
void SettleRandomState(ObjView record, std::int32_t number) {
    record.Set(ObjRecord::kFlags, record[ObjRecord::kFlags] & ~kRandomState);
    if ((IsWeapon(record) || IsShield(record)) && number == ItemData::kRandomNumber) {
        if (GetItemNumber(record) == -1) {
            SetBlessCurseState(record, BlessCurse::kCursed);
        } else if (GetRandomBelowSigned(100) < 10) {
            SetBlessCurseState(record, BlessCurse::kBlessed);
        }
        return;
    }
    if (GetRandomBelowSigned(100) < 20) {
        SetBlessCurseState(record, GetRandomBelowSigned(256) < 128 ? BlessCurse::kBlessed : BlessCurse::kCursed);
    }
}

}  // namespace

bool ItemData::WriteTo(ObjView record) const {
    const bool identified = (flags & ItemRecord::kFlagIdentified) != 0;
    if (!ChangeItemKind(record, kind)) return false;
    SetItemNumber(record, number);
    // The identified bit is held back here and added only after the seals are in.
    record.Set(ObjRecord::kFlags, flags & ~ItemRecord::kFlagIdentified);
    record.Set(ItemRecord::kSealCapacity, sealCapacity);
    record.Set(ItemRecord::kDurability, word404);
    record.Set(ItemRecord::kAuxValue, word406);
    for (const std::uint8_t id : seals) {
        // The first zero ends the list: 5, 9, 0, 7 adds only 5 and 9.
        if (id == 0) break;
        AddSeal(record, id);
    }
    RebuildSealBits(record);
    if (identified) {
        record.Set(ObjRecord::kFlags, record[ObjRecord::kFlags] | ItemRecord::kFlagIdentified);
        return true;
    }
    const std::string_view name = GivenNameText();
    // Reached for unidentified items only; a name the kind already has is never replaced.
    if (!name.empty() && GetItemGivenName(kind).empty()) SetItemGivenName(kind, name);
    return true;
}

// With kNoRandomId, ApplyTo passes over durability, the auxiliary value, seal capacity and seals,
// so these stay as the kind change left them. Both gauges are kept as well.
ItemData ItemData::Plain(std::uint16_t kind, std::uint8_t flags, std::int32_t number) {
    ItemData item;
    item.kind = kind;
    item.flags = flags;
    item.number = number;
    item.gauge = kKeep;
    item.secondGauge = kKeep;
    item.randomId = kNoRandomId;
    return item;
}

void ItemData::ReadFrom(ConstObjView record) {
    kind = record[ObjRecord::kKind];
    flags = record[ObjRecord::kFlags];
    number = GetItemNumber(record);
    if (IsTsubo(record) && kind != ItemKind::kWaterJar) {
        // A pot's number is stored as its total size, free places plus contents: 3 free and 2
        // filled give 5. The contents themselves are not carried along.
        const std::size_t count =
            std::min<std::size_t>(record[ItemRecord::kPotCount], ItemRecord::kPotContents.kCount);
        number += static_cast<std::int32_t>(count);
    }
    sealCapacity = record[ItemRecord::kSealCapacity];
    word404 = record[ItemRecord::kDurability];
    word406 = record[ItemRecord::kAuxValue];
    const auto slots = record[ItemRecord::kSealIds];
    std::copy(slots.begin(), slots.end(), seals.begin());
    givenName.fill(0);
    const std::string given = GetItemGivenName(kind);
    // A longer name is cut to the array's size; a shorter one is followed by the zeros just filled
    // in.
    std::copy_n(given.begin(), std::min(given.size(), givenName.size()), givenName.begin());
    reserved = 0;
    randomId = static_cast<std::uint16_t>(GetRandom() & 0xFFFF);
}

void ItemData::ReadAllFrom(ConstObjView record) {
    ReadFrom(record);
    lookKind = record[ItemRecord::kWrittenKind];
    const auto bytes = record[ItemRecord::kItemDataBytes];
    std::copy(bytes.begin(), bytes.end(), bytes364.begin());
    experience = record[ItemRecord::kExperience];
    gauge = record[ItemRecord::kGauge];
    secondGauge = record[ItemRecord::kGaugeMax];
}

void ItemData::SetEquip(std::uint16_t newKind, std::uint8_t newFlags, std::int32_t newNumber,
                        std::uint16_t newSealCapacity, const Data::Array<std::uint8_t>& sealList) {
    kind = newKind;
    flags = newFlags;
    number = newNumber;
    sealCapacity = newSealCapacity;
    // kKeep makes ApplyTo leave the record's own durability and auxiliary value in place.
    word404 = kKeep;
    word406 = kKeep;
    seals.fill(0);
    // Seals past kSealCount are dropped; unused places stay zero, which ends the list for WriteTo
    // and ApplyTo.
    for (std::size_t k = 0; k < sealList.size() && k < kSealCount; ++k) seals[k] = sealList[k];
    randomId = 0;
}

void ItemData::SetEquipEx(std::uint16_t newKind, std::uint8_t newFlags, std::int32_t newNumber,
                          std::uint16_t newSealCapacity, const Data::Array<std::uint8_t>& sealList,
                          std::uint16_t gaugeValue, std::uint32_t experienceValue) {
    SetEquip(newKind, newFlags, newNumber, newSealCapacity, sealList);
    gauge = gaugeValue;
    // One value serves as both gauge and maximum, so the gauge starts full.
    secondGauge = gaugeValue;
    experience = experienceValue;
}

// The order matters: the kind change comes first, the number next, and the flags only after the
// seals, because the last two steps adjust the flags in the record. False means the kind could not
// be set, and no further field is written.
bool ItemData::ApplyTo(ObjView record) const {
    if (!ChangeItemKind(record, kind)) return false;
    if (number == kRandomNumber) {
        RerollItemState(record);
    } else if (number != kKeepNumber || (flags & ItemRecord::kFlagCursed) != 0) {
        SetItemNumber(record, number);
    }
    if (lookKind != 0) SetWrittenScrollKind(record, lookKind);
    const auto bytes = record[ItemRecord::kItemDataBytes];
    // These bytes and the experience have no keep value, so they always replace what the record
    // holds.
    std::copy(bytes364.begin(), bytes364.end(), bytes.begin());
    record.Set(ItemRecord::kExperience, experience);
    if (gauge != kKeep) record.Set(ItemRecord::kGauge, gauge);
    if (secondGauge != kKeep) record.Set(ItemRecord::kGaugeMax, secondGauge);
    if (randomId != kNoRandomId) {
        if (word404 != kKeep) record.Set(ItemRecord::kDurability, word404);
        if (word406 != kKeep) record.Set(ItemRecord::kAuxValue, word406);
        if (sealCapacity != kKeep) SetSealCapacity(record, sealCapacity);
        for (const std::uint8_t id : seals) {
            if (id == 0) break;
            AddSeal(record, id);
        }
    }
    // Overwrites the whole flag byte, so flag changes made by the steps above do not last.
    record.Set(ObjRecord::kFlags, flags);
    if (IsWeapon(record) || IsShield(record)) {
        RebuildSealBits(record);
    } else if (IsErekiBox(record)) {
        RebuildSealBitsAndSort(record);
    }
    if (kind == ItemKind::kWaterJar) {
        // The durability is taken from the record, not from word404, which may be kKeep or have
        // been passed over.
        SetItemLook(record, GetItemDurability(record) >= 1 ? ItemRecord::kLookWaterJarFilled
                                                           : ItemRecord::kLookWaterJarEmpty);
    }
    SettleIdentified(record, kind);
    if ((flags & kRandomState) == kRandomState) SettleRandomState(record, number);
    return true;
}

}  // namespace game
