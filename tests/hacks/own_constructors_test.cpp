// The hacks that build members of their own when created: each factory call
// gives an object of its own in the same starting state, and creating one
// touches nothing outside it.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hacks/floor/mission/mission.h"
#include "hacks/item/nedan_shikibetsu.h"
#include "hacks/limit/speed_and_limit.h"
#include "hacks/reproduce/tree.h"
#include "items/original_item_tsubo.h"
#include "support/attached_game.h"

using namespace hack;
using namespace hacks;

namespace {

// Checks hacks whose constructors build members of their own. A table pairs each factory with one
// function that asserts the starting state and one that alters it. The first test makes two
// objects from a factory, alters and then destroys the first, and checks the second again after
// each step, so state shared between them would show. The second test makes and destroys the same
// objects against the simulated game and checks that neither game memory nor the global context
// has changed.
template <class Lock>
bool IsUnlocked(Lock& lock) {
    // The probe undoes itself: a lock it gains is released before returning, so checking the same
    // object several times does not leave it held.
    if (!lock.try_lock()) return false;
    lock.unlock();
    return true;
}

// The cast to a reference throws if the factory made another type. The check runs three times on
// the second object, so it must leave the object as it found it.
void ExpectTreeStart(VeyraHack& hack) {
    auto& tree = dynamic_cast<VeyraHackTree&>(hack);
    EXPECT_EQ(tree.initialPoint, 5);
    EXPECT_EQ(tree.initialEnemyPoint, 5);
    EXPECT_EQ(tree.stateAddress.Value(), 0xB714C0u);
    EXPECT_EQ(tree.lastFloor, 200);
    EXPECT_TRUE(tree.bonusQueue.empty());
    EXPECT_TRUE(IsUnlocked(tree.bonusMutex));

    HttpApiTree& store = tree.treeApi;
    EXPECT_EQ(store.changeCounter, 1);
    EXPECT_EQ(store.point, 0);
    EXPECT_EQ(store.enemyPoint, 0);
    EXPECT_TRUE(store.groups.empty());
    EXPECT_TRUE(store.nodes.empty());
    EXPECT_EQ(store.changed, 0);
    EXPECT_TRUE(IsUnlocked(store.storeMutex));

    // Absent ids read as a root that costs nothing and is never had.
    const SkillTreeNode& absent = store.defaultNode;
    EXPECT_EQ(absent.group, 0);
    EXPECT_EQ(absent.id, 0);
    EXPECT_EQ(absent.parents, SkillTreeAlternatives{std::vector<std::int32_t>{}});
    EXPECT_TRUE(absent.title.empty());
    EXPECT_TRUE(absent.description.empty());
    EXPECT_EQ(absent.point, 0);
    EXPECT_EQ(absent.enemyPick, 0);
    EXPECT_FALSE(absent.reward);
    EXPECT_FALSE(absent.acquired);
    EXPECT_FALSE(absent.available);
}

// Besides the two counters this checks the list of rules, which holds pointers to members of the
// same object.
void ExpectSpeedAndLimitStart(VeyraHack& hack) {
    auto& speed = dynamic_cast<VeyraHackSpeedAndLimit&>(hack);
    EXPECT_EQ(speed.stairsGiven, 0);
    EXPECT_EQ(speed.limitShield.turnsWorn, 0);
    // The evaluation order, into this object's own rules.
    const std::vector<const VeyraHackSpeedAndLimit::DeathLimit*> expected{
        &speed.limitTime,   &speed.limitManpuku, &speed.limitWeapon, &speed.limitShield, &speed.limitRing,
        &speed.limitTouteki, &speed.limitRing3,  &speed.limitScroll, &speed.limitStaff7, &speed.limitStaff6,
        &speed.limitStaff5, &speed.limitTsubo6,  &speed.limitTsubo5, &speed.limitTsubo4, &speed.limitTsubo3,
        &speed.limitGrass2, &speed.limitGrass4};
    // The range is copied into a vector of const pointers so that the two compare directly.
    // Length, order and addresses must all match, so a list pointing to another object's equal
    // rules fails.
    EXPECT_EQ(std::vector<const VeyraHackSpeedAndLimit::DeathLimit*>(speed.limits.begin(), speed.limits.end()),
              expected);
}

// An ASSERT that fails here leaves only this helper; the test that called it goes on with its next
// line.
void ExpectNedanShikibetsuStart(VeyraHack& hack) {
    const auto& nedan = dynamic_cast<const VeyraHackNedanShikibetsu&>(hack);
    using Gaibara = items::OriginalItemTsuboGaibara;
    // Checked first because the lookups by CustomItem below need a full table.
    ASSERT_EQ(nedan.customItems.size(), 67u);
    std::set<const items::OriginalItem*> distinct;
    for (const auto& item : nedan.customItems) {
        ASSERT_NE(item, nullptr);
        // The set keeps addresses, so an object held in two slots is counted once and the size
        // check after the loop fails.
        distinct.insert(item.get());
        EXPECT_EQ(item->itemKind, 0);
        EXPECT_EQ(item->sealCapacity, -1);
        EXPECT_EQ(item->keepSealCapacity, 0);
        // Only the one pot carries a content selector.
        EXPECT_EQ(dynamic_cast<const Gaibara*>(item.get()) != nullptr,
                  item.get() == &nedan.Item(VeyraHackNedanShikibetsu::CustomItem::kTsuboGaibara));
    }
    EXPECT_EQ(distinct.size(), 67u);
    const auto& pot = dynamic_cast<const Gaibara&>(nedan.Item(VeyraHackNedanShikibetsu::CustomItem::kTsuboGaibara));
    // Empty until something assigns it, which the change function of this case does.
    EXPECT_FALSE(pot.contentFunction);
}

void ExpectMissionStart(VeyraHack& hack) {
    const auto& mission = dynamic_cast<const VeyraHackMission&>(hack);
    EXPECT_EQ(mission.floorResult, 0);
    EXPECT_EQ(mission.successCount, 0);
    EXPECT_EQ(mission.successStreak, 0);
    EXPECT_EQ(mission.failureStreak, 0);
    EXPECT_EQ(mission.streakHpApplied, 0);
    EXPECT_EQ(mission.keepShieldSeal, 0);

    // Rules start undrawn: no owner, nothing stored.
    EXPECT_EQ(mission.mission0.owner, nullptr);
    EXPECT_EQ(mission.mission0.state, 0);
    EXPECT_EQ(mission.mission21.firstAddress.Value(), 0u);
    EXPECT_EQ(mission.mission47.monsterA, 0);
    // The whole array is compared with a zeroed one, so a single stray byte, such as the
    // history[9] set by the change function, fails the check.
    EXPECT_EQ(mission.mission55.history, (std::array<std::uint8_t, 10>{}));
    EXPECT_EQ(mission.mission56.window, 0);
    EXPECT_EQ(mission.mission61.lastGains, (std::array<std::int32_t, 3>{}));
    EXPECT_EQ(mission.mission99.owner, nullptr);
    EXPECT_EQ(mission.bonusPenalty34.lastWeapon.Value(), 0u);
    EXPECT_EQ(mission.bonusPenalty139.statusOffset, 0);
    EXPECT_EQ(mission.emptyBonus.owner, nullptr);
    EXPECT_EQ(mission.emptyPenalty.owner, nullptr);

    // The controller is reset and fills its lists at selection.
    const mission::MissionControl& control = mission.control;
    EXPECT_EQ(control.owner, nullptr);
    // The braced list deduces one element type, so a field added here has to be a std::int32_t
    // like the others or the loop no longer compiles.
    for (const std::int32_t value :
         {control.missionIndex, control.penaltyIndex, control.bonusIndex, control.lastMissionIndex,
          control.lastPenaltyIndex, control.lastBonusIndex, control.finalTrial, control.trapPlaced,
          control.shopkeeperMode, control.shopkeeperWork}) {
        EXPECT_EQ(value, 0);
    }
    for (const std::string& text : control.texts) EXPECT_TRUE(text.empty());
    for (const std::string& text : control.lastTexts) EXPECT_TRUE(text.empty());
    EXPECT_TRUE(control.missions.empty());
    EXPECT_TRUE(control.bonuses.empty());
    EXPECT_TRUE(control.penalties.empty());
}

// The two missions and the rules that build on another keep its fields.
static_assert(std::is_base_of_v<mission::Mission20, mission::Mission47>);
// These relations are checked at compile time, so changing a base class stops the build instead of
// failing a test.
static_assert(std::is_base_of_v<mission::Mission55, mission::Mission56>);
static_assert(std::is_base_of_v<VeyraHackSpeedAndLimit::DeathLimitStaff, VeyraHackSpeedAndLimit::DeathLimitStaff7>);
static_assert(std::is_base_of_v<VeyraHackSpeedAndLimit::DeathLimitTsubo, VeyraHackSpeedAndLimit::DeathLimitTsubo3>);
static_assert(std::is_base_of_v<VeyraHackSpeedAndLimit::DeathLimitGrass, VeyraHackSpeedAndLimit::DeathLimitGrass4>);

// One row per hack. A change function is useful only if it alters something that expectStart of
// the same row checks.
struct OwnConstructorCase {
    // Used for the failure trace and also as the expected GetHackName(), so it must match the
    // hack's name exactly.
    std::string caption;
    HackFactory factory;
    std::function<void(VeyraHack&)> expectStart;
    // Changes the object's own state, so that a shared member would show.
    std::function<void(VeyraHack&)> change;
};

// Builds the table anew on each call; both tests run over the same rows.
std::vector<OwnConstructorCase> Cases() {
    return {
        {"Tree", MakeFactory<VeyraHackTree>(), ExpectTreeStart,
         [](VeyraHack& hack) {
             auto& tree = dynamic_cast<VeyraHackTree&>(hack);
             tree.treeApi.point = 7;
             // Indexing an absent id adds the entry, so nodes is no longer empty in this object.
             tree.treeApi.nodes[1].id = 1;
             tree.bonusQueue.push_back({3, 1});
             tree.lastFloor = 4;
         }},
        {"SpeedAndLimit", MakeFactory<VeyraHackSpeedAndLimit>(), ExpectSpeedAndLimitStart,
         [](VeyraHack& hack) {
             auto& speed = dynamic_cast<VeyraHackSpeedAndLimit&>(hack);
             speed.limitShield.turnsWorn = 19;
             speed.stairsGiven = 1;
         }},
        {"NedanShikibetsu", MakeFactory<VeyraHackNedanShikibetsu>(), ExpectNedanShikibetsuStart,
         [](VeyraHack& hack) {
             auto& nedan = dynamic_cast<VeyraHackNedanShikibetsu&>(hack);
             for (auto& item : nedan.customItems) item->Reset(15);
             // The table holds pointers to the base type, and contentFunction belongs to the pot's
             // own class, hence the cast.
             auto& pot = dynamic_cast<items::OriginalItemTsuboGaibara&>(
                 *nedan.customItems[static_cast<std::size_t>(VeyraHackNedanShikibetsu::CustomItem::kTsuboGaibara)]);
             // Only its being set matters: the starting check asks whether the function is empty,
             // and nothing here relies on the 157.
             pot.contentFunction = [](unsigned char*) { return 157; };
         }},
        {"Mission", MakeFactory<VeyraHackMission>(), ExpectMissionStart,
         [](VeyraHack& hack) {
             auto& mission = dynamic_cast<VeyraHackMission&>(hack);
             mission.successCount = 9;
             mission.mission55.history[9] = 1;
             mission.control.texts[0] = "x";
             // Points at a member of the same object, so this list must not outlive it or turn up
             // in the second object.
             mission.control.missions = {&mission.mission0};
         }},
    };
}

TEST(OwnConstructors, TwoCallsGiveTwoIndependentObjectsInTheSameStartingState) {
    for (const OwnConstructorCase& c : Cases()) {
        SCOPED_TRACE(c.caption);
        std::unique_ptr<VeyraHack> first = c.factory();
        std::unique_ptr<VeyraHack> second = c.factory();
        // Both pointers must be set and differ before they are dereferenced below.
        ASSERT_TRUE(first && second && first != second);
        c.expectStart(*first);
        // Both objects are checked before anything is altered, so a later failure on the second
        // comes from what was done to the first.
        c.expectStart(*second);

        c.change(*first);
        c.expectStart(*second);
        // Destroying the first object shows whether the second depends on something the first
        // owned; the check and the name lookup that follow read the second on its own.
        first.reset();
        c.expectStart(*second);
        EXPECT_EQ(second->GetHackName(), c.caption);
    }
}

// Files, windows and questions: the test over every factory of the menu.
class OwnConstructorCreation : public sim::AttachedGameTest {};

TEST_F(OwnConstructorCreation, MakingAndDestroyingWritesNoGameMemoryAndLeavesTheContext) {
    HackContext& context = TheHackContext();
    // Marker values in the global context: a constructor or destructor that resets or fills these
    // fields is caught by the comparisons at the end.
    context.infoText = "info";
    context.seal72Value = 3;

    for (const OwnConstructorCase& c : Cases()) {
        // The object dies at the end of each round, so the writes examined after the loop cover
        // destruction as well as creation.
        std::unique_ptr<VeyraHack> made = c.factory();
        EXPECT_EQ(made->GetHackName(), c.caption);
    }

    EXPECT_TRUE(Writes().empty());
    // Making a hack does not select it; the context still points to none.
    EXPECT_EQ(context.hack, nullptr);
    EXPECT_EQ(context.infoText, "info");
    EXPECT_EQ(context.seal72Value, 3);
    EXPECT_TRUE(IsUnlocked(context.hackLock));
}

}  // namespace
