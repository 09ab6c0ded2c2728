/*
 * Checks that three item-message patches write an exact, ordered list of bytes into the data block
 * when switched on and put the original bytes back when switched off. Each table row holds a
 * patch, its two arguments and both expected results; one loop runs the patch and compares the
 * fixture's log. On must run before off within a row, because off is judged by what it undoes.
 */
#include "game/patches/item_text_patches.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/attached_game.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
// As the fixture logs writes: data-block offset, bytes.
using Write = std::pair<std::uint32_t, Bytes>;
using ItemTextPatches = sim::AttachedGameTest;

// Shift-JIS, each with its NUL.
const Bytes kEquipRefusalText = {0x91, 0x95, 0x92, 0x85, 0x82, 0xC5, 0x82, 0xAB, 0x82, 0xC8, 0x82, 0xA2, 0x81, 0x49,
                                 0x81, 0x40, 0x81, 0x40, 0x81, 0x40, 0x81, 0x40, 0x81, 0x40, 0x81, 0x40, 0x00};
const Bytes kTransformRefusalText = {0x95, 0x73, 0x8E, 0x76, 0x8B, 0x63, 0x82, 0xC8, 0x97, 0xCD, 0x82, 0xC5, 0x95, 0xCF,
                                     0x90, 0x67, 0x82, 0xC5, 0x82, 0xAB, 0x82, 0xC8, 0x82, 0xA2, 0x81, 0x49, 0x00};
// Four trailing 0x81 0x40 pairs bring this text to 30 bytes plus its NUL, and six such pairs bring
// the equip text to 26; the transform text fills 26 without them. Switching on writes the NUL too,
// while the restore lengths below leave it out.
const Bytes kBraceletSwapText = {0x98, 0x72, 0x97, 0xD6, 0x82, 0xF0, 0x82, 0xC2, 0x82, 0xAF, 0x82,
                                 0xA9, 0x82, 0xA6, 0x82, 0xDC, 0x82, 0xB7, 0x82, 0xA9, 0x81, 0x48,
                                 0x81, 0x40, 0x81, 0x40, 0x81, 0x40, 0x81, 0x40, 0x00};

struct TextCase {
    const char* name;
    std::function<void(int)> patch;
    int on;
    int off;
    // Compared as a whole vector, so a right write in the wrong order also fails.
    std::vector<Write> onWrites;
    // (offset, length) of each range put back, in order.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> restored;
};

// The patches read their argument differently: -5 switches the equip refusal on, but 2 switches
// the bracelet prompt off.
std::vector<TextCase> TextCases() {
    return {
        {"equip refusal", PatchItemEquipRefusal, 1, 0,
         {{0x85EF0, Bytes(8, 0x06)}, {0x85F32, kEquipRefusalText}},
         {{0x85EF0, 8}, {0x85F32, 26}}},
        {"equip refusal, any non-zero", PatchItemEquipRefusal, -5, 0,
         {{0x85EF0, Bytes(8, 0x06)}, {0x85F32, kEquipRefusalText}},
         {{0x85EF0, 8}, {0x85F32, 26}}},
        {"transform refusal", PatchItemTransformRefusal, 1, 0,
         {{0x859CD, Bytes(8, 0x06)}, {0x85BD3, Bytes(11, 0x06)}, {0x85A0F, kTransformRefusalText}},
         {{0x859CD, 8}, {0x85BD3, 11}, {0x85A0F, 26}}},
        {"bracelet swap prompt", PatchCampBraceletSwapPrompt, 1, 0,
         {{0xB3C52, {0x01}}, {0xB3CD2, Bytes(14, 0x06)}, {0xB3CF2, Bytes(12, 0x06)}, {0xB3C86, kBraceletSwapText}},
         {{0xB3C52, 1}, {0xB3CD2, 14}, {0xB3CF2, 12}, {0xB3C86, 30}}},
        {"bracelet swap prompt, 2 is off", PatchCampBraceletSwapPrompt, 1, 2,
         {{0xB3C52, {0x01}}, {0xB3CD2, Bytes(14, 0x06)}, {0xB3CF2, Bytes(12, 0x06)}, {0xB3C86, kBraceletSwapText}},
         {{0xB3C52, 1}, {0xB3CD2, 14}, {0xB3CF2, 12}, {0xB3C86, 30}}},
    };
}

TEST_F(ItemTextPatches, OnWritesNoOpsAndTheTextOffPutsThePristineBytesBack) {
    for (const TextCase& c : TextCases()) {
        game.ClearWriteLog();
        c.patch(c.on);
        EXPECT_EQ(BlockWrites(), c.onWrites) << c.name;

        game.ClearWriteLog();
        c.patch(c.off);
        std::vector<Write> restores;
        for (const auto& [offset, length] : c.restored) {
            restores.emplace_back(offset, Pristine(offset, length));
            EXPECT_EQ(Mem().Bytes(Block() + offset, length), Pristine(offset, length)) << c.name;
        }
        EXPECT_EQ(BlockWrites(), restores) << c.name;
        // The message's NUL is the game's own and stays.
        const auto [message, length] = c.restored.back();
        // `back()` relies on the message being the last range of each row. For the equip text the
        // address is 0x85F32 + 26 = 0x85F4C.
        EXPECT_EQ(Mem().U8(Block() + message + length), 0) << c.name;
    }
}

}  // namespace
