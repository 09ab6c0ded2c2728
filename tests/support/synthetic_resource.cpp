#include "support/synthetic_resource.h"

#include <algorithm>
#include <cstring>

#include "game/data/dungeon_block_table.h"
#include "game/data/game_data_resource.h"
#include "support/module_directory.h"

using namespace game;

namespace sim {

namespace {

std::uint8_t Mix(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return static_cast<std::uint8_t>(value);
}

void PutU32(std::uint8_t* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

constexpr std::size_t kNameSize = 16;

}  // namespace

std::uint8_t SyntheticModuleByte(std::uint32_t blockOffset) {
    return Mix(blockOffset);
}

std::uint8_t SyntheticDungeonByte(std::uint8_t type, std::uint32_t blockOffset) {
    return Mix(0x9E3779B9u * type + blockOffset + 0x01000000u);
}

std::vector<std::uint8_t> BuildSyntheticResource() {
    std::vector<std::uint8_t> bytes(GameDataResource::kSize, 0);

    for (std::size_t slot = 0; slot < kModuleSlotCount; ++slot) {
        const ModuleSlot& module = kModuleDirectory[slot];
        PutU32(&bytes[8 * slot], static_cast<std::uint32_t>(module.id));
        PutU32(&bytes[8 * slot + 4], module.offset);
        if (module.offset == kEmptySlotOffset || module.size == 0) {
            continue;
        }
        std::uint8_t* start = &bytes[module.offset];
        if (slot == kZeroSlot) {
            continue;  // already zero
        }
        std::memcpy(start, module.name, std::strlen(module.name));
        if (slot >= kFirstMapStubSlot && slot <= kLastMapStubSlot) {
            std::fill(start + kNameSize, start + module.size, std::uint8_t{0xFF});
            continue;
        }
        for (std::uint32_t k = kNameSize; k < module.size; ++k) {
            start[k] = SyntheticModuleByte(module.offset + k);
        }
    }

    for (const DungeonBlockEntry& entry : kDungeonBlockTable) {
        std::uint8_t* start = &bytes[entry.offset];
        start[0] = entry.type;
        start[1] = 0xDB;
        for (std::uint32_t k = 2; k < entry.size; ++k) {
            start[k] = SyntheticDungeonByte(entry.type, k);
        }
    }
    return bytes;
}

const std::vector<std::uint8_t>& SyntheticResource() {
    static const std::vector<std::uint8_t> resource = BuildSyntheticResource();
    return resource;
}

}  // namespace sim
