// TigerUhorn against the simulated game through the real selection, driver
// and per-object pass: the trap-reveal flag, the hero's routine, the item
// conversions, family 111's variants and strong form, and the arrow shop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hacks/monster/tiger_uhorn.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::MonsterStatusRecord;
using Buffer = game::ObjRecordBuffer;

constexpr std::uint8_t kType = 16;

// A status word of a monster type's pristine status.
std::uint16_t PristineWord(int type, game::StatusWord word) {
    return game::MonsterStatusAll(game::Monster(type), game::DataSource::kPristine).Status()[word];
}

class TigerUhornTest : public sim::MonsterHackTest {
protected:
    // Selected on `floor` of a deep type-16 dungeon at turn 10, its floor
    // start already run by the driver.
    hacks::VeyraHackTigerUhorn& Play(std::uint16_t floor) { return PlayIn(sim::DeepDungeonSpec(kType), floor); }
    hacks::VeyraHackTigerUhorn& PlayIn(const sim::DungeonBlockSpec& spec, std::uint16_t floor) {
        auto& hack = SelectIn<hacks::VeyraHackTigerUhorn>(spec, floor);
        DriverTick(std::vector<int>(64, 0));
        return hack;
    }
    void NextFloor(std::uint16_t floor, std::uint16_t turns) {
        Dungeon().Enter(floor);
        SetTurns(turns);
        DriverTick(std::vector<int>(64, 0));
    }

    std::uint8_t RevealFlag() { return Mem().U8(game.ObjTable() + 0x401A3) & 0x10; }
    game::ConstObjView View(const Buffer& buffer) { return game::ConstObjView(buffer); }

    // The record as the game holds it with the pass's kind stamp of `kind`.
    static Buffer Stamped(Buffer record, std::uint16_t kind) {
        game::ObjView view(record);
        view.Set(ItemRecord::kKindStamp, kind);
        view.Set(ItemRecord::kKindStampCopy, kind);
        return record;
    }
};

// ---- The trap master's bracelet.

// Seen equipped, the bracelet names the floor; the hero's hook sets the flag
// at the next new turn, keeps it once the bracelet is off and clears it on
// the next floor. Traps of the floor are shown on each new turn meanwhile.
TEST_F(TigerUhornTest, TrapRevealFlagFollowsTheBraceletsFloor) {
    auto& hack = Play(30);
    Mem().SetBytes(game.ObjTable() + 0x401A3, std::vector<std::uint8_t>{0x01});
    sim::WearKinds(game, {2, 46, 102});
    NewTurn(11);
    EXPECT_EQ(hack.trapRevealFloor, 30);
    EXPECT_EQ(RevealFlag(), 0);
    // The bracelet is always cursed, its counters reset.
    const Buffer bracelet = ReadRecord(402);
    EXPECT_EQ(View(bracelet)[ItemRecord::kFlags] & ItemRecord::kFlagCursed, ItemRecord::kFlagCursed);
    EXPECT_EQ(View(bracelet)[ItemRecord::kDurability], 0);

    NewTurn(12);
    EXPECT_EQ(Mem().U8(game.ObjTable() + 0x401A3), 0x11);

    sim::WearKinds(game, {2, 46});
    game.Free(402);
    // A plain hidden trap on the floor is shown at the next new turn.
    ClearRecord(310);
    game.Trap(310, 5).At(3, 3).WithExtRecord();
    NewTurn(13);
    EXPECT_EQ(Mem().U8(game.ObjTable() + 0x401A3), 0x11);
    const Buffer trap = ReadRecord(310);
    EXPECT_EQ(View(trap)[game::ObjRecord::kState], 1);
    EXPECT_NE(View(trap)[game::ObjRecord::kPlaceState] & 0x80, 0);

    NextFloor(31, 2);
    NewTurn(3);
    EXPECT_EQ(Mem().U8(game.ObjTable() + 0x401A3), 0x01);
    EXPECT_EQ(hack.trapRevealFloor, 30);
}

// ---- The hero.

TEST_F(TigerUhornTest, HeroCarriesTheFamilysRoutineByLevel) {
    struct Case {
        std::uint16_t level;
        int source;
    };
    const Case cases[] = {{35, 111}, {36, 112}, {60, 112}, {61, 113}, {0, 113}, {1, 111}};
    ASSERT_NE(PristineWord(111, MonsterStatusRecord::kRoutine16), PristineWord(112, MonsterStatusRecord::kRoutine16));
    ASSERT_NE(PristineWord(112, MonsterStatusRecord::kRoutine16), PristineWord(113, MonsterStatusRecord::kRoutine16));
    Play(30);
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        game.Hero().Set(CharaRecord::kLevel, c.level).Set(CharaRecord::kRoutineWords[6], 0x1234);
        NewTurn(turn++);
        const Buffer hero = ReadRecord(0);
        EXPECT_EQ(View(hero)[CharaRecord::kRoutineWords[6]], PristineWord(c.source, MonsterStatusRecord::kRoutine16));
    }
    // A running counter +428 is held; none is started.
    game.Hero().Set(CharaRecord::StatusCounterAt(428), 3);
    DriverTick();
    EXPECT_EQ(View(ReadRecord(0))[CharaRecord::StatusCounterAt(428)], 0xFFFF);
    game.Hero().Set(CharaRecord::StatusCounterAt(428), 0);
    DriverTick();
    EXPECT_EQ(View(ReadRecord(0))[CharaRecord::StatusCounterAt(428)], 0);
}

// ---- Items.

// Kind 142: a stack of one stays, more become a trap item by the draw; the
// change pot becomes the treasure pot on one draw in two.
TEST_F(TigerUhornTest, NewStonesAndChangePots) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::uint16_t kindAfter;
    };
    const Case cases[] = {
        {142, 1, 0, 142}, {142, 2, 0, 570}, {142, 5, 3, 599}, {142, 2, 13, 598},
        {396, 0, 127, 403}, {396, 0, 128, 396}, {396, 0, 511, 396}, {396, 0, 256, 403},
    };
    Play(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " x" + std::to_string(c.number) + " draw " + std::to_string(c.draw));
        PlaceItem(c.kind, c.number);
        DriverTick({c.draw});
        const Buffer item = ReadRecord();
        EXPECT_EQ(View(item)[ItemRecord::kKind], c.kindAfter);
        EXPECT_EQ(View(item)[ItemRecord::kKindStamp], c.kindAfter);
        // Seen once: the next tick leaves it alone.
        DriverTick({c.draw == 0 ? 1 : 0});
        EXPECT_EQ(ReadRecord(), item);
    }
}

// The heavy shield with seals 60, 56, 85 in its first three slots becomes
// the immovable shield when it is not worn; any other order stays.
TEST_F(TigerUhornTest, HeavyShieldWithItsSealsBecomesImmovable) {
    struct Case {
        std::initializer_list<std::uint8_t> seals;
        bool worn;
        std::uint16_t kindAfter;
    };
    const Case cases[] = {
        {{60, 56, 85}, false, 69}, {{60, 56, 85, 7}, false, 69}, {{60, 56, 85}, true, 52},
        {{56, 60, 85}, false, 52}, {{7, 60, 56, 85}, false, 52}, {{60, 56}, false, 52},
    };
    Play(30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.worn ? "worn " : "lying ") + std::to_string(c.seals.size()) + " seals");
        std::uint32_t record = kRecord;
        if (c.worn) {
            sim::WearKinds(game, {2, 52});
            record = 401;
        } else {
            sim::WearKinds(game, {});
            PlaceItem(52, 3, ItemRecord::kFlagCursed);
        }
        game.Item(record).Seals(c.seals).Set(ItemRecord::kSealCapacity, 4).Set(ItemRecord::kNumber, 3);
        const Buffer before = ReadRecord(record);
        DriverTick();
        const Buffer after = ReadRecord(record);
        EXPECT_EQ(View(after)[ItemRecord::kKind], c.kindAfter);
        if (c.kindAfter == 52) {
            EXPECT_TRUE(std::ranges::equal(View(after)[ItemRecord::kSealIds], View(before)[ItemRecord::kSealIds]));
            continue;
        }
        EXPECT_EQ(View(after)[ItemRecord::kSealCapacity], 5);
        EXPECT_EQ(View(after)[ItemRecord::kNumber], 0);
        EXPECT_NE(View(after)[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, 0);
        EXPECT_EQ(View(after)[ItemRecord::kBaseStrength], 12);
        EXPECT_NE(View(after)[ItemRecord::kFlags2] & ItemRecord::kFlags2Bit20, 0);
        // The kind change takes the seals away.
        EXPECT_EQ(View(after)[ItemRecord::kSealCount], 0);
        EXPECT_EQ(View(after)[ItemRecord::kSealIds][0], 0);
    }
}

// Seal 86 among the counted seals curses a shield on a new turn; a count
// byte beyond the sixteen slots reads the slots only.
TEST_F(TigerUhornTest, Seal86CursesShieldsOnANewTurn) {
    struct Case {
        std::uint8_t count;
        std::uint8_t flags;
        std::uint8_t flagsAfter;
    };
    const Case cases[] = {
        {200, 0, ItemRecord::kFlagCursed},
        {16, ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified, ItemRecord::kFlagCursed | ItemRecord::kFlagIdentified},
        {15, 0, 0},
    };
    Play(30);
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE("count " + std::to_string(c.count));
        sim::ItemBuilder shield = PlaceItem(46, 0, c.flags);
        shield.Set(ItemRecord::kKindStamp, 46).Set(ItemRecord::kKindStampCopy, 46);
        game.Item(kRecord).Seals({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 86});
        shield.Set(ItemRecord::kSealCount, c.count);
        DriverTick();
        EXPECT_EQ(View(ReadRecord())[ItemRecord::kFlags], c.flags);
        NewTurn(turn++);
        EXPECT_EQ(View(ReadRecord())[ItemRecord::kFlags], c.flagsAfter);
    }
}

// ---- Family 111.

class TigerUhornMonsters : public TigerUhornTest {
protected:
    static constexpr std::uint16_t kFamily = 111;
    std::uint8_t Variant() { return View(ReadRecord())[CharaRecord::kTierByte498]; }
};

// On floor 12 every one heads for the hero: its destination is the hero's
// cell (+454 y, +455 x) on each new turn, and only then.
TEST_F(TigerUhornMonsters, Variant2HeadsForTheHeroEachTurn) {
    Play(12);
    PlaceMonster(kFamily, 1);
    game.Hero().At(9, 4);
    NewTurn(11);
    Buffer monster = ReadRecord();
    EXPECT_EQ(Variant(), 2);
    EXPECT_EQ(View(monster)[CharaRecord::kMove2] & 0x01, 0x01);
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 454), 4);
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 455), 9);

    game.Hero().At(12, 7);
    DriverTick();
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 454), 4);
    NewTurn(12);
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 454), 7);
    EXPECT_EQ(Mem().U8(game.Record(kRecord) + 455), 12);
}

// On floor 20 the variant is drawn (draw % 9 + 1) and kept in +498; the
// variant's routine comes with it, and the archer's for levels 1 to 3.
TEST_F(TigerUhornMonsters, DrawnVariantIsKept) {
    ASSERT_NE(PristineWord(218, MonsterStatusRecord::kRoutine2), PristineWord(232, MonsterStatusRecord::kRoutine2));
    Play(20);
    PlaceMonster(kFamily, 2);
    DriverTick({13});
    EXPECT_EQ(Variant(), 5);
    const Buffer first = ReadRecord();
    EXPECT_EQ(View(first)[CharaRecord::kRoutineWord466], PristineWord(218, MonsterStatusRecord::kRoutine2));
    EXPECT_EQ(View(first)[CharaRecord::kRoutineWords[2]], PristineWord(196, MonsterStatusRecord::kRoutine8));
    // A draw of variant 3 changes nothing now.
    DriverTick({2});
    EXPECT_EQ(ReadRecord(), first);
}

// Variant 6 (floor 16) takes 265's routine beside the hero, コッパ's elsewhere.
TEST_F(TigerUhornMonsters, Variant6FollowsTheHerosDistance) {
    const std::uint16_t beside = PristineWord(265, MonsterStatusRecord::kRoutine2);
    const std::uint16_t away = PristineWord(2, MonsterStatusRecord::kRoutine2);
    ASSERT_NE(beside, away);
    struct Case {
        std::uint8_t heroX, heroY;
        std::uint16_t routine;
    };
    const Case cases[] = {{6, 7, beside}, {4, 5, beside}, {5, 6, beside}, {7, 6, away}, {5, 8, away}, {6, 7, beside}};
    Play(16);
    PlaceMonster(kFamily, 1);  // at (5, 6)
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroX) + "," + std::to_string(c.heroY));
        game.Hero().At(c.heroX, c.heroY);
        DriverTick();
        EXPECT_EQ(Variant(), 6);
        EXPECT_EQ(View(ReadRecord())[CharaRecord::kRoutineWord466], c.routine);
    }
}

// Level 3 above floor 80: the strong status, the name with its mark and the
// endless counter, once; on floor 80 the name stays and only the archer's
// routine comes.
TEST_F(TigerUhornMonsters, StrongLevel3AboveFloor80) {
    const std::string strongName = "タイガーウホホホホーン+";
    Play(81);
    PlaceMonster(kFamily, 3);
    DriverTick();
    Buffer monster = ReadRecord();
    EXPECT_EQ(game::CharaName(game::ConstObjView(monster)), strongName);
    EXPECT_EQ(View(monster)[CharaRecord::kMaxHp], 320);
    EXPECT_EQ(View(monster)[CharaRecord::kDefence], 17);
    EXPECT_EQ(View(monster)[CharaRecord::kExperienceGiven], 32767);
    EXPECT_EQ(View(monster)[CharaRecord::StatusCounterAt(442)], 0xFFFF);
    EXPECT_EQ(View(monster)[CharaRecord::kRoutineWords[2]], PristineWord(196, MonsterStatusRecord::kRoutine8));
    EXPECT_EQ(Variant(), 1);
    // Marked: nothing more is written.
    DriverTick();
    EXPECT_TRUE(RecordWrites().empty());

    NextFloor(80, 10);
    PlaceMonster(kFamily, 3);
    const Buffer before = ReadRecord();
    DriverTick({4});
    monster = ReadRecord();
    EXPECT_EQ(game::CharaName(game::ConstObjView(monster)), "ケルナ");
    EXPECT_EQ(View(monster)[CharaRecord::kMaxHp], View(before)[CharaRecord::kMaxHp]);
    EXPECT_EQ(View(monster)[CharaRecord::StatusCounterAt(442)], 0);
    EXPECT_EQ(View(monster)[CharaRecord::kRoutineWords[2]], PristineWord(196, MonsterStatusRecord::kRoutine8));
    // Unmarked below floor 81: converted again on every tick, to the same bytes.
    DriverTick({7});
    EXPECT_TRUE(RecordWrites().empty());
    EXPECT_EQ(ReadRecord(), monster);
}

// ---- The arrow shop.

sim::DungeonBlockSpec ShopBlock() {
    constexpr int kFillers = 40;
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    spec.items.lists.clear();
    spec.shops.lists.clear();
    std::vector<int> itemLists;
    std::vector<int> shopLists;
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        std::vector<sim::PopEntrySpec> list = {{1, static_cast<std::uint16_t>(500 + popType)}, {10, 129}, {10, 145}};
        for (int k = 0; k < kFillers; ++k) list.push_back({1, static_cast<std::uint16_t>(1000 + k)});
        const bool shop = popType >= game::kFirstShopPopType;
        auto& lists = shop ? spec.shops.lists : spec.items.lists;
        (shop ? shopLists : itemLists).push_back(static_cast<int>(lists.size()));
        lists.push_back(std::move(list));
    }
    spec.items.tables.assign(spec.items.tables.size(), itemLists);
    spec.shops.tables.assign(spec.shops.tables.size(), shopLists);
    return spec;
}

// The arrow shop sells the 32 trap items 570-605 but 578-581 (and no arrow
// or cannon ball); the bracelet shop gets the trap master's bracelet.
TEST_F(TigerUhornTest, ArrowShopSellsTrapItems) {
    constexpr int kArrowShop = 23;
    PlayIn(ShopBlock(), 5);
    StartFloor(6, std::vector<int>(64, 0));
    std::map<std::uint16_t, std::uint16_t> expected{{500 + kArrowShop, 1}};
    for (std::uint16_t kind = 570; kind <= 605; ++kind) {
        if (kind < 578 || kind > 581) expected[kind] = 5;
    }
    ASSERT_EQ(expected.size(), 33u);
    std::map<std::uint16_t, std::uint16_t> shop;
    for (const sim::ItemListRow& row : sim::ItemListRows(Mem(), kArrowShop)) {
        if (row.weight != 0 && row.kind >= 1 && row.kind < 1000) shop[row.kind] += row.weight;
    }
    EXPECT_EQ(shop, expected);
    bool braceletSold = false;
    for (const sim::ItemListRow& row : sim::ItemListRows(Mem(), 21)) braceletSold |= row.kind == 102 && row.weight == 5;
    EXPECT_TRUE(braceletSold);
}

}  // namespace
