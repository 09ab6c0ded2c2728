// Naraku's monsters through the driver: the floor bytes, the statuses and
// the replaced monsters as the game's status table holds them after a floor
// start, the staff kinds and fixed routine bytes, the staff drawn on each
// new turn, and the synthesis monsters' special syntheses.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "hacks/reproduce/naraku.h"
#include "support/monster_hacks.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::Monster;
using game::MonsterStatusAll;
using game::ObjRecord;
using Rec = game::MonsterStatusRecord;
using Header = game::MonsterStatusHeader;
using Expect = sim::ExpectedStatus;
using Bytes = std::vector<std::uint8_t>;

// Each test selects the hack for a floor, lets the floor start write its changes, then reads the
// simulated game's memory back. The helpers differ in their base: some offsets count from Block(),
// others from the dungeon state record.
class NarakuMonsters : public sim::MonsterHackTest {
protected:
    // Only selects the hack; the floor start has not run yet. Tests that need the floor's changes
    // go through Started or call StartFloor themselves. The default of 10 turns is what makes turn
    // 11 the next new turn in the staff test.
    hacks::VeyraHackNaraku& Play(std::uint16_t floor, std::uint16_t turns = 10) {
        return SelectIn<hacks::VeyraHackNaraku>(sim::DeepDungeonSpec(16), floor, turns);
    }
    // Selection has to come first, so that the hack is in place when the floor start runs.
    hacks::VeyraHackNaraku& Started(std::uint16_t floor) {
        hacks::VeyraHackNaraku& selected = Play(floor);
        StartFloor(floor);
        return selected;
    }
    game::MonsterStatusBuffer InGame(int type) { return sim::StatusRecordInGame(game, Monster(type)); }
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    // Reads the kind high byte first: bytes 0x01 0x64 give 356. The level slots read in
    // ReplacedMonstersByteForByte are low byte first, so this helper would swap them.
    std::uint16_t GameKind(std::uint32_t offset) {
        const Bytes bytes = GameBytes(offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    // The offset counts bytes from the start of the dungeon state record, not from Block().
    std::uint8_t DungeonByte(std::uint32_t offset) {
        return Mem().U8(game.Record(game::ObjTable::kDungeonStateRecord) + offset);
    }
    // Turns an offset within the status table into one that GameBytes accepts. The cast to
    // unsigned wraps, so even a negative offset would still add up correctly.
    static std::uint32_t TableOffset(std::int32_t offset) {
        return game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(offset);
    }
};

TEST_F(NarakuMonsters, FloorBytesByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t b446, b450;
    };
    // The floors sit on both sides of each change: byte 446 steps at 31 and 70, byte 450 at 61, 64
    // and 67. Bytes 448 and 444 must stay at 10 and 3 throughout.
    const Case cases[] = {{30, 1, 40}, {31, 2, 40}, {60, 2, 40}, {61, 2, 50}, {63, 2, 50},
                          {64, 2, 60}, {66, 2, 60}, {67, 2, 70}, {69, 2, 70}, {70, 3, 70}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Started(c.floor);
        EXPECT_EQ(DungeonByte(446), c.b446);
        EXPECT_EQ(DungeonByte(448), 10);
        EXPECT_EQ(DungeonByte(450), c.b450);
        EXPECT_EQ(DungeonByte(444), 3);
    }
}

// Each replaced monster's level record is its source's with the routine and
// the floor start's later edits; its family header takes the look and byte,
// the shared level slots point at level 1 and "Hack" follows the record.
TEST_F(NarakuMonsters, ReplacedMonstersByteForByte) {
    // The look and value belong to the family header, the routine and source to the level record.
    // Where source equals type, as for 360, the monster keeps its own record and only the routine
    // and the later edits differ. Without a then, the record is expected unedited.
    struct Case {
        int type;
        std::uint16_t look;
        std::uint8_t value;
        std::uint16_t routine;
        int source;
        std::function<Expect(Expect)> then = [](Expect e) { return e; };
    };
    // The returned edit captures the three bytes by value, because it is stored in the table and
    // runs long after this call has returned.
    const auto sleep = [](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        return [=](Expect e) { return e.B(Rec::kSleep, a).B(Rec::kWake46, b).B(Rec::kWake47, c); };
    };
    const auto awake = sleep(255, 255, 255);
    // Row order matters: rows of one family share a header, and the last of them decides its look
    // and value. Types 326, 350 and 308 all start from 200's record and part ways through their
    // routines and edits.
    const Case cases[] = {
        {312, 4481, 3, 2350, 175},
        {338, 4481, 3, 2350, 175},
        {332, 4484, 3, 2351, 178},
        {365, 4502, 1, 2348, 196},
        {363, 4509, 2, 2349, 203},
        {348, 4567, 4, 2351, 236},
        {334, 4603, 3, 2350, 272},
        {352, 4629, 3, 2350, 298, sleep(128, 64, 179)},
        {362, 4592, 3, 2350, 259},
        {354, 4626, 1, 2348, 295},
        {326, 4667, 2, 2349, 200, [](Expect e) { return e.Drop(0, 15); }},
        {350, 4704, 3, 2350, 200, awake},
        {308, 4456, 3, 2350, 200, [&](Expect e) { return sleep(128, 128, 128)(e.Drop(0, 2)); }},
        {360, 4685, 1, 2348, 360, awake},
        {336, 4665, 1, 2350, 336, awake},
        {342, 4703, 1, 2348, 342, awake},
        {311, 4642, 1, 2348, 311, sleep(128, 128, 255)},
        {344, 4671, 1, 2348, 344, awake},
        {346, 4532, 1, 2348, 217, awake},
    };
    Play(5);
    StartFloor(5);
    // A later row of the same family's header wins.
    std::map<std::int32_t, const Case*> headers;
    // Keyed by the header's offset in the table, so assigning again replaces the earlier row. The
    // map must be complete before the checks begin, since an early row already has to expect the
    // look of a later one.
    for (const Case& c : cases) headers[sim::PristineStatus(Monster(c.type)).entryOffset] = &c;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const MonsterStatusAll pristine = sim::PristineStatus(Monster(c.type));
        // An offset of zero would send the record reads below to the start of the table, so the
        // test stops here instead.
        ASSERT_NE(pristine.levelRecordOffset, 0);
        EXPECT_EQ(InGame(c.type), c.then(Expect(c.source).W(Rec::kRoutine18, c.routine)).record);
        const std::uint32_t record = TableOffset(pristine.levelRecordOffset);
        // The marker begins directly behind the record's last byte and includes its closing zero,
        // hence five bytes.
        EXPECT_EQ(GameBytes(record + game::MonsterStatusLayout::kSize, 5), (Bytes{'H', 'a', 'c', 'k', 0}));
        const Case& last = *headers.at(pristine.entryOffset);
        // Starting from the pristine header means that every byte other than the look and the
        // level count must be unchanged.
        MonsterStatusAll header = pristine;
        header.Header().Set(Header::kLook, last.look);
        header.Header().Set(Header::kLevelCount, last.value);
        EXPECT_EQ(GameBytes(TableOffset(pristine.entryOffset), game::MonsterHeaderLayout::kSize),
                  Bytes(header.entryHeader.begin(), header.entryHeader.end()));
        // Slots 2 up to 2, 3 or 4 point at level 1's record.
        const std::uint32_t slots = TableOffset(pristine.entryOffset) + game::MonsterHeaderLayout::kSize;
        // The routine tells how many levels share the record: 2348 gives 1, 2349 gives 2, 2350
        // gives 3 and 2351 gives 4. With 1 there is no further slot to compare.
        const int shared = c.routine - 2347;
        // The slots follow the row that won the header, so an overridden row is skipped; comparing
        // the pointers identifies the winner.
        if (headers.at(pristine.entryOffset) != &c || shared < 2) continue;
        // Eight bytes cover four slots of two bytes, the most that any routine in the table
        // shares.
        const Bytes inGame = GameBytes(slots, 8);
        const auto slot1 = static_cast<std::uint16_t>(inGame[0] | inGame[1] << 8);
        // Slot 1 points past the family's slots; the record follows them.
        const int slotCount = slot1 / 2;
        // Each slot counts from its own position, so slots aimed at one record shrink by 2. If
        // slot 1 holds 6, the family has three slots, and 6, 4 and 2 all reach the same address.
        // The slotCount limit keeps the loop from reading record bytes as slots.
        for (int k = 2; k <= shared && k <= slotCount; ++k) {
            const auto slot = static_cast<std::uint16_t>(inGame[2 * (k - 1)] | inGame[2 * (k - 1) + 1] << 8);
            EXPECT_EQ(slot, slot1 - 2 * (k - 1)) << "slot " << k;
        }
    }
}

// 197 and 196 by the current floor, 282 by the floor number, the metal trio
// with their last bytes and routine +24 on every floor.
TEST_F(NarakuMonsters, FinalBytesByFloor) {
    // The expected record is built by a function, which the loop calls once the row's floor has
    // started.
    struct Case {
        std::uint16_t floor;
        int type;
        std::function<Expect()> expected;
    };
    const auto bytes = [](int type, std::uint8_t a, std::uint8_t b, std::uint8_t c) {
        return Expect(type).B(Rec::kSleep, a).B(Rec::kWake46, b).B(Rec::kWake47, c);
    };
    // Builds on the sleep and wake bytes and adds routine +24, so the three metal types share one
    // expectation.
    const auto metal = [&](int type) { return bytes(type, 128, 128, 255).W(Rec::kRoutine24, 2365); };
    // Type 197 is checked at both ends of 50 to 59 and on the floors just outside; 196 changes
    // between 9 and 10, and 282 between 40 and 41.
    const Case cases[] = {
        {49, 197, [&] { return bytes(197, 64, 255, 255).Drop(130, 31); }},
        {50, 197, [&] { return bytes(197, 255, 255, 255).Drop(131, 31); }},
        {59, 197, [&] { return bytes(197, 255, 255, 255).Drop(131, 31); }},
        {60, 197, [&] { return bytes(197, 64, 255, 255).Drop(130, 31); }},
        {9, 196, [] { return Expect(196).Drop(129, 31); }},
        {10, 196, [] { return Expect(196).Drop(130, 31); }},
        {40, 282, [&] { return bytes(282, 192, 128, 128); }},
        {41, 282, [&] { return bytes(282, 255, 255, 255); }},
        {5, 190, [&] { return metal(190); }},
        {5, 191, [&] { return metal(191); }},
        {60, 192, [&] { return metal(192); }},
        {5, 232, [&] { return bytes(232, 0, 128, 128).Drop(0, 51); }},
        {5, 264, [] { return Expect(264).Drop(377, 20); }},
        {5, 297, [] { return Expect(297).Drop(401, 255); }},
        {5, 306, [] { return Expect(306).Drop(570, 178); }},
        {5, 171, [&] { return bytes(171, 255, 255, 255).Drop(0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " type " << c.type);
        Started(c.floor);
        // The whole record is compared, so a change to any byte the row does not name fails too.
        EXPECT_EQ(InGame(c.type), c.expected().record);
    }
}

// The staff kinds of the first two routines, PatchChr2247E's three kinds,
// PatchChr39AD2's values and the fixed routine bytes, by floor number.
TEST_F(NarakuMonsters, AttackSitesByFloor) {
    // level1 and level2 are the staff kinds read at 0x27525 and 0x27540; a and c are the kinds
    // read at 0x2247E and 0x2243F.
    struct Case {
        std::uint16_t floor;
        std::uint16_t level1, level2;
        std::uint16_t a, c;
    };
    // Neighbouring floors pin the range edges: 18 and 19, 21 and 22, and 66 and 67 move between
    // 173/175 and 174/174, while 33 and 34, and 74 and 75, leave the 360/361 staffs.
    const Case cases[] = {
        {4, 356, 360, 173, 175},   {5, 357, 352, 173, 175},   {6, 357, 352, 173, 175},
        {7, 357, 360, 173, 175},   {8, 357, 360, 175, 175},   {15, 360, 361, 173, 175},
        {17, 360, 361, 173, 175},  {18, 357, 360, 173, 175},  {19, 357, 360, 174, 174},
        {21, 357, 360, 174, 174},  {22, 357, 360, 173, 175},  {25, 357, 360, 175, 175},
        {33, 360, 361, 173, 175},  {34, 357, 360, 173, 175},  {62, 357, 360, 174, 174},
        {66, 357, 360, 174, 174},  {67, 357, 360, 173, 175},  {74, 360, 361, 173, 175},
        {75, 357, 360, 173, 175},  {96, 357, 360, 175, 175},  {97, 357, 360, 173, 175},
    };
    // These two sites must keep their original bytes on each floor listed, so the expected values
    // are read from the pristine data.
    const Bytes middle = Pristine(0x2246D, 2);
    const Bytes first39AD2 = Pristine(0x39AD2, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Started(c.floor);
        EXPECT_EQ(GameKind(0x27525), c.level1);
        EXPECT_EQ(GameKind(0x27540), c.level2);
        EXPECT_EQ(GameKind(0x2247E), c.a);
        EXPECT_EQ(GameBytes(0x2246D, 2), middle);
        EXPECT_EQ(GameKind(0x2243F), c.c);
        EXPECT_EQ(GameBytes(0x39AD2, 1), first39AD2);
        EXPECT_EQ(GameBytes(0x39AEA, 1), Bytes{20});
        EXPECT_EQ(GameBytes(0x39AF8, 1), Bytes{30});
        EXPECT_EQ(GameBytes(0x2E206, 4), (Bytes{0x70, 0x02, 0x00, 0x69}));
        EXPECT_EQ(GameBytes(0x1C965, 1), Bytes{0});
        EXPECT_EQ(GameBytes(0x1CEBB, 1), Bytes{0});
        EXPECT_EQ(GameBytes(0x1CEC0, 1), Bytes{0});
        EXPECT_EQ(GameBytes(0x1CECA, 1), Bytes{2});
        EXPECT_EQ(GameBytes(0x37090, 1), Bytes{0});
    }
}

// The third routine's staff on each new turn: one kind by floor, five drawn
// anew on each turn of 38-40; the same kind again writes nothing.
TEST_F(NarakuMonsters, ThirdStaffOnEachNewTurn) {
    // draw is the scripted random result. It only picks the kind on floors 38 to 40: floor 17 with
    // draw 3 still gives 374, just like floor 15 with draw 0.
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t kind;
    };
    const Case cases[] = {
        {14, 0, 361}, {15, 0, 374}, {17, 3, 374}, {22, 0, 357}, {24, 0, 357}, {25, 0, 361},
        {31, 0, 374}, {33, 0, 374}, {37, 0, 361}, {38, 0, 354}, {38, 1, 357}, {39, 2, 360},
        {40, 3, 355}, {40, 4, 361}, {41, 0, 361}, {70, 0, 374}, {74, 0, 374}, {75, 0, 361},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draw);
        Started(c.floor);
        NewTurn(11, {c.draw});
        EXPECT_EQ(GameKind(0x27551), c.kind);
        // The same draw is scripted again, so that floors 38 to 40 pick the same kind a second
        // time. Run must then return no writes, as the kind is already in place.
        game::ScriptRandom({c.draw});
        EXPECT_TRUE(Run(&hack::VeyraHack::Cds3MonsterAttack).empty());
    }
    // On 38-40 every turn draws again.
    Started(39);
    // Indexed by the draw: 0 gives 354 and 4 gives 361.
    const std::uint16_t kinds[] = {354, 357, 360, 355, 361};
    for (int draw = 0; draw < 5; ++draw) {
        // The turn number rises from 12 to 16, so each pass counts as a new turn and draws again.
        NewTurn(static_cast<std::uint16_t>(12 + draw), {draw});
        EXPECT_EQ(GameKind(0x27551), kinds[draw]) << draw;
    }
}

// What synthesis may change in an item record.
struct NarakuItemState {
    std::uint16_t typeWord;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t flags;
    // Compares all four fields, which is how the tests show that an item was left alone.
    bool operator==(const NarakuItemState&) const = default;
};

// Puts a synthesis monster and its held items straight into the object records, lets the game
// pass, and reads the same records again to see what became of each item.
class NarakuSynthesis : public NarakuMonsters {
protected:
    static constexpr std::uint16_t kSynthesisMonster = 123;
    // Held item k lives in record 310 + k, so a pair takes 310 and 311, and each case reuses the
    // records of the one before.
    static constexpr std::uint32_t kFirstItem = 310;

    // The number may be left out, as in {174}, and is then 0.
    struct Held {
        std::uint16_t kind;
        std::int32_t number = 0;
    };

    // The record is cleared first because the previous case may have changed or freed it. The
    // category follows from the kind, and both stamps must agree with it.
    GameAddress Put(std::uint32_t index, const Held& held) {
        ClearRecord(index);
        auto item = game.Item(index).Kind(held.kind).Number(held.number);
        item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(held.kind));
        item.Set(ItemRecord::kKindStamp, held.kind).Set(ItemRecord::kKindStamp2, held.kind);
        return item.Address();
    }
    // The order of held is the order of the monster's item slots, which is what the synthesis
    // rules depend on. The returned addresses stay in that order, and held must not be longer than
    // kHeldItems.
    std::vector<GameAddress> Hold(const std::vector<Held>& held) {
        PlaceMonster(kSynthesisMonster, 1);
        std::vector<GameAddress> items;
        for (std::size_t k = 0; k < held.size(); ++k) {
            items.push_back(Put(kFirstItem + static_cast<std::uint32_t>(k), held[k]));
            Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[k], items.back().Value());
        }
        return items;
    }
    // The type word is the record's first 16 bits, the same word that Freed looks at.
    NarakuItemState StateAt(GameAddress at) {
        return {Mem().U16(at), Mem().U16(at + ItemRecord::kKind.Offset()),
                static_cast<std::int32_t>(Mem().U32(at + ItemRecord::kNumber.Offset())),
                Mem().U8(at + ObjRecord::kFlags.Offset())};
    }
    bool Freed(GameAddress at) { return Mem().U16(at) == 0xFFFF; }
};

// A staff then its grass gains three charges and the grass goes; in the
// other order nothing happens. A rice ball then scroll 220 becomes the
// identified scroll 227; the scroll first stays as it is.
TEST_F(NarakuSynthesis, HeldItemsInOrder) {
    struct Case {
        Held first, second;
        std::uint16_t kind;   // 0: nothing happens
        std::int32_t number;
    };
    // A staff needs its own grass: 383 with 4 charges and grass 174 ends at 7, but with 175
    // nothing happens. Both 146 and 155 turn scroll 220 into 227.
    const Case cases[] = {
        {{383, 4}, {174}, 383, 7}, {{385, 2}, {175}, 385, 5}, {{382, 0}, {176}, 382, 3},
        {{365, 1}, {181}, 365, 4}, {{367, 5}, {158}, 367, 8}, {{354, 3}, {169}, 354, 6},
        {{353, 2}, {166}, 353, 5}, {{174}, {383, 4}, 0, 0},   {{383, 4}, {175}, 0, 0},
        {{146}, {220}, 227, 0},    {{155}, {220}, 227, 0},    {{220}, {150}, 0, 0},
    };
    // Synthesis waits for the floor's first turn.
    Play(5);
    // The hack is selected once for all rows; Hold rebuilds the monster and both items, so no row
    // depends on the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first.kind << ", " << c.second.kind);
        const std::vector<GameAddress> items = Hold({c.first, c.second});
        // Taken before Pass, since synthesis works on these same records in place.
        const NarakuItemState before[] = {StateAt(items[0]), StateAt(items[1])};
        Pass();
        if (c.kind == 0) {
            EXPECT_EQ(StateAt(items[0]), before[0]);
            EXPECT_EQ(StateAt(items[1]), before[1]);
            continue;
        }
        // The result stays in the first item's record, whichever rule applied; only the second
        // record is freed.
        EXPECT_EQ(Mem().U16(items[0] + ItemRecord::kKind.Offset()), c.kind);
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(items[0] + ItemRecord::kNumber.Offset())), c.number);
        if (c.kind == 227) {
            EXPECT_NE(Mem().U8(items[0] + ObjRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified, 0);
        }
        EXPECT_TRUE(Freed(items[1]));
    }
}

// The five seal rows and eight rules, all for synthesis monsters only.
TEST_F(NarakuSynthesis, TableOfTheHack) {
    const hacks::VeyraHackNaraku& hack = Play(5);
    // A wrong size ends the test here, before the loop indexes rows that might not exist.
    ASSERT_EQ(hack.TokushuGouseiRows().size(), 5u);
    const std::uint16_t materials[] = {84, 113, 85, 569, 111};
    for (std::uint32_t k = 0; k < 5; ++k) {
        const game::TokushuGouseiRow& row = hack.TokushuGouseiRows()[k];
        EXPECT_EQ(row.material, materials[k]);
        // The last row, material 111, has bit 4 on top of the bit 1 that all five rows carry,
        // which makes 5.
        EXPECT_EQ(row.flags, k == 4 ? 5u : 1u);
    }
    ASSERT_EQ(hack.TokushuGouseiEntries().size(), 8u);
    for (const game::TokushuGouseiEntry& entry : hack.TokushuGouseiEntries()) {
        // Tested for equality and not as a bit, so an entry with any further flag would fail.
        EXPECT_EQ(entry.flags, game::TokushuGouseiEntry::kInMonsters);
        EXPECT_EQ(entry.ConditionCount(), 2u);
    }
}

}  // namespace
