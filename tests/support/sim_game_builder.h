#pragma once

// A typical running game in a sim::Host, built in one line:
//
//   sim::Host host;
//   sim::Game game = sim::GameBuilder().Build(host);
//
// Layout: the root pointer at 0xB3D4C4; the root object with the object table
// at root + 0x28054 and the work area after it; the master data block (from
// the synthetic resource) at the address stored at root + 0x38; the fixed
// game addresses (flags, identification tables, floor map) mapped and zero.
// Record 0 is the hero, record 9 an empty inventory record, record 10 the
// dungeon-state record (type 85, no dungeon); every other record is free.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "support/sim_game.h"

namespace sim {

constexpr std::uint32_t kRootPointerAddress = 0xB3D4C4;
constexpr std::uint32_t kObjTableOffset = 0x28054;
constexpr std::uint32_t kDataBlockPointerOffset = 0x38;
constexpr std::uint32_t kRootWord0COffset = 0x0C;
constexpr std::uint32_t kRecordSize = 512;
constexpr std::uint32_t kRecordCount = 512;
constexpr std::uint32_t kWorkAreaOffset = 0x40000;  // from the table's start
constexpr std::uint32_t kMasterBlockSize = 949696;

constexpr std::uint32_t kDefaultRoot = 0x02000000;
constexpr std::uint32_t kDefaultDataBlock = 0x03000000;
constexpr std::uint32_t kDefaultDungeonBlock = 0x04000000;
// Root object region: the table, its work area and more.
constexpr std::uint32_t kRootRegionSize = 0xC0000;
static_assert(kRootRegionSize >= kObjTableOffset + kWorkAreaOffset + 0x50000);
// Fixed game addresses outside the root object.
constexpr std::uint32_t kStaticRegion = 0xB30000;
constexpr std::uint32_t kStaticRegionSize = 0xD20000 - kStaticRegion;
constexpr std::uint32_t kFlagPage = 0x84C000;
constexpr std::uint32_t kFlagPageSize = 0x1000;

constexpr const char* kGameTitle = "迷宮探訪記";

class Game {
public:
    Game(Host& host, std::uint32_t pid);

    Host& SimHost() { return *host_; }
    Process& Proc() { return host_->GetProcess(pid_); }
    Memory& Mem() { return Proc().memory; }

    std::uint32_t Pid() const { return pid_; }
    // Addresses as the game holds them (root pointer, root + 0x38).
    std::uint32_t Root();
    std::uint32_t ObjTable() { return Root() + kObjTableOffset; }
    std::uint32_t Record(std::uint32_t index) { return ObjTable() + kRecordSize * index; }
    std::uint32_t WorkArea() { return ObjTable() + kWorkAreaOffset; }
    std::uint32_t DataBlock();

    const std::vector<std::uint32_t>& ThreadIds() { return Proc().threadIds; }
    std::uint32_t SuspendCount(std::uint32_t tid) { return host_->SuspendCount(tid); }
    const std::vector<WriteRecord>& WriteLog() { return Proc().writeLog; }
    void ClearWriteLog() { Proc().ClearWriteLog(); }

    // Maps the synthetic pristine block of a dungeon type at `address` and
    // makes it current: record 10 +128 = address, +346 = type.
    void PlaceDungeonBlock(std::uint8_t type, std::uint32_t address = kDefaultDungeonBlock);

private:
    Host* host_;
    std::uint32_t pid_;
};

class GameBuilder {
public:
    GameBuilder& Pid(std::uint32_t pid);
    GameBuilder& ExeName(std::string name);
    // Thread ids are pid * 16 + 1, + 2, ...
    GameBuilder& ThreadCount(int count);
    // 0 leaves the root pointer 0 (the game state not reachable yet); the
    // root region is then mapped at kDefaultRoot all the same.
    GameBuilder& Root(std::uint32_t address);
    GameBuilder& DataBlock(std::uint32_t address);
    GameBuilder& WindowTitle(std::string title);
    GameBuilder& WindowRect(platform::Rect rect);
    GameBuilder& WindowHandle(platform::WindowHandle handle);
    GameBuilder& NoWindow();
    GameBuilder& NoHero();

    Game Build(Host& host) const;

private:
    std::uint32_t pid_ = 4242;
    std::string exeName_ = "QMDLX.exe";
    int threadCount_ = 4;
    std::uint32_t root_ = kDefaultRoot;
    std::uint32_t dataBlock_ = kDefaultDataBlock;
    bool window_ = true;
    std::string windowTitle_ = kGameTitle;
    platform::Rect windowRect_{100, 50, 740, 530};
    platform::WindowHandle windowHandle_ = 0x10010;
    bool hero_ = true;
};

}  // namespace sim
