// OverKillHard's special synthesis through the per-object pass with the hack
// current: its seal rows in a synthesis pot and with a synthesis monster, and
// the circuits that raise a weapon's or shield's number.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <span>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "hacks/limit/over_kill_hard.h"
#include "over_kill_synthesis_fixture.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using sim::SealState;

// The base's number and seals; whether the material was used up.
struct Outcome {
    std::int32_t number;
    SealState seals;
    bool used;
    bool operator==(const Outcome&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Outcome& o) {
    return out << "number " << o.number << ", " << o.seals << (o.used ? ", used" : ", kept");
}

using Container = sim::SynthesisContainer;

class OverKillHardSynthesisTest : public sim::OverKillSynthesisTestBase {
protected:
    static constexpr std::int32_t kNumber = 3;
    // A seal that the hack's item rules keep on weapons and shields alike.
    static constexpr std::uint8_t kBaseSeal = 40;

    struct Case {
        Container container;
        std::uint16_t base;
        std::uint16_t material;
        Outcome after;
    };

    void SetUp() override { PlayIn<hacks::VeyraHackOverKillHard>(15, 5); }

    // The base and the material synthesized in one pass.
    Outcome Synthesize(Container container, std::uint16_t base, std::uint16_t material) {
        const std::array<GameAddress, 2> items{PutBase(base, {kBaseSeal}), Put(kFirstItem + 1, material)};
        const bool used = SynthesizeIn(container, items);
        return {Mem().Get(items[0] + ItemRecord::kNumber), StateAt(items[0]), used};
    }
    void Expect(std::span<const Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (c.container == Container::kPot ? "pot: " : "monster: ") << c.base
                                            << " with " << c.material);
            EXPECT_EQ(Synthesize(c.container, c.base, c.material), c.after);
        }
    }
    // The base, of number 3, seen by the item rules already.
    GameAddress PutBase(std::uint16_t kind, std::initializer_list<std::uint8_t> seals) {
        const GameAddress base = Put(kFirstItem, kind);
        game.Item(kFirstItem).Seals(seals).Number(kNumber);
        return base;
    }
    static SealState Alone() { return {kCapacity, {kBaseSeal}}; }
    static Outcome Kept() { return {kNumber, Alone(), false}; }
    static Outcome Sealed(std::vector<std::uint8_t> added, std::int32_t number = kNumber) {
        std::vector<std::uint8_t> seals{kBaseSeal};
        seals.insert(seals.end(), added.begin(), added.end());
        return {number, {kCapacity, seals}, true};
    }
    // An effect bit of the item's seals.
    bool SealBit(GameAddress item, std::uint8_t id) {
        const std::uint32_t bit = id + 2u;
        return (Mem().U8(item + ItemRecord::kSealBits.Offset() + bit / 8) >> (bit % 8)) & 1u;
    }
};

constexpr std::uint16_t kSpear = 22;

// Rows 1 and 4 absorb their material without seals, rows 2, 3 and 5 add
// theirs, in pots and with monsters alike; row 1 never takes a shield.
TEST_F(OverKillHardSynthesisTest, WeaponRowsOfPotsAndMonsters) {
    const Outcome absorbed{kNumber, Alone(), true};
    const Case cases[] = {
        {Container::kPot, kWeapon, 26, absorbed},
        {Container::kPot, kWeapon, 20, absorbed},
        {Container::kPot, kWeapon, 25, Sealed({26})},
        {Container::kPot, kWeapon, kSpear, Sealed({25})},
        {Container::kPot, kWeapon, 23, Sealed({27})},
        {Container::kMonster, kWeapon, 26, absorbed},
        {Container::kMonster, kWeapon, 23, Sealed({27})},
        {Container::kPot, kShield, 26, Kept()},
        {Container::kPot, kShield, 72, Sealed({77})},
        {Container::kPot, kWeapon, 72, Kept()},
    };
    Expect(cases);
}

// Rows 7 to 27 name the synthesis monsters alone.
TEST_F(OverKillHardSynthesisTest, HeldOnlyRowsNotInAPot) {
    const Case cases[] = {
        {Container::kPot, kWeapon, 108, Kept()},
        {Container::kPot, kShield, 569, Kept()},
        {Container::kPot, kShield, 116, Kept()},
        {Container::kMonster, kWeapon, 108, Sealed({45, 45})},
        {Container::kMonster, kShield, 569, Sealed({84, 84, 84})},
        {Container::kMonster, kShield, 116, Sealed({36})},
        {Container::kMonster, kWeapon, 116, Kept()},
        {Container::kMonster, kShield, 132, Kept()},
        {Container::kMonster, kWeapon, 132, Sealed({3})},
    };
    Expect(cases);
}

// A circuit raises the number by one and adds its side's seal, if any.
TEST_F(OverKillHardSynthesisTest, CircuitsRaiseTheNumber) {
    const Case cases[] = {
        {Container::kMonster, kWeapon, 621, {kNumber + 1, Alone(), true}},
        {Container::kPot, kWeapon, 621, {kNumber + 1, Alone(), true}},
        {Container::kMonster, kShield, 621, Sealed({36}, kNumber + 1)},
        {Container::kPot, kWeapon, 629, Sealed({57}, kNumber + 1)},
        {Container::kPot, kShield, 629, Sealed({16}, kNumber + 1)},
        {Container::kPot, kShield, 626, Kept()},
    };
    Expect(cases);

    const GameAddress shield = PutBase(kShield, {kBaseSeal});
    PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(std::array{shield, Put(kFirstItem + 1, 621)});
    Pass();
    EXPECT_TRUE(SealBit(shield, 36));
}

// With every slot taken the number still rises; no seal is added.
TEST_F(OverKillHardSynthesisTest, FullWeaponStillGainsTheNumber) {
    const std::array items{PutBase(kWeapon, {40, 41, 42, 44}), Put(kFirstItem + 1, 614)};
    PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
    Pass();
    EXPECT_EQ(Mem().Get(items[0] + ItemRecord::kNumber), kNumber + 1);
    EXPECT_EQ(StateAt(items[0]), (SealState{kCapacity, {40, 41, 42, 44}}));
    EXPECT_TRUE(Freed(items[1]));
}

}  // namespace
