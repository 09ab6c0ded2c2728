// The monster hooks MonsterPlusAllstar's rows attach: money a monster
// carries, ailments it shrugs off for strength, routines it switches
// between, a state it changes into. Stateless; what a hook remembers lives
// in the monster's record.

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::ObjSet;
using game::WriteBack;

constexpr std::uint16_t kGitanKind = game::ItemKind::kGitanPile;
constexpr std::uint16_t kWeedKind = 178;
// Record byte +101: while set, the monster gets no money.
constexpr std::uint8_t kNoGiftBit = 0x20;
// Record byte +504 of a monster in the state the hooks wait for.
constexpr std::uint8_t kWaitingState = 2;
constexpr std::uint16_t kValueCap = 0x7FFF;

// A new identified item of the kind, nothing else set.
game::ItemData GiftItem(std::uint16_t kind, std::int32_t value) {
    game::ItemData item;
    item.kind = kind;
    item.flags = game::ItemRecord::kFlagIdentified;
    item.number = value;
    item.randomId = game::ItemData::kNoRandomId;
    return item;
}

// The item into the held slot: the current held record, or a new one whose
// address the record then holds.
void GiveHeldItem(ObjSet& object, const game::ItemData& item) {
    const game::GameAddress held = game::GetCharaHeldItemAddress(object.record);
    game::SetCharaHeldItem(&item, game::HeldMark::kNone, 0, object.record);
    if (game::GetCharaHeldItemAddress(object.record) != held) object.mask |= WriteBack::kMainFields;
}

// Money for a monster that holds nothing and may get it.
void GiveGitan(ObjSet& object, std::int32_t value) {
    if (!game::GetCharaHeldItemAddress(object.record).IsZero()) return;
    if ((object.record[CharaRecord::kFlagByte101] & kNoGiftBit) != 0) return;
    GiveHeldItem(object, GiftItem(kGitanKind, value));
}

// A draw's low byte (0-255) below the threshold.
bool DrawBelow(int threshold) { return (game::GetRandom() & 0xFF) < threshold; }

void AddCapped(game::ObjView record, game::ObjField<std::uint16_t> field, int amount) {
    record.Set(field, std::min<int>(record[field] + amount, kValueCap));
}

// H1: ゲンナマゲイズ.
void CarryGitan5000AndWander(ObjSet& object, bool) {
    GiveGitan(object, 5000);
    if (!hack::TurnCounterChanged()) return;
    game::ApplyMonsterToChara(object.record, DrawBelow(64) ? 232 : 177, CharaChangeMode::kRoutine466);
    object.mask |= WriteBack::kMainFields;
}

// H2: しょうめつトド vanishes once.
void VanishOnce(ObjSet& object, bool) {
    if (!hack::TurnCounterChanged()) return;
    const game::ObjView record = object.record;
    if (record[CharaRecord::kPairByte504] != kWaitingState || record[CharaRecord::kTierByte498] != 0) return;
    record.Set(CharaRecord::kTierByte498, 1);
    object.mask |= game::ChangeCharaStateByType(0, record, object.extension);
}

// H3: ギタンマムル.
void CarryGitan2000(ObjSet& object, bool) { GiveGitan(object, 2000); }

// H4-H7: each ailment cured makes the monster stronger and heals it.
template <int kAttack, int kDefence>
void GrowOnCure(ObjSet& object, bool) {
    if (!hack::TurnCounterChanged()) return;
    const game::ObjView record = object.record;
    const int cured = game::CureCharaStatus(record);
    if (cured == 0) return;
    AddCapped(record, CharaRecord::kStrength, kAttack * cured);
    AddCapped(record, CharaRecord::kMaxStrength, kAttack * cured);
    if (kDefence != 0) AddCapped(record, CharaRecord::kDefence, kDefence * cured);
    record.Set(CharaRecord::kHp, record[CharaRecord::kMaxHp]);
    object.mask |= WriteBack::kMainFields;
}

// H8-H11: the FO-U kinds keep their pair state on.
void KeepPairOn(ObjSet& object, bool) {
    if (hack::TurnCounterChanged()) object.mask |= game::SetCharaPair148On(object.record);
}

// H12: 荒らし leave weed for what they took; deeper they also move as 206.
void LeaveWeed(ObjSet& object, bool) {
    if (!hack::TurnCounterChanged()) return;
    const game::ObjView record = object.record;
    if (record[CharaRecord::kPairByte504] != kWaitingState) return;
    if (!game::ObjRecordIndexAt(game::GetCharaHeldItemAddress(record))) return;
    GiveHeldItem(object, GiftItem(kWeedKind, 0));
    record.Set(CharaRecord::kPairByte504, 0);
    object.mask |= WriteBack::kPairBytes;
    if (hack::IsFloorNumberInRange(1, 45)) return;
    for (const CharaChangeMode mode : {CharaChangeMode::kRoutine474From14, CharaChangeMode::kRoutine476From16,
                                       CharaChangeMode::kRoutine466, CharaChangeMode::kRoutines468To472}) {
        game::ApplyMonsterToChara(record, 206, mode);
    }
    game::ApplyMonsterToChara(record, 268, CharaChangeMode::kRoutine468);
    object.mask |= WriteBack::kMainFields;
}

// H13: ラビ now and then run at double speed, unless the hero carries seal 74.
void RunNowAndThen(ObjSet& object, bool) {
    if (!hack::TurnCounterChanged()) return;
    constexpr std::uint8_t kCalmingSeal = 74;
    const bool runs = game::CountEquippedSealBoth(kCalmingSeal) == 0 && DrawBelow(32);
    const int routineOf = runs ? 2 : hack::IsFloorNumberInRange(1, 72) ? 200 : 178;
    game::ApplyMonsterToChara(object.record, routineOf, CharaChangeMode::kRoutine466);
    game::SetCharaSpeed(object.record, runs ? 4 : 2);
    object.mask |= WriteBack::kMainFields;
}

constexpr std::array<RowHook, kRowHookCount> kHooks{
    CarryGitan5000AndWander,
    VanishOnce,
    CarryGitan2000,
    GrowOnCure<5, 0>,
    GrowOnCure<5, 0>,
    GrowOnCure<15, 5>,
    GrowOnCure<30, 15>,
    KeepPairOn,
    KeepPairOn,
    KeepPairOn,
    KeepPairOn,
    LeaveWeed,
    RunNowAndThen,
};

}  // namespace

std::span<const RowHook> AllstarRowHooks() { return kHooks; }

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
