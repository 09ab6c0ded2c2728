// Naraku: custom items, the floor rules, the hero and item rules.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/patches/chr_patches.h"
#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/house_pop_support.h"
#include "hack/tsubo_contents.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/reproduce/naraku.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace naraku_setup {
namespace {

using game::CharaRecord;
using game::FloorRange;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;
using Naraku = VeyraHackNaraku;

// ---- Custom items.

constexpr ItemRegistrationRow kNarakuItems[] = {
    {MakeItem<items::OriginalItemWeaponNigiriminarai>, 42},
    {MakeItem<items::OriginalItemWeaponNemuri>, 1},
    {MakeItem<items::OriginalItemWeaponOtogiri>, 18},
    {MakeItem<items::OriginalItemWeaponGin>, 38},
    {MakeItem<items::OriginalItemWeaponYakusou>, 36},
    {MakeItem<items::OriginalItemWeaponMamuru>, 27},
    {MakeItem<items::OriginalItemWeaponYoukouyari>, 22},
    {MakeItem<items::OriginalItemWeaponHuumatou>, 15},
    {MakeItem<items::OriginalItemWeaponSeidou>, 2},
    {MakeItem<Naraku::OriginalItemWeaponKonbou_naraku>, 29},
    {MakeItem<Naraku::OriginalItemWeaponMinoono_naraku>, 11},
    {MakeItem<Naraku::OriginalItemWeaponNyoibou_naraku>, 26},
    {MakeItem<Naraku::OriginalItemWeaponKiduti_naraku>, 39},
    {MakeItem<items::OriginalItemShieldHaramochi>, 45},
    {MakeItem<items::OriginalItemShieldMokkou>, 47},
    {MakeItem<items::OriginalItemShieldSoukoukabura>, 50},
    {MakeItem<items::OriginalItemShieldChikara>, 77},
    {MakeItem<items::OriginalItemShieldHanekaeshi>, 78},
    {MakeItem<items::OriginalItemShieldMamuru>, 76},
    {MakeItem<Naraku::OriginalItemShieldHuuma_naraku>, 60},
    {MakeItem<Naraku::OriginalItemShieldHoko_naraku>, 61},
    {MakeItem<items::OriginalItemRingNfuu>, 111},
    {MakeItem<items::OriginalItemRingKaifuku>, 113},
    {MakeItem<items::OriginalItemRingMezamashi>, 124},
    {MakeItem<items::OriginalItemScrollIkasushi>, 227},
    {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeItem<items::OriginalItemStaffMemawashi>, 383},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},
    {MakeItem<items::OriginalItemTsuboNormal>, 403},
    {MakeItem<items::OriginalItemTsuboKayaku>, 405},
    {MakeItem<items::OriginalItemTsuboTojikome>, 406},
};

// ---- Floor start.

constexpr int kNarakuChr2BBC1Value = 30;
constexpr std::uint8_t kNarakuCampVar = 255;
// Marks a word that the row writers should leave as it stands. The rows for the state words,
// section 4 and section 7 use it in the places these rules don't set.
constexpr std::uint16_t kNarakuKeep = game::kKeepRowWord;

// The map and house rules pick their rows by floorIndex. The hero rules read the snapshot's
// currentFloor instead, so the two are not interchangeable here.
std::uint16_t NarakuFloor() { return game::TheGameSnapshot().floorIndex; }

// Two words of the dungeon state's +350 by floor: the pair of the first step
// whose last floor is at or above the floor.
struct NarakuWordPairStep {
    // Highest floor the step covers, itself included. Steps must stand in ascending order, because
    // the search stops at the first one that fits.
    std::uint16_t last;
    std::uint16_t first;
    std::uint16_t second;
};
// Floor 3 takes {7, 1}, floor 4 takes {5, 3}, floor 30 takes {4, 4} and floor 31 falls to the last
// step, {4, 3}. The closing 0xFFFF step has to stay, as it is what gives a match on high floors.
constexpr NarakuWordPairStep kNarakuWords352[] = {{3, 7, 1}, {8, 5, 3}, {30, 4, 4}, {0xFFFF, 4, 3}};
constexpr NarakuWordPairStep kNarakuWords362[] = {{2, 0, 0}, {9, 5, 6}, {29, 6, 7}, {50, 8, 8}, {0xFFFF, 10, 12}};

// The result of the search is dereferenced without a check for the end, so a table passed here
// must close with a 0xFFFF step, which no 16-bit floor can exceed. The returned reference points
// into the caller's table.
const NarakuWordPairStep& NarakuStepOn(std::span<const NarakuWordPairStep> steps, std::uint16_t floor) {
    return *std::ranges::find_if(steps, [floor](const NarakuWordPairStep& s) { return floor <= s.last; });
}

// The two tables are looked up separately, since their floor limits differ. The first pair goes to
// words 2 and 3 and the second to words 6 and 7; on floor 9 that is 4, 4 and 5, 6.
void WriteNarakuStateWords(std::uint16_t floor) {
    const NarakuWordPairStep& a = NarakuStepOn(kNarakuWords352, floor);
    const NarakuWordPairStep& b = NarakuStepOn(kNarakuWords362, floor);
    game::WriteDungeonStateWords350(
        {kNarakuKeep, kNarakuKeep, a.first, a.second, kNarakuKeep, kNarakuKeep, b.first, b.second});
}

// The special layouts: a draw below 286 picks one by its band; the first
// three only when a second draw (below 256) is under 128.
constexpr std::uint16_t kNoLayout = 0;
// One band of the first draw: it reaches from just past the previous band's `last` up to its own
// `last`, so the bands must ascend.
struct NarakuLayoutBand {
    std::uint32_t last;
    std::uint16_t layout;
    bool secondDraw;
};
// Draws 0-2 give layout 10, 3-5 give 11, 6-8 give 12 and 9-10 give 13. The other 275 of the 286
// values give no special layout.
constexpr NarakuLayoutBand kNarakuLayoutBands[] = {{2, 10, true}, {5, 11, true}, {8, 12, true}, {10, 13, false}};
constexpr std::uint32_t kNarakuLayoutDraw = 286;
constexpr std::uint32_t kNarakuSecondDrawBelow = 128;
constexpr FloorRange kNarakuPlainLayoutFloors[] = {{50, 52}, {60, 67}};

// Returns kNoLayout or a word index from 10 to 13. The excluded floors leave before the first
// draw, so they use up no random numbers. A draw of 4, for example, lands in the band ending at 5,
// and layout 11 then stands if the second draw is 0-127.
std::uint16_t DrawNarakuLayout(std::uint16_t floor) {
    if (OnAnyOf(kNarakuPlainLayoutFloors, floor)) return kNoLayout;
    const std::uint32_t r = game::GetRandomBelow(kNarakuLayoutDraw);
    const auto band =
        std::ranges::find_if(kNarakuLayoutBands, [r](const NarakuLayoutBand& b) { return r <= b.last; });
    if (band == std::end(kNarakuLayoutBands)) return kNoLayout;
    // The second draw happens just for bands that ask for it, because && stops early. Layout 13
    // therefore costs one random number and the others two.
    if (band->secondDraw && game::GetRandomBelow(256) >= kNarakuSecondDrawBelow) return kNoLayout;
    return band->layout;
}

// Section 4: words 5, 7, 12, 14 and 15; the others kept.
constexpr std::size_t kNarakuRoomWord = 5;
constexpr std::size_t kNarakuLayoutWord = 12;
// These three words share one value: 2 on ordinary floors, replaced by 25 or 15 on the floors of
// the two bands.
constexpr std::size_t kNarakuCountWords[] = {7, 14, 15};
constexpr std::uint16_t kNarakuCountWord = 2;
constexpr FloorBand kNarakuCountBands[] = {{{40, 49}, 25}, {{60, 67}, 15}};
constexpr FloorRange kNarakuNoRoomFloors{94, 99};
constexpr FloorStep kNarakuLayoutWordSteps[] = {{50, 3}, {0xFFFF, 4}};

// Starts from a row of keep marks and overwrites the five words it owns. Word 12 is 0 when a
// special layout was drawn; otherwise it is 3 up to floor 50 and 4 beyond. The layout must be the
// same one handed to WriteNarakuSection3.
void WriteNarakuSection4(std::uint16_t floor, std::uint16_t layout) {
    std::array<std::uint16_t, 17> row;
    row.fill(kNarakuKeep);
    row[kNarakuRoomWord] = kNarakuNoRoomFloors.Holds(floor) ? 0 : 1;
    const std::uint16_t count = ValueOnFloor(kNarakuCountBands, floor, kNarakuCountWord);
    for (const std::size_t word : kNarakuCountWords) row[word] = count;
    row[kNarakuLayoutWord] = layout != kNoLayout ? 0 : ValueOnFloor(kNarakuLayoutWordSteps, floor);
    game::FillSection4Rows(row);
}

// Section 3: the drawn layout's word alone, else the floor's row.
constexpr std::uint16_t kNarakuLayoutWeight = 100;
// The 17 words add up to 286, the same number as kNarakuLayoutDraw.
constexpr std::array<std::uint16_t, 17> kNarakuSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
constexpr std::uint16_t kNarakuShallowLast = 30;
constexpr std::size_t kNarakuShallowZeroWords[] = {2, 16};
constexpr FloorRange kNarakuSparseFloors{50, 52};
constexpr std::size_t kNarakuSparseZeroWords[] = {1, 7, 8, 10, 11, 12};

// With a special layout, the zeroed row gets 100 at that index and nothing else. Without one, the
// standard row is copied and thinned by floor: on floor 20, words 2 and 16 drop to 0; on floor 51,
// words 1, 7, 8, 10, 11 and 12 do.
void WriteNarakuSection3(std::uint16_t floor, std::uint16_t layout) {
    std::array<std::uint16_t, 17> row{};
    if (layout != kNoLayout) {
        row[layout] = kNarakuLayoutWeight;
    } else {
        row = kNarakuSection3Row;
        if (floor <= kNarakuShallowLast) {
            for (const std::size_t word : kNarakuShallowZeroWords) row[word] = 0;
        }
        // These floors are also among kNarakuPlainLayoutFloors, so no special layout is drawn for
        // them and this branch is reached there.
        if (kNarakuSparseFloors.Holds(floor)) {
            for (const std::size_t word : kNarakuSparseZeroWords) row[word] = 0;
        }
    }
    game::FillSection3Rows(row);
}

// Four section-9 entries from +26, four bytes apart.
constexpr std::uint16_t kNarakuSection9First = 26;
constexpr std::uint16_t kNarakuSection9Step = 4;
constexpr std::array<std::uint8_t, 4> kNarakuSection9Values{30, 32, 33, 34};
constexpr FloorRange kNarakuSection9Floors{60, 67};
constexpr std::uint8_t kNarakuSection9FloorValue = 29;

// The offsets come out as 26, 30, 34 and 38. They normally receive 30, 32, 33 and 34 in turn,
// while on the floors of kNarakuSection9Floors all four receive 29.
void WriteNarakuSection9(std::uint16_t floor) {
    for (std::size_t i = 0; i < kNarakuSection9Values.size(); ++i) {
        const auto offset = static_cast<std::uint16_t>(kNarakuSection9First + i * kNarakuSection9Step);
        game::WriteSection9Entry(
            offset, kNarakuSection9Floors.Holds(floor) ? kNarakuSection9FloorValue : kNarakuSection9Values[i]);
    }
}

// Section 7: the last word is 0 on these floors and 1 elsewhere.
constexpr std::array<std::uint16_t, 9> kNarakuSection7Row{kNarakuKeep, 1, 1, 1, 1, 0, 1, 1, 1};
constexpr std::size_t kNarakuSection7LastWord = 8;
// Cds1House looks the floor up here and falls back on the row's own last word, 1, when no band
// holds it.
constexpr FloorBand kNarakuSection7Bands[] = {
    {{1, 6}, 0}, {{8, 9}, 0}, {{19, 27}, 0}, {{62, 66}, 0}, {{84, 86}, 0}, {{94, 96}, 0},
};

// Dungeon house kind and support table; house kind 4 takes table 16 past floor 59.
constexpr HouseAssignment kNarakuHouseWrites[] = {{1, 9}, {2, 10}, {3, 11}, {6, 14}, {7, 12}, {8, 13}};
constexpr int kNarakuFloorHouseKind = 4;
constexpr FloorStep kNarakuFloorHouseSupport[] = {{59, 15}, {0xFFFF, 16}};

// ---- The hero.

constexpr std::uint16_t kNarakuStrengthCap = 30;
constexpr int kNarakuStrengthBonus = 3;
constexpr int kNarakuHighestStrength = 99;
// As a counter value this means held: HoldNarakuCounter writes it and leaves a counter that
// already has it alone. The latch at 440 uses it simply as a non-zero mark.
constexpr std::uint16_t kStatusOn = 0xFFFF;
constexpr auto kNarakuCounter400 = CharaRecord::StatusCounterAt(400);
constexpr auto kNarakuCounter424 = CharaRecord::StatusCounterAt(424);
constexpr auto kNarakuCounter434 = CharaRecord::StatusCounterAt(434);
// Remembers that the counter at 424 has already had its length replaced, so that
// ApplyNarakuCounters does it once per run of the counter rather than on each pass.
constexpr auto kNarakuLatch440 = CharaRecord::StatusCounterAt(440);
constexpr std::uint8_t kNarakuBit20 = 0x20;
constexpr FloorStep kNarakuCounter424Values[] = {{50, 10}, {0xFFFF, 20}};
constexpr std::uint16_t kNarakuDeepFloor = 51;

enum class NarakuPairEffect : std::uint8_t {
    kStrength,
    kStrengthAndBit10,
    kBit02,
    kBit01,
    kEffectWord6,
    kEffectWord18,
    kTrapSight,
};
struct NarakuWornPair {
    std::uint16_t weapon;
    std::uint16_t shield;
    NarakuPairEffect effect;
};
// Both kinds of a row must be worn for its effect. Several rows share an effect, and since effects
// are recorded as flags, matching two strength rows would still give a single bonus.
constexpr NarakuWornPair kNarakuWornPairs[] = {
    {3, 48, NarakuPairEffect::kStrength},          {2, 46, NarakuPairEffect::kStrength},
    {6, 50, NarakuPairEffect::kStrength},          {5, 45, NarakuPairEffect::kStrengthAndBit10},
    {40, 75, NarakuPairEffect::kStrengthAndBit10}, {19, 57, NarakuPairEffect::kBit02},
    {39, 47, NarakuPairEffect::kBit01},            {31, 66, NarakuPairEffect::kEffectWord6},
    {24, 58, NarakuPairEffect::kEffectWord18},     {13, 54, NarakuPairEffect::kTrapSight},
};
constexpr std::uint8_t kNarakuEffectWord6 = 6;
constexpr std::uint8_t kNarakuEffectWord18 = 18;

// Which effects the worn pairs give.
struct NarakuWornEffects {
    bool strength = false;
    bool bit10 = false;
    bool bit02 = false;
    bool bit01 = false;
    bool effectWord6 = false;
    bool effectWord18 = false;
    bool trapSight = false;
};

// The six equipment slots' kinds, read once.
using NarakuEquippedKinds = std::array<std::uint16_t, 6>;
// Reads the slots into a local array so that the twenty kind tests in NarakuWornPairEffects don't
// go back to the game's data for each one.
NarakuEquippedKinds ReadNarakuEquippedKinds() {
    NarakuEquippedKinds kinds{};
    for (std::size_t slot = 0; slot < kinds.size(); ++slot) kinds[slot] = game::EquippedKind(static_cast<game::EquipSlot>(slot));
    return kinds;
}

NarakuWornEffects NarakuWornPairEffects() {
    const NarakuEquippedKinds equipped = ReadNarakuEquippedKinds();
    // Looks through all six slots, whichever slot the kind sits in, so the weapon and shield
    // columns of the table are not tied to particular slots.
    const auto isWorn = [&equipped](std::uint16_t kind) { return std::ranges::find(equipped, kind) != equipped.end(); };
    NarakuWornEffects worn;
    for (const NarakuWornPair& pair : kNarakuWornPairs) {
        if (!isWorn(pair.weapon) || !isWorn(pair.shield)) continue;
        switch (pair.effect) {
            case NarakuPairEffect::kStrengthAndBit10:
                worn.bit10 = true;
                worn.strength = true;
                break;
            case NarakuPairEffect::kStrength: worn.strength = true; break;
            case NarakuPairEffect::kBit02: worn.bit02 = true; break;
            case NarakuPairEffect::kBit01: worn.bit01 = true; break;
            case NarakuPairEffect::kEffectWord6: worn.effectWord6 = true; break;
            case NarakuPairEffect::kEffectWord18: worn.effectWord18 = true; break;
            case NarakuPairEffect::kTrapSight: worn.trapSight = true; break;
        }
    }
    return worn;
}

game::StatusSwitch NarakuSwitch(bool on) { return on ? game::StatusSwitch::kOn : game::StatusSwitch::kOff; }

// A running counter (neither 0 nor 0xFFFF) becomes 0xFFFF.
bool HoldNarakuCounter(game::ObjView hero, game::ObjField<std::uint16_t> counter) {
    const std::uint16_t value = hero[counter];
    // Zero is a counter that is not running and must not be started here. A counter already held
    // also returns false, which keeps the caller from asking for a needless write-back.
    if (value == 0 || value == kStatusOn) return false;
    hero.Set(counter, kStatusOn);
    return true;
}

// Applies the counter rules in place and asks for the character block to be written back if
// something changed. The counter at 424 works with the latch at 440: when it is first seen running
// its value becomes 10, or 20 past floor 50, and the latch is set. Later passes let it run down,
// and at 0 the latch is cleared, ready for the next run.
WriteBackMask ApplyNarakuCounters(game::ObjView hero, std::uint16_t currentFloor) {
    bool changed = false;
    if (HoldNarakuCounter(hero, kNarakuCounter434)) {
        // ORs the bit in, so the other bits of the byte stay. This happens on the pass that turns
        // the running counter into a held one, not on later passes.
        hero.Set(CharaRecord::kFlagByte102, hero[CharaRecord::kFlagByte102] | kNarakuBit20);
        changed = true;
    }
    if (hero[kNarakuCounter424] != 0 && hero[kNarakuLatch440] == 0) {
        hero.Set(kNarakuCounter424, ValueOnFloor(kNarakuCounter424Values, currentFloor));
        hero.Set(kNarakuLatch440, kStatusOn);
        changed = true;
    }
    // Cannot undo the block above in the same pass, because that block leaves the counter at 10 or
    // 20. It acts on a later pass, once the counter has reached 0.
    if (hero[kNarakuCounter424] == 0 && hero[kNarakuLatch440] != 0) {
        hero.Set(kNarakuLatch440, 0);
        changed = true;
    }
    // From floor 51 on, the counter at 400 is held too. The compound assignment still makes the
    // call when `changed` is already true.
    if (currentFloor >= kNarakuDeepFloor) changed |= HoldNarakuCounter(hero, kNarakuCounter400);
    return changed ? WriteBack::kCharaBlock : 0;
}

// With the bonus, strength is set to the maximum plus 3, whatever it was before: with a maximum of
// 20, both 15 and 20 become 23. Without it, strength is merely brought down to the maximum, so 23
// returns to 20 once the pair is taken off, while a lowered 15 stays 15.
WriteBackMask ApplyNarakuStrength(game::ObjView hero, bool bonus) {
    const int strength = hero[CharaRecord::kStrength];
    const int maximum = hero[CharaRecord::kMaxStrength];
    const int wanted = bonus ? std::min(maximum + kNarakuStrengthBonus, kNarakuHighestStrength)
                             : std::min(strength, maximum);
    // Avoids a write and a write-back on passes where the value is already right.
    if (wanted == strength) return 0;
    hero.Set(CharaRecord::kStrength, wanted);
    return WriteBack::kCharaBlock;
}

// ---- New items.

// r is a fresh draw below 256 at each test.
bool NarakuDrawBelow(std::uint32_t n) { return game::GetRandomBelow(256) < n; }

// A kept item: place state 80 at a floor start, or stamped before under another kind.
bool IsNarakuKept(game::ConstObjView item, bool floorStart) {
    // Place state 80 counts just at a floor start; at other times the stamp copy alone decides.
    return (floorStart && item[ItemRecord::kPlaceState] == ItemRecord::kPlaceState80) ||
           game::HasKindStampCopy(item);
}

// The kind rules of new items: who the rule applies to, the draw (below
// `chance` of 256; kNoDraw takes none), the kind it gives and the kind
// otherwise.
enum class NarakuKeptRule : std::uint8_t {
    kAny,
    kUnlessKept,
    kWhenKept,
    // Kept: `to`; else `otherwise`.
    kKeptChooses,
    // Kept: identified; else `to`.
    kKeptIdentifies,
};
// One more than the highest draw, so it stands for certainty. ApplyNarakuKindRule tests for it
// first and then takes no random number.
constexpr std::uint32_t kNoDraw = 256;
// Doubles as the filler in kind lists shorter than their array and as the answer for leaving the
// kind unchanged.
constexpr std::uint16_t kNoKind = 0;
// One row serves up to five source kinds. When `otherwise` is left out, an item that misses the
// draw keeps its kind.
struct NarakuKindRule {
    std::array<std::uint16_t, 5> kinds;
    NarakuKeptRule kept;
    std::uint32_t chance;
    std::uint16_t to;
    std::uint16_t otherwise = kNoKind;
    bool blessed = false;
};
// Chances are out of 256: kind 151 that is not kept becomes 152 on draws 0-63 and 153 on the rest,
// while 196 becomes 291 on draws 0-31 and otherwise stays 196. No kind stands in two rows. A
// result is not looked up again in the same pass, so 37 turned into 18 is not then tried against
// the row for 18.
constexpr NarakuKindRule kNarakuKindRules[] = {
    {{9, 10, 12, 22}, NarakuKeptRule::kUnlessKept, 128, 29, 2},
    {{18, 36}, NarakuKeptRule::kWhenKept, kNoDraw, 11},
    {{37}, NarakuKeptRule::kUnlessKept, 128, 18, 36},
    {{53, 54, 62, 63, 76}, NarakuKeptRule::kUnlessKept, 128, 77, 46},
    {{111}, NarakuKeptRule::kKeptIdentifies, kNoDraw, 100},
    {{151}, NarakuKeptRule::kUnlessKept, 64, 152, 153},
    {{167}, NarakuKeptRule::kUnlessKept, kNoDraw, 163},
    {{178}, NarakuKeptRule::kKeptChooses, kNoDraw, 162, 163},
    {{196, 199}, NarakuKeptRule::kAny, 32, 291},
    {{197, 224}, NarakuKeptRule::kAny, 64, 278, kNoKind, true},
    {{200, 215}, NarakuKeptRule::kUnlessKept, kNoDraw, 326},
    {{208}, NarakuKeptRule::kAny, 64, 323},
    {{209, 218}, NarakuKeptRule::kAny, 32, 212},
    {{210, 221}, NarakuKeptRule::kAny, 64, 225},
    {{211}, NarakuKeptRule::kAny, 64, 307},
    {{217}, NarakuKeptRule::kAny, 170, 326},
    {{363, 376}, NarakuKeptRule::kAny, 32, 377},
    {{366}, NarakuKeptRule::kAny, 64, 374},
    {{406}, NarakuKeptRule::kKeptIdentifies, kNoDraw, 389},
};

// Filters by the kept state first, then handles the two rules where that state picks the outcome
// itself. What is left are the rows that go by chance. `kept` has to be worked out before the
// call, since the item's kind may change here.
void ApplyNarakuKindRule(game::ObjView item, const NarakuKindRule& rule, bool kept) {
    if ((rule.kept == NarakuKeptRule::kUnlessKept && kept) || (rule.kept == NarakuKeptRule::kWhenKept && !kept)) {
        return;
    }
    if (rule.kept == NarakuKeptRule::kKeptChooses) {
        game::ChangeItemKind(item, kept ? rule.to : rule.otherwise);
        return;
    }
    if (rule.kept == NarakuKeptRule::kKeptIdentifies) {
        if (kept) {
            game::SetIdentified(item);
        } else {
            game::ChangeItemKind(item, rule.to);
        }
        return;
    }
    const bool drawn = rule.chance == kNoDraw || NarakuDrawBelow(rule.chance);
    const std::uint16_t kind = drawn ? rule.to : rule.otherwise;
    // Reached with no kind when the draw missed and the row names no alternative. Leaving here
    // also skips the blessing.
    if (kind == kNoKind) return;
    game::ChangeItemKind(item, kind);
    // Blesses the changed item just when neither the cursed nor the blessed bit is set, so an
    // existing state is not overwritten.
    if (rule.blessed && (item[ItemRecord::kFlags] & (ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed)) == 0) {
        game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
    }
}

constexpr std::uint16_t kNarakuMamuruKind = 27;
constexpr std::uint32_t kNarakuMamuruStays = 64;
constexpr std::uint16_t kNarakuNumberedWeapon = 29;
constexpr std::uint16_t kNarakuNumberedShield = 47;
constexpr std::int32_t kNarakuHighestNumber = 3;
constexpr std::uint32_t kNarakuWeaponNumberZero = 160;
constexpr std::uint16_t kNarakuFloorItem = 148;
constexpr std::uint32_t kNarakuFloorItemChance = 96;
constexpr std::uint32_t kNarakuFloorItemFirst = 85;
constexpr std::uint16_t kNarakuWetScroll = 226;
constexpr std::uint16_t kNarakuWetBecomes = 221;
constexpr std::uint16_t kNarakuWetFrom[] = {215, 200};
constexpr std::uint16_t kNarakuStaffDrawn = 372;
constexpr std::array<std::uint16_t, 3> kNarakuDrawnStaffs{382, 383, 385};

// The rules of one kind that do not fit a row.
void ApplyNarakuKindSpecial(game::ObjView item, std::uint16_t kind, bool floorStart) {
    // Takes the kinds that have no row in kNarakuKindRules, because each needs a condition or a
    // nested draw the table cannot express. Kinds without a case are left as they are.
    switch (kind) {
        case kNarakuMamuruKind:
            // An item with a stamp copy stays as it is on draws 0-63, one time in four. The other
            // items go on to a fresh draw that splits evenly between 29 and 2.
            if (game::HasKindStampCopy(item) && NarakuDrawBelow(kNarakuMamuruStays)) return;
            game::ChangeItemKind(item, NarakuDrawBelow(128) ? 29 : 2);
            return;
        case kNarakuNumberedWeapon:
            // Numbers up to 3 are kept. A higher one is drawn anew: 0 on 160 of 256 draws,
            // otherwise evenly 1, 2 or 3, so each of those has a chance of 12.5%.
            if (game::GetItemNumber(item) <= kNarakuHighestNumber) return;
            game::SetItemNumber(item, NarakuDrawBelow(kNarakuWeaponNumberZero)
                                          ? 0
                                          : static_cast<std::int32_t>(game::GetRandomBelow(3)) + 1);
            return;
        case kNarakuNumberedShield:
            if (game::GetItemNumber(item) <= kNarakuHighestNumber) return;
            // The draw gives 0-4 and the added 1 makes it 1-5.
            game::SetItemNumber(item, static_cast<std::int32_t>(game::GetRandomBelow(5)) + 1);
            return;
        case kNarakuFloorItem:
            // Applies to items in place state 80 at a floor start. Of those, 96 in 256 change, and
            // a second draw sends about a third of them to 152 and the rest to 153.
            if (!floorStart || item[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80) return;
            if (!NarakuDrawBelow(kNarakuFloorItemChance)) return;
            game::ChangeItemKind(item, NarakuDrawBelow(kNarakuFloorItemFirst) ? 152 : 153);
            return;
        case kNarakuWetScroll:
            // The scroll changes just when its auxiliary value holds 215 or 200; otherwise it
            // stays.
            if (std::ranges::find(kNarakuWetFrom, item[ItemRecord::kAuxValue]) != std::end(kNarakuWetFrom)) {
                game::ChangeItemKind(item, kNarakuWetBecomes);
            }
            return;
        case kNarakuStaffDrawn:
            if (!NarakuDrawBelow(128)) return;
            // Half of these staffs change, and the index draw gives the three replacements equal
            // chances. Its limit comes from the array, so adding an entry needs no other edit.
            game::ChangeItemKind(item, kNarakuDrawnStaffs[game::GetRandomBelow(kNarakuDrawnStaffs.size())]);
            return;
        default: return;
    }
}

// Numbers and durabilities of new items: first + a draw below `spread`.
struct NarakuNumberRow {
    std::array<std::uint16_t, 9> kinds;
    std::int32_t first;
    std::uint32_t spread;
};
constexpr NarakuNumberRow kNarakuPotNumbers[] = {
    {{389, 390, 401, 405, 406}, 1, 0},
    {{397}, 2, 4},
    {{388, 391, 392, 393, 394, 398, 399, 402, 403}, 3, 3},
    {{396}, 4, 2},
};
// Thrown items whose number is 2-15.
constexpr NarakuNumberRow kNarakuThrownNumbers[] = {
    {{129}, 12, 9}, {{130}, 10, 7}, {{131}, 6, 7}, {{132}, 5, 6}, {{133}, 3, 3}, {{142}, 10, 11}, {{145}, 3, 4},
};
constexpr NarakuNumberRow kNarakuDurabilities[] = {
    {{84, 96}, 56, 10},
    {{89, 91, 105, 113}, 16, 0},
};
constexpr FloorRange kNarakuThrownKinds{128, 145};

// Returns the first row that lists the kind, or null, which callers must test. The pointer refers
// to the table itself. Callers name Row explicitly because it can't be deduced from a plain array
// passed as a span.
template <typename Row>
const Row* NarakuRowOf(std::span<const Row> rows, std::uint16_t kind) {
    for (const Row& row : rows) {
        if (std::ranges::find(row.kinds, kind) != row.kinds.end()) return &row;
    }
    return nullptr;
}

std::int32_t DrawNarakuNumber(const NarakuNumberRow& row) {
    return row.first + static_cast<std::int32_t>(game::GetRandomBelow(row.spread));
}

// Kind 569 re-made at times; its sprites from the sprite table's +1108 or +1152.
constexpr std::uint16_t kNarakuRemadeKind = 569;
constexpr std::uint32_t kNarakuRemadeChance = 16;
constexpr std::int64_t kNarakuSpriteA = 1108;
constexpr std::int64_t kNarakuSpriteB = 1152;
constexpr std::int64_t kNarakuSpriteStep = 8;

// The caller has already checked that the item is kind 569, so the change below sets the same kind
// again, on 16 of 256 draws. The returned mask covers just the sprite part; the caller has asked
// for the record already.
WriteBackMask ApplyNarakuRemadeKind(game::ObjView item, game::ObjExtView ext) {
    if (NarakuDrawBelow(kNarakuRemadeChance)) game::ChangeItemKind(item, kNarakuRemadeKind);
    // An item without an extension address has no sprite words to edit, so `ext` must not be
    // touched past this point.
    if (item[ItemRecord::kExtAddress] == 0) return 0;
    // Widened to 64 bits before the offset is added, so the sum cannot wrap at 32 bits. The
    // comparison below saturates it to the width of the stored field.
    const std::int64_t sprite = std::int64_t{ext[game::ObjExtRecord::kSpriteTable]} +
                                (NarakuDrawBelow(128) ? kNarakuSpriteA : kNarakuSpriteB);
    const auto& sprites = game::ObjExtRecord::kSprites;
    if (ext[sprites[0]] == game::SaturateToU32(sprite)) return 0;
    ext.Set(sprites[0], sprite);
    // The four sprites alternate between the chosen address and 8 bytes before it: with offset
    // 1108, the table address plus 1108, 1100, 1108 and 1100.
    ext.Set(sprites[1], sprite - kNarakuSpriteStep);
    ext.Set(sprites[2], sprite);
    ext.Set(sprites[3], sprite - kNarakuSpriteStep);
    return WriteBack::kWholeRecord | WriteBack::kSprites;
}

// Works in two stages: first the kind is settled by a table row or a special case, then numbers,
// durability and charges are set for the kind that came out. A pot of kind 406 that is not kept,
// for instance, becomes 389 and then gets its number from the row for 389.
WriteBackMask ConvertNewNarakuItem(game::ObjView item, game::ObjExtView ext, bool floorStart) {
    // Taken before the kind changes, because it reads the item's stamp copy and place state as
    // they were on arrival.
    const bool kept = IsNarakuKept(item, floorStart);
    const std::uint16_t seen = item[ItemRecord::kKind];
    if (const NarakuKindRule* rule = NarakuRowOf<NarakuKindRule>(kNarakuKindRules, seen)) {
        ApplyNarakuKindRule(item, *rule, kept);
    } else {
        ApplyNarakuKindSpecial(item, seen, floorStart);
    }

    // Read again on purpose: the steps below must go by the new kind, not by `seen`.
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsWeaponKind(kind) || game::IsShieldKind(kind)) {
        Naraku::SetArmBaseValues(item, Naraku::ArmVisit::kNewItem);
    }
    if (const NarakuNumberRow* row = NarakuRowOf<NarakuNumberRow>(kNarakuDurabilities, kind)) {
        game::SetItemDurability(item, static_cast<std::uint16_t>(DrawNarakuNumber(*row)));
    }
    if (game::IsStaffKind(kind)) Naraku::SetStaffCharges(item);
    if (const NarakuNumberRow* row = NarakuRowOf<NarakuNumberRow>(kNarakuPotNumbers, kind)) {
        game::SetItemNumber(item, DrawNarakuNumber(*row));
    }
    // The number is tested as well as the kind, so a thrown item with a number of 1 keeps it. Kind
    // 129 with a number in range gets 12 to 20.
    if (kNarakuThrownKinds.Holds(kind) && game::IsItemNumber2To15(item)) {
        if (const NarakuNumberRow* row = NarakuRowOf<NarakuNumberRow>(kNarakuThrownNumbers, kind)) {
            game::SetItemNumber(item, DrawNarakuNumber(*row));
        }
    }
    // Requested even if no rule matched, so a new item's record is written back in full on this
    // pass.
    WriteBackMask mask = WriteBack::kWholeRecord;
    if (kind == kNarakuRemadeKind) mask |= ApplyNarakuRemadeKind(item, ext);
    return mask;
}

// ---- New turns.

constexpr std::int32_t kNarakuArmNumberCap = 35;
constexpr std::uint16_t kNarakuRingDurabilityCap = 25;
constexpr std::uint16_t kNarakuRingDurability = 16;
constexpr std::uint16_t kNarakuRingKinds[] = {89, 91, 105, 113};
constexpr std::uint16_t kNarakuSmallPot = 401;
constexpr std::int32_t kNarakuSmallPotSize = 1;
constexpr std::int32_t kNarakuPotSize = 8;

// A worn or not-worn arm's kind by its seals; kNoKind for none.
std::uint16_t NarakuEvolvedKind(std::uint16_t kind, const game::SealCounts& c) {
    // The counts are indexed by seal id. The test for 26 comes first, so a weapon of kind 3 that
    // meets both conditions becomes 26 and not 15. Two of seal 4 with one of seal 14, or four of
    // seal 14 alone, are enough for 26.
    if (game::IsWeaponKind(kind)) {
        if ((c[14] >= 1 && c[4] >= 2) || c[14] >= 4) return 26;
        if (c[37] >= 5 && kind == 3) return 15;
        return kNoKind;
    }
    // Having seals 53, 54 and 56 together turns a shield of whatever kind into 78. With just two
    // of them the shield's own kind must fit: 54 needs 53 and 56, 53 needs 54 and 56, and 51 needs
    // 53 and 54.
    const bool evolves = (c[56] >= 1 && c[53] >= 1 && kind == 54) || (c[56] >= 1 && c[54] >= 1 && kind == 53) ||
                         (c[54] >= 1 && c[53] >= 1 && kind == 51) || (c[56] >= 1 && c[54] >= 1 && c[53] >= 1);
    return evolves ? 78 : kNoKind;
}

// Counts the seals, asks NarakuEvolvedKind for the result and edits the item if there is one. The
// count must precede the kind change, since both the seals and the old kind decide the outcome. An
// evolved arm starts at number 0 and is identified.
bool EvolveNarakuArm(game::ObjView item) {
    game::SealCounts counts{};
    game::CountSealsById(item, counts);
    const std::uint16_t kind = NarakuEvolvedKind(item[ItemRecord::kKind], counts);
    if (kind == kNoKind) return false;
    game::ChangeItemKind(item, kind);
    game::SetItemNumber(item, 0);
    game::NormaliseSeals(item);
    game::SetIdentified(item);
    return true;
}

// Pot 390 turns its contents from the first kind to the second, pot 393 back.
constexpr std::uint16_t kNarakuForwardPot = 390;
constexpr std::uint16_t kNarakuBackwardPot = 393;
struct NarakuPotTurn {
    std::uint16_t from;
    std::uint16_t to;
};
// The kinds are all different, so an item matches at most one row. Kind 181 in pot 390 becomes
// 160, and 160 in pot 393 becomes 181 again.
constexpr NarakuPotTurn kNarakuPotTurns[] = {
    {181, 160}, {169, 170}, {166, 167}, {148, 149}, {153, 152}, {130, 132}, {131, 133}, {42, 17}, {376, 377},
};

// Needs the item's game address as well as its record, because which pot holds it is looked up by
// address. The kind comparison comes first, so that lookup is made just for kinds in the table.
// One call makes at most one turn.
bool TurnNarakuPotContent(game::ObjView item, game::GameAddress address) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const NarakuPotTurn& turn : kNarakuPotTurns) {
        std::uint16_t to = kNoKind;
        if (turn.from == kind && hack::IsTsuboContentOf(kNarakuForwardPot, address)) to = turn.to;
        if (turn.to == kind && hack::IsTsuboContentOf(kNarakuBackwardPot, address)) to = turn.from;
        if (to == kNoKind) continue;
        game::ChangeItemKind(item, to);
        game::SetIdentified(item);
        return true;
    }
    return false;
}

// Brings values back within their limits, then lets arms evolve and pot contents turn. Each step
// adds its result with a compound assignment, which does not short-circuit, so an earlier change
// never suppresses a later step.
WriteBackMask ConvertNarakuItemOnNewTurn(game::ObjView item, game::GameAddress address) {
    bool changed = false;
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool arm = game::IsWeaponKind(kind) || game::IsShieldKind(kind);
    if (arm) {
        changed |= game::LowerWeaponNumber(item, kNarakuArmNumberCap);
        changed |= game::LowerShieldNumber(item, kNarakuArmNumberCap);
    }
    // Durability of 25 or more drops to 16, not to 25; lower values are left alone.
    if (std::ranges::find(kNarakuRingKinds, kind) != std::end(kNarakuRingKinds) &&
        item[ItemRecord::kDurability] >= kNarakuRingDurabilityCap) {
        changed |= game::SetItemDurability(item, kNarakuRingDurability);
    }
    if (game::IsTsuboKind(kind)) {
        // Pot 401 is limited to a total size of 1, the other pots to 8.
        changed |= game::LimitTsuboTotalSize(item, kind == kNarakuSmallPot ? kNarakuSmallPotSize : kNarakuPotSize);
    }
    if (arm) {
        changed |= Naraku::SetArmBaseValues(item, Naraku::ArmVisit::kNewTurn);
        // Worn arms don't evolve, and an empty first seal slot skips the count altogether. An arm
        // therefore changes once it has been taken off and a new turn comes.
        if (!game::IsEquippedWeaponOrShield(address) && item[ItemRecord::kSealIds][0] != 0) {
            changed |= EvolveNarakuArm(item);
        }
    }
    // Reads the kind from the item again, so it sees the result of an evolution just made.
    changed |= TurnNarakuPotContent(item, address);
    return changed ? WriteBack::kWholeRecord : 0;
}

}  // namespace
}  // namespace naraku_setup

namespace ns = naraku_setup;

int VeyraHackNaraku::Init() {
    RegisterItems(*this, ns::kNarakuItems);
    return 0;
}

void VeyraHackNaraku::Cds1Veyra() { game::PatchChr2BBC1(ns::kNarakuChr2BBC1Value); }

void VeyraHackNaraku::Cds1Higi() {
    game::SetCampVarF10A(ns::kNarakuCampVar);
    game::SetCampVarF10B(ns::kNarakuCampVar);
}

void VeyraHackNaraku::Cds1Item() { SetItem7A9DBTo1And2And5(); }

void VeyraHackNaraku::Cds1Map() {
    const std::uint16_t floor = ns::NarakuFloor();
    ns::WriteNarakuStateWords(floor);
    // Drawn once and passed to both sections. A draw for each could leave section 4 set for a
    // special layout while section 3 holds the ordinary row.
    const std::uint16_t layout = ns::DrawNarakuLayout(floor);
    ns::WriteNarakuSection4(floor, layout);
    ns::WriteNarakuSection3(floor, layout);
    ns::WriteNarakuSection9(floor);
}

void VeyraHackNaraku::Cds1House() {
    const std::uint16_t floor = ns::NarakuFloor();
    // A working copy, as the table row is constant. Only its last word is adjusted for the floor.
    std::array<std::uint16_t, 9> row = ns::kNarakuSection7Row;
    row[ns::kNarakuSection7LastWord] =
        ValueOnFloor(ns::kNarakuSection7Bands, floor, ns::kNarakuSection7Row[ns::kNarakuSection7LastWord]);
    game::FillSection7Rows(row);
    WriteHouses(housePop, ns::kNarakuHouseWrites);
    housePop.WriteHouse(ns::kNarakuFloorHouseKind, ValueOnFloor(ns::kNarakuFloorHouseSupport, floor),
                        hack::HouseLastFloor::kDeepRunsToTheEnd);
}

VeyraHackNaraku::Mask VeyraHackNaraku::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    // Must come before the strength rule at the end, which takes the maximum as its base: with the
    // maximum capped to 30, a worn strength pair gives 33.
    Mask mask = game::CapStatMaximum(obj, CharaRecord::kStrength.Offset(), CharaRecord::kMaxStrength.Offset(),
                                     ns::kNarakuStrengthCap);
    mask |= ns::ApplyNarakuCounters(obj, game::TheGameSnapshot().currentFloor);
    const ns::NarakuWornEffects worn = ns::NarakuWornPairEffects();
    // Kept as a member of the hack rather than written to the hero, so it adds nothing to the
    // mask.
    trapSight = worn.trapSight ? 1 : 0;
    // The owned flags and saved words are members passed by address, so they last from one pass to
    // the next. The switches are called on every pass, with off as well as on, so that an effect
    // can be withdrawn after the pair is removed.
    mask |= game::SwitchStatusBit(obj, ns::NarakuSwitch(worn.bit10), &heroFlag10Owned,
                                  CharaRecord::kFlagByte102.Offset(), 0x10);
    game::SwitchWorkEffectWord(ns::NarakuSwitch(worn.effectWord6), &savedEffectWord6, ns::kNarakuEffectWord6);
    game::SwitchWorkEffectWord(ns::NarakuSwitch(worn.effectWord18), &savedEffectWord18, ns::kNarakuEffectWord18);
    mask |= game::SwitchStatusBit(obj, ns::NarakuSwitch(worn.bit02), &heroFlag02Owned,
                                  CharaRecord::kFlagByte101.Offset(), 0x02);
    mask |= game::SwitchStatusBit(obj, ns::NarakuSwitch(worn.bit01), &heroFlag01Owned,
                                  CharaRecord::kFlagByte101.Offset(), 0x01);
    mask |= ns::ApplyNarakuStrength(obj, worn.strength);
    return mask;
}

VeyraHackNaraku::Mask VeyraHackNaraku::ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    Mask mask = 0;
    // Handles an item that is new or whose kind has changed since it was stamped. This runs before
    // the turn rules, so when both apply on one pass the limits below act on the final kind and
    // number.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        mask |= ns::ConvertNewNarakuItem(obj, ext, hack::IsFloorStart());
    }
    if (hack::TurnCounterChanged()) mask |= ns::ConvertNarakuItemOnNewTurn(obj, objAddress);
    return mask;
}

}  // namespace hacks
