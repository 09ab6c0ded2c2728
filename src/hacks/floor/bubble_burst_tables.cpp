// BubbleBurst's tables and patches: the condition and item patches, the
// dungeon rows, the drop rates, the Bubble slime and its attack, the deep
// floors' script and the appearance tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/seals.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/bubble_burst.h"
#include "hacks/floor/bubble_burst_rows.h"

namespace hacks {

namespace {

using game::DataOffset;
constexpr int kBubbleKeep = game::KeepValue;
// For the script and module patches. The seal and bracelet patches restore on kBubbleUnpatched
// instead, so the two constants are not interchangeable.
constexpr int kBubbleRestore = game::RestoreValue;
// The restore value of the seal and bracelet patches.
constexpr int kBubbleUnpatched = -1;

// ---- Condition patches: per condition state the value, kBubbleUnpatched
// restoring; a seal row adds the equipped count of seal 83 to what it sets.
enum class BubblePatchSite : std::uint8_t { kSeal, kBracelet };
// The count added is that of seal 83 whichever seal the row patches, so the row of seal 82 grows
// with seal 83 as well.
enum class BubbleSealCount : std::uint8_t { kNone, kAdded };
// Condition 0's value of seal 83, which the variant gives.
constexpr int kBubbleVariantValue = 0x100;
struct BubbleConditionPatch {
    BubblePatchSite site;
    std::uint8_t id;
    BubbleSealCount count;
    std::array<int, 7> byState;
};
// The value at each listed state, kBubbleUnpatched at the others.
struct BubbleStateValue {
    int state;
    int value;
};
// The list {{1, 1}} gives {-1, 1, -1, -1, -1, -1, -1}. The results go into a constexpr table, so a
// state outside 0 to 6 stops the build instead of writing past the array.
constexpr std::array<int, 7> BubbleValuesAt(std::initializer_list<BubbleStateValue> values) {
    std::array<int, 7> byState{};
    byState.fill(kBubbleUnpatched);
    for (const BubbleStateValue& v : values) byState[static_cast<std::size_t>(v.state)] = v.value;
    return byState;
}
constexpr BubbleConditionPatch kBubbleConditionPatches[] = {
    {BubblePatchSite::kSeal, 83, BubbleSealCount::kAdded, BubbleValuesAt({{0, kBubbleVariantValue}, {1, 2}})},
    {BubblePatchSite::kSeal, 82, BubbleSealCount::kAdded, BubbleValuesAt({{2, 1}})},
    {BubblePatchSite::kBracelet, 91, BubbleSealCount::kNone, BubbleValuesAt({{0, 1}})},
    {BubblePatchSite::kBracelet, 99, BubbleSealCount::kNone, BubbleValuesAt({{0, 1}})},
    {BubblePatchSite::kSeal, 2, BubbleSealCount::kNone, BubbleValuesAt({{1, 1}})},
    {BubblePatchSite::kSeal, 55, BubbleSealCount::kNone, BubbleValuesAt({{1, 1}})},
    {BubblePatchSite::kBracelet, 92, BubbleSealCount::kNone, BubbleValuesAt({{4, 1}, {5, 1}})},
};
constexpr std::uint8_t kBubbleCountedSeal = 83;

// ---- Item patches.
constexpr std::uint8_t kBubbleItemSeal = 32;
constexpr DataOffset kBubbleNoOpSites{0x5B24};
constexpr std::uint32_t kBubbleNoOpCount = 10;
constexpr DataOffset kBubbleFoodByte{0x86B32};
constexpr int kBubbleFoodByteValue = 127;

// ---- Floor-start seals, all neutral.
constexpr std::uint8_t kBubbleNeutralSeals[] = {70, 87, 74, 85};

// ---- Dungeon rows.
constexpr game::FloorRange kBubbleRichFloorsExcluded{86, 90};

constexpr std::size_t kBubbleSection4Width = 17;
// The two section-4 columns the hack sets, 0 and 11.
constexpr std::size_t kBubbleSection4Second = 11;
constexpr std::uint16_t kBubbleRichSection4First = 31;
constexpr std::uint16_t kBubbleRichSection4Second = 0;
constexpr std::uint16_t kBubbleSection4SecondValue = 16;
using BubbleShopRow = std::array<std::uint16_t, 13>;
constexpr BubbleShopRow kBubbleRichShops{0, 50, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr BubbleShopRow kBubbleShops{180, 10, 10, 10, 10, 10, 10, 10, 10, 0, 10, 0, 0};
constexpr std::size_t kBubbleBurstClosedShops[] = {3, 6, 7};
using BubbleWeights = std::array<std::uint16_t, 15>;
constexpr BubbleWeights kBubbleItemWeights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
constexpr std::size_t kBubbleBurstEmptyCategories[] = {2, 7, 10};

// ---- Drop rates by the monsters state; kBubbleOwnRate keeps the pristine one.
constexpr int kBubbleOwnRate = -1;
// Indexed by state: 127 at 0, 31 at 1, the monster's own rate at 2 to 4, and no rate at all at 5
// and 6.
constexpr std::array<int, 7> kBubbleDropRates{127, 31, kBubbleOwnRate, kBubbleOwnRate, kBubbleOwnRate, 0, 0};

// ---- The Bubble slime.
constexpr int kBubbleSlimeType = 334;
constexpr int kBubbleSlimeBase = 271;
constexpr int kBubbleSlimeLook = 237;
constexpr hack::StatusValues kBubbleSlimeStatus{100, 45, 15, 2, 400};
constexpr std::uint16_t kBubbleSlimeDrop = 228;
constexpr std::uint8_t kBubbleSlimeDropRate = 3;
// Used twice in Cds1MonsterStatus, as the slime's routine 16 and as the number under which the
// routine is written; both have to name the same routine.
constexpr std::uint16_t kBubbleSlimeRoutine = 3402;
constexpr std::uint16_t kBubbleSlimeRoutine18 = 2348;

// ---- Floors 86-99.
constexpr game::FloorRange kBubbleDeepFloors{86, 99};
constexpr int kBubbleDeepComparison = 88;
constexpr DataOffset kBubbleDeepScript{0x1CD26};
// Its size also sets how many bytes Cds1MonsterAttack restores, so a longer or shorter patch stays
// in step with its undoing.
const std::vector<int> kBubbleDeepScriptBytes{0x1F, 0xB0, 0x07, 0x01, 0x70, 0x70, 0x1F, 0xB0, 0x06, 0x01, 0x27,
                                              0x10, 0x1F, 0xB0, 0x01, 0x01, 0x70, 0x70, 0x06, 0x06, 0x06, 0x06};

// ---- Monster setting and rows.
constexpr std::uint8_t kBubbleBurstMonsterTest = 27;
constexpr std::uint8_t kBubbleMonsterTest = 40;
constexpr std::uint8_t kBubbleMonsterCommand = 10;
// Type 334 is the slime that Cds1MonsterStatus builds. Its three rows leave out floors 61 and 62
// and floors 68 to 70.
constexpr MonsterPopRow kBubbleMonsterRows[] = {
    {173, 86, 99, 3}, {334, 56, 60, 1}, {334, 63, 67, 1}, {334, 71, 72, 1}};
// On the dungeon whose state word +348 is kBubbleMarkedDungeon.
constexpr std::uint16_t kBubbleMarkedDungeon = 878;
constexpr MonsterPopRow kBubbleMarkedDungeonRows[] = {
    {208, 61, 65, 3}, {208, 71, 75, 3}, {208, 82, 86, 3}, {208, 94, 96, 5}, {208, 97, 99, 10}};

// ---- Item rows: group-101 kinds that turn into others at sundries 5 and 6.
constexpr BubbleKindSwap kBubbleShortageSwaps[] = {{81, 101, 157}, {103, 109, 157}, {388, 402, 176}};

void ChangeBubbleKinds(hack::ItemPopControl& items, const BubbleKindSwap& swap) {
    // The counter is wider than the 16-bit kinds, so the loop would still end with last at 65535,
    // where a 16-bit counter would wrap to 0. A range with first above last changes nothing.
    for (std::uint32_t kind = swap.first; kind <= swap.last; ++kind) {
        items.ChangeType(kAllItemTables, static_cast<std::uint16_t>(kind), swap.newKind);
    }
}

std::uint16_t BubbleFloorNumber() { return game::TheGameSnapshot().floorIndex; }

}  // namespace

// ---- Shared slots.

void VeyraHackBubbleBurstBase::Cds1Map() {
    const BubbleVariantRow& row = BubbleRowOf(Variant());
    const std::int32_t sundries = StateOf(BubbleSector::kSundries);
    // Both variants fix state 0 on floors 86 to 90, so without the exclusion these floors would
    // take the rich rows every time.
    const bool rich = StateOf(BubbleSector::kArms) == kBubble && !kBubbleRichFloorsExcluded.Holds(BubbleFloorNumber());

    std::array<std::uint16_t, kBubbleSection4Width> section4{};
    // Columns not set below carry the keep word, so that only columns 0 and 11 of the 17 change.
    section4.fill(game::kKeepRowWord);
    section4[0] = rich ? kBubbleRichSection4First : row.section4Column0;
    section4[kBubbleSection4Second] = rich ? kBubbleRichSection4Second : kBubbleSection4SecondValue;
    game::FillSection4Rows(section4);

    // Runs in both cases, because a floor after a rich one has to get its own section 3 rows back.
    game::RestoreSection3Rows(rich ? game::RowSource::kDefault : game::RowSource::kFloorsOwn);

    BubbleShopRow shops = rich ? kBubbleRichShops : kBubbleShops;
    // The rich row already holds 0 in columns 3, 6 and 7, so closing them matters only for the
    // ordinary row, whose sum falls from 270 to 240. The change is made in a local copy and leaves
    // the constant as it was.
    if (!rich && sundries == kBurst) {
        for (const std::size_t column : kBubbleBurstClosedShops) shops[column] = 0;
    }
    game::FillSection5Rows(shops);

    BubbleWeights weights = kBubbleItemWeights;
    // Does not depend on rich: sundries Burst empties categories 2, 7 and 10 on those floors too,
    // taking the sum of the weights from 236 to 161.
    if (sundries == kBurst) {
        for (const std::size_t category : kBubbleBurstEmptyCategories) weights[category] = 0;
    }
    game::SetSection1WeightRows(weights);
}

// Goes through the whole patch table on each call, so that a patch set by an earlier condition is
// restored once the condition moves on. With two of seal 83 equipped, condition 0 sets that seal
// to 5 + 2 = 7 in BubbleBurst and to 3 + 2 = 5 in the prototype; condition 1 sets it to 2 + 2 = 4
// in both.
void VeyraHackBubbleBurstBase::Cds3Veyra() {
    const BubbleVariantRow& row = BubbleRowOf(Variant());
    const std::int32_t condition = StateOf(BubbleSector::kCondition);
    const int count = game::CountEquippedSealBoth(kBubbleCountedSeal);
    for (const BubbleConditionPatch& patch : kBubbleConditionPatches) {
        // The range test keeps the index inside the seven entries; a condition outside the states
        // restores the patches.
        int value = condition >= kBubble && condition <= kBurst ? patch.byState[static_cast<std::size_t>(condition)]
                                                                 : kBubbleUnpatched;
        // Has to come before the count is added, since 0x100 plus a count would no longer match.
        if (value == kBubbleVariantValue) value = row.seal83AtBubble;
        // The restore value is left alone: -1 plus a count of 1 would give 0, a value to set and
        // no longer a restore.
        if (value != kBubbleUnpatched && patch.count == BubbleSealCount::kAdded) value += count;
        if (patch.site == BubblePatchSite::kSeal) {
            game::ApplySealPatches(patch.id, value);
        } else {
            game::PatchBraceletSites(patch.id, value);
        }
    }
}

void VeyraHackBubbleBurstBase::Cds3Item() {
    const BubbleVariantRow& row = BubbleRowOf(Variant());
    const bool bubbleCondition = StateOf(BubbleSector::kCondition) == kBubble;
    // Each variant uses one of two patches, and both take their restoring form as soon as the
    // condition is not kBubble.
    if (row.scriptPatch == BubbleScriptPatch::kOperand5B23) {
        game::PatchScript5B23(bubbleCondition ? 1 : kBubbleRestore);
    } else {
        game::NopDataBytes(kBubbleNoOpSites, kBubbleNoOpCount, bubbleCondition);
    }
    game::ApplySealPatches(kBubbleItemSeal, bubbleCondition ? 1 : kBubbleUnpatched);
    if (row.foodByte == BubbleFoodByte::kAtBubble) {
        if (StateOf(BubbleSector::kFood) == kBubble) {
            game::WriteGameBytes(game::DataOffsets{kBubbleFoodByte}, {kBubbleFoodByteValue});
        } else {
            game::RestoreDataBytes(kBubbleFoodByte, 1);
        }
    }
    // Comes last and goes through the usual build test, so calling it here as well does not
    // rebuild tables that are up to date.
    if (row.itemTablesWithPatches == BubbleItemTables::kRebuiltWithPatches) SetItemPopControlData();
}

void VeyraHackBubbleBurstBase::Cds3MonsterStatus() {
    if (!NeedsBuild(BuiltTable::kDropRates)) return;
    const BubbleVariantRow& row = BubbleRowOf(Variant());
    const std::int32_t monsters = StateOf(BubbleSector::kMonsters);
    // States outside the table fall back to the monster's own rate, which also keeps the index in
    // range.
    const int rate = monsters >= kBubble && monsters <= kBurst ? kBubbleDropRates[static_cast<std::size_t>(monsters)]
                                                               : kBubbleOwnRate;
    for (const int type : game::GetEnemyMonsterIds()) {
        // Reading the pristine record makes the result independent of earlier calls: a rate set to
        // 0 at Burst does not become the own rate of a later state.
        const game::MonsterStatusAll pristine(game::Monster(type), game::DataSource::kPristine);
        const game::ConstMonsterStatusView record = pristine.Status();
        const std::uint16_t item =
            type == row.dropSwapType ? row.dropSwapKind : record[game::MonsterStatusRecord::kDropItem];
        const std::uint8_t ownRate = record[game::MonsterStatusRecord::kDropRate];
        // The comparison comes before the cast, because -1 as an 8-bit rate would turn into 255.
        // The item is written along with the rate even when the own rate is kept.
        monsterStatus.ChangeDropItem(type, item, rate == kBubbleOwnRate ? ownRate : static_cast<std::uint8_t>(rate));
    }
}

void VeyraHackBubbleBurstBase::SetItemPopControlData() {
    // Returns only when no build is due and the tables are filled; empty tables are built in any
    // case.
    if (!NeedsBuild(BuiltTable::kItemTables) && !itemPop.IsEmpty()) return;
    const BubbleVariantRow& row = BubbleRowOf(Variant());
    // The edits come before the kind swaps, so the swaps work on the edited tables. At Burst the
    // scrolls 200, 202 and 215 that the edits touch lie in the range that turns into kind 174,
    // while 227 to 232 lie above it.
    SetItemPopDataEdited(itemPop, row.itemPopEdits);
    const std::int32_t sundries = StateOf(BubbleSector::kSundries);
    // Both states apply the shortage swaps; Burst adds the scroll swap to them. Kind 102 falls
    // between the first two ranges and stays as it is.
    if (sundries == kDeflation || sundries == kBurst) {
        for (const BubbleKindSwap& swap : kBubbleShortageSwaps) ChangeBubbleKinds(itemPop, swap);
    }
    if (sundries == kBurst) ChangeBubbleKinds(itemPop, row.burstScrolls);
}

// ---- BubbleBurst alone.

void VeyraHackBubbleBurst::Cds1Item() {
    // Here 0 is a value to set; kBubbleUnpatched would restore the seals instead.
    for (const std::uint8_t seal : kBubbleNeutralSeals) game::ApplySealPatches(seal, 0);
}

void VeyraHackBubbleBurst::Cds1MonsterStatus() {
    // Starts from the pristine record of monster 271, so whatever is not set below comes from
    // there, and edits made to 271 elsewhere do not leak into the slime.
    game::MonsterStatusAll slime(game::Monster(kBubbleSlimeBase), game::DataSource::kPristine);
    slime.CopyLookFrom(game::Monster(kBubbleSlimeLook));
    const hack::StatusValues& v = kBubbleSlimeStatus;
    slime.SetStatus(v.maxHp, v.attack, v.defence, v.speed, v.exp);
    slime.SetDropItem(kBubbleSlimeDrop, kBubbleSlimeDropRate);
    slime.Status().Set(game::MonsterStatusRecord::kRoutine16, kBubbleSlimeRoutine);
    slime.Status().Set(game::MonsterStatusRecord::kRoutine18, kBubbleSlimeRoutine18);
    // Hands over the finished record, so each change to slime has to stand above this call.
    ChangeMonsterStatusAll(game::Monster(kBubbleSlimeType), slime);
    game::WriteChrMessageEffectRoutine(
        kBubbleSlimeRoutine, "衰弱攻撃！",
        {game::ChainedValueRow(1994, 253, 253, 253, 253), game::ChainedValueRow(1995, 65533, 65533, 65533, 65533)},
        {0x1000006B, 0x20000042, 0x2000005F}, game::ChrRedirect::kNone, game::ChrAttackTarget::kSearch);
}

void VeyraHackBubbleBurst::Cds1MonsterAttack() {
    // Checked on each call, with an else branch that undoes both patches; without it they would
    // stay in force on floors outside 86 to 99.
    if (kBubbleDeepFloors.Holds(BubbleFloorNumber())) {
        game::PatchChr1CA90(kBubbleKeep, kBubbleKeep, kBubbleDeepComparison);
        game::WriteGameBytes(game::DataOffsets{kBubbleDeepScript},
                             Data::Array<int>(kBubbleDeepScriptBytes));
    } else {
        game::PatchChr1CA90(kBubbleKeep, kBubbleKeep, kBubbleRestore);
        game::RestoreDataBytes(kBubbleDeepScript, static_cast<std::uint32_t>(kBubbleDeepScriptBytes.size()));
    }
}

void VeyraHackBubbleBurst::Cds3MonsterSetting() {
    const bool burst = StateOf(BubbleSector::kMonsters) == kBurst;
    // Only the first value depends on the state, 27 at Burst and 40 otherwise; the command is 10
    // either way.
    game::PatchMain1000E(burst ? kBubbleBurstMonsterTest : kBubbleMonsterTest, kBubbleMonsterCommand);
    SetMonsterPopControlData();
}

void VeyraHackBubbleBurst::SetMonsterPopControlData() {
    // The same test as for the item tables: a filled table is kept until a build is due, so the
    // rows are not appended again on each call.
    if (!NeedsBuild(BuiltTable::kMonsterTables) && !monsterPop.table.empty()) return;
    SetMonsterPopDataDefault(monsterPop);
    AppendMonsterRows(monsterPop, kBubbleMonsterRows);
    // Adds to the rows above instead of replacing them. The last number of the monster 208 rows
    // rises with depth, from 3 up to floor 86 to 5 on floors 94 to 96 and 10 on 97 to 99.
    if (game::TheGameSnapshot().dungeonStateWord348 == kBubbleMarkedDungeon) {
        AppendMonsterRows(monsterPop, kBubbleMarkedDungeonRows);
    }
}

}  // namespace hacks
