// ErekiDrop and ErekiSynthesis through the real selection, driver and
// per-object pass on dungeon type 15: the floor conversion, the box carriers,
// the circuits a 怪盗ペリカン takes from a box, the merging of two equal
// boxes, the special-synthesis table and the 怪盗ペリカン's pop weight.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "ereki_drop_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/ereki_box.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/tokushu_gousei.h"
#include "hack/monster_pop_control.h"
#include "hack/pop_control.h"
#include "support/synthetic_resource.h"
#include "hacks/common/isekai_synthesis_rules.h"
#include "hacks/ereki/ereki_drop.h"
#include "hacks/ereki/ereki_synthesis.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using Kinds = std::vector<std::uint16_t>;

constexpr std::uint16_t kWoodenArrow = 129;
constexpr std::uint16_t kIronArrow = 130;
constexpr std::uint16_t kMamulBox = 445;
constexpr std::uint16_t kAnaguraMamulBox = 446;
constexpr std::uint16_t kFumaStone = 567;
constexpr std::uint16_t kEmptyBoxCircuit = 629;

using ErekiDrop = sim::ErekiDropTest<hacks::VeyraHackErekiDrop>;
using ErekiSynthesis = sim::ErekiDropTest<hacks::VeyraHackErekiSynthesis>;

// The enemy family whose first box is `box` (enemy ids 169 on hold the boxes 414 on).
std::uint16_t EnemyFamilyOfBox(std::uint16_t box) {
    // The first box, 414, maps to enemy id 169 and the rest follow one by one: box 454 gives 454 -
    // 414 + 169 = 209. The entry is used without a null check, so pass only boxes from 414 on
    // whose enemy id has an entry.
    return game::MonsterIndexEntryOf(box - 414u + 169u)->family;
}

// ---- Floor conversion.

struct ConversionCase {
    const char* what;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t place;
    std::uint16_t turns;  // 1: floor start
    // The scripted random values in the order the pass takes them. The tests also demand that none
    // is left over, so a list fixes how many draws a case makes as well as their results.
    std::vector<int> draws;
    std::uint16_t dropKind;       // after ErekiDrop
    std::uint16_t synthesisKind;  // after ErekiSynthesis
};

// How the draws read: in "shop grass" 25 grants the box, 2 is its index, and 255 misses the stone.
// In "lying scroll" 0 makes no box, 31 grants a circuit, 0 is its index and 255 misses the stone;
// 32 is the first value that grants no circuit. A lone 4 turns the arrow into the stone, while 5
// leaves the weapon alone. For the staff, 15 still makes the anchor and 16 does not.
const ConversionCase kConversions[] = {
    // Shop goods: a thief's box, index r mod 8 or r mod 3.
    {"shop grass", 170, 0, ItemRecord::kPlaceState80, 1, {25, 2, 255}, 436, 546},
    {"shop staff", 360, 5, ItemRecord::kPlaceState80, 1, {0, 7, 255}, 549, 435},
    // Goods on the floor never become a box; a circuit on a second draw.
    {"lying scroll", 200, 0, ItemRecord::kPlaceState16, 1, {0, 31, 0, 255}, 607, 607},
    {"lying scroll, no circuit", 200, 0, ItemRecord::kPlaceState16, 1, {0, 32, 255}, 200, 200},
    // Arrows of one, weapons and shields keep their kind but may become a 風魔石.
    {"single arrow", kWoodenArrow, 1, ItemRecord::kPlaceState80, 1, {4}, kFumaStone, kFumaStone},
    {"weapon", 2, 0, ItemRecord::kPlaceState16, 1, {5}, 2, 2},
    // Not at floor start: no box, circuit or stone; a lying staff may become an イカリの杖.
    {"staff later", 360, 5, ItemRecord::kPlaceState16, 10, {0, 15}, 376, 376},
    {"staff later, no anchor", 360, 5, ItemRecord::kPlaceState16, 10, {0, 16}, 360, 360},
    {"shop staff later", 360, 5, ItemRecord::kPlaceState80, 10, {0, 0}, 360, 360},
};

struct CarrierCase {
    const char* what;
    std::uint16_t species;
    std::uint16_t level;
    // When this differs from the level, the pass treats the monster as changed and forgets the
    // mark it had.
    std::uint16_t levelAtCreation;
    std::uint16_t counter;  // +442
    // The mark byte records how far a monster has been handled. In the cases below 0 is new, 1 is
    // handled once, and 2 means that the counter has also been dealt with.
    std::uint8_t markBefore;
    std::vector<int> draws;
    std::uint8_t markAfter;
    std::uint16_t box;  // 0: none
};

// Both rule sets over the same cases: each class's expectations a member of the cases.
template <typename Hack>
class ErekiDropRules : public sim::ErekiDropTest<Hack> {
protected:
    // The argument is a pointer to a member of ConversionCase, so both rule sets run the same
    // table and differ only in the column that they compare with.
    void ExpectConversions(std::uint16_t ConversionCase::*expected) {
        this->Play();
        // The driver notes the floor: later passes start it only at turn 1.
        this->DriverTick();
        for (const ConversionCase& c : kConversions) {
            SCOPED_TRACE(c.what);
            this->PlaceItem(c.kind, c.number).PlaceState(c.place);
            this->SetTurns(c.turns);
            this->Pass(c.draws);
            // A draw left over would mean that the pass skipped a decision the case expects it to
            // make.
            EXPECT_EQ(this->drawsLeft, 0u);
            EXPECT_EQ(this->ItemValue(ItemRecord::kKind), c.*expected);
            // Stamped, so a later pass leaves it.
            EXPECT_EQ(this->ItemValue(ItemRecord::kKindStamp), c.*expected);
            const auto before = this->ReadRecord();
            // The four zeros are values that win most of the chances in the table, so a pass that
            // took the item up again would be likely to change it. The stamp must prevent that.
            this->Pass({0, 0, 0, 0});
            EXPECT_EQ(this->ReadRecord(), before);
        }
    }

    // Runs each case on a fresh monster and checks its mark, its first held item and the bytes
    // written. The function passed in gives the experience expected for a box and level, which is
    // where the two rule sets differ.
    void ExpectCarriers(const std::vector<CarrierCase>& cases,
                        std::uint32_t (*experience)(std::uint16_t box, std::uint16_t level)) {
        this->Play();
        for (const CarrierCase& c : cases) {
            SCOPED_TRACE(c.what);
            this->PlaceMonster(c.species, c.level)
                .Set(CharaRecord::kLevelAtCreation, c.levelAtCreation)
                .Set(CharaRecord::kAngerCounter, c.counter)
                .Set(CharaRecord::kTierByte498, c.markBefore);
            const auto before = this->ReadRecord();
            // A carrier's box is a new item, so the pass runs with an item template. Only writes
            // into the object table are kept, as the pass also updates counters outside it.
            const auto writes = this->TableWrites(this->PassMakingItems(c.draws));
            EXPECT_EQ(this->drawsLeft, 0u);
            EXPECT_EQ(this->ItemValue(CharaRecord::kTierByte498), c.markAfter);
            const GameAddress held(this->ItemValue(CharaRecord::kHeldItems[0]));
            if (c.box == 0) {
                EXPECT_TRUE(held.IsZero());
                // Nothing, or the mark byte alone.
                auto expected = before;
                expected[CharaRecord::kTierByte498.Offset()] = c.markAfter;
                EXPECT_EQ(this->ReadRecord(), expected);
                // Writes are expected exactly when the mark changes. Writing the same bytes back
                // to an untouched monster would fail here, although the record would look the
                // same.
                EXPECT_EQ(writes.empty(), c.markAfter == c.markBefore);
                continue;
            }
            ASSERT_FALSE(held.IsZero());
            EXPECT_EQ(this->Mem().Get(held + ItemRecord::kKind), c.box);
            EXPECT_EQ(this->Mem().Get(held + ItemRecord::kKindStamp), c.box);
            EXPECT_EQ(this->Mem().Get(held + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
            EXPECT_EQ(this->Mem().Get(held + ItemRecord::kExperience), experience(c.box, c.level));
            this->game.Free(sim::HackPassTest::kRecord);
            // The made box is freed by the type 0xFFFF, and the monster's record just before it,
            // so neither is left in the table for the next case.
            this->Mem().SetU16(held, 0xFFFF);
        }
    }
};
using ErekiDropRuleSet = ErekiDropRules<hacks::VeyraHackErekiDrop>;
using ErekiSynthesisRuleSet = ErekiDropRules<hacks::VeyraHackErekiSynthesis>;

TEST_F(ErekiDropRuleSet, NewGoodsByTheirPlaceAndTheFloorStart) {
    ExpectConversions(&ConversionCase::dropKind);
}

TEST_F(ErekiSynthesisRuleSet, ThreeThievesBoxes) {
    ExpectConversions(&ConversionCase::synthesisKind);
}

// The other conversion tests call the per-object pass directly; this one lets the driver notice
// the new floor. Draw 25 grants a thief's box, index 1 is kind 435, and 255 misses the stone.
TEST_F(ErekiDrop, FloorStartThroughTheDriver) {
    Play(5);
    PlaceItem(170).PlaceState(ItemRecord::kPlaceState80);
    StartFloor(6, {25, 1, 255});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 435);
}

// ---- Box carriers.

std::uint32_t NoExperience(std::uint16_t, std::uint16_t) { return 0; }
// ンドゥバ, 火炎入道 and キグニ族 keep their level in the experience.
std::uint32_t DropExperience(std::uint16_t box, std::uint16_t level) {
    // These three boxes carry the experience of the monster's level, so ンドゥバ at level 5 hands over
    // a box with ErekiExperienceOfLevel(5). The others start at 0.
    return box == 454 || box == 462 || box == 463 ? game::ErekiExperienceOfLevel(level) : 0;
}

TEST_F(ErekiDropRuleSet, CarriersMarksChancesAndOwnLevelBoxes) {
    const std::uint16_t tank = 86;
    // A new monster gets its box on draw 9 but not on 10, and is marked 1 either way. Once marked
    // it still uses up a draw, yet even 0 wins nothing. A set counter makes the box certain, even
    // on 99, and raises the mark to 2, after which no draw is taken. The species with empty draw
    // lists are passed over, and their mark stays 0.
    ExpectCarriers(
        {
            {"new, drawn in", tank, 1, 1, 0, 0, {9}, 1, 442},
            {"new, drawn out", tank, 1, 1, 0, 0, {10}, 1, 0},
            {"handled: a draw without a chance", tank, 1, 1, 0, 1, {0}, 1, 0},
            {"counter set: certain", tank, 1, 1, 1, 1, {99}, 2, 442},
            {"counted: nothing more", tank, 1, 1, 1, 2, {}, 2, 0},
            {"changed: mark reset", tank, 1, 2, 0, 2, {0}, 1, 442},
            {"own level: 89 at level 2", 89, 2, 2, 0, 0, {0}, 1, 449},
            {"ぬすっトド", 83, 1, 1, 0, 0, {}, 0, 0},
            {"怪盗ペリカン", 123, 1, 1, 0, 0, {}, 0, 0},
            {"below the enemies", 73, 1, 1, 0, 0, {}, 0, 0},
            {"ンドゥバ at level 5", EnemyFamilyOfBox(454), 5, 5, 0, 0, {0}, 1, 454},
            {"火炎入道 at level 30", EnemyFamilyOfBox(462), 30, 30, 0, 0, {0}, 1, 462},
            {"キグニ族 at level 7", EnemyFamilyOfBox(463), 7, 7, 0, 0, {0}, 1, 463},
        },
        DropExperience);
}

// Here species 86 and 87 both hand out box 441, and 88 and 89 both hand out 445, whatever the
// monster's level. Under ErekiDrop species 89 at level 2 gives 449 instead. The experience is 0
// throughout, even for ンドゥバ at level 5.
TEST_F(ErekiSynthesisRuleSet, CarriersFirstLevelBoxesWithoutExperience) {
    ExpectCarriers(
        {
            {"89: the 88 box", 89, 2, 2, 0, 0, {0}, 1, kMamulBox},
            {"88", 88, 1, 1, 0, 0, {0}, 1, kMamulBox},
            {"86: the 85 box", 86, 2, 2, 0, 0, {0}, 1, 441},
            {"87: the 85 box", 87, 1, 1, 0, 0, {0}, 1, 441},
            {"ンドゥバ", EnemyFamilyOfBox(454), 5, 5, 0, 0, {0}, 1, 454},
            {"drawn out", 89, 1, 1, 0, 0, {10}, 1, 0},
        },
        NoExperience);
}

// ---- Circuit extraction.

TEST_F(ErekiDrop, ArrowsBehindABoxTakeItsSealsInTurn) {
    Play();
    const auto held = Held({Box(310, kMamulBox, 1, {3, 5}).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified),
                            Known(311, kWoodenArrow), Known(312, kIronArrow), Known(313, kWoodenArrow)});
    Pelican(held);
    // Read before the pass, so that the expected box can be made from it by blanking the seals and
    // their count.
    auto box = BytesAt(held[0]);
    const auto writes = TableWrites(Pass());
    EXPECT_EQ(HeldAddresses(), held);
    // The seal listed last leaves first: 5 becomes circuit 611, then 3 becomes 609, and the third
    // arrow, which finds no seal left, becomes the empty-box circuit. The held addresses stay in
    // place and only the contents of the records move, which is how the box ends up in the fourth
    // one.
    EXPECT_EQ(HeldKinds(), (Kinds{611, 609, kEmptyBoxCircuit, kMamulBox}));
    // The box moved to the last place without its seals.
    std::fill_n(box.begin() + ItemRecord::kSealIds.Offset(), 16, 0);
    box[ItemRecord::kSealCount.Offset()] = 0;
    EXPECT_EQ(BytesAt(held[3]), box);
    // The stamps have to match the new kinds, or a later pass would take the circuits for new
    // items.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Mem().Get(held[k] + ItemRecord::kKindStamp), HeldKinds()[k]);
    // Nothing but the held records.
    for (const auto& [address, bytes] : writes) {
        // Checks that each write starts inside one of the four held records.
        const bool inHeld = std::ranges::any_of(held, [&](GameAddress at) {
            return address >= at.Value() && address < at.Value() + game::ObjLayout::kSize;
        });
        EXPECT_TRUE(inHeld) << std::hex << address;
    }
    // A second pass finds circuits before the box: nothing more.
    EXPECT_TRUE(TableWrites(Pass()).empty());
}

TEST_F(ErekiDrop, OtherItemsAndForeignAddressesAreLeft) {
    Play();
    // An arrow before the box, a grass behind it.
    Pelican(Held({Known(310, kWoodenArrow), Box(311, kMamulBox, 1, {3}), Known(312, 170)}));
    EXPECT_TRUE(TableWrites(Pass()).empty());
    // The box's address outside the object table: a copy of a box record
    // just before the table.
    const GameAddress foreign(game.Record(0).Value() - game::ObjLayout::kSize);
    // The copy has the bytes of a real box with a seal, and an arrow follows it in the pelican's
    // hands. Only the address differs from a case that would be converted, so the address must be
    // what stops it.
    Mem().SetBytes(foreign, BytesAt(Box(311, kMamulBox, 1, {3}).Address()));
    Pelican({foreign, Known(312, kWoodenArrow).Address()});
    EXPECT_TRUE(TableWrites(Pass()).empty());
}

// ---- Merging.

TEST_F(ErekiSynthesis, TwoEqualBoxesMergeIntoOne) {
    Play();
    struct MergeCase {
        int draw;
        std::uint16_t kind;
        std::uint32_t experience;
    };
    // Two boxes of level 1 merge in one of two ways. Draw 2 keeps the kind and gives the
    // experience of level 2; draw 1 turns the first box into kind 446.
    for (const MergeCase& c : {MergeCase{2, kMamulBox, game::ErekiExperienceOfLevel(2)},
                               MergeCase{1, kAnaguraMamulBox, 0}}) {
        SCOPED_TRACE(c.draw);
        const auto held = Held({Box(310, kMamulBox, 1, {7}), Box(311, kMamulBox), Known(312, 170)});
        Pelican(held);
        auto second = BytesAt(held[1]);
        Pass({c.draw});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Mem().Get(held[0] + ItemRecord::kKind), c.kind);
        EXPECT_EQ(Mem().Get(held[0] + ItemRecord::kKindStamp), c.kind);
        // The seal of the first box has to survive the merge, also when its kind changes.
        EXPECT_EQ(HeldSeals(310), (std::vector<std::uint8_t>{7}));
        if (c.kind == kMamulBox) {
            EXPECT_EQ(Mem().Get(held[0] + ItemRecord::kExperience), c.experience);
        }
        // The second box freed as it was, its held slot empty in the game.
        second[0] = 0xFF;
        second[1] = 0xFF;
        EXPECT_EQ(BytesAt(held[1]), second);
        // The slots are read one by one because the merge leaves a gap: slot 1 is zeroed and the
        // grass stays in slot 2. HeldAddresses stops at the first zero and would miss the grass.
        EXPECT_EQ(ItemValue(CharaRecord::kHeldItems[0]), held[0].Value());
        EXPECT_EQ(ItemValue(CharaRecord::kHeldItems[1]), 0u);
        EXPECT_EQ(ItemValue(CharaRecord::kHeldItems[2]), held[2].Value());
    }
}

TEST_F(ErekiSynthesis, BoxesMergeAfterTheExtraction) {
    Play();
    // Box, arrow, box: the arrow becomes a circuit before the box, the boxes meet.
    const auto held = Held({Box(310, kMamulBox, 1, {4}), Known(311, kWoodenArrow), Box(312, kMamulBox)});
    Pelican(held);
    // One draw is enough, since the extraction takes none. Seal 4 becomes circuit 610 in slot 0,
    // the emptied box moves to slot 1, and only then does it stand next to the box in slot 2. The
    // merged box stays in slot 1 with the experience of level 2.
    Pass({50});
    EXPECT_EQ(ItemValue(CharaRecord::kHeldItems[2]), 0u);
    EXPECT_EQ(Mem().Get(held[0] + ItemRecord::kKind), 610);
    EXPECT_EQ(Mem().Get(held[1] + ItemRecord::kKind), kMamulBox);
    EXPECT_EQ(Mem().Get(held[1] + ItemRecord::kExperience), game::ErekiExperienceOfLevel(2));
}

// ErekiDrop has no merging. The draw offered must still be there at the end, which shows that the
// pass never got as far as rolling for it.
TEST_F(ErekiDrop, KeepsEqualBoxes) {
    Play();
    Pelican(Held({Box(310, kMamulBox), Box(311, kMamulBox)}));
    EXPECT_TRUE(TableWrites(Pass({0})).empty());
    EXPECT_EQ(drawsLeft, 1u);
}

// Both boxes are equal in kind, but the second lies one record before the object table. Merging
// would free that record, so nothing in the table may change.
TEST_F(ErekiSynthesis, ForeignSecondBoxIsNotMerged) {
    Play();
    const GameAddress foreign(game.Record(0).Value() - game::ObjLayout::kSize);
    Mem().SetBytes(foreign, BytesAt(Box(311, kMamulBox).Address()));
    Pelican({Box(310, kMamulBox).Address(), foreign});
    EXPECT_TRUE(TableWrites(Pass({0})).empty());
}

// ---- Special synthesis and pop weights.

TEST_F(ErekiDrop, TableIsTheSharedRulesThenTheFumaStone) {
    for (const bool synthesis : {false, true}) {
        // Both classes must give the same table: the shared refill rules in their order, then one
        // more entry for the stone.
        const auto& table = synthesis ? Select<hacks::VeyraHackErekiSynthesis>().TokushuGouseiEntries()
                                      : Select<hacks::VeyraHackErekiDrop>().TokushuGouseiEntries();
        game::TokushuGouseiEntries shared;
        hacks::AppendGaugeRefillRules(shared);
        ASSERT_EQ(table.size(), shared.size() + 1);
        using Test = bool (*)(game::ConstObjView, const game::SynthesisArgs&);
        using Action = void (*)(game::ObjView, const game::SynthesisArgs&);
        for (std::size_t k = 0; k < table.size(); ++k) {
            EXPECT_EQ(table[k].flags, game::TokushuGouseiEntry::kInMonsters);
            EXPECT_EQ(table[k].ConditionCount(), 2u);
            // The stored functions are compared by address. target gives null when the stored type
            // is not exactly the one asked for, so Test and Action must match the signatures of
            // the rules.
            EXPECT_EQ(*table[k].conditions[0].test.target<Test>(), &game::IsErekiItem);
            EXPECT_EQ(*table[k].conditions[1].test.target<Test>(), &game::ItemKindInList);
        }
        for (std::size_t k = 0; k < shared.size(); ++k) {
            EXPECT_EQ(table[k].conditions[1].args.ToVector(), shared[k].conditions[1].args.ToVector());
            EXPECT_EQ(*table[k].action.target<Action>(), *shared[k].action.target<Action>());
        }
        EXPECT_EQ(table.back().conditions[1].args.ToVector(), (Kinds{kFumaStone}));
        EXPECT_EQ(*table.back().action.target<Action>(), &game::AddSealSlot);
    }
}

// The stone is used up: the box's seal capacity goes from 5 to 6 and the stone's record gets the
// free type 0xFFFF. No draws are scripted.
TEST_F(ErekiDrop, FumaStoneAddsASealSlot) {
    Play();
    const auto held = Held({Box(310, kMamulBox).Set(ItemRecord::kSealCapacity, 5), Known(311, kFumaStone)});
    Pelican(held);
    Pass();
    EXPECT_EQ(Mem().Get(held[0] + ItemRecord::kSealCapacity), 6u);
    EXPECT_EQ(Mem().U16(held[1]), 0xFFFFu);
}

TEST_F(ErekiSynthesis, PelicansOfLevelsOneToThreeWeighSix) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(15);
    // Each row is first floor, floor count, weight, family and level. The pelicans start with the
    // differing weights 2, 9 and 0, so a result of 6 for all three shows that the weight is set,
    // not added to or scaled.
    spec.monsters = {{1, 9, 2, kPelican, 1}, {1, 9, 9, kPelican, 2}, {1, 9, 0, kPelican, 3},
                     {1, 9, 1, kPelican, 4}, {1, 9, 1, 80, 1}};
    auto& hack = SelectIn<hacks::VeyraHackErekiSynthesis>(spec, 5);
    Run([&] { hack.SetMonsterPopControlData(); });
    const auto entry = [](std::uint16_t weight, std::uint16_t family, std::uint8_t level) {
        return hack::PopData{.firstFloor = 1, .floorCount = 9, .popNumber = weight, .id = family, .level = level};
    };
    // The whole table is compared, so the order and the floor ranges must hold as well. The level
    // 4 pelican and family 80 keep their weight of 1.
    EXPECT_EQ(hack.monsterPop.table, (hack::PopTable{entry(6, kPelican, 1), entry(6, kPelican, 2),
                                                     entry(6, kPelican, 3), entry(1, kPelican, 4), entry(1, 80, 1)}));
    EXPECT_TRUE(hack.monsterPop.enabled);
}

}  // namespace
