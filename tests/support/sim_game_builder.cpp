#include "support/sim_game_builder.h"

#include <span>
#include <stdexcept>
#include <utility>

#include "game/data/dungeon_block_table.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace sim {

Game::Game(Host& host, std::uint32_t pid) : host_(&host), pid_(pid) {}

std::uint32_t Game::Root() {
    const std::uint32_t root = Mem().U32(kRootPointerAddress);
    return root != 0 ? root : kDefaultRoot;
}

std::uint32_t Game::DataBlock() {
    return Mem().U32(Root() + kDataBlockPointerOffset);
}

void Game::PlaceDungeonBlock(std::uint8_t type, std::uint32_t address) {
    const DungeonBlockEntry* entry = FindDungeonBlockEntry(type);
    if (entry == nullptr) {
        throw std::invalid_argument("sim::Game::PlaceDungeonBlock: type without a block");
    }
    const auto& resource = SyntheticResource();
    Mem().Unmap(address);
    Mem().Map(address, std::span<const std::uint8_t>(resource).subspan(entry->offset, entry->size));
    Mem().SetU32(Record(10) + 128, address);
    Mem().SetU16(Record(10) + 346, type);
}

GameBuilder& GameBuilder::Pid(std::uint32_t pid) {
    pid_ = pid;
    return *this;
}

GameBuilder& GameBuilder::ExeName(std::string name) {
    exeName_ = std::move(name);
    return *this;
}

GameBuilder& GameBuilder::ThreadCount(int count) {
    threadCount_ = count;
    return *this;
}

GameBuilder& GameBuilder::Root(std::uint32_t address) {
    root_ = address;
    return *this;
}

GameBuilder& GameBuilder::DataBlock(std::uint32_t address) {
    dataBlock_ = address;
    return *this;
}

GameBuilder& GameBuilder::WindowTitle(std::string title) {
    windowTitle_ = std::move(title);
    return *this;
}

GameBuilder& GameBuilder::WindowRect(platform::Rect rect) {
    windowRect_ = rect;
    return *this;
}

GameBuilder& GameBuilder::WindowHandle(platform::WindowHandle handle) {
    windowHandle_ = handle;
    return *this;
}

GameBuilder& GameBuilder::NoWindow() {
    window_ = false;
    return *this;
}

GameBuilder& GameBuilder::NoHero() {
    hero_ = false;
    return *this;
}

Game GameBuilder::Build(Host& host) const {
    Process& process = host.AddProcess(pid_, exeName_);
    for (int k = 1; k <= threadCount_; ++k) {
        host.AddThread(pid_, pid_ * 16 + static_cast<std::uint32_t>(k));
    }

    Memory& memory = process.memory;
    memory.Map(kStaticRegion, kStaticRegionSize);
    memory.Map(kFlagPage, kFlagPageSize);
    const std::uint32_t root = root_ != 0 ? root_ : kDefaultRoot;
    memory.Map(root, kRootRegionSize);
    memory.SetU32(kRootPointerAddress, root_);

    const auto& resource = SyntheticResource();
    memory.Map(dataBlock_, std::span<const std::uint8_t>(resource).first(kMasterBlockSize));
    memory.SetU32(root + kDataBlockPointerOffset, dataBlock_);

    const std::uint32_t table = root + kObjTableOffset;
    for (std::uint32_t k = 0; k < kRecordCount; ++k) {
        if (k != 0 && k != 9 && k != 10) {
            memory.SetU16(table + kRecordSize * k, 0xFFFF);
        }
    }
    if (hero_) {
        memory.SetU8(table + 0, 2);
        memory.SetU16(table + 340, 1);
    }
    memory.SetU8(table + kRecordSize * 10, 85);

    if (window_) {
        host.AddWindow(platform::WindowEntry{windowHandle_, pid_, windowTitle_, windowRect_});
    }
    return Game(host, pid_);
}

}  // namespace sim
