// The monster statuses of the three Extreme hacks: the tables against the
// figures the rules state, the store each builder fills, and what reaches
// the simulated game's status table, level rows and scripts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/monster/monsterplus/extreme_monster_status.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "support/hack_pass.h"
#include "support/synthetic_chrdata.h"

using namespace hacks;
using hack::HackFactory;
using hack::MakeFactory;
using namespace hacks::extreme_status;

namespace {

using Rows = std::span<const StatusRow>;

// Checks the monster status data of three hacks at successive stages. The table tests read the
// rows through RowsOf and compare sets of types, value ranges and differences between variants.
// The fixture tests call a hack's builder, which fills its monsterStatus store, and then mostly
// write that store into the simulated game with WriteStore. Expected records start from the
// pristine synthetic bytes with the named fields laid over them, so a change to another byte shows
// up as well. The last test goes through UpdateHack in place of the separate build and write
// steps.
Rows RowsOf(ExtremeVariant variant) { return ExtremeStatusTableOf(variant).rows; }

// Maps to pointers into the span, so the table must outlive the map. If a type came twice the
// later row would win; the ascending check in RowsKeysAndColumnsFollowTheRules rules that out.
std::map<std::uint16_t, const StatusRow*> ById(Rows rows) {
    std::map<std::uint16_t, const StatusRow*> byId;
    for (const StatusRow& row : rows) byId[row.type] = &row;
    return byId;
}

// `keep` is a plain function pointer, so AllFF and lambdas without captures can be passed.
std::set<std::uint16_t> Ids(Rows rows, bool (*keep)(const StatusRow&)) {
    std::set<std::uint16_t> ids;
    for (const StatusRow& row : rows) {
        if (keep(row)) ids.insert(row.type);
    }
    return ids;
}

// Both ends of a range count: {184, 186} gives 184, 185 and 186, and {329, 329} just 329.
std::set<std::uint16_t> Span(std::initializer_list<std::pair<std::uint16_t, std::uint16_t>> ranges) {
    std::set<std::uint16_t> ids;
    for (const auto& [first, last] : ranges) {
        for (std::uint16_t id = first; id <= last; ++id) ids.insert(id);
    }
    return ids;
}

// A row without sleep bytes gives false, and that test comes first so that an empty optional isn't
// dereferenced.
bool AllFF(const StatusRow& row) {
    return row.bytes && row.bytes->sleep == 255 && row.bytes->wake46 == 255 && row.bytes->wake47 == 255;
}

// Rows of `later` whose value compares with the same row of `earlier` as `changed` says.
template <typename Changed>
int CountChanged(Rows earlier, Rows later, Changed changed) {
    const auto before = ById(earlier);
    int count = 0;
    for (const StatusRow& row : later) {
        const auto found = before.find(row.type);
        // Types found in one table alone are skipped: 329 has no row in Extreme, so it doesn't
        // count between Extreme and Extreme2. `changed` gets the earlier row first.
        if (found != before.end() && changed(*found->second, row)) ++count;
    }
    return count;
}

TEST(ExtremeStatusTables, RowsKeysAndColumnsFollowTheRules) {
    const Rows e = RowsOf(ExtremeVariant::kExtreme);
    const Rows e2 = RowsOf(ExtremeVariant::kExtreme2);
    const Rows ei = RowsOf(ExtremeVariant::kExtremeInsane);
    EXPECT_EQ(e.size(), 167u);
    EXPECT_EQ(e2.size(), 165u);
    EXPECT_EQ(ei.size(), 175u);
    EXPECT_TRUE(ExtremeStatusTableOf(ExtremeVariant::kExtreme).levelRows.empty());
    EXPECT_EQ(ExtremeStatusTableOf(ExtremeVariant::kExtreme2).levelRows.size(), 3u);
    EXPECT_EQ(ExtremeStatusTableOf(ExtremeVariant::kExtremeInsane).levelRows.size(), 3u);

    const auto any = [](const StatusRow&) { return true; };
    std::set<std::uint16_t> shared = Ids(e, any);
    // These three types belong to Extreme alone: 167 - 3 = 164 shared, plus 329 makes Extreme2's
    // 165, plus 378 to 387 makes ExtremeInsane's 175.
    for (const std::uint16_t own : {209, 217, 218}) shared.erase(own);
    EXPECT_EQ(shared.size(), 164u);
    std::set<std::uint16_t> e2Ids = shared;
    e2Ids.insert(329);
    std::set<std::uint16_t> eiIds = e2Ids;
    for (std::uint16_t id = 378; id <= 387; ++id) eiIds.insert(id);
    EXPECT_EQ(Ids(e2, any), e2Ids);
    EXPECT_EQ(Ids(ei, any), eiIds);
    for (const Rows rows : {e, e2, ei}) {
        // Ascending, each type once.
        EXPECT_EQ(std::adjacent_find(rows.begin(), rows.end(),
                                     [](const StatusRow& a, const StatusRow& b) { return a.type >= b.type; }),
                  rows.end());
    }

    // Setters, drop items and sleep bytes: which rows set them.
    const std::set<std::uint16_t> withAttack2 = Span({{184, 186}, {196, 197}, {255, 258}, {305, 307}});
    const auto attack2 = [](const StatusRow& r) { return r.setter == Setter::kStatusWithAttack2; };
    const auto noSetter = [](const StatusRow& r) { return r.setter == Setter::kNone; };
    const auto drops = [](const StatusRow& r) { return r.drop.has_value(); };
    const auto bytes = [](const StatusRow& r) { return r.bytes.has_value(); };
    // Takes the set by value, so e2Ids and eiIds stay whole for the later checks. Erasing a type
    // that isn't in the set does nothing.
    const auto without = [](std::set<std::uint16_t> ids, const std::set<std::uint16_t>& gone) {
        for (const std::uint16_t id : gone) ids.erase(id);
        return ids;
    };
    const std::set<std::uint16_t> looks = Span({{378, 387}});
    for (const Rows rows : {e, e2, ei}) EXPECT_EQ(Ids(rows, attack2), withAttack2);
    EXPECT_TRUE(Ids(e, noSetter).empty());
    EXPECT_TRUE(Ids(e2, noSetter).empty());
    EXPECT_EQ(Ids(ei, noSetter), looks);
    EXPECT_EQ(Ids(e, drops), without(Ids(e, any), Span({{166, 170}})));
    EXPECT_EQ(Ids(e2, drops), without(e2Ids, Span({{166, 168}, {329, 329}, {338, 338}})));
    EXPECT_EQ(Ids(ei, drops), without(eiIds, Span({{166, 168}, {329, 329}, {338, 338}, {378, 387}})));
    for (const std::uint16_t id : {171, 172, 173}) {
        // A drop of kind 0 still counts as a set drop, which is why 171 to 173 belong to the drop
        // set above.
        EXPECT_EQ(ById(e).at(id)->drop->kind, 0);
        EXPECT_EQ(ById(e).at(id)->drop->rate, 255);
    }
    EXPECT_EQ(Ids(e, bytes), without(Ids(e, any), Span({{166, 170}})));
    EXPECT_EQ(Ids(e2, bytes), without(e2Ids, {329}));
    EXPECT_EQ(Ids(ei, bytes), without(eiIds, Span({{190, 192}, {329, 329}, {378, 387}})));
    EXPECT_EQ(Ids(e, AllFF).size(), 32u);
    EXPECT_EQ(Ids(e2, AllFF).size(), 80u);
    // A look row must leave everything else unset. For words and copies, kNone in the first slot
    // is taken to mean that none is in use.
    const auto lookOnly = [](const StatusRow& r) {
        return r.look.has_value() && r.setter == Setter::kNone && !r.drop && !r.bytes && !r.byte28 && !r.byte29 &&
               r.words[0].word == Word::kNone && r.copies[0].word == Word::kNone;
    };
    EXPECT_EQ(Ids(ei, lookOnly), looks);

    // Ranges, and the caps never reached.
    for (const Rows rows : {e, e2, ei}) {
        // std::span has no equality operator, so Extreme is recognised by its data pointer. Its
        // rows may reach speed 8, those of the other two 6.
        const std::uint16_t topSpeed = rows.data() == e.data() ? 8 : 6;
        for (const StatusRow& r : rows) {
            // The ten look rows of ExtremeInsane have no setter, so the stat ranges don't apply to
            // them.
            if (r.setter == Setter::kNone) continue;
            SCOPED_TRACE(r.type);
            EXPECT_TRUE(r.maxHp >= 1 && r.maxHp <= 900);
            EXPECT_LE(r.attack, 900);
            EXPECT_LE(r.defence, 999);
            EXPECT_TRUE(r.speed >= 2 && r.speed <= topSpeed);
            EXPECT_TRUE(r.exp >= 5 && r.exp <= 30000);
            // The second attack has a range only under the setter that takes one; other rows
            // aren't held to the minimum of 6.
            if (r.setter == Setter::kStatusWithAttack2) {
                EXPECT_TRUE(r.attack2 >= 6 && r.attack2 <= 250);
            }
        }
    }
}

TEST(ExtremeStatusTables, HowTheTablesDifferAsAWhole) {
    const Rows e = RowsOf(ExtremeVariant::kExtreme);
    const Rows e2 = RowsOf(ExtremeVariant::kExtreme2);
    const Rows ei = RowsOf(ExtremeVariant::kExtremeInsane);
    // The counts cover the 164 types both tables have, so rows that exist on one side don't
    // disturb the figures.
    EXPECT_EQ(CountChanged(e, e2, [](auto& a, auto& b) { return b.exp < a.exp; }), 57);
    EXPECT_EQ(CountChanged(e, e2, [](auto& a, auto& b) { return b.speed < a.speed; }), 27);
    // From here the base is Extreme2. All its 165 types are in ExtremeInsane too, so only the ten
    // look rows stay out of the comparison.
    EXPECT_EQ(CountChanged(e2, ei, [](auto& a, auto& b) { return b.defence > a.defence; }), 64);
    EXPECT_EQ(CountChanged(e2, ei, [](auto& a, auto& b) { return b.attack > a.attack; }), 40);
    // Both drops must exist before their rates are read, and a drop that only one table sets isn't
    // counted as a raised rate.
    EXPECT_EQ(CountChanged(e2, ei, [](auto& a, auto& b) { return a.drop && b.drop && b.drop->rate > a.drop->rate; }),
              79);
    EXPECT_EQ(CountChanged(e2, ei, [](auto& a, auto& b) { return b.maxHp < a.maxHp; }), 32);
    EXPECT_EQ(CountChanged(e2, ei, [](auto& a, auto& b) { return b.exp < a.exp; }), 62);
}

// One field of a 52-byte status record.
struct FieldValue {
    std::uint32_t offset;
    std::uint32_t size;
    // Laid down low byte first over `size` bytes: 30000 is 0x7530, so a two-byte field holds 0x30,
    // 0x75.
    std::uint32_t value;
};
using Fields = std::vector<FieldValue>;

// Word 32 holds a speed class and not the table's speed, so the caller passes the class already
// worked out. The second attack at word 38 isn't included and is added separately where a type has
// one.
Fields Stats(std::uint16_t hp, std::uint16_t attack, std::uint16_t defence, std::uint16_t speedClass,
             std::uint16_t exp) {
    return {{34, 2, hp}, {36, 2, attack}, {40, 2, defence}, {32, 2, speedClass}, {42, 2, exp}};
}
// The rate at 45 sits between the sleep byte at 44 and the wake bytes at 46 and 47, so a wrong
// width here would run into them.
Fields Drop(std::uint16_t kind, std::uint8_t rate) { return {{48, 2, kind}, {45, 1, rate}}; }
// Skips offset 45, which belongs to Drop, so the two helpers can be joined in either order.
Fields Bytes(std::uint8_t sleep, std::uint8_t wake46, std::uint8_t wake47) {
    return {{44, 1, sleep}, {46, 1, wake46}, {47, 1, wake47}};
}
// Lets a case be put together from partial field lists. The fields are applied in order, so on an
// overlap the right-hand list would win.
Fields operator+(Fields a, const Fields& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Word `offset` of the monster type's pristine synthetic record.
std::uint16_t WordOfType(int type, std::uint32_t offset) {
    // Reads the synthetic source data and not the game's block. A copied word is therefore
    // expected to be the pristine value even where the hack has a row for the source type too, as
    // ExtremeInsane has for 200.
    const game::Monster source(type);
    const auto record = sim::SyntheticStatusRecord(source.kind, source.level);
    // Low byte first: the bytes 0x36, 0x09 read as 0x0936 = 2358.
    return static_cast<std::uint16_t>(record[offset] | record[offset + 1] << 8);
}

class ExtremeStatuses : public sim::HackPassTest {
protected:
    ExtremeStatuses() : HackPassTest(23, 5) {}

    // The current hack's builder inside a tick; its own writes are in the log.
    void Build() { Run(&hack::VeyraHack::Cds1MonsterStatus); }
    // Its store written into the game inside a tick; its writes are in the log.
    void WriteStore() {
        Run([&] { Current().monsterStatus.WriteToGame(); });
    }
    // What the game's block holds at an offset.
    std::vector<std::uint8_t> Held(std::uint32_t offset, std::uint32_t size) {
        return Mem().Bytes(Block() + offset, size);
    }
    // Levels count from 1 and the records from 0, so level 1 is the first record.
    static std::uint32_t RecordAt(std::uint16_t family, std::uint32_t index) {
        return sim::SyntheticStatusEntryOf(family).records.at(index - 1);
    }
};

TEST_F(ExtremeStatuses, EachBuilderFillsItsStoreOnceAndWritesItsScriptBytes) {
    struct Case {
        HackFactory make;
        std::size_t statuses;
        std::vector<Write> writes;
    };
    // The store holds more than the type rows where level rows exist: 165 + 297 = 462 for Extreme2
    // and 175 + 297 = 472 for ExtremeInsane, and 297 is 99 levels for each of three families.
    const Case cases[] = {
        {MakeFactory<VeyraHackMonsterPlusExtreme>(), 167, {}},
        {MakeFactory<VeyraHackMonsterPlusExtreme2>(), 462, {{0x21C33, {2}}, {0x21C1C, {2}}}},
        {MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 472, {{0x21C33, {2}}, {0x21C1C, {2}}, {0x11CAA, {1, 0x37}}}},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName());
        Build();
        EXPECT_EQ(hack.monsterStatus.Statuses().size(), c.statuses);
        // Taken after the first build only. Extreme's empty list shows that filling the store
        // writes nothing to the block by itself.
        EXPECT_EQ(BlockWrites(), c.writes);
        // A second call: each key once, with the same status.
        const auto first = hack.monsterStatus.Statuses();
        Build();
        const auto& second = hack.monsterStatus.Statuses();
        ASSERT_EQ(second.size(), c.statuses);
        for (const auto& [key, status] : first) {
            // Equal counts wouldn't reveal a value changed by the second build, such as an amount
            // added to a header twice, so the contents are compared as well.
            EXPECT_EQ(second.at(key).statusRecord, status.statusRecord);
            EXPECT_EQ(second.at(key).entryHeader, status.entryHeader);
        }
    }
}

TEST_F(ExtremeStatuses, TellingRowsReachTheGameByteForByte) {
    struct Case {
        HackFactory make;
        int type;
        Fields fields;
    };
    const auto words = [](std::uint32_t offset, std::uint32_t value) { return Fields{{offset, 2, value}}; };
    // Source and target use the same offset: copied(4, 200) expects word 4 of type 200 in word 4
    // of the case's type.
    const auto copied = [&](std::uint32_t offset, int type) { return words(offset, WordOfType(type, offset)); };
    const auto flag = [](std::uint32_t offset, std::uint8_t value) { return Fields{{offset, 1, value}}; };
    using E = VeyraHackMonsterPlusExtreme;
    using E2 = VeyraHackMonsterPlusExtreme2;
    using EI = VeyraHackMonsterPlusExtremeInsane;
    const Fields kWords20And22 = words(20, 2358) + words(22, 2360);
    // Word 38, the second attack, appears only for 258 and 305, the two types here whose rows use
    // the setter with a second attack.
    const Case cases[] = {
        // Speed 8 and 6: classes 4 and 3; no drop or sleep bytes in Extreme's 166-170.
        {MakeFactory<E>(), 168, Stats(900, 900, 90, 4, 30000)},
        {MakeFactory<E2>(), 168, Stats(900, 900, 90, 3, 30000) + Bytes(255, 255, 255)},
        {MakeFactory<E>(), 170, Stats(900, 270, 150, 1, 20) + flag(29, 64)},
        {MakeFactory<E2>(), 173,
         Stats(250, 300, 20, 3, 650) + Drop(566, 31) + Bytes(255, 192, 255) + kWords20And22 + copied(8, 291)},
        {MakeFactory<EI>(), 200, Stats(5, 32, 999, 1, 103) + Drop(392, 5) + Bytes(230, 128, 255)},
        {MakeFactory<E>(), 203, Stats(10, 100, 999, 3, 7777) + Drop(0, 255) + Bytes(192, 255, 255) + flag(29, 64)},
        {MakeFactory<E>(), 254, Stats(210, 45, 10, 4, 3000) + Drop(324, 3) + Bytes(204, 128, 128) + words(12, 3418)},
        {MakeFactory<EI>(), 258,
         Stats(200, 140, 44, 1, 2250) + words(38, 250) + Drop(285, 32) + Bytes(255, 255, 255)},
        {MakeFactory<E2>(), 267,
         Stats(420, 80, 15, 1, 2000) + Drop(293, 7) + Bytes(255, 255, 255) + copied(2, 218) + copied(12, 222)},
        // Speed 3: class 1.
        {MakeFactory<E>(), 300,
         Stats(200, 77, 20, 1, 3390) + Drop(313, 3) + Bytes(255, 255, 255) + copied(2, 189) + copied(12, 189)},
        {MakeFactory<EI>(), 305, Stats(45, 20, 20, 1, 60) + words(38, 30) + Drop(144, 15) + Bytes(255, 255, 255)},
        {MakeFactory<E>(), 311, Stats(240, 80, 10, 1, 4190) + Drop(291, 2) + Bytes(255, 255, 255) + words(18, 2348)},
        {MakeFactory<EI>(), 329, Stats(2, 3, 1, 3, 6) + flag(28, 192)},
        {MakeFactory<E>(), 334,
         Stats(400, 140, 20, 1, 3000) + Drop(0, 0) + Bytes(192, 255, 255) + flag(28, 64) + flag(29, 0) +
             copied(4, 200)},
        {MakeFactory<EI>(), 350,
         Stats(300, 300, 50, 1, 3000) + Drop(77, 2) + Bytes(255, 255, 255) + flag(28, 65) + flag(29, 40) +
             copied(4, 200) + kWords20And22},
    };
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " " + std::to_string(c.type));
        Build();
        const game::Monster key(c.type);
        const std::uint32_t at = RecordAt(key.kind, key.level);
        // Starting from the pristine record makes each unlisted byte an expectation too, so a
        // field set by mistake fails the case.
        std::vector<std::uint8_t> expected = Pristine(at, 52);
        for (const FieldValue& f : c.fields) {
            // Takes the value apart from its low end: 650 is 0x028A, so b = 0 stores 0x8A and b =
            // 1 stores 0x02.
            for (std::uint32_t b = 0; b < f.size; ++b) expected[f.offset + b] = static_cast<std::uint8_t>(f.value >> 8 * b);
        }
        WriteStore();
        EXPECT_EQ(Held(at, 52), expected);
        // The type's header stays the game's.
        const std::uint32_t entry = sim::SyntheticStatusEntryOf(key.kind).entry;
        EXPECT_EQ(Held(entry, 10), Pristine(entry, 10));
    }
}

TEST_F(ExtremeStatuses, Row298OfInsaneSetsByte29Alone) {
    const game::Monster key(298);
    const std::uint32_t at = RecordAt(key.kind, key.level);
    const std::vector<std::uint8_t> pristine = Pristine(at, 52);
    struct Case {
        HackFactory make;
        std::uint8_t byte29;
    };
    // Extreme2 is expected to leave the pristine byte, so the 6 under ExtremeInsane is a
    // difference between the two tables.
    for (const Case& c : {Case{MakeFactory<VeyraHackMonsterPlusExtreme2>(), pristine[29]},
                          Case{MakeFactory<VeyraHackMonsterPlusExtremeInsane>(), 6}}) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName());
        Build();
        // Looks at the store directly, so no write into the game is needed.
        const auto& record = hack.monsterStatus.Statuses().at(key).statusRecord;
        EXPECT_EQ(record[28], pristine[28]);
        EXPECT_EQ(record[29], c.byte29);
    }
}

TEST_F(ExtremeStatuses, LookRowsWriteTheFamilyHeaderOnly) {
    Select<VeyraHackMonsterPlusExtremeInsane>();
    Build();
    WriteStore();
    struct Case {
        std::uint16_t family;
        int source;
        int add;
    };
    // Ten families for the ten look-only types 378 to 387, each with the type whose look it takes
    // and the amount added.
    const Case cases[] = {{184, 200, 2}, {185, 450, 0}, {186, 210, 3}, {187, 181, 0}, {188, 193, 2},
                          {189, 283, 2}, {190, 181, 2}, {191, 286, 2}, {192, 255, 3}, {193, 282, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const std::uint32_t entry = sim::SyntheticStatusEntryOf(c.family).entry;
        // The next family's entry marks the end of this one, so even family 193 needs a successor
        // in the synthetic data.
        const std::uint32_t next = sim::SyntheticStatusEntryOf(c.family + 1).entry;
        // Eight of the ten header bytes must stay as they are; the first two are replaced below.
        std::vector<std::uint8_t> header = Pristine(entry, 10);
        const game::Monster source(c.source);
        const auto look = sim::SyntheticStatusHeader(source.kind, 0);
        // Adding in an int lets the sum carry into the high byte: 0x00FF + 2 gives 0x0101, where
        // adding to the low byte alone would lose the carry.
        const int value = (look[0] | look[1] << 8) + c.add;
        header[0] = static_cast<std::uint8_t>(value);
        header[1] = static_cast<std::uint8_t>(value >> 8);
        // The family's header changed, its records as they were.
        std::vector<std::uint8_t> family = Pristine(entry, next - entry);
        std::copy(header.begin(), header.end(), family.begin());
        // Comparing the whole stretch up to the next family catches a look row that also touches a
        // record.
        EXPECT_EQ(Held(entry, next - entry), family);
    }
}

TEST_F(ExtremeStatuses, LevelRowsOfFamilies91_94_95) {
    struct Case {
        HackFactory make;
        std::uint16_t family;
        std::uint16_t level;
        // Experience, max HP, attack (and second attack), defence.
        std::uint16_t exp, hp, attack, defence;
    };
    using E2 = VeyraHackMonsterPlusExtreme2;
    using EI = VeyraHackMonsterPlusExtremeInsane;
    // Some pairs tell the variants apart: family 95 at level 45 has attack 125 against 135, and
    // family 94 at level 99 has defence 50 against 99. Others, such as family 91, must agree.
    const Case cases[] = {
        {MakeFactory<E2>(), 95, 5, 9, 5, 14, 12},     {MakeFactory<E2>(), 95, 44, 646, 44, 79, 32},
        {MakeFactory<E2>(), 95, 45, 676, 45, 125, 32}, {MakeFactory<E2>(), 95, 85, 2409, 85, 237, 52},
        {MakeFactory<E2>(), 95, 90, 2701, 90, 251, 55}, {MakeFactory<EI>(), 95, 45, 676, 45, 135, 32},
        {MakeFactory<E2>(), 91, 99, 3268, 99, 247, 0}, {MakeFactory<EI>(), 91, 99, 3268, 99, 247, 0},
        {MakeFactory<E2>(), 94, 99, 3268, 198, 148, 50}, {MakeFactory<EI>(), 94, 99, 3268, 198, 148, 99},
        {MakeFactory<E2>(), 95, 99, 3268, 99, 178, 59}, {MakeFactory<EI>(), 95, 99, 3268, 99, 198, 59},
    };
    // The tables lie 1000 bytes apart (0x549C1 - 0x545D9 = 0x3E8), which is room for 100 rows of
    // ten bytes.
    const std::map<std::uint16_t, std::uint32_t> rowTables{{91, 0x545D9}, {94, 0x549C1}, {95, 0x54DA9}};
    for (const Case& c : cases) {
        hack::VeyraHack& hack = Select(c.make);
        SCOPED_TRACE(hack.GetHackName() + " " + std::to_string(c.family) + " L" + std::to_string(c.level));
        Build();
        const auto& stored = hack.monsterStatus.Statuses().at(game::Monster(c.family, c.level));
        // The stored offset counts from 0x4D004 and leads to the family's first record whatever
        // the level: level 99 of family 95 shares the record of level 5.
        EXPECT_EQ(stored.levelRecordOffset + 0x4D004, static_cast<std::int32_t>(RecordAt(c.family, 1)));
        WriteStore();
        const auto le = [](std::uint16_t v) { return std::vector<std::uint8_t>{static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)}; };
        std::vector<std::uint8_t> row;
        // Attack goes in twice because the second attack has a word of its own in the row. Five
        // words make the ten bytes read back.
        for (const std::uint16_t v : {c.exp, c.hp, c.attack, c.attack, c.defence}) {
            const auto bytes = le(v);
            row.insert(row.end(), bytes.begin(), bytes.end());
        }
        // The level is used without subtracting one: level 99 starts at 990 and ends at 1000,
        // where the next family's table begins.
        EXPECT_EQ(Held(rowTables.at(c.family) + 10u * c.level, 10), row);
    }
}

TEST_F(ExtremeStatuses, ATypeMissingFromTheIndexStoresNothing) {
    // Row 506 sets sleep bytes besides its stats, so the test also shows that such a row is left
    // out whole.
    constexpr StatusRow kRows[] = {Row(0).Status(10, 10, 10, 2, 10), Row(506).Status(10, 10, 10, 2, 10).Bytes(1, 2, 3)};
    VeyraHackMonsterPlusExtreme& hack = Select<VeyraHackMonsterPlusExtreme>();
    Tick([&] { BuildExtremeStatuses(hack, {kRows, {}, NpcFamilyBound::kKeep}); });
    EXPECT_TRUE(hack.monsterStatus.Statuses().empty());
    // With nothing stored, the write step must leave the block alone too.
    WriteStore();
    EXPECT_TRUE(BlockWrites().empty());
}

TEST_F(ExtremeStatuses, AFloorStartThroughTheDriverWritesTheStatuses) {
    VeyraHackMonsterPlusExtremeInsane& hack = Select<VeyraHackMonsterPlusExtremeInsane>();
    // Turn 0 makes the update act as a floor start, so the builder and the write into the game
    // both happen within this one call.
    SetTurns(0);
    Run(&hack::VeyraHack::UpdateHack);
    EXPECT_EQ(hack.monsterStatus.Statuses().size(), 472u);
    // Level 90 of family 95, at 10 * 90 = 900: experience 0x0A8D = 2701, HP 90, attack 14 + 256 =
    // 270 twice, and defence 55.
    EXPECT_EQ(Held(0x54DA9 + 900, 10), (std::vector<std::uint8_t>{0x8D, 0x0A, 90, 0, 14, 1, 14, 1, 55, 0}));
    EXPECT_EQ(Held(0x11CAA, 2), (std::vector<std::uint8_t>{1, 0x37}));
    // The game holds the store now: a later tick writes none of it.
    SetTurns(5);
    Run(&hack::VeyraHack::UpdateHack);
    for (const Write& w : BlockWrites()) {
        // The window runs from 0x4D004 to the end of family 95's level rows. Writes outside it,
        // such as those to the script bytes at 0x11CAA, don't fail the test.
        EXPECT_FALSE(w.first >= 0x4D004 && w.first < 0x54DA9 + 1000) << std::hex << w.first;
    }
}

}  // namespace
