// TigerUhorn's custom items and per-object hooks: the hero's flag and
// routine, the item conversions, the traps the bracelet reveals, and the
// behaviour variants of family 111.

#include "hacks/monster/tiger_uhorn.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_shield.h"

namespace hacks {

namespace tiger_uhorn {
namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// ---- The custom items.

constexpr std::uint16_t kTreasurePotKind = 403;
constexpr std::uint16_t kShieldKind = 79;

// What the treasure pot turns its contents into.
constexpr std::array<std::uint16_t, 1> kPotTargets{279};

// ---- Held status counters: running ones are made endless.

constexpr auto kHeldCounter = CharaRecord::kNoFlyCounter;
// The largest sixteen-bit value; it also marks a counter that HoldCounter has already dealt with.
constexpr std::uint16_t kEndless = 0xFFFF;

// A counter at 0 stays at 0, so an effect that is not running is not started. A running one, say
// 12, becomes 0xFFFF. The result is true only on that change, which keeps later passes from
// writing the record again.
bool HoldCounter(game::ObjView record) {
    const std::uint16_t value = record[kHeldCounter];
    if (value == 0 || value == kEndless) return false;
    record.Set(kHeldCounter, kEndless);
    return true;
}

// ---- The hero.

// The family's routine the hero carries, by the hero's level.
struct HeroRoutineBand {
    std::uint16_t lastLevel;
    int source;
};
// Levels 1 to 35 take source 111 and 36 to 60 take 112; higher levels fall through to
// kDeepHeroRoutine. The bands must stay in rising order, since the first match wins.
constexpr HeroRoutineBand kHeroRoutines[] = {{35, 111}, {60, 112}};
constexpr int kDeepHeroRoutine = 113;
constexpr WriteBackMask kRoutineWords = 0x10000;

int HeroRoutineSource(std::uint16_t level) {
    // Level 0 needs its own test: it would otherwise satisfy level <= 35 and get the first band's
    // routine.
    if (level == 0) return kDeepHeroRoutine;
    for (const HeroRoutineBand& band : kHeroRoutines) {
        if (level <= band.lastLevel) return band.source;
    }
    return kDeepHeroRoutine;
}

// ---- Items.

constexpr std::uint16_t kDebutaStone = 142;
// ConvertNewItem draws one of these with equal chance; a kind listed twice would come twice as
// often.
constexpr std::array<std::uint16_t, 7> kStoneTraps{570, 587, 589, 599, 574, 596, 598};
constexpr std::uint16_t kChangePot = 396;
constexpr std::uint32_t kPotDrawOf = 256;
// A draw from 0 to 255 is below 128 in half of the cases, so half of the new change pots become
// treasure pots.
constexpr std::uint32_t kPotBelow = 128;

// The heavy shield with the seals "<8U" in its first slots becomes the
// immovable shield.
constexpr std::uint16_t kHeavyShield = 52;
// Compared by position with the first three slots, so the same seals in another order do not
// count. Seals in later slots do not prevent the match.
constexpr std::array<std::uint8_t, 3> kImmovableSeals{60, 56, 85};
constexpr std::uint16_t kImmovableShield = 69;
constexpr int kImmovableCapacity = 5;
constexpr std::uint16_t kImmovableStrength = 12;

// The special-synthesis row in tiger_uhorn_tables.cpp gives this seal to shields, which ties that
// synthesis to the curse applied here.
constexpr std::uint8_t kCursingSeal = 86;

constexpr std::uint16_t kTrapBracelet = 102;
// The values written, durability 0 and auxiliary value 1, lie exactly on these limits and not
// above them. A bracelet that has been reset therefore fails the test on the next pass and is not
// reset again.
constexpr std::uint16_t kBraceletDurabilityAbove = 0;
constexpr std::uint16_t kBraceletAuxAbove = 1;
constexpr std::uint16_t kBraceletDurability = 0;
constexpr std::uint16_t kBraceletAux = 1;
constexpr std::array<game::EquipSlot, 2> kBraceletSlots{game::EquipSlot::kSlot2, game::EquipSlot::kSlot3};

constexpr std::uint16_t kNoFlyScroll = 212;
constexpr std::int64_t kNoFlyBuyPrice = 10000;
constexpr std::int64_t kNoFlySellPrice = 5000;

constexpr std::int32_t kThrownItemsAtMost = 30;

bool CurseItem(game::ObjView item) { return game::SetBlessCurseState(item, game::BlessCurse::kCursed); }

// Meant for an item that has just appeared or changed kind. Calling it on every pass would repeat
// the pot's draw until each change pot had turned into a treasure pot.
bool ConvertNewItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    // A stone whose number is 1 keeps its kind; any other number turns it into a trap item.
    if (kind == kDebutaStone && game::GetItemNumber(item) != 1) {
        return game::ChangeItemKind(item, kStoneTraps[game::GetRandomBelow(kStoneTraps.size())]);
    }
    if (kind == kChangePot && game::GetRandomBelow(kPotDrawOf) < kPotBelow) {
        return game::ChangeItemKind(item, kTreasurePotKind);
    }
    return false;
}

// Works once per item, since the new kind no longer matches kHeavyShield. An equipped shield is
// left as it is until it is taken off, which is why the item's address is needed.
bool MakeImmovableShield(game::ObjView item, game::GameAddress address) {
    if (item[ItemRecord::kKind] != kHeavyShield || game::IsEquippedWeaponOrShield(address)) return false;
    const auto slots = item[ItemRecord::kSealIds];
    if (!std::equal(kImmovableSeals.begin(), kImmovableSeals.end(), slots.begin())) return false;
    game::ChangeItemKind(item, kImmovableShield);
    // The capacity is set before NormaliseSeals runs, so the seals are put in order against the
    // new limit.
    game::SetSealCapacity(item, kImmovableCapacity);
    game::SetItemNumber(item, 0);
    game::NormaliseSeals(item);
    // The flag is added with OR so that the item's other flags survive.
    item.Set(ItemRecord::kFlags, item[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
    return true;
}

// The seal count comes from the game: at most the sixteen slots are read.
bool CurseShieldBySeal(game::ObjView item) {
    if (!game::IsShieldKind(item[ItemRecord::kKind])) return false;
    const auto slots = item[ItemRecord::kSealIds];
    const std::size_t counted = std::min<std::size_t>(item[ItemRecord::kSealCount], game::kSealSlotCount);
    // A count of 0 makes the range empty, and find then returns its end, which means no seal.
    // Slots past the count are not searched, even if they hold the value.
    if (std::find(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(counted), kCursingSeal) ==
        slots.begin() + static_cast<std::ptrdiff_t>(counted)) {
        return false;
    }
    // The result tells that the seal was found, not that the curse is new, so a shield with the
    // seal is written back on each new turn.
    CurseItem(item);
    return true;
}

// Compares addresses, not kinds, so a second bracelet lying in the inventory does not count as
// worn.
bool IsEquippedBracelet(game::GameAddress address) {
    const auto& equipped = game::TheGameSnapshot().equippedItems;
    return std::ranges::any_of(kBraceletSlots, [&](game::EquipSlot slot) {
        return equipped[static_cast<std::size_t>(slot)] == address;
    });
}

// ---- Traps.

constexpr std::uint16_t kPitfall = 28;
constexpr std::uint8_t kPitfallBit = 0x10;
// Both bits must be set for a trap to be left alone; one of them is not enough.
constexpr std::uint8_t kLeftAloneBits = 0x08 | 0x10;

// ---- Family 111's variants.

constexpr std::uint16_t kVariantFamily = 111;
constexpr auto kVariantByte = CharaRecord::kTierByte498;
constexpr std::uint16_t kFloorDigits = 10;
constexpr std::uint32_t kDrawnVariants = 9;

// How a variant follows the hero on every tick.
enum class Follow : std::uint8_t {
    kNone,
    kHeadsForHero,  // the destination is the hero's cell on each new turn
    kByDistance,    // a routine of its own beside the hero, another elsewhere
};

// A source of 0 means no copy, which lets variants with fewer than two copies leave the rest of
// the array at its defaults.
struct RoutineCopy {
    int source = 0;
    CharaChangeMode mode = CharaChangeMode::kRoutine466;
};
enum class StateChange : std::uint8_t { kNone, kType0 };
enum class Move : std::uint8_t { kOwn, kPakorepu };
// Zero serves as the mark for no change, so a variant cannot ask for routine word 0.
constexpr std::uint16_t kKeepRoutine = 0;

// Applied in the order of the fields.
struct Variant {
    std::array<RoutineCopy, 2> copies{};
    game::ObjField<std::uint8_t> bitsByte{0};
    // With no bits set, bitsByte is not used at all, so its default offset of 0 is never written
    // to.
    std::uint8_t bits = 0;
    StateChange state = StateChange::kNone;
    Move move = Move::kOwn;
    std::uint16_t routine478 = kKeepRoutine;
    Follow follow = Follow::kNone;
};

constexpr RoutineCopy Copy466(int source) { return {source, CharaChangeMode::kRoutine466}; }

// By variant number 1 to 9.
constexpr std::array<Variant, kDrawnVariants> kVariants{{
    {},
    {.bitsByte = CharaRecord::kMove2, .bits = 0x01, .follow = Follow::kHeadsForHero},
    {.copies = {Copy466(232)}, .bitsByte = CharaRecord::kMove1, .bits = 0x04},
    {.state = StateChange::kType0},
    {.copies = {Copy466(218)}},
    {.copies = {Copy466(2)}, .follow = Follow::kByDistance},
    {.move = Move::kPakorepu},
    {.routine478 = 3380},
    {.copies = {Copy466(222), RoutineCopy{222, CharaChangeMode::kRoutine472}}},
}};

// Variant 6's routine beside the hero and elsewhere.
constexpr int kBesideHeroRoutine = 265;
// The same source as variant 6's initial copy, so the monster starts with the routine it has away
// from the hero.
constexpr int kAwayRoutine = 2;
constexpr int kBesideDistance = 1;

// Numbers start at 1 and the array at 0, so variant 6 is kVariants[5]. The stored byte may hold 0
// or a number above 9; both give null, and callers must test for it.
const Variant* VariantOf(std::uint8_t number) {
    if (number < 1 || number > kVariants.size()) return nullptr;
    return &kVariants[number - 1];
}

// Levels: the archer's routine for all, and above floor 80 the strong form
// of level 3.
constexpr int kArcherRoutine = 196;
constexpr std::uint16_t kStrongLevel = 3;
// The comparison is strict: on floor 80 a level 3 monster is still plain, on floor 81 it is
// strong.
constexpr std::uint16_t kLastPlainFloor = 80;
constexpr game::CharaStatusValues kStrongStatus{
    .maxHp = 320, .attack = 60, .defence = 17, .speed = 16, .exp = 32767};
constexpr game::FixedCharaName kStrongName{"タイガーウホホホホーン+"};
constexpr auto kStrongCounter = CharaRecord::kAngerCounter;

std::uint8_t PickVariant(game::ObjView record, std::uint16_t currentFloor) {
    std::uint8_t digit = static_cast<std::uint8_t>(currentFloor % kFloorDigits);
    // Floor 37 gives variant 7. Floor 40 has digit 0, so a draw from 0 to 8 is raised by one to
    // give 1 to 9.
    if (digit == 0) digit = static_cast<std::uint8_t>(game::GetRandomBelow(kDrawnVariants) + 1);
    const std::uint8_t stored = record[kVariantByte];
    // A number already in the byte wins, so a monster that comes through again keeps its variant,
    // even where a fresh draw gave another.
    return stored != 0 ? stored : digit;
}

WriteBackMask ApplyVariant(game::ObjView record, game::ObjExtView ext, const Variant& variant) {
    WriteBackMask mask = 0;
    // The copies come first so that the single edits below are laid over the copied routines.
    for (const RoutineCopy& copy : variant.copies) {
        if (copy.source != 0) game::ApplyMonsterToChara(record, copy.source, copy.mode);
    }
    if (variant.bits != 0) record.Set(variant.bitsByte, record[variant.bitsByte] | variant.bits);
    // Only the state change adds a mask of its own; the caller already asks for the main fields,
    // whatever the variant does.
    if (variant.state == StateChange::kType0) mask |= game::ChangeCharaStateByType(0, record, ext);
    if (variant.move == Move::kPakorepu) game::SetCharaMovePakorepu(record);
    if (variant.routine478 != kKeepRoutine) record.Set(CharaRecord::kRoutineWord478, variant.routine478);
    return mask;
}

WriteBackMask ConvertUnmarked(game::ObjView record, game::ObjExtView ext, std::uint16_t currentFloor) {
    const std::uint8_t number = PickVariant(record, currentFloor);
    // Stored before the variant is applied, because ObjConvertMonster reads the byte again in the
    // same pass to choose how the monster follows the hero.
    record.Set(kVariantByte, number);
    WriteBackMask mask = WriteBack::kMainFields;
    // A stored number outside 1 to 9 skips the variant, but the level rules below still apply.
    if (const Variant* variant = VariantOf(number)) mask |= ApplyVariant(record, ext, *variant);
    const std::uint16_t level = record[CharaRecord::kLevel];
    if (level == kStrongLevel && currentFloor > kLastPlainFloor) {
        game::SetCharaStatusMarked(record, kStrongStatus);
        game::SetCharaName(record, kStrongName.Text());
        record.Set(kStrongCounter, kEndless);
    }
    // Levels 1 to 3 take this routine in addition to their variant. It is copied in mode
    // kRoutine468, while the variants' copies use kRoutine466 and kRoutine472.
    if (level >= 1 && level <= kStrongLevel) {
        game::ApplyMonsterToChara(record, kArcherRoutine, CharaChangeMode::kRoutine468);
    }
    return mask;
}

WriteBackMask FollowHero(game::ObjView record, const Variant& variant) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    switch (variant.follow) {
    case Follow::kNone: return 0;
    case Follow::kHeadsForHero:
        // Between turns the destination is left alone. On a new turn with the hero at x 3, y 5 the
        // word becomes 5 | 3 << 8 = 0x0305; the shift binds tighter than the OR, so no brackets
        // are needed.
        if (!hack::TurnCounterChanged()) return 0;
        // +454 takes the hero's y, +455 its x.
        record.Set(CharaRecord::kWord454, static_cast<std::uint16_t>(s.hero.y | s.hero.x << 8));
        return WriteBack::kTargetCell;
    case Follow::kByDistance: {
        // Not tied to the turn counter: the distance is checked on each pass, so the routine
        // switches as soon as either side moves, and the main fields are written each time.
        const bool beside = hack::IsNearHero(record[CharaRecord::kX], record[CharaRecord::kY], kBesideDistance);
        game::ApplyMonsterToChara(record, beside ? kBesideHeroRoutine : kAwayRoutine, CharaChangeMode::kRoutine466);
        return WriteBack::kMainFields;
    }
    }
    return 0;
}

}  // namespace
}  // namespace tiger_uhorn

std::unique_ptr<items::OriginalItemTsuboTakara> VeyraHackTigerUhorn::CreateOriginalItemTsuboTakara() {
    return MakePrizePot<tiger_uhorn::kPotTargets>();
}

int VeyraHackTigerUhorn::Init() {
    using namespace tiger_uhorn;
    static constexpr ItemRegistrationRow kItems[] = {
        {[]() -> std::unique_ptr<items::OriginalItem> { return CreateOriginalItemTsuboTakara(); }, kTreasurePotKind},
        {MakeItem<items::OriginalItemShieldOtogiri>, kShieldKind},
    };
    RegisterItems(*this, kItems);
    return 0;
}

VeyraHackTigerUhorn::Mask VeyraHackTigerUhorn::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace tiger_uhorn;
    const bool newTurn = hack::TurnCounterChanged();
    if (newTurn) {
        // The item pass records the floor, and this compares it with the current one. On leaving
        // that floor the comparison fails and the next new turn switches the flag off. Taking the
        // bracelet off does not clear the record, so the reveal lasts for the rest of the floor.
        const bool reveal = trapRevealFloor == game::TheGameSnapshot().currentFloor;
        game::SetWorkFlag401A3Bit10(reveal ? game::FlagBit::kOn : game::FlagBit::kOff);
    }
    // Checked on every pass, so a counter that starts in mid-turn is held before it can run down
    // to the next turn.
    Mask mask = HoldCounter(obj) ? WriteBack::kCharaBlock : 0;
    if (newTurn) {
        // The source is chosen again on each new turn, so a gain or loss of levels takes effect
        // without further bookkeeping.
        game::ApplyMonsterToChara(obj, HeroRoutineSource(obj[CharaRecord::kLevel]), CharaChangeMode::kRoutine476From16);
        mask |= kRoutineWords;
    }
    return mask;
}

// The steps run in a fixed order, and each may change the kind that the next one sees. Their
// results are joined with |=, which does not short-circuit, so every step runs even after an
// earlier change.
VeyraHackTigerUhorn::Mask VeyraHackTigerUhorn::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    using namespace tiger_uhorn;
    bool changed = false;
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) changed |= ConvertNewItem(obj);
    changed |= MakeImmovableShield(obj, objAddress);
    if (hack::TurnCounterChanged()) changed |= CurseShieldBySeal(obj);
    // The kind is read again here, after the conversions. A heavy shield converted above thus gets
    // its strength of 12 in the same pass.
    switch (obj[ItemRecord::kKind]) {
    case kImmovableShield:
        changed |= game::SetItemBaseStrength(obj, kImmovableStrength);
        changed |= game::SetItemBit20Of450(obj);
        break;
    case kTrapBracelet:
        if (obj[ItemRecord::kDurability] > kBraceletDurabilityAbove || obj[ItemRecord::kAuxValue] > kBraceletAuxAbove) {
            game::SetItemDurability(obj, kBraceletDurability);
            game::SetItemAuxValue(obj, kBraceletAux);
            changed = true;
        }
        changed |= CurseItem(obj);
        // Renewed on every pass while the bracelet is worn, so arriving on a new floor with it
        // moves the reveal there.
        if (IsEquippedBracelet(objAddress)) trapRevealFloor = game::TheGameSnapshot().currentFloor;
        break;
    case kNoFlyScroll: changed |= game::SetItemPrices(obj, kNoFlyBuyPrice, kNoFlySellPrice, game::kKeepPrice); break;
    default: break;
    }
    if (game::LowerToutekiNumber(obj, kThrownItemsAtMost)) changed = true;
    return changed ? WriteBack::kWholeRecord : 0;
}

VeyraHackTigerUhorn::Mask VeyraHackTigerUhorn::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace tiger_uhorn;
    using game::TrapRecord;
    const std::uint8_t place = obj[TrapRecord::kPlaceState];
    if ((place & kLeftAloneBits) == kLeftAloneBits) return 0;
    Mask mask = 0;
    // A pitfall with place state 0x08 becomes 0x18, and from the next pass on the test above
    // returns early for it. Other trap kinds keep their place state.
    if (obj[TrapRecord::kKind] == kPitfall && (place & kPitfallBit) == 0) {
        obj.Set(TrapRecord::kPlaceState, place | kPitfallBit);
        mask = WriteBack::kTrapObject;
    }
    // The shown test keeps a trap that is already visible from being written again. The floor test
    // is the one ObjConvertVeyra uses for its flag, so both go by the same record.
    if (hack::TurnCounterChanged() && trapRevealFloor == game::TheGameSnapshot().currentFloor &&
        game::IsPlainTrapKind(obj) && ext[TrapRecord::kExtShown] != 1) {
        mask |= game::SetObjectShownFlags(obj, ext);
    }
    return mask;
}

VeyraHackTigerUhorn::Mask VeyraHackTigerUhorn::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace tiger_uhorn;
    Mask mask = 0;
    if (obj[CharaRecord::kSpecies] == kVariantFamily) {
        // This test keeps the conversion away from monsters whose name is marked, so the strong
        // form's status is not given again on each pass.
        if (game::IsCharaNameUnmarked(obj)) mask |= ConvertUnmarked(obj, ext, game::TheGameSnapshot().currentFloor);
        // The variant byte is read after the conversion, so a monster converted just now already
        // follows the hero in this pass.
        if (const Variant* variant = VariantOf(obj[kVariantByte])) mask |= FollowHero(obj, *variant);
    }
    // Outside the family test: running counters are held for monsters of every species.
    if (HoldCounter(obj)) mask |= WriteBack::kMainFields;
    return mask;
}

}  // namespace hacks
