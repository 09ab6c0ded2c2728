/*
 * Checks how a trap kind gets its name: the hack set as currentHack is asked first, provided it
 * runs in the present dungeon, and the game's own name is used when it has none to give. The tests
 * go from the inside out, from the texts of one CustomTrap through the search over a hack's traps
 * to TrapNameWithCustomOf on a simulated game.
 */
#include "hack/core/trap_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/snapshot/game_snapshot.h"
#include "hack/core/custom_trap.h"
#include "hack/core/hack_context.h"
#include "hack/core/veyra_hack.h"
#include "support/attached_game.h"
#include "support/synthetic_trapdata.h"

using namespace hack;

namespace {

class EveryDungeonHack : public VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
};

// Text 1 is filled as well, so that a lookup of the wrong text returns "other text" and fails.
std::unique_ptr<CustomTrap> TrapNamed(std::string name) {
    auto trap = std::make_unique<CustomTrap>();
    trap->SetText(CustomTrap::kNameText, std::move(name));
    trap->SetText(1, "other text");
    return trap;
}

TEST(CustomTrap, TextTable) {
    CustomTrap trap;
    EXPECT_EQ(trap.Text(CustomTrap::kNameText), "");
    trap.SetText(CustomTrap::kNameText, "罠");
    EXPECT_EQ(trap.Text(CustomTrap::kNameText), "罠");
    EXPECT_EQ(trap.Text(8193), "");
}

TEST(VeyraHack, GetCustomTrapNameTakesTheFirstNamedTrapOfTheKind) {
    VeyraHack hack;
    EXPECT_EQ(hack.GetCustomTrapName(5), "");
    hack.AddOriginalTrap(TrapNamed(""), 5, {1, 9999});
    hack.AddOriginalTrap(TrapNamed("階段"), 22, {1, 3});
    hack.AddOriginalTrap(TrapNamed("二番目"), 5, {20, 30});  // floors play no part
    hack.AddOriginalTrap(TrapNamed("三番目"), 5, {1, 9999});
    // A null trap is not stored, so the five calls leave four traps.
    hack.AddOriginalTrap(nullptr, 6, {1, 9999});
    EXPECT_EQ(hack.GetCustomTrapName(5), "二番目");
    EXPECT_EQ(hack.GetCustomTrapName(22), "階段");
    EXPECT_EQ(hack.GetCustomTrapName(6), "");
    EXPECT_EQ(hack.OriginalTraps().size(), 4u);
}

using TrapNames = sim::AttachedGameTest;

TEST_F(TrapNames, TheGamesNameUnlessTheRunningHackNamesTheKind) {
    EXPECT_EQ(TrapNameWithCustomOf(5), sim::SyntheticTrapName(5));
    EXPECT_EQ(TrapNameWithCustomOf(22), "");
    EXPECT_EQ(TrapNameWithCustomOf(24), "");
    EXPECT_EQ(TrapNameWithCustomOf(3), "");
    EXPECT_EQ(TrapNameWithCustomOf(40), "");

    EveryDungeonHack hack;
    hack.AddOriginalTrap(TrapNamed("金の階段"), 22, {1, 9999});
    // An unnamed custom trap does not hide the game's name for kind 5, while kind 22, which has no
    // name in the game, gets the custom one.
    hack.AddOriginalTrap(TrapNamed(""), 5, {1, 9999});
    TheHackContext().currentHack = &hack;
    EXPECT_EQ(TrapNameWithCustomOf(22), "金の階段");
    EXPECT_EQ(TrapNameWithCustomOf(5), sim::SyntheticTrapName(5));
    EXPECT_EQ(TrapNameWithCustomOf(40), "");

    // A hack that does not run in this dungeon type names nothing.
    VeyraHack other;
    other.AddOriginalTrap(TrapNamed("金の階段"), 22, {1, 9999});
    TheHackContext().currentHack = &other;
    EXPECT_EQ(TrapNameWithCustomOf(22), "");
    // The context is global and both hacks are locals of this test, so the pointer must not
    // outlast them.
    TheHackContext().currentHack = nullptr;
}

}  // namespace
