#include "game/patches/chr_patches.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "app/memory/patch_writers.h"
#include "support/attached_game.h"

using namespace game;

namespace {

using ChrPatches = sim::AttachedGameTest;

TEST_F(ChrPatches, FirstStaffFamilyKinds) {
    struct Case {
        const char* name;
        std::function<void()> patch;
        std::vector<Write> expected;
    };
    const Case cases[] = {
        {"three kinds", [] { PatchChr27525(357, 360, 1400); },
         {{0x27525, {0x01, 0x65}}, {0x27540, {0x01, 0x68}}, {0x27551, {0x05, 0x78}}}},
        {"keep and restore", [] { PatchChr27525(5, KeepValue, RestoreValue); },
         {{0x27525, {0x00, 0x05}}, {0x27551, Pristine(0x27551, 2)}}},
        {"three empty lists", [] { PatchChr27525Random({}, {}, {}); },
         {{0x27525, {0, 0}}, {0x27540, {0, 0}}, {0x27551, {0, 0}}}},
        {"one kind", [] { PatchChr27525Random({}, {360}, {361, 361}); },
         {{0x27525, {0, 0}}, {0x27540, {0x01, 0x68}}, {0x27551, {0x01, 0x69}}}},
        {"level 1 only", [] { PatchChr27525Level1({360}); }, {{0x27525, {0x01, 0x68}}}},
        {"level 2 only", [] { PatchChr27540Level2({}); }, {{0x27540, {0, 0}}}},
        {"the rest only", [] { PatchChr27551Level3({RestoreValue}); }, {{0x27551, Pristine(0x27551, 2)}}},
    };
    for (const Case& c : cases) {
        // The draws must not matter: several of them.
        for (int i = 0; i < 5; ++i) {
            game.ClearWriteLog();
            c.patch();
            EXPECT_EQ(BlockWrites(), c.expected) << c.name;
        }
    }
}

TEST_F(ChrPatches, RandomPickTakesAnElementOfItsList) {
    std::vector<int> seen;
    for (int i = 0; i < 100; ++i) {
        game.ClearWriteLog();
        PatchChr27551Level3({7, 8, 9});
        const std::vector<Write> writes = BlockWrites();
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].first, 0x27551u);
        seen.push_back(writes[0].second.at(1));
    }
    for (const int kind : {7, 8, 9}) EXPECT_NE(std::count(seen.begin(), seen.end(), kind), 0) << kind;
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](int kind) { return kind < 7 || kind > 9; }), 0);
}

}  // namespace
