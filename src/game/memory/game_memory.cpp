#include "game/memory/game_memory.h"

#include <algorithm>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/obj_table_view.h"
#include "game/data/game_data_resource.h"
#include "game/util/program_wide.h"

namespace game {

std::optional<GameAddress> ResolveDataOffset(DataOffset offset) {
    const GameAddress block = TheGameProcessState().dataBlockAddress;
    if (block.IsZero()) return std::nullopt;
    return block + offset.Value();
}

std::optional<GameAddress> ResolveDataRange(DataOffset offset, std::uint32_t size) {
    if (std::uint64_t{offset.Value()} + size > GameDataResource::kMasterBlockSize) return std::nullopt;
    return ResolveDataOffset(offset);
}

bool ReadGameMemory(GameAddress address, void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    if (!process) return false;
    return ReadFromObjTableView(address, buffer, size) || process->Read(address.Value(), buffer, size);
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
    std::size_t count = 0;
    for (std::size_t k = 0; k < ranges.size(); ++k) {
        platform::ReadRange& range = ranges[k];
        range.read = process && ReadFromObjTableView(GameAddress(range.address), range.out,
                                                     static_cast<std::uint32_t>(range.size));
        if (range.read) {
            ++count;
        } else if (process) {
            pending.ranges.push_back(range);
            pending.indices.push_back(k);
        }
    }
    if (pending.ranges.empty()) return count;
    count += process->ReadMany(pending.ranges);
    for (std::size_t j = 0; j < pending.ranges.size(); ++j) ranges[pending.indices[j]].read = pending.ranges[j].read;
    return count;
}

bool WriteGameMemory(GameAddress address, const void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    if (!process || !process->Write(address.Value(), buffer, size)) return false;
    WriteThroughObjTableView(address, buffer, size);
    return true;
}

int WriteDifferingRuns(GameAddress address, std::span<const std::uint8_t> held, std::span<const std::uint8_t> wanted) {
    // Equal bytes shorter than this between two runs are written with them.
    constexpr std::size_t kJoinedGap = 16;
    const std::size_t size = std::min(held.size(), wanted.size());
    int writes = 0;
    std::size_t k = 0;
    while (k < size) {
        if (held[k] == wanted[k]) {
            ++k;
            continue;
        }
        std::size_t end = k + 1;
        for (std::size_t j = end; j < size && j - end < kJoinedGap; ++j) {
            if (held[j] != wanted[j]) end = j + 1;
        }
        WriteGameMemory(address + static_cast<std::uint32_t>(k), wanted.data() + k, static_cast<std::uint32_t>(end - k));
        ++writes;
        k = end;
    }
    return writes;
}

bool ReadGameValue(GameValueAt<std::uint32_t> at, GameAddress& address) {
    std::uint32_t value = 0;
    if (!ReadGameValue(at, value)) return false;
    address = GameAddress(value);
    return true;
}

GameAddress ReadGameAddress(GameValueAt<std::uint32_t> at) { return GameAddress(ReadGameValue(at)); }

}  // namespace game
