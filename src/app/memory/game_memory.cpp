/*
 * Reads and writes the attached game's memory through the handle in the attach record, and turns
 * data-block offsets into addresses. Reads try the object table view before asking the process.
 */
#include "app/memory/game_memory.h"

#include "app/attach/game_process_state.h"
#include "app/memory/obj_table_view.h"
#include "game/data/game_data_resource.h"

namespace game {

std::optional<GameAddress> ResolveDataOffset(DataOffset offset) {
    const GameAddress block = TheGameProcessState().dataBlockAddress;
    if (block.IsZero()) return std::nullopt;
    return block + offset.Value();
}

std::optional<GameAddress> ResolveDataRange(DataOffset offset, std::uint32_t size) {
    // Added in 64 bits: offset 0xFFFFFFFF with size 2 would wrap to 1 in 32 bits and pass the
    // limit.
    if (std::uint64_t{offset.Value()} + size > GameDataResource::kMasterBlockSize) return std::nullopt;
    return ResolveDataOffset(offset);
}

bool ReadGameMemory(GameAddress address, void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    if (!process) return false;
    return ReadFromObjTableView(address, buffer, size) || process->Read(address.Value(), buffer, size);
}

bool WriteGameMemory(GameAddress address, const void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    if (!process || !process->Write(address.Value(), buffer, size)) return false;
    // Done only after the process took the write, so the view does not show bytes that the game
    // never received.
    WriteThroughObjTableView(address, buffer, size);
    return true;
}

bool ReadGameValue(GameValueAt<std::uint32_t> at, GameAddress& address) {
    std::uint32_t value = 0;
    if (!ReadGameValue(at, value)) return false;
    address = GameAddress(value);
    return true;
}

GameAddress ReadGameAddress(GameValueAt<std::uint32_t> at) { return GameAddress(ReadGameValue(at)); }

}  // namespace game
