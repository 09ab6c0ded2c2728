// The Freezer classes' freezing of the hero: the freeze length, the script
// bytes it goes to on a change of weapon, shield or turn, the bracelets that
// freeze and the floor-start texts, through the driver on dungeon type 16.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/patches/bracelet_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_object_call_routines.h"
#include "game/script/script_routines.h"
#include "hack/monster_pop_control.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Freezer = hacks::VeyraHackFreezer;
using Freezer2 = hacks::VeyraHackFreezer2;

enum class Cls { kFreezer, kFreezer2 };

constexpr std::array<std::uint32_t, 5> kLengthSites{0x76CD0, 0x8BEFC, 0x7B88A, 0x869D2, 0x77BDD};
constexpr std::uint16_t kWarmer = 607;
constexpr std::uint16_t kPot = 390;
constexpr std::uint16_t kPlainWeapon = 2;
constexpr std::uint16_t kPlainShield = 46;
constexpr std::uint16_t kNoBracelet = 0;
constexpr std::uint16_t kFreezeCounter = 406;
constexpr std::uint16_t kColour = 497;

class FreezerHeroTest : public UraHakujaHackTest<Freezer> {
protected:
    // Inventory rows apart from the worn items' rows 0-3.
    static constexpr std::uint32_t kLooseRows[] = {10, 12};
    static constexpr std::uint32_t kPotRow = 11;

    // The class selected on floor 5 and its floor started; the next tick is no floor start.
    hack::VeyraHack& PlayClass(Cls cls) {
        const DungeonBlockSpec block = NightmareMPTablesUndrawnBlock();
        hack::VeyraHack& hack = cls == Cls::kFreezer ? static_cast<hack::VeyraHack&>(SelectIn<Freezer>(block, 5))
                                                     : SelectIn<Freezer2>(block, 5);
        DriverTick();
        return hack;
    }
    std::uint8_t FreezeTurns(hack::VeyraHack& hack) {
        std::uint8_t turns = 0;
        Run([&] {
            if (auto* second = dynamic_cast<Freezer2*>(&hack)) {
                turns = second->GetFreezeTurns();
            } else {
                turns = static_cast<Freezer&>(hack).GetFreezeTurns();
            }
        });
        return turns;
    }

    void Wear(std::uint16_t weapon, std::uint16_t shield, std::uint16_t bracelet1 = kNoBracelet,
              std::uint16_t bracelet2 = kNoBracelet) {
        WearKinds(game, {weapon, shield, bracelet1, bracelet2});
    }
    void SetSeals(std::uint32_t record, int count, std::uint8_t seal) {
        std::array<std::uint8_t, ItemRecord::kSealIds.kCount> slots{};
        std::fill_n(slots.begin(), count, seal);
        Mem().SetBytes(game.Record(record) + ItemRecord::kSealIds.Offset(), slots);
        Mem().SetU8(game.Record(record) + ItemRecord::kSealCount.Offset(), static_cast<std::uint8_t>(count));
    }
    // Warmers loose in the inventory and one in a pot there; other rows hold a plain weapon.
    void Carry(int loose, bool inPot) {
        for (int k = 0; k < 2; ++k) {
            game.Item(310 + 3 * k).Kind(k < loose ? kWarmer : kPlainWeapon).InInventory(kLooseRows[k]);
        }
        game.Item(312).Kind(inPot ? kWarmer : kPlainWeapon);
        game.Item(311).Kind(kPot).Contents({game.Record(312)}).InInventory(kPotRow);
    }

    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    // The freezing attack lies over routine 3402 exactly as its writer makes it for `turns`.
    bool AttackWrittenFor(std::uint8_t turns) {
        const game::ScriptRoutine routine = game::FindScriptRoutine(game::kChrBank, 3402);
        const Bytes held = Data(routine.offset.Value(), routine.length);
        Run([&] {
            const game::ChainedValueRow effect(1951, turns, turns, turns, turns);
            game::WriteChrMessageEffectRoutine(3402, "冷凍攻撃!!", {effect}, {0x10000065}, game::ChrRedirect::kNone,
                                               game::ChrAttackTarget::kSearch);
        });
        return held != Pristine(routine.offset.Value(), routine.length) &&
               Data(routine.offset.Value(), routine.length) == held;
    }
};

// The length of both classes, and the bytes it goes to on the next turn: the
// attack takes the class's own length; the five script bytes (at least 1)
// and the staff routine's byte (0 included) take Freezer's in both.
TEST_F(FreezerHeroTest, FreezeLengthByEquipmentAndCarriedWarmers) {
    struct Case {
        const char* what;
        Cls cls;
        std::uint16_t weapon, shield, bracelet;
        int weaponSeals, shieldSeals;
        int looseWarmers;
        bool potWarmer;
        bool immune;
        std::uint8_t turns;
        std::uint8_t freezerTurns;
    };
    const Case cases[] = {
        {"no protection", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 0, 0, 0, false, false, 20, 20},
        {"one seal", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 1, 0, 0, false, false, 10, 10},
        {"two seals", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 1, 1, 0, false, false, 5, 5},
        {"three seals", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 2, 1, 0, false, false, 3, 3},
        {"four seals", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 2, 2, 0, false, false, 1, 1},
        {"five seals", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 3, 2, 0, false, false, 0, 0},
        {"the warmer whatever the seals", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 3, 2, 1, false,
         false, 8, 8},
        {"a warmer in a pot", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 0, 0, 0, true, false, 8, 8},
        {"weapon 31 with shield 76", Cls::kFreezer, 31, 76, kNoBracelet, 0, 0, 0, false, false, 5, 5},
        {"weapon 16 with shield 76", Cls::kFreezer, 16, 76, kNoBracelet, 0, 0, 1, false, false, 0, 0},
        {"bracelet 101", Cls::kFreezer, kPlainWeapon, kPlainShield, 101, 0, 0, 0, false, false, 0, 0},
        {"the immunity mark", Cls::kFreezer, kPlainWeapon, kPlainShield, kNoBracelet, 0, 0, 0, false, true, 0, 0},
        {"Freezer2: no protection", Cls::kFreezer2, kPlainWeapon, kPlainShield, kNoBracelet, 0, 0, 0, false, false,
         20, 20},
        {"Freezer2: two seals", Cls::kFreezer2, kPlainWeapon, kPlainShield, kNoBracelet, 1, 1, 0, false, false, 6, 5},
        {"Freezer2: two warmers, three seals", Cls::kFreezer2, kPlainWeapon, kPlainShield, kNoBracelet, 2, 1, 1,
         true, false, 2, 8},
        {"Freezer2: six", Cls::kFreezer2, kPlainWeapon, kPlainShield, kNoBracelet, 2, 2, 2, false, false, 1, 8},
        {"Freezer2: seven", Cls::kFreezer2, 31, 76, kNoBracelet, 3, 0, 2, false, false, 0, 8},
        {"Freezer2: nine", Cls::kFreezer2, 31, 76, kNoBracelet, 4, 0, 2, true, false, 0, 8},
        {"Freezer2: weapon 16 with shield 76", Cls::kFreezer2, 16, 76, kNoBracelet, 0, 0, 0, false, false, 0, 0},
        {"Freezer2: bracelet 101", Cls::kFreezer2, kPlainWeapon, kPlainShield, 101, 0, 0, 0, false, false, 0, 0},
    };
    const game::ScriptRoutine staff = game::FindScriptRoutine(game::kItemBank, 3978);
    ASSERT_GT(staff.length, 189u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wear(c.weapon, c.shield, c.bracelet);
        SetSeals(400, c.weaponSeals, 81);
        SetSeals(401, c.shieldSeals, 81);
        Carry(c.looseWarmers, c.potWarmer);
        SetHeroU8(CharaRecord::kFlagByte101.Offset(), c.immune ? 0x01 : 0x00);
        hack::VeyraHack& hack = PlayClass(c.cls);
        NewTurn(11);
        EXPECT_EQ(FreezeTurns(hack), c.turns);
        for (const std::uint32_t site : kLengthSites) {
            EXPECT_EQ(Data(site), Bytes{std::max<std::uint8_t>(c.freezerTurns, 1)}) << std::hex << site;
        }
        EXPECT_EQ(Data(staff.offset.Value() + 189), Bytes{c.freezerTurns});
        EXPECT_TRUE(AttackWrittenFor(c.turns));
    }
}

// Bracelet 101's tests answer 1 while the hero cannot freeze, else hold their
// pristine bytes; the set byte follows weapon 15 with shield 74.
TEST_F(FreezerHeroTest, EquipmentPatchesFollowTheWornSet) {
    const auto braceletAnswered = [&](std::uint8_t answer) {
        for (const game::DataOffset site : game::BraceletSiteList(101)) {
            const Bytes held = Data(site.Value(), game::kBraceletFunctionTestSize);
            if (held[0] != 0x1F || held[4] != answer) return false;
        }
        return true;
    };
    const auto braceletPristine = [&] {
        for (const game::DataOffset site : game::BraceletSiteList(101)) {
            if (Data(site.Value(), game::kBraceletFunctionTestSize) !=
                Pristine(site.Value(), game::kBraceletFunctionTestSize)) {
                return false;
            }
        }
        return true;
    };
    ASSERT_FALSE(game::BraceletSiteList(101).empty());
    Wear(15, 74);
    PlayClass(Cls::kFreezer);
    NewTurn(11);
    EXPECT_EQ(Data(0x34C3A), Bytes{1});
    EXPECT_TRUE(braceletPristine());

    Wear(16, 76);
    NewTurn(12);
    EXPECT_EQ(Data(0x34C3A), Pristine(0x34C3A, 1));
    EXPECT_TRUE(braceletAnswered(1));
}

// Without a change of weapon, shield or turn the tick hook writes nothing,
// even when a bracelet changed; a changed weapon alone rewrites the scripts.
TEST_F(FreezerHeroTest, TickHookWritesOnlyOnAChangeOfWeaponShieldOrTurn) {
    for (const Cls cls : {Cls::kFreezer, Cls::kFreezer2}) {
        SCOPED_TRACE(cls == Cls::kFreezer ? "Freezer" : "Freezer2");
        Wear(kPlainWeapon, kPlainShield);
        hack::VeyraHack& hack = PlayClass(cls);
        NewTurn(11);
        Wear(kPlainWeapon, kPlainShield, 92);
        DriverTick();
        EXPECT_TRUE(Run(&hack::VeyraHack::OnTick).empty());

        SetSeals(400, 1, 81);
        Wear(31, kPlainShield, 92);
        DriverTick();
        EXPECT_EQ(Data(kLengthSites[0]), Bytes{10});
        EXPECT_EQ(FreezeTurns(hack), 10);
    }
}

// Freezer2's turn change also writes its two further attacks, points monster
// 169's entry at one of two blocks by the draw's parity and lets the monster
// table be written with the base rows only while the turn counter is above 0.
TEST_F(FreezerHeroTest, Freezer2TurnChangeWritesItsAttacksAndMonster169sEntry) {
    const game::DataOffset entry = game::kMonsterStatusTable + 2u * game::Monster(169).kind;
    const auto entryPointsAt = [&](std::uint32_t offset) {
        const Bytes word = Data(entry.Value(), 2);
        return std::uint32_t(word[0] | word[1] << 8) == static_cast<std::uint16_t>(offset - entry.Value());
    };
    const auto writtenAsTheirWriter = [&](std::uint16_t routineId, const std::function<void()>& write) {
        const game::ScriptRoutine routine = game::FindScriptRoutine(game::kChrBank, routineId);
        const Bytes held = Data(routine.offset.Value(), routine.length);
        Run(write);
        return held != Pristine(routine.offset.Value(), routine.length) &&
               Data(routine.offset.Value(), routine.length) == held;
    };
    Freezer2& hack = static_cast<Freezer2&>(PlayClass(Cls::kFreezer2));
    NewTurn(11, {1});
    EXPECT_TRUE(entryPointsAt(340299));
    EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
    NewTurn(12, {2});
    EXPECT_TRUE(entryPointsAt(328155));
    EXPECT_TRUE(writtenAsTheirWriter(3475, [] { game::WriteChrRoutineWithValueA(3475, 175); }));
    EXPECT_TRUE(writtenAsTheirWriter(3495, [] { game::WriteChrRoutineWithValueB(3495, 360); }));
}

// Freezer2: bracelet 99 freezes for length + 4 on the tick it is put on
// only; off and on again, it freezes again. A frozen hero is coloured.
TEST_F(FreezerHeroTest, Freezer2BraceletFreezesOnTheTickItIsPutOn) {
    Wear(kPlainWeapon, kPlainShield);
    PlayClass(Cls::kFreezer2);
    NewTurn(11);
    EXPECT_EQ(HeroU16(kFreezeCounter), 0);
    EXPECT_EQ(Mem().U8(HeroAt(kColour)), 0x70);

    Wear(kPlainWeapon, kPlainShield, kNoBracelet, 99);
    DriverTick();
    EXPECT_EQ(HeroU16(kFreezeCounter), 24);
    EXPECT_EQ(Mem().U8(HeroAt(kColour)), 0x80);

    SetHeroU16(kFreezeCounter, 0);
    DriverTick();
    EXPECT_EQ(HeroU16(kFreezeCounter), 0);
    EXPECT_EQ(Mem().U8(HeroAt(kColour)), 0x70);

    Wear(kPlainWeapon, kPlainShield);
    DriverTick();
    Wear(kPlainWeapon, kPlainShield, kNoBracelet, 99);
    DriverTick();
    EXPECT_EQ(HeroU16(kFreezeCounter), 24);
}

// Freezer: bracelet 89 holds the freeze at a turn change while the counter is 0.
TEST_F(FreezerHeroTest, FreezerBracelet89FreezesAtATurnChangeFromZero) {
    Wear(kPlainWeapon, kPlainShield, 89);
    PlayClass(Cls::kFreezer);
    SetHeroU16(kFreezeCounter, 3);
    NewTurn(11);
    EXPECT_EQ(HeroU16(kFreezeCounter), 3);
    SetHeroU16(kFreezeCounter, 0);
    DriverTick();
    EXPECT_EQ(HeroU16(kFreezeCounter), 0);
    NewTurn(12);
    EXPECT_EQ(HeroU16(kFreezeCounter), 0xFFFF);
}

// The floor start presents the status as freezing.
TEST_F(FreezerHeroTest, FloorStartTexts) {
    PlayClass(Cls::kFreezer);
    for (const std::uint32_t site : {0x613Fu, 0x75D3u, 0x76CFFu, 0x77D1Au, 0x7B8C7u, 0x869D3u, 0x8BF23u, 0xB80DDu,
                                     0xB823Cu}) {
        EXPECT_EQ(Data(site + 3), Bytes{0x35}) << std::hex << site;
    }
    const std::string text = "しかし %sは 凍らなかった！　";
    EXPECT_EQ(Data(0x7B84F, 28), Bytes(text.begin(), text.end()));
    const std::string melted = "%sの 氷がとけた！";
    EXPECT_EQ(Data(0x28EE2, 17), Bytes(melted.begin(), melted.end()));
    EXPECT_EQ(Data(0x2967F, 7), Bytes(7, 0x06));
    EXPECT_EQ(Data(0x29686, 5), Bytes(5, 0x06));
    EXPECT_EQ(Data(0x2968B), Pristine(0x2968B, 1));
    EXPECT_EQ(Data(0x2969F, 5), Bytes(5, 0x06));
}

}  // namespace
}  // namespace sim
