// OyajiIsekai selected as the menu selects it and run through the real driver
// and per-object pass against the simulated game: its bracelet, the item and
// monster hooks, the monster statuses and the floor-start patches.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/original_item_base.h"
#include "hack/veyra_hack.h"
#include "oyaji_isekai_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Rec = game::MonsterStatusRecord;

// The two bits are tested together through a mask, so the bracelet cases can put in each
// combination of them and ignore the other flag bits.
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint16_t kBracelet = 112;
constexpr std::uint16_t kSword = 19;
constexpr std::uint16_t kHeavyShield = 52;

// Each test lays records and dungeon bytes in the simulated game, lets a floor start, a new turn
// or a plain driver tick run the hack, and then reads the same memory back. The readers below go
// to game memory and not to the hack's members, so an expectation holds only if the write arrived
// there.
class OyajiIsekaiRules : public sim::OyajiIsekaiTest {
protected:
    // A new monster of the monster type at kRecord.
    sim::CharaBuilder PlaceType(std::uint32_t type, const std::string& name = "ケルナ") {
        // Tests name a monster by its type number, while the record builder wants family and
        // level, so the index table translates. The result is dereferenced unchecked: the type
        // must have an entry. The default name carries no trailing plus, which is what lets the
        // monster hook handle the record.
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(type);
        return PlaceMonster(entry.family, entry.level, 20, 20, name);
    }
    // The field carries its own type and offset, so a flag byte and a 16-bit durability are read
    // at the right width. Without an index it reads kRecord, where the single-object tests place
    // theirs.
    template <game::GameScalar T>
    T Value(game::ObjField<T> field, std::uint32_t index = kRecord) {
        return Mem().Get(game.Record(index) + field);
    }
    std::string Name() { return game::CharaName(game::ConstObjView(ReadRecord())); }
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(game, game::Monster(type)); }
    Bytes StateBytes(std::uint16_t offset, std::uint32_t count) { return Mem().Bytes(DungeonStateAt(offset), count); }
    // These four bytes start 22 bytes into the map variant section. MapRowsAndVariantByFloorNumber
    // expects only the third of them to differ between floors.
    Bytes Section9Entry() {
        return Mem().Bytes(game::TheGameSnapshot().dungeonSections[game::kMapVariantSection] + 22, 4);
    }
};

// ---- The bracelet.

TEST_F(OyajiIsekaiRules, InitRegistersTheBraceletOnEveryFloor) {
    const Oyaji& hack = Play();
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    EXPECT_EQ(hack.OriginalItems()[0].itemKind, kBracelet);
    EXPECT_EQ(hack.OriginalItems()[0].firstFloor, 1);
    EXPECT_EQ(hack.OriginalItems()[0].lastFloor, hack::kToLastFloor);
}

// The cases cover all four combinations of the two flags on the bracelet: a blessing is removed
// and a curse set whatever was there. Kind 90 shows that the rule goes by item kind.
TEST_F(OyajiIsekaiRules, BraceletIsAlwaysCursedAndUnblessed) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t flags, wanted;
    };
    const Case cases[] = {
        {kBracelet, kBlessed, kCursed},
        {kBracelet, kBlessed | kCursed, kCursed},
        {kBracelet, 0, kCursed},
        {kBracelet, kCursed, kCursed},
        // Another bracelet keeps its blessing.
        {90, kBlessed, kBlessed},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.flags));
        // Durability 50 lies well above 20, the highest value renewed in
        // WornOutBraceletsRenewedOnATurnChange, so that rule has no part in this result.
        PlaceKnownItem(c.kind).Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kDurability, 50);
        DriverTick();
        EXPECT_EQ(Value(ItemRecord::kFlags) & (kBlessed | kCursed), c.wanted);
    }
}

// The own seal of a kind is 0 on every item of it while the bracelet and one
// of the kind are worn, and its own value otherwise.
TEST_F(OyajiIsekaiRules, OwnSealsWhileWornWithTheBracelet) {
    // Worn items sit in consecutive records from 400 in the order given to WearKinds, so the sword
    // is 400 and the shield 401. The carried items use records of their own and stay in place
    // while the worn set changes.
    constexpr std::uint32_t kWorn = 400;
    constexpr std::uint32_t kCarriedSword = kRecord;
    constexpr std::uint32_t kCarriedShield = kRecord + 1;
    Play();
    // Shield 45 is not the heavy shield, so only the sword's kind is both worn and accompanied by
    // the bracelet. The carried heavy shield therefore keeps 59 while both swords drop from 16 to
    // 0.
    sim::WearKinds(game, {kSword, 45, kBracelet});
    Mem().Set(game.Record(kWorn) + ItemRecord::kOwnSealId, std::uint8_t{16});
    PlaceKnownItem(kSword).InInventory(6).Set(ItemRecord::kOwnSealId, std::uint8_t{16});
    PlaceKnownItem(kHeavyShield, 0, kCarriedShield).InInventory(7).Set(ItemRecord::kOwnSealId, std::uint8_t{59});
    DriverTick();
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kWorn), 0);
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kCarriedSword), 0);
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kCarriedShield), 59);

    // The bracelet taken off.
    sim::WearKinds(game, {kSword, 45});
    // The carried sword is not placed again between the two ticks, so its 16 can only come back by
    // the hack writing it.
    DriverTick();
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kWorn), 16);
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kCarriedSword), 16);

    // The bracelet with a heavy shield: the carried one loses its seal too,
    // the swords (none worn) keep theirs.
    sim::WearKinds(game, {1, kHeavyShield, kBracelet});
    // Slot two of the worn set is record 401, now a heavy shield. It is given its own seal 59 so
    // that the 0 expected after the tick shows a real change.
    Mem().Set(game.Record(kWorn + 1) + ItemRecord::kOwnSealId, std::uint8_t{59});
    DriverTick();
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kWorn + 1), 0);
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kCarriedShield), 0);
    EXPECT_EQ(Value(ItemRecord::kOwnSealId, kCarriedSword), 16);

    // Held as they are: a further tick writes nothing.
    DriverTick();
    // The seals are written only when they differ from the wanted value. Both directions are
    // covered: the sword rests at its own 16 and the shield at 0.
    EXPECT_FALSE(RecordWritten(kCarriedSword));
    EXPECT_FALSE(RecordWritten(kCarriedShield));
}

// ---- The item hook.

TEST_F(OyajiIsekaiRules, NewItemsSealCapacityAndSynthesisPotContents) {
    struct Case {
        std::uint16_t kind;
        bool fresh;
        int draw;
        std::uint16_t capacity;
        std::int32_t number;
    };
    // Seal capacity falls from 5 to 0 on new items of kinds 19 and 57 only; kind 1 and a known
    // sword keep it. A new pot of kind 397 gets 3 plus the draw mod 4 as its number: draw 0 gives
    // 3, draw 2 gives 5, and draw 7 gives 3 + 3 = 6. The known pot keeps the 2 it was placed with,
    // even with a draw on offer.
    const Case cases[] = {
        {kSword, true, 0, 0, 2},  {57, true, 0, 0, 2},     {kSword, false, 0, 5, 2},
        {1, true, 0, 5, 2},       {397, true, 0, 5, 3},    {397, true, 7, 5, 6},
        {397, true, 2, 5, 5},     {397, false, 2, 5, 2},
    };
    Play();
    for (const Case& c : cases) {
        // Newness is the only difference between the two builders here; capacity 5 and number 2
        // are the same starting values for both, so an untouched item reads 5 and 2.
        SCOPED_TRACE(std::to_string(c.kind) + (c.fresh ? " new" : " known") + " " + std::to_string(c.draw));
        (c.fresh ? PlaceItem(c.kind, 2) : PlaceKnownItem(c.kind, 2)).Set(ItemRecord::kSealCapacity, 5);
        DriverTick({c.draw});
        EXPECT_EQ(Value(ItemRecord::kSealCapacity), c.capacity);
        EXPECT_EQ(Value(ItemRecord::kNumber), c.number);
    }
}

TEST_F(OyajiIsekaiRules, WornOutBraceletsRenewedOnATurnChange) {
    struct Case {
        std::uint16_t kind, durability;
        bool turnChange;
        std::uint16_t wanted;
    };
    // A durability of 20 or less becomes 60, and 21 stays. Kinds 90 and 127 are renewed, while 79
    // and 128 are not although they are just as worn. The fourth case repeats the first without a
    // turn change and keeps its 20.
    const Case cases[] = {
        {90, 20, true, 60}, {127, 3, true, 60},  {90, 21, true, 21},
        {90, 20, false, 20}, {128, 20, true, 20}, {79, 20, true, 20},
    };
    Play();
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.durability));
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.durability);
        // The counter rises with each use, so every such case really meets a new turn. A case that
        // skips this runs in the turn of the case before it, which the hack has already seen.
        if (c.turnChange) SetTurns(turn++);
        DriverTick();
        EXPECT_EQ(Value(ItemRecord::kDurability), c.wanted);
    }
}

// A gitan pile seen at a prize floor's start (its first turn) becomes a
// prize at a draw of 0 in 6, the prize by the next draw.
TEST_F(OyajiIsekaiRules, GitanPrizesOnPrizeFloorsAtTheFloorStart) {
    struct Case {
        std::uint16_t floor;
        bool floorStart;
        std::vector<int> draws;
        std::uint16_t kind;
    };
    // The first draw decides by its remainder mod 6, so 0, 6 and 12 win and 1 does not. The second
    // picks from the floor's own prizes: on floor 10 a 2 gives kind 149 and a 5 gives 391, on
    // floor 60 a 0 gives 162. Floor 20 is no prize floor, and in the last case the floor's first
    // turn is over, so both piles stay kind 566.
    const Case cases[] = {
        {10, true, {0, 2}, 149}, {10, true, {6, 5}, 391}, {60, true, {12, 0}, 162},
        {10, true, {1, 2}, 566}, {20, true, {0, 2}, 566}, {10, false, {0, 2}, 566},
    };
    Play(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + (c.floorStart ? " start" : " later"));
        StartFloor(c.floor);
        // Still the floor's first turn, or later on it; the turn's own
        // draws taken before the pile is laid.
        NewTurn(c.floorStart ? 1 : 10);
        PlaceItem(566, 75);
        DriverTick(c.draws);
        EXPECT_EQ(Value(ItemRecord::kKind), c.kind);
    }
}

// ---- The monster hook.

TEST_F(OyajiIsekaiRules, TigerColourAndNameByCurrentFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t colour;
        std::string name;
    };
    // Type 266 has three bands, with edges between 55 and 56 and between 69 and 70. The name
    // changes only in the last band, but the trailing plus is added in all of them, even where the
    // colour stays 0.
    const Case cases[] = {{55, 0, "ケルナ+"}, {56, 141, "ケルナ+"}, {69, 141, "ケルナ+"}, {70, 117, "タイガーウホホ2+"}};
    Play(54);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        // A fresh record with the unmarked name is needed for each floor, since the hook leaves a
        // name that already ends in the plus alone.
        PlaceType(266);
        NewTurn(1);
        EXPECT_EQ(Value(CharaRecord::kByte497), c.colour);
        EXPECT_EQ(Name(), c.name);
    }
}

TEST_F(OyajiIsekaiRules, ColoursByShownTypeAndCurrentFloor) {
    struct Case {
        std::uint32_t type;
        std::uint16_t floor;
        std::uint8_t colour;
    };
    // The colour edges are the floors where StatusesByFloorNumber sees the same types change
    // status, for example 246 between 80 and 81. Types 215 and 216 are coloured from 71 on, 246
    // and 276 up to 80 and 20, so a change to one table has to be matched in the other.
    const Case cases[] = {{215, 70, 0},  {215, 71, 141}, {216, 71, 141}, {246, 80, 141},
                          {246, 81, 0},  {276, 20, 141}, {276, 21, 0}};
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.floor));
        StartFloor(c.floor);
        PlaceType(c.type);
        NewTurn(1);
        EXPECT_EQ(Value(CharaRecord::kByte497), c.colour);
    }
}

// On current floor 62 the named types keep their experience; the others
// have it doubled. Named types keep the values they have (no status again).
TEST_F(OyajiIsekaiRules, NamesAndDoubleExperience) {
    struct Case {
        std::uint32_t type;
        std::uint16_t floor;
        std::string name;
        std::uint16_t exp;
    };
    // The placed monster gives 9 experience. Type 288 on floor 62 is doubled to 18 and on floor 66
    // is not; 324 on floor 62 is one of the named types and stays at 9. Type 166 on floor 60 shows
    // the doubling reaches beyond floor 62 itself.
    const Case cases[] = {
        {324, 62, "アースニードル+", 9}, {288, 62, "ケルナ+", 18},   {288, 66, "ケルナ+", 9},
        {320, 5, "影ぼうし+", 9},        {317, 5, "影ぼうし+", 9},   {328, 5, "サンダーランス+", 9},
        {326, 5, "とげドラゴン+", 9},    {166, 60, "ケルナ+", 18},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.floor));
        StartFloor(c.floor);
        PlaceType(c.type);
        NewTurn(1);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Value(CharaRecord::kExperienceGiven), c.exp);
        // Maximum HP 20 comes from PlaceType. Together with the strength it shows that renaming a
        // monster does not load its status anew.
        EXPECT_EQ(Value(CharaRecord::kMaxHp), 20);
        EXPECT_EQ(Value(CharaRecord::kStrength), 7);
    }
}

TEST_F(OyajiIsekaiRules, MarkedAndOtherSpeciesAreLeftAlone) {
    Play(69);
    StartFloor(70);
    // Marked: handled before.
    PlaceType(266, "ケルナ+");
    NewTurn(1);
    EXPECT_EQ(Value(CharaRecord::kByte497), 0);
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_FALSE(RecordWritten());

    // A boss is marked; species 20 is not and is not written.
    PlaceMonster(140, 1);
    DriverTick();
    EXPECT_EQ(Name(), "ケルナ+");
    PlaceMonster(20, 1);
    DriverTick();
    EXPECT_EQ(Name(), "ケルナ");
    EXPECT_FALSE(RecordWritten());
}

// ---- Statuses.

TEST_F(OyajiIsekaiRules, StatusesByFloorNumber) {
    using Expect = sim::ExpectedStatus;
    struct Case {
        std::uint16_t floor;
        int type;
        game::MonsterStatusBuffer wanted;
    };
    // Only the first sleep byte depends on the floor, 0 on floor 10 and 192 on floor 11; the two
    // wake bytes are 128 on both.
    const auto sleep = [](std::uint8_t first) {
        return Expect(282).B(Rec::kSleep, first).B(Rec::kWake46, 128).B(Rec::kWake47, 128).record;
    };
    // Types that vary by floor appear on both sides of each edge, the others once on floor 5.
    // Whole records are compared, so a field a case does not name must still hold what
    // ExpectedStatus starts with. For types 196 and 197 the second attack value repeats the second
    // number given to S, 25 and 28, and both have to move together.
    const Case cases[] = {
        {55, 266, Expect(266).S(80, 35, 12, 2, 420).record},
        {56, 266, Expect(266).S(120, 45, 15, 2, 400).record},
        {69, 266, Expect(266).S(120, 45, 15, 2, 400).record},
        {70, 266, Expect(266).S(160, 55, 15, 2, 600).record},
        {20, 276, Expect(276).S(23, 32, 5, 2, 220).record},
        {21, 276, Expect(276).S(86, 30, 15, 2, 300).record},
        {80, 246, Expect(246).S(150, 30, 25, 2, 150).record},
        {81, 246, Expect(246).S(50, 31, 25, 2, 150).record},
        {10, 282, sleep(0)},
        {11, 282, sleep(192)},
        {70, 215, Expect(215).S(64, 23, 13, 2, 105).record},
        {71, 215, Expect(215).S(64, 45, 13, 2, 105).record},
        {70, 216, Expect(216).S(150, 45, 10, 2, 1500).record},
        {71, 216, Expect(216).S(150, 23, 10, 2, 1500).record},
        {5, 196, Expect(196).S(40, 25, 10, 2, 180).W(Rec::kAttack2, 25).record},
        {5, 197, Expect(197).S(50, 28, 15, 4, 700).W(Rec::kAttack2, 28).record},
        {5, 182, Expect(182).S(120, 55, 15, 2, 5500).record},
        {5, 298, Expect(298).S(2, 7, 99, 2, 15).record},
        {5, 316, Expect(316).S(120, 58, 15, 2, 250).record},
    };
    Play(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " on " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(InGame(c.type), c.wanted);
    }
}

// ---- Floor-start patches.

TEST_F(OyajiIsekaiRules, BlessingCurseChancesAndItemWeights) {
    const Bytes chances{10, 10, 10, 10, 0, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Words weights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
    Play(8);
    for (const std::uint16_t floor : {9, 10, 30, 31, 50, 60}) {
        SCOPED_TRACE(floor);
        // All 30 bytes are set to 9 before each floor start. No wanted chance is 9, so a byte the
        // patch skipped, including one that should become 0, shows up.
        Mem().SetBytes(DungeonStateAt(398), Bytes(30, 9));
        StartFloor(floor);
        EXPECT_EQ(StateBytes(398, 30), chances);
        Words wanted = weights;
        // Word 12 drops from 20 to 0 on floors divisible by ten. Floors 9 and 31 keep the 20, and
        // the return to it on 31 after 30 shows that the weight is written again and not just
        // cleared once.
        if (floor % 10 == 0) wanted[12] = 0;
        for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, wanted);
    }
}

TEST_F(OyajiIsekaiRules, MapRowsAndVariantByFloorNumber) {
    const Words section4{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0};
    const Words section3{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
    // The row is taken by value, so the base rows stay unchanged for the cases that follow.
    const auto with = [](Words row, std::initializer_list<std::pair<std::size_t, std::uint16_t>> values) {
        for (const auto& [word, value] : values) row[word] = value;
        return row;
    };
    const Words zero(17, 0);
    struct Case {
        std::uint16_t floor;
        Words section4, section3;
        std::uint8_t variant;
    };
    // Two patterns overlap. Word 5 of section 4 becomes 31 on floors 10 and 50, and word 7 becomes
    // 31 on 46 and 50 along with variant 35, so floor 50 carries both. Floors 20, 40 and 81 put
    // the whole section 3 weight on word 1, and 41 and 45 split it evenly over words 10 to 12.
    // Floors 46 and 51 follow such changes and must find the ordinary values restored.
    const Case cases[] = {
        {5, section4, section3, 29},
        {10, with(section4, {{5, 31}}), section3, 29},
        {20, section4, with(zero, {{1, 100}}), 29},
        {40, section4, with(zero, {{1, 100}}), 29},
        {41, section4, with(zero, {{10, 100}, {11, 100}, {12, 100}}), 29},
        {45, section4, with(zero, {{10, 100}, {11, 100}, {12, 100}}), 29},
        {46, with(section4, {{7, 31}}), section3, 35},
        {50, with(section4, {{5, 31}, {7, 31}}), section3, 35},
        {51, section4, section3, 29},
        {81, section4, with(zero, {{1, 100}}), 29},
    };
    Play(4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        for (const Words& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, c.section4);
        for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, c.section3);
        EXPECT_EQ(Section9Entry(), (Bytes{0x0A, 0x00, c.variant, 0x0B}));
    }
}

TEST_F(OyajiIsekaiRules, MonsterSettingBytes) {
    Play(4);
    Mem().SetBytes(DungeonStateAt(444), Bytes(7, 9));
    StartFloor(5);
    // Only offsets 444, 446, 448 and 450 are written. The 9s between them are the filler from
    // before the floor start and must survive.
    EXPECT_EQ(StateBytes(444, 7), (Bytes{0, 9, 1, 9, 1, 9, 20}));
}

// The one-weight and three-weight floors take the default house row, the
// others their own floor's row.
TEST_F(OyajiIsekaiRules, HouseRowsByFloorNumber) {
    const Words own{30, 1, 2, 3, 4, 5, 6, 7, 8};
    const Words other{40, 0, 0, 0, 0, 0, 0, 0, 1};
    const Words hall{10, 0, 0, 0, 0, 0, 0, 0, 0};
    sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
    // Odd floors point at row 0 and even floors at row 1, so the two rows tell whether a floor
    // kept its own index. Floor 46 is even and reads the row starting with 30, floor 7 is odd and
    // reads the one starting with 40. Floors 20 and 45 would give one of each but both read the
    // default row starting with 10.
    spec.section7Rows = {other, own};
    for (sim::DungeonFloorSpec& floor : spec.floors) floor.section7Row = floor.floorNumber % 2 == 0 ? 1 : 0;
    SelectIn<Oyaji>(spec, 4);
    const std::vector<std::pair<std::uint16_t, Words>> cases = {
        {6, own}, {7, other}, {20, hall}, {40, hall}, {41, hall}, {44, hall}, {45, hall},
        {46, own}, {70, hall}, {72, own}, {81, hall}, {82, own},
    };
    for (const auto& [floor, row] : cases) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        for (const Words& held : sim::SectionRows(Mem(), game::kSection7, 6, 9)) EXPECT_EQ(held, row);
    }
}

// ---- Both dungeon types.

TEST_F(OyajiIsekaiRules, PlayedInBothDungeonTypes) {
    for (const std::uint8_t type : {15, 16}) {
        SCOPED_TRACE(int{type});
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
        sim::OneItemListPerPopType(spec, 1, 1);
        // The block is entered on 55 and the check made on 56, the first floor of the tiger's
        // second status, so each dungeon type has to go through a real floor start to pass.
        SelectIn<Oyaji>(spec, 55);
        StartFloor(56);
        EXPECT_EQ(InGame(266), sim::ExpectedStatus(266).S(120, 45, 15, 2, 400).record);
        PlaceKnownItem(kBracelet).Set(ItemRecord::kFlags, kBlessed).Set(ItemRecord::kDurability, 50);
        DriverTick();
        EXPECT_EQ(Value(ItemRecord::kFlags) & (kBlessed | kCursed), kCursed);
    }
}

}  // namespace
