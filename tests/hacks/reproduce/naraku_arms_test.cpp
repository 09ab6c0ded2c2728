// Naraku's custom arms, arm values, staff charges, trap sight and staffs
// tagged 8, the hack selected as the menu selects it and run through the
// real driver and per-object pass against the simulated game.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/item_definition.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "naraku_fixture.h"
#include "support/custom_item_checks.h"

namespace {

using game::ItemRecord;
using game::ObjRecord;
using game::TrapRecord;
using Bytes = std::vector<std::uint8_t>;
// Offset and value of a byte that differs.
using ByteChanges = std::vector<std::pair<std::size_t, std::uint8_t>>;

// Walks the length of `before`, so both snapshots must have the same size. Each entry gives the
// offset and the new value, never the old one: {0, 0, 0} against {0, 0, 1} yields {{2, 1}}, and
// equal snapshots yield an empty list.
ByteChanges ChangesBetween(const Bytes& before, const Bytes& after) {
    ByteChanges changes;
    for (std::size_t k = 0; k < before.size(); ++k) {
        if (before[k] != after[k]) changes.emplace_back(k, after[k]);
    }
    return changes;
}

class NarakuArms : public sim::NarakuTest {
protected:
    // Returns a copy of the whole record, so a snapshot taken before a pass stays unchanged and
    // can be compared with one taken after it.
    Bytes RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), game::ObjLayout::kSize); }
    Bytes ExtBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.ExtRecord(index), 32); }
    // A fresh game buffer of `kind` holding the strength and capacity.
    static game::ObjRecordBuffer ArmBuffer(std::uint16_t kind, std::uint16_t strength, std::uint8_t capacity) {
        // Starts from a zeroed buffer, so the fields not set below read 0. The view writes
        // straight into the buffer, which is then returned by value.
        game::ObjRecordBuffer buffer{};
        game::ObjView view(buffer);
        view.Set(ItemRecord::kKind, kind);
        view.Set(ItemRecord::kBaseStrength, strength);
        view.Set(ItemRecord::kSealCapacity, capacity);
        return buffer;
    }
};

// ---- Arm values and staff charges.

TEST_F(NarakuArms, ArmBaseValuesReportWhatIsToBeWritten) {
    using Visit = Naraku::ArmVisit;
    // The inputs come first, then whether the call must report a change, then the strength and
    // capacity the buffer must hold afterwards.
    struct Case {
        std::uint16_t kind;
        Visit visit;
        std::uint16_t strength;
        std::uint8_t capacity;
        bool reported;
        std::uint16_t wantedStrength;
        std::uint8_t wantedCapacity;
    };
    // Kind 13 shows the difference between the visits. As a new item, 1/1 becomes 9/5; on a new
    // turn, 8/1 becomes 9/1, because only the strength is restored. Kinds 57 and 59 show that
    // values are lowered as well as raised.
    const Case cases[] = {
        // A new item: true for every kind, also when nothing was written.
        {8, Visit::kNewItem, 3, 2, true, 3, 2},
        {52, Visit::kNewItem, 3, 4, true, 3, 4},
        {13, Visit::kNewItem, 9, 5, true, 9, 5},
        {13, Visit::kNewItem, 1, 1, true, 9, 5},
        {57, Visit::kNewItem, 1, 9, true, 35, 1},
        // A new turn: only a changed strength, the capacity left alone.
        {13, Visit::kNewTurn, 9, 1, false, 9, 1},
        {13, Visit::kNewTurn, 8, 1, true, 9, 1},
        {52, Visit::kNewTurn, 3, 0, false, 3, 0},
        {8, Visit::kNewTurn, 3, 2, false, 3, 2},
        {59, Visit::kNewTurn, 50, 2, true, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.visit == Visit::kNewItem ? " new" : " turn"));
        game::ObjRecordBuffer buffer = ArmBuffer(c.kind, c.strength, c.capacity);
        // The result and the stored values are checked apart, since a new item reports true even
        // where its values already held.
        EXPECT_EQ(Naraku::SetArmBaseValues(game::ObjView(buffer), c.visit), c.reported);
        const game::ConstObjView view(buffer);
        EXPECT_EQ(view[ItemRecord::kBaseStrength], c.wantedStrength);
        // Only the low byte of the capacity is compared.
        EXPECT_EQ(view[ItemRecord::kSealCapacity] & 0xFF, c.wantedCapacity);
    }
}

// An arm whose values hold writes nothing on a new turn.
TEST_F(NarakuArms, HeldArmValuesWriteNothingOnANewTurn) {
    Play();
    // The capacity of 2 differs on purpose from the 5 a new item of kind 13 gets, so a new turn
    // that touched the capacity would show up as a write.
    PlaceKnownItem(13).Set(ItemRecord::kBaseStrength, 9).Set(ItemRecord::kSealCapacity, 2);
    NewTurn(11);
    EXPECT_FALSE(RecordWritten());
    // Puts the strength one below its value directly in the game's memory, to give the next turn
    // something to restore.
    Mem().Set(Item() + ItemRecord::kBaseStrength, std::int64_t{8});
    NewTurn(12);
    // Going from 8 to 9 changes only the low byte of the strength, so a single write of one byte
    // is expected at +348 and nothing else in the record.
    EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{348, 1}}));
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 9);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 2);
}

TEST_F(NarakuArms, StaffChargesByKind) {
    // `draws` are the scripted random values for the call; an empty list means that the kind must
    // settle its charges without drawing.
    struct Case {
        std::uint16_t kind;
        std::vector<int> draws;
        std::int32_t wanted;
    };
    // Kind 371 drops to 0 and the other kinds without draws keep the 9 they start with. For kind
    // 352 the neighbouring draws 14 and 15 give 4 and 5, which pins the step between them.
    const Case cases[] = {
        {371, {}, 0},     {375, {}, 9},     {378, {}, 9},    {379, {}, 9},    {380, {}, 9},    {381, {}, 9},
        {384, {}, 9},     {351, {}, 9},     {386, {}, 9},    {352, {14}, 4},  {352, {15}, 5},  {373, {99}, 7},
        {363, {54}, 7},   {377, {95}, 9},   {355, {39}, 3},  {360, {80}, 5},  {354, {55}, 5},  {385, {0}, 3},
        {372, {99}, 6},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game::ObjRecordBuffer buffer = ArmBuffer(c.kind, 0, 0);
        // A starting number of 9 tells a kind that is left alone from one that is set to 0.
        game::SetItemNumber(game::ObjView(buffer), 9);
        RunDrawing(c.draws, [&] { Naraku::SetStaffCharges(game::ObjView(buffer)); });
        EXPECT_EQ(game::GetItemNumber(game::ConstObjView(buffer)), c.wanted);
        // Kind 377 ends at 9, the same number it started with, so only the used-up draw proves
        // that its charges were really set.
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// Staffs 363 and 376 tagged 8 get their charges once; other kinds and
// stamped staffs are left alone.
TEST_F(NarakuArms, TaggedStaffsGetTheirCharges) {
    // `wanted` is the number after the pass; cases that must be left alone expect the 1 the staff
    // was placed with and have no draws.
    struct Case {
        std::uint16_t kind;
        bool stamped;
        std::vector<int> draws;
        std::int32_t wanted;
    };
    const Case cases[] = {
        {363, false, {14}, 6}, {376, false, {99}, 9}, {376, false, {55}, 8}, {352, false, {}, 1}, {363, true, {}, 1},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + (c.stamped ? " stamped" : ""));
        // The two builders differ in the kind stamp: a known item carries it already, a plainly
        // placed one gets it from the pass. The tag 8 is then set in both cases, so the stamp
        // alone decides for kind 363.
        sim::ItemBuilder staff = c.stamped ? PlaceKnownItem(c.kind, 1) : PlaceItem(c.kind, 1);
        staff.PlaceState(0).SubState(8);
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        // The record is read back into a temporary buffer that lives until the end of this
        // statement, so the view may refer to it here but must not be kept.
        EXPECT_EQ(game::GetItemNumber(game::ConstObjView(ReadRecord())), c.wanted);
        // Stamped by the pass: the next one writes nothing.
        Pass();
        EXPECT_FALSE(RecordWritten());
    }
}

// ---- Trap sight: traps whose kind the pass has stamped (+492), so that
// only the hook's bytes change.

TEST_F(NarakuArms, TrapSightShowsPlainTrapsOnce) {
    // `state` goes into the byte at +2 and `place` into the byte at +96, the two bytes of the
    // record that showing a trap changes.
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t state;
        std::uint8_t place;
        bool sight;
        bool shown;
    };
    // Each refused case changes one condition of the plain trap: the kind, a state already 1, both
    // place bits 0x18 set, or no sight. A single bit of the two, 0x08, does not stop the trap from
    // being shown.
    const Case cases[] = {
        {"plain trap", 5, 0, 0, true, true},
        {"last plain kind", 39, 0, 0x02, true, true},
        {"kind 9", 9, 0, 0, true, false},
        {"kind 40", 40, 0, 0, true, false},
        {"+2 already 1", 5, 1, 0, true, false},
        {"left alone", 5, 0, 0x18, true, false},
        {"one of the two bits", 5, 0, 0x08, true, true},
        {"without sight", 5, 0, 0, false, false},
    };
    Naraku& hack = Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kind 13 is worn in every case and 54 only in those with sight, so 54 alone makes the
        // difference.
        sim::WearKinds(game, c.sight ? std::vector<std::uint16_t>{13, 54} : std::vector<std::uint16_t>{13});
        // All cases share one record, and its extension record is zeroed as well, because a byte
        // left at 1 by an earlier shown trap would hide the change looked for below.
        ClearRecord();
        Mem().SetBytes(game.ExtRecord(kRecord), Bytes(32, 0));
        game.Trap(kRecord, c.kind)
            .At(3, 3)
            .PlaceState(c.place)
            .Set(ObjRecord::kState, c.state)
            .Set(TrapRecord::kKindWord492, c.kind)
            .WithExtRecord();
        // Both snapshots are taken after the trap is set up and before the pass, so the
        // differences hold only what the pass wrote.
        const Bytes record = RecordBytes();
        const Bytes ext = ExtBytes();
        Pass();
        // Sight follows from the worn items, not from the trap: it reads 1 even for kinds 9 and
        // 40, which stay hidden.
        EXPECT_EQ(hack.trapSight, c.sight ? 1 : 0);
        // The bits already in the place byte must survive; the case with 0x02 expects 0x02
        // together with the shown bits.
        const ByteChanges shown = {{2, 1}, {96, static_cast<std::uint8_t>(c.place | TrapRecord::kShown)}};
        EXPECT_EQ(ChangesBetween(record, RecordBytes()), c.shown ? shown : ByteChanges{});
        // The inner parentheses keep the commas of the braced list from being taken as separate
        // macro arguments.
        EXPECT_EQ(ChangesBetween(ext, ExtBytes()), c.shown ? (ByteChanges{{0, 1}}) : ByteChanges{});
        Pass();
        // A shown trap now has 1 at +2, the same state as the case that is refused for it, so a
        // second pass has nothing to do.
        EXPECT_FALSE(RecordWritten());
    }
}

// A trap without an extension record: only its own bytes.
TEST_F(NarakuArms, TrapSightWithoutExtRecord) {
    Play();
    sim::WearKinds(game, {13, 54});
    ClearRecord();
    // The trap is built without an extension record. Its place starts at 0, so +96 must end up as
    // exactly the shown bits.
    game.Trap(kRecord, 7).At(3, 3).PlaceState(0).Set(TrapRecord::kKindWord492, 7);
    const Bytes record = RecordBytes();
    Pass();
    EXPECT_EQ(ChangesBetween(record, RecordBytes()), (ByteChanges{{2, 1}, {96, TrapRecord::kShown}}));
}

// ---- The custom arms.

TEST_F(NarakuArms, InitRegistersTheArmsOnEveryFloor) {
    const Naraku& hack = Play();
    for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
        // Only the six custom arms are checked, the same kinds whose definitions are compared in
        // the next test; other entries of the list are passed over.
        if (entry.itemKind != 29 && entry.itemKind != 11 && entry.itemKind != 26 && entry.itemKind != 39 &&
            entry.itemKind != 60 && entry.itemKind != 61) {
            continue;
        }
        SCOPED_TRACE(entry.itemKind);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
    }
}

// The first 44 bytes of each arm's item-data entry after a floor start:
// what the definition does not write keeps the marker.
TEST_F(NarakuArms, DefinitionsInTheGamesItemData) {
    // Two ranges are marked: from the behaviour words up to the description id, and from the buy
    // price to the end of the entry. Bytes outside them keep the game's own content and are
    // expected to stay as they were.
    constexpr std::uint32_t kEntryBytes = game::ItemDataTable::kEntryBytes;
    constexpr std::uint32_t kMarkedFrom = game::ItemDataTable::kBehaviourWords;
    constexpr std::uint32_t kMarkedUntil = game::ItemDataTable::kDescriptionId;
    constexpr std::uint32_t kMarkedAgainFrom = game::ItemDataTable::kBuyPrice;
    constexpr std::uint8_t kMarker = 0x5A;
    const auto w354 = game::ItemRecordWord354Of;
    const auto w356 = game::ItemRecordWord356Of;
    // Kind 29 carries kind 1's strengths, shield 60 kind 50's defence.
    ASSERT_NE(w354(1), w354(29));
    // These preconditions keep the test meaningful: if the borrowed words equalled the arm's own,
    // the comparison could not tell which kind they were taken from.
    ASSERT_NE(w356(1), w356(29));
    ASSERT_NE(w354(50), w354(60));

    // One field the definition writes: its offset in the entry, its value, and its width in bytes.
    struct Column {
        std::uint32_t at;
        std::uint16_t value;
        std::size_t width;
    };
    struct Case {
        std::uint16_t kind;
        std::vector<Column> columns;
    };
    // Look 1, flags, words 4051 and 4070, prices, strength, capacity, own
    // seal, then class code and the three weapon words, or the shield's
    // category word "盾" at +40.
    const auto weapon = [&](std::uint16_t kind, std::int32_t buy, std::int32_t sell, std::uint8_t strength,
                            std::uint8_t capacity, std::uint8_t seal, std::uint8_t weaponClass,
                            std::uint16_t strengthKind) {
        // Prices are cast down to 16 bits because the braced list allows no narrowing; the largest
        // here, 20000, fits. No column covers +38 and +39, so these must come through unchanged.
        return Case{kind,
                    {{2, 1, 2}, {4, 0, 2}, {12, 4051, 2}, {16, 4070, 2}, {28, static_cast<std::uint16_t>(buy), 2},
                     {30, static_cast<std::uint16_t>(sell), 2}, {32, strength, 1}, {33, capacity, 1}, {34, seal, 1},
                     {35, weaponClass, 1}, {36, w354(strengthKind), 2}, {40, w356(strengthKind), 2}, {42, 0, 2}}};
    };
    const auto shield = [&](std::uint16_t kind, std::uint16_t flags, std::int32_t buy, std::int32_t sell,
                            std::uint8_t strength, std::uint8_t capacity, std::uint8_t seal,
                            std::uint16_t strengthKind) {
        // Unlike a weapon, a shield has no column for +35 or +43, so a write there fails the test.
        // The value 0x828F is stored low byte first as 8F 82, the Shift-JIS code of the category
        // word.
        return Case{kind,
                    {{2, 1, 2}, {4, flags, 2}, {12, 4051, 2}, {16, 4070, 2}, {28, static_cast<std::uint16_t>(buy), 2},
                     {30, static_cast<std::uint16_t>(sell), 2}, {32, strength, 1}, {33, capacity, 1}, {34, seal, 1},
                     {36, w354(strengthKind), 2}, {40, 0x828F, 2}, {42, 0, 1}}};
    };
    // Kinds 29 and 60 name kinds 1 and 50 as the source of their strength words; the other four
    // name themselves.
    const Case cases[] = {
        weapon(29, 400, 200, 4, 5, 0, 3, 1),     weapon(11, 6000, 2400, 15, 3, 3, 12, 11),
        weapon(26, 20000, 10000, 4, 5, 28, 10, 26), weapon(39, 3000, 1500, 14, 3, 17, 12, 39),
        shield(60, 0, 15000, 3500, 16, 3, 0, 50), shield(61, 4, 13000, 5000, 7, 5, 72, 61),
    };
    Play();
    const auto entry = [&](std::uint16_t kind) { return Block() + game::ItemDataEntryOf(kind).value().Value(); };
    std::vector<Bytes> expected;
    for (const Case& c : cases) {
        Mem().Fill(entry(c.kind) + kMarkedFrom, kMarkedUntil - kMarkedFrom, kMarker);
        Mem().Fill(entry(c.kind) + kMarkedAgainFrom, kEntryBytes - kMarkedAgainFrom, kMarker);
        // Read back after marking, so the expectation starts from what really lies in the entry
        // and only the listed columns are laid over it.
        Bytes bytes = Mem().Bytes(entry(c.kind), kEntryBytes);
        for (const Column& column : c.columns) {
            for (std::size_t k = 0; k < column.width; ++k) {
                // Splits the value low byte first: 4070 is 0x0FE6, so E6 goes to +16 and 0F to
                // +17. A column of width 1 takes the low byte only.
                bytes[column.at + k] = static_cast<std::uint8_t>(column.value >> (8 * k));
            }
        }
        expected.push_back(bytes);
    }
    // The floor start writes the definitions into the entries, so the marking and every expected
    // copy must be finished before it.
    StartFloor(6);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        SCOPED_TRACE(cases[k].kind);
        EXPECT_EQ(Mem().Bytes(entry(cases[k].kind), kEntryBytes), expected[k]);
    }
}

// A live shield of kind 61 brought in line with its definition.
TEST_F(NarakuArms, LiveRecordTakesTheDefinition) {
    Play();
    // Both values are wrong in opposite directions, 9 where 5 belongs and 1 where 7 belongs, so
    // the pass has to lower one and raise the other.
    PlaceItem(61).Set(ItemRecord::kSealCapacity, 9).Set(ItemRecord::kBaseStrength, 1);
    Pass();
    // Kept in a named buffer because the view below only refers to it and is read many times.
    const game::ObjRecordBuffer buffer = ReadRecord();
    const game::ConstObjView record(buffer);
    EXPECT_EQ(record[ItemRecord::kSealCapacity], 5);
    EXPECT_EQ(record[ItemRecord::kBaseStrength], 7);
    EXPECT_EQ(record[ItemRecord::kDefinitionValues[1]], game::ItemRecordWord354Of(61));
    EXPECT_EQ(record[ItemRecord::kOwnSealId], 72);
    EXPECT_EQ(record[ItemRecord::kDefinitionWords[0]], 1);
    EXPECT_EQ(record[ItemRecord::kFlags2], 4);
    EXPECT_EQ(record[ItemRecord::kDefinitionWords[5]], 4051);
    EXPECT_EQ(record[ItemRecord::kDefinitionWords[7]], 4070);
    EXPECT_EQ(record[ItemRecord::kPriceStep], 5);
    EXPECT_EQ(record[ItemRecord::kBuyPrice], 13000u);
    EXPECT_EQ(record[ItemRecord::kSellPrice], 5000u);
    const std::string name = "矛の盾";
    const auto text = record[ItemRecord::kOwnNameText];
    // The comparison runs over bytes, not characters, and the byte right after the name must be
    // the terminator, so no rest of a longer text may follow.
    EXPECT_EQ(std::string(text.begin(), text.begin() + name.size()), name);
    EXPECT_EQ(text[name.size()], 0);
    // In line: the next pass writes nothing.
    Pass();
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
