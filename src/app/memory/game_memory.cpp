#include "app/memory/game_memory.h"

#include "app/attach/game_process_state.h"
#include "app/util/bytes.h"

namespace game {

std::optional<std::uint32_t> GameAddress(std::uint32_t address, bool relative) {
    if (!relative) return address;
    const std::uint32_t block = TheGameProcessState().dataBlockAddress;
    if (block == 0) return std::nullopt;
    return block + address;
}

bool ReadGameMemory(std::uint32_t address, void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    return process && process->Read(address, buffer, size);
}

bool WriteGameMemory(std::uint32_t address, const void* buffer, std::uint32_t size) {
    auto& process = TheGameProcessState().process;
    return process && process->Write(address, buffer, size);
}

std::uint32_t ReadGameValue(std::uint32_t address, int size, bool relative) {
    const std::optional<std::uint32_t> target = GameAddress(address, relative);
    if (!target) return 0;
    std::uint8_t bytes[4] = {};
    ReadGameMemory(*target, bytes, 4);
    const std::uint32_t value = ReadU32At(bytes, 0);
    switch (size) {
        case 1: return value & 0xFF;
        case 2: return value & 0xFFFF;
        case 4: return value;
        default: return 0;
    }
}

}  // namespace game
