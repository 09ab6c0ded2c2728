// Fish against the simulated game, selected as the menu selects it, through
// the driver's tick and its per-object pass with scripted draws: the kind
// table, gitan piles of a new floor and the rules a drawn kind meets next,
// grass, scrolls and thrown items, the fixed sword, the swimming monsters,
// and the floor start's rows, drops and item tables.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/monster/fish.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

#include "item_table_edits.h"

namespace {

using game::CharaRecord;
using game::ConstObjView;
using game::ItemRecord;
using game::ObjRecordBuffer;
using game::ObjView;
using Words = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

// Runs the hack on one object at a time: a test brings the game past a floor start, places an item
// or monster in the shared record, scripts the random draws and ticks the driver. The result is
// mostly compared as a whole record with a copy read before the tick, on which the expected edits
// were made by hand, so a stray write to another field fails too. The count of unused draws shows
// how far a rule went. The last tests leave the record and look at dungeon sections, monster
// status and item tables instead. The constant bounds the kind table: indices run from 0 to 352.
constexpr int kTableSize = 353;
constexpr std::uint16_t kGitan = game::ItemKind::kGitanPile;

// Play must come first in a test, since it selects the hack and uses up its floor start. After
// that PlaceItem gives an item the next pass takes as new, PlaceKnown one it takes as seen before,
// and Stamped builds the record expected when no rule applies.
class FishTest : public sim::MonsterHackTest {
protected:
    static constexpr std::uint8_t kType = 16;
    static constexpr std::uint16_t kFloor = 5;
    static constexpr std::uint16_t kNextFloor = 6;

    // Fish selected on floor 5, its floor start ticked: the next tick at
    // turn 10 is an ordinary one.
    hacks::VeyraHackFish& Play(const sim::DungeonBlockSpec& spec = sim::DeepDungeonSpec(kType)) {
        // The dungeon and floor are set before Select, and the DriverTick after it takes the floor
        // start. Without that tick the first tick of a test would be the floor start itself, where
        // gitan, grass and scrolls follow other rules.
        UseDungeon(spec);
        Dungeon().Enter(kFloor);
        SetTurns(10);
        Tick();
        hacks::VeyraHackFish& hack = Select<hacks::VeyraHackFish>();
        DriverTick();
        return hack;
    }

    // The first table entry of the kind.
    static int IndexOf(std::uint16_t kind) {
        // Scripted draws are table indices, not kinds, so a kind has to be turned back into an
        // index. A kind may stand at several indices; the lowest serves as well as the others.
        for (int i = 0; i < kTableSize; ++i) {
            if (game::RandomItemKindFromTable(i) == kind) return i;
        }
        // The failure is recorded without stopping the test, so the caller goes on with index 0
        // and may report further mismatches that stem from this one.
        ADD_FAILURE() << "kind " << kind << " is not in the table";
        return 0;
    }

    template <game::GameScalar T>
    T Field(game::ObjField<T> field) {
        // The record is read anew on each call, so the value is the one after the latest tick.
        const ObjRecordBuffer record = ReadRecord();
        return ConstObjView(record)[field];
    }
    // `before` as the pass leaves it when the hooks changed nothing: stamped.
    static ObjRecordBuffer Stamped(ObjRecordBuffer before) {
        // The view writes into the by-value parameter, so the caller's copy stays unstamped.
        game::StampItemKind(ObjView(before), game::KindStamp::kFirst);
        return before;
    }
    // An item the driver stamped before as its kind.
    sim::ItemBuilder PlaceKnown(std::uint16_t kind, std::int32_t number = 0) {
        // Both stamp fields must equal the kind; with them the pass treats the item as already
        // seen and skips what it does for new ones.
        return PlaceItem(kind, number).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }
};

// ---- The kind table.

TEST_F(FishTest, KindTableHoldsEachCategoryWithItsEntries) {
    struct Category {
        game::ItemClass itemClass;
        int entries;
    };
    // The counts add up to the whole table: 67 + 56 + 47 + 15 + 8 + 41 + 52 + 46 + 21 = 353.
    const Category categories[] = {
        {game::ItemClass::kWeapon, 67}, {game::ItemClass::kShield, 56}, {game::ItemClass::kRing, 47},
        {game::ItemClass::kTouteki, 15}, {game::ItemClass::kOnigiri, 8},  {game::ItemClass::kGrass, 41},
        {game::ItemClass::kScroll, 52},  {game::ItemClass::kStaff, 46},   {game::ItemClass::kTsubo, 21},
    };
    int total = 0;
    for (const Category& category : categories) {
        int entries = 0;
        for (int i = 0; i < kTableSize; ++i) {
            if (game::IsItemClassKind(category.itemClass, game::RandomItemKindFromTable(i))) ++entries;
        }
        EXPECT_EQ(entries, category.entries) << "class " << static_cast<int>(category.itemClass);
        total += entries;
    }
    // Together with the counts per class this shows that the classes split the table: an entry
    // belonging to none of them, or to two, would upset the sum.
    EXPECT_EQ(total, kTableSize);
    // The refused kinds: つるはし 3, マリンスラッシャー 3, 通過の腕輪 1, トンネルの杖 2.
    int refused = 0;
    for (int i = 0; i < kTableSize; ++i) {
        const std::uint16_t kind = game::RandomItemKindFromTable(i);
        // Kinds 103 and 0 are counted as well, though the list above gives them no share: 3 + 3 +
        // 1 + 2 already makes 9, so an entry of either would break the count.
        if (kind == 8 || kind == 31 || kind == 81 || kind == 368 || kind == 103 || kind == 0) ++refused;
    }
    EXPECT_EQ(refused, 9);
}

// ---- Gitan piles.

// A new pile at the floor start takes the first kind not refused, then the
// rules of that kind: grass, scrolls and thrown items in the same call.
TEST_F(FishTest, GitanAtFloorStartBecomesDrawnKindAndMeetsItsRules) {
    struct Case {
        std::string what;
        std::uint8_t placeState;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t number = -1;  // -1: not looked at
    };
    // One index for each of four refused kinds; the accepted kind 147 follows them, so all five
    // draws must be used up before the pile changes.
    const std::vector<int> refused = {IndexOf(8), IndexOf(31), IndexOf(81), IndexOf(368)};
    std::vector<int> pastRefused = refused;
    pastRefused.push_back(IndexOf(147));
    // The first draw picks the kind and the rest belong to that kind's rule. Grass changes on 7
    // but not on 8, and a further draw splits at 128 between kinds 307 and 269. A scroll in state
    // 80 changes on 5 but not on 6, and the next draw picks the box: 2 gives 497, 4 gives 499. In
    // state 16 the scroll still takes its draw but stays. Arrows end at 12 + 5 = 17, cannonballs
    // at 8 + 0 = 8.
    const Case cases[] = {
        {"past the refused kinds", ItemRecord::kPlaceState16, pastRefused, 147},
        {"grass to the upper book", ItemRecord::kPlaceState16, {IndexOf(157), 7, 128}, 307},
        {"grass to the lower book", ItemRecord::kPlaceState16, {IndexOf(157), 7, 127}, 269},
        {"grass kept", ItemRecord::kPlaceState16, {IndexOf(157), 8}, 157},
        {"scroll for sale to a box", ItemRecord::kPlaceState80, {IndexOf(191), 5, 2}, 497},
        {"scroll for sale to the last box", ItemRecord::kPlaceState80, {IndexOf(191), 5, 4}, 499},
        {"scroll elsewhere kept", ItemRecord::kPlaceState16, {IndexOf(191), 5}, 191},
        {"scroll without the draw", ItemRecord::kPlaceState80, {IndexOf(191), 6}, 191},
        // A thrown kind's number is drawn by the kind change (a new
        // category), again by the pile's reroll, then recounted.
        {"wooden arrows recounted", ItemRecord::kPlaceState16, {IndexOf(129), 0, 0, 5}, 129, 17},
        {"cannonballs recounted", ItemRecord::kPlaceState16, {IndexOf(145), 0, 0, 0}, 145, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to floor 5 for each case, so that StartFloor below is again a change to floor 6.
        Play();
        PlaceItem(kGitan, 300).PlaceState(c.placeState);
        StartFloor(kNextFloor, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Field(ItemRecord::kKind), c.kind);
        // The stamp must carry the final kind, after grass or scroll rules, not the kind first
        // drawn; otherwise the next pass would take the item for a new one.
        EXPECT_EQ(Field(ItemRecord::kKindStamp), c.kind);
        if (c.number >= 0) {
            EXPECT_EQ(Field(ItemRecord::kNumber), c.number);
        }
    }
}

// Chosen: 500 refused draws leave the pile as it was (only stamped), and
// the 501st is not taken; a pile that is new later is not drawn at all.
TEST_F(FishTest, GitanStaysWhenAllDrawsRefusedOrNotAtFloorStart) {
    Play();
    PlaceItem(kGitan, 300).PlaceState(ItemRecord::kPlaceState80);
    const ObjRecordBuffer before = ReadRecord();
    // The extra draw of an acceptable kind marks the limit exactly: one more attempt would turn
    // the pile into 147, one fewer would leave two draws.
    std::vector<int> draws(500, IndexOf(368));
    draws.push_back(IndexOf(147));
    StartFloor(kNextFloor, draws);
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(ReadRecord(), Stamped(before));

    // An ordinary tick first, so that the pile placed next is new but the floor start is over.
    SetTurns(10);
    DriverTick();
    PlaceItem(kGitan, 300).PlaceState(ItemRecord::kPlaceState80);
    const ObjRecordBuffer later = ReadRecord();
    // Index of 147 would be accepted at the floor start, so the unused draw and the unchanged pile
    // come from the timing alone.
    DriverTick({IndexOf(147)});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(ReadRecord(), Stamped(later));
}

// ---- Grass, scrolls and thrown items of the same floor.

// After the floor start grass and scrolls take their draw and stay.
TEST_F(FishTest, GrassAndScrollsAfterFloorStartStay) {
    struct Case {
        std::uint16_t kind;
        std::vector<int> draws;
        std::size_t left;
    };
    // The first draw, 0, is low enough to change the item at a floor start, and the second would
    // then pick the new kind. One draw left of two shows that the chance is still drawn here but
    // its result is not acted on.
    const Case cases[] = {{157, {0, 200}, 1}, {191, {0, 4}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Play();
        // State 80 is the one in which scrolls do change at the floor start, so the place cannot
        // be the reason that this scroll stays.
        PlaceItem(c.kind).PlaceState(ItemRecord::kPlaceState80);
        const ObjRecordBuffer before = ReadRecord();
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, c.left);
        EXPECT_EQ(ReadRecord(), Stamped(before));
    }
}

// The recount depends on the old number: 2 and 15 are the outermost values that trigger it, while
// 0, 1, 16 and 99 are kept without a draw.
TEST_F(FishTest, NewThrownItemsOfTwoToFifteenAreRecounted) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::int32_t expected;
    };
    // Kinds 129 and 142 get 12 plus a draw reduced to 0 to 5: 5 gives 17 and 6 wraps round to 12.
    // Kinds 130 to 133 and 145 get 8 plus the draw, where 6 still counts in full and gives 14.
    // Kinds 128, 143 and 144 keep their number even within the range.
    const Case cases[] = {
        {129, 2, {0}, 12},  {142, 15, {5}, 17}, {129, 9, {6}, 12},  // r(6) of 6 is 0
        {130, 2, {0}, 8},   {131, 7, {6}, 14},  {132, 3, {1}, 9},  {133, 4, {2}, 10}, {145, 15, {3}, 11},
        {129, 0, {}, 0},    {129, 1, {}, 1},    {142, 16, {}, 16}, {130, 99, {}, 99},
        {128, 5, {}, 5},    {143, 3, {}, 3},    {144, 2, {}, 2},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " number " + std::to_string(c.number));
        PlaceItem(c.kind, c.number);
        // Taken before the tick, so apart from the stamps the number is the one field allowed to
        // differ.
        ObjRecordBuffer expected = Stamped(ReadRecord());
        ObjView(expected).Set(ItemRecord::kNumber, c.expected);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// ---- マリンスラッシャー.

TEST_F(FishTest, MarineSlasherHeldToItsValuesOnEveryPass) {
    // Whether the item is new decides about the seal capacity alone; strength and prices are put
    // right for both origins.
    enum class Origin : std::uint8_t { kNew, kKnown };
    struct Case {
        std::string what;
        Origin origin;
        std::uint8_t capacity;
        std::uint16_t strength;
        std::uint32_t buy, sell;
        std::uint8_t expectedCapacity;
    };
    // A new item goes from capacity 3 to 6, but a known one keeps its 3. The last row has a single
    // wrong value, 9999 for 10000, so a check that looked at strength or the buy price alone would
    // not pass it.
    const Case cases[] = {
        {"new", Origin::kNew, 3, 0, 0, 0, 6},
        {"new, capacity already 6", Origin::kNew, 6, 10, 20000, 10000, 6},
        {"known, capacity kept", Origin::kKnown, 3, 7, 1, 1, 3},
        {"known, only the sell price", Origin::kKnown, 3, 10, 20000, 9999, 3},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::ItemBuilder item = c.origin == Origin::kKnown ? PlaceKnown(31, 2) : PlaceItem(31, 2);
        item.Set(ItemRecord::kSealCapacity, c.capacity)
            .Set(ItemRecord::kBaseStrength, c.strength)
            .Set(ItemRecord::kBuyPrice, c.buy)
            .Set(ItemRecord::kSellPrice, c.sell);
        ObjRecordBuffer expected = Stamped(ReadRecord());
        const ObjView record(expected);
        record.Set(ItemRecord::kSealCapacity, c.expectedCapacity);
        record.Set(ItemRecord::kBaseStrength, 10);
        record.Set(ItemRecord::kBuyPrice, 20000);
        record.Set(ItemRecord::kSellPrice, 10000);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        // Again: everything holds, nothing is written.
        DriverTick();
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// ---- Monsters.

constexpr auto kWord468 = CharaRecord::kRoutineWords[2];
// The indices fit the names at two bytes a word: 2, 3 and 5 give 468, 470 and 474, with 472
// skipped between the last two.
constexpr auto kWord470 = CharaRecord::kRoutineWords[3];
constexpr auto kWord474 = CharaRecord::kRoutineWords[5];
// A recognisable value for words the hack should leave alone. It works as long as it differs from
// the fish soldier's words, which a test below makes sure of.
constexpr std::uint16_t kOwnRoutine = 0x1234;

enum class Routines : std::uint8_t { kOwn, kFishSoldier };

// Place fills the four routine words with the same marker, and Expected either leaves them or
// replaces all four, so a partial copy of the routines shows up in the comparison.
class FishMonsters : public FishTest {
protected:
    // A monster with its own routine words and the two attribute bytes.
    void Place(std::uint16_t family, std::uint16_t level, std::uint8_t move1, std::uint8_t move2) {
        PlaceMonster(family, level)
            .Set(CharaRecord::kMove1, move1)
            .Set(CharaRecord::kMove2, move2)
            .Set(CharaRecord::kRoutineWord466, kOwnRoutine)
            .Set(kWord468, kOwnRoutine)
            .Set(kWord470, kOwnRoutine)
            .Set(kWord474, kOwnRoutine);
    }
    // `before` with the bytes and, for the fish soldier's, the four words of
    // type 278's status: +2, +8, +10, +14.
    static ObjRecordBuffer Expected(ObjRecordBuffer before, std::uint8_t move1, std::uint8_t move2,
                                    Routines routines) {
        const ObjView record(before);
        record.Set(CharaRecord::kMove1, move1);
        record.Set(CharaRecord::kMove2, move2);
        if (routines == Routines::kFishSoldier) {
            using Status = game::MonsterStatusRecord;
            // The words are looked up rather than written out here, and from the pristine data,
            // which is read outside Run; the floor-start test reads its status through kGame
            // inside Run.
            const game::MonsterStatusAll soldier(game::Monster(278), game::DataSource::kPristine);
            record.Set(CharaRecord::kRoutineWord466, soldier.Status()[Status::kRoutine2]);
            // Here and in the next two lines the target is 460 plus the status offset: 8 to 468,
            // 10 to 470, 14 to 474. The word at 466 breaks the pattern, as it comes from +2.
            record.Set(kWord468, soldier.Status()[Status::kRoutine8]);
            record.Set(kWord470, soldier.Status()[Status::kRoutine10]);
            record.Set(kWord474, soldier.Status()[Status::kRoutine14]);
        }
        return before;
    }
};

// Guards the tests below: if one of these words were equal to the marker, a copied routine could
// not be told from a kept one.
TEST_F(FishMonsters, FishSoldierRoutinesAreNotTheMonstersOwn) {
    using Status = game::MonsterStatusRecord;
    const game::MonsterStatusAll soldier(game::Monster(278), game::DataSource::kPristine);
    for (const auto word : {Status::kRoutine2, Status::kRoutine8, Status::kRoutine10, Status::kRoutine14}) {
        EXPECT_NE(soldier.Status()[word], kOwnRoutine);
    }
}

TEST_F(FishMonsters, SwimmingBitRoutinesAndFloatingBitByFamily) {
    struct Case {
        std::uint16_t family, level;
        std::uint8_t move1, move2;
        std::uint8_t expected1, expected2;
        Routines routines;
    };
    // Bit 0x01 of the second byte is the swimming bit, bit 0x80 of the first the floating bit.
    // Neighbouring bits must survive: 0x02 becomes 0x03 and 0x84 becomes 0x04. Families 84 and 132
    // lose the floating bit, while 73, 100 and 117 keep it. Family 89 at level 2 already swims and
    // keeps its own routines, and 72 and 133 are not touched at all.
    const Case cases[] = {
        {88, 2, 0x00, 0x00, 0x00, 0x01, Routines::kFishSoldier},
        {117, 5, 0x80, 0x02, 0x80, 0x03, Routines::kFishSoldier},
        {100, 2, 0x80, 0x00, 0x80, 0x01, Routines::kFishSoldier},
        {88, 1, 0x00, 0x00, 0x00, 0x01, Routines::kOwn},
        {89, 2, 0x00, 0x01, 0x00, 0x01, Routines::kOwn},
        {84, 1, 0x84, 0x00, 0x04, 0x01, Routines::kOwn},
        {84, 2, 0x80, 0x01, 0x00, 0x01, Routines::kOwn},
        {132, 3, 0x80, 0x00, 0x00, 0x01, Routines::kOwn},
        {92, 1, 0x00, 0x00, 0x00, 0x01, Routines::kOwn},
        {73, 1, 0x80, 0x00, 0x80, 0x01, Routines::kOwn},
        {72, 2, 0x80, 0x00, 0x80, 0x00, Routines::kOwn},
        {133, 2, 0x80, 0x00, 0x80, 0x00, Routines::kOwn},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " level " + std::to_string(c.level));
        Place(c.family, c.level, c.move1, c.move2);
        const ObjRecordBuffer expected = Expected(ReadRecord(), c.expected1, c.expected2, c.routines);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        // Holds for the rows of families 89, 72 and 133: when both bytes are right already, the
        // hack must not write the record even with equal values.
        if (c.move1 == c.expected1 && c.move2 == c.expected2) {
            EXPECT_FALSE(RecordWritten());
        }
    }
}

// The routines come only with the bit: a monster that learned to swim at
// level 1 keeps its own at level 2. Family 84 loses its floating bit
// whenever the game sets it again.
TEST_F(FishMonsters, RoutinesOnceAndFloatingBitOnEveryPass) {
    Play();
    Place(88, 1, 0x00, 0x00);
    DriverTick();
    // The level at creation is raised along with the level, so the pass finds the new level
    // already recorded and has no reason of its own to change the record.
    game.Monster(kRecord, 88).Level(2).Set(CharaRecord::kLevelAtCreation, 2);
    const ObjRecordBuffer grown = ReadRecord();
    DriverTick();
    EXPECT_EQ(ReadRecord(), grown);
    EXPECT_EQ(ConstObjView(grown)[CharaRecord::kRoutineWord466], kOwnRoutine);

    Place(84, 1, 0x00, 0x00);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE("pass " + std::to_string(pass));
        // Sets the floating bit straight in memory, as the game might. On the second pass the
        // swimming bit is there already, so this shows that clearing the one does not depend on
        // adding the other.
        Mem().Set(game.Record(kRecord) + CharaRecord::kMove1, std::uint8_t{0x80});
        DriverTick();
        EXPECT_EQ(Field(CharaRecord::kMove1), 0x00);
        EXPECT_EQ(Field(CharaRecord::kMove2), 0x01);
    }
}

// ---- The floor start.

TEST_F(FishTest, FloorStartRowsDropsAndItemWeights) {
    Play();
    // Floor 6 is entered before the rows are read, so the copies hold that floor's values from
    // before the hack's floor start and can serve as the base of the comparison.
    Dungeon().Enter(kNextFloor);
    const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
    const auto section1 = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    StartFloor(kNextFloor);

    const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
    // Must stop the test on a mismatch, because the loop uses the same index for the old rows.
    ASSERT_EQ(rows4.size(), section4.size());
    for (std::size_t i = 0; i < rows4.size(); ++i) {
        // Starting from the old row makes the check cover the untouched words too: just words 2, 5
        // and 7 may change.
        Words expected = section4[i];
        expected[2] = 4;
        expected[5] = 2;
        expected[7] = 32;
        EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
    }
    const auto rows1 = sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15);
    ASSERT_EQ(rows1.size(), section1.size());
    for (std::size_t i = 0; i < rows1.size(); ++i) {
        Words expected = section1[i];
        expected[12] = 0;
        EXPECT_EQ(rows1[i], expected) << "section 1 row " << i;
    }
    const game::GameAddress section9 = game::TheGameSnapshot().dungeonSections[game::kMapVariantSection];
    EXPECT_EQ(Mem().Bytes(section9 + 22, 4), (Bytes{0x0A, 0x00, 35, 0x0B}));

    for (const int type : {278, 279, 280, 281}) {
        SCOPED_TRACE("type " + std::to_string(type));
        // Declared outside the lambda so that the status filled inside Run can still be read after
        // it returns.
        game::MonsterStatusAll status;
        Run([&] { status = game::MonsterStatusAll(game::Monster(type), game::DataSource::kGame); });
        EXPECT_EQ(status.Status()[game::MonsterStatusRecord::kDropItem], 15);
        EXPECT_EQ(status.Status()[game::MonsterStatusRecord::kDropRate], 8);
    }
}

// The dungeon's own tables with つるはし and トンネルの杖 gone, マリンスラッシャー
// only in the shops at 2, 通過の腕輪 at 3 and パコレプキンの腕輪 as kind 111.
TEST_F(FishTest, ItemTablesEditTheDungeonsOwn) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    for (auto* tables : {&spec.items, &spec.shops}) {
        for (std::vector<sim::PopEntrySpec>& list : tables->lists) {
            // Puts the five edited kinds into the lists of both tables, so that each rule has
            // entries to work on. This has to happen before Play, which loads the dungeon from the
            // spec.
            for (const std::uint16_t kind : {8, 31, 81, 103, 368}) list.push_back({5, kind});
        }
    }
    hacks::VeyraHackFish& hack = Play(spec);
    Run(&hack::VeyraHack::SetItemPopControlData);
    // The same dungeon's tables loaded without the hack's edits; the callback below applies the
    // expected edits to them entry by entry.
    hack::ItemPopControl defaults;
    Run([&] { defaults.LoadDefault(kType); });
    int seen31 = 0;
    int seen103 = 0;
    sim::ExpectItemTablesEdited(hack.itemPop, defaults, [&](sim::ItemTable table, hack::PopData& entry) {
        const bool shop = table == sim::ItemTable::kShop;
        // Counted before entries are dropped, so kind 31 outside the shops counts too.
        seen31 += entry.id == 31 ? 1 : 0;
        seen103 += entry.id == 103 ? 1 : 0;
        // Returning false drops the entry and true keeps it as edited. A kind 31 entry thus
        // disappears from a table other than the shops', but stays in a shop with popNumber 2.
        if (entry.id == 8 || entry.id == 368 || (entry.id == 31 && !shop)) return false;
        if (entry.id == 31) entry.popNumber = 2;
        if (entry.id == 81) entry.popNumber = 3;
        if (entry.id == 103) entry.id = 111;
        return true;
    });
    // Without entries of kinds 31 and 103 in the default tables, their rules would be compared on
    // nothing and pass unnoticed.
    EXPECT_GT(seen31, 0);
    EXPECT_GT(seen103, 0);
}

}  // namespace
