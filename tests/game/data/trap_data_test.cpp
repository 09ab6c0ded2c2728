/*
 * Checks the table of trap data, the trap objects filled from it, and the edits made to it in the
 * game. TrapData::Pristine finds the record of a kind, and its offset is the base for the expected
 * reads and writes. Object tests work on local buffers and check the returned mask, which tells
 * the caller whether anything has to be written back. Tests of game edits look at the write log
 * instead. A kind without a record gives zero, an empty text or no write.
 */
#include "game/data/trap_data.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/memory/patch_writers.h"
#include "game/data/data_block_reads.h"
#include "game/records/obj_record.h"
#include "game/records/trap_record.h"
#include "support/attached_game.h"
#include "support/synthetic_trapdata.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;
using TrapDataTest = sim::AttachedGameTest;

constexpr std::uint32_t kTrapDataModule = 0x89260;
// Exclusive end of the area in which every record and its name must lie.
constexpr std::uint32_t kTrapDataModuleEnd = 0x89260 + 1184;

// Dereferences without a check, so the kind must have a record: 0 to 39.
std::uint32_t RecordOf(std::uint16_t kind) { return TrapData::Pristine(kind)->record.Value(); }

TEST_F(TrapDataTest, ReadsEveryKindOfTheTable) {
    for (std::uint16_t kind = 0; kind < TrapData::kKindCount; ++kind) {
        const std::optional<TrapData> data = TrapData::Pristine(kind);
        ASSERT_TRUE(data) << kind;
        EXPECT_EQ(data->kind, kind);
        const int values[] = {data->value0, data->value1, data->value2, data->value3, data->value4, data->value5};
        for (int v = 0; v < 6; ++v) EXPECT_EQ(values[v], sim::SyntheticTrapValue(kind, v)) << kind << " value " << v;
        EXPECT_EQ(data->name, sim::SyntheticTrapName(kind));
        const std::uint32_t record = data->record.Value();
        EXPECT_GE(record, kTrapDataModule);
        // Strictly less, which leaves at least one byte inside the area for the NUL behind the
        // name.
        EXPECT_LT(record + 12 + data->name.size(), kTrapDataModuleEnd);
        // The name starts 12 bytes into the record, and the reference counts from 561088. The area
        // begins at 561760 and is 1184 bytes long, so references lie between 684 and 1856 and fit
        // in 12 bits.
        EXPECT_EQ(data->nameReference, static_cast<std::uint16_t>(record + 12 - 561088));
    }
    EXPECT_FALSE(TrapData::Pristine(40));
    // Later tests use kind 2 as one that has a record and a name but a zero value1.
    EXPECT_EQ(TrapData::Pristine(2)->value1, 0);

    // A copy that ends inside a record, or before the table, gives nothing.
    const std::span<const std::uint8_t> block = PristineMasterBlock();
    // Only six bytes of the record remain, and a partly filled result must not come back.
    EXPECT_FALSE(TrapData::Read(39, block.first(RecordOf(39) + 6)));
    EXPECT_FALSE(TrapData::Read(0, block.first(0x89301)));
    // A name that runs to the end of the copy stops there.
    EXPECT_EQ(TrapData::Read(39, block.first(RecordOf(39) + 14))->name, sim::SyntheticTrapName(39).substr(0, 2));
}

TEST_F(TrapDataTest, NamesByKind) {
    struct Case {
        std::uint16_t kind;
        bool named;
        bool placed;
    };
    // Having a name is not enough to be placed: kinds 0, 3, 22 and 24 have one, yet
    // TrapNameOfPlacedKind returns an empty text for them.
    const Case cases[] = {{0, true, false},  {3, true, false},   {4, true, true},     {21, true, true},
                          {22, true, false}, {24, true, false},  {39, true, true},    {40, false, false},
                          {0xFFFF, false, false}};
    for (const Case& c : cases) {
        const std::string name = c.named ? sim::SyntheticTrapName(c.kind) : "";
        EXPECT_EQ(TrapNameOf(c.kind), name) << c.kind;
        EXPECT_EQ(TrapNameLengthOf(c.kind), static_cast<int>(name.size())) << c.kind;
        EXPECT_EQ(TrapNameOfPlacedKind(c.kind), c.placed ? name : "") << c.kind;
    }
    EXPECT_EQ(TrapNameLengthOf(10), 6);  // two Shift-JIS characters and two digits
}

TEST_F(TrapDataTest, NameOffsetAndValuesOnlyForKindsWithValue1) {
    EXPECT_EQ(TrapNameOffsetOf(5), DataOffset{RecordOf(5) + 12});
    // The offset can be passed on as it is to GetOriginalDataString, since both count from the
    // start of the master block.
    EXPECT_EQ(GetOriginalDataString(TrapNameOffsetOf(5)), sim::SyntheticTrapName(5));
    // Kind 2 has a record and a name, but its value1 is 0, so it gets no name offset.
    EXPECT_TRUE(TrapNameOffsetOf(2).IsZero());
    EXPECT_TRUE(TrapNameOffsetOf(9).IsZero());
    EXPECT_TRUE(TrapNameOffsetOf(40).IsZero());

    EXPECT_EQ(TrapFirstValueOf(5), 105);
    EXPECT_EQ(TrapSecondValueOf(5), 205);
    // The first value does not depend on value1: kind 2 still gives 102 although its second value
    // is 0.
    EXPECT_EQ(TrapFirstValueOf(2), 102);
    EXPECT_EQ(TrapSecondValueOf(2), 0);
    EXPECT_EQ(TrapFirstValueOf(40), 0);
    EXPECT_EQ(TrapSecondValueOf(40), 0);
}

TEST(TrapKind, OfItemKind) {
    // Item kinds 571 to 605 map to itemKind - 566, so 605 gives 39. Everything outside falls back
    // to 4, including 606, which would otherwise give 40, a kind without a record.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {
        {571, 5}, {572, 6}, {605, 39}, {570, 4}, {606, 4}, {0, 4}, {0xFFFF, 4},
    };
    for (const auto& [itemKind, trapKind] : cases) EXPECT_EQ(TrapKindOfItemKind(itemKind), trapKind) << itemKind;
}

TEST(TrapTable, Entries) {
    // Valid indexes are 0 to 99; below and above them the result is 0.
    const std::pair<int, int> cases[] = {{0, 30}, {3, 31}, {17, 39}, {50, 59}, {98, 88}, {99, 88}, {-1, 0}, {100, 0}};
    for (const auto& [index, value] : cases) EXPECT_EQ(TrapTableValueAt(index), value) << index;
}

// Zeroed storage for one trap object. Record() and Extension() build a new view over the same
// buffers at each call, so what one view writes the next one sees, and a copy of the struct serves
// as a snapshot for comparison.
struct TrapObject {
    ObjRecordBuffer record{};
    ObjExtBuffer extension{};
    ObjView Record() { return ObjView(record); }
    ObjExtView Extension() { return ObjExtView(extension); }
};

TEST(TrapObjectFlags, SetObjectShownFlags) {
    struct Case {
        const char* name;
        std::uint32_t extAddress;
        std::uint8_t state, placeState, extByte0;
        std::uint8_t expectedPlaceState, expectedExtByte0;
        WriteBackMask mask;
    };
    // A non-zero mask means that at least one byte changed. In the first case 0x80 is added to the
    // place state and the low bit is kept, 0x01 to 0x81. With extension address 0 the extension is
    // left alone, and its unset byte does not count as a change.
    const Case cases[] = {
        {"fresh", 0x1000, 0, 0x01, 0, 0x81, 1, WriteBack::kTrapObject},
        {"already shown", 0x1000, 1, 0x81, 1, 0x81, 1, 0},
        {"only the extension", 0x1000, 1, 0x80, 0, 0x80, 1, WriteBack::kTrapObject},
        {"no extension", 0, 1, 0x80, 0, 0x80, 0, 0},
    };
    for (const Case& c : cases) {
        TrapObject trap;
        trap.Record().Set(ObjRecord::kExtAddress, c.extAddress);
        trap.Record().Set(ObjRecord::kState, c.state);
        trap.Record().Set(ObjRecord::kPlaceState, c.placeState);
        trap.Extension().Set(TrapRecord::kExtShown, c.extByte0);
        EXPECT_EQ(SetObjectShownFlags(trap.Record(), trap.Extension()), c.mask) << c.name;
        // Each case ends with state 1, whether it started at 0 or was set already.
        EXPECT_EQ(trap.Record()[ObjRecord::kState], 1) << c.name;
        EXPECT_EQ(trap.Record()[ObjRecord::kPlaceState], c.expectedPlaceState) << c.name;
        EXPECT_EQ(trap.Extension()[TrapRecord::kExtShown], c.expectedExtByte0) << c.name;
    }
}

TEST_F(TrapDataTest, ApplyTrapDataToObjectKeepsTheHigh4BitsOfTheNameWord) {
    const std::uint16_t reference = TrapData::Pristine(5)->nameReference;
    // The reference may use only the low 12 bits. A larger one would run into the high 4 bits that
    // must survive, and the sums expected below would no longer describe the result.
    ASSERT_LT(reference, 0x1000);
    // The second number is the first with its low 12 bits cleared: 0xA123 keeps 0xA000, and the
    // reference is added to that.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {
        {0xA123, 0xA000}, {0x5FFF, 0x5000}, {0x0FFF, 0x0000}, {0xF000, 0xF000}};
    for (const auto& [before, high] : cases) {
        TrapObject trap;
        trap.Record().Set(TrapRecord::kNameWord, before);
        ApplyTrapDataToObject(trap.Record(), trap.Extension(), 5, HiddenTrap::kKeep);
        EXPECT_EQ(trap.Record()[TrapRecord::kNameWord], high + reference) << before;
    }
}

TEST_F(TrapDataTest, ApplyTrapDataToObjectCopiesTheKindsData) {
    TrapObject trap;
    // Filler unlike any byte of the copied values, so that an overwritten byte shows up as a
    // difference in the count below.
    trap.record.fill(0xEE);
    trap.Record().Set(TrapRecord::kNameWord, 0xA123);
    TrapObject before = trap;
    ASSERT_EQ(ApplyTrapDataToObject(trap.Record(), trap.Extension(), 5, HiddenTrap::kReveal), WriteBack::kTrapObject);

    const std::uint16_t reference = TrapData::Pristine(5)->nameReference;
    ASSERT_LT(reference, 0x1000);
    EXPECT_EQ(trap.Record()[TrapRecord::kNameWord], 0xA000 + reference);
    EXPECT_EQ(trap.Record()[ObjRecord::kKind], 5);
    EXPECT_EQ(trap.Record()[TrapRecord::kValue0], 105);
    EXPECT_EQ(trap.Record()[TrapRecord::kValue5], 505);
    EXPECT_EQ(trap.Record()[TrapRecord::kValue1], 205);
    EXPECT_EQ(trap.Extension()[TrapRecord::kExtValue0A], 105);
    EXPECT_EQ(trap.Extension()[TrapRecord::kExtValue0B], 105);
    // Nothing else: the bytes named above are the only ones that differ.
    int changedRecordBytes = 0;
    for (std::size_t k = 0; k < trap.record.size(); ++k) changedRecordBytes += trap.record[k] != before.record[k];
    // Five words of two bytes: name word, kind and the values 0, 1 and 5. The count works only
    // while both bytes of each word differ from what was there before, so keep that in mind when
    // changing the synthetic values.
    EXPECT_EQ(changedRecordBytes, 2 + 2 + 2 + 2 + 2);
    int changedExtBytes = 0;
    for (std::size_t k = 0; k < trap.extension.size(); ++k) changedExtBytes += trap.extension[k] != before.extension[k];
    // The extension started zeroed, and 105 sets one non-zero byte in each of its two places.
    EXPECT_EQ(changedExtBytes, 2);
}

TEST_F(TrapDataTest, ApplyTrapDataToObjectRevealsHiddenKindsUnlessKept) {
    for (const HiddenTrap hidden : {HiddenTrap::kReveal, HiddenTrap::kKeep}) {
        TrapObject trap;
        // Non-zero, so that the object counts as having an extension; with 0 the shown byte there
        // would stay unset.
        trap.Record().Set(ObjRecord::kExtAddress, 0x1000);
        // The mask is the same for both modes, because the kind's data is copied even when the
        // trap stays hidden.
        EXPECT_EQ(ApplyTrapDataToObject(trap.Record(), trap.Extension(), sim::kHiddenTrapKind, hidden),
                  WriteBack::kTrapObject);
        const bool revealed = hidden == HiddenTrap::kReveal;
        EXPECT_EQ(trap.Record()[ObjRecord::kSubState], revealed ? 7 : 0);
        EXPECT_EQ(trap.Record()[ObjRecord::kState], revealed ? 1 : 0);
        EXPECT_EQ(trap.Record()[ObjRecord::kPlaceState], revealed ? 0x80 : 0);
        EXPECT_EQ(trap.Extension()[TrapRecord::kExtShown], revealed ? 1 : 0);
    }
    // A kind that is not hidden is never revealed.
    TrapObject trap;
    ApplyTrapDataToObject(trap.Record(), trap.Extension(), 5, HiddenTrap::kReveal);
    EXPECT_EQ(trap.Record()[ObjRecord::kSubState], 0);
    EXPECT_EQ(trap.Record()[ObjRecord::kPlaceState], 0);
}

TEST_F(TrapDataTest, KindsWithoutDataChangeNothing) {
    for (const std::uint16_t kind : {std::uint16_t{2}, std::uint16_t{9}, std::uint16_t{40}, std::uint16_t{0xFFFF}}) {
        TrapObject trap;
        // With a non-zero filler, code that wrongly cleared a field would be noticed as well.
        trap.record.fill(0x5A);
        trap.extension.fill(0x5A);
        const TrapObject before = trap;
        // A mask of 0 tells the caller that there is nothing to write back. Kind 2 belongs here
        // although it has a record, because its value1 is 0; 40 and 0xFFFF have no record at all.
        EXPECT_EQ(ApplyTrapDataToObject(trap.Record(), trap.Extension(), kind, HiddenTrap::kReveal), 0u) << kind;
        EXPECT_EQ(SetTrapObjectValue1(trap.Record(), kind), 0u) << kind;
        EXPECT_EQ(trap.record, before.record) << kind;
        EXPECT_EQ(trap.extension, before.extension) << kind;
    }
}

TEST_F(TrapDataTest, SetTrapObjectValue1) {
    TrapObject trap;
    EXPECT_EQ(SetTrapObjectValue1(trap.Record(), 12), WriteBack::kTrapObject);
    EXPECT_EQ(trap.Record()[TrapRecord::kValue1], 212);
    // Only value1 is set; the other values of the kind are not copied along.
    EXPECT_EQ(trap.Record()[TrapRecord::kValue0], 0);
}

TEST_F(TrapDataTest, ValueAtReadsTheCopyOrTheGame) {
    const std::span<const std::uint8_t> block = PristineMasterBlock();
    struct Case {
        std::uint16_t kind;
        std::uint16_t fieldOffset;
        int size;
        int expected;
    };
    // Values come back unsigned: the word at 6 is 65530 and not -6. Four bytes at 0 join value 105
    // and value 205 into 105 + 205 * 65536 = 13434985. Widths 0 and 3 give 0.
    const Case cases[] = {
        {5, 2, 2, 205}, {5, 2, 1, 205}, {5, 0, 4, 105 + (205 << 16)}, {5, 6, 2, 0xFFFA},
        {5, 2, 3, 0},   {5, 2, 0, 0},   {40, 0, 2, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrapDataValueAt(c.kind, block, c.fieldOffset, c.size), c.expected) << c.kind << "+" << c.fieldOffset;
    }
    // Outside the copy.
    EXPECT_EQ(TrapDataValueAt(5, block.first(RecordOf(5) + 3), 2, 2), 0);

    // From the game, at base + the record offset: one read of the width.
    Mem().SetU16(Block() + RecordOf(5) + 2, 777);
    const int reads = game.Proc().readCalls;
    EXPECT_EQ(TrapDataValueAt(5, DataOffset{2}, 2), 777);
    EXPECT_EQ(game.Proc().readCalls, reads + 1);
    EXPECT_EQ(TrapDataValueAt(5, DataOffset{2}, 3), 0);
    EXPECT_EQ(TrapDataValueAt(40, DataOffset{2}, 2), 0);
    EXPECT_EQ(TrapDataValueAt(5, DataOffset{949696}, 2), 0);  // past the block
}

TEST_F(TrapDataTest, FieldGroupWritesKinds11To15) {
    // Naming kind 11 writes the same field in all five records, 11 to 15, in ascending order and
    // with one write for each.
    SetTrapDataFieldGroup(11, 10, 100);
    std::vector<Write> expected;
    for (std::uint16_t kind = 11; kind <= 15; ++kind) expected.push_back({RecordOf(kind) + 10, {100, 0}});
    EXPECT_EQ(BlockWrites(), expected);
    for (std::uint16_t kind = 11; kind <= 15; ++kind) EXPECT_EQ(Mem().U16(Block() + RecordOf(kind) + 10), 100);

    game.ClearWriteLog();
    // Kind 12 belongs to the group, but naming it changes its own record only. The group write is
    // tied to kind 11.
    SetTrapDataFieldGroup(12, 0, 0x1234);
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{RecordOf(12), {0x34, 0x12}}}));

    game.ClearWriteLog();
    SetTrapDataFieldGroup(40, 0, 1);
    SetTrapDataField(40, 0, 1);
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(TrapDataTest, SetTrapDataTextWritesItsNul) {
    SetTrapDataText(5, TrapData::kNameOffset, "ABC");
    SetTrapDataText(6, 2, "");
    SetTrapDataText(40, 12, "X");
    // An empty text still writes one byte, its NUL, and the text may go to an offset other than
    // the name's. The third call leaves no write, since kind 40 has no record to address.
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{RecordOf(5) + 12, {'A', 'B', 'C', 0}}, {RecordOf(6) + 2, {0}}}));
}

TEST_F(TrapDataTest, NothingWithoutTheGame) {
    // Closing the handle cuts off both directions: edits are dropped without a write, and reads
    // from the game give 0.
    CloseHandle();
    SetTrapDataField(5, 0, 1);
    SetTrapDataText(5, 12, "A");
    EXPECT_EQ(TrapDataValueAt(5, DataOffset{0}, 2), 0);
    EXPECT_TRUE(game.WriteLog().empty());
    // Pristine reads need no game.
    EXPECT_EQ(TrapFirstValueOf(5), 105);
}

}  // namespace
