// The defeat-and-take hacks' monsters: the drops and status blocks of a
// floor start, the species rules of each hack, HP doubling and the deep-floor
// boost, TaoshiteUbae2's held equipment and the weighted weapon and shield
// tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/util/random.h"
#include "support/status_in_game.h"
#include "taoshite_ubae_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Rec = game::MonsterStatusRecord;

// The tests compare the status records that the game holds after the hooks ran with pristine ones,
// which serve as the starting point for expected values. A floor start is checked on the records
// themselves, while the rules for single monsters are checked on a placed monster's own record
// after one driver tick.
template <std::uint8_t kType>
class TaoshiteMonstersTestOn : public TaoshiteUbaeTest<kType> {
protected:
    game::MonsterStatusBuffer InGame(int type) { return StatusRecordInGame(this->game, game::Monster(type)); }
    static std::uint16_t Word(const game::MonsterStatusBuffer& record, game::StatusWord word) {
        // Status words are stored low byte first: the bytes 0x36 and 0x02 read as 566.
        return static_cast<std::uint16_t>(record[word.Offset()] | record[word.Offset() + 1] << 8);
    }
    static game::MonsterStatusBuffer Pristine(int type) { return PristineStatus(game::Monster(type)).statusRecord; }
    static game::MonsterStatusAll PristineOf(std::uint16_t species, std::uint16_t level) {
        return PristineStatus(game::Monster(species, level));
    }
};
using TaoshiteMonstersTest = TaoshiteMonstersTestOn<15>;
using TaoshiteUraMonstersTest = TaoshiteMonstersTestOn<16>;

// ---- Floor start.

TEST_F(TaoshiteMonstersTest, DropsByHackWithTheGeneralRateOfTheFloor) {
    struct Case {
        Variant variant;
        std::uint16_t floor;
        int type;
        // No value: the drop the game held.
        std::optional<std::pair<std::uint16_t, std::uint8_t>> drop;
    };
    // The rate for type 175 falls from 140 to 114 between floors 79 and 80 under TaoshiteUbae but
    // is still 140 on floor 80 under TaoshiteUbae2. Item 0 appears with these general rates, while
    // the other rows have an item and rate of their own.
    const Case cases[] = {
        {Variant::kUbae, 79, 175, {{0, 140}}},      {Variant::kUbae, 80, 175, {{0, 114}}},
        {Variant::kUbae, 80, 314, {{0, 114}}},      {Variant::kUbae2, 80, 175, {{0, 140}}},
        {Variant::kUbae, 80, 280, {{22, 127}}},     {Variant::kUbae2, 80, 280, {{0, 140}}},
        {Variant::kUbae, 30, 169, {{47, 153}}},     {Variant::kUbae2, 30, 169, {{50, 178}}},
        {Variant::kUbae, 30, 191, {{566, 127}}},    {Variant::kUbae2, 30, 191, std::nullopt},
        {Variant::kUbae, 30, 190, {{0, 140}}},      {Variant::kUbae2, 30, 190, std::nullopt},
        {Variant::kUbae, 30, 264, {{377, 38}}},     {Variant::kUbae2, 30, 259, {{357, 37}}},
        {Variant::kUbae2, 30, 178, {{595, 106}}},   {Variant::kUbae, 30, 203, {{38, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "variant " << int(c.variant) << " floor " << c.floor << " type " << c.type);
        SelectVariant(c.variant, c.floor - 1);
        // Read before the floor starts, because the cases without a drop expect exactly these
        // values to survive it.
        const game::MonsterStatusBuffer before = InGame(c.type);
        StartFloor(c.floor);
        const game::MonsterStatusBuffer held = InGame(c.type);
        const auto [item, rate] = c.drop.value_or(
            std::pair<std::uint16_t, std::uint8_t>{Word(before, Rec::kDropItem), before[Rec::kDropRate.Offset()]});
        EXPECT_EQ(Word(held, Rec::kDropItem), item);
        EXPECT_EQ(held[Rec::kDropRate.Offset()], rate);
    }
}

TEST_F(TaoshiteMonstersTest, StatusBlocksOfAFloorStart) {
    for (const Variant variant : {Variant::kUbae, Variant::kUbae2}) {
        SCOPED_TRACE(int(variant));
        SelectVariant(variant, 29);
        StartFloor(30);
        const bool second = variant == Variant::kUbae2;
        // Both hacks give these two types the first routine of type 200, so the expectation does
        // not depend on the variant.
        for (const int type : {203, 204}) {
            EXPECT_EQ(Word(InGame(type), Rec::kRoutine0), Word(Pristine(200), Rec::kRoutine0)) << type;
        }
        // The guard dog's プルン entry: 295's block that never sleeps.
        game::MonsterStatusBuffer purun = second ? Pristine(295) : Pristine(344);
        // Only TaoshiteUbae2 replaces the block of type 344; under TaoshiteUbae the entry must
        // equal its own pristine block.
        if (second) {
            purun[Rec::kSleep.Offset()] = 0xFF;
            purun[Rec::kWake46.Offset()] = 0xFF;
            purun[Rec::kWake47.Offset()] = 0xFF;
            purun[Rec::kDropRate.Offset()] = Pristine(295)[Rec::kDropRate.Offset()];
        }
        // The whole record is compared, so a byte changed by accident anywhere in it shows up.
        EXPECT_EQ(InGame(344), purun);
        const game::MonsterStatusBuffer keeper = InGame(179);
        const game::MonsterStatusBuffer chief = Pristine(360);
        // Under TaoshiteUbae2 routine 6 is a fixed word, whereas routines 8 and 16 are copied from
        // type 360.
        EXPECT_EQ(Word(keeper, Rec::kRoutine6), second ? 0x0A03 : Word(Pristine(179), Rec::kRoutine6));
        EXPECT_EQ(Word(keeper, Rec::kRoutine8), Word(second ? chief : Pristine(179), Rec::kRoutine8));
        EXPECT_EQ(Word(keeper, Rec::kRoutine16), Word(second ? chief : Pristine(179), Rec::kRoutine16));
        const game::MonsterStatusBuffer kappa = InGame(254);
        EXPECT_EQ(Word(kappa, Rec::kRoutine14), Word(second ? Pristine(334) : Pristine(254), Rec::kRoutine14));
        // Type 254 borrows from two monsters at once, its routine 14 from 334 and its maximum HP
        // from 277.
        EXPECT_EQ(Word(kappa, Rec::kMaxHp), Word(second ? Pristine(277) : Pristine(254), Rec::kMaxHp));
        EXPECT_EQ(Word(InGame(338), Rec::kRoutine14), Word(second ? Pristine(171) : Pristine(338), Rec::kRoutine14));
    }
}

// ---- Species rules.

struct RuleCase {
    const char* what;
    std::uint16_t species;
    std::uint16_t level;
    // Handed out in order, so the first value decides the first question a rule asks. A rule that
    // asks in another order needs its cases rewritten.
    std::vector<int> draws;
    // 0: the held item 150 as it was, or none.
    std::uint16_t heldKind;
    // Not checked where the held-item writer draws them.
    std::optional<std::int32_t> heldNumber = std::nullopt;
    // Compared after masking with 0x44: 0x04 marks a cursed item and 0x40 a blessed one.
    std::optional<std::uint8_t> heldFlags = std::nullopt;
    // Whether the monster already has an item when the rule meets it. This decides what a case
    // with no new item expects to find afterwards.
    bool holding = true;
};

// RunCase checks what a monster carries and ShownAfterTick the values it shows. Both select the
// hack afresh and place a new monster, so a case does not build on the one before it.
class TaoshiteRulesTest : public TaoshiteMonstersTest {
protected:
    // The case's monster, new on floor 30, through one tick of the driver.
    void RunCase(Variant variant, const RuleCase& c) {
        SCOPED_TRACE(c.what);
        PlayOn(variant, 30);
        PlaceNewMonster(c.species, c.level);
        // The item is given after the monster is placed, since GiveHeldItem reads the species back
        // from the monster's record.
        if (c.holding) GiveHeldItem(150, 2);
        DriverTick(c.draws);
        const std::uint16_t kind = Held(ItemRecord::kKind);
        // A rule that gives nothing must leave things alone: the item 150 stays if there was one,
        // and otherwise the hand stays empty. Number and flags are not looked at in that case.
        if (c.heldKind == 0) {
            EXPECT_EQ(kind, c.holding ? 150 : 0);
            return;
        }
        EXPECT_EQ(kind, c.heldKind);
        if (c.heldNumber) {
            EXPECT_EQ(Held(ItemRecord::kNumber), *c.heldNumber);
        }
        if (c.heldFlags) {
            EXPECT_EQ(Held(ItemRecord::kFlags) & 0x44, *c.heldFlags);
        }
    }
    // The values the monster shows after a tick of the driver on `floor`.
    struct Shown {
        std::uint16_t maxHp, attack, attack2, defence, speed;
        bool operator==(const Shown&) const = default;
    };
    Shown ShownAfterTick(Variant variant, std::uint16_t floor, std::uint16_t species, std::uint16_t level,
                         std::uint16_t experience = 9) {
        // The monster remains in its record after the return, so a test can go on to read its
        // name, species or level.
        PlayOn(variant, floor);
        PlaceNewMonster(species, level, experience);
        DriverTick();
        return {Chara(CharaRecord::kMaxHp), Chara(CharaRecord::kStrength), Chara(CharaRecord::kAttack2),
                Chara(CharaRecord::kDefence), Chara(CharaRecord::kSpeeds[0])};
    }
    // Picks the same five values from an expected status, so that both sides compare as one Shown.
    static Shown Of(const game::MonsterStatusAll& s) {
        return {s.Status()[Rec::kMaxHp], s.Status()[Rec::kAttack], s.Status()[Rec::kAttack2], s.Status()[Rec::kDefence],
                static_cast<std::uint16_t>(s.GetSpeed())};
    }
};

TEST_F(TaoshiteRulesTest, TaoshiteUbaesCarriedItems) {
    // Many cases sit on either side of a limit. Shopkeeper 1 gets the switch on 49 and the pot on
    // 50, and the pot's number is 3 plus the next draw, so 3 gives 6. Species 115 gets nothing on
    // 34 but a shield on 35; then 24 curses it while 25 does not, and a last draw of 49 gives +1
    // where 50 gives +0.
    const RuleCase cases[] = {
        {"shopkeeper 1 switch", 73, 1, {49}, 595, 0, 0, false},
        {"shopkeeper 1 pot", 73, 1, {50, 3}, 388, 6, 0, false},
        {"shopkeeper 2 switch", 73, 2, {9}, 595, 0, 0},
        {"shopkeeper 2 blessing pot", 73, 2, {10, 45, 1}, 401, 3, 0},
        {"shopkeeper 2 synthesis pot", 73, 2, {10, 44, 0}, 397, 2, 0},
        {"shopkeeper 3", 73, 3, {}, 567, 0, 0},
        {"guard dog seed", 74, 1, {30000, 29999}, 167, 0},
        {"guard dog box", 74, 1, {60001, 30001}, 414, 0, 0},
        {"guard dog nothing", 74, 1, {29999}, 0},
        {"thief guard holding nothing", 75, 1, {30, 30}, 0, {}, {}, false},
        {"thief guard bracelet", 75, 1, {64, 30}, 99, 0},
        {"schubel", 79, 1, {45}, 198, 0},
        {"archer", 85, 1, {5}, 129, 15},
        {"ototo cursed", 115, 1, {35, 24}, 66, -1, 0x04},
        {"ototo plus 1", 115, 1, {49, 25, 49}, 66, 1, 0},
        {"ototo plus 0", 115, 1, {49, 255, 50}, 66, 0, 0},
        {"ototo nothing", 115, 1, {34}, 0},
        {"silver mamul shield", 89, 1, {70}, 76, 0},
        {"golden mamul", 89, 2, {50}, 67, 0},
        {"golden mamul nothing", 89, 2, {49}, 0},
        {"ant", 100, 1, {40}, 8},
        {"midoro above level 2", 102, 3, {44}, 0},
    };
    for (const RuleCase& c : cases) RunCase(Variant::kUbae, c);
}

TEST_F(TaoshiteRulesTest, TaoshiteUbae2sCarriedItems) {
    // Draws of 24 and 25 mark where the guard dog begins to get something. Cases without a number
    // or flags, such as the staff 370, check the kind alone.
    const RuleCase cases[] = {
        {"shopkeeper 1 pot", 73, 1, {50, 2}, 388, 5, 0, false},
        {"shopkeeper 2 blessing pot", 73, 2, {50}, 401, 1, 0},
        {"shopkeeper 3 bracelet", 73, 3, {50}, 99, 0},
        {"shopkeeper 3 stone", 73, 3, {49}, 567, 0, 0},
        // The bokutou: +4 + 7 % 4, neither cursed (10 % 100) nor blessed (10 % 90).
        {"guard dog bokutou", 74, 1, {25, 19, 7, 10, 10}, 29, 7, 0},
        {"guard dog scroll", 74, 1, {69, 20}, 204, 0},
        {"guard dog nothing", 74, 1, {24}, 0},
        {"thief guard cursed shield", 75, 1, {25, 0, 1, 9}, 47, -1, 0x04},
        {"schubel staff", 79, 1, {20, 0}, 370},
        {"schubel scroll", 79, 1, {41, 21}, 198, 0},
        {"midoro water jar", 102, 1, {25, 14}, 399},
        {"ototo above level 2", 115, 3, {39}, 0},
        // 77 % 100 passes the weight of +0; 9 % 90 blesses.
        {"ototo blessed shield", 115, 2, {30, 77, 10, 9}, 66, 1, 0x40},
        {"toge dragon", 131, 1, {25, 0, 10, 10}, 51, 0, 0},
    };
    for (const RuleCase& c : cases) RunCase(Variant::kUbae2, c);
}

TEST_F(TaoshiteRulesTest, WeaponAndShieldTablesAtTheirBoundaries) {
    struct Case {
        Variant variant;
        int tableDraw;
        int kindDraw;
        std::uint16_t kind;
    };
    // A first draw of 39 picks the weapons, 40 and 54 the shields. The second draw runs through
    // summed weights and wraps at the total: kind 1 ends at 159, and 923 starts over at kind 1.
    // TaoshiteUbae2's weapon total is 913. The ten missing are those of kind 29, so 683 already
    // gives 31 there. The shields wrap at 953.
    const Case cases[] = {
        {Variant::kUbae, 39, 159, 1},   {Variant::kUbae, 39, 160, 2},   {Variant::kUbae, 39, 922, 40},
        {Variant::kUbae, 39, 683, 29},  {Variant::kUbae, 39, 693, 31},  {Variant::kUbae, 39, 923, 1},
        {Variant::kUbae, 40, 4, 45},    {Variant::kUbae, 40, 5, 46},    {Variant::kUbae, 54, 952, 75},
        {Variant::kUbae, 54, 953, 45},  {Variant::kUbae2, 39, 683, 31}, {Variant::kUbae2, 39, 912, 40},
        {Variant::kUbae2, 39, 913, 1},  {Variant::kUbae2, 40, 952, 75},
    };
    for (const Case& c : cases) {
        // These three species share the same tables, so each boundary is tried on all of them.
        for (const std::uint16_t species : {96, 113, 114}) {
            RunCase(c.variant, {"table draw", species, 1, {c.tableDraw, c.kindDraw}, c.kind});
        }
    }
}

TEST_F(TaoshiteRulesTest, GuardDogsWithThePurunExperiencesBecomePurunMonsters) {
    struct Case {
        std::uint16_t experience;
        const char* name;
        std::uint16_t level;
    };
    // The experience a new guard dog gives selects the monster it turns into: 27, 63 and 800 lead
    // to levels 1, 2 and 3 of species 121.
    for (const Case c : {Case{27, "プルン+", 1}, Case{63, "プルリン+", 2}, Case{800, "プルンプリン+", 3}}) {
        SCOPED_TRACE(c.experience);
        const Shown shown = ShownAfterTick(Variant::kUbae2, 30, 74, 1, c.experience);
        EXPECT_EQ(Name(), c.name);
        EXPECT_EQ(Chara(CharaRecord::kSpecies), 121);
        EXPECT_EQ(Chara(CharaRecord::kLevel), c.level);
        EXPECT_EQ(shown, (Shown{20, 7, 0, 5, 2})) << "the status it was made with";
    }
    // An experience of 28, one beside a matching value, leaves it a dog. It then gets the dog's
    // own attack and speed, and floor 50 doubles its HP.
    const Shown plain = ShownAfterTick(Variant::kUbae2, 50, 74, 1, 28);
    game::MonsterStatusAll expected = PristineOf(74, 1);
    expected.SetAttack(90, 0xFFFF);
    expected.SetSpeed(6, 8);
    expected.MultiplyMaxHp(2.0, 999);
    EXPECT_EQ(plain, Of(expected));
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 30, 74, 1, 63).attack, 90) << "TaoshiteUbae renames no dog";
    // Reads the monster left by the call in the line above, so the two checks must stay in this
    // order.
    EXPECT_EQ(Chara(CharaRecord::kSpecies), 74);
}

TEST_F(TaoshiteRulesTest, StatusRulesHpDoublingAndTheDeepFloorBoost) {
    // The expected values start from the pristine status of the species and apply the same edits
    // the rule makes, so no absolute numbers have to be kept here.
    const auto with = [](std::uint16_t species, std::uint16_t level, auto&& edit) {
        game::MonsterStatusAll s = PristineOf(species, level);
        edit(s);
        return Of(s);
    };
    const auto doubled = [](game::MonsterStatusAll& s) { s.MultiplyMaxHp(2.0, 999); };
    // The amount is captured by value because the returned lambda outlives this call.
    const auto boosted = [](std::uint16_t amount) {
        return [amount](game::MonsterStatusAll& s) {
            s.MultiplyMaxHp(2.0, 999);
            s.AddAttack(amount, 999);
            s.AddAttack2(amount, 999);
        };
    };
    // Floor 49 is the last without doubling in these two cases, and 50 is the first with it.
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 49, 80, 1), with(80, 1, [](auto&) {}));
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 50, 80, 1), with(80, 1, doubled));
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 60, 73, 1), with(73, 1, [](auto&) {})) << "no shopkeeper doubled";
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 60, 143, 1), with(143, 1, doubled)) << "a boss, no rule";
    // The boss's own HP of 45 is set before the doubling, so 90 is shown. In the opposite order it
    // would be 45.
    EXPECT_EQ(ShownAfterTick(Variant::kUbae2, 60, 143, 1), with(143, 1, [](game::MonsterStatusAll& s) {
                  s.SetMaxHp(45, 0xFFFF), s.SetAttack(300, 0xFFFF), s.SetDefence(10, 0xFFFF), s.SetSpeed(2, 8);
                  s.MultiplyMaxHp(2.0, 999);
              }));
    EXPECT_EQ(ShownAfterTick(Variant::kUbae2, 78, 119, 3), with(119, 3, doubled));
    // TaoshiteUbae2 adds 70 to both attacks on floor 93 and 120 from floor 94. TaoshiteUbae adds
    // just 70 on floor 94 and nothing on 89. HP is doubled in all of these cases.
    EXPECT_EQ(ShownAfterTick(Variant::kUbae2, 93, 119, 3), with(119, 3, boosted(70)));
    EXPECT_EQ(ShownAfterTick(Variant::kUbae2, 94, 119, 3), with(119, 3, boosted(120)));
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 89, 119, 3), with(119, 3, doubled));
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 94, 119, 3), with(119, 3, boosted(70)));
    EXPECT_EQ(ShownAfterTick(Variant::kUbae, 94, 119, 2), with(119, 2, doubled)) << "level 3 alone";
    EXPECT_EQ(ShownAfterTick(Variant::kUbae2, 30, 79, 3), with(79, 3, [](game::MonsterStatusAll& s) {
                  s.SetMaxHp(200, 0xFFFF), s.SetAttack(76, 0xFFFF), s.SetDefence(30, 0xFFFF), s.SetSpeed(4, 8);
              }));
}

TEST_F(TaoshiteRulesTest, TaoshiteUbae2sHimaKappaBecomesATrappedShape) {
    // The extension record is optional for a monster, so the rule must work without one and mark
    // it when it is there.
    for (const bool withExt : {false, true}) {
        SCOPED_TRACE(withExt ? "with its extension record" : "without");
        PlayOn(Variant::kUbae2, 30);
        CharaBuilder kappa = PlaceNewMonster(107, 1);
        kappa.Set(CharaRecord::kState, 0x01).Set(CharaRecord::kFlagByte100, 0x04);
        if (withExt) kappa.WithExtRecord();
        DriverTick();
        // The bit 0x20 is added to the state and the 0x01 it had is kept. The flag byte two lines
        // below is different: there the earlier 0x04 is gone and 0x20 stands alone.
        EXPECT_EQ(Chara(CharaRecord::kState), 0x21);
        EXPECT_EQ(Chara(CharaRecord::kSubState), 9);
        EXPECT_EQ(Chara(CharaRecord::kFlagByte100), 0x20);
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), 55);
        if (withExt) {
            const game::GameAddress ext(Chara(CharaRecord::kExtAddress));
            // Only the bit 0x10 is checked; the other bits of the byte are left open.
            EXPECT_EQ(Mem().U8(ext) & 0x10, 0x10);
        }
    }
}

TEST_F(TaoshiteRulesTest, MamulsOfLevels1And2AreFlaggedOnceChangedOrNot) {
    for (const std::uint16_t level : {1, 2, 3}) {
        PlayOn(Variant::kUbae, 30);
        // PlaceMonster is used here and not PlaceNewMonster, so the hooks meet a monster they do
        // not take as changed. The flag has to be set all the same.
        PlaceMonster(89, level).Set(CharaRecord::kFlagByte103, 0x02);
        DriverTick();
        // The bit 0x01 joins the 0x02 that was there before, which gives 0x03. Level 3 keeps its
        // 0x02.
        EXPECT_EQ(Chara(CharaRecord::kFlagByte103), level <= 2 ? 0x03 : 0x02) << level;
    }
}

}  // namespace
}  // namespace sim
