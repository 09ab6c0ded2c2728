/*
 * Lays out a game's memory image in a simulated process and lets tests edit it record by record.
 * Build maps the regions, stores the root pointer and the data block address, marks the records
 * and returns a Game, which holds just a host pointer and a pid, so the host must outlive it.
 * Table, record and work area addresses are worked out again at each call from the root pointer in
 * that memory. The builders write straight to process memory, not through a handle, so their edits
 * stay out of the write log.
 */
#include "support/sim_game_builder.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "game/data/dungeon_block_table.h"
#include "game/floor/object_positions.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace sim {

ItemBuilder& ItemBuilder::Kind(std::uint16_t kind) { return Set(ItemRecord::kKind, kind); }

ItemBuilder& ItemBuilder::Number(std::int32_t number) { return Set(ItemRecord::kNumber, number); }

// Rewrites the whole slot array, so ids left from a longer earlier list are cleared: {7, 9} stores
// 7, 9 and zeros, with count 2. Too many ids throw before anything is written.
ItemBuilder& ItemBuilder::Seals(std::initializer_list<std::uint8_t> ids) {
    if (ids.size() > ItemRecord::kSealIds.kCount) throw std::invalid_argument("sim::ItemBuilder::Seals: too many");
    std::array<std::uint8_t, ItemRecord::kSealIds.kCount> slots{};
    std::copy(ids.begin(), ids.end(), slots.begin());
    SimGame().Mem().SetBytes(Address() + ItemRecord::kSealIds.Offset(), slots);
    return Set(ItemRecord::kSealCount, static_cast<std::int64_t>(ids.size()));
}

// Fills the slots from the first and then stores the count. Slots past the list keep what they
// held, so the count alone tells which entries are valid.
ItemBuilder& ItemBuilder::Contents(std::initializer_list<GameAddress> items) {
    std::size_t k = 0;
    for (const GameAddress item : items) Set(ItemRecord::kPotContents[k++], item.Value());
    return Set(ItemRecord::kPotCount, static_cast<std::int64_t>(items.size()));
}

// Changes the hero's inventory record, not the item's own, which is why it writes to memory
// directly: Set would write into the item.
ItemBuilder& ItemBuilder::InInventory(std::uint32_t row) {
    const GameAddress inventory = SimGame().Record(game::ObjTable::kHeroInventoryRecord);
    SimGame().Mem().Set(inventory + HeroInventoryRecord::kItems[row], Address().Value());
    return *this;
}

CharaBuilder& CharaBuilder::Species(std::uint16_t species) { return Set(CharaRecord::kSpecies, species); }

CharaBuilder& CharaBuilder::Level(std::uint16_t level) { return Set(CharaRecord::kLevel, level); }

CharaBuilder& CharaBuilder::Hp(std::uint16_t hp) { return Set(CharaRecord::kHp, hp); }

// Items beyond the last slot are dropped without an error, and a shorter list leaves the later
// slots as they were.
CharaBuilder& CharaBuilder::Holding(std::span<const GameAddress> items) {
    for (std::size_t k = 0; k < items.size() && k < CharaRecord::kHeldItems.kCount; ++k) {
        Set(CharaRecord::kHeldItems[k], items[k].Value());
    }
    return *this;
}

TrapBuilder& TrapBuilder::Kind(std::uint16_t kind) { return Set(TrapRecord::kKind, kind); }

TrapBuilder& TrapBuilder::Inactive() {
    // Reads the byte first so that its other bits survive. A later PlaceState call replaces the
    // whole byte and with it this bit.
    const GameAddress place = Address() + TrapRecord::kPlaceState.Offset();
    return Set(TrapRecord::kPlaceState, SimGame().Mem().U8(place) | TrapRecord::kInactive);
}

Game::Game(Host& host, std::uint32_t pid) : host_(&host), pid_(pid) {}

GameAddress Game::Root() {
    // A zero pointer is a valid scenario, a state not reachable yet. Build still maps the root
    // region at the default address then, so falling back to it keeps the record builders usable.
    const GameAddress root(Mem().Get(kRootPointer));
    return root.IsZero() ? kDefaultRoot : root;
}

GameAddress Game::ObjTable() { return Root() + GameRoot::kObjTableOffset; }

GameAddress Game::Record(std::uint32_t index) { return ObjRecordAddress(ObjTable(), index); }

GameAddress Game::WorkArea() { return ObjTable() + game::ObjTable::kWorkAreaOffset; }

GameAddress Game::DataBlock() { return GameAddress(Mem().Get(Root() + GameRoot::kDataBlock)); }

// Writes no type, unlike the builders below: Build has set it already, or has left it unset after
// NoHero.
CharaBuilder Game::Hero() { return CharaBuilder(*this, Record(game::ObjTable::kHeroRecord)); }

ItemBuilder Game::Item(std::uint32_t index) {
    ItemBuilder item(*this, Record(index));
    // Only the type word is written. A record used before keeps its other fields until the setters
    // replace them.
    item.Set(ObjRecord::kTypeWord, ObjType::kItem);
    return item;
}

CharaBuilder Game::Monster(std::uint32_t index, std::uint16_t species) {
    CharaBuilder monster(*this, Record(index));
    monster.Set(ObjRecord::kTypeWord, ObjType::kChara).Species(species);
    return monster;
}

TrapBuilder Game::Trap(std::uint32_t index, std::uint16_t kind) {
    TrapBuilder trap(*this, Record(index));
    trap.Set(ObjRecord::kTypeWord, ObjType::kTrapOrFloorState).Kind(kind);
    return trap;
}

// Floor states share their type with traps. Clearing the whole place state also removes an
// inactive bit left by an earlier use of the record.
TrapBuilder Game::FloorState(std::uint32_t index, std::uint16_t kind) { return Trap(index, kind).PlaceState(0); }

// Marks the type word and leaves the rest of the record, as a reader must tell a free record by
// the marker alone.
void Game::Free(std::uint32_t index) { Mem().Set(Record(index) + ObjRecord::kTypeWord, kFreeObjMarker); }

// The address depends on the layout at the time of the call, so set the layout before storing such
// addresses in records. Scattered, record 300 lies in region 300 % 8 = 4, at 0x06400000, in slot
// 300 / 8 = 37.
GameAddress Game::ExtRecord(std::uint32_t index) {
    if (extLayout_ == ExtLayout::kScattered) {
        // Record k in region k % 8, at slot k / 8 of it.
        const GameAddress region = kScatteredExtRecords + (index % kScatteredExtRegions) * kScatteredExtRegionStride;
        if (!Mem().IsMapped(region, 1)) {
            // The division rounds down, so one more slot makes room for the last records when the
            // count is no multiple of the region count.
            Mem().Map(region, (game::ObjTable::kRecordCount / kScatteredExtRegions + 1) * ObjExtLayout::kSize);
        }
        return region + (index / kScatteredExtRegions) * ObjExtLayout::kSize;
    }
    if (!Mem().IsMapped(kDefaultExtRecords, 1)) {
        Mem().Map(kDefaultExtRecords, game::ObjTable::kRecordCount * ObjExtLayout::kSize);
    }
    return kDefaultExtRecords + index * ObjExtLayout::kSize;
}

GameAddress Game::PositionNode(std::uint32_t slot) {
    return ObjTable() + GameWorkArea::kPositionNodes.Offset() + slot * PositionNodeLayout::kSize;
}

void Game::SetPositionNode(std::uint32_t slot, GameAddress object, std::uint32_t next, std::uint32_t previous) {
    const GameAddress node = PositionNode(slot);
    Mem().Set(node + game::PositionNode::kObject, object.Value());
    Mem().Set(node + game::PositionNode::kNext, next);
    Mem().Set(node + game::PositionNode::kPrevious, previous);
}

GameAddress Game::PositionHead(std::uint8_t bucket) {
    return ObjTable() + GameWorkArea::kPositionHeads[bucket].Offset();
}

// Writes the listed nodes and the bucket head, nothing else. With objects in slots 5 and 9, the
// head points at node 5, node 5 at node 9, and node 9 has next 0; backwards, node 9 points at node
// 5.
void Game::ChainPositionNodes(std::uint8_t x, std::uint8_t y,
                              const std::vector<std::pair<GameAddress, std::uint32_t>>& nodes) {
    const GameAddress head = PositionHead(PositionBucketOf(x, y));
    // The first node has no predecessor: it holds the head's own address plus a mark instead of
    // zero.
    std::uint32_t previous = (head + game::PositionNode::kFirstMark).Value();
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const std::uint32_t next = k + 1 < nodes.size() ? PositionNode(nodes[k + 1].second).Value() : 0;
        SetPositionNode(nodes[k].second, nodes[k].first, next, previous);
        previous = PositionNode(nodes[k].second).Value();
    }
    Mem().SetU32(head, nodes.empty() ? 0 : PositionNode(nodes.front().second).Value());
}

void Game::PlaceDungeonBlock(std::uint8_t type, GameAddress address) {
    const DungeonBlockEntry* entry = FindDungeonBlockEntry(type);
    // Checked before memory is touched, so a bad type leaves the current dungeon as it was.
    if (entry == nullptr) {
        throw std::invalid_argument("sim::Game::PlaceDungeonBlock: type without a block");
    }
    PlaceDungeonBytes(type, std::span<const std::uint8_t>(SyntheticResource()).subspan(entry->offset, entry->size),
                      address);
}

void Game::PlaceDungeonBytes(std::uint8_t type, std::span<const std::uint8_t> block, GameAddress address) {
    // Removes the block of an earlier call at this address, so that a new one of another size can
    // take its place.
    Mem().Unmap(address);
    Mem().Map(address, block);
    const GameAddress dungeonState = Record(game::ObjTable::kDungeonStateRecord);
    Mem().Set(dungeonState + DungeonStateRecord::kDungeonBlock, address.Value());
    Mem().Set(dungeonState + DungeonStateRecord::kDungeonType, type);
}

void Game::EnterDungeon(std::uint8_t type, std::uint16_t floor, int floorIndex) {
    // A type without a block is allowed here: the pointer to the former block then stays, and the
    // type is written below in either case.
    if (FindDungeonBlockEntry(type) != nullptr) PlaceDungeonBlock(type);
    const GameAddress dungeonState = Record(game::ObjTable::kDungeonStateRecord);
    Mem().Set(dungeonState + DungeonStateRecord::kDungeonType, type);
    Mem().Set(dungeonState + DungeonStateRecord::kCurrentFloor, floor);
    // A negative index means not given: (2, 5) stores 5 as floor and index, while (5, 12, 13)
    // stores 12 and 13.
    Mem().Set(dungeonState + DungeonStateRecord::kFloorIndex, floorIndex < 0 ? floor : floorIndex);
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

GameBuilder& GameBuilder::Root(GameAddress address) {
    root_ = address;
    return *this;
}

GameBuilder& GameBuilder::DataBlock(GameAddress address) {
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
        // The default pid 4242 gives 67873 to 67876.
        host.AddThread(pid_, pid_ * 16 + static_cast<std::uint32_t>(k));
    }

    Memory& memory = process.memory;
    memory.Map(kStaticRegion, kStaticRegionSize);
    memory.Map(kFlagPage, kFlagPageSize);
    const GameAddress root = root_.IsZero() ? kDefaultRoot : root_;
    memory.Map(root, kRootRegionSize);
    // Stores the requested value, not the fallback: with Root(0) the region is mapped but the
    // pointer stays 0.
    memory.Set(kRootPointer, root_.Value());

    const auto& resource = SyntheticResource();
    memory.Map(dataBlock_, std::span<const std::uint8_t>(resource).first(kMasterBlockSize));
    memory.Set(root + GameRoot::kDataBlock, dataBlock_.Value());

    // Made only after the root pointer is in memory, because the record addresses used below are
    // derived from it.
    Game game(host, pid_);
    for (std::uint32_t k = 0; k < game::ObjTable::kRecordCount; ++k) {
        // These three records have fixed roles and must not carry the free marker, even when there
        // is to be no hero.
        if (k != game::ObjTable::kHeroRecord && k != game::ObjTable::kHeroInventoryRecord &&
            k != game::ObjTable::kDungeonStateRecord) {
            game.Free(k);
        }
    }
    if (hero_) game.Hero().Set(ObjRecord::kType, ObjType::kChara).Species(CharaRecord::kHeroSpecies);
    memory.Set(game.Record(game::ObjTable::kDungeonStateRecord) + ObjRecord::kType, ObjType::kDungeonState);

    if (window_) {
        host.AddWindow(platform::WindowEntry{windowHandle_, pid_, windowTitle_, windowRect_});
    }
    return game;
}

}  // namespace sim
