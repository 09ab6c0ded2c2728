// ErekiSpecialSynthesis through the real selection, driver and per-object
// pass: found items reshaped, boxes settled and evolved, the species tweaks,
// the script value, the pop tables, the synthesis table and the starting box.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/tokushu_gousei.h"
#include "hacks/common/isekai_synthesis_rules.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/ereki/ereki_special_synthesis.h"
#include "hacks/limit/limit_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Hack = hacks::VeyraHackErekiSpecialSynthesis;

// Dungeon types the cases select. Most rules are tried in type 15; scrolls follow an extra rule in
// type 33 and books in type 22.
constexpr std::uint8_t kHakuja = 15;
constexpr std::uint8_t kChouhi = 22;
constexpr std::uint8_t kFightIppatsu = 33;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;

// A test selects the hack with PlayAt, places one item or monster in the record under test, runs a
// tick and reads that same record back. Shown is public because the case table outside the class
// names it.
class ErekiSpecialTest : public sim::LimitHackTest {
public:
    // The item as the game holds it.
    struct Shown {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        bool operator==(const Shown&) const = default;
    };

protected:
    Shown ShownItem() {
        // Only the cursed and blessed bits are compared, so other flag bits can't upset a case.
        return {ItemValue(ItemRecord::kKind), ItemValue(ItemRecord::kNumber),
                static_cast<std::uint8_t>(ItemValue(ItemRecord::kFlags) & (kCursed | kBlessed))};
    }
    // The hack on floor 5 of the type, its floor start behind it.
    void PlayAt(std::uint8_t type) {
        PlayIn<Hack>(type, 5);
        // The floor start of floor 5 is used up before the test places its item. The next tick
        // then counts as a floor start only when TickAt asks for one.
        DriverTick();
    }
    // The driver's tick at the start of floor 6, or on a new turn.
    std::vector<Write> TickAt(bool floorStart, const std::vector<int>& draws = {}) {
        // Floor 5 has already been started, so a fresh floor start needs another floor number.
        return floorStart ? StartFloor(6, draws) : NewTurn(11, draws);
    }
    // A new item on the floor, of its kind's category as the game makes it.
    sim::ItemBuilder NewItem(std::uint16_t kind, std::int32_t number = 0, std::uint8_t flags = 0) {
        return PlaceItem(kind, number, flags).Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
    }
    std::uint8_t Limit(std::uint16_t kind) {
        std::uint8_t limit = 0;
        // The limit is asked of the game code rather than written into the tests, which can then
        // place a box exactly at it or one level below.
        Run([&] { limit = game::ErekiMaxLevelOfBoxKind(kind); });
        return limit;
    }
};

// ---- Found items.

struct ReshapeCase {
    const char* what;
    std::uint8_t type;
    bool floorStart;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t place;
    std::uint8_t flags;
    std::vector<int> draws;
    ErekiSpecialTest::Shown shown;
};

TEST_F(ErekiSpecialTest, NewItemsAreReshapedByClass) {
    // Place 16 is an item lying on the floor and 80 one for sale; for grass the place decides
    // which list is drawn from.
    constexpr std::uint8_t k16 = ItemRecord::kPlaceState16;
    constexpr std::uint8_t k80 = ItemRecord::kPlaceState80;
    // Many rows come in pairs on either side of a threshold: 191 passes the gold sword's odds and
    // 192 does not, 127 curses a gitan and 128 does not, 24 blesses a plain one and 25 does not,
    // 79 lets a book of type 22 change and 80 does not. Numbers are a base plus a draw: 5 + 2 = 7
    // staff charges, 2 + 2 = 4 and 3 + 3 = 6 for pots, 10 + 5 = 15 arrows. An empty draw list
    // marks a case that needs no scripted number.
    const std::vector<ReshapeCase> cases{
        // The first draw of a weapon is its new durability.
        {"weapon +5 becomes a gold sword +0", kHakuja, false, 2, 5, k16, 0, {0}, {28, 0, 0}},
        {"weapon +3 keeps its number", kHakuja, false, 2, 3, k16, 0, {0}, {28, 3, 0}},
        {"special weapon stays", kHakuja, false, 9, 5, k16, 0, {}, {9, 5, 0}},
        {"shield +4 becomes a gold shield +0", kHakuja, false, 50, 4, k16, 0, {}, {67, 0, 0}},
        {"special shield stays", kHakuja, false, 60, 5, k16, 0, {}, {60, 5, 0}},
        {"gold sword at floor start kept by r mod 7 = 6", kHakuja, true, 2, 1, k16, 0, {0, 191, 6}, {28, 1, 0}},
        {"gold sword at floor start kept by the odds", kHakuja, true, 2, 1, k16, 0, {0, 192}, {28, 1, 0}},
        {"bracelet drawn from the list", kHakuja, false, 80, 0, k16, 0, {27}, {109, 0, 0}},
        {"grass on the floor from the sixteen", kHakuja, false, 156, 0, k16, 0, {15}, {181, 0, 0}},
        {"grass for sale from the twenty", kHakuja, false, 156, 0, k80, 0, {19}, {182, 0, 0}},
        {"status grass stays after floor start", kHakuja, false, 174, 0, k16, 0, {}, {174, 0, 0}},
        {"status grass at floor start", kHakuja, true, 174, 0, k16, 0, {255, 255, 0}, {157, 0, 0}},
        {"staff with 5 to 7 charges", kHakuja, false, 351, 0, k16, 0, {24, 2}, {377, 7, 0}},
        {"scroll from the list", kHakuja, false, 190, 0, k16, 0, {32}, {191, 0, 0}},
        {"scroll of type 33 becomes 奥技", kFightIppatsu, false, 190, 0, k16, 0, {31}, {194, 0, 0}},
        {"scroll of type 33 past the odds", kFightIppatsu, false, 190, 0, k16, 0, {32, 3}, {195, 0, 0}},
        {"synthesis pot with 2 to 4", kHakuja, false, 387, 0, k16, 0, {8, 2}, {397, 4, 0}},
        {"other pot with 3 to 6", kHakuja, false, 387, 0, k16, 0, {13, 3}, {402, 6, 0}},
        {"rice ball after floor start stays", kHakuja, false, 146, 0, k16, 0, {}, {146, 0, 0}},
        {"rice ball at floor start grows", kHakuja, true, 146, 0, k16, 0, {255, 255}, {149, 0, 0}},
        {"arrows become 10 to 15 wooden arrows", kHakuja, false, 130, 5, k16, 0, {5}, {129, 15, 0}},
        {"a single arrow stays", kHakuja, false, 130, 1, k16, 0, {}, {130, 1, 0}},
        {"blessed gitan cursed", kHakuja, false, 566, 100, k16, kBlessed, {127}, {566, 100, kCursed}},
        {"plain gitan blessed", kHakuja, false, 566, 100, k16, 0, {128, 24}, {566, 100, kBlessed}},
        {"plain gitan past the blessing", kHakuja, false, 566, 100, k16, 0, {128, 25}, {566, 100, 0}},
        {"blessed gitan stays blessed", kHakuja, false, 566, 100, k16, kBlessed, {128, 0}, {566, 100, kBlessed}},
        {"book of type 22 past the odds", kChouhi, false, 256, 0, k16, 0, {80}, {256, 0, 0}},
        {"book of type 22 into a gold sword", kChouhi, false, 256, 0, k16, 0, {79, 127}, {28, 0, 0}},
        {"book of type 22 into a gold shield", kChouhi, false, 256, 0, k16, 0, {79, 128, 1}, {67, 0, 0}},
        {"book of type 22 past the shield", kChouhi, false, 256, 0, k16, 0, {79, 128, 2}, {256, 0, 0}},
        {"book of another type", kHakuja, false, 256, 0, k16, 0, {}, {256, 0, 0}},
    };
    for (const ReshapeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The hack is selected anew for each case, as the dungeon type changes between them. The
        // item must come after this, or the tick inside PlayAt would already reshape it.
        PlayAt(c.type);
        NewItem(c.kind, c.number, c.flags).PlaceState(c.place);
        TickAt(c.floorStart, c.draws);
        EXPECT_EQ(ShownItem(), c.shown);
        // The stamp must match the final kind even when the item was left as it was, so that the
        // next tick takes it as known.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.shown.kind);
    }
}

// Draws that lead on to a kind drawn by a later step or by the kind change.
TEST_F(ErekiSpecialTest, FloorStartTurnsGoodsIntoCircuitsBoxesAndOtherClasses) {
    struct Case {
        const char* what;
        std::uint8_t type;
        std::uint16_t kind;
        std::vector<int> draws;
        // A test for the class instead of one kind, because the kind itself comes from draws after
        // the scripted ones.
        bool (*is)(std::uint16_t);
    };
    // For the gold swords the first 0 is the durability, the second passes the odds and the third
    // number picks the class: 1 a bracelet, 2 a grass, while 6 would keep the sword.
    const std::vector<Case> cases{
        {"bracelet into a circuit", kHakuja, 80, {31}, game::IsKairoKind},
        {"staff into a circuit", kHakuja, 351, {0}, game::IsKairoKind},
        {"gold sword into a grass", kHakuja, 2, {0, 0, 2}, game::IsGrassKind},
        {"gold sword into a bracelet", kHakuja, 2, {0, 0, 1}, game::IsRingKind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAt(c.type);
        NewItem(c.kind);
        TickAt(true, c.draws);
        EXPECT_TRUE(c.is(ItemValue(ItemRecord::kKind))) << ItemValue(ItemRecord::kKind);
    }
    PlayAt(kHakuja);
    NewItem(80);
    // One above the 31 that gives a circuit, the draw 32 leads on to a second one, and with 1 the
    // result is a box. It comes with its sixteen places already set.
    TickAt(true, {32, 1});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 485);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 16);
}

TEST_F(ErekiSpecialTest, AKnownItemIsNotReshapedAgain) {
    PlayAt(kHakuja);
    // The same weapon +5 that turns into a gold sword when it is new; here its stamp alone
    // protects it.
    PlaceKnownItem(2, 5);
    DriverTick();
    EXPECT_EQ(ShownItem(), (Shown{2, 5, 0}));
    EXPECT_FALSE(RecordWritten());
}

// ---- Every item.

TEST_F(ErekiSpecialTest, OldBigRiceBallsAndBoxesAreSettledEveryTick) {
    PlayAt(kHakuja);
    // The rice ball is already stamped, yet it changes: this rule runs each tick and does not
    // depend on the item being new.
    PlaceKnownItem(148);
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 149);

    // Below the family's limit: sixteen places, the seals 23 gone.
    const std::uint8_t limit = Limit(447);
    // The box is placed one level below the limit, and that must still be a real level.
    ASSERT_GT(limit, 1);
    PlaceKnownItem(447).Set(ItemRecord::kSealCapacity, 5).Set(ItemRecord::kExperience,
                                                              game::ErekiExperienceOfLevel(limit - 1));
    SetSeals({23, 5, 23, 2});
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 447);
    EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 16);
    // Both seals 23 are removed, and the others read back in ascending order.
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{2, 5}));
    DriverTick();
    // Settling has to come to rest. If it wrote its values again each time, every box would be
    // rewritten on each tick.
    EXPECT_FALSE(RecordWritten()) << "a settled box is left alone";

    // At the limit 洞窟マムル becomes しろがねマムル with its seals.
    PlaceKnownItem(447).Set(ItemRecord::kSealCapacity, 16).Set(ItemRecord::kExperience,
                                                               game::ErekiExperienceOfLevel(limit));
    SetSeals({3, 23, 7});
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 448);
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{3, 7}));
    // Evolving starts the experience again from 0, unlike a recipe merge, which carries it over to
    // the new box.
    EXPECT_EQ(ItemValue(ItemRecord::kExperience), 0u);
}

TEST_F(ErekiSpecialTest, OtherBoxesEvolveOneLevelUpAndTheTopOfALineStays) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t evolved;
    };
    // 445 and 416 move up to the next kind. 418 and 414 are the last of their lines, so reaching
    // the limit changes nothing for them.
    for (const Case c : {Case{445, 446}, Case{416, 417}, Case{418, 418}, Case{414, 414}}) {
        SCOPED_TRACE(c.kind);
        PlayAt(kHakuja);
        const std::uint8_t limit = Limit(c.kind);
        ASSERT_GT(limit, 0);
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, 16).Set(ItemRecord::kExperience,
                                                                      game::ErekiExperienceOfLevel(limit));
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.evolved);
    }
}

// ---- Monsters.

TEST_F(ErekiSpecialTest, ChangedMonstersOfFourSpeciesGetTheirTweaks) {
    struct Case {
        const char* what;
        std::uint16_t species;
        std::uint16_t level;
        bool changed;
        game::ObjField<std::uint16_t> field;
        std::uint16_t value;
    };
    // The tweaks depend on species and on having changed level, and for 25 on the level too: it
    // gets them at 3 but not at 2. The unchanged rows show that the species alone is not enough.
    const std::vector<Case> cases{
        {"25 at level 3: speed", 25, 3, true, CharaRecord::kSpeeds[1], 8},
        {"25 at level 3: counter", 25, 3, true, CharaRecord::kAngerCounter, 0xFFFF},
        {"25 at level 2", 25, 2, true, CharaRecord::kAngerCounter, 0},
        {"25 unchanged", 25, 3, false, CharaRecord::kAngerCounter, 0},
        {"35", 35, 1, true, CharaRecord::kInvisibleCounter, 0xFFFF},
        {"45", 45, 2, true, CharaRecord::kRoutineWords[8], 2566},
        {"45 unchanged", 45, 2, false, CharaRecord::kRoutineWords[8], 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAt(kHakuja);
        sim::CharaBuilder monster = PlaceMonster(c.species, c.level);
        // A monster counts as changed when its level differs from its level at creation, for
        // example level 3 against a stored 4.
        if (c.changed) monster.Set(CharaRecord::kLevelAtCreation, c.level + 1);
        DriverTick();
        // PlaceMonster fills the same record that Item() points to, so the item helper reads
        // monster fields here.
        EXPECT_EQ(Mem().Get(Item() + c.field), c.value);
    }
    // 37 takes the routine of index 2 at +478.
    PlayAt(kHakuja);
    PlaceMonster(37, 1);
    DriverTick();
    // The value is saved now because the next PlaceMonster overwrites the record. The expected
    // word is not spelled out; the test only asks that a changed 37 differs from an unchanged one.
    const std::uint16_t unchanged = Mem().Get(Item() + CharaRecord::kRoutineWord478);
    PlaceMonster(37, 1).Set(CharaRecord::kLevelAtCreation, 2);
    DriverTick();
    EXPECT_NE(Mem().Get(Item() + CharaRecord::kRoutineWord478), unchanged);
}

// The store keeps the game's signed range: 7 - 20 is -13.
TEST_F(ErekiSpecialTest, TheCompanionPelicansStrengthFollowsByte148) {
    struct Case {
        std::uint8_t byte148;
        std::uint8_t mark;
        std::uint16_t strength;
        std::uint16_t expected;
    };
    // Strength moves by ten times the difference between byte 148 and the mark: 7 + (3 - 1) * 10 =
    // 27. At the top it is capped, as 65000 + 2550 becomes 65535, while -13 is stored as 65536 -
    // 13 = 65523. Equal bytes change nothing.
    for (const Case c : {Case{3, 1, 7, 27}, Case{0, 2, 7, 65523}, Case{255, 0, 65000, 65535}, Case{4, 4, 7, 7}}) {
        SCOPED_TRACE(std::to_string(c.byte148) + " against " + std::to_string(c.mark));
        PlayAt(kHakuja);
        PlaceMonster(66, 1)
            .Set(CharaRecord::kPairByte148, c.byte148)
            .Set(CharaRecord::kTierByte498, c.mark)
            .Set(CharaRecord::kStrength, c.strength);
        DriverTick();
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kStrength), c.expected);
        // The mark takes over byte 148, so the next tick finds no difference and does not apply
        // the same change twice.
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kTierByte498), c.byte148);
    }
}

TEST_F(ErekiSpecialTest, TheHerosSideRegeneratesOnNewTurns) {
    for (const std::uint16_t species : {17, 71, 74}) {
        SCOPED_TRACE(species);
        PlayAt(kHakuja);
        PlaceMonster(species, 1, 10, 20).Set(CharaRecord::kFullness, 100);
        NewTurn(12);
        // 17 and 71 gain 2 HP from 10, while 74 gains none. The comparison with 71 only separates
        // these three cases; it says nothing about other species numbers.
        EXPECT_EQ(Mem().Get(Item() + CharaRecord::kHp), species <= 71 ? 12 : 10);
    }
}

// ---- Floor start, tables and the starting box.

TEST_F(ErekiSpecialTest, FloorStartWritesMinus100AtA949) {
    PlayIn<Hack>(kHakuja, 5);
    // -100 as a 16-bit value, 0xFF9C, with the high byte first.
    const std::vector<std::uint8_t> minus100{0xFF, 0x9C};
    // If the bytes already held -100, the check after the floor start would prove nothing.
    ASSERT_NE(Mem().Bytes(Block() + 0xA949, 2), minus100);
    const std::vector<Write> writes = StartFloor(6);
    EXPECT_EQ(Mem().Bytes(Block() + 0xA949, 2), minus100);
    // Looks for the write itself, so the value must come from this floor start and start exactly
    // at that address.
    EXPECT_TRUE(std::ranges::any_of(writes, [&](const Write& w) {
        return w.first == (Block() + 0xA949).Value();
    }));
}

TEST_F(ErekiSpecialTest, PelicansAppearWithFixedWeights) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kHakuja);
    // Level 5 is added although the rule stops at 4, to show that its weight is left alone.
    for (std::uint8_t level = 1; level <= 5; ++level) spec.monsters.push_back({1, 20, 3, 123, level});
    Hack& hack = SelectIn<Hack>(spec, 5);
    hack::PopTable standard;
    Run([&] {
        hacks::SetMonsterPopDataDefault(hack.monsterPop);
        // The default table is copied before SetMonsterPopControlData fills the same member again;
        // it is the baseline for the comparison.
        standard = hack.monsterPop.table;
        hack.SetMonsterPopControlData();
    });
    const hack::PopTable& table = hack.monsterPop.table;
    ASSERT_EQ(table.size(), standard.size());
    std::vector<int> pelicanLevels;
    for (std::size_t k = 0; k < table.size(); ++k) {
        hack::PopData expected = standard[k];
        if (expected.id == 123 && expected.level >= 1 && expected.level <= 4) {
            // Levels 1 to 3 get weight 6 and level 4 gets 20. Everything else in the entry must
            // equal the default, since whole entries are compared.
            expected.popNumber = expected.level == 4 ? 20 : 6;
            pelicanLevels.push_back(expected.level);
        }
        EXPECT_EQ(table[k], expected) << k;
    }
    // Without this a table with no pelicans would pass the loop. It also proves that each level
    // appears once and in order.
    EXPECT_EQ(pelicanLevels, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ErekiSpecialTest, TheSynthesisTableIsTheIsekaiRulesAlone) {
    using Test = bool (*)(game::ConstObjView, const game::SynthesisArgs&);
    using Action = void (*)(game::ObjView, const game::SynthesisArgs&);
    const Hack& hack = PlayIn<Hack>(kHakuja, 5);
    game::TokushuGouseiEntries isekai;
    hacks::AppendGaugeRefillRules(isekai);
    const game::TokushuGouseiEntries& table = hack.TokushuGouseiEntries();
    ASSERT_EQ(table.size(), isekai.size());
    for (std::size_t k = 0; k < table.size(); ++k) {
        EXPECT_EQ(table[k].flags, isekai[k].flags);
        // The counts must agree before the loop below indexes both lists.
        ASSERT_EQ(table[k].ConditionCount(), isekai[k].ConditionCount());
        for (std::size_t c = 0; c < table[k].ConditionCount(); ++c) {
            // std::function objects can't be compared with each other, so the stored function
            // pointers are taken out and compared. target gives null for any other stored type, so
            // the rules must be plain functions with exactly these signatures.
            EXPECT_EQ(*table[k].conditions[c].test.target<Test>(), *isekai[k].conditions[c].test.target<Test>());
            EXPECT_EQ(table[k].conditions[c].args.ToVector(), isekai[k].conditions[c].args.ToVector());
        }
        EXPECT_EQ(*table[k].action.target<Action>(), *isekai[k].action.target<Action>());
    }
    EXPECT_TRUE(hack.TokushuGouseiRows().empty());
}

TEST_F(ErekiSpecialTest, TheStartingBoxGoesIntoTheFirstFreeSlot) {
    PlayIn<Hack>(kHakuja, 5);
    EmptyInventory();
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_EQ(CarriedItems(), (std::vector<Carried>{{485, 1, 0}}));

    // Fills the whole inventory, using records from 400 on, so that no free slot is left.
    for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
        game.Item(400 + static_cast<std::uint32_t>(slot)).Kind(157).InInventory(static_cast<std::uint32_t>(slot));
    }
    const std::vector<Carried> full = CarriedItems();
    // A full inventory is not reported as a failure: the result is still 1, but nothing is added
    // and nothing is written.
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_EQ(CarriedItems(), full);
    EXPECT_TRUE(Writes().empty());
}

}  // namespace
