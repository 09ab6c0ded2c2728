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

void SetChr3AC8CPair(int value) {
    const auto byte = static_cast<std::uint8_t>(value);
    game::WriteGameByteList(game::DataOffsets{0x3AC8C, 0x3AE6A}, {byte, byte});
}

namespace {

void WriteByteAt(std::uint32_t offset, std::uint8_t value) {
    game::WriteGameByteList(game::DataOffsets{offset}, {value});
}

void WriteRun(std::uint32_t offset, std::span<const std::uint8_t> bytes) {
    Data::Array<std::uint8_t> run(static_cast<std::uint32_t>(bytes.size()));
    std::copy(bytes.begin(), bytes.end(), run.begin());
    game::WriteGameByteList(game::DataOffsets{offset}, run);
}

void WriteTextWithZero(std::uint32_t offset, std::string_view text) {
    game::WriteGameStrings(game::DataOffsets{offset}, {std::string(text)}, game::NulByte::kWrite);
}

const AttackValues& ValuesOn(const AttackStep& step, std::uint16_t floor, bool& firstBand) {
    for (std::size_t i = 0; i < step.bandCount; ++i) {
        if (step.bands[i].floors.Holds(floor)) {
            firstBand = i == 0;
            return step.bands[i].values;
        }
    }
    firstBand = false;
    return step.otherwise;
}

void ApplyAttackStep(const AttackStep& step, std::uint16_t floor) {
    bool firstBand = false;
    const AttackValues& values = ValuesOn(step, floor, firstBand);
    const std::uint32_t at = step.offsets[0];
    switch (step.write) {
        case AttackWrite::kRoutine3418: game::WriteChrRoutine3418(static_cast<std::uint16_t>(values[0])); break;
        case AttackWrite::kNops:
            game::NopDataBytes(game::DataOffset{at}, static_cast<std::uint32_t>(values[0]), true);
            break;
        case AttackWrite::kNopsOnFirst:
            game::NopDataBytes(game::DataOffset{at}, static_cast<std::uint32_t>(values[0]), firstBand);
            break;
        case AttackWrite::kBytes:
            for (std::size_t i = 0; i < step.offsetCount; ++i) {
                WriteByteAt(step.offsets[i], static_cast<std::uint8_t>(values[i]));
            }
            break;
        case AttackWrite::kRun: {
            std::array<std::uint8_t, AttackValues{}.size()> bytes{};
            for (std::size_t i = 0; i < step.runLength; ++i) bytes[i] = static_cast<std::uint8_t>(values[i]);
            WriteRun(at, std::span<const std::uint8_t>(bytes.data(), step.runLength));
            break;
        }
        case AttackWrite::kPatch: step.patch(values); break;
        case AttackWrite::kDataValues:
            for (std::size_t i = 0; i < step.offsetCount; ++i) {
                game::WriteDataValues(game::DataOffsets{step.offsets[i]}, {values[i]}, 1,
                                      game::ByteOrder::kLittleEndian);
            }
            break;
        case AttackWrite::kText: WriteTextWithZero(at, step.texts[firstBand ? 0 : 1]); break;
    }
}

// GetRandom() % range + base at the row's sites.
void WriteDrawnByte(const DrawnByte& row) {
    const auto value = static_cast<std::uint8_t>(game::GetRandomBelow(row.range) + row.base);
    for (const std::uint32_t offset : row.offsets) {
        if (offset != kNoSecondSite) WriteByteAt(offset, value);
    }
}

std::uint8_t StatusLevel3On(const StatusAttackRow& row, std::uint16_t floor) {
    for (std::size_t band = 0; band < std::size(kStatusLevelBands); ++band) {
        if (kStatusLevelBands[band].Holds(floor)) return row.level3[band];
    }
    return 0;
}

void WriteStatusAttack(const StatusAttackRow& row, std::uint16_t floor) {
    WriteByteAt(kFirstCommandAt, row.command);
    WriteRun(kFirstOperandsAt, std::array<std::uint8_t, 2>{0, row.operand});
    WriteRun(kFirstTailAt, kMessageTail);
    WriteTextWithZero(kFirstMessageAt, row.message);
    WriteByteAt(kSecondCommandAt, row.command);
    WriteRun(kSecondOperandsAt, kSecondCommandOperands);
    WriteRun(kSecondTailAt, kMessageTail);
    WriteTextWithZero(kSecondMessageAt, std::string(row.message) + std::string(kSecondMessageTail));
    const std::array<std::uint8_t, 3> levels{row.level1, row.level2, StatusLevel3On(row, floor)};
    for (std::size_t i = 0; i < levels.size(); ++i) WriteByteAt(kStatusLevelSites[i], levels[i]);
}

}  // namespace
}  // namespace ginneko_status_rows

namespace rows = ginneko_status_rows;

void VeyraHackGinnekoHard::Cds1MonsterStatus() { monster_status_edits::RunStatusEdits(*this, rows::kTableA); }

void VeyraHackGinnekoHard::Cds1MonsterAttack() {
    rows::ApplyAttackStep(rows::kAttackBytes, game::TheGameSnapshot().floorIndex);
}

void VeyraHackGinnekoHard::Cds3Trap() {
    // A level byte above the table's last level takes its last value.
    const std::size_t level = std::min<std::size_t>(game::TheGameSnapshot().hero.level,
                                                    rows::kTrapByteByLevel.size() - 1);
    game::WriteGameByteList(game::DataOffsets{rows::kLevelTrapByte}, {rows::kTrapByteByLevel[level]});
}

void VeyraHackGinnekoHardest::Cds1MonsterStatus() { monster_status_edits::RunStatusEdits(*this, rows::kTableB); }

void VeyraHackGinnekoHardest::Cds1MonsterAttack() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    for (const rows::AttackStep& step : rows::kHardestAttackSteps) rows::ApplyAttackStep(step, floor);
}

void VeyraHackGinnekoHardest::Cds3Trap() {
    VeyraHackGinnekoHard::Cds3Trap();
    for (const rows::DrawnByte& row : rows::kDrawnTrapBytes) rows::WriteDrawnByte(row);
}

void VeyraHackGinnekoHardest::Cds3Item() {
    game::PatchItem78230(game::KeepValue, game::KeepValue,
                         static_cast<int>(game::GetRandomBelow(rows::kItem78230Range) + rows::kItem78230Base));
    for (const rows::DrawnByte& row : rows::kDrawnItemBytes) rows::WriteDrawnByte(row);
    game::ApplySwitch(rows::kMainA8B2Fast,
                      game::SwitchOf(rows::kFastMainFloors.Holds(game::TheGameSnapshot().floorIndex)));
}

void VeyraHackGinnekoHardest::Cds3MonsterAttack() {
    static const Data::Array<int> kDeepStaffKinds{357, 360, 361};
    static const Data::Array<int> kStaffKinds{361};
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    rows::WriteDrawnByte(rows::kStatusAttackChance);
    game::PatchChr27551Level3(rows::kDeepStaffFloors.Holds(floor) ? kDeepStaffKinds : kStaffKinds);
    const std::uint32_t row = game::GetRandomBelow(std::size(rows::kStatusAttacks));
    rows::WriteStatusAttack(rows::kStatusAttacks[row], floor);
}

}  // namespace hacks
