/*
 * Carries every read and write of game memory through three layers: staged writes, the object
 * table view and the process itself. A read asks them in that order, then lays staged bytes over
 * what the lower layers gave. A write is noted for the view first and then either staged or sent
 * to the process, after which the view and the staged bytes are brought up to date. The run writer
 * finds where two buffers differ and sends each run down the same write path.
 */
#include "game/memory/game_memory.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/obj_table_view.h"
#include "game/memory/staged_writes.h"
#include "game/data/game_data_resource.h"
#include "game/util/program_wide.h"

namespace game {

std::optional<GameAddress> ResolveDataOffset(DataOffset offset) {
    const GameAddress block = TheGameProcessState().dataBlockAddress;
    if (block.IsZero()) return std::nullopt;
    return block + offset.Value();
}

// The sum is taken in 64 bits: in 32 bits, offset 0xFFFFFFFF with size 2 would wrap to 1 and pass
// the check.
std::optional<GameAddress> ResolveDataRange(DataOffset offset, std::uint32_t size) {
    if (std::uint64_t{offset.Value()} + size > GameDataResource::kMasterBlockSize) return std::nullopt;
    return ResolveDataOffset(offset);
}

bool ReadGameMemory(GameAddress address, void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    if (!process) return false;
    if (ReadFromStagedWrites(address, buffer, size)) return true;
    if (!ReadFromObjTableView(address, buffer, size) && !process->Read(address.Value(), buffer, size)) return false;
    // Needed where only part of the range is staged: the bytes just read predate those writes.
    OverlayStagedWrites(address, buffer, size);
    return true;
}

namespace {

// The ranges of a read of many that go to the game, kept from call to call.
struct PendingReads {
    std::vector<platform::ReadRange> ranges;
    std::vector<std::size_t> indices;
};

}  // namespace

std::size_t ReadGameRanges(std::span<platform::ReadRange> ranges) {
    auto& process = TheGameProcessState().process;
    PendingReads& pending = ProgramWide<PendingReads>();
    pending.ranges.clear();
    pending.indices.clear();
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        platform::ReadRange& range = ranges[k];
        const GameAddress address(range.address);
        const auto size = static_cast<std::uint32_t>(range.size);
        range.read = process && (ReadFromStagedWrites(address, range.out, size) ||
                                 ReadFromObjTableView(address, range.out, size));
        if (!range.read && process) {
            // The pending entry is a copy with the same out pointer, so the bytes land in the
            // caller's buffer, but the read flag does not and is carried back through indices. If
            // ranges 1 and 3 are pending, indices is {1, 3} and pending entry 1 answers for range
            // 3.
            pending.ranges.push_back(range);
            pending.indices.push_back(k);
        }
    }
    if (!pending.ranges.empty()) {
        process->ReadMany(pending.ranges);
        for (std::size_t j = 0; j < pending.ranges.size(); ++j) ranges[pending.indices[j]].read = pending.ranges[j].read;
    }
    std::size_t count = 0;
    for (platform::ReadRange& range : ranges) {
        if (!range.read) continue;
        ++count;
        // Runs after the read of many, which would otherwise overwrite the staged bytes.
        OverlayStagedWrites(GameAddress(range.address), range.out, static_cast<std::uint32_t>(range.size));
    }
    return count;
}

bool WriteGameMemory(GameAddress address, const void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    if (!process) return false;
    // Comes before staging, which returns early: a staged write must also raise the view's serials
    // and drop remembered free-record searches.
    NoteGameWriteForObjTableView(address, buffer, size);
    if (StageWrite(address, buffer, size)) return true;
    if (!process->Write(address.Value(), buffer, size)) return false;
    // Reached only once the game has taken the bytes, so a failed write leaves the view's copy as
    // it was.
    WriteThroughObjTableView(address, buffer, size);
    WriteThroughStagedWrites(address, buffer, size);
    return true;
}

namespace {

// Equal bytes are skipped a block at a time: a staged page mostly holds them.
constexpr std::size_t kSkippedBlock = 64;
constexpr std::size_t kWord = sizeof(std::uint64_t);

// Copies through memcpy because the addresses may be unaligned; the caller makes sure that eight
// bytes remain from `at`.
bool WordsDiffer(const std::uint8_t* held, const std::uint8_t* wanted, std::size_t at) {
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    std::memcpy(&a, held + at, kWord);
    std::memcpy(&b, wanted + at, kWord);
    return a != b;
}

// The first k in [from, limit) where the two differ, or limit.
std::size_t FirstDifference(const std::uint8_t* held, const std::uint8_t* wanted, std::size_t from, std::size_t limit) {
    std::size_t k = from;
    while (k + kSkippedBlock <= limit && std::memcmp(held + k, wanted + k, kSkippedBlock) == 0) k += kSkippedBlock;
    while (k + kWord <= limit && !WordsDiffer(held, wanted, k)) k += kWord;
    while (k < limit && held[k] == wanted[k]) ++k;
    return k;
}

// One past the last k in [from, limit) where the two differ, or from.
std::size_t EndOfLastDifference(const std::uint8_t* held, const std::uint8_t* wanted, std::size_t from,
                                std::size_t limit) {
    std::size_t k = limit;
    // The bound is written as an addition because k - kSkippedBlock would wrap below zero when k
    // is under 64.
    while (k >= from + kSkippedBlock &&
           std::memcmp(held + k - kSkippedBlock, wanted + k - kSkippedBlock, kSkippedBlock) == 0) {
        k -= kSkippedBlock;
    }
    while (k >= from + kWord && !WordsDiffer(held, wanted, k - kWord)) k -= kWord;
    while (k > from && held[k - 1] == wanted[k - 1]) --k;
    return k;
}

}  // namespace

int WriteDifferingRuns(GameAddress address, std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted,
                       std::size_t joinGap) {
    const std::size_t size = std::min(held.size(), wanted.size());
    int writes = 0;
    std::size_t k = FirstDifference(held.data(), wanted.data(), 0, size);
    while (k < size) {
        // The run goes on while a byte differs within joinGap of its end.
        std::size_t end = k + 1;
        for (;;) {
            // With joinGap 16 and differences at 10, 20 and 40, the run starts as [10, 11), the
            // window [11, 27) extends it to [10, 21), and [21, 37) holds no difference, so 40
            // starts a second run.
            const std::size_t next = EndOfLastDifference(held.data(), wanted.data(), end, std::min(size, end + joinGap));
            if (next == end) break;
            end = next;
        }
        WriteGameMemory(address + static_cast<std::uint32_t>(k), wanted.data() + k, static_cast<std::uint32_t>(end - k));
        ++writes;
        k = FirstDifference(held.data(), wanted.data(), end, size);
    }
    return writes;
}

DifferingBytes FindDifferingBytes(std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted) {
    const std::size_t size = std::min(held.size(), wanted.size());
    const std::size_t first = FirstDifference(held.data(), wanted.data(), 0, size);
    if (first == size) return {};
    // The byte at first differs, so the end is at least first + 1: differences at 3 and 7 give {3,
    // 8}.
    return {first, EndOfLastDifference(held.data(), wanted.data(), first, size)};
}

bool ReadGameValue(GameValueAt<std::uint32_t> at, GameAddress& address) {
    std::uint32_t value = 0;
    if (!ReadGameValue(at, value)) return false;
    address = GameAddress(value);
    return true;
}

// A failed read gives address zero, the same as a stored zero; the overload above tells the two
// apart.
GameAddress ReadGameAddress(GameValueAt<std::uint32_t> at) { return GameAddress(ReadGameValue(at)); }

}  // namespace game
