/*
 * Turns weapon definitions into the record fields, values and texts of an OriginalItem, and
 * supplies the hooks that hold live records to their weapon's rules. Definitions pass through
 * ApplyWeaponDefinition, which has to run before the seal hooks because one seal rule reads the
 * capacity it stores. The ObjConvert hooks correct a record in place and answer with a write-back
 * mask, 0 meaning that nothing changed, so a record already in order causes no write. The healing
 * branch and the sage's stone also patch the game's data after their item data is written, and the
 * golden claw switches two operands on each tick.
 */
#include "items/original_item_weapon.h"

#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"
#include "items/seal_slots.h"

namespace items {

namespace {

using game::ItemRecord;

// Record fields are keyed by their byte offset as a signed integer.
constexpr std::int32_t OffsetOf(auto field) { return static_cast<std::int32_t>(field.Offset()); }

// The names carry the record offset. These four words follow one another from +352, and the
// kDefinitionWords below start at +448, so index 5 is 448 + 2 * 5 = 458.
constexpr game::ObjField<std::uint16_t> kWeaponClass = ItemRecord::kDefinitionValues[0];
constexpr game::ObjField<std::uint16_t> kWord354 = ItemRecord::kDefinitionValues[1];
constexpr game::ObjField<std::uint16_t> kWord356 = ItemRecord::kDefinitionValues[2];
constexpr game::ObjField<std::uint16_t> kWord358 = ItemRecord::kDefinitionValues[3];
constexpr game::ObjField<std::uint16_t> kWord452 = ItemRecord::kDefinitionWords[2];
constexpr game::ObjField<std::uint16_t> kWord458 = ItemRecord::kDefinitionWords[5];
constexpr game::ObjField<std::uint16_t> kWord462 = ItemRecord::kDefinitionWords[7];
constexpr game::ObjField<std::uint16_t> kWord464 = ItemRecord::kDefinitionWords[8];

constexpr std::uint16_t kWeaponLook = 1;
constexpr std::uint16_t kWeaponWord458 = 4051;
constexpr std::uint16_t kWeaponWord462 = 4070;
constexpr std::uint16_t kIceWord452 = 3539;
constexpr std::uint16_t kIceWord464 = 4123;

// An empty optional leaves the key as it was, whereas a 0 is written as a real value. Plain
// constants convert to a filled optional and are therefore always written.
void SetField(OriginalItem& item, auto field, std::optional<std::uint16_t> value) {
    if (value) item.recordFields[OffsetOf(field)] = *value;
}

void SetWeaponTexts(OriginalItem& item, const WeaponDefinition& weapon) {
    const std::pair<std::int32_t, std::string_view> texts[] = {
        {TextId::kName, weapon.name}, {TextId::kReading, weapon.reading}, {TextId::kDescription, weapon.description}};
    for (const auto& [id, text] : texts) {
        // An empty text is skipped and does not erase one set earlier.
        if (!text.empty()) item.texts[id] = std::string(text);
    }
    if (Has(weapon.extras, WeaponExtra::kTableName)) item.texts[TextId::kTableName] = std::string(weapon.name);
}


// A live item record of the kind; the kind is compared first, as most
// records of the pass are not.
bool IsOwnItem(std::uint16_t kind, game::ConstObjView record) {
    // Both tests are needed: the number in the kind field alone does not show that the record is
    // an item.
    return record[ItemRecord::kKind] == kind && game::IsItemObject(record);
}

// ---- The golden claw ----

// The MAIN operands of PatchMain1000E while the claw is worn, and the game's own.
constexpr std::uint8_t kClawWornOperands[] = {20, 5};
constexpr std::uint8_t kGameOperands[] = {40, 10};

// ---- The healing branch ----

constexpr std::int32_t kBranchHighestNumber = 6;

// ---- The water spear ----

constexpr game::StatusDesignator kWaterBit = game::CharaRecord::kMove2.Offset() << 8 | 0x01;
constexpr std::uint8_t kWaterSeal = 19;
constexpr std::uint8_t kInsideSeal = 50;

// ---- The use patches ----

// つかえ, つか and つかう in Shift-JIS, and the byte before the routine.
constexpr std::uint8_t kTsukae[] = {0x82, 0xC2, 0x82, 0xA9, 0x82, 0xA6};
// The strings have no terminator, so a patch covers just the characters: two bytes per kana, four
// here and six for the other two.
constexpr std::uint8_t kTsuka[] = {0x82, 0xC2, 0x82, 0xA9};
constexpr std::uint8_t kTsukau[] = {0x82, 0xC2, 0x82, 0xA9, 0x82, 0xA4};
constexpr std::uint8_t kUseCommandByte[] = {0x6C};

// The routine the use command runs: the code, then the script's no-op.
constexpr std::size_t kUseRoutineSize = 57;
constexpr std::uint8_t kScriptNoOp = 0x06;
using UseRoutine = std::array<std::uint8_t, kUseRoutineSize>;
// Takes the code length from the array and fills the rest with no-ops, so that the whole 57-byte
// area is replaced and no bytes of the earlier routine remain behind the new code.
template <std::size_t N>
constexpr UseRoutine PaddedRoutine(const std::uint8_t (&code)[N]) {
    // Without this check the loop would silently cut off code that is too long.
    static_assert(N <= kUseRoutineSize);
    UseRoutine routine{};
    for (std::size_t i = 0; i < kUseRoutineSize; ++i) routine[i] = i < N ? code[i] : kScriptNoOp;
    return routine;
}
// HP and strength up by 999 and 99.
constexpr std::uint8_t kBranchCode[] = {0x34, 0xB8, 0x00, 0xC5, 0x07, 0x01, 0x01, 0x03, 0xE7, 0x1A, 0x88,
                                        0x00, 0x34, 0xB8, 0x00, 0xCA, 0x07, 0x01, 0x01, 0x00, 0x63};
// HP up by 200.
constexpr std::uint8_t kStoneCode[] = {0x34, 0xB8, 0x00, 0xC5, 0x07, 0x01, 0x01, 0x00, 0xC8};
// 21 bytes of code and 36 no-ops.
constexpr UseRoutine kBranchRoutine = PaddedRoutine(kBranchCode);
// 9 bytes of code and 48 no-ops.
constexpr UseRoutine kStoneRoutine = PaddedRoutine(kStoneCode);

struct UsePatch {
    std::uint32_t at;
    // A view, not a copy: the bytes must outlive the patch, which the namespace-level constants
    // do.
    std::span<const std::uint8_t> bytes;
};
// The result keeps a view of the routine, so a temporary must not be passed. The lists built for
// the two weapons differ just in the routine at 0x81A6E.
constexpr std::array<UsePatch, 6> UsePatchesWith(const UseRoutine& routine) {
    return {{
        {0x819D4, kTsukae},
        {0x819FD, kTsukae},
        {0x81A30, kTsuka},
        {0x81A48, kUseCommandByte},
        {0x81A6E, routine},
        {0xACEBD, kTsukau},
    }};
}
constexpr std::array<UsePatch, 6> kBranchUsePatches = UsePatchesWith(kBranchRoutine);
constexpr std::array<UsePatch, 6> kStoneUsePatches = UsePatchesWith(kStoneRoutine);

void WriteUsePatches(std::span<const UsePatch> patches) {
    for (const UsePatch& patch : patches) {
        const std::vector<std::uint8_t> bytes(patch.bytes.begin(), patch.bytes.end());
        game::WriteGameByteList(game::DataOffsets{patch.at}, Data::Array<std::uint8_t>(bytes));
    }
}

}  // namespace

void ApplyWeaponDefinition(OriginalItem& item, const WeaponDefinition& weapon) {
    // The capacity goes to two places: the item's member, which KeepSealsOfRow reads for
    // kCapacitySlots, and the record field. Unset, it touches neither.
    if (weapon.sealCapacity) {
        item.sealCapacity = *weapon.sealCapacity;
        SetField(item, ItemRecord::kSealCapacity, *weapon.sealCapacity);
    }
    SetField(item, kWeaponClass, weapon.weaponClass);
    // The argument is a kind or a marked literal, and the game helper resolves it to the word to
    // store. This word has no unset state, unlike word356 below.
    SetField(item, kWord354, game::ItemRecordWord354Of(weapon.word354.argument));
    if (weapon.word356) SetField(item, kWord356, game::ItemRecordWord356Of(weapon.word356->argument));
    SetField(item, kWord358, weapon.word358);
    SetField(item, ItemRecord::kOwnSealId, weapon.ownSeal);
    SetField(item, ItemRecord::kBaseStrength, weapon.baseStrength);
    // This extra works in reverse: setting it leaves the three fields out.
    if (!Has(weapon.extras, WeaponExtra::kNoLookWords)) {
        SetField(item, ItemRecord::kLook, kWeaponLook);
        SetField(item, kWord458, kWeaponWord458);
        SetField(item, kWord462, kWeaponWord462);
    }
    SetField(item, ItemRecord::kFlags2, weapon.flags);
    if (Has(weapon.extras, WeaponExtra::kIceWords)) {
        SetField(item, kWord452, kIceWord452);
        SetField(item, kWord464, kIceWord464);
    }
    // Prices and the price step are plain numbers, so a column left at its default still writes 0.
    item.values[ItemValue::kBuyPrice] = weapon.buyPrice;
    item.values[ItemValue::kSellPrice] = weapon.sellPrice;
    SetField(item, ItemRecord::kPriceStep, weapon.priceStep);
    SetWeaponTexts(item, weapon);
    if (Has(weapon.extras, WeaponExtra::kKeepSealCapacity)) item.keepSealCapacity = 1;
}

void OriginalItemWeapon::SetWeaponInfo(WeaponRow row) { ApplyWeaponDefinition(*this, WeaponDefinitionOf(row)); }

// Applies the row's seal rule to one record. A record of another kind, or a row without a rule,
// gives 0 and stays untouched.
game::WriteBackMask OriginalItemWeapon::KeepSealsOfRow(WeaponRow row, std::uint16_t kind,
                                                       game::ObjView record) const {
    if (record[ItemRecord::kKind] != kind) return 0;
    const SealRule& rule = WeaponDefinitionOf(row).sealRule;
    switch (rule.kind) {
    case SealRule::Kind::kFirstSlots:
        return ForceSealInFirstSlots(kind, record, rule.seal, rule.count);
    case SealRule::Kind::kCapacitySlots:
        // The slot count comes from the item's own capacity, since CapacitySlots leaves rule.count
        // at 0. SetItemInfo must therefore have run before.
        return ForceSealInFirstSlots(kind, record, rule.seal, sealCapacity);
    case SealRule::Kind::kSlots: {
        game::WriteBackMask mask = 0;
        // Stops at rule.count because unused entries are {slot 0, seal 0}: with two listed slots,
        // running over all three would also force seal 0 into the first slot.
        for (std::size_t i = 0; i < rule.count; ++i) {
            // Collecting the masks with OR keeps a change in one slot from being lost when the
            // next one is already right.
            mask |= ForceSealInSlot(kind, record, rule.slots[i].seal, rule.slots[i].slot);
        }
        return mask;
    }
    case SealRule::Kind::kNone:
        break;
    }
    return 0;
}

void OriginalItemWeapon_Zokusei3::SetCommonInfo(std::uint16_t baseKind, std::uint16_t seal) {
    ApplyWeaponDefinition(*this, Zokusei3Definition(baseKind, seal));
}

// From the row this takes the word354 argument, the built-in seal and the texts; strength, prices,
// flags and capacity come from Zokusei3Definition, so editing those columns in the row has no
// effect here.
void OriginalItemWeapon_Zokusei3::SetZokusei3Info(WeaponRow row) {
    const WeaponDefinition& weapon = WeaponDefinitionOf(row);
    // An unset seal becomes 0 and is then written as 0, not left out.
    SetCommonInfo(weapon.word354.argument, weapon.ownSeal.value_or(0));
    SetWeaponTexts(*this, weapon);
}

// Works out the wanted flags first and compares them with the current ones, so an item that is
// already cursed and not blessed is not written back.
game::WriteBackMask OriginalItemWeaponOugonNoTsume::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                              game::ObjExtView, game::GameAddress) {
    if (!IsOwnItem(kind, record)) return 0;
    const std::uint8_t flags = record[ItemRecord::kFlags];
    std::uint8_t cursed = flags | ItemRecord::kFlagCursed;
    // The complement is computed as an int; the cast brings it back to the flag byte's eight bits.
    if ((flags & ItemRecord::kFlagBlessed) != 0) cursed &= static_cast<std::uint8_t>(~ItemRecord::kFlagBlessed);
    if (cursed == flags) return 0;
    record.Set(ItemRecord::kFlags, cursed);
    return game::WriteBack::kWholeRecord;
}

// Writes the operands whether or not the claw is worn, which is how the game's 40 and 10 return
// after it is taken off.
void OriginalItemWeaponOugonNoTsume::OnTick(std::uint16_t kind) {
    const bool worn = game::CountEquippedKind(kind, game::EquipSlots::kAll) != 0;
    const auto& operands = worn ? kClawWornOperands : kGameOperands;
    game::PatchMain1000E(operands[0], operands[1]);
}

int OriginalItemWeaponKenjanoishi::WriteItemData(std::uint16_t kind) {
    // The base class writes first and its result is what the caller gets; the patches follow
    // whatever that result is.
    const int result = OriginalItem::WriteItemData(kind);
    WriteUsePatches(kStoneUsePatches);
    return result;
}

int OriginalItemWeaponKaifukueda::WriteItemData(std::uint16_t kind) {
    const int result = OriginalItem::WriteItemData(kind);
    WriteUsePatches(kBranchUsePatches);
    return result;
}

// Makes two independent corrections, and either one is enough to request the write-back.
game::WriteBackMask OriginalItemWeaponKaifukueda::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                            game::ObjExtView, game::GameAddress) {
    if (!IsOwnItem(kind, record)) return 0;
    game::WriteBackMask mask = 0;
    const std::uint8_t flags = record[ItemRecord::kFlags];
    if ((flags & ItemRecord::kFlagIdentified) == 0) {
        record.Set(ItemRecord::kFlags, flags | ItemRecord::kFlagIdentified);
        mask = game::WriteBack::kWholeRecord;
    }
    // A +9 branch drops to +6, while +6 and anything lower is left alone.
    if (game::GetItemNumber(record) > kBranchHighestNumber) {
        game::SetItemNumber(record, kBranchHighestNumber);
        mask = game::WriteBack::kWholeRecord;
    }
    return mask;
}

game::WriteBackMask OriginalItemWeaponOtotospear2::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                             game::ObjExtView, game::GameAddress) {
    // Runs before the item test because the hero's record is not an item of this kind and would be
    // turned away there. The designator holds the field offset above the low byte and the bit in
    // it: +343 and 0x01 make 0x15701.
    game::WriteBackMask mask = HoldHeroField(kind, record, kWaterBit);
    // Returns the mask and not 0, so a change made to the hero is still written back.
    if (!IsOwnItem(kind, record)) return mask;
    // Points straight into the record's bytes, so the writes below take effect in place.
    std::uint8_t* slots = record.data() + ItemRecord::kSealIds.Offset();
    // The order counts: 50 followed by 19 does not match and is rewritten as 19, 50.
    if (slots[0] == kWaterSeal && slots[1] == kInsideSeal) return mask;
    // What the two slots held is dropped, not moved.
    slots[0] = kWaterSeal;
    slots[1] = kInsideSeal;
    game::NormaliseSeals(record);
    return mask | game::WriteBack::kWholeRecord;
}

}  // namespace items
