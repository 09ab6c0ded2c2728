// ChaoticMP+'s core: the floor events drawn at floor starts through the
// driver, with their lines in the hack information window, the use counts
// the hooks consume, and the custom items and trap that Init registers.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "hack/hack_context.h"
#include "items/original_item_ring.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"
#include "support/custom_item_checks.h"

namespace {

using Codes = std::array<std::int32_t, 3>;

constexpr char kTitle[] = "ChaoticMP+ 1.0.9";
constexpr char kLowerNumbers[] = " [EventSelect]武器・盾の修正値低下";
constexpr char kLowerStrength[] = " [EventSelect]ちから低下";
constexpr char kKernaStatus[] = " [EventSelect]ケルナが状態異常になる";
constexpr char kRaiseNumbers[] = " [EventSelect]武器・盾の修正値上昇";
constexpr char kPotCapacity[] = " [EventSelect]壺容量上昇かも";

class ChaoticMpCore : public sim::ChaoticMpTest {
protected:
    static std::string InfoText() { return sim::InfoWindowText(); }
    // The window's text: the title line, then these.
    static std::string TextWith(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines) text.append(line).append("\n");
        return kTitle + ("\n" + text);
    }
    // The routine word of an item kind's definition in the game.
    std::uint16_t GameRoutineOf(std::uint16_t kind) { return GameItemDefinition(kind).behaviourWords[5]; }
};

// One selection, floor after floor: what each floor start draws and shows,
// and what the hooks then consume.
TEST_F(ChaoticMpCore, FloorStartsDrawTheEvents) {
    struct Consume {
        std::int32_t code;
        bool applied;
    };
    struct Step {
        const char* name;
        std::uint16_t floor;
        std::vector<int> draws;
        Codes codes;
        Codes counts;
        std::vector<std::string> lines;
        // After the floor start, in order.
        std::vector<Consume> consumed = {};
    };
    const Step steps[] = {
        {"below the event floors", 19, {7}, {0, 0, 0}, {0, 0, 0}, {}},
        // No count draw below 50: the first draw is the code; r = 1 is code 1.
        {"first event floor", 20, {1, 9}, {1, 0, 0}, {0, 0, 0}, {kLowerNumbers}, {{1, true}, {1, false}}},
        {"its floor start again", 20, {3, 3}, {1, 0, 0}, {1, 0, 0}, {kLowerNumbers}, {{1, false}}},
        {"a floor without events", 21, {3}, {0, 0, 0}, {1, 0, 0}, {}},
        // Count draw 2: three events; r = 3 is code 3.
        {"three events", 50, {2, 3, 0, 12}, {3, 1, 13}, {0, 0, 0}, {kLowerStrength, kLowerNumbers, kPotCapacity},
         {{13, true}}},
        // Straight from an event floor: the slots beyond one keep theirs.
        {"one event after three", 52, {0, 4}, {5, 1, 13}, {0, 0, 1}, {kKernaStatus}},
        {"past the last event floor", 100, {1, 1}, {0, 0, 0}, {0, 0, 1}, {}},
        // A code drawn twice is consumed once per slot.
        {"one code twice", 99, {1, 8, 8}, {9, 9, 0}, {0, 0, 1}, {kRaiseNumbers, kRaiseNumbers},
         {{9, true}, {9, true}, {9, false}}},
    };
    auto& hack = Play();
    // No hero: the hero's rules would apply events 3 and 5 in the floor start's own tick.
    game.Free(game::ObjTable::kHeroRecord);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        StartFloor(step.floor, step.draws);
        EXPECT_EQ(hack.eventIds, step.codes);
        EXPECT_EQ(hack.eventUseCounts, step.counts);
        EXPECT_EQ(hack.eventFloor, step.floor);
        EXPECT_EQ(InfoText(), TextWith(step.lines));
        for (const Consume& consume : step.consumed) {
            EXPECT_EQ(hack.ConsumeEvent(consume.code, 0), consume.applied) << consume.code;
        }
    }
    EXPECT_EQ(hack.eventUseCounts, (Codes{1, 1, 1}));
}

// Codes 2 and 4 read as 1 and 3; other codes and slots have no text.
TEST_F(ChaoticMpCore, EventTexts) {
    using Hack = hacks::VeyraHackChaoticMP;
    EXPECT_EQ(Hack::EventText(2), Hack::EventText(1));
    EXPECT_EQ(Hack::EventText(4), Hack::EventText(3));
    EXPECT_EQ(Hack::EventText(16), "ケルナ必中・倍速状態");
    for (const std::int32_t code : {0, 17, -1}) EXPECT_EQ(Hack::EventText(code), "") << code;

    auto& hack = Play();
    hack.eventIds = {4, 0, 12};
    EXPECT_EQ(hack.GetEventText(0), "ちから低下");
    EXPECT_EQ(hack.GetEventText(1), "");
    EXPECT_EQ(hack.GetEventText(2), "店出現率上昇");
    EXPECT_EQ(hack.GetEventText(3), "");
}

TEST_F(ChaoticMpCore, InitRegistersTheItemsAndTheFakeStairs) {
    auto& hack = Play();
    sim::ExpectItemRegistrations(hack, {
                                           {16, typeid(items::OriginalItemWeaponGod_fire)},
                                           {42, typeid(items::OriginalItemWeaponGin2)},
                                           {15, typeid(items::OriginalItemWeaponNemuri)},
                                           {77, typeid(items::OriginalItemShieldGin2)},
                                           {112, typeid(items::OriginalItemRingBakufuu_yoke)},
                                           {114, typeid(items::OriginalItemRingHonoo_yoke)},
                                           {111, typeid(items::OriginalItemRingShirushi)},
                                           {380, typeid(items::OriginalItemStaffMemawashi)},
                                           {381, typeid(items::OriginalItemStaffFukoutane)},
                                           {385, typeid(items::OriginalItemStaffKiguni)},
                                           {383, typeid(items::OriginalItemStaffDamage)},
                                           {358, typeid(items::OriginalItemStaffNormalIchishino), 1, 93},
                                           {358, typeid(items::OriginalItemStaffTakatobi), 94, 99},
                                           {403, typeid(items::OriginalItemTsuboNormal)},
                                       });
    const auto& damage = dynamic_cast<const items::OriginalItemStaffDamage&>(*hack.OriginalItems()[10].item);
    EXPECT_EQ(damage.routineId, 4076);
    EXPECT_EQ(damage.damage, 100);

    ASSERT_EQ(hack.OriginalTraps().size(), 1u);
    const auto& set = hack.OriginalTraps()[0];
    EXPECT_EQ(set.trapKind, 24);
    EXPECT_EQ(set.firstFloor, 1);
    EXPECT_EQ(set.lastFloor, 9999);
    const auto& stairs = dynamic_cast<const items::OriginalTrapNiseKaidan&>(*set.trap);
    EXPECT_EQ(stairs.trapDataValue, 100);
    EXPECT_FALSE(stairs.kindChooser);
}

// Kind 358 is the plain staff up to floor 93, the jump staff on 94 to 99
// and neither beyond.
TEST_F(ChaoticMpCore, Kind358ByFloor) {
    Play();
    const std::uint16_t own = GameRoutineOf(358);
    const std::uint16_t ichishino = sim::ScriptRoutineOf<items::OriginalItemStaffNormalIchishino>();
    const std::uint16_t takatobi = sim::ScriptRoutineOf<items::OriginalItemStaffTakatobi>();
    ASSERT_NE(own, ichishino);
    ASSERT_NE(own, takatobi);
    ASSERT_NE(ichishino, takatobi);
    const std::pair<std::uint16_t, std::uint16_t> floors[] = {{100, own}, {93, ichishino}, {94, takatobi}};
    for (const auto& [floor, routine] : floors) {
        StartFloor(floor);
        EXPECT_EQ(GameRoutineOf(358), routine) << floor;
    }
}

}  // namespace
