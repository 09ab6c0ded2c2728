// The Kobamidani pair's item, equipment and hero rules, each class selected as
// the menu selects it and run through the real driver and per-object pass
// against the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/object_hooks.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "kobamidani_fixture.h"
#include "support/item_buffer.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using hacks::VeyraHackKobamidani;
using Bytes = std::vector<std::uint8_t>;
using Visit = VeyraHackKobamidani::ItemVisit;

// Index 1 of the speed array is the word the bracelet rule lowers: the tests set it to 2 and
// expect 1 once the hero is slowed.
constexpr auto kSpeedWord = CharaRecord::kSpeeds[1];
// Goes with the speed word: a slowing writes 8 here, so the tests zero it first and check both
// fields together.
constexpr auto kSpeedCounter = CharaRecord::StatusCounterAt(418);

// Adds typed access to the hero, the seals and the equipment slots on top of the shared fixture.
// The helpers read and write the simulated game's memory directly, so a value set here is what the
// next tick or pass finds, and a value read back is what that tick left behind.
class KobamidaniItems : public sim::KobamidaniTest {
protected:
    game::GameAddress Hero() { return game.Record(game::ObjTable::kHeroRecord); }
    std::uint16_t HeroU16(game::ObjField<std::uint16_t> field) { return Mem().Get(Hero() + field); }
    void SetHeroU16(game::ObjField<std::uint16_t> field, std::uint16_t value) { Mem().Set(Hero() + field, value); }
    // Current and maximum strength get the same value, so a later rise of one without the other
    // would show in the bonus tests.
    void SetHero(std::uint16_t hp, std::uint16_t maxHp, std::uint16_t maxFullness, std::uint16_t strength) {
        SetHeroU16(CharaRecord::kHp, hp);
        SetHeroU16(CharaRecord::kMaxHp, maxHp);
        SetHeroU16(CharaRecord::kMaxFullness, maxFullness);
        SetHeroU16(CharaRecord::kStrength, strength);
        SetHeroU16(CharaRecord::kMaxStrength, strength);
    }

    // The seal slots of the first count.
    Bytes Seals(std::uint32_t index = kRecord) {
        // Reads the whole slot array, then cuts it to the item's own seal count. The count must
        // not exceed kSealSlotCount, or the end iterator would lie outside the copy. Slots behind
        // the count are dropped here, so a test that cares about them has to read the array
        // itself.
        const Bytes slots = Mem().Bytes(Item(index) + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        return Bytes(slots.begin(), slots.begin() + ItemValue(ItemRecord::kSealCount, index));
    }
    // An item the pass has stamped before, lying on the floor, with 8 seal slots.
    sim::ItemBuilder PlaceKnownItem(std::uint16_t kind, std::int32_t number = 0, std::uint32_t index = kRecord) {
        // The capacity is set last, over whatever the base helper gave. The builder is returned,
        // so a test that needs another capacity can chain a further Set, as the weapon and shield
        // data test does with 2.
        return HackPassTest::PlaceKnownItem(kind, number, index).Set(ItemRecord::kSealCapacity, 8);
    }
    // An equipment slot holds the address of the worn item's record, not its index, so the index
    // is turned into an address before it is stored. The item itself must be placed separately.
    void Equip(game::EquipSlot slot, std::uint32_t index) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[static_cast<std::size_t>(slot)],
                  game.Record(index).Value());
    }
};

// ---- The hero.

TEST_F(KobamidaniItems, MaximumHpHeldAt250) {
    struct Case {
        std::uint16_t hp, maxHp;
        std::uint16_t wantedHp, wantedMax;
    };
    // HP and maximum are cut independently: 280 of 300 loses both, 200 of 300 loses just the
    // maximum. A maximum of exactly 250 is inside the limit.
    const Case cases[] = {{280, 300, 250, 250}, {200, 300, 200, 250}, {250, 250, 250, 250}, {90, 120, 90, 120}};
    for (const Pair hack : kPair) {
        Play(hack);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(hack) + " " + std::to_string(c.maxHp));
            SetHeroU16(CharaRecord::kHp, c.hp);
            SetHeroU16(CharaRecord::kMaxHp, c.maxHp);
            const std::vector<Write> writes = DriverTick();
            EXPECT_EQ(HeroU16(CharaRecord::kHp), c.wantedHp);
            EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), c.wantedMax);
            // The hero record may be written back only when the maximum was above 250. At 250 or
            // 120 the tick has to leave it alone, so a needless write fails here even if the
            // values are right.
            EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), c.maxHp > 250);
        }
    }
}

// The game's two limits of 999 and 250 are 250 from each floor start.
TEST_F(KobamidaniItems, FloorStartPatchesTheHpLimits) {
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        Play(hack);
        StartFloor(6);
        // These two limits are stored high byte first, 0x00FA = 250, unlike the item and inventory
        // words, which have the low byte first.
        EXPECT_EQ(Mem().Bytes(Block() + 0xC72D4, 2), (Bytes{0x00, 0xFA}));
        EXPECT_EQ(Mem().Bytes(Block() + 0xC72E4, 2), (Bytes{0x00, 0xFA}));
        EXPECT_EQ(Mem().U16(game.ObjTable() + 0x405EC), 250);
    }
}

// Both bracelets: the turn is remembered, one turn of grace, then slowed on
// every tick; an empty slot forgets the turn.
TEST_F(KobamidaniItems, TwoBraceletsSlowTheHero) {
    struct Step {
        // The kinds worn in this step. 100 and 101 are the two bracelets the rule looks for; 3 and
        // 45 are there to show that other worn items don't disturb it.
        std::vector<std::uint16_t> worn;
        std::uint16_t turn;
        bool slowed;
    };
    const std::vector<std::uint16_t> both{3, 45, 100, 101};
    const std::vector<std::uint16_t> one{3, 45, 100};
    // Turn 11 is remembered, 12 is the grace turn because 12 - 1 is not past 11, and 13 slows,
    // also when ticked twice. Taking one bracelet off at 14 forgets the turn, so 15 starts afresh,
    // 16 is grace again and 17 slows.
    const Step steps[] = {{both, 11, false}, {both, 12, false}, {both, 13, true}, {both, 13, true},
                          {one, 14, false},  {both, 15, false}, {both, 16, false}, {both, 17, true}};
    for (const Pair hack : kPair) {
        VeyraHackKobamidani& selected = Play(hack);
        for (const Step& step : steps) {
            SCOPED_TRACE(NameOf(hack) + " turn " + std::to_string(step.turn));
            sim::WearKinds(game, step.worn);
            // Reset before each tick, so a slowed result must come from this step and not be left
            // over from the one before.
            SetHeroU16(kSpeedWord, 2);
            SetHeroU16(kSpeedCounter, 0);
            NewTurn(step.turn);
            EXPECT_EQ(HeroU16(kSpeedWord), step.slowed ? 1 : 2);
            EXPECT_EQ(HeroU16(kSpeedCounter), step.slowed ? 8 : 0);
        }
        // The remembered turn does not move on while the hero is slowed: it is still 15, the turn
        // at which both bracelets were put back on, although the last tick ran at turn 17.
        EXPECT_EQ(selected.braceletTurn, 15u);
    }
}

// A floor change restarts T at 0: T - 1 wraps as uint32, so any remembered
// turn is behind it, even 1; QuarterHamabe's signed test spares turn 1.
TEST_F(KobamidaniItems, BraceletTurnAtTurnZeroAfterAFloorChange) {
    struct Case {
        std::string name;
        std::uint16_t remembered;
        bool slowed;
    };
    // With the floor's turn at 0, T - 1 is 0xFFFFFFFF unsigned and lies past both 1 and 11. In the
    // signed order it is -1, so 1 is spared as a neighbour of 0, while 11 is too far away and
    // slows.
    const Case cases[] = {{"Kobamidani100", 1, true}, {"Kobamidani30", 1, true}, {"Kobamidani100", 11, true},
                          {"QuarterHamabe", 1, false}, {"QuarterHamabe", 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " " + std::to_string(c.remembered));
        if (c.name == "QuarterHamabe") {
            SelectIn<hacks::VeyraHackQuarterHamabe>(sim::DeepDungeonSpec(16), 5);
        } else {
            Play(c.name == "Kobamidani30" ? Pair::k30 : Pair::k100);
        }
        sim::WearKinds(game, {3, 45, 100, 101});
        // Stamps the remembered turn by a real tick with both bracelets worn. The speed fields are
        // reset after it, so what is checked below was written by the floor start.
        NewTurn(c.remembered);
        SetHeroU16(kSpeedWord, 2);
        SetHeroU16(kSpeedCounter, 0);
        StartFloor(6);
        EXPECT_EQ(HeroU16(kSpeedWord), c.slowed ? 1 : 2);
        EXPECT_EQ(HeroU16(kSpeedCounter), c.slowed ? 8 : 0);
    }
}

// The two orders side by side at T = 0 and T = 5.
TEST_F(KobamidaniItems, BraceletTurnOrders) {
    struct Case {
        std::uint16_t turn;
        std::uint32_t remembered;
        bool slowedSigned, slowedUnsigned;
    };
    // A remembered turn within one of T is spared: at T = 5, 4 and 6 pass while 3 and 7 slow. The
    // two orders differ just at T = 0 with 1 remembered, where T - 1 wraps in the unsigned order.
    const Case cases[] = {{0, 1, false, true}, {0, 2, true, true}, {5, 4, false, false},
                          {5, 6, false, false}, {5, 3, true, true}, {5, 7, true, true}};
    sim::WearKinds(game, {3, 45, 100, 101});
    for (const Case& c : cases) {
        SetTurns(c.turn);
        for (const auto order : {hacks::BraceletTurnOrder::kSigned, hacks::BraceletTurnOrder::kUnsigned}) {
            SCOPED_TRACE(std::to_string(c.turn) + " " + std::to_string(c.remembered) +
                         (order == hacks::BraceletTurnOrder::kSigned ? " signed" : " unsigned"));
            // A fresh zeroed hero for each order, so a counter of 8 left by the signed run cannot
            // make the unsigned run pass.
            game::ObjRecordBuffer hero{};
            hacks::BraceletRuleResult result{};
            Run([&] {
                result = hacks::ApplyTwoBraceletRule(game::ObjView(hero), c.remembered, order,
                                                     hacks::BraceletTurnStamp::kWhenForgotten);
            });
            const bool slowed = order == hacks::BraceletTurnOrder::kSigned ? c.slowedSigned : c.slowedUnsigned;
            // A turn is already remembered in each case, so the rule hands it back unchanged,
            // slowed or not. The mask then tells the caller whether the character block needs
            // writing back.
            EXPECT_EQ(result.braceletTurn, c.remembered);
            const game::WriteBackMask wanted = slowed ? game::WriteBack::kCharaBlock : 0;
            EXPECT_EQ(result.mask, wanted);
            EXPECT_EQ(game::ConstObjView(hero)[kSpeedCounter], slowed ? 8 : 0);
        }
    }
}

// A marker box 445 lying on floor 1 after turn 1 becomes gitan; the next tick
// gives the bonus once, the tick after cuts the maximum HP to 250 again.
TEST_F(KobamidaniItems, StatBonusOncePerAdventure) {
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        // Floor 1, turn 5: the next tick meets the marker's floor and turn conditions at once.
        VeyraHackKobamidani& selected = Play(hack, 1, 5);
        SetHero(250, 250, 100, 8);
        PlaceItem(445);
        NewTurn(6);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), game::ItemKind::kGitanPile);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
        // The state runs from 0, nothing found, to 1, marker turned into gitan, to 2, bonus given.
        // Finding the marker and giving the bonus take separate ticks, which is why the maximum HP
        // is still 250 here.
        EXPECT_EQ(selected.statBonusState, 1u);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), 250);

        NewTurn(7);
        EXPECT_EQ(selected.statBonusState, 2u);
        // The bonus is 10 maximum HP, 20 maximum fullness and 1 strength, here from 250, 100 and
        // 8. The 260 outlives the tick that gives it, and the 250 limit takes it back on the
        // following one.
        EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), 260);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxFullness), 120);
        EXPECT_EQ(HeroU16(CharaRecord::kStrength), 9);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxStrength), 9);
        DriverTick();
        EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), 250);
        EXPECT_EQ(HeroU16(CharaRecord::kHp), 250);

        // Given: a second marker stays a box until the next adventure.
        PlaceItem(445);
        NewTurn(8);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 445);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxFullness), 120);
        // A start on floor 1 opens a new adventure and clears the state, but the box has to wait
        // for a turn after 1. Turn 2 then converts it and turn 3 pays out, taking the fullness
        // from 120 to 140.
        StartFloor(1);
        EXPECT_EQ(selected.statBonusState, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 445);
        NewTurn(2);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), game::ItemKind::kGitanPile);
        NewTurn(3);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxFullness), 140);
    }
}

// The first half starts near the caps. The maximum HP of 995 is cut to 250 before the bonus,
// giving 260; fullness 195 + 20 stops at 200, and strength stays at 99.
TEST_F(KobamidaniItems, StatBonusCapsAndMarkerConditions) {
    Play(Pair::k100, 1, 5);
    SetHero(100, 995, 195, 99);
    PlaceItem(445);
    NewTurn(6);
    NewTurn(7);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp), 260);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxFullness), 200);
    EXPECT_EQ(HeroU16(CharaRecord::kStrength), 99);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxStrength), 99);

    struct Case {
        std::string name;
        std::uint16_t floor, turn;
        std::uint8_t placeState;
        std::uint8_t x;
    };
    // Each case breaks one condition and keeps the others, so a box that converts points at the
    // check that failed: the turn, the floor, the place state or the position.
    const Case cases[] = {{"turn 1", 1, 1, 16, 4},   {"floor 2", 2, 5, 16, 4},
                          {"not followed", 1, 5, 0, 4}, {"at 0", 1, 5, 16, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VeyraHackKobamidani& selected = Play(Pair::k100, c.floor, c.turn);
        PlaceItem(445).PlaceState(c.placeState).At(c.x, 0);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 445);
        EXPECT_EQ(selected.statBonusState, 0u);
    }
}

// ---- New items.

TEST_F(KobamidaniItems, NewItemNumbers) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::int32_t wanted;
        bool drawn;
    };
    // The draw is folded into the kind's range: kind 360 gives 3 for draw 0 and 6 for draw 7. Kind
    // 129 is redrawn at numbers 2 and 15 but kept at 1 and 16, the values just outside. Kind 371
    // gets 0 without a draw.
    const Case cases[] = {
        {360, 9, 0, 3, true},  {360, 9, 7, 6, true},  {371, 9, 3, 0, false}, {404, 5, 0, 1, true},
        {404, 5, 3, 4, true},  {390, 5, 0, 3, true},  {390, 5, 7, 6, true},  {129, 2, 0, 10, true},
        {129, 15, 10, 20, true}, {129, 1, 5, 1, false}, {129, 16, 5, 16, false}, {130, 5, 15, 15, true},
        {131, 5, 11, 10, true}, {132, 5, 3, 5, false}, {228, 1, 3, 1, false},
    };
    for (const Pair hack : kPair) {
        Play(hack);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(hack) + " kind " + std::to_string(c.kind) + " number " + std::to_string(c.number) +
                         " draw " + std::to_string(c.draw));
            PlaceItem(c.kind, c.number);
            Pass({c.draw});
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wanted);
            // One draw is queued for each item. A leftover shows that the rule took no random
            // number, which matters even when the resulting number happens to be right.
            EXPECT_EQ(drawsLeft, c.drawn ? 0u : 1u);
            EXPECT_TRUE(RecordWritten());
            // Stamped: the next pass leaves it alone.
            Pass();
            EXPECT_FALSE(RecordWritten());
        }
    }
}

// Kind 6 becomes 1 on floors 1-30 unless the game stamped it before.
TEST_F(KobamidaniItems, NewKind6BecomesKind1) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t stampCopy;
        std::uint16_t wanted;
    };
    // 30 and 31 sit on either side of the floor limit. The third case is on a low floor but
    // carries a stamp copy of 6, which marks it as seen before and keeps the kind.
    for (const Case& c : {Case{30, 0, 1}, Case{31, 0, 6}, Case{5, 6, 6}}) {
        SCOPED_TRACE(c.floor);
        Play(Pair::k100, c.floor);
        PlaceItem(6).Set(ItemRecord::kKindStampCopy, c.stampCopy);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted);
        // The capacity has to belong to the kind the item ends up with: 5 after the change to kind
        // 1, 6 for a kind 6 that stays.
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.wanted == 1 ? 5 : 6);
    }
}

// Calls the table function on a bare item buffer, without a pass. A new item gets capacity and
// strength; on a turn change the capacity is left alone, as kind 3 shows by keeping 2. Some rows
// set one value, such as kind 21 with capacity 8, and kinds 15 and 100 change nothing and return
// 0.
TEST_F(KobamidaniItems, SetWeaponShieldData) {
    struct Case {
        std::uint16_t kind;
        Visit visit;
        std::uint16_t capacity, strength;
        int result;
    };
    // Starting from capacity 2 and strength 1.
    const Case cases[] = {
        {3, Visit::kNewItem, 6, 9, 1},    {3, Visit::kTurnChange, 2, 9, 1}, {21, Visit::kNewItem, 8, 1, 1},
        {11, Visit::kNewItem, 4, 4, 1},   {4, Visit::kNewItem, 3, 12, 1},   {72, Visit::kTurnChange, 2, 18, 1},
        {46, Visit::kNewItem, 2, 6, 1},   {14, Visit::kNewItem, 5, 1, 1},   {15, Visit::kNewItem, 2, 1, 0},
        {50, Visit::kTurnChange, 2, 13, 1}, {100, Visit::kNewItem, 2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        game::ObjRecordBuffer buffer = sim::ItemBuffer(c.kind);
        const game::ObjView item(buffer);
        item.Set(ItemRecord::kSealCapacity, 2);
        item.Set(ItemRecord::kBaseStrength, 1);
        EXPECT_EQ(VeyraHackKobamidani::SetWeaponShieldData(item, c.visit), c.result);
        EXPECT_EQ(item[ItemRecord::kSealCapacity], c.capacity);
        EXPECT_EQ(item[ItemRecord::kBaseStrength], c.strength);
        // The result is 1 only if a value really changed. A second call finds everything in place
        // and must return 0, otherwise the item would be written back on each turn.
        EXPECT_EQ(VeyraHackKobamidani::SetWeaponShieldData(item, c.visit), 0);
    }
}

// Through the pass: new weapons get both, known ones the strength on a turn change only.
TEST_F(KobamidaniItems, WeaponShieldDataInThePass) {
    Play(Pair::k30);
    PlaceItem(21, 0);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 8);

    // Both values are set wrong on purpose. A plain pass leaves them, the turn change repairs the
    // strength to 18, and the capacity stays at 2 because the item isn't new.
    PlaceKnownItem(62).Set(ItemRecord::kSealCapacity, 2).Set(ItemRecord::kBaseStrength, 1);
    Pass();
    EXPECT_FALSE(RecordWritten());
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 18);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 2);
    NewTurn(12);
    EXPECT_FALSE(RecordWritten());
}

// ---- Turn changes.

TEST_F(KobamidaniItems, TurnChangeKindRules) {
    Play(Pair::k100);
    // Worn-out bracelets are refreshed.
    for (const auto& [durability, wanted] : {std::pair<std::uint16_t, std::uint16_t>{20, 60}, {21, 21}}) {
        PlaceKnownItem(100).Set(ItemRecord::kDurability, durability);
        // Gives turns 31 and 32, so each item meets a real turn change.
        NewTurn(static_cast<std::uint16_t>(11 + durability));
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), wanted);
    }

    // Descriptions and bits of +450.
    struct TextCase {
        std::uint16_t kind;
        std::string text;
        std::uint16_t flags2;
    };
    const TextCase texts[] = {
        {11, "力をこめやすく、\nたまに会心の一撃が出る。", 0x04},
        {21, "竜にすさまじいダメージを与える\n他武器に合成不可能", 0x24},
        {72, "敵から受けたダメージを相手にはね返す。", 0x00},
    };
    // Starts above the turns used for the bracelets, so each increment below is a turn the driver
    // has not seen yet.
    std::uint16_t turn = 40;
    for (const TextCase& c : texts) {
        SCOPED_TRACE(c.kind);
        // Both bits 0x20 and 0x04 are set beforehand, so the three kinds show each outcome: 11
        // loses 0x20, 21 keeps both and 72 loses both.
        PlaceKnownItem(c.kind).Set(ItemRecord::kFlags2, 0x24);
        Pass();
        EXPECT_FALSE(RecordWritten());
        NewTurn(++turn);
        const game::GameAddress record = Item();
        // The text lives inside the item's own record at +284, and the pointer must hold that
        // record's address. It is compared with its closing zero, since the bytes behind it may be
        // left from a longer text.
        EXPECT_EQ(Mem().U32(record + ItemRecord::kThirdTextAddress.Offset()), (record + 284).Value());
        Bytes text(c.text.begin(), c.text.end());
        text.push_back(0);
        EXPECT_EQ(Mem().Bytes(record + 284, text.size()), text);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags2), c.flags2);
        NewTurn(++turn);
        EXPECT_FALSE(RecordWritten());
    }

    // Prices, the selling price's step kept.
    for (const auto& [kind, buy, sell] : {std::tuple<std::uint16_t, std::uint32_t, std::uint32_t>{174, 3000, 1500},
                                          {175, 5000, 2500}}) {
        // A step other than 0 is planted, so a price write that ran over it would show.
        PlaceKnownItem(kind).Set(ItemRecord::kPriceStep, 7);
        NewTurn(++turn);
        EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), buy);
        EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), sell);
        EXPECT_EQ(ItemValue(ItemRecord::kPriceStep), 7);
    }
}

// Floor 99 gets its own routine, 3997; 98 and 1 share 3998. A plain pass leaves the routine at 0,
// and the second turn change finds it set and writes nothing.
TEST_F(KobamidaniItems, Kind358RoutineByFloor) {
    for (const auto& [floor, routine] : {std::pair<std::uint16_t, std::uint16_t>{99, 3997}, {98, 3998}, {1, 3998}}) {
        SCOPED_TRACE(floor);
        Play(Pair::k100, floor);
        PlaceKnownItem(358);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), 0);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), routine);
        NewTurn(12);
        EXPECT_FALSE(RecordWritten());
    }
}

// ---- Seals of loose weapons and shields, on a turn change.

TEST_F(KobamidaniItems, LooseSeals) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::int32_t number;
        std::vector<std::uint8_t> seals;
        std::int32_t wantedNumber;
        Bytes wantedSeals;
        bool written;
    };
    // Seals 43 and 87 add 1 to the number, 44 and 88 add 3: 2 + 1 + 1 + 3 + 3 = 10. 97 + 3 stops
    // at 99, and the seal is used up even when the number is already 99. Of 59 and 55 one each
    // goes per turn change, so a second pair is still there afterwards.
    const Case cases[] = {
        {"listed seals go", 8, 1, {38, 5, 89, 39, 45, 46, 82, 83, 84, 7}, 1, {5, 7}, true},
        {"59 with 55: one pair", 8, 1, {59, 55, 59, 55, 59}, 1, {59, 55, 59}, true},
        {"59 alone stays", 45, 1, {59, 59}, 1, {59, 59}, false},
        {"55 alone stays", 45, 1, {55}, 1, {55}, false},
        {"plus seals", 8, 2, {43, 87, 44, 88, 9}, 10, {9}, true},
        {"plus seals on a shield", 47, 0, {88, 88}, 6, {}, true},
        {"plus capped at 99", 8, 97, {44}, 99, {}, true},
        {"at 99 already", 8, 99, {43}, 99, {}, true},
        {"signed plus", 8, -3, {43}, -2, {}, true},
        {"signed plus to positive", 8, -3, {44, 44}, 3, {}, true},
        {"other seals", 8, 4, {9, 10}, 4, {9, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(Pair::k100);
        // Clears the identified flag, so finding it set below proves that the seal rule did it.
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kFlags, 0);
        SetSeals(c.seals);
        Pass();
        EXPECT_FALSE(RecordWritten());
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantedNumber);
        EXPECT_EQ(Seals(), c.wantedSeals);
        EXPECT_EQ(RecordWritten(), c.written);
        if (c.written) {
            EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
            const Bytes slots = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
            // Slots behind the remaining seals must be zero, not copies left from moving the
            // others forward.
            EXPECT_EQ(Bytes(slots.begin() + c.wantedSeals.size(), slots.end()),
                      Bytes(game::kSealSlotCount - c.wantedSeals.size(), 0));
        }
    }
}

// Three matching ids would evolve this weapon or shield, 38 would be removed and 43 would raise
// the number, if it were loose. Worn, it must come through the turn change without a single write.
TEST_F(KobamidaniItems, EquippedWeaponAndShieldKeepTheirSeals) {
    for (const auto slot : {game::EquipSlot::kWeapon, game::EquipSlot::kShield}) {
        const std::uint16_t kind = slot == game::EquipSlot::kWeapon ? 14 : 51;
        const std::uint8_t id = slot == game::EquipSlot::kWeapon ? 8 : 56;
        Play(Pair::k100);
        PlaceKnownItem(kind).Seals({id, id, id, 38, 43}).InInventory(0);
        Equip(slot, kRecord);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), kind);
        EXPECT_EQ(Seals(), (Bytes{id, id, id, 38, 43}));
        EXPECT_FALSE(RecordWritten());
    }
}

// Three seals of the row's id make the base kind its new kind, number 0.
TEST_F(KobamidaniItems, Evolutions) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t id;
        std::uint16_t newKind;
    };
    const Case cases[] = {
        {14, 8, 39},  {13, 5, 40},  {7, 6, 36},   {31, 19, 35}, {24, 23, 20}, {12, 4, 22}, {1, 11, 32},
        {51, 56, 72}, {54, 54, 63}, {49, 61, 64}, {58, 58, 65}, {59, 60, 68}, {57, 57, 69},
    };
    for (const Pair hack : kPair) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(hack) + " " + std::to_string(c.kind));
            Play(hack);
            // A foreign seal sits between the three matching ones, so they need not be adjacent.
            // The first slot is filled, which the evolution also requires.
            PlaceKnownItem(c.kind, 5).Seals({c.id, 9, c.id, c.id});
            NewTurn(11);
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.newKind);
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
            EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
            // The fixture placed the item with 8 slots, so 6 shows that the evolution also sets
            // the capacity for kind 72. An ordinary turn change would not touch it.
            if (c.kind == 51) {
                EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 6);
            }
        }
    }
}

TEST_F(KobamidaniItems, EvolutionNeedsThreeSealsAndAFirstSlot) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::uint16_t wantedKind;
        Bytes wantedSeals;
    };
    const Case cases[] = {
        {"two seals", 14, {8, 8}, 14, {8, 8}},
        {"another base kind", 13, {8, 8, 8}, 13, {8, 8, 8}},
        {"a shield row's id on a weapon", 14, {56, 56, 56}, 14, {56, 56, 56}},
        {"plus seals counted before removal", 14, {8, 8, 8, 43}, 39, {}},
        // The removed seal empties the first slot: compacted this turn, evolved the next.
        {"first slot emptied", 14, {38, 8, 8, 8}, 14, {8, 8, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(Pair::k100);
        PlaceKnownItem(c.kind);
        SetSeals(c.seals);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wantedKind);
        // After an evolution the seals are not compared, so the empty list in that row is a filler
        // and not an expected result.
        if (c.wantedKind == c.kind) {
            EXPECT_EQ(Seals(), c.wantedSeals);
        }
    }
    // Continues with the item of the last case, whose seals have been moved up to the first slot.
    // That case must stay last in the table for this check to hold.
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 39);
}

// ---- Every call.

TEST_F(KobamidaniItems, BlankScrollKeepsOnlyListedWrittenKinds) {
    Play(Pair::k100);
    for (const std::uint16_t kept : {213, 194, 207, 208, 209, 210, 211, 212, 216, 217, 219, 221, 222, 224, 225}) {
        PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, kept);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), kept);
        EXPECT_FALSE(RecordWritten()) << kept;
    }
    // Kinds outside the list, among them the blank scroll's own 215, are cleared to 0 while the
    // scroll itself remains.
    for (const std::uint16_t other : {229, 215, 193}) {
        PlaceKnownItem(215).Set(ItemRecord::kWrittenKind, other);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 215);
        EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), 0) << other;
        // Rebuilt on every call, to the same bytes.
        Pass();
        EXPECT_FALSE(RecordWritten()) << other;
    }
}

TEST_F(KobamidaniItems, UsedErekiBoxBecomes178) {
    Play(Pair::k100);
    struct Case {
        std::uint16_t gauge, maximum, wanted;
    };
    // The box changes when its gauge is below the maximum, here 3 of 5. A full gauge leaves it
    // alone, and so does 0 of 0, where the two are equal as well.
    for (const Case& c : {Case{3, 5, 178}, Case{5, 5, 420}, Case{0, 0, 420}}) {
        PlaceKnownItem(420).Set(ItemRecord::kGauge, c.gauge).Set(ItemRecord::kGaugeMax, c.maximum);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.wanted) << c.gauge;
        EXPECT_EQ(RecordWritten(), c.wanted == 178) << c.gauge;
    }
}

// ---- The inventory record.

// The seal bonus is written only while +432 runs and the game left the
// weapon's or the shield's half empty.
TEST_F(KobamidaniItems, InventoryBonusWhenTheGameLeftItEmpty) {
    constexpr std::uint32_t kWeapon = 400, kShield = 401;
    struct Case {
        std::string name;
        std::uint8_t status432;
        bool weapon, shield;
        std::uint16_t held348, held354;
        bool written;
    };
    // An empty half counts only if something is worn there: without a weapon, a 0 in the weapon's
    // half is correct and causes no write.
    const Case cases[] = {
        {"both empty", 1, true, true, 0, 0, true},
        {"weapon half empty", 1, true, true, 0, 4, true},
        {"shield half empty", 1, true, true, 5, 0, true},
        {"both held", 1, true, true, 5, 4, false},
        {"status 0", 0, true, true, 0, 0, false},
        {"no weapon worn", 1, false, true, 0, 4, false},
        {"no shield worn", 1, true, false, 5, 0, false},
    };
    const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
    // Twelve bytes, six words: the weapon's three first, then the shield's three, so index 3
    // begins the second half.
    const game::GameAddress block = inventory + game::HeroInventoryRecord::kEquipStrength.Offset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(Pair::k100);
        Mem().Set(inventory + game::ObjRecord::kType, game::ObjType::kInventoryPoint);
        Mem().Set(Hero() + game::LowByte(CharaRecord::StatusCounterAt(432)), c.status432);
        PlaceKnownItem(7, 3, kWeapon).Set(ItemRecord::kBaseStrength, 5).InInventory(0);
        PlaceKnownItem(47, 2, kShield).Set(ItemRecord::kBaseStrength, 4).InInventory(1);
        // Takes off what the previous case wore; without this the cases with a missing weapon or
        // shield would still find one.
        sim::WearKinds(game, {});
        if (c.weapon) Equip(game::EquipSlot::kWeapon, kWeapon);
        if (c.shield) Equip(game::EquipSlot::kShield, kShield);
        Mem().SetBytes(block, Bytes(12, 0));
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipStrength[0], c.held348);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipStrength[3], c.held354);
        const Bytes before = Mem().Bytes(block, 12);
        Pass();
        if (!c.written) {
            EXPECT_EQ(Mem().Bytes(block, 12), before);
            EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroInventoryRecord));
            continue;
        }
        // Base, number, attack; base, number, defence.
        EXPECT_EQ(Mem().Bytes(block, 12), (Bytes{5, 0, 3, 0, 0, 0, 4, 0, 2, 0, 0, 0}));
        Pass();
        EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroInventoryRecord));
    }
}

// ---- The steady tick.

// A floor of loose sealed weapons and the hero, everything settled: a tick of
// the same turn and the next turn's tick write nothing.
TEST_F(KobamidaniItems, SettledFloorWritesNothing) {
    Play(Pair::k100);
    // One bracelet only, so the slowing rule stays quiet and cannot cause a write to the hero.
    sim::WearKinds(game, {3, 45, 100});
    for (std::uint32_t index = 100; index < 140; ++index) {
        // Seal 59 comes without a 55 and 9 and 10 are not listed, so no seal rule has anything to
        // remove.
        PlaceKnownItem(static_cast<std::uint16_t>(index % 2 == 0 ? 2 : 47), 3, index).Seals({9, 10, 59});
    }
    // These ticks let the one-time changes, such as texts and base strength, happen before the
    // writes are counted.
    NewTurn(11);
    NewTurn(12);
    DriverTick();
    EXPECT_TRUE(DriverTick().empty());
    EXPECT_TRUE(NewTurn(13).empty());
}

}  // namespace
