#pragma once

// A view of the attached game's object table for one frozen tick. While a
// scope is alive, every game read lying wholly inside the table or the work
// area after it is served from one read of both, made at the first such
// read. Once the table is held, the extension records its records point at
// (those apart from the table) are served the same way, all from one read of
// many ranges made at the first read of one (records lying close together
// make one range); a record that cannot be read is read from the game. A
// range of the master data block that a reader asks for is served the same
// way, and so is each fixed range a reader names (HoldGameRanges); those
// asked for before the table's first read come in the same call. Any other
// read, or one straddling a held range's end, goes to the game. Every write
// the game accepts updates the view where it overlaps a held range, so the
// view stays what the game holds. A range that cannot be read at once is read
// directly, as without a scope. The buffers are kept from scope to scope.
//
// The tick holds one scope from the freeze to the release
// (game/attach/game_tick_guard.h); scopes opened inside it share it.
//
//   void VeyraHack::Update() {
//       game::ObjTableView view;   // the scans, the pass and the hooks share one read
//       ...
//   }                              // outside the tick's scope, reads go to the game again

#include <cstdint>
#include <optional>
#include <span>

#include "game/memory/game_address.h"

namespace game {

class ObjTableView {
public:
    // Serves reads when it is the outermost scope and a game is attached
    // (open handle, table address known); does nothing otherwise. Only while
    // the game is frozen.
    ObjTableView();
    ~ObjTableView();
    ObjTableView(const ObjTableView&) = delete;
    ObjTableView& operator=(const ObjTableView&) = delete;
};

// Inside a serving scope, reads wholly inside [start, start + size) of the
// master data block are served from one read of the range until the scope
// ends: made with the table's when asked for before the table is first
// read, else at the first read inside it. A few ranges are held at once.
// Does nothing outside a scope or for a range outside the block.
void HoldDataBlockRange(DataOffset start, std::uint32_t size);

// Inside a serving scope, reads wholly inside one of `ranges` are served from
// one read of that range, made at the first such read, until the scope ends.
// Does nothing outside a scope.
void HoldGameRanges(std::span<const GameRange> ranges);

// Inside a serving scope, a value that stays the same while the master data
// block's bytes do: nothing is written into the block and the scope goes on.
// Nothing outside a serving scope.
std::optional<std::uint64_t> HeldDataSerial();

// Inside a serving scope, a value that stays the same while no write goes
// into the object table, staged or not. Nothing outside a serving scope.
std::optional<std::uint64_t> HeldTableSerial();

// Inside a serving scope, where a search for a free object record from record
// `first` may start: at the record where an earlier search from `first`
// stopped (the free one it found, or its end when it found none), while no
// write since has put the free marker into a type word before it; else
// `first`. The searches of many new records in one tick so start where the
// last one ended.
std::uint32_t FreeRecordSearchStart(std::uint32_t first);
// A search from record `first` stopped at record `found`: the first free
// one, or the end of its range when none was free.
void NoteFreeRecordFound(std::uint32_t first, std::uint32_t found);

// For the game reads and writes (game_memory.cpp) only.
// True, with `buffer` filled, when an open view serves the read; false when
// it goes to the game.
bool ReadFromObjTableView(GameAddress address, void* buffer, std::uint32_t size);
// The same, served only from bytes the view read already: never reads the game.
bool ReadHeldFromObjTableView(GameAddress address, void* buffer, std::uint32_t size);
// Copies a write the game accepted into the view where it overlaps a held range.
void WriteThroughObjTableView(GameAddress address, const void* buffer, std::uint32_t size);
// A write on its way to the game, staged or not.
void NoteGameWriteForObjTableView(GameAddress address, const void* buffer, std::uint32_t size);

}  // namespace game
