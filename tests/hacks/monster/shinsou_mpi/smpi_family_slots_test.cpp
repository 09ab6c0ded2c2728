// The family's own slots as the four hacks answer them, and the statuses
// and drops a floor start stores through the real driver.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "smpi_pass.h"

namespace {

using hacks::shinsou_mpi::SmpiVariant;

class SmpiFamilySlots : public sim::SmpiPass {
protected:
    // After a floor start on `floor`: the drop {item, rate} of the stored type, {-1, -1} when not stored.
    template <typename H>
    std::pair<int, int> DropAfterFloorStart(std::uint16_t floor, int type) {
        H& hack = Select<H>();
        StartFloor(floor);
        const auto& statuses = hack.monsterStatus.Statuses();
        const auto found = statuses.find(game::Monster(type));
        if (found == statuses.end()) return {-1, -1};
        const game::ConstMonsterStatusView record = found->second.Status();
        return {record[game::MonsterStatusRecord::kDropItem], record[game::MonsterStatusRecord::kDropRate]};
    }
};

TEST_F(SmpiFamilySlots, EachHackTakesItsVariant) {
    EXPECT_EQ(Select<Normal>().Variant(), SmpiVariant::kNormal);
    EXPECT_EQ(Select<Easy>().Variant(), SmpiVariant::kEasy);
    EXPECT_EQ(Select<Hard>().Variant(), SmpiVariant::kHard);
    EXPECT_EQ(Select<H106F>().Variant(), SmpiVariant::k106F);
}

TEST_F(SmpiFamilySlots, AFloorStartStoresTheStatusesAndTheVariantsDrops) {
    using Drop = std::pair<int, int>;
    // The statuses' own drop, then the drop lists by variant: Easy's 174 at
    // 0/25 and no 188; Hard and 106F take Normal's.
    EXPECT_EQ(DropAfterFloorStart<Normal>(53, 171), (Drop{566, 255}));
    EXPECT_EQ(DropAfterFloorStart<Normal>(53, 174), (Drop{0, 3}));
    EXPECT_EQ(DropAfterFloorStart<Normal>(53, 188), (Drop{0, 3}));
    EXPECT_EQ(DropAfterFloorStart<Easy>(53, 174), (Drop{0, 25}));
    EXPECT_EQ(DropAfterFloorStart<Easy>(53, 188), (Drop{-1, -1}));
    EXPECT_EQ(DropAfterFloorStart<Hard>(53, 174), (Drop{0, 3}));
    EXPECT_EQ(DropAfterFloorStart<H106F>(94, 180), (Drop{595, 255}));
}

}  // namespace
