/*
 * Turns some new items into technique books and, in the Daraku class, takes techniques away as the
 * hero advances. ChangeHigi adds up losses from floor starts and level gains, clears that many
 * random flags in the snapshot, then writes the differences to the game; lastLevel carries the
 * counted level between calls.
 */
#include "hacks/skill/skill_master.h"

#include <cstdint>

#include "game/data/higi.h"
#include "game/memory/game_memory.h"
#include "game/patches/main_module_patches.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "hack/item_rules.h"

namespace hacks {

namespace skill_master_rows {

// The MAIN value the three classes set at each floor start.
inline constexpr std::uint8_t kMainAEBCValue = 12;

// New items: odds in 256 of becoming a book, and of that book being the scroll instead.
inline constexpr std::uint32_t kBookOdds = 60;
inline constexpr std::uint32_t kScrollOdds = 6;
inline constexpr std::uint16_t kScrollInsteadOfBook = 194;
inline constexpr int kRandomBook = -1;

// Losses stop at this many techniques.
inline constexpr int kKeptTechniques = 10;
// Draws pick among 256 .. 256 + this - 1.
inline constexpr std::uint32_t kDrawnTechniques = 77;

}  // namespace skill_master_rows

VeyraHackSkillMaster::Mask VeyraHackSkillMaster::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace skill_master_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    // The scroll draw is nested in the book draw, so a replaceable item becomes the scroll in
    // 60/256 * 6/256 of cases, about 0.5%.
    if (hack::IsReplaceableItem(obj) && game::ByteDrawBelow(kBookOdds)) {
        game::ChangeItemKind(obj, game::ByteDrawBelow(kScrollOdds) ? kScrollInsteadOfBook
                                                                   : game::HigiBookKindByIndex(kRandomBook));
    }
    return game::WriteBack::kWholeRecord;
}

void VeyraHackSkillMaster::Cds1Higi() { game::PatchMainAEBC(skill_master_rows::kMainAEBCValue); }

void VeyraHackSkillMasterDaraku::ChangeHigi() {
    using namespace skill_master_rows;
    hacks::SetAllHigiAtStart();
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Requiring a different previous turn count keeps a repeated call during turn 1 from charging
    // the floor twice.
    const bool firstTurnOfFloor = snapshot.currentFloor >= 2 && snapshot.floorTurns == 1 &&
                                  snapshot.previousFloorTurns != 1;
    int losses = firstTurnOfFloor ? 1 : 0;
    const std::uint32_t level = snapshot.hero.level;
    // Back at level 1 counting restarts; after any smaller drop lastLevel stays, so regained
    // levels cost nothing.
    if (level == 1) lastLevel = 1;
    if (level > lastLevel) {
        losses += static_cast<int>(level - lastLevel);
        lastLevel = level;
    }
    if (losses == 0) return;
    game::HigiFlags& flags = snapshot.higiFlags;
    const game::HigiFlags before = flags;
    const int held = game::CountHigiFlags(flags);
    // With 12 held and 3 losses, only 2 are taken. At ten or fewer the result is zero or negative
    // and the loop is skipped.
    if (held - losses < kKeptTechniques) losses = held - kKeptTechniques;
    for (int k = 0; k < losses; ++k) {
        std::uint16_t id = 0;
        // Redraws until a technique still held comes up, so each pass removes a different one.
        do {
            id = static_cast<std::uint16_t>(game::kFirstFlaggedHigi + game::GetRandomBelow(kDrawnTechniques));
        } while (!game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kTest));
        game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kClear);
    }
    game::WriteDifferingRuns(game::kHigiFlags.address, before, flags);
}

}  // namespace hacks
