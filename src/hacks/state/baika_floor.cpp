// The doubling rules of a floor start: trap, item, map and monster-setting
// bytes, the multiplied monster statuses and special attacks.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/main_module_patches.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/state/baika.h"
#include "hacks/state/baika_rows.h"

namespace hacks {

namespace baika = baika_rows;

namespace baika_floor {
namespace {

// This is floorIndex, while the object rules in baika.cpp compare currentFloor; the floor bands of
// the two files are therefore tested against different snapshot fields.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

// The factor is 3 on floors 94 to 99 and 2 elsewhere.
int FactorOnFloor() { return baika::kDeepFloors.Holds(FloorNumber()) ? baika::kDeepFactor : baika::kFactor; }

void WriteByte(std::uint32_t offset, std::uint8_t value) {
    game::WriteGameByteList(game::DataOffsets{game::DataOffset{offset}}, {value});
}

// The calls, their scaled values times `factor`.
void ApplyCalls(std::span<const baika::PatchCall> calls, int factor) {
    for (const baika::PatchCall& call : calls) {
        std::array<int, baika::kMostCallValues> values{};
        // All four places are passed on, whatever the patch takes; the unused ones are fixed
        // zeros. With factor 3 a scaled 35 becomes 105, while a fixed 80 stays 80.
        for (std::size_t k = 0; k < values.size(); ++k) {
            const baika::CallValue& v = call.values[k];
            values[k] = v.scaling == baika::Scaling::kByFactor
                            ? static_cast<int>(static_cast<double>(v.value) * static_cast<double>(factor))
                            : v.value;
        }
        call.patch(values);
    }
}
// Calls without scaled values: each value as given.
constexpr int kUnscaled = 1;
// Usable at compile time, so that a table meant for the overload without a factor can be checked
// during the build.
constexpr bool HoldsScaledValues(std::span<const baika::PatchCall> calls) {
    return std::ranges::any_of(calls, [](const baika::PatchCall& call) {
        return std::ranges::any_of(call.values, [](const baika::CallValue& v) {
            return v.scaling == baika::Scaling::kByFactor;
        });
    });
}
void ApplyCalls(std::span<const baika::PatchCall> calls) { ApplyCalls(calls, kUnscaled); }
// With a factor of 1 a value marked Times would go out unmultiplied and unnoticed; here it stops
// the build instead.
static_assert(!HoldsScaledValues(baika::kItemCalls));

// Statuses: the battle values times the floor's factor, experience twice, each at most 0x7FFF.
namespace se = monster_status_edits;
using Rec = game::MonsterStatusRecord;
inline constexpr game::StatusWord kMultiplied[] = {Rec::kMaxHp, Rec::kAttack, Rec::kAttack2, Rec::kDefence};
// The size is two scale edits for each word in kMultiplied plus four: the band, its alternative,
// the return to all floors, and experience. Adding a word to the list resizes the array by itself.
consteval std::array<se::Edit, 2 * std::size(kMultiplied) + 4> BuildMultiplied() {
    std::array<se::Edit, 2 * std::size(kMultiplied) + 4> edits{};
    std::size_t at = 0;
    edits[at++] = se::In(baika::kDeepFloors.first, baika::kDeepFloors.last);
    for (const game::StatusWord word : kMultiplied) edits[at++] = se::Scale(word, baika::kDeepFactor);
    // The two branches exclude each other, so a value is multiplied by 3 or by 2, never by both.
    edits[at++] = se::Else();
    for (const game::StatusWord word : kMultiplied) edits[at++] = se::Scale(word, baika::kFactor);
    // Ends the floor condition, so experience is doubled on deep floors too. On floor 95, 50 HP
    // and 20 experience become 150 and 40; on floor 10 they become 100 and 40.
    edits[at++] = se::Always();
    edits[at++] = se::Scale(Rec::kExp, baika::kFactor);
    return edits;
}
inline constexpr auto kMultipliedStatus = BuildMultiplied();
// The shopkeepers, the enemy ids in order, then every level of the enemy families.
inline constexpr std::size_t kStatusEntryCount =
    1 + std::size(game::kEnemyMonsterIdRuns) + std::size(game::kEnemyLevelFamilies);
// The entry count has to match the pushes below. One push too many fails in constant evaluation,
// but one too few would leave a default entry at the end.
consteval std::array<se::Edit, kStatusEntryCount> BuildStatusEntries() {
    std::array<se::Edit, kStatusEntryCount> entries{};
    std::size_t at = 0;
    entries[at++] = se::Targets(baika::kShopkeeperFirst, baika::kShopkeeperLast);
    for (const game::MonsterIdRun run : game::kEnemyMonsterIdRuns) entries[at++] = se::Targets(run.first, run.last);
    for (const std::uint16_t family : game::kEnemyLevelFamilies) entries[at++] = se::Levels(family);
    return entries;
}
inline constexpr auto kStatusEntries = BuildStatusEntries();
static_assert(se::IsWellFormed(kStatusEntries));

}  // namespace
}  // namespace baika_floor

void VeyraHackBaika::Cds1Trap() {
    const bool fourFold = baika::kFourFoldTrapFloors.Holds(baika_floor::FloorNumber());
    // Each row already holds its final values, so no factor is applied. A game value of 13 is
    // written as 26, or as 52 on floors 50 to 99; the Twice rows have the same value in both
    // columns.
    for (const baika::TrapSite& site : baika::kTrapSites) {
        // Width and byte order come from the row, because some sites are single bytes and others
        // 16-bit little-endian words.
        game::WriteDataValues(game::DataOffsets{game::DataOffset{site.offset}},
                              {fourFold ? site.fourFoldFloors : site.otherFloors}, site.format.width,
                              site.format.order);
    }
}

void VeyraHackBaika::Cds1Item() {
    // Forgets the strengths cached on the previous floor; DoubledStrength reads each kind again
    // when it is next asked for.
    doubledStrengths_ = MakeUnread();
    for (const baika::ThrownStrength& row : baika::kThrownStrengths) {
        game::SetItemDataField(row.kind, baika::kStrengthField, row.strength);
    }
    for (const baika::ArmsData& row : baika::kArms) {
        // Kind 16 keeps its strength, and only its seal capacity is written.
        if (row.written == baika::Strength::kWritten) {
            game::SetItemDataByte(row.kind, baika::kStrengthField, row.strength);
        }
        game::SetItemDataByte(row.kind, baika::kSealCapacityField, row.seals);
    }
    for (const baika::EffectOperand& row : baika::kEffectOperands) {
        // The cast stores negative operands in two's complement: -20 becomes 0xEC.
        baika_floor::WriteByte(row.offset, static_cast<std::uint8_t>(row.value));
    }
    baika_floor::ApplyCalls(baika::kItemCalls);
}

void VeyraHackBaika::Cds1Map() {
    const baika::MapGroup group = baika::GroupOfType(game::TheGameSnapshot().dungeonType);
    const std::uint16_t floor = baika_floor::FloorNumber();
    // The starting value for both pairs, so a dungeon without a group, or a floor outside the
    // bands, leaves those words to the game.
    constexpr baika::CountPair kKept{baika::kKeepWord, baika::kKeepWord};
    baika::CountPair third = kKept;
    baika::CountPair fourth = kKept;
    for (const baika::GroupPairs& pairs : baika::kGroupPairs) {
        if (pairs.group != group) continue;
        // On floor 5 the Hakuja group gets 12 and 10 from its band of floors 4 to 9. The fourth
        // pair has one value per group and is set on floors 81 to 99 only.
        third = ValueOnFloor(pairs.third, floor, kKept);
        if (baika::kFourthPairFloors.Holds(floor)) fourth = pairs.fourth;
    }
    // The order is that of the record, from +350 to +364. The first pair is always kept, and the
    // second, 6 and 5, is written whatever the dungeon group.
    const std::array<std::uint16_t, 8> words{baika::kKeepWord, baika::kKeepWord, baika::kSecondPair[0],
                                             baika::kSecondPair[1], third.first,     third.second,
                                             fourth.first,      fourth.second};
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), words);
    std::array<std::uint16_t, baika::kSection4RowWords> section4{};
    // The array starts as zeros, so it is filled with the keep marker before words 0 and 12 are
    // set to 13 and 9; otherwise the remaining words would go out as zeros.
    section4.fill(game::kKeepRowWord);
    for (const baika::SectionWord& word : baika::kSection4Words) section4[word.field] = word.value;
    game::FillSection4Rows(section4);
}

void VeyraHackBaika::Cds1MonsterSetting() {
    // Floors outside the bands get the fallback 40, 10 and 25 written rather than being skipped.
    // Floor 90 gets 20, 5 and 50.
    const baika::MonsterSetting setting =
        ValueOnFloor(baika::kMonsterSettings, baika_floor::FloorNumber(), baika::kGameMonsterSetting);
    game::PatchMain1000E(setting.a, setting.b);
    game::PatchMainFF79(setting.v);
}

void VeyraHackBaika::Cds1MonsterStatus() {
    // Both tables are built at compile time; the choice between the factors 3 and 2 lies in the
    // edits' own floor condition, not in FactorOnFloor.
    monster_status_edits::RunStatusEdits(*this, baika_floor::kStatusEntries, baika_floor::kMultipliedStatus);
}

void VeyraHackBaika::Cds1MonsterAttack() {
    const int factor = baika_floor::FactorOnFloor();
    // This first table holds fixed values only, so the factor does not alter it, nor does it touch
    // the bytes written next.
    baika_floor::ApplyCalls(baika::kAttackCallsBeforeBytes, factor);
    for (const baika::ChrByte& row : baika::kAttackBytes) baika_floor::WriteByte(row.offset, row.value);
    // Here the factor takes effect: a Times(20) is passed as 40, or as 60 on floors 94 to 99.
    baika_floor::ApplyCalls(baika::kAttackCallsAfterBytes, factor);
}

}  // namespace hacks
