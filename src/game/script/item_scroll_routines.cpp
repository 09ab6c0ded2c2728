/*
 * Assembles the script routine behind two technique scrolls from small token fragments and links
 * it into the ITEM bank. Both public writers go through WriteScrollRoutine, which joins the
 * fragments in execution order and varies only in the level-up block. Skips inside the fragments
 * are fixed byte counts, so a fragment cannot change length without its skip.
 */
#include "game/script/item_scroll_routines.h"

#include "game/script/item_fragments.h"
#include "game/script/token_run.h"

namespace game {

namespace {

constexpr std::uint32_t kCode816EC = 0x816EC;
constexpr std::uint32_t kCode76798 = 0x76798;
constexpr std::uint32_t kCode76879 = 0x76879;
constexpr std::uint32_t kCode7DAE1 = 0x7DAE1;

enum class LevelUp : bool { kWithout, kWith };

void WriteScrollRoutine(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value, LevelUp levelUp) {
    TokenRun run;
    run.Add(BuildItemScrollPrologue()).Add(BuildItemCall76798(0xB801));
    if (levelUp == LevelUp::kWith) run.Add(BuildItemLevelUpBlock());
    run.Add(BuildItemSetVariable(variable, static_cast<std::uint8_t>(value)));
    // The skip of 3 is the length of 1E 00 00: a 0x7DAE1 test that skips ends on 1E 00 01, one
    // that falls through on 1E 00 00.
    run.Add(BuildItemCall7DAE1Test(3)).Add(BuildItemReturn0ThenValue(1));
    LinkScriptRoutine(run.Done(), kItemBank, routineId);
}

}  // namespace

ScriptTokens BuildItemScrollPrologue() {
    // 0x16 is 22: 3 bytes for the displacement and FF, 16 for the call, 3 for 1E 00 01.
    return {0x15, 0x00, 0xB8, 0x03, 0x41, 0x16, 0x00, 0xFF,
            0x1A, 0x88, 0x00, 0x7D, kCode816EC, kCode816EC, kCode816EC, 0x04, 0xB8, 0x00, 0xB8, 0x01, 0xB8, 0x02,
            0xB8, 0x03,
            0x1E, 0x00, 0x01};
}

ScriptTokens BuildItemCall76798(std::uint16_t operand) {
    TokenRun run{0x1A, 0x88, 0x00, 0x7D, kCode76798, kCode76798, kCode76798, 0x02};
    run.HiLo(operand).Add({0x00, 0x01});
    return run.Add({0x1A, 0x88, 0x00, 0x7D, kCode76879, kCode76879, kCode76879, 0x00}).Done();
}

ScriptTokens BuildItemCall7DAE1Test(std::uint8_t skip) {
    TokenRun run{0x1A, 0x80, 0x01, 0x7D, kCode7DAE1, kCode7DAE1, kCode7DAE1, 0x00, 0x15, 0x01, 0x80, 0x01, 0x41};
    return run.LoHi(skip + 3u).Add({0xFF}).Done();
}

ScriptTokens BuildItemFlag400ASetCmd() {
    return {0x15, 0x01, 0x40, 0x0A, 0x41, 0x11, 0x00, 0xFF,
            0x1A, 0x88, 0x00, 0x33, 0x00, 0x4F, 0x9D, 0x10, 0x01, 0x97, 0xFF,
            0x1E, 0x00, 0x00};
}

ScriptTokens BuildItemReturn0ThenValue(std::uint8_t value) { return {0x1E, 0x00, 0x00, 0x1E, 0x00, value}; }

ScriptTokens BuildItemCmd107ATest(std::uint8_t value) {
    // The fixed skip 0x3F is 63, of which 3 are the displacement and FF, so the caller must append
    // the 60 bytes that a skipping test passes over.
    return {0x1A, 0x88, 0x00, 0x33, 0x00, 0x4F, 0x7A, 0x10, 0x02, 0x00, 0x00, 0x00, value,
            0x1A, 0x88, 0x01, 0x34, 0x00, value, 0x46, 0x0E, 0x01, 0x00, 0x01,
            0x15, 0x10, 0x88, 0x01, 0x00, 0x00, 0x41, 0x3F, 0x00, 0xFF};
}

void WriteScrollBubbleRoutine(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value) {
    WriteScrollRoutine(routineId, variable, value, LevelUp::kWithout);
}

void WriteScrollTenshokuRoutine(std::uint16_t routineId, std::uint16_t variable, std::uint16_t value) {
    WriteScrollRoutine(routineId, variable, value, LevelUp::kWith);
}

}  // namespace game
