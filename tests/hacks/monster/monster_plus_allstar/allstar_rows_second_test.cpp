// MonsterPlusAllstar's statuses of ids 236 on, as a floor start through the
// driver leaves them in the game's monster status table: the 52-byte record
// of the id's slot and its 10-byte header, against the row's fields laid on
// the base's pristine status.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "allstar_noting_steps.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_second.h"

namespace {

namespace as = hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;
using game::MonsterStatusAll;

MonsterStatusAll PristineOf(int id) { return MonsterStatusAll(game::Monster(id), game::DataSource::kPristine); }

std::uint16_t WordOf(const MonsterStatusAll& status, std::uint32_t offset) {
    return static_cast<std::uint16_t>(status.statusRecord[offset] | status.statusRecord[offset + 1] << 8);
}

// One expected field of the record: a value, bits set in or cleared from
// the base's byte, or a routine word of another monster's pristine status.
struct Field {
    // kOr and kClear act on the record as built so far, so they see the fields before them; kCopy
    // reads the source's pristine status and does not depend on what was laid down earlier.
    enum class How : std::uint8_t { kSet, kOr, kClear, kCopy };
    How how;
    std::uint32_t offset;
    std::uint32_t size;
    // For kCopy this is not a value but the offset of the word in the source.
    std::uint32_t value;
    int source = 0;
};
using Fields = std::vector<Field>;

Fields Word(std::uint32_t offset, std::uint32_t value) { return {{Field::How::kSet, offset, 2, value}}; }
Fields Bits(std::uint32_t offset, std::uint32_t bits) { return {{Field::How::kOr, offset, 1, bits}}; }
Fields Cleared(std::uint32_t offset, std::uint32_t bits) { return {{Field::How::kClear, offset, 1, bits}}; }
// Word +offset from word +sourceOffset of monster `source`.
Fields Copied(std::uint32_t offset, int source, std::uint32_t sourceOffset) {
    // The two offsets may differ: Copied(16, 359, 14) fills word 16 of the record from word 14 of
    // 359.
    return {{Field::How::kCopy, offset, 2, sourceOffset, source}};
}
Fields Copied(std::uint32_t offset, int source) { return Copied(offset, source, offset); }
Fields CopiedMany(std::initializer_list<std::uint32_t> offsets, int source) {
    Fields fields;
    for (const std::uint32_t offset : offsets) fields.push_back(Copied(offset, source)[0]);
    return fields;
}
// Max HP, attack, defence, experience, and the speed class (half the speed, at least 1).
Fields Numbers(std::uint32_t hp, std::uint32_t attack, std::uint32_t defence, std::uint32_t speed,
               std::uint32_t exp) {
    // Speed 6 gives class 3; speed 1 halves to 0 and is raised to 1, so it shares its class with
    // speed 2. The second attack value at 38 is left alone, and a row that needs it adds a Word
    // for it.
    return {{Field::How::kSet, 34, 2, hp},
            {Field::How::kSet, 36, 2, attack},
            {Field::How::kSet, 40, 2, defence},
            {Field::How::kSet, 42, 2, exp},
            {Field::How::kSet, 32, 2, std::max<std::uint32_t>(speed / 2, 1)}};
}
Fields SleepBytes(std::uint32_t sleep, std::uint32_t wake46, std::uint32_t wake47) {
    return {{Field::How::kSet, 44, 1, sleep}, {Field::How::kSet, 46, 1, wake46}, {Field::How::kSet, 47, 1, wake47}};
}
Fields DropOf(std::uint32_t kind, std::uint32_t rate) {
    return {{Field::How::kSet, 48, 2, kind}, {Field::How::kSet, 45, 1, rate}};
}
Fields Join(std::initializer_list<Fields> parts) {
    Fields all;
    for (const Fields& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The record and header that a case with a look starts from, whatever its own id.
constexpr std::uint16_t kRecastBase = 200;
const Fields kAwake = SleepBytes(255, 255, 255);
// Bytes 18 and 19 become 0x2C and 0x09. Row 288 on floor 91 expects this word too, although it
// keeps its own base and header.
const Fields kRecastWord = Word(18, 2348);

// The cases name their members, and C++ wants designated members in the order of declaration, so
// moving a member here means reordering the cases.
struct Case {
    std::uint16_t id;
    std::uint16_t floor;
    bool found = false;
    // nullptr: the base's own name, no colour.
    const char* name = nullptr;
    std::int32_t colour = 0;
    Fields fields;
    // A recast kind's look source: the row is built on マムル and its header
    // written with that look and level mode 1. 0: the id's own header, kept.
    std::uint16_t look = 0;
    std::size_t hooks = 0;
    bool capped = false;
    bool bit103 = false;
};

class AllstarRowsSecond : public sim::AllstarStepsPass {
protected:
    // A floor start on the floor through the driver.
    void StartFloor(std::uint16_t floor, bool found) {
        // The hack is selected before the floor is entered. The found flag follows the plain tick
        // but comes before DriverTick, whose floor start picks the variants by it; set any later,
        // it would miss this case.
        Hack();
        dungeon.Enter(floor);
        SetTurns(0);
        Tick();
        SetFound(found);
        DriverTick();
    }
    std::vector<std::uint8_t> Held(std::uint32_t offset, std::uint32_t size) {
        return Mem().Bytes(Block() + game::kMonsterStatusTable.Value() + offset, size);
    }

    // Compares one case in three places: the 52-byte record and the 10-byte header in the game,
    // then the status the hack keeps, for the name, colour, hooks, cap and bit mode.
    void Check(const Case& c) {
        SCOPED_TRACE(std::to_string(c.id) + " on " + std::to_string(c.floor) + (c.found ? " found" : ""));
        StartFloor(c.floor, c.found);
        // This one says where in the table to look, while the base below says what the bytes
        // started from. They are the same monster unless the case has a look: for 334 the bytes
        // start as 200's but are read at 334's offsets.
        const MonsterStatusAll own = PristineOf(c.id);
        const MonsterStatusAll base = PristineOf(c.look != 0 ? kRecastBase : c.id);

        std::array<std::uint8_t, 52> record = base.statusRecord;
        for (const Field& f : c.fields) {
            std::uint32_t value = f.value;
            // Bits(28, 0x04) on a byte of 0x80 gives 0x84, and Cleared(28, 0x08) on 0x0C gives
            // 0x04. Bits that are not named stay as they were.
            if (f.how == Field::How::kOr) value = record[f.offset] | f.value;
            if (f.how == Field::How::kClear) value = record[f.offset] & ~f.value;
            if (f.how == Field::How::kCopy) value = WordOf(PristineOf(f.source), f.value);
            // The low byte goes first: experience 3760 is 0x0EB0, so 0xB0 lands at offset 42 and
            // 0x0E at 43.
            for (std::uint32_t i = 0; i < f.size; ++i) record[f.offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
        }
        EXPECT_EQ(Held(static_cast<std::uint32_t>(own.levelRecordOffset), 52),
                  std::vector<std::uint8_t>(record.begin(), record.end()));

        std::array<std::uint8_t, 10> header = own.entryHeader;
        // A look replaces four header bytes, 0, 1, 4 and 5, and sets byte 8 to 1; the other five
        // stay 200's. Row 332 on floor 60 names itself as its look, which is not the same as 0:
        // its header is still rebuilt on that of 200.
        if (c.look != 0) {
            const MonsterStatusAll look = PristineOf(c.look);
            header = base.entryHeader;
            std::copy_n(look.entryHeader.begin(), 2, header.begin());
            std::copy_n(look.entryHeader.begin() + 4, 2, header.begin() + 4);
            header[8] = 1;
        }
        EXPECT_EQ(Held(static_cast<std::uint32_t>(own.entryOffset), 10),
                  std::vector<std::uint8_t>(header.begin(), header.end()));

        const MonsterStatusAll& stored = Hack().monsterStatus.Statuses().at(game::Monster(c.id));
        EXPECT_EQ(stored.name, c.name != nullptr ? std::string(c.name) : base.name);
        EXPECT_EQ(stored.nameColour, c.colour);
        EXPECT_EQ(stored.hooks.size(), c.hooks);
        EXPECT_EQ(stored.counterCap, c.capped ? 1 : 0);
        // A row that does not set the bit must leave kKeepBit here, so the outcomes expected are 1
        // or keep.
        EXPECT_EQ(stored.flagBit01Mode, c.bit103 ? 1 : MonsterStatusAll::kKeepBit);
    }
};

// Floors stand at the edges of the bands: 295 has 80 HP on 20 and 3 on 21, 297 has 557 on 50 and 5
// on 51. Row 291 takes a named variant on 36 and 86 while the golden room is not found, and falls
// back to its plain 170 HP on both once it is.
TEST_F(AllstarRowsSecond, BandedRowsInTheGame) {
    // The ダイル routines of row 291 (289 and 290 share them).
    const Fields dyle = Join({Bits(29, 0x01), Copied(2, 232), CopiedMany({10, 12}, 174), Copied(8, 178),
                              Copied(16, 359, 14)});
    // Shared by 261's variants on floors 15 and 93, which differ only in numbers, name and colour.
    const Fields zou = Join({Bits(28, 0x04), CopiedMany({2, 8, 10, 12, 16}, 200), DropOf(0, 8), kAwake});
    // Words 14 and 16 both come from word 14 of 171, so they end up equal. The four named FO-U
    // variants share this list and add their own numbers and drop.
    const Fields fou = Join({CopiedMany({2, 8, 10, 12, 14}, 171), Copied(16, 171, 14), Copied(4, 336), kAwake});
    const Case cases[] = {
        // 291: the plain numbers on a treasure floor of the found golden room.
        {.id = 291, .floor = 36, .name = "ボヨンダイル", .colour = 122,
         .fields = Join({Numbers(110, 30, 29, 4, 1100), dyle, Word(14, 3029), DropOf(0, 8)}), .capped = true},
        {.id = 291, .floor = 36, .found = true, .fields = Join({Numbers(170, 90, 14, 2, 3760), kAwake})},
        {.id = 291, .floor = 86, .name = "バイーンダイル", .colour = 117,
         .fields = Join({Numbers(260, 40, 39, 6, 4300), dyle, Word(14, 2717), kAwake}), .capped = true},
        {.id = 291, .floor = 86, .found = true, .fields = Join({Numbers(170, 90, 14, 2, 3760), kAwake})},
        {.id = 291, .floor = 15, .found = true, .fields = Join({Numbers(170, 90, 14, 2, 3760), kAwake})},
        // 261's four variants at their edges.
        {.id = 261, .floor = 15, .name = "くみこむゾウ", .colour = 124,
         .fields = Join({Numbers(200, 60, 12, 2, 1800), zou}), .hooks = 1},
        {.id = 261, .floor = 16, .fields = Join({Numbers(201, 50, 12, 2, 4500), DropOf(357, 8)})},
        {.id = 261, .floor = 92, .name = "パ王パ王ーン", .colour = 156,
         .fields = Join({Numbers(351, 98, 18, 2, 5200), DropOf(374, 8), kAwake})},
        {.id = 261, .floor = 93, .name = "ひきこむゾウ", .colour = 144,
         .fields = Join({Numbers(250, 100, 20, 2, 3200), zou}), .hooks = 1},
        // The FO-U kinds in and out of their bands.
        {.id = 295, .floor = 20, .fields = Join({Numbers(80, 30, 13, 2, 93), Bits(29, 0x01)})},
        {.id = 295, .floor = 21, .name = "FO-Uベータ", .colour = 124,
         .fields = Join({Numbers(3, 35, 999, 4, 135), fou, DropOf(163, 255)}), .hooks = 1, .bit103 = true},
        {.id = 296, .floor = 85, .name = "FO-U", .colour = 124,
         .fields = Join({Numbers(4, 39, 999, 6, 1035), fou, DropOf(166, 255)}), .hooks = 1, .bit103 = true},
        {.id = 296, .floor = 86, .fields = Join({Numbers(160, 50, 15, 2, 1450), Bits(29, 0x01)})},
        {.id = 297, .floor = 50, .fields = Join({Numbers(557, 70, 33, 2, 3800), Bits(29, 0x01), DropOf(161, 8)})},
        {.id = 297, .floor = 51, .name = "FO-UZ", .colour = 124,
         .fields = Join({Numbers(5, 64, 999, 8, 10050), fou, DropOf(172, 255)}), .hooks = 1, .bit103 = true},
        // Speed 9 stores as 8.
        {.id = 297, .floor = 71, .name = "FO-UZZ", .colour = 160,
         .fields = Join({Numbers(6, 80, 999, 8, 30010), fou, DropOf(161, 255)}), .hooks = 1, .bit103 = true},
        // 243 is 小僧天狗 on floors 1 and 2 only.
        {.id = 243, .floor = 2, .name = "小僧天狗",
         .fields = Join({Numbers(1, 2, 3, 2, 3), Copied(0, 200), Bits(28, 0x80)})},
        {.id = 243, .floor = 3, .fields = Join({Numbers(51, 15, 8, 2, 53), Bits(28, 0x80)})},
        {.id = 267, .floor = 86, .name = "ガオタイガー", .colour = 122,
         .fields = Join({Numbers(321, 100, 30, 2, 4400), CopiedMany({8, 10}, 184), CopiedMany({2, 12}, 189),
                         Word(16, 2997), Bits(28, 0x10), Word(6, 2562), DropOf(145, 15), kAwake}),
         .capped = true},
        // Rows with two attack values, and the ズドン flag cleared.
        {.id = 310, .floor = 50, .fields = Join({Numbers(200, 65, 12, 2, 3150), Word(38, 170), DropOf(144, 15)})},
        {.id = 325, .floor = 99, .name = "ドドズドン", .colour = 117,
         .fields = Join({Numbers(400, 240, 60, 1, 6000), CopiedMany({2, 8, 10, 12}, 181), Copied(16, 295),
                         Word(4, 3494), DropOf(71, 4), Cleared(28, 0x08), kAwake})},
        {.id = 288, .floor = 91, .name = "アトラス", .colour = 148,
         .fields = Join({Numbers(500, 160, 40, 2, 6800), CopiedMany({2, 8, 10, 12}, 181), Copied(16, 334, 14),
                         DropOf(0, 8), kAwake, kRecastWord})},
    };
    // The cases run in one fixture, so a variant left over from the case before, such as 291's on
    // floor 36 before the flag is set, would show up as a difference.
    for (const Case& c : cases) Check(c);
}

// Every case here has a look, so its list has to name each byte that differs from 200, not from
// the id's own monster. An edit that is left out shows up as a value of 200.
TEST_F(AllstarRowsSecond, RecastKindsInTheGame) {
    // A field no edit touches keeps マムル's value: 334's word +0, for one.
    const Fields yanpi = Join({CopiedMany({2, 10, 12}, 314), CopiedMany({8, 16}, 360), SleepBytes(192, 128, 128),
                               DropOf(0, 8), kRecastWord});
    const Fields robber = Join({Copied(2, 252), CopiedMany({10, 12}, 252), Copied(8, 190), Copied(14, 193),
                                Copied(16, 190), kAwake, DropOf(178, 5), kRecastWord});
    // Holds what 311's three bands have in common. Words 2, 8, 10 and 12 and the sleep bytes are
    // left to the cases, because they do not follow one pattern on all three floors.
    const Fields squid = Join({Bits(29, 0x01), DropOf(227, 32), Word(16, 2838), kRecastWord});
    const Fields doll = Join({CopiedMany({2, 8, 10, 12}, 268), Bits(28, 0x04), kAwake, DropOf(0, 3),
                              Word(16, 3495), kRecastWord});
    // No sleep bytes here, since 363 changes them by band: the first is 0 on floors 35 and 36, 63
    // on 56 and 192 on 79.
    const Fields sage = Join({Bits(28, 0x02), DropOf(0, 20), Word(16, 2628), kRecastWord});
    // Row 348 has 140 HP on floor 27 and again on 93, but 25 and 50 HP on the neighbours 26 and
    // 28. A band one floor wide needs all three floors to pin it down.
    const Case cases[] = {
        {.id = 334, .floor = 1, .name = "ヤンぴー", .fields = Join({Numbers(58, 23, 10, 2, 71), yanpi}),
         .look = 334},
        // 348: floor 27 lies between the first two bands.
        {.id = 348, .floor = 26, .name = "畠荒らし", .fields = Join({Numbers(25, 6, 3, 2, 18), robber}), .look = 404,
         .hooks = 1},
        {.id = 348, .floor = 27, .name = "大物荒らし", .fields = Join({Numbers(140, 55, 15, 2, 1800), robber}),
         .look = 408, .hooks = 1},
        {.id = 348, .floor = 28, .name = "壺荒らし", .fields = Join({Numbers(50, 10, 7, 2, 75), robber}), .look = 406,
         .hooks = 1},
        {.id = 348, .floor = 93, .name = "大物荒らし", .fields = Join({Numbers(140, 55, 15, 2, 1800), robber}),
         .look = 408, .hooks = 1},
        // 311's routine words and flag by band.
        {.id = 311, .floor = 25, .name = "イカキング", .colour = 166,
         .fields = Join({Numbers(62, 20, 11, 2, 66), CopiedMany({2, 10}, 268), Word(8, 3474), Word(12, 2829),
                         SleepBytes(204, 128, 64), squid}),
         .look = 358},
        {.id = 311, .floor = 41, .name = "イカエンペラー", .colour = 191,
         .fields = Join({Numbers(130, 55, 24, 2, 1300), Word(2, 2635), Word(8, 2631), Word(12, 2880),
                         SleepBytes(204, 128, 64), squid}),
         .look = 358},
        {.id = 311, .floor = 86, .name = "イカカイザー", .colour = 200,
         .fields = Join({Numbers(180, 72, 30, 2, 2200), Word(2, 2635), Word(8, 2631), Word(12, 2880), kAwake, squid}),
         .look = 358},
        // 332 looks like itself up to floor 60, like 362 from 61.
        {.id = 332, .floor = 60, .name = "ミステリードール", .colour = 166,
         .fields = Join({Numbers(80, 21, 20, 2, 400), doll}), .look = 332},
        {.id = 332, .floor = 61, .name = "石人形", .colour = 166, .fields = Join({Numbers(100, 45, 45, 2, 1800), doll}),
         .look = 362},
        // 363's sleep bytes by band.
        {.id = 363, .floor = 35, .name = "まどろみ使い",
         .fields = Join({Numbers(80, 20, 5, 2, 135), CopiedMany({2, 8, 10, 12}, 174), SleepBytes(0, 0, 0), sage}),
         .look = 448},
        {.id = 363, .floor = 36, .name = "ねむり僧侶",
         .fields = Join({Numbers(100, 35, 20, 2, 700), CopiedMany({2, 8, 10, 12}, 174), SleepBytes(0, 0, 255), sage}),
         .look = 444},
        {.id = 363, .floor = 56, .name = "こんすい導師",
         .fields = Join({Numbers(120, 55, 30, 2, 2700), CopiedMany({2, 8, 10, 12}, 236), SleepBytes(63, 0, 255), sage}),
         .look = 445},
        {.id = 363, .floor = 79, .name = "ばくすい賢者",
         .fields = Join({Numbers(160, 86, 40, 2, 3800), CopiedMany({2, 8, 10, 12}, 236), SleepBytes(192, 0, 255), sage}),
         .look = 446},
        {.id = 360, .floor = 81, .name = "ようじゅつし",
         .fields = Join({Numbers(130, 120, 45, 2, 3300), DropOf(378, 8), Copied(2, 317), CopiedMany({8, 10, 12}, 259),
                         kAwake, Word(16, 2639), kRecastWord}),
         .look = 382},
    };
    for (const Case& c : cases) Check(c);
}

// The pairs are step number and statuses stored so far. Steps 22 to 25 all see 56, so no row is
// stored between them. Step 40 sees 104, and two more statuses follow to make 106. Adding or
// removing a row means correcting the counts after it and the total below.
TEST_F(AllstarRowsSecond, StepsRunAtTheirPlacesAmongTheRows) {
    // Rows 264, 282, 332 and 311 make their patch or routine before they are
    // stored, in every variant: the floors take each of them at least once.
    const std::vector<std::pair<int, std::size_t>> expected = {
        {17, 16}, {18, 19}, {45, 28}, {19, 32},  {20, 42},  {46, 46},  {21, 47},  {22, 56},  {23, 56},  {24, 56},
        {25, 56}, {26, 59}, {27, 62}, {28, 62},  {29, 65},  {30, 69},  {31, 87},  {32, 97},  {48, 97},  {33, 99},
        {34, 99}, {47, 99}, {35, 100}, {36, 100}, {37, 100}, {38, 102}, {39, 102}, {40, 104},
    };
    for (const std::uint16_t floor : {1, 30, 45, 65, 85, 94}) {
        SCOPED_TRACE(floor);
        EXPECT_EQ(StepsOn(floor, as::kAllstarWorkSecond), expected);
        // The total holds on each of these floors, since a row's floor decides its contents and
        // not its presence.
        EXPECT_EQ(Hack().monsterStatus.Statuses().size(), 106u);
    }
}

}  // namespace
