/*
 * Looks up trap records in the pristine master block and hands out their values, copies them into
 * trap object records, or writes new ones to the game's own block. Each lookup turns a kind into a
 * record offset through a table of self-relative offsets; TrapData::Read then decodes the fixed
 * part and the name behind it. The writers take their offsets from the pristine table too, so what
 * they write does not show up in readers that go through TrapData::Pristine. The object functions
 * change the views they are given and return a mask for the write-back.
 */
#include "game/data/trap_data.h"

#include <algorithm>
#include <array>

#include "game/memory/patch_writers.h"
#include "game/data/data_block_reads.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"

namespace game {

namespace {

constexpr std::uint16_t kFirstTrapItemKind = 571;
constexpr std::uint16_t kLastTrapItemKind = 605;
// 571 - 566 = 5 and 605 - 566 = 39, so the item range ends exactly at the last trap kind.
constexpr std::uint16_t kTrapItemKindDelta = 566;
constexpr std::uint16_t kOtherTrapItemKind = 4;
constexpr std::uint16_t kFirstPlacedKind = 4;
constexpr std::array<std::uint16_t, 2> kUnplacedKinds = {22, 24};
constexpr std::uint16_t kGroupLeader = 11;
constexpr std::uint16_t kGroupLast = 15;

constexpr std::array<std::uint8_t, 100> kTrapTable = {
    30, 30, 30, 31, 31, 32, 32, 33, 33, 34, 35, 35, 36, 37, 37, 38, 38, 39, 40, 40, 41, 41, 42, 43, 43,
    44, 44, 45, 46, 46, 47, 47, 48, 49, 49, 50, 51, 51, 52, 52, 53, 53, 54, 55, 55, 56, 56, 57, 58, 58,
    59, 59, 60, 61, 61, 62, 62, 63, 64, 64, 65, 65, 66, 67, 67, 68, 68, 69, 70, 70, 71, 71, 72, 73, 73,
    74, 74, 75, 76, 76, 77, 77, 78, 79, 79, 80, 80, 81, 82, 82, 83, 83, 84, 85, 85, 86, 86, 87, 88, 88,
};

// Record offset of a kind in a copy of the block.
std::optional<std::uint32_t> RecordOffsetIn(std::span<const std::uint8_t> block, std::uint16_t kind) {
    if (kind >= TrapData::kKindCount) return std::nullopt;
    const std::uint32_t entry = TrapData::kTable.Value() + 2u * kind;
    // Both bytes of the entry must lie in the block. Kind 39 has its entry at 0x89301 + 78 =
    // 0x8934F, and an empty block fails here for each kind.
    if (block.size() < entry + 2) return std::nullopt;
    // The stored value counts from the entry itself, not from the table's start: an entry at
    // 0x89307 (kind 3) holding 0x100 leads to 0x89407. Whether a whole record fits there is
    // checked by TrapData::Read.
    return entry + LoadLE<std::uint16_t>(block.data() + entry);
}

std::optional<DataOffset> PristineRecordOffset(std::uint16_t kind) {
    const std::optional<std::uint32_t> offset = RecordOffsetIn(PristineMasterBlock(), kind);
    return offset ? std::optional<DataOffset>(DataOffset{*offset}) : std::nullopt;
}

// Pristine data of a kind that has a value 1.
std::optional<TrapData> ActiveTrapData(std::uint16_t kind) {
    std::optional<TrapData> data = TrapData::Pristine(kind);
    // A value 1 of 0 counts as no data, which makes the callers leave the object untouched.
    if (data && data->value1 == 0) return std::nullopt;
    return data;
}

}  // namespace

std::optional<TrapData> TrapData::Read(std::uint16_t kind, std::span<const std::uint8_t> block) {
    const std::optional<std::uint32_t> offset = RecordOffsetIn(block, kind);
    // Once the 12 fixed bytes fit, the name starts at the block's end at the latest, so the search
    // below begins in range and may yield an empty name.
    if (!offset || block.size() < *offset + TrapDataLayout::kSize) return std::nullopt;
    const ConstTrapDataView record(block.data() + *offset);
    TrapData data;
    data.kind = kind;
    data.value0 = record[kValue0];
    data.value1 = record[kValue1];
    data.value2 = record[kValue2];
    data.value3 = record[kValue3];
    data.value4 = record[kValue4];
    data.value5 = record[kValue5];
    data.record = DataOffset{*offset};
    const std::uint32_t nameAt = *offset + kNameOffset;
    // The cast keeps the low 16 bits of the distance: a name at 0x89400 gives 0x89400 - 0x88FC0 =
    // 0x440.
    data.nameReference = static_cast<std::uint16_t>(nameAt - kNameReferenceBase);
    const auto nameStart = block.begin() + nameAt;
    data.name.assign(nameStart, std::find(nameStart, block.end(), std::uint8_t{0}));
    return data;
}

std::optional<TrapData> TrapData::Pristine(std::uint16_t kind) { return Read(kind, PristineMasterBlock()); }

std::string TrapNameOf(std::uint16_t kind) {
    const std::optional<TrapData> data = TrapData::Pristine(kind);
    return data ? data->name : std::string();
}

std::string TrapNameOfPlacedKind(std::uint16_t kind) {
    if (kind < kFirstPlacedKind || std::ranges::find(kUnplacedKinds, kind) != kUnplacedKinds.end()) return {};
    return TrapNameOf(kind);
}

int TrapNameLengthOf(std::uint16_t kind) { return static_cast<int>(TrapNameOf(kind).size()); }

DataOffset TrapNameOffsetOf(std::uint16_t kind) {
    const std::optional<TrapData> data = ActiveTrapData(kind);
    return data ? data->record + TrapData::kNameOffset : DataOffset{};
}

std::uint16_t TrapKindOfItemKind(std::uint16_t itemKind) {
    // The range test comes first because a smaller item kind would wrap around in the subtraction.
    // Item kind 600 becomes trap kind 34, while 570 and 606 both become 4.
    if (itemKind < kFirstTrapItemKind || itemKind > kLastTrapItemKind) return kOtherTrapItemKind;
    return static_cast<std::uint16_t>(itemKind - kTrapItemKindDelta);
}

std::uint16_t TrapFirstValueOf(std::uint16_t kind) {
    const std::optional<TrapData> data = TrapData::Pristine(kind);
    return data ? data->value0 : 0;
}

std::uint16_t TrapSecondValueOf(std::uint16_t kind) {
    const std::optional<TrapData> data = TrapData::Pristine(kind);
    return data ? data->value1 : 0;
}

WriteBackMask SetObjectShownFlags(ObjView record, ObjExtView extension) {
    // The results are joined with |= rather than ||, so a change in one field does not keep the
    // next from being set.
    bool changed = record.Set(ObjRecord::kState, TrapRecord::kStateShown);
    changed |= record.Set(ObjRecord::kPlaceState, record[ObjRecord::kPlaceState] | TrapRecord::kShown);
    if (record[ObjRecord::kExtAddress] != 0) changed |= extension.Set(TrapRecord::kExtShown, 1);
    return changed ? WriteBack::kTrapObject : 0;
}

WriteBackMask ApplyTrapDataToObject(ObjView record, ObjExtView extension, std::uint16_t kind, HiddenTrap hidden) {
    const std::optional<TrapData> data = ActiveTrapData(kind);
    if (!data) return 0;
    // The bits above the mask belong to the game and survive: a word 0xA123 with reference 0x0440
    // becomes 0xA440.
    const std::uint16_t gameBits = record[TrapRecord::kNameWord] & ~TrapRecord::kNameReferenceMask;
    record.Set(TrapRecord::kNameWord, gameBits | (data->nameReference & TrapRecord::kNameReferenceMask));
    record.Set(ObjRecord::kKind, kind);
    record.Set(TrapRecord::kValue0, data->value0);
    record.Set(TrapRecord::kValue5, data->value5);
    record.Set(TrapRecord::kValue1, data->value1);
    // Only the low byte fits the extension: a value 0 of 300 is stored there as 44, while the
    // record gets all of it.
    const std::uint8_t value0Low = static_cast<std::uint8_t>(data->value0);
    extension.Set(TrapRecord::kExtValue0A, value0Low);
    extension.Set(TrapRecord::kExtValue0B, value0Low);
    if (data->value2 == TrapData::kHiddenValue2 && hidden == HiddenTrap::kReveal) {
        SetObjectShownFlags(record, extension);
        record.Set(ObjRecord::kSubState, TrapRecord::kSubStateRevealed);
    }
    // Reported even when the object held the same values before, unlike SetObjectShownFlags, whose
    // own result is not needed above.
    return WriteBack::kTrapObject;
}

WriteBackMask SetTrapObjectValue1(ObjView record, std::uint16_t kind) {
    const std::optional<TrapData> data = ActiveTrapData(kind);
    if (!data) return 0;
    record.Set(TrapRecord::kValue1, data->value1);
    return WriteBack::kTrapObject;
}

int TrapDataValueAt(std::uint16_t kind, DataOffset base, int size) {
    const std::optional<DataOffset> record = PristineRecordOffset(kind);
    return record ? static_cast<int>(SizedGameValueAt(base + record->Value(), size)) : 0;
}

int TrapDataValueAt(std::uint16_t kind, std::span<const std::uint8_t> block, std::uint16_t fieldOffset, int size) {
    const std::optional<DataOffset> record = PristineRecordOffset(kind);
    // The offset comes from the pristine table even though the value comes from `block`; the table
    // inside `block` is not consulted.
    return record ? static_cast<int>(SizedValueAt(block, record->Value() + fieldOffset, size)) : 0;
}

void SetTrapDataField(std::uint16_t kind, std::uint16_t byteOffset, std::uint16_t value) {
    const std::optional<DataOffset> record = PristineRecordOffset(kind);
    if (!record) return;
    // byteOffset counts from the record's start, so 2 addresses value 1 and 10 addresses value 5.
    WriteDataValues(DataOffsets{*record + byteOffset}, {value}, 2, ByteOrder::kLittleEndian);
}

void SetTrapDataFieldGroup(std::uint16_t kind, std::uint16_t byteOffset, std::uint16_t value) {
    SetTrapDataField(kind, byteOffset, value);
    if (kind != kGroupLeader) return;
    // Only the leader spreads its value: a call for kind 11 writes five records, a call for kind
    // 12 writes just its own.
    for (std::uint16_t member = kGroupLeader + 1; member <= kGroupLast; ++member) SetTrapDataField(member, byteOffset, value);
}

void SetTrapDataText(std::uint16_t kind, std::uint16_t byteOffset, std::string_view text) {
    const std::optional<DataOffset> record = PristineRecordOffset(kind);
    if (!record) return;
    WriteGameStrings(DataOffsets{*record + byteOffset}, {std::string(text)}, NulByte::kWrite);
}

std::uint8_t TrapTableValueAt(int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The entries run
    // from 30 to 88, so a result of 0 can only mean an index outside the table.
    if (index < 0 || index >= static_cast<int>(kTrapTable.size())) return 0;
    return kTrapTable[static_cast<std::size_t>(index)];
}

}  // namespace game
