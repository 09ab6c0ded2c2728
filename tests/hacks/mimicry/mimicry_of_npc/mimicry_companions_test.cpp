// The companion hacks on a type-16 floor through the menu's selection and
// the driver: the hero's hit points by character, Heizi's gitan, Kihachi's
// morning star and its heal, the sealed axe and the starting items.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "hack/hack_factory.h"
#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc.h"
#include "hacks/monster/inventory_room.h"
#include "support/hero_inventory.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint32_t kHero = game::ObjTable::kHeroRecord;
constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;

class MimicryCompanionsTest : public MonsterHackTest {
protected:
    MimicryCompanionsTest() : MonsterHackTest(kUraHakuja, 5) {}

    // The hack selected as the menu selects it on `floor`, the floor turn
    // counter at `turns`, after the driver's tick that starts the floor.
    hack::VeyraHack& Play(const hack::HackFactory& factory, std::uint16_t floor = 5, std::uint16_t turns = 10) {
        UseDungeon(DeepDungeonSpec(kUraHakuja));
        Dungeon().Enter(floor);
        SetTurns(turns);
        Tick();
        hack::VeyraHack& hack = Select(factory);
        DriverTick();
        return hack;
    }
    template <class Hack>
    Hack& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) {
        return static_cast<Hack&>(Play(hack::MakeFactory<Hack>(), floor, turns));
    }

    template <typename T>
    T Hero(game::ObjField<T> field) {
        return HeroField(game, field);
    }
    template <typename T>
    void SetHero(game::ObjField<T> field, std::int64_t value) {
        SetHeroField(game, field, value);
    }
    std::uint8_t BlessCurse(std::uint32_t index = kRecord) {
        return ItemValue(ItemRecord::kFlags, index) & (kCursed | kBlessed);
    }
};

// Maximum HP follows the character's curve on a new turn, HP comes down to
// it, and the character's bits join the hero's +343; nothing between turns.
TEST_F(MimicryCompanionsTest, HeroHitPointsAndBitsByCharacterOnANewTurn) {
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint16_t level;
        std::uint16_t hp;
        std::uint16_t maxHp;
        std::uint16_t expectedMaxHp;
        std::uint16_t expectedHp;
        std::uint8_t bits;
    };
    const Case cases[] = {
        {"Minamo 20 + 5L", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 10, 80, 80, 70, 70, 0x00},
        {"Zinpachi 40 + 5L, HP below it", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiEasy>(), 1, 20, 30, 45,
         20, 0x00},
        {"Kihachi 25 + 5L", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiHard>(), 3, 50, 50, 40, 40, 0x01},
        {"Heizi 30 + 5L", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 2, 60, 60, 40, 40, 0x05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory);
        SetHero(game::LowByte(CharaRecord::kLevel), c.level);
        SetHero(CharaRecord::kHp, c.hp);
        SetHero(CharaRecord::kMaxHp, c.maxHp);
        SetHero(CharaRecord::kFullness, 100);
        SetHero(CharaRecord::kMaxFullness, 100);
        SetHero(CharaRecord::kMove2, 0x10);
        DriverTick();
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.maxHp) << "no new turn";
        NewTurn(11);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.expectedMaxHp);
        EXPECT_EQ(Hero(CharaRecord::kHp), c.expectedHp);
        EXPECT_EQ(Hero(CharaRecord::kMove2), 0x10 | c.bits);
    }
}

// Half of the thrown items lying on the floor as it starts become blessed
// gitan piles of 127-1115; later, or with the draw failing, they stay.
TEST_F(MimicryCompanionsTest, HeiziTurnsThrownItemsAtTheFloorStartIntoBlessedGitan) {
    struct Case {
        const char* what;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t number;
    };
    const Case cases[] = {
        {"the draw below 128", 1, {127, 988}, 566, 1115},
        {"the least pile", 1, {0, 0}, 566, 127},
        {"the draw at 128", 1, {128}, 129, 5},
        {"after the floor start, no draw", 5, {}, 129, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play<hacks::VeyraHackMimicryOfHeiziHard>(5, c.turns);
        PlaceItem(129, 5, kCursed);
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        EXPECT_EQ(BlessCurse(), c.kind == 566 ? kBlessed : kCursed);
    }
}

// Rules of new items by character, each keeping the item from the base's
// conversion; the favourite bracelet's durability and the starting shield's
// base strength on items already seen.
TEST_F(MimicryCompanionsTest, ItemRulesByCharacter) {
    struct Case {
        const char* what;
        hack::HackFactory factory;
        std::uint16_t kind;
        bool known;
        std::vector<int> draws;
        std::uint16_t expectedKind;
        std::uint8_t expectedFlags;
    };
    const Case cases[] = {
        {"Minamo's 会心の腕輪", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 84, false, {}, 97, kCursed},
        {"Minamo's ちからの種, draw 84", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamoHard>(), 172, false, {84},
         159, kCursed},
        {"Minamo's ちからの種, draw 85", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 172, false, {85}, 172,
         kCursed},
        {"Zinpachi's 命の草", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiHard>(), 163, false, {}, 172,
         kBlessed},
        {"Zinpachi's 痛恨の腕輪", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachiEasy>(), 85, false, {}, 88,
         kCursed},
        {"Kihachi's おにぎり", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiEasy>(), 147, false, {}, 149,
         kCursed},
        {"Kihachi's 胃縮小の種", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachi>(), 165, false, {}, 164,
         kBlessed},
        {"Heizi's gitan", hack::MakeFactory<hacks::VeyraHackMimicryOfHeiziEasy>(), 566, false, {}, 566, kBlessed},
        {"Heizi's 会心の腕輪", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 84, false, {}, 95, kCursed},
        {"a seen gitan", hack::MakeFactory<hacks::VeyraHackMimicryOfHeizi>(), 566, true, {}, 566, kCursed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(c.factory, 5, 10);
        if (c.known) {
            PlaceKnownItem(c.kind, 5).Set(ItemRecord::kFlags, kCursed);
        } else {
            PlaceItem(c.kind, 5, kCursed);
        }
        DriverTick(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.expectedKind);
        EXPECT_EQ(BlessCurse(), c.expectedFlags);
    }

    struct Seen {
        const char* what;
        hack::HackFactory factory;
        std::uint16_t kind;
        game::ObjField<std::uint16_t> field;
        std::uint16_t before;
        std::uint16_t after;
    };
    const Seen seen[] = {
        {"Minamo's worn bracelet", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 97,
         ItemRecord::kDurability, 20, 60},
        {"a bracelet with more left", hack::MakeFactory<hacks::VeyraHackMimicryOfMinamo>(), 97,
         ItemRecord::kDurability, 21, 21},
        {"Kihachi's shield", hack::MakeFactory<hacks::VeyraHackMimicryOfKihachiHard>(), 48,
         ItemRecord::kBaseStrength, 5, 8},
        {"Heizi's shield", hack::MakeFactory<hacks::VeyraHackMimicryOfHeiziEasy>(), 48, ItemRecord::kBaseStrength,
         5, 9},
        {"Zinpachi's shield", hack::MakeFactory<hacks::VeyraHackMimicryOfZinpachi>(), 56,
         ItemRecord::kBaseStrength, 12, 11},
    };
    for (const Seen& c : seen) {
        SCOPED_TRACE(c.what);
        Play(c.factory, 5, 10);
        PlaceKnownItem(c.kind).Set(c.field, c.before);
        DriverTick();
        EXPECT_EQ(ItemValue(c.field), c.after);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
    }
}

}  // namespace
}  // namespace sim
