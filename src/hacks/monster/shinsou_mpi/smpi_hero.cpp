// The family's hero rules, every tick: limits, status counters by current
// floor and two equipment effects; and the charges of staffs 363 and 376
// met in the special place.

#include <cstdint>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/object_hooks.h"
#include "hacks/monster/monsterplus/extreme_rules.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

namespace hacks {

namespace {

namespace smpi_hero {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;
using shinsou_mpi::SmpiVariant;

constexpr auto kCounter400 = CharaRecord::kStatusCounters[0];
constexpr auto kCounter402 = CharaRecord::kStatusCounters[1];
constexpr auto kLatch402 = CharaRecord::kStatusCounters[15];
constexpr auto kCounter434 = CharaRecord::kStatusCounters[17];
constexpr std::uint8_t kCounter434Mark = 0x20;
constexpr std::uint16_t kCounter434Off = 0xFFFF;
constexpr std::uint16_t kCounter434Restart = 500;
constexpr int kLatchedCounter402 = 50;
// The work area's effect word at byte index 2.
constexpr std::uint8_t kDeepEffectWord = 2;
constexpr std::uint16_t kEffectOn = 0xFFFF;
constexpr std::uint16_t kEffectOff = 0;
// ApplyHeroStatCaps leaves the limit out.
constexpr int kNoLimit = -1;

using game::FloorRange;
// The first floor lies above the last, so no floor falls inside and a rule given this range stays
// off without needing a flag of its own.
constexpr FloorRange kNoFloor{1, 0};
constexpr auto kLastFloor = static_cast<std::uint16_t>(hack::kToLastFloor);
// The largest 16-bit value, so a range ending here has no upper end in practice, while one ending
// at kLastFloor stops there.
constexpr std::uint16_t kBeyondLastFloor = 0xFFFF;

enum class Counter434Rule : std::uint8_t {
    kRestartsAt500,  // 0xFFFF becomes 500, with the mark
    kMarksWhileRunning,
};
// Counter 402 on the deep floors.
enum class LatchRule : std::uint8_t {
    kNone,
    kLatched,         // LatchStatusCounter's own bits
    kLatchedInPlace,  // the character block for any change
};
// Effect word 2 on the deep floors: on while counter 402 runs, else off.
enum class EffectWordRule : std::uint8_t {
    kNone,
    kWhenDiffers,
    kOffEveryTick,  // off is written without reading the word
};
enum class FloorWordRule : std::uint8_t { kKept, kCancelled };

// One row per variant. ConvertHero consults latch, effectWord and floorWord only while the floor
// is inside deep; the limits and the counter 434 rule apply on every floor.
struct HeroRules {
    int level;
    int maxHp;
    int maxStrength;
    int gitan;
    FloorRange counter400Cancelled;
    Counter434Rule counter434;
    FloorRange deep;
    LatchRule latch;
    EffectWordRule effectWord;
    FloorWordRule floorWord;
};
// On floor 60 counter 400 is cancelled but the deep rules rest; on floor 94 both apply.
constexpr HeroRules kNormalHero{.level = 90,
                                .maxHp = 600,
                                .maxStrength = 30,
                                .gitan = 100000,
                                .counter400Cancelled = {51, kLastFloor},
                                .counter434 = Counter434Rule::kRestartsAt500,
                                .deep = {94, kLastFloor},
                                .latch = LatchRule::kLatched,
                                .effectWord = EffectWordRule::kWhenDiffers,
                                .floorWord = FloorWordRule::kKept};
// Level and gitan stay unlimited. From floor 94 counter 402 is latched, but effect word 2 is left
// alone.
constexpr HeroRules kEasyHero{.level = kNoLimit,
                              .maxHp = 650,
                              .maxStrength = 30,
                              .gitan = kNoLimit,
                              .counter400Cancelled = kNoFloor,
                              .counter434 = Counter434Rule::kMarksWhileRunning,
                              .deep = {94, kBeyondLastFloor},
                              .latch = LatchRule::kLatchedInPlace,
                              .effectWord = EffectWordRule::kNone,
                              .floorWord = FloorWordRule::kKept};
// The reverse of the easy row on deep floors: counter 402 is not latched, yet effect word 2
// follows it and the floor word is cancelled.
constexpr HeroRules kHardHero{.level = 70,
                              .maxHp = 350,
                              .maxStrength = 20,
                              .gitan = 50000,
                              .counter400Cancelled = kNoFloor,
                              .counter434 = Counter434Rule::kMarksWhileRunning,
                              .deep = {94, kBeyondLastFloor},
                              .latch = LatchRule::kNone,
                              .effectWord = EffectWordRule::kOffEveryTick,
                              .floorWord = FloorWordRule::kCancelled};

// A variant that is neither easy nor hard gets the normal row. The rows are namespace constants,
// so the returned reference stays valid.
const HeroRules& RulesOf(SmpiVariant variant) {
    if (shinsou_mpi::IsEasyVariant(variant)) return kEasyHero;
    return shinsou_mpi::IsHardVariant(variant) ? kHardHero : kNormalHero;
}

WriteBackMask ChangedBlock(bool changed) { return changed ? WriteBack::kCharaBlock : 0; }

// Either rule ORs the mark in, which keeps the other bits of the flag byte. The restart rule acts
// only on exactly 0xFFFF: it stores 500, so the next tick finds 500 and does nothing unless the
// counter is back at 0xFFFF. The marking rule takes any nonzero value, 0xFFFF included, and leaves
// the counter as it is.
WriteBackMask ApplyCounter434(game::ObjView hero, Counter434Rule rule) {
    const std::uint16_t counter = hero[kCounter434];
    const std::uint8_t flags = hero[CharaRecord::kFlagByte102];
    switch (rule) {
    case Counter434Rule::kRestartsAt500:
        if (counter != kCounter434Off) return 0;
        hero.Set(kCounter434, kCounter434Restart);
        hero.Set(CharaRecord::kFlagByte102, flags | kCounter434Mark);
        return WriteBack::kCharaBlock;
    case Counter434Rule::kMarksWhileRunning:
        if (counter == 0) return 0;
        return ChangedBlock(hero.Set(CharaRecord::kFlagByte102, flags | kCounter434Mark));
    }
    // Reached only by a value outside the two enumerators, since both cases return.
    return 0;
}

WriteBackMask ApplyLatch(game::ObjView hero, LatchRule rule) {
    if (rule == LatchRule::kNone) return 0;
    const WriteBackMask mask =
        game::LatchStatusCounter(hero, kCounter402.Offset(), kLatch402.Offset(), kLatchedCounter402);
    // In place, any nonzero mask from the latch is replaced by the whole character block;
    // otherwise the latch's own bits pass through unchanged.
    return rule == LatchRule::kLatchedInPlace ? ChangedBlock(mask != 0) : mask;
}

// Writes to the work area and not to the hero, so there is no mask to return. With counter 402 at
// 0 and the word already 0, kWhenDiffers writes nothing while kOffEveryTick writes 0 again.
void ApplyEffectWord(game::ConstObjView hero, EffectWordRule rule) {
    if (rule == EffectWordRule::kNone) return;
    const std::uint16_t word = game::WorkEffectWord(kDeepEffectWord);
    if (hero[kCounter402] != 0) {
        // Any value other than 0xFFFF is replaced, so a word of 1 also becomes 0xFFFF while the
        // counter runs.
        if (word != kEffectOn) game::SetWorkEffectWord(kDeepEffectWord, kEffectOn);
    } else if (word != kEffectOff || rule == EffectWordRule::kOffEveryTick) {
        game::SetWorkEffectWord(kDeepEffectWord, kEffectOff);
    }
}

// Gathers the write-back bits of each step with OR, so a later step never drops what an earlier
// one reported.
WriteBackMask ConvertHero(game::ObjView hero, SmpiVariant variant) {
    const HeroRules& rules = RulesOf(variant);
    WriteBackMask mask = game::ApplyHeroStatCaps(hero, rules.level, rules.maxHp, rules.maxStrength, kNoLimit,
                                                 rules.gitan);
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    if (rules.counter400Cancelled.Holds(floor)) mask |= extreme::CancelCounter(hero, kCounter400.Offset());
    mask |= ApplyCounter434(hero, rules.counter434);
    if (rules.deep.Holds(floor)) {
        // The latch goes before the effect word, which reads counter 402 and should see it as the
        // latch left it.
        mask |= ApplyLatch(hero, rules.latch);
        ApplyEffectWord(hero, rules.effectWord);
        // Runs on every tick spent on a deep floor and adds nothing to the mask.
        if (rules.floorWord == FloorWordRule::kCancelled) ResetNedayashi();
    }
    return mask;
}

// Bit 0x80 of +342 and +343: the silver sword with the silver shield, or
// bracelet 103.
constexpr std::uint16_t kSilverSword = 42;
constexpr std::uint16_t kSilverShield = 77;
constexpr std::uint16_t kSilverBracelet = 103;
constexpr std::uint8_t kSilverBit = 0x80;

// Sets or clears bit 0x80 and keeps the other seven: 0x05 becomes 0x85 when on, and 0x85 goes back
// to 0x05 when off. The block is reported only if Set returns true.
WriteBackMask SwitchSilverBit(game::ObjView hero, game::ObjField<std::uint8_t> field, bool on) {
    const std::uint8_t flags = hero[field];
    return ChangedBlock(hero.Set(field, on ? flags | kSilverBit : flags & ~kSilverBit));
}

constexpr std::uint16_t kTaggedStaffs[] = {363, 376};

}  // namespace smpi_hero

}  // namespace

hack::VeyraHack::Mask VeyraHackShinsouMPI::ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    const Mask mask = smpi_hero::ConvertHero(obj, Variant());
    return mask | ApplyEquipmentEffects(obj, ext, objAddress);
}

hack::VeyraHack::Mask VeyraHackShinsouMPI::ApplyEquipmentEffects(ObjView obj, ObjExtView, GameAddress) {
    // Sword or shield alone is not enough; the bracelet works by itself.
    const bool silver = game::AreAllKindsEquipped({smpi_hero::kSilverSword, smpi_hero::kSilverShield}) ||
                        game::IsAnyKindEquipped({smpi_hero::kSilverBracelet});
    // The single | evaluates both calls, so both fields are updated; a short-circuiting || would
    // skip the second once the first reported a change.
    const Mask mask = smpi_hero::SwitchSilverBit(obj, game::CharaRecord::kMove1, silver) |
                      smpi_hero::SwitchSilverBit(obj, game::CharaRecord::kMove2, silver);
    SwitchSleepBraceletBySeals();
    return mask;
}

hack::VeyraHack::Mask VeyraHackShinsouMPI::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    // Items that are neither new nor changed are left alone, so the staff data is not written
    // again on each pass.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    for (const std::uint16_t staff : smpi_hero::kTaggedStaffs) {
        if (kind != staff) continue;
        SetStaffData(obj, shinsou_mpi::ShopBargain::kNone);
        // Reported without checking whether SetStaffData changed anything. Returning here also
        // ends the search, so an item is handled at most once.
        return game::WriteBack::kWholeRecord;
    }
    return 0;
}

}  // namespace hacks
