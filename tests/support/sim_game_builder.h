#pragma once

// A typical running game in a sim::Host, built in one line, and scenario
// builders that put the hero, items, monsters, traps and the floor into it
// by the tool's own field descriptors:
//
//   sim::Host host;
//   sim::Game game = sim::GameBuilder().Build(host);
//   game.EnterDungeon(2, 5);
//   game.Item(300).Kind(387).At(3, 4).Number(2).InInventory(0);
//   game.Monster(301, 57).Level(3).At(5, 6);
//
// Layout: the root pointer at 0xB3D4C4; the root object with the object table
// at root + 0x28054 and the work area after it; the master data block (from
// the synthetic resource) at the address stored at root + 0x38; the fixed
// game addresses (flags, identification tables, floor map) mapped and zero.
// Record 0 is the hero, record 9 an empty inventory record, record 10 the
// dungeon-state record (type 85, no dungeon); every other record is free.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "platform/geometry.h"
#include "support/sim_game.h"

namespace sim {

using game::GameAddress;

constexpr std::uint32_t kMasterBlockSize = 949696;

constexpr GameAddress kDefaultRoot{0x02000000};
constexpr GameAddress kDefaultDataBlock{0x03000000};
constexpr GameAddress kDefaultDungeonBlock{0x04000000};
constexpr GameAddress kDefaultExtRecords{0x05800000};
// The scattered extension records: eight heap regions a megabyte apart.
constexpr GameAddress kScatteredExtRecords{0x06000000};
constexpr std::uint32_t kScatteredExtRegions = 8;
constexpr std::uint32_t kScatteredExtRegionStride = 0x100000;
// Root object region: the table, its work area and more.
constexpr std::uint32_t kRootRegionSize = 0xC0000;
// Fixed game addresses outside the root object.
constexpr std::uint32_t kStaticRegion = 0xB30000;
constexpr std::uint32_t kStaticRegionSize = 0xD20000 - kStaticRegion;
constexpr std::uint32_t kFlagPage = 0x84C000;
constexpr std::uint32_t kFlagPageSize = 0x1000;

constexpr const char* kGameTitle = "迷宮探訪記";

class Game;

// Sets fields of one record of the game; every setter returns the builder.
template <typename Self>
class RecordBuilder {
public:
    RecordBuilder(Game& game, GameAddress record) : game_(&game), record_(record) {}

    GameAddress Address() const { return record_; }
    // Map position; both non-zero means placed on the floor.
    Self& At(std::uint8_t x, std::uint8_t y);
    Self& PlaceState(std::uint8_t state);
    Self& SubState(std::uint8_t state);
    // +8 points at the extension record the test game gives this record.
    Self& WithExtRecord();
    // Any field, for what the named setters do not cover.
    template <game::GameScalar T>
    Self& Set(game::ObjField<T> field, std::int64_t value);

protected:
    Game& SimGame() { return *game_; }
    Self& Me() { return static_cast<Self&>(*this); }

private:
    Game* game_;
    GameAddress record_;
};

class ItemBuilder : public RecordBuilder<ItemBuilder> {
public:
    using RecordBuilder::RecordBuilder;
    ItemBuilder& Kind(std::uint16_t kind);
    ItemBuilder& Number(std::int32_t number);
    // The seal ids in slot order, and their count.
    ItemBuilder& Seals(std::initializer_list<std::uint8_t> ids);
    // Pot contents: the records' addresses and their count.
    ItemBuilder& Contents(std::initializer_list<GameAddress> items);
    // Listed in the hero's inventory, entry `row`.
    ItemBuilder& InInventory(std::uint32_t row);
};

class CharaBuilder : public RecordBuilder<CharaBuilder> {
public:
    using RecordBuilder::RecordBuilder;
    CharaBuilder& Species(std::uint16_t species);
    CharaBuilder& Level(std::uint16_t level);
    CharaBuilder& Hp(std::uint16_t hp);
    // Held item slots from the first: the records' addresses.
    CharaBuilder& Holding(std::span<const GameAddress> items);
};

class TrapBuilder : public RecordBuilder<TrapBuilder> {
public:
    using RecordBuilder::RecordBuilder;
    TrapBuilder& Kind(std::uint16_t kind);
    // Bit 0x01 of +96: the trap is not active.
    TrapBuilder& Inactive();
};

// Where the extension records of a game lie: one array in record order, or
// each in one of eight heap regions far apart, as a long-running game holds them.
enum class ExtLayout { kPacked, kScattered };

class Game {
public:
    // Not a game yet: assign a built one.
    Game() = default;
    Game(Host& host, std::uint32_t pid);

    Host& SimHost() { return *host_; }
    Process& Proc() { return host_->GetProcess(pid_); }
    Memory& Mem() { return Proc().memory; }

    std::uint32_t Pid() const { return pid_; }
    // Addresses as the game holds them (root pointer, root + 0x38).
    GameAddress Root();
    GameAddress ObjTable();
    GameAddress Record(std::uint32_t index);
    GameAddress WorkArea();
    GameAddress DataBlock();

    const std::vector<std::uint32_t>& ThreadIds() { return Proc().threadIds; }
    std::uint32_t SuspendCount(std::uint32_t tid) { return host_->SuspendCount(tid); }
    const std::vector<WriteRecord>& WriteLog() { return Proc().writeLog; }
    void ClearWriteLog() { Proc().ClearWriteLog(); }

    // Scenario builders. Each takes a record of the table (items, monsters
    // and traps from record 300 on are the usual choice) and sets its type.
    CharaBuilder Hero();
    ItemBuilder Item(std::uint32_t index);
    CharaBuilder Monster(std::uint32_t index, std::uint16_t species);
    TrapBuilder Trap(std::uint32_t index, std::uint16_t kind);
    // The floor state (type 8, kind 1 or 2, bit 0x10 of +96 clear).
    TrapBuilder FloorState(std::uint32_t index, std::uint16_t kind = 1);
    // The record is free again (0xFFFF at +0).
    void Free(std::uint32_t index);

    // The extension record the test game gives record `index` (zero until
    // set; mapped on first use), laid out as the layout set before says.
    GameAddress ExtRecord(std::uint32_t index);
    void SetExtLayout(ExtLayout layout) { extLayout_ = layout; }
    // Node `slot` of the game's index of objects by position, and the head
    // of a bucket of that index, as the game holds them.
    GameAddress PositionNode(std::uint32_t slot);
    void SetPositionNode(std::uint32_t slot, GameAddress object, std::uint32_t next, std::uint32_t previous);
    GameAddress PositionHead(std::uint8_t bucket);
    // The nodes of the objects, {object, slot} in chain order, chained into
    // the bucket of (x, y) as the game chains them; no objects: the bucket
    // is empty.
    void ChainPositionNodes(std::uint8_t x, std::uint8_t y,
                            const std::vector<std::pair<GameAddress, std::uint32_t>>& nodes);

    // Maps the synthetic pristine block of a dungeon type at `address` and
    // makes it current: record 10 +128 = address, +346 = type.
    void PlaceDungeonBlock(std::uint8_t type, GameAddress address = kDefaultDungeonBlock);
    // The same with a block of the test's own (sim::BuildDungeonBlock, or a
    // broken one).
    void PlaceDungeonBytes(std::uint8_t type, std::span<const std::uint8_t> block,
                           GameAddress address = kDefaultDungeonBlock);
    // The dungeon of `type` with its block placed, at `floor`; the floor
    // index is floor unless given.
    void EnterDungeon(std::uint8_t type, std::uint16_t floor, int floorIndex = -1);
    // A value of the work area, as the game counts it (turns, kills ...).
    template <game::GameScalar T>
    void SetWorkArea(game::Field<game::ObjTableLayout, T> field, std::int64_t value) {
        Mem().Set(ObjTable() + field, value);
    }

private:
    Host* host_ = nullptr;
    std::uint32_t pid_ = 0;
    ExtLayout extLayout_ = ExtLayout::kPacked;
};

class GameBuilder {
public:
    GameBuilder& Pid(std::uint32_t pid);
    GameBuilder& ExeName(std::string name);
    // Thread ids are pid * 16 + 1, + 2, ...
    GameBuilder& ThreadCount(int count);
    // 0 leaves the root pointer 0 (the game state not reachable yet); the
    // root region is then mapped at kDefaultRoot all the same.
    GameBuilder& Root(GameAddress address);
    GameBuilder& DataBlock(GameAddress address);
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
    GameAddress root_ = kDefaultRoot;
    GameAddress dataBlock_ = kDefaultDataBlock;
    bool window_ = true;
    std::string windowTitle_ = kGameTitle;
    platform::Rect windowRect_{100, 50, 740, 530};
    platform::WindowHandle windowHandle_ = 0x10010;
    bool hero_ = true;
};

template <typename Self>
Self& RecordBuilder<Self>::At(std::uint8_t x, std::uint8_t y) {
    Set(game::ObjRecord::kX, x);
    return Set(game::ObjRecord::kY, y);
}

template <typename Self>
Self& RecordBuilder<Self>::PlaceState(std::uint8_t state) {
    return Set(game::ObjRecord::kPlaceState, state);
}

template <typename Self>
Self& RecordBuilder<Self>::SubState(std::uint8_t state) {
    return Set(game::ObjRecord::kSubState, state);
}

template <typename Self>
Self& RecordBuilder<Self>::WithExtRecord() {
    const std::uint32_t index = (record_ - game_->ObjTable()) / game::ObjTable::kRecordSize;
    return Set(game::ObjRecord::kExtAddress, game_->ExtRecord(index).Value());
}

template <typename Self>
template <game::GameScalar T>
Self& RecordBuilder<Self>::Set(game::ObjField<T> field, std::int64_t value) {
    game_->Mem().Set(record_ + field, value);
    return Me();
}

}  // namespace sim
