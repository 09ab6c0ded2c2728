// ChaoticMP+'s inventory rules through the per-object pass and the driver:
// the floor events on the equipment and the inventory, the blessings lost on
// floor 94 and the every-tenth-floor bonus, with the items they give placed
// in the inventory by the pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "chaotic_mp_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"

namespace {

using game::CharaRecord;
using game::EquipSlot;
using game::GameAddress;
using game::HeroInventoryRecord;
using game::ItemRecord;
using game::ObjTable;
using Lines = std::vector<std::string>;
using Ranges = std::vector<std::pair<std::uint32_t, std::size_t>>;

constexpr std::uint8_t kIdentified = 0x01;
constexpr std::uint8_t kCursed = 0x04;
constexpr std::uint8_t kBlessed = 0x40;
constexpr char kTitle[] = "ChaoticMP+ 1.0.9";

class ChaoticMpInventory : public sim::ChaoticMpTest {
protected:
    // Inventory row k is record kFirstItem + k.
    static constexpr std::uint32_t kFirstItem = 400;

    // The hack selected on floor 1; record 9 is the inventory point the pass
    // hands to the hook, with nothing listed or worn; the hero has 50 HP and
    // 5000 gitan.
    hacks::VeyraHackChaoticMP& Start() {
        auto& hack = Play();
        const GameAddress inventory = game.Record(ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
        for (std::size_t row = 0; row < HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().Set(inventory + HeroInventoryRecord::kItems[row], 0);
        }
        for (std::size_t slot = 0; slot < HeroInventoryRecord::kEquipment.kCount; ++slot) {
            Mem().Set(inventory + HeroInventoryRecord::kEquipment[slot], 0);
        }
        game.SetWorkArea(game::GameWorkArea::kTotalTurns, 50);
        game.Hero().Hp(50).Set(CharaRecord::kGitan, 5000);
        return hack;
    }
    // Events in the slots as a floor start leaves them.
    static void Hold(hacks::VeyraHackChaoticMP& hack, std::array<std::int32_t, 3> codes) {
        hack.eventIds = codes;
        hack.eventUseCounts = {0, 0, 0};
    }

    // Item records, their kinds stamped, listed in inventory row `row`.
    sim::ItemBuilder Carry(std::uint32_t row, std::uint16_t kind, std::uint8_t flags = kIdentified,
                           std::int32_t number = 0) {
        return game.Item(kFirstItem + row)
            .Kind(kind)
            .Number(number)
            .Set(ItemRecord::kFlags, flags)
            .Set(ItemRecord::kKindStamp, kind)
            .Set(ItemRecord::kKindStampCopy, kind)
            .InInventory(row);
    }
    void Equip(EquipSlot slot, GameAddress item) {
        const auto at = static_cast<std::size_t>(slot);
        Mem().Set(game.Record(ObjTable::kHeroInventoryRecord) + HeroInventoryRecord::kEquipment[at], item.Value());
    }
    void EquipRow(EquipSlot slot, std::uint32_t row) { Equip(slot, game.Record(kFirstItem + row)); }
    // Whether the bracelet 83 is worn too.
    enum class Bracelet { kNone, kWorn };
    // A weapon (kind 2, row 0) and a shield (kind 45, row 1) worn at +N
    // given; the bracelet in row 2.
    void WearNumbered(std::int32_t weapon, std::int32_t shield, Bracelet bracelet) {
        Carry(0, 2, kIdentified, weapon);
        Carry(1, 45, kIdentified, shield);
        EquipRow(EquipSlot::kWeapon, 0);
        EquipRow(EquipSlot::kShield, 1);
        if (bracelet == Bracelet::kWorn) {
            Carry(2, 83);
            EquipRow(EquipSlot::kSlot2, 2);
        }
    }

    // The hero arrives on `floor`: the pass of its first tick, drawing
    // `draws` first, after a driver tick on the floor before; the floor is
    // then recorded as the driver records it.
    std::vector<Write> ArriveOn(std::uint16_t floor, const std::vector<int>& draws = {}) {
        hack::HackContext& context = hack::TheHackContext();
        context.floor = static_cast<std::uint16_t>(floor - 1);
        Dungeon().Enter(floor);
        SetTurns(1);
        Tick();
        std::vector<Write> writes = Pass(draws);
        context.floor = floor;
        context.turn = 1;
        return writes;
    }
    // Passes until the hack's queue is empty (each places one item).
    void PlaceQueuedItems(hacks::VeyraHackChaoticMP& hack) {
        for (int pass = 0; pass < 10 && !hack.addItemSystem.Empty(); ++pass) Pass();
        EXPECT_TRUE(hack.addItemSystem.Empty());
    }

    struct Held {
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        bool operator==(const Held&) const = default;
    };
    // The items of inventory rows `from` on, as the game holds them (of
    // the flags: identified, cursed, blessed).
    std::vector<Held> InventoryFrom(std::uint32_t from) {
        std::vector<Held> items;
        const GameAddress list = game.Record(ObjTable::kHeroInventoryRecord);
        for (std::uint32_t row = from; row < HeroInventoryRecord::kItems.kCount; ++row) {
            const GameAddress item{Mem().Get(list + HeroInventoryRecord::kItems[row])};
            if (item.IsZero()) break;
            const std::uint8_t flags = Mem().Get(item + ItemRecord::kFlags) & (kIdentified | kCursed | kBlessed);
            items.push_back({Mem().Get(item + ItemRecord::kKind), flags, Mem().Get(item + ItemRecord::kNumber)});
        }
        return items;
    }
    std::uint16_t KindOf(std::uint32_t row) { return Mem().Get(game.Record(kFirstItem + row) + ItemRecord::kKind); }
    std::uint8_t FlagsOf(std::uint32_t row) { return Mem().Get(game.Record(kFirstItem + row) + ItemRecord::kFlags); }
    std::int32_t NumberOf(std::uint32_t row) { return Mem().Get(game.Record(kFirstItem + row) + ItemRecord::kNumber); }
    Ranges RowWrites(std::uint32_t row) { return RecordWrites(kFirstItem + row); }

    // The hack information window's text: these lines, each ended.
    static std::string Text(const Lines& lines) {
        std::string text;
        for (const std::string& line : lines) text.append(line).append("\n");
        return text;
    }
    static std::string InfoText() { return sim::InfoWindowText(); }
};

// Event 1: the bracelet 83 (or seal 11 or 12) guards each item half the time;
// else -2, down to the base strength.
TEST_F(ChaoticMpInventory, LowerEquipNumbers) {
    struct Case {
        const char* what;
        Bracelet bracelet;
        std::vector<int> draws;
        std::int32_t shieldBefore;
        std::uint16_t shieldBase;
        std::int32_t weaponAfter, shieldAfter;
        Lines lines;
    };
    const Case cases[] = {
        {"unguarded", Bracelet::kNone, {}, 0, 0, 3, 0,
         {" [Event]武器の修正値が2下がった", " [Event]しかし、盾はなんともなかった"}},
        {"guarded, draws 127 and 128", Bracelet::kWorn, {127, 128}, 4, 2, 5, 2,
         {" [Event]しかし、武器の修正値は下がらなかった", " [Event]盾の修正値が2下がった"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = Start();
        WearNumbered(5, c.shieldBefore, c.bracelet);
        game.Item(kFirstItem).Set(ItemRecord::kBaseStrength, 3);
        game.Item(kFirstItem + 1).Set(ItemRecord::kBaseStrength, c.shieldBase);
        Hold(hack, {1, 0, 0});
        ArriveOn(21, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(NumberOf(0), c.weaponAfter);
        EXPECT_EQ(NumberOf(1), c.shieldAfter);
        EXPECT_EQ(RowWrites(0), (c.weaponAfter == 5 ? Ranges{} : Ranges{{140, 1}}));
        EXPECT_EQ(RowWrites(1), (c.shieldAfter == c.shieldBefore ? Ranges{} : Ranges{{140, 1}}));
        EXPECT_EQ(InfoText(), Text(c.lines));
        EXPECT_EQ(hack.eventUseCounts[0], 1);
    }
}

// Event 9: +1, or +2 half the time when guarded (weapon: bracelet 83, seals
// 11, 12; shield: bracelet 83, seals 62, 63); the message says the step even
// where 99 cut it, and nothing at 99.
TEST_F(ChaoticMpInventory, RaiseEquipNumbers) {
    struct Case {
        const char* what;
        std::int32_t weaponBefore;
        Bracelet bracelet;
        std::vector<int> draws;
        std::int32_t weaponAfter, shieldAfter;
        Lines lines;
    };
    const Case cases[] = {
        {"+98, draw 127", 98, Bracelet::kWorn, {127, 127}, 99, 6,
         {" [Event]武器の修正値が2上がった", " [Event]盾の修正値が2上がった"}},
        {"+98, draw 128", 98, Bracelet::kWorn, {128, 128}, 99, 5,
         {" [Event]武器の修正値が1上がった", " [Event]盾の修正値が1上がった"}},
        {"+99", 99, Bracelet::kWorn, {0, 128}, 99, 5, {" [Event]盾の修正値が1上がった"}},
        // Seal 62 on the shield guards the shield alone.
        {"seal 62", 10, Bracelet::kNone, {0}, 11, 6, {" [Event]武器の修正値が1上がった", " [Event]盾の修正値が2上がった"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = Start();
        WearNumbered(c.weaponBefore, 4, c.bracelet);
        if (c.bracelet == Bracelet::kNone) game.Item(kFirstItem + 1).Seals({62});
        Hold(hack, {0, 9, 0});
        ArriveOn(21, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(NumberOf(0), c.weaponAfter);
        EXPECT_EQ(NumberOf(1), c.shieldAfter);
        EXPECT_EQ(RowWrites(0), (c.weaponAfter == c.weaponBefore ? Ranges{} : Ranges{{140, 1}}));
        EXPECT_EQ(InfoText(), Text(c.lines));
    }
}

// Rows 0, 3 and 6 can be cursed; a pot, kinds 202 and 214 and a cursed item
// never are.
class InventoryFlagEvents : public ChaoticMpInventory {
protected:
    void CarryMixed() {
        Carry(0, 2, kIdentified | kBlessed);
        Carry(1, 390, kIdentified, 3);
        Carry(2, 202);
        Carry(3, 100);
        Carry(4, 214);
        Carry(5, 150, kIdentified | kCursed);
        Carry(6, 160);
    }
    std::vector<std::uint8_t> Flags() {
        std::vector<std::uint8_t> flags;
        for (std::uint32_t row = 0; row < 7; ++row) flags.push_back(FlagsOf(row));
        return flags;
    }
};

TEST_F(InventoryFlagEvents, CurseEveryOrTwoDistinct) {
    constexpr std::uint8_t I = kIdentified;
    constexpr std::uint8_t C = kIdentified | kCursed;
    constexpr std::uint8_t B = kIdentified | kBlessed;
    struct Case {
        const char* what;
        std::vector<int> draws;
        std::vector<std::uint8_t> flags;
        Lines lines;
    };
    const Case cases[] = {
        {"t 42", {42}, {C, I, I, C, I, C, C},
         {" [Event]品2は呪われた", " [Event]品100は呪われた", " [Event]品160は呪われた"}},
        // Picks 3, then 3 again and 1.
        {"t 43", {43, 2, 2, 0}, {C, I, I, I, I, C, C}, {" [Event]品2は呪われた", " [Event]品160は呪われた"}},
        {"t 255", {255, 1, 2}, {B, I, I, C, I, C, C}, {" [Event]品100は呪われた", " [Event]品160は呪われた"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = Start();
        CarryMixed();
        Hold(hack, {8, 0, 0});
        ArriveOn(21, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Flags(), c.flags);
        for (std::uint32_t row = 0; row < 7; ++row) {
            const std::uint8_t before = row == 0 ? B : row == 5 ? C : I;
            EXPECT_EQ(RowWrites(row), (before == c.flags[row] ? Ranges{} : Ranges{{97, 1}})) << row;
        }
        EXPECT_EQ(InfoText(), Text(c.lines));
    }
}

TEST_F(InventoryFlagEvents, CurseOfTheOneEligibleItemDrawsOnePick) {
    auto& hack = Start();
    Carry(0, 390, kIdentified, 3);
    Carry(1, 100, kIdentified | kBlessed);
    Hold(hack, {8, 0, 0});
    ArriveOn(21, {43, 0});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(FlagsOf(1), kIdentified | kCursed);
    EXPECT_EQ(FlagsOf(0), kIdentified);
}

// The blessing passes over pots and blessed items only, and takes the curse.
TEST_F(InventoryFlagEvents, BlessingReachesKinds202And214) {
    constexpr std::uint8_t I = kIdentified;
    constexpr std::uint8_t B = kIdentified | kBlessed;
    auto& hack = Start();
    CarryMixed();
    Hold(hack, {0, 0, 15});
    ArriveOn(21, {42});
    EXPECT_EQ(Flags(), (std::vector<std::uint8_t>{B, I, B, B, B, B, B}));
    EXPECT_EQ(RowWrites(0), Ranges{});
    EXPECT_EQ(RowWrites(5), (Ranges{{97, 1}}));
    EXPECT_EQ(InfoText(), Text({" [Event]品202は祝福された", " [Event]品100は祝福された", " [Event]品214は祝福された",
                                " [Event]品150は祝福された", " [Event]品160は祝福された"}));
}

// Event 13: draws up to 212 do nothing; else one pot of total size below 8
// gains a free place.
TEST_F(ChaoticMpInventory, PotCapacity) {
    struct Case {
        const char* what;
        bool roomy;
        std::vector<int> draws;
        std::vector<std::int32_t> numbers;
        Lines lines;
    };
    const Case cases[] = {
        {"212", true, {212}, {3, 8, 2}, {" [Event]しかし、何もおこらなかった"}},
        {"213, second pot", true, {213, 1}, {3, 8, 3}, {" [Event]品401の容量が1増えた"}},
        {"213, first pot", true, {213, 0}, {4, 8, 2}, {" [Event]品390の容量が1増えた"}},
        {"213, no pot below 8", false, {213}, {3, 8, 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = Start();
        Carry(0, 390, kIdentified, 3).Set(ItemRecord::kPotCount, c.roomy ? 0 : 5);
        Carry(1, 388, kIdentified, 8);
        Carry(2, 401, kIdentified, 2).Contents({game.Record(420), game.Record(421)});
        if (!c.roomy) game.Item(kFirstItem + 2).Set(ItemRecord::kPotCount, 6);
        game.Item(420).Kind(200);
        game.Item(421).Kind(200);
        Carry(3, 200);
        Hold(hack, {0, 13, 0});
        ArriveOn(21, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ((std::vector<std::int32_t>{NumberOf(0), NumberOf(1), NumberOf(2)}), c.numbers);
        for (std::uint32_t row = 0; row < 3; ++row) {
            const bool grown = c.numbers[row] != (std::vector<std::int32_t>{3, 8, 2})[row];
            EXPECT_EQ(RowWrites(row), (grown ? Ranges{{140, 1}} : Ranges{})) << row;
        }
        if (c.lines.empty()) {
            EXPECT_TRUE(hack.eventMessages.messages.empty());
        } else {
            EXPECT_EQ(InfoText(), Text(c.lines));
        }
    }
}

// Event 11: a scroll of five kinds, blessed below 32 of 256, placed by the pass.
TEST_F(ChaoticMpInventory, GiftScroll) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t kind;
        std::uint8_t flags;
    };
    const Case cases[] = {{{2, 31}, 203, kIdentified | kBlessed}, {{4, 32}, 193, kIdentified}, {{0, 0}, 192, 65}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto& hack = Start();
        Carry(0, 200);
        Hold(hack, {0, 0, 11});
        ArriveOn(21, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_TRUE(hack.addItemSystem.Empty());
        const std::vector<Held> given = InventoryFrom(1);
        ASSERT_EQ(given.size(), 1u);
        EXPECT_EQ(given[0].kind, c.kind);
        EXPECT_EQ(given[0].flags & (kIdentified | kBlessed), c.flags);
        EXPECT_EQ(InfoText(), Text({" [Event]品" + std::to_string(c.kind) + "を獲得した"}));
    }
}

// Floor 94: one blessing goes, a second and a third each half the time,
// never twice from one item.
TEST_F(ChaoticMpInventory, BlessingsLostOnFloor94) {
    struct Case {
        const char* what;
        std::vector<int> draws;
        std::vector<std::uint32_t> lost;  // rows
    };
    const Case cases[] = {
        {"one", {0, 128, 128}, {0}},
        // Picks 2; 2 again, then 1; 1 and 2 again, then 3.
        {"three", {1, 127, 1, 0, 127, 0, 1, 2}, {0, 1, 3}},
        // Picks 3; 3 again, then 1; no third.
        {"two", {2, 0, 2, 0, 200}, {0, 3}},
    };
    const std::uint32_t blessedRows[] = {0, 1, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = Start();
        Carry(0, 2, kIdentified | kBlessed);
        Carry(1, 390, kIdentified | kBlessed, 2);
        Carry(2, 100);
        Carry(3, 214, kIdentified | kBlessed);
        Hold(hack, {0, 0, 0});
        ArriveOn(94, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        Lines lines;
        for (const std::uint32_t row : blessedRows) {
            const bool lost = std::ranges::find(c.lost, row) != c.lost.end();
            EXPECT_EQ(FlagsOf(row), lost ? kIdentified : kIdentified | kBlessed) << row;
            EXPECT_EQ(RowWrites(row), (lost ? Ranges{{97, 1}} : Ranges{})) << row;
        }
        for (const std::uint32_t row : c.lost) {
            lines.push_back(" [94F]品" + std::to_string(KindOf(row)) + "の祝福がなくなった");
        }
        EXPECT_EQ(InfoText(), Text(lines));
        EXPECT_EQ(RowWrites(2), Ranges{});
    }
}

// Floor starts through the driver: the bonus on 10, not on 20 straight
// after it, again on 30; each grant placed in the same pass.
TEST_F(ChaoticMpInventory, TenthFloorBonusThroughTheDriver) {
    auto& hack = Start();
    Carry(0, 214);
    StartFloor(10);
    EXPECT_EQ(hack.tenthFloorDone, 1);
    EXPECT_EQ(InventoryFrom(1), (std::vector<Held>{{225, kIdentified, 0}}));
    EXPECT_EQ(InfoText(), std::string(kTitle) + "\n" + Text({" [Bonus]品225を獲得した"}));

    // r(16) = 5: event 6, which concerns no item.
    StartFloor(20, {5});
    EXPECT_EQ(hack.tenthFloorDone, 0);
    EXPECT_EQ(InventoryFrom(1).size(), 1u);
    EXPECT_EQ(InfoText(), std::string(kTitle) + "\n" + Text({" [EventSelect]モンスター1体がオオイカリ状態になる"}));

    StartFloor(30);
    EXPECT_EQ(hack.tenthFloorDone, 1);
    EXPECT_EQ(InventoryFrom(1).size(), 2u);
    EXPECT_EQ(InfoText(), std::string(kTitle) + "\n" + Text({" [Bonus]品225を獲得した"}));
    // Another floor start on 30 (turn 0 again) gives nothing more.
    StartFloor(30);
    EXPECT_EQ(InventoryFrom(1).size(), 2u);
    EXPECT_EQ(hack.tenthFloorDone, 1);
}

// An event drawn by the floor start is applied by the same step's pass, once.
TEST_F(ChaoticMpInventory, EventDrawnAndAppliedThroughTheDriver) {
    auto& hack = Start();
    Carry(0, 2, kIdentified, 5).Set(ItemRecord::kBaseStrength, 3);
    Carry(1, 200);
    EquipRow(EquipSlot::kWeapon, 0);
    StartFloor(19);
    StartFloor(20, {0});
    EXPECT_EQ(hack.eventIds[0], 1);
    EXPECT_EQ(NumberOf(0), 3);
    EXPECT_EQ(InfoText(), std::string(kTitle) + "\n" +
                              Text({" [EventSelect]武器・盾の修正値低下", " [Event]武器の修正値が2下がった"}));
    NewTurn(5);
    EXPECT_EQ(NumberOf(0), 3);
}

// What the bonus gives by gitan, HP, the counter and the inventory; the
// counter is spent.
TEST_F(ChaoticMpInventory, TenthFloorBonusContents) {
    struct Case {
        const char* what;
        std::uint32_t gitan = 5000;
        std::uint16_t hp = 50;
        std::int32_t counter = 0;
        std::vector<std::uint16_t> carried = {200};
        std::vector<int> draws = {};
        std::vector<Held> given = {};
    };
    const Case cases[] = {
        {.what = "nothing"},
        {.what = "gitan 313, draw 127", .gitan = 4313, .draws = {127}, .given = {{204, kIdentified, 0}}},
        {.what = "gitan 999, draw 128", .gitan = 999, .draws = {128}, .given = {{193, kIdentified, 0}}},
        {.what = "gitan 1000", .gitan = 1000},
        {.what = "HP 10", .hp = 10, .given = {{170, kIdentified, 0}}},
        {.what = "HP 11", .hp = 11},
        {.what = "counter 6", .counter = 6, .draws = {2}, .given = {{390, kIdentified, 2}}},
        {.what = "counter 6, draw 0", .counter = 6, .draws = {0}, .given = {{399, kIdentified, 3}}},
        {.what = "counter 5", .counter = 5},
        {.what = "kinds 149 and 214", .carried = {149, 214}, .given = {{225, kIdentified, 0}, {19, kIdentified, 0}}},
        {.what = "no scroll", .carried = {2}, .given = {{193, kIdentified, 0}}},
        {.what = "everything",
         .gitan = 1,
         .hp = 3,
         .counter = 9,
         .carried = {149},
         .draws = {0, 1},
         .given = {{204, kIdentified, 0}, {170, kIdentified, 0}, {388, kIdentified, 4}, {19, kIdentified, 0},
                   {193, kIdentified, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& hack = Start();
        game.Hero().Hp(c.hp).Set(CharaRecord::kGitan, c.gitan);
        hack.bonusCounter = c.counter;
        for (std::uint32_t row = 0; row < c.carried.size(); ++row) Carry(row, c.carried[row]);
        Hold(hack, {0, 0, 0});
        ArriveOn(10, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(hack.bonusCounter, 0);
        PlaceQueuedItems(hack);
        EXPECT_EQ(InventoryFrom(static_cast<std::uint32_t>(c.carried.size())), c.given);
        Lines lines;
        for (const Held& held : c.given) lines.push_back(" [Bonus]品" + std::to_string(held.kind) + "を獲得した");
        if (lines.empty()) {
            EXPECT_TRUE(hack.eventMessages.messages.empty());
        } else {
            EXPECT_EQ(InfoText(), Text(lines));
        }
    }
}

// Off the tenth floors the flag is cleared, or on floor 1 the counter.
TEST_F(ChaoticMpInventory, FlagAndCounterOffTheTenthFloors) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t flag;
        std::uint8_t flagAfter;
        std::int32_t counterAfter;
    };
    const Case cases[] = {{1, 0, 0, 0}, {1, 1, 0, 9}, {11, 0, 0, 9}, {11, 1, 0, 9}, {40, 1, 0, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " flag " + std::to_string(c.flag));
        auto& hack = Start();
        hack.bonusCounter = 9;
        hack.tenthFloorDone = c.flag;
        ArriveOn(c.floor);
        EXPECT_EQ(hack.tenthFloorDone, c.flagAfter);
        EXPECT_EQ(hack.bonusCounter, c.counterAfter);
        EXPECT_TRUE(hack.addItemSystem.Empty());
    }
}

// The turn counter going back on floor 1 is a new floor, elsewhere not.
TEST_F(ChaoticMpInventory, RunsOncePerFloor) {
    auto& hack = Start();
    hack.bonusCounter = 9;
    ArriveOn(1);
    EXPECT_EQ(hack.bonusCounter, 0);
    hack.bonusCounter = 9;
    hack::TheHackContext().turn = 4;
    SetTurns(3);
    Pass();
    EXPECT_EQ(hack.bonusCounter, 9);
    SetTurns(0);
    Pass();
    EXPECT_EQ(hack.bonusCounter, 0);

    Hold(hack, {1, 8, 0});
    ArriveOn(21, {42});
    EXPECT_EQ(hack.eventUseCounts, (std::array<std::int32_t, 3>{1, 1, 0}));
    SetTurns(0);
    Pass();
    EXPECT_EQ(hack.eventUseCounts, (std::array<std::int32_t, 3>{1, 1, 0}));
}

// Equipped and listed addresses that are no record of the table are not
// followed: nothing is written there and nothing is told.
TEST_F(ChaoticMpInventory, AddressesOutsideTheTableChangeNothing) {
    // Inside a free record, and 600 records past the table's start.
    const GameAddress addresses[] = {game.Record(410) + 16, game::ObjRecordAddress(game.ObjTable(), 600)};
    for (const GameAddress at : addresses) {
        SCOPED_TRACE(at.Value());
        auto& hack = Start();
        Carry(0, 2, kIdentified, 5);
        Carry(1, 100);
        Mem().Set(game.Record(ObjTable::kHeroInventoryRecord) + HeroInventoryRecord::kItems[1], at.Value());
        Equip(EquipSlot::kWeapon, at);
        Hold(hack, {1, 9, 8});
        ArriveOn(21, {42});
        for (const auto& [written, bytes] : Writes()) {
            EXPECT_FALSE(written < at.Value() + game::ObjLayout::kSize && written + bytes.size() > at.Value())
                << std::hex << written;
        }
        EXPECT_EQ(FlagsOf(0), kIdentified | kCursed);
        EXPECT_EQ(InfoText(), Text({" [Event]品2は呪われた"}));
    }
}

}  // namespace
