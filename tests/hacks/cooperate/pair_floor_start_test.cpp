// The floor start of the ShareWeaponShield and ShareItemHard pairs against
// the simulated game, through the real driver: the floor steps, the monster
// statuses and level rows the store writes, the attack operands and the
// item weights of each side.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_factory.h"
#include "hack/monster_status_control.h"
#include "hacks/cooperate/share_item/share_item_hard_shield.h"
#include "hacks/cooperate/share_item/share_item_hard_weapon.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_weapon.h"
#include "hacks/monster/planted_status.h"
#include "support/counted_prompts.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using game::Monster;
using Rec = game::MonsterStatusRecord;
using Bytes = std::vector<std::uint8_t>;
using Expect = sim::ExpectedStatus;

using SwsWeapon = hacks::VeyraHackShareWeaponShieldWeapon;
using SwsShield = hacks::VeyraHackShareWeaponShieldShield;
using HardWeapon = hacks::VeyraHackShareItemHardWeapon;
using HardShield = hacks::VeyraHackShareItemHardShield;

// Steps added to a status: max HP, attack, second attack.
struct Steps {
    std::uint16_t maxHp = 0;
    std::uint16_t attack = 0;
    std::uint16_t attack2 = 0;
};

constexpr std::uint16_t kLevelledFamilies[] = {91, 94, 95};
constexpr game::DataOffset kLevelRows[] = {game::kNdobaLevelRows, game::kKaenLevelRows, game::kKiguniLevelRows};
// The level-1 types of those families, whose level rows hold them.
bool IsLevelledType(int type) { return type == 209 || type == 217 || type == 218; }
bool KeepsMaxHp(int type) { return type == 203 || type == 204; }
constexpr int kNoDropTypes[] = {181, 182, 183, 286, 287, 288};
bool LosesDrop(int type) { return std::ranges::find(kNoDropTypes, type) != std::end(kNoDropTypes); }

// The shield sides take the drops of six types away.
enum class Side : bool { kWeapon, kShield };

// Enemy statuses, then levels 1-99 of each levelled family: the order the
// steps are drawn in.
constexpr std::size_t kStatusCount = 158 + 3 * 99;

class PairFloorStart : public sim::MonsterHackTest {
protected:
    PairFloorStart() : MonsterHackTest(16, 5) {}

    // The question of network play answered yes.
    sim::CountedPrompts prompts;

    // The hack selected on `floor` of dungeon type 16, then that floor's start.
    hack::VeyraHack& Started(const hack::HackFactory& factory, std::uint16_t floor,
                             const std::vector<int>& draws = {}) {
        UseDungeon(sim::DeepDungeonSpec(16));
        Dungeon().Enter(floor);
        SetTurns(10);
        Tick();
        hack::VeyraHack& hack = Select(factory);
        StartFloor(floor, draws);
        return hack;
    }
    template <typename Hack>
    hack::VeyraHack& Started(std::uint16_t floor, const std::vector<int>& draws = {}) {
        return Started(hack::MakeFactory<Hack>(), floor, draws);
    }

    // Every enemy type and level row as the steps (one per status, in draw
    // order) and the shield side's drops make it; the shopkeepers' own values.
    void ExpectStatuses(const std::vector<Steps>& steps, Side side) {
        ASSERT_EQ(steps.size(), kStatusCount);
        const Data::Array<int> enemies = game::GetEnemyMonsterIds();
        ASSERT_EQ(enemies.size(), 158u);
        for (std::uint32_t k = 0; k < enemies.size(); ++k) {
            const int type = enemies[k];
            if (IsLevelledType(type)) continue;
            Expect e(type);
            if (!KeepsMaxHp(type)) e.Add(Rec::kMaxHp, steps[k].maxHp);
            e.Add(Rec::kAttack, steps[k].attack).Add(Rec::kAttack2, steps[k].attack2);
            if (side == Side::kShield && LosesDrop(type)) e.Drop(0, 3);
            EXPECT_EQ(sim::StatusRecordInGame(game, Monster(type)), e.record) << type;
        }
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(166)), Expect(166).S(300, 200, 50, 2, 7000).record);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(167)), Expect(167).S(500, 300, 70, 4, 10000).record);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(168)), Expect(168).S(900, 400, 90, 6, 30000).record);
        for (std::size_t f = 0; f < 3; ++f) {
            for (std::uint16_t level = 1; level <= 99; ++level) {
                const Steps& s = steps[158 + 99 * f + level - 1];
                Expect e(kLevelledFamilies[f], level);
                e.Add(Rec::kMaxHp, s.maxHp).Add(Rec::kAttack, s.attack).Add(Rec::kAttack2, s.attack2);
                const game::ConstMonsterStatusView v(e.record);
                const sim::StatusLevelRow row{v[Rec::kExp], v[Rec::kMaxHp], v[Rec::kAttack], v[Rec::kAttack2],
                                              v[Rec::kDefence]};
                ASSERT_EQ(sim::LevelRowInGame(game, kLevelRows[f], level), row)
                    << kLevelledFamilies[f] << " level " << level;
            }
        }
    }

    Bytes Data(std::uint32_t offset) { return Mem().Bytes(Block() + offset, 1); }
    // The operands of the four attack patches, in the order they are written.
    Bytes AttackOperands() {
        Bytes bytes;
        for (const std::uint32_t at : {0x4C8B1u, 0x4C8C3u, 0x4C8CBu, 0x39061u, 0x39073u, 0x3907Bu, 0x39097u,
                                       0x1F413u, 0x1F42Au, 0x1F432u}) {
            bytes.push_back(Data(at)[0]);
        }
        return bytes;
    }
    // Each operand's default raised by the step, but the fixed 20 of 0x39097.
    static Bytes OperandsAtStep(std::uint8_t v) {
        Bytes bytes;
        for (const int value : {20, 30, 40, 10, 20, 30, -1, 20, 30, 35}) {
            bytes.push_back(static_cast<std::uint8_t>(value < 0 ? 20 : value + v));
        }
        return bytes;
    }
};

// Each band's steps; the random one draws on 91-99 only.
TEST_F(PairFloorStart, FloorStepsByBand) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t step30, step40, step50;
    };
    const Case cases[] = {{0, 0, 0, 0},     {24, 0, 0, 0},    {25, 5, 5, 5},    {50, 5, 5, 5},    {51, 10, 10, 10},
                          {60, 10, 10, 10}, {61, 15, 15, 15}, {70, 15, 15, 15}, {71, 20, 25, 20}, {80, 20, 25, 20},
                          {81, 25, 30, 30}, {90, 25, 30, 30}, {100, 0, 0, 0},   {9999, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        game::TheGameSnapshot().floorIndex = c.floor;
        game::ScriptRandom({7});
        EXPECT_EQ(hack::GetFloorStep30Random(), c.step30);
        EXPECT_EQ(hack::GetFloorStep40(), c.step40);
        EXPECT_EQ(hack::GetFloorStep50(), c.step50);
        EXPECT_EQ(game::ScriptedDrawsLeft(), 1u);
        game::SeedRandom(1);
    }
    for (const std::uint16_t floor : {91, 99}) {
        game::TheGameSnapshot().floorIndex = floor;
        game::ScriptRandom({10, 11, 32});
        EXPECT_EQ(hack::VeyraHack::GetFloorStep30Random(), 40);
        EXPECT_EQ(hack::VeyraHack::GetFloorStep30Random(), 30);
        EXPECT_EQ(hack::VeyraHack::GetFloorStep30Random(), 40);
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
        EXPECT_EQ(hack::VeyraHack::GetFloorStep40(), 40);
        EXPECT_EQ(hack::VeyraHack::GetFloorStep50(), 50);
    }
}

// One step of 40 for both attacks, 50 for max HP (but 203, 204); the
// shield side's six drops; the attack operands stay the game's.
TEST_F(PairFloorStart, ShareWeaponShieldStatusesByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t hp, attack;
    };
    for (const Case c : {Case{24, 0, 0}, Case{25, 5, 5}, Case{75, 20, 25}, Case{85, 30, 30}, Case{91, 50, 40},
                         Case{99, 50, 40}}) {
        SCOPED_TRACE(c.floor);
        Started<SwsWeapon>(c.floor);
        ExpectStatuses(std::vector<Steps>(kStatusCount, Steps{c.hp, c.attack, c.attack}), Side::kWeapon);
        EXPECT_EQ(AttackOperands(), OperandsAtStep(0));
    }
    Started<SwsShield>(95);
    ExpectStatuses(std::vector<Steps>(kStatusCount, Steps{50, 40, 40}), Side::kShield);
}

// Floors 91-99: each status draws its attack and its second attack on its
// own, then the attack operands take one more draw.
TEST_F(PairFloorStart, ShareItemHardDrawsEachAttackOnItsOwn) {
    std::vector<int> draws;
    std::vector<Steps> steps;
    for (std::size_t k = 0; k < kStatusCount; ++k) {
        const int a = static_cast<int>(k % 11);
        const int b = static_cast<int>((3 + 5 * k) % 11);
        draws.push_back(a + 11 * static_cast<int>(k));
        draws.push_back(b);
        steps.push_back({50, static_cast<std::uint16_t>(30 + a), static_cast<std::uint16_t>(30 + b)});
    }
    draws.push_back(7 + 22);
    struct Case {
        hack::HackFactory make;
        Side side;
    };
    for (const Case& c : {Case{hack::MakeFactory<HardWeapon>(), Side::kWeapon},
                          Case{hack::MakeFactory<HardShield>(), Side::kShield}}) {
        SCOPED_TRACE(static_cast<int>(c.side));
        Started(c.make, 96, draws);
        EXPECT_EQ(drawsLeft, 0u);
        ExpectStatuses(steps, c.side);
        EXPECT_EQ(AttackOperands(), OperandsAtStep(37));
    }
}

// Below floor 25 the operands are the game's defaults; from 25 on they
// follow the step.
TEST_F(PairFloorStart, ShareItemHardAttackOperandsByFloor) {
    Started<HardWeapon>(24);
    ExpectStatuses(std::vector<Steps>(kStatusCount), Side::kWeapon);
    EXPECT_EQ(AttackOperands(), OperandsAtStep(0));
    Started<HardWeapon>(25);
    ExpectStatuses(std::vector<Steps>(kStatusCount, Steps{5, 5, 5}), Side::kWeapon);
    EXPECT_EQ(AttackOperands(), OperandsAtStep(5));
    Started<HardShield>(88);
    ExpectStatuses(std::vector<Steps>(kStatusCount, Steps{30, 25, 25}), Side::kShield);
    EXPECT_EQ(AttackOperands(), OperandsAtStep(25));
}

// Sums stop at 0x7FFF: a pristine 32760 on floor 95, and a pristine word
// with bit 15 set where the floor adds nothing. The metal mamuls' max HP is
// no sum and stays.
TEST_F(PairFloorStart, SumsSaturate) {
    using Word = sim::PlantedStatus::Word;
    struct Case {
        std::uint16_t floor;
        std::array<Word, 3> planted250, expected250;
        std::array<Word, 2> planted203, expected203;
        std::uint16_t attack2Step203;
    };
    const Case cases[] = {
        {95,
         {{{Rec::kMaxHp, 32760}, {Rec::kAttack, 32727}, {Rec::kAttack2, 32760}}},
         {{{Rec::kMaxHp, 0x7FFF}, {Rec::kAttack, 32767}, {Rec::kAttack2, 0x7FFF}}},
         {{{Rec::kMaxHp, 32760}, {Rec::kAttack, 32760}}},
         {{{Rec::kMaxHp, 32760}, {Rec::kAttack, 0x7FFF}}},
         40},
        {24,
         {{{Rec::kMaxHp, 0x8000}, {Rec::kAttack, 0xFFFF}, {Rec::kAttack2, 0x7FFF}}},
         {{{Rec::kMaxHp, 0x7FFF}, {Rec::kAttack, 0x7FFF}, {Rec::kAttack2, 0x7FFF}}},
         {{{Rec::kMaxHp, 0x9000}, {Rec::kAttack, 0x8001}}},
         {{{Rec::kMaxHp, 0x9000}, {Rec::kAttack, 0x7FFF}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        SelectIn<SwsWeapon>(sim::DeepDungeonSpec(16), c.floor);
        const sim::PlantedStatus planted(250, {c.planted250[0], c.planted250[1], c.planted250[2]});
        const sim::PlantedStatus metal(203, {c.planted203[0], c.planted203[1]});
        StartFloor(c.floor);
        Expect e250(250);
        for (const Word& w : c.expected250) e250.W(w.field, w.value);
        Expect e203(203);
        for (const Word& w : c.expected203) e203.W(w.field, w.value);
        e203.Add(Rec::kAttack2, c.attack2Step203);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(250)), e250.record);
        EXPECT_EQ(sim::StatusRecordInGame(game, Monster(203)), e203.record);
    }
}

// Every section-1 row takes the side's category weights, every section-5
// row its shop weights.
TEST_F(PairFloorStart, ItemWeightsOfEachSide) {
    using Words = std::vector<std::uint16_t>;
    struct Case {
        const char* name;
        hack::HackFactory make;
        Words categories, shops;
    };
    const Case cases[] = {
        {"ShareWeaponShield-Weapon", hack::MakeFactory<SwsWeapon>(),
         {25, 0, 5, 5, 5, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0},
         {200, 10, 0, 0, 10, 10, 10, 10, 10, 0, 0, 0, 0}},
        {"ShareWeaponShield-Shield", hack::MakeFactory<SwsShield>(),
         {0, 25, 5, 5, 5, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0},
         {200, 0, 10, 0, 10, 10, 10, 10, 0, 0, 0, 0, 0}},
        {"ShareItemHard-Weapon", hack::MakeFactory<HardWeapon>(),
         {30, 0, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0},
         {210, 10, 0, 0, 10, 10, 10, 10, 10, 0, 0, 0, 0}},
        {"ShareItemHard-Shield", hack::MakeFactory<HardShield>(),
         {0, 30, 5, 0, 0, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0},
         {200, 0, 10, 10, 10, 10, 10, 10, 0, 0, 10, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const hack::VeyraHack& hack = Started(c.make, 30);
        EXPECT_EQ(hack.GetHackName(), c.name);
        const auto section1 = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
        const auto section5 = sim::SectionRows(Mem(), game::kSection5, 4, 13);
        ASSERT_FALSE(section1.empty());
        ASSERT_FALSE(section5.empty());
        for (const Words& row : section1) EXPECT_EQ(row, c.categories);
        for (const Words& row : section5) EXPECT_EQ(row, c.shops);
    }
}

}  // namespace
