// Season's events at a floor start: earthquakes, avalanches, the cold,
// the queued statuses and gifts, and the rain on the inventory.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/util/random.h"
#include "season_fixture.h"
#include "support/synthetic_itemdata.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Draws that pass and fail an event's chance.
constexpr int kHit = 0;
constexpr int kMiss = 99;

// Every test here follows one path: PlayIn starts a floor and empties the hack's log and queue,
// the test sets the hero or the inventory, and Draw runs one season's event function on a fixed
// list of draws. What the event did is then read in three places: the hack's log, the hero's or
// item's bytes in game memory, and the list of writes the tick made. Draws are matched to events
// by position, so adding or moving a draw in an event function shifts the meaning of each later
// entry in these lists.
class SeasonEventsTest : public SeasonTest {
protected:
    // Record that holds the item under the rain; it lies apart from records 400 and up, which Wear
    // fills.
    static constexpr std::uint32_t kItem = 300;
    static constexpr std::uint32_t kItemRow = 8;

    // The hack on the floor in the season, its log emptied; the hero named.
    Season& PlayIn(Season::Season season, std::uint16_t floor) {
        // The season is set after the floor has started, so the floor start itself does not run
        // under it. Log and queue are emptied last, which leaves the tests with just what their
        // own event adds.
        Season& hack = Play(floor);
        hack.season = season;
        hack.messages.clear();
        hack.pendingHeroStatuses.clear();
        // The damage messages quote the name from the game's work area, so it has to be known for
        // the expected texts to spell it out.
        const std::string name = "シレン";
        Mem().SetBytes(game.ObjTable() + game::GameWorkArea::kHeroName.Offset(),
                       std::vector<std::uint8_t>(name.begin(), name.end()));
        return hack;
    }
    // One event function of the hack in a tick, the draws answered first.
    std::vector<Write> Draw(Season& hack, void (Season::*events)(), std::initializer_list<int> draws) {
        // The draws are scripted inside the tick, directly before the event, so that the first one
        // goes to the event's first chance. The result is the list of writes of that tick, each an
        // address with its bytes.
        return Run([&] {
            game::ScriptRandom(draws);
            (hack.*events)();
        });
    }
    // Copied into a vector so that a whole log, order included, can be compared in one
    // expectation.
    std::vector<std::string> Log(const Season& hack) { return {hack.messages.begin(), hack.messages.end()}; }

    // Clearing the record first removes seals and flags of an earlier case. The category is set to
    // match the kind, and the builder is returned so that the caller can add a number or flags to
    // the item already in its row.
    ItemBuilder PlaceCarried(std::uint32_t record, std::uint16_t kind, std::uint32_t row) {
        ClearRecord(record);
        ItemBuilder item = game.Item(record).Kind(kind).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
        item.InInventory(row);
        return item;
    }
    // The hero wears fresh items of these kinds, of their own categories.
    void Wear(const std::vector<std::uint16_t>& kinds) {
        // The order matters: clearing after WearKinds would erase the kinds it puts into records
        // 400 and up, and the categories have to go in after the clearing. An empty list clears
        // nothing and wears nothing.
        for (std::uint32_t slot = 0; slot < kinds.size(); ++slot) ClearRecord(400 + slot);
        WearKinds(game, kinds);
        for (std::uint32_t slot = 0; slot < kinds.size(); ++slot) {
            game.Item(400 + slot).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kinds[slot]));
        }
    }
};

// The damage is 120 on floor 85 and 50 on floor 60, cut so that 1 HP remains: 120 HP lose 119. A
// hero at 1 HP loses 0, and one at 0 HP stays there instead of being lifted to 1. The log tells
// the damage after the cut.
TEST_F(SeasonEventsTest, AnEarthquakeLeavesTheHeroOneHpAndNeverRaisesIt) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t hp;
        std::uint16_t hpAfter;
        const char* logged;
    };
    const Case cases[] = {
        {85, 120, 1, "119"},  // the whole HP would go
        {85, 1, 1, "0"},
        {85, 0, 0, "0"},
        {85, 300, 180, "120"},
        {60, 300, 250, "50"},
    };
    for (const Case& c : cases) {
        Season& hack = PlayIn(Season::kSpring, c.floor);
        SetHeroU16(CharaRecord::kHp.Offset(), c.hp);
        // The first earthquake of spring only.
        const std::vector<Write> writes = Draw(hack, &Season::EventSpring, {kMiss, kMiss, kMiss, kMiss, kHit, kMiss});

        const std::string floor = " " + std::to_string(c.floor) + "F:";
        EXPECT_EQ(Log(hack), (std::vector<std::string>{floor + "地震が発生した。",
                                                       floor + "シレンは " + c.logged + " のダメージを受けた。"}))
            << c.hp;
        EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), c.hpAfter) << c.hp;
        // The expected write is the two-byte HP word, low byte first: 180 becomes B4 00. Where the
        // HP stay the same, no write at all is expected, not even one of the same value.
        std::vector<Write> expected;
        if (c.hpAfter != c.hp) {
            expected.push_back({HeroAt(CharaRecord::kHp.Offset()).Value(),
                                {static_cast<std::uint8_t>(c.hpAfter), static_cast<std::uint8_t>(c.hpAfter >> 8)}});
        }
        EXPECT_EQ(writes, expected) << c.hp;
    }
}

// The last two of the six draws belong to the earthquakes. On floor 90 both strike for 120 each,
// so 500 HP become 260, and each logs two messages. On floor 49 the same two hits bring no damage,
// no write and no message.
TEST_F(SeasonEventsTest, DeepFloorsSeeTwoEarthquakesAndShallowOnesNone) {
    Season& hack = PlayIn(Season::kAutumn, 90);
    SetHeroU16(CharaRecord::kHp.Offset(), 500);
    Draw(hack, &Season::EventAutumn, {kMiss, kMiss, kMiss, kMiss, kHit, kHit});
    EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), 260);
    EXPECT_EQ(hack.messages.size(), 4u);

    Season& shallow = PlayIn(Season::kAutumn, 49);
    SetHeroU16(CharaRecord::kHp.Offset(), 500);
    EXPECT_TRUE(Draw(shallow, &Season::EventAutumn, {kMiss, kMiss, kMiss, kMiss, kHit, kHit}).empty());
    EXPECT_TRUE(shallow.messages.empty());
}

// The third is rounded down: 31 HP lose 10 and keep 21, while 2 HP lose 0. The avalanche is still
// announced then, with a damage of 0.
TEST_F(SeasonEventsTest, AnAvalancheTakesAThirdOfTheHp) {
    struct Case {
        std::uint16_t hp;
        std::uint16_t hpAfter;
        const char* logged;
    };
    for (const Case& c : {Case{2, 2, "0"}, Case{31, 21, "10"}}) {
        Season& hack = PlayIn(Season::kWinter, 30);
        SetHeroU16(CharaRecord::kHp.Offset(), c.hp);
        Draw(hack, &Season::EventWinter, {kHit, kMiss, kMiss, kMiss, kMiss, kMiss});
        EXPECT_EQ(Log(hack), (std::vector<std::string>{" 30F:雪崩が発生。",
                                                       std::string(" 30F:シレンは ") + c.logged + " のダメージを受けた。"}));
        EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), c.hpAfter);
    }
}

// Seal 95 on the weapon or seal 66 on the shield keeps the strength, and the shield's seal is
// found in the second slot too. Otherwise 3 points go, but not below 0: a strength of 2 loses 2,
// and the message names the real loss. At 0 the hero gets the same text as a guarded one.
TEST_F(SeasonEventsTest, TheColdWeakensTheHeroUnlessTheEquipmentGuardsAgainstIt) {
    struct Case {
        std::vector<std::uint8_t> weaponSeals;
        std::vector<std::uint8_t> shieldSeals;
        std::uint16_t strength;
        std::uint16_t strengthAfter;
        const char* logged;
    };
    const Case cases[] = {
        {{95}, {}, 8, 8, "→しかし、何ともなかった。"},
        {{}, {3, 66}, 8, 8, "→しかし、何ともなかった。"},
        {{}, {}, 8, 5, "→ちからが 3 下がった。"},
        {{}, {}, 2, 0, "→ちからが 2 下がった。"},
        {{}, {}, 0, 0, "→しかし、何ともなかった。"},
    };
    for (const Case& c : cases) {
        Season& hack = PlayIn(Season::kWinter, 30);
        // Wear comes before the seals are written because it clears records 400 and 401; that also
        // drops the seals of the case before.
        Wear({2, 45});
        for (std::size_t k = 0; k < c.weaponSeals.size(); ++k) {
            Mem().SetU8(game.Record(400) + ItemRecord::kSealIds.Offset() + k, c.weaponSeals[k]);
        }
        for (std::size_t k = 0; k < c.shieldSeals.size(); ++k) {
            Mem().SetU8(game.Record(401) + ItemRecord::kSealIds.Offset() + k, c.shieldSeals[k]);
        }
        SetHeroU16(CharaRecord::kStrength.Offset(), c.strength);
        SetHeroU16(CharaRecord::kMaxStrength.Offset(), 8);
        // The cold is the sixth draw of winter; the five misses keep the avalanche and the others
        // out of the log.
        const std::vector<Write> writes =
            Draw(hack, &Season::EventWinter, {kMiss, kMiss, kMiss, kMiss, kMiss, kHit});

        EXPECT_EQ(Log(hack), (std::vector<std::string>{" 30F:寒さでやる気がでない。", std::string(" 30F:") + c.logged}))
            << c.strength;
        EXPECT_EQ(HeroU16(CharaRecord::kStrength.Offset()), c.strengthAfter);
        // One write of the strength word is expected, and only when the value changes. Its high
        // byte is 0, as the strengths in the table fit in one byte.
        std::vector<Write> expected;
        if (c.strengthAfter != c.strength) {
            expected.push_back({HeroAt(CharaRecord::kStrength.Offset()).Value(),
                                {static_cast<std::uint8_t>(c.strengthAfter), 0}});
        }
        EXPECT_EQ(writes, expected) << c.strength;
    }
}

// From 6 with a maximum of 8, a rise of 5 is cut to 2, and the message tells 2, not 5. The method
// is called directly, so no event announces itself in the log first.
TEST_F(SeasonEventsTest, StrengthRisesToItsMaximumAtMost) {
    Season& hack = PlayIn(Season::kWinter, 30);
    SetHeroU16(CharaRecord::kStrength.Offset(), 6);
    SetHeroU16(CharaRecord::kMaxStrength.Offset(), 8);
    Run([&] { hack.ChangeHeroStrength(5); });
    EXPECT_EQ(HeroU16(CharaRecord::kStrength.Offset()), 8);
    EXPECT_EQ(Log(hack), std::vector<std::string>{" 30F:→ちからが 2 上がった。"});
}

// The events only append states to pendingHeroStatuses; the hero's record is not written in this
// tick, which the empty write list proves. The queue keeps the order of the draws, and that order
// decides in which order the statuses are later applied and reported.
TEST_F(SeasonEventsTest, QueuedStatusesWaitForTheNextTurnInTheOrderDrawn) {
    using State = game::CharaState;
    struct Case {
        Season::Season season;
        std::uint16_t floor;
        // A pointer to the event function lets one table mix spring and winter cases.
        void (Season::*events)();
        std::initializer_list<int> draws;
        std::vector<std::uint16_t> codes;
    };
    const Case cases[] = {
        // Pollen, then stress: blindness, then anger.
        {Season::kSpring, 79, &Season::EventSpring, {kHit, kMiss, kMiss, kHit, kMiss, kMiss}, {424, 442}},
        // No blindness from pollen from floor 80 on.
        {Season::kSpring, 80, &Season::EventSpring, {kHit, kMiss, kMiss, kHit, kMiss, kMiss}, {442}},
        {Season::kWinter, 30, &Season::EventWinter, {kMiss, kHit, kMiss, kMiss, kMiss, kMiss}, {8194}},
    };
    for (const Case& c : cases) {
        Season& hack = PlayIn(c.season, c.floor);
        const std::vector<Write> writes = Draw(hack, c.events, c.draws);
        std::vector<std::uint16_t> codes;
        for (const State& state : hack.pendingHeroStatuses) {
            codes.push_back(state.code);
            // The state with code 8194 is queued for 10 turns, the other two for 30.
            EXPECT_EQ(state.turns, state.code == 8194 ? 10 : 30);
        }
        EXPECT_EQ(codes, c.codes) << c.floor;
        // The pollen flag is set on floor 80 as well, although no blindness is queued there: the
        // floor limit holds for the status, not for the event.
        EXPECT_EQ(hack.events.pollen, c.season == Season::kSpring);
        EXPECT_TRUE(writes.empty());
    }
}

// The second and third draws are the two flower viewings, and both log the same text. If both hit,
// the message still comes once and the flag is set. If only the third hits, the message comes
// without the flag, so the flag stands for the first viewing alone.
TEST_F(SeasonEventsTest, TheSecondFlowerViewingIsAMessageWhileTheFirstDidNotHappen) {
    struct Case {
        std::initializer_list<int> draws;
        std::size_t messages;
        bool flag;
    };
    for (const Case& c : {Case{{kMiss, kHit, kHit, kMiss, kMiss, kMiss}, 1, true},
                          Case{{kMiss, kMiss, kHit, kMiss, kMiss, kMiss}, 1, false},
                          Case{{kMiss, kMiss, kMiss, kMiss, kMiss, kMiss}, 0, false}}) {
        Season& hack = PlayIn(Season::kSpring, 10);
        Draw(hack, &Season::EventSpring, c.draws);
        EXPECT_EQ(hack.messages.size(), c.messages);
        if (c.messages != 0) {
            EXPECT_EQ(hack.messages.back(), " 10F:近くでお花見が行われてるようだ。");
        }
        EXPECT_EQ(hack.events.flowerViewing, c.flag);
        // All six draws are used up in each case, even when the first viewing makes the second one
        // pointless. Skipping that draw would hand it to the next event.
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u);
    }
}

// The first four draws bring the four events. The first of them also gives an item of kind 148,
// whose message follows directly after its own and before the others. The item goes into a queue,
// not into the inventory, so the tick makes no write.
TEST_F(SeasonEventsTest, AutumnCanBringAllFourOfItsEventsAndAGift) {
    Season& hack = PlayIn(Season::kAutumn, 12);
    EXPECT_TRUE(Draw(hack, &Season::EventAutumn, {kHit, kHit, kHit, kHit, kMiss, kMiss}).empty());
    EXPECT_EQ(Log(hack), (std::vector<std::string>{" 12F:食欲の秋だ。", " 12F:" + SyntheticItemName(148) + "を手に入れた。",
                                                   " 12F:読書の秋だ。", " 12F:スポーツの秋だ。", " 12F:芸術の秋だ。"}));
    EXPECT_TRUE(hack.events.autumnOfReading && hack.events.autumnOfSports && hack.events.autumnOfArts);

    // The queue is emptied through its own interface: the callback accepts each item it is shown,
    // and the loop ends when PlaceOldest reports that nothing was placed.
    std::vector<game::ItemData> queued;
    while (hack.addItemSystem.PlaceOldest([&](const game::ItemData& item) {
        queued.push_back(item);
        return true;
    })) {
    }
    // A fatal check, because the lines below read the first element, which an empty vector does
    // not have.
    ASSERT_EQ(queued.size(), 1u);
    EXPECT_EQ(queued[0].kind, 148);
    EXPECT_EQ(queued[0].flags, 1);
    EXPECT_EQ(queued[0].number, 0);
}

// The hits stand at draws one, two, four and eight, and the log shows rain, typhoon, jellyfish and
// fatigue in that order. On floor 24 the rain and jellyfish draws hit again but leave no message.
TEST_F(SeasonEventsTest, SummerFlagsAndItsRainAreDrawnInTheirOrder) {
    Season& hack = PlayIn(Season::kSummer, 60);
    Draw(hack, &Season::EventSummer, {kHit, kHit, kMiss, kHit, kMiss, kMiss, kMiss, kHit});
    EXPECT_EQ(Log(hack), (std::vector<std::string>{" 60F:突然雨が降ってきた。", " 60F:台風が上陸したようだ。",
                                                   " 60F:海にクラゲが発生したようだ。", " 60F:夏バテになってしまった。"}));
    EXPECT_TRUE(hack.events.typhoon && hack.events.jellyfish && hack.events.summerFatigue);
    EXPECT_FALSE(hack.events.festival || hack.events.sleeplessNights);

    // No rain above floor 25, no jellyfish above floor 50.
    Season& shallow = PlayIn(Season::kSummer, 24);
    Draw(shallow, &Season::EventSummer, {kHit, kMiss, kMiss, kHit, kMiss, kMiss, kMiss, kMiss});
    EXPECT_TRUE(shallow.messages.empty());
}

// One item in the inventory when the rain falls.
struct SeasonRainCase {
    const char* name;
    std::uint16_t kind;
    std::int32_t number;
    std::vector<std::uint8_t> seals;
    // Goes into the second flags word; the value 0x02 there keeps a shield dry.
    std::uint16_t flags450;
    // Water already in a jar, kept in the durability field.
    std::uint16_t water;
    bool bracelet;
    // What the record then holds; nothing written when it is the original.
    std::function<void(game::ObjView)> change;
    // Text after the floor prefix. It must be set whenever change is, since the test builds a
    // string from it; it stays null when the item is left alone.
    const char* message;
};

// Each case puts one item under the rain and compares its whole record, the writes and the log.
// Equipment loses 1 from its number unless seal 12 or 63, the flag or bracelet 83 guards it. The
// search for seals ends at the first empty slot, so {0, 12} does not protect while {5, 63} does.
TEST_F(SeasonEventsTest, TheRainWetsWhatItCanReachAndTellsWhat) {
    const auto number = [](std::int32_t n) { return [n](game::ObjView r) { r.Set(ItemRecord::kNumber, n); }; };
    // Rain moves one unit from the jar's number to its water: number 3 and water 2 become 2 and 3.
    // The two add up to 5 in each jar case, so the number is the room left, and a jar with number
    // 0 is full and stays untouched.
    const auto jar = [](std::int32_t n, std::uint16_t water) {
        return [n, water](game::ObjView r) {
            r.Set(ItemRecord::kNumber, n);
            r.Set(ItemRecord::kDurability, water);
            r.Set(ItemRecord::kLook, ItemRecord::kLookWaterJarFilled);
        };
    };
    const char* const kEquipment = "→装備が濡れてしまった。";
    const SeasonRainCase cases[] = {
        {"sword with seal 12", 2, 3, {12}, 0, 0, false, {}, nullptr},
        {"sword with seal 63 after another", 2, 3, {5, 63}, 0, 0, false, {}, nullptr},
        {"seal 12 after an empty slot", 2, 3, {0, 12}, 0, 0, false, number(2), kEquipment},
        {"sword with other seals", 2, 3, {5, 6}, 0, 0, false, number(2), kEquipment},
        {"unprotected shield", 45, 2, {}, 0, 0, false, number(1), kEquipment},
        {"shield at its lowest still gets wet", 45, 0, {}, 0, 0, false, [](game::ObjView) {}, kEquipment},
        {"shield kept dry by +450", 45, 2, {}, 0x02, 0, false, {}, nullptr},
        {"shield under bracelet 83", 45, 2, {}, 0, 0, true, {}, nullptr},
        {"rice ball",
         147,
         0,
         {},
         0,
         0,
         false,
         [](game::ObjView r) {
             EXPECT_TRUE(game::ChangeItemKind(r, 150));
             // Set after the kind change, so that no number brought in by the new kind's
             // definition can remain.
             r.Set(ItemRecord::kNumber, 0);
         },
         "→おにぎりが濡れてしまった。"},
        {"non-full jar", 399, 3, {}, 0, 2, false, jar(2, 3), "→水がめに水がたまった。"},
        {"empty jar", 399, 5, {}, 0, 0, false, jar(4, 1), "→水がめに水がたまった。"},
        {"full jar", 399, 0, {}, 0, 5, false, {}, nullptr},
        {"a scroll", 200, 0, {}, 0, 0, false, {}, nullptr},
    };
    for (const SeasonRainCase& c : cases) {
        Season& hack = PlayIn(Season::kSummer, 30);
        Wear(c.bracelet ? std::vector<std::uint16_t>{83} : std::vector<std::uint16_t>{});
        ItemBuilder item = PlaceCarried(kItem, c.kind, kItemRow).Number(c.number).Set(ItemRecord::kFlags2, c.flags450);
        item.Set(ItemRecord::kDurability, c.water);
        for (std::size_t k = 0; k < c.seals.size(); ++k) {
            Mem().SetU8(item.Address() + ItemRecord::kSealIds.Offset() + k, c.seals[k]);
        }
        // Taken once the item is complete; an item the rain spares must still equal these bytes
        // afterwards.
        const std::vector<std::uint8_t> before = Mem().Bytes(item.Address(), game::ObjLayout::kSize);

        const std::vector<Write> writes =
            Draw(hack, &Season::EventSummer, {kHit, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss});

        // The change is applied to this copy, not to game memory, so the expected record is built
        // apart from the one the hack wrote.
        std::vector<std::uint8_t> expected = before;
        std::vector<Write> expectedWrites;
        std::vector<std::string> log{" 30F:突然雨が降ってきた。"};
        if (c.change) {
            // In a tick: a kind change takes the definition from the game.
            Run([&] { c.change(game::ObjView(expected.data())); });
            // The hack writes the whole record in one piece, not just the changed fields.
            expectedWrites.push_back({item.Address().Value(), expected});
            log.push_back(std::string(" 30F:") + c.message);
        }
        EXPECT_EQ(Mem().Bytes(item.Address(), game::ObjLayout::kSize), expected) << c.name;
        EXPECT_EQ(writes, expectedWrites) << c.name;
        EXPECT_EQ(Log(hack), log) << c.name;
    }
}

// The inventory holds a jar, a rice ball and two pieces of equipment, in that order, yet the log
// tells equipment first, then the rice ball, then the jar. Two wet pieces give one message.
// EventRainy is called directly, so the line announcing the rain is absent.
TEST_F(SeasonEventsTest, RainOnEverythingLogsEachKindOfHarmOnceInOrder) {
    Season& hack = PlayIn(Season::kSummer, 30);
    PlaceCarried(300, 399, 0).Number(2);
    PlaceCarried(301, 147, 1);
    PlaceCarried(302, 46, 2).Number(1);
    PlaceCarried(303, 45, 3).Number(1);
    // A stray inventory entry that is no record of the table is passed over.
    Mem().Set(game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[4],
              Block().Value());
    Run([&] { hack.EventRainy(); });
    EXPECT_EQ(Log(hack), (std::vector<std::string>{" 30F:→装備が濡れてしまった。", " 30F:→おにぎりが濡れてしまった。",
                                                   " 30F:→水がめに水がたまった。"}));
    // The second piece, in row 3, lost its 1 as well: the single message does not mean that the
    // rain stopped at the first.
    EXPECT_EQ(Mem().U32(game.Record(303) + ItemRecord::kNumber.Offset()), 0u);
}

// With nothing to wet, the rain is still announced, but nothing is written and no harm is told.
TEST_F(SeasonEventsTest, RainOnAnEmptyInventoryLogsOnlyTheRain) {
    Season& hack = PlayIn(Season::kSummer, 30);
    EXPECT_TRUE(Draw(hack, &Season::EventSummer, {kHit, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss, kMiss}).empty());
    EXPECT_EQ(Log(hack), std::vector<std::string>{" 30F:突然雨が降ってきた。"});
}

}  // namespace
}  // namespace sim
