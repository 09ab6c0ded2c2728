// Ooikari's and OoikariEasy's monster hook against the simulated game, the
// class selected as the menu selects it: the family rows with their draws,
// the shopkeepers' held items, the common rules (1 HP, anger, extra speed,
// the mark), the final 1-HP rule, Easy's sealed counter and the families
// left alone. Drawn cases run the per-object pass alone, so that the draws
// of the driver's other hooks do not take the scripted ones; draw-free cases
// run the driver's whole tick.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "ooikari_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjField;

constexpr auto kAnger = CharaRecord::StatusCounterAt(442);
constexpr auto kSealed = CharaRecord::StatusCounterAt(400);
constexpr ObjField<std::uint8_t> kColour = CharaRecord::kByte497;
constexpr std::uint16_t kEnraged = 0xFFFF;
// A chance draw that none of the speed bands takes.
constexpr int kNo = 255;

class OoikariMonsters : public sim::OoikariTest {
protected:
    static constexpr std::uint32_t kGivenItem = 310;

    // The class on the floor, the floor turn counter at `turns`; an
    // inventory item is the snapshot's template of new held items.
    void Start(Variant variant, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        Play(variant, floor);
        game.Item(400).Kind(2).InInventory(0).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
        SetTurns(turns);
    }
    // An unmarked monster at full HP, speed 2.
    sim::CharaBuilder NewMonster(std::uint16_t family, std::uint16_t level, std::uint16_t maxHp = 20) {
        return PlaceMonster(family, level, maxHp, maxHp);
    }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        game.Item(kGivenItem).Kind(108);
        Mem().Set(game.Record(kRecord) + CharaRecord::kHeldItems[0], game.Record(kGivenItem).Value());
    }

    template <typename T>
    T At(ObjField<T> field) {
        return Mem().Get(game.Record(kRecord) + field);
    }
    std::string Name() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(kRecord) + CharaRecord::kName.Offset(), 30);
        return {bytes.begin(), std::find(bytes.begin(), bytes.end(), 0)};
    }
    struct Held {
        std::uint16_t kind = 0;
        std::int32_t number = 0;
        std::uint8_t flags = 0;
        bool operator==(const Held&) const = default;
        friend void PrintTo(const Held& h, std::ostream* os) {
            *os << "kind " << h.kind << " number " << h.number << " flags " << static_cast<int>(h.flags);
        }
    };
    Held HeldItem() {
        const game::GameAddress held{At(CharaRecord::kHeldItems[0])};
        if (held.IsZero()) return {};
        return {Mem().Get(held + ItemRecord::kKind), Mem().Get(held + ItemRecord::kNumber),
                Mem().Get(held + ItemRecord::kFlags)};
    }
    // HP, max HP, attack, defence, speed, experience as the game holds them.
    struct Status {
        std::uint16_t hp, maxHp, attack, defence, speed, exp;
        bool operator==(const Status&) const = default;
    };
    Status StatusNow() {
        return {At(CharaRecord::kHp),      At(CharaRecord::kMaxHp),     At(CharaRecord::kStrength),
                At(CharaRecord::kDefence), At(CharaRecord::kSpeeds[0]), At(CharaRecord::kExperienceGiven)};
    }
};

// Flags of a new held item as the game holds it: identified.
constexpr std::uint8_t kPlain = 0x01;
// The hack's own confinement staff, as its definition makes it.
constexpr std::uint8_t kCustomStaff = kPlain | game::ItemRecord::kFlagCorrosionProof;

// Level by level, r % 4 picks the held item of a shopkeeper holding
// nothing, its value drawn after it; the shopkeeper keeps its HP, gets the
// anger counter and 2 more speed.
TEST_F(OoikariMonsters, ShopkeeperHoldingNothingGetsAnItemByDraw) {
    struct Case {
        std::uint16_t level;
        std::vector<int> draws;
        Held held;
    };
    const Case cases[] = {
        {1, {0, 3}, {353, 11, kPlain}}, {1, {1, 2}, {392, 5, kPlain}}, {1, {2}, {225, 0, kPlain}},
        {1, {3}, {193, 0, kPlain}},     {2, {4, 3}, {379, 5, kCustomStaff}},  {2, {5}, {401, 0, kPlain}},
        {2, {6}, {219, 0, kPlain}},     {2, {7}, {204, 0, kPlain}},     {3, {0}, {594, 0, kPlain}},
        {3, {1, 1}, {388, 4, kPlain}},  {3, {2}, {219, 0, 0x40 | kPlain}}, {3, {3}, {405, 1, kPlain}},
    };
    const Status statuses[] = {{500, 500, 200, 50, 4, 9000}, {700, 700, 300, 70, 6, 18000}, {900, 900, 400, 90, 8, 30000}};
    for (const Variant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(variant) << " level " << c.level << " draw "
                                              << c.draws[0]);
            Start(variant);
            NewMonster(73, c.level);
            Pass(c.draws);
            EXPECT_EQ(drawsLeft, 0u);
            EXPECT_EQ(HeldItem(), c.held);
            EXPECT_EQ(StatusNow(), statuses[c.level - 1]);
            EXPECT_EQ(At(kAnger), kEnraged);
            EXPECT_EQ(Name(), "ケルナ+");
        }
    }
}

TEST_F(OoikariMonsters, ShopkeeperHoldingAnItemKeepsItWithoutDrawing) {
    for (const Variant variant : kVariants) {
        for (const std::uint16_t level : {1, 2, 3}) {
            Start(variant);
            NewMonster(73, level);
            GiveItem();
            Pass({0});
            EXPECT_EQ(drawsLeft, 1u);
            EXPECT_EQ(At(CharaRecord::kHeldItems[0]), game.Record(kGivenItem).Value());
            EXPECT_EQ(HeldItem().kind, 108);
            EXPECT_EQ(At(CharaRecord::kHp), static_cast<std::uint16_t>(300 + 200 * level));
            EXPECT_EQ(At(kAnger), kEnraged);
        }
    }
}

// Made from family 126's data (experience 4), a family-74 monster becomes
// the family-112 healer: through the driver's whole tick.
TEST_F(OoikariMonsters, Family74WithBorrowedDataBecomesTheHealer) {
    for (const Variant variant : kVariants) {
        Start(variant);
        NewMonster(74, 1).Set(CharaRecord::kExperienceGiven, 4);
        DriverTick();
        EXPECT_EQ(At(CharaRecord::kSpecies), 112);
        EXPECT_EQ(At(CharaRecord::kLevel), 4);
        EXPECT_EQ(Name(), "いやしけいかんべん+");
        EXPECT_EQ(At(kColour), 0xB0);
        EXPECT_EQ(StatusNow(), (Status{1, 1, 7, 5, 4, 4}));
        EXPECT_EQ(At(kAnger), kEnraged);

        // Any other experience: its own row.
        Start(variant);
        NewMonster(74, 1);
        DriverTick();
        EXPECT_EQ(At(CharaRecord::kSpecies), 74);
        EXPECT_EQ(StatusNow(), (Status{1, 1, 50, 40, 6, 5000}));
    }
}

// The rows by family, level and current floor; the one speed draw of
// floors 66 to 96 takes nothing.
TEST_F(OoikariMonsters, RowsByFamilyLevelAndFloor) {
    struct Case {
        std::uint16_t family, level, floor;
        std::vector<int> draws;
        Status status;
        std::uint8_t byte343 = 0;
        std::string name = "ケルナ+";
        std::uint8_t colour = 0;
    };
    const Case cases[] = {
        {78, 3, 89, {kNo}, {1, 1, 50, 25, 4, 7000}},
        {78, 3, 90, {kNo}, {1, 1, 95, 25, 6, 7000}, 0x04},
        {78, 2, 90, {kNo}, {1, 1, 32, 16, 4, 1200}},
        {80, 3, 89, {kNo}, {1, 1, 90, 10, 4, 5000}},
        {81, 3, 5, {31}, {1, 1, 60, 15, 4, 4000}},
        {81, 3, 5, {32}, {1, 1, 60, 15, 4, 2150}},
        {82, 3, 90, {64, kNo}, {1, 1, 100, 30, 6, 9999}},
        {82, 3, 89, {kNo}, {1, 1, 7, 5, 4, 9}},
        {107, 3, 5, {63}, {1, 1, 35, 10, 6, 1500}},
        {107, 3, 5, {64}, {1, 1, 35, 10, 5, 1500}},
        {109, 3, 89, {kNo}, {1, 1, 7, 5, 4, 9}},
        {109, 3, 90, {kNo}, {1, 1, 200, 18, 4, 3500}},
        {112, 1, 5, {}, {1, 1, 1, 5, 8, 1}, 0, "いやしお+", 0xB0},
        {112, 2, 5, {}, {1, 1, 2, 8, 8, 2}, 0, "いやしおいやん+", 0xB0},
        {112, 3, 5, {}, {1, 1, 3, 12, 8, 3}, 0, "ピンクのあくま+", 0xB0},
        {112, 4, 5, {}, {1, 1, 4, 15, 8, 4}, 0, "いやしけいかんべん+", 0xB0},
        {112, 5, 5, {}, {1, 1, 7, 5, 4, 9}, 0, "ケルナ+", 0xB0},
        {113, 3, 90, {127, kNo}, {1, 1, 70, 15, 4, 1500}, 0x02},
        {113, 3, 90, {128, kNo}, {1, 1, 7, 5, 4, 9}},
        {119, 3, 89, {kNo}, {1, 1, 40, 14, 6, 6000}},
        {119, 3, 90, {kNo}, {1, 1, 40, 14, 10, 6000}},
        {123, 4, 5, {}, {1, 1, 45, 18, 6, 500}},
        {132, 3, 5, {}, {1, 1, 110, 15, 4, 2080}},
        // No row: the common rules alone.
        {85, 1, 5, {}, {1, 1, 7, 5, 4, 9}},
    };
    for (const Variant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(variant) << " family " << c.family << " level "
                                              << c.level << " floor " << c.floor);
            Start(variant, c.floor);
            NewMonster(c.family, c.level);
            Pass(c.draws);
            EXPECT_EQ(drawsLeft, 0u);
            EXPECT_EQ(StatusNow(), c.status);
            EXPECT_EQ(At(CharaRecord::kMove2), c.byte343);
            EXPECT_EQ(Name(), c.name);
            EXPECT_EQ(At(kColour), c.colour);
            EXPECT_EQ(At(kAnger), kEnraged);
        }
    }
}

// A conversion writes its fields and nothing else: family 78 at level 3 on
// floor 90, byte for byte.
TEST_F(OoikariMonsters, ConversionWritesItsFieldsAlone) {
    for (const Variant variant : kVariants) {
        Start(variant, 90);
        NewMonster(78, 3).Set(CharaRecord::kMove2, 0x81);
        game::ObjRecordBuffer expected = ReadRecord();
        Pass({kNo});
        game::ObjView view(expected);
        const std::string name = "ケルナ+";
        std::copy(name.begin(), name.end(), view[CharaRecord::kName].begin());
        view.Set(CharaRecord::kMaxHp, 1);
        view.Set(CharaRecord::kHp, 1);
        view.Set(CharaRecord::kStrength, 95);
        view.Set(CharaRecord::kMaxStrength, 95);
        view.Set(CharaRecord::kDefence, 25);
        view.Set(CharaRecord::kExperienceGiven, 7000);
        for (std::size_t k = 0; k < 3; ++k) view.Set(CharaRecord::kSpeeds[k], 6);
        view.Set(CharaRecord::kMove2, 0x85);
        view.Set(kAnger, kEnraged);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// Family 109's held item becomes a staff: v = r % 4 + 2 drawn before the
// kind; its flags 0x44 ask for a settled random state, which leaves a staff
// plain. Easy also seals the monster for good. Holding nothing, nothing is
// drawn for it.
TEST_F(OoikariMonsters, Family109HoldingAnItemGetsADrawnStaff) {
    for (const Variant variant : kVariants) {
        Start(variant);
        NewMonster(109, 1);
        GiveItem();
        Pass({3, 13});
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(HeldItem(), (Held{377, 5, kPlain}));
        EXPECT_EQ(At(kSealed), variant == kEasy ? 0xFFFF : 0);

        Start(variant);
        NewMonster(109, 1);
        Pass({0});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(HeldItem(), Held{});
    }
}

// Family 97 holding nothing gets a seed on a chance of 1 in 256 (its value
// -200 is not kept: a seed has no number); holding something, nothing is
// drawn.
TEST_F(OoikariMonsters, Family97SeedByChance) {
    for (const Variant variant : kVariants) {
        for (const int draw : {0, 1}) {
            Start(variant);
            NewMonster(97, 1);
            Pass({draw});
            EXPECT_EQ(drawsLeft, 0u);
            EXPECT_EQ(HeldItem(), (draw == 0 ? Held{167, 0, kPlain} : Held{}));
            EXPECT_EQ(StatusNow(), (Status{1, 1, 500, 0, 8, 500}));
        }
        Start(variant);
        NewMonster(97, 1);
        GiveItem();
        Pass({0});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(HeldItem().kind, 108);
    }
}

// Extra speed: none for family 92, 2 below floor turn 2, else the chances
// of the floor bands in order, one draw each.
TEST_F(OoikariMonsters, ExtraSpeedByTurnAndFloor) {
    struct Case {
        std::uint16_t family, floor, turns;
        std::vector<int> draws;
        std::uint16_t speed;
        std::size_t left;
    };
    const Case cases[] = {
        {92, 98, 10, {0, 0}, 2, 2},
        {85, 98, 1, {0, 0}, 4, 2},
        {85, 98, 2, {63, 0}, 6, 1},
        {85, 98, 2, {64, 63, 0}, 6, 1},
        {85, 97, 2, {64, 64, 0}, 4, 1},
        {85, 96, 2, {64, 0}, 4, 1},
        {85, 66, 2, {63, 0}, 6, 1},
        {85, 65, 2, {31, 0}, 6, 1},
        {85, 65, 2, {32, 0}, 4, 1},
        {85, 41, 2, {31, 0}, 6, 1},
        {85, 40, 2, {0}, 4, 1},
    };
    for (const Variant variant : kVariants) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << static_cast<int>(variant) << " family " << c.family << " floor "
                                              << c.floor << " turn " << c.turns);
            Start(variant, c.floor, c.turns);
            NewMonster(c.family, 1);
            Pass(c.draws);
            EXPECT_EQ(drawsLeft, c.left);
            EXPECT_EQ(At(CharaRecord::kSpeeds[0]), c.speed);
            EXPECT_EQ(At(kAnger), kEnraged);
        }
    }
}

// A marked monster gets only the final rule: max HP 10 or more is cut to
// 1, 9 is kept, and nothing else is written.
TEST_F(OoikariMonsters, MarkedMonsterGetsOnlyTheFinalRule) {
    for (const Variant variant : kVariants) {
        for (const std::uint16_t maxHp : {9, 10}) {
            Start(variant, 98);
            PlaceMonster(85, 1, maxHp, maxHp, "ケルナ+");
            const game::ObjRecordBuffer before = ReadRecord();
            DriverTick();
            game::ObjRecordBuffer expected = before;
            if (maxHp == 10) {
                game::ObjView view(expected);
                view.Set(CharaRecord::kHp, 1);
                view.Set(CharaRecord::kMaxHp, 1);
            }
            EXPECT_EQ(ReadRecord(), expected) << "max HP " << maxHp;
        }
    }
}

// Easy alone holds the sealed counter of families 81 and 109 at 0xFFFF,
// marked or not.
TEST_F(OoikariMonsters, EasySealsFamilies81And109) {
    for (const Variant variant : kVariants) {
        for (const std::uint16_t family : {80, 81, 109, 110}) {
            Start(variant);
            PlaceMonster(family, 1, 1, 1, "ケルナ+").Set(kSealed, 3);
            DriverTick();
            const bool sealed = variant == kEasy && (family == 81 || family == 109);
            EXPECT_EQ(At(kSealed), sealed ? 0xFFFF : 3) << static_cast<int>(variant) << " family " << family;
        }
    }
}

// Families 72 and 133 are left alone, byte for byte, even at max HP 20.
TEST_F(OoikariMonsters, FamiliesOutsideTheRangeUntouched) {
    for (const Variant variant : kVariants) {
        for (const std::uint16_t family : {72, 133}) {
            Start(variant, 98);
            NewMonster(family, 1);
            const game::ObjRecordBuffer before = ReadRecord();
            DriverTick();
            EXPECT_EQ(ReadRecord(), before) << static_cast<int>(variant) << " family " << family;
        }
    }
}

}  // namespace
