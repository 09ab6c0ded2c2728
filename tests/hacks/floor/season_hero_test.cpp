// Season's felt temperature and what the hero suffers on a new turn: the
// cold and the heat, sleepless nights, the confusing bracelet, lasting
// blindness, the statuses queued by the events and the typhoon's turns.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/chara_record.h"
#include "game/records/chara_state.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "season_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint16_t kWaterJar = 399;
constexpr std::uint16_t kPot = 390;

// The tests set the hack's public fields directly (the temperature, the event flags, the queued
// statuses) and then let one of two entry points act on them. FeltTemperature runs Cds3Text, which
// works the temperature out from season, equipment and jars. HeroTurn runs the per-object pass at
// a given turn counter, where the hero suffers what those fields say. Setting feltTemperature to
// 20 keeps cold and heat out of tests about something else.
class SeasonHeroTest : public SeasonTest {
protected:
    // The hero wears the weapon and the shield (kind 0: none) with their seals.
    void Wear(std::uint16_t weapon, const std::vector<std::uint8_t>& weaponSeals, std::uint16_t shield,
              const std::vector<std::uint8_t>& shieldSeals) {
        // WearKinds fills records 400 and 401; the equipment entries are then set by hand, so that
        // kind 0 leaves an empty address in its slot instead of an item of kind 0.
        WearKinds(game, {weapon, shield});
        SetEquipped(0, weapon == 0 ? game::GameAddress{} : game.Record(400));
        SetEquipped(1, shield == 0 ? game::GameAddress{} : game.Record(401));
        SetSeals(weaponSeals, 400);
        SetSeals(shieldSeals, 401);
    }
    // Writes any address into the slot unchecked, which lets a test equip something that is no
    // record.
    void SetEquipped(std::uint32_t slot, game::GameAddress item) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], item.Value());
    }
    // A water jar holding `water` at record `index`.
    ItemBuilder Jar(std::uint32_t index, std::uint16_t water) {
        // The jar belongs to nothing yet: the caller puts it into an inventory row or into a pot.
        ClearRecord(index);
        return game.Item(index).Kind(kWaterJar).Set(ItemRecord::kDurability, water);
    }
    int FeltTemperature(int season) {
        Season& hack = Hack();
        hack.season = season;
        // The temperature is worked out anew in this tick and stays in the hack after the call.
        Run(&hack::VeyraHack::Cds3Text);
        return hack.feltTemperature;
    }
    // A new turn's per-object pass at the floor turn counter `turns`.
    void HeroTurn(std::uint16_t turns) {
        // The counter has to change before the pass, because the hack acts on the hero only when
        // it sees a new turn.
        SetTurns(turns);
        Pass();
    }
};

TEST_F(SeasonHeroTest, TheFeltTemperatureStartsFromTheSeason) {
    Play(12);
    const int bases[] = {20, 30, 15, 0};
    for (int s = 0; s < 4; ++s) EXPECT_EQ(FeltTemperature(s), bases[s]) << s;
}

// The kind of each piece and each of its seals add their own amount to the season's base: shield
// 45 in summer gives 30 - 10 - 10 + 3 - 5 = 8. Kinds and seals without an amount change nothing;
// seal 95 is one of them. Shield 65 overrides the whole sum with 20, even over a warm weapon.
TEST_F(SeasonHeroTest, EquipmentWarmsOrCoolsByItsKindAndSeals) {
    struct Case {
        const char* what;
        std::uint16_t weapon;
        std::vector<std::uint8_t> weaponSeals;
        std::uint16_t shield;
        std::vector<std::uint8_t> shieldSeals;
        int season;
        int expected;
    };
    const Case cases[] = {
        {"weapon 37 with seals 35 and 58", 37, {35, 58}, 0, {}, Season::kSpring, 20 + 8 + 8 + 10},
        {"a cold shield with warm and cold seals", 1, {}, 45, {19, 81, 47}, Season::kSummer, 30 - 10 - 10 + 3 - 5},
        {"both warm", 66, {61}, 73, {59, 37}, Season::kAutumn, 15 + 5 + 10 + 20 + 10 + 3},
        {"kinds and seals of no row", 2, {1, 95}, 44, {20}, Season::kWinter, 0},
        {"shield 65 pins 20 in summer", 37, {58}, 65, {58}, Season::kSummer, 20},
        {"shield 65 pins 20 in winter", 0, {}, 65, {}, Season::kWinter, 20},
    };
    Play(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wear(c.weapon, c.weaponSeals, c.shield, c.shieldSeals);
        EXPECT_EQ(FeltTemperature(c.season), c.expected);
    }
}

// Each unit of water cools by 3 degrees in winter and by 2 in spring and summer: 5 units make 0
// into -15 in winter, but 20 into 10 in spring. The result may fall below zero.
TEST_F(SeasonHeroTest, WaterJarsCoolByTheirWaterInTheInventoryAndInPots) {
    Play(12);
    Jar(310, 5).InInventory(0);
    EXPECT_EQ(FeltTemperature(Season::kWinter), -15);
    EXPECT_EQ(FeltTemperature(Season::kSpring), 20 - 10);

    // A jar inside a pot counts as well; shield 65 still pins the temperature.
    Jar(312, 4);
    ClearRecord(311);
    // The pot holds the address of the jar's record; the jar itself has no inventory row and is
    // reached through the pot alone.
    game.Item(311).Kind(kPot).Contents({game.Record(312)}).InInventory(1);
    EXPECT_EQ(FeltTemperature(Season::kSummer), 30 - 10 - 8);
    ClearRecord(401);
    game.Item(401).Kind(65);
    SetEquipped(1, game.Record(401));
    EXPECT_EQ(FeltTemperature(Season::kSummer), 20);
}

TEST_F(SeasonHeroTest, EquipmentAtAnAddressThatIsNoRecordIsSkipped) {
    Play(12);
    // The weapon slot points four bytes into record 300, where a warm kind lies.
    ClearRecord(300);
    // Placed where a read through the shifted address would find its kind, so following the bad
    // address would show up as a temperature other than 20.
    Mem().SetU16(game.Record(300) + 4 + ItemRecord::kKind.Offset(), 49);
    SetEquipped(0, game.Record(300) + 4);
    EXPECT_EQ(FeltTemperature(Season::kSpring), 20);
}

TEST_F(SeasonHeroTest, AChangedTemperatureRefreshesTheWindowHeader) {
    Season& hack = Play(12);
    hack.feltTemperature = 20;
    hack.season = Season::kSpring;
    // A marker text: if it survives the tick, the window was not written. The first tick gives 20
    // again and must leave it; winter then gives 0, which differs from 20 and brings the new
    // header.
    hack::TheHackContext().SetInfoText("unchanged");
    Run(&hack::VeyraHack::Cds3Text);
    EXPECT_EQ(InfoText(), "unchanged");
    hack.season = Season::kWinter;
    Run(&hack::VeyraHack::Cds3Text);
    // Searching backwards from position 0 tests for a prefix, so whatever follows the header line
    // does not matter.
    EXPECT_EQ(InfoText().rfind("今の季節は 冬 、体感温度 0 ℃です。\n", 0), 0u);
}

// Cold begins at 0 and heat at 41; 1 and 40 leave the hero alone. Both set the speed word to 1,
// the slow counter to 4 and the weakness word to 0x0401. Heat also seals in certain stretches of
// turns, with a counter that grows along: turn 59 gives none, 60 gives 1, 79 gives 20 and 145
// gives 6. At -7 degrees no seal comes.
TEST_F(SeasonHeroTest, TheColdAndTheHeatSlowWeakenAndSealTheHero) {
    struct Case {
        int temperature;
        std::uint16_t turns;
        std::uint16_t speedWord;
        std::uint16_t slowCounter;
        std::uint16_t weakness;
        std::uint16_t sealed;
    };
    // Before each turn: speed word 2, counters 0.
    const Case cases[] = {
        {0, 25, 1, 4, 0x0401, 0},    {1, 65, 2, 0, 0, 0},       {40, 105, 2, 0, 0, 0},
        {41, 145, 1, 4, 0x0401, 6},  {41, 59, 1, 4, 0x0401, 0}, {41, 60, 1, 4, 0x0401, 1},
        {41, 79, 1, 4, 0x0401, 20}, {-7, 119, 1, 4, 0x0401, 0},
    };
    // The floor is started once for all cases. The counter goes from 145 back to 59 between two of
    // them, so a changed counter is enough for a new turn; it need not be higher.
    Season& hack = Play(12, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.temperature) + "℃ turn " + std::to_string(c.turns));
        SetHeroU16(CharaRecord::kSpeeds[1].Offset(), 2);
        // Reset for each case, because counters that are already running would be kept and hide
        // the values under test.
        for (const std::uint16_t offset : {400, 404, 418}) SetHeroU16(offset, 0);
        hack.feltTemperature = c.temperature;
        HeroTurn(c.turns);
        EXPECT_EQ(HeroU16(384), c.speedWord);
        EXPECT_EQ(HeroU16(418), c.slowCounter);
        EXPECT_EQ(HeroU16(404), c.weakness);
        EXPECT_EQ(HeroU16(400), c.sealed);
    }
}

// Values already running are not refreshed: the slow counter stays at 9 instead of dropping to 4,
// and the seal stays at 3. The weakness word 0x0300 is kept for its high byte of 3.
TEST_F(SeasonHeroTest, RunningCountersAreKeptInTheCold) {
    Season& hack = Play(12, 10);
    hack.feltTemperature = 45;
    SetHeroU16(384, 1);
    SetHeroU16(418, 9);
    SetHeroU16(404, 0x0300);
    SetHeroU16(400, 3);
    HeroTurn(30);
    EXPECT_EQ(HeroU16(418), 9);
    EXPECT_EQ(HeroU16(404), 0x0300);
    EXPECT_EQ(HeroU16(400), 3);
    // The weakness word is set again while its high byte is at most 2.
    SetHeroU16(404, 0x0205);
    HeroTurn(31);
    EXPECT_EQ(HeroU16(404), 0x0401);
    // A hero already slowed, weakened and sealed costs no write on the next turn.
    HeroTurn(32);
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

// Heat, sleepless nights, a queued status and blindness on floor 80 are all waiting, but the
// counter is still the one the floor was started with. The pass must write nothing and keep the
// queue, or effects would repeat within a turn.
TEST_F(SeasonHeroTest, WithoutANewTurnTheHeroIsLeftAlone) {
    Season& hack = Play(80, 10);
    hack.feltTemperature = 41;
    hack.events.sleeplessNights = true;
    hack.pendingHeroStatuses = {{424, 10}};
    SetHeroU16(424, 5);
    Pass();
    EXPECT_TRUE(Writes().empty());
    EXPECT_EQ(hack.pendingHeroStatuses.size(), 1u);
}

TEST_F(SeasonHeroTest, SleeplessNightsAndTheConfusingBracelet) {
    Season& hack = Play(12, 10);
    hack.feltTemperature = 20;
    hack.season = Season::kSpring;
    // A bit set beforehand, to show that sleeplessness adds the lowest bit and keeps the rest:
    // 0x80 becomes 0x81.
    SetHeroU8(101, 0x80);
    hack.events.sleeplessNights = true;
    HeroTurn(11);
    EXPECT_EQ(Mem().U8(HeroAt(101)), 0x81);

    WearKinds(game, {0, 0, 103});
    HeroTurn(12);
    EXPECT_EQ(HeroU16(408), 2);
    // The snapshot has to agree with game memory after the confusion is set, not hold the old
    // counter.
    EXPECT_EQ(game::TheGameSnapshot().hero.statusCounters[8], 2);
    // A running confusion is left to run; in autumn the bracelet does nothing.
    SetHeroU16(408, 1);
    HeroTurn(13);
    EXPECT_EQ(HeroU16(408), 1);
    SetHeroU16(408, 0);
    hack.season = Season::kAutumn;
    HeroTurn(14);
    EXPECT_EQ(HeroU16(408), 0);
}

// From floor 80 on, a blindness counter above 0 is set to 0xFFFF, whether it was 5 or 1. A hero
// who is not blind stays so, and on floor 79 the counter is left as it is.
TEST_F(SeasonHeroTest, BlindnessLastsFromFloor80) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t blind;
        std::uint16_t expected;
    };
    const Case cases[] = {{80, 5, 0xFFFF}, {95, 1, 0xFFFF}, {79, 5, 5}, {80, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Season& hack = Play(c.floor, 10);
        hack.feltTemperature = 20;
        SetHeroU16(424, c.blind);
        HeroTurn(11);
        EXPECT_EQ(HeroU16(424), c.expected);
    }
}

TEST_F(SeasonHeroTest, PendingStatusesTakeEffectOnTheNewTurnWithTheirMessages) {
    Season& hack = Play(12, 10);
    hack.messages.clear();
    hack.feltTemperature = 20;
    // The sleepless nights write the hero's block back: the states applied stay.
    hack.events.sleeplessNights = true;
    // Confusion is already running, so the queued one of 5 turns is refused: the counter stays at
    // 3 and the log says so. The refused status leaves the queue like the others.
    SetHeroU16(408, 3);
    const game::CharaState blind{424, 10};
    const game::CharaState confused{408, 5};
    const game::CharaState slow{8194, 6};
    hack.pendingHeroStatuses = {blind, confused, slow};
    HeroTurn(11);

    EXPECT_EQ(HeroU16(424), 10);
    EXPECT_EQ(HeroU16(408), 3);
    // Codes 424 and 408 are also the offsets of their counters, but 8194 is not: it sets the speed
    // word at 384 and its counter at 418.
    EXPECT_EQ(HeroU16(384), 1);
    EXPECT_EQ(HeroU16(418), 6);
    EXPECT_EQ(Mem().U8(HeroAt(101)) & 1, 1);
    const std::vector<std::string> messages(hack.messages.begin(), hack.messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{" 12F:→" + blind.Name() + " 状態になってしまった。",
                                                  " 12F:→しかし " + confused.Name() + " 状態にはならなかった。",
                                                  " 12F:→" + slow.Name() + " 状態になってしまった。"}));
    // The expected messages are built with Name() themselves, so an empty name would pass
    // unnoticed there.
    EXPECT_FALSE(blind.Name().empty());
    EXPECT_TRUE(hack.pendingHeroStatuses.empty());
    EXPECT_NE(InfoText().find(" 12F:→しかし "), std::string::npos);
}

// With a typhoon, a counter from 499 up to 1298 jumps to 1299. At 498 it is still too early, and
// at 1299 there is nothing left to skip. Without a typhoon, 600 stays 600.
TEST_F(SeasonHeroTest, ATyphoonMovesTheFloorTurnsOn) {
    struct Case {
        bool typhoon;
        std::uint16_t turns;
        std::uint16_t expected;
    };
    const Case cases[] = {{true, 498, 498}, {true, 499, 1299}, {true, 1298, 1299}, {true, 1299, 1299},
                          {false, 600, 600}};
    Season& hack = Play(30, 10);
    const game::GameAddress counter = (game.ObjTable() + game::GameWorkArea::kFloorTurns).address;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turns);
        hack.events.typhoon = c.typhoon;
        ClearRecord(301);
        Mem().Set(game.Record(301) + game::ObjRecord::kType, game::ObjType::kFloorNumber);
        hack.feltTemperature = 20;
        HeroTurn(c.turns);
        EXPECT_EQ(Mem().U16(counter), c.expected);
        const std::vector<Write> writes = Writes();
        // The value alone cannot tell whether 1299 was written over 1299, so the writes are
        // searched for the counter's address: a write is expected only where the value moves.
        const bool written = std::any_of(writes.begin(), writes.end(),
                                         [&](const Write& write) { return write.first == counter.Value(); });
        EXPECT_EQ(written, c.expected != c.turns);
    }
}

}  // namespace
}  // namespace sim
