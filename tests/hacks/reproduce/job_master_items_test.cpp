// JobMaster's equipment aptitude, its item hook, the floor-start map rows
// and equipment refusal, and the per-tick job patches of scripts, seals and
// bracelets, through the real driver and per-object pass.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/staged_writes.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/trap_record.h"
#include "job_master_fixture.h"
#include "support/section_rows.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Levels = std::initializer_list<std::pair<int, std::uint8_t>>;

class JobMasterItems : public sim::JobMasterTest {
protected:
    // Not a floor of job scrolls.
    static constexpr std::uint16_t kFloor = 12;
    // Outside the range of a byte, so it cannot collide with an answer read from a site.
    static constexpr int kRestored = -1;

    // Selects the hack first and then zeroes the job state, so a test starts with no levels beyond
    // those it sets.
    JobMasterItems() {
        Play(kFloor);
        ClearArea();
    }

    void ClearArea() {
        for (std::uint32_t i = 0; i < Area::kSize; ++i) Mem().SetU8(Area::kStart + i, 0);
    }
    // The job state with the current job and the levels given, all others 0.
    static Area::Values State(int job, Levels levels = {}) {
        // The same layout as in game memory, built locally for calls that take the state as an
        // argument: byte 0 is the current job, and a level sits at its address minus the area's
        // start.
        Area::Values state;
        state.bytes[0] = static_cast<std::uint8_t>(job);
        for (const auto& [j, level] : levels) state.bytes[Area::LevelAddress(j).Value() - Area::kStart.Value()] = level;
        return state;
    }
    void SetState(int job, Levels levels) {
        // SetJobState writes just the levels it is given, so without clearing first the levels of
        // an earlier case would remain and add their bonuses.
        ClearArea();
        SetJobState(job, 0, levels);
    }

    // An item the pass has seen before: its kind stamped.
    sim::ItemBuilder PlaceKnownItem(std::uint16_t kind, std::uint32_t index = kRecord) {
        // Clears the record first, so texts, seals or flags of an earlier case do not carry over.
        ClearRecord(index);
        return game.Item(index)
            .Kind(kind)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }
    std::uint8_t ItemU8(game::ObjField<std::uint8_t> field, std::uint32_t index = kRecord) {
        return Mem().U8(game.Record(index) + field.Offset());
    }
    std::uint16_t ItemU16(game::ObjField<std::uint16_t> field, std::uint32_t index = kRecord) {
        return Mem().U16(game.Record(index) + field.Offset());
    }

    // The value the game's sites of a seal or bracelet answer: kRestored for
    // the pristine tests; a site neither pristine nor a constant answer of
    // its own result variable fails the test.
    struct Sites {
        Data::Array<game::DataOffset> offsets;
        std::uint32_t size;
    };
    // Reads the sites in the given lists and reduces them to one value, on which they have to
    // agree.
    int Answer(const std::vector<Sites>& lists) {
        std::vector<int> answers;
        for (const Sites& list : lists) {
            for (const game::DataOffset site : list.offsets) {
                const std::vector<std::uint8_t> held = Mem().Bytes(Block() + site.Value(), list.size);
                const std::vector<std::uint8_t> pristine = Pristine(site.Value(), list.size);
                if (held == pristine) {
                    answers.push_back(kRestored);
                    continue;
                }
                // The accepted form is 0x1F, the two variable bytes of the pristine test, 0, the
                // value, and 0x06 up to the site's size. The value is copied from what is held, so
                // it passes here whatever it is and is judged by the caller. Sites must be at
                // least five bytes long for these indexes.
                std::vector<std::uint8_t> answer(list.size, 0x06);
                answer[0] = 0x1F;
                answer[1] = pristine[1];
                answer[2] = pristine[2];
                answer[3] = 0;
                answer[4] = held[4];
                EXPECT_EQ(held, answer) << site.Value();
                answers.push_back(held[4]);
            }
        }
        EXPECT_FALSE(answers.empty());
        // A patch that reached some of its sites and missed others fails here.
        for (const int a : answers) EXPECT_EQ(a, answers.front());
        // -2 is neither a byte nor kRestored, so an empty site list cannot pass for a result.
        return answers.empty() ? -2 : answers.front();
    }
    // A seal is tested in three kinds of place, and they are checked together so that a patch
    // covering one kind alone is noticed.
    int SealAnswer(std::uint8_t id) {
        return Answer({{game::SealQuerySites(id), game::kSealQuerySiteSize},
                       {game::SealCallSites(id), game::kSealCallSiteSize},
                       {game::GoldSealSites(id), game::kSealQuerySiteSize}});
    }
    int BraceletAnswer(int kind) {
        return Answer({{game::BraceletSiteList(kind), game::kBraceletFunctionTestSize},
                       {game::BraceletCallSiteList(kind), game::kBraceletCallTestSize},
                       {game::BraceletSiteListMain(kind), game::kBraceletTwoArgumentTestSize}});
    }
    // What the eight seal and bracelet patches answer, in their order.
    std::array<int, 8> PatchAnswers() {
        // The order has to match the answers column of the seal and bracelet table below.
        return {SealAnswer(13), BraceletAnswer(98), SealAnswer(3),  SealAnswer(77),
                BraceletAnswer(84), SealAnswer(73), SealAnswer(54), BraceletAnswer(100)};
    }

    std::vector<std::uint8_t> BlockBytes(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    }
};

// --- Equipment aptitude.

TEST_F(JobMasterItems, AptitudeMeetsTheKindsWeightWithStackedMasteryBonuses) {
    // The heaviest weight each job carries without a bonus; other numbers count as 1.
    const int aptitudes[] = {2, 3, 0, 1, 1, 2, 2, 1, 1, 2, 3, 3, 2, 3, 3, 3, 1, 1};
    // A weapon and a shield of weight 1, 2 and 3.
    const std::array<std::array<std::uint16_t, 2>, 3> kindsOfWeight{{{1, 44}, {3, 48}, {4, 50}}};
    for (int job = 0; job < 18; ++job) {
        for (int weight = 1; weight <= 3; ++weight) {
            for (const std::uint16_t kind : kindsOfWeight[static_cast<std::size_t>(weight - 1)]) {
                // No levels are given, so the job's aptitude stands alone: job 0 with aptitude 2
                // carries weights 1 and 2 and is refused weight 3.
                EXPECT_EQ(Hack::CanJobEquip(State(job), job, kind), aptitudes[job] >= weight)
                    << "job " << job << " kind " << kind;
            }
        }
    }

    // 武闘家 (aptitude 0) with the bonuses of the levels given.
    struct Case {
        Levels levels;
        int bonus;
    };
    // Boukensha at level 2 gives 1, senshi at 8 gives 1 and battle master at 8 gives 3, and they
    // add up to 5. The first row sits one level below each threshold and gives nothing.
    const Case cases[] = {
        {{{kBoukensha, 1}, {kSenshi, 7}, {kBattleMaster, 7}}, 0},
        {{{kBoukensha, 2}}, 1},
        {{{kSenshi, 8}}, 1},
        {{{kBattleMaster, 8}}, 3},
        {{{kBoukensha, 2}, {kSenshi, 8}}, 2},
        {{{kBoukensha, 2}, {kSenshi, 8}, {kBattleMaster, 8}}, 5},
    };
    for (const Case& c : cases) {
        // Weights end at 3, so a bonus of 3 and one of 5 look alike here: both carry everything.
        for (int weight = 1; weight <= 3; ++weight) {
            EXPECT_EQ(Hack::CanJobEquip(State(kBudouka, c.levels), kBudouka,
                                        kindsOfWeight[static_cast<std::size_t>(weight - 1)][0]),
                      c.bonus >= weight)
                << "bonus " << c.bonus << " weight " << weight;
        }
    }
}

TEST_F(JobMasterItems, ClawsNeedTheBudoukaAndTheHeroItemsTheYuusha) {
    // Adds up to a bonus of 5, more than the heaviest weight asks for, so a refusal below cannot
    // be due to weight.
    const Levels everyBonus{{kBoukensha, 2}, {kSenshi, 8}, {kBattleMaster, 8}};
    const Levels everyJobMastered{{0, 2}, {1, 8}, {2, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 8}, {7, 8}, {8, 8},
                            {9, 8}, {10, 8}, {11, 8}, {12, 8}, {13, 8}, {14, 8}, {15, 8}, {16, 2}};
    for (const std::uint16_t claws : {15, 18}) {
        EXPECT_TRUE(Hack::CanJobEquip(State(kBudouka), kBudouka, claws));
        EXPECT_FALSE(Hack::CanJobEquip(State(kBattleMaster, everyBonus), kBattleMaster, claws));
        // Level 7 in budouka is not mastery; the line after shows that level 8 opens the claws to
        // another job.
        EXPECT_FALSE(Hack::CanJobEquip(State(kYuusha, {{kBudouka, 7}}), kYuusha, claws));
        EXPECT_TRUE(Hack::CanJobEquip(State(kMahoutsukai, {{kBudouka, 8}}), kMahoutsukai, claws));
    }
    for (const std::uint16_t heroItem : {38, 60}) {
        EXPECT_TRUE(Hack::CanJobEquip(State(kYuusha, {{kYuusha, 1}}), kYuusha, heroItem));
        // Mastering the yuusha does not help: the hero's items depend on the current job, so the
        // other jobs are refused even with the full list of levels.
        for (int job = 0; job < Hack::kJobCount; ++job) {
            if (job == kYuusha) continue;
            EXPECT_FALSE(Hack::CanJobEquip(State(job, everyJobMastered), job, heroItem)) << job << " " << heroItem;
        }
    }
}

// --- The item hook.

TEST_F(JobMasterItems, LooksFollowTheCurrentJob) {
    struct Case {
        const char* what;
        int job;
        Levels levels;
        std::uint16_t kind;
        std::uint8_t look;
    };
    // Look 19 marks what the current job cannot use; usable weapons and shields show 1 and usable
    // staffs 6. Staffs open to the mahoutsukai, to the boukensha from level 2 and, once the kenja
    // is mastered, to a senshi as well.
    const Case cases[] = {
        {"戦士, weight 3", kSenshi, {}, 4, 1},
        {"魔法使い, weight 3", kMahoutsukai, {}, 4, 19},
        {"魔法使い, weight 1", kMahoutsukai, {}, 1, 1},
        {"武闘家, a shield", kBudouka, {}, 44, 19},
        {"武闘家, claws", kBudouka, {}, 15, 1},
        {"勇者, the hero's shield", kYuusha, {}, 60, 1},
        {"パラディン, the hero's sword", kPaladin, {}, 38, 19},
        {"魔法使い, a staff", kMahoutsukai, {}, 352, 6},
        {"戦士, a staff", kSenshi, {}, 352, 19},
        {"冒険者 at level 1, a staff", kBoukensha, {{kBoukensha, 1}}, 386, 19},
        {"冒険者 at level 2, a staff", kBoukensha, {{kBoukensha, 2}}, 386, 6},
        {"戦士 with 賢者 mastered, a staff", kSenshi, {{kKenja, 8}}, 351, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetState(c.job, c.levels);
        PlaceKnownItem(c.kind);
        // A custom item's record takes its definition first.
        Pass();
        Pass();
        EXPECT_EQ(ItemU8(ItemRecord::kLook), c.look);
        // The look has settled by now, so a further pass must leave the record alone.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }

    // A job change shows on the next pass, in the look byte alone.
    for (const auto& [kind, look] : {std::pair<std::uint16_t, std::uint8_t>{4, 1}, {352, 19}}) {
        // The senshi can use kind 4, which goes from 19 to 1, and cannot use the staff, which goes
        // from 6 to 19. Both directions of the change are covered.
        SetState(kMahoutsukai, {});
        PlaceKnownItem(kind);
        Pass();
        SetState(kSenshi, {});
        Pass();
        EXPECT_EQ(ItemU8(ItemRecord::kLook), look);
        // Offset and size of the writes: a single byte at 448.
        EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{448, 1}})) << kind;
    }
    // Other kinds keep their look.
    PlaceKnownItem(190).Set(ItemRecord::kLook, 3);
    Pass();
    EXPECT_FALSE(RecordWritten());
}

TEST_F(JobMasterItems, NewStaffsGetTwoToFourChargesButOne) {
    // Placed with 9 charges, the staff ends with 2, 3 or 4 depending on the draw, so the old
    // number is replaced and not added to.
    for (const auto& [draw, charges] : {std::pair{0, 2}, {4, 3}, {8, 4}}) {
        PlaceItem(360, 9);
        Pass({draw});
        EXPECT_EQ(Mem().U32(game.Record(kRecord) + ItemRecord::kNumber.Offset()), charges) << draw;
        // The stamp marks the staff as seen, which keeps later passes from drawing its charges
        // again.
        EXPECT_EQ(ItemU16(ItemRecord::kKindStamp), 360);
    }
    PlaceItem(371, 9);
    Pass({2});
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + ItemRecord::kNumber.Offset()), 9);
    // The draw offered is still there: the excepted staff does not consume one, so it cannot shift
    // the draws of items after it.
    EXPECT_EQ(drawsLeft, 1U);
}

TEST_F(JobMasterItems, OneNewFloorItemAFloorBecomesAJobScroll) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
    };
    const Case cases[] = {{5, 228}, {25, 251}, {50, 251}, {95, 228}, {24, 160}, {60, 251}, {85, 228}};
    // Floors 5, 85 and 95 give kind 228 and floors 25, 50 and 60 give 251. Floor 24 is next to a
    // floor of job scrolls and keeps its item as kind 160.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        // The counter lives in a record of its own and would carry over from the case before, so
        // it goes back to 0 for each floor.
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter, 0);
        // Two new items of the same kind lie ready; the first may change and the second has to
        // stay 160.
        for (const std::uint32_t index : {kRecord, kRecord + 1}) {
            ClearRecord(index);
            game.Item(index).Kind(160).At(4, 4).PlaceState(ItemRecord::kPlaceState16);
        }
        StartFloor(c.floor);
        EXPECT_EQ(ItemU16(ItemRecord::kKind), c.kind);
        EXPECT_EQ(ItemU16(ItemRecord::kKind, kRecord + 1), 160);
        // Both items are counted, on floor 24 too, where neither of them changes.
        EXPECT_EQ(ItemU8(game::FloorStateRecord::kCounter, kFloorStateRecord), 2);
    }
}

TEST_F(JobMasterItems, PiercingAndReachingWeaponsKeepTheirSealsAndTexts) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t capacity;
        std::uint8_t ownSeal;
        std::string text;
    };
    const Case cases[] = {
        {22, 4, 9, "2マス分、攻撃がつらぬける。\n他武器に合成不可。"},
        {25, 5, 27, "3マスはなれた敵まで攻撃できる。\n他武器に合成不可。"},
    };
    // The senshi can carry weights up to 3, so the look of 1 set below is already right and adds
    // no write.
    SetState(kSenshi, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind)
            .Set(ItemRecord::kSealCapacity, 2)
            .Set(ItemRecord::kFlags2, 0x25)
            .Set(ItemRecord::kOwnSealId, 9)
            .Set(ItemRecord::kLook, 1);
        Pass();
        const game::GameAddress record = game.Record(kRecord);
        EXPECT_EQ(ItemU16(ItemRecord::kSealCapacity), c.capacity);
        // 0x25 becomes 0x21: bit 0x04 is cleared and the other flags survive.
        EXPECT_EQ(ItemU16(ItemRecord::kFlags2), 0x21);
        EXPECT_EQ(ItemU8(ItemRecord::kOwnSealId), c.ownSeal);
        // The text pointer leads into the item's own record, 284 bytes from its start, where the
        // text itself is expected.
        EXPECT_EQ(Mem().U32(record + ItemRecord::kThirdTextAddress.Offset()), (record + 284).Value());
        std::vector<std::uint8_t> text(c.text.begin(), c.text.end());
        text.push_back(0);
        EXPECT_EQ(Mem().Bytes(record + 284, text.size()), text);
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(JobMasterItems, JobScrollsWrittenOnABlankScrollAreWipedOff) {
    // Kinds 242 and 248 are removed from the blank scroll and 229 is kept. The scroll stays kind
    // 215 in all three cases; wiping sets the written kind to 0.
    for (const auto& [written, wiped] : {std::pair<std::uint16_t, bool>{242, true}, {248, true}, {229, false}}) {
        PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, written);
        Pass();
        EXPECT_EQ(ItemU16(ItemRecord::kKind), 215);
        EXPECT_EQ(ItemU16(ItemRecord::kWrittenKind), wiped ? 0 : written) << written;
        EXPECT_EQ(RecordWritten(), wiped) << written;
    }
}

// --- Floor start.

TEST_F(JobMasterItems, MapRowsAndTheEquipmentRefusal) {
    // Taken before a floor start changes the rows, since the expected rows are these with their
    // first word replaced.
    const std::vector<std::vector<std::uint16_t>> pristine = sim::SectionRows(Mem(), game::kSection4, 2, 17);
    // The value 13 needs the shounin both mastered and as the current job; with the same mastery,
    // a senshi gets 6.
    for (const auto& [job, word] : {std::pair{kShounin, 13}, {kSenshi, 6}}) {
        SetState(job, {{kShounin, 8}});
        StartFloor(kFloor + 1);
        std::vector<std::vector<std::uint16_t>> expected = pristine;
        for (std::vector<std::uint16_t>& row : expected) row[0] = static_cast<std::uint16_t>(word);
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), expected) << job;
    }
    // One level short of mastery, the shounin gets 6 like the others.
    SetState(kShounin, {{kShounin, 7}});
    StartFloor(kFloor + 2);
    EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17)[0][0], 6);

    EXPECT_EQ(BlockBytes(0x85EF0, 8), std::vector<std::uint8_t>(8, 0x06));
    // Thirteen full-width characters of two bytes and a NUL make the 27 bytes read back. The
    // trailing spaces pad the message to that length.
    const std::string message = "装着できない！　　　　　　";
    std::vector<std::uint8_t> text(message.begin(), message.end());
    text.push_back(0);
    EXPECT_EQ(BlockBytes(0x85F32, 27), text);
}

// --- Every tick.

TEST_F(JobMasterItems, OugonMamuruAndRangerScriptPatches) {
    const std::vector<std::uint8_t> pristine731F = Pristine(0x731F, 3);
    // A function, so that each comparison reads the six sites afresh from the game.
    const auto sites = [&] {
        return std::vector<std::vector<std::uint8_t>>{BlockBytes(0x731F, 3), BlockBytes(0x8B666, 1),
                                                      BlockBytes(0x8B66B, 1), BlockBytes(0x26199, 1),
                                                      BlockBytes(0x261B0, 1), BlockBytes(0x261BD, 1)};
    };
    const std::vector<std::vector<std::uint8_t>> pristine{pristine731F, {3}, {2}, {4}, {6}, {10}};
    EXPECT_EQ(sites(), pristine);
    EXPECT_EQ(BlockBytes(0x12FFA, 1), std::vector<std::uint8_t>{0x1F});

    // Level 1 as the current job is enough for these patches. The ranger's byte at 0x12FFA has to
    // stay as it was.
    SetState(kOugonMamuru, {{kOugonMamuru, 1}});
    DriverTick();
    EXPECT_EQ(sites(), (std::vector<std::vector<std::uint8_t>>{{0x1E, 0x00, 0x01}, {1}, {1}, {1}, {1}, {1}}));
    EXPECT_EQ(BlockBytes(0x12FFA, 1), std::vector<std::uint8_t>{0x1F});
    EXPECT_TRUE(DriverTick().empty());

    // One tick has to do both: put back the six sites of the job just left and apply the ranger's
    // patch, which its mastery keeps on under another job.
    SetState(kSenshi, {{kRanger, 8}});
    DriverTick();
    EXPECT_EQ(sites(), pristine);
    EXPECT_EQ(BlockBytes(0x12FFA, 1), std::vector<std::uint8_t>{0x00});
    EXPECT_TRUE(DriverTick().empty());

    // Being a ranger at level 7 is not enough, so the byte goes back to 0x1F.
    SetState(kRanger, {{kRanger, 7}});
    DriverTick();
    EXPECT_EQ(BlockBytes(0x12FFA, 1), std::vector<std::uint8_t>{0x1F});
}

TEST_F(JobMasterItems, SealAndBraceletPatchesFollowTheJobState) {
    // Seal 13 three times on the weapon and shield; bracelets 98 and 100 worn.
    sim::WearKinds(game, {2, 44, 98, 100});
    // With the one on the shield this makes three of seal 13; the seal 5 between them must not be
    // counted.
    game.Item(400).Seals({13, 5, 13});
    game.Item(401).Seals({13});
    const int r = kRestored;
    struct Case {
        const char* what;
        int job;
        Levels levels;
        std::uint8_t status440;
        std::array<int, 8> answers;  // seal 13, bracelet 98, seals 3, 77, bracelet 84, seals 73, 54, bracelet 100
    };
    // Seal 13 answers 11 for a current and mastered shounin, and 7 for one from level 4 or a
    // mastery held under another job. Seals 3, 77 and 54 need their job to be current, at levels
    // 3, 4 and 3. Bracelets 98 and 84 and seal 73 stay on through mastery under another job. In
    // the last row seals 3 and 77 stay restored although the budouka is mastered, because the
    // current job is another.
    const Case cases[] = {
        {"nothing", kSenshi, {{kSenshi, 3}}, 0, {r, r, r, r, r, r, r, r}},
        {"商人 mastered", kShounin, {{kShounin, 8}}, 0, {11, r, r, r, r, r, r, r}},
        {"商人 mastered, another job", kSenshi, {{kShounin, 8}}, 0, {7, r, r, r, r, r, r, r}},
        {"商人 at level 7", kShounin, {{kShounin, 7}}, 0, {7, r, r, r, r, r, r, r}},
        {"商人 at level 4", kShounin, {{kShounin, 4}}, 0, {7, r, r, r, r, r, r, r}},
        {"商人 at level 3", kShounin, {{kShounin, 3}}, 0, {r, r, r, r, r, r, r, r}},
        {"僧侶 at level 4", kSouryo, {{kSouryo, 4}}, 0, {r, 2, r, r, r, r, r, r}},
        {"僧侶 at level 3", kSouryo, {{kSouryo, 3}}, 0, {r, r, r, r, r, r, r, r}},
        {"僧侶 mastered, another job", kKenja, {{kSouryo, 8}}, 0, {r, 2, r, r, r, r, r, r}},
        {"武闘家 at level 3", kBudouka, {{kBudouka, 3}}, 0, {r, r, 1, r, r, r, r, r}},
        {"武闘家 at level 4", kBudouka, {{kBudouka, 4}}, 0, {r, r, 1, 1, r, r, r, r}},
        {"武闘家 mastered", kBudouka, {{kBudouka, 8}}, 0, {r, r, 1, 1, 1, r, r, r}},
        {"武闘家 mastered, another job", kSenshi, {{kBudouka, 8}}, 0, {r, r, r, r, 1, r, r, r}},
        {"スーパースター mastered, another job", kSenshi, {{kSuperStar, 8}}, 0, {r, r, r, r, r, 1, r, r}},
        {"スーパースター at level 7", kSuperStar, {{kSuperStar, 7}}, 0, {r, r, r, r, r, r, r, r}},
        {"魔法剣士 at level 3", kMahouKenshi, {{kMahouKenshi, 3}}, 0, {r, r, r, r, r, r, 1, r}},
        {"魔法剣士 at level 2", kMahouKenshi, {{kMahouKenshi, 2}}, 0, {r, r, r, r, r, r, r, r}},
        {"the heroine's status +440", kSenshi, {}, 3, {r, r, r, r, r, r, r, 2}},
        {"every rule", kShounin, {{kShounin, 8}, {kSouryo, 8}, {kBudouka, 8}, {kSuperStar, 8}}, 1,
         {11, 2, r, r, 1, 1, r, 2}},
    };
    // In order: each tick follows the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A row without a patch that the row before it had also checks that the pristine bytes
        // come back.
        SetState(c.job, c.levels);
        SetHeroU8(CharaRecord::kStaggerCounter.Offset(), c.status440);
        DriverTick();
        EXPECT_EQ(PatchAnswers(), c.answers);
        // Nothing has changed since the tick before, so the patches must not be written again.
        EXPECT_TRUE(DriverTick().empty());
    }
}

TEST_F(JobMasterItems, SteadyTickOfAFullFloorWritesNothing) {
    // Weapons, shields and staffs on every free record; jobs whose patches are on.
    for (std::uint32_t index = 100; index < 400; ++index) {
        // The index modulo 4 spreads a weapon, a shield, a staff and one of the weapons with its
        // own text evenly over the 300 records.
        const std::uint16_t kinds[] = {4, 50, 360, 22};
        PlaceKnownItem(kinds[index % 4], index);
    }
    SetState(kOugonMamuru, {{kShounin, 8}, {kBudouka, 8}, {kRanger, 8}, {kSouryo, 8}});
    // Two ticks let the records and patches settle, since a custom item takes its definition on
    // one pass and its look on the next.
    DriverTick();
    DriverTick();

    sim::Process::Counts hooks;
    sim::Process::Counts pass;
    const std::vector<Write> writes = Run([&] {
        const sim::Process::Counts start = game.Proc().CountsNow();
        {
            // As the driver runs the every-tick hooks.
            const game::StagedWrites staged;
            Job().Cds2Veyra();
            Job().Cds2Item();
        }
        const sim::Process::Counts afterHooks = game.Proc().CountsNow();
        Job().UpdateObjects();
        hooks = afterHooks - start;
        pass = game.Proc().CountsNow() - afterHooks;
    });
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(hooks.writes, 0);
    // The hooks may read once, while the pass over the full floor has to manage without a single
    // read or write of the process.
    EXPECT_LE(hooks.reads, 1);
    EXPECT_EQ(pass.writes, 0);
    EXPECT_EQ(pass.reads, 0);
}

TEST_F(JobMasterItems, UnreadableJobStateWritesNothing) {
    // With a readable state these levels would switch patches on, as the tests above show, so
    // silence here comes from the failed read.
    SetState(kOugonMamuru, {{kShounin, 8}});
    PlaceKnownItem(4);
    MakeJobStateUnreadable();
    EXPECT_TRUE(Run({&hack::VeyraHack::Cds1Map, &hack::VeyraHack::Cds2Veyra, &hack::VeyraHack::Cds2Item}).empty());
    // The object pass depends on the job state as well, for the look, and has to leave the
    // weapon's record untouched.
    Pass();
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
