/*
 * Turns rows of the shield table into item definitions and gives some of those rows a per-object
 * hook. SetShieldInfo copies a row into the inherited sealCapacity, recordFields, values and
 * texts, finishing with SetPricesAndTexts, which the partner's shield shares. HookOfRow finds the
 * row's entry in kHookByRow and passes the record to the matching helper. It can read the
 * sealCapacity left by SetShieldInfo, so the definition has to be filled before the hook runs.
 */
#include "items/original_item_shield.h"

#include <array>
#include <string>
#include <string_view>

#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "items/seal_slots.h"

namespace items {

namespace {

using game::ItemRecord;

constexpr std::uint16_t kShieldLook = 1;
constexpr std::uint16_t kShieldRoutine = 4051;
constexpr std::uint16_t kShieldWord462 = 4070;
constexpr std::uint16_t kShieldPriceStep = 10;
// These two words have no name of their own in ItemRecord, so they are taken by index from its
// definition arrays and then key recordFields like the named fields.
constexpr game::ObjField<std::uint16_t> kWord354 = ItemRecord::kDefinitionValues[1];
constexpr game::ObjField<std::uint16_t> kWord462 = ItemRecord::kDefinitionWords[7];

// The partner's shield.
constexpr std::uint16_t kFriendReferenceKind = 48;
constexpr std::int32_t kFriendBuyPrice = 20000;
constexpr std::int32_t kFriendSellPrice = 1000;
constexpr std::string_view kFriendName = "盾";
constexpr std::string_view kFriendReading = "たて";
constexpr std::string_view kFriendDescription = "仲間が装備している盾と\n同等の能力を持つ。";

// What a shield keeps: `seal` in its first `place` slots (kCapacitySlots:
// as many as its seal capacity) or in slot `place`, effect word `place`
// held while worn, or 1 HP per turn while worn.
enum class HookKind : std::uint8_t { kNone, kFirstSlots, kSlot, kWorkEffectWord, kRegeneration };
// The defaults matter: a value-initialised entry has kind kNone and so stands for a row without a
// hook. `place` is signed to make room for kCapacitySlots.
struct ShieldHook {
    ShieldRow row{};
    HookKind kind = HookKind::kNone;
    std::uint8_t seal = 0;
    std::int8_t place = 0;
};
constexpr std::int8_t kCapacitySlots = -1;
// RegenHp's rate for 1 HP per turn.
constexpr int kOneHpPerTurn = 1001;

using R = ShieldRow;
// For example, kKaenNyudo keeps seal 81 in its first 3 slots, while kIce keeps seal 65 in slot 0
// alone.
constexpr ShieldHook kShieldHooks[] = {
    {R::kBakuhatsunabari, HookKind::kFirstSlots, 58, 6},
    {R::kHaramochi2, HookKind::kFirstSlots, 55, 4},
    {R::kKaenNyudo, HookKind::kFirstSlots, 81, 3},
    {R::kKillercounter, HookKind::kFirstSlots, 56, 4},
    {R::kNemuri2, HookKind::kFirstSlots, 89, kCapacitySlots},
    {R::kShingan, HookKind::kFirstSlots, 54, 3},
    {R::kIce, HookKind::kSlot, 65, 0},
    {R::kGourainabari, HookKind::kWorkEffectWord, 0, 18},
    {R::kRyujin, HookKind::kWorkEffectWord, 0, 16},
    {R::kIyashi, HookKind::kRegeneration, 0, 0},
};

// Spreads the short list over every row at compile time, so that HookOfRow can index by row
// without a search. Unlisted rows keep kNone, and their `row` member stays 0 whatever their index,
// so it must not be relied on. If a row were listed twice, the later entry would win.
constexpr std::array<ShieldHook, kShieldRowCount> kHookByRow = [] {
    std::array<ShieldHook, kShieldRowCount> byRow{};
    for (const ShieldHook& hook : kShieldHooks) byRow[static_cast<std::size_t>(hook.row)] = hook;
    return byRow;
}();

// What every shield and the partner's shield define last: prices, +346 and
// the three texts.
void SetPricesAndTexts(OriginalItem& shield, std::int32_t buyPrice, std::int32_t sellPrice, std::string_view name,
                       std::string_view reading, std::string_view description) {
    shield.values[ItemValue::kBuyPrice] = buyPrice;
    shield.values[ItemValue::kSellPrice] = sellPrice;
    shield.recordFields[RecordKey(ItemRecord::kPriceStep)] = kShieldPriceStep;
    shield.texts[TextId::kName] = std::string(name);
    shield.texts[TextId::kReading] = std::string(reading);
    shield.texts[TextId::kDescription] = std::string(description);
}

}  // namespace

void OriginalItemShield::SetShieldInfo(ShieldRow row) {
    const ShieldDefinition& shield = ShieldDefinitionOf(row);
    // The capacity is stored twice: this member serves HookOfRow, the record field below goes into
    // the definition.
    sealCapacity = shield.sealCapacity;
    recordFields[RecordKey(kWord354)] = game::ItemRecordWord354Of(shield.referenceKind);
    recordFields[RecordKey(ItemRecord::kOwnSealId)] = shield.ownSeal;
    recordFields[RecordKey(ItemRecord::kBaseStrength)] = shield.strength;
    recordFields[RecordKey(ItemRecord::kSealCapacity)] = shield.sealCapacity;
    recordFields[RecordKey(ItemRecord::kLook)] = kShieldLook;
    recordFields[RecordKey(ItemRecord::kFlags2)] = shield.flags;
    recordFields[RecordKey(ItemRecord::kScriptRoutine)] = kShieldRoutine;
    recordFields[RecordKey(kWord462)] = kShieldWord462;
    SetPricesAndTexts(*this, shield.buyPrice, shield.sellPrice, shield.name, shield.reading, shield.description);
}

// Answers which part of the record has to be written back, 0 when nothing changed or the row has
// no hook.
game::WriteBackMask OriginalItemShield::HookOfRow(ShieldRow row, std::uint16_t kind, game::ObjView record) {
    const ShieldHook& hook = kHookByRow[static_cast<std::size_t>(row)];
    switch (hook.kind) {
    case HookKind::kFirstSlots:
        // kNemuri2 has place -1, so its count is the capacity from its table row; kHaramochi2
        // passes its fixed 4.
        return ForceSealInFirstSlots(kind, record, hook.seal, hook.place == kCapacitySlots ? sealCapacity : hook.place);
    case HookKind::kSlot:
        return ForceSealInSlot(kind, record, hook.seal, hook.place);
    case HookKind::kWorkEffectWord:
        return HoldWorkEffectWord(kind, record, static_cast<std::uint8_t>(hook.place));
    case HookKind::kRegeneration:
        // Healing happens only on calls where the tracked status is kOn; any other status ends the
        // call with nothing to write back.
        if (TrackHeldStatus(kind, record) != game::StatusSwitch::kOn) return 0;
        return game::RegenHp(record, game::RegenMode::kWhenFed, kOneHpPerTurn);
    case HookKind::kNone:
        break;
    }
    return 0;
}

// Derives from OriginalItem directly and sets no look, routine, strength or flags, so
// SetPricesAndTexts is the only step it has in common with the table's shields.
void OriginalItemShieldFriend::SetItemInfo() {
    keepSealCapacity = 1;
    recordFields[RecordKey(kWord354)] = game::ItemRecordWord354Of(kFriendReferenceKind);
    SetPricesAndTexts(*this, kFriendBuyPrice, kFriendSellPrice, kFriendName, kFriendReading, kFriendDescription);
}

}  // namespace items
