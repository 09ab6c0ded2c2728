// Identity, custom items and traps, and the hero, inventory and trap hooks of the QuarterHamabe chain.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "game/data/trap_data.h"
#include "game/memory/staged_writes.h"
#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/patches/item_text_patches.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/equip_seal_bonus.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"

namespace hacks {

namespace quarter_hamabe_setup {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::TrapRecord;
using game::WriteBack;
using game::WriteBackMask;

using QuarterHamabe = VeyraHackQuarterHamabe;
using Hard = VeyraHackQuarterHamabeHard;
using FrightNight = VeyraHackQHFrightNight;

// ---- Custom items and traps.

// What an item's init function changes after it filled its definition.
enum class Capacity : std::uint8_t {
    kGiven,   // the definition's
    kKeep,    // the records keep their own
    kForced,  // `capacity` set on every new turn
};
// A row without a setup gets these defaults, kGiven and two empty optionals, and ApplySetup then
// leaves the item exactly as its maker built it.
struct ItemSetup {
    Capacity capacity = Capacity::kGiven;
    // Into the definition (and the item's seal capacity) when set.
    std::optional<std::uint16_t> sealCapacity;
    // Goes only into the record field table, whereas a set seal capacity also goes into the item's
    // own member.
    std::optional<std::uint16_t> baseStrength;
};
// Leaves both optionals empty, so the definition's numbers stand and only the keep flag is raised.
constexpr ItemSetup Keep() { return {Capacity::kKeep, std::nullopt, std::nullopt}; }
// Raises the keep flag and also replaces the definition's seal capacity. The two do not exclude
// each other: ApplySetup handles them in separate steps.
constexpr ItemSetup KeepWithCapacity(std::uint16_t capacity) { return {Capacity::kKeep, capacity, std::nullopt}; }
constexpr ItemSetup ForcedCapacity(std::uint16_t capacity, std::uint16_t strength) {
    return {Capacity::kForced, capacity, strength};
}
constexpr ItemSetup BaseStrength(std::uint16_t strength) { return {Capacity::kGiven, std::nullopt, strength}; }

// Works on one freshly made item as its init callback. An empty optional means no change rather
// than zero, so a row can alter one number and leave the rest of the definition alone.
void ApplySetup(items::OriginalItem& item, const ItemSetup& setup) {
    if (setup.sealCapacity) {
        // The same capacity is stored twice, in the item's member and in its record field table.
        // Change both together, or the two would disagree about the item.
        item.sealCapacity = *setup.sealCapacity;
        item.recordFields[items::RecordKey(ItemRecord::kSealCapacity)] = *setup.sealCapacity;
    }
    if (setup.baseStrength) item.recordFields[items::RecordKey(ItemRecord::kBaseStrength)] = *setup.baseStrength;
    // Only kKeep touches this flag; with the other modes it stays as the item's constructor left
    // it.
    if (setup.capacity == Capacity::kKeep) item.keepSealCapacity = 1;
}

constexpr std::uint16_t kStaffDamageRoutine = 4076;
constexpr std::uint16_t kHardStaffDamage = 20;
constexpr std::uint16_t kFrightNightStaffDamage = 30;
constexpr std::uint16_t kOuenRoutine = 4063;

using ItemMaker = std::unique_ptr<items::OriginalItem> (*)();
// The damage is a template argument because ItemMaker is a plain function pointer and cannot carry
// a captured value. Each damage number therefore gives its own maker function, such as the 20 of
// Hard and the 30 of FrightNight.
template <std::uint16_t kDamage>
std::unique_ptr<items::OriginalItem> MakeDamageStaff() {
    return DamageStaff(kStaffDamageRoutine, kDamage);
}
// The wrapper is needed for its return type. A pointer to a function returning the derived
// unique_ptr does not convert to ItemMaker, but the returned unique_ptr itself converts to the
// base one here.
std::unique_ptr<items::OriginalItem> MakeOuen() { return FrightNight::CreateOriginalItemStaffOuen(); }

// One custom item: the function that builds it, the item kind it is registered under, and the
// changes applied after its init. The maker runs once per registration, so a table can be walked
// again for another hack object.
struct ItemRow {
    ItemMaker make;
    std::uint16_t kind;
    ItemSetup setup{};
};

// Rows without a third entry use the default ItemSetup.
constexpr ItemRow kQuarterHamabeItems[] = {
    {MakeItem<items::OriginalItemWeaponShugouseki>, 32, Keep()},
    {MakeItem<items::OriginalItemWeaponNemuri>, 17, Keep()},
    {MakeItem<items::OriginalItemWeaponSenjinou>, 15},
    {MakeItem<items::OriginalItemWeaponTakuminokiduchi>, 43},
    {MakeItem<items::OriginalItemWeaponMasen_kamaitachi>, 22},
    {MakeItem<items::OriginalItemWeaponMeitou_hitotsume>, 20},
    {MakeItem<items::OriginalItemWeaponGekkounoken>, 18},
    {MakeItem<items::OriginalItemWeaponUmihebinoken>, 42},
    {MakeItem<items::OriginalItemShieldShugouseki>, 73, Keep()},
    {MakeItem<items::OriginalItemShieldHaramochi2>, 77},
    {MakeItem<items::OriginalItemShieldBakuhatsunabari>, 78},
    {MakeItem<items::OriginalItemShieldKillercounter>, 79},
    {MakeItem<items::OriginalItemRingKaifuku4>, 113},
    {MakeItem<items::OriginalItemScrollTekikasoku>, 227},
    {MakeItem<items::OriginalItemTsuboOharai>, 403},
};

// A full table, not an addition to the previous one, because Hard's Init registers only these
// rows. As an example of a setup, kind 15 ends with seal capacity 6 and base strength 15, while
// kind 20 changes its base strength to 8 and nothing else.
constexpr ItemRow kHardItems[] = {
    {MakeItem<items::OriginalItemWeaponShugouseki>, 32, KeepWithCapacity(5)},
    {MakeItem<items::OriginalItemWeaponNemuri>, 17, Keep()},
    {MakeItem<items::OriginalItemWeaponSenjinou>, 15, ForcedCapacity(6, 15)},
    {MakeItem<items::OriginalItemWeaponTakuminokiduchi>, 43},
    {MakeItem<items::OriginalItemWeaponMasen_kamaitachi>, 22},
    {MakeItem<items::OriginalItemWeaponMeitou_hitotsume>, 20, BaseStrength(8)},
    {MakeItem<items::OriginalItemWeaponGekkounoken>, 18},
    {MakeItem<items::OriginalItemWeaponUmihebinoken>, 42},
    {MakeItem<items::OriginalItemWeaponDorebasu>, 16},
    {MakeItem<items::OriginalItemWeaponSoranoyaiba>, 7},
    {MakeItem<items::OriginalItemWeaponZanku>, 40},
    {MakeItem<items::OriginalItemShieldShugouseki>, 73, Keep()},
    {MakeItem<items::OriginalItemShieldHaramochi2>, 77},
    {MakeItem<items::OriginalItemShieldBakuhatsunabari>, 78},
    {MakeItem<items::OriginalItemShieldKillercounter>, 79},
    {MakeItem<items::OriginalItemRingKaifuku2>, 113},
    {MakeItem<items::OriginalItemRingLevelkotei>, 112},
    {MakeItem<items::OriginalItemRingYayagaze>, 120},
    {MakeItem<items::OriginalItemScrollTekikasoku>, 227},
    {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeItem<items::OriginalItemStaffMemawashi>, 380},
    {MakeItem<items::OriginalItemStaffKonran>, 383},
    {MakeItem<items::OriginalItemStaffFukoutane>, 381},
    {MakeDamageStaff<kHardStaffDamage>, 385},
    {MakeItem<items::OriginalItemTsuboOharai>, 403},
};

// The same item class can sit on another kind here: Meitou_hitotsume is on 43 instead of 20, and
// Masen_kamaitachi on 15 instead of 22. Look kinds up in the table of the hack concerned and do
// not carry them over from another.
constexpr ItemRow kFrightNightItems[] = {
    {MakeItem<items::OriginalItemWeaponShugouseki>, 32, KeepWithCapacity(4)},
    {MakeItem<items::OriginalItemWeaponNemuri>, 17, Keep()},
    {MakeItem<items::OriginalItemWeaponSoranoyaiba>, 7},
    {MakeItem<items::OriginalItemWeaponMeitou_hitotsume>, 43, BaseStrength(8)},
    {MakeItem<items::OriginalItemWeaponGekkounoken>, 18},
    {MakeItem<items::OriginalItemWeaponUmihebinoken>, 42},
    {MakeItem<items::OriginalItemWeaponDorebasu>, 16},
    {MakeItem<items::OriginalItemWeaponZanku>, 39},
    {MakeItem<items::OriginalItemWeaponMasen_kamaitachi>, 15, BaseStrength(10)},
    {MakeItem<items::OriginalItemWeaponGin>, 38, Keep()},
    {MakeItem<items::OriginalItemShieldShugouseki>, 73, Keep()},
    {MakeItem<items::OriginalItemShieldGin>, 77, Keep()},
    {MakeItem<items::OriginalItemShieldBakuhatsunabari>, 78, BaseStrength(8)},
    {MakeItem<items::OriginalItemShieldKillercounter>, 79, BaseStrength(8)},
    {MakeItem<items::OriginalItemRingKaifuku2>, 113},
    {MakeItem<items::OriginalItemRingLevelkotei>, 112},
    {MakeItem<items::OriginalItemRingYayagaze>, 120},
    {MakeItem<items::OriginalItemRingHicchu>, 116},
    {MakeItem<items::OriginalItemRingMezamashi>, 114},
    {MakeItem<items::OriginalItemScrollTekikasoku>, 227},
    {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeItem<items::OriginalItemStaffMemawashi>, 380},
    {MakeItem<items::OriginalItemStaffKonran>, 383},
    {MakeItem<items::OriginalItemStaffFukoutane>, 381},
    {MakeDamageStaff<kFrightNightStaffDamage>, 385},
    {MakeItem<items::OriginalItemStaffJoubutsu>, 375},
    {MakeItem<items::OriginalItemStaffYarisugo2>, 378},
    {MakeItem<items::OriginalItemStaffSuimin>, 379},
    {MakeItem<items::OriginalItemStaffKiguni>, 384},
    {MakeOuen, 362},
    {MakeItem<items::OriginalItemTsuboOharai>, 403},
};

// Builds each row's item, hands its ownership to the hack and registers it from floor 1 to the
// last floor.
void RegisterItems(QuarterHamabe& hack, std::span<const ItemRow> rows) {
    for (const ItemRow& row : rows) {
        // The callback captures this copy by value, so it does not depend on the row or the span
        // once the loop has moved on.
        const ItemSetup setup = row.setup;
        hack.AddOriginalItem(row.make(), row.kind, 1, hack::kToLastFloor,
                             [setup](items::OriginalItem& item) { ApplySetup(item, setup); });
    }
}

constexpr std::uint16_t kFakeStairsTrapKind = 24;
constexpr std::uint16_t kBearTrapKind = 10;
constexpr std::uint16_t kBearTrapValue = 5;
constexpr std::uint8_t kSealTrapParameter = 0xFF;
// Two different traps share kind 10 in FrightNight, so their floor ranges must not overlap. The
// first ends at 75 and the second runs from 76 to 99; move both limits together.
constexpr std::int32_t kLastBearTrapFloor = 75;
constexpr std::int32_t kFirstSealTrapFloor = 76;
constexpr std::int32_t kLastSealTrapFloor = 99;

// The array size is written out and has to match the list. With fewer entries than 28 the rest
// would be filled with zeros, and kind 0 would silently join the draw.
constexpr std::array<std::uint16_t, 28> kFakeStairsKinds{6,  7,  30, 31, 39, 16, 34, 36, 28, 29, 25, 26, 27, 17,
                                                         5,  32, 18, 37, 19, 20, 21, 4,  8,  23, 38, 10, 33, 35};
// A subset of the longer list, 12 of its 28 kinds.
constexpr std::array<std::uint16_t, 12> kHardFakeStairsKinds{30, 31, 29, 18, 37, 19, 20, 21, 4, 8, 23, 38};

// Takes ownership of the trap. The caller passes it in because the list of kinds it draws from
// differs between hacks, while the kind and the floors are the same.
void RegisterFakeStairs(QuarterHamabe& hack, std::unique_ptr<items::OriginalTrapNiseKaidan> stairs) {
    hack.AddOriginalTrap(std::move(stairs), kFakeStairsTrapKind, 1, hack::kToLastFloor);
}

// ---- The support staff.

constexpr game::FloorRange kDeepFloors{76, 99};
constexpr std::uint16_t kOuenDeepValue = 100;
constexpr std::uint16_t kOuenValue = 50;
constexpr std::uint16_t kOuenThirdValue = 100;
constexpr std::array<std::uint8_t, 3> kOuenStates{80, 172, 66};

// Fills the staff's operands afresh on each call. On floors 76 to 99 the three values are 100, 100
// and 100; on other floors they are 50, 50 and 100. Only the third state is drawn at random, and
// states 0 and 1 are not touched here.
void ChooseOuenOperands(Data::Array<std::uint8_t>& states, Data::Array<std::uint16_t>& values) {
    const std::uint16_t value =
        kDeepFloors.Holds(game::TheGameSnapshot().floorIndex) ? kOuenDeepValue : kOuenValue;
    items::SetOuenEntry(values, 0, value);
    items::SetOuenEntry(values, 1, value);
    items::SetOuenEntry(values, 2, kOuenThirdValue);
    // The draw's bound comes from the array size, so a state added to kOuenStates takes part
    // without a change here.
    items::SetOuenEntry(states, 2, kOuenStates[game::GetRandomBelow(kOuenStates.size())]);
}

// ---- The hero.

struct EquipPair {
    std::uint16_t weapon;
    std::uint16_t shield;
};
// Both pieces have to be worn; a weapon or shield of the pair on its own does not count.
bool Wears(EquipPair pair) { return game::AreAllKindsEquipped({pair.weapon, pair.shield}); }

// The weapon-shield sets that spare the hero the bracelet rule.
constexpr EquipPair kBraceletSets[] = {{1, 55}, {2, 46}, {5, 48}, {32, 73}, {28, 67}};
constexpr EquipPair kEffectWordSet{19, 57};
constexpr std::uint8_t kEffectWordIndex = 12;

constexpr auto kSpeedWord = CharaRecord::kSpeeds[1];
constexpr auto kSpeedCounter = CharaRecord::StatusCounterAt(418);
constexpr std::uint8_t kSlowSpeed = 1;
constexpr std::uint8_t kNedayashiReset = 110;
// The camp's bracelet swap prompt: asked, or the game's own.
constexpr int kSwapPromptAsked = 1;
constexpr int kSwapPromptPristine = 0;

// Hard's caps.
constexpr std::uint16_t kHardMaxStrength = 20;
constexpr std::uint16_t kHardMaxHp = 400;
constexpr int kHardMaxLevel = 75;
constexpr std::uint32_t kHardMaxExperience = 2150000;
// The hero's +434 while the game leaves it at 0xFFFF.
constexpr std::uint16_t kFightUnset = 0xFFFF;
// Floors outside both bands take the fallback kFightDefault. Floor 40 gives 1000, floor 80 gives
// 500 and floor 95 gives 200.
constexpr FloorBand kHardFightDefaults[] = {{{1, 75}, 1000}, {{76, 89}, 500}};
constexpr std::uint16_t kFightDefault = 200;

// FrightNight's night rule: counters latched once while they run.
struct LatchedCounter {
    // Both numbers are given in the same numbering that StatusCounterAt takes, not as indexes into
    // a table.
    std::uint16_t counter;
    std::uint16_t latch;
};
// The order matters: position k here belongs to position k in the values of each NightBand.
constexpr LatchedCounter kNightCounters[] = {{400, 430}, {402, 410}, {408, 440}};
struct NightBand {
    game::FloorRange floors;
    // Sized from kNightCounters, so a new counter makes room for one more value in each band. A
    // band that is not extended would pass 0 for it.
    std::array<int, std::size(kNightCounters)> values;
};
// The bands do not overlap and together cover 11 to 99, the same span as kNightFloors. A night
// floor left out of them would count as night but latch nothing. On floor 80, counter 402 is
// latched with 100 and counter 408 with 30.
constexpr NightBand kNightBands[] = {{{11, 75}, {50, 50, 20}}, {{76, 99}, {0xFFFF, 100, 30}}};
constexpr game::FloorRange kNightFloors{11, 99};
// Night is the tail of each 1000-turn cycle. With the normal start it covers remainders 501 to
// 999, so turn 2600 (remainder 600) is night and turn 3000 (remainder 0) is day again. The short
// start of 251 makes the night longer, not shorter: 749 turns instead of 499.
constexpr std::uint32_t kNightCycle = 1000;
constexpr std::uint32_t kNightStart = 501;
constexpr std::uint32_t kShortNightStart = 251;

constexpr std::uint32_t NightStartTurnOf(std::uint8_t dungeonType) {
    return dungeonType == game::kDungeonGachinkoManpokei ? kShortNightStart : kNightStart;
}

// The counters cut at dawn: each of 2 or more becomes `value`.
enum class DawnCut : std::uint8_t { kAlways, kAtSlowSpeed };
// A counter's value must fit its layout: a word holding two byte counters needs a number for each
// byte, as the 404 entry shows.
struct DawnCounter {
    game::ObjField<std::uint16_t> counter;
    std::uint16_t value;
    DawnCut when = DawnCut::kAlways;
};
constexpr DawnCounter kDawnCounters[] = {
    {CharaRecord::StatusCounterAt(400), 1},
    {CharaRecord::StatusCounterAt(402), 1},
    {CharaRecord::StatusCounterAt(404), 0x0101},  // both byte counters
    {CharaRecord::StatusCounterAt(408), 1},
    {kSpeedCounter, 1, DawnCut::kAtSlowSpeed},
    {CharaRecord::StatusCounterAt(424), 1},
    {CharaRecord::StatusCounterAt(436), 1},
};

// Returns the parts of the record that need writing back, or 0 by day and outside the night
// floors. Band values line up with kNightCounters by index, and at most one band can match a
// floor.
WriteBackMask ApplyNightRule(game::ObjView hero) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (!VeyraHackQHFrightNight::IsNight(s)) return 0;
    WriteBackMask mask = 0;
    for (const NightBand& band : kNightBands) {
        if (!band.floors.Holds(s.currentFloor)) continue;
        for (std::size_t k = 0; k < std::size(kNightCounters); ++k) {
            mask |= game::LatchStatusCounter(hero, kNightCounters[k].counter, kNightCounters[k].latch,
                                             band.values[k]);
        }
    }
    return mask;
}

// Shortens running counters rather than clearing them. A counter at 7 becomes 1, while one at 0 or
// 1 is left alone, so an effect that is not running is never started.
WriteBackMask CutCountersAtDawn(game::ObjView hero) {
    WriteBackMask mask = 0;
    for (const DawnCounter& cut : kDawnCounters) {
        // The speed counter is cut only while the hero's speed word is kSlowSpeed; at another
        // speed the counter keeps its length.
        if (cut.when == DawnCut::kAtSlowSpeed && hero[kSpeedWord] != kSlowSpeed) continue;
        // The second test matters for the two-byte entry, whose target 0x0101 is itself above 2.
        // Without it that word would be written back again although nothing changed.
        if (hero[cut.counter] < 2 || hero[cut.counter] == cut.value) continue;
        hero.Set(cut.counter, cut.value);
        mask |= WriteBack::kCharaBlock;
    }
    return mask;
}

// The hero's +434 at 0xFFFF becomes `value`.
WriteBackMask SetFightDefault(game::ObjView hero, std::uint16_t value) {
    // Only the unset marker is replaced. Once the counter holds a real number, later calls leave
    // it alone until it reads 0xFFFF again.
    if (hero[CharaRecord::kFightCounter] != kFightUnset) return 0;
    hero.Set(CharaRecord::kFightCounter, value);
    return WriteBack::kCharaBlock;
}

// Runs on every call with the current equipment, so taking off either piece switches the word off
// again. The caller owns the saved word and must pass the same variable each time, since it
// carries state between the calls.
void SwitchEffectWord(std::int32_t& saved) {
    const game::StatusSwitch on = Wears(kEffectWordSet) ? game::StatusSwitch::kOn : game::StatusSwitch::kOff;
    game::SwitchWorkEffectWord(on, &saved, kEffectWordIndex);
}

// ---- The set bonuses on the first and fourth seal values, first matching row only.

struct SetBonus {
    // Added to the weapon's base strength; the fourth value goes to the shield's.
    std::uint16_t first;
    std::uint16_t fourth;
};
// Holds both bonus columns for one set, so the hacks share the list of sets and differ only in the
// column they read.
struct SetBonusRow {
    EquipPair set;
    SetBonus bonus;
    SetBonus frightNight;
};
// The columns differ only in the first row: weapon 6 with shield 50 gives the shield 5 in one and
// nothing in the other.
constexpr SetBonusRow kSetBonuses[] = {
    {{6, 50}, {5, 5}, {5, 0}},
    {{21, 49}, {5, 5}, {5, 5}},
    {{18, 78}, {3, 3}, {3, 3}},
    {{20, 54}, {3, 3}, {3, 3}},
    {{28, 67}, {3, 3}, {3, 3}},
};

// The member pointer picks the column to read, which lets one loop serve both versions. Without a
// matching set the strengths stay as they came in.
void AddSetBonus(hack::EquipStrength& strength, SetBonus SetBonusRow::*column) {
    for (const SetBonusRow& row : kSetBonuses) {
        if (!Wears(row.set)) continue;
        const SetBonus bonus = row.*column;
        // The sum is computed as int and cast back to 16 bits, so a total above 65535 would wrap
        // around.
        strength.weaponBase = static_cast<std::uint16_t>(strength.weaponBase + bonus.first);
        strength.shieldBase = static_cast<std::uint16_t>(strength.shieldBase + bonus.fourth);
        return;
    }
}

// ---- Traps.

// A trap's flags at +96: with both bits it is left alone.
constexpr auto kTrapFlags = TrapRecord::kPlaceState;
// Both bits together make 0x18. A trap with just one of them set is still processed.
constexpr std::uint8_t kTrapSkipBits = 0x08 | 0x10;
constexpr std::uint16_t kFirstFakeStairsFloor = 90;
constexpr std::uint16_t kFirstConvertedKind = 12;
constexpr std::uint16_t kLastConvertedKind = 15;
// An exclusive bound: the draw gives 0 to 2, and the caller adds 1 to get 1 to 3 conversions per
// floor.
constexpr std::uint32_t kFakeStairsDraw = 3;

}  // namespace
}  // namespace quarter_hamabe_setup

namespace qs = quarter_hamabe_setup;

std::uint32_t VeyraHackQHFrightNight::NightCycleTurn(const game::GameSnapshot& s) {
    return s.totalTurns % qs::kNightCycle;
}
std::uint32_t VeyraHackQHFrightNight::NightStartTurn(std::uint8_t dungeonType) {
    return qs::NightStartTurnOf(dungeonType);
}
// Looks at the turn alone. Use IsNight where the floor matters too, since a night turn on floor 5
// has no night rule.
bool VeyraHackQHFrightNight::IsNightTurn(const game::GameSnapshot& s) {
    return NightCycleTurn(s) >= NightStartTurn(s.dungeonType);
}
bool VeyraHackQHFrightNight::IsNight(const game::GameSnapshot& s) {
    return IsNightTurn(s) && qs::kNightFloors.Holds(s.floorIndex);
}

// ---- VeyraHackQuarterHamabe ----

int VeyraHackQuarterHamabe::Init() {
    qs::RegisterItems(*this, qs::kQuarterHamabeItems);
    qs::RegisterFakeStairs(*this, CreateOriginalTrapNiseKaidan());
    return 0;
}

// The list is a template argument, so it must stay a constant with static storage.
std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackQuarterHamabe::CreateOriginalTrapNiseKaidan() {
    return FakeStairsDrawnFrom<qs::kFakeStairsKinds>();
}

// Runs the bracelet rule first, then the prompt patch and the reset check. Wearing one of
// kBraceletSets affects both the way the bracelet turn is stamped and which swap prompt the camp
// shows. The result tells the caller which records to write back.
VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    bool set = false;
    // Once a set is found, the short circuit skips the equipment check for the remaining pairs.
    for (const qs::EquipPair pair : qs::kBraceletSets) set = set || qs::Wears(pair);

    const BraceletRuleResult bracelets =
        ApplyTwoBraceletRule(obj, static_cast<std::uint32_t>(braceletTurn), BraceletTurnOrder::kSigned,
                             set ? BraceletTurnStamp::kEveryTick : BraceletTurnStamp::kWhenForgotten);
    // The turn has to survive until the next call, which passes it back into the rule. The member
    // is signed while the rule takes and returns an unsigned number, hence the casts both ways and
    // the kSigned order.
    braceletTurn = static_cast<std::int32_t>(bracelets.braceletTurn);
    mask |= bracelets.mask;

    // The camp's swap prompt: the game's own with a set, else patched; staged,
    // so a turn that keeps it costs no write.
    if (hack::TurnCounterChanged()) {
        // Must be constructed before the patch and stay in scope while it runs, so that the
        // patch's writes are staged. The braces end the stage right after it.
        const game::StagedWrites staged;
        game::PatchCampBraceletSwapPrompt(set ? qs::kSwapPromptPristine : qs::kSwapPromptAsked);
    }
    // Only the low byte is compared; the upper bits of the word may hold anything.
    if ((s.dungeonStateWord348 & 0xFF) == qs::kNedayashiReset) ResetNedayashi();
    return mask;
}

// Turns some traps of kinds 12 to 15 into fake stairs from floor 90 on, up to a number drawn per
// floor. The floor and the remaining count are members, so the limit is shared by all traps that
// pass through here.
VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    using game::TrapRecord;
    if ((obj[qs::kTrapFlags] & qs::kTrapSkipBits) == qs::kTrapSkipBits) return 0;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // A change of floor in either direction draws a new count, so nothing left over is carried
    // along. This comes before the kind checks and therefore happens on floors below 90 as well,
    // where the count is simply not used.
    if (fakeStairsFloor != floor) {
        fakeStairsFloor = floor;
        fakeStairsLeft = static_cast<std::int32_t>(game::GetRandomBelow(qs::kFakeStairsDraw)) + 1;
    }
    const std::uint16_t kind = obj[TrapRecord::kKind];
    // A trap whose two kind words agree needs no work and does not use up a conversion.
    if (kind == obj[TrapRecord::kKindWord492]) return 0;
    if (kind >= qs::kFirstConvertedKind && kind <= qs::kLastConvertedKind && floor >= qs::kFirstFakeStairsFloor &&
        fakeStairsLeft >= 1) {
        // With a draw of 2, the first two matching traps are converted and a third keeps its kind.
        --fakeStairsLeft;
        game::ApplyTrapDataToObject(obj, ext, qs::kFakeStairsTrapKind, game::HiddenTrap::kReveal);
    }
    // Reached by each trap whose kind words differ, converted or not, so its object is written
    // back in both cases.
    return game::WriteBack::kTrapObject;
}

// The inventory hook's set bonuses reach the game in the pass's new-turn
// write of record 9 +348 (switch 11), added to its values there.
void VeyraHackQuarterHamabe::AddEquipSetBonus(hack::EquipStrength& strength) const {
    qs::AddSetBonus(strength, &qs::SetBonusRow::bonus);
}

// ---- VeyraHackQuarterHamabeHard ----

int VeyraHackQuarterHamabeHard::Init() {
    // The parent's Init is not called, so all of Hard's items and its trap have to be registered
    // here.
    qs::RegisterItems(*this, qs::kHardItems);
    qs::RegisterFakeStairs(*this, CreateOriginalTrapNiseKaidan());
    return 0;
}

std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackQuarterHamabeHard::CreateOriginalTrapNiseKaidan() {
    return FakeStairsDrawnFrom<qs::kHardFakeStairsKinds>();
}

// Lets the parent do the bracelet work, then applies Hard's limits to the same object. The masks
// are joined with OR, because dropping one would lose the changes it reports.
VeyraHackQuarterHamabeHard::Mask VeyraHackQuarterHamabeHard::ObjConvertVeyra(ObjView obj, ObjExtView ext,
                                                                            GameAddress objAddress) {
    Mask mask = VeyraHackQuarterHamabe::ObjConvertVeyra(obj, ext, objAddress);
    mask |= game::CapHeroMaxStrength(obj, qs::kHardMaxStrength) | game::CapHeroMaxHp(obj, qs::kHardMaxHp);
    // Stops where a level cannot go down, so a level byte beyond the game's range ends it.
    mask |= game::LevelDownWhileAbove(obj, qs::kHardMaxLevel);
    // Checked after the level loop, so the limit applies to whatever experience that loop leaves
    // behind.
    if (obj[game::CharaRecord::kExperience] >= qs::kHardMaxExperience) {
        obj.Set(game::CharaRecord::kExperience, qs::kHardMaxExperience);
        mask |= game::WriteBack::kCharaBlock;
    }
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    mask |= qs::SetFightDefault(obj, ValueOnFloor(qs::kHardFightDefaults, floor, qs::kFightDefault));
    qs::SwitchEffectWord(savedEffectWord);
    return mask;
}

// Passes over the parent's version and calls the common base directly. Hard therefore converts no
// traps to fake stairs and does not use the per-floor count; its fake stairs come from the trap
// registered in Init.
VeyraHackQuarterHamabeHard::Mask VeyraHackQuarterHamabeHard::ObjConvertTrap(ObjView obj, ObjExtView ext,
                                                                           GameAddress objAddress) {
    return hack::VeyraHackNormalHackBase::ObjConvertTrap(obj, ext, objAddress);
}

// ---- VeyraHackQHFrightNight ----

int VeyraHackQHFrightNight::Init() {
    qs::RegisterItems(*this, qs::kFrightNightItems);
    auto bearTrap = std::make_unique<items::OriginalTrapNormalTorabasami>();
    bearTrap->trapDataValue = qs::kBearTrapValue;
    AddOriginalTrap(std::move(bearTrap), qs::kBearTrapKind, 1, qs::kLastBearTrapFloor);
    auto sealTrap = std::make_unique<items::OriginalTrapFuuinbasami>();
    sealTrap->trapDataValue = qs::kBearTrapValue;
    sealTrap->parameter = qs::kSealTrapParameter;
    // Same kind as the trap before it, but starting on the floor after that one's last.
    AddOriginalTrap(std::move(sealTrap), qs::kBearTrapKind, qs::kFirstSealTrapFloor, qs::kLastSealTrapFloor);
    qs::RegisterFakeStairs(*this, CreateOriginalTrapNiseKaidan());
    return 0;
}

std::unique_ptr<items::OriginalItemStaffOuen> VeyraHackQHFrightNight::CreateOriginalItemStaffOuen() {
    auto staff = std::make_unique<items::OriginalItemStaffOuen>(qs::kOuenRoutine);
    // The staff calls this on its tick, so the operands follow the hero to a new floor and the
    // third state is drawn again each time. The two unnamed arrays are left untouched.
    staff->tickCallback = [](Data::Array<std::uint8_t>&, Data::Array<std::uint8_t>& states,
                             Data::Array<std::uint16_t>&, Data::Array<std::uint16_t>& values) {
        qs::ChooseOuenOperands(states, values);
    };
    return staff;
}

VeyraHackQHFrightNight::Mask VeyraHackQHFrightNight::ObjConvertVeyra(ObjView obj, ObjExtView ext,
                                                                    GameAddress objAddress) {
    // The parent's bracelet and prompt steps apply here too; what follows adds only FrightNight's
    // own rules.
    Mask mask = VeyraHackQuarterHamabe::ObjConvertVeyra(obj, ext, objAddress);
    mask |= qs::SetFightDefault(obj, qs::kFightDefault);
    qs::SwitchEffectWord(savedEffectWord);
    mask |= qs::ApplyNightRule(obj);
    // Dawn is a one-time event. The flag is cleared before the cut, so counters that start later
    // in the day run their normal length until the flag is raised again.
    if (dawnPending != 0) {
        dawnPending = 0;
        mask |= qs::CutCountersAtDawn(obj);
    }
    return mask;
}

// Same sets as the parent but read from the other column, so weapon 6 with shield 50 adds 5 to the
// weapon and 0 to the shield.
void VeyraHackQHFrightNight::AddEquipSetBonus(hack::EquipStrength& strength) const {
    qs::AddSetBonus(strength, &qs::SetBonusRow::frightNight);
}

}  // namespace hacks
