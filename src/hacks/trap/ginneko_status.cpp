// The Ginneko hacks' monster statuses and attack patches at each floor
// start, and the trap, item and status-attack values of each new turn.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/data_array.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/trap/ginneko_hard.h"
#include "hacks/trap/ginneko_status_rows.h"

namespace hacks {
namespace ginneko_status_rows {

// Both sites take the same byte, so they cannot drift apart. The argument is an int because the
// status table passes it through Call; only its low eight bits are written. kTableB gives 255 on
// floors 1-50, 10 on 51-75, 80 on 76-99 and 100 on the rest.
void SetChr3AC8CPair(int value) {
    const auto byte = static_cast<std::uint8_t>(value);
    game::WriteGameByteList(game::DataOffsets{0x3AC8C, 0x3AE6A}, {byte, byte});
}

namespace {

void WriteByteAt(std::uint32_t offset, std::uint8_t value) {
    game::WriteGameByteList(game::DataOffsets{offset}, {value});
}

// Unlike the lists with one byte for each offset, this gives a single offset and lets the bytes
// follow one another from there.
void WriteRun(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    Data::Array<std::uint8_t> run(static_cast<std::uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), run.begin());
    game::WriteGameByteList(game::DataOffsets{offset}, run);
}

// The closing zero takes one byte more than the text: 29 bytes from 0x38316 put it at 0x38333,
// just before the tail at 0x38334.
void WriteTextWithZero(std::uint32_t offset, std::string_view text) {
    game::WriteGameStrings(game::DataOffsets{offset}, {std::string(text)}, game::NulByte::kWrite);
}

// The values are looked up for each kind of step, but fills and texts ignore them and go by
// onFloors instead.
void ApplyAttackStep(const AttackStep& step, std::uint16_t floor) {
    const AttackValues values =
        ValueOnFloor(std::span<const AttackBand>(step.bands.data(), step.bandCount), floor, step.otherwise);
    const game::Switch on = game::SwitchOf(step.onFloors.Holds(floor));
    const std::uint32_t at = step.offsets[0];
    switch (step.write) {
        // This step has no bands, so values[0] is its `otherwise` value, 3418, on every floor.
        case AttackWrite::kRoutine3418: game::WriteChrRoutine3418(static_cast<std::uint16_t>(values[0])); break;
        case AttackWrite::kFill: game::ApplyFill(step.fills, on); break;
        case AttackWrite::kText: game::ApplyText(*step.text, on); break;
        case AttackWrite::kBytes: {
            // The unused offsets are 0: nothing is written there.
            const auto& o = step.offsets;
            // Offsets and values pair up by position. For kAttackBytes the first two offsets each
            // get 10 and the last two are skipped.
            game::WriteDataValues(game::DataOffsets{o[0], o[1], o[2], o[3]},
                                  {values[0], values[1], values[2], values[3]}, 1, game::ByteOrder::kLittleEndian);
            break;
        }
        case AttackWrite::kRun: {
            std::array<std::uint8_t, AttackValues{}.size()> bytes{};
            // runLength must not exceed the number of values, which is also the size of the
            // buffer.
            for (std::size_t i = 0; i < step.runLength; ++i) bytes[i] = static_cast<std::uint8_t>(values[i]);
            WriteRun(at, std::span<const std::uint8_t>(bytes.data(), step.runLength));
            break;
        }
        // The pointer is called without a test, so a kPatch step has to come with one;
        // PatchByFloor sets it.
        case AttackWrite::kPatch: step.patch(values); break;
    }
}

// GetRandom() % range + base at the row's sites.
void WriteDrawnByte(const DrawnByte& row) {
    // The highest result is base + range - 1: range 6 and base 5 give 5 to 10. One draw serves
    // both offsets, so they stay equal.
    const auto value = static_cast<int>(game::GetRandomBelow(row.range) + row.base);
    // The value at both offsets; an unused second one is 0 and not written.
    game::WriteDataValues(game::DataOffsets{row.offsets[0], row.offsets[1]}, {value}, 1,
                          game::ByteOrder::kLittleEndian);
}

// Each call rewrites every part of both messages, so nothing of the row drawn on an earlier turn
// remains. On floor 60 the 0xAD row writes the level values 4, 7 and 15.
void WriteStatusAttack(const StatusAttackRow& row, std::uint16_t floor) {
    WriteByteAt(kFirstCommandAt, row.command);
    WriteRun(kFirstOperandsAt, std::array<std::uint8_t, 2>{0, row.operand});
    WriteRun(kFirstTailAt, kMessageTail);
    WriteTextWithZero(kFirstMessageAt, row.message.Text());
    WriteByteAt(kSecondCommandAt, row.command);
    WriteRun(kSecondOperandsAt, kSecondCommandOperands);
    WriteRun(kSecondTailAt, kMessageTail);
    WriteTextWithZero(kSecondMessageAt, std::string(row.message.Text()) + std::string(kSecondMessageTail));
    // Floor 0 and floors above 99 lie in no band and get 0, even for the row whose other level
    // values are 255.
    const auto level3 = ValueOnFloor(std::span<const StatusLevelBand>(row.level3), floor, 0);
    game::WriteGameByteList(game::DataOffsets{kStatusLevelSites[0], kStatusLevelSites[1], kStatusLevelSites[2]},
                            {row.level1, row.level2, level3});
}

}  // namespace
}  // namespace ginneko_status_rows

void VeyraHackGinnekoHard::Cds1MonsterStatus() {
    namespace rows = ginneko_status_rows;
    // No floor test is needed here: the band edits inside the table choose what applies.
    monster_status_edits::RunStatusEdits(*this, rows::kTableA);
}

void VeyraHackGinnekoHard::Cds1MonsterAttack() {
    namespace rows = ginneko_status_rows;
    // kAttackBytes has no bands, so the floor passed in does not change the result.
    rows::ApplyAttackStep(rows::kAttackBytes, game::TheGameSnapshot().floorIndex);
}

void VeyraHackGinnekoHard::Cds3Trap() {
    namespace rows = ginneko_status_rows;
    // A level byte above the table's last level takes its last value.
    const std::size_t level = std::min<std::size_t>(game::TheGameSnapshot().hero.level,
                                                    rows::kTrapByteByLevel.size() - 1);
    // Level 0 reads the first entry, 30, level 50 gives 59, and level 120 is cut to index 99 and
    // gives 88.
    game::WriteGameByteList(game::DataOffsets{rows::kLevelTrapByte}, {rows::kTrapByteByLevel[level]});
}

void VeyraHackGinnekoHardest::Cds1MonsterStatus() {
    namespace rows = ginneko_status_rows;
    monster_status_edits::RunStatusEdits(*this, rows::kTableB);
}

void VeyraHackGinnekoHardest::Cds1MonsterAttack() {
    namespace rows = ginneko_status_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // One of these steps sets 0x21A5E to 10; Cds3MonsterAttack then replaces it with a fresh draw
    // each turn.
    for (const rows::AttackStep& step : rows::kHardestAttackSteps) rows::ApplyAttackStep(step, floor);
}

void VeyraHackGinnekoHardest::Cds3Trap() {
    namespace rows = ginneko_status_rows;
    // The class name in front selects the inherited version. Without it the method would call
    // itself without end.
    VeyraHackGinnekoHard::Cds3Trap();
    for (const rows::DrawnByte& row : rows::kDrawnTrapBytes) rows::WriteDrawnByte(row);
}

void VeyraHackGinnekoHardest::Cds3Item() {
    namespace rows = ginneko_status_rows;
    // Only the third value is drawn, from 20 to 30. Its draw comes before those of the rows below,
    // so moving it would change which random number each byte receives.
    game::PatchItem78230(game::KeepValue, game::KeepValue,
                         static_cast<int>(game::GetRandomBelow(rows::kItem78230Range) + rows::kItem78230Base));
    for (const rows::DrawnByte& row : rows::kDrawnItemBytes) rows::WriteDrawnByte(row);
    // Applied each turn in both directions, so leaving floors 51-99 switches it off again.
    game::ApplySwitch(game::kMainA8B2Fast,
                      game::SwitchOf(rows::kFastMainFloors.Holds(game::TheGameSnapshot().floorIndex)));
}

void VeyraHackGinnekoHardest::Cds3MonsterAttack() {
    namespace rows = ginneko_status_rows;
    static const Data::Array<int> kDeepStaffKinds{357, 360, 361};
    static const Data::Array<int> kStaffKinds{361};
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    rows::WriteDrawnByte(rows::kStatusAttackChance);
    // Floors 75-99 pass all three kinds, other floors only 361. The list is passed again each
    // turn, so no floor keeps the list of another.
    game::PatchChr27551Level3(rows::kDeepStaffFloors.Holds(floor) ? kDeepStaffKinds : kStaffKinds);
    // The index follows the array's size, so a row added to kStatusAttacks joins the draw without
    // a change here.
    const std::uint32_t row = game::GetRandomBelow(std::size(rows::kStatusAttacks));
    rows::WriteStatusAttack(rows::kStatusAttacks[row], floor);
}

}  // namespace hacks
