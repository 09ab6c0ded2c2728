/*
 * Compares two questions about the selected hack and the current dungeon: whether the driver runs
 * the hack there, and whether the hack itself accepts the dungeon type. Each case puts a hack into
 * the shared context and a type into the shared snapshot, then calls both functions, which take no
 * arguments and read that state.
 */
#include "hack/hack_in_dungeon.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"

namespace {

constexpr std::uint8_t kPlayed = 7;
constexpr std::uint8_t kUnplayed = 8;

class DungeonSevenHack : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t dungeonType) const override { return dungeonType == kPlayed; }
};

// Its yes covers kEveryHackDungeonType as well, so both answers are true there, while
// DungeonSevenHack runs in that type without accepting it.
class AnyDungeonHack : public hack::VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
};

enum class Selected { kNone, kBase, kDungeonSeven, kAnyDungeon };

// The driver runs a selected hack in the dungeon type of every hack too; the
// other test counts that type only when the hack accepts it.
TEST(HackInDungeon, TheDriverAloneCountsTheDungeonTypeOfEveryHack) {
    struct Case {
        Selected selected;
        std::uint8_t type;
        bool runs;
        bool accepts;
    };
    const Case cases[] = {
        {Selected::kNone, hack::kEveryHackDungeonType, false, false},
        {Selected::kNone, kPlayed, false, false},
        {Selected::kNone, kUnplayed, false, false},
        {Selected::kBase, hack::kEveryHackDungeonType, true, false},
        {Selected::kBase, kPlayed, false, false},
        {Selected::kDungeonSeven, hack::kEveryHackDungeonType, true, false},
        {Selected::kDungeonSeven, kPlayed, true, true},
        {Selected::kDungeonSeven, kUnplayed, false, false},
        {Selected::kAnyDungeon, hack::kEveryHackDungeonType, true, true},
    };
    for (const Case& c : cases) {
        std::unique_ptr<hack::VeyraHack>& current = hack::TheHackContext().hack;
        // Drops the hack of the previous case, which also leaves the context empty for kNone.
        current.reset();
        if (c.selected == Selected::kBase) current = std::make_unique<hack::VeyraHack>();
        if (c.selected == Selected::kDungeonSeven) current = std::make_unique<DungeonSevenHack>();
        if (c.selected == Selected::kAnyDungeon) current = std::make_unique<AnyDungeonHack>();
        game::TheGameSnapshot().dungeonType = c.type;
        // An enum class cannot be streamed, so the failure message gets a number. The type is
        // widened for the same message, because a byte would print as a character.
        const int selected = static_cast<int>(c.selected);
        EXPECT_EQ(hack::HackRunsInDungeon(), c.runs) << selected << " in " << int{c.type};
        EXPECT_EQ(hack::HackAcceptsDungeon(), c.accepts) << selected << " in " << int{c.type};
    }
}

}  // namespace
