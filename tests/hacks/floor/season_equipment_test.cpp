// Season's seal and bracelet answers on every tick and its item hook.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/patches/bracelet_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "hack/hack_context.h"
#include "season_fixture.h"

namespace sim {
namespace {

using game::ItemRecord;

// Checks two things Season does in the game's memory: it rewrites the code sites that test for
// seals and bracelets so they give a fixed answer, and it adjusts item records. The seal and
// bracelet tests set the season, temperature or carried charms, run the tick callback and read the
// answer back from the sites' bytes. The item tests place a record, run Pass and compare its
// fields; many rules wait for a new turn, so the turn number has to advance between passes. The
// marker for untouched sites is negative because a real answer is one byte and can't collide with
// it.
constexpr int kPristine = -1;
// A site that neither answers nor holds its pristine bytes.
constexpr int kOtherBytes = -2;

class SeasonEquipmentTest : public SeasonTest {
protected:
    // Inventory rows of the charm tests, apart from the worn items' rows.
    static constexpr std::uint32_t kLooseRow = 10;
    static constexpr std::uint32_t kPotRow = 11;
    // A kind that switches on no bracelet or seal, so both rows stay filled while no charm is
    // carried.
    static constexpr std::uint16_t kNoCharm = 147;

    // Season and temperature are set after Play, so they replace whatever it left there. In spring
    // the default of 20 triggers none of the seasonal answers.
    Season& PlayOn(Season::Season season, int felt = 20) {
        Season& hack = Play(30);
        // The driver has seen the floor: a run is no floor start.
        hack::TheHackContext().floor = 30;
        hack.season = season;
        hack.feltTemperature = felt;
        return hack;
    }
    // Runs just the tick callback and returns the writes it made, so a test can also demand that
    // there were some.
    std::vector<Write> Cds2() { return Run(&hack::VeyraHack::Cds2Veyra); }

    // The size holds for each site of the list; AnswerOf reads the answer from index 4, so it must
    // be at least 5.
    struct SiteList {
        Data::Array<game::DataOffset> sites;
        std::uint32_t size;
    };
    // The answer every site of the lists holds, byte for byte: a test turned
    // into 1F r r 00 n and no-ops, or the pristine test (kPristine).
    int AnswerOf(std::initializer_list<SiteList> lists) {
        std::optional<int> common;
        for (const SiteList& list : lists) {
            for (const game::DataOffset site : list.sites) {
                // Compares what the site holds now with two candidates: the original bytes, and
                // the original rebuilt as an answered test.
                const std::vector<std::uint8_t> held = Mem().Bytes(Block() + site.Value(), list.size);
                const std::vector<std::uint8_t> pristine = Pristine(site.Value(), list.size);
                std::vector<std::uint8_t> answered = pristine;
                answered[0] = 0x1F;
                answered[3] = 0;
                // The answer byte is copied from memory, so the comparison accepts any answer but
                // still pins down every other byte. Bytes 1 and 2 keep their original values.
                answered[4] = held[4];
                for (std::uint32_t i = 5; i < list.size; ++i) answered[i] = 0x06;
                const int answer = held == pristine ? kPristine : held == answered ? held[4] : kOtherBytes;
                // Sites that disagree count as a failure, so an answer written to some of the
                // sites is not mistaken for a complete one.
                if (common && *common != answer) return kOtherBytes;
                common = answer;
            }
        }
        // With no sites at all the result is kOtherBytes, so an empty list can't pass as pristine.
        return common.value_or(kOtherBytes);
    }
    // Query sites and call sites differ in length but must give the same number, which is how many
    // of the seal the game is told are worn.
    int SealAnswer(std::uint8_t seal) {
        return AnswerOf({{game::SealQuerySites(seal), game::kSealQuerySiteSize},
                         {game::SealCallSites(seal), game::kSealCallSiteSize}});
    }
    // Here 1 means worn, 0 means not worn, and kPristine leaves the decision to the game's own
    // test.
    int BraceletAnswer(int kind) {
        return AnswerOf({{game::BraceletSiteList(kind), game::kBraceletFunctionTestSize},
                         {game::BraceletCallSiteList(kind), game::kBraceletCallTestSize}});
    }

    // One charm loose in the inventory and one in a pot there (kNoCharm: none).
    void Carry(std::uint16_t loose, std::uint16_t inPot) {
        game.Item(310).Kind(loose).InInventory(kLooseRow);
        game.Item(312).Kind(inPot);
        game.Item(311).Kind(390).Contents({game.Record(312)}).InInventory(kPotRow);
    }

    // The per-object pass on a new turn.
    void NewTurnPass(std::uint16_t& turn) {
        SetTurns(++turn);
        Pass();
    }
};

const int kBracelets[] = {99, 92, 83, 86, 104, 90, 101, 98, 95, 88};

TEST_F(SeasonEquipmentTest, SealsAndBraceletsFollowTheSeasonTheTemperatureAndTheFatigue) {
    struct Case {
        Season::Season season;
        int felt;
        bool fatigue;
        int seal51, seal55, seal61, bracelet99, bracelet92;
    };
    // Worn: seals 51 twice, 55 and 61 once each.
    const Case cases[] = {
        {Season::kSpring, 20, false, 2, 1, 1, kPristine, kPristine},
        {Season::kSummer, 30, true, 2, 2, 1, 0, kPristine},
        {Season::kAutumn, 1, false, 3, 1, 1, 0, kPristine},
        {Season::kWinter, 0, false, 2, 1, 2, kPristine, 1},
        {Season::kSummer, 1, false, 2, 1, 1, 0, kPristine},
    };
    Season& hack = PlayOn(Season::kSpring);
    WearKinds(game, {2, 50});
    SetSeals({51, 55, 61}, 400);
    SetSeals({51}, 401);
    // One hack goes through all rows, so each row also proves that the last one's answers are
    // withdrawn: after winter, seal 61 falls back to 1 and bracelet 92 to its pristine bytes.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.season) + " " + std::to_string(c.felt));
        hack.season = c.season;
        hack.feltTemperature = c.felt;
        hack.events.summerFatigue = c.fatigue;
        Cds2();
        EXPECT_EQ(SealAnswer(51), c.seal51);
        EXPECT_EQ(SealAnswer(55), c.seal55);
        EXPECT_EQ(SealAnswer(61), c.seal61);
        // Seals that are not worn are still answered, with 0, whereas a bracelet without a source
        // gets its original bytes back.
        EXPECT_EQ(SealAnswer(47), 0);
        EXPECT_EQ(SealAnswer(67), 0);
        EXPECT_EQ(BraceletAnswer(99), c.bracelet99);
        EXPECT_EQ(BraceletAnswer(92), c.bracelet92);
        for (const int other : {83, 86, 104, 90, 101, 98, 95, 88}) EXPECT_EQ(BraceletAnswer(other), kPristine) << other;
    }
}

TEST_F(SeasonEquipmentTest, CarriedCharmsTurnOnTheirBraceletsAndSeals) {
    enum class Where { kLoose, kInPot };
    struct Case {
        std::uint16_t charm;
        Where where;
        std::vector<int> braceletsOn;
        int sealsOf610;
    };
    // A charm works the same loose or in a pot. 607 covers five bracelets at once, while 610
    // touches no bracelet and adds one each of seals 47 and 67. The last row carries no charm and
    // must undo everything.
    const Case cases[] = {
        {607, Where::kLoose, {83, 86, 104, 90, 101}, 0},
        {607, Where::kInPot, {83, 86, 104, 90, 101}, 0},
        {608, Where::kLoose, {98}, 0},
        {609, Where::kInPot, {95}, 0},
        {618, Where::kInPot, {90}, 0},
        {611, Where::kLoose, {88}, 0},
        {613, Where::kLoose, {92}, 0},
        {610, Where::kInPot, {}, 1},
        {610, Where::kLoose, {}, 1},
        {kNoCharm, Where::kLoose, {}, 0},
    };
    PlayOn(Season::kSpring);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.charm) + (c.where == Where::kInPot ? " in a pot" : " loose"));
        Carry(c.where == Where::kLoose ? c.charm : kNoCharm, c.where == Where::kInPot ? c.charm : kNoCharm);
        Cds2();
        for (const int bracelet : kBracelets) {
            const bool on = std::find(c.braceletsOn.begin(), c.braceletsOn.end(), bracelet) != c.braceletsOn.end();
            // Bracelets outside the row's list must be back at their original bytes, so a charm
            // left over from the previous row fails here.
            EXPECT_EQ(BraceletAnswer(bracelet), on ? 1 : kPristine) << bracelet;
        }
        EXPECT_EQ(SealAnswer(47), c.sealsOf610);
        EXPECT_EQ(SealAnswer(67), c.sealsOf610);
    }
}

// A bracelet of two sources answers while either applies, whatever the
// order in which the sources come and go.
TEST_F(SeasonEquipmentTest, ABraceletOfTwoSourcesAnswersWhileEitherApplies) {
    struct Case {
        bool cold;
        bool charm613;
        bool charm618;
        int bracelet92;
        int bracelet90;
    };
    // The rows first drop the cold while 613 stays, then swap 613 for the cold, then remove both.
    // Bracelet 92 holds 1 until the last row.
    const Case cases[] = {
        {true, true, false, 1, kPristine}, {false, true, false, 1, kPristine},
        {true, false, true, 1, 1},         {false, false, false, kPristine, kPristine},
    };
    Season& hack = PlayOn(Season::kWinter);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cold) + " " + std::to_string(c.charm613) + " " + std::to_string(c.charm618));
        // Winter stays on throughout, so only the felt temperature switches this source: -3
        // applies, 5 does not.
        hack.feltTemperature = c.cold ? -3 : 5;
        Carry(c.charm613 ? 613 : kNoCharm, c.charm618 ? 618 : kNoCharm);
        Cds2();
        EXPECT_EQ(BraceletAnswer(92), c.bracelet92);
        EXPECT_EQ(BraceletAnswer(90), c.bracelet90);
    }
    // 607 and 618 together.
    Carry(607, 618);
    Cds2();
    // Two sources for one bracelet still answer 1; unlike seal counts, they do not add up.
    EXPECT_EQ(BraceletAnswer(90), 1);
}

TEST_F(SeasonEquipmentTest, ASteadyTickCallsNothingAndAFloorStartAppliesAgain) {
    PlayOn(Season::kWinter, -5);
    Carry(607, 610);
    // Makes sure the first tick really wrote its answers, otherwise the zero counts below would
    // prove nothing.
    EXPECT_NE(Cds2(), std::vector<Write>{});
    sim::Process::Counts steady;
    Run([&] {
        // Counted inside Run, so the figures cover the callback alone and not the work around it.
        const sim::Process::Counts before = game.Proc().CountsNow();
        Current().Cds2Veyra();
        steady = game.Proc().CountsNow() - before;
    });
    EXPECT_EQ(steady.writes, 0);
    EXPECT_EQ(steady.reads, 0);

    // The game's pristine sites back at a floor start: answered again.
    for (const game::DataOffset site : game::BraceletSiteList(92)) {
        Mem().SetBytes(Block() + site.Value(), Pristine(site.Value(), game::kBraceletFunctionTestSize));
    }
    // The turn count of 0 marks the floor start. Without it the tick would not look at the sites,
    // as the zero reads above show, and the restored bytes would stay.
    SetTurns(0);
    Cds2();
    EXPECT_EQ(BraceletAnswer(92), 1);
    // No seal is worn in this test, so the 1 is winter's own addition to a count of 0.
    EXPECT_EQ(SealAnswer(61), 1);
}

// Through the driver, with worn seals, charms and an item of every rule.
TEST_F(SeasonEquipmentTest, ASteadyDriverTickWritesNothing) {
    Season& hack = Play(30);
    StartFloor(30);
    hack.season = Season::kWinter;
    WearKinds(game, {2, 50});
    SetSeals({51, 61}, 400);
    Carry(607, 610);
    PlaceItem(390);
    // Lets the new-turn rules and the carried items settle first, so that the last tick has
    // nothing left to write.
    NewTurn(3);
    NewTurn(4);
    // The driver's item counts of the carried items on the first tick without a new turn.
    DriverTick();
    EXPECT_EQ(DriverTick(), std::vector<Write>{});
}

// ---- The item hook.

TEST_F(SeasonEquipmentTest, NewItemsGetTheirNumbersAndLoseABlessingOrCurseWhenChanged) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::int32_t expected;
    };
    // An item with number 0 gets a base plus the draw: 3 for most kinds here, so 388 with draw 1
    // becomes 4, but 1 for 390 and 401. A number already set stays, as 7 does for kind 371 despite
    // a draw of 2.
    const Case numbers[] = {
        {388, 0, 1, 4}, {399, 0, 0, 3}, {390, 0, 1, 2}, {401, 0, 0, 1},
        {351, 0, 2, 5}, {386, 0, 0, 3}, {372, 0, 1, 4}, {371, 7, 2, 7}, {389, 5, 1, 5},
    };
    PlayOn(Season::kSpring);
    for (const Case& c : numbers) {
        SCOPED_TRACE(c.kind);
        PlaceItem(c.kind, c.number);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expected);
        // The stamp records which kind was handled, which lets a later pass notice that the item
        // has become another kind.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.kind);
    }

    struct Flags {
        std::uint16_t stampCopy;
        std::uint8_t before;
        std::uint8_t after;
    };
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    // The item is of kind 2, so a stamp of 3 means it was changed and 0 that it is new. A change
    // removes one flag, the blessing first: blessed and cursed together leave the curse. A new
    // item keeps its flags.
    const Flags flags[] = {
        {3, kBlessed | kCursed, kCursed}, {3, kCursed, 0}, {3, kBlessed, 0},
        {0, kBlessed, kBlessed},          {0, kCursed, kCursed},
    };
    for (const Flags& f : flags) {
        SCOPED_TRACE(std::to_string(f.stampCopy) + " " + std::to_string(f.before));
        PlaceItem(2, 0, f.before).Set(ItemRecord::kKindStamp, f.stampCopy).Set(ItemRecord::kKindStampCopy, f.stampCopy);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), f.after);
    }
}

TEST_F(SeasonEquipmentTest, NewTurnRulesOfKnownItems) {
    struct Case {
        std::string name;
        Season::Season season;
        bool ringOption;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint16_t durability;
        std::uint8_t look;
        std::int32_t number;
        // After the new turn.
        std::uint8_t flagsAfter;
        std::uint16_t durabilityAfter;
        std::uint8_t lookAfter;
        std::int32_t numberAfter;
    };
    constexpr std::uint8_t kProof = ItemRecord::kFlagCorrosionProof;
    // Only the proof bit goes from a bracelet, so kProof | 1 leaves 1. Durability is capped at 30
    // for 105 and 10 for 106; 20 stays 20. Jar 399 looks 9 with durability left outside winter and
    // 8 otherwise. Pot 403 has its number 3 cut to 1.
    const Case cases[] = {
        {"bracelet, ring option off", Season::kSpring, false, 90, kProof | 1, 40, 0, 0, 1, 40, 0, 0},
        {"bracelet, ring option on", Season::kSpring, true, 90, kProof | 1, 40, 0, 0, kProof | 1, 40, 0, 0},
        {"105 above 30", Season::kSpring, false, 105, 0, 40, 0, 0, 0, 30, 0, 0},
        {"105 at 20", Season::kSpring, false, 105, 0, 20, 0, 0, 0, 20, 0, 0},
        {"106 above 10", Season::kSpring, false, 106, 0, 15, 0, 0, 0, 10, 0, 0},
        {"weapon keeps its bit", Season::kSpring, false, 2, kProof, 0, 0, 0, kProof, 0, 0, 0},
        {"water jar in winter", Season::kWinter, false, 399, 0, 3, 9, 1, 0, 3, 8, 1},
        {"water jar with water", Season::kSpring, false, 399, 0, 3, 8, 1, 0, 3, 9, 1},
        {"empty water jar", Season::kSummer, false, 399, 0, 0, 9, 4, 0, 0, 8, 4},
        {"fortune pot", Season::kSpring, false, 403, 0, 0, 14, 3, 0, 0, 14, 1},
    };
    Season& hack = PlayOn(Season::kSpring);
    // Shared by all rows, since restarting it would repeat a turn and the rules would not run.
    std::uint16_t turn = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hack.season = c.season;
        hack::TheHackContext().OptionRing = c.ringOption;
        PlaceKnownItem(c.kind, c.number)
            .Set(ItemRecord::kFlags, c.flags)
            .Set(ItemRecord::kDurability, c.durability)
            .Set(ItemRecord::kLook, c.look);
        // Nothing changes without a new turn.
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durability);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.flags);
        NewTurnPass(turn);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.flagsAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durabilityAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kLook), c.lookAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        // Done once: the next new turn writes nothing.
        NewTurnPass(turn);
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(SeasonEquipmentTest, TheWindStoneSellsFor1000) {
    PlayOn(Season::kAutumn);
    PlaceKnownItem(567).Set(ItemRecord::kSellPrice, 20);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 20u);
    std::uint16_t turn = 10;
    NewTurnPass(turn);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 1000u);
    // The two low bytes of the price differ.
    const std::vector<std::pair<std::uint32_t, std::size_t>> written = {{ItemRecord::kSellPrice.Offset(), 2}};
    // 20 is 14 00 in its low bytes and 1000 is E8 03, so a single write of two bytes is expected
    // at the price's offset.
    EXPECT_EQ(RecordWrites(), written);
}

TEST_F(SeasonEquipmentTest, LightAndHouseScrollsSayWinterBlocksThem) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t written;
        Season::Season season;
        // Zero means the record shows its own text; otherwise the kind whose definition supplies
        // the routine, which for a written blank scroll is the written kind.
        std::uint16_t definitionKind;
        std::string text;
    };
    const Case cases[] = {
        {192, 0, Season::kWinter, 0, "冬の力であかるくならない。"},
        {192, 0, Season::kSpring, 192, "通路や部屋にあかりが灯される。"},
        {198, 0, Season::kWinter, 0, "部屋にモンスターハウスができない。"},
        {198, 0, Season::kAutumn, 198, "部屋にモンスターハウスができる。"},
        {215, 192, Season::kWinter, 0, "冬の力であかるくならない。"},
        {225, 198, Season::kSummer, 198, "部屋にモンスターハウスができる。"},
        {215, 198, Season::kWinter, 0, "部屋にモンスターハウスができない。"},
    };
    Season& hack = PlayOn(Season::kSpring);
    std::uint16_t turn = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.season));
        hack.season = c.season;
        // Routine 7 is a starting value for the hook to replace, with either the own-texts routine
        // or the definition's.
        PlaceKnownItem(c.kind).Set(ItemRecord::kWrittenKind, c.written).Set(ItemRecord::kScriptRoutine, 7);
        NewTurnPass(turn);
        std::uint16_t routine = game::kOwnTextsScriptRoutine;
        if (c.definitionKind != 0) {
            Run([&] {
                routine = game::ItemDefinition(c.definitionKind, game::DataSource::kPristine).behaviourWords[5];
            });
            // If the definition used the own-texts routine as well, the check below could not tell
            // winter from the other seasons.
            EXPECT_NE(routine, game::kOwnTextsScriptRoutine);
        }
        EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), routine);
        // The address must point into this very record in every season, so moving the record's
        // text field means moving this too.
        EXPECT_EQ(ItemValue(ItemRecord::kThirdTextAddress), (Item() + ItemRecord::kOwnThirdText.Offset()).Value());
        std::vector<std::uint8_t> text(c.text.begin(), c.text.end());
        // The terminator is compared as well, so a shorter text can't pass with the tail of a
        // longer one behind it.
        text.push_back(0);
        EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kOwnThirdText.Offset(), text.size()), text);
    }
    // A blank scroll written as another scroll keeps its texts.
    PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, 200).Set(ItemRecord::kScriptRoutine, 7);
    NewTurnPass(turn);
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
}  // namespace sim
