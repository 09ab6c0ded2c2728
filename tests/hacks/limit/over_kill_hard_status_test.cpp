// OverKillHard's monster statuses as the game's status table holds them after
// a floor start through the driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/game_data_resource.h"
#include "game/records/ereki_box.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/limit/over_kill_hard.h"
#include "limit_fixture.h"
#include "support/status_in_game.h"

namespace {

using Rec = game::MonsterStatusRecord;
using sim::ExpectedStatus;

class OverKillHardStatusTest : public sim::LimitHackTest {
protected:
    ~OverKillHardStatusTest() override {
        if (previous_ != nullptr) game::SetGameDataResource(previous_);
    }

    // The hack's floor start on `floor` of `type`.
    void StartOn(std::uint8_t type, std::uint16_t floor) {
        PlayIn<hacks::VeyraHackOverKillHard>(type, floor);
        StartFloor(floor);
    }
    // The pristine experience of the monsters changed, in a copy of the
    // program's resource (for the rest of the test).
    void SetPristineExp(std::initializer_list<std::pair<int, std::uint16_t>> values) {
        bytes_.assign(game::TheGameDataResource()->Bytes().begin(), game::TheGameDataResource()->Bytes().end());
        for (const auto& [monster, exp] : values) {
            const auto record = sim::PristineStatus(game::Monster(monster)).levelRecordOffset;
            const std::uint32_t at =
                    game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(record) + Rec::kExp.Offset();
            bytes_[at] = static_cast<std::uint8_t>(exp);
            bytes_[at + 1] = static_cast<std::uint8_t>(exp >> 8);
        }
        resource_ = std::move(game::GameDataResource::View(bytes_).resource);
        previous_ = game::TheGameDataResource();
        game::SetGameDataResource(&*resource_);
    }
    // The 52 bytes, each differing one reported by its offset.
    void ExpectStatus(int monster, const ExpectedStatus& expected) {
        const game::MonsterStatusBuffer got = sim::StatusRecordInGame(game, game::Monster(monster));
        for (std::size_t at = 0; at < got.size(); ++at) {
            EXPECT_EQ(int{got[at]}, int{expected.record[at]}) << "monster " << monster << ", +" << at;
        }
    }

    // Maximum HP 1 and experience `exp`.
    static ExpectedStatus Fragile(int monster, std::uint16_t exp) {
        return ExpectedStatus(monster).W(Rec::kMaxHp, 1).W(Rec::kExp, exp);
    }
    static std::uint16_t PristineExp(int monster) {
        return sim::PristineStatus(game::Monster(monster)).Status()[Rec::kExp];
    }
    static ExpectedStatus FiveTimes(int monster) {
        return Fragile(monster, static_cast<std::uint16_t>(5 * PristineExp(monster)));
    }
    // Sleep byte `sleep`, never waking.
    static ExpectedStatus Sleeping(ExpectedStatus e, std::uint8_t sleep) {
        return e.B(Rec::kSleep, sleep).B(Rec::kWake46, 255).B(Rec::kWake47, 255);
    }
    // The toads: fragile, gitan routines and words, a pitfall drop.
    static ExpectedStatus Toad(int monster) {
        return Sleeping(FiveTimes(monster)
                                .W(Rec::kRoutine16, sim::PristineStatus(game::Monster(171)).Status()[Rec::kRoutine14])
                                .From({Rec::kRoutine0}, 200)
                                .Drop(594, 255)
                                .W(Rec::kRoutines[10], 2358)
                                .W(Rec::kRoutines[11], 2360),
                        255);
    }

private:
    std::vector<std::uint8_t> bytes_;
    std::optional<game::GameDataResource> resource_;
    const game::GameDataResource* previous_ = nullptr;
};

// One monster of each kind of row on floor 5 of 白蛇島 (the synthetic game
// holds no block of type 1).
TEST_F(OverKillHardStatusTest, RowsOfEachKind) {
    PlayIn<hacks::VeyraHackOverKillHard>(15, 5);
    SetPristineExp({{175, 6554}, {176, 6553}, {177, 0x8000}});
    StartFloor(5);
    const std::pair<int, ExpectedStatus> cases[] = {
        // The fragile list: five times the experience, 32767 at most (a
        // negative experience counts as too much).
        {175, Fragile(175, 32767)},
        {176, Fragile(176, 32765)},
        {177, Fragile(177, 32767)},
        {290, FiveTimes(290)},
        // Shopkeepers hit hard at HP 2; the rows' own 32767.
        {166, ExpectedStatus(166).S(2, 200, 50, 4, 3000)},
        {168, ExpectedStatus(168).S(2, 400, 90, 4, 30000)},
        {169, ExpectedStatus(169).S(1, 100, 40, 4, 1000)},
        {189, ExpectedStatus(189).S(1, 300, 30, 2, 32767)},
        {204, Sleeping(ExpectedStatus(204).S(1, 100, 99, 6, 32767), 255)},
        // Drops: 260 fragile again without its drop; the toads' pitfall.
        {260, FiveTimes(260).Drop(0, 0)},
        {171, Toad(171)},
        {173, Toad(173)},
        {295, ExpectedStatus(295).S(1, 17, 8, 2, 135).Drop(167, 63)},
        {209, ExpectedStatus(209).Drop(594, 255)},
        // Second attacks, bytes and words.
        {186, ExpectedStatus(186).S(1, 70, 15, 2, 10750).W(Rec::kAttack2, 70)},
        {184, ExpectedStatus(184).S(1, 30, 8, 2, 400).W(Rec::kAttack2, 30)},
        {283, ExpectedStatus(283).S(1, 41, 12, 2, 320).B(Rec::kByte29, 0x40)},
        {292, ExpectedStatus(292).S(1, 15, 16, 4, 330).B(Rec::kSleep, 0).B(Rec::kWake46, 0).B(Rec::kWake47, 255)},
        {329, ExpectedStatus(329).S(1, 3, 1, 2, 30).B(Rec::kByte28, 0xC0).B(Rec::kByte29, 0x50)},
        {254, ExpectedStatus(254).S(1, 93, 10, 2, 7500)},
        // Borrowed routines and the attack routines of the floor start.
        {207, ExpectedStatus(207).S(1, 41, 15, 2, 540).W(Rec::kRoutine16, 3402)},
        {268, ExpectedStatus(268).S(1, 3, 5, 2, 40).From({Rec::kRoutine2}, 350).From({Rec::kRoutine8}, 173)
                      .W(Rec::kRoutine16, 3495)},
        {246, ExpectedStatus(246).S(1, 31, 25, 2, 750)
                      .From({Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 175)
                      .B(Rec::kByte28, 0x52)
                      .B(Rec::kByte29, 0x01)},
        {247, ExpectedStatus(247).S(1, 30, 15, 2, 2750)
                      .W(Rec::kRoutine14, sim::PristineStatus(game::Monster(246)).Status()[Rec::kRoutine16])
                      .From({Rec::kRoutine4}, 246)
                      .B(Rec::kByte28, 0x52)},
        {311, ExpectedStatus(311).S(1, 4, 4, 2, 150).W(Rec::kAttack2, 8).W(Rec::kRoutine16, 3475)
                      .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 268)
                      .W(Rec::kRoutine18, 2348)},
    };
    for (const auto& [monster, expected] : cases) ExpectStatus(monster, expected);
}

// Bands of generation floors: 0 takes the values of the other floors, but
// not those of a band without them.
TEST_F(OverKillHardStatusTest, GenerationFloorBands) {
    struct Case {
        std::uint16_t floor;
        int monster;
        ExpectedStatus expected;
    };
    const Case cases[] = {
        {75, 186, ExpectedStatus(186).S(1, 70, 15, 2, 10750).W(Rec::kAttack2, 70)},
        {76, 186, ExpectedStatus(186).S(1, 90, 15, 2, 10750).W(Rec::kAttack2, 90)},
        {0, 186, ExpectedStatus(186).S(1, 90, 15, 2, 10750).W(Rec::kAttack2, 90)},
        {90, 235, Sleeping(ExpectedStatus(235).S(1, 40, 20, 2, 14000), 127)},
        {0, 235, Sleeping(ExpectedStatus(235).S(1, 40, 20, 4, 14000), 159)},
        {51, 221, ExpectedStatus(221).S(1, 110, 15, 2, 3000)},
        {0, 221, ExpectedStatus(221).S(1, 130, 15, 2, 3000)},
        {76, 254, ExpectedStatus(254).S(1, 93, 10, 2, 7500).W(Rec::kRoutine12, 3418)},
        {0, 254, ExpectedStatus(254).S(1, 93, 10, 2, 7500)},
        {91, 213, Sleeping(ExpectedStatus(213).S(1, 100, 20, 6, 18000), 255)},
        {0, 213, ExpectedStatus(213).S(1, 100, 20, 6, 18000)},
        {0, 274, ExpectedStatus(274).S(1, 160, 15, 2, 19000).B(Rec::kByte28, 0x42)
                         .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 291)
                         .From({Rec::kRoutine16}, 360)},
        {26, 209, ExpectedStatus(209).Drop(594, 127)},
        {51, 209, ExpectedStatus(209).Drop(0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        StartOn(15, c.floor);
        ExpectStatus(c.monster, c.expected);
    }
}

// In 骨心魔天の挑戦 the enemies drop their own Ereki box at rate 25, but
// the toads, and ンドゥバ up to floor 50.
TEST_F(OverKillHardStatusTest, OwnErekiBoxesInType20) {
    const auto box = [](int monster) {
        const auto id = static_cast<std::uint16_t>(monster);
        return static_cast<std::uint16_t>(
                std::max<std::int16_t>(0, game::ErekiBoxKindOfMonster(id, game::ErekiLookup::kBoxKindOfMonster)));
    };
    ASSERT_NE(box(175), 0);
    StartOn(20, 50);
    ExpectStatus(209, ExpectedStatus(209).Drop(594, 127));
    ExpectStatus(175, FiveTimes(175).Drop(box(175), 25));
    ExpectStatus(166, ExpectedStatus(166).S(2, 200, 50, 4, 3000));
    ExpectStatus(171, Toad(171));
    ExpectStatus(204, Sleeping(ExpectedStatus(204).S(1, 100, 99, 6, 32767), 255)
                              .Drop(box(204), 25));

    // ンドゥバ's family keeps its values per level: of its block only the drop.
    StartOn(20, 51);
    const game::MonsterStatusBuffer nduba = sim::StatusRecordInGame(game, game::Monster(209));
    const game::ConstMonsterStatusView block(nduba);
    EXPECT_EQ(block[Rec::kDropItem], box(209));
    EXPECT_EQ(block[Rec::kDropRate], 25);
}

}  // namespace
