/*
 * Tests the functions that read and change item records, the sprite fields of the ext record
 * beside them, and the queries over equipped items. Most record tests are tables: a case builds a
 * buffer for one item kind, prepares some fields, calls one function and compares the result.
 * Where a function writes, the whole buffer is compared with a patched copy, so a write to an
 * unlisted byte fails just like a wrong value. The equipment tests take another path: they put
 * addresses into the shared snapshot, and the queries read the records behind those addresses from
 * the attached game.
 */
#include "game/records/item_fields.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_record.h"
#include "support/attached_game.h"
#include "support/item_buffer.h"

using namespace game;

namespace {

// One byte of a record after an operation.
using ByteAt = std::pair<std::uint32_t, std::uint8_t>;

// One row of a setter table. The return value and the written bytes are stated separately because
// they can disagree: sealing capacity 20 on a stored 16 returns true yet writes nothing.
struct FieldCase {
    const char* name;
    std::uint16_t kind;
    // May be left empty, in which case the operation runs on the buffer as ItemBuffer made it.
    std::function<void(ObjView)> setup;
    std::function<bool(ObjView)> op;
    bool changed;
    // Counted from the state after setup, so a byte that setup already gave its final value is not
    // listed.
    std::vector<ByteAt> bytes;  // every byte that differs afterwards
};

// The operation gets a view of the buffer, so its writes land in r, while expected is an
// independent copy that only the listed bytes alter.
void RunFieldCases(const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        ObjRecordBuffer r = sim::ItemBuffer(c.kind);
        // Calling an empty std::function throws, so rows without a setup have to be skipped here.
        if (c.setup) c.setup(r);
        // The copy has to come after setup and before the operation; taken earlier, the prepared
        // fields would show up as differences.
        ObjRecordBuffer expected = r;
        for (const auto& [offset, value] : c.bytes) expected[offset] = value;
        EXPECT_EQ(c.op(r), c.changed);
        EXPECT_EQ(r, expected);
    }
}

// Builds a setup that stores one value in one field. It captures by value because the returned
// function runs long after this call has ended.
template <typename T>
std::function<void(ObjView)> With(ObjField<T> field, std::int64_t value) {
    return [field, value](ObjView item) { item.Set(field, value); };
}

TEST(ItemFields, BlessCurseTransitions) {
    // The three states share bit 0x01, which SetIdentified sets elsewhere in these tests. Cursed
    // adds 0x04 and blessed adds 0x40, so a change of state must swap those two bits and leave
    // 0x01 alone: 0x41 to cursed gives 0x05, not 0x04.
    constexpr std::uint8_t kPlain = 0x01, kCursed = 0x05, kBlessed = 0x41;
    struct Case {
        std::uint8_t before;
        BlessCurse state;
        std::uint8_t after;
        bool changed;
    };
    // Covers the nine moves between the states, with false expected when the item is already in
    // the requested one. The last two rows pass numbers that are none of the three states, 8 and
    // 0x44, and expect no write, even though 0x44 contains both state bits.
    const Case cases[] = {
        {kBlessed, BlessCurse::kCursed, kCursed, true},   {kBlessed, BlessCurse::kBlessed, kBlessed, false},
        {kBlessed, BlessCurse::kPlain, kPlain, true},     {kCursed, BlessCurse::kPlain, kPlain, true},
        {kCursed, BlessCurse::kBlessed, kBlessed, true},  {kCursed, BlessCurse::kCursed, kCursed, false},
        {kPlain, BlessCurse::kCursed, kCursed, true},     {kPlain, BlessCurse::kBlessed, kBlessed, true},
        {kPlain, BlessCurse::kPlain, kPlain, false},      {kPlain, static_cast<BlessCurse>(8), kPlain, false},
        {kCursed, static_cast<BlessCurse>(0x44), kCursed, false},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer r = sim::ItemBuffer(5);
        // Offset 97 is the byte behind ItemRecord::kFlags, as the flag rows of FieldSetters show.
        r[97] = c.before;
        ObjRecordBuffer expected = r;
        expected[97] = c.after;
        // The casts to int make the message print numbers; a std::uint8_t would be streamed as a
        // character.
        EXPECT_EQ(SetBlessCurseState(r, c.state), c.changed) << int(c.before) << " " << int(c.state);
        EXPECT_EQ(r, expected) << int(c.before) << " " << int(c.state);
    }
}

// Multi-byte fields are stored low byte first, so strength 300, which is 0x012C, appears as 0x2C
// at 348 and 0x01 at 349. A row lists only bytes that change: raising 0 to 12 touches 406 alone.
TEST(ItemFields, FieldSetters) {
    // Rows worth knowing before changing a setter: seal capacity can only go down, stops at 0 and
    // replaces just the low byte, so 0x0104 set to 6 becomes 0x0106. ClearRecordByteBits subtracts
    // the mask once a bit of it is set, so 0x04 with mask 0x06 ends at 0 instead of wrapping.
    // RefreshRingDurability lifts a bracelet at 20 to 60 but leaves one at 21. kKeepPrice leaves
    // that price field untouched.
    RunFieldCases({
        {"base strength", 5, {}, [](ObjView i) { return SetItemBaseStrength(i, 300); }, true, {{348, 0x2C}, {349, 0x01}}},
        {"base strength unchanged", 5, With(ItemRecord::kBaseStrength, 300),
         [](ObjView i) { return SetItemBaseStrength(i, 300); }, false, {}},
        {"seal capacity 20 on 16: stays 16, reports the difference", 5, With(ItemRecord::kSealCapacity, 16),
         [](ObjView i) { return SetSealCapacity(i, 20); }, true, {}},
        {"seal capacity 16 on 16", 5, With(ItemRecord::kSealCapacity, 16),
         [](ObjView i) { return SetSealCapacity(i, 16); }, false, {}},
        {"seal capacity 5 on 16", 5, With(ItemRecord::kSealCapacity, 16),
         [](ObjView i) { return SetSealCapacity(i, 5); }, true, {{350, 5}}},
        {"seal capacity below 0 stores 0", 5, With(ItemRecord::kSealCapacity, 4),
         [](ObjView i) { return SetSealCapacity(i, -3); }, true, {{350, 0}}},
        {"seal capacity keeps the high byte", 5, With(ItemRecord::kSealCapacity, 0x0104),
         [](ObjView i) { return SetSealCapacity(i, 6); }, true, {{350, 6}}},
        {"durability", 5, {}, [](ObjView i) { return SetItemDurability(i, 0x1234); }, true, {{404, 0x34}, {405, 0x12}}},
        {"durability lowered", 5, With(ItemRecord::kDurability, 7),
         [](ObjView i) { return LowerItemDurability(i, 3); }, true, {{404, 3}}},
        {"durability not raised", 5, With(ItemRecord::kDurability, 7),
         [](ObjView i) { return LowerItemDurability(i, 9); }, false, {}},
        {"aux value", 90, {}, [](ObjView i) { return SetItemAuxValue(i, 12); }, true, {{406, 12}}},
        {"aux value lowered", 90, With(ItemRecord::kAuxValue, 12),
         [](ObjView i) { return LowerItemAuxValue(i, 11); }, true, {{406, 11}}},
        {"aux value same", 90, With(ItemRecord::kAuxValue, 12),
         [](ObjView i) { return SetItemAuxValue(i, 12) || LowerItemAuxValue(i, 12); }, false, {}},
        {"worn bracelet refreshed", 90, With(ItemRecord::kDurability, 20),
         [](ObjView i) { return RefreshRingDurability(i); }, true, {{404, 60}}},
        {"bracelet above 20 kept", 90, With(ItemRecord::kDurability, 21),
         [](ObjView i) { return RefreshRingDurability(i); }, false, {}},
        {"weapon durability kept", 5, With(ItemRecord::kDurability, 3),
         [](ObjView i) { return RefreshRingDurability(i); }, false, {}},
        {"look", 5, {}, [](ObjView i) { return SetItemLook(i, 7); }, true, {{448, 7}}},
        {"water jar with water", 399, With(ItemRecord::kDurability, 3),
         [](ObjView i) { return UpdateWaterJarLook(i); }, true, {{448, 9}}},
        {"empty water jar", 399, With(ItemRecord::kLook, 9),
         [](ObjView i) { return UpdateWaterJarLook(i); }, true, {{448, 8}}},
        {"other pot", 390, With(ItemRecord::kDurability, 3),
         [](ObjView i) { return UpdateWaterJarLook(i); }, false, {}},
        {"identified", 5, With(ItemRecord::kFlags, 0x40), [](ObjView i) { return SetIdentified(i); }, true, {{97, 0x41}}},
        {"already identified", 5, With(ItemRecord::kFlags, 0x41), [](ObjView i) { return SetIdentified(i); }, false, {}},
        {"unidentified", 5, With(ItemRecord::kFlags, 0x45), [](ObjView i) { return SetUnidentified(i); }, true,
         {{97, 0x44}}},
        {"already unidentified", 5, With(ItemRecord::kFlags, 0x44), [](ObjView i) { return SetUnidentified(i); },
         false, {}},
        {"clear curse bit", 5, With(ItemRecord::kFlags, 0x05),
         [](ObjView i) { return ClearRecordByteBits(i, ItemRecord::kFlags, 0x04); }, true, {{97, 0x01}}},
        {"curse bit not set", 5, With(ItemRecord::kFlags, 0x01),
         [](ObjView i) { return ClearRecordByteBits(i, ItemRecord::kFlags, 0x04); }, false, {}},
        {"mask subtracted, not below 0", 5, With(ItemRecord::kFlags, 0x04),
         [](ObjView i) { return ClearRecordByteBits(i, ItemRecord::kFlags, 0x06); }, true, {{97, 0x00}}},
        {"mark and identify", 5, With(ItemRecord::kFlags, 0x04),
         [](ObjView i) { return SetItemMarkAndIdentify(i); }, true, {{97, 0x01}, {448, 19}, {450, 0x40}}},
        {"bit 0x20 of +450", 5, With(ItemRecord::kFlags2, 0x0100),
         [](ObjView i) { return SetItemBit20Of450(i); }, true, {{450, 0x20}}},
        {"bit 0x04 of +450", 5, {}, [](ObjView i) { return SetItemBit04Of450(i); }, true, {{450, 0x04}}},
        {"clear bit 0x20 of +450", 5, With(ItemRecord::kFlags2, 0x0124),
         [](ObjView i) { return ClearItemBit20Of450(i); }, true, {{450, 0x04}}},
        {"clear bit 0x04 of +450", 5, With(ItemRecord::kFlags2, 0x0124),
         [](ObjView i) { return ClearItemBit04Of450(i) && !ClearItemBit04Of450(i); }, true, {{450, 0x20}}},
        {"buy price only", 5, With(ItemRecord::kSellPrice, 9),
         [](ObjView i) { return SetItemPrices(i, 0x10203, kKeepPrice, kKeepPrice); }, true,
         {{128, 0x03}, {129, 0x02}, {130, 0x01}}},
        {"all kept", 5, {}, [](ObjView i) { return SetItemPrices(i, kKeepPrice, kKeepPrice, kKeepPrice); }, false, {}},
        {"prices as stored", 5, With(ItemRecord::kPriceStep, 20),
         [](ObjView i) { return SetItemPrices(i, 0, 0, 20); }, false, {}},
        {"sell price and step", 5, {}, [](ObjView i) { return SetItemPrices(i, kKeepPrice, 300, 25); }, true,
         {{132, 0x2C}, {133, 0x01}, {346, 25}}},
    });
}

// The results are random, so only the inclusive bounds are checked, over 200 draws. The test does
// not require that either end of a range is reached.
TEST(ItemFields, RandomRingCounters) {
    for (int i = 0; i < 200; ++i) {
        const int aux = RandomRingCounter(RingCounter::kAux);
        const int durability = RandomRingCounter(RingCounter::kDurability);
        EXPECT_TRUE(aux >= 5 && aux <= 14) << aux;
        EXPECT_TRUE(durability >= 25 && durability <= 35) << durability;
    }
}

// A unit of the item's number adds buy / (100 / step) in whole-number division. With step 30, 100
// / 30 is 3 and 1000 / 3 is 333, so number 2 gives 1666. Step 200 makes the divisor 0 and must add
// nothing. Weapons and shields ignore the stored step, here 77, and use 5 and 10 percent.
TEST(ItemFields, ItemPriceOf) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint32_t buy;
        std::int32_t number;
        std::uint16_t step;
        std::uint8_t flags;
        // Needs 64 bits: the large-price row expects 100 times 0xFFFFFFFF.
        std::int64_t price;
    };
    // Blessing multiplies by 11/10 and a curse by 9/10, applied last and truncated: 25 * 7 is 175,
    // and cursed it becomes 157. A total below 0 becomes 0, as with 1000 - 30 * 50. In the row
    // with INT32_MAX the product still fits in 64 bits, but times 11 it would not, so the expected
    // price is limited to INT64_MAX / 11 before the factor is applied.
    const Case cases[] = {
        {"weapon: 5 percent a unit", 5, 1000, 3, 77, 0, 1150},
        {"shield: 10 percent a unit", 50, 1000, 2, 77, 0, 1200},
        {"bracelet: its own step", 90, 1000, 1, 25, 0, 1250},
        {"step 30: 100 / 30 is 3", 90, 1000, 2, 30, 0, 1000 + 333 * 2},
        {"step 100", 90, 1000, 2, 100, 0, 3000},
        {"step 0 adds nothing", 90, 1000, 5, 0, 0, 1000},
        {"step 200 adds nothing", 90, 1000, 5, 200, 0, 1000},
        {"step 200 blessed", 90, 1000, 5, 200, 0x40, 1100},
        {"thrown: price per piece", 130, 20, 15, 10, 0, 300},
        {"thrown blessed", 130, 20, 15, 10, 0x41, 330},
        {"thrown cursed", 140, 25, 7, 10, 0x05, 157},
        {"blessed", 5, 1000, 0, 0, 0x40, 1100},
        {"cursed truncates", 5, 1001, 0, 0, 0x04, 900},
        {"negative becomes 0", 5, 1000, -30, 0, 0, 0},
        {"no buy price", 90, 0, 5, 20, 0x40, 0},
        {"large price", 566, 0xFFFFFFFF, 99, 100, 0, 0xFFFFFFFFLL * 100},
        {"hostile number, blessed", 130, 0xFFFFFFFF, INT32_MAX, 0, 0x40, INT64_MAX / 11 * 11 / 10},
        {"hostile negative number", 130, 0xFFFFFFFF, INT32_MIN, 0, 0x44, 0},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer r = sim::ItemBuffer(c.kind);
        const ObjView item(r);
        item.Set(ItemRecord::kBuyPrice, c.buy);
        item.Set(ItemRecord::kNumber, c.number);
        item.Set(ItemRecord::kPriceStep, c.step);
        item.Set(ItemRecord::kFlags, c.flags);
        EXPECT_EQ(ItemPriceOf(r), c.price) << c.name;
    }
}

// An item counts as unchanged when its stamp equals its kind, or when its copy explains the
// present kind. Which copies do so depends on the kind: a rice ball accepts 146 and 155 but not
// 156, grass 178 accepts 162 but not 161, and scroll 200 accepts 200.
TEST(ItemFields, IsNewOrChangedItem) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint16_t stamp;
        std::uint16_t copy;
        std::uint8_t place;
        bool expected;
    };
    // Some rows exist as pairs. Scroll 200 with its own kind as copy is unchanged, while weapon 5
    // with copy 5 is still new. Wet scroll 226 goes by the copy, so a stamp of 200 without a copy
    // does not help it. Rice ball 148 is new at place state 16 but not at 0.
    const Case cases[] = {
        {"rice ball 154 from a rice ball", 154, 0, 146, 16, false},
        {"rice ball 154 unstamped", 154, 0, 0, 16, true},
        {"rice ball 150 from a rice ball", 150, 0, 155, 16, false},
        {"rice ball 150 from grass", 150, 0, 156, 16, true},
        {"wet scroll without copy", 226, 0, 0, 16, true},
        {"wet scroll with copy", 226, 0, 200, 16, false},
        {"wet scroll stamped, no copy", 226, 200, 0, 16, true},
        {"stamped, same kind", 300, 300, 0, 16, false},
        {"stamped, other kind", 300, 299, 300, 16, true},
        {"scroll whose copy is its kind", 200, 0, 200, 16, false},
        {"scroll whose copy differs", 200, 0, 201, 16, true},
        {"grass 178 from 162", 178, 0, 162, 16, false},
        {"grass 178 from elsewhere", 178, 0, 161, 16, true},
        {"rice ball 148 in place state 0", 148, 0, 0, 0, false},
        {"rice ball 148 on the floor", 148, 0, 0, 16, true},
        {"weapon unstamped", 5, 0, 5, 16, true},
    };
    // Both stamps must give the same answers, each from its own pair of fields; only the pair
    // under test is filled in.
    for (const KindStamp stamp : {KindStamp::kFirst, KindStamp::kSecond}) {
        for (const Case& c : cases) {
            ObjRecordBuffer r = sim::ItemBuffer(c.kind);
            const ObjView item(r);
            item.Set(KindStampField(stamp), c.stamp);
            item.Set(KindStampCopyOffset(stamp), c.copy);
            item.Set(ItemRecord::kPlaceState, c.place);
            EXPECT_EQ(IsNewOrChangedItem(r, stamp), c.expected) << c.name << " stamp " << int(stamp);
        }
    }
}

// A stamp is written together with its copy: the first at 148 and 492, the second at 150 and 494.
// Wet scroll 226 is stamped with the former kind held in its aux value, 200 here, instead of 226.
// StampItemKindOnce leaves a nonzero stamp alone, and stamps a wet scroll only if the copy already
// equals that former kind. The rows for StampItemKind return true themselves, so they test the
// bytes alone.
TEST(ItemFields, KindStamps) {
    RunFieldCases({
        {"first stamp", 0x123, {}, [](ObjView i) { StampItemKind(i, KindStamp::kFirst); return true; }, true,
         {{148, 0x23}, {149, 0x01}, {492, 0x23}, {493, 0x01}}},
        {"second stamp of a wet scroll: its former kind", 226, With(ItemRecord::kAuxValue, 200),
         [](ObjView i) { StampItemKind(i, KindStamp::kSecond); return true; }, true, {{150, 200}, {494, 200}}},
        {"once: unstamped", 0x123, {}, [](ObjView i) { return StampItemKindOnce(i, KindStamp::kSecond); }, true,
         {{150, 0x23}, {151, 0x01}, {494, 0x23}, {495, 0x01}}},
        {"once: already stamped", 0x123, With(ItemRecord::kKindStamp, 7),
         [](ObjView i) { return StampItemKindOnce(i, KindStamp::kFirst); }, false, {}},
        {"once: wet scroll whose copy is its former kind", 226,
         [](ObjView i) { i.Set(ItemRecord::kAuxValue, 200); i.Set(ItemRecord::kKindStampCopy, 200); },
         [](ObjView i) { return StampItemKindOnce(i, KindStamp::kFirst); }, true, {{148, 200}}},
        {"once: wet scroll of another copy", 226, With(ItemRecord::kAuxValue, 200),
         [](ObjView i) { return StampItemKindOnce(i, KindStamp::kFirst); }, false, {}},
    });
}

// IsState16Item wants place state 16 exactly, since 80 is refused although it contains the bit
// 0x10. Kinds 565, 566, 568 and 569 are refused even at 16, while their neighbours 564, 567 and
// 570 pass. HasKindStampCopy depends only on a nonzero copy.
TEST(ItemFields, RecordTests) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t place;
        std::uint16_t copy;
        bool state16, stampCopy;
    };
    const Case cases[] = {
        {5, 16, 0, true, false},    {5, 80, 5, false, true},    {564, 16, 1, true, true}, {565, 16, 0, false, false},
        {566, 16, 0, false, false}, {567, 16, 0, true, false},  {568, 16, 0, false, false},
        {569, 16, 0, false, false}, {570, 16, 0, true, false},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer r = sim::ItemBuffer(c.kind);
        ObjView(r).Set(ItemRecord::kPlaceState, c.place);
        ObjView(r).Set(ItemRecord::kKindStampCopy, c.copy);
        EXPECT_EQ(IsState16Item(r), c.state16) << c.kind;
        EXPECT_EQ(HasKindStampCopy(r), c.stampCopy) << c.kind;
    }
}

// Base for the expected sprite addresses; offset 140, for example, gives 0x00A0108C.
constexpr std::uint32_t kSpriteTable = 0x00A01000;

// The table address is stored in the ext record itself, because SetObjExtSprite is given no other
// source for it.
ObjExtBuffer Ext() {
    ObjExtBuffer ext{};
    ObjExtView(ext).Set(ObjExtRecord::kSpriteTable, kSpriteTable);
    return ext;
}

// Builds the 16 bytes expected at offset 196: the sprite address and the address 8 below it, twice
// over, low byte first. 0x00A0108C gives 8C 10 A0 00, then 84 10 A0 00, and the same eight bytes
// again.
std::vector<std::uint8_t> Sprites(std::uint32_t sprite) {
    std::vector<std::uint8_t> bytes;
    for (const std::uint32_t a : {sprite, sprite - 8, sprite, sprite - 8}) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(a >> (8 * i)));
    }
    return bytes;
}

TEST(ItemFields, SetObjExtSprite) {
    struct Case {
        std::uint16_t code;
        std::uint32_t offset;
    };
    // The nonzero offsets here are each 8 more than a multiple of 44, such as 140 = 3 * 44 + 8.
    // Codes 8 and 13 resolve to the table address itself.
    const Case cases[] = {{0, 140}, {4, 536}, {9, 316}, {14, 1152}, {263, 404}, {2062, 1064}, {8, 0}, {13, 0}};
    for (const Case& c : cases) {
        ObjExtBuffer ext = Ext();
        ObjExtBuffer expected = ext;
        const std::vector<std::uint8_t> sprites = Sprites(kSpriteTable + c.offset);
        std::copy(sprites.begin(), sprites.end(), expected.begin() + 196);
        // The result names the part of the ext record that changed, so a repeated call with the
        // same code has to return 0.
        EXPECT_EQ(SetObjExtSprite(ext, c.code), WriteBack::kSprites) << c.code;
        EXPECT_EQ(ext, expected) << c.code;
        // Already pointing there: nothing changes.
        EXPECT_EQ(SetObjExtSprite(ext, c.code), 0u) << c.code;
        EXPECT_EQ(ext, expected) << c.code;
    }
}

// The sprite is updated at place states 16 and 80 and left alone at 0 and 32. The class normally
// selects it, with an unknown class such as 99 falling back to the offset of code 0. The kind can
// override this: 580 gets a sprite although class 10 normally keeps the old one, and 569 gets none
// although class 4 has one.
TEST(ItemFields, UpdateItemSprite) {
    struct Case {
        const char* name;
        std::uint16_t kind;
        std::uint8_t place;
        std::uint16_t spriteClass;
        // The marker has to be negative because 0 is a real offset, as codes 8 and 13 show in the
        // previous test.
        int offset;  // -1: nothing changes
    };
    const Case cases[] = {
        {"class 4", 5, 16, 4, 316},          {"class 24", 5, 80, 24, 1196},
        {"class 1", 5, 16, 1, 184},          {"class 21", 5, 16, 21, 1064},
        {"class 10 keeps its sprite", 5, 16, 10, -1},
        {"unknown class takes code 0", 5, 16, 99, 140},
        {"trap item", 580, 16, 10, 580},     {"kind 569", 569, 16, 4, -1},
        {"in the inventory", 5, 0, 4, -1},   {"held", 5, 32, 4, -1},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer r = sim::ItemBuffer(c.kind);
        ObjView(r).Set(ItemRecord::kPlaceState, c.place);
        ObjView(r).Set(ItemRecord::kSpriteClass, c.spriteClass);
        ObjExtBuffer ext = Ext();
        ObjExtBuffer expected = ext;
        if (c.offset >= 0) {
            const std::vector<std::uint8_t> sprites = Sprites(kSpriteTable + static_cast<std::uint32_t>(c.offset));
            std::copy(sprites.begin(), sprites.end(), expected.begin() + 196);
        }
        // The item record is input only; the update may write to the ext record and nowhere else.
        const ObjRecordBuffer before = r;
        EXPECT_EQ(UpdateItemSprite(r, ext), c.offset >= 0 ? WriteBack::kSprites : 0u) << c.name;
        EXPECT_EQ(ext, expected) << c.name;
        EXPECT_EQ(r, before) << c.name;
    }
}

// Fixture for the equipped-item queries, which take no record argument and find their items
// through the snapshot.
class Equipment : public sim::AttachedGameTest {
protected:
    // Changes only the address held in the snapshot, not the item in the game. A default
    // GameAddress empties the slot.
    void Equip(EquipSlot slot, GameAddress address) {
        TheGameSnapshot().equippedItems[static_cast<std::size_t>(slot)] = address;
    }
};

// Starts with only a weapon, then fills more slots. An empty list is fully equipped but contains
// nothing equipped, so the two list queries answer it differently.
TEST_F(Equipment, QueriesFollowTheSnapshotsAddresses) {
    Equip(EquipSlot::kWeapon, game.Item(300).Kind(9).Address());
    EXPECT_EQ(EquippedWeaponKind(), 9);
    EXPECT_EQ(EquippedShieldKind(), 0);
    EXPECT_FALSE(AreAllKindsEquipped({9, 60}));
    EXPECT_TRUE(AreAllKindsEquipped({9}));
    EXPECT_TRUE(AreAllKindsEquipped({}));
    EXPECT_FALSE(AreAllKindsEquipped({0}));
    EXPECT_TRUE(IsAnyKindEquipped({60, 9}));
    EXPECT_FALSE(IsAnyKindEquipped({60, 90}));
    EXPECT_FALSE(IsAnyKindEquipped({}));
    // Empty slots hold kind 0, which no list finds.
    EXPECT_FALSE(IsAnyKindEquipped({0}));

    // Kind 9 now sits in both the weapon slot and kSlot5. As kSlot5 is outside the first four, the
    // two counts below must differ, 1 against 2.
    Equip(EquipSlot::kShield, game.Item(301).Kind(60).Address());
    Equip(EquipSlot::kSlot3, game.Item(302).Kind(90).Address());
    Equip(EquipSlot::kSlot5, game.Item(303).Kind(9).Address());
    EXPECT_TRUE(AreAllKindsEquipped({9, 60}));
    EXPECT_TRUE(AreAllKindsEquipped({60, 9, 90}));
    EXPECT_TRUE(IsAnyKindEquipped({90, 200}));
    EXPECT_EQ(EquippedKind(EquipSlot::kSlot2), 0);
    EXPECT_EQ(EquippedSlot3Kind(), 90);
    EXPECT_EQ(EquippedKind(EquipSlot::kSlot5), 9);
    EXPECT_EQ(CountEquippedKind(9, EquipSlots::kFirstFour), 1);
    EXPECT_EQ(CountEquippedKind(9, EquipSlots::kAll), 2);
    EXPECT_EQ(CountEquippedKind(0, EquipSlots::kAll), 0);
    // Without the weapon, kind 9 is still in the last slot.
    Equip(EquipSlot::kWeapon, GameAddress{});
    EXPECT_TRUE(IsAnyKindEquipped({9}));
    // The weapon goes back in so that the 0 expected after CloseHandle comes from the closed
    // handle and not from an empty slot.
    Equip(EquipSlot::kWeapon, game.Item(300).Kind(9).Address());

    // Without the game nothing is read.
    CloseHandle();
    EXPECT_EQ(EquippedWeaponKind(), 0);
    EXPECT_FALSE(AreAllKindsEquipped({9}));
}

// An address must be the start of an item record before its kind is read. The three tried here are
// 4 bytes into a record, in the work area and in the static region.
TEST_F(Equipment, AnAddressThatIsNotARecordIsNotFollowed) {
    // Kind 9 where +336 of each address would find it.
    const GameAddress inside = game.Item(300).Kind(7).Address() + 4;
    // Planting a 9 makes the outcomes distinguishable: following the raw address would give 9,
    // rounding it down to the record would give 7, and only refusing it gives the expected 0.
    Mem().Set(inside + ItemRecord::kKind, 9);
    const GameAddress workArea = game.WorkArea() + 0x200;
    Mem().Set(workArea + ItemRecord::kKind, 9);
    const GameAddress outside{sim::kStaticRegion};
    Mem().Set(outside + ItemRecord::kKind, 9);
    for (const GameAddress address : {inside, workArea, outside}) {
        Equip(EquipSlot::kWeapon, address);
        EXPECT_EQ(EquippedWeaponKind(), 0) << std::hex << address.Value();
        EXPECT_FALSE(AreAllKindsEquipped({9})) << std::hex << address.Value();
        EXPECT_FALSE(IsAnyKindEquipped({9})) << std::hex << address.Value();
    }
}

}  // namespace
