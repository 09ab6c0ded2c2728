#pragma once

// Patches of a family's entry in the game's monster status table, so that
// every monster of the family the game creates afterwards takes them. The
// entry's layout is always read from the pristine copy; writes go to the
// game's block. Restoring the block undoes them.
//
// Monster type ids (1-505) name the family and level through the monster
// index table. A family without level records (173 and above) is refused.

#include <cstdint>

namespace game {

// Routine ids that make the upper levels share level 1's record.
inline constexpr std::uint16_t kShareLevel2Routine = 2349;
inline constexpr std::uint16_t kShareLevels2To3Routine = 2350;
inline constexpr std::uint16_t kShareLevels2To4Routine = 2351;

// Writes the source's status record over the target's level record (not
// when they are the same id), points the level slots that `routine` shares
// at level 1, then the target's look, header byte +8, routine word +18 and
// the name "Hack". False, with nothing written, while the block's address is
// unknown or when either type has no level record.
bool ReplaceMonsterData(int targetId, std::uint16_t look, std::uint8_t headerByte8, std::uint16_t routine,
                        int sourceId);

// Levels 2 up to `levels` (at most 4) take level 1's record; the record is
// renamed "Hack". False as above.
bool ShareMonsterLevel1Block(int monsterId, std::uint16_t levels);

// The family's table word points at the block offset `dataOffset` (family 0
// for an id the index table lacks).
void RedirectMonsterEntry(int monsterId, std::uint32_t dataOffset);

}  // namespace game
