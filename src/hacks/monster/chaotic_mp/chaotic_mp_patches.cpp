// ChaoticMP+'s floor-start and new-turn patches: master-block bytes, the
// dungeon state's map words, the current block's section rows and house
// lists, and the values redrawn every turn. Values by floor number are bands
// tested in order; a table's last band holds every other floor.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/backpack_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/monster_status_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/script/chr_range_money_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/house_pop_support.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"

namespace hacks {

namespace chaotic_mp_patches {
namespace {

using game::DataOffset;
using game::FixedBytesSite;
using Chaotic = VeyraHackChaoticMP;

// Floor numbers first to last, both included.
using Floors = game::FloorRange;
// Spans the whole range of a 16-bit floor number, so a table that ends with this band always finds
// a match inside OnFloor's loop.
constexpr Floors kEveryFloor{0, 0xFFFF};
// Starts at 0, so floor number 0 shares the shallow band. Tables whose first band starts at 1,
// such as kSection4Rows, send floor 0 to their last band instead.
constexpr Floors UpTo(std::uint16_t last) { return {0, last}; }
constexpr Floors On(std::uint16_t floor) { return {floor, floor}; }

template <typename T>
struct Band {
    Floors floors;
    T value;
};
// The value of the first band that holds the floor; a table's last band is kEveryFloor.
template <typename T>
const T& OnFloor(std::span<const Band<T>> bands, std::uint16_t floor) {
    // The first match wins, so the order of the bands matters: a broad band placed early would
    // hide the narrower ones after it. With kStatePair4, floor 7 fails the bands for 0-1, 2, 3 and
    // 4-5, then stops at 6-8 with {6, 3}.
    for (const Band<T>& band : bands) {
        if (band.floors.Holds(floor)) return band.value;
    }
    // Reached only when the last band does not hold the floor. The table must have at least one
    // band, since back() on an empty span is undefined.
    return bands.back().value;
}

// Bands in this file are tested against floorIndex, while the monster status scaling reads
// currentFloor. The two are separate snapshot fields, so don't swap one for the other.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// Master-block bytes on both sides of a floor: `shallow` up to `lastShallow`, `deep` above.
struct SplitSites {
    std::uint16_t lastShallow;
    // Both lists of a split have to name the same offsets. Only one list is written per call, so
    // an offset present in just one of them would keep its earlier byte after the boundary is
    // crossed.
    std::span<const FixedBytesSite> shallow;
    std::span<const FixedBytesSite> deep;
};
void WriteSplit(const SplitSites& split, std::uint16_t floor) {
    game::ApplySwitch(floor <= split.lastShallow ? split.shallow : split.deep, game::Switch::kOn);
}

// --- Veyra, techniques, traps ------------------------------------------------

constexpr int kGameSeqC72D4Value = 450;
constexpr int kChr2BBC1Value = 30;

// The largest value a byte can hold. Cds1Higi gives it to every camp variable it sets except F107.
constexpr std::uint8_t kRaisedCampValue = 255;
constexpr std::uint8_t kCampF107Value = 50;

// The one-byte operand 20 of both trap scripts becomes 100; the others as the game's.
constexpr FixedBytesSite kTrapBytes[] = {
    {DataOffset{0x8E0DD}, {85}}, {DataOffset{0x8E0F0}, {86}}, {DataOffset{0x8E0F4}, {100}},
    {DataOffset{0x8E1D5}, {85}}, {DataOffset{0x8E1E8}, {86}}, {DataOffset{0x8E1EC}, {100}},
};

// --- Items --------------------------------------------------------------------

constexpr int kItem77DF7Value = 100;

constexpr FixedBytesSite kItem77C2FShallow[] = {{DataOffset{0x77C2F}, {20}}};
constexpr FixedBytesSite kItem77C2FDeep[] = {{DataOffset{0x77C2F}, {30}}};
// The boundary belongs to the shallow side: floor 93 writes 20 and floor 94 writes 30.
constexpr SplitSites kItem77C2F{93, kItem77C2FShallow, kItem77C2FDeep};

// 0x7A662-3: the operand naming variable 0xB003 becomes the constant 100.
constexpr FixedBytesSite kItemBytes[] = {
    {DataOffset{0x7A5DA}, {65}},  {DataOffset{0x7A65F}, {66}}, {DataOffset{0x7A662}, {0}},
    {DataOffset{0x7A663}, {100}}, {DataOffset{0x882CA}, {85}}, {DataOffset{0x882E0}, {86}},
    {DataOffset{0x882E4}, {100}}, {DataOffset{0x8868F}, {83}}, {DataOffset{0x886C5}, {84}},
    {DataOffset{0x886C9}, {10}},  {DataOffset{0x886D0}, {166}}, {DataOffset{0x886D4}, {10}},
    {DataOffset{0x886E5}, {88}},  {DataOffset{0x886E9}, {0}},
};

// Field +32 of the arrows and throwing stones.
struct ThrownValue {
    std::uint16_t kind;
    std::uint16_t value;
};
constexpr int kThrownField = 32;
// Each pair is an item kind and the value for its field +32. Kinds between the listed ones, such
// as 134 to 141 and 143, are not touched here.
constexpr ThrownValue kThrownValues[] = {{129, 18}, {130, 24}, {131, 30}, {132, 28}, {133, 22}, {142, 22}, {144, 18}};

constexpr std::uint16_t kBackpackWeaponKind = 15;

// --- Map ----------------------------------------------------------------------

constexpr std::uint16_t K = game::kKeepRowWord;

// The dungeon state's eight words at +350, by pairs.
struct WordPair {
    std::uint16_t first;
    std::uint16_t second;
};
constexpr WordPair kKeptPair{K, K};
// Outside floors 94-99 the pair is the keep marker in both words, so this table supplies numbers
// for those six floors only.
constexpr Band<WordPair> kStatePair1[] = {{{94, 99}, {15, 1}}, {kEveryFloor, kKeptPair}};
constexpr Band<WordPair> kStatePair2[] = {{UpTo(20), {5, 4}}, {kEveryFloor, {3, 4}}};
constexpr Band<WordPair> kStatePair3[] = {{UpTo(50), kKeptPair}, {{51, 93}, {13, 8}}, {kEveryFloor, {16, 7}}};
constexpr Band<WordPair> kStatePair4[] = {
    {UpTo(1), {2, 3}}, {On(2), {3, 3}}, {On(3), {4, 3}}, {{4, 5}, {5, 3}}, {{6, 8}, {6, 3}}, {kEveryFloor, {8, 9}},
};
// The position in this array decides which words a table fills: table p supplies words 2p and 2p +
// 1. Reordering the entries would move values to other words of the dungeon state.
constexpr std::array<std::span<const Band<WordPair>>, 4> kStatePairs{kStatePair1, kStatePair2, kStatePair3,
                                                                     kStatePair4};

using SectionRow = std::array<std::uint16_t, 17>;
// The bands leave gaps on purpose of the last row: floor 0, floors 51-69 and floors from 100 up
// all take it. It differs from the 70-99 row only in word 12, which is 4 instead of 0.
constexpr Band<SectionRow> kSection4Rows[] = {
    {{1, 20}, {8, K, K, K, K, K, K, 0, K, K, K, 16, 7, K, 0, 0, K}},
    {{21, 50}, {6, K, K, K, K, K, K, 0, K, K, K, 16, 4, K, 0, 0, K}},
    {{70, 99}, {6, K, K, K, K, K, K, 2, K, K, K, 16, 0, K, K, K, K}},
    {kEveryFloor, {6, K, K, K, K, K, K, 2, K, K, K, 16, 4, K, K, K, K}},
};
// What the shop event puts over the floor's row.
struct RowWord {
    std::size_t index;
    std::uint16_t value;
};
// Indexes count from 0 within the 17-word row. On floor 10 the shop turns word 0 from 8 into 31
// and word 11 from 16 into 0, and the other fifteen words stay as the band gave them.
constexpr RowWord kShopWords[] = {{0, 31}, {11, 0}};
constexpr std::int32_t kShopEvent = 12;
constexpr char kShopMessage[] = " [Event]店が出現";

constexpr SectionRow kSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
constexpr Floors kSection3FirstRowFloors{1, 8};
// Lies inside kSection3SecondRowFloors, so WriteSection3Rows has to test it before that range.
constexpr std::uint16_t kSection3FixedFloor = 47;
constexpr Floors kSection3SecondRowFloors{9, 50};

constexpr int kTurnThreshold1 = 1000;
constexpr int kTurnThreshold2 = 1250;
constexpr int kTurnThreshold3 = 1400;

// The shop event applied once through ConsumeEvent (announced), or still held.
bool ShopEventHolds(Chaotic& chaotic) {
    // Tried before HoldsEvent because this is the branch that announces the shop. When nothing is
    // consumed, an event that is still held keeps the shop rows without repeating the message.
    if (chaotic.ConsumeEvent(kShopEvent, 0)) {
        chaotic.eventMessages.AddMessage(kShopMessage);
        return true;
    }
    return chaotic.HoldsEvent(kShopEvent);
}

void WriteStateWords(std::uint16_t floor) {
    std::array<std::uint16_t, 8> words{};
    for (std::size_t pair = 0; pair < kStatePairs.size(); ++pair) {
        // The elements are already spans, so the band type is deduced here. Callers that pass a
        // plain array have to name it, as in OnFloor<SectionRow>. On floor 30 the loop builds {K,
        // K, 3, 4, K, K, 8, 9}, and on floor 95 it builds {15, 1, 3, 4, 16, 7, 8, 9}.
        const WordPair& value = OnFloor(kStatePairs[pair], floor);
        words[2 * pair] = value.first;
        words[2 * pair + 1] = value.second;
    }
    game::WriteDungeonStateWords350(words);
}

// The order of the tests sets the priority. Floors 1-8 take the fixed row even with a shop, and
// after them floor 47 or a shop brings back the default rows. Floor 30 therefore gets the fixed
// row without a shop and the defaults with one. Floor 0 and floors above 50 get their own rows
// unless a shop holds.
void WriteSection3Rows(std::uint16_t floor, bool shop) {
    if (kSection3FirstRowFloors.Holds(floor)) {
        game::FillSection3Rows(kSection3Row);
    } else if (floor == kSection3FixedFloor || shop) {
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else if (kSection3SecondRowFloors.Holds(floor)) {
        game::FillSection3Rows(kSection3Row);
    } else {
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
    }
}

// --- Monster settings and attacks -------------------------------------------------

struct Main1000E {
    std::uint8_t test;
    std::uint8_t command;
};
constexpr Band<Main1000E> kMain1000E[] = {{{81, 9999}, {30, 1}}, {kEveryFloor, {40, 10}}};
// Floors above 9999 drop to the last band and get 1, the same value as floors 0-24.
constexpr Band<std::uint16_t> kFloorByte15C2[] = {
    {UpTo(24), 1}, {{25, 35}, 10}, {{36, 70}, 15}, {{71, 9999}, 17}, {kEveryFloor, 1},
};
constexpr std::uint32_t kFloorByte15AESpread = 3;

constexpr std::uint16_t kSummonRoutine = 2933;
constexpr std::int32_t kSummonKind = 4;
constexpr std::int32_t kSummonCount = 3;

constexpr FixedBytesSite kAttackShallow[] = {
    {DataOffset{0x164CB}, {2}}, {DataOffset{0x164CC}, {54}}, {DataOffset{0x1CEBB}, {2}},
    {DataOffset{0x1CEC0}, {1}}, {DataOffset{0x1CECA}, {4}},  {DataOffset{0x1C965}, {26}},
};
// Names the same six offsets as kAttackShallow, so writing either list fully replaces what the
// other one left.
constexpr FixedBytesSite kAttackDeep[] = {
    {DataOffset{0x164CB}, {2}}, {DataOffset{0x164CC}, {127}}, {DataOffset{0x1CEBB}, {0}},
    {DataOffset{0x1CEC0}, {0}}, {DataOffset{0x1CECA}, {8}},   {DataOffset{0x1C965}, {0}},
};
// Floor 65 still takes the shallow bytes, and floor 66 is the first to take the deep ones.
constexpr SplitSites kAttackSplit{65, kAttackShallow, kAttackDeep};
constexpr FixedBytesSite kAttackBytes[] = {
    {DataOffset{0x26963}, {10}},
    {DataOffset{0x26957}, {10}},
    {DataOffset{0x2E206}, {0x70, 0x02, 0x00, 0x69}},
};

constexpr int kChr26199First = 5;
constexpr int kChr26199Second = 10;
constexpr Band<int> kChr26199Third[] = {{UpTo(62), 15}, {{63, 70}, 20}, {kEveryFloor, 30}};
constexpr int kChr2619EFirst = 5;
constexpr int kChr2619ESecond = 10;
constexpr int kChr2619EThird = 20;
constexpr int kChr3AB95Value = 70;
constexpr int kChr3AB99Value = 20;
constexpr Band<int> kChr39AD2Value[] = {{UpTo(66), 10}, {{67, 93}, 20}, {kEveryFloor, 30}};

// --- Houses -------------------------------------------------------------------------

using HouseRow = std::array<std::uint16_t, 9>;
// Both rows add up to 220: from floor 67 the first word drops by 7 while seven of the others rise
// by 1. Word 5 stays 0 in both.
constexpr Band<HouseRow> kSection7Rows[] = {
    {{67, 9999}, {185, 5, 5, 5, 5, 0, 5, 5, 5}},
    {kEveryFloor, {192, 4, 4, 4, 4, 0, 4, 4, 4}},
};
// The support table each game house kind takes, by floor number mod 3; kind 5 keeps the game's.
struct HouseChoice {
    int houseKind;
    // Indexed directly by the floor number mod 3, so the order is remainder 0, 1, 2. Floor 50
    // leaves 2, which gives house kind 1 support kind 16 and house kind 2 support kind 24.
    std::array<int, 3> supportKindByRemainder;
};
constexpr HouseChoice kHouseChoices[] = {
    {1, {9, 17, 16}}, {2, {10, 18, 24}}, {3, {11, 19, 11}}, {4, {12, 20, 12}},
    {6, {13, 21, 13}}, {7, {14, 22, 14}}, {8, {15, 23, 15}},
};

// --- Every new turn --------------------------------------------------------------

// Both one-byte operands of the ITEM command with parameter 0x073B get one draw of 1-50.
constexpr std::uint32_t kItemTurnSpread = 50;

constexpr std::uint16_t kFastHungerTurns = 1250;
constexpr std::int32_t kFastHungerEvent = 7;
// Written whenever fast hunger does not apply, so the fast bytes of an earlier turn don't stay in
// place once their condition has ended.
constexpr FixedBytesSite kMainA8B2Game[] = {{DataOffset{0xA8B2}, {0x33, 0x00, 0x56, 0x66, 0x10, 0x01, 0x00, 0x5C}}};

// The shop watchdog (family 74) takes the ninja family's status data with chance 64 in 256.
constexpr int kWatchdog = 169;
constexpr std::uint32_t kNinjaChanceOutOf = 256;
constexpr std::uint32_t kNinjaChance = 64;
constexpr std::uint32_t kNinjaFamilyData = 0x52919;
constexpr std::uint32_t kWatchdogFamilyData = 0x501DB;

// The staff kinds of level 3 of the two staff families.
constexpr std::size_t kMaxStaffKinds = 3;
// `count` says how many leading entries of `kinds` are in use, and it must not exceed
// kMaxStaffKinds. The remaining entries are zero-filled by the initializer and are not staff
// kinds.
struct StaffKinds {
    std::array<int, kMaxStaffKinds> kinds;
    std::size_t count;
};
constexpr Band<StaffKinds> kFirstFamilyStaffs[] = {
    {UpTo(80), {{369}, 1}}, {{81, 93}, {{383, 374, 373}, 3}}, {kEveryFloor, {{385, 370}, 2}},
};
constexpr Band<StaffKinds> kSecondFamilyStaffs[] = {{UpTo(80), {{377}, 1}}, {kEveryFloor, {{377, 362}, 2}}};

Data::Array<int> ArrayOf(const StaffKinds& staffs) {
    // Sized to `count` rather than to the full array, so the zero padding never reaches the patch.
    // Floor 50 gives the first family one kind, 369, and floor 85 gives it three.
    Data::Array<int> kinds(static_cast<std::uint32_t>(staffs.count));
    std::copy_n(staffs.kinds.begin(), staffs.count, kinds.begin());
    return kinds;
}

// --- The hooks ----------------------------------------------------------------------

void Cds1Veyra() {
    game::PatchGameSeqC72D4(kGameSeqC72D4Value);
    game::PatchChr2BBC1(kChr2BBC1Value);
}

void Cds1Higi() {
    game::SetCampVarF10A(kRaisedCampValue);
    game::SetCampVarF10D(kRaisedCampValue);
    game::SetCampVarF10B(kRaisedCampValue);
    game::SetCampVarF112(kRaisedCampValue, game::F112Test::kKeep);
    game::SetCampByteB840E(kRaisedCampValue);
    game::SetCampVarF109(kRaisedCampValue);
    game::SetCampVarF107(kCampF107Value);
}

void Cds1Trap() { game::ApplySwitch(kTrapBytes, game::Switch::kOn); }

void Cds1Item() {
    // Only the third operand gets a number, and the first two are passed as KeepValue.
    game::PatchItem77DE0(game::KeepValue, game::KeepValue, kItem77DF7Value);
    WriteSplit(kItem77C2F, FloorNumber());
    game::ApplySwitch(kItemBytes, game::Switch::kOn);
    for (const ThrownValue& thrown : kThrownValues) game::SetItemDataField(thrown.kind, kThrownField, thrown.value);
    game::SetBackpackEntryOff(kBackpackWeaponKind, true);
}

void Cds1Map(Chaotic& chaotic) {
    const std::uint16_t floor = FloorNumber();
    WriteStateWords(floor);
    // Asked once and reused for both sections, because the call can consume the event and queue
    // its message. Sections 4 and 3 must also agree on whether there is a shop.
    const bool shop = ShopEventHolds(chaotic);
    // A copy, not a reference into the table: the shop words are written over it below, and the
    // band rows are constants shared by every floor start.
    SectionRow section4 = OnFloor<SectionRow>(kSection4Rows, floor);
    if (shop) {
        for (const RowWord& word : kShopWords) section4[word.index] = word.value;
    }
    game::FillSection4Rows(section4);
    WriteSection3Rows(floor, shop);
    game::SetFloorTurnThresholds(kTurnThreshold1, kTurnThreshold2, kTurnThreshold3);
}

void Cds1MonsterSetting() {
    const std::uint16_t floor = FloorNumber();
    const Main1000E& main = OnFloor<Main1000E>(kMain1000E, floor);
    game::PatchMain1000E(main.test, main.command);
    game::SetFloorByte15C2(OnFloor<std::uint16_t>(kFloorByte15C2, floor));
    // The draw is 0-2, so the byte becomes 1, 2 or 3, drawn afresh each time this hook runs.
    game::SetFloorByte15AE(static_cast<std::uint16_t>(game::GetRandomBelow(kFloorByte15AESpread) + 1));
}

void Cds1MonsterAttack() {
    const std::uint16_t floor = FloorNumber();
    // The count is passed for both ends of the range, which narrows it to exactly 3.
    game::WriteChrRoutineRange(kSummonRoutine, kSummonKind, kSummonCount, kSummonCount);
    WriteSplit(kAttackSplit, floor);
    game::ApplySwitch(kAttackBytes, game::Switch::kOn);
    game::PatchChr26199(kChr26199First, kChr26199Second, OnFloor<int>(kChr26199Third, floor));
    game::PatchChr2619E(kChr2619EFirst, kChr2619ESecond, kChr2619EThird);
    game::PatchChr3AB95(kChr3AB95Value);
    game::PatchChr3AB99(kChr3AB99Value);
    // One value serves all three arguments: 10 up to floor 66, 20 on floors 67-93 and 30 beyond.
    const int value = OnFloor<int>(kChr39AD2Value, floor);
    game::PatchChr39AD2(value, value, value);
}

void Cds1House(Chaotic& chaotic) {
    const std::uint16_t floor = FloorNumber();
    game::FillSection7Rows(OnFloor<HouseRow>(kSection7Rows, floor));
    const std::size_t remainder = floor % 3;
    // House kinds without a row in the table, such as 5, are not written at all.
    for (const HouseChoice& choice : kHouseChoices) {
        chaotic.housePop.WriteHouse(choice.houseKind, choice.supportKindByRemainder[remainder],
                                     hack::HouseLastFloor::kDeepRunsToTheEnd);
    }
}

void Cds3Item(Chaotic& chaotic) {
    // Has to be a named local so that it lives until the function returns and spans all the writes
    // below. An unnamed temporary would be destroyed at the end of this statement. The other Cds3
    // hooks follow the same pattern.
    const game::StagedWrites staged;
    const auto value = static_cast<std::uint8_t>(game::GetRandomBelow(kItemTurnSpread) + 1);
    game::WriteGameByteList(game::kItemOperandSites, {value, value});
    // Either condition is enough. With event 7 not held, turn 1249 on the floor still writes the
    // game's bytes and turn 1250 switches to the fast ones.
    const bool fast = game::TheGameSnapshot().floorTurns >= kFastHungerTurns || chaotic.HoldsEvent(kFastHungerEvent);
    // Both arms are converted to spans explicitly, because two different arrays have no common
    // type of their own for the conditional to yield.
    const std::span<const FixedBytesSite> mainA8B2 = fast ? std::span<const FixedBytesSite>(game::kMainA8B2Fast)
                                                          : std::span<const FixedBytesSite>(kMainA8B2Game);
    game::ApplySwitch(mainA8B2, game::Switch::kOn);
}

void Cds3MonsterSetting() {
    const game::StagedWrites staged;
    // Draws 0-63 pick the ninja data, a 1 in 4 chance. The entry is written on either outcome, so
    // a watchdog redirected on one turn goes back to its own family's data when a later draw
    // fails.
    const bool ninja = game::GetRandomBelow(kNinjaChanceOutOf) < kNinjaChance;
    game::RedirectMonsterEntry(kWatchdog, ninja ? kNinjaFamilyData : kWatchdogFamilyData);
}

void Cds3MonsterAttack() {
    const game::StagedWrites staged;
    const std::uint16_t floor = FloorNumber();
    game::PatchChr27551Level3(ArrayOf(OnFloor<StaffKinds>(kFirstFamilyStaffs, floor)));
    game::PatchChr27ACALevel3(ArrayOf(OnFloor<StaffKinds>(kSecondFamilyStaffs, floor)));
}

}  // namespace
}  // namespace chaotic_mp_patches

// The namespace qualifier is required in these forwarders. An unqualified name would find the
// member function itself, which here would mean endless recursion. Only the hooks that use events
// or housePop pass *this on.
void VeyraHackChaoticMP::Cds1Veyra() { chaotic_mp_patches::Cds1Veyra(); }
void VeyraHackChaoticMP::Cds1Higi() { chaotic_mp_patches::Cds1Higi(); }
void VeyraHackChaoticMP::Cds1Trap() { chaotic_mp_patches::Cds1Trap(); }
void VeyraHackChaoticMP::Cds1Item() { chaotic_mp_patches::Cds1Item(); }
void VeyraHackChaoticMP::Cds1Map() { chaotic_mp_patches::Cds1Map(*this); }
void VeyraHackChaoticMP::Cds1MonsterSetting() { chaotic_mp_patches::Cds1MonsterSetting(); }
void VeyraHackChaoticMP::Cds1MonsterAttack() { chaotic_mp_patches::Cds1MonsterAttack(); }
void VeyraHackChaoticMP::Cds1House() { chaotic_mp_patches::Cds1House(*this); }
void VeyraHackChaoticMP::Cds3Item() { chaotic_mp_patches::Cds3Item(*this); }
void VeyraHackChaoticMP::Cds3MonsterSetting() { chaotic_mp_patches::Cds3MonsterSetting(); }
void VeyraHackChaoticMP::Cds3MonsterAttack() { chaotic_mp_patches::Cds3MonsterAttack(); }

}  // namespace hacks
