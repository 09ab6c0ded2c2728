// The shared-equipment record's per-tick hooks: the hero's weapon and
// shield go to the peers, and the carrier items copy the partner's.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/game_data_block.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "hack/floor_queries.h"
#include "hack/veyra_hack_network_data.h"

namespace hack::VeyraHackNetwork {

namespace {

using game::ItemData;
using game::ItemRecord;

// Equal in what a carrier takes over: the given name, the spare byte and
// the random id do not count.
bool SameEquipment(const ItemData& a, const ItemData& b) {
    return a.kind == b.kind && a.flags == b.flags && a.number == b.number && a.sealCapacity == b.sealCapacity &&
           a.word404 == b.word404 && a.word406 == b.word406 && a.seals == b.seals;
}

enum class EquipIndex : std::size_t { kWeapon = 0, kShield = 1 };

game::GameAddress Equipped(EquipIndex slot) {
    return game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)];
}

}  // namespace

void ShareWSData::OnFloorStart() {
    if (game::TheGameSnapshot().currentFloor == 1 && IsFloorStart()) {
        adventureSeed = static_cast<std::uint32_t>(game::GetRandom());
    }
}

game::WriteBackMask ShareWSData::ObjConvertVeyra(game::ObjView, game::GameAddress) {
    if (!AdventureRuns() || !TurnCounterChanged()) return 0;
    for (const ItemData& item : received) {
        (game::IsWeaponKind(item.kind) ? partnerWeapon : partnerShield) = item;
    }
    received.clear();
    SendEquipped(Equipped(EquipIndex::kWeapon), weaponItemId, kPlainWeaponKind, ownWeapon);
    SendEquipped(Equipped(EquipIndex::kShield), shieldItemId, kPlainShieldKind, ownShield);
    return 0;
}

void ShareWSData::SendEquipped(game::GameAddress equipped, std::uint16_t carrierKind, std::uint16_t plainKind,
                               ItemData& last) {
    if (equipped.IsZero()) {
        SendIfChanged(PlainEquipment(plainKind), last);
        return;
    }
    game::ObjRecordBuffer buffer{};
    const game::ObjView record(buffer);
    if (!game::ReadTableRecord(equipped, record)) return;
    const std::uint16_t kind = record[ItemRecord::kKind];
    // A carrier holds the partner's item: it never goes back.
    if (kind == 0 || kind == carrierKind) return;
    ItemData item;
    item.ReadFrom(record);
    SendIfChanged(item, last);
}

void ShareWSData::SendIfChanged(const ItemData& item, ItemData& last) {
    if (SameEquipment(item, last)) return;
    Push(item);
    last = item;
}

game::WriteBackMask ShareWSData::ObjConvertItem(game::ObjView record, game::GameAddress) {
    if (partnerWeapon.kind == 0 && defaultWeapon) partnerWeapon = defaultWeapon(adventureSeed);
    if (partnerShield.kind == 0 && defaultShield) partnerShield = defaultShield(adventureSeed);
    const std::uint16_t kind = record[ItemRecord::kKind];
    game::WriteBackMask mask = 0;
    if (weaponItemId != 0 && kind == weaponItemId) mask |= ApplyToCarrier(record, partnerWeapon, weaponValues_);
    if (shieldItemId != 0 && kind == shieldItemId) mask |= ApplyToCarrier(record, partnerShield, shieldValues_);
    return mask;
}

game::WriteBackMask ShareWSData::ApplyToCarrier(game::ObjView record, const ItemData& item, KindValues& values) {
    if (values.kind != item.kind) {
        const game::ItemDefinition definition(item.kind, game::DataSource::kPristine);
        values = {item.kind,
                  !definition.IsEmpty(),
                  definition.baseStrength,
                  definition.ownSeal,
                  definition.behaviourWords[0],
                  definition.behaviourWords[1]};
    }
    if (!values.defined) return 0;

    game::ObjRecordBuffer before{};
    std::ranges::copy(record.Bytes(), before.begin());
    const game::ConstObjView was(before);
    record.Set(ItemRecord::kBaseStrength, values.baseStrength);
    record.Set(ItemRecord::kOwnSealId, values.ownSeal);
    record.Set(ItemRecord::kDefinitionWords[0], values.word448);
    record.Set(ItemRecord::kDefinitionWords[1], values.word450);
    record.Set(ItemRecord::kSealCapacity, item.sealCapacity);
    game::RemoveSeal(record, game::kAllSeals, game::kSealSlotCount);
    for (const std::uint8_t id : item.seals) {
        if (id == 0) break;
        game::AddSeal(record, id);
    }
    // The same seals again keep the carrier's durability: re-adding a
    // durability seal draws a new one, which would rewrite the carrier
    // at every tick.
    if (std::ranges::equal(record[ItemRecord::kSealIds], was[ItemRecord::kSealIds])) {
        record.Set(ItemRecord::kDurability, was[ItemRecord::kDurability]);
    }
    game::RebuildSealBits(record);
    game::SetItemNumber(record, item.number);
    record.Set(game::ObjRecord::kFlags, item.flags);
    // The hack's own rule for the kind runs on the carrier afterwards: what
    // it changes is not a change of the partner's item.
    if (carrierRule != nullptr) carrierRule(record);
    if (std::ranges::equal(before, record.Bytes())) return 0;
    Log("装備情報を更新しました");
    return game::WriteBack::kWholeRecord;
}

}  // namespace hack::VeyraHackNetwork
