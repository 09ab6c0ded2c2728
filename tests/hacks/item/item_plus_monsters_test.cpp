// ItemPlus's and ItemPlusHard's monsters: the rows of both tables, the
// タベラレルー roll by floor, おてあげガッパ, パ王's held item, endless
// slowness, and the hero's slowness cap.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "item_plus_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// The same counter field serves monsters, read through Chara, and the hero, read by its byte
// offset.
constexpr auto kSlowCounter = CharaRecord::StatusCounterAt(418);

// Maximum HP, attack, defence, speed, experience.
struct Status {
    std::uint16_t maxHp;
    std::uint16_t attack;
    std::uint16_t defence;
    std::uint16_t speed;
    std::uint16_t exp;
};
// What PlaceMonster gives.
constexpr Status kPlaced{20, 7, 5, 2, 9};

class ItemPlusMonstersTest : public ItemPlusTest {
protected:
    // HP and attack are each checked in the current and the maximum field, so a row that raised
    // one without the other fails. Of the speeds, the first is compared.
    void ExpectStatus(const Status& s) {
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), s.maxHp);
        EXPECT_EQ(Chara(CharaRecord::kHp), s.maxHp);
        EXPECT_EQ(Chara(CharaRecord::kStrength), s.attack);
        EXPECT_EQ(Chara(CharaRecord::kMaxStrength), s.attack);
        EXPECT_EQ(Chara(CharaRecord::kDefence), s.defence);
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), s.speed);
        EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), s.exp);
    }
    // The routine words a monster of `id` gives the placed record in the modes.
    std::array<std::uint16_t, 14> RoutinesOf(game::ObjRecordBuffer placed, int id, std::vector<int> modes) {
        // The record was passed by value, so the view writes to this copy and the caller's record
        // stays as placed. The modes are applied in the order given, each on top of the last.
        const game::ObjView view(placed);
        for (const int mode : modes) game::ApplyMonsterToChara(view, id, static_cast<game::CharaChangeMode>(mode));
        return Routines(view);
    }
    static std::array<std::uint16_t, 14> Routines(game::ConstObjView record) {
        std::array<std::uint16_t, 14> words{};
        for (std::size_t k = 0; k < words.size(); ++k) words[k] = record[CharaRecord::kRoutineWords[k]];
        return words;
    }
};

TEST_F(ItemPlusMonstersTest, EachHackSetsItsOwnRowByLevel) {
    struct Case {
        Variant variant;
        std::uint16_t species;
        std::uint16_t level;
        Status status;
        std::string name;
        // Compared with kMove1, and byte343 with kMove2. Cases that leave them out expect 0.
        std::uint8_t byte342 = 0;
        std::uint8_t byte343 = 0;
    };
    // A case with kPlaced has no status row for that species and level in that hack, yet other
    // parts of the rule may still apply: species 76 at level 3 under ItemPlus keeps its 20 HP
    // while byte343 becomes 0x01. "ケルナ+" is the placed monster's name with just the mark added.
    const Case cases[] = {
        {Variant::kItemPlus, 73, 2, {700, 300, 70, 2, 10000}, "ケルナ+"},
        {Variant::kHard, 73, 2, {700, 300, 70, 6, 20000}, "ケルナ+"},
        {Variant::kItemPlus, 76, 1, {15, 0, 8, 2, 10}, "ケルナ+", 0, 0x01},
        {Variant::kItemPlus, 76, 3, kPlaced, "ケルナ+", 0, 0x01},
        {Variant::kHard, 76, 3, {100, 0, 20, 2, 300}, "ケルナ+", 0, 0x01},
        {Variant::kItemPlus, 79, 1, kPlaced, "ケルナ+"},
        {Variant::kHard, 79, 1, {53, 22, 10, 2, 58}, "ケルナ+"},
        {Variant::kItemPlus, 90, 1, kPlaced, "妖怪にぎり見習い+"},
        {Variant::kHard, 90, 4, {120, 55, 15, 2, 1600}, "妖怪にぎり元締め+"},
        {Variant::kItemPlus, 94, 2, {62, 38, 15, 2, 170}, "火炎入道2+", 0x10},
        {Variant::kHard, 94, 5, {82, 58, 20, 2, 300}, "火炎入道3+", 0x10},
        {Variant::kItemPlus, 100, 3, {150, 60, 15, 2, 2450}, "大将アリ+", 0x02},
        {Variant::kHard, 106, 2, {85, 40, 5, 2, 135}, "げきとついのしし+", 0, 0x01},
        {Variant::kItemPlus, 116, 2, kPlaced, "ケルナ+", 0x08},
        {Variant::kHard, 123, 4, {120, 30, 23, 4, 500}, "ケルナ+", 0, 0x01},
        {Variant::kHard, 132, 2, {150, 40, 100, 2, 700}, "ケルナ+"},
        // A species of neither table is only marked.
        {Variant::kHard, 91, 2, kPlaced, "ケルナ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " species " << c.species << " level "
                                        << c.level);
        PlayOn(c.variant, 30);
        // Placed after PlayOn has made its own tick, so the tick below is the first to meet this
        // monster and treats it as new.
        PlaceNewMonster(c.species, c.level);
        DriverTick();
        ExpectStatus(c.status);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Chara(CharaRecord::kMove1), c.byte342);
        EXPECT_EQ(Chara(CharaRecord::kMove2), c.byte343);
        EXPECT_EQ(drawsLeft, 0u);
    }
}

TEST_F(ItemPlusMonstersTest, TheThievesRoutineChangesOnAllButTheLastDraw) {
    // The draws stand on both sides of the limit: 254 writes 2358 to the routine word, 255 leaves
    // the 7 set beforehand. The status row is applied either way.
    for (const int draw : {254, 255}) {
        SCOPED_TRACE(draw);
        PlayOn(Variant::kItemPlus, 30);
        PlaceNewMonster(83, 2).Set(CharaRecord::kRoutineWords[11], 7);
        DriverTick({draw});
        EXPECT_EQ(Chara(CharaRecord::kRoutineWords[11]), draw == 254 ? 2358 : 7);
        ExpectStatus({60, 0, 10, 2, 78});
    }
}

TEST_F(ItemPlusMonstersTest, LevelOneMonstersMayBecomeTaberareruOnTwoFloors) {
    struct Case {
        Variant variant;
        std::uint16_t species;
        std::uint16_t floor;
        int draw;
        // Whether the monster turns into タベラレルー.
        bool becomes;
        // The status when not, and whether a draw was made.
        Status otherwise;
        bool drawn;
    };
    const Status shioiyan{12, 6, 5, 2, 8};
    // The roll succeeds below 16, so 15 turns the monster and 16 does not. Floors limit it:
    // species 112 rolls on 3 and 4 but not on 2 or 5, and species 88 rolls on 1 and 2 under
    // ItemPlus but not on 2 under Hard. Without a success the monster gets its ordinary row, or
    // stays as placed where there is none.
    const Case cases[] = {
        {Variant::kItemPlus, 112, 2, 0, false, shioiyan, false},
        {Variant::kItemPlus, 112, 3, 15, true, {}, true},
        {Variant::kItemPlus, 112, 3, 16, false, shioiyan, true},
        {Variant::kItemPlus, 112, 4, 15, true, {}, true},
        {Variant::kItemPlus, 112, 5, 0, false, shioiyan, false},
        {Variant::kItemPlus, 88, 1, 15, true, {}, true},
        {Variant::kItemPlus, 88, 2, 15, true, {}, true},
        {Variant::kItemPlus, 88, 3, 0, false, kPlaced, false},
        {Variant::kHard, 88, 1, 15, true, {}, true},
        {Variant::kHard, 88, 2, 0, false, kPlaced, false},
        {Variant::kHard, 78, 6, 15, true, {}, true},
        {Variant::kHard, 78, 6, 16, false, kPlaced, true},
        {Variant::kItemPlus, 78, 6, 16, false, {23, 11, 5, 2, 20}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " species " << c.species << " floor "
                                        << c.floor << " draw " << c.draw);
        PlayOn(c.variant, c.floor);
        // The record is saved before the tick because the expected routine words are worked out
        // from the state the hack started with.
        const game::ObjRecordBuffer placed = [&] {
            // Values other than 0 and 141 are set first, so that clearing kMove2 and writing
            // kByte497 can be told from leaving them alone.
            PlaceNewMonster(c.species, 1).Set(CharaRecord::kMove2, 0x21).Set(CharaRecord::kByte497, 3);
            return ReadRecord();
        }();
        DriverTick({c.draw});
        // One draw is queued for each case. It is still there when the floor rules out the roll,
        // which shows that no random number is spent on other floors.
        EXPECT_EQ(drawsLeft, c.drawn ? 0u : 1u);
        if (!c.becomes) {
            ExpectStatus(c.otherwise);
            EXPECT_EQ(Name(), "ケルナ+");
            EXPECT_EQ(Chara(CharaRecord::kMove2), 0x21);
            continue;
        }
        ExpectStatus({6, 1, 0, 2, 1});
        EXPECT_EQ(Name(), "タベラレルー+");
        EXPECT_EQ(Chara(CharaRecord::kMove1), 0x40);
        EXPECT_EQ(Chara(CharaRecord::kMove2), 0);
        EXPECT_EQ(Chara(CharaRecord::kByte497), 141);
        const game::ObjRecordBuffer after = ReadRecord();
        // The expected words come from applying monster 222 to the saved record in modes 2, 3 and
        // 13, so the test needs no list of routine numbers.
        EXPECT_EQ(Routines(game::ConstObjView(after)), RoutinesOf(placed, 222, {2, 3, 13}));
    }
}

TEST_F(ItemPlusMonstersTest, HardsIdleKappaTurnsIntoOteageGappaBelowThirtyTwo) {
    for (const int draw : {31, 32}) {
        SCOPED_TRACE(draw);
        PlayOn(Variant::kHard, 30);
        const game::ObjRecordBuffer placed = [&] {
            PlaceNewMonster(107, 3).Set(CharaRecord::kByte497, 3);
            return ReadRecord();
        }();
        DriverTick({draw});
        const bool becomes = draw == 31;
        // A failed roll does not leave the monster as placed: at 32 it takes Hard's own row for
        // species 107, at 31 the stronger one.
        ExpectStatus(becomes ? Status{120, 55, 10, 2, 3000} : Status{120, 35, 10, 2, 1500});
        EXPECT_EQ(Name(), becomes ? "おてあげガッパ+" : "ケルナ+");
        EXPECT_EQ(Chara(CharaRecord::kByte497), becomes ? 160 : 3);
        const game::ObjRecordBuffer after = ReadRecord();
        // Here mode 10 is applied as well, after the three used for タベラレルー. Without the change the
        // routine words must equal those saved before the tick.
        EXPECT_EQ(Routines(game::ConstObjView(after)),
                  becomes ? RoutinesOf(placed, 338, {2, 3, 13, 10}) : Routines(game::ConstObjView(placed)));
    }
    // ItemPlus leaves the kappa alone.
    PlayOn(Variant::kItemPlus, 30);
    PlaceNewMonster(107, 3);
    // A draw of 0 would pass Hard's roll. Under ItemPlus it stays in the queue, so the roll is not
    // even made.
    DriverTick({0});
    ExpectStatus(kPlaced);
    EXPECT_EQ(drawsLeft, 1u);
}

TEST_F(ItemPlusMonstersTest, HardsPaouStampsItsHeldItemWhenItIsARecordOfTheTable) {
    struct Case {
        Variant variant;
        std::uint16_t level;
        bool stamped;
    };
    // Hard stamps the held item at levels 1 and 3 but not at 4, and ItemPlus does not at level 1.
    const Case cases[] = {{Variant::kHard, 1, true}, {Variant::kHard, 3, true}, {Variant::kHard, 4, false},
                          {Variant::kItemPlus, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " level " << c.level);
        PlayOn(c.variant, 30);
        PlaceNewMonster(109, c.level);
        // A new sword after the monster in the pass: stamped first, it is no new item.
        game.Item(kHeld).Kind(13).Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0)
            .Set(ItemRecord::kSealCapacity, 3);
        GiveHeldAt(game.Record(kHeld));
        DriverTick();
        // Kind 13 starts with capacity 3, and the rule for new items raises it to 5. A stamp from
        // the monster comes first and makes the sword count as already met, so 3 remains.
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity, kHeld), c.stamped ? 3 : 5);
        // The stamp is 13 in both outcomes, set through the monster or by the item's own pass, so
        // the capacity is what tells them apart.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp, kHeld), 13);
        EXPECT_EQ(Name(), "ケルナ+");
    }
    // An address inside a record is not followed.
    PlayOn(Variant::kHard, 30);
    PlaceNewMonster(109, 1);
    // Four bytes past the start of a record lies within the table but is not the start of an item.
    // The 512 bytes from there must not change, while the monster still receives its level 1 row.
    const game::GameAddress inside = game.Record(kHeld) + 4;
    GiveHeldAt(inside);
    const std::vector<std::uint8_t> before = Mem().Bytes(inside, 512);
    DriverTick();
    EXPECT_EQ(Mem().Bytes(inside, 512), before);
    ExpectStatus({55, 30, 12, 2, 47});
}

TEST_F(ItemPlusMonstersTest, EndlessSlownessOnAMarkedMonsterIsCutAndNothingElse) {
    PlayOn(Variant::kHard, 30);
    // The name already ends in "+", so the monster counts as met before and its row is not
    // applied: the status stays kPlaced. Cutting the slowness does not depend on the monster being
    // new.
    PlaceMonster(73, 1, 20, 20, "ケルナ+").Set(kSlowCounter, 0xFFFF);
    DriverTick();
    ExpectStatus(kPlaced);
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_EQ(Chara(kSlowCounter), 100);
    // A counting slowness stays.
    PlaceMonster(73, 1, 20, 20, "ケルナ+").Set(kSlowCounter, 0xFFFE);
    DriverTick();
    // 0xFFFE is far above 100 and still stays, so the rule matches the exact value 0xFFFF and is
    // not a cap like the hero's.
    EXPECT_EQ(Chara(kSlowCounter), 0xFFFE);
}

TEST_F(ItemPlusMonstersTest, TheHerosSlownessLastsFiveTurnsAtMost) {
    struct Case {
        std::uint16_t counter;
        std::uint16_t becomes;
    };
    // For the hero the rule is a cap: 4 and 5 stay, 6 and the endless 0xFFFF both become 5.
    for (const Case c : {Case{4, 4}, Case{5, 5}, Case{6, 5}, Case{0xFFFF, 5}}) {
        SCOPED_TRACE(c.counter);
        PlayOn(Variant::kHard, 30);
        // Set after PlayOn, whose own tick would otherwise have cut the counter before the tick
        // being tested.
        SetHeroU16(kSlowCounter.Offset(), c.counter);
        DriverTick();
        EXPECT_EQ(HeroU16(kSlowCounter.Offset()), c.becomes);
    }
}

}  // namespace
}  // namespace sim
