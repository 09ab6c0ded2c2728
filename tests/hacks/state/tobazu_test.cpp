// Tobazu against the simulated game through the driver and the per-object pass: the no-fly counter held on the
// hero and on every monster, and the five kinds taken out of the item lists.

#include <gtest/gtest.h>

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/state/tobazu.h"
#include "state_pop_fixture.h"

namespace {

using game::CharaRecord;

constexpr std::uint16_t kHeld = 0xFFFF;

class Tobazu : public sim::HakujaHackTest<hacks::VeyraHackTobazu> {
protected:
    hacks::VeyraHackTobazu& hack = Play(5);
};

TEST_F(Tobazu, HeroAndMonstersHeldAndWrittenOnlyWhenTheyDiffer) {
    for (const std::uint16_t before : {0, 5, 0xFFFE}) {
        SCOPED_TRACE(before);
        SetHero(CharaRecord::kNoFlyCounter, before);
        PlaceMonster(80, 1).Set(CharaRecord::kNoFlyCounter, before);
        Pass();
        EXPECT_EQ(Hero(CharaRecord::kNoFlyCounter), kHeld);
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kNoFlyCounter), kHeld);
        Pass();
        EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
        EXPECT_FALSE(RecordWritten());
    }
}

class TobazuPop : public sim::StatePopTest<Tobazu> {
protected:
    TobazuPop() {
        SelectIn<hacks::VeyraHackTobazu>(
            sim::RoomyPopBlock::Spec(15, {{1, 99, 5, 123, 1}}, {{1, 99, 5, 28}},
                                     {{8, {{10, 87}, {10, 94}, {10, 95}, {10, 103}}},
                                      {11, {{10, 212}, {10, 200}, {10, 201}}},
                                      {kShopList, {{10, 87}, {10, 212}, {10, 201}}}}),
            10);
    }
};

TEST_F(TobazuPop, FiveKindsLeaveEveryList) {
    StartOn(5);
    ExpectItemWeights({{87, {}}, {94, {}}, {95, {}}, {212, {}}, {200, {}},
                       {103, {{8, 10}}}, {201, {{11, 10}, {kShopList, 10}}}});
}

}  // namespace
