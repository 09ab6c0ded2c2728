// The Kobamidani pair's floor rules against the simulated game through the
// real selection, driver and per-object pass: the floor start's count pairs,
// section rows, floor records and map variants, the item categories and
// module bytes of each class, Kobamidani30's end of the run at floor 30 and
// the floor-state object on floor 99.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "kobamidani_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::GameAddress;
using game::ObjTable;
using hacks::VeyraHackKobamidani;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Written before a floor start so that a word the rules leave alone can be recognised: it still
// holds this value afterwards.
constexpr std::uint16_t kMarker = 0x7777;

// The helpers come in two kinds: some read state words, section heads and block bytes as they
// stand after a tick, others filter the log of writes that a tick returns. The second kind is
// needed where a rule must not write at all, since rewriting an equal value would not show in
// memory.
class KobamidaniFloor : public sim::KobamidaniTest {
protected:
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    GameAddress Section(std::size_t section) { return game::TheGameSnapshot().dungeonSections[section]; }
    Words StateWords(std::uint32_t offset, std::uint32_t count) {
        Words words;
        for (std::uint32_t k = 0; k < count; ++k) words.push_back(Mem().U16(State() + offset + 2 * k));
        return words;
    }
    // The count pairs at +350 and the words at +440, each the marker first.
    void MarkStateWords() {
        for (std::uint32_t k = 0; k < 8; ++k) Mem().SetU16(State() + 350 + 2 * k, kMarker);
        for (std::uint32_t k = 0; k < 2; ++k) Mem().SetU16(State() + 440 + 2 * k, kMarker);
    }
    Bytes Section9Head() { return Mem().Bytes(Section(game::kMapVariantSection), 8); }
    // The one id of the section-14 list behind the section-9 head.
    std::uint16_t Section14Id() { return Mem().U16(Section(game::kMapVariantSection) + 8 + 6); }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // Whether a logged write touches the `count` bytes at `at`.
    static bool Overlaps(const std::vector<Write>& writes, GameAddress at, std::uint32_t count) {
        return sim::WritesTouch(writes, at, count);
    }
    // The same for the row table of a section (as sim::SectionRows reads it).
    static bool OverlapsRows(const std::vector<Write>& writes, game::DungeonSection section, int countIndex,
                             int words) {
        return sim::WritesTouchRows(writes, section, countIndex, words);
    }
    // The logged writes that touch the floor index or the current floor.
    std::vector<Write> FloorWrites(const std::vector<Write>& writes) {
        // Six bytes from +336 span the floor index at +336, the word at +338 and the current floor
        // at +340. A write that touches only the middle word is therefore collected too.
        std::vector<Write> floors;
        for (const Write& write : writes) {
            if (Overlaps({write}, State() + 336, 6)) floors.push_back(write);
        }
        return floors;
    }
    // The logged writes inside a record.
    std::vector<Write> WritesIn(const std::vector<Write>& writes, GameAddress record) {
        std::vector<Write> inside;
        for (const Write& write : writes) {
            // The range is half open: a write starting at the first byte of the next record does
            // not belong to this one.
            if (write.first >= record.Value() && write.first < record.Value() + game::ObjLayout::kSize) {
                inside.push_back(write);
            }
        }
        return inside;
    }
};

// Builds a 17-word section-3 row with its whole weight on one entry: Single(13) is zero except for
// 200 in word 13.
Words Single(std::uint16_t index) {
    Words row(17, 0);
    row[index] = 200;
    return row;
}
const Words kOwnSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};

// Each group holds twelve ids in the order the draw selects them, by draw mod 12. The steps
// between ids are not uniform, so the lists cannot be replaced by a formula.
constexpr std::uint16_t kGroupF[] = {3416, 3420, 3424, 3428, 3432, 3436, 3440, 3445, 3449, 3453, 3457, 3461};
constexpr std::uint16_t kGroupG[] = {3560, 3564, 3568, 3572, 3576, 3580, 3584, 3589, 3594, 3598, 3601, 3605};
constexpr std::uint16_t kGroupH[] = {3609, 3616, 3623, 3630, 3637, 3644, 3651, 3658, 3665, 3672, 3679, 3686};
// The same id is also the first of kGroupF, so a draw of 0 mod 12 on floor 51 or 52 could not be
// told from the default.
constexpr std::uint16_t kDefaultMapId = 3416;
// A head byte drawn.
constexpr std::uint8_t kDrawn = 0;

// ---- Floor start: count pairs, sections 3 and 4, +440, the section-9 head and section 14.

TEST_F(KobamidaniFloor, MapRowsByFloor) {
    struct Case {
        std::uint16_t floor;
        Words countPairs;  // +354 .. +364
        std::array<std::uint16_t, 4> section4;  // words A, B, C, D
        Words section3;
        std::uint16_t word442;
        std::uint8_t head;
        std::span<const std::uint16_t> ids;  // empty: the default id
    };
    // The floors are chosen around the places where a rule changes. From 21 to 22, for example,
    // the count pairs stay equal while section-4 word A goes from 6 to 32 and section 3 switches
    // from its mixed row to a single entry. Floors 30 and 99 share the single entry 13 and count
    // pairs that begin 0, 0, 1, 0.
    const Case cases[] = {
        {5, {3, 3, 6, 4, 5, 3}, {32, 1, 0, 0}, Single(0), kMarker, 24, {}},
        {6, {3, 3, 6, 4, 6, 3}, {0, 1, 16, 0}, kOwnSection3Row, kMarker, 24, {}},
        {15, {4, 4, 6, 4, 5, 5}, {0, 0, 16, 0}, kOwnSection3Row, kMarker, kDrawn, kGroupG},
        {20, {4, 4, 6, 4, 5, 5}, {6, 1, 16, 3}, kOwnSection3Row, kMarker, 30, {}},
        {21, {4, 4, 7, 4, 6, 5}, {6, 1, 16, 3}, kOwnSection3Row, kMarker, 28, {}},
        {22, {4, 4, 7, 4, 6, 5}, {32, 1, 0, 3}, Single(0), kMarker, 28, {}},
        {29, {4, 4, 7, 4, 6, 5}, {0, 0, 16, 0}, kOwnSection3Row, kMarker, kDrawn, kGroupH},
        {30, {0, 0, 1, 0, 6, 5}, {6, 0, 16, 0}, Single(13), kMarker, kDrawn, {}},
        {40, {4, 4, 7, 4, 7, 5}, {6, 1, 16, 3}, Single(1), kMarker, kDrawn, {}},
        {99, {0, 0, 1, 0, 8, 9}, {6, 0, 16, 0}, Single(13), 1, kDrawn, {}},
    };
    for (const Pair hack : kPair) {
        Play(hack);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(hack) + " floor " + std::to_string(c.floor));
            Dungeon().Enter(c.floor);
            // Marking has to come between entering the floor and starting it, or the markers would
            // not be what the floor rules find.
            MarkStateWords();
            // Taken before the floor start, because only four words of each row are replaced and
            // the others are compared with these values.
            const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            StartFloor(c.floor);

            // The eight words run from +350 to +364. The first two must keep the marker, which
            // shows that the rule begins at +354.
            Words countWords{kMarker, kMarker};
            countWords.insert(countWords.end(), c.countPairs.begin(), c.countPairs.end());
            EXPECT_EQ(StateWords(350, 8), countWords);
            // The word at +440 keeps its marker on each floor tested, and +442 changes only on
            // floor 99, where it becomes 1.
            EXPECT_EQ(StateWords(440, 2), (Words{kMarker, c.word442}));

            const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            // The loop pairs the rows by index, so a changed row count must stop the test first.
            ASSERT_EQ(rows4.size(), section4.size());
            for (std::size_t i = 0; i < rows4.size(); ++i) {
                Words expected = section4[i];
                // Words A, B, C and D are words 0, 2, 11 and 12 of the row. On floor 20 they
                // become 6, 1, 16 and 3.
                expected[0] = c.section4[0];
                expected[2] = c.section4[1];
                expected[11] = c.section4[2];
                expected[12] = c.section4[3];
                EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
            }
            for (const Words& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, c.section3);

            const Bytes head = Section9Head();
            // Byte 4 is compared with itself here, so this line fixes the other seven bytes; byte
            // 4 is checked on its own below.
            EXPECT_EQ(head, (Bytes{0x02, 0x00, 0x0A, 0x00, head[4], 0x0B, 0xFF, 0xFF}));
            // The draws are not scripted in this test, so only the range is known: 24 to 35, the
            // twelve values a head can take. Zero lies outside it and can serve as the mark for a
            // drawn head.
            if (c.head == kDrawn) {
                EXPECT_GE(head[4], 24);
                EXPECT_LE(head[4], 35);
            } else {
                EXPECT_EQ(head[4], c.head);
            }
            // A drawn head does not imply a drawn id: floors 30, 40 and 99 draw the head but keep
            // the default id.
            if (c.ids.empty()) {
                EXPECT_EQ(Section14Id(), kDefaultMapId);
            } else {
                EXPECT_NE(std::ranges::find(c.ids, Section14Id()), c.ids.end()) << Section14Id();
            }
        }
    }
}

// The drawn head byte and map id follow the draws: the head first, then the id.
TEST_F(KobamidaniFloor, MapVariantsByDraws) {
    constexpr std::uint16_t kGroupA[] = {3464, 3468, 3472, 3476, 3480, 3484, 3488, 3492, 3496, 3500, 3504, 3508};
    constexpr std::uint16_t kGroupB[] = {3512, 3516, 3520, 3524, 3528, 3532, 3536, 3540, 3544, 3548, 3552, 3556};
    constexpr std::uint16_t kGroupE[] = {3693, 3694, 3698, 3702, 3706, 3710, 3714, 3718, 3722, 3726, 3730, 3734};
    constexpr std::uint16_t kGroupD[] = {3740, 3744, 3748, 3752, 3756, 3760, 3764, 3768, 3772, 3776, 3780, 3784};
    constexpr std::uint16_t kGroupC[] = {3788, 3792, 3796, 3800, 3804, 3808, 3812, 3816, 3820, 3824, 3828, 3832};
    // The bytes the head draws from, by draw mod 12.
    constexpr std::uint8_t kHeads[] = {24, 25, 26, 27, 28, 29, 30, 32, 33, 34, 31, 35};
    struct Case {
        std::uint16_t floor;
        std::span<const std::uint16_t> ids;  // empty: the default id, no draw
    };
    // Both ends of the runs of variant floors are covered, together with floors that draw only a
    // head (1, 30 and 53) and one that draws nothing (13).
    const Case cases[] = {
        {2, kGroupA},  {3, kGroupE},  {4, kGroupE},  {15, kGroupG}, {16, kGroupG}, {23, kGroupB},
        {24, kGroupC}, {25, kGroupC}, {26, kGroupD}, {27, kGroupH}, {28, kGroupH}, {29, kGroupH},
        {51, kGroupF}, {52, kGroupF}, {1, {}},       {13, {}},      {30, {}},      {53, {}},
    };
    Play(Pair::k100);
    // The first pair picks head index 7 and id index 5, the second index 10 (22 mod 12) and index
    // 11 (35 mod 12). Head indices 7 and 10 give 32 and 31, where the table departs from a plain
    // 24 plus index.
    const int draws[][2] = {{7, 5}, {22, 35}};
    for (const Case& c : cases) {
        for (const auto& draw : draws) {
            SCOPED_TRACE("floor " + std::to_string(c.floor) + " draws " + std::to_string(draw[0]));
            Dungeon().Enter(c.floor);
            Tick();
            // Heads are drawn below floor 5, above floor 22 and on 15 and 16; the remaining floors
            // have a fixed head and must not consume a draw.
            const bool headDrawn = c.floor < 5 || c.floor > 22 || c.floor == 15 || c.floor == 16;
            // Only the map method runs here, not a whole floor start, so the scripted draws are
            // spent by the map rules alone.
            RunDrawing({draw[0], draw[1]}, &hack::VeyraHack::Cds1Map);
            if (headDrawn) {
                EXPECT_EQ(Section9Head()[4], kHeads[draw[0] % 12]);
            }
            EXPECT_EQ(Section14Id(), c.ids.empty() ? kDefaultMapId : c.ids[static_cast<std::size_t>(draw[1] % 12)]);
            // Counting what is left catches a draw too many or too few: floor 2 uses both, floor
            // 30 leaves one and floor 13 leaves two. An extra draw would shift the results of
            // whatever draws next.
            EXPECT_EQ(drawsLeft, 2u - (headDrawn ? 1u : 0u) - (c.ids.empty() ? 0u : 1u));
        }
    }
}

TEST_F(KobamidaniFloor, FloorRecordKindsMarkTheVariantFloors) {
    // These are the same floors that have an id group in the draws test; the two lists must change
    // together.
    const std::vector<std::uint32_t> variants{2, 3, 4, 15, 16, 23, 24, 25, 26, 27, 28, 29, 51, 52};
    Play(Pair::k30);
    StartFloor(12);
    // A single start on floor 12 is enough, as the rule marks the records of all the floors at
    // once and not just the current one.
    const Bytes kinds = sim::FloorRecordKinds(Mem(), 99);
    for (std::uint32_t n = 0; n <= 100; ++n) {
        const bool variant = std::ranges::find(variants, n) != variants.end();
        EXPECT_EQ(VeyraHackKobamidani::IsMapVariantFloor(n), variant) << n;
        // Kinds start with floor 1 at index 0. Floors 0 and 100 have no entry in the list and test
        // only the predicate, just outside both ends.
        if (n >= 1 && n <= 99) {
            EXPECT_EQ(kinds[n - 1], variant ? 84 : 83) << "floor " << n;
        }
    }
    // No 16-bit wrap.
    EXPECT_FALSE(VeyraHackKobamidani::IsMapVariantFloor(65536 + 2));
    EXPECT_FALSE(VeyraHackKobamidani::IsMapVariantFloor(0xFFFFFFFF));
}

// ---- Floor start: item categories and module bytes.

TEST_F(KobamidaniFloor, ItemRulesOfBothClasses) {
    // These are fifteen 16-bit words, low byte first: 10, 10, six times 5, 0, 5 and five zeros.
    const Bytes words398{10, 0, 10, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 5, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Site {
        std::uint32_t offset;
        Bytes bytes;
    };
    // Sites listed with their Pristine bytes must stay as the game has them; the others must hold
    // the value given, in both classes.
    const std::vector<Site> shared{
        {0x7A9DB, {1}}, {0x7AA64, {2}}, {0x7BCD7, {5}}, {0x77DE0, Pristine(0x77DE0, 1)},
        {0x77DF3, Pristine(0x77DF3, 1)}, {0x77DF7, {255}}, {0x83029, Pristine(0x83029, 1)},
        {0x77C8D, {0x19}}, {0x77CA4, {0x9A}}, {0x77CA8, {0xFF}}, {0x881D5, {0x9A}}, {0x881D9, {0xFF}},
        {0x84203, {0x9A}}, {0x84207, {0xFF}}, {0xCE976, {0x77}}, {0xA949, {0xFF, 0x9C}},
    };
    // Kobamidani30's own; Kobamidani100's scroll writes the first four as well.
    const std::vector<Site> only30{
        {0x87610, {0x4D}}, {0x87623, {0x4E}}, {0x87627, {0x0A}},
        {0x76D7F, {0x3A}}, {0x76D88, {0x4B}}, {0x76DA3, {0xAC}}, {0x76DA7, {0xFF}},
    };
    // Entries 0 to 2 of the list are expected in Kobamidani30 alone, and entries 3 to 6 in both
    // classes. Reordering the list means adjusting this index.
    const std::size_t only30Left = 3;
    for (const Pair hack : kPair) {
        Play(hack);
        // The floors bracket two changes: weight 12 is 0 on floors 5 and 6 and 80 from 7 on, and
        // the byte at 0x83021 goes from 30 on floor 59 to 40 on floor 60. They run in order within
        // one selection, so floor 7 also shows that the zero weight is taken back.
        for (const std::uint16_t floor : {5, 6, 7, 59, 60, 99}) {
            SCOPED_TRACE(NameOf(hack) + " floor " + std::to_string(floor));
            StartFloor(floor);
            EXPECT_EQ(Mem().Bytes(State() + 398, 30), words398);
            Words weights{28, 24, 9, 6, 0, 16, 66, 61, 0, 18, 23, 0, 80, 0, 0};
            if (floor == 5 || floor == 6) weights[12] = 0;
            for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, weights);
            Words section5(13, 0);
            section5[0] = 100;
            for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, section5);
            EXPECT_EQ(BlockBytes(0x83021, 1), Bytes{static_cast<std::uint8_t>(floor >= 60 ? 40 : 30)});
            for (const Site& site : shared) {
                EXPECT_EQ(BlockBytes(site.offset, static_cast<std::uint32_t>(site.bytes.size())), site.bytes)
                    << std::hex << site.offset;
            }
            for (std::size_t k = 0; k < only30.size(); ++k) {
                const Site& site = only30[k];
                // Where a site is not the class's own, the pristine byte is expected, so
                // Kobamidani100 must leave the first three untouched.
                const bool own = hack == Pair::k30 || k >= only30Left;
                EXPECT_EQ(BlockBytes(site.offset, 1), own ? site.bytes : Pristine(site.offset, 1)) << std::hex << site.offset;
            }
        }
    }
}

// The floor start repeated while the turn counter stays 0 writes none of
// these rules again.
TEST_F(KobamidaniFloor, RepeatedFloorStartWritesNoFloorRulesAgain) {
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        Play(hack);
        StartFloor(12);
        // The log of this second tick is checked range by range instead of for being empty,
        // because the test speaks only for the floor rules and not for other writes of a tick.
        const std::vector<Write> again = DriverTick();
        EXPECT_FALSE(Overlaps(again, State() + 350, 16));
        EXPECT_FALSE(Overlaps(again, State() + 398, 30));
        EXPECT_FALSE(Overlaps(again, State() + 440, 4));
        EXPECT_FALSE(Overlaps(again, State() + 336, 6));
        EXPECT_FALSE(OverlapsRows(again, game::kItemWeightSection, 0, 15));
        EXPECT_FALSE(OverlapsRows(again, game::kSection3, 3, 17));
        EXPECT_FALSE(OverlapsRows(again, game::kSection4, 2, 17));
        EXPECT_FALSE(OverlapsRows(again, game::kSection5, 4, 13));
        EXPECT_FALSE(Overlaps(again, Section(game::kMapVariantSection), 24));
        // Covers a hundred records of the floor table, so marking the variant floors again would
        // be noticed for any of them.
        EXPECT_FALSE(Overlaps(again, Section(0) + game::kDungeonFloorTableOffset, game::kDungeonFloorRecordSize * 100));
        for (const std::uint32_t site : {0x7A9DB, 0x77DF7, 0x83021, 0x77C8D, 0x881D5, 0x84203, 0xCE976, 0xA949,
                                         0x76D7F, 0x87610}) {
            // Two bytes are checked at each site because the one at 0xA949 is two bytes long.
            EXPECT_FALSE(Overlaps(again, Block() + site, 2)) << std::hex << site;
        }
    }
}

// ---- The end of the run.

TEST_F(KobamidaniFloor, Kobamidani30MovesToFloor99AtTheFirstTurnChange) {
    struct Case {
        Pair hack;
        std::uint16_t floor;
        bool moves;
    };
    // For Kobamidani30 the move starts at floor 30 and holds up to 98, while 29 and 99 stay put.
    // Kobamidani100 has no such rule on the floors tested.
    const Case cases[] = {
        {Pair::k30, 29, false}, {Pair::k30, 30, true},   {Pair::k30, 31, true},   {Pair::k30, 98, true},
        {Pair::k30, 99, false}, {Pair::k100, 30, false}, {Pair::k100, 50, false}, {Pair::k100, 98, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.hack) + " floor " + std::to_string(c.floor));
        Play(c.hack, c.floor, 10);
        // The first tick settles the selection on turn 10; the next one, still on turn 10, must
        // leave the floor words alone. Only the change to turn 11 may move the floor.
        DriverTick();
        // The same turn: nothing.
        EXPECT_TRUE(FloorWrites(DriverTick()).empty());
        EXPECT_EQ(StateWords(336, 1), Words{c.floor});
        const std::vector<Write> moved = FloorWrites(NewTurn(11));
        const std::uint16_t after = c.moves ? 99 : c.floor;
        EXPECT_EQ(StateWords(336, 1), Words{after});
        EXPECT_EQ(StateWords(340, 1), Words{after});
        // The run is five bytes long because it ends at +340: the high byte of the current floor
        // is 0 before and after, so it does not differ and is not logged.
        if (c.moves) {
            // One run of the differing bytes: the word between them is the game's.
            EXPECT_EQ(moved, (std::vector<Write>{{State().Value() + 336, {99, 0, 0, 0, 99}}}));
        } else {
            EXPECT_TRUE(moved.empty());
        }
        // Floor 99 is not left again.
        EXPECT_TRUE(FloorWrites(NewTurn(12)).empty());
    }
}

// The current floor decides, and a floor index of 99 already stays as it is.
TEST_F(KobamidaniFloor, Kobamidani30KeepsAFloorIndexOf99) {
    Play(Pair::k30, 40, 10);
    DriverTick();
    // On floor 40 the move would otherwise be due at the next turn. With the index at 99 nothing
    // is written, so the current floor stays 40 and is not brought into line.
    Mem().SetU16(State() + 336, 99);
    Tick();
    EXPECT_TRUE(FloorWrites(NewTurn(11)).empty());
    EXPECT_EQ(StateWords(336, 1), Words{99});
    EXPECT_EQ(StateWords(340, 1), Words{40});
}

TEST_F(KobamidaniFloor, FloorStateLeavesTheMapOnFloor99Once) {
    for (const Pair hack : kPair) {
        // Floor 98 is the counter-check: the same object in the same place must keep its position
        // there.
        for (const std::uint16_t floor : {98, 99}) {
            SCOPED_TRACE(NameOf(hack) + " floor " + std::to_string(floor));
            Play(hack, floor, 10);
            const GameAddress state = game.FloorState(kFloorStateRecord).At(3, 5).WithExtRecord().Address();
            // Alone at (3, 5); the bucket of (0, 0) emptied after a case before.
            game.ChainPositionNodes(0, 0, {});
            // Linked at the position the record holds, so that the object's chain and its
            // coordinates agree when the pass handles it.
            game.ChainPositionNodes(3, 5, {{state, 6}});
            Pass();
            // The two bytes from kX are the coordinates: on floor 99 the object goes from (3, 5)
            // to (0, 0).
            EXPECT_EQ(Mem().Bytes(state + game::ObjRecord::kX.Offset(), 2), (floor == 99 ? Bytes{0, 0} : Bytes{3, 5}));
            // Once at (0, 0) the object must not be moved again, so a second pass may write
            // nothing inside its record.
            EXPECT_TRUE(WritesIn(Pass(), state).empty());
        }
    }
}

}  // namespace
