// OverKill's and OverKillEasy's floor start against the simulated game,
// through the real selection and the driver's floor start: item rates,
// script patches, the Ereki box table, layout words and section rows, the
// monster statuses and the attack patches.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_resource.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/item_tables.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/limit/over_kill.h"
#include "hacks/limit/over_kill_easy.h"
#include "over_kill_fixture.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::MonsterStatusRecord;
using OverKill = hacks::VeyraHackOverKill;
using OverKillEasy = hacks::VeyraHackOverKillEasy;
using Rec = game::MonsterStatusRecord;
// Marks a layout word that the floor start must leave alone. LayoutWordsByGenerationFloorAndType
// swaps it for the word read before the start, so 0xFFFF itself is never compared with the game.
constexpr std::uint16_t K = 0xFFFF;

// Two ways of checking a patch are shared here. A short one is compared byte for byte through
// AroundSite and PristineWith. One with many sites is run a second time by FamilyApplied or
// FamilySitesPristine, which learn the sites from its own writes and compare them with the bytes
// saved beforehand, so its offsets need no listing in the tests.
class OverKillFloorTest : public OverKillTest {
protected:
    // Site bytes as the game holds them, with two bytes either side.
    Bytes AroundSite(std::uint32_t offset, std::uint32_t count) { return Data(offset - 2, count + 4); }
    // `bytes` at the site, the pristine bytes either side.
    static Bytes PristineWith(std::uint32_t offset, const Bytes& bytes) {
        // Builds the same window that AroundSite reads, so a write that is too long or starts too
        // early also fails. For five bytes at 0x6306 that is two pristine bytes from 0x6304, the
        // five expected ones, then two pristine bytes from 0x630B: nine in all, matching count +
        // 4.
        Bytes expected = Pristine(offset - 2, 2);
        expected.insert(expected.end(), bytes.begin(), bytes.end());
        const Bytes after = Pristine(offset + static_cast<std::uint32_t>(bytes.size()), 2);
        expected.insert(expected.end(), after.begin(), after.end());
        return expected;
    }
    // The bytes at the family's sites now, then the family run: equal when
    // the floor start had made them; and whether they differ from pristine.
    std::pair<bool, bool> FamilyApplied(const std::function<void()>& patch) {
        // The copy has to be taken before the patch runs, because the patch overwrites the very
        // bytes in question. Write offsets index into this copy, so a patch passed in must write
        // below kWatchedSize.
        const Bytes saved = Mem().Bytes(Block(), kWatchedSize);
        Run(patch);
        const std::vector<Write> writes = BlockWrites();
        // A patch that wrote nothing proves nothing, so it counts as not applied.
        bool held = !writes.empty();
        bool changesPristine = false;
        for (const Write& write : writes) {
            const auto count = static_cast<std::uint32_t>(write.second.size());
            const Bytes was(saved.begin() + write.first, saved.begin() + write.first + count);
            held = held && was == write.second;
            // One write that differs from pristine is enough here, while held needs all of them to
            // match. The second result shows that the patch could be told apart from an untouched
            // block.
            changesPristine = changesPristine || Pristine(write.first, count) != write.second;
        }
        // Puts back what the floor start left, so that the second run of the patch does not show
        // in later checks.
        Mem().SetBytes(Block(), saved);
        return {held, changesPristine};
    }
    // Whether the bytes the family would write are the pristine ones now.
    bool FamilySitesPristine(const std::function<void()>& patch) {
        const Bytes saved = Mem().Bytes(Block(), kWatchedSize);
        Run(patch);
        // Starts true and is cleared by the first site that had changed. The comparison uses the
        // saved bytes, since the block now holds the patch's own.
        bool pristine = true;
        for (const Write& write : BlockWrites()) {
            const auto count = static_cast<std::uint32_t>(write.second.size());
            pristine = pristine && Bytes(saved.begin() + write.first, saved.begin() + write.first + count) ==
                                       Pristine(write.first, count);
        }
        Mem().SetBytes(Block(), saved);
        return pristine;
    }

    // Kind 414 is row 0 and the word sits 4 bytes into its row, so kind 415 is read one row
    // further on. A kind below 414 would wrap in the unsigned cast.
    std::uint16_t ErekiWord(int kind) {
        return Mem().U16(Block() + game::ErekiBoxRows::kStart.Value() +
                         game::ErekiBoxRows::kRowSize * static_cast<std::uint32_t>(kind - 414) + 4);
    }

    game::MonsterStatusBuffer InGame(int id) { return StatusRecordInGame(game, game::Monster(id)); }
    // The pristine record of `id` made fragile: max HP 1, experience x5 up to 32767.
    static ExpectedStatus Fragile(int id) {
        // The product is formed in int, so it cannot wrap at 16 bits before the cap is applied:
        // 6553 gives 32765, while 6554 gives 32770 and is cut to 32767.
        ExpectedStatus expected(id);
        const int exp = expected.View()[Rec::kExp];
        expected.W(Rec::kMaxHp, 1).W(Rec::kExp, static_cast<std::uint16_t>(std::min(exp * 5, 32767)));
        return expected;
    }
    // Gives the expected value where one monster's record takes a word from another's, read from
    // pristine data so that changes already made to the lender do not matter.
    static std::uint16_t PristineWord(int id, game::StatusWord word) {
        return ExpectedStatus(id).View()[word];
    }

    // The master block up to the end of the Ereki rows and attack sites.
    static constexpr std::uint32_t kWatchedSize = 0xB1000;
};

// ---- Item rates.

TEST_F(OverKillFloorTest, ItemRatesByDungeonType) {
    struct Case {
        std::uint8_t type;
        Words weights;
        Words section5;
    };
    // Against the fixture's row 61 to 73, both shops lose word 8 (69). The second also has words 1
    // and 2 set to 15 and word 6 set to 20.
    const Words keptShop{61, 62, 63, 64, 65, 66, 67, 68, 0, 70, 71, 72, 73};
    const Words grassShop{61, 15, 15, 64, 65, 66, 20, 68, 0, 70, 71, 72, 73};
    // Type 22 replaces the whole weight row. The other types keep the fixture's 1 to 15 apart from
    // word 12, which becomes 0, and word 6, which becomes 70 in type 15 and 50 in type 18.
    const Case cases[] = {
        {22, {3, 3, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0}, keptShop},
        {15, {1, 2, 3, 4, 5, 6, 70, 8, 9, 10, 11, 12, 0, 14, 15}, grassShop},
        {18, {1, 2, 3, 4, 5, 6, 50, 8, 9, 10, 11, 12, 0, 14, 15}, grassShop},
        {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 14, 15}, keptShop},
        {17, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 14, 15}, keptShop},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        PlayOn<OverKill>(c.type, 2);
        // Filled with a non-zero value so that zeros found later must come from the floor start.
        // The start clears 30 bytes, and the last two must still read 0x11, which fixes where the
        // clearing ends.
        Mem().SetBytes(StateAt(398), Bytes(32, 0x11));
        StartFloor(10);
        for (const Words& row : Rows(game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, c.weights);
        for (const Words& row : Rows(game::kSection5, 4, 13)) EXPECT_EQ(row, c.section5);
        Bytes chances(30, 0);
        chances.insert(chances.end(), {0x11, 0x11});
        EXPECT_EQ(Mem().Bytes(StateAt(398), 32), chances);
    }
}

// ---- Script patches.

// A fresh game for each type: the patches of one stay in the data block.
class OverKillScriptTest : public OverKillFloorTest, public testing::WithParamInterface<std::uint8_t> {};

TEST_P(OverKillScriptTest, ScriptPatchesInEveryTypeAndThoseOfTypes29And19) {
    const Bytes camp{0x1F, 0x80, 0x01, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06};
    const Bytes main{0x22, 0xB0, 0x1D, 0x00, 0x28};
    {
        const std::uint8_t type = GetParam();
        PlayOn<OverKill>(type, 2);
        StartFloor(10);
        EXPECT_EQ(AroundSite(0xB0764, 11), PristineWith(0xB0764, camp));
        EXPECT_EQ(AroundSite(0x6306, 5), PristineWith(0x6306, main));
        EXPECT_EQ(AroundSite(0xA8D9, 5), PristineWith(0xA8D9, Bytes(5, 0x06)));
        // Only type 29 gets the 23-byte patch and the three two-byte ones. In the other types the
        // same windows must be pristine: 27 bytes from 0x15D76 are the 23 with two on either side.
        const bool mumyou = type == 29;
        EXPECT_EQ(AroundSite(0x15D78, 23), mumyou ? PristineWith(0x15D78, Bytes(23, 0x06)) : Pristine(0x15D76, 27));
        for (const std::uint32_t site : {0x2B884u, 0x2B8F5u, 0x2D23Au}) {
            EXPECT_EQ(AroundSite(site, 2), mumyou ? PristineWith(site, {0xC1, 0x11}) : Pristine(site - 2, 6)) << site;
        }
        // Wrapped in a lambda because the helpers must save the block before the patch runs. Type
        // 19 must already hold its writes, and the other types must still have pristine bytes at
        // those sites.
        const auto yuugen = [] { game::PatchChr2A458(40, 1); };
        if (type == 19) {
            EXPECT_EQ(FamilyApplied(yuugen), std::make_pair(true, true));
        } else {
            EXPECT_TRUE(FamilySitesPristine(yuugen));
        }
        EXPECT_EQ(FamilyApplied([] { game::PatchMainA949(-100); }), std::make_pair(true, true));
    }
}
// Type 17 stands for the types that get neither the extra patches of 29 nor those of 19.
INSTANTIATE_TEST_SUITE_P(Types, OverKillScriptTest, testing::Values(29, 19, 17));

// ---- Ereki boxes.

TEST_F(OverKillFloorTest, EveryBoxKindGetsItsSealWordFromTheBase) {
    // The d field is what a kind adds to the rule set's base, which is 3 for OverKill: kind 414
    // must read 3 + 4 = 7, and 9 under OverKillEasy.
    struct Spot {
        int kind;
        std::uint16_t d;
    };
    // The ends of the ranges, and the kinds on their own.
    const Spot spots[] = {{414, 4},  {415, 6},  {418, 6},  {419, 7},  {445, 15}, {447, 15}, {448, 16}, {449, 16},
                          {462, 6},  {463, 10}, {488, 12}, {494, 3},  {519, 3},  {527, 10}, {537, 13}, {539, 13},
                          {553, 4},  {558, 4},  {559, 6},  {564, 6}};
    PlayOn<OverKill>(15, 2);
    StartFloor(10);
    // The whole table is copied before OverKillEasy is played, since its floor start writes the
    // same words.
    std::vector<std::uint16_t> overKill;
    for (int kind = 414; kind <= 564; ++kind) overKill.push_back(ErekiWord(kind));
    for (const Spot& spot : spots) EXPECT_EQ(ErekiWord(spot.kind), 3 + spot.d) << spot.kind;
    // Prices kept; the row before the first box untouched.
    for (int kind = 414; kind <= 564; ++kind) {
        // The first four bytes of the six-byte row must stay pristine; the other two are the word
        // that ErekiWord reads.
        const std::uint32_t row = game::ErekiBoxRows::kStart.Value() + 6 * static_cast<std::uint32_t>(kind - 414);
        EXPECT_EQ(Data(row, 4), Pristine(row, 4)) << kind;
    }
    EXPECT_EQ(Data(game::ErekiBoxRows::kStart.Value() - 2, 2), Pristine(game::ErekiBoxRows::kStart.Value() - 2, 2));
    // Kinds 414 to 564 make 151 rows, so this is the first word after the last box. A loop running
    // one kind too far would change it.
    EXPECT_EQ(Data(game::ErekiBoxRows::kStart.Value() + 6 * 151, 2),
              Pristine(game::ErekiBoxRows::kStart.Value() + 6 * 151, 2));

    // Comparing with the saved words covers all 151 kinds, including those not among the spots,
    // and shows that the two rule sets differ only in the base.
    PlayOn<OverKillEasy>(15, 2);
    StartFloor(10);
    for (int kind = 414; kind <= 564; ++kind) {
        EXPECT_EQ(ErekiWord(kind), overKill[static_cast<std::size_t>(kind - 414)] + 2) << kind;
    }
}

// ---- Layout words and section rows.

TEST_F(OverKillFloorTest, LayoutWordsByGenerationFloorAndType) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        Words overKill;  // K: as the game held them
    };
    // The words change in pairs, and the floors sit on both sides of each switch. The first pair
    // is 4, 4 up to floor 25, the third is 10, 7 from 61, and the last is written at 76 in types
    // 15 and 16 but not in 17. The second pair is written in every case.
    const Case cases[] = {
        {15, 25, {4, 4, 6, 5, K, K, K, K}},    {15, 26, {K, K, 6, 5, K, K, K, K}},
        {15, 60, {K, K, 6, 5, K, K, K, K}},    {15, 61, {K, K, 6, 5, 10, 7, K, K}},
        {15, 75, {K, K, 6, 5, 10, 7, K, K}},   {15, 76, {K, K, 6, 5, 10, 7, 8, 5}},
        {16, 76, {K, K, 6, 5, 10, 7, 10, 7}},  {17, 76, {K, K, 6, 5, 10, 7, K, K}},
        {18, 99, {K, K, 6, 5, 10, 7, K, K}},   {29, 1, {4, 4, 6, 5, K, K, K, K}},
    };
    for (const Case& c : cases) {
        for (const bool easy : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " floor " << c.floor << " easy " << easy);
            if (easy) {
                PlayOn<OverKillEasy>(c.type, 2);
            } else {
                PlayOn<OverKill>(c.type, 2);
            }
            // The floor is entered first so that the words can be read before the rule set's floor
            // start. Words read on the earlier floor could differ from those the game holds here.
            Dungeon().Enter(c.floor);
            const Words held = StateWords();
            StartFloor(c.floor);
            Words wanted = c.overKill;
            // OverKillEasy shares the table and differs in this one word, 7 instead of 6.
            if (easy) wanted[2] = 7;
            for (std::size_t k = 0; k < wanted.size(); ++k) {
                if (wanted[k] == K) wanted[k] = held[k];
            }
            EXPECT_EQ(StateWords(), wanted);
        }
    }
}

TEST_F(OverKillFloorTest, GenerationFloorZeroKeepsTheBandedWords) {
    PlayOn<OverKill>(15, 2);
    Dungeon().Enter(10);
    const Words held = StateWords();
    // The index is overwritten after the held words are read, and the turn and ticks are then
    // driven by hand instead of through StartFloor, which is given a floor number.
    Mem().SetU16(StateAt(game::DungeonStateRecord::kFloorIndex.Offset()), 0);
    SetTurns(0);
    Tick();
    DriverTick();
    // Zero lies below 26 but must not count as part of the first band: words 0 and 1 stay as held
    // instead of becoming 4, 4. Words 2 and 3 do not depend on the floor and are still written.
    EXPECT_EQ(StateWords(), (Words{held[0], held[1], 6, 5, held[4], held[5], held[6], held[7]}));
}

TEST_F(OverKillFloorTest, SectionRowsAndOverKillEasysExtraWrites) {
    // ownSection3 means that section 3 keeps the fixture's rows, word7 is the expected word 7 of
    // section 4, and stateWords tells whether the state words +440 and +442 are written.
    struct Case {
        bool easy;
        std::uint8_t type;
        std::uint16_t floor;
        bool ownSection3;
        std::uint16_t word7;
        bool stateWords;
    };
    // The floor pairs 40/41 and 60/61 enclose the band where word 7 is 6 instead of 2. Type 18
    // keeps its own section 3 under both rule sets, and of the OverKillEasy cases only type 15
    // expects the state words.
    const Case cases[] = {
        {false, 15, 40, false, 2, false}, {false, 15, 41, false, 6, false}, {false, 17, 60, false, 6, false},
        {false, 17, 61, false, 2, false},  {false, 18, 10, true, 2, false},  {true, 15, 10, false, 2, true},
        {true, 16, 50, false, 6, false},  {true, 18, 10, true, 2, false},
    };
    const Words ownSection3{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    const Words section3{301, 0, 4, 4, 0, 10, 0, 0, 0, 0, 3, 3, 0, 2, 10, 0, 2};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "easy " << c.easy << " type " << int{c.type} << " floor " << c.floor);
        if (c.easy) {
            PlayOn<OverKillEasy>(c.type, 2);
        } else {
            PlayOn<OverKill>(c.type, 2);
        }
        // Both words get values the rules do not write. Without that, the 0 expected at +442 could
        // not be told from a word that was never touched.
        Mem().SetU16(StateAt(440), 0x1234);
        Mem().SetU16(StateAt(442), 0x5678);
        StartFloor(c.floor);
        for (const Words& row : Rows(game::kSection3, 3, 17)) EXPECT_EQ(row, c.ownSection3 ? ownSection3 : section3);
        // 52 is the fixture's own word (41 + 11), which OverKill leaves and OverKillEasy clears.
        const std::uint16_t word11 = c.easy ? 0 : 52;
        for (const Words& row : Rows(game::kSection4, 2, 17)) {
            // Of the fixture's 41 to 57, word 0 becomes 32 and words 4, 5, 8 and 9 become 0. The
            // rest keep their values, apart from words 7 and 11, which depend on the case.
            EXPECT_EQ(row, (Words{32, 42, 43, 44, 0, 0, 47, c.word7, 0, 0, 51, word11, 53, 54, 55, 56, 57}));
        }
        EXPECT_EQ(Mem().U16(StateAt(440)), c.stateWords ? 1 : 0x1234);
        EXPECT_EQ(Mem().U16(StateAt(442)), c.stateWords ? 0 : 0x5678);
    }
}

// ---- Monster statuses.

class OverKillStatusTest : public OverKillFloorTest {
protected:
    // The program's resource with the pristine experience of `id` set.
    void SetPristineExp(int id, std::uint16_t exp) {
        // Call this after PlayOn and before StartFloor, so that the floor start works from the
        // changed experience. The pristine status is read only for the offset of its level record,
        // which locates the two bytes to change.
        const game::MonsterStatusAll pristine(game::Monster(id), game::DataSource::kPristine);
        // Works on a copy owned by the fixture, so the shared original data is not edited.
        resource_ = std::vector<std::uint8_t>(game::GetOriginalDataBase(),
                                              game::GetOriginalDataBase() + SyntheticResource().size());
        const std::uint32_t at = game::kMonsterStatusTable.Value() +
                                 static_cast<std::uint32_t>(pristine.levelRecordOffset) + Rec::kExp.Offset();
        // Stored low byte first: 6554 is 0x199A, so 0x9A goes here and 0x19 after it.
        resource_[at] = static_cast<std::uint8_t>(exp);
        resource_[at + 1] = static_cast<std::uint8_t>(exp >> 8);
        game::GameDataResource::LoadResult loaded = game::GameDataResource::View(resource_);
        // A failed assertion leaves this helper only, before the resource is replaced; the calling
        // test carries on.
        ASSERT_TRUE(loaded.Ok());
        view_ = std::move(loaded.resource);
        // The address of a fixture member is handed over, because a local resource would be gone
        // once this function returns.
        game::SetGameDataResource(&*view_);
    }

private:
    // Declared before view_, so it is destroyed after it and the bytes outlast the resource made
    // from them.
    std::vector<std::uint8_t> resource_;
    std::optional<game::GameDataResource> view_;
};

TEST_F(OverKillStatusTest, FragileMonstersHaveOneHpAndFiveTimesTheirExperience) {
    PlayOn<OverKill>(15, 2);
    // 6554 is the smallest experience whose fivefold value, 32770, passes the cap.
    SetPristineExp(175, 6554);
    StartFloor(10);
    EXPECT_EQ(InGame(175), ExpectedStatus(175).W(Rec::kMaxHp, 1).W(Rec::kExp, 32767).record);
    for (const int id : {169, 170, 212, 244, 259, 267, 303, 329}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(InGame(id), Fragile(id).record);
    }
    // Not in the list.
    for (const int id : {330, 331}) EXPECT_EQ(InGame(id), ExpectedStatus(id).record) << id;
}

TEST_F(OverKillStatusTest, SixThousandFiveHundredAndFiftyThreeStaysBelowTheCap) {
    PlayOn<OverKill>(15, 2);
    // The largest experience that stays uncapped: five times 6553 is 32765, so the exact product
    // must be stored.
    SetPristineExp(329, 6553);
    StartFloor(10);
    EXPECT_EQ(InGame(329), ExpectedStatus(329).W(Rec::kMaxHp, 1).W(Rec::kExp, 32765).record);
}

TEST_F(OverKillStatusTest, IndividualMonstersAndTheKinThatBorrowWords) {
    PlayOn<OverKill>(15, 2);
    StartFloor(10);
    EXPECT_EQ(InGame(189), ExpectedStatus(189).S(1, 300, 30, 1, 32767).record);
    EXPECT_EQ(InGame(204), ExpectedStatus(204).S(1, 70, 99, 6, 32767).B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF)
                               .B(Rec::kWake47, 0xFF).record);
    // One record can borrow from several others: 271 takes one routine word from 350 and another
    // from 173, on top of its own five values.
    EXPECT_EQ(InGame(271), ExpectedStatus(271).S(1, 58, 15, 6, 6000).B(Rec::kByte29, 0x20)
                               .From({Rec::kRoutine2}, 350).From({Rec::kRoutine8}, 173).record);
    EXPECT_EQ(InGame(292), ExpectedStatus(292).S(1, 15, 16, 4, 330).B(Rec::kSleep, 0).B(Rec::kWake46, 0)
                               .B(Rec::kWake47, 100).record);
    EXPECT_EQ(InGame(258), ExpectedStatus(258).S(1, 45, 12, 4, 15500).W(Rec::kAttack2, 120).record);
    EXPECT_EQ(InGame(297), ExpectedStatus(297).S(1, 45, 15, 2, 4000).Drop(167, 8).record);
    EXPECT_EQ(InGame(166), ExpectedStatus(166).S(2, 200, 50, 4, 3000).record);
    EXPECT_EQ(InGame(167), ExpectedStatus(167).S(2, 300, 70, 4, 10000).record);
    // Drop 0 replaces the fragile entry alone.
    for (const int id : {260, 262, 264}) {
        EXPECT_EQ(InGame(id), Fragile(id).Drop(0, 0).record) << id;
    }
    for (const int id : {171, 172, 173}) {
        SCOPED_TRACE(id);
        // The borrowed word changes slot: routine 14 of 171 goes into slot 16 of all three levels,
        // 171 included. Routine 0 comes from 200. These changes come on top of the fragile HP and
        // experience.
        EXPECT_EQ(InGame(id), Fragile(id).W(Rec::kRoutine16, PristineWord(171, Rec::kRoutine14))
                                  .Drop(594, 255).W(game::StatusWord{20}, 2358)
                                  .W(game::StatusWord{22}, 2360).W(Rec::kRoutine0, PristineWord(200, Rec::kRoutine0))
                                  .record);
    }
    for (const int id : {246, 247, 248}) {
        SCOPED_TRACE(id);
        // The other direction from 171's family: 246's routine 16 goes into slot 14. Its routine 4
        // is shared as well, which changes nothing for 246 itself.
        EXPECT_EQ(InGame(id), Fragile(id).W(Rec::kRoutine14, PristineWord(246, Rec::kRoutine16))
                                  .W(Rec::kRoutine4, PristineWord(246, Rec::kRoutine4)).record);
    }
}

TEST_F(OverKillStatusTest, StatusesThatFollowTheGenerationFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t ndobaRate;  // of item 594; 0: no drop item
        bool deep213;
        std::uint16_t speed304;
        std::uint16_t attack245;
    };
    // The drop rate steps down after floors 25, 50 and 75, and from 76 there is no drop. The speed
    // of 304 rises at 76, the attack of 245 is still 40 there and 100 by 87, and the deep changes
    // are absent at 90 and present at 91.
    const Case cases[] = {
        {25, 255, false, 4, 40}, {26, 191, false, 4, 40}, {50, 191, false, 4, 40}, {51, 127, false, 4, 40},
        {75, 127, false, 4, 40}, {76, 0, false, 6, 40},   {87, 0, false, 6, 100},  {90, 0, false, 6, 100},
        {91, 0, true, 6, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        PlayOn<OverKill>(15, 2);
        StartFloor(c.floor);
        // ンドゥバ (209) takes the drop of its band.
        game::MonsterStatusBuffer ndoba = InGame(209);
        const game::MonsterStatusView view(ndoba);
        EXPECT_EQ(view[Rec::kDropItem], c.ndobaRate == 0 ? 0 : 594);
        EXPECT_EQ(view[Rec::kDropRate], c.ndobaRate);
        ExpectedStatus astral = ExpectedStatus(213).S(1, 60, 20, 6, 18000);
        if (c.deep213) astral.B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF);
        EXPECT_EQ(InGame(213), astral.record);
        EXPECT_EQ(InGame(304), ExpectedStatus(304).S(1, 30, 18, c.speed304, 2500).record);
        EXPECT_EQ(InGame(245), ExpectedStatus(245).S(1, c.attack245, 15, 2, 1500).record);
        ExpectedStatus shihan = ExpectedStatus(274).S(1, 100, 15, 2, 19000);
        if (c.deep213) {
            // The same switch at 91 that sets the sleep and wake bytes of 213 gives 274 four
            // routine words from 291 and one from 360.
            shihan.From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 291)
                .From({Rec::kRoutine16}, 360);
        }
        EXPECT_EQ(InGame(274), shihan.record);
    }
}

// The drop is stored for ンドゥバ (209) alone, not for its family's other levels.
TEST_F(OverKillStatusTest, NdobasDropIsStoredForItsOwnIdOnly) {
    auto& hack = PlayOn<OverKill>(15, 2);
    StartFloor(30);
    const game::Monster ndoba(209);
    // Family members share a kind and differ in level, so a status stored under another level of
    // this kind would make its key differ from 209's.
    for (const auto& [key, status] : hack.monsterStatus.Statuses()) {
        if (key.kind == ndoba.kind) {
            EXPECT_EQ(key, ndoba) << "level " << key.level;
        }
    }
    // Without this the loop above would also pass if nothing had been stored for the family.
    EXPECT_EQ(hack.monsterStatus.Statuses().count(ndoba), 1u);
    game::MonsterStatusBuffer inGame = InGame(209);
    const game::MonsterStatusView view(inGame);
    EXPECT_EQ(view[Rec::kDropItem], 594);
    // Floor 30 lies in the band from 26 to 50, whose rate is 191.
    EXPECT_EQ(view[Rec::kDropRate], 191);
}

TEST_F(OverKillStatusTest, OverKillEasysShopkeepers) {
    PlayOn<OverKillEasy>(15, 2);
    StartFloor(10);
    // Only the experience differs from OverKill for 166 and 167: 5000 and 15000 instead of 3000
    // and 10000. Monster 169, the next id after these three, is still a fragile one.
    EXPECT_EQ(InGame(166), ExpectedStatus(166).S(2, 200, 50, 4, 5000).record);
    EXPECT_EQ(InGame(167), ExpectedStatus(167).S(2, 300, 70, 4, 15000).record);
    EXPECT_EQ(InGame(168), ExpectedStatus(168).S(2, 400, 90, 4, 30000).record);
    EXPECT_EQ(InGame(169), Fragile(169).record);
}

// ---- Monster attack patches.

TEST_F(OverKillFloorTest, AttackSitesAndTheDeepFloorsDamage) {
    struct Site {
        std::uint32_t offset;
        Bytes bytes;
    };
    const Site sites[] = {
        {0x1C990, {2}},  {0x2E206, {0x70, 0x02, 0x00, 0x69}}, {0x4C8B1, {40}}, {0x4C8C3, {70}}, {0x4C8CB, {100}},
        {0x1F432, {40}}, {0x39061, {20}}, {0x39073, {40}}, {0x3907B, {60}},
    };
    // These patches are checked by running them again with the expected arguments, so a wrong
    // argument shows up as bytes that do not match.
    const std::function<void()> families[] = {
        [] { game::PatchChr26199(20, 40, 60); }, [] { game::PatchChr3C86D(100); },
        [] { game::PatchChr4B987(3, 3, 3); },   [] { game::PatchChr39299(10, 5, 3); },
        [] { game::PatchChr27525(352, 374, 373); },
    };
    for (const std::uint16_t floor : {90, 91}) {
        SCOPED_TRACE(floor);
        PlayOn<OverKillEasy>(15, 2);
        StartFloor(floor);
        for (const Site& site : sites) {
            const auto count = static_cast<std::uint32_t>(site.bytes.size());
            EXPECT_EQ(AroundSite(site.offset, count), PristineWith(site.offset, site.bytes)) << site.offset;
        }
        // Only the first result is asserted: the bytes must be in place, whether or not they
        // differ from pristine.
        for (const auto& family : families) EXPECT_EQ(FamilyApplied(family).first, true);
        // The last argument is -5 up to floor 90 and -50 from 91, which is why the loop runs on
        // exactly these two floors.
        const int d = floor >= 91 ? -50 : -5;
        EXPECT_EQ(FamilyApplied([d] { game::PatchChr243B2(-10, -20, -60, d); }), std::make_pair(true, true));
    }
}

}  // namespace
}  // namespace sim
