// The stair traps: stairs, fake stairs and gold stairs.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "game/data/trap_data.h"
#include "game/floor/floor_map.h"
#include "game/floor/object_positions.h"
#include "game/records/item_definition.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "hack/floor_queries.h"
#include "items/original_traps.h"

namespace items {

namespace {

using game::ObjRecord;
using game::TrapRecord;
using game::WriteBack;

// The item that stands for a stair trap in the game's item table.
struct StairsItem {
    std::uint16_t itemKind;
    std::string_view name;
    // Right after the name's NUL.
    int readingAt;
};
constexpr int kItemColumn24 = 24;
constexpr std::uint16_t kItemColumn24Value = 4747;
constexpr int kItemNameColumn = 32;
constexpr std::string_view kStairsName = "階段";
constexpr std::string_view kStairsReading = "かいだん　　";
// The full-width spaces at the end count towards the length and so fix where the reading starts.
constexpr StairsItem kStairsItem{588, "階段　　", 41};
constexpr StairsItem kFakeStairsItem{590, "階段　　　", 43};
// Four two-byte characters are 8 bytes, so the reading starts at 32 + 8 + 1 = 41; the fake stairs'
// five are 10 bytes, which gives 43. Changing a name without its readingAt stops the build.
static_assert(kItemNameColumn + kStairsItem.name.size() + 1 == kStairsItem.readingAt);
static_assert(kItemNameColumn + kFakeStairsItem.name.size() + 1 == kFakeStairsItem.readingAt);

constexpr std::uint16_t kLastTrapTableKind = 40;
constexpr std::uint16_t kTrapAppearanceColumn = 0;

// +336 as a u32: kind 1 (the stairs) and 0 above it.
constexpr int kKindWord = 336;
constexpr std::uint32_t kStairsKindWord = 1;

// The display value: 1 unless the dungeon state's +440 is 1.
std::uint8_t StairsDisplayFromGame() { return hack::IsDungeonStateWord440One() ? 0 : 1; }

// At floor start: the stairs' name over the kind's (never longer than it),
// the display value as the kind's appearance, and the item that stands for it.
void WriteStairsData(std::uint16_t trapKind, std::uint8_t display, const StairsItem& item) {
    // The name is 4 bytes long and is written only where the kind's own name has at least that
    // much room; a shorter one keeps its text.
    if (static_cast<std::size_t>(game::TrapNameLengthOf(trapKind)) >= kStairsName.size()) {
        game::SetTrapDataText(trapKind, game::TrapData::kNameOffset, kStairsName);
    }
    // Kinds above 40 get no appearance from here, but their name and the item are still written.
    if (trapKind <= kLastTrapTableKind) game::SetTrapDataFieldGroup(trapKind, kTrapAppearanceColumn, display);
    game::SetItemDataField(item.itemKind, kItemColumn24, kItemColumn24Value);
    game::SetItemDataText(item.itemKind, kItemNameColumn, item.name);
    game::SetItemDataText(item.itemKind, item.readingAt, kStairsReading);
}

// Seen, revealed, and the display value in extension bytes 17 and 18.
void ShowAsStairs(game::ObjView record, game::ObjExtView ext, std::uint8_t display) {
    game::SetObjectShownFlags(record, ext);
    record.Set(ObjRecord::kSubState, TrapRecord::kSubStateRevealed);
    // An object without an extension has address 0; its display bytes are then skipped and only
    // the record is changed.
    if (record[ObjRecord::kExtAddress] != 0) {
        ext.Set(TrapRecord::kExtValue0A, display);
        ext.Set(TrapRecord::kExtValue0B, display);
    }
}

// Gold stairs: +497 the colour code, with the stage after it.
constexpr game::ObjField<std::uint16_t> kColourAndStage{497};
// One 16-bit store sets both bytes: the low byte 0xB7 is the colour at +497, and the high byte
// 0x01 is the stage at +498, which is kHidden.
constexpr std::uint16_t kGoldColourStage1 = 0x01B7;
constexpr std::uint16_t kStairsKind = 1;
constexpr std::uint8_t kGoldStairsByte = 3;
constexpr std::uint32_t kGoldStairsSite = 701041;

// Cells drawn from columns 5-60 and rows 4-37.
constexpr int kDraws = 1000;
constexpr std::uint32_t kDrawColumns = 56;
constexpr std::uint32_t kFirstDrawColumn = 5;
constexpr std::uint32_t kDrawRows = 34;
constexpr std::uint32_t kFirstDrawRow = 4;
constexpr std::uint16_t kCellVariantBits = 0x000F;
constexpr std::uint16_t kPlainCell = 0x0010;

// The low four bits are ignored: 0x0010 and 0x0013 are both plain, while 0x0020 and 0x0110 are
// not, since every higher bit has to match.
constexpr bool IsPlainCell(std::uint16_t cell) { return (cell & ~kCellVariantBits) == kPlainCell; }

// Writes the buffer and the game together, because ObjConvert does not report a stage change in
// its mask. The stage is a single byte, so the colour before it stays as it was.
void SetStage(game::ObjView record, game::GameAddress recordAddress, OriginalTrapGoldKaidan::Stage stage) {
    record.Set(OriginalTrapGoldKaidan::kStage, stage);
    game::WriteGameValue(recordAddress + OriginalTrapGoldKaidan::kStage, stage);
}

// The buffer follows only when the game's own move succeeded, so the two do not disagree about the
// position.
void MoveTo(game::ObjView record, game::GameAddress recordAddress, std::uint8_t x, std::uint8_t y) {
    if (!game::MoveObjectTo(recordAddress, x, y)) return;
    record.Set(ObjRecord::kX, x);
    record.Set(ObjRecord::kY, y);
}

}  // namespace

void OriginalTrapKaidan::SetTrapInfo() {
    OriginalTrapRowBase::SetTrapInfo();
    displayValue = 0;
}

// Refreshes displayValue as well as answering it; WriteTrapData later uses the stored value and
// does not ask the game again.
bool OriginalTrapKaidan::UpdateExtFlag() {
    displayValue = StairsDisplayFromGame();
    return displayValue != 0;
}

game::WriteBackMask OriginalTrapKaidan::WriteTrapObj(std::uint16_t trapKind, game::ObjView record,
                                                     game::ObjExtView ext, game::GameAddress recordAddress) {
    // The base fills the record as a trap first; what follows overwrites parts of that, so it has
    // to come after.
    const game::WriteBackMask mask = OriginalTrap::WriteTrapObj(trapKind, record, ext, recordAddress);
    UpdateExtFlag();
    ShowAsStairs(record, ext, displayValue);
    // Replaces trapKind in the record, so from here on the object is of kind 1 and no longer
    // matches the custom trap's kind.
    game::StoreSaturatedU32(record.data(), kKindWord, kStairsKindWord);
    return mask | WriteBack::kTrapObject;
}

void OriginalTrapKaidan::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    // Uses the display value from the last UpdateExtFlag, or 0 if none has run since SetTrapInfo.
    WriteStairsData(trapKind, displayValue, kStairsItem);
}

OriginalTrapNiseKaidan::OriginalTrapNiseKaidan()
    : OriginalTrapRowBase(TrapRow::kNiseKaidan), displayFunction([] { return StairsDisplayFromGame(); }) {}

void OriginalTrapNiseKaidan::SetTrapInfo() {
    OriginalTrapRowBase::SetTrapInfo();
    lastDisplayValue = 0;
}

game::WriteBackMask OriginalTrapNiseKaidan::WriteTrapObj(std::uint16_t trapKind, game::ObjView record,
                                                         game::ObjExtView ext, game::GameAddress recordAddress) {
    const game::WriteBackMask mask = OriginalTrap::WriteTrapObj(trapKind, record, ext, recordAddress);
    // A hack may clear displayFunction; the game's value is then used. Results over 255 become
    // 255, as the extension bytes hold no more.
    lastDisplayValue = game::SaturateToU8(displayFunction ? displayFunction() : StairsDisplayFromGame());
    ShowAsStairs(record, ext, lastDisplayValue);
    if (kindChooser) {
        const std::uint16_t kind = kindChooser();
        // Both a chosen kind of 0 and a kind whose second value is 0 leave the routine that the
        // base wrote. Unlike the real stairs, the record keeps its kind here.
        const std::uint16_t routine = kind == 0 ? 0 : game::TrapSecondValueOf(kind);
        if (routine != 0) record.Set(TrapRecord::kValue1, routine);
    }
    return mask | WriteBack::kTrapObject;
}

void OriginalTrapNiseKaidan::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    WriteStairsData(trapKind, lastDisplayValue, kFakeStairsItem);
}

game::WriteBackMask OriginalTrapGoldKaidan::WriteTrapObj(std::uint16_t trapKind, game::ObjView record,
                                                         game::ObjExtView ext, game::GameAddress recordAddress) {
    const game::WriteBackMask mask = OriginalTrap::WriteTrapObj(trapKind, record, ext, recordAddress);
    // Fills the record with the data of the real stairs, kind 1. The lines after it then adjust
    // the result, so their order matters.
    game::ApplyTrapDataToObject(record, ext, kStairsKind, game::HiddenTrap::kReveal);
    // The kind goes back to trapKind, because ObjConvert acts only on records of that kind and
    // would otherwise skip these stairs.
    record.Set(ObjRecord::kKind, trapKind);
    // The shown bit must start clear: in stage kShown, ObjConvert takes it as the sign that the
    // stairs were revealed.
    record.Set(ObjRecord::kPlaceState, record[ObjRecord::kPlaceState] & ~TrapRecord::kShown);
    record.Set(kColourAndStage, kGoldColourStage1);
    record.Set(ObjRecord::kSubState, TrapRecord::kSubStateRevealed);
    return mask | WriteBack::kTrapObject;
}

// Moves each object through its stages, at most one per call: kHidden (1), kWaiting (2), kShown
// (4), kRevealed (3). The numbers do not follow the order of the steps. Position and stage are
// written to the game directly, so the mask grows only when the extension changes.
game::WriteBackMask OriginalTrapGoldKaidan::ObjConvert(std::uint16_t trapKind, game::ObjView record,
                                                       game::ObjExtView ext, game::GameAddress recordAddress) {
    game::WriteBackMask mask = OriginalTrap::ObjConvert(trapKind, record, ext, recordAddress);
    // The turn counter is asked last, so only for a record that is really one of these stairs.
    if (record[ObjRecord::kType] != game::ObjType::kTrapOrFloorState || record[ObjRecord::kKind] != trapKind ||
        game::IsFloorStateObject(record) || !hack::TurnCounterChanged()) {
        return mask;
    }
    switch (record[kStage]) {
    case kHidden: {
        // Parks the object at (0, 0) and resets the shared cell before the map is read. If the
        // read fails, the stage is still 1 and the whole step runs again on a later turn.
        MoveTo(record, recordAddress, 0, 0);
        x = 0;
        y = 0;
        // Never drawn from a map that could not be read: stage 1 stays.
        std::array<std::uint8_t, game::FloorMap::kCellCount * sizeof(std::uint16_t)> cells;
        if (!game::ReadGameBytes(game::FloorMap::kCells, cells)) return mask;
        // Stops at the first plain cell. If all 1000 draws miss, x and y stay 0, and the stage
        // advances all the same.
        for (int draw = 0; draw < kDraws; ++draw) {
            // A draw of 0 to 55 plus 5 gives columns 5 to 60; the rows get 0 to 33 plus 4, so 4 to
            // 37.
            const std::uint32_t cx = game::GetRandomBelow(kDrawColumns) + kFirstDrawColumn;
            const std::uint32_t cy = game::GetRandomBelow(kDrawRows) + kFirstDrawRow;
            if (IsPlainCell(game::ReadU16At(cells.data(), static_cast<int>(game::FloorMap::CellOffset(cx, cy))))) {
                x = static_cast<std::int32_t>(cx);
                y = static_cast<std::int32_t>(cy);
                break;
            }
        }
        SetStage(record, recordAddress, kWaiting);
        return mask;
    }
    case kWaiting: {
        // x and y are public and shared, so they are checked before they become a map address. The
        // test for negatives comes first, since the casts would turn them into large numbers.
        if (x < 0 || y < 0 || static_cast<std::uint32_t>(x) >= game::FloorMap::kColumns ||
            static_cast<std::uint32_t>(y) >= game::FloorMap::kRows) {
            return mask;
        }
        const auto cx = static_cast<std::uint32_t>(x);
        const auto cy = static_cast<std::uint32_t>(y);
        std::uint16_t cell = 0;
        // An unreadable cell counts as still plain: the stairs keep waiting and try again on a
        // later turn.
        if (!game::ReadGameValue(game::FloorMap::Cell(cx, cy), cell) || IsPlainCell(cell)) return mask;
        MoveTo(record, recordAddress, static_cast<std::uint8_t>(cx), static_cast<std::uint8_t>(cy));
        SetStage(record, recordAddress, kShown);
        return mask;
    }
    case kShown:
        if (record[ObjRecord::kExtAddress] != 0 && ext[TrapRecord::kExtShown] != 1) {
            // This changes only the buffer, so the mask must ask for the write-back. Testing for 1
            // first avoids a write on every turn.
            ext.Set(TrapRecord::kExtShown, 1);
            mask |= WriteBack::kTrapObject;
        }
        if ((record[ObjRecord::kPlaceState] & TrapRecord::kShown) != 0) SetStage(record, recordAddress, kRevealed);
        return mask;
    // kRevealed ends here, as does any unknown stage: the object is left as it is.
    default:
        return mask;
    }
}

void OriginalTrapGoldKaidan::WriteTrapData(std::uint16_t trapKind) {
    OriginalTrap::WriteTrapData(trapKind);
    game::WriteDataValues(game::DataOffsets{kGoldStairsSite}, {kGoldStairsByte}, 1, game::ByteOrder::kLittleEndian);
}

}  // namespace items
