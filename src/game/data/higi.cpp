/*
 * Reads and changes technique data in three places: the flag bits, the technique table in the data
 * block, and the script sites tied to the technique variables. An id is first turned into a bit or
 * a record number, and ids without one end in an empty, zero or no-op result. Flag edits work on
 * an array in memory, and WriteHigiFlags sends the snapshot's array to the game as a separate
 * step. Table reads can use the pristine block or the live game, while script changes go through
 * the patch writers.
 */
#include "game/data/higi.h"

#include <algorithm>

#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/data/data_block_reads.h"

namespace game {

namespace {

// Serves both as the first id that is shifted down to a record and as the origin for counting flag
// bits.
constexpr std::uint16_t kDirectRecordIds = 255;

struct HigiVarRow {
    std::uint16_t variable;
    std::uint16_t id;
    DataOffset mainSite;
    int bubbleLevel;
};
constexpr std::uint32_t kMainSiteSize = 5;
// Searched linearly by variable or by id, so row order is free, but both columns must stay unique
// because the first match wins.
constexpr HigiVarRow kHigiVars[] = {
    {0xF107, 328, DataOffset{0x10308}, 0},  {0xF108, 321, DataOffset{0x10317}, 2},
    {0xF109, 330, DataOffset{0x1033C}, 4},  {0xF10A, 307, DataOffset{0x10361}, 6},
    {0xF10B, 323, DataOffset{0x10370}, 8},  {0xF10C, 324, DataOffset{0x1037F}, 0},
    {0xF10D, 329, DataOffset{0x1038E}, 12}, {0xF10E, 332, DataOffset{0x1039D}, 14},
    {0xF10F, 325, DataOffset{0x103AC}, 16}, {0xF110, 326, DataOffset{0x103BB}, 18},
    {0xF111, 327, DataOffset{0x103CA}, 20}, {0xF112, 331, DataOffset{0xE4D3}, 22},
};

const HigiVarRow* VarRowOfVariable(std::uint16_t variable) {
    const auto row = std::ranges::find(kHigiVars, variable, &HigiVarRow::variable);
    return row != std::end(kHigiVars) ? &*row : nullptr;
}

// The CAMP bytes: each the value of a one-byte operand.
enum CampByte : std::uint8_t { kF107, kF109, kF10A, kF10B, kF10D, kF112, kB840E, kCampByteCount };
// Indexed by CampByte, so the order here must follow the enumerators: kF112 is sixth although its
// offset is lower than that of kF10D.
constexpr PatchSite kCampSites[kCampByteCount] = {
    {DataOffset{0xB6B3C}, kU8, Arg(0)}, {DataOffset{0xB71B1}, kU8, Arg(0)}, {DataOffset{0xB72FD}, kU8, Arg(0)},
    {DataOffset{0xB7346}, kU8, Arg(0)}, {DataOffset{0xB8386}, kU8, Arg(0)}, {DataOffset{0xB7209}, kU8, Arg(0)},
    {DataOffset{0xB840E}, kU8, Arg(0)},
};
void SetCampByte(CampByte which, std::uint8_t value) {
    // Passes a list of one site with one value, so a call touches only the chosen operand.
    ApplyValueMember({SiteWrites::kValueList, 1, std::span<const PatchSite>(&kCampSites[which], 1)}, {value});
}

// SetCampVarF112's skip: the jump's low distance byte and the test it jumps over.
constexpr FixedBytesSite kF112Jump[] = {{DataOffset{0xE4D0}, {8}}};
// Belongs with the jump above: SetCampVarF112 applies the two together.
constexpr NopRange kF112Test[] = {{DataOffset{0x2C785}, 10}};

// Id 328 is record 73, which starts at 0x67FF3 + 20 * 73 = 0x685A7.
DataOffset RecordStart(std::uint16_t record) { return HigiTable::kStart + HigiTable::kRecordSize * record; }

std::optional<DataOffset> RecordStartOf(std::uint16_t id) {
    const std::optional<std::uint16_t> record = HigiRecordOf(id);
    return record ? std::optional<DataOffset>(RecordStart(*record)) : std::nullopt;
}

// The game's text at a block offset: at most kGameTextBytes, up to its NUL.
std::string GameTextAt(DataOffset offset) {
    std::array<char, HigiTable::kGameTextBytes> bytes{};
    const std::uint32_t blockSize = static_cast<std::uint32_t>(PristineMasterBlock().size());
    // Must come before the subtraction below, which is unsigned and would wrap for an offset past
    // the block.
    if (offset.Value() >= blockSize) return {};
    // Near the end of the block the read is shortened, so it never runs past it.
    const std::uint32_t count = std::min<std::uint32_t>(HigiTable::kGameTextBytes, blockSize - offset.Value());
    const std::optional<GameAddress> address = ResolveDataRange(offset, count);
    if (!address || !ReadGameMemory(*address, bytes.data(), count)) return {};
    // The search stops at `count`, so a text with no NUL in that span comes back cut off at
    // `count` bytes.
    return std::string(bytes.data(), std::find(bytes.begin(), bytes.begin() + count, '\0'));
}

}  // namespace

std::optional<HigiBit> HigiBitOf(std::uint16_t id) {
    if (id < kFirstFlaggedHigi || id > kLastFlaggedHigi) return std::nullopt;
    // Id 256 gives k = 1, so byte 0, mask 2; id 333 gives k = 78, so byte 9, mask 64. Bit 0 of
    // byte 0 and the last two bytes of the array belong to no id.
    const unsigned k = id - kDirectRecordIds;
    return HigiBit{static_cast<std::uint16_t>(k / 8), static_cast<std::uint8_t>(1u << (k % 8))};
}

bool ChangeHigiFlag(HigiFlags& flags, std::uint16_t id, HigiFlagOp op) {
    const std::optional<HigiBit> bit = HigiBitOf(id);
    if (!bit) return false;
    std::uint8_t& byte = flags[bit->byteIndex];
    switch (op) {
        case HigiFlagOp::kSet: byte |= bit->mask; return true;
        // ~ works on an int, so the cast brings the mask back to one byte.
        case HigiFlagOp::kClear: byte &= static_cast<std::uint8_t>(~bit->mask); return true;
        case HigiFlagOp::kTest: return HasHigiFlag(flags, id);
    }
    // Reached only with a value that is none of the enumerators.
    return true;
}

bool HasHigiFlag(const HigiFlags& flags, std::uint16_t id) {
    const std::optional<HigiBit> bit = HigiBitOf(id);
    return bit && (flags[bit->byteIndex] & bit->mask) != 0;
}

int CountHigiFlags(const HigiFlags& flags) {
    int count = 0;
    for (std::uint16_t id = kFirstFlaggedHigi; id <= kLastFlaggedHigi; ++id) {
        // Dereferenced without a test because the loop covers exactly the ids that HigiBitOf
        // accepts; keep the two ranges the same.
        const HigiBit bit = *HigiBitOf(id);
        if ((flags[bit.byteIndex] & bit.mask) != 0) ++count;
    }
    return count;
}

void WriteHigiFlags() {
    const HigiFlags& flags = TheGameSnapshot().higiFlags;
    // All 12 bytes are written, so flags the game has changed since the snapshot was taken are
    // overwritten.
    WriteGameMemory(kHigiFlags.address, flags.data(), static_cast<std::uint32_t>(flags.size()));
}

std::optional<std::uint16_t> HigiRecordOf(std::uint16_t id) {
    // Two ids can share a record: 1 and 256 both give record 1. Id 350 gives 95, the last one; 351
    // gives 96 and has none, and neither has 254, which is not shifted.
    const std::uint16_t record = id < kDirectRecordIds ? id : static_cast<std::uint16_t>(id - kDirectRecordIds);
    if (record >= HigiTable::kRecordCount) return std::nullopt;
    return record;
}

std::string HigiTextOf(std::uint16_t id, DataSource source, HigiText field) {
    const std::optional<DataOffset> record = RecordStartOf(id);
    if (!record) return {};
    const DataOffset fieldAt = *record + static_cast<std::uint32_t>(field);
    const std::span<const std::uint8_t> pristine = PristineMasterBlock();
    // The stored offset counts from the field itself, not from the record: a help field at 0x685B7
    // holding 0x100 puts the text at 0x686B7. It is taken from the pristine block even when the
    // text comes from the game, so a live change to the offset is not followed.
    const DataOffset textAt = fieldAt + static_cast<std::uint32_t>(SizedValueAt(pristine, fieldAt.Value(), 2));
    if (source == DataSource::kGame) return GameTextAt(textAt);
    if (textAt.Value() >= pristine.size()) return {};
    const auto start = pristine.begin() + textAt.Value();
    // Unlike the game read, this has no 32-byte limit and runs to the NUL or the end of the block.
    return std::string(start, std::find(start, pristine.end(), std::uint8_t{0}));
}

int HigiValueAt(std::uint16_t id, DataOffset base, int size) {
    const std::optional<DataOffset> record = RecordStartOf(id);
    // The record offset already includes the table start, so `base` is only what is added to it,
    // such as 4 for the u16 at +4.
    return record ? static_cast<int>(SizedGameValueAt(base + record->Value(), size)) : 0;
}

int HigiValueAt(std::uint16_t id, std::span<const std::uint8_t> block, std::uint16_t fieldOffset, int size) {
    const std::optional<DataOffset> record = RecordStartOf(id);
    return record ? static_cast<int>(SizedValueAt(block, record->Value() + fieldOffset, size)) : 0;
}

std::uint16_t HigiField4Of(std::uint16_t id, DataSource source) {
    const std::optional<DataOffset> record = RecordStartOf(id);
    if (!record) return 0;
    const DataOffset field = *record + HigiTable::kField4;
    const std::int64_t value = source == DataSource::kGame ? SizedGameValueAt(field, 2)
                                                          : SizedValueAt(PristineMasterBlock(), field.Value(), 2);
    return static_cast<std::uint16_t>(value);
}

void SetHigiField(const HigiFieldValue& field) {
    const std::optional<std::uint16_t> record = HigiRecordOf(field.id);
    // Record 0 is refused as well, which rules out ids 0 and 255.
    if (!record || *record == 0) return;
    WriteDataValues(DataOffsets{RecordStart(*record) + field.byteOffset}, {field.value}, 2, ByteOrder::kLittleEndian);
}

std::uint16_t HigiVarOf(std::uint16_t id) {
    const auto row = std::ranges::find(kHigiVars, id, &HigiVarRow::id);
    return row != std::end(kHigiVars) ? row->variable : 0;
}

int BubbleLevelOfVar(std::uint16_t variable) {
    const HigiVarRow* row = VarRowOfVariable(variable);
    // 0 is also the level of 0xF107 and 0xF10C, so it does not show that a variable is unknown.
    return row != nullptr ? row->bubbleLevel : 0;
}

void NopMainSiteOfVar(std::uint16_t variable, Switch state) {
    const HigiVarRow* row = VarRowOfVariable(variable);
    if (row == nullptr) return;
    const NopRange site[] = {{row->mainSite, kMainSiteSize}};
    ApplyFill(site, state);
}

void SetCampVarF107(std::uint8_t value) { SetCampByte(kF107, value); }
void SetCampVarF109(std::uint8_t value) { SetCampByte(kF109, value); }
void SetCampVarF10A(std::uint8_t value) { SetCampByte(kF10A, value); }
void SetCampVarF10B(std::uint8_t value) { SetCampByte(kF10B, value); }
void SetCampVarF10D(std::uint8_t value) { SetCampByte(kF10D, value); }
void SetCampByteB840E(std::uint8_t value) { SetCampByte(kB840E, value); }

void SetCampVarF112(std::uint8_t value, F112Test test) {
    SetCampByte(kF112, value);
    // kKeep changes only the value; a skip applied by an earlier call stays in place.
    if (test != F112Test::kSkip) return;
    ApplySwitch(kF112Jump, Switch::kOn);
    ApplyFill(kF112Test, Switch::kOn);
}

}  // namespace game
