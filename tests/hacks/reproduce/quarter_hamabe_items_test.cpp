// The QuarterHamabe chain's item hook, each class selected as the menu
// selects it, items on the floor run through the real driver and per-object
// pass against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "quarter_hamabe_fixture.h"

namespace {

using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Tests place one item record, run a pass or a new turn over it, then read its fields and ask
// whether the record was written. A pass without a turn change exercises the new-item steps and
// those done on every call; the other edits need NextTurn.
class QuarterHamabeItems : public sim::QuarterHamabeTest {
protected:
    game::GameAddress Item() { return game.Record(kRecord); }
    template <game::GameScalar T>
    T ItemValue(game::ObjField<T> field) {
        return Mem().Get(Item() + field);
    }
    // The seal slots below the count (at most 16).
    Bytes Seals() {
        // The whole slot array is read first and then cut to the stored count. A count of 200 is
        // held to the 16 slots, so the end iterator stays inside the vector.
        const Bytes slots = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        const std::size_t count = std::min<std::size_t>(ItemValue(ItemRecord::kSealCount), slots.size());
        return Bytes(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // An identified item the pass has stamped before, lying on the floor,
    // with 8 seal slots.
    sim::ItemBuilder PlaceKnownItem(std::uint16_t kind, std::int32_t number = 0) {
        // Both stamps equal the kind, which keeps the new-item steps from running on it. The
        // builder is returned so a test can override a default, such as the flags or the capacity,
        // with a later Set.
        return PlaceItem(kind, number, ItemRecord::kFlagIdentified)
            .Set(ItemRecord::kSealCapacity, 8)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }
    // A text of the record's own areas, with its NUL.
    Bytes OwnText(std::uint16_t offset, const std::string& text) {
        // The NUL is part of the comparison, so a longer text that merely starts with the expected
        // one fails.
        Bytes bytes(text.begin(), text.end());
        bytes.push_back(0);
        EXPECT_EQ(Mem().Bytes(Item() + offset, bytes.size()), bytes);
        return bytes;
    }

    // Raised before use, so the first new turn is 11. It keeps climbing through the cases of one
    // test, which gives each call a turn number not used before.
    std::uint16_t turn_ = 10;
    std::vector<Write> NextTurn() { return NewTurn(++turn_); }
};

// ---- New items.

TEST_F(QuarterHamabeItems, NewItemsByClass) {
    // Marks the rows that make no claim about the seal capacity.
    constexpr int kKeep = -1;
    struct Case {
        Chain hack;
        std::uint16_t kind;
        int draw;
        std::uint16_t wantedKind;
        // Compared only when the kind stays. The item starts with number 7, so 7 here means the
        // number was left alone; in the rows that become 403 or 1 it is not looked at.
        std::int32_t wantedNumber;
        // Whether the hook uses up the one draw on offer; a class that leaves the kind alone must
        // not consume randomness.
        bool drawn;
        int wantedCapacity = kKeep;
    };
    constexpr Chain Q = Chain::kQuarterHamabe, H = Chain::kHard, F = Chain::kFrightNight;
    // Draws are reduced to the range first: 49 leaves 9 of 40 and still turns 389 into 403, while
    // 10 and 39 do not.
    const Case cases[] = {
        // 389 becomes 403 below 10 of 40, and gets no pot number.
        {Q, 389, 9, 403, 7, true},   {Q, 389, 49, 403, 7, true}, {Q, 389, 10, 389, 7, true},
        {H, 389, 9, 403, 7, true},   {H, 389, 39, 389, 7, true}, {F, 389, 9, 389, 7, false},
        {Q, 388, 3, 388, 4, true},   {H, 388, 5, 388, 5, true},  {F, 388, 4, 388, 4, true},
        {Q, 390, 1, 390, 3, true},   {H, 390, 2, 390, 2, true},  {F, 390, 3, 390, 3, true},
        {Q, 401, 1, 401, 3, true},   {H, 401, 3, 401, 3, true},  {F, 401, 3, 401, 2, false},
        // Staffs in QHFrightNight only.
        {F, 371, 4, 371, 0, false},  {F, 360, 5, 360, 5, true},  {F, 351, 3, 351, 3, true},
        {F, 386, 1, 386, 4, true},   {Q, 360, 5, 360, 7, false}, {H, 360, 5, 360, 7, false},
        // Kind 30 becomes 1 (the new kind's state drawn) but in QHFrightNight.
        {Q, 30, 0, 1, 7, true},      {H, 30, 0, 1, 7, true},     {F, 30, 0, 30, 7, false},
        // Seal capacities.
        {Q, 6, 0, 6, 7, false, 2},   {H, 6, 0, 6, 7, false, 4},  {F, 6, 0, 6, 7, false, 3},
        {H, 5, 0, 5, 7, false, 2},   {F, 5, 0, 5, 7, false, 5},  {F, 10, 0, 10, 7, false, 5},
        {Q, 11, 0, 11, 7, false, 2}, {H, 11, 0, 11, 7, false, 4}, {F, 50, 0, 50, 7, false, 4},
        {H, 50, 0, 50, 7, false, 4},
    };
    for (const Chain hack : kChain) {
        Play(hack);
        for (const Case& c : cases) {
            if (c.hack != hack) continue;
            SCOPED_TRACE(ChainName(hack) + " kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
            // The capacity starts at 2, so a row that wants 2 says the class does not raise it,
            // and 4 or 5 shows that it did.
            PlaceItem(c.kind, 7).Set(ItemRecord::kSealCapacity, 2);
            Pass({c.draw});
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
            if (c.wantedKind == c.kind) {
                EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantedNumber);
            }
            if (c.wantedCapacity != kKeep) {
                EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.wantedCapacity);
            }
            EXPECT_EQ(drawsLeft, c.drawn ? 0u : 1u);
            // Holds even for rows where kind, number and capacity stay the same, such as kind 360
            // in QuarterHamabe, since a new item is still stamped.
            EXPECT_TRUE(RecordWritten());
            // The second pass finds the stamps in place and must leave the record alone; otherwise
            // numbers would be drawn again on later passes.
            Pass();
            EXPECT_FALSE(RecordWritten());
        }
    }
}

// Kind 278 is made blessed (the curse taken off) in the Hard hack and
// QHFrightNight; QHFrightNight also blesses a wet scroll that was a 278.
TEST_F(QuarterHamabeItems, NewItemsMadeBlessed) {
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    struct Case {
        Chain hack;
        std::uint16_t kind;
        std::uint16_t formerKind;
        std::uint8_t wantedFlags;
    };
    const Case cases[] = {
        {Chain::kQuarterHamabe, 278, 0, kCursed},  {Chain::kHard, 278, 0, kBlessed},
        {Chain::kFrightNight, 278, 0, kBlessed},   {Chain::kHard, 226, 278, kCursed},
        {Chain::kFrightNight, 226, 278, kBlessed}, {Chain::kFrightNight, 226, 279, kCursed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " kind " + std::to_string(c.kind));
        Play(c.hack);
        // The item starts out cursed, so a blessed result also shows the curse being cleared. The
        // auxiliary value holds the kind the scroll had before; 279 is the counterexample to 278.
        PlaceItem(c.kind, 0, kCursed).Set(ItemRecord::kAuxValue, c.formerKind);
        Pass();
        // The mask keeps these two bits and ignores other flags the pass may set.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kBlessed | kCursed), c.wantedFlags);
    }
}

// A blank scroll written with 213, 225 or 223 is blank again on every call,
// in QuarterHamabe and the Hard hack.
TEST_F(QuarterHamabeItems, WrittenScrollBlankedByItsWrittenKind) {
    for (const Chain hack : kChain) {
        Play(hack);
        // 214 is the control: a written kind that no class blanks.
        for (const std::uint16_t written : {213, 225, 223, 214}) {
            SCOPED_TRACE(ChainName(hack) + " written " + std::to_string(written));
            PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, written);
            Pass();
            const bool blanked = hack != Chain::kFrightNight && written != 214;
            // Compares two truth values: the written kind must still be stored exactly when no
            // blanking is expected. The value a blanked scroll gets instead is not pinned here.
            EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind) == written, !blanked);
            EXPECT_EQ(ItemValue(ItemRecord::kKind), 215);
            EXPECT_EQ(RecordWritten(), blanked);
        }
    }
}

// ---- Turn changes.

TEST_F(QuarterHamabeItems, Kind14NamedInTheHardHacks) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack);
        // Clears the identified flag that PlaceKnownItem sets, so the naming is shown to work on
        // an unidentified item.
        PlaceKnownItem(14).Set(ItemRecord::kFlags, 0);
        Pass();
        EXPECT_FALSE(RecordWritten());
        NextTurn();
        EXPECT_EQ(RecordWritten(), hack != Chain::kQuarterHamabe);
        if (hack == Chain::kQuarterHamabe) continue;
        // The texts sit inside the record, 24 bytes apart. With two bytes per character the first
        // takes 6 * 2 + 1 = 13 bytes and ends before the second begins at 260.
        OwnText(236, "ドレイン殺し");
        OwnText(260, "どれいんごろし");
        // The address fields hold full addresses into this same record, not offsets, so they are
        // right only for the record the text was written to.
        EXPECT_EQ(ItemValue(ItemRecord::kNameTextAddress), (Item() + 236).Value());
        EXPECT_EQ(ItemValue(ItemRecord::kSecondTextAddress), (Item() + 260).Value());
        EXPECT_EQ(ItemValue(ItemRecord::kThirdTextAddress), 0u);
        // The texts and addresses are already in place, so another new turn has to find that out
        // and write nothing.
        NextTurn();
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(QuarterHamabeItems, Kind11DescribedInFrightNight) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack);
        // 0x25 has bits 0x20, 0x04 and 0x01 set. The expected 0x01 shows that the first two are
        // cleared and the last is kept.
        PlaceKnownItem(11).Set(ItemRecord::kFlags, 0).Set(ItemRecord::kFlags2, 0x25);
        NextTurn();
        const bool own = hack == Chain::kFrightNight;
        EXPECT_EQ(ItemValue(ItemRecord::kFlags2), own ? 0x01 : 0x25);
        EXPECT_EQ(RecordWritten(), own);
        if (!own) continue;
        OwnText(284, "力をこめやすく、\nたまに会心の一撃が出る。");
        EXPECT_EQ(ItemValue(ItemRecord::kThirdTextAddress), (Item() + 284).Value());
        EXPECT_EQ(ItemValue(ItemRecord::kNameTextAddress), 0u);
    }
}

// 214 becomes 331 in QHFrightNight on current floors 90-99, on a turn change.
TEST_F(QuarterHamabeItems, Kind214BecomesKind331DeepInFrightNight) {
    struct Case {
        Chain hack;
        std::uint16_t floor;
        bool changed;
    };
    // 89 and 100 lie just outside the range and 90 and 99 are its ends. The other two classes are
    // tried at 95, well inside it.
    const Case cases[] = {{Chain::kFrightNight, 90, true},  {Chain::kFrightNight, 99, true},
                          {Chain::kFrightNight, 89, false}, {Chain::kFrightNight, 100, false},
                          {Chain::kHard, 95, false},        {Chain::kQuarterHamabe, 95, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " floor " + std::to_string(c.floor));
        Play(c.hack, c.floor);
        PlaceKnownItem(214);
        // A pass without a turn change must leave the scroll as it is, even on a floor where the
        // next turn changes it.
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 214);
        NextTurn();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.changed ? 331 : 214);
        EXPECT_EQ(RecordWritten(), c.changed);
    }
}

TEST_F(QuarterHamabeItems, BraceletsRefilledFrom20) {
    for (const Chain hack : kChain) {
        Play(hack);
        for (const std::uint16_t durability : {20, 21, 0}) {
            SCOPED_TRACE(ChainName(hack) + " durability " + std::to_string(durability));
            PlaceKnownItem(100).Set(ItemRecord::kDurability, durability);
            Pass();
            EXPECT_FALSE(RecordWritten());
            NextTurn();
            // At 20 or below the durability goes to 60, so both 20 and 0 are refilled; 21 is the
            // first value left alone.
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), durability == 21 ? 21 : 60);
            EXPECT_EQ(RecordWritten(), durability != 21);
        }
    }
}

// ---- Seals of weapons and shields, on a turn change.

TEST_F(QuarterHamabeItems, SealCleanUp) {
    struct Case {
        std::string name;
        Chain hack;
        std::uint16_t kind;
        Bytes seals;
        // One entry for each new turn, in order. A replacement takes a turn of its own: {26, 2}
        // becomes {4, 2} and then {4, 32}.
        std::vector<Bytes> wantedByTurn;
        std::uint16_t capacity = 8;
        std::uint8_t count = 0;  // 0: the number of seals
    };
    constexpr Chain Q = Chain::kQuarterHamabe, H = Chain::kHard, F = Chain::kFrightNight;
    // Copies go before the capacity is applied: {7, 7, 8, 9} with capacity 2 loses the second 7,
    // leaving 7, 8, 9, and is then cut to {7, 8}. Dropping by capacity first would have left a
    // single 7.
    const Case cases[] = {
        {"weapon 20 keeps seal 5 thrice", Q, 20, {5, 5, 5}, {{5, 5, 5}}},
        {"weapon 21 keeps one seal 5", Q, 21, {5, 5}, {{5}}},
        {"weapon 18 keeps seal 23, not 5", Q, 18, {23, 23, 23, 5, 5}, {{23, 23, 23, 5}}},
        {"26 first, then 2", Q, 9, {26, 2}, {{4, 2}, {4, 32}}},
        {"2 first, then 26", Q, 9, {2, 26}, {{32, 26}, {32, 4}}},
        {"copies after a replacement wait a turn", Q, 9, {26, 7, 7}, {{4, 7, 7}, {4, 7}}},
        {"seal 45 off a weapon", Q, 9, {7, 45, 45}, {{7}}},
        {"seal 45 kept without a first seal", Q, 9, {0, 45}, {{0, 45}}},
        {"seal 45 kept on a shield", Q, 70, {7, 45}, {{7, 45}}},
        {"packing drops seals beyond the capacity", Q, 9, {7, 7, 8, 9}, {{7, 8}}, 2},
        {"a count of 200 counts 16 slots", Q, 9, {7, 8, 8}, {{7, 8}}, 8, 200},
        {"a count of 200 left alone", Q, 9, {7, 8}, {{7, 8}}, 8, 200},
        {"Hard: copies go, no replacement", H, 9, {26, 2, 26, 45}, {{26, 2}}},
        {"Hard: weapon 20 keeps seal 5", H, 20, {5, 5, 5, 7, 7}, {{5, 5, 5, 7}}},
        {"FrightNight: the first 26", F, 9, {26, 7, 7, 26, 45, 2}, {{4, 7, 7, 26, 45, 2}, {4, 7, 7, 4, 45, 2}}},
        {"FrightNight packs every turn", F, 9, {0, 7, 9, 10}, {{7, 9}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.hack);
        PlaceKnownItem(c.kind)
            .Set(ItemRecord::kSealCapacity, c.capacity)
            .Set(ItemRecord::kFlags, 0)
            .Set(ItemRecord::kSealCount, c.count != 0 ? c.count : static_cast<std::int64_t>(c.seals.size()));
        // Slots past the given seals are filled with 0, so a stored count of 200 reads known zeros
        // rather than seals from an earlier case.
        Bytes slots(game::kSealSlotCount, 0);
        std::copy(c.seals.begin(), c.seals.end(), slots.begin());
        Mem().SetBytes(Item() + ItemRecord::kSealIds.Offset(), slots);
        for (const Bytes& wanted : c.wantedByTurn) {
            const bool cleaned = wanted != c.seals || c.count != 0;
            NextTurn();
            // With nothing to clean, the count of 200 must stay as stored. Seals() would return 16
            // slots here, zeros included, so the comparison below cannot be used.
            if (c.count == 200 && wanted == c.seals) {
                EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 200);
                EXPECT_FALSE(RecordWritten());
                continue;
            }
            EXPECT_EQ(Seals(), wanted);
            if (cleaned && wanted != Bytes{0, 45} && c.kind != 70) {
                // Packed: the count is what is left, the seal bits rebuilt.
                EXPECT_EQ(ItemValue(ItemRecord::kSealCount), wanted.size());
                // The flags were set to 0 when the item was placed, so this bit can only be on if
                // the clean-up rebuilt it.
                EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagSealEffects, 0);
            }
        }
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
    }
}

// ---- Growth.

TEST_F(QuarterHamabeItems, Kind4GrowsByItsNumber) {
    struct Case {
        Chain hack;
        std::int32_t number;
        std::uint16_t kind, capacity, strength, stage;
    };
    constexpr Chain Q = Chain::kQuarterHamabe, H = Chain::kHard, F = Chain::kFrightNight;
    // From capacity 2, strength 1 and stage 0.
    const Case cases[] = {
        {Q, 14, 4, 2, 1, 0},   {H, 14, 4, 3, 15, 0},  {F, 14, 4, 3, 15, 0},  {Q, 15, 4, 4, 17, 1},
        {H, 15, 4, 4, 17, 1},  {F, 29, 4, 4, 17, 1},  {Q, 30, 21, 7, 25, 2}, {H, 30, 21, 7, 25, 2},
        {F, 30, 21, 7, 25, 2}, {Q, -5, 4, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ChainName(c.hack) + " +" + std::to_string(c.number));
        Play(c.hack);
        PlaceKnownItem(4, c.number)
            .Set(ItemRecord::kSealCapacity, 2)
            .Set(ItemRecord::kBaseStrength, 1)
            .Seals({7, 8});
        NextTurn();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacity);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), c.stage);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        EXPECT_EQ(Seals(), (Bytes{7, 8}));
        // Strength serves as the sign of a change: it starts at 1, and the rows that expect growth
        // all want another value.
        EXPECT_EQ(RecordWritten(), c.strength != 1);
        if (c.kind == 21) {
            EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
            EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagSealEffects, 0);
            // The pass stamps the new kind.
            NextTurn();
        }
        NextTurn();
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(QuarterHamabeItems, GrowthStages) {
    struct Case {
        std::string name;
        Chain hack;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t stage;
        std::uint8_t flags;
        std::uint16_t wantedKind, wantedCapacity, wantedStrength, wantedStage;
    };
    constexpr Chain Q = Chain::kQuarterHamabe, H = Chain::kHard, F = Chain::kFrightNight;
    constexpr std::uint8_t kKnown = ItemRecord::kFlagIdentified;
    // From capacity 2 and strength 1.
    const Case cases[] = {
        {"unidentified never grows", Q, 4, 40, 0, 0, 4, 2, 1, 0},
        {"unidentified never grows (Hard)", H, 1, 40, 2, 0, 1, 2, 1, 2},
        {"stage 2 kept when +N falls", Q, 1, -3, 2, kKnown, 1, 5, 7, 2},
        {"stage 1 kept when +N falls", H, 1, 0, 1, kKnown, 1, 4, 5, 1},
        {"a stored stage above 2", Q, 1, 9, 3, kKnown, 1, 2, 1, 3},
        {"a stored stage above 2 (Hard)", H, 1, 9, 3, kKnown, 1, 3, 3, 3},
        {"a stored stage above 2 (FrightNight)", F, 1, 9, 7, kKnown, 1, 3, 3, 7},
        {"a kind without a row", Q, 9, 40, 0, kKnown, 9, 2, 1, 0},
        {"kind 19 has no row in the Hard hack", H, 19, 70, 0, kKnown, 19, 2, 1, 0},
        {"kind 19 in QuarterHamabe", Q, 19, 35, 0, kKnown, 19, 4, 45, 1},
        {"Hard kind 6", H, 6, 36, 0, kKnown, 6, 9, 30, 2},
        {"FrightNight kind 6", F, 6, 36, 0, kKnown, 6, 9, 30, 2},
        {"FrightNight kind 22", F, 22, 20, 0, kKnown, 22, 10, 20, 2},
        {"kind 34 becomes 10, held to 6 and 8", Q, 34, 10, 0, kKnown, 10, 6, 8, 2},
        {"shield 46 at stage 1", Q, 46, 5, 0, kKnown, 46, 6, 5, 1},
        {"FrightNight shield 45 stays", F, 45, 8, 0, kKnown, 45, 7, 4, 2},
        {"FrightNight shield 60 held to 25", F, 60, 0, 0, kKnown, 60, 2, 25, 0},
        {"kind 10 held to 6 and 8", Q, 10, 0, 0, 0, 10, 6, 8, 0},
        {"kind 10 in FrightNight grows", F, 10, 3, 0, kKnown, 10, 6, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.hack);
        PlaceKnownItem(c.kind, c.number)
            .Set(ItemRecord::kFlags, c.flags)
            .Set(ItemRecord::kSealCapacity, 2)
            .Set(ItemRecord::kBaseStrength, 1)
            .Set(ItemRecord::kAuxValue, c.stage);
        NextTurn();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.wantedCapacity);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.wantedStrength);
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), c.wantedStage);
    }
}

// ---- The Hard hack's caps.

TEST_F(QuarterHamabeItems, HardCapsTheNumber) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::int32_t wantedHard;
    };
    // 9 is a weapon held to 40 and 70 a shield held to 30, each also tried exactly at its limit,
    // where no write may follow. Bracelet 100 has no cap and keeps 45.
    const Case cases[] = {{9, 45, 40}, {9, 40, 40}, {70, 35, 30}, {70, 30, 30}, {100, 45, 45}};
    for (const Chain hack : kChain) {
        Play(hack);
        for (const Case& c : cases) {
            SCOPED_TRACE(ChainName(hack) + " kind " + std::to_string(c.kind) + " +" + std::to_string(c.number));
            // 50 is above the refill limit of 20, so bracelet 100 is not refilled and its record
            // stays unwritten.
            PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kDurability, 50);
            NextTurn();
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), hack == Chain::kHard ? c.wantedHard : c.number);
            EXPECT_EQ(RecordWritten(), hack == Chain::kHard && c.wantedHard != c.number);
        }
    }
}

// A floor of settled items writes nothing, on a new turn or not.
TEST_F(QuarterHamabeItems, SettledItemsWriteNothing) {
    for (const Chain hack : kChain) {
        SCOPED_TRACE(ChainName(hack));
        Play(hack);
        // +16 with stage 0 stored is not settled yet: the first new turn still has to raise it to
        // stage 1.
        PlaceKnownItem(4, 16).Seals({7, 8}).Set(ItemRecord::kAuxValue, 0);
        // Durability 30 is above the refill limit. This item and the next carry no stamps, so the
        // first pass treats them as new.
        game.Item(301).Kind(100).At(5, 4).PlaceState(ItemRecord::kPlaceState16).Set(ItemRecord::kDurability, 30);
        game.Item(302).Kind(360).Number(4).At(6, 4).PlaceState(ItemRecord::kPlaceState16);
        // These three runs let growth and stamping finish, so that later writes would have to come
        // from items that are already settled.
        NextTurn();
        Pass();
        NextTurn();
        const auto written = [&] { return RecordWritten(300) || RecordWritten(301) || RecordWritten(302); };
        // A tick without a turn change is checked first, then one with it, because the two run
        // different steps of the hook.
        DriverTick();
        EXPECT_FALSE(written());
        NextTurn();
        EXPECT_FALSE(written());
    }
}

}  // namespace
