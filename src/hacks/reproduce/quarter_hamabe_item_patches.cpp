// The QuarterHamabe chain's item data patches: the item module, script and
// text sites of each floor start, and on every new turn the worn-pair sites
// and QHFrightNight's day and night item values.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/script_operand_patches.h"
#include "game/records/item_fields.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_bands.h"
#include "hacks/reproduce/quarter_hamabe.h"

namespace hacks {

namespace quarter_hamabe_item_patches {
namespace {

using game::DataOffset;
using game::KeepValue;
using game::RestoreValue;

// Item categories 0-14: weapons, shields, bracelets, arrows, stones, rice
// balls, grass, scrolls, technique books, staffs, pots, Ereki boxes, gitan,
// traps, circuits.
constexpr std::array<std::uint16_t, 15> kQuarterHamabeItemWeights{15, 15, 7, 5, 6, 20, 50, 50, 0, 30, 20, 0, 18, 0, 0};

// A shared patch function with its values (KeepValue where a site is kept).
struct QuarterHamabeItemCall {
    // The common span signature lets patches with different parameter counts sit in one table and
    // be called the same way.
    void (*patch)(std::span<const int>);
    // Trailing entries that a row leaves out become zero, so {20} is stored as 20, 0, 0, 0. A kept
    // site in front of a written one therefore has to be named, as in {KeepValue, 2}.
    std::array<int, 4> values;
};
// The patch is a template argument, so each one gets its own CallPatchWithValues instance, whose
// address fits the plain pointer in the row.
template <auto Patch>
constexpr QuarterHamabeItemCall ItemCall(std::array<int, 4> values) {
    // The tables below are constexpr, so reaching this throw stops the build instead of throwing
    // at run time. A patch with five parameters would fail here, since 5 > 4.
    if (game::PatchArityOf(Patch) > values.size()) throw "too many arguments";
    return {game::CallPatchWithValues<Patch>, values};
}
void ApplyItemCalls(std::span<const QuarterHamabeItemCall> calls) {
    for (const QuarterHamabeItemCall& call : calls) call.patch(call.values);
}

constexpr QuarterHamabeItemCall kQuarterHamabeItemCalls[] = {
    ItemCall<game::PatchItem7927E>({KeepValue, 2}),
    ItemCall<game::PatchScript2B508>({20}),
};
// Differs from kQuarterHamabeItemCalls by the two middle rows, which keep the first two values of
// their patch and set only the third.
constexpr QuarterHamabeItemCall kHardItemCalls[] = {
    ItemCall<game::PatchItem7927E>({KeepValue, 2}),
    ItemCall<game::PatchItem77DE0>({KeepValue, KeepValue, 255}),
    ItemCall<game::PatchItem78230>({KeepValue, KeepValue, 60}),
    ItemCall<game::PatchScript2B508>({20}),
};
constexpr QuarterHamabeItemCall kFrightNightItemCalls[] = {
    ItemCall<game::PatchItem7927E>({KeepValue, 2}),
    ItemCall<game::PatchItem77DE0>({KeepValue, KeepValue, 255}),
    ItemCall<game::PatchItem78230>({KeepValue, KeepValue, 50}),
    ItemCall<game::PatchMain877C>({5}),
    ItemCall<game::PatchItem83C8F>({3, 6}),
    ItemCall<game::PatchScript6020>({5, 2, 6, 1}),
    ItemCall<game::PatchScriptCD120>({2}),
    ItemCall<game::PatchScript630A>({4}),
    // The words F6 06 at 0x5FBC and 69 07 at 0x5FCF; 0x5FC3 and 0x5FC8 kept.
    ItemCall<game::PatchScript5FBC>({0x06F6, 0x0769, KeepValue, KeepValue}),
    ItemCall<game::PatchScript2B508>({20}),
    ItemCall<game::PatchScriptCD1EF>({2}),
};

// The sites the Hard hack and QHFrightNight write alike.
constexpr game::FixedBytesSite kHardItemBytes[] = {
    {DataOffset{0x5D34}, {32}},
    {DataOffset{0x5A0B}, {29}},
    {DataOffset{0x59C9}, {18}},
    {DataOffset{0x1E14C}, {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x66, 0x10, 0x01, 0x00, 0x78}},
    {DataOffset{0x1E15F}, {0x12, 0x00, 0x74, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06,
                           0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
};
// A range is a start and a length: here six bytes, 0x5F2A to 0x5F2F.
constexpr game::NopRange kHardItemNops[] = {{DataOffset{0x5F2A}, 6}};
// Over the item description "当たると 相手をふきとばす".
constexpr game::SiteText kHardItemText{0x667C7, 25, "浮いてる敵に効く　　　　 "};

// QHFrightNight's own sites.
constexpr game::FixedBytesSite kFrightNightItemBytes[] = {
    {DataOffset{0x7229}, {0x1F, 0xB0, 0x06, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {DataOffset{0x882CA}, {0x55}},
    {DataOffset{0x882E0}, {0x56}},
    {DataOffset{0x39467}, {0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0x43, 0x06}},
    {DataOffset{0xB7209}, {100}},
};
constexpr game::NopRange kFrightNightItemNops[] = {{DataOffset{0x5FA9}, 13}, {DataOffset{0xA8D9}, 5}};
// ITEM 0x882E4 by the floor being started.
constexpr DataOffset kFrightNightItem882E4{0x882E4};
// A floorIndex of 80 lies in the band and gives 100, while 10 lies outside and gives the fallback
// of 50. The band starts at 76, one later than kItemNightValueFloors, so the two must not be
// merged.
constexpr FloorBand kFrightNightItem882E4Bands[] = {{{76, 99}, 100}};
constexpr std::uint16_t kFrightNightItem882E4Value = 50;

// The five item values of the day and of the night.
struct FrightNightItemValue {
    // Each row is one byte in the game data, so 255, the night value at 0x86A87, is the largest a
    // row can hold.
    DataOffset offset;
    std::uint8_t day;
    std::uint8_t night;
};
constexpr FrightNightItemValue kFrightNightItemValues[] = {
    {DataOffset{0x87627}, 20, 50}, {DataOffset{0x86A87}, 10, 255}, {DataOffset{0x77C2F}, 20, 50},
    {DataOffset{0x7B60D}, 10, 20}, {DataOffset{0x882A8}, 10, 20},
};
enum class FrightNightTime : std::uint8_t { kDay, kNight };

// Writes the whole table for one time of day, so day and night values never mix, and repeating the
// call gives the same bytes.
void WriteFrightNightItemValues(FrightNightTime time) {
    for (const FrightNightItemValue& row : kFrightNightItemValues) {
        // Both arms are std::uint8_t, so the conditional stays a byte and needs no cast inside the
        // braces.
        game::WriteGameByteList(game::DataOffsets{row.offset}, {time == FrightNightTime::kNight ? row.night : row.day});
    }
}

// Cds3Item uses the night values on these floors only. At night on floorIndex 10 it writes neither
// set, and the day values from the floor start stay.
constexpr game::FloorRange kItemNightValueFloors{75, 99};

// Weapon 17 with bracelet 101: MAIN 0x6129 := 4 and 0x612F := 1, 0x613A and
// 0x613E restored; without them all four restored.
constexpr std::array<std::uint16_t, 2> kScript613APair{17, 101};
// The order is that of PatchScript613A's parameters: the two restored sites come first, then 4 for
// 0x6129 and 1 for 0x612F.
constexpr std::array<int, 4> kScript613AWorn{RestoreValue, RestoreValue, 4, 1};
// Names all four sites again, so taking off either item undoes the worn values the next time the
// rule runs.
constexpr std::array<int, 4> kScript613ANotWorn{RestoreValue, RestoreValue, RestoreValue, RestoreValue};

// Picks a complete row on each run and keeps no record of the previous turn, so the sites follow
// the equipment in both directions.
void WriteScript613ARule() {
    const std::array<int, 4>& v = game::AreAllKindsEquipped(kScript613APair) ? kScript613AWorn : kScript613ANotWorn;
    game::PatchScript613A(v[0], v[1], v[2], v[3]);
}

// Weapon 10 with bracelet 104: the worn-test of bracelet 95 at CAMP 0xB0764
// answers 1; without them its pristine bytes.
constexpr std::array<std::uint16_t, 2> kCampB0764Pair{10, 104};
constexpr int kCampB0764Bracelet = 95;
constexpr int kCampB0764Answer = 1;
constexpr int kCampB0764Pristine = -1;

// Writes in both cases for the same reason as WriteScript613ARule: skipping the call when the pair
// is off would leave the answer 1 in place.
void WriteCampB0764Rule() {
    game::PatchBraceletSites(kCampB0764Bracelet,
                             game::AreAllKindsEquipped(kCampB0764Pair) ? kCampB0764Answer : kCampB0764Pristine);
}

void WriteHardItemSites() {
    game::ApplySwitch(kHardItemBytes, game::Switch::kOn);
    game::ApplyFill(kHardItemNops, game::Switch::kOn);
    // The replacement must cover the old text exactly. With two bytes for a wide character it has
    // twelve wide and one narrow, 12 * 2 + 1 = 25, the length given in kHardItemText. The padding
    // spaces are part of that count, and no terminator is written after them.
    game::WriteGameStrings(game::DataOffsets{kHardItemText.Offset()}, {std::string(kHardItemText.Text())},
                           game::NulByte::kOmit);
}

}  // namespace
}  // namespace quarter_hamabe_item_patches

namespace qh_item_patches = quarter_hamabe_item_patches;

void VeyraHackQuarterHamabe::Cds1Item() {
    game::SetSection1WeightRows(qh_item_patches::kQuarterHamabeItemWeights);
    qh_item_patches::ApplyItemCalls(qh_item_patches::kQuarterHamabeItemCalls);
}

void VeyraHackQuarterHamabe::Cds3Item() {
    // Needs a name: it then lives until the function returns and spans the rule's writes, while an
    // unnamed temporary would end on this line.
    const game::StagedWrites staged;
    qh_item_patches::WriteScript613ARule();
}

void VeyraHackQuarterHamabeHard::Cds1Item() {
    // Only this dungeon type gets the category weights of QuarterHamabe; in the others this method
    // leaves the weight rows alone.
    if (game::TheGameSnapshot().dungeonType == game::kDungeonUraHakuja) {
        game::SetSection1WeightRows(qh_item_patches::kQuarterHamabeItemWeights);
    }
    qh_item_patches::ApplyItemCalls(qh_item_patches::kHardItemCalls);
    qh_item_patches::WriteHardItemSites();
}

void VeyraHackQuarterHamabeHard::Cds3Item() {
    const game::StagedWrites staged;
    qh_item_patches::WriteCampB0764Rule();
    qh_item_patches::WriteScript613ARule();
}

// Sets no category weight rows, unlike the other two classes, and adds its own sites to those it
// shares with the Hard hack.
void VeyraHackQHFrightNight::Cds1Item() {
    qh_item_patches::ApplyItemCalls(qh_item_patches::kFrightNightItemCalls);
    game::ApplySwitch(qh_item_patches::kFrightNightItemBytes, game::Switch::kOn);
    game::ApplyFill(qh_item_patches::kFrightNightItemNops, game::Switch::kOn);
    const std::uint16_t value882E4 =
        ValueOnFloor(qh_item_patches::kFrightNightItem882E4Bands, game::TheGameSnapshot().floorIndex,
                     qh_item_patches::kFrightNightItem882E4Value);
    // The cast loses nothing, as the value is either 50 or 100.
    game::WriteGameByteList(game::DataOffsets{qh_item_patches::kFrightNightItem882E4},
                            {static_cast<std::uint8_t>(value882E4)});
    qh_item_patches::WriteHardItemSites();
    // Every floor starts from the day values, even at night. On a floor with night values, the
    // next Cds3Item at night replaces them.
    SetDayItemValues();
}

void VeyraHackQHFrightNight::SetDayItemValues() { qh_item_patches::WriteFrightNightItemValues(qh_item_patches::FrightNightTime::kDay); }

void VeyraHackQHFrightNight::Cds3Item() {
    const game::StagedWrites staged;
    qh_item_patches::WriteCampB0764Rule();
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Day restores the values on any floor, so night values do not outlast the night once this
    // runs again.
    if (!IsNight(s)) {
        SetDayItemValues();
    } else if (qh_item_patches::kItemNightValueFloors.Holds(s.floorIndex)) {
        qh_item_patches::WriteFrightNightItemValues(qh_item_patches::FrightNightTime::kNight);
    }
    qh_item_patches::WriteScript613ARule();
}

}  // namespace hacks
