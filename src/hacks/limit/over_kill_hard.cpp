/*
 * Registers extra rings, a grass, staves and two fake-stairs traps in Init, and rewrites game data
 * and script bytes from its hooks. The Cds1 hooks take dungeon type and generation floor from the
 * game snapshot and turn them into values through the constant tables of over_kill_hard_rows;
 * Cds3Item goes by the equipped weapon, shield and bracelets instead. Rows that change in part are
 * filled with keep markers first, so an unset word stays the game's. Some patches that hold only
 * under a condition have a restoring branch, which has to cover the same sites as the writing one.
 */
#include "hacks/limit/over_kill_hard.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/rmap_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "hacks/limit/over_kill_hard_ring.h"
#include "hacks/limit/over_kill_ring.h"
#include "hacks/limit/over_kill_shared.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace over_kill_hard_rows {

using game::DataOffset;
using game::FloorRange;
using game::SiteText;
constexpr int kKeep = game::KeepValue;
constexpr std::uint16_t kKeepWord = game::kKeepRowWord;
constexpr FloorRange kFloorsToLast(std::uint16_t first) { return {first, hack::kLastFloorOfAll}; }

// A value on a band of floors, another elsewhere (floor 0 included).
struct BandValue {
    FloorRange floors;
    int inside;
    int outside;
    // Both ends of the band count as inside. kBlindValue gives 20 on floor 75 and 30 on floor 76;
    // a band that starts at 1 gives floor 0 the outside value.
    constexpr int On(std::uint16_t floor) const { return floors.Holds(floor) ? inside : outside; }
};

std::uint16_t GenerationFloor() { return game::TheGameSnapshot().floorIndex; }
std::uint8_t DungeonType() { return game::TheGameSnapshot().dungeonType; }
game::GameAddress DungeonStateAt(std::uint32_t offset) {
    return game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord) + offset;
}

// ---- Registrations.
constexpr std::uint16_t kGrassRoutine = 4063;
constexpr std::uint16_t kStaffRoutine = 4064;
// Passed as the last field of a registration row, to replace the routine number the item was made
// with; the staff row for 366 passes none and keeps its own.
void SetGrassRoutine(items::OriginalItem& item) { item.routineId = kGrassRoutine; }
void SetStaffRoutine(items::OriginalItem& item) { item.routineId = kStaffRoutine; }
constexpr ItemRegistrationRow kFuyuuRing[] = {{MakeItem<VeyraHackOverKillHard::OriginalItemRingFuyuu_l>, 111}};
// After the rings 112-119.
constexpr ItemRegistrationRow kItemsBeforeTraps[] = {
    {MakeItem<items::OriginalItemGrassYamabiko>, 164, 1, hack::kToLastFloor, SetGrassRoutine},
    {MakeItem<items::OriginalItemStaffKaifuku2>, 378, 1, hack::kToLastFloor, SetStaffRoutine},
};
constexpr std::uint16_t kPlainFakeStairsTrap = 24;
constexpr std::uint16_t kDrawnFakeStairsTrap = 22;
constexpr ItemRegistrationRow kItemsAfterTraps[] = {
    {MakeItem<items::OriginalItemStaffIkazuchi>, 366},
};
// The trap kinds whose data the drawn fake stairs take, in draw order.
constexpr std::array<std::uint16_t, 4> kFakeStairsLooks{31, 21, 29, 38};

// ---- Cds1Veyra.
constexpr game::DungeonSet kSeqDungeons{16, 20, 23, 30, 33};
constexpr int kSeqValue = 250;

// ---- Cds1Trap.
constexpr DataOffset kTrapByte{0x8BEFC};
constexpr std::uint8_t kTrapByteValue = 10;
constexpr game::DungeonSet kKeepTrapSitesDungeons{17, 30};
constexpr FloorRange kPristineTrapFloors{1, 50};
constexpr std::uint8_t kDeepTrapRun1[] = {60};
constexpr std::uint8_t kDeepTrapRun2[] = {0x1F, 0x88, 0x02, 0x00, 0x01};
// Each length serves twice, for writing the run and for restoring the same bytes, so it must equal
// the size of its array: 1 and 5.
constexpr SiteText kDeepTrapSites[] = {{0x8AC3A, 1, kDeepTrapRun1}, {0x2DA79, 5, kDeepTrapRun2}};

// ---- Cds1Item.
using CategoryWeights = std::array<std::uint16_t, 15>;
constexpr std::uint8_t kOwnRoomsDungeon = 18;
constexpr std::size_t kGrassCategory = 6;
constexpr std::size_t kGitanCategory = 12;
constexpr std::uint16_t kOwnRoomsGrassWeight = 50;
constexpr CategoryWeights KeptWeightsWithoutGitan() {
    CategoryWeights weights{};
    weights.fill(kKeepWord);
    weights[kGitanCategory] = 0;
    return weights;
}
constexpr CategoryWeights OwnRoomsWeights() {
    CategoryWeights weights = KeptWeightsWithoutGitan();
    weights[kGrassCategory] = kOwnRoomsGrassWeight;
    return weights;
}
struct WeightRow {
    std::uint8_t type;
    CategoryWeights weights;
};
// Matched by exact type. Types 22 and 20 replace all fifteen weights, as their rows hold no keep
// marker; type 18 only sets category 6 to 50 and clears category 12.
constexpr WeightRow kWeightRows[] = {
    {kOwnRoomsDungeon, OwnRoomsWeights()},
    {22, {3, 3, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0}},
    {20, {0, 0, 0, 0, 0, 10, 0, 0, 0, 15, 0, 10, 0, 0, 170}},
};

using ShopWords = std::array<std::uint16_t, 13>;
constexpr ShopWords kType20Shops{10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0};
// Words 1 and 2 by the generation floor, 6 and 8 fixed, the rest kept.
struct ShopRule {
    game::DungeonSet types;
    std::uint16_t shallow;
};
// The two sets share no type, so at most one rule writes section 5. A type in neither, such as 22,
// gets no section-5 write from these rules.
constexpr ShopRule kShopRules[] = {{{15, 23, 27, 28, 29}, 25}, {{16, 18, 30, 31, 33}, 20}};
constexpr FloorRange kShallowShopFloors{1, 50};
constexpr std::uint16_t kDeepShopWord = 15;
constexpr std::uint16_t kShopWord6 = 15;
constexpr std::uint16_t kShopWord8 = 5;
// Type 15 on floor 50 gets 25 in words 1 and 2; from floor 51 on both rules give 15 there. Floor 0
// lies outside the shallow band and takes 15 too.
constexpr ShopWords ShopWordsOf(const ShopRule& rule, std::uint16_t floor) {
    ShopWords words{};
    words.fill(kKeepWord);
    words[1] = words[2] = kShallowShopFloors.Holds(floor) ? rule.shallow : kDeepShopWord;
    words[6] = kShopWord6;
    words[8] = kShopWord8;
    return words;
}

constexpr int kErekiBase = 5;
constexpr std::array<DataOffset, 2> kItemValueSites{DataOffset{0x7942C}, DataOffset{0x7943B}};
constexpr std::uint8_t kItemByte1[] = {10};
constexpr std::uint8_t kMainRun5B50[] = {0x1F, 0xB0, 0x1D, 0xB0, 0x18, 0x22, 0xB0, 0x1D, 0x00, 0x03, 6, 6, 6, 6, 6, 6,
                                         6,    6,    6,    6,    6,    6,    6,    6,    6,    6,    6, 6, 6, 6, 6, 6,
                                         6,    6,    6};
constexpr std::uint8_t kMainRun5B8A[] = {0x1F, 0xB0, 0x1E, 0xB0, 0x19, 0x22, 0xB0, 0x1E, 0x00, 6, 6, 6, 6, 6, 6, 6,
                                         6,    6,    6,    6,    6,    6,    6,    6,    6,    6, 6, 6, 6, 6, 6, 6,
                                         6,    6,    6};
constexpr SiteText kItemByteSite[] = {{0x7B88A, 1, kItemByte1}};
// Both runs are 35 bytes long, so the first ends at 0x5B72, before the second begins at 0x5B8A;
// the length must follow the array if either is edited.
constexpr SiteText kMainRuns[] = {{0x5B50, 35, kMainRun5B50}, {0x5B8A, 35, kMainRun5B8A}};
constexpr std::uint8_t kChrRun2DA31[] = {0x21, 0xB8, 0x01, 0x00, 0x01};
constexpr SiteText kChrRun[] = {{0x2DA31, 5, kChrRun2DA31}};
constexpr std::uint8_t kSealOfDeepFloors = 64;
// Outside these floors, floor 0 included, the restoring value is passed instead, so the seal's
// patches do not carry over from a floor where they were on.
constexpr FloorRange kSealPatchFloors{1, 90};
constexpr int kSealPatchOn = 1;
constexpr int kSealPatchRestore = -1;

constexpr std::uint8_t kShopDungeon = 20;
struct ShopPrice {
    std::uint32_t blockOffset;
    std::uint16_t kind;
    std::int32_t price;
};
// Prices are full amounts; SetShopItemPrice derives the stored buy and sell numbers. A price whose
// half exceeds 32767 needs that half to be a multiple of 100, since only then is it stored in
// hundreds.
constexpr ShopPrice kShopPrices[] = {
    {0xC259A, 30, 80000},   {0xC259E, 38, 80000},   {0xC25A2, 60, 150000}, {0xC25A6, 51, 60000},
    {0xC25AA, 74, 200000},  {0xC25AE, 162, 50000},  {0xC25B2, 205, 120000}, {0xC25B6, 458, 31000},
};
struct ErekiWord {
    int kind;
    int offset;
    std::uint16_t value;
};
// Follows the 31000 of kind 458 in kShopPrices: offset 0 takes the full price and offset 2 its
// twentieth, 31000 / 20 = 1550. Change both tables together.
constexpr ErekiWord kShopErekiWords[] = {{458, 0, 31000}, {458, 2, 1550}};
constexpr int kBuyPriceField = 28;
constexpr int kSellPriceField = 30;
constexpr int kSellDivisor = 20;
constexpr std::int32_t kLargestPlainPrice = 32767;
constexpr std::int32_t kPriceUnit = 100;

// ---- Cds1Map.
using LayoutWords = std::array<std::uint16_t, 8>;
constexpr FloorRange kSmallRoomFloors{1, 25};
constexpr std::uint16_t kSmallRoomWord = 4;
constexpr std::array<std::uint16_t, 2> kLayoutWords2{8, 5};
using WordPair = std::array<std::uint16_t, 2>;
// Words 4 and 5 by floor. The bands join without gaps from 1 to 60; floor 0 and floors from 61
// take kLayoutWords4Otherwise.
constexpr FloorBandOf<WordPair> kLayoutWords4[] = {
    {{1, 9}, {8, 5}}, {{10, 19}, {9, 5}}, {{20, 29}, {10, 5}}, {{30, 60}, {8, 9}}};
constexpr WordPair kLayoutWords4Otherwise{10, 11};
constexpr game::DungeonSet kLayoutWords6Dungeons{15, 23, 27, 28, 29};
// Words 6 and 7, for the types of kLayoutWords6Dungeons only. From floor 51 on the pair is kept as
// the game has it, not replaced by a last value.
constexpr FloorBandOf<WordPair> kLayoutWords6[] = {{{1, 9}, {7, 7}}, {{10, 50}, {8, 9}}};
constexpr WordPair kKeptPair{kKeepWord, kKeepWord};

constexpr std::array<std::uint16_t, 17> kSection3Row{311, 4, 0, 0, 0, 10, 0, 0, 0, 0, 3, 3, 0, 2, 0, 0, 0};
constexpr std::uint16_t kSection4Word0 = 32;
constexpr std::size_t kSection4ClearedWords[] = {4, 5, 8, 9, 11};
constexpr std::size_t kSection4Word7 = 7;
constexpr FloorRange kDeepMapFloors = kFloorsToLast(91);
constexpr std::uint16_t kSection4Word7Shallow = 2;
constexpr std::uint8_t kWord440Dungeon = 15;
constexpr std::array<std::uint16_t, 2> kWords440{1, 0};

// ---- Cds1MonsterSetting.
constexpr std::uint16_t kFloorByte15C0 = 90;
constexpr std::uint16_t kFloorByte15C2 = 80;
// Floor 50 stands here but not in the shallow band, and this list is checked last, so it gets mode
// 1 and not the deep mode 0. On floor 30 the mode starts as 4 and ends as 1.
constexpr std::uint16_t kRmapTenthFloors[] = {10, 20, 30, 40, 50};
constexpr std::uint8_t kRmapTenthMode = 1;
constexpr FloorRange kRmapShallowFloors{1, 49};
constexpr std::uint8_t kRmapShallowMode = 4;
constexpr std::uint8_t kRmapDeepMode = 0;
// The comparison before the instruction stays the game's own.
constexpr bool kRmapByDungeonType = false;

// ---- Cds1MonsterAttack.
constexpr std::uint32_t kAttackCondition = 0x10000071;
constexpr std::uint32_t kAttackSecond = 0x20000008;
constexpr std::uint32_t kAttackThird = 0x2000005F;
constexpr BandValue kBlindValue{kFloorsToLast(76), 30, 20};
constexpr std::uint8_t kChrBytes21A33[] = {0x4D};
constexpr std::uint8_t kChrBytes21A5A[] = {0x4E};
constexpr std::uint8_t kChrBytes21A5E[] = {0x1E};
constexpr SiteText kChrBytes21A[] = {
    {0x21A33, 1, kChrBytes21A33}, {0x21A5A, 1, kChrBytes21A5A}, {0x21A5E, 1, kChrBytes21A5E}};
// The lengths count bytes: at two bytes for each full-width character, 13 characters, two wide
// spaces and one plain space make 31, and with four wide spaces 35. New wording has to be padded
// to the same totals, so that no old text is left behind and nothing after it is overwritten.
constexpr SiteText kMaxHpTexts[] = {
    {0x243EA, 31, "最大ＨＰが減ってしまった！　　 "},
    {0x2443B, 35, "最大ＨＰが減ってしまった！　　　　 "},
};
namespace okb = over_kill_shared;
constexpr SiteText kChrByte1C990Site[] = {{okb::kAttackByteOffset, 1, okb::kAttackByte}};
struct ByteValues {
    std::array<DataOffset, 3> sites;
    std::array<int, 3> values;
};
constexpr ByteValues kValues4C8B1{{DataOffset{0x4C8B1}, DataOffset{0x4C8C3}, DataOffset{0x4C8CB}}, {30, 60, 120}};
constexpr ByteValues kValues1F413{{DataOffset{0x1F413}, DataOffset{0x1F42A}, DataOffset{0x1F432}}, {20, 40, 60}};
constexpr ByteValues kValues39061{{DataOffset{0x39061}, DataOffset{0x39073}, DataOffset{0x3907B}}, {30, 60, 120}};
constexpr BandValue kChr39299Third{{1, 75}, 3, 1};
constexpr BandValue kItem83021First{{1, 40}, 40, 80};
constexpr BandValue kChr26199Third{{1, 75}, 90, 120};
constexpr BandValue kChr3A22BFourth{{1, 60}, 10, 20};
// The run one byte a site.
constexpr std::span<const std::uint8_t> kAttackRun{okb::kAttackRun};
constexpr SiteText kChrRun2E206[] = {{okb::kAttackRunOffset, 1, kAttackRun.subspan(0, 1)},
                                     {okb::kAttackRunOffset + 1, 1, kAttackRun.subspan(1, 1)},
                                     {okb::kAttackRunOffset + 2, 1, kAttackRun.subspan(2, 1)},
                                     {okb::kAttackRunOffset + 3, 1, kAttackRun.subspan(3, 1)}};
constexpr DataOffset kNopSite{0x27B31};
constexpr std::uint32_t kNopCount = 10;
constexpr bool kNopFill = true;

// ---- Cds1House: the house kind that gets support table 16, by the
// generation floor modulo 8; 0 gives it to none.
constexpr int kFirstHouseSupport = 9;
constexpr int kFloorHouseSupport = 16;
// Indexed by floor modulo 8: floor 10 gives 10 % 8 = 2 and so kind 4, floor 8 gives index 0 and
// kind 2, and floor 7 hits the 0 and gets none.
constexpr std::array<int, 8> kFloorHouseKinds{2, 1, 4, 3, 7, 6, 8, 0};

// ---- Cds3Item.
constexpr DataOffset kSwingSite{okb::kSwingOffset};
struct SwingRule {
    std::uint8_t weaponSeal;
    std::uint8_t value;
};
// Order is priority: with both seals on the weapon, 18 comes first and gives 60, not 45.
constexpr SwingRule kSwingRules[] = {{18, 60}, {3, 45}};
constexpr std::uint8_t kSwingValueOtherwise = 30;

// How a bracelet site's value follows the shield's seal.
enum class BraceletValue : std::uint8_t { kOne, kOnePlusWornCount };
// What else decides or follows the sites.
enum class BraceletAlso : std::uint8_t { kNothing, kFirstBraceletOfKind, kStampsWhenRestored };
struct BraceletRule {
    std::uint16_t kind;
    std::uint8_t shieldSeal;
    BraceletValue value;
    BraceletAlso also;
};
// Pairs each bracelet kind with the shield seal that switches its sites on. Kind 86 is also
// switched on by being the kind in slot 2, and kind 107 has four extra bytes to write when it is
// switched off.
constexpr BraceletRule kBraceletRules[] = {
    {86, 67, BraceletValue::kOne, BraceletAlso::kFirstBraceletOfKind},
    {81, 29, BraceletValue::kOne, BraceletAlso::kNothing},
    {98, 20, BraceletValue::kOnePlusWornCount, BraceletAlso::kNothing},
    {100, 68, BraceletValue::kOnePlusWornCount, BraceletAlso::kNothing},
    {107, 8, BraceletValue::kOne, BraceletAlso::kStampsWhenRestored},
};
constexpr int kBraceletRestore = -1;
constexpr std::uint8_t kStampByte[] = {0x71};
constexpr SiteText kRestoredStamps[] = {
    {0x7BB1, 1, kStampByte}, {0x1DC85, 1, kStampByte}, {0x245C4, 1, kStampByte}, {0x46980, 1, kStampByte}};

// ---- ChangeHigi: every technique but this one.
constexpr std::uint16_t kUnlearnedHigi[] = {333};

void WriteBandByteValues(const ByteValues& v) {
    game::WriteDataValues(game::DataOffsets{v.sites[0], v.sites[1], v.sites[2]},
                          {v.values[0], v.values[1], v.values[2]}, 1, game::ByteOrder::kLittleEndian);
}

// Turns a rule into the value for its sites: restore when neither the seal nor the slot-2 test
// holds, else 1, or 1 plus the number worn of that kind. With seal 20 on the shield and two of
// kind 98 worn the result is 3; with none worn it is 1.
int BraceletValueOf(const BraceletRule& rule) {
    const bool onShield = game::CountEquippedShieldSeal(rule.shieldSeal) >= 1;
    // Slot 2 counts only for rules marked kFirstBraceletOfKind; for the others, wearing the
    // bracelet without the shield seal leaves its sites restored.
    const bool held =
        onShield || (rule.also == BraceletAlso::kFirstBraceletOfKind && game::EquippedSlot2Kind() == rule.kind);
    if (!held) return kBraceletRestore;
    if (rule.value == BraceletValue::kOnePlusWornCount) {
        return 1 + game::CountEquippedKind(rule.kind, game::EquipSlots::kAll);
    }
    return 1;
}

}  // namespace over_kill_hard_rows

// Registers in a fixed order: ring 111, the rings of kOverKillRingsAfterFirst, items 164 and 378,
// the two traps, then staff 366. The item tables are split because the traps come between them.
int VeyraHackOverKillHard::Init() {
    namespace r = over_kill_hard_rows;
    RegisterItems(*this, r::kFuyuuRing);
    RegisterItems(*this, kOverKillRingsAfterFirst);
    RegisterItems(*this, r::kItemsBeforeTraps);
    AddOriginalTrap(MakeFakeStairs({}), r::kPlainFakeStairsTrap, 1, hack::kToLastFloor);
    AddOriginalTrap(CreateOriginalTrapNiseKaidan(), r::kDrawnFakeStairsTrap, 1, hack::kToLastFloor);
    RegisterItems(*this, r::kItemsAfterTraps);
    return 0;
}

std::unique_ptr<items::OriginalTrapNiseKaidan> VeyraHackOverKillHard::CreateOriginalTrapNiseKaidan() {
    return FakeStairsDrawnFrom<over_kill_hard_rows::kFakeStairsLooks>();
}

void VeyraHackOverKillHard::Cds1Veyra() {
    namespace r = over_kill_hard_rows;
    if (r::kSeqDungeons.Has(r::DungeonType())) game::PatchGameSeqC72D4(r::kSeqValue);
}

// Writes the single trap byte in every type, then leaves types 17 and 30 alone. Elsewhere both
// branches cover the same two sites, so moving between shallow and deep floors neither leaves the
// deep runs behind nor misses them.
void VeyraHackOverKillHard::Cds1Trap() {
    namespace r = over_kill_hard_rows;
    game::WriteGameByteList(game::DataOffsets{r::kTrapByte}, {r::kTrapByteValue});
    if (r::kKeepTrapSitesDungeons.Has(r::DungeonType())) return;
    if (r::kPristineTrapFloors.Holds(r::GenerationFloor())) {
        for (const game::SiteText& site : r::kDeepTrapSites) {
            game::RestoreDataBytes(site.Offset(), static_cast<std::uint32_t>(site.Bytes().size()));
        }
    } else {
        game::WriteSiteTexts(r::kDeepTrapSites);
    }
}

void VeyraHackOverKillHard::SetItemRates() {
    namespace r = over_kill_hard_rows;
    ClearBlessCurseChances();
    const std::uint8_t type = r::DungeonType();
    const std::uint16_t floor = r::GenerationFloor();

    r::CategoryWeights weights = r::KeptWeightsWithoutGitan();
    // A row with the exact type replaces the general weights whole, so it does not inherit the
    // cleared category 12 and has to carry its own 0 there, as all three rows do.
    for (const r::WeightRow& row : r::kWeightRows) {
        if (row.type == type) weights = row.weights;
    }
    game::SetSection1WeightRows(weights);

    if (type == r::kShopDungeon) {
        game::FillSection5Rows(r::kType20Shops);
        return;
    }
    for (const r::ShopRule& rule : r::kShopRules) {
        if (rule.types.Has(type)) game::FillSection5Rows(r::ShopWordsOf(rule, floor));
    }
}

// Stores a price as two 16-bit fields and puts the kind into the shop's block. For 80000 the half
// is 40000, above 32767 and a multiple of 100, so -400 is stored as buy price and 80000 / 20 =
// 4000 as sell price; for 60000 the half, 30000, is stored plainly.
void VeyraHackOverKillHard::SetShopItemPrice(std::uint32_t blockOffset, std::uint16_t kind, std::int32_t price) {
    namespace r = over_kill_hard_rows;
    std::int32_t half = price / 2;
    // Halves up to 32767 skip this even when they are multiples of 100. The sign survives the cast
    // to 16 bits as two's complement, -400 becoming 65136.
    if (half % r::kPriceUnit == 0 && half > r::kLargestPlainPrice) half = -(half / r::kPriceUnit);
    game::SetItemDataField(kind, r::kBuyPriceField, static_cast<std::uint16_t>(half));
    game::SetItemDataField(kind, r::kSellPriceField, static_cast<std::uint16_t>(price / r::kSellDivisor));
    // Low byte first: kind 458 is 0x01CA and goes out as 0xCA, 0x01.
    game::WriteGameByteList(game::DataOffsets{game::DataOffset{blockOffset}},
                            {static_cast<std::uint8_t>(kind & 0xFF), static_cast<std::uint8_t>(kind >> 8)});
}

void VeyraHackOverKillHard::Cds1Item() {
    namespace r = over_kill_hard_rows;
    SetItemRates();
    PatchGameScripts();
    SetErekiBoxValues(r::kErekiBase);
    game::PatchItem7927E(r::kKeep, 3);
    game::WriteDataValues(game::DataOffsets{r::kItemValueSites[0], r::kItemValueSites[1]}, {r::kKeep, 3}, 1,
                          game::ByteOrder::kLittleEndian);
    game::WriteSiteTexts(r::kItemByteSite);
    game::PatchScriptCD120(4);
    game::PatchScript6020(1, 1, 1, 1);
    game::WriteSiteTexts(r::kMainRuns);
    game::PatchScript2B508(20);
    game::PatchScript75CE(r::kKeep, r::kKeep, 4, r::kKeep);
    game::ApplySealPatches(r::kSealOfDeepFloors,
                           r::kSealPatchFloors.Holds(r::GenerationFloor()) ? r::kSealPatchOn : r::kSealPatchRestore);
    game::WriteSiteTexts(r::kChrRun);
    if (r::DungeonType() != r::kShopDungeon) return;
    for (const r::ShopPrice& shop : r::kShopPrices) SetShopItemPrice(shop.blockOffset, shop.kind, shop.price);
    // Comes after SetErekiBoxValues, which sets another word of kind 458 (4, against 0 and 2
    // here), so neither undoes the other.
    for (const r::ErekiWord& word : r::kShopErekiWords) game::SetErekiTableWord(word.kind, word.offset, word.value);
}

// Builds the eight words at +350 from four pairs, each with its own floor rule, and writes them at
// once. On floor 20 of type 15 they are 4, 4, 8, 5, 10, 5, 8, 9; on floor 70 of type 16 the first
// and last pairs are kept and the middle is 8, 5, 10, 11.
void VeyraHackOverKillHard::Cds1Map() {
    namespace r = over_kill_hard_rows;
    const std::uint8_t type = r::DungeonType();
    const std::uint16_t floor = r::GenerationFloor();

    r::LayoutWords words{};
    words.fill(r::kKeepWord);
    if (r::kSmallRoomFloors.Holds(floor)) words[0] = words[1] = r::kSmallRoomWord;
    const r::WordPair at4 = ValueOnFloor(r::kLayoutWords4, floor, r::kLayoutWords4Otherwise);
    const r::WordPair at6 =
        r::kLayoutWords6Dungeons.Has(type) ? ValueOnFloor(r::kLayoutWords6, floor, r::kKeptPair) : r::kKeptPair;
    std::copy(r::kLayoutWords2.begin(), r::kLayoutWords2.end(), words.begin() + 2);
    std::copy(at4.begin(), at4.end(), words.begin() + 4);
    std::copy(at6.begin(), at6.end(), words.begin() + 6);
    game::WriteGameShorts(r::DungeonStateAt(game::DungeonStateRecord::kWords350.Offset()), words);

    if (type != r::kOwnRoomsDungeon) game::FillSection3Rows(r::kSection3Row);

    std::array<std::uint16_t, 17> section4{};
    section4.fill(r::kKeepWord);
    section4[0] = r::kSection4Word0;
    for (const std::size_t word : r::kSection4ClearedWords) section4[word] = 0;
    // Gives 0 from floor 91 on, or on any floor of type 18, and 2 otherwise; the || binds tighter
    // than the ?:, so both tests lead to the 0.
    section4[r::kSection4Word7] =
        r::kDeepMapFloors.Holds(floor) || type == r::kOwnRoomsDungeon ? 0 : r::kSection4Word7Shallow;
    game::FillSection4Rows(section4);

    if (type == r::kWord440Dungeon) {
        game::WriteGameShorts(r::DungeonStateAt(game::DungeonStateRecord::kWord440.Offset()), r::kWords440);
    }
}

void VeyraHackOverKillHard::Cds1MonsterSetting() {
    namespace r = over_kill_hard_rows;
    game::SetFloorByte15C0(r::kFloorByte15C0);
    game::SetFloorByte15C2(r::kFloorByte15C2);
    const std::uint16_t floor = r::GenerationFloor();
    std::uint8_t mode = r::kRmapShallowFloors.Holds(floor) ? r::kRmapShallowMode : r::kRmapDeepMode;
    for (const std::uint16_t tenth : r::kRmapTenthFloors) {
        if (floor == tenth) mode = r::kRmapTenthMode;
    }
    game::PatchRmapBFF3E(mode, r::kRmapByDungeonType);
}

// Values that depend on the floor change at their own band ends: from floor 75 to 76 the blind
// value rises from 20 to 30, the third PatchChr26199 value from 90 to 120, and the third
// PatchChr39299 value falls from 3 to 1.
void VeyraHackOverKillHard::Cds1MonsterAttack() {
    namespace r = over_kill_hard_rows;
    using game::ChainedValueRow;
    using game::ChrAttackTarget;
    using game::ChrRedirect;
    const std::uint16_t floor = r::GenerationFloor();
    const auto blind = static_cast<std::uint16_t>(r::kBlindValue.On(floor));
    game::WriteChrMessageEffectRoutine(3402, "握り攻撃!!", {ChainedValueRow(1870, 30, 30, 30, 30)},
                                       {r::kAttackCondition, r::kAttackSecond}, ChrRedirect::kNone,
                                       ChrAttackTarget::kSearch);
    game::WriteChrMessageEffectRoutine(3475, "目潰し攻撃!!", {ChainedValueRow(1862, blind, blind, blind, blind)},
                                       {r::kAttackCondition, r::kAttackSecond}, ChrRedirect::kNone,
                                       ChrAttackTarget::kSearch);
    // Of the four message routines here, this one alone has values that rise along the row, 5, 5,
    // 10, 15, and a third condition word. Routine 3452 shows the same message with a flat 5 and is
    // the one that redirects.
    game::WriteChrMessageEffectRoutine(3495, "混乱攻撃!!", {ChainedValueRow(1956, 5, 5, 10, 15)},
                                       {r::kAttackCondition, r::kAttackSecond, r::kAttackThird}, ChrRedirect::kNone,
                                       ChrAttackTarget::kSearch);
    game::WriteChrMessageEffectRoutine(3452, "混乱攻撃!!", {ChainedValueRow(1956, 5, 5, 5, 5)},
                                       {r::kAttackCondition, r::kAttackSecond}, ChrRedirect::kRedirect,
                                       ChrAttackTarget::kSearch);
    game::WriteChrRoutine3418(3418);
    game::WriteSiteTexts(r::kChrBytes21A);
    game::PatchChr243B2(10, -10, -20, -30);
    game::PatchChr243D3(198, 198);
    game::WriteSiteTexts(r::kMaxHpTexts);
    game::WriteSiteTexts(r::kChrByte1C990Site);
    r::WriteBandByteValues(r::kValues4C8B1);
    r::WriteBandByteValues(r::kValues1F413);
    game::PatchChr1F6B0(r::kKeep, r::kKeep, 8);
    game::PatchChr3C86D(120);
    game::PatchChr4B987(2, 2, 2);
    game::PatchChr39299(10, 5, r::kChr39299Third.On(floor));
    game::PatchChr1EA29(50, 50, 50);
    game::PatchItem83021(r::kItem83021First.On(floor), r::kKeep);
    game::PatchChr2247E(158, r::kKeep, r::kKeep);
    game::PatchChr26199(30, 60, r::kChr26199Third.On(floor));
    game::PatchChr27525(366, 374, 373);
    r::WriteBandByteValues(r::kValues39061);
    game::WriteSiteTexts(r::kChrRun2E206);
    game::NopDataBytes(r::kNopSite, r::kNopCount, r::kNopFill);
    game::PatchChr3A22B(r::kKeep, r::kKeep, r::kKeep, r::kChr3A22BFourth.On(floor));
}

void VeyraHackOverKillHard::Cds1House() {
    namespace r = over_kill_hard_rows;
    // The general write goes first, so that the table chosen by floor below stays in force where
    // both touch the same kind.
    housePop.WriteHousesFrom(r::kFirstHouseSupport, hack::HouseLastFloor::kDeepRunsToTheEnd);
    const int kind = r::kFloorHouseKinds[r::GenerationFloor() % r::kFloorHouseKinds.size()];
    if (kind != 0) housePop.WriteHouse(kind, r::kFloorHouseSupport, hack::HouseLastFloor::kDeepRunsToTheEnd);
}

void VeyraHackOverKillHard::Cds3Item() {
    namespace r = over_kill_hard_rows;
    // Starts from the value for no listed seal; the site is rewritten on each call, so a call
    // after the weapon is taken off brings back 30.
    std::uint8_t swing = r::kSwingValueOtherwise;
    for (const r::SwingRule& rule : r::kSwingRules) {
        if (game::CountEquippedWeaponSeal(rule.weaponSeal) >= 1) {
            swing = rule.value;
            break;
        }
    }
    const auto bytes = over_kill_shared::SwingBytes(swing);
    game::WriteGameByteList(game::DataOffsets{r::kSwingSite}, {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4]});
    // Every rule is written each time, restore included, so a bracelet's sites go back as soon as
    // a call finds its condition gone.
    for (const r::BraceletRule& rule : r::kBraceletRules) {
        const int value = r::BraceletValueOf(rule);
        game::PatchBraceletSites(rule.kind, value);
        // Written after PatchBraceletSites has restored kind 107, so that these four bytes are
        // what remains.
        if (value == r::kBraceletRestore && rule.also == r::BraceletAlso::kStampsWhenRestored) {
            game::WriteSiteTexts(r::kRestoredStamps);
        }
    }
}

void VeyraHackOverKillHard::ChangeHigi() { SetAllHigiAtStartThenClear(over_kill_hard_rows::kUnlearnedHigi); }

}  // namespace hacks
