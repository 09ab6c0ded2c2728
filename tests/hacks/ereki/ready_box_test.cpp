// ReadyBox and ReadyBoxEasy against the simulated game, through the driver
// and the per-object pass with scripted draws: the floor's new goods, the
// box draws, raised slots and circuits, bracelets, the monster hook, the
// generator monster and routines, the floor-start patches, traps and
// starting items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/script/chr_object_call_routines.h"
#include "game/util/random.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/ereki/kotsushin_fixture.h"
#include "hacks/ereki/ready_box.h"
#include "hacks/ereki/ready_box_easy.h"
#include "hacks/ereki/ready_box_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackReadyBox;
using hacks::VeyraHackReadyBoxEasy;

// The protected operations, for tests of their draws on a buffer.
class ExposedReadyBox : public VeyraHackReadyBox {
public:
    using VeyraHackReadyBox::FillBoxCircuits_;
    using VeyraHackReadyBox::PickFloorBox_;
    using VeyraHackReadyBox::RaiseSealCapacity_;
};

constexpr std::uint16_t kDragonBox = 432;
constexpr std::uint16_t kMamulBox = 447;
constexpr std::uint16_t kMushaBox = 467;
constexpr int kDragonRow = 16;
constexpr int kMamulRow = 74;
// A step draw that enters no step of the generator.
constexpr int kNoStep = 999;
constexpr std::size_t kSteps = 26;

// ---- The three operations

TEST(ReadyBoxOperations, PickFloorBoxLevelsByTheRowsFirstFloor) {
    const ExposedReadyBox hack;
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        std::uint16_t level;
    };
    // Given a kind, the answer is a level: the floor minus the first floor of the kind's row, plus
    // one. The dragon box starts at 30, so floor 50 gives 50 - 30 + 1 = 21. The musha box starts
    // at 1, so floor 99 gives 99. Kinds 626 and 441 give 0.
    for (const Case c : {Case{30, kDragonBox, 1}, Case{50, kDragonBox, 21}, Case{1, kMushaBox, 1},
                         Case{99, kMushaBox, 99}, Case{40, 626, 0}, Case{40, 441, 0}}) {
        EXPECT_EQ(hack.PickFloorBox_(c.floor, c.kind), c.level) << c.floor << " " << c.kind;
    }
}

// An operation's answer for one input on scripted draws, and the draws it takes.
struct DrawCase {
    std::uint16_t input;
    std::vector<int> draws;
    int answer;
    std::size_t taken;
};
template <typename Operation>
void ExpectDrawCases(std::span<const DrawCase> cases, Operation operation) {
    for (const DrawCase& c : cases) {
        // Each case gets its own seed and script, because the draws taken are worked out as the
        // length of this script minus what is left of it.
        game::SeedRandom(1);
        game::ScriptRandom(c.draws);
        EXPECT_EQ(operation(c.input), c.answer) << c.input;
        EXPECT_EQ(c.draws.size() - game::ScriptedDrawsLeft(), c.taken) << c.input;
    }
}

// A row whose first floor lies above the given one is rejected: on floor 29 row 16 fails and row
// 75 gives the musha box after two draws. The mamul row needs a further draw of 0. After a 1 or a
// 4 the row is drawn again, so the longest case spends five draws before it settles on the dragon
// box.
TEST(ReadyBoxOperations, PickFloorBoxDrawsARowOfTheFloorAndTheMamulOneTimeInFive) {
    const ExposedReadyBox hack;
    // Input: the floor.
    const DrawCase cases[] = {
        {30, {kDragonRow}, kDragonBox, 1},
        // Rows past the floor are drawn again.
        {29, {kDragonRow, 75}, kMushaBox, 2},
        {50, {kMamulRow, 0}, kMamulBox, 2},
        {50, {kMamulRow, 1, kMamulRow, 4, kDragonRow}, kDragonBox, 5},
        // Outside floors 1-99 no row fits: nothing drawn.
        {100, {kDragonRow}, 0, 0},
        {0, {kDragonRow}, 0, 0},
    };
    ExpectDrawCases(cases, [&](std::uint16_t floor) {
        // Passing kDrawBoxKind in place of a kind asks for a drawn kind, where a real kind asks
        // for its level.
        return hack.PickFloorBox_(floor, VeyraHackReadyBox::kDrawBoxKind);
    });
}

// A first draw of 0 gives sixteen at once, otherwise a second draw picks the increase: for 5
// slots, 168 adds 3 and 197 adds 10. The result is capped, so 15 with 197 gives 16 and not 25.
// Counts of 16 and 20 end at 16 without the second draw, and 0 stays 0 though the first draw is
// taken.
TEST(ReadyBoxOperations, RaiseSealCapacityNeverPassesSixteenAndKeepsZero) {
    const ExposedReadyBox hack;
    // Input: the slot count.
    const DrawCase cases[] = {
        {0, {0, 0}, 0, 1},   {5, {0}, 16, 1},       {5, {1, 0}, 5, 2},     {5, {1, 197}, 15, 2},
        {5, {1, 168}, 8, 2}, {10, {1, 196}, 16, 2}, {13, {1, 184}, 16, 2}, {15, {1, 197}, 16, 2},
        {16, {1}, 16, 1},    {20, {1}, 16, 1},
    };
    ExpectDrawCases(cases, [&](std::uint16_t capacity) {
        return hack.RaiseSealCapacity_(static_cast<std::uint8_t>(capacity));
    });
}

// Step draws: `entered` steps (1-based) answer 0, the others kNoStep; the
// draws of a step follow its own.
std::vector<int> StepDraws(std::size_t entered, std::vector<int> inside) {
    // `entered` must be at least 1, as 0 would wrap the unsigned subtraction. StepDraws(3, {})
    // yields 999, 999, 0 and then 26 more 999s, enough to keep the generator out of the steps that
    // remain.
    std::vector<int> draws(entered - 1, kNoStep);
    draws.push_back(0);
    draws.insert(draws.end(), inside.begin(), inside.end());
    draws.resize(draws.size() + kSteps, kNoStep);
    return draws;
}

TEST(ReadyBoxOperations, FillBoxCircuitsEndsAtTheFullBoxAlsoMidStep) {
    const ExposedReadyBox hack;
    struct Case {
        const char* name;
        std::uint8_t capacity;
        std::vector<int> draws;
        std::vector<std::uint8_t> seals;
        std::uint16_t gaugeAdded;
    };
    // Step 16 shows the order that matters: a pair of circuit 9 is put first, and its boost of 50
    // follows. With draws 99 and 0, sixteen slots get two pairs and 100. Three slots get one pair
    // and half of the next, so 50. Two slots are full at the second put and get no boost.
    const Case cases[] = {
        {"six speed circuits cut at four", 4, StepDraws(1, {54}), {8, 8, 8, 8}, 0},
        {"two ids of one step", 16, StepDraws(3, {}), {6, 7}, 0},
        {"nested tiers of step 13", 16, StepDraws(13, {0, 0}), {12, 12, 12}, 0},
        {"step 13 fills", 5, StepDraws(13, {95, 15}), {12, 12, 12, 12, 12}, 0},
        {"one boosted pair, the next cut short", 3, StepDraws(16, {99, 0}), {9, 9, 9}, 50},
        {"a pair cut short at once", 1, StepDraws(16, {0}), {9}, 0},
        // The generator ends at the put that fills the box, before the boost.
        {"full at the pair's second put", 2, StepDraws(16, {99, 0}), {9, 9}, 0},
        {"two boosted pairs", 16, StepDraws(16, {99, 0}), {9, 9, 9, 9}, 100},
        {"either or: 17 twice", 16, StepDraws(17, {20}), {17, 17}, 0},
        {"id cascade fills with 2", 3, StepDraws(23, {1, 0}), {2, 2, 2}, 0},
        {"no step", 16, std::vector<int>(kSteps, kNoStep), {}, 0},
        {"no slot", 0, StepDraws(1, {0}), {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::ObjRecordBuffer buffer{};
        const game::ObjView box(buffer);
        box.Set(ItemRecord::kKind, kDragonBox);
        box.Set(ItemRecord::kSealCapacity, c.capacity);
        // Gauge and maximum start equal, so the checks below can demand that a boost raises both
        // by the same amount.
        box.Set(ItemRecord::kGauge, 20);
        box.Set(ItemRecord::kGaugeMax, 20);
        game::SeedRandom(1);
        game::ScriptRandom(c.draws);
        hack.FillBoxCircuits_(box);
        std::vector<std::uint8_t> seals;
        for (std::size_t at = 0; at < box[ItemRecord::kSealCount]; ++at) {
            seals.push_back(buffer[ItemRecord::kSealIds.Offset() + at]);
        }
        EXPECT_EQ(seals, c.seals);
        EXPECT_EQ(box[ItemRecord::kGauge], 20 + c.gaugeAdded);
        EXPECT_EQ(box[ItemRecord::kGaugeMax], 20 + c.gaugeAdded);
    }
}

// ---- Through the driver

class ReadyBoxTest : public KotsushinTest<VeyraHackReadyBox> {
protected:
    // A new good of the floor.
    ItemBuilder PlaceGood(std::uint16_t kind) { return PlaceItem(kind).PlaceState(ItemRecord::kPlaceState80); }
    // A new good of `kind` at a floor start on `floor` whose item hooks
    // draw `draws` first.
    void StartWithGood(std::uint16_t floor, std::uint16_t kind, const std::vector<int>& draws) {
        // The draws taken before the item hooks are counted and answered with 255, so that `draws`
        // begins exactly at those hooks. The 64 trailing kNoStep values keep unscripted circuit
        // steps from being entered. The good is placed while the previous floor is played, floor
        // 29 for a start on 30, so `floor` must be at least 1.
        const std::size_t before = DrawsBeforeTheItems(floor);
        Play(static_cast<std::uint16_t>(floor - 1));
        PlaceGood(kind);
        std::vector<int> all(before, 255);
        all.insert(all.end(), draws.begin(), draws.end());
        all.resize(all.size() + 64, kNoStep);
        StartFloor(floor, all);
    }
    // The slot count the kind's definition gives a new box.
    std::uint16_t DefinedCapacity(std::uint16_t kind) {
        // Stays 0 if the kind cannot be set, so a caller has to rule out 0 before relying on the
        // answer.
        std::uint16_t capacity = 0;
        Run([&] {
            game::ObjRecordBuffer buffer{};
            if (game::ChangeItemKind(game::ObjView(buffer), kind)) {
                capacity = game::GetSealCapacity(game::ConstObjView(buffer));
            }
        });
        return capacity;
    }
};

TEST_F(ReadyBoxTest, TheFloorsGoodsBecomeACircuitAChosenItemOrAReadyBox) {
    struct Case {
        const char* name;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t number;
    };
    // A first draw of 0 makes a circuit. After a 1, the second draw separates the chosen items (0)
    // from the ready boxes (1). The dragon box case then takes row 16, which floor 30 is the first
    // to accept, and spends 1 and 0 on the slot count.
    const Case cases[] = {
        {"circuit 629", {0, 21}, 629, -1},
        {"circuit 627 after 625, never 626", {0, 19}, 627, -1},
        {"revival grass", {1, 0, 0}, 162, -1},
        {"saving pot of five", {1, 0, 1, 2, 2}, 388, 5},
        {"paco bracelet", {1, 0, 11}, 103, -1},
        {"a dragon box", {1, 1, kDragonRow, 1, 0}, kDragonBox, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithGood(30, 2, c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.kind);
        if (c.number >= 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        }
    }
}

TEST_F(ReadyBoxTest, AReadyBoxOnFloorFiftyIsLevelledRaisedAndFilled) {
    std::uint8_t limit = 0;
    Play(49);
    Run([&] { limit = game::ErekiMaxLevelOfBoxKind(kDragonBox); });
    const std::uint16_t capacity = DefinedCapacity(kDragonBox);
    // The slot checks below need room to grow: a count of 0 is never raised, and 16 is already the
    // limit.
    ASSERT_GT(limit, 0);
    ASSERT_GT(capacity, 0);
    ASSERT_LT(capacity, 16);
    // Slots raised by the last index of c's row; step 1 gives speed circuits.
    StartWithGood(50, 2, {1, 1, kDragonRow, 1, 197, 0, 0});
    // Floor 50 on a row that starts at 30 gives level 21, held down to the kind's own highest
    // level where that is lower.
    const std::uint16_t level = std::min<std::uint16_t>(21, limit);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), kDragonBox);
    EXPECT_EQ(ItemValue(ItemRecord::kExperience), game::ErekiExperienceOfLevel(level));
    const std::uint16_t raised = ItemValue(ItemRecord::kSealCapacity);
    EXPECT_GT(raised, capacity);
    EXPECT_LE(raised, 16);
    // The last two scripted draws enter step 1 and answer its count draw with 0, which gives three
    // circuits of id 8, cut to the slot count if there are fewer slots.
    EXPECT_EQ(HeldSeals(), std::vector<std::uint8_t>(std::min<std::uint16_t>(raised, 3), 8));
}

TEST_F(ReadyBoxTest, OnlyNewGoodsAtFloorStartAreReplaced) {
    // Outside a floor start a new good is only stamped.
    Play(30);
    // Uses up the floor start, so the good placed next meets an ordinary tick.
    DriverTick();
    PlaceGood(2);
    // A first draw of 0 would turn a replaced good into a circuit, so an unchanged kind shows that
    // no replacement took place.
    DriverTick(std::vector<int>(64, 0));
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 2);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), 2);
    // A known good and a new item lying on the floor stay at floor start.
    Play(29);
    PlaceKnownItem(2).PlaceState(ItemRecord::kPlaceState80);
    StartFloor(30, std::vector<int>(256, 0));
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 2);
    Play(29);
    // The reverse of the case above: this item is new but was not given the place state of a floor
    // good. A replacement needs both conditions.
    PlaceItem(2);
    StartFloor(30, std::vector<int>(256, 0));
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 2);
    // On floor 100 no box fits: the good keeps its kind.
    StartWithGood(100, 2, {1, 1});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 2);
}

TEST_F(ReadyBoxTest, BraceletsButTheWishingOneGetTheirDurabilityBack) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint16_t after;
        bool written;
    };
    Play(5);
    // Durability 20 is brought back to 60, while 21 is left alone. Kind 109 is the excepted
    // bracelet and kind 2 is none, so both keep their 5 without a write to the record.
    for (const Case c :
         {Case{86, 20, 60, true}, Case{86, 21, 21, false}, Case{109, 5, 5, false}, Case{2, 5, 5, false}}) {
        SCOPED_TRACE(c.kind);
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.durability);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.after);
        EXPECT_EQ(RecordWritten(), c.written);
    }
}

TEST_F(ReadyBoxTest, MonstersTakeTheStatusOnceAndAChangedPhoenixItsCounter) {
    Play(5);
    // Species 59 with 58 at creation counts as changed, which sets the counter to 0xFFFF. The plus
    // sign added to the name is the mark that keeps the status from being given twice.
    PlaceMonster(59, 1).Set(CharaRecord::kSpeciesAtCreation, 58);
    DriverTick();
    EXPECT_EQ(Mem().U16(game.Record(kRecord) + CharaRecord::kInvisibleCounter.Offset()), 0xFFFF);
    EXPECT_EQ(MonsterName(), "ケルナ+");
    // Marked: the name stays; an unchanged phoenix keeps its counter.
    PlaceMonster(59, 1, 20, 20, "ケルナ+");
    DriverTick();
    EXPECT_EQ(Mem().U16(game.Record(kRecord) + CharaRecord::kInvisibleCounter.Offset()), 0);
    EXPECT_FALSE(RecordWritten());
}

TEST_F(ReadyBoxTest, NewCircuitsInTheSpecialPlaceAreStamped) {
    Play(5);
    // The second number is the stamp expected afterwards: 612 is stamped with its own kind, while
    // kind 2 in the same place keeps 0.
    for (const auto& [kind, stamped] : {std::pair<std::uint16_t, std::uint16_t>{612, 612}, {2, 0}}) {
        PlaceItem(kind).PlaceState(ItemRecord::kPlaceState0).Set(game::ObjRecord::kSubState, 8);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), stamped) << kind;
    }
}

TEST_F(ReadyBoxTest, TheGeneratorMonsterAndItsRoutine) {
    using Rec = game::MonsterStatusRecord;
    Play(4);
    // The hook must write just what the direct call writes. The 3495 is the routine that the
    // status below names in kRoutine16. The check for an empty list is needed because two empty
    // lists would also be equal.
    const std::vector<Write> own = Run(&hack::VeyraHack::Cds1MonsterAttack);
    const std::vector<Write> routine = Run([] { game::WriteChrRoutineWithValueB(3495, 370); });
    EXPECT_EQ(own, routine);
    EXPECT_FALSE(own.empty());

    StartFloor(5);
    const ExpectedStatus expected =
        ExpectedStatus(334)
            .S(5, 1, 99, 6, 10)
            .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14}, 264)
            .W(Rec::kRoutine16, 3495)
            .W(Rec::kRoutine18, 2348)
            .W(game::StatusWord{20}, 2358)
            .W(game::StatusWord{22}, 2360)
            .W(Rec::kWord28, 64)
            .B(Rec::kSleep, 0x80)
            .B(Rec::kDropRate, 1)
            .B(Rec::kWake46, 0x80)
            .B(Rec::kWake47, 0x80)
            .W(Rec::kDropItem, 0);
    EXPECT_EQ(StatusRecordInGame(game, game::Monster(334)), expected.record);
    // The look sits in the header, outside the record compared above, so it gets its own check
    // against monster 264, which also supplies the copied routines.
    EXPECT_EQ(Hack().monsterStatus.Statuses().at(game::Monster(334)).Header()[game::MonsterStatusHeader::kLook],
              PristineStatus(game::Monster(264)).Header()[game::MonsterStatusHeader::kLook]);
}

// Floor number 1, a type without a pristine block and a floor past the
// block's records put the game's routine back; any other floor number
// rewrites it from its own record, whatever the current floor.
TEST_F(ReadyBoxTest, TheStartRoutineFollowsTheFloorNumber) {
    struct Case {
        std::uint8_t type;
        std::uint16_t current;
        std::uint16_t number;
        bool restored;
    };
    // The first two cases separate floor and number: floor 2 with number 1 restores the routine,
    // floor 1 with number 2 rewrites it. The number therefore decides.
    const Case cases[] = {{20, 2, 1, true},     {20, 1, 2, false},  {20, 3, 3, false},
                          {20, 100, 100, false}, {20, 5, 200, true}, {1, 5, 5, true}};
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        if (c.type == 1) {
            OnFloor(1, c.current);
        } else {
            Dungeon().Enter(c.current);
        }
        // Set after the floor is entered, so that the number under test stands whatever the
        // current floor is.
        Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), c.number);
        // Hook and reference get the same scripted draw of 7, so a part of the routine that
        // depends on it comes out alike in both.
        const std::vector<Write> own = RunDrawing({7}, &hack::VeyraHack::Cds1MonsterSetting);
        const std::vector<Write> restore = Run([] { game::WriteGameSeqRoutine1(0, {}, 1, {}); });
        const std::vector<Write> ofRecord =
            RunDrawing({7}, [&] { hacks::WriteGameSeqRoutine1OfFloorRecord(c.number); });
        EXPECT_EQ(own, c.restored ? restore : ofRecord);
        if (!c.restored) {
            EXPECT_NE(own, restore);
        }
    }
}

TEST_F(ReadyBoxTest, FloorStartPatchesTheScriptTheSectionRowsAndTheSecondCountPair) {
    Play(5);
    Run(&hack::VeyraHack::Cds1Item);
    EXPECT_EQ(Mem().Bytes(Block() + 0xCA5B0, 3), (std::vector<std::uint8_t>{0x12, 0x57, 0x00}));

    SetCountWords({9, 9, 9, 9, 9, 9, 9, 9});
    Run(&hack::VeyraHack::Cds1Map);
    std::vector<std::uint16_t> pairs;
    for (const std::uint8_t b : game::FloorCountPairs::Read(kErekiDungeonType, 5)) pairs.push_back(b);
    // The pairs are the game's own counts for floor 5, except the second one, words 2 and 3, which
    // the hook leaves at zero.
    pairs[2] = pairs[3] = 0;
    EXPECT_EQ(CountWords(), pairs);

    // Type 1 has no pristine block: the pairs stay.
    OnFloor(1, 5);
    SetCountWords({9, 9, 9, 9, 9, 9, 9, 9});
    Run(&hack::VeyraHack::Cds1Map);
    EXPECT_EQ(CountWords(), (std::vector<std::uint16_t>{9, 9, 9, 9, 9, 9, 9, 9}));
}

TEST_F(ReadyBoxTest, EightTrapsOnEveryFloor) {
    Play(5);
    Run(&hack::VeyraHack::SetTrapPopControlData);
    std::vector<hack::PopData> expected;
    // Listed as kind and weight, the reverse of their order in PopData. The weights add up to 100,
    // so each is also its trap's percentage of the total, as with 50 for kind 8.
    for (const auto& [kind, weight] : std::vector<std::pair<std::uint16_t, std::uint16_t>>{
             {30, 5}, {31, 5}, {29, 5}, {4, 5}, {23, 3}, {28, 1}, {6, 26}, {8, 50}}) {
        expected.push_back({1, 100, weight, kind, 0, 0});
    }
    EXPECT_EQ(Hack().trapPop.table, expected);
}

TEST_F(ReadyBoxTest, FourStartingItemsWithTheCursedShieldsSeals) {
    Play(1, 1);
    EXPECT_EQ(RunAddHaveItem(), 1);
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    struct Expected {
        std::uint16_t kind;
        std::uint8_t flags;
        std::vector<std::uint8_t> seals;
    };
    const Expected items[] = {
        {89, 0x01, {}}, {102, 0x01, {}}, {1, 0x01, {24, 13, 35}}, {62, 0x05, {71, 66, 64, 62, 74, 74, 74}}};
    for (std::uint32_t row = 0; row < std::size(items); ++row) {
        const Expected& want = items[row];
        SCOPED_TRACE(want.kind);
        const game::GameAddress item(Mem().Get(inventory + game::HeroInventoryRecord::kItems[row]));
        ASSERT_TRUE(game::ObjRecordIndexAt(item).has_value());
        EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), want.kind);
        // Compares bits 0x01 and 0x04 alone: the first three items must have 0x04 clear, and the
        // last must have it set.
        EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags) & 0x05, want.flags);
        if (want.seals.empty()) continue;
        // The slot count must equal the number of seals, 3 and 7 here, which leaves neither item a
        // free slot.
        EXPECT_EQ(Mem().Get(item + ItemRecord::kSealCapacity) & 0xFF, want.seals.size());
        EXPECT_EQ(Mem().Bytes(item + ItemRecord::kSealIds.Offset(), want.seals.size()), want.seals);
    }
}

// ---- ReadyBoxEasy

class ReadyBoxEasyTest : public KotsushinTest<VeyraHackReadyBoxEasy> {};

TEST_F(ReadyBoxEasyTest, ANewBoxOfAnotherFamilyIsRerolledOneOfItsOwnLeftAlone) {
    Play(30);
    // Changed from 445 within its family: left alone.
    PlaceItem(447).Set(ItemRecord::kKindStampCopy, 445);
    DriverTick(std::vector<int>(64, kNoStep));
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 447);
    // From another family: a ready box for the floor.
    PlaceItem(447).Set(ItemRecord::kKindStampCopy, 441);
    // The script starts at the row, without the two choices ReadyBox draws first for a floor good.
    // The 1 and 0 go to the slot count, and kNoStep keeps the circuit steps from being entered.
    std::vector<int> draws{kDragonRow, 1, 0};
    draws.resize(64, kNoStep);
    DriverTick(draws);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), kDragonBox);
    EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), kDragonBox);
    // Other new items are left as they are.
    PlaceItem(86).Set(ItemRecord::kDurability, 5);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 5);
}

TEST_F(ReadyBoxEasyTest, NoScriptPatchNorFloorSectionEdits) {
    Play(5);
    // An empty list means the hook wrote nothing at all. Of the three hooks run here, the monster
    // routine is the one still written.
    EXPECT_TRUE(Run(&hack::VeyraHack::Cds1Item).empty());
    EXPECT_TRUE(Run(&hack::VeyraHack::Cds1Map).empty());
    EXPECT_FALSE(Run(&hack::VeyraHack::Cds1MonsterAttack).empty());
}

}  // namespace
}  // namespace sim
