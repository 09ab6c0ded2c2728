// SecurityPerikan against the simulated game: the floor start's drops, floor
// byte and guard entries, the pop tables, the item rules of new items and of
// every tick, the guards and the shopkeeper, and the Perikan's four rules.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "hack/hack_context.h"
#include "security_perikan_fixture.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Rec = game::MonsterStatusRecord;
using WriteRanges = std::vector<std::pair<std::uint32_t, std::size_t>>;

// Checks the hack by writing records into the simulated game, ticking the driver and reading the
// records back. A test calls Play or PlayOn first, places a monster or an item, then hands
// DriverTick the random draws it may take; drawsLeft afterwards tells how many were not taken, so
// several tests pin the number of draws along with the result. Turn 1 stands for the floor's start
// and the default turn 10 for later play. Objects placed as new meet the rules for new objects,
// while known ones show what a tick does to an object already stamped. The synthesis tests add a
// monster that holds items.
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;

// ---- Floor start.

TEST_F(SecurityPerikanTest, FloorStartDropsOfTypes171To328ButTheNinjasAndTengus) {
    struct Drop {
        std::uint16_t item;
        std::uint8_t rate;
    };
    // The listed drops; every other type of 171-328 drops nothing at 13.
    const std::map<int, Drop> listed = {
        {171, {0, 255}}, {172, {0, 255}}, {173, {0, 255}}, {174, {0, 35}},   {181, {11, 13}},  {182, {11, 80}},
        {183, {11, 13}}, {187, {0, 90}},  {188, {0, 112}}, {189, {0, 135}},  {190, {0, 64}},   {191, {0, 64}},
        {192, {0, 64}},  {193, {0, 12}},  {194, {0, 12}},  {195, {0, 12}},   {198, {0, 12}},   {199, {0, 12}},
        {240, {0, 12}},  {241, {0, 12}},  {242, {0, 12}},  {196, {0, 0}},    {197, {0, 0}},    {209, {0, 0}},
        {217, {0, 0}},   {222, {0, 0}},   {236, {0, 0}},   {237, {0, 0}},    {238, {0, 0}},    {239, {0, 0}},
        {252, {0, 0}},   {253, {0, 0}},   {254, {0, 0}},   {264, {362, 0}},  {301, {0, 0}},    {302, {0, 0}},
        {303, {0, 0}},   {304, {0, 0}},   {201, {0, 15}},  {202, {0, 18}},   {203, {0, 255}},  {204, {0, 255}},
        {259, {357, 18}}, {260, {360, 18}}, {261, {361, 18}}, {262, {376, 30}}, {263, {363, 30}}, {272, {0, 36}},
        {273, {0, 36}},  {274, {0, 36}},  {282, {0, 30}},  {286, {23, 30}},  {287, {23, 13}},  {288, {23, 13}},
        {295, {172, 32}}, {296, {166, 26}}, {297, {162, 8}},
    };
    // These are monster kinds, not types: the loop looks up the kind of each type here. A
    // comparison of the whole record would not work for them, as another level's values can stand
    // in the shared block.
    const std::set<std::uint16_t> perLevel = {91, 94, 95};
    Play(19);
    std::map<int, game::MonsterStatusBuffer> before;
    // The copy must be taken before StartFloor(20), since it is the reference for the types that
    // the floor start has to leave alone.
    for (int type = 169; type <= 330; ++type) before[type] = StatusRecordInGame(game, game::Monster(type));
    StartFloor(20);
    // The loop runs two types past each end of 171-328, so a range that is off by one or two at
    // either end shows up as a changed record.
    for (int type = 169; type <= 330; ++type) {
        SCOPED_TRACE(testing::Message() << "type " << type);
        const game::MonsterStatusBuffer held = StatusRecordInGame(game, game::Monster(type));
        // Types 305-313 lie inside the range but are exempt, so they are held to the same check as
        // the types outside it.
        if (type < 171 || type > 328 || (type >= 305 && type <= 313)) {
            EXPECT_EQ(held, before[type]);
            continue;
        }
        const auto row = listed.find(type);
        // A type missing from the map differs from one listed with rate 0: type 175 is not listed
        // and expects item 0 at rate 13, while type 196 is listed and expects rate 0. Type 264
        // expects item 362 even though its rate is 0.
        const Drop drop = row == listed.end() ? Drop{0, 13} : row->second;
        // The expected value is a whole record with only the drop replaced, so a stray write to
        // another field of the record fails too.
        const game::MonsterStatusBuffer expected = ExpectedStatus(type).Drop(drop.item, drop.rate).record;
        if (perLevel.contains(game::Monster(type).kind)) {
            // All levels of these families share the block: only the drop is the type's own.
            const game::ConstMonsterStatusView view(held);
            EXPECT_EQ(view[Rec::kDropItem], drop.item);
            EXPECT_EQ(view[Rec::kDropRate], drop.rate);
            continue;
        }
        EXPECT_EQ(held, expected);
    }
}

TEST_F(SecurityPerikanTest, FloorStartSetsTheFloorByteAndPointsBothGuardsAtThePerikansEntry) {
    for (const std::uint8_t type : {std::uint8_t{15}, std::uint8_t{1}}) {
        SCOPED_TRACE(testing::Message() << "dungeon type " << int{type});
        Play(9);
        // The byte is preset to 3 so that the 1 read below must have been written by the floor
        // start.
        Mem().SetU8(DungeonStateAt(game::DungeonStateRecord::kFloorByte430.Offset()).Value(), 3);
        // Dungeon type 1 is entered at turn 0 and ticked by hand, type 15 goes through StartFloor;
        // both ways must give the same byte and the same entries.
        if (type == 1) {
            game.EnterDungeon(1, 10);
            SetTurns(0);
            Tick();
            DriverTick();
        } else {
            StartFloor(10);
        }
        EXPECT_EQ(Mem().U8(DungeonStateAt(game::DungeonStateRecord::kFloorByte430.Offset())), 1);
        for (const int guard : {169, 170}) {
            // The table has one 16-bit entry for each kind, hence the factor 2; the type number
            // must first be turned into its kind.
            const std::uint32_t word = game::kMonsterStatusTable.Value() + 2u * game::Monster(guard).kind;
            // An entry holds the distance from itself to its target, cut to 16 bits. Both guards
            // must reach 0x5271C, so a kind one higher stores a value 2 lower; one value copied to
            // both places would be wrong for different kinds.
            EXPECT_EQ(Mem().U16(Block() + word), static_cast<std::uint16_t>(0x5271C - word)) << guard;
        }
    }
}

TEST_F(SecurityPerikanTest, MinesBecomeAlarmSwitchesAndPerikansOfLevels1And2WeighAtLeast7) {
    PlayOn(12);
    // The block's trap rows 30 and 31 weigh 10 and 4 and both turn into 19, which gives 14; trap 5
    // keeps its 6. The filler rows are for floor 150 and do not count here.
    EXPECT_EQ(TrapsOn(12), (PopWeights{{{19, 0}, 14}, {{5, 0}, 6}}));
    // Level 1 is raised from 3 to 7 and level 2 keeps its 9, as 7 is a minimum and not a set
    // value. Level 3 keeps its 2 because the minimum does not reach it.
    EXPECT_EQ(MonstersOn(12), (PopWeights{{{73, 1}, 10}, {{123, 1}, 7}, {{123, 2}, 9}, {{123, 3}, 2}}));
}

// ---- New items.

struct NewItemCase {
    const char* what;
    std::uint16_t floor;
    std::uint16_t turns;  // at most 1: the floor's start
    std::uint16_t kind;
    // The number matters for kind 130: at 1 the item takes no draw and stays, at 5 it can be
    // converted.
    std::int32_t number;
    std::uint8_t flags;
    std::vector<int> draws;
    // Draws still unused after the tick: 1 with a single draw supplied means that the rules did
    // not draw at all.
    std::size_t drawsLeft;
    std::uint16_t kindAfter;
    std::uint8_t flagsAfter;
    // Without a value the item must still be in kPlaceState16; the cases that end as kind 567
    // expect 80 instead.
    std::optional<std::uint8_t> placeAfter = std::nullopt;
};

TEST_F(SecurityPerikanTest, NewItemsByFloorStartAndDraw) {
    // The pairs of cases sit on both sides of a limit: 19 converts and 20 does not, 31 blesses and
    // 32 does not, 7 makes the book and 8 does not. On floor 14 a missed 20 is followed by a
    // second chance, which 14 wins; on floor 15 the draw after the 20 already decides the
    // blessing. At the floor's start kind 200 takes three draws where 160 and 360 on a deep floor
    // take two.
    const NewItemCase cases[] = {
        {"floor start, r 19", 30, 1, 200, 0, kBlessed, {19}, 0, 567, 0, 80},
        {"floor start, r 20 on a deep floor", 30, 1, 200, 0, kCursed, {20, 255, 255}, 0, 200, kCursed},
        {"upper floor, second draw 14", 14, 1, 360, 0, kCursed, {20, 14}, 0, 567, 0, 80},
        {"floor 15 takes no second draw", 15, 1, 360, 0, 0, {20, 0}, 0, 360, kBlessed},
        {"thrown item of number 1", 30, 1, 130, 1, 0, {0}, 1, 130, 0},
        {"thrown item of number 5", 30, 1, 130, 5, 0, {0}, 0, 567, 0, 80},
        {"rice ball", 30, 1, 146, 0, 0, {0}, 1, 146, 0},
        {"special weapon", 30, 1, 9, 0, 0, {0}, 1, 9, 0},
        {"grass blessed at the floor start, r 31", 30, 1, 160, 0, kCursed, {255, 31}, 0, 160, kBlessed},
        {"grass stays at r 32", 30, 1, 160, 0, kCursed, {255, 32}, 0, 160, kCursed},
        {"later, a grass draws nothing", 30, 10, 160, 0, 0, {0}, 1, 160, 0},
        {"later, a scroll becomes a technique book, r 7", 30, 10, 200, 0, kBlessed, {7}, 0, 323, 0},
        {"later, a scroll stays at r 8", 30, 10, 200, 0, 0, {8}, 0, 200, 0},
    };
    for (const NewItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn(c.floor, c.turns);
        // PlaceItem leaves the item unstamped, so the next tick treats it as new; the category is
        // filled in by hand to match the kind.
        PlaceItem(c.kind, c.number, c.flags).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(c.kind));
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        // The mask leaves out the other flag bits. A conversion has to clear both of these, and a
        // blessing has to remove the curse.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kBlessed | kCursed), c.flagsAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kPlaceState), c.placeAfter.value_or(ItemRecord::kPlaceState16));
        // This must be read before the next DriverTick, which brings its own list of draws.
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        // Stamped now: the next tick draws nothing.
        DriverTick({0});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
    }
}

TEST_F(SecurityPerikanTest, OneFloorItemOfFloor2BecomesAShieldWithoutSlots) {
    // Turn 1 keeps the floor at its start, and floor 2 is shallow enough for the second stone draw
    // that the list below has to miss.
    PlayOn(2, 1);
    // 風魔石 missed twice, the shield drawn, no blessing draw for a shield.
    PlaceItem(160, 3, kBlessed).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(160));
    DriverTick({255, 255, 3});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 56);
    // The grass was placed blessed and with number 3, so the zeros here and below show that the
    // new shield inherits neither.
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kBlessed | kCursed), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 0);
    EXPECT_EQ(drawsLeft, 0u);
    // The floor's one item is taken: a second stays a grass.
    PlaceItem(160, 3).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(160));
    // PlayOn is not called again, so the hack still remembers that this floor's item has been used
    // up.
    DriverTick({255, 255, 255});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 160);
}

TEST_F(SecurityPerikanTest, NewWeaponsAndShieldsLoseTheirSlotsButAClubMayTakeOneSeal) {
    struct Case {
        std::uint16_t kind;
        std::vector<int> draws;
        std::uint16_t capacityAfter;
        std::vector<std::uint8_t> sealsAfter;
    };
    // For the club 29 the first draw decides whether there is a seal, with 63 the last value that
    // gives one, and the second picks it: 4 gives seal 29 and 0 gives seal 25. Only a club with a
    // seal keeps its capacity of 5. Kinds 2 and 50 lose theirs without a draw.
    const Case cases[] = {
        {29, {63, 4}, 5, {29}},
        {29, {63, 0}, 5, {25}},
        {29, {64}, 0, {}},
        {2, {}, 0, {}},
        {50, {}, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " draws " << c.draws.size());
        PlayOn(30);
        PlaceItem(c.kind)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(c.kind))
            .Set(ItemRecord::kSealCapacity, 5);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacityAfter);
        EXPECT_EQ(HeldSeals(), c.sealsAfter);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagSealEffects, c.sealsAfter.empty() ? 0 : 0x10);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// ---- Every item, every tick.

TEST_F(SecurityPerikanTest, EachSealOnceAndNeverSeal60OnWeaponsAndShields) {
    struct Case {
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        std::vector<std::uint8_t> after;
    };
    const Case cases[] = {
        {2, {5, 5, 7}, {5, 7}},
        {50, {60, 3, 60, 3}, {3}},
        {2, {5, 7, 60}, {5, 7}},
        {2, {5, 7}, {5, 7}},
        // Abilities of a box are no seals of this rule.
        {435, {5, 5}, {5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " seals " << c.seals.size());
        PlayOn(30);
        // The item has to be a known one: as a new item, a weapon or shield would have its
        // capacity cut to 0 by the rule tested above.
        Known(c.kind).Set(ItemRecord::kSealCapacity, 6);
        SetSeals(c.seals);
        DriverTick();
        // The first of equal seals stays and later ones close up: 5, 5, 7 becomes 5, 7, and 60, 3,
        // 60, 3 becomes 3 alone.
        EXPECT_EQ(HeldSeals(), c.after);
        if (c.after == c.seals) {
            // A list that needs no change must not be written back, even with the same bytes.
            EXPECT_FALSE(RecordWritten());
            continue;
        }
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagSealEffects, ItemRecord::kFlagSealEffects);
        const std::vector<std::uint8_t> slots = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), 16);
        // The slots after the remaining seals must be zero, so that no old seal is left behind:
        // with 5 and 7 kept, the other 14 of the 16 are checked.
        EXPECT_EQ(std::vector<std::uint8_t>(slots.begin() + c.after.size(), slots.end()),
                  std::vector<std::uint8_t>(16 - c.after.size(), 0));
    }
}

TEST_F(SecurityPerikanTest, FuumaStoneSellsFor3000AndBoxGaugesStayAt1) {
    PlayOn(30);
    Known(567).Set(ItemRecord::kSellPrice, 20);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 3000u);
    // Only the two bytes of the price may be written, and the second tick finds 3000 there and
    // writes nothing.
    EXPECT_EQ(RecordWrites(), (WriteRanges{{ItemRecord::kSellPrice.Offset(), 2}}));
    DriverTick();
    EXPECT_FALSE(RecordWritten());

    for (const std::uint16_t gauge : {0, 1, 2, 9}) {
        SCOPED_TRACE(gauge);
        Known(435).Set(ItemRecord::kGauge, gauge).Set(ItemRecord::kGaugeMax, 20);
        DriverTick();
        // The rule is an upper limit: 0 and 1 stay as they are, 2 and 9 come down to 1.
        EXPECT_EQ(ItemValue(ItemRecord::kGauge), gauge < 2 ? gauge : 1);
        const WriteRanges written = gauge < 2 ? WriteRanges{} : WriteRanges{{ItemRecord::kGauge.Offset(), 1}};
        EXPECT_EQ(RecordWrites(), written);
    }
}

TEST_F(SecurityPerikanTest, BraceletsLoseTheirProofingWhileTheRingOptionIsOff) {
    for (const bool option : {false, true}) {
        SCOPED_TRACE(option);
        PlayOn(30);
        hack::TheHackContext().OptionRing = option;
        Known(90).Set(ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof | ItemRecord::kFlagIdentified);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagCorrosionProof,
                  option ? ItemRecord::kFlagCorrosionProof : 0);
        // The context outlives this test, so the option has to be switched off again for the tests
        // that follow.
        hack::TheHackContext().OptionRing = false;
    }
}

// ---- Monsters.

TEST_F(SecurityPerikanTest, NewGuardsBecomePerikansWithASpeedByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t species;
        std::uint16_t speed;
    };
    // The floors are the edges of the three steps: speed 2 up to floor 15, 4 on floors 16 to 30,
    // and 6 from floor 31.
    for (const Case c : {Case{15, 74, 2}, Case{16, 75, 4}, Case{30, 74, 4}, Case{31, 75, 6}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " species " << c.species);
        PlayOn(c.floor);
        PlaceNewMonster(c.species, 1);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kSpecies), 123);
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), c.speed);
        // Taken as made now: the next tick leaves it alone.
        Mem().Set(game.Record(kRecord) + CharaRecord::kSpeeds[0], 1);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), 1);
    }
}

TEST_F(SecurityPerikanTest, ANewShopkeeperTakesItsTwoWordsAndKnownMonstersStay) {
    PlayOn(12);
    PlaceNewMonster(73, 1);
    DriverTick();
    // The 16-bit read covers two neighbouring bytes, and both must be 4.
    EXPECT_EQ(Mem().U16(game.Record(kRecord) + 390), 0x404);
    EXPECT_EQ(Chara(CharaRecord::kInvincibleCounter), 0xFFFF);

    // 73 and 74 are changed when new, as shown above; here their creation fields are not reset,
    // and that alone must keep the hooks away.
    for (const std::uint16_t species : {73, 74, 80}) {
        SCOPED_TRACE(species);
        PlaceMonster(species, 1);
        DriverTick();
        EXPECT_FALSE(RecordWritten());
    }
}

// ---- The Perikan's synthesis.

class SecurityPerikanSynthesisTest : public SecurityPerikanTest {
protected:
    struct Held {
        std::uint16_t kind;
        std::uint8_t flags;
    };
    // The held items take consecutive records from here on, so item k of a case is found at
    // kFirstHeld + k.
    static constexpr std::uint32_t kFirstHeld = 310;
    // A Perikan holding the items in order.
    void Hold(const std::vector<Held>& items) {
        std::vector<game::GameAddress> addresses;
        for (std::size_t k = 0; k < items.size(); ++k) {
            const auto index = static_cast<std::uint32_t>(kFirstHeld + k);
            Known(items[k].kind, index).Set(ItemRecord::kFlags, items[k].flags | ItemRecord::kFlagIdentified);
            addresses.push_back(Item(index));
        }
        PlaceMonster(123, 1).Holding(addresses);
    }
    // A record whose type word is 0xFFFF counts as released.
    bool Freed(std::uint32_t index) { return Mem().U16(Item(index) + game::ObjRecord::kTypeWord.Offset()) == 0xFFFF; }
};

TEST_F(SecurityPerikanSynthesisTest, FourRulesInAnyOrder) {
    struct Case {
        const char* what;
        std::vector<Held> items;
        // The first item afterwards; no value: nothing matched.
        std::optional<Held> first;
    };
    // Two equal items must agree in being blessed or not, and a curse counts as not blessed: 323
    // plain and 323 cursed match, 323 blessed and 323 plain do not. The box asks for both a
    // blessed stone and a blessed book.
    const Case cases[] = {
        {"two books", {{323, 0}, {323, kCursed}}, Held{323, kBlessed}},
        {"two stones", {{567, kCursed}, {567, 0}}, Held{567, kBlessed}},
        {"stone before book", {{567, 0}, {323, 0}}, Held{435, 0}},
        {"book before stone", {{323, kCursed}, {567, 0}}, Held{435, 0}},
        {"box, blessed stone and book", {{435, 0}, {567, kBlessed}, {323, kBlessed}}, Held{59, 0}},
        {"blessed book, box, blessed stone", {{323, kBlessed}, {435, kCursed}, {567, kBlessed}}, Held{59, 0}},
        {"a blessed and an unblessed book", {{323, kBlessed}, {323, 0}}, std::nullopt},
        {"unblessed stone with the box", {{435, 0}, {567, 0}, {323, kBlessed}}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn(30);
        Hold(c.items);
        DriverTick();
        // When nothing matches, the first item is expected just as it was placed.
        const Held first = c.first.value_or(c.items[0]);
        // The result is written over the first held record, whichever ingredient that was; a stone
        // or a book in front both end as the box 435 there.
        EXPECT_EQ(ItemValue(ItemRecord::kKind, kFirstHeld), first.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags, kFirstHeld) & (kBlessed | kCursed), first.flags);
        for (std::uint32_t k = 1; k < c.items.size(); ++k) {
            // The other ingredients are released only on a match. Without one they must all
            // survive, or the player would lose items for nothing.
            EXPECT_EQ(Freed(kFirstHeld + k), c.first.has_value()) << k;
        }
    }
}

}  // namespace
}  // namespace sim
