// JobMaster's job experience, levels, rewards and job changes, and its hero
// hook, against the simulated game: the operations inside a tick, the hook
// through the real driver and pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/snapshot/snapshot_reader.h"
#include "job_master_fixture.h"

namespace {

using game::CharaRecord;
using game::GameAddress;

// Fixture and tests that run JobMaster's experience, levels, rewards and job changes against
// simulated game memory. Tests first write a known job state and hero record, then either call an
// operation directly inside one tick through During or set flags, counters and words and let
// DriverTick run the hero hook. Results are read back from game memory, from the recorded writes,
// from the item queue and from eventText. Random choices are fixed by lists of draws. State
// persists between steps of a test, so loops over cases reset whatever the next case depends on.
class JobMasterLevels : public sim::JobMasterTest {
protected:
    // The hero's level is set relative to this floor: experience per kill depends on hero level
    // minus floor.
    static constexpr std::uint16_t kFloor = 40;

    JobMasterLevels() {
        Play(kFloor);
        ClearArea();
        // Late on the floor: no early kill bonus.
        SetTurns(600);
        Tick();
        // Maximum strength (8) starts below current strength (10), so the tests that check
        // MaxStrength call SetHero again first to make the two equal.
        SetHero(10, 100, 8);
        // Level equal to the floor means a difference of 0, which makes each kill worth 3
        // experience unless a test sets another level.
        SetHeroLevel(kFloor);
    }

    // Zeroes the whole job area, so that levels reached in one case cannot open, close or master
    // jobs in the next.
    void ClearArea() {
        for (std::uint32_t i = 0; i < Area::kSize; ++i) Mem().SetU8(Area::kStart + i, 0);
    }
    // A maximum of 0 stands for "same as the current value", so this helper cannot set a maximum
    // of zero.
    void SetHero(std::uint16_t strength, std::uint16_t hp, std::uint16_t maxStrength = 0, std::uint16_t maxHp = 0) {
        SetHeroU16(CharaRecord::kStrength.Offset(), strength);
        SetHeroU16(CharaRecord::kMaxStrength.Offset(), maxStrength == 0 ? strength : maxStrength);
        SetHeroU16(CharaRecord::kHp.Offset(), hp);
        SetHeroU16(CharaRecord::kMaxHp.Offset(), maxHp == 0 ? hp : maxHp);
    }
    void SetHeroLevel(std::uint16_t level) { SetHeroU16(CharaRecord::kLevel.Offset(), level); }
    std::uint16_t Strength() { return HeroU16(CharaRecord::kStrength.Offset()); }
    std::uint16_t MaxStrength() { return HeroU16(CharaRecord::kMaxStrength.Offset()); }
    std::uint16_t Hp() { return HeroU16(CharaRecord::kHp.Offset()); }
    std::uint16_t MaxHp() { return HeroU16(CharaRecord::kMaxHp.Offset()); }
    void SetKills(std::uint16_t kills) { game.SetWorkArea(game::GameWorkArea::kKilledCount, kills); }
    std::uint16_t Kills() { return Mem().U16(game.ObjTable() + game::GameWorkArea::kKilledCount.Offset()); }

    // Copies the flags out of game memory, giving the tests a local array to look at.
    game::HigiFlags HigiInGame() {
        game::HigiFlags flags{};
        for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = Mem().U8(game::kHigiFlags.address + i);
        return flags;
    }
    // ChangeHigiFlag takes the flag array to work on; passing a local copy means the query cannot
    // alter the game's flags.
    bool HasHigi(std::uint16_t id) {
        game::HigiFlags flags = HigiInGame();
        return game::ChangeHigiFlag(flags, id, game::HigiFlagOp::kTest);
    }
    // Counts only writes that start at the first flag and cover all 12 bytes. A write of a single
    // changed byte would not be counted, so the result also shows that the flags go out whole.
    int HigiWrites(const std::vector<Write>& writes) {
        return static_cast<int>(std::count_if(writes.begin(), writes.end(), [](const Write& w) {
            return w.first == game::kHigiFlags.address.Value() && w.second.size() == 12;
        }));
    }
    // The hero wears a weapon with these seals.
    void WearSeals(std::initializer_list<std::uint8_t> seals) {
        sim::WearKinds(game, {2});
        game.Item(400).Seals(seals);
    }
    // The oldest queued item, taken from the queue.
    std::optional<game::ItemData> TakeQueued() {
        // Stays empty if the queue never calls back, which is how a test sees that nothing is
        // queued.
        std::optional<game::ItemData> taken;
        Job().addItemSystem.PlaceOldest([&](const game::ItemData& item) {
            taken = item;
            return true;
        });
        return taken;
    }
    // Runs the body on the hack inside a simulated tick and returns the writes made. The draws are
    // the random results handed to the body, counted from zero; leave the list empty for
    // operations that should not draw.
    std::vector<Write> During(const std::function<void(Hack&)>& body, const std::vector<int>& draws = {}) {
        Hack& hack = Job();
        return RunDrawing(draws, [&] { body(hack); });
    }
};

// ---- Experience and levels.

TEST_F(JobMasterLevels, ExperienceAtAThresholdBelongsToTheHigherLevel) {
    struct Case {
        int job;
        std::uint16_t exp;
        std::uint8_t level;
    };
    const Case cases[] = {
        {kBoukensha, 5999, 1}, {kBoukensha, 6000, 2}, {kBoukensha, 60000, 2}, {kSenshi, 59, 1},
        {kSenshi, 60, 2},      {kSenshi, 2339, 7},    {kSenshi, 2340, 8},     {kMonsterMaster, 2996, 7},
        {kMonsterMaster, 2997, 8}, {kYuusha, 5999, 7}, {kYuusha, 6000, 8},    {kBudouka, 1560, 8},
        {kOugonMamuru, 6000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.job << " " << c.exp);
        ClearArea();
        SetJobState(c.job, 0, {{c.job, 1}});
        During([&](Hack& hack) { hack.AddJobExp(c.exp); });
        EXPECT_EQ(Level(c.job), c.level);
        EXPECT_EQ(Exp(), c.exp);
        EXPECT_EQ(CurrentJob(), c.job);
    }
}

// 375 is exactly the level 4 threshold, so levels 2, 3 and 4 are all gained in one call. Each adds
// 5 HP, taking 100 to 115.
TEST_F(JobMasterLevels, AThreeLevelGainRewardsEachLevelInOrderAndKeepsTheLastText) {
    SetJobState(kSenshi, 0, {{kSenshi, 1}});
    const auto writes = During([](Hack& hack) { hack.AddJobExp(375); });
    EXPECT_EQ(Level(kSenshi), 4);
    EXPECT_EQ(Hp(), 115);
    EXPECT_EQ(MaxHp(), 115);
    EXPECT_EQ(Strength(), 10);
    EXPECT_TRUE(HasHigi(321));
    EXPECT_TRUE(HasHigi(269));
    // One whole write per level gained, including level 3, which teaches no technique.
    EXPECT_EQ(HigiWrites(writes), 3);
    // Every level replaces eventText, so only level 4's message remains. The information text is
    // compared by its ending, since earlier text may stand before it.
    EXPECT_EQ(Job().eventText, "　戦士 Lv4 ベテラン になった！\n　HPが 5 増えた\n　海破斬 を覚えた！\n　\n");
    EXPECT_EQ(InfoText().substr(InfoText().size() - Job().eventText.size()), Job().eventText);
}

// 65000 + 1000 = 66000, which wraps at 65536 to 464. That is far below the level 8 threshold of
// 2340, yet the level must not fall and no reward may be given again.
TEST_F(JobMasterLevels, AMasteredJobKeepsCountingInSixteenBits) {
    SetJobState(kSenshi, 65000, {{kSenshi, 8}});
    const auto writes = During([](Hack& hack) { hack.AddJobExp(1000); });
    EXPECT_EQ(Exp(), 464);
    EXPECT_EQ(Level(kSenshi), 8);
    EXPECT_EQ(HigiWrites(writes), 0);
}

// Experience per kill falls as the hero outlevels the floor. The cases sit on both sides of each
// step: 10 or more above gives 1, 1 to 9 above gives 2, level with the floor down to 9 below gives
// 3, 10 to 29 below gives 4, and 30 below gives 5. With two kills, a difference of -10 yields 8.
TEST_F(JobMasterLevels, KillExperienceByLevelDifference) {
    struct Case {
        int delta;
        int factor;
    };
    const Case cases[] = {{10, 1}, {9, 2}, {1, 2}, {0, 3}, {-9, 3}, {-10, 4}, {-29, 4}, {-30, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        SetJobState(kSenshi, 0, {{kSenshi, 8}});
        SetHeroLevel(static_cast<std::uint16_t>(kFloor + c.delta));
        SetKills(2);
        During([](Hack& hack) { hack.AddKillExp(); });
        EXPECT_EQ(Exp(), 2 * c.factor);
    }
}

// Additions come before multiplications. Two kills at factor 3 give 6; being at turn 500 or
// earlier adds 2 here, and each seal 43 adds 1. Seal 44 then doubles the sum and a nonzero hero
// word 448 triples it: (6 + 2 + 1) * 2 * 3 = 54. Doubling before adding would give 15 instead of
// 18 in the fifth case.
TEST_F(JobMasterLevels, KillBonusesComeInOrder) {
    SetHeroLevel(kFloor);  // factor 3
    SetKills(2);
    struct Case {
        std::uint16_t turns;
        std::initializer_list<std::uint8_t> seals;
        std::uint16_t seicho;
        std::uint16_t exp;
    };
    const Case cases[] = {
        {600, {}, 0, 6},
        {500, {}, 0, 8},
        {501, {43, 43}, 0, 8},
        {500, {43}, 0, 9},
        {500, {43, 44}, 0, 18},
        {500, {43, 44}, 5, 54},
        {600, {44}, 5, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exp);
        SetJobState(kSenshi, 0, {{kSenshi, 8}});
        SetTurns(c.turns);
        WearSeals(c.seals);
        SetHeroU16(448, c.seicho);
        During([](Hack& hack) { hack.AddKillExp(); });
        EXPECT_EQ(Exp(), c.exp);
    }
    // No kills: nothing added, and no bonus either.
    SetKills(0);
    SetJobState(kSenshi, 7, {{kSenshi, 8}});
    During([](Hack& hack) { hack.AddKillExp(); });
    EXPECT_EQ(Exp(), 7);
}

// ---- Job changes.

TEST_F(JobMasterLevels, AFirstJobGivesItsLevelOneRewardWithTheTicksKills) {
    SetJobState(kBoukensha, 100, {{kBoukensha, 1}});
    SetHero(10, 100);
    SetKills(1);  // factor 3
    During([](Hack& hack) { hack.ChangeJob(kSenshi); });
    EXPECT_EQ(CurrentJob(), kSenshi);
    EXPECT_EQ(Level(kSenshi), 1);
    EXPECT_EQ(Exp(), 3);
    EXPECT_EQ(Strength(), 11);
    EXPECT_EQ(MaxStrength(), 11);
    EXPECT_EQ(Job().eventText, "　戦士 Lv1 見習い になった！\n　ちからが 1 増えた\n　\n　\n");
    // ChangeJob uses the kill counter but leaves it as it was; clearing it is seen only when the
    // whole hook runs.
    EXPECT_EQ(Kills(), 1);
}

// A job that already has a level gives no reward again and shows only the short message. Its
// experience restarts at the threshold of the kept level, 165 for kSenshi at level 3, and the
// level of the job being left is untouched.
TEST_F(JobMasterLevels, AReturnKeepsTheLevelAndStartsAtItsThreshold) {
    SetJobState(kMahoutsukai, 50, {{kSenshi, 3}, {kMahoutsukai, 2}});
    During([](Hack& hack) { hack.ChangeJob(kSenshi); });
    EXPECT_EQ(CurrentJob(), kSenshi);
    EXPECT_EQ(Level(kSenshi), 3);
    EXPECT_EQ(Exp(), 165);
    EXPECT_EQ(Job().eventText, "　戦士 に転職した！");
    EXPECT_EQ(Level(kMahoutsukai), 2);
}

// kSenshi has 8 levels and kOugonMamuru 2, so the bytes 9 and 3 lie past the end of their tables.
// Thresholds are looked up as for the top level, while the stored byte itself is not corrected. At
// the top, the experience to the next level is 0 and not an empty optional.
TEST_F(JobMasterLevels, ALevelByteAboveTheJobsLevelsCountsAsTheTop) {
    SetJobState(kBoukensha, 0, {{kBoukensha, 1}, {kSenshi, 9}, {kOugonMamuru, 3}});
    During([](Hack& hack) { hack.ChangeJob(kSenshi); });
    EXPECT_EQ(Exp(), 2340);
    EXPECT_EQ(Level(kSenshi), 9);
    std::optional<int> toNext;
    During([&](Hack& hack) { toNext = hack.GetExpToNextLevel(kSenshi); });
    EXPECT_EQ(toNext, 0);
    During([](Hack& hack) { hack.ChangeJob(kOugonMamuru); });
    EXPECT_EQ(Exp(), 6000);
    EXPECT_EQ(Level(kOugonMamuru), 3);
}

// A draw is an index from zero into the jobs that are still open, in job order. Mastered jobs and
// the current job are left out before drawing, so the same draw can mean different jobs: draw 2
// lands on kSouryo here because kSenshi is mastered.
TEST_F(JobMasterLevels, RandomChangesDrawAmongTheOpenJobs) {
    // Basic: jobs 1-8 but the mastered 戦士, current 冒険者: the third is 魔法使い.
    SetJobState(kBoukensha, 0, {{kBoukensha, 1}, {kSenshi, 8}});
    During([](Hack& hack) { hack.ChangeToBasicJob(); }, {2});
    EXPECT_EQ(CurrentJob(), kSouryo);

    // Advanced: 賢者 and パラディン open; the second drawn.
    ClearArea();
    SetJobState(kBoukensha, 0, {{kBoukensha, 1}, {kMahoutsukai, 6}, {kSouryo, 6}, {kBudouka, 6}});
    During([](Hack& hack) { hack.ChangeToAdvancedJob(); }, {1});
    EXPECT_EQ(CurrentJob(), kPaladin);

    // No advanced job open: the basic change.
    ClearArea();
    SetJobState(kBoukensha, 0, {{kBoukensha, 1}});
    During([](Hack& hack) { hack.ChangeToAdvancedJob(); }, {0});
    EXPECT_EQ(CurrentJob(), kSenshi);
}

// kBoukensha is mastered at level 2 and the others at 8. kSenshi is only at level 3 but is the
// current job, so it is no candidate either and the list is empty.
TEST_F(JobMasterLevels, NoJobLeftShowsTheFailureAndChangesNothing) {
    SetJobState(kSenshi, 77, {{kBoukensha, 2}, {kSenshi, 3}});
    for (int job = kBudouka; job <= kOdoriko; ++job) SetLevel(job, 8);
    const auto writes = During([](Hack& hack) { hack.ChangeToBasicJob(); });
    EXPECT_EQ(Job().eventText, "　転職できなかった(´・ω・`)");
    EXPECT_EQ(CurrentJob(), kSenshi);
    EXPECT_EQ(Exp(), 77);
    EXPECT_TRUE(writes.empty());
    EXPECT_NE(InfoText().find("転職できなかった"), std::string::npos);
}

// Each advanced job asks for level 6 or more in all of its base jobs; kRanger also needs at least
// 50000 in the kGitan field, and kYuusha needs four jobs. kOugonMamuru stays closed even with
// kMonsterMaster at 8, so it cannot come from the random advanced change.
TEST_F(JobMasterLevels, AdvancedJobRules) {
    struct Case {
        int job;
        std::vector<std::pair<int, std::uint8_t>> levels;
        std::uint32_t gitan;
        bool open;
    };
    const Case cases[] = {
        {kKenja, {{kMahoutsukai, 6}, {kSouryo, 6}}, 0, true},
        {kKenja, {{kMahoutsukai, 6}, {kSouryo, 5}}, 0, false},
        {kMahouKenshi, {{kMahoutsukai, 6}, {kSenshi, 8}}, 0, true},
        {kMahouKenshi, {{kMahoutsukai, 5}, {kSenshi, 8}}, 0, false},
        {kBattleMaster, {{kSenshi, 6}, {kBudouka, 6}}, 0, true},
        {kBattleMaster, {{kSenshi, 6}}, 0, false},
        {kSuperStar, {{kAsobinin, 7}, {kOdoriko, 6}}, 0, true},
        {kSuperStar, {{kOdoriko, 6}}, 0, false},
        {kRanger, {{kMonsterMaster, 6}, {kShounin, 6}}, 50000, true},
        {kRanger, {{kMonsterMaster, 6}, {kShounin, 6}}, 49999, false},
        {kPaladin, {{kBudouka, 6}, {kSouryo, 6}}, 0, true},
        {kPaladin, {{kBudouka, 6}, {kSouryo, 1}}, 0, false},
        {kYuusha, {{kMonsterMaster, 6}, {kKenja, 6}, {kRanger, 6}, {kPaladin, 6}}, 0, true},
        {kYuusha, {{kMonsterMaster, 6}, {kKenja, 6}, {kRanger, 6}, {kPaladin, 5}}, 0, false},
        {kYuusha, {{kMonsterMaster, 5}, {kKenja, 6}, {kRanger, 6}, {kPaladin, 6}}, 0, false},
        {kOugonMamuru, {{kMonsterMaster, 8}}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.job << " " << c.gitan);
        ClearArea();
        for (const auto& [job, level] : c.levels) SetLevel(job, level);
        Mem().SetU32(HeroAt(CharaRecord::kGitan.Offset()), c.gitan);
        // Starts as the wrong answer, so the comparison fails if the lambda leaves before setting
        // it.
        bool open = !c.open;
        During([&](Hack&) {
            const std::optional<Area::Values> state = Area::Read();
            ASSERT_TRUE(state);
            open = Hack::IsAdvancedJobOpen(*state, c.job);
        });
        EXPECT_EQ(open, c.open);
    }
}

// ---- Rewards.

TEST_F(JobMasterLevels, RewardsByJobAndLevel) {
    SetHero(10, 100);
    During([](Hack& hack) { hack.GainJobLevel(kBoukensha, 2); });
    EXPECT_EQ(Strength(), 15);
    EXPECT_EQ(MaxStrength(), 15);
    EXPECT_EQ(Hp(), 150);
    EXPECT_EQ(MaxHp(), 150);
    for (const std::uint16_t id : {320, 319, 314, 312, 317}) EXPECT_TRUE(HasHigi(id)) << id;
    EXPECT_EQ(Job().eventText,
              "　冒険者 Lv2 スーパー旅人 になった！\n　ちからが 5 増えた  HPが 50 増えた\n"
              "　インパス、トラマナ、キアリー、ベホイミ、霞飯 を覚えた！\n　\n");

    // A companion of the level's list at every level of the monster master.
    During([](Hack& hack) { hack.GainJobLevel(kMonsterMaster, 3); }, {4});
    std::optional<game::ItemData> queued = TakeQueued();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->kind, 557);
    EXPECT_EQ(queued->flags, 1);
    EXPECT_EQ(queued->number, 0);
    EXPECT_EQ(Job().eventText,
              "　モンスターマスター Lv3 ヘッドマスター になった！\n　HPが 10 増えた\n　\n　モンスターが仲間になった！\n");

    During([](Hack& hack) { hack.GainJobLevel(kPaladin, 8); });
    queued = TakeQueued();
    ASSERT_TRUE(queued);
    EXPECT_EQ(queued->kind, 108);
    EXPECT_EQ(queued->flags, 9);
    EXPECT_EQ(Job().eventText,
              "　パラディン Lv8 ホーリーナイト になった！\n　ちからが 4 増えた\n　スカラ を覚えた！\n　腕輪を手に入れた！\n");
    // One item per reward: after both have been taken, the queue must be empty.
    EXPECT_FALSE(TakeQueued());

    // The chosen reading: HP +20 with its text.
    SetHero(10, 100);
    During([](Hack& hack) { hack.GainJobLevel(kRanger, 8); });
    EXPECT_EQ(Hp(), 120);
    EXPECT_EQ(MaxHp(), 120);
    EXPECT_NE(Job().eventText.find("　HPが 20 増えた\n"), std::string::npos);
}

// Strength 7 and its maximum 8 both lose 10 and stop at 0; without the limit the 16-bit values
// would wrap to huge numbers. Maximum HP is set to 10 outright, but current HP is left at 30,
// above the new maximum.
TEST_F(JobMasterLevels, TheGoldenMamulLosesStrengthAndMaximumHp) {
    SetHero(7, 30, 8, 50);
    During([](Hack& hack) { hack.GainJobLevel(kOugonMamuru, 1); });
    EXPECT_EQ(Strength(), 0);
    EXPECT_EQ(MaxStrength(), 0);
    EXPECT_EQ(MaxHp(), 10);
    EXPECT_EQ(Hp(), 30);
    EXPECT_TRUE(HasHigi(306));
    EXPECT_TRUE(HasHigi(307));
    EXPECT_EQ(Job().eventText,
              "　おうごんマムル Lv1 しろがね になった！\n　ちからが 10 減った  HPが 10 になった\n"
              "　ルーラ、アストロン を覚えた！\n　\n");
}

TEST_F(JobMasterLevels, EveryLevelWritesTheTechniqueFlagsWholeOnce) {
    const auto writes = During([](Hack& hack) {
        hack.GainJobLevel(kSenshi, 3);  // no technique
        hack.GainJobLevel(kAsobinin, 2);  // no row at all
    });
    EXPECT_EQ(HigiWrites(writes), 2);
    EXPECT_EQ(Job().eventText, "　遊び人 Lv2 遊びすぎ になった！\n　\n　\n　\n");
}

// The draw indexes the companion list of the given level. Levels 0 and 9 lie outside 1 to 8 and
// yield kind 416.
TEST_F(JobMasterLevels, CompanionsOfEachLevel) {
    struct Case {
        int level;
        int draw;
        std::uint16_t kind;
    };
    const Case cases[] = {{1, 0, 445}, {1, 13, 441}, {2, 3, 442}, {5, 4, 419}, {8, 6, 440}, {0, 0, 416}, {9, 0, 416}};
    for (const Case& c : cases) {
        std::uint16_t kind = 0;
        During([&](Hack&) { kind = Hack::GetCompanionKind(c.level); }, {c.draw});
        EXPECT_EQ(kind, c.kind) << c.level;
    }
}

// ---- The hero hook.

TEST_F(JobMasterLevels, EachUsedFlagIsConsumedOnceWithItsEffect) {
    struct Case {
        Hack::UsedFlag flag;
        int job;
    };
    // kOugonMamuru must stay last in this table, as the checks after the loop read the HP and
    // strength that its reward leaves behind.
    const Case changes[] = {
        {Hack::kUsedJobSenshi, kSenshi},       {Hack::kUsedJobMahoutsukai, kMahoutsukai},
        {Hack::kUsedJobSouryo, kSouryo},       {Hack::kUsedJobShounin, kShounin},
        {Hack::kUsedJobBudouka, kBudouka},     {Hack::kUsedJobMamonotsukai, kMonsterMaster},
        {Hack::kUsedJobOugonmamuru, kOugonMamuru},
    };
    for (const Case& c : changes) {
        SCOPED_TRACE(c.job);
        ClearArea();
        SetJobState(kBoukensha, 0, {{kBoukensha, 1}});
        SetHero(10, 100);
        Job().itemUsedFlags[c.flag] = 1;
        DriverTick();
        EXPECT_EQ(CurrentJob(), c.job);
        EXPECT_EQ(Level(c.job), 1);
        EXPECT_EQ(Job().itemUsedFlags[c.flag], 0);
    }
    // The reward's values reached the game through the written record.
    EXPECT_EQ(MaxHp(), 10);
    EXPECT_EQ(Strength(), 0);

    ClearArea();
    SetJobState(kBoukensha, 0, {{kBoukensha, 1}});
    Job().itemUsedFlags[Hack::kUsedTenshoku] = 1;
    // From kBoukensha the open jobs begin with kSenshi and kBudouka, so draw 1 gives kBudouka.
    DriverTick({1});
    EXPECT_EQ(CurrentJob(), kBudouka);
    Job().itemUsedFlags[Hack::kUsedJouiTenshoku] = 1;
    // No advanced job is open, so this falls back to the basic change. With kBudouka current,
    // kBoukensha is a candidate again and comes first.
    DriverTick({0});
    EXPECT_EQ(CurrentJob(), kBoukensha);
    // A tick without a new flag. Had the flag survived, draw 0 from kBoukensha would have moved
    // the hero on to kSenshi.
    DriverTick({0});
    EXPECT_EQ(CurrentJob(), kBoukensha);

    // Experience scrolls: a draw of six amounts; the bible to the next level.
    SetJobState(kSenshi, 100, {{kSenshi, 2}});
    Job().itemUsedFlags[Hack::kUsedJobKeiken] = 1;
    // Draw 3 is worth 200: 100 + 200 = 300, between the thresholds 165 and 375, hence level 3.
    DriverTick({3});
    EXPECT_EQ(Exp(), 300);
    EXPECT_EQ(Level(kSenshi), 3);
    Job().itemUsedFlags[Hack::kUsedJobKeiken2] = 1;
    DriverTick();
    // The missing 75 is added, landing exactly on the level 4 threshold.
    EXPECT_EQ(Exp(), 375);
    EXPECT_EQ(Level(kSenshi), 4);
    EXPECT_EQ(Job().itemUsedFlags[Hack::kUsedJobKeiken2], 0);

    SetJobState(kBoukensha, 10, {{kBoukensha, 1}});
    Job().itemUsedFlags[Hack::kUsedJobKeiken2] = 1;
    DriverTick();
    // The gain is 600 here, not the 5990 still missing to the threshold of 6000.
    EXPECT_EQ(Exp(), 610);
    SetJobState(kSenshi, 3000, {{kSenshi, 8}});
    Job().itemUsedFlags[Hack::kUsedJobKeiken2] = 1;
    DriverTick();
    // At the top level nothing is added, but the flag is still consumed.
    EXPECT_EQ(Exp(), 3000);
    EXPECT_EQ(Job().itemUsedFlags[Hack::kUsedJobKeiken2], 0);

    // The growth seed.
    Job().itemUsedFlags[Hack::kUsedSeicho] = 1;
    DriverTick();
    // Word 448 is the one that triples kill experience while it is nonzero.
    EXPECT_EQ(HeroU16(448), 100);
    EXPECT_EQ(Job().itemUsedFlags[Hack::kUsedSeicho], 0);
}

// The checks come after two ticks, because the variable is first turned into a used flag and that
// flag is acted on in the following pass. The variable must end at 0, or the same scroll would
// count again.
TEST_F(JobMasterLevels, ReadingAJobScrollChangesTheJobOnTheNextPass) {
    SetJobState(kBoukensha, 0, {{kBoukensha, 1}});
    SetHero(10, 100);
    // The scroll's routine set the technique variable 0xF10B to its number.
    const GameAddress variable = game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 8;
    Mem().SetU16(variable, 3);
    DriverTick();
    DriverTick();
    EXPECT_EQ(Mem().U16(variable), 0);
    EXPECT_EQ(CurrentJob(), kSenshi);
    EXPECT_EQ(Level(kSenshi), 1);
    EXPECT_EQ(Strength(), 11);
    EXPECT_EQ(Job().itemUsedFlags[Hack::kUsedJobSenshi], 0);
}

TEST_F(JobMasterLevels, TheGoldenMamulAtItsTopHoldsItsSpeedEveryTick) {
    SetJobState(kOugonMamuru, 6000, {{kOugonMamuru, 2}});
    for (int tick = 0; tick < 2; ++tick) {
        // The values are put back before each tick, so the second round passes only if the hook
        // sets them anew and does not rely on the first.
        SetHeroU16(384, 2);
        SetHeroU16(418, 0);
        SetHeroU8(343, 0);
        DriverTick();
        EXPECT_EQ(HeroU16(384), 4) << tick;
        EXPECT_EQ(HeroU16(418), 10) << tick;
        EXPECT_EQ(HeroU8(343) & 0x08, 0x08) << tick;
    }
    // At level 1 nothing is held, and the bit goes.
    SetLevel(kOugonMamuru, 1);
    SetHeroU16(384, 2);
    DriverTick();
    // Word 384 keeps the value the test gave it, while the bit set by the earlier ticks is
    // actively cleared.
    EXPECT_EQ(HeroU16(384), 2);
    EXPECT_EQ(HeroU8(343) & 0x08, 0);
}

// Bit 0x08 of byte 343 is recomputed on each pass: it goes when nothing calls for it and comes
// when word 430 is nonzero. In byte 101 only bit 0x04 belongs to kBudouka; the 0x01 already there
// must survive, giving 0x05.
TEST_F(JobMasterLevels, HeroBitsFollowTheJobAndTheStatus) {
    SetJobState(kSenshi, 0, {{kSenshi, 1}});
    SetHeroU8(343, 0x08);
    DriverTick();
    EXPECT_EQ(HeroU8(343), 0);
    SetHeroU16(430, 3);
    DriverTick();
    EXPECT_EQ(HeroU8(343), 0x08);

    SetHeroU8(101, 0x01);
    DriverTick();
    EXPECT_EQ(HeroU8(101), 0x01);
    SetJobState(kBudouka, 0, {{kBudouka, 1}});
    DriverTick();
    EXPECT_EQ(HeroU8(101), 0x05);
    // With all bits already right, the hook must not write at all.
    const auto writes = DriverTick();
    EXPECT_TRUE(writes.empty());
    for (const Write& w : writes) ADD_FAILURE() << std::hex << w.first << " " << w.second.size();
}

// The expected word is computed with the game's own ApplyMonsterToChara on a scratch record, using
// monster 33 when the effect word is set and monster 1 when it is zero.
TEST_F(JobMasterLevels, TheHeroTakesItsRoutineFromMonster33WhileTheEffectWordIsSet) {
    for (const std::uint16_t effect : {0, 1}) {
        SCOPED_TRACE(effect);
        game.SetWorkArea(game::GameWorkArea::kKilledCount, 0);
        Mem().SetU16(game.ObjTable() + game::GameWorkArea::kEffectWords.Offset() + 16, effect);
        // A marker value: the later check that the expected word differs from it ensures the test
        // cannot pass with the word left untouched.
        SetHeroU16(476, 0xABCD);
        std::optional<std::uint16_t> expected;
        Run([&] {
            game::ObjRecordBuffer buffer{};
            const game::ObjView view(buffer);
            game::ApplyMonsterToChara(view, effect != 0 ? 33 : 1, game::CharaChangeMode::kRoutine476From16);
            expected = view[CharaRecord::kRoutineWords[6]];
        });
        DriverTick();
        ASSERT_TRUE(expected);
        EXPECT_NE(*expected, 0xABCD);
        EXPECT_EQ(HeroU16(476), *expected);
    }
}

// 50 + 5 * 3 = 65 passes the threshold of 60, so level 2 adds 5 HP. The second tick shows that the
// cleared counter keeps the same kills from being paid twice.
TEST_F(JobMasterLevels, KillsBecomeJobExperienceAndTheCounterZero) {
    SetJobState(kSenshi, 50, {{kSenshi, 1}});
    SetHero(10, 100);
    SetKills(5);  // factor 3: 15, level 2 at 60
    // The hook writes the hero's block back this tick: the reward must be in it.
    SetHeroU16(430, 1);
    SetHeroU8(343, 0);
    DriverTick();
    EXPECT_EQ(HeroU8(343), 0x08);
    EXPECT_EQ(Exp(), 65);
    EXPECT_EQ(Level(kSenshi), 2);
    EXPECT_EQ(Kills(), 0);
    EXPECT_EQ(Hp(), 105);
    EXPECT_EQ(MaxHp(), 105);
    DriverTick();
    EXPECT_EQ(Exp(), 65);
}

// Kills and three used flags are all pending, and draws are supplied, so each path that depends on
// the job state has a reason to act. None may reach the technique flags, the hero's record or the
// message.
TEST_F(JobMasterLevels, AnUnreadableJobStateChangesNothingComputedFromIt) {
    SetJobState(kSenshi, 55, {{kSenshi, 1}});
    SetHero(10, 100);
    DriverTick();
    // Taken after an ordinary tick, so that the comparison covers only what happens once the state
    // cannot be read.
    const std::string text = InfoText();
    MakeJobStateUnreadable();
    SetKills(5);
    Job().itemUsedFlags[Hack::kUsedJobKeiken] = 1;
    Job().itemUsedFlags[Hack::kUsedJobSenshi] = 1;
    Job().itemUsedFlags[Hack::kUsedTenshoku] = 1;
    const auto writes = DriverTick({3, 0});
    for (const Write& w : writes) {
        EXPECT_NE(w.first, game::kHigiFlags.address.Value());
        // Rejects any write that begins within the first 512 bytes of the hero's record and
        // reports its offset there.
        EXPECT_FALSE(w.first >= HeroAt(0).Value() && w.first < HeroAt(512).Value()) << w.first - HeroAt(0).Value();
    }
    EXPECT_EQ(Strength(), 10);
    EXPECT_EQ(Hp(), 100);
    EXPECT_EQ(InfoText(), text);
    EXPECT_TRUE(Job().eventText.empty());
}

}  // namespace
