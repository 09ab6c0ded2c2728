// GentenKaiki's and GentenKaikiHard's custom items, hero limits, item rules,
// floor-start patch and drops, and the staffs drawn each new turn, each class
// selected as the menu selects it and run through the real driver and pass.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/seals.h"
#include "genten_kaiki_fixture.h"
#include "items/original_item.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Checks the rules GentenKaiki and GentenKaikiHard share, many of them for both classes in turn,
// on the simulated game. A test selects a class, sets hero or item fields in game memory, runs the
// per-object pass or a driver tick and reads the fields back. Random draws are scripted where an
// exact result is expected. A selected hack keeps state between ticks, so tests that run several
// steps on one selection set the fields again before each step and depend on the order of the
// steps.
constexpr auto kSpeedWord = CharaRecord::kSpeeds[1];
// Read together with the speed word: a hero slowed by two bracelets has speed 1 and counter 8.
constexpr auto kSpeedCounter = CharaRecord::StatusCounterAt(418);

enum class Genten { kPlain, kHard };
constexpr Genten kBoth[] = {Genten::kPlain, Genten::kHard};
std::string NameOf(Genten which) { return which == Genten::kHard ? "GentenKaikiHard" : "GentenKaiki"; }

// Built on the plain class's fixture; PlayAs adds the other class so that one test body can serve
// both.
class GentenKaikiRules : public sim::GentenKaikiTest {
protected:
    // Either class, selected on `floor` with the floor turn counter at `turns`.
    hacks::VeyraHackGentenKaiki& PlayAs(Genten which, std::uint16_t floor = 20, std::uint16_t turns = 10) {
        if (which == Genten::kHard) {
            // Play selects the fixture's own class, so the hard one has to be selected explicitly.
            // It is returned as a reference to the plain class, from which it must therefore
            // derive.
            return SelectIn<hacks::VeyraHackGentenKaikiHard>(sim::NightmareMPTablesUndrawnBlock(), floor, turns);
        }
        return Play(floor, turns);
    }
    game::GameAddress Hero() { return game.Record(game::ObjTable::kHeroRecord); }
    std::uint16_t Hero16(game::ObjField<std::uint16_t> field) { return Mem().Get(Hero() + field); }
    void SetHero16(game::ObjField<std::uint16_t> field, std::uint16_t value) { Mem().Set(Hero() + field, value); }
    std::uint32_t HeroExperience() { return Mem().Get(Hero() + CharaRecord::kExperience); }
    void SetHeroExperience(std::uint32_t value) { Mem().Set(Hero() + CharaRecord::kExperience, value); }
    std::uint16_t SiteKind(std::uint32_t offset) {
        const Bytes bytes = Mem().Bytes(Block() + offset, 2);
        // The high byte comes first: bytes 0x01 and 0x81 give 385.
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    // The slots are read in full and cut to the item's seal count, so whatever lies in the slots
    // after the last counted seal is ignored.
    Bytes Seals() {
        const Bytes slots = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        return Bytes(slots.begin(), slots.begin() + ItemValue(ItemRecord::kSealCount));
    }
};

// ---- Init.

TEST_F(GentenKaikiRules, CustomItemsInOrder) {
    for (const Genten which : kBoth) {
        SCOPED_TRACE(NameOf(which));
        const hack::VeyraHack& hack = PlayAs(which);
        std::vector<std::uint16_t> kinds;
        for (const hack::OriginalItemEntry& entry : hack.OriginalItems()) {
            kinds.push_back(entry.itemKind);
            EXPECT_EQ(entry.firstFloor, 1);
            EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
        }
        const std::vector<std::uint16_t> staffs{385, 380, 382, 383};
        std::vector<std::uint16_t> expected = staffs;
        // The plain class has one more item, placed in front: 390, 385, 380, 382, 383. The hard
        // class starts at 385.
        if (which == Genten::kPlain) expected.insert(expected.begin(), 390);
        // Has to stop the test on a mismatch, because the entries are indexed below.
        ASSERT_EQ(kinds, expected);
        const auto& entries = hack.OriginalItems();
        // Skips the pot in the plain class, so that the same four staff checks fit both lists.
        const std::size_t first = which == Genten::kPlain ? 1 : 0;
        if (which == Genten::kPlain) {
            EXPECT_NE(dynamic_cast<const items::OriginalItemTsuboKyouka*>(items::ItemOf(entries[0])), nullptr);
        }
        // The cast gives null for any other class, so this checks the class behind each kind and
        // not only the number.
        EXPECT_NE(dynamic_cast<const items::OriginalItemStaffTakatobi*>(items::ItemOf(entries[first])), nullptr);
        EXPECT_NE(dynamic_cast<const items::OriginalItemStaffMemawashi*>(items::ItemOf(entries[first + 1])), nullptr);
        EXPECT_NE(dynamic_cast<const items::OriginalItemStaffSuimin*>(items::ItemOf(entries[first + 2])), nullptr);
        const auto* damage = dynamic_cast<const items::OriginalItemStaffDamage*>(items::ItemOf(entries[first + 3]));
        ASSERT_NE(damage, nullptr);
        EXPECT_EQ(damage->routineId, 4076);
        EXPECT_EQ(damage->damage, 25);
    }
}

// ---- The hero.

// Level 75 drops to 70 in one tick with level 70's experience; a level byte
// no level-down can lower ends the loop; the maximum HP is held at 250.
TEST_F(GentenKaikiRules, HeroLevelAndMaximumHp) {
    // Level 70's smallest experience is also the cap.
    struct Case {
        std::uint16_t level;
        std::uint16_t levelAfter;
    };
    // 75 takes five level-downs to reach 70. 70 is already allowed. 150 stands for a level that
    // cannot be lowered: it must stay, and the tick must still end.
    const Case cases[] = {{75, 70}, {70, 70}, {150, 150}};
    for (const Genten which : kBoth) {
        PlayAs(which);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(which) + " level " + std::to_string(c.level));
            // Each case sets all four fields again, because the tick before it has changed them.
            SetHero16(CharaRecord::kLevel, c.level);
            SetHeroExperience(3'000'000);
            SetHero16(CharaRecord::kHp, 300);
            SetHero16(CharaRecord::kMaxHp, 320);
            DriverTick();
            EXPECT_EQ(Hero16(CharaRecord::kLevel), c.levelAfter);
            // The same for each of the three cases: 3,000,000 is over the cap whether or not the
            // level could be lowered.
            EXPECT_EQ(HeroExperience(), 1'850'000u);
            const std::uint16_t maxHp = Hero16(CharaRecord::kMaxHp);
            // The maximum is first held at 250 and then falls with each level lost, by 2 to 8.
            // Five levels leave 210 to 240; with no level lost both bounds are 250, so the value
            // must be exactly that.
            const int levelsDown = c.level == 75 ? 5 : 0;
            EXPECT_LE(maxHp, 250 - 2 * levelsDown);
            EXPECT_GE(maxHp, 250 - 8 * levelsDown);
            // Current HP started at 300 and must not stay above the new maximum.
            EXPECT_EQ(Hero16(CharaRecord::kHp), maxHp);
        }
    }
}

TEST_F(GentenKaikiRules, ExperienceCap) {
    Play();
    for (const auto& [before, after] : {std::pair{1'850'001u, 1'850'000u}, std::pair{1'850'000u, 1'850'000u},
                                        std::pair{1'849'999u, 1'849'999u}}) {
        SCOPED_TRACE(before);
        // One below the highest level allowed, so that only the experience cap is at work.
        SetHero16(CharaRecord::kLevel, 69);
        SetHeroExperience(before);
        DriverTick();
        EXPECT_EQ(HeroExperience(), after);
        // The hero's record is written only when the experience was over the cap; 1,850,000 itself
        // counts as within it.
        EXPECT_EQ(RecordWritten(game::ObjTable::kHeroRecord), before != after);
    }
}

// The turn the second bracelet went on is remembered: nothing on it and the
// next, slowed from two turns later on every tick; one taken off forgets it.
TEST_F(GentenKaikiRules, TwoBraceletsSlowTheHero) {
    // One tick: what is worn, the turn, whether the hero must be slowed, and the turn the hack
    // must then remember, 0 for none.
    struct Step {
        std::vector<std::uint16_t> worn;
        std::uint16_t turn;
        bool slowed;
        std::uint32_t since;
    };
    const std::vector<std::uint16_t> both{3, 45, 100, 101};
    const std::vector<std::uint16_t> one{3, 45, 100};
    // The second bracelet goes on at turn 10, so turns 10 and 11 pass freely and 12 is the first
    // slowed. Turn 12 is run twice to show that a repeated tick slows again. Taking one off at 14
    // clears the memory, and wearing both at 15 starts a new wait from there.
    const Step steps[] = {{one, 10, false, 0},  {both, 10, false, 10}, {both, 11, false, 10}, {both, 12, true, 10},
                          {both, 12, true, 10}, {both, 13, true, 10},  {one, 14, false, 0},   {both, 15, false, 15}};
    for (const Genten which : kBoth) {
        // Selected once per class, not per step, since the remembered turn has to carry over from
        // step to step.
        hacks::VeyraHackGentenKaiki& hack = PlayAs(which);
        for (const Step& step : steps) {
            SCOPED_TRACE(NameOf(which) + " turn " + std::to_string(step.turn));
            sim::WearKinds(game, step.worn);
            // Normal speed is restored before every tick, so a slowed value can only come from
            // this tick and not from the one before.
            SetHero16(kSpeedWord, 2);
            SetHero16(kSpeedCounter, 0);
            NewTurn(step.turn);
            EXPECT_EQ(Hero16(kSpeedWord), step.slowed ? 1 : 2);
            EXPECT_EQ(Hero16(kSpeedCounter), step.slowed ? 8 : 0);
            EXPECT_EQ(hack.twoBraceletsSince, step.since);
        }
    }
}

// A floor change restarts the counter at 0: any remembered turn lies outside,
// even 1.
TEST_F(GentenKaikiRules, TwoBraceletsAtTurnZero) {
    hacks::VeyraHackGentenKaiki& hack = Play();
    sim::WearKinds(game, {3, 45, 100, 101});
    // Makes the hack remember turn 1, the value closest to the restarted counter.
    NewTurn(1);
    ASSERT_EQ(hack.twoBraceletsSince, 1u);
    SetHero16(kSpeedWord, 2);
    SetHero16(kSpeedCounter, 0);
    // The counter is now 0, before the remembered turn. Only turns 1 and 2 would be free, so the
    // hero is slowed at once; a plain test for turns below 1 + 2 would wrongly spare him.
    StartFloor(21);
    EXPECT_EQ(Hero16(kSpeedWord), 1);
    EXPECT_EQ(Hero16(kSpeedCounter), 8);
}

// ---- Items.

enum class Lying { kFloor, kFloorStart };

// New items by kind with scripted draws (r8 and list picks are draws mod 256
// and mod the list's length).
TEST_F(GentenKaikiRules, NewItemsReplacedByKind) {
    // An item as placed, the draws handed to the pass in order, and the kind expected after it.
    // The floor matters only for the deep bracelets, so it defaults to 20.
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::int32_t number;
        Lying lying;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::uint16_t floor = 20;
    };
    // Neighbouring draws mark the limits of the odds. For grass, 51 gives 162 directly, while 52
    // misses and the next draw, 3, picks 165 from the list. A placed scroll fails the first odds
    // with 2, and 257 mod 256 is 1, which meets the second. Staff 358 is kept at 64 and replaced
    // at 63. On floor 51 a last draw of 50 turns the picked bracelet 84 into 93, and 51 leaves 85
    // as it is; on floor 50 even a 0 leaves 84.
    const Case cases[] = {
        {"single arrow kept", 142, 1, Lying::kFloor, {}, 142},
        {"arrows of 2", 142, 2, Lying::kFloor, {}, 129},
        {"145 of 5", 145, 5, Lying::kFloor, {}, 129},
        {"133", 133, 3, Lying::kFloor, {}, 129},
        {"rice ball lying", 151, 0, Lying::kFloor, {}, 147},
        {"rice ball placed at floor start", 151, 0, Lying::kFloorStart, {}, 151},
        {"grass by odds", 176, 0, Lying::kFloor, {51}, 162},
        {"grass picked", 180, 0, Lying::kFloor, {52, 3}, 165},
        {"scroll lying", 194, 0, Lying::kFloor, {1}, 191},
        {"scroll placed, first odds", 207, 0, Lying::kFloorStart, {1}, 215},
        {"scroll placed, second odds", 207, 0, Lying::kFloorStart, {2, 257}, 200},
        {"scroll placed, picked", 220, 0, Lying::kFloorStart, {2, 2, 12}, 218},
        {"staff 358 kept", 358, 3, Lying::kFloor, {64}, 358},
        {"staff 358 picked", 358, 3, Lying::kFloor, {63, 2}, 357},
        {"staff picked", 377, 3, Lying::kFloor, {4}, 353},
        {"pot lying", 390, 2, Lying::kFloor, {6}, 395},
        {"pot placed, picked", 398, 2, Lying::kFloorStart, {16, 0}, 389},
        {"bracelet picked", 100, 0, Lying::kFloor, {14}, 90},
        {"deep bracelet 84", 100, 0, Lying::kFloorStart, {16, 0, 0, 50}, 93, 51},
        {"deep bracelet 85 unlucky", 100, 0, Lying::kFloorStart, {17, 0, 0, 51}, 85, 51},
        {"bracelet above floor 51", 100, 0, Lying::kFloorStart, {16, 0, 0, 0}, 84, 50},
        {"weapon picked", 3, 0, Lying::kFloor, {13}, 2},
        {"shield picked", 46, 0, Lying::kFloor, {13}, 67},
        {"other kinds unchanged", 157, 0, Lying::kFloor, {}, 157},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An item of the floor start is given both turn 1 and place state 80, a lying one turn 10
        // and state 16, so the two conditions are always varied together.
        Play(c.floor, c.lying == Lying::kFloorStart ? 1 : 10);
        PlaceItem(c.kind, c.number)
            .PlaceState(c.lying == Lying::kFloorStart ? ItemRecord::kPlaceState80 : ItemRecord::kPlaceState16);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
    }
}

// The pot placed at floor start with r8 below 16 is kind 390 of 3 to 6 (the
// kind change takes the draw between).
TEST_F(GentenKaikiRules, PotPlacedAtFloorStartBecomesTheStrengtheningPot) {
    // The number is 3 plus the draw mod 4: 0 gives 3, and 7 gives 3 + 3 = 6, the two ends of the
    // range.
    for (const auto& [draw, number] : {std::pair{0, 3}, std::pair{7, 6}}) {
        Play(20, 1);
        PlaceItem(401, 2).PlaceState(ItemRecord::kPlaceState80);
        // 15 is the last value below 16, the 0 is used up by the kind change, and the third draw
        // sets the number.
        Pass({15, 0, draw});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 390);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), number);
    }
}

// Kinds that keep their kind, and the number of 29 cleared before its pick
// (a shield's kind change leaves a number of 0 in any case).
TEST_F(GentenKaikiRules, ArmsKeptAndNumbersCleared) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t kindAfter;
        std::int32_t numberAfter;
    };
    // The first six kinds keep both kind and number. Of the replaced weapons, 3 carries its number
    // of 3 over to kind 2 while 29 loses it; shields 47 and 48 both end as 46 with 0.
    const Case cases[] = {
        {9, 2, 9, 2},   {11, 2, 11, 2}, {21, 2, 21, 2}, {23, 2, 23, 2}, {60, 2, 60, 2},
        {62, 2, 62, 2}, {29, 3, 2, 0},  {3, 3, 2, 3},   {47, 2, 46, 0}, {48, 2, 46, 0},
    };
    for (const Genten which : kBoth) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(which) + " kind " + std::to_string(c.kind));
            PlayAs(which);
            PlaceItem(c.kind, c.number);
            // Draw 1 picks the second entry of the list, kind 2 for weapons and 46 for shields;
            // the kinds that are kept show no trace of it.
            Pass({1});
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
        }
    }
}

// A new kind 1 gets seal 11, a new kind 45 seal 62, both unidentified.
TEST_F(GentenKaikiRules, PickedArmsOfTheSealedKinds) {
    struct Case {
        std::uint16_t kind;
        Bytes seals;
    };
    // Draw 0 picks the first entry of each list, so weapon 5 becomes kind 1 and shield 50 becomes
    // kind 45.
    for (const Case& c : {Case{5, {11}}, Case{50, {62}}}) {
        SCOPED_TRACE(c.kind);
        Play();
        // Placed as identified so that the loss of the flag can be seen.
        PlaceItem(c.kind, 0, ItemRecord::kFlagIdentified);
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind < 44 ? 1 : 45);
        EXPECT_EQ(Seals(), c.seals);
        // Both flags are masked together: the seal flag must be set and the identified flag gone.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (ItemRecord::kFlagIdentified | ItemRecord::kFlagSealEffects),
                  ItemRecord::kFlagSealEffects);
    }
}

// On every tick: blessings go, worn bracelets are refreshed (not kind 109),
// weapons and shields with a seal lose the listed seals. New items of the
// plain kinds lose a curse.
TEST_F(GentenKaikiRules, RulesOfEveryTick) {
    struct Case {
        std::string name;
        std::uint16_t kind;
        std::uint8_t flags;
        std::uint16_t durability;
        Bytes seals;
        std::uint8_t flagsAfter;
        std::uint16_t durabilityAfter;
        Bytes sealsAfter;
    };
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed | ItemRecord::kFlagIdentified;
    constexpr std::uint8_t kSealed = ItemRecord::kFlagSealEffects | ItemRecord::kFlagIdentified;
    // Durability 20 is refreshed to 60 and 21 is not. The weapon loses 45, 38 and 89, keeps 11 and
    // gains the corrosion flag. The shield loses all three seals and with them the seal-effects
    // flag.
    const Case cases[] = {
        {"blessed grass", 157, kBlessed, 0, {}, ItemRecord::kFlagIdentified, 0, {}},
        {"cursed grass", 157, ItemRecord::kFlagCursed, 0, {}, ItemRecord::kFlagCursed, 0, {}},
        {"worn bracelet", 100, 0, 20, {}, 0, 60, {}},
        {"bracelet of 21", 100, 0, 21, {}, 0, 21, {}},
        {"bracelet 109", 109, 0, 5, {}, 0, 5, {}},
        {"weapon seals", 2, kSealed, 70, {45, 11, 38, 89}, kSealed | ItemRecord::kFlagCorrosionProof, 70, {11}},
        {"shield seals", 50, kSealed, 0, {82, 83, 84}, ItemRecord::kFlagIdentified, 0, {}},
    };
    for (const Genten which : kBoth) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(which) + " " + c.name);
            PlayAs(which);
            // Placed as an item already known, so that the rules for new items do not replace its
            // kind; as new items, kinds 50 and 100 are replaced in the tests above.
            PlaceKnownItem(c.kind).Set(ItemRecord::kFlags, c.flags).Set(ItemRecord::kDurability, c.durability);
            // Room for the longest list of seals used here, which has four.
            Mem().Set(Item() + ItemRecord::kSealCapacity, 8);
            SetSeals(c.seals);
            Pass();
            // The pass keeps identification as the game's tables have it.
            EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ~ItemRecord::kFlagIdentified,
                      c.flagsAfter & ~ItemRecord::kFlagIdentified);
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durabilityAfter);
            EXPECT_EQ(Seals(), c.sealsAfter);
            // A second pass finds nothing left to do, which shows that the rules settle; a
            // bracelet refreshed to 60, for example, is above the limit of 20.
            EXPECT_TRUE(Pass().empty());
        }
    }
}

TEST_F(GentenKaikiRules, NewItemsOfThePlainKindsLoseACurse) {
    // 202 and 214 are plain kinds and lose the curse; 203 lies between them and keeps it.
    for (const auto& [kind, flagsAfter] : {std::pair<std::uint16_t, std::uint8_t>{202, 0},
                                           std::pair<std::uint16_t, std::uint8_t>{214, 0},
                                           std::pair<std::uint16_t, std::uint8_t>{203, ItemRecord::kFlagCursed}}) {
        SCOPED_TRACE(kind);
        Play();
        PlaceItem(kind, 0, ItemRecord::kFlagCursed);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), kind);
        // The blessed flag is included in the mask so that a curse replaced by a blessing would
        // fail too.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed), flagsAfter);
    }
}

// ---- Floor start and new turns.

TEST_F(GentenKaikiRules, FloorStartPatchAndDrops) {
    using StatusRec = game::MonsterStatusRecord;
    for (const Genten which : kBoth) {
        SCOPED_TRACE(NameOf(which));
        PlayAs(which);
        // The patch and the drops are applied at a floor start, so the test goes to a new floor
        // after selecting.
        StartFloor(21);
        EXPECT_EQ(Mem().Bytes(Block() + 0xC72D4, 2), (Bytes{0x00, 0xFA}));
        struct Drop {
            int type;
            std::uint16_t item;
            std::uint8_t rate;
        };
        for (const Drop d : {Drop{296, 166, 59}, Drop{297, 162, 35}}) {
            // Read back from the status records in the simulated game, not from the hack, so the
            // values must really have been written there.
            const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(d.type));
            EXPECT_EQ(game::ConstMonsterStatusView(record)[StatusRec::kDropItem], d.item) << d.type;
            EXPECT_EQ(game::ConstMonsterStatusView(record)[StatusRec::kDropRate], d.rate) << d.type;
        }
    }
}

// One kind of each list (level 3 drawn first, then 2, then 1); the same
// draws again write nothing.
TEST_F(GentenKaikiRules, StaffKindsDrawnEachNewTurn) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t level1, level2, level3;
    };
    // The draws run from level 3 down to level 1, the reverse of the fields after them. In the
    // last case 2 picks 360 for level 3, 1 picks 358 for level 2 and 3 picks 363 for level 1.
    const Case cases[] = {
        {{0, 0, 0}, 385, 380, 354},
        {{4, 3, 4}, 357, 383, 374},
        {{2, 1, 3}, 363, 358, 360},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draws[0]);
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack);
        EXPECT_EQ(SiteKind(0x27525), c.level1);
        EXPECT_EQ(SiteKind(0x27540), c.level2);
        EXPECT_EQ(SiteKind(0x27551), c.level3);
        // The same draws give the same kinds, and bytes that already hold them are not written
        // again.
        EXPECT_TRUE(RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack).empty());
    }
    // Through the driver: drawn on a new turn, left alone on a tick of the same turn.
    for (const Genten which : kBoth) {
        SCOPED_TRACE(NameOf(which));
        PlayAs(which);
        // Zero is none of the kinds in the list, so it shows whether a draw has taken place.
        const Bytes stale{0x00, 0x00};
        Mem().SetBytes(Block() + 0x27525, stale);
        DriverTick();
        EXPECT_EQ(Mem().Bytes(Block() + 0x27525, 2), stale);
        // Selection left the turn counter at 10, so 11 is a new turn and the staffs are drawn.
        NewTurn(11);
        const std::uint16_t level1 = SiteKind(0x27525);
        // The draw is not scripted here, so any of the five kinds of the level-1 list is accepted.
        EXPECT_TRUE(level1 == 385 || level1 == 356 || level1 == 352 || level1 == 363 || level1 == 357) << level1;
    }
}

// A tick of the same turn after the rules have run writes neither the slowed
// hero nor the replaced item.
TEST_F(GentenKaikiRules, SteadyTickWritesNothing) {
    Play();
    sim::WearKinds(game, {3, 45, 100, 101});
    PlaceItem(176).Set(ItemRecord::kFlags, ItemRecord::kFlagBlessed);
    // At turn 11 the hack remembers the second bracelet, and at 13, two turns later, it slows the
    // hero. The blessed grass has gone through the item rules by then as well.
    NewTurn(11);
    NewTurn(13);
    // Makes sure the slowing has taken effect; otherwise a hero left unwritten below would prove
    // nothing.
    ASSERT_EQ(Hero16(kSpeedCounter), 8);
    // Still turn 13: the slowing rule applies again, but the hero already holds its values.
    DriverTick();
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
