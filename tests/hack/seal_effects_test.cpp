/*
 * Checks that UpdateSealEffect rewrites game memory for seal 5 from the equipped items' seals, a
 * threshold and a status word, and that seal 72's threshold is kept in the hack context. Both
 * tests put state in the snapshot or the context first, then read back the bytes written.
 */
#include "hack/seal_effects.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "support/attached_game.h"

using namespace game;
using namespace hack;

namespace {

using SealEffects = sim::AttachedGameTest;

// Seal 5's 11-byte site answering n.
std::vector<std::uint8_t> Answer(std::uint8_t n) { return {0x1F, 0x80, 0x01, 0x00, n, 6, 6, 6, 6, 6, 6}; }

TEST_F(SealEffects, OnFromTheThresholdAndOffWhileTheStatusRuns) {
    TheGameSnapshot().equippedItems[0] = game.Item(300).Kind(5).Seals({5, 5}).Address();
    TheGameSnapshot().equippedItems[1] = game.Item(301).Kind(50).Seals({5}).Address();
    struct Case {
        int threshold;
        std::uint16_t status;
        std::uint8_t answer;
    };
    // The items carry 2 + 1 = 3 copies of seal 5, so thresholds 3 and 1 are met and 4 is not. The
    // last two rows reach their thresholds too, but a nonzero status forces the answer to 0.
    const Case cases[] = {{3, 0, 1}, {4, 0, 0}, {1, 0, 1}, {3, 2, 0}, {0, 1, 0}};
    for (const Case& c : cases) {
        TheGameSnapshot().record2Word432 = c.status;
        UpdateSealEffect(5, c.threshold);
        EXPECT_EQ(Mem().Bytes(Block() + 0x5A17, 11), Answer(c.answer)) << c.threshold << " " << c.status;
        EXPECT_EQ(Mem().Bytes(Block() + 0x82164 + 3, 2), (std::vector<std::uint8_t>{0, c.answer}));
    }
    EXPECT_EQ(TheHackContext().seal72Value, 1);
}

TEST_F(SealEffects, Seal72SetsTheShieldAttackThreshold) {
    UpdateSealEffect(72, 3);
    EXPECT_EQ(TheHackContext().seal72Value, 3);
    EXPECT_EQ(Mem().Bytes(Block() + 0xCD1A2 + 3, 2), (std::vector<std::uint8_t>{0, 0}));
}

}  // namespace
