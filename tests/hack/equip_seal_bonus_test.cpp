/*
 * Checks CalcEquipSealBonus, which takes the equipped weapon and shield from the snapshot and
 * fills in base, number and seal bonus for each. The sizes of the bonuses are bytes read from the
 * game, and a loss is limited by the strength the game uses now, which comes from the inventory
 * record passed in. A typical test sets that strength with GameUses, equips two items and compares
 * the result of Calc.
 */
#include "hack/equip_seal_bonus.h"

#include <gtest/gtest.h>

#include <memory>

#include <cstdint>
#include <initializer_list>

#include "game/snapshot/game_snapshot.h"
#include "game/patches/backpack_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"

using namespace game;
using namespace hack;

namespace {

// Runs in whatever dungeon the simulated game is in, which is what lets the context's seal72Value
// take effect.
class AnyDungeonHack : public VeyraHack {
public:
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
};

class EquipSealBonus : public sim::AttachedGameTest {
protected:
    EquipSealBonus() { inventory_.fill(0); }

    // Builds the weapon in record 300 each time, so a second call changes the same item. Shield
    // does the same with record 301. The base strengths 8 and 6 differ so that a mix-up of the two
    // shows in the result.
    GameAddress Weapon(std::uint16_t kind, std::initializer_list<std::uint8_t> seals, std::int32_t number = 2) {
        return game.Item(300).Kind(kind).Number(number).Set(ItemRecord::kBaseStrength, 8).Seals(seals).Address();
    }
    GameAddress Shield(std::uint16_t kind, std::initializer_list<std::uint8_t> seals, std::int32_t number = 1) {
        return game.Item(301).Kind(kind).Number(number).Set(ItemRecord::kBaseStrength, 6).Seals(seals).Address();
    }
    void Equip(GameAddress weapon, GameAddress shield) {
        TheGameSnapshot().equippedItems[0] = weapon;
        TheGameSnapshot().equippedItems[1] = shield;
    }
    // The strength the game uses now (record 9 +348..+359).
    void GameUses(std::uint16_t weaponBase, std::uint16_t weaponNumber, std::uint16_t shieldBase,
                  std::uint16_t shieldNumber) {
        // Indexes 0 and 1 belong to the weapon, 3 and 4 to the shield. The words at 2 and 5 keep
        // their 0.
        const ObjView inventory(inventory_);
        inventory.Set(HeroInventoryRecord::kEquipStrength[0], weaponBase);
        inventory.Set(HeroInventoryRecord::kEquipStrength[1], weaponNumber);
        inventory.Set(HeroInventoryRecord::kEquipStrength[3], shieldBase);
        inventory.Set(HeroInventoryRecord::kEquipStrength[4], shieldNumber);
    }
    // Starts from a new EquipStrength each time, because CalcEquipSealBonus leaves its output
    // alone when nothing is equipped and old values would show through.
    EquipStrength Calc(PairBonus pairs = PairBonus::kCounted) {
        EquipStrength out;
        CalcEquipSealBonus(out, inventory_, pairs);
        return out;
    }

    ObjRecordBuffer inventory_{};
};

TEST_F(EquipSealBonus, TheBonusBytesArePristine) {
    const std::uint32_t offsets[] = {0xCD12A, 0xCD15E, 0xCD159, 0xCD172, 0xCD1EF, 0xCD20E};
    const std::uint8_t pristine[] = {3, 10, 5, 2, 3, 3};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(Pristine(offsets[k], 1)[0], pristine[k]) << k;
}

TEST_F(EquipSealBonus, SealsOfWeaponAndShield) {
    // 100 is far above any loss in the cases, so the limit does not cut in and the plain sums are
    // seen.
    GameUses(100, 0, 100, 0);
    struct Case {
        const char* what;
        std::initializer_list<std::uint8_t> weaponSeals;
        std::initializer_list<std::uint8_t> shieldSeals;
        std::int16_t attack;
        std::int16_t defence;
    };
    // Each seal 40 adds 2 to the attack and seal 35 on the weapon adds 3 to the defence, so 40,
    // 35, 40 gives 4 and 3. On the shield each 84 adds 3 and 85 takes 3 away: 3 + 3 - 3 = 3.
    const Case cases[] = {
        {"seal 41 three times", {41, 41, 41}, {}, -20, 0},
        {"seals 40 and 35 on the weapon", {40, 35, 40}, {}, 4, 3},
        {"seals 84 and 85 on the shield", {}, {84, 84, 85}, 0, 3},
        {"seal 35 on the shield counts nothing", {}, {35}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Equip(Weapon(5, c.weaponSeals), Shield(50, c.shieldSeals));
        EXPECT_EQ(Calc(), (EquipStrength{8, 2, c.attack, 6, 1, c.defence}));
    }
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(EquipSealBonus, TheOwnSealCountsAndLossesStopAtTheGamesStrength) {
    Equip(Weapon(5, {41, 41}), Shield(50, {85}));
    // The item's own seal makes a third 41 beside the two added ones, which gives the same -20 as
    // three added ones.
    game.Item(300).Set(ItemRecord::kOwnSealId, 41);
    GameUses(100, 0, 100, 0);
    EXPECT_EQ(Calc().attack, -20);
    // The limit is base plus number. 8 + 4 = 12 cuts the weapon's -20 to -12, and 1 + 1 = 2 cuts
    // the shield's -3 to -2.
    GameUses(8, 4, 1, 1);
    EXPECT_EQ(Calc(), (EquipStrength{8, 2, -12, 6, 1, -2}));
}

TEST_F(EquipSealBonus, ShieldSeal72StandsInForTheWeapon) {
    GameUses(100, 0, 100, 0);
    Equip(Weapon(5, {40}), Shield(50, {72, 84}));
    // The weapon's half repeats the shield's 6, 1 and 3, and the weapon's own seal 40 no longer
    // counts.
    EXPECT_EQ(Calc(), (EquipStrength{6, 1, 3, 6, 1, 3}));

    // A hack for this dungeon sets the threshold; without one it is 1.
    TheHackContext().seal72Value = 2;
    EXPECT_EQ(Calc(), (EquipStrength{6, 1, 3, 6, 1, 3}));
    TheHackContext().hack = std::make_unique<AnyDungeonHack>();
    // One seal 72 is below the threshold of 2, so the weapon counts for itself again, with 2 from
    // its seal 40. Two of them, as in the next case, reach it and add no bonus of their own.
    EXPECT_EQ(Calc(), (EquipStrength{8, 2, 2, 6, 1, 3}));
    Equip(Weapon(5, {40}), Shield(50, {72, 72}));
    EXPECT_EQ(Calc(), (EquipStrength{6, 1, 0, 6, 1, 0}));
    TheHackContext().hack = nullptr;
}

TEST_F(EquipSealBonus, PairBonusWhileTheBackpackEntryIsOn) {
    GameUses(100, 0, 100, 0);
    struct Case {
        std::uint16_t weapon;
        std::uint16_t shield;
        std::int16_t bonus;
    };
    // A pair adds its bonus to attack and defence alike. The last case joins two kinds that each
    // belong to a different pair, and gets nothing.
    for (const Case c : {Case{29, 47, 3}, Case{4, 49, 5}, Case{15, 60, 5}, Case{29, 49, 0}}) {
        SCOPED_TRACE(c.weapon);
        Equip(Weapon(c.weapon, {}), Shield(c.shield, {}));
        SetBackpackEntryOff(c.weapon, false);
        EXPECT_EQ(Calc().attack, c.bonus);
        EXPECT_EQ(Calc().defence, c.bonus);
        EXPECT_EQ(Calc(PairBonus::kLeftOut).attack, 0);
        SetBackpackEntryOff(c.weapon, true);
        EXPECT_EQ(Calc().attack, 0);
    }
}

TEST_F(EquipSealBonus, Seal73CountsTheAlliesOnTheFloorOnce) {
    GameUses(100, 0, 100, 0);
    // Two seals 73 count once: four allies at 10 each give 40, not 80.
    Equip(Weapon(5, {}), Shield(50, {73, 73}));
    EXPECT_EQ(Calc().defence, 0);
    game.Monster(400, 5).At(2, 2);
    game.Monster(401, 10).At(3, 2);
    game.Monster(402, 40).At(4, 2);
    game.Monster(403, 71).At(5, 2);
    game.Monster(404, 72).At(6, 2);   // no ally
    game.Monster(405, 11).At(7, 2);   // no ally
    game.Monster(406, 6);             // not on the floor
    // The hero stands on the floor too but is no ally; counting him would make it 50.
    game.Hero().At(8, 2);
    EXPECT_EQ(Calc().defence, 40);
    Equip(Weapon(5, {}), Shield(50, {}));
    EXPECT_EQ(Calc().defence, 0);
}

TEST_F(EquipSealBonus, OneSeal73IsEnoughForTheAllies) {
    GameUses(100, 0, 100, 0);
    Equip(Weapon(5, {}), Shield(50, {73}));
    game.Monster(400, 5).At(2, 2);
    game.Monster(401, 10).At(3, 2);
    game.Monster(402, 40).At(4, 2);
    game.Hero().At(8, 2);
    EXPECT_EQ(Calc().defence, 30);
}

TEST_F(EquipSealBonus, NothingEquippedOrNothingToRead) {
    // Six different values show that the output is left as it was, not set to zero.
    EquipStrength out{1, 2, 3, 4, 5, 6};
    CalcEquipSealBonus(out, inventory_, PairBonus::kCounted);
    EXPECT_EQ(out, (EquipStrength{1, 2, 3, 4, 5, 6}));

    // A shield alone: the weapon is an empty record.
    GameUses(100, 0, 100, 0);
    Equip(GameAddress{}, Shield(50, {84}));
    EXPECT_EQ(Calc(), (EquipStrength{0, 0, 0, 6, 1, 3}));

    // Without the game: empty records and bonus bytes of 0.
    Equip(Weapon(5, {40}), Shield(50, {84}));
    // The snapshot still holds both addresses, so unlike the case with nothing equipped the output
    // is written, with zeros from the failed reads.
    CloseHandle();
    EXPECT_EQ(Calc(), (EquipStrength{0, 0, 0, 0, 0, 0}));
}

}  // namespace
