#include "game/data/dungeon_data.h"

#include <algorithm>
#include <map>

#include "app/util/bytes.h"
#include "app/util/program_wide.h"
#include "game/data/game_data_resource.h"

namespace game {

namespace {

// Section number of the header fields at bytes 2, 4, ..., 28.
constexpr std::array<int, 14> kHeaderFieldSections = {1, 2, 11, 12, 13, 10, 3, 4, 5, 6, 7, 8, 9, 14};

struct DungeonDataCache {
    const GameDataResource* source = nullptr;
    std::map<std::int32_t, DungeonData> parsed;
};

DungeonDataCache& Cache() { return ProgramWide<DungeonDataCache>(); }

}  // namespace

DungeonData::DungeonData(std::int32_t type, std::span<const std::uint8_t> block) {
    if (block.empty()) {
        return;
    }
    dungeonType = type;
    if (block.size() <= kDungeonFloorCountOffset) {
        return;
    }
    floorRecordCount = block[kDungeonFloorCountOffset];
    // Records that would reach past the block are not read.
    for (std::int32_t k = 0; k < floorRecordCount; ++k) {
        const std::size_t record = kDungeonFloorTableOffset + kDungeonFloorRecordSize * static_cast<std::size_t>(k);
        if (record + kDungeonFloorRecordSize > block.size()) {
            break;
        }
        const std::int32_t floor = ReadU16At(block.data(), static_cast<int>(record + kFloorRecordFloorNumberOffset));
        recordFloors[k] = floor;
        lastFloor = std::max(lastFloor, floor);
    }
}

std::uint16_t DungeonData::NearestFloorValue(std::uint16_t recordIndex) const {
    const std::int32_t k = recordIndex;
    for (std::int32_t j = 0; j < 100; ++j) {
        std::int32_t value = 0;
        if (const auto above = recordFloors.find(k + j); above != recordFloors.end()) value = above->second;
        if (const auto below = recordFloors.find(k - j); below != recordFloors.end()) value = below->second;
        if (value != 0) return static_cast<std::uint16_t>(value);
    }
    return static_cast<std::uint16_t>(k < lastFloor ? 0 : lastFloor);
}

const DungeonData& DungeonDataOf(std::int32_t type) {
    static const DungeonData kEmpty;
    DungeonDataCache& cache = Cache();
    const GameDataResource* resource = TheGameDataResource();
    if (cache.source != resource) {
        cache.parsed.clear();
        cache.source = resource;
    }
    if (resource == nullptr || type < 0 || type > 0xFF) {
        return kEmpty;
    }
    auto found = cache.parsed.find(type);
    if (found == cache.parsed.end()) {
        const auto block = resource->DungeonBlock(static_cast<std::uint8_t>(type));
        found = cache.parsed.emplace(type, DungeonData(type, block)).first;
    }
    return found->second;
}

namespace {
constexpr std::int32_t kEndlessDungeon = 23;
constexpr std::int32_t kFiftyFloorDungeon = 5;
constexpr int kEndlessLastFloor = 9999;
constexpr int kFiftyFloors = 50;
}  // namespace

int LastFloorOf(std::int32_t type) {
    const DungeonData& data = DungeonDataOf(type);
    if (data.dungeonType == kEndlessDungeon) return kEndlessLastFloor;
    if (data.dungeonType == kFiftyFloorDungeon) return kFiftyFloors;
    return data.lastFloor;
}

int RecordLastFloorOf(std::int32_t type) {
    if (type == kEndlessDungeon) return kEndlessLastFloor;
    if (type == kFiftyFloorDungeon) return kFiftyFloors;
    return DungeonDataOf(type).floorRecordCount - 2;
}

void ReadDungeonSectionTable(DungeonSections& sections, std::span<const std::uint8_t> header, GameAddress address) {
    sections[0] = address;
    for (std::size_t field = 0; field < kHeaderFieldSections.size(); ++field) {
        const std::size_t position = 2 + 2 * field;
        sections[kHeaderFieldSections[field]] = address + static_cast<std::uint32_t>(position) + ReadU16At(header.data(), static_cast<int>(position));
    }
}

}  // namespace game
