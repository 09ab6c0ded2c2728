/*
 * Exercises an item definition on its own, then against a simulated game, and finally through the
 * hack's per-object pass. A definition is a set of maps keyed by record offset or text id; writing
 * it patches a record buffer and returns a mask that is nonzero when the buffer has to go back.
 * The middle group calls the item directly and sets the shared snapshot and hack context by hand,
 * since the equipment state and the worn check depend on them. The last group places records in
 * the game, registers items with a hack and runs its object update inside a tick, so registration
 * order and the declared reach of a hook decide which item meets which record.
 */
#include "items/original_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

using namespace game;
using items::EquipState;
using items::OriginalItem;
using items::TextId;

namespace {

TEST(OriginalItem, TheBaseChangesNothing) {
    OriginalItem item;
    EXPECT_EQ(item.sealCapacity, -1);
    EXPECT_EQ(item.keepSealCapacity, 0);
    EXPECT_EQ(item.equipState, EquipState::kNotWorn);

    // Two different nonzero fills make any stray store visible, including one that merely clears a
    // byte or copies from one buffer to the other.
    ObjRecordBuffer record{};
    record.fill(0x5A);
    ObjExtBuffer ext{};
    ext.fill(0xA5);
    const ObjRecordBuffer recordBefore = record;
    const ObjExtBuffer extBefore = ext;
    EXPECT_EQ(item.ObjConvert(390, record, ext, GameAddress{0x02000000}), 0u);
    item.OnTick(390);
    item.OnNewTurn(390);
    EXPECT_EQ(record, recordBefore);
    EXPECT_EQ(ext, extBefore);
    EXPECT_EQ(item.GetName(), "");
    // The name has no field of its own: GetName answers from the texts map, so storing the entry
    // is enough to change it.
    item.texts[TextId::kName] = "魔剣";
    EXPECT_EQ(item.GetName(), "魔剣");
}

// Records what the item looks like at the moment SetItemInfo runs, because by the time
// registration returns the maps have been filled again and the reset could no longer be observed.
class InfoItem : public OriginalItem {
public:
    void SetItemInfo() override {
        // itemKind must already be set here; a definition may therefore branch on the kind it is
        // registered for.
        definedFor = itemKind;
        definedWithEmptyMaps = recordBytes.empty() && recordBits.empty() && recordFields.empty() && values.empty() &&
                               texts.empty();
        texts[TextId::kName] = "新しい名";
    }
    std::uint16_t definedFor = 0;
    bool definedWithEmptyMaps = false;
};

// Registration resets the item for its kind before its definition is
// filled: what an earlier use left is gone, the routine and the free byte
// stay.
TEST(OriginalItem, RegistrationResetsItForItsKind) {
    hack::VeyraHack hack;
    auto item = std::make_unique<InfoItem>();
    // Each of these values differs from what is expected after registration, except the held flag
    // and the routine id, which have to survive it.
    item->sealCapacity = 5;
    item->keepSealCapacity = 1;
    item->recordBytes[97] = 1;
    item->recordBits[97] = 8;
    item->recordFields[354] = 3;
    item->values[128] = 10;
    item->texts[TextId::kName] = "古い名";
    item->equipState = EquipState::kWorn;
    item->savedValue1 = 4;
    item->savedValue2 = 6;
    item->heldFlag = 1;
    item->routineId = 3949;
    // Three steps happen in order: the reset, SetItemInfo, then this callback. The callback
    // already finds definedFor at 44, and its capacity of 3 stands at the end because nothing
    // resets the item after it.
    hack.AddOriginalItem(std::move(item), 44, 1, hack::kToLastFloor, [](InfoItem& added) {
        EXPECT_EQ(added.definedFor, 44);
        added.sealCapacity = 3;
    });
    // Ownership went to the hack with the move, so the local pointer is empty now and the item has
    // to be looked up again. The result is borrowed and lives as long as the hack keeps the item.
    const auto* registered = dynamic_cast<const InfoItem*>(items::ItemOf(hack.OriginalItems().at(0)));
    ASSERT_NE(registered, nullptr);
    EXPECT_TRUE(registered->definedWithEmptyMaps);
    EXPECT_EQ(registered->itemKind, 44);
    EXPECT_EQ(registered->sealCapacity, 3);
    EXPECT_EQ(registered->keepSealCapacity, 0);
    EXPECT_EQ(registered->equipState, EquipState::kNotWorn);
    EXPECT_EQ(registered->savedValue1, 0);
    EXPECT_EQ(registered->savedValue2, 0);
    EXPECT_EQ(registered->heldFlag, 1);
    EXPECT_EQ(registered->routineId, 3949);
    EXPECT_EQ(registered->GetName(), "新しい名");
}

TEST(OriginalItem, SetTextsFillsEveryFormFromTheLastGivenOne) {
    struct Case {
        std::vector<std::string> given;
        // Entry k belongs to NameForm(2 + 2 * k): k = 0 is 8194, k = 4 is 8202 and k = 10 is 8214.
        std::array<std::string, 11> stored;  // under 8194, 8196 ... 8214
    };
    const std::string a = "AB";
    const std::string b = "ABCDEFGHIJ";
    // A given text is carried forward until the next given one. In the second row the fifth
    // argument is b, so forms 0 to 3 hold a and forms 4 to 10 hold b; in the last row each form
    // has its own text and nothing is carried.
    const Case cases[] = {
        {{a}, {a, a, a, a, a, a, a, a, a, a, a}},
        {{a, "", "", "", b}, {a, a, a, a, b, b, b, b, b, b, b}},
        {{"", "", "力の種"}, {"", "", "力の種", "力の種", "力の種", "力の種", "力の種", "力の種", "力の種", "力の種", "力の種"}},
        {{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
    };
    for (const Case& c : cases) {
        OriginalItem item;
        // NameForm(6) is the third form, k = 2, so this older text must be overwritten in each of
        // the cases.
        item.texts[TextId::NameForm(6)] = "earlier";
        std::vector<std::string> args = c.given;
        // Arguments left out of a case become empty strings, which is how a single given text
        // comes to fill the remaining ten forms.
        args.resize(11);
        item.SetTexts(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9],
                      args[10]);
        std::map<std::int32_t, std::string> expected;
        for (int k = 0; k < 11; ++k) expected[TextId::NameForm(2 + 2 * k)] = c.stored[static_cast<std::size_t>(k)];
        // Comparing whole maps also catches entries under ids other than these eleven.
        EXPECT_EQ(item.texts, expected) << c.given.back();
    }
}

// ---- Against the game ----

using OriginalItemGame = sim::AttachedGameTest;

TEST_F(OriginalItemGame, OnlyADescriptionNoLongerThanTheGamesOwnFitsInTheGame) {
    OriginalItem club;
    club.Reset(1);  // its description: "木のこんぼう", 12 bytes
    // The limit counts bytes, not characters: six two-byte characters make 12 and just fit, while
    // the added one-byte mark below makes 13 and is refused.
    EXPECT_TRUE(club.FitsInGameText(TextId::kDescription, "固いこんぼう"));
    EXPECT_TRUE(club.FitsInGameText(TextId::kDescription, "短い"));
    EXPECT_FALSE(club.FitsInGameText(TextId::kDescription, "固いこんぼう!"));
    // The same short text that fits as a description is refused under the other ids, so length is
    // not the only condition.
    EXPECT_FALSE(club.FitsInGameText(TextId::kName, "短い"));
    EXPECT_FALSE(club.FitsInGameText(TextId::kReading, "短い"));
    EXPECT_FALSE(club.FitsInGameText(TextId::kTableName, "短い"));
    OriginalItem boundary;
    boundary.Reset(44);  // no definition
    EXPECT_FALSE(boundary.FitsInGameText(TextId::kDescription, ""));
}

// The hero's equipment as the snapshot lists it: `kind` in the weapon slot
// (0: nothing equipped).
void EquipKind(sim::Game& game, std::uint16_t kind) {
    constexpr std::uint32_t kEquipped = 400;
    // Record 400 is rewritten even for kind 0, so a kind left by an earlier call does not linger
    // there. The slot is set directly in the snapshot, which means the change counts at once
    // without a tick.
    game.Item(kEquipped).Kind(kind);
    TheGameSnapshot().equippedItems[0] = kind == 0 ? GameAddress{} : game.Record(kEquipped);
}

TEST_F(OriginalItemGame, EquipStateFollowsTheEquippedCountAndRestartsAtEachFloor) {
    hack::HackContext& context = hack::TheHackContext();
    GameSnapshot& snapshot = TheGameSnapshot();
    // The context holds the floor and turn seen last, the snapshot the current ones. Equal floors
    // with the turn going from 5 to 6 mean play simply went on, so the steps below take the
    // ordinary path.
    context.floor = 3;
    context.turn = 5;
    snapshot.currentFloor = 3;
    snapshot.floorTurns = 6;

    OriginalItem ring;
    // On one floor: put on, acknowledged, taken off, acknowledged.
    struct Step {
        int equipped;
        EquipState after;
        // What the item's own code would store once it has reacted to the change; without a value
        // the state is left as UpdateEquipState set it.
        std::optional<EquipState> acknowledged;
    };
    // The count matters only as zero or not, so 2 acts like 1. A pending change waits for its
    // acknowledgement: in the last two steps the item is put on and, never acknowledged, stays at
    // kPutOn although the count is back to 0.
    const Step steps[] = {
        {0, EquipState::kNotWorn, std::nullopt},        {1, EquipState::kPutOn, EquipState::kWorn},
        {1, EquipState::kWorn, std::nullopt},           {0, EquipState::kTakenOff, EquipState::kNotWorn},
        {0, EquipState::kNotWorn, std::nullopt},        {2, EquipState::kPutOn, std::nullopt},
        {0, EquipState::kPutOn, std::nullopt},
    };
    for (const Step& step : steps) {
        ring.UpdateEquipState(step.equipped);
        EXPECT_EQ(ring.equipState, step.after) << step.equipped;
        if (step.acknowledged) ring.equipState = *step.acknowledged;
    }

    // At a new floor, and when floor 1 starts again, the state is what is
    // worn, and the saved values are gone.
    struct FloorCase {
        std::uint16_t currentFloor;
        std::uint16_t contextFloor;
        std::uint16_t turns;
        std::uint16_t contextTurn;
    };
    // The first case is a change of floor, 3 to 4. The other two stay on floor 1 but have a turn
    // count below the remembered one, 0 after 1 and 1 after 2, which marks a restart.
    const FloorCase starts[] = {{4, 3, 6, 5}, {1, 1, 0, 1}, {1, 1, 1, 2}};
    for (const FloorCase& start : starts) {
        for (const int equipped : {1, 0}) {
            snapshot.currentFloor = start.currentFloor;
            context.floor = start.contextFloor;
            snapshot.floorTurns = start.turns;
            context.turn = start.contextTurn;
            // The state starts out opposite to what is worn. The ordinary path would answer kPutOn
            // or kTakenOff here, so reaching kWorn or kNotWorn directly shows that the restart
            // path was taken.
            ring.equipState = equipped == 1 ? EquipState::kNotWorn : EquipState::kWorn;
            ring.savedValue1 = 7;
            ring.savedValue2 = 8;
            ring.UpdateEquipState(equipped);
            EXPECT_EQ(ring.equipState, equipped == 1 ? EquipState::kWorn : EquipState::kNotWorn) << start.currentFloor;
            EXPECT_EQ(ring.savedValue1, 0);
            EXPECT_EQ(ring.savedValue2, 0);
        }
    }
    // Floor 1 going on without a restart keeps the state.
    snapshot.currentFloor = 1;
    context.floor = 1;
    snapshot.floorTurns = 1;
    context.turn = 1;
    ring.equipState = EquipState::kWorn;
    ring.savedValue1 = 7;
    ring.UpdateEquipState(1);
    EXPECT_EQ(ring.equipState, EquipState::kWorn);
    EXPECT_EQ(ring.savedValue1, 7);
}

// Record 300 in a table of 512-byte records: 300 * 512 is 0x25800, which gives 0x0204D854. Its
// name area, 236 bytes further, starts at 0x0204D940.
constexpr GameAddress kRecordAddress{0x02028054 + 300 * 512};
constexpr std::uint32_t kOwnName = kRecordAddress.Value() + 236;
constexpr std::uint32_t kMarker = 500;  // a byte every write of the definition stores

// A record of the kind whose name pointer shows its own area holding `name`
// (or points into the game's table when `written` is false).
ObjRecordBuffer ItemRecordOf(std::uint16_t kind, bool written, const std::string& name, std::uint16_t word354) {
    ObjRecordBuffer buffer{};
    const ObjView record(buffer);
    record.Set(ObjRecord::kType, ObjType::kItem);
    record.Set(ObjRecord::kKind, kind);
    // This pointer is what tells a written record from a fresh one: after a write it shows the
    // record's own name area instead of the game's table.
    record.Set(ItemRecord::kNameTextAddress, written ? kOwnName : 0x0310000);
    // No terminator is copied and no length is checked. The zeroed buffer ends the string, and
    // callers have to pass a name that fits the area; the longest one used here is 22 bytes.
    std::copy(name.begin(), name.end(), buffer.begin() + 236);
    record.Set(ItemRecord::kDefinitionValues[1], word354);
    return buffer;
}

TEST_F(OriginalItemGame, AWrittenRecordIsWrittenAgainOnlyWhenItsNameOrWord354Differs) {
    constexpr std::uint16_t kGrass = 160;
    constexpr std::uint16_t kWeapon = 5;
    // The comparison has to use the name as it was cut for the record. Against the full 28 bytes
    // the 22 stored ones would differ every time, and the record would be rewritten on every pass.
    const std::string longName = "とても長い名前のついた草です";  // 28 bytes, cut to 22
    struct Case {
        const char* what;
        std::uint16_t kind;
        bool written;
        std::string recordName;
        std::optional<std::string> name;
        std::int32_t sealCapacity;
        std::optional<std::uint16_t> definition354;
        std::uint16_t record354;
        bool equipped;
        WriteBackMask mask;
    };
    // Word 354 counts for the weapon alone; the grass ignores a difference there. A weapon without
    // a capacity is written although name and word match. Being worn holds back a difference in
    // word 354, but not one in the name.
    const Case cases[] = {
        {"never written", kGrass, false, "", "薬草", -1, std::nullopt, 0, false, 1},
        {"written, same name", kGrass, true, "薬草", "薬草", -1, std::nullopt, 0, false, 0},
        {"written, other name", kGrass, true, "毒草", "薬草", -1, std::nullopt, 0, false, 1},
        {"written, no name", kGrass, true, "毒草", std::nullopt, -1, std::nullopt, 0, false, 0},
        {"written, long name as cut", kGrass, true, longName.substr(0, 22), longName, -1, std::nullopt, 0, false, 0},
        {"written, 354 differs", kGrass, true, "薬草", "薬草", -1, 9, 0, false, 0},
        {"written, 354 equal", kGrass, true, "薬草", "薬草", -1, 9, 9, false, 0},
        {"weapon without capacity", kWeapon, true, "剣", "剣", -1, 9, 9, false, 1},
        {"weapon, 354 equal", kWeapon, true, "剣", "剣", 4, 9, 9, false, 0},
        {"weapon, 354 differs", kWeapon, true, "剣", "剣", 4, 9, 2, false, 1},
        {"weapon, 354 differs, worn", kWeapon, true, "剣", "剣", 4, 9, 2, true, 0},
        {"weapon, other name, worn", kWeapon, true, "盾", "剣", 4, 9, 9, true, 1},
    };
    for (const Case& c : cases) {
        // The worn check goes by the kind in the equipment slot, so the slot must be set, or
        // cleared from the previous case, before the item is written.
        EquipKind(game, c.equipped ? c.kind : 0);
        OriginalItem item;
        item.Reset(c.kind);
        item.sealCapacity = c.sealCapacity;
        if (c.name) item.texts[TextId::kName] = *c.name;
        if (c.definition354) item.recordFields[354] = *c.definition354;
        item.recordBytes[kMarker] = 0x77;
        ObjRecordBuffer buffer = ItemRecordOf(c.kind, c.written, c.recordName, c.record354);
        ObjExtBuffer ext{};
        EXPECT_EQ(item.WriteItemObj(c.kind, buffer, ext, kRecordAddress), c.mask) << c.what;
        // The buffer starts zeroed, so the marker shows whether the definition was really applied
        // and the mask is not just reported.
        EXPECT_EQ(buffer[kMarker], c.mask ? 0x77 : 0) << c.what;
    }
}

TEST_F(OriginalItemGame, AWornItemKeepsItsWord354) {
    for (const bool worn : {false, true}) {
        EquipKind(game, worn ? 160 : 0);
        OriginalItem item;
        item.Reset(160);
        item.recordFields[354] = 9;
        item.recordFields[346] = 4;
        // The name pointer shows the game's table, so the record counts as never written and the
        // whole definition is due. Word 354 starts at 2, which is what a worn item keeps while the
        // 9 is skipped.
        ObjRecordBuffer buffer = ItemRecordOf(160, false, "", 2);
        ObjExtBuffer ext{};
        EXPECT_EQ(item.WriteItemObj(160, buffer, ext, kRecordAddress), 1u);
        EXPECT_EQ(ConstObjView(buffer)[ItemRecord::kDefinitionValues[1]], worn ? 2 : 9);
        // The neighbouring definition word is stored whether the item is worn or not; the
        // exception covers word 354 alone.
        EXPECT_EQ(ConstObjView(buffer)[ItemRecord::kPriceStep], 4);
    }
}

// A record of kind 160 filled with 0xE0, as `item` writes it, and the mask.
std::pair<ObjRecordBuffer, WriteBackMask> WrittenFilledRecord(OriginalItem& item) {
    ObjRecordBuffer buffer{};
    // With 0xE0 in every byte the name pointer cannot equal the record's own name area, so the
    // record is treated as not yet written. The fill also exposes any byte touched by mistake.
    buffer.fill(0xE0);
    ObjExtBuffer ext{};
    const WriteBackMask mask = item.WriteItemObj(160, buffer, ext, kRecordAddress);
    return {buffer, mask};
}

// Every store lies wholly inside the record.
TEST_F(OriginalItemGame, AStoreIsMadeOnlyWhenItsWholeWidthLiesInTheRecord) {
    enum class Store { kByte, kBits, kField, kValue };
    struct Case {
        Store store;
        std::int32_t offset;
        std::vector<std::uint8_t> bytes;  // what lands at the offset; empty: nothing
    };
    // Offsets 0 to 511 are in the record. A four-byte value at 508 ends exactly at 511, while at
    // 509 it would need byte 512 and is dropped whole, not in part. Values and fields land lowest
    // byte first, so 0x11223344 becomes 44 33 22 11.
    const Case cases[] = {
        {Store::kValue, 508, {0x44, 0x33, 0x22, 0x11}},
        {Store::kValue, 509, {}},
        {Store::kValue, 510, {}},
        {Store::kValue, 511, {}},
        {Store::kValue, 512, {}},
        {Store::kValue, -4, {}},
        {Store::kField, 510, {0xBB, 0xAA}},
        {Store::kField, 511, {}},
        {Store::kField, 512, {}},
        {Store::kField, -1, {}},
        {Store::kByte, 509, {0x5C}},
        {Store::kByte, 511, {0x5C}},
        {Store::kByte, 512, {}},
        {Store::kByte, -1, {}},
        {Store::kBits, 511, {0xE0 | 0x5C}},
        {Store::kBits, 512, {}},
    };
    for (const Case& c : cases) {
        OriginalItem item;
        item.Reset(160);
        switch (c.store) {
        case Store::kByte: item.recordBytes[c.offset] = 0x5C; break;
        // Bits are added to what is there: 0xE0 | 0x5C is 0xFC, whereas the byte store replaces
        // the fill and leaves 0x5C.
        case Store::kBits: item.recordBits[c.offset] = 0x5C; break;
        case Store::kField: item.recordFields[c.offset] = 0xAABB; break;
        case Store::kValue: item.values[c.offset] = 0x11223344; break;
        }
        ObjRecordBuffer expected{};
        expected.fill(0xE0);
        // A negative offset would form an iterator before the buffer even when nothing is copied,
        // so it is raised to 0. Offset 512 is the end iterator, which is valid for an empty copy.
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + std::max(c.offset, 0));
        const auto [written, mask] = WrittenFilledRecord(item);
        EXPECT_EQ(written, expected) << static_cast<int>(c.store) << " at " << c.offset;
        // A definition whose stores are all dropped reports 0, so an unchanged record is not sent
        // back.
        EXPECT_EQ(mask, c.bytes.empty() ? 0u : 1u) << static_cast<int>(c.store) << " at " << c.offset;
    }
}

// Texts are cut on a character boundary to their areas and terminated; the
// reading's place is taken by a description that does not fit the game.
TEST_F(OriginalItemGame, TextsAreCutToTheirAreas) {
    OriginalItem item;
    item.Reset(160);
    // 22 bytes, then a two-byte character across the name area's end.
    item.texts[TextId::kName] = "ABCDEFGHIJKLMNOPQRSTUV名前";
    item.texts[TextId::kReading] = "よみ";
    // 74 bytes, then a two-byte character across the second area's end.
    std::string description(74, 'd');
    description.append("説明");
    item.texts[TextId::kDescription] = description;
    // Texts under ids that have no place in the record are passed over; the expected bytes hold no
    // trace of this one.
    item.texts[100] = "not a text of the record";

    ObjRecordBuffer expected{};
    expected.fill(0xE0);
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUV";
    std::copy(name.begin(), name.end(), expected.begin() + 236);
    // The terminator goes directly behind the last whole character, and the bytes after it keep
    // the old fill.
    expected[236 + 22] = 0;
    std::fill_n(expected.begin() + 260, 74, 'd');
    expected[260 + 74] = 0;
    // Name and reading pointers both show the name, since the reading's text is not stored. These
    // are addresses in the game's memory, built from the record's address there and not from the
    // local buffer.
    StoreSaturatedU32(expected.data(), 156, kOwnName);
    StoreSaturatedU32(expected.data(), 160, kOwnName);
    StoreSaturatedU32(expected.data(), 152, kRecordAddress.Value() + 260);
    EXPECT_EQ(WrittenFilledRecord(item), std::make_pair(expected, WriteBackMask{1}));
}

// A registered item through the hack's per-object pass: live records of
// its kind take the definition, byte for byte; others are left alone.
class OriginalItemPass : public sim::AttachedGameTest {
protected:
    OriginalItemPass() : AttachedGameTest(sim::Start::kGame) {
        // Dungeon and turn count are set before the tick so that it already runs with them; each
        // test then starts from a game in progress.
        game.EnterDungeon(2, 5);
        game.SetWorkArea(GameWorkArea::kFloorTurns, 10);
        Tick();
    }

    // Writes the kind together with both of its stamps, all three agreeing. The builder is
    // returned so that the caller can add the place or state that makes the record live or not.
    sim::ItemBuilder StampedItem(std::uint32_t index, std::uint16_t kind) {
        return game.Item(index).Kind(kind).Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
    }

    bool RecordWritten(std::uint32_t index) {
        const std::uint32_t from = game.Record(index).Value();
        // Goes by the start address of each logged write, from the record's first byte up to but
        // not including the next record. A write that starts earlier and runs into the record is
        // not counted.
        return std::ranges::any_of(Writes(), [&](const Write& write) {
            return write.first >= from && write.first < from + ObjLayout::kSize;
        });
    }
    std::vector<std::uint8_t> RecordBytes(std::uint32_t index) {
        return Mem().Bytes(game.Record(index), ObjLayout::kSize);
    }
};

TEST_F(OriginalItemPass, LiveRecordsOfTheKindTakeTheDefinition) {
    constexpr std::uint16_t kGrass = 160;
    // Record 300 is the one to be changed. Records 301 and 303 have the right kind but a place
    // state or sub state that rules them out, and 302 lies on the map with another kind.
    StampedItem(300, kGrass).At(3, 4);
    StampedItem(301, kGrass).PlaceState(48);
    StampedItem(302, kGrass + 1).At(5, 4);
    StampedItem(303, kGrass).SubState(8);
    std::vector<std::vector<std::uint8_t>> before;
    for (std::uint32_t index = 300; index <= 303; ++index) before.push_back(RecordBytes(index));

    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<OriginalItem>(), kGrass, 1, hack::kToLastFloor, [](OriginalItem& item) {
        item.recordBytes[499] = 7;
        item.recordBits[97] = 0x08;
        item.recordFields[346] = 0x1234;
        item.values[128] = 5000;
        item.texts[TextId::kName] = "かたい草";
        item.texts[TextId::kReading] = "かたいくさ";
        item.texts[TextId::kDescription] = "とても長い説明文です";  // longer than the game's "説160"
        // This further name form has no counterpart in the expected bytes, because the record
        // holds just the name and the description.
        item.texts[TextId::NameForm(4)] = "硬草";
    });
    Tick([&] { hack.UpdateObjects(); });

    // Starting from the bytes read before the update makes the comparison cover the whole record,
    // so a store outside the definition fails as well.
    std::vector<std::uint8_t> expected = before[0];
    const GameAddress record = game.Record(300);
    expected[499] = 7;
    // The bit is added to the byte's old value, unlike byte 499 above, which is replaced.
    expected[97] |= 0x08;
    StoreSaturatedU16(expected.data(), 346, 0x1234);
    StoreSaturatedU32(expected.data(), 128, 5000);
    const std::string name = "かたい草";
    std::copy(name.begin(), name.end(), expected.begin() + 236);
    expected[236 + name.size()] = 0;
    const std::string description = "とても長い説明文です";
    std::copy(description.begin(), description.end(), expected.begin() + 260);
    expected[260 + description.size()] = 0;
    StoreSaturatedU32(expected.data(), 156, record.Value() + 236);
    StoreSaturatedU32(expected.data(), 160, record.Value() + 236);  // the reading shows the name
    StoreSaturatedU32(expected.data(), 152, record.Value() + 260);
    EXPECT_EQ(RecordBytes(300), expected);
    for (std::uint32_t index = 301; index <= 303; ++index) EXPECT_EQ(RecordBytes(index), before[index - 300]) << index;
}

TEST_F(OriginalItemPass, ADescriptionThatFitsTheGameAndAMissingNameStayOutOfTheRecord) {
    constexpr std::uint16_t kGrass = 160;
    StampedItem(300, kGrass).At(3, 4);
    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<OriginalItem>(), kGrass, 1, hack::kToLastFloor, [](OriginalItem& item) {
        item.recordBytes[499] = 7;
        // Four bytes, against five for the game's own text of this kind, so the record's second
        // text area and its pointer stay as they were.
        item.texts[TextId::kDescription] = "短い";
    });
    const std::vector<std::uint8_t> before = RecordBytes(300);
    std::vector<std::uint8_t> expected = before;
    expected[499] = 7;
    // Without a name the record is written again on every tick; only a
    // change goes back into the game.
    for (const bool changedInGame : {true, true, false}) {
        // Clearing the byte makes the stored record differ from the definition again. In the third
        // round it still holds 7, so the same write produces no difference.
        if (changedInGame) Mem().SetU8(game.Record(300) + 499, 0);
        Tick([&] {
            // Cleared right before the update so that the log holds neither the byte reset above
            // nor writes made earlier in the tick.
            game.ClearWriteLog();
            hack.UpdateObjects();
        });
        EXPECT_EQ(RecordBytes(300), expected);
        EXPECT_EQ(RecordWritten(300), changedInGame);
    }
}

// Registrations without a hook of their own are passed over for records of
// other kinds; one with a hook still sees every record, tick after tick.
TEST_F(OriginalItemPass, AHookSeesEveryRecordBesideRegistrationsWithoutOne) {
    class Counting : public OriginalItem {
    public:
        explicit Counting(int& seen) : seen_(seen) {}
        WriteBackMask ObjConvert(std::uint16_t, ObjView, ObjExtView, GameAddress) override {
            ++seen_;
            return 0;
        }

    private:
        // The hack owns the item, so the count is kept outside it. The referenced variable has to
        // outlive the hack and is therefore declared before it; the recording classes below rely
        // on the same order.
        int& seen_;
    };
    constexpr std::uint16_t kGrass = 160;
    StampedItem(300, kGrass).At(3, 4);
    int seen = 0;
    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<OriginalItem>(), kGrass, 1, hack::kToLastFloor);
    // No record of this kind is placed, so what the hook counts comes from records of other kinds,
    // the grass of the first registration among them.
    hack.AddOriginalItem(std::make_unique<Counting>(seen), kGrass + 1, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OriginalItem>(), kGrass + 2, 1, hack::kToLastFloor);
    std::vector<int> perTick;
    for (int tick = 0; tick < 3; ++tick) {
        seen = 0;
        Tick([&] { hack.UpdateObjects(); });
        perTick.push_back(seen);
    }
    EXPECT_GT(perTick[0], 1);
    // The number of records depends on the simulated game, so the ticks are compared with the
    // first one and not with a fixed count.
    EXPECT_EQ(perTick, (std::vector<int>{perTick[0], perTick[0], perTick[0]}));
}

// A hook that turns a record of no registered kind into a registered one
// hands it on to the later registrations of that kind; from the next tick
// on the record is of that kind for all of them.
TEST_F(OriginalItemPass, AKindChangedByAHookReachesTheLaterRegistrationsOfTheNewKind) {
    constexpr std::uint16_t kGrass = 160;
    constexpr std::uint16_t kUnregistered = kGrass + 2;
    class Changing : public OriginalItem {
    public:
        WriteBackMask ObjConvert(std::uint16_t, ObjView record, ObjExtView, GameAddress) override {
            // Asks the record itself and not the kind parameter. Once the kind is changed the
            // condition no longer holds, so later ticks leave the record alone.
            if (record[ObjRecord::kKind] != kUnregistered) return 0;
            record.Set(ObjRecord::kKind, kGrass);
            return WriteBack::kWholeRecord;
        }
    };
    class OwnKindCounting : public hack::OriginalItemBase {
    public:
        explicit OwnKindCounting(int& seen) : seen_(seen) {}
        // Overrides the dispatch itself so that records already of the registered kind are counted
        // there; the rest go on to the base class as usual.
        WriteBackMask DispatchObj(std::uint16_t kind, ObjView record, ObjExtView ext, GameAddress address) override {
            if (record[ObjRecord::kKind] != kind) return OriginalItemBase::DispatchObj(kind, record, ext, address);
            ++seen_;
            return 0;
        }

    private:
        int& seen_;
    };
    StampedItem(300, kUnregistered).At(3, 4);
    int seen = 0;
    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<OwnKindCounting>(seen), kGrass, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<Changing>(), kGrass + 1, 1, hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<OwnKindCounting>(seen), kGrass, 1, hack::kToLastFloor);
    std::vector<int> perTick;
    for (int tick = 0; tick < 3; ++tick) {
        seen = 0;
        Tick([&] { hack.UpdateObjects(); });
        perTick.push_back(seen);
    }
    // Both counters share one total. In the first tick the registration before the changing one
    // meets the old kind and only the one after it counts, giving 1; afterwards the record arrives
    // with the new kind and both count, giving 2.
    EXPECT_EQ(perTick, (std::vector<int>{1, 2, 2}));
}

// A class that declares its hook's reach is offered the records of other
// kinds it may change and no others: the hero alone, or none.
TEST_F(OriginalItemPass, ADeclaredReachLimitsTheRecordsOfOtherKindsAHookSees) {
    class Reaching : public OriginalItem {
    public:
        Reaching(hack::ObjHookReach reach, std::vector<std::uint32_t>& seen) : reach_(reach), seen_(seen) {}
        hack::ObjHookReach HookReach() const override { return reach_; }
        WriteBackMask ObjConvert(std::uint16_t, ObjView, ObjExtView, GameAddress address) override {
            // Addresses are collected instead of a count, so a record offered twice, or a wrong
            // one, can be told apart from the expected one.
            seen_.push_back(address.Value());
            return 0;
        }

    private:
        hack::ObjHookReach reach_;
        std::vector<std::uint32_t>& seen_;
    };
    constexpr std::uint16_t kGrass = 160;
    const GameAddress hero = game.Hero().Address();
    StampedItem(300, kGrass).At(3, 4);
    StampedItem(301, kGrass + 1).At(4, 4);
    StampedItem(302, kGrass + 2).At(5, 4);
    game.Monster(303, 5).At(6, 4);
    std::vector<std::uint32_t> heroOnly;
    std::vector<std::uint32_t> none;
    std::vector<std::uint32_t> every;
    hack::VeyraHack hack;
    hack.AddOriginalItem(std::make_unique<Reaching>(hack::ObjHookReach::kHeroOnly, heroOnly), kGrass + 1, 1,
                         hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<Reaching>(hack::ObjHookReach::kNone, none), kGrass + 2, 1,
                         hack::kToLastFloor);
    hack.AddOriginalItem(std::make_unique<Reaching>(hack::ObjHookReach::kEveryRecord, every), kGrass, 1,
                         hack::kToLastFloor);
    Tick([&] { hack.UpdateObjects(); });
    // Both lists are sorted because the order in which the pass visits the records is not part of
    // what is promised here.
    std::ranges::sort(heroOnly);
    std::vector<std::uint32_t> heroAndOwn{hero.Value(), game.Record(301).Value()};
    std::ranges::sort(heroAndOwn);
    // A record of the item's own kind is offered whatever the reach says, so 301 appears beside
    // the hero, and 302 below even with a reach of none.
    EXPECT_EQ(heroOnly, heroAndOwn);
    EXPECT_EQ(none, std::vector<std::uint32_t>{game.Record(302).Value()});
    for (const std::uint32_t index : {300u, 301u, 302u, 303u}) {
        // Single counts are used because this list may also hold records the test did not place.
        EXPECT_EQ(std::ranges::count(every, game.Record(index).Value()), 1) << index;
    }
    EXPECT_EQ(std::ranges::count(every, hero.Value()), 1);
}

// A class that declares a record type is offered, of the records of other
// kinds, those of that type alone; a record meets the registrations it
// reaches in registration order, those of its own kind among the others.
TEST_F(OriginalItemPass, ADeclaredRecordTypeLimitsTheRecordsOfOtherKindsInRegistrationOrder) {
    class Typed : public OriginalItem {
    public:
        Typed(hack::ObjHookReach reach, std::optional<std::uint8_t> type, char name,
              std::map<std::uint32_t, std::string>& seen)
            : reach_(reach), type_(type), name_(name), seen_(seen) {}
        hack::ObjHookReach HookReach() const override { return reach_; }
        std::optional<std::uint8_t> HookRecordType() const override { return type_; }
        WriteBackMask ObjConvert(std::uint16_t, ObjView, ObjExtView, GameAddress address) override {
            // One letter is added per call, so each record ends up with the registrations that saw
            // it, in the order they did.
            seen_[address.Value()] += name_;
            return 0;
        }

    private:
        hack::ObjHookReach reach_;
        std::optional<std::uint8_t> type_;
        char name_;
        std::map<std::uint32_t, std::string>& seen_;
    };
    constexpr std::uint16_t kGrass = 160;
    StampedItem(300, kGrass).At(3, 4);
    StampedItem(301, kGrass + 1).At(4, 4);
    game.Monster(303, 5).At(6, 4);
    std::map<std::uint32_t, std::string> seen;
    hack::VeyraHack hack;
    const auto add = [&](hack::ObjHookReach reach, std::optional<std::uint8_t> type, char name, std::uint16_t kind) {
        hack.AddOriginalItem(std::make_unique<Typed>(reach, type, name, seen), kind, 1, hack::kToLastFloor);
    };
    // Each registration covers one combination: a and d are limited to item records, b has no
    // reach beyond its own kind, and c has neither limit nor a record of its own kind.
    add(hack::ObjHookReach::kEveryRecord, ObjType::kItem, 'a', kGrass + 1);
    add(hack::ObjHookReach::kNone, std::nullopt, 'b', kGrass);
    add(hack::ObjHookReach::kEveryRecord, std::nullopt, 'c', kGrass + 2);
    add(hack::ObjHookReach::kEveryRecord, ObjType::kItem, 'd', kGrass);
    Tick([&] { hack.UpdateObjects(); });
    // Record 300 is the own kind of b and d and an item for a, so all four letters appear. Record
    // 301 is not of b's kind and loses that letter, and the monster and the hero are no items,
    // which leaves c alone.
    EXPECT_EQ(seen[game.Record(300).Value()], "abcd");
    EXPECT_EQ(seen[game.Record(301).Value()], "acd");
    EXPECT_EQ(seen[game.Record(303).Value()], "c");
    EXPECT_EQ(seen[game.Hero().Address().Value()], "c");
}

}  // namespace
