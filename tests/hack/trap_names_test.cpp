/*
 * Checks how a trap kind gets its display name. A hack keeps a list of original traps with their
 * kinds, and the first one of the kind with a nonempty name wins. TrapNameWithCustomOf asks the
 * hack in the context first, provided that it can run in the current dungeon, and otherwise gives
 * the game's own name, which may be empty.
 */
#include "hack/trap_names.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hack/original_trap.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/synthetic_trapdata.h"

using namespace hack;

namespace {

// Accepts each dungeon type, so the dungeon check cannot hide the hack's names.
class EveryDungeonHack : public VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
};

// A trap whose definition is its name.
class NamedTrap : public OriginalTrap {
public:
    explicit NamedTrap(std::string name) : name_(std::move(name)) {}
    // Fills the texts here and not in the constructor, so the name exists only after SetTrapInfo
    // has run. The second text is there to show that the lookup takes the name entry.
    void SetTrapInfo() override {
        texts[TrapTextId::kName] = name_;
        texts[1] = "other text";
    }

private:
    std::string name_;
};

std::unique_ptr<OriginalTrap> TrapNamed(std::string name) { return std::make_unique<NamedTrap>(std::move(name)); }

TEST(VeyraHack, OriginalTrapNameTakesTheFirstNamedTrapOfTheKind) {
    VeyraHack hack;
    EXPECT_EQ(hack.OriginalTrapName(5), "");
    // The unnamed trap is registered first for kind 5, yet it is passed over and does not end the
    // search.
    hack.AddOriginalTrap(TrapNamed(""), 5, 1, 9999);
    hack.AddOriginalTrap(TrapNamed("階段"), 22, 1, 3);
    hack.AddOriginalTrap(TrapNamed("二番目"), 5, 20, 30);  // floors play no part
    hack.AddOriginalTrap(TrapNamed("三番目"), 5, 1, 9999);
    hack.AddOriginalTrap(nullptr, 6, 1, 9999);
    EXPECT_EQ(hack.OriginalTrapName(5), "二番目");
    EXPECT_EQ(hack.OriginalTrapName(22), "階段");
    EXPECT_EQ(hack.OriginalTrapName(6), "");
    // Five adds leave four entries because the null trap is refused, while the unnamed one is
    // kept.
    EXPECT_EQ(hack.OriginalTraps().size(), 4u);
}

using TrapNames = sim::AttachedGameTest;

TEST_F(TrapNames, TheGamesNameUnlessTheRunningHackNamesTheKind) {
    EXPECT_EQ(TrapNameWithCustomOf(5), sim::SyntheticTrapName(5));
    EXPECT_EQ(TrapNameWithCustomOf(22), "");
    EXPECT_EQ(TrapNameWithCustomOf(24), "");
    EXPECT_EQ(TrapNameWithCustomOf(3), "");
    EXPECT_EQ(TrapNameWithCustomOf(40), "");

    auto hack = std::make_unique<EveryDungeonHack>();
    hack->AddOriginalTrap(TrapNamed("金の階段"), 22, 1, 9999);
    hack->AddOriginalTrap(TrapNamed(""), 5, 1, 9999);
    TheHackContext().hack = std::move(hack);
    EXPECT_EQ(TrapNameWithCustomOf(22), "金の階段");
    // An original trap with an empty name does not blank the kind; the game's name shows through.
    EXPECT_EQ(TrapNameWithCustomOf(5), sim::SyntheticTrapName(5));
    EXPECT_EQ(TrapNameWithCustomOf(40), "");

    // A hack that does not run in this dungeon type names nothing.
    auto other = std::make_unique<VeyraHack>();
    other->AddOriginalTrap(TrapNamed("金の階段"), 22, 1, 9999);
    TheHackContext().hack = std::move(other);
    EXPECT_EQ(TrapNameWithCustomOf(22), "");
    // The context is shared beyond this test, so the hack is taken out again.
    TheHackContext().hack = nullptr;
}

}  // namespace
