// Thunder through the driver and the per-object pass on deep blocks of types 15 and 16: the item rules by kind
// with scripted draws on both sides of each odds, the techniques, the MAIN value by the bracelets worn, the
// statuses, the floor start's map rows, the starting items and the seal rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "game/snapshot/snapshot_reader.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/special_attack/thunder.h"
#include "support/game_higi.h"
#include "support/section_rows.h"

namespace {

using game::ItemRecord;
using Thunder = hacks::VeyraHackThunder;
using Bytes = std::vector<std::uint8_t>;
using Ids = std::vector<std::uint16_t>;
using Rec = game::MonsterStatusRecord;

// Flags with neither bit set. The tests mask a flag byte with kCursed | kBlessed before they
// compare it with this, so other flag bits, such as the identified one, do not affect the result.
constexpr std::uint8_t kPlain = 0;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;

class ThunderTest : public sim::HakujaHackTest<Thunder> {
protected:
    // Thunder selected in a deep block of the type on the floor, the floor turn counter at `turns`.
    Thunder& PlayIn(std::uint8_t type, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        // The default of 10 turns stands for a moment well into the floor. Tests of floor-start
        // rules pass 1 or call StartOn themselves.
        return SelectIn<Thunder>(sim::DeepDungeonSpec(type), floor, turns);
    }
};

// An item as the pass finds it, the draws it is given and what the game holds after the pass.
enum class Origin : std::uint8_t {
    kNew,      // never stamped
    kChanged,  // stamped as another kind
    kKnown,    // stamped as its kind
};
enum class Place : std::uint8_t { kFloor, kShop };
enum class Moment : std::uint8_t { kFloorStart, kLater };
// The rows below fill this aggregate by position, so the order of the fields is part of the table:
// a field added in the middle would shift the values after it. The trailing fields have defaults
// and are written out just where a case needs them.
struct ItemCase {
    const char* what;
    std::uint8_t type;
    std::uint16_t kind;
    Origin origin;
    Place place;
    Moment moment;
    // Results handed out in order, one for each random draw the rules make. For a changed weapon
    // in type 15, {8, 6, 11} reads as: 8 misses the odds for kind 12 (7 still hits), 6 misses
    // those for 36 (5 still hits), and 11 picks the list entry that gives kind 7.
    std::vector<int> draws;
    std::uint16_t kindAfter;
    // Draws still unused after the pass. A case that must not draw is given a 0, which would hit
    // any odds, and expects 1 here, so both a wrong change and a needless draw show up.
    std::size_t drawsLeft = 0;
    // Left empty, the item's number is not checked. Staff cases set it because the charges come
    // from the last draw: 0 gives 4, 1 gives 5 and 3 gives 7.
    std::optional<std::int32_t> numberAfter{};
    std::uint16_t floor = 5;
    // The floor number when the next floor is being prepared.
    std::optional<std::uint16_t> floorNumber{};
};

// Each case places one item, runs one pass with its scripted draws and checks the resulting kind
// along with the number of draws used. Odds are tested in pairs, the last draw that hits and the
// first that misses, so a limit moved by one fails a case.
TEST_F(ThunderTest, NewItemsByKind) {
    using enum Origin;
    using enum Place;
    using enum Moment;
    // The scroll rows show the order of the rules. Fire scrolls 208, 219 and 224 take one draw,
    // even for 217 and odd for 220. Another scroll first draws to turn: 31 hits and 32 misses.
    // After a miss it draws for a book, with the same limit, and the last draw picks one of four.
    // A shop scroll at the floor start above floor 50 becomes 327 without that last draw. Gitan at
    // the floor start becomes 262 with no draw, so its 0 is left over.
    const ItemCase cases[] = {
        // Weapons.
        {"weapon 11 kept", 15, 11, kNew, kFloor, kLater, {0}, 11, 1},
        {"weapon 23 kept", 15, 23, kChanged, kFloor, kLater, {0}, 23, 1},
        {"special weapon 9 kept", 15, 9, kNew, kFloor, kLater, {0}, 9, 1},
        {"special weapon 16 kept", 16, 16, kNew, kFloor, kLater, {0}, 16, 1},
        {"special weapon 21 kept", 15, 21, kNew, kFloor, kLater, {0}, 21, 1},
        {"special weapon 30 kept", 15, 30, kNew, kFloor, kLater, {0}, 30, 1},
        {"new weapon: no draw for 12, 36 at 5", 15, 3, kNew, kFloor, kLater, {5}, 36},
        {"new weapon: 36 missed at 6, list entry 2", 15, 3, kNew, kFloor, kLater, {6, 2}, 31},
        {"new weapon in type 16: the list at once", 16, 3, kNew, kFloor, kLater, {5}, 24},
        {"changed weapon: 12 at 7", 15, 3, kChanged, kFloor, kLater, {7}, 12},
        {"changed weapon: 12 missed at 8, 36 missed, last entry", 15, 3, kChanged, kFloor, kLater, {8, 6, 11}, 7},
        {"changed weapon in type 16: 12 at 263", 16, 40, kChanged, kFloor, kLater, {263}, 12},
        {"known weapon left alone", 15, 3, kKnown, kFloor, kLater, {0}, 3, 1},
        // Shields.
        {"special shield 60 kept", 15, 60, kNew, kFloor, kLater, {0}, 60, 1},
        {"special shield 62 kept", 15, 62, kNew, kShop, kFloorStart, {0}, 62, 1},
        {"shop shield at the floor start: 49, entry 1", 15, 44, kNew, kShop, kFloorStart, {49, 7}, 53},
        {"shop shield at the floor start: 50 misses", 15, 44, kNew, kShop, kFloorStart, {50, 6, 4}, 71},
        {"shop shield later: no shop draw, 63 at 5", 15, 44, kNew, kShop, kLater, {5}, 63},
        {"floor shield at the floor start: 63 at 5", 15, 79, kNew, kFloor, kFloorStart, {5}, 63},
        {"shield in type 16: the list at once", 16, 44, kNew, kFloor, kLater, {5}, 45},
        {"shop shield in type 16 at the floor start", 16, 44, kNew, kShop, kFloorStart, {300, 6}, 51},
        // Staffs.
        {"365 always, 4 charges", 15, 365, kNew, kFloor, kLater, {0, 0}, 366, 0, 4},
        {"365 always, 7 charges", 16, 365, kChanged, kFloor, kLater, {0, 3}, 366, 0, 7},
        {"staff at 31 turns, 5 charges", 15, 360, kNew, kFloor, kLater, {31, 0, 1}, 366, 0, 5},
        {"staff at 32 stays", 15, 360, kNew, kFloor, kLater, {32}, 360},
        // Scrolls.
        {"208 to 217", 15, 208, kNew, kFloor, kLater, {0}, 217},
        {"208 to 220", 16, 208, kNew, kFloor, kLater, {1}, 220},
        {"219 to 220", 15, 219, kChanged, kFloor, kLater, {3}, 220},
        {"224 to 217", 15, 224, kNew, kShop, kFloorStart, {2}, 217},
        {"other scroll turns at 31", 15, 200, kNew, kFloor, kLater, {31, 1}, 220},
        {"other scroll to a book at 32, 31", 15, 200, kNew, kFloor, kLater, {32, 31, 2}, 264},
        {"other scroll stays at 32, 32", 15, 200, kNew, kFloor, kLater, {32, 32}, 200},
        {"shop scroll on floor 51 at the floor start: 327", 15, 200, kNew, kShop, kFloorStart, {32, 31}, 327, 0, {},
         51},
        {"shop scroll on floor 50: a book of four", 15, 200, kNew, kShop, kFloorStart, {32, 31, 3}, 305, 0, {}, 50},
        {"shop scroll on floor 51 later: a book of four", 15, 200, kNew, kShop, kLater, {32, 31, 0}, 262, 0, {},
         51},
        {"floor scroll on floor 51 at the floor start", 15, 200, kNew, kFloor, kFloorStart, {32, 31, 1}, 298, 0, {},
         51},
        {"shop scroll on floor 50 with floor 51 prepared: a book of four", 15, 200, kNew, kShop, kFloorStart,
         {32, 31, 1}, 298, 0, {}, 50, 51},
        {"shop scroll on floor 51 with floor 52 prepared: 327", 15, 200, kNew, kShop, kFloorStart, {32, 31}, 327, 0,
         {}, 51, 52},
        {"known scroll left alone", 15, 208, kKnown, kFloor, kLater, {0}, 208, 1},
        // Gitan.
        {"gitan at the floor start", 15, 566, kNew, kFloor, kFloorStart, {0}, 262, 1},
        {"gitan later stays", 15, 566, kNew, kFloor, kLater, {0}, 566, 1},
    };
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Turn 1 makes the moment a floor start and turn 10 a later one. Selecting anew for each
        // case also keeps the state of one case out of the next.
        PlayIn(c.type, c.floor, c.moment == Moment::kFloorStart ? 1 : 10);
        // The driver's first tick notes the floor: later ticks are no floor start.
        DriverTick();
        // Set after the selection, so that the floor number runs ahead of the current floor. With
        // floor 50 current and 51 prepared the scroll still becomes a book of four, which shows
        // that the current floor decides.
        if (c.floorNumber) {
            Mem().SetU16(DungeonStateAt(game::DungeonStateRecord::kFloorIndex.Offset()), *c.floorNumber);
        }
        sim::ItemBuilder item = c.origin == Origin::kKnown ? PlaceKnownItem(c.kind, 1) : PlaceItem(c.kind, 1);
        // Both stamps are overwritten with 1, a kind that no case uses, so the item looks stamped
        // but as something else. That is what separates a changed item from a new one, and the two
        // have different rules: a changed weapon of type 15 draws for kind 12, a new one does not.
        if (c.origin == Origin::kChanged) item.Set(ItemRecord::kKindStamp, 1).Set(ItemRecord::kKindStampCopy, 1);
        // Without this the item keeps the place PlaceItem gave it, which the cases count as lying
        // on the floor.
        if (c.place == Place::kShop) item.PlaceState(ItemRecord::kPlaceState80);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.numberAfter) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), *c.numberAfter);
        }
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

// A kind change keeps a wet scroll wet: the kind it had (+406) becomes 220, and it draws as any other scroll.
TEST_F(ThunderTest, WetFireScrollTakesKind220ThenDrawsAsAnyOtherScroll) {
    struct Case {
        std::uint16_t formerKind;
        std::vector<int> draws;
        std::uint16_t formerKindAfter;
    };
    // In the first row 208 becomes 220 without a draw, then 32 and 32 miss both the turning and
    // the book, so 220 stays. In the second, 224 also becomes 220 first, then 0 hits the turning
    // and the next 0 picks 217. Kind 200 is no fire scroll, so two misses leave it at 200 and not
    // at 220.
    const Case cases[] = {{208, {32, 32}, 220}, {224, {0, 0}, 217}, {219, {32, 31, 3}, 305}, {200, {32, 32}, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formerKind);
        Play();
        DriverTick();
        // The item's own kind stays that of a wet scroll throughout. The kind that the rules work
        // on is the one in the auxiliary field, so that is the field the cases set and compare.
        PlaceItem(game::ItemKind::kWetScroll).Set(ItemRecord::kAuxValue, c.formerKind);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), game::ItemKind::kWetScroll);
        EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), c.formerKindAfter);
        EXPECT_EQ(drawsLeft, 0u);
        // Stamped by the kind it holds: later ticks leave it alone.
        const game::ObjRecordBuffer converted = ReadRecord();
        // Two zeros would hit the odds if the scroll were taken for new again. Both must be left
        // over and the record must be the same byte for byte.
        Pass({0, 0});
        EXPECT_EQ(drawsLeft, 2u);
        EXPECT_EQ(ReadRecord(), converted);
    }
}

// A weapon or shield turned into another kind gets a fresh number and state: here +0 and neither blessed nor
// cursed, from +7 and blessed.
TEST_F(ThunderTest, TurnedWeaponsAndShieldsAreRerolled) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::vector<int> draws;
        std::uint16_t kindAfter;
    };
    // The kind drawn from the list, a weapon's durability, no curse, number +0, no blessing.
    const Case cases[] = {{"weapon", 3, {5, 0, 99, 0, 255}, 24}, {"shield", 44, {0, 99, 0, 255}, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new weapon or shield of type 16 goes straight to the list, so the first scripted draw
        // picks the kind and the rest feed the reroll. In type 15 a draw for kind 36 or 63 would
        // come first and shift the sequence.
        PlayIn(16);
        DriverTick();
        // Starting from +7 and blessed makes the reroll visible, because a change of the kind
        // alone would leave both behind.
        PlaceItem(c.kind, 7, kBlessed);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kCursed | kBlessed), kPlain);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// Gitan inside a pot of kind 400 turns into a book by one draw over five entries, where 0 gives
// 262 and 4 gives 327. The same draw with a pot of kind 390 leaves it as gitan 566, so the pot's
// kind is what triggers the rule.
TEST_F(ThunderTest, GitanInAPotOfKind400BecomesABookOfFive) {
    struct Case {
        std::uint16_t potKind;
        std::vector<int> draws;
        std::uint16_t kindAfter;
    };
    for (const Case& c : {Case{400, {4}, 327}, Case{400, {0}, 262}, Case{390, {4}, 566}}) {
        SCOPED_TRACE(c.potKind);
        Play();
        DriverTick();
        PlaceItem(566, 300).PlaceState(0).At(0, 0);
        // The pot is built in the record after the gitan. Clearing it first keeps leftovers of the
        // previous round out of the pot.
        ClearRecord(kRecord + 1);
        // The link runs from the pot to the item: the pot's contents name the gitan's record,
        // while the gitan itself has place state 0.
        game.Item(kRecord + 1).Kind(c.potKind).At(4, 4).PlaceState(ItemRecord::kPlaceState16).Contents({Item()});
        // The draws go to the driver tick and the kind is checked right after it, with no call of
        // Pass in between.
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
    }
}

// Every tick: bracelets of the type keep no durability, a blank scroll holding a fire scroll is blank again.
TEST_F(ThunderTest, EveryTickRulesOnKnownItems) {
    struct Case {
        const char* what;
        std::uint8_t type;
        std::uint16_t kind;
        std::uint16_t written;
        std::uint16_t durabilityAfter;
        std::uint16_t writtenAfter;
        // Whether the pass may write the record at all. A row with false also demands an unchanged
        // record, so a rule that writes back the same value fails too.
        bool recordWritten;
    };
    const Case cases[] = {
        {"89 in type 16", 16, 89, 0, 0, 0, true},      {"99 in type 16", 16, 99, 0, 0, 0, true},
        {"105 in type 16 kept", 16, 105, 0, 30, 0, false}, {"105 in type 15", 15, 105, 0, 0, 0, true},
        {"99 in type 15", 15, 99, 0, 0, 0, true},      {"89 in type 15 kept", 15, 89, 0, 30, 0, false},
        {"blank 215 holding 208", 15, 215, 208, 30, 0, true}, {"blank 215 holding 224", 16, 215, 224, 30, 0, true},
        {"blank 215 holding 219", 15, 215, 219, 30, 0, true}, {"blank 215 holding 217", 15, 215, 217, 30, 217, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayIn(c.type);
        DriverTick();
        // The items are already stamped, so the rules for new items stay out of the way.
        // Durability starts at 30 in each row, which makes a result of 0 the work of the rule.
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, 30).Set(ItemRecord::kWrittenKind, c.written);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass();
        // Each row compares the field its rule is about: the kind written on a blank scroll, or
        // the durability of a bracelet.
        if (c.kind == game::ItemKind::kWrittenScroll) {
            EXPECT_EQ(ItemValue(ItemRecord::kWrittenKind), c.writtenAfter);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durabilityAfter);
        }
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        EXPECT_EQ(RecordWritten(), c.recordWritten);
        if (!c.recordWritten) {
            EXPECT_EQ(ReadRecord(), before);
        }
    }
}

// In type 16 a new bracelet 89 or 99 comes cursed; a known one and those of type 15 keep their state.
TEST_F(ThunderTest, NewBraceletsOfType16AreCursed) {
    struct Case {
        std::uint8_t type;
        std::uint16_t kind;
        bool known;
        std::uint8_t flags, flagsAfter;
    };
    // The first row starts blessed and ends cursed without the blessing, so the rule replaces one
    // state by the other and does not just add the curse. The fourth row is the same bracelet
    // already stamped, and it stays blessed.
    const Case cases[] = {
        {16, 89, false, kBlessed, kCursed}, {16, 99, false, kPlain, kCursed}, {16, 99, false, kCursed, kCursed},
        {16, 89, true, kBlessed, kBlessed}, {15, 89, false, kPlain, kPlain},  {15, 105, false, kBlessed, kBlessed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " kind " << c.kind << " known " << c.known);
        PlayIn(c.type);
        DriverTick();
        (c.known ? PlaceKnownItem(c.kind) : PlaceItem(c.kind)).Set(ItemRecord::kFlags, c.flags);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kCursed | kBlessed), c.flagsAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
    }
}

// The techniques the game holds after a turn change.
TEST_F(ThunderTest, TechniquesClearedAtTheStartAnd292And293AtEveryFloorStart) {
    // 292 and 293 are the two techniques a floor start takes away. The others are there to show
    // that the rest survives it.
    const Ids held{256, 292, 293, 300, 333};
    Play(1);
    DriverTick();
    SetGameTechniques(Mem(), held);
    // A total of 1 marks the start of the dungeon, where the whole set is cleared. With a total of
    // 2 the next step expects the same set untouched, so the clearing must not reach past that
    // first turn.
    SetTotalTurns(1);
    NewTurn(11);
    EXPECT_TRUE(sim::GameTechniques(Mem()).empty());

    SetGameTechniques(Mem(), held);
    SetTotalTurns(2);
    NewTurn(12);
    EXPECT_EQ(sim::GameTechniques(Mem()), held);

    // A floor start writes the one byte of 292 and 293.
    game::HigiFlags expected = sim::GameHigiFlags(Mem());
    game::ChangeHigiFlag(expected, 292, game::HigiFlagOp::kClear);
    game::ChangeHigiFlag(expected, 293, game::HigiFlagOp::kClear);
    // A total far beyond 1 keeps the clearing at the start of the dungeon out, so what follows is
    // the work of the floor start alone.
    SetTotalTurns(40);
    StartOn(6);
    const auto first = NewTurn(1);
    EXPECT_EQ(sim::GameHigiFlags(Mem()), expected);
    const std::uint32_t higi = game::kHigiFlags.address.Value();
    std::vector<sim::LoggedWrite> higiWrites;
    // Keeps the writes that overlap the flag bytes: a write counts if it begins before their end
    // and ends after their start. Testing its start address alone would miss a longer write that
    // begins ahead of them.
    std::copy_if(first.begin(), first.end(), std::back_inserter(higiWrites), [&](const auto& write) {
        return write.first < higi + expected.size() && write.first + write.second.size() > higi;
    });
    // Byte 4 alone, which holds both.
    EXPECT_EQ(higiWrites, (std::vector<sim::LoggedWrite>{{higi + 4, Bytes{expected[4]}}}));

    // Learnt during the floor, they last until the next floor start.
    SetGameTechniques(Mem(), held);
    const auto later = NewTurn(5);
    EXPECT_EQ(sim::GameTechniques(Mem()), held);
    // Equal flags are not enough here. Writing the same bytes again on a later turn would pass the
    // check above, so no write may touch them.
    for (const auto& [address, bytes] : later) {
        EXPECT_FALSE(address < higi + game::HigiFlags{}.size() && address + bytes.size() > higi);
    }
    StartOn(7);
    NewTurn(1);
    EXPECT_EQ(sim::GameTechniques(Mem()), (Ids{256, 300, 333}));
}

// The last of the five bytes follows the count of bracelets 98 worn: none gives 2, one gives 4 and
// two give 10. Bracelet 87 does not count on either side of a 98, and the four bytes before the
// value stay the same.
TEST_F(ThunderTest, MainValueByTheBracelets98Worn) {
    struct Case {
        std::vector<std::uint16_t> worn;
        std::uint8_t value;
    };
    const Case cases[] = {
        {{2, 46}, 2}, {{2, 46, 98}, 4}, {{2, 46, 98, 98}, 10}, {{2, 46, 98, 87}, 4}, {{2, 46, 87, 98}, 4},
    };
    Play();
    std::uint16_t turns = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.worn.size() << " worn, value " << int{c.value});
        sim::WearKinds(game, c.worn);
        // The counter moves on by one for each row, so each set worn is seen on a fresh turn
        // change, without selecting the hack again.
        NewTurn(++turns);
        EXPECT_EQ(Data(0xAEBC, 5), (Bytes{0x1F, 0xB0, 0x04, 0x00, c.value}));
    }
    // Taking one of two off gives 4 on the next turn.
    sim::WearKinds(game, {2, 46, 98, 98});
    // The value has to reach 10 here before one bracelet comes off. That makes the 4 below a fresh
    // result and shows that the value can go down as well as up.
    NewTurn(40);
    sim::WearKinds(game, {2, 46, 98});
    NewTurn(41);
    EXPECT_EQ(Data(0xAEBC, 5), (Bytes{0x1F, 0xB0, 0x04, 0x00, 4}));
}

// The fixed statuses are read from the game after the floor start: drop 84 for types 181 to 183
// and the sleep bytes of 297. The drops of 286 to 288 are read after each turn change, since they
// are drawn anew.
TEST_F(ThunderTest, StatusesAtTheFloorStartAndGrassDropsDrawnEachTurn) {
    Play();
    StartOn(6);
    for (const auto& [type, rate] : {std::pair{181, 3}, {182, 64}, {183, 3}}) {
        SCOPED_TRACE(type);
        const game::MonsterStatusBuffer record = InGame(game::Monster(type));
        EXPECT_EQ(game::ConstMonsterStatusView(record)[Rec::kDropItem], 84);
        EXPECT_EQ(game::ConstMonsterStatusView(record)[Rec::kDropRate], rate);
    }
    const game::MonsterStatusBuffer type297 = InGame(game::Monster(297));
    const game::ConstMonsterStatusView sleep(type297);
    EXPECT_EQ((Bytes{sleep[Rec::kSleep], sleep[Rec::kWake46], sleep[Rec::kWake47]}), (Bytes{0xFF, 0xFF, 0xFF}));

    struct Turn {
        std::vector<int> draws;
        Ids drops;
    };
    // The three draws serve 286, 287 and 288 in that order. In both turns an even draw gives 166
    // and an odd one 172, so {0, 1, 0} yields 166, 172, 166.
    for (const Turn& t : {Turn{{0, 1, 0}, {166, 172, 166}}, Turn{{3, 2, 5}, {172, 166, 172}}}) {
        SCOPED_TRACE(t.drops[0]);
        // Adding the first draw gives turns 20 and 23. They must differ, or the second round would
        // not be a new turn.
        NewTurn(static_cast<std::uint16_t>(20 + t.draws[0]), t.draws);
        Ids drops;
        std::vector<int> rates;
        for (const int type : {286, 287, 288}) {
            const game::MonsterStatusBuffer record = InGame(game::Monster(type));
            drops.push_back(game::ConstMonsterStatusView(record)[Rec::kDropItem]);
            rates.push_back(game::ConstMonsterStatusView(record)[Rec::kDropRate]);
        }
        EXPECT_EQ(drops, t.drops);
        // The rates do not depend on the draws and are the same in both turns.
        EXPECT_EQ(rates, (std::vector<int>{20, 3, 3}));
    }
}

// The rows are read before the floor start, two of their columns are edited by hand, and the
// result is compared with the rows after it. The other columns are covered as well, since they
// must come out as they were.
TEST_F(ThunderTest, FloorStartSetsSection4Columns4And5AndTheSection9Variant) {
    for (const std::uint8_t type : {15, 16}) {
        SCOPED_TRACE(int{type});
        PlayIn(type);
        std::vector<std::vector<std::uint16_t>> rows;
        // The 2 is the index of the section's row count and 17 the number of columns in a row.
        Run([&] { rows = sim::SectionRows(Mem(), game::kSection4, 2, 17); });
        // Two empty lists would compare equal and the test would prove nothing, so it stops here
        // if the section has no rows.
        ASSERT_FALSE(rows.empty());
        for (std::vector<std::uint16_t>& row : rows) {
            row[4] = 16;
            row[5] = 0;
        }
        StartFloor(6);
        std::vector<std::vector<std::uint16_t>> after;
        Bytes variant;
        Run([&] {
            after = sim::SectionRows(Mem(), game::kSection4, 2, 17);
            // Four bytes from offset 22 put the variant value, 35, at offset 24 and take in its
            // neighbours, which shows that the write does not spill over.
            variant = Mem().Bytes(game::TheGameSnapshot().dungeonSections[game::kMapVariantSection] + 22, 4);
        });
        EXPECT_EQ(after, rows);
        EXPECT_EQ(variant, (Bytes{0x0A, 0x00, 35, 0x0B}));
    }
}

// Both types start with 71 and 179, and type 15 also gets twenty of 134. The list is compared
// whole, so an extra item or another order fails.
TEST_F(ThunderTest, StartingItemsWithTheArrowsInType15Only) {
    struct Case {
        std::uint8_t type;
        std::vector<std::vector<std::int32_t>> given;
    };
    for (const Case& c : {Case{15, {{71, 0}, {179, 0}, {134, 20}}}, Case{16, {{71, 0}, {179, 0}}}}) {
        SCOPED_TRACE(int{c.type});
        PlayIn(c.type, 1);
        // Leaves room for twenty items, more than either type receives, so no item is missing for
        // want of space.
        sim::PrepareInventory(game, [&] { Tick(); }, 20, 0);
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<std::vector<std::int32_t>> given;
        for (const game::ObjRecordBuffer& record : sim::InventoryRecordsFrom(game, 0)) {
            const game::ConstObjView item(record);
            // An exact comparison, not a mask: the item is identified and neither blessed nor
            // cursed.
            EXPECT_EQ(item[ItemRecord::kFlags], ItemRecord::kFlagIdentified);
            given.push_back({item[ItemRecord::kKind], item[ItemRecord::kNumber]});
            // The other fields are the kind's own.
            EXPECT_EQ(item[ItemRecord::kSealCapacity], GameItemDefinition(item[ItemRecord::kKind]).sealCapacity);
        }
        EXPECT_EQ(given, c.given);
    }
}

TEST_F(ThunderTest, SevenSealRowsOfSynthesisMonstersReplaceTheRows) {
    Thunder& hack = Play();
    EXPECT_EQ(hack.OriginalItems().size(), 1u);
    EXPECT_EQ(hack.OriginalItems()[0].itemKind, 111);
    // Called by hand on a hack that is already selected. The list expected below is exact, so rows
    // from an earlier fill must not remain beside the seven.
    hack.InitTokushuGouseiTable();
    struct Row {
        std::uint16_t material, weaponSeal, shieldSeal;
        bool operator==(const Row&) const = default;
    };
    std::vector<Row> rows;
    for (const game::TokushuGouseiRow& row : hack.TokushuGouseiRows()) {
        EXPECT_EQ(row.flags, game::TokushuGouseiRow::kInMonsters);
        // Joining the four values with OR gives 0 just when each of them is 0, so one check shows
        // that a row uses only its first seal for weapons and for shields.
        EXPECT_EQ(row.weaponSeals[1] | row.weaponSeals[2] | row.shieldSeals[1] | row.shieldSeals[2], 0);
        rows.push_back({row.material, row.weaponSeals[0], row.shieldSeals[0]});
    }
    // Each entry reads material, weapon seal, shield seal, with 0 for none: 205 gives 11 to a
    // weapon and 62 to a shield, while 222 gives a weapon 2 and a shield nothing.
    EXPECT_EQ(rows, (std::vector<Row>{{205, 11, 62}, {222, 2, 0}, {217, 0, 66}, {305, 0, 66}, {133, 4, 0},
                                      {132, 3, 0}, {84, 3, 0}}));
    EXPECT_TRUE(hack.TokushuGouseiEntries().empty());
}

}  // namespace
