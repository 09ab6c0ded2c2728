// The Freezer classes' refrigerator pot, item hook and set-up against the
// simulated game, through the selection, the driver and the per-object pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "items/original_item_kairo.h"
#include "../reproduce/ura_hakuja_hack_fixture.h"

namespace {

using game::ItemRecord;

// Drives the two Freezer hacks through simulated passes, turn changes and floor starts, then
// compares the item records, registrations and block bytes that result. A shared fixture template
// places items, queues the random draws a pass may take and reads the records back; each hack
// derives its own fixture from it, so the same helpers check both against different tables. Draws
// are taken in order, which is why the pot's draw is put first. Whole-record tests build or
// snapshot their expected record before the pass, because the pass edits the game's copy.
constexpr std::uint32_t kContent = 330;
constexpr std::uint16_t kPotKind = 403;
constexpr std::uint16_t kWaterJar = 399;

// The order of the seals counts: shield 50 with 60, 66, 89 becomes 89 under Freezer, while 66, 60,
// 89 leaves it unchanged.
struct SealCase {
    std::uint16_t kind;
    std::vector<std::uint8_t> seals;
    std::uint16_t into;  // 0: unchanged
};

// The base class depends on Hack, so its members are found here only through this-> or Base;
// dropping the qualifier stops the template from compiling.
template <typename Hack>
class FreezerSetupTest : public sim::UraHakujaHackTest<Hack> {
protected:
    using Base = sim::UraHakujaHackTest<Hack>;
    void SetUp() override { this->Play(5); }
    // The option lives in a context that outlasts the fixture, so a test that ends with it on
    // would otherwise change the tests after it.
    void TearDown() override { hack::TheHackContext().OptionRing = false; }

    // A known pot at kRecord holding one known item of `kind` at kContent.
    void PotWith(std::uint16_t kind, std::uint8_t flags = 0) {
        const std::uint16_t category = this->GameItemDefinition(kind).itemClass;
        // The flags are replaced as a whole, so the content carries just what the caller gives. By
        // default it is not identified, and an identified flag seen afterwards comes from the
        // pass.
        this->PlaceKnownItem(kind, 0, kContent).PlaceState(32).Set(ItemRecord::kFlags, flags).Set(
            ItemRecord::kCategory, category);
        this->PlaceKnownItem(kPotKind, 2).Contents({this->game.Record(kContent)});
    }
    // One pass with `draw` first; the content's record afterwards.
    game::ObjRecordBuffer ChillWith(std::uint16_t kind, int draw, std::vector<int> more = {}) {
        PotWith(kind);
        // The choice of the new kind takes the first draw; the rest of the list serves whatever
        // the change itself draws, such as the jar's amount in Freezer2.
        more.insert(more.begin(), draw);
        this->Pass(more);
        return this->ReadRecord(kContent);
    }
    // Each unequipped item with its seals through one pass.
    void ExpectConversions(const std::vector<SealCase>& cases) {
        for (const SealCase& c : cases) {
            // Each case lays a new item of number 3 on the same record, so a conversion does not
            // carry over into the next case.
            this->PlaceKnownItem(c.kind, 3);
            this->SetSeals(c.seals);
            this->Pass();
            const game::ObjRecordBuffer record = this->ReadRecord();
            const game::ConstObjView item(record);
            EXPECT_EQ(item[ItemRecord::kKind], c.into == 0 ? c.kind : c.into) << c.kind << " " << c.seals.size();
            if (c.into != 0) {
                // Only a converted item must come out identified; for an unchanged one the flags
                // are not looked at.
                EXPECT_NE(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, 0) << c.into;
            }
        }
    }
    // A rename on a turn change: the texts given (empty: the game's kept),
    // and the values (0: unchanged from 3, 2, 100 and 50).
    struct RenameCase {
        std::uint16_t kind;
        std::string name, second, third;
        // Since 0 stands for the placed value, a row cannot expect a real 0 in these four fields.
        std::uint16_t strength = 0;
        std::uint16_t capacity = 0;
        std::uint32_t buy = 0, sell = 0;
    };
    void ExpectRenames(const std::vector<RenameCase>& cases) {
        // A rename needs a turn change, so every row gets a turn number of its own: 11 for the
        // first, 12 for the second and so on.
        std::uint16_t turns = 11;
        for (const RenameCase& c : cases) {
            SCOPED_TRACE(c.kind);
            this->PlaceKnownItem(c.kind)
                .Set(ItemRecord::kBaseStrength, 3)
                .Set(ItemRecord::kSealCapacity, 2)
                .Set(ItemRecord::kBuyPrice, 100)
                .Set(ItemRecord::kSellPrice, 50);
            this->NewTurn(turns++);
            const game::ObjRecordBuffer record = this->ReadRecord();
            const game::ConstObjView item(record);
            // A text given by the hack lies inside the item's own record, and the address field
            // must hold the item's game address plus that area's offset. An empty wanted text
            // means the address stays 0. The area is auto so that one lambda serves all three text
            // fields.
            const auto text = [&](game::ObjField<std::uint32_t> address, auto area, const std::string& wanted) {
                if (wanted.empty()) {
                    EXPECT_EQ(item[address], 0u) << address.Offset();
                    return;
                }
                EXPECT_EQ(item[address], this->Item().Value() + area.Offset());
                // The text is read up to its terminating zero, so leftover bytes directly behind a
                // shorter name would show as a mismatch.
                EXPECT_EQ(std::string(reinterpret_cast<const char*>(&record[area.Offset()])), wanted);
            };
            text(ItemRecord::kNameTextAddress, ItemRecord::kOwnNameText, c.name);
            text(ItemRecord::kSecondTextAddress, ItemRecord::kOwnSecondText, c.second);
            text(ItemRecord::kThirdTextAddress, ItemRecord::kOwnThirdText, c.third);
            EXPECT_EQ(item[ItemRecord::kBaseStrength], c.strength == 0 ? 3 : c.strength);
            EXPECT_EQ(item[ItemRecord::kSealCapacity], c.capacity == 0 ? 2 : c.capacity);
            EXPECT_EQ(item[ItemRecord::kBuyPrice], c.buy == 0 ? 100u : c.buy);
            EXPECT_EQ(item[ItemRecord::kSellPrice], c.sell == 0 ? 50u : c.sell);
        }
    }
    // Pot and content are placed anew on each call, so calls in a loop can be reordered freely.
    std::uint16_t KindAfter(std::uint16_t kind, int draw) {
        const game::ObjRecordBuffer record = ChillWith(kind, draw);
        return game::ConstObjView(record)[ItemRecord::kKind];
    }
};

// The offsets where two records differ, for a readable failure.
std::vector<std::size_t> DifferingOffsets(const game::ObjRecordBuffer& a, const game::ObjRecordBuffer& b) {
    std::vector<std::size_t> offsets;
    // The loop is bounded by the first record alone, so the second must be at least as long. Equal
    // records give an empty list.
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k] != b[k]) offsets.push_back(k);
    }
    return offsets;
}

// A plain class rather than a template, so TEST_F can name it and its tests can call the inherited
// helpers without this->.
class FreezerTest : public FreezerSetupTest<hacks::VeyraHackFreezer> {};
class Freezer2Test : public FreezerSetupTest<hacks::VeyraHackFreezer2> {};

// The 32-entry table by the low five bits of the draw.
TEST_F(FreezerTest, PotDrawsTheTableByTheLowFiveBits) {
    // Entries 0-15 are 175 and 16-19 are 59; 31 and 76 take two each, 101 sits at 24, 89 at 25,
    // and the jar fills 26-31, which makes 32.
    std::vector<std::uint16_t> table(16, 175);
    table.insert(table.end(), 4, 59);
    table.insert(table.end(), {31, 31, 76, 76, 101, 89});
    table.insert(table.end(), 6, kWaterJar);
    for (int low = 0; low < 32; ++low) {
        // Adding 160, five times 32, touches only the higher bits, so draw 186 must choose the
        // same kind as 26.
        EXPECT_EQ(KindAfter(160, low + 32 * 5), table[static_cast<std::size_t>(low)]) << low;
    }
}

TEST_F(Freezer2Test, PotDrawsByWeightOnBothSidesOfEveryBoundary) {
    struct Case {
        int draw;
        std::uint16_t kind;
    };
    // The first and last draw of each range are tried. The widths are 128, 32, 16, 16, 8, 4, 2, 1,
    // 1 and 48, together 256, so the draw counts by its low byte: 511 gives 255 and lands in the
    // jar's range.
    const Case cases[] = {{0, 175},   {127, 175}, {128, 59},  {159, 59},  {160, 31},  {175, 31},
                          {176, 76},  {191, 76},  {192, 196}, {199, 196}, {200, 101}, {203, 101},
                          {204, 89},  {205, 89},  {206, 99},  {207, 103}, {208, kWaterJar}, {255 + 256, kWaterJar}};
    for (const Case& c : cases) EXPECT_EQ(KindAfter(160, c.draw), c.kind) << c.draw;
}

TEST_F(FreezerTest, WaterJarFromThePotHoldsSixAndShowsFilled) {
    // 26 is the first jar entry of the table. No further draw is queued, as Freezer's amount is a
    // fixed 6.
    const game::ObjRecordBuffer record = ChillWith(kWaterJar - 1, 26);
    const game::ConstObjView jar(record);
    EXPECT_EQ(jar[ItemRecord::kKind], kWaterJar);
    EXPECT_EQ(jar[ItemRecord::kDurability], 6);
    EXPECT_EQ(jar[ItemRecord::kNumber], 0);
    EXPECT_EQ(jar[ItemRecord::kLook], ItemRecord::kLookWaterJarFilled);
    // The stamp has to fit the new kind, or the jar would still count as a new or changed item.
    EXPECT_FALSE(game::IsNewOrChangedItem(jar, game::KindStamp::kFirst));
}

TEST_F(Freezer2Test, WaterJarAmountIsDrawnModulo48) {
    // Remainders 0-15 give 3, 16-27 give 4, 28-39 give 5 and 40-47 give 6; 48 wraps to 0 and gives
    // 3 again.
    const std::pair<int, std::uint16_t> cases[] = {{0, 3},  {15, 3}, {16, 4}, {27, 4}, {28, 5},
                                                   {39, 5}, {40, 6}, {47, 6}, {48, 3}};
    for (const auto& [draw, amount] : cases) {
        // A change of kind may draw too; every later draw is the same.
        const game::ObjRecordBuffer record = ChillWith(398, 208, {draw, draw, draw, draw});
        EXPECT_EQ(game::ConstObjView(record)[ItemRecord::kDurability], amount) << draw;
    }
}

TEST_F(Freezer2Test, AnOutputKindIsNeitherChangedNorWritten) {
    PotWith(59);
    const game::ObjRecordBuffer before = ReadRecord(kContent);
    // Draw 0 would turn content such as kind 160 into 175, so an untouched record shows that kind
    // 59 is skipped and not merely redrawn as itself.
    Pass({0});
    EXPECT_EQ(ReadRecord(kContent), before);
    EXPECT_FALSE(RecordWritten(kContent));
}

TEST_F(FreezerTest, BlessedAndCursedLosesOnlyTheBlessing) {
    PotWith(50, ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed);
    // The draw is 176, whose low five bits are 16, the first entry for 59.
    Pass({5 * 32 + 16});  // shield 59, no change of category
    const game::ObjRecordBuffer record = ReadRecord(kContent);
    const game::ConstObjView item(record);
    ASSERT_EQ(item[ItemRecord::kKind], 59);
    constexpr std::uint8_t kWatched =
        ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified;
    // The content was placed without the identified flag, so the pass must have added it while
    // taking the blessing and keeping the curse.
    EXPECT_EQ(item[ItemRecord::kFlags] & kWatched,
              ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified);
    EXPECT_EQ(item[ItemRecord::kNumber], 0);
}

// The changed content's whole record as the rule makes it; the content of
// an output kind and the pot are neither changed nor written. The custom
// kinds' records hold their definitions from a first pass.
TEST_F(FreezerTest, PotContentsAreWrittenAsWholeRecords) {
    constexpr std::uint32_t kCold = kContent + 1;
    const auto content = [&](std::uint16_t kind, std::uint32_t index, std::uint8_t flags) {
        PlaceKnownItem(kind, 4, index).PlaceState(32).Set(ItemRecord::kFlags, flags).Set(
            ItemRecord::kCategory, GameItemDefinition(kind).itemClass);
    };
    content(175, kCold, 0);
    PlaceKnownItem(kPotKind, 2);
    // This pass settles the pot and the 175 beforehand; otherwise their definitions would be
    // written in the measured pass and the not-written checks below would fail.
    Pass();
    content(160, kContent, ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed);
    game.Item(kRecord).Contents({game.Record(kContent), game.Record(kCold)});
    // The snapshots are taken once the contents are linked, so the pot's list of contents is part
    // of what must stay the same.
    const game::ObjRecordBuffer pot = ReadRecord();
    const game::ObjRecordBuffer cold = ReadRecord(kCold);
    game::ObjRecordBuffer jar = ReadRecord(kContent);
    const std::vector<int> later(4, 7);
    // The kind change is rehearsed on a copy with the same four draws the real pass gets after its
    // first, so anything drawn during the change comes out alike in both records.
    RunDrawing(later, [&] { ASSERT_TRUE(game::ChangeItemKind(game::ObjView(jar), kWaterJar)); });
    const game::ObjView expected(jar);
    expected.Set(ItemRecord::kDurability, 6);
    expected.Set(ItemRecord::kNumber, 0);
    expected.Set(ItemRecord::kLook, ItemRecord::kLookWaterJarFilled);
    // The content was both blessed and cursed, so the curse stays in the expected flags.
    expected.Set(ItemRecord::kFlags, (expected[ItemRecord::kFlags] | ItemRecord::kFlagIdentified) &
                                         ~ItemRecord::kFlagBlessed);
    game::StampItemKind(expected, game::KindStamp::kFirst);

    // 26 picks the jar; the sevens behind it are those used in the rehearsal.
    std::vector<int> draws{26};
    draws.insert(draws.end(), later.begin(), later.end());
    Pass(draws);
    EXPECT_EQ(DifferingOffsets(ReadRecord(kContent), jar), std::vector<std::size_t>{});
    EXPECT_EQ(DifferingOffsets(ReadRecord(kCold), cold), std::vector<std::size_t>{});
    EXPECT_FALSE(RecordWritten(kCold));
    EXPECT_EQ(DifferingOffsets(ReadRecord(), pot), std::vector<std::size_t>{});
    EXPECT_FALSE(RecordWritten());
}

// A new pot's whole record: its number 3-6, stamped, nothing else changed
// (its definition from a first pass as a known pot).
TEST_F(FreezerTest, NewPotRecord) {
    // The number is 3 plus the draw modulo 4: draw 6 leaves 2 and gives 5.
    for (const auto& [draw, number] : {std::pair{0, 3}, std::pair{3, 6}, std::pair{6, 5}}) {
        PlaceKnownItem(kPotKind, 9);
        Pass();
        // Clearing both copies of the stamp makes the settled pot count as new again, while its
        // definition stays in place. Its old number 9 lies outside 3-6, so a missed write shows.
        game.Item(kRecord).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
        game::ObjRecordBuffer expected = ReadRecord();
        game::ObjView(expected).Set(ItemRecord::kNumber, number);
        game::StampItemKind(game::ObjView(expected), game::KindStamp::kFirst);
        Pass({draw});
        EXPECT_EQ(DifferingOffsets(ReadRecord(), expected), std::vector<std::size_t>{}) << draw;
    }
}

// ---- The item hook.

TEST_F(FreezerTest, RenamesOnlyOnATurnChange) {
    // Kind 101 has a rename row, so the plain pass writing nothing shows that the turn change is
    // what triggers it.
    PlaceKnownItem(101);
    Pass();
    EXPECT_FALSE(RecordWritten());
    NewTurn(11);
    const game::ObjRecordBuffer record = ReadRecord();
    const std::string name(reinterpret_cast<const char*>(&record[ItemRecord::kOwnNameText.Offset()]));
    EXPECT_EQ(name, "凍らずの腕輪");
    EXPECT_EQ(game::ConstObjView(record)[ItemRecord::kNameTextAddress],
              Item().Value() + ItemRecord::kOwnNameText.Offset());
}

// Every rename with its values; Freezer leaves Freezer2's own kinds alone.
TEST_F(FreezerTest, RenameRowsWithTheirValues) {
    // The numbers behind the texts are strength, capacity, buying and selling price. Kind 196
    // needs its two zeros to reach the prices, and they leave strength and capacity as placed.
    ExpectRenames({
        {59, "凍土の盾", "とうどのたて", "", 7, 6},
        {89, "凍死の腕輪", "", ""},
        {101, "凍らずの腕輪", "こおらずのうでわ", "氷状態を防ぐ。"},
        {160, "あったか草", "あったかそう", ""},
        {178, "激アツ草", "げきあつそう", ""},
        {181, "あったか草", "あったかそう", ""},
        {196, "大寒波の巻物", "だいかんぱのまきもの", "部屋内の敵が氷状態になる。", 0, 0, 1200, 361},
        {kWaterJar, "液体窒素の壺", "えきたいちっそのつぼ", ""},
        {150, "", "", ""},
        {99, "", "", ""},
        {103, "", "", ""},
    });
}

TEST_F(Freezer2Test, RenameRowsWithItsOwnKinds) {
    ExpectRenames({
        {59, "凍土の盾", "とうどのたて", "", 7, 6},
        {196, "大寒波の巻物", "だいかんぱのまきもの", "部屋内の敵が氷状態になる。", 0, 0, 1200, 361},
        {150, "冷凍おにぎり", "れいとうおにぎり", "焼けばおいしいが、そのままだと歯が折れる。"},
        {99, "凍ぞくの腕輪", "", ""},
        {103, "パ凍れ！プキンの腕輪", "", ""},
    });
}

TEST_F(FreezerTest, SealsConvertUnequippedWeaponsAndShields) {
    // Count, base kind and order all matter: six seals of 37 turn weapon 3 into 15 but five do
    // not, and the set that turns 31 into 16 does nothing on 3.
    ExpectConversions({
                                 {3, {37, 37, 37, 37, 37, 37}, 15},
                                 {3, {37, 37, 37, 37, 37}, 0},
                                 {31, {20, 3, 44, 42}, 16},
                                 {3, {20, 3, 44, 42}, 0},
                                 {50, {81, 81, 81, 81, 81, 81}, 74},
                                 {50, {60, 66, 85, 12, 7}, 101},
                                 {50, {60, 66, 74}, 101},
                                 {50, {60, 66, 89}, 89},
                                 {50, {66, 60, 89}, 0},
                                 {50, {74, 66}, 0},
                             });
}

TEST_F(Freezer2Test, SealsConvertByItsOwnRows) {
    // Four seals of 37 are enough on weapon 35 but not on 3, and the pair 74, 66, which Freezer
    // ignores, makes 567 here.
    ExpectConversions({
                                 {3, {46, 46, 46}, 31},
                                 {35, {37, 37, 37, 37}, 15},
                                 {3, {37, 37, 37, 37}, 0},
                                 {50, {89, 89, 89}, 76},
                                 {50, {74, 66}, 567},
                                 {50, {85, 66, 7}, 567},
                             });
}

TEST_F(FreezerTest, AnEquippedWeaponConvertsOnlyOnceTakenOff) {
    sim::WearKinds(game, {3});
    const std::uint32_t weapon = 400;
    SetSeals({37, 37, 37, 37, 37, 37}, weapon);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind, weapon), 3);
    EXPECT_EQ(HeldSeals(weapon), (std::vector<std::uint8_t>{37, 37, 37, 37, 37, 37}));
    sim::WearKinds(game, {});
    game.Item(weapon).Kind(3);
    // Kind and seals are given again as they were, so being worn is the only difference between
    // the two passes.
    SetSeals({37, 37, 37, 37, 37, 37}, weapon);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind, weapon), 15);
}

TEST_F(FreezerTest, NewBraceletLosesBit08UnlessOptionRing) {
    for (const bool ring : {false, true}) {
        hack::TheHackContext().OptionRing = ring;
        PlaceItem(90, 0, ItemRecord::kFlagCorrosionProof);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagCorrosionProof,
                  ring ? ItemRecord::kFlagCorrosionProof : 0)
            << ring;
    }
}

TEST_F(Freezer2Test, NewPotHoldsThreeOrFour) {
    // The number is 3 plus the draw modulo 2, so draw 2 is back at 3.
    for (const auto& [draw, number] : {std::pair{0, 3}, std::pair{1, 4}, std::pair{2, 3}}) {
        PlaceItem(kPotKind, 9);
        Pass({draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), number) << draw;
    }
}

// ---- Set-up.

TEST_F(FreezerTest, InitRegistersTheElevenItemsInOrder) {
    std::vector<std::uint16_t> kinds;
    for (const auto& entry : Hack().OriginalItems()) kinds.push_back(entry.itemKind);
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{15, 31, 16, 35, 74, 76, kPotKind, 175, 375, 360, 607}));
    // typeid on the dereferenced pointer compares the object's dynamic type, so a class derived
    // from the expected one would fail.
    EXPECT_EQ(typeid(*Hack().OriginalItems().back().item), typeid(items::OriginalItemKairoKairo));
    EXPECT_EQ(Hack().TokushuGouseiRows().size(), 3u);
    EXPECT_EQ(Hack().TokushuGouseiEntries().size(), 3u);
}

TEST_F(Freezer2Test, RegistersItsOwnCircuitAndTwoMoreSealRows) {
    EXPECT_EQ(typeid(*Hack().OriginalItems().back().item), typeid(items::OriginalItemKairoKairo2));
    // The size is asserted, not just expected, because the lines below index the fifth row.
    ASSERT_EQ(Hack().TokushuGouseiRows().size(), 5u);
    EXPECT_EQ(Hack().TokushuGouseiRows()[4].material, 569);
    EXPECT_EQ(Hack().TokushuGouseiRows()[4].shieldSeals[0], 95);
}

TEST_F(FreezerTest, FloorStartWritesTheTrapAndItemTexts) {
    StartFloor(6);
    const auto bytes = [&](std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(Block() + offset, count);
    };
    // The lengths below rely on literals encoded with two bytes per character: four characters
    // make 8 bytes here and eleven make 22 further down. A three-byte encoding such as UTF-8 would
    // fail both comparisons.
    const std::string gas = "凍結ガス";
    EXPECT_EQ(bytes(0x8954E, 8), std::vector<std::uint8_t>(gas.begin(), gas.end()));
    EXPECT_EQ(bytes(0x8C231, 1), std::vector<std::uint8_t>{62});
    EXPECT_EQ(bytes(0x8C235, 1), std::vector<std::uint8_t>{0});
    EXPECT_EQ(bytes(0x35D71, 2), (std::vector<std::uint8_t>{0x60, 0x47}));
    const std::string freezes = "敵を凍らせることがある";
    EXPECT_EQ(bytes(0x66D8D, 22), std::vector<std::uint8_t>(freezes.begin(), freezes.end()));
}

}  // namespace
