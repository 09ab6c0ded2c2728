// The Kobamidani pair's monster statuses as the game's status table holds
// them after a floor start through the driver, the patches, turn-into text
// and floor bytes of the floor start, and the staffs drawn on a new turn.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "game/records/item_definition.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "kobamidani_fixture.h"
#include "support/status_in_game.h"

namespace {

using game::DataSource;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;
using Header = game::MonsterStatusHeader;
using Expect = sim::ExpectedStatus;
using Bytes = std::vector<std::uint8_t>;

using sim::PristineStatus;

// Words to copy from another monster's record with From. Routines 4 and 6 are not among them in
// spite of the name; where a monster changes those too, the case sets them separately, as 296 does
// for routine 4 and 324 for routine 6.
constexpr std::initializer_list<game::StatusWord> k2To12{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10,
                                                         Rec::kRoutine12};
constexpr std::initializer_list<game::StatusWord> k2To16{Rec::kRoutine2,  Rec::kRoutine8,  Rec::kRoutine10,
                                                         Rec::kRoutine12, Rec::kRoutine14, Rec::kRoutine16};

// Tests bring a class to a floor with Started and read back what the floor start left in the
// simulated game, either as whole status records and headers or as single bytes of the block and
// of the dungeon state record. Expected records come from the pristine status table, with the
// changed words laid over them.
class KobamidaniStatus : public sim::KobamidaniTest {
protected:
    hacks::VeyraHackKobamidani& Started(Pair hack, std::uint16_t floor) {
        hacks::VeyraHackKobamidani& selected = Play(hack, floor);
        StartFloor(floor);
        return selected;
    }
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(game, Monster(type)); }
    Bytes HeaderInGame(int type) { return sim::StatusHeaderInGame(game, Monster(type)); }
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    std::uint8_t GameByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
    // Turns an offset inside the status table into one inside the block, the form GameBytes and
    // Pristine take.
    static std::uint32_t TableOffset(std::int32_t offset) {
        return game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(offset);
    }
    // The game stores the kind with its high byte first: 369 is 0x0171 and lies in memory as 01
    // 71.
    std::uint16_t GameKind(std::uint32_t offset) {
        const Bytes bytes = GameBytes(offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    std::uint8_t DungeonByte(std::uint32_t offset) {
        return Mem().U8(game.Record(game::ObjTable::kDungeonStateRecord) + offset);
    }
    // The header of `source` with the look (and word +4) of `look`.
    static Bytes HeaderWithLook(int source, int look) {
        MonsterStatusAll header = PristineStatus(Monster(source));
        const MonsterStatusAll from = PristineStatus(Monster(look));
        header.Header().Set(Header::kLook, from.Header()[Header::kLook]);
        // Word +4 moves with the look just for kinds up to the last family with levels; beyond
        // that the source's own word stays. The whole header is returned, so the comparison also
        // covers the parts taken from the source unchanged.
        if (header.kind <= game::kLastFamilyWithLevels) {
            header.Header().Set(Header::kWord4, from.Header()[Header::kWord4]);
        }
        return Bytes(header.entryHeader.begin(), header.entryHeader.end());
    }
};

// Records by floor around their bands, in both classes.
TEST_F(KobamidaniStatus, RecordsFollowTheFloorNumber) {
    // The expected record is a function, so it is put together when the case runs, after the floor
    // start, and each class compares against a new one.
    struct Case {
        std::uint16_t floor;
        int type;
        std::function<Expect()> expected;
    };
    const auto band174 = [](Expect e) {
        return e.B(Rec::kSleep, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF).W(Rec::kRoutine24, 2365);
    };
    // Monsters 252, 253 and 254 start from the records of 275, 276 and 277 and share the rest:
    // routine words of 200, stats from the arguments and 0xFF in the four bytes set last. What
    // differs by floor is the drop item, for instance 0 on 98 and 588 on 99 for 252.
    const auto built252 = [](int source, std::uint16_t hp, std::uint16_t attack, std::uint16_t defence,
                             std::uint16_t exp, std::uint16_t drop) {
        return Expect(source)
            .S(hp, attack, defence, 2, exp)
            .From(k2To16, 200)
            .W(Rec::kWord28, 64)
            .W(Rec::kRoutine18, 2348)
            .W(Rec::kDropItem, drop)
            .B(Rec::kDropRate, 0xFF)
            .B(Rec::kSleep, 0xFF)
            .B(Rec::kWake46, 0xFF)
            .B(Rec::kWake47, 0xFF);
    };
    const auto feather = [](Expect e) {
        // From copies a word into the slot of the same name, so putting 171's routine 14 into slot
        // 16 as well takes reading the value first and writing it with W.
        const std::uint16_t routine14Of171 = PristineStatus(Monster(171)).Status()[Rec::kRoutine14];
        return e.From(k2To12, 171).From({Rec::kRoutine14}, 171).W(Rec::kRoutine16, routine14Of171);
    };
    const auto ff = [](Expect e) {
        return e.B(Rec::kSleep, 0xFF).B(Rec::kDropRate, 0xFF).B(Rec::kWake46, 0xFF).B(Rec::kWake47, 0xFF);
    };
    // Many cases come in pairs on the two sides of a band edge: 173 has 50, 0, 35 on floor 80 and
    // 60, 0, 45 on 81. A band that began a floor early or late would fail one of the two.
    const Case cases[] = {
        {25, 174, [&] { return band174(Expect(174).S(30, 15, 15, 2, 40)); }},
        {26, 174, [&] { return band174(Expect(174).S(55, 29, 30, 2, 700)); }},
        {75, 174, [&] { return band174(Expect(174).S(70, 51, 43, 2, 1500)); }},
        {80, 174, [&] { return band174(Expect(174).S(100, 96, 72, 2, 3000)); }},
        {80, 173, [] { return Expect(173).S(50, 0, 35, 2, 800); }},
        {81, 173, [] { return Expect(173).S(60, 0, 45, 2, 1050); }},
        {80, 177, [] { return Expect(177).S(110, 85, 48, 2, 2000).Drop(0, 31); }},
        {86, 177, [] { return Expect(177).S(120, 105, 63, 2, 3300).Drop(0, 31); }},
        {80, 186, [] { return Expect(186).S(105, 75, 50, 2, 2100).W(Rec::kAttack2, 75).Drop(0, 39); }},
        {86, 186,
         [] {
             // On floor 86 monster 186 takes two routine words from 189 besides the higher stats.
             // kAttack2 goes along with the attack here, 75 and 75 or 100 and 100, which isn't so
             // for 197: on floor 17 it has 7 and 17.
             return Expect(186)
                 .S(145, 100, 60, 2, 3500)
                 .W(Rec::kAttack2, 100)
                 .From({Rec::kRoutine2, Rec::kRoutine12}, 189)
                 .Drop(0, 39);
         }},
        {17, 197, [] { return Expect(197).S(25, 7, 9, 3, 40).W(Rec::kAttack2, 17); }},
        {18, 197, [] { return Expect(197).S(25, 20, 25, 3, 170).W(Rec::kAttack2, 20); }},
        {59, 204,
         [] {
             return Expect(204).S(5, 85, 99, 4, 2000).B(Rec::kByte29, 16).W(Rec::kRoutine18, 2348).From(
                 {Rec::kRoutine0}, 200);
         }},
        {94, 216, [] { return Expect(216).S(50, 39, 29, 2, 500).Drop(0, 63); }},
        {95, 216, [] { return Expect(216).S(65, 59, 29, 2, 1300).Drop(0, 63); }},
        {60, 236, [] { return Expect(236).From({Rec::kRoutine14}, 171).S(10, 3, 1, 2, 4); }},
        {60, 237,
         [] { return Expect(237).From({Rec::kRoutine14}, 171).S(50, 9, 7, 2, 90).From({Rec::kRoutine4}, 191); }},
        // 239's pristine word, not the stored one.
        {60, 238,
         [] { return Expect(238).From({Rec::kRoutine14}, 171).S(70, 16, 40, 2, 200).From({Rec::kRoutine16}, 239); }},
        {60, 239, [] { return Expect(239).From({Rec::kRoutine14}, 171).S(100, 24, 64, 2, 600); }},
        {16, 243, [] { return Expect(243).S(6, 3, 2, 2, 3).From({Rec::kRoutine0}, 200); }},
        {17, 243, [] { return Expect(243).S(60, 12, 19, 2, 20); }},
        {70, 261, [] { return Expect(261).S(60, 35, 21, 2, 400).Drop(382, 8); }},
        {71, 261, [] { return Expect(261).S(80, 60, 60, 2, 2000).Drop(382, 8); }},
        {98, 252, [&] { return built252(275, 250, 75, 25, 7777, 0); }},
        {99, 252, [&] { return built252(275, 250, 75, 25, 7777, 588); }},
        {98, 254, [&] { return built252(277, 900, 130, 60, 15555, 6); }},
        {99, 254, [&] { return built252(277, 900, 130, 60, 15555, 588); }},
        {99, 253, [&] { return built252(276, 500, 90, 30, 9999, 392); }},
        {60, 258,
         [] {
             return Expect(258)
                 .S(77, 84, 56, 6, 3000)
                 .From(k2To16, 193)
                 .W(Rec::kWord28, 0x80C1)
                 .W(Rec::kDropItem, 0)
                 .B(Rec::kSleep, 0xC0)
                 .B(Rec::kDropRate, 0x03)
                 .B(Rec::kWake46, 0xC0)
                 .B(Rec::kWake47, 0xC0);
         }},
        {65, 285,
         [] {
             // The routine words come from four monsters, 268, 289, 189 and 200. No slot is set
             // twice, so the order of these calls doesn't change the result.
             return Expect(285)
                 .S(80, 29, 35, 2, 900)
                 .From({Rec::kRoutine2}, 268)
                 .From({Rec::kRoutine8}, 289)
                 .From({Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine16}, 189)
                 .From({Rec::kRoutine14}, 200)
                 .W(Rec::kWord28, 200)
                 .W(Rec::kDropItem, 0)
                 .B(Rec::kSleep, 0xC0)
                 .B(Rec::kDropRate, 0x03)
                 .B(Rec::kWake46, 0xC0)
                 .B(Rec::kWake47, 0xC0);
         }},
        {60, 295, [&] { return ff(feather(Expect(295).S(10, 2, 8, 4, 7)).W(Rec::kDropItem, 147)); }},
        {60, 296,
         [&] {
             // feather leaves routine 4 alone, so 222's word for it is added here; 295 has no such
             // call and keeps its own.
             return ff(feather(Expect(296).S(10, 2, 30, 4, 50)).From({Rec::kRoutine4}, 222).W(Rec::kDropItem, 148));
         }},
        {61, 297,
         [&] {
             return ff(feather(Expect(297).S(10, 2, 60, 6, 1000)).From({Rec::kRoutine4}, 222).W(Rec::kDropItem, 0));
         }},
        {79, 300, [] { return Expect(300).S(80, 85, 35, 2, 1000).B(Rec::kByte29, 0); }},
        {80, 300,
         [] {
             return Expect(300).S(100, 90, 54, 2, 2100).From({Rec::kRoutine2, Rec::kRoutine12}, 189).B(
                 Rec::kByte29, 0);
         }},
        {76, 324,
         [] {
             return Expect(324)
                 .S(60, 85, 45, 2, 500)
                 .From(k2To12, 200)
                 .W(Rec::kWord28, 320)
                 .W(Rec::kRoutine6, 2564);
         }},
        {59, 50, [] { return Expect(50).B(Rec::kByte29, 16).From({Rec::kRoutine0}, 46); }},
    };
    for (const Pair hack : kPair) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(hack) << " floor " << c.floor << " type " << c.type);
            Started(hack, c.floor);
            // Compares the record as a whole: a word that no call above names has to hold what the
            // base record has, so stray writes fail too.
            EXPECT_EQ(InGame(c.type), c.expected().record);
        }
    }
}

// The monsters built from 200, with 200's header and their looks in the
// header the game takes; 348's levels 2 to 4 of 338's family share its level-1 record.
TEST_F(KobamidaniStatus, BuiltFromTwoHundred) {
    Started(Pair::k100, 40);
    // Shared by 334, 342, 344 and 346, whose records differ in stats alone. The start is the
    // record of 200, not of the monster's own type; routine words are then taken from 252, 190 and
    // 193. From takes pristine words, so changes the hack makes to 252 itself don't enter here.
    const auto kin = [](std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, std::uint16_t exp) {
        return Expect(200)
            .S(hp, attack, defence, 2, exp)
            .From({Rec::kRoutine2, Rec::kRoutine10, Rec::kRoutine12}, 252)
            .From({Rec::kRoutine8, Rec::kRoutine16}, 190)
            .From({Rec::kRoutine14}, 193)
            .W(Rec::kWord28, 64)
            .Drop(0, 3)
            .W(Rec::kRoutines[10], 2358)
            .W(Rec::kRoutines[11], 2360)
            .B(Rec::kSleep, 0x80)
            .B(Rec::kWake46, 0x80)
            .B(Rec::kWake47, 0x80)
            .W(Rec::kRoutine18, 2348);
    };
    struct Case {
        int type;
        int look;
        Expect expected;
    };
    // The second number is the monster whose look goes into the header: 334 has the record built
    // from 200 with the look of 404.
    const Case cases[] = {
        {334, 404, kin(18, 6, 3, 12)},
        {342, 406, kin(25, 10, 7, 15)},
        {344, 407, kin(30, 20, 12, 20)},
        {346, 408, kin(35, 30, 15, 1100)},
        {338, 380,
         Expect(200)
             .S(4, 6, 30, 2, 10)
             .From({Rec::kRoutine2}, 350)
             .W(Rec::kWord28, 64)
             .Drop(0, 3)
             .W(Rec::kRoutines[10], 2358)
             .W(Rec::kRoutines[11], 2360)
             .B(Rec::kSleep, 0xFF)
             .B(Rec::kWake46, 0xFF)
             .B(Rec::kWake47, 0xFF)
             .W(Rec::kRoutine18, 2348)},
        {348, 459, Expect(200).S(6, 4, 2, 2, 5).W(Rec::kRoutine18, 2348)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(InGame(c.type), c.expected.record);
        EXPECT_EQ(HeaderInGame(c.type), HeaderWithLook(200, c.look));
    }
    // 338's family has one level: the shared slots 2 to 4 fall on its
    // record, which the store writes whole (above); its name is the call's.
    const MonsterStatusAll shared = PristineStatus(Monster(338));
    // Makes sure of the premise: were 339 of the same family, 338 would have more than one level
    // and the layout checked next would not hold.
    ASSERT_NE(Monster(339).kind, shared.kind);
    const std::uint32_t slots = TableOffset(shared.entryOffset) + game::MonsterHeaderLayout::kSize;
    EXPECT_EQ(GameBytes(slots, 2), Pristine(slots, 2));
    // Behind the level record comes the name, four letters and the closing zero, five bytes in
    // all.
    EXPECT_EQ(GameBytes(TableOffset(shared.levelRecordOffset) + game::MonsterStatusLayout::kSize, 5),
              (Bytes{'H', 'a', 'c', 'k', 0}));
}

// The patches and game bytes that go with the monsters' bands.
TEST_F(KobamidaniStatus, MonsterPatchesByFloor) {
    struct Site {
        std::uint32_t offset;
        std::uint32_t count;
    };
    constexpr Site k1DDFD{0x1DDFD, 1}, k1DE40{0x1DE40, 1}, k20FC6{0x20FC6, 2}, k2375A{0x2375A, 1},
        k2441D{0x2441D, 1}, k261B0{0x261B0, 1}, k261BD{0x261BD, 1}, k39AEA{0x39AEA, 1}, k39AF8{0x39AF8, 1},
        k4C0A0{0x4C0A0, 1}, k22440{0x22440, 1}, k8784B{0x8784B, 1}, k2E206{0x2E206, 4};
    struct Case {
        std::uint16_t floor;
        Site site;
        Bytes bytes;
    };
    // Where a floor pair is given, an edge is tried from both sides: the byte at 0x261BD is 20 on
    // 85 and 30 on 86, the one at 0x2375A is 3 on 65 and 4 on 66.
    const Case cases[] = {
        {25, k1DDFD, {0xFF}}, {26, k1DDFD, {0xFE}}, {26, k1DE40, {0xFE}}, {75, k1DDFD, {0xFD}},
        {76, k1DDFD, {0xFC}}, {17, k20FC6, {0, 130}}, {18, k20FC6, {0, 131}}, {65, k2375A, {3}},
        {66, k2375A, {4}},    {67, k2441D, {0xFB}},   {68, k2441D, {0xF6}},   {85, k261B0, {10}},
        {85, k261BD, {20}},   {86, k261BD, {30}},     {79, k39AEA, {20}},     {79, k39AF8, {30}},
        {80, k39AF8, {40}},     {5, k4C0A0, {127}},
        {94, k22440, {0xAF}}, {95, k22440, {0xB3}},   {70, k8784B, {25}},     {71, k8784B, {40}},
        {5, k2E206, {0x70, 0x02, 0x00, 0x69}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " offset " << std::hex << c.site.offset);
        Started(Pair::k100, c.floor);
        EXPECT_EQ(GameBytes(c.site.offset, c.site.count), c.bytes);
    }
}

// Staff 368's text by 261's band, with its terminating zero.
TEST_F(KobamidaniStatus, StaffTextOf261) {
    const std::uint32_t text = game::ItemDataEntryOf(368).value().Value() + 34;
    using Case = std::pair<std::uint16_t, std::string_view>;
    // The numbers in the names are the values of the byte at 0x8784B, 25 on floor 70 and 40 on 71,
    // so text and patch have to change on the same floor.
    for (const auto& [floor, expected] : {Case{70, "25ダメの杖"}, Case{71, "40ダメの杖"}}) {
        SCOPED_TRACE(floor);
        Started(Pair::k100, floor);
        Bytes bytes(expected.begin(), expected.end());
        bytes.push_back(0);
        EXPECT_EQ(GameBytes(text, static_cast<std::uint32_t>(bytes.size())), bytes);
    }
}

// The turning attack's item kind and message: weeds on 60-75 and 96-99,
// the big rice ball elsewhere; the byte behind the message untouched.
TEST_F(KobamidaniStatus, TurnIntoTextAndKindByFloor) {
    // Five full-width spaces bring the text to the 33 bytes of the rice-ball message: at two bytes
    // for a full-width character, 16 of them and one plain space make 33 in both. Without the
    // padding, the end of the longer message would remain behind the shorter one.
    constexpr std::string_view kWeed = "雑草に なってしまった！　　　　　";
    constexpr std::string_view kRiceBall = "大きなおにぎりに なってしまった！";
    // The first byte after the message, taken from the pristine data to show that no text longer
    // than 33 bytes was written.
    const Bytes behind = Pristine(0x21865 + 33, 1);
    for (const Pair hack : kPair) {
        for (const std::uint16_t floor : {59, 60, 75, 76, 95, 96, 99, 100}) {
            SCOPED_TRACE(testing::Message() << NameOf(hack) << " floor " << floor);
            const bool weed = (floor >= 60 && floor <= 75) || (floor >= 96 && floor <= 99);
            Started(hack, floor);
            EXPECT_EQ(GameKind(0x2189B), weed ? 178 : 148);
            const std::string_view text = weed ? kWeed : kRiceBall;
            EXPECT_EQ(GameBytes(0x21865, 33), Bytes(text.begin(), text.end()));
            EXPECT_EQ(GameBytes(0x21865 + 33, 1), behind);
        }
    }
}

// PatchChr1F413's three values by floor.
TEST_F(KobamidaniStatus, SpitValuesByFloor) {
    struct Case {
        std::uint16_t floor;
        Bytes values;
    };
    // Floors next to each other show where the bands change, as 22 and 23 do. From 93 to 94 just
    // the third value moves, 50 to 60.
    const Case cases[] = {
        {8, {10, 20, 30}},  {9, {30, 40, 50}},  {20, {10, 20, 30}}, {22, {10, 20, 30}}, {23, {30, 40, 50}},
        {36, {10, 20, 30}}, {40, {10, 20, 30}}, {41, {30, 40, 50}}, {65, {30, 40, 50}}, {66, {10, 20, 40}},
        {79, {10, 20, 40}}, {80, {30, 40, 50}}, {93, {30, 40, 50}}, {94, {30, 40, 60}}, {100, {30, 40, 60}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Started(Pair::k100, c.floor);
        EXPECT_EQ((Bytes{GameByte(0x1F413), GameByte(0x1F42A), GameByte(0x1F432)}), c.values);
    }
}

// The floor bytes +446, +448, +450, +430 and +444 of both classes, and the
// main module's test: always true on 30 and 99 in Kobamidani100, its pristine
// operands elsewhere; Kobamidani30 leaves the module alone.
TEST_F(KobamidaniStatus, MonsterSettingBytes) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t b446, b448, b450;
    };
    // The three bytes step up on floors of their own: +446 on 31, 51 and 76, +448 on 14, 31 and
    // 46, +450 on 20, 36, 60 and 80. The cases stand on both sides of each step.
    const Case cases[] = {
        {5, 1, 1, 1},     {13, 1, 1, 1},    {14, 1, 40, 1},   {19, 1, 40, 1},   {20, 1, 40, 20},
        {22, 1, 40, 20},  {30, 1, 40, 20},  {31, 60, 80, 20}, {35, 60, 80, 20}, {36, 60, 80, 30},
        {45, 60, 80, 30}, {46, 60, 90, 30}, {50, 60, 90, 30}, {51, 88, 90, 30}, {59, 88, 90, 30},
        {60, 88, 90, 60}, {75, 88, 90, 60}, {76, 99, 90, 60}, {79, 99, 90, 60}, {80, 99, 90, 90},
        {99, 99, 90, 90},
    };
    const Bytes alwaysTrue{0x15, 0x10, 0x00, 0x00, 0x00, 0x00};
    // A pattern that is neither the always-true bytes nor the pristine ones: if it is still there
    // after the start, the module was left alone.
    const Bytes marked{0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    for (const Pair hack : kPair) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(hack) << " floor " << c.floor);
            Play(hack, c.floor);
            // Planted between Play and StartFloor, so that the start alone decides what becomes of
            // these bytes. For +444 the 7 shows the floors where nothing is written: 5 and 22 turn
            // it to 0, the other floors listed keep it.
            Mem().SetU8(game.Record(game::ObjTable::kDungeonStateRecord) + 444, 7);
            Mem().SetBytes(Block() + 0x10009, marked);
            Mem().SetU8(Block() + 0x10018, 0x77);
            StartFloor(c.floor);
            EXPECT_EQ(DungeonByte(446), hack == Pair::k30 ? 1 : c.b446);
            EXPECT_EQ(DungeonByte(448), c.b448);
            EXPECT_EQ(DungeonByte(450), c.b450);
            EXPECT_EQ(DungeonByte(430), 1);
            EXPECT_EQ(DungeonByte(444), c.floor == 5 || c.floor == 22 ? 0 : 7);
            if (hack == Pair::k30) {
                EXPECT_EQ(GameBytes(0x10009, 6), marked);
                EXPECT_EQ(GameByte(0x10018), 0x77);
            } else if (c.floor == 30 || c.floor == 99) {
                EXPECT_EQ(GameBytes(0x10009, 6), alwaysTrue);
                EXPECT_EQ(GameBytes(0x10018, 1), Pristine(0x10018, 1));
            } else {
                EXPECT_EQ(GameBytes(0x10009, 6), Pristine(0x10009, 6));
                EXPECT_EQ(GameByte(0x1000E), 40);
                EXPECT_EQ(GameByte(0x10018), 10);
            }
        }
    }
}

// The three staffs drawn on each new turn, from the deep list of the third
// from floor 71; the same draws again write nothing.
TEST_F(KobamidaniStatus, StaffsDrawnOnANewTurn) {
    struct Case {
        std::uint16_t floor;
        std::array<int, 3> draws;
        std::array<std::uint16_t, 3> kinds;
    };
    // The draw is an index taken around the list: for the first staff 7 picks entry 3 of 4, kind
    // 363, and for the third 8 picks entry 2 of 6, kind 369. Draw 5 gives the third staff 360 on
    // floor 70 and 361 from the deep list on 71.
    const Case cases[] = {
        {70, {0, 1, 5}, {352, 368, 360}},
        {70, {7, 6, 8}, {363, 383, 369}},
        {71, {0, 1, 5}, {352, 368, 361}},
        {71, {2, 3, 4}, {356, 361, 369}},
    };
    for (const Pair hack : kPair) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << NameOf(hack) << " floor " << c.floor << " draw " << c.draws[2]);
            Started(hack, c.floor);
            // Scripted after the floor start and right before the run, so the three draws go to
            // the three staffs in order.
            game::ScriptRandom({c.draws[0], c.draws[1], c.draws[2]});
            Run(&hack::VeyraHack::Cds3MonsterAttack);
            EXPECT_EQ(GameKind(0x27525), c.kinds[0]);
            EXPECT_EQ(GameKind(0x27540), c.kinds[1]);
            EXPECT_EQ(GameKind(0x27551), c.kinds[2]);
            game::ScriptRandom({c.draws[0], c.draws[1], c.draws[2]});
            // Run returns the writes made, and there are none here because the sites already hold
            // the kinds drawn.
            EXPECT_TRUE(Run(&hack::VeyraHack::Cds3MonsterAttack).empty());
        }
    }
}

// Through the driver: a new turn writes kinds of the lists at the sites.
TEST_F(KobamidaniStatus, NewTurnThroughTheDriverDrawsTheStaffs) {
    Started(Pair::k100, 40);
    // Draws aren't scripted here, so the test can ask just for membership in the lists. Floor 40
    // comes before 71, hence the third site is checked against the shallow list.
    NewTurn(11);
    const std::vector<std::uint16_t> level1{352, 382, 356, 363};
    EXPECT_NE(std::find(level1.begin(), level1.end(), GameKind(0x27525)), level1.end()) << GameKind(0x27525);
    const std::vector<std::uint16_t> level3{361, 385, 369, 354, 355, 360};
    EXPECT_NE(std::find(level3.begin(), level3.end(), GameKind(0x27551)), level3.end()) << GameKind(0x27551);
}

}  // namespace
