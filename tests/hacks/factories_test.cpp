// Every factory of the menu: a new hack in its starting state, made and
// destroyed without touching anything outside the object.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "settings/ini_file.h"
#include "hack/hack_context.h"
#include "hack/hack_factory.h"
#include "hack/sub_window_message_control.h"
#include "hacks/battle/attack_item.h"
#include "hacks/battle/daily_dungeon.h"
#include "hacks/blessed_cursed/blessed_or_cursed.h"
#include "hacks/blessed_cursed/half_cursed.h"
#include "hacks/blessed_cursed/noroi_noroi.h"
#include "hacks/cooperate/share_dead.h"
#include "hacks/ereki/ereki_cooperation.h"
#include "hacks/event/urahaku1_2.h"
#include "hacks/floor/judgement.h"
#include "hacks/floor/season.h"
#include "hacks/floor/shinsou_loop.h"
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"
#include "hacks/monster/monster_chaos.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"
#include "hacks/monster/ooikari_nightmare_mpx.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/reproduce/change_order.h"
#include "hacks/reproduce/isekai.h"
#include "hacks/reproduce/job_master.h"
#include "hacks/reproduce/nightmare_mp.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "hacks/reproduce/treasure.h"
#include "hacks/shop/barter.h"
#include "hacks/shop/floor_is_shop.h"
#include "hacks/shop/kane_no_mouja.h"
#include "hacks/shop/money_no_tora.h"
#include "hacks/shop/torazuni_ikeruka.h"
#include "hacks/skill/skill_complete.h"
#include "hacks/skill/skill_flashing.h"
#include "hacks/skill/skill_master.h"
#include "hacks/skill/veyra_loid.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "hacks/support/replace_name.h"
#include "hacks/trap/ginneko_hard.h"
#include "support/attached_game.h"
#include "support/counted_prompts.h"
#include "support/temp_dir.h"

using namespace hack;
using namespace hacks;

namespace {

// Checks that the menu's factories build each hack in a known starting state and do nothing else.
// Cases() is the shared table: a factory with the name, send item id and member values expected
// from a new object. One test makes two objects per row and checks that they don't depend on each
// other; another makes and destroys the same hacks, plus the 256 ChangeOrder combinations, against
// a simulated game and a filled context that must stay as they were. The rest pins how two names
// are built and which classes derive from which.
constexpr std::uint16_t kNoSendPot = 0;

using Choices = std::array<std::uint8_t, 4>;

// The cast is to a reference, so a factory that made some other class throws std::bad_cast and
// fails the test instead of reading foreign memory.
Choices ChoicesOf(const VeyraHack& hack) {
    const auto& order = dynamic_cast<const VeyraHackChangeOrder&>(hack);
    return {order.firstCompanion, order.secondCompanion, order.thirdCompanion, order.fourthCompanion};
}

void ExpectEmptyMessages(const VeyraHackSubWindowMessageControl& control) {
    EXPECT_TRUE(control.messages.empty());
    EXPECT_TRUE(control.header.empty());
    EXPECT_EQ(control.maximum, 10);
}

// Shared by SkillFlashing and its hard variant, so the hard class must stay castable to
// VeyraHackSkillFlashing.
void ExpectSkillFlashingStart(const VeyraHack& hack) {
    const auto& flashing = dynamic_cast<const VeyraHackSkillFlashing&>(hack);
    ExpectEmptyMessages(flashing.messages);
    EXPECT_TRUE(flashing.flashTable.Empty());
    EXPECT_EQ(flashing.flashTableMode, 0);
}

// Reaches the members of the concrete class through the base reference that the checks receive. A
// wrong type throws instead of giving a null pointer, so callers need no check of their own.
template <typename Hack>
const Hack& As(const VeyraHack& hack) {
    return dynamic_cast<const Hack&>(hack);
}

void ExpectEmptyLines(const InfoTextLines& text) {
    for (const std::string& line : text.lines) EXPECT_TRUE(line.empty());
}

// QHFrightNight goes through this check too, which works as long as it derives from the Hard
// class.
void ExpectQuarterHamabeStart(const VeyraHack& hack) {
    const auto& hard = As<VeyraHackQuarterHamabeHard>(hack);
    EXPECT_EQ(hard.braceletTurn, 0);
    EXPECT_EQ(hard.fakeStairsFloor, 0);
    EXPECT_EQ(hard.fakeStairsLeft, 0);
    // Nothing saved yet.
    EXPECT_EQ(hard.savedEffectWord, 0xFFFF);
}

// Used for both the normal and the Easy factory, so Easy must remain castable to this class.
void ExpectOoikariNightmareStart(const VeyraHack& hack) {
    const auto& state = As<VeyraHackOoikariNightmareMPX>(hack).eventState;
    ExpectEmptyLines(state.lines);
    EXPECT_EQ(state.lastTotalTurns, 0);
    EXPECT_EQ(state.event, 0);
}

void ExpectSeasonStart(const VeyraHack& hack) {
    const auto& season = As<VeyraHackSeason>(hack);
    EXPECT_TRUE(season.remainingMonsterIds.empty());
    EXPECT_EQ(season.season, 0);
    EXPECT_EQ(season.feltTemperature, 0);
    EXPECT_EQ(season.floorsLeft, 0);
    // Not read from the game yet: the first floor start reads the saved state.
    EXPECT_EQ(season.lastFloor, 200);
    EXPECT_TRUE(season.messages.empty());
    EXPECT_EQ(season.stateAddress, game::GameAddress(0xB714C0));
    EXPECT_EQ(season.maximumMessageCount, 17);
    const std::array<bool, 12> flags{season.seasonChanged,  season.events.pollen,         season.events.flowerViewing,
                                     season.events.typhoon,        season.events.sleeplessNights, season.events.summerFatigue,
                                     season.events.festival,       season.events.jellyfish,      season.events.autumnOfSports,
                                     season.events.autumnOfArts,   season.events.autumnOfReading, season.events.newYearVisit};
    // Braces with one value set the first element and zero the rest: seasonChanged must start true
    // and the eleven event flags false.
    EXPECT_EQ(flags, (std::array<bool, 12>{true}));
    EXPECT_TRUE(season.pendingHeroStatuses.empty());
}

void ExpectIsekaiStart(const VeyraHack& hack) {
    const auto& isekai = As<VeyraHackIsekai>(hack);
    for (const VeyraHackIsekai::Entry& entry : isekai.companions) {
        EXPECT_EQ(entry.address, 0u);
        // Not everything starts at zero: order and dirty begin at 1, so clearing the entries to
        // zero bytes would be a wrong starting state.
        EXPECT_EQ(entry.order, 1);
        EXPECT_EQ(entry.x, 0);
        EXPECT_EQ(entry.y, 0);
        EXPECT_EQ(entry.species, 0);
        EXPECT_EQ(entry.level, 0);
        EXPECT_EQ(entry.heroLevel, 0);
        EXPECT_EQ(entry.dirty, 1);
        EXPECT_EQ(entry.refresh, 0);
    }
    EXPECT_EQ(isekai.gitanCounter, 0);
}

// One row of the table. The caption serves twice, as the trace text when a check fails and as the
// exact result expected from GetHackName(), so it can't be reworded freely.
struct FactoryCase {
    std::string caption;
    // 411 for the ordinary hacks, 0 for those built on the bare hack.
    std::uint16_t sendItemId;
    // A callable that makes a new object per call, so one row can supply as many hacks as a test
    // needs.
    HackFactory factory;
    // The class's own members at creation; none when it has none.
    std::function<void(const VeyraHack&)> expectOwnMembers = {};
};

// Builds a new list on each call, and making the list creates no hack; that happens when a row's
// factory is called. A new menu entry added here is covered by both the starting state test and
// the no-side-effects test.
std::vector<FactoryCase> Cases() {
    constexpr std::uint16_t kOrdinary = VeyraHackNormalHackBase::kSendPotKind;
    return {
        {"BlessedOrCursed", kOrdinary, MakeFactory<VeyraHackBlessedOrCursed>()},
        {"HalfCursed", kOrdinary, MakeFactory<VeyraHackHalfCursed>()},
        {"NoroiNoroi", kOrdinary, MakeFactory<VeyraHackNoroiNoroi>()},
        {"FloorIsShop", kOrdinary, MakeFactory<VeyraHackFloorIsShop>()},
        {"Barter", kOrdinary, MakeFactory<VeyraHackBarter>()},
        {"KaneNoMouja", kOrdinary, MakeFactory<VeyraHackKaneNoMouja>()},
        {"TorazuniIkeruka", kOrdinary, MakeFactory<VeyraHackTorazuniIkeruka>()},
        {"MoneyNoTora", kOrdinary, MakeFactory<VeyraHackMoneyNoTora>()},
        {"ChangeOrder H-M-K-Z", kOrdinary, MakeFactory<VeyraHackChangeOrder>(3, 0, 2, 1),
         [](const VeyraHack& hack) { EXPECT_EQ(ChoicesOf(hack), (Choices{3, 0, 2, 1})); }},
        {"SkillComplete", kOrdinary, MakeFactory<VeyraHackSkillComplete>()},
        {"SkillCompleteEasy", kOrdinary, MakeFactory<VeyraHackSkillCompleteEasy>()},
        {"SkillMaster", kOrdinary, MakeFactory<VeyraHackSkillMaster>()},
        {"SkillMasterEasy", kOrdinary, MakeFactory<VeyraHackSkillMasterEasy>()},
        {"SkillMasterDaraku", kOrdinary, MakeFactory<VeyraHackSkillMasterDaraku>(),
         [](const VeyraHack& hack) { EXPECT_EQ(dynamic_cast<const VeyraHackSkillMasterDaraku&>(hack).lastLevel, 1u); }},
        {"SkillFlashing", kOrdinary, MakeFactory<VeyraHackSkillFlashing>(), ExpectSkillFlashingStart},
        {"SkillFlashingHard", kOrdinary, MakeFactory<VeyraHackSkillFlashingHard>(),
         [](const VeyraHack& hack) {
             // The shared members come first, then the second table that only the hard variant
             // has. The two tables are separate members, so each needs its own check.
             ExpectSkillFlashingStart(hack);
             const auto& hard = dynamic_cast<const VeyraHackSkillFlashingHard&>(hack);
             EXPECT_TRUE(hard.hardFlashTable.Empty());
             EXPECT_EQ(hard.hardFlashTableMode, 0);
         }},
        {"VeyraLoid", kOrdinary, MakeFactory<VeyraHackVeyraLoid>()},
        {"AttackItem", kNoSendPot, MakeFactory<VeyraHackAttackItem>()},
        {"DailyDungeon", kNoSendPot, MakeFactory<VeyraHackDailyDungeon>()},
        {"Urahaku1/2", kOrdinary, MakeFactory<VeyraHackUrahaku1_2>()},
        {"ShareDead", kNoSendPot, MakeFactory<VeyraHackShareDead>(),
         [](const VeyraHack& hack) {
             const auto& share = As<VeyraHackShareDead>(hack);
             ExpectEmptyMessages(share.messages);
             EXPECT_EQ(share.request.busy, 0);
             EXPECT_TRUE(share.request.form.empty());
             // Both pointers must start null, as a new object has no request under way for them to
             // serve.
             EXPECT_EQ(share.request.messages, nullptr);
             EXPECT_EQ(share.request.items, nullptr);
         }},
        {"ErekiCooperation", kOrdinary, MakeFactory<VeyraHackErekiCooperation>(),
         [](const VeyraHack& hack) {
             const auto& ereki = As<VeyraHackErekiCooperation>(hack);
             EXPECT_FALSE(ereki.deathPending);
             EXPECT_TRUE(ereki.instructionText.empty());
         }},
        {"ShinsouLoop", kOrdinary, MakeFactory<VeyraHackShinsouLoop>(),
         [](const VeyraHack& hack) { EXPECT_TRUE(As<VeyraHackShinsouLoop>(hack).erekiKinds.empty()); }},
        {"Judgement", kOrdinary, MakeFactory<VeyraHackJudgement>(),
         [](const VeyraHack& hack) {
             const auto& judgement = As<VeyraHackJudgement>(hack);
             // Collecting the members in an array allows one comparison with a value-initialised
             // array, in which each element is false. A member added to the class has to be added
             // here by hand.
             const std::array<bool, 5> flags{judgement.isSpecialDefeated, judgement.isSpecialSeen,
                                             judgement.isWorkFlagSeen, judgement.isRewardPending,
                                             judgement.isFreshlySelected};
             EXPECT_EQ(flags, (std::array<bool, 5>{}));
             const std::array<std::int32_t, 4> values{judgement.judgedFloor, judgement.penaltyLevel,
                                                      judgement.pendingHeroStatus, judgement.routineState};
             // Same method for the numbers: the empty braces stand for four zeros.
             EXPECT_EQ(values, (std::array<std::int32_t, 4>{}));
             EXPECT_TRUE(judgement.lastEventText.empty());
         }},
        {"Season", kOrdinary, MakeFactory<VeyraHackSeason>(), ExpectSeasonStart},
        {"MonsterPlusAllstar", kOrdinary, MakeFactory<NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar>(),
         [](const VeyraHack& hack) {
             const auto& allstar = As<NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar>(hack);
             EXPECT_EQ(allstar.debugNumber, 0);
             ExpectEmptyMessages(allstar.infoMessages);
         }},
        {"ChaoticMP+", kOrdinary, MakeFactory<VeyraHackChaoticMP>(),
         [](const VeyraHack& hack) { ExpectEmptyMessages(As<VeyraHackChaoticMP>(hack).eventMessages); }},
        {"MonsterChaos", kOrdinary, MakeFactory<VeyraHackMonsterChaos>(),
         [](const VeyraHack& hack) { EXPECT_TRUE(As<VeyraHackMonsterChaos>(hack).chaosMonsters.empty()); }},
        {"OoikariNightmareMPX", kOrdinary, MakeFactory<VeyraHackOoikariNightmareMPX>(), ExpectOoikariNightmareStart},
        {"OoikariNightmareMPXEasy", kOrdinary, MakeFactory<VeyraHackOoikariNightmareMPXEasy>(),
         ExpectOoikariNightmareStart},
        {"NightmareMP", kOrdinary, MakeFactory<VeyraHackNightmareMP>(),
         [](const VeyraHack& hack) {
             const auto& nightmare = As<VeyraHackNightmareMP>(hack);
             ExpectEmptyLines(nightmare.curse.lines);
             EXPECT_EQ(nightmare.curse.lastTurnCount, 0);
             EXPECT_EQ(nightmare.curse.effect, 0);
             EXPECT_EQ(nightmare.trapFloor, 0);
             EXPECT_EQ(nightmare.trapCountdown, 0);
         }},
        {"Isekai", kOrdinary, MakeFactory<VeyraHackIsekai>(), ExpectIsekaiStart},
        {"JobMaster", kOrdinary, MakeFactory<VeyraHackJobMaster>(),
         [](const VeyraHack& hack) {
             const auto& job = As<VeyraHackJobMaster>(hack);
             EXPECT_TRUE(job.eventText.empty());
             EXPECT_EQ(job.itemUsedFlags, (std::array<std::uint8_t, 12>{}));
         }},
        {"Treasure", kOrdinary, MakeFactory<VeyraHackTreasure>(),
         [](const VeyraHack& hack) {
             const auto& treasure = As<VeyraHackTreasure>(hack);
             EXPECT_EQ(treasure.goldenStairsKind, 3);
             EXPECT_EQ(treasure.stage, 0);
             EXPECT_EQ(treasure.lastFloorNumber, 0);
             EXPECT_EQ(treasure.stairsDone, 0);
             EXPECT_EQ(treasure.lastRunFloor, 0);
         }},
        {"QuarterHamabeHard", kOrdinary, MakeFactory<VeyraHackQuarterHamabeHard>(), ExpectQuarterHamabeStart},
        {"QHFrightNight", kOrdinary, MakeFactory<VeyraHackQHFrightNight>(),
         [](const VeyraHack& hack) {
             // Runs the parent's checks on the same object before its own, so a constructor that
             // disturbed the inherited members would show here.
             ExpectQuarterHamabeStart(hack);
             const auto& frightNight = As<VeyraHackQHFrightNight>(hack);
             ExpectEmptyMessages(frightNight.messageControl);
             EXPECT_EQ(frightNight.nightPhase, 0);
             EXPECT_EQ(frightNight.dawnPending, 0);
         }},
        {"GinnekoHardest", kOrdinary, MakeFactory<VeyraHackGinnekoHardest>(),
         [](const VeyraHack& hack) { ExpectEmptyMessages(As<VeyraHackGinnekoHardest>(hack).messages); }},
        {"Freezer2", kOrdinary, MakeFactory<VeyraHackFreezer2>(),
         [](const VeyraHack& hack) { EXPECT_EQ(As<VeyraHackFreezer2>(hack).experienceMark, 3150); }},
        {"ReplaceName", kOrdinary, MakeFactory<VeyraHackReplaceName>(),
         [](const VeyraHack& hack) {
             const settings::IniFile& file = As<VeyraHackReplaceName>(hack).replaceIni;
             // The object must start with no file attached. Asking for a key then returns the
             // caller's default, "none", which also shows that no entries were loaded.
             EXPECT_TRUE(file.Path().empty());
             EXPECT_EQ(file.GetString(settings::IniKey("Replace", "x"), "none"), "none");
         }},
    };
}

TEST(HackFactories, TwoCallsGiveTwoIndependentObjectsInTheSameStartingState) {
    for (const FactoryCase& c : Cases()) {
        SCOPED_TRACE(c.caption);
        // Both objects are alive at the same time, so members accidentally shared between
        // instances can't hide behind one object being destroyed before the next is made.
        std::unique_ptr<VeyraHack> first = c.factory();
        std::unique_ptr<VeyraHack> second = c.factory();
        // Assertions rather than expectations, since the lines below dereference both pointers.
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first.get(), second.get());
        // typeid on a dereferenced pointer to a polymorphic class gives the type of the actual
        // object, so this compares the made classes and not VeyraHack with itself.
        EXPECT_EQ(typeid(*first), typeid(*second));
        EXPECT_EQ(first->GetHackName(), c.caption);
        EXPECT_EQ(first->Network_GetSendItemId(), c.sendItemId);
        // The factory leaves the menu position at 0 for every row of the table.
        EXPECT_EQ(first->menuIndex, 0);
        if (c.expectOwnMembers) c.expectOwnMembers(*first);
        // Destroying the first object before looking at the second is the point of the test: if
        // they shared storage, the second would now read wrong or freed values.
        first.reset();
        EXPECT_EQ(second->GetHackName(), c.caption);
        EXPECT_EQ(second->Network_GetSendItemId(), c.sendItemId);
        if (c.expectOwnMembers) c.expectOwnMembers(*second);
    }
}

// The initials follow the numbers: 0 is M, 1 is Z, 2 is K and 3 is H. So the choices 3, 0, 2, 1
// give "H-M-K-Z", in the order the arguments were passed.
TEST(HackFactories, ChangeOrderKeepsItsFourChoicesInOrderAndNamesThem) {
    std::unique_ptr<VeyraHack> hack = MakeFactory<VeyraHackChangeOrder>(3, 0, 2, 1)();
    EXPECT_EQ(ChoicesOf(*hack), (Choices{3, 0, 2, 1}));
    EXPECT_EQ(MakeFactory<VeyraHackChangeOrder>(1, 0, 3, 2)()->GetHackName(), "ChangeOrder Z-M-H-K");
    EXPECT_EQ(MakeFactory<VeyraHackChangeOrder>(0, 1, 2, 3)()->GetHackName(), "ChangeOrder M-Z-K-H");
    // Only the menu's 0 to 3 have initials.
    EXPECT_EQ(MakeFactory<VeyraHackChangeOrder>(4, 0, 0, 255)()->GetHackName(), "ChangeOrder ?-M-M-?");

    // The 256 combinations: each its own choices and its own name.
    std::set<std::string> names;
    // Four choices with four values each give 4 * 4 * 4 * 4 = 256 combinations, tried in full.
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            for (int c = 0; c < 4; ++c) {
                for (int d = 0; d < 4; ++d) {
                    const HackFactory factory = MakeFactory<VeyraHackChangeOrder>(a, b, c, d);
                    std::unique_ptr<VeyraHack> made = factory();
                    // The casts are needed because brace initialisation does not allow narrowing
                    // an int variable to uint8_t.
                    const Choices expected{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                           static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(d)};
                    EXPECT_EQ(ChoicesOf(*made), expected);
                    // A second call of the same factory: the choices are kept in the factory and
                    // must not be used up or altered by the first object.
                    EXPECT_EQ(ChoicesOf(*factory()), expected);
                    names.insert(made->GetHackName());
                }
            }
        }
    }
    // A set drops duplicates, so a size of 256 proves that no two combinations share a name.
    EXPECT_EQ(names.size(), 256u);
    EXPECT_TRUE(names.contains("ChangeOrder M-M-M-M"));
    EXPECT_TRUE(names.contains("ChangeOrder H-H-H-H"));
}

TEST(HackFactories, AllstarNamesItsDebugNumber) {
    // The factory table covers the plain name with debugNumber 0. Any other number is appended,
    // and the name is built on each call, so changing the member on a live object changes the next
    // result.
    NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar allstar;
    EXPECT_EQ(allstar.GetHackName(), "MonsterPlusAllstar");
    allstar.debugNumber = 12;
    EXPECT_EQ(allstar.GetHackName(), "MonsterPlusAllstar debug12");
    // A negative number counts as set and keeps its sign, which a test for "greater than 0" would
    // miss.
    allstar.debugNumber = -3;
    EXPECT_EQ(allstar.GetHackName(), "MonsterPlusAllstar debug-3");
}

// Variants reach their family's own operations through these bases.
static_assert(std::is_base_of_v<VeyraHackShinsouMPIHard, VeyraHackSMPIH106F>);
// These are checked while compiling, so a changed base class stops the build before any test runs.
static_assert(std::is_base_of_v<VeyraHackMimicryOfNpcEasy, VeyraHackMimicryOfKihachiEasy>);
static_assert(std::is_base_of_v<VeyraHackMimicryOfNpcHard, VeyraHackMimicryOfHeiziHard>);
// The one negative check: Minamo must not inherit from the Easy class, unlike KihachiEasy above.
static_assert(!std::is_base_of_v<VeyraHackMimicryOfNpcEasy, VeyraHackMimicryOfMinamo>);
static_assert(std::is_base_of_v<VeyraHackFreezer, VeyraHackFreezer2>);
static_assert(std::is_base_of_v<VeyraHackGinnekoVeryHard, VeyraHackGinnekoHardest>);

// A current hack that the factories must leave alone.
class StandingHack : public VeyraHack {};

// Gives the creation test a simulated game and an empty settings directory of its own, so a file
// written by a constructor or destructor would be found there and the real settings stay out of
// the test.
class HackCreation : public sim::AttachedGameTest {
protected:
    void SetUp() override { settings::IniFile::SetDirectoryForTesting(settingsDir_.Path()); }
    // The directory override is static and outlives the fixture. Without this reset, later tests
    // in the same process would go on using a path that belongs to this test.
    void TearDown() override { settings::IniFile::SetDirectoryForTesting({}); }

    // As a member it exists before SetUp runs and is destroyed after TearDown, so the override
    // never points to a directory that has already gone.
    support::TempDir settingsDir_{"veyra_factories_"};
};

// Fills the shared context with recognisable values, runs the factories, then compares everything.
// Fields left at their defaults would prove nothing, because a constructor that reset them would
// go unnoticed.
TEST_F(HackCreation, MakingAndDestroyingTouchesNoGameMemoryFileWindowOrContext) {
    HackContext& context = TheHackContext();
    auto standing = std::make_unique<StandingHack>();
    // The raw pointer is taken before ownership moves into the context. It is used later for its
    // address alone, to show that the context still holds the same object.
    VeyraHack* const current = standing.get();
    context.hack = std::move(standing);
    context.infoText = "info";
    context.networkText = "network";
    context.seal72Value = 3;
    context.subWindowColumns = 30;
    context.subWindowRows = 19;
    context.potContents[390] = {0x1000};
    context.menuCommand = {HackMenuStep::kQuestion, MenuHandle::kNone, 5};
    // Created before the first factory runs, so a question, message or clock request made during
    // construction or destruction is counted.
    sim::CountedPrompts prompts;

    std::vector<HackFactory> factories;
    for (const FactoryCase& c : Cases()) factories.push_back(c.factory);
    for (int leaf = 0; leaf < 256; ++leaf) {
        // Splits the number into four two-bit choices, highest bits first: leaf 228 is binary 11
        // 10 01 00 and gives 3, 2, 1, 0. Counting from 0 to 255 thus reaches each combination
        // once.
        factories.push_back(MakeFactory<VeyraHackChangeOrder>(leaf >> 6, (leaf >> 4) & 3, (leaf >> 2) & 3, leaf & 3));
    }
    // As the menu does: make one, read its name, destroy it.
    for (const HackFactory& factory : factories) EXPECT_FALSE(factory()->GetHackName().empty());

    // Looks at writes to the simulated game, so even a write that stored the value already there
    // would count.
    EXPECT_TRUE(Writes().empty());
    EXPECT_TRUE(std::filesystem::is_empty(settingsDir_.Path()));
    EXPECT_EQ(prompts.questions, 0);
    EXPECT_EQ(prompts.messages, 0);
    EXPECT_EQ(prompts.clockCalls, 0);
    // Comparing addresses catches a replaced hack even if the new one were of the same class.
    EXPECT_EQ(context.hack.get(), current);
    EXPECT_EQ(context.infoText, "info");
    EXPECT_EQ(context.networkText, "network");
    EXPECT_EQ(context.seal72Value, 3);
    EXPECT_EQ(context.subWindowColumns, 30);
    EXPECT_EQ(context.subWindowRows, 19);
    // The whole map is compared, so a pot added under another key fails as well as a change to the
    // contents of 390.
    EXPECT_EQ(context.potContents, (std::map<std::uint16_t, std::vector<std::uint32_t>>{{390, {0x1000}}}));
    EXPECT_EQ(context.menuCommand.command, HackMenuStep::kQuestion);
    EXPECT_EQ(context.menuCommand.value, 5);
    // A successful try_lock takes the lock, so the unlock on the next line is needed to hand the
    // context on unlocked.
    EXPECT_TRUE(context.hackLock.try_lock());
    context.hackLock.unlock();
}

}  // namespace
