// The rings that act on the items: the alchemist's, the ring of rings, and
// the own-seal removal.

#include "items/original_item_ring_effects.h"

#include <cstddef>
#include <iterator>
#include <optional>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"

namespace items {

namespace {

using game::ItemClass;
using game::ItemRecord;
using game::ObjView;
using game::WriteBack;
using game::WriteBackMask;
using Chance = OriginalItemRingRenkin::Chance;

// A hit either adds one to the item's number or sets its blessed state. Each class in the table
// below has exactly one of the two.
enum class Alchemy : std::uint8_t { kNumberPlusOne, kBless };

// The classes in the order they are tested, each with its chance.
struct AlchemyRow {
    ItemClass itemClass;
    Chance chance;
    Alchemy effect;
};
// ApplyAlchemy stops at the first matching row, so for an item that counts as two classes the
// earlier row decides. The chance column is the index into the ring's chances array and has to
// name the slot of the same class.
constexpr AlchemyRow kAlchemyRows[] = {
    {ItemClass::kWeapon, Chance::kWeapon, Alchemy::kNumberPlusOne},
    {ItemClass::kShield, Chance::kShield, Alchemy::kNumberPlusOne},
    {ItemClass::kRing, Chance::kBracelet, Alchemy::kBless},
    {ItemClass::kTouteki, Chance::kThrown, Alchemy::kBless},
    {ItemClass::kOnigiri, Chance::kRiceBall, Alchemy::kBless},
    {ItemClass::kGrass, Chance::kGrass, Alchemy::kBless},
    {ItemClass::kScroll, Chance::kScroll, Alchemy::kBless},
    {ItemClass::kStaff, Chance::kStaff, Alchemy::kNumberPlusOne},
    {ItemClass::kTsubo, Chance::kPot, Alchemy::kNumberPlusOne},
    {ItemClass::kHigiBook, Chance::kTechniqueBook, Alchemy::kBless},
    {ItemClass::kErekiBox, Chance::kErekiBox, Alchemy::kBless},
    {ItemClass::kKairo, Chance::kCircuit, Alchemy::kBless},
};
// This checks only that there are as many rows as chances. A row paired with the wrong chance
// would still compile.
static_assert(std::size(kAlchemyRows) == Chance::kChanceCount);

// The first class the item is of draws its chance; a hit applies the effect.
void ApplyAlchemy(ObjView item, const std::array<int, Chance::kChanceCount>& chances) {
    for (const AlchemyRow& row : kAlchemyRows) {
        if (!game::IsItemClass(row.itemClass, item)) continue;
        // The draw is 0 to 99 and hits when it is below the percentage: a chance of 30 hits on 0
        // to 29, 0 cannot hit and 100 always does. A miss returns as well, so later rows get no
        // second try.
        if (static_cast<int>(game::GetRandomBelow(100)) >= chances[row.chance]) return;
        if (row.effect == Alchemy::kNumberPlusOne) {
            game::SetItemNumber(item, game::GetItemNumber(item) + 1);
        } else {
            game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
        }
        return;
    }
}

// The last inventory entry that holds an item; nothing for an empty inventory.
std::optional<std::size_t> LastFilledInventoryEntry() {
    const game::InventoryMirror& mirror = game::TheGameSnapshot().inventoryMirror;
    // The test runs before the decrement, so the body sees size - 1 down to 0 and the unsigned
    // index is not used after wrapping.
    for (std::size_t entry = mirror.size(); entry-- > 0;) {
        if (!mirror[entry].item.IsZero()) return entry;
    }
    return std::nullopt;
}

}  // namespace

// The inventory's record alone, of the records of other kinds.
std::optional<std::uint8_t> OriginalItemRingRenkin::HookRecordType() const { return game::ObjType::kInventoryPoint; }

// The hook's own record serves only as the signal that the inventory has come up. The item changed
// is a different record, which is written directly, so 0 is returned on each path.
WriteBackMask OriginalItemRingRenkin::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                                 game::GameAddress) {
    if (!game::IsHaveItemRecord(record)) return 0;
    // The first inventory record seen after the floor's first tick clears the latch, which readies
    // the ring for the next floor.
    if (!hack::IsNewFloor()) {
        actedAtFloorStart_ = false;
        return 0;
    }
    // While no ring of the kind is equipped the latch stays clear, so the ring can still act if it
    // is found equipped later in the same first tick.
    if (actedAtFloorStart_ || game::CountEquippedKind(kind, game::EquipSlots::kAll) == 0) return 0;
    // Set before the draw, so an empty inventory, an unusable entry or a missed chance also uses
    // up this floor's single try.
    actedAtFloorStart_ = true;
    const std::optional<std::size_t> last = LastFilledInventoryEntry();
    if (!last) return 0;
    // The draw covers 0 to last, gaps included. With entries 0 and 3 filled, last is 3, and a draw
    // of 1 or 2 picks an empty entry, which lowers the odds of any change.
    const std::size_t picked = game::GetRandomBelow(static_cast<std::uint32_t>(*last + 1));
    const game::GameAddress address = game::TheGameSnapshot().inventoryMirror[picked].item;
    // Only a record of the object table, and only one that could be read,
    // is written back.
    if (!game::ObjRecordIndexAt(address)) return 0;
    // The item is edited in this local copy, so a change reaches the game only through
    // WriteObjRecord below.
    game::ObjRecordBuffer item{};
    if (!game::ReadObjRecord(address, item)) return 0;
    ApplyAlchemy(item, chances);
    game::WriteObjRecord(address, item);
    return 0;
}

// The item records alone, of the records of other kinds.
std::optional<std::uint8_t> OriginalItemRingRing::HookRecordType() const { return game::ObjType::kItem; }

// The equip state is shared by all records that pass through, while each call changes at most the
// one bracelet it was given. The effect therefore spreads over the bracelets call by call.
WriteBackMask OriginalItemRingRing::ObjConvert(std::uint16_t kind, ObjView record, game::ObjExtView,
                                               game::GameAddress) {
    constexpr std::uint8_t kKept = ItemRecord::kFlagCorrosionProof;
    const std::uint16_t recordKind = record[ItemRecord::kKind];
    // The bracelets, which it acts on, feed the tracking.
    if (!game::IsRingKind(recordKind) || !game::IsItemObject(record)) return 0;
    UpdateEquipState(game::CountEquippedKind(kind, game::EquipSlots::kAll));
    const bool otherBracelet = recordKind != kind;
    const std::uint8_t flags = record[ItemRecord::kFlags];
    switch (equipState) {
        case EquipState::kPutOn:
            // Falling through lets the bracelet that noticed the put-on be protected in this same
            // call.
            equipState = EquipState::kWorn;
            [[fallthrough]];
        case EquipState::kWorn:
            // A bracelet that already has the bit returns 0, so steady wearing causes no repeated
            // write-backs.
            if (!otherBracelet || (flags & kKept) != 0 || IsIgnoredRing(recordKind)) return 0;
            record.Set(ItemRecord::kFlags, flags | kKept);
            return WriteBack::kWholeRecord;
        case EquipState::kTakenOff:
            // The taken-off state has to outlast this call, because the other bracelets lose the
            // bit only when their own records come by. The ring's own records act as the clock:
            // the third one resets the counter and ends the clearing.
            if (recordKind == kind) {
                if (++sweepCounter == 3) {
                    sweepCounter = 0;
                    equipState = EquipState::kNotWorn;
                }
                return 0;
            }
            if (!otherBracelet || hack::TheHackContext().OptionRing || (flags & kKept) == 0) return 0;
            record.Set(ItemRecord::kFlags, flags & ~kKept);
            return WriteBack::kWholeRecord;
        case EquipState::kNotWorn: break;
    }
    return 0;
}

bool OriginalItemRingRing::IsIgnoredRing(std::uint16_t) { return false; }

// The seal is set on each record of the target kind that is passed in, not just on the equipped
// one. With both kinds equipped, a spare copy in the inventory also gets 0.
WriteBackMask RemoveByEquip(std::uint16_t targetKind, std::uint8_t value, std::uint16_t ringKind, ObjView item) {
    if (item[ItemRecord::kType] != game::ObjType::kItem || item[ItemRecord::kKind] != targetKind) return 0;
    const bool bothWorn = game::CountEquippedKind(ringKind, game::EquipSlots::kAll) != 0 &&
                          game::CountEquippedKind(targetKind, game::EquipSlots::kAll) != 0;
    // Set reports whether the stored seal changed, so a record that already holds the wanted value
    // is not written back.
    return item.Set(ItemRecord::kOwnSealId, bothWorn ? 0 : value) ? WriteBack::kWholeRecord : 0;
}

}  // namespace items
