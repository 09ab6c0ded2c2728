// YarukaYarareruka's items, hero and floors through the real driver on the
// simulated game: the synthesis pot refill and the queue scan it uses, the
// item hook, the floor-start values, the item and trap tables, the starting
// items and the technique reset.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/add_item_system.h"
#include "hack/hack_context.h"
#include "hack/pop_control.h"
#include "support/section_rows.h"
#include "written_pop_rows.h"
#include "yaruka_fixture.h"

namespace {

using game::GameAddress;
using game::HeroInventoryRecord;
using game::ItemRecord;
using game::ObjTable;

// Apart from the bare queue test, the tests run the hack through whole driver passes and compare
// the game memory that results. Play selects the hack; turn counters, inventory and items are then
// set by hand, and a tick, a new turn or a floor start lets the driver react. The order counts,
// because some rules act on a change the driver sees between two passes. Item requests wait in a
// queue on the hack until the inventory has room, and ItemsFrom then reads the placed items back
// from the rows.
constexpr std::uint16_t kPot = 397;

// Works on a bare queue without the simulated game. The pot stands second, behind kind 2, so a
// scan that looked at the front request alone would miss it.
TEST(YarukaQueue, HasRequestOfKindScansEveryWaitingRequest) {
    hack::AddItemSystem queue;
    EXPECT_FALSE(queue.HasRequestOfKind(kPot));
    queue.Add(2, 0x01, 0);
    queue.Add(kPot, 0x01, 10);
    EXPECT_TRUE(queue.HasRequestOfKind(kPot));
    EXPECT_FALSE(queue.HasRequestOfKind(3));
    // The callback accepts what it is offered, so one request is placed. Kind 2 was added first,
    // and the pot request behind it must still be found afterwards.
    EXPECT_TRUE(queue.PlaceOldest([](const game::ItemData&) { return true; }));
    EXPECT_TRUE(queue.HasRequestOfKind(kPot));
    queue.Clear();
    EXPECT_FALSE(queue.HasRequestOfKind(kPot));
}

class YarukaItems : public sim::YarukaTest {
protected:
    static constexpr game::DataOffset kInventoryCapacity{0xCE6F3};
    // Held items take the records from 400 on, so a 61st held item would land on this record.
    static constexpr std::uint32_t kInventoryPoint = 460;

    GameAddress Inventory() { return game.Record(ObjTable::kHeroInventoryRecord); }
    // The inventory holds `held` items of `kind` (records 400 on) and has
    // room for `capacity`. New records are made from an inventory item's,
    // which a tick takes first.
    void PrepareInventory(std::uint8_t capacity, std::uint32_t held = 0, std::uint16_t kind = 100) {
        // The item of kind 100 is worn for one tick and taken off before the rows are filled.
        // Without the tick in between, the hack would see no item to make new records from.
        sim::WearKinds(game, {100});
        Tick();
        sim::WearKinds(game, {});
        // Written after the tick: with room given earlier, the tick could hand out a waiting item,
        // which the loop below would then wipe from its row.
        Mem().SetU8(Block() + kInventoryCapacity.Value(), capacity);
        // Writes all rows, zero for the empty ones, so nothing from an earlier call in the same
        // test stays carried.
        for (std::uint32_t row = 0; row < HeroInventoryRecord::kItems.kCount; ++row) {
            std::uint32_t entry = 0;
            if (row < held) {
                // Both stamps repeat the kind, as in KnownItem, which marks the item as one the
                // hooks have seen already.
                game.Item(400 + row).Kind(kind).InInventory(row).Set(ItemRecord::kKindStamp, kind).Set(
                    ItemRecord::kKindStampCopy, kind);
                entry = game.Record(400 + row).Value();
            }
            Mem().Set(Inventory() + HeroInventoryRecord::kItems[row], entry);
        }
        // The record at which the pass hands out waiting items.
        game.Item(kInventoryPoint).Set(game::ObjRecord::kTypeWord, game::ObjType::kInventoryPoint);
    }
    struct Carried {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        std::uint16_t sealCapacity;
        bool operator==(const Carried&) const = default;
        // GoogleTest finds this overload by argument lookup and uses it in failure messages. The
        // flags are widened to int because a uint8_t would print as a character.
        friend void PrintTo(const Carried& h, std::ostream* os) {
            *os << "{" << h.kind << ", flags " << int{h.flags} << ", " << h.number << ", " << h.sealCapacity << "}";
        }
    };
    // Reads the rows from `row` to the end and skips the empty ones. A test passes the number of
    // items it prepared, so what comes back is what the hack added. Gaps between items do not show
    // in the result.
    std::vector<Carried> ItemsFrom(std::uint32_t row) {
        std::vector<Carried> items;
        for (; row < HeroInventoryRecord::kItems.kCount; ++row) {
            const std::uint32_t entry = Mem().U32(Inventory() + HeroInventoryRecord::kItems[row].Offset());
            if (entry == 0) continue;
            const std::vector<std::uint8_t> bytes = Mem().Bytes(GameAddress(entry), game::ObjLayout::kSize);
            const game::ConstObjView item(bytes.data());
            items.push_back({item[ItemRecord::kKind], item[ItemRecord::kFlags], item[ItemRecord::kNumber],
                             item[ItemRecord::kSealCapacity]});
        }
        return items;
    }
    template <typename T>
    T At(game::ObjField<T> field, std::uint32_t record = kRecord) {
        return Mem().Get(game.Record(record) + field);
    }
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    // A blessed weapon the hooks have seen already.
    sim::ItemBuilder KnownItem(std::uint16_t kind) {
        // Identified and blessed from the start, so the item rule has nothing to change and a
        // write to the record points to the texts.
        return PlaceItem(kind, 0, ItemRecord::kFlagIdentified | ItemRecord::kFlagBlessed)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind);
    }
};

// ---- The synthesis pot.

TEST_F(YarukaItems, PotQueuedOnAFloorsFirstTurnWithNoneCarried) {
    const Carried pot{kPot, ItemRecord::kFlagIdentified, 10, 0};
    struct Case {
        const char* name;
        std::uint16_t from, to;
        std::uint32_t held;
        std::uint16_t heldKind;
        std::vector<Carried> given;
    };
    // "turn 1 kept" goes from 1 to 1 and gives nothing: the change to turn 1 counts, not the
    // value. "other items" shows that carrying something else does not hold the pot back.
    const Case cases[] = {
        {"first turn", 10, 1, 0, 100, {pot}},
        {"first turn, other items", 10, 1, 2, 100, {pot}},
        {"turn 2", 1, 2, 0, 100, {}},
        {"turn 1 kept", 1, 1, 0, 100, {}},
        {"a pot carried", 10, 1, 1, kPot, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(5);
        SetTotalTurns(100);
        // Must come before PrepareInventory, whose tick shows the driver `from`; NewTurn then
        // shows it `to`. Set later, the pass would see no such change.
        SetTurns(c.from);
        PrepareInventory(20, c.held, c.heldKind);
        NewTurn(c.to);
        // One more pass gives a queued pot the chance to reach the inventory.
        DriverTick();
        EXPECT_EQ(ItemsFrom(c.held), c.given);
    }
}

TEST_F(YarukaItems, NoPotWhileOneLiesInAPotOrWaits) {
    hacks::VeyraHackYarukaYarareruka& hack = Play(5);
    SetTotalTurns(100);
    // Inside a carried pot.
    PrepareInventory(20, 1, 390);
    // Record 410 gets no inventory row of its own; it is reached through the contents of record
    // 400 alone. A search that read just the rows would miss this pot.
    game.Item(410).Kind(kPot).Set(ItemRecord::kKindStamp, kPot).Set(ItemRecord::kKindStampCopy, kPot);
    game.Item(400).Contents({game.Record(410)});
    NewTurn(1);
    DriverTick();
    EXPECT_EQ(ItemsFrom(1), std::vector<Carried>{});
    // An empty inventory row could also mean a pot that is still waiting, so the queue is checked
    // as well.
    EXPECT_TRUE(hack.addItemSystem.Empty());

    // No room: the pot waits, and the next first turn queues no second one.
    PrepareInventory(0);
    // The tick at turn 5 makes the following turn 1 a change again, and so a first turn. The same
    // two steps are repeated below for the second attempt.
    SetTurns(5);
    Tick();
    NewTurn(1);
    EXPECT_TRUE(hack.addItemSystem.HasRequestOfKind(kPot));
    SetTurns(5);
    Tick();
    NewTurn(1);
    // There is now room for 20, so a second request would show as a second pot in the list or as a
    // queue that is not empty.
    PrepareInventory(20);
    DriverTick();
    DriverTick();
    EXPECT_EQ(ItemsFrom(0), (std::vector<Carried>{{kPot, ItemRecord::kFlagIdentified, 10, 0}}));
    EXPECT_TRUE(hack.addItemSystem.Empty());
}

// ---- The item hook.

TEST_F(YarukaItems, NewItemsIdentifiedAndWeaponsBlessedOnTheNextNewTurn) {
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
    constexpr std::uint8_t kKnown = ItemRecord::kFlagIdentified;
    struct Case {
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint8_t afterTick, afterTurn;
    };
    // Traced for the first case: the tick adds the identified flag and keeps the curse, then the
    // new turn swaps the curse for the blessing. Kinds 43 and 44 stand on either side of the upper
    // end of the weapons.
    const Case cases[] = {
        {2, kCursed, kKnown | kCursed, kKnown | kBlessed},
        {43, 0, kKnown, kKnown | kBlessed},
        // Already blessed: left alone, even with the curse bit.
        {2, kBlessed | kCursed, kKnown | kBlessed | kCursed, kKnown | kBlessed | kCursed},
        // Not weapons.
        {44, kCursed, kKnown | kCursed, kKnown | kCursed},
        {162, kCursed, kKnown | kCursed, kKnown | kCursed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " flags " << int{c.flags});
        Play(5);
        PlaceItem(c.kind, 0, c.flags);
        DriverTick();
        EXPECT_EQ(At(ItemRecord::kFlags), c.afterTick);
        // Play leaves the floor's counter at 10, so 11 is a new turn without being a first turn,
        // and no pot rule comes into play.
        NewTurn(11);
        EXPECT_EQ(At(ItemRecord::kFlags), c.afterTurn);
    }
}

TEST_F(YarukaItems, WeaponTextsWrittenOnANewTurnWhenTheyDiffer) {
    struct Case {
        std::uint16_t kind;
        std::string text;
    };
    const Case cases[] = {
        {22, "2マス分、攻撃がつらぬける。"},
        {23, "3マスはなれた敵まで攻撃できる。"},
        {25, "まわり8方向のすべての敵を\n1度に攻撃できる。"},
    };
    constexpr game::ObjField<std::uint16_t> kWord450{450};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind);
        Play(5);
        // Starts at 0x21 and must read 0x01 once the text is written: bit 0x20 is gone and bit
        // 0x01 remains.
        KnownItem(c.kind).Set(kWord450, 0x21);
        DriverTick();
        EXPECT_FALSE(RecordWritten()) << "no new turn";
        NewTurn(11);
        const GameAddress text{At(ItemRecord::kThirdTextAddress)};
        // Asserted, not merely expected, because the next line reads memory through this address.
        ASSERT_FALSE(text.IsZero());
        // The extra byte takes in the terminating zero, so a longer text that merely begins with
        // the right one fails.
        EXPECT_EQ(Mem().Bytes(text, c.text.size() + 1), std::vector<std::uint8_t>(c.text.c_str(), c.text.c_str() + c.text.size() + 1));
        EXPECT_EQ(At(kWord450), 0x01);
        // Turn 11 wrote the record, so a false here speaks for the pass of turn 12 alone.
        NewTurn(12);
        EXPECT_FALSE(RecordWritten()) << "the texts already there";
    }
    // Other kinds keep their texts.
    Play(5);
    // Kind 24 lies between 23 and 25, so a rule written as a range from 22 to 25 would be caught
    // here.
    KnownItem(24);
    DriverTick();
    NewTurn(11);
    EXPECT_FALSE(RecordWritten());
}

// ---- Floor start.

TEST_F(YarukaItems, FloorStartWritesItsValues) {
    struct Site {
        std::uint32_t offset;
        std::uint8_t value;
    };
    const Site sites[] = {
        // The 0x52 commands into 0xB001 and the 0x20 operations after them.
        {0x309AD, 10}, {0x308C7, 10}, {0x309B2, 0}, {0x308CC, 0},
        {0xB8DAE, 1}, {0xB8DA8, 0}, {0x12FFA, 0}, {0x9532, 2}, {0x9538, 0},
        {0xFF79, 50}, {0x11F79, 50}, {0x1246E, 50},
    };
    Play(5);
    StartFloor(5);
    for (const Site& site : sites) {
        SCOPED_TRACE(testing::Message() << std::hex << "offset 0x" << site.offset);
        EXPECT_EQ(Held(site.offset, 1), std::vector<std::uint8_t>{site.value});
    }
    // Blessing chance 0 and curse chance 100 for each of the fifteen categories.
    std::vector<std::uint8_t> chances;
    // Two bytes per category, blessing first: 0x00 is 0 and 0x64 is 100. Fifteen pairs make the 30
    // bytes read from the table.
    for (int c = 0; c < 15; ++c) chances.insert(chances.end(), {0x00, 0x64});
    const GameAddress table = State() + game::DungeonStateRecord::kBlessCurseChances.Offset();
    // Taken after the first floor start and compared after the second, so a value that changed
    // with each start would fail. The test leaves open what the value is.
    const std::vector<std::uint8_t> word428 = Mem().Bytes(State() + 428, 2);
    EXPECT_EQ(Mem().Bytes(table, 30), chances);
    // Only weapons and grasses are generated.
    for (const std::vector<std::uint16_t>& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        // The position in the row is the category: 0 holds 20 and 6 holds 10, the same numbers as
        // the two item tables that are filled.
        EXPECT_EQ(row, (std::vector<std::uint16_t>{20, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0}));
    }
    for (const std::vector<std::uint16_t>& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) {
        EXPECT_EQ(row[0], 0);
    }
    StartFloor(6);
    EXPECT_EQ(Mem().Bytes(State() + 428, 2), word428);
}

TEST_F(YarukaItems, HealingOperandByTheHerosHp) {
    // The maximum is set to 30, so the two values stand for just below full and full. 29 must give
    // the operand 24 and 30 must give 22, with the four bytes before it alike.
    for (const std::uint16_t hp : {29, 30}) {
        SCOPED_TRACE(testing::Message() << "HP " << hp);
        Play(5);
        // Set before the floor start, since that is when the operand is chosen.
        game.Hero().Hp(hp).Set(game::CharaRecord::kMaxHp, 30);
        StartFloor(5);
        EXPECT_EQ(Held(0xAEBC, 5), (std::vector<std::uint8_t>{0x22, 0xB0, 0x04, 0x00,
                                                             static_cast<std::uint8_t>(hp < 30 ? 24 : 22)}));
    }
}

TEST_F(YarukaItems, StateWordsByPopFloor) {
    constexpr std::uint16_t kKeep = 0xFFFF;
    struct Case {
        std::uint16_t floor;
        std::uint16_t word358, word360;
    };
    // The floors sit on both sides of each step: 51 to 85 give 25, 86 to 93 give 30, 94 to 99 give
    // 50, and 50 is still below the first step.
    const Case cases[] = {{50, kKeep, kKeep}, {51, 25, 0}, {85, 25, 0}, {86, 30, 0},
                          {93, 30, 0},        {94, 50, 0}, {99, 50, 0}};
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        // Refilled for each floor, because the start before it has changed some of the words. The
        // values 100 to 107 tell an untouched word from a written one.
        for (std::uint32_t w = 0; w < 8; ++w) Mem().SetU16(State() + 350 + 2 * w, static_cast<std::uint16_t>(100 + w));
        StartFloor(c.floor);
        // Index w is the word at 350 + 2w: index 2 is 354 and becomes 6, indexes 4 and 5 are 358
        // and 360, and 362 and 364 become 0. The words at 350, 352 and 356 keep their filler.
        std::vector<std::uint16_t> expected{100, 101, 6, 103, c.word358, c.word360, 0, 0};
        if (c.word358 == kKeep) expected[4] = 104, expected[5] = 105;
        std::vector<std::uint16_t> held;
        for (std::uint32_t w = 0; w < 8; ++w) held.push_back(Mem().U16(State() + 350 + 2 * w));
        EXPECT_EQ(held, expected);
    }
}

// ---- Tables.

constexpr std::size_t kMonsterRows = 20;
constexpr std::size_t kTrapRows = 10;
// Filler entries past the merge's kinds give each item list room.
constexpr int kFillerEntries = 40;
// Fillers run from 1000 to 1039, clear of the kinds the hack lists, so one left in a table shows
// up at once in the comparison.
constexpr std::uint16_t kFillerKind = 1000;

// The block's own traps and items, some of the hack's kinds among them.
sim::DungeonBlockSpec TableBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(sim::kYarukaDungeon);
    spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}.
    spec.traps = {{1, 99, 5, 28}, {1, 99, 8, 36}, {50, 50, 3, 17}};
    // The padding rows begin at floor 150, beyond the last floor tested, so they give room without
    // adding traps.
    spec.traps.resize(kTrapRows, {150, 1, 1, 1});
    // Each entry is {weight, kind}. Kinds 1, 40 and 162 are listed by the hack with other weights,
    // while 8 and 163 are not listed, so both replacing and dropping are exercised.
    const std::map<int, std::vector<sim::PopEntrySpec>> own = {
        {0, {{10, 1}, {5, 8}, {7, 40}}}, {6, {{3, 162}, {9, 163}}}, {7, {{30, 192}}}, {15, {{12, 2}}}};
    spec.items.lists.clear();
    spec.shops.lists.clear();
    std::vector<int> itemLists;
    std::vector<int> shopLists;
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        const auto found = own.find(popType);
        std::vector<sim::PopEntrySpec> list = found == own.end() ? std::vector<sim::PopEntrySpec>{} : found->second;
        for (int k = 0; k < kFillerEntries; ++k) list.push_back({1, static_cast<std::uint16_t>(kFillerKind + k)});
        const bool shop = popType >= game::kFirstShopPopType;
        // The list's index is its position in this vector, so the size must be read before the
        // push below.
        auto& lists = shop ? spec.shops.lists : spec.items.lists;
        (shop ? shopLists : itemLists).push_back(static_cast<int>(lists.size()));
        lists.push_back(std::move(list));
    }
    // All tables point to the same lists, so the result does not depend on which table a floor
    // uses.
    spec.items.tables.assign(spec.items.tables.size(), itemLists);
    spec.shops.tables.assign(spec.shops.tables.size(), shopLists);
    return spec;
}

class YarukaItemTables : public sim::WrittenPopRows<sim::YarukaTest, kMonsterRows, kTrapRows> {};

TEST_F(YarukaItemTables, OnlyTrap36OnEveryFloor) {
    PlayIn(TableBlock(), 1);
    // Floor 50 is the one where the block's own trap 17 appears; 1 and 99 are the ends.
    for (const std::uint16_t floor : {1, 50, 99}) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        StartFloor(floor);
        // The block gives trap 36 a weight of 8, so 10 shows that the hack's row took its place.
        EXPECT_EQ(TrapsOn(floor), (sim::PopWeights{{{36, 0}, 10}}));
    }
}

TEST_F(YarukaItemTables, ItemTablesHoldOnlyTheListedKinds) {
    hacks::VeyraHackYarukaYarareruka& hack = PlayIn(TableBlock(), 1);
    StartFloor(5);
    std::map<std::uint16_t, std::uint32_t> weapons;
    for (const std::uint16_t kind : {1,  2,  3,  4,  5,  6,  7,  9,  11, 12, 13, 14, 15, 16, 17,
                                     21, 22, 23, 24, 25, 27, 28, 29, 30, 31, 32, 34, 35, 36, 40}) {
        weapons[kind] = 1;
    }
    const std::map<std::uint16_t, std::uint32_t> grasses = {{167, 1}, {172, 5}, {162, 4}};
    const auto listed = [&](int popType) {
        std::map<std::uint16_t, std::uint32_t> held;
        // Adds up the rows of a kind, so a duplicate shows as too large a weight. A row of weight
        // 0 would still enter its kind in the map and fail the comparison.
        for (const sim::ItemListRow& row : sim::ItemListRows(Mem(), popType)) held[row.kind] += row.weight;
        return held;
    };
    EXPECT_EQ(listed(0), weapons);
    EXPECT_EQ(listed(6), grasses);
    // Every other table of the hack is empty.
    for (int table = 0; table < 28; ++table) {
        if (table == 0 || table == 6) continue;
        // Looks at the hack's own table, not at game memory; a missing table and an empty one both
        // pass.
        const hack::PopTable* entries = hack.itemPop.GetTable(table);
        EXPECT_TRUE(entries == nullptr || entries->empty()) << "table " << table;
    }
}

// ---- The hero.

TEST_F(YarukaItems, NineStartingItemsWhileThereIsRoom) {
    constexpr std::uint8_t kKnown = ItemRecord::kFlagIdentified;
    const std::vector<Carried> all = {
        // Blessed by the item rule in the same pass: the turn changed.
        {16, kKnown | ItemRecord::kFlagBlessed, 0, 16},
        {kPot, kKnown, 10, 0},
        {84, kKnown | ItemRecord::kFlagCorrosionProof, 0, 0},
        {84, kKnown | ItemRecord::kFlagCorrosionProof, 0, 0},
        {162, kKnown | ItemRecord::kFlagBlessed, 0, 0},
        {162, kKnown | ItemRecord::kFlagBlessed, 0, 0},
        {162, kKnown | ItemRecord::kFlagBlessed, 0, 0},
        {162, kKnown | ItemRecord::kFlagBlessed, 0, 0},
        {162, kKnown | ItemRecord::kFlagBlessed, 0, 0},
    };
    // Nine items fit into 20 places. With 3 places the first three of the list are expected: kind
    // 16, the pot and one of kind 84.
    for (const std::uint8_t room : {20, 3}) {
        SCOPED_TRACE(testing::Message() << "room " << int{room});
        Play(1);
        // The counter lives in the shared context and outlasts Play, so it is cleared for each
        // case together with the game's own record of the items given.
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        PrepareInventory(room);
        NewTurn(11);
        std::vector<Carried> given = ItemsFrom(0);
        // The pot of a floor's first turn is not among them.
        EXPECT_EQ(given, std::vector<Carried>(all.begin(), all.begin() + std::min<std::size_t>(room, all.size())));
    }
}

TEST_F(YarukaItems, TechniquesResetOnceOnFloorOne) {
    const GameAddress flags{0xB714C0};
    const std::vector<std::uint8_t> full(12, 0xFF);
    // Ids 256-333 are bits 1-78; 278 is bit 0x80 of byte 2.
    std::vector<std::uint8_t> reset(12, 0);
    // An id's bit is id - 255, so 278 is bit 23, the top bit of byte 2. Bit 0 lies below the range
    // and bit 79, the top bit of byte 9, above it; both stay set.
    reset[0] = 0x01;
    reset[2] = 0x80;
    reset[9] = 0x80;
    reset[10] = reset[11] = 0xFF;
    struct Case {
        std::uint16_t floor;
        std::uint32_t totalTurns;
        std::vector<std::uint8_t> after;
    };
    // On floor 1, totals of 0 and 1 reset the flags and 2 does not; floor 2 with a total of 1
    // leaves them alone.
    const Case cases[] = {{1, 1, reset}, {1, 0, reset}, {1, 2, full}, {2, 1, full}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " total turns " << c.totalTurns);
        Play(c.floor);
        // Filled after Play and anew for each case, so a reset in the case before cannot pass for
        // one in this case.
        Mem().SetBytes(flags, full);
        SetTotalTurns(c.totalTurns);
        NewTurn(11);
        EXPECT_EQ(Mem().Bytes(flags, 12), c.after);
    }
}

}  // namespace
