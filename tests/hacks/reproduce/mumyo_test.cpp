// Mumyo selected as the menu selects it and run against the simulated game:
// the CHR byte and the item tables without items of sight and identification.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "small_reproduce_fixture.h"

namespace {

class MumyoRules : public sim::MumyoTest {};

TEST_F(MumyoRules, MonsterAttackWritesTheChrByteOnce) {
    Play();
    const game::GameAddress site = *game::ResolveDataOffset(game::DataOffset{0x2847C});
    Mem().SetU8(site, 16);
    EXPECT_EQ(Run(&hack::VeyraHack::Cds1MonsterAttack), (std::vector<Write>{{site.Value(), {17}}}));
    EXPECT_EQ(Mem().U8(site), 17);
}

TEST_F(MumyoRules, ItemTablesLoseTheKindsOfSightAndIdentification) {
    const std::vector<std::uint16_t> removed{106, 159, 182, 215, 191, 192, 391, 319};
    std::vector<std::uint16_t> kinds = removed;
    kinds.push_back(105);
    auto& hack = PlayWithItemLists(kinds);
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        if (hack.itemPop.GetTable(popType) == nullptr) continue;
        for (const std::uint16_t kind : removed) EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, kind), 0) << kind;
        EXPECT_EQ(sim::CountOfKind(hack.itemPop, popType, 105), 1);
    }
}

}  // namespace
