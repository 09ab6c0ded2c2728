#pragma once

// A scope that gathers the game writes of a batch (a floor start) and makes
// them at its end, only where the bytes differ from what the game held. While
// the outermost scope lives, a write goes into a staged image of the pages it
// touches and changes the image alone; reads see the image. A page the
// tick's view holds is taken from it when first written; the others are
// read from the game in one call: at the first read that needs a byte the
// scope did not write, or at the end. When the scope ends, every staged page
// is written as its runs of differing bytes, runs close together joined
// (WriteDifferingRuns, kBatchRunJoinGap), so a value written twice costs one
// write and a value the game holds costs none. The written bytes of a page
// that cannot be read are written at the end as they are.
//
//   void VeyraHack::Start() {
//       const game::StagedWrites staged;   // the floor start's writes, staged
//       ...
//   }                                      // written here, the differences alone

#include <cstdint>

#include "game/memory/game_address.h"

namespace game {

class StagedWrites {
public:
    // Stages writes when it is the outermost scope and a game is attached (open
    // handle); does nothing otherwise. Only while the game is frozen.
    StagedWrites();
    // The outermost scope writes what differs.
    ~StagedWrites();
    StagedWrites(const StagedWrites&) = delete;
    StagedWrites& operator=(const StagedWrites&) = delete;
};

// Inside an open scope, a span of writes that go to the game at once (the
// staged image takes them too), for a caller that must know whether the game
// took a write. Does nothing outside a scope.
//
//   const game::ImmediateWrites immediate;
//   if (WriteState()) changed = false;   // false when the game refused it
class ImmediateWrites {
public:
    ImmediateWrites();
    ~ImmediateWrites();
    ImmediateWrites(const ImmediateWrites&) = delete;
    ImmediateWrites& operator=(const ImmediateWrites&) = delete;
};

// For the game reads and writes (game_memory.cpp) only.
// True when an open scope took the write into its image; false when it goes
// to the game.
bool StageWrite(GameAddress address, const void* buffer, std::uint32_t size);
// A write made in the game while a scope is open: the image takes it too.
void WriteThroughStagedWrites(GameAddress address, const void* buffer, std::uint32_t size);
// True, with `buffer` filled, when the read lies wholly inside the image.
bool ReadFromStagedWrites(GameAddress address, void* buffer, std::uint32_t size);
// Puts the image's bytes over the parts of a read from the game that it holds.
void OverlayStagedWrites(GameAddress address, void* buffer, std::uint32_t size);

}  // namespace game
