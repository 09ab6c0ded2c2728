// The custom items and fake stairs the Extreme hacks register, the fake
// stairs' trap kinds and the cheering staff's adjuster.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/util/random.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"
#include "support/custom_item_checks.h"

using namespace hacks;

namespace {

using sim::ItemRegistration;

// Every registration in order; ExtremeInsane skips 111 to 115, the others 362.
const std::vector<ItemRegistration> kRegistrations{
    {39, typeid(items::OriginalItemWeaponIronHammer)},     {17, typeid(items::OriginalItemWeaponNigiriminarai)},
    {15, typeid(items::OriginalItemWeaponNemuri)},         {18, typeid(items::OriginalItemWeaponOtogiri)},
    {38, typeid(items::OriginalItemWeaponGin)},            {36, typeid(items::OriginalItemWeaponYakusou)},
    {43, typeid(items::OriginalItemWeaponGod_fire)},       {16, typeid(items::OriginalItemWeaponMiyaburi)},
    {42, typeid(items::OriginalItemWeaponFire)},           {35, typeid(items::OriginalItemWeaponSeinaru)},
    {60, typeid(items::OriginalItemShieldShifuku)},        {53, typeid(items::OriginalItemShieldSeinaru)},
    {63, typeid(items::OriginalItemShieldNemuri)},         {74, typeid(items::OriginalItemShieldMiyaburi)},
    {76, typeid(items::OriginalItemShieldGin)},            {77, typeid(items::OriginalItemShieldIyashi)},
    {78, typeid(items::OriginalItemShieldYakusou)},        {79, typeid(items::OriginalItemShieldOtogiri)},
    {116, typeid(items::OriginalItemRingHicchu)},          {111, typeid(items::OriginalItemRingOnigiri)},
    {112, typeid(items::OriginalItemRingHonoo_yoke)},      {113, typeid(items::OriginalItemRingBakufuu_yoke)},
    {114, typeid(items::OriginalItemRingDengeki_yoke)},    {115, typeid(items::OriginalItemRingHaramochi)},
    {375, typeid(items::OriginalItemStaffJoubutsu)},       {378, typeid(items::OriginalItemStaffYarisugo)},
    {379, typeid(items::OriginalItemStaffMizugame)},       {380, typeid(items::OriginalItemStaffYarisugo2)},
    {381, typeid(items::OriginalItemStaffDragon)},         {382, typeid(items::OriginalItemStaffTakatobi)},
    {383, typeid(items::OriginalItemStaffKonran)},         {384, typeid(items::OriginalItemStaffKiguni)},
    {385, typeid(items::OriginalItemStaffSuimin)},         {386, typeid(items::OriginalItemStaffMuteki)},
    {362, typeid(items::OriginalItemStaffOuen)},           {403, typeid(items::OriginalItemTsuboOnigiri)},
    {404, typeid(items::OriginalItemTsuboYataba)},         {405, typeid(items::OriginalItemTsuboNormal)},
    {406, typeid(items::OriginalItemTsuboOharai)},
};

// The range is inclusive at both ends and covers five rings, so 116 still passes. Of the 39 rows
// ExtremeInsane expects 34, and each of the other two hacks expects 38.
bool InsaneSkips(std::uint16_t kind) { return kind >= 111 && kind <= 115; }

// Each hack is initialised, its registrations are compared with the filtered table, and then its
// trap list is inspected. ExtremeInsane has no trap to inspect, while the other two share one set
// of expectations for the fake stairs.
TEST(ExtremeCustomItems, EachHackRegistersItsItemsInOrderForEveryFloor) {
    // Guards the table itself: a row lost or added by accident would otherwise change what is
    // expected of the hacks without notice.
    ASSERT_EQ(kRegistrations.size(), 39u);
    const std::unique_ptr<hack::VeyraHack> hacks[] = {std::make_unique<VeyraHackMonsterPlusExtreme>(),
                                                      std::make_unique<VeyraHackMonsterPlusExtreme2>(),
                                                      std::make_unique<VeyraHackMonsterPlusExtremeInsane>()};
    for (const auto& hack : hacks) {
        SCOPED_TRACE(hack->GetHackName());
        // The hack is recognised by its name, so renaming ExtremeInsane would send it down the
        // branch for the other two.
        const bool insane = hack->GetHackName() == "MonsterPlusExtremeInsane";
        EXPECT_EQ(hack->Init(), 0);
        std::vector<ItemRegistration> expected;
        for (const ItemRegistration& r : kRegistrations) {
            // The conditional picks one filter per hack and keeps the table's order. Kind 112 is
            // dropped for ExtremeInsane and kept for the others; kind 362 is the reverse.
            if (insane ? !InsaneSkips(r.kind) : r.kind != 362) expected.push_back(r);
        }
        sim::ExpectItemRegistrations(*hack, expected);
        const auto& traps = hack->OriginalTraps();
        if (insane) {
            EXPECT_TRUE(traps.empty());
            // With an empty list there is no traps[0], so the stairs checks below must be skipped
            // for this hack.
            continue;
        }
        // An assertion rather than an expectation, because the following lines index the first
        // entry.
        ASSERT_EQ(traps.size(), 1u);
        EXPECT_EQ(traps[0].trapKind, 24);
        EXPECT_EQ(traps[0].firstFloor, 1);
        EXPECT_EQ(traps[0].lastFloor, 9999);
        // The cast gives null when the registered trap is of another class, which the next line
        // turns into a test failure before any member is read.
        const auto* stairs = dynamic_cast<const items::OriginalTrapNiseKaidan*>(traps[0].trap.get());
        ASSERT_NE(stairs, nullptr);
        EXPECT_EQ(stairs->trapDataValue, 100);
        // The trap kind they act as: the draw mod 4 over 31, 21, 29, 38.
        ASSERT_TRUE(stairs->kindChooser);
        // Seven scripted draws match the seven calls below. 0 to 3 reach each kind once, 4 wraps
        // back to 31, 7 mod 4 is 3 and gives 38, and 1001 mod 4 is 1 and gives 21.
        game::ScriptRandom({0, 1, 2, 3, 4, 7, 1001});
        std::vector<std::uint16_t> kinds;
        for (int k = 0; k < 7; ++k) kinds.push_back(stairs->kindChooser());
        EXPECT_EQ(kinds, (std::vector<std::uint16_t>{31, 21, 29, 38, 31, 38, 21}));
    }
}

// Index 2 of the second byte and word lists, index 0 of a shorter list, an
// empty list unchanged; the first lists are left alone.
TEST(ExtremeCustomItems, CheeringStaffAdjuster) {
    // Only this hack is used here because the other two do not register kind 362.
    VeyraHackMonsterPlusExtremeInsane insane;
    insane.Init();
    // Borrowed from the entry that owns the item, so it may be used only while the hack object
    // above is alive.
    const items::OriginalItemStaffOuen* staff = nullptr;
    for (const auto& entry : insane.OriginalItems()) {
        if (entry.itemKind == 362) staff = dynamic_cast<const items::OriginalItemStaffOuen*>(entry.item.get());
    }
    ASSERT_NE(staff, nullptr);
    EXPECT_EQ(staff->routineId, 4063);
    // In each row the first number equals the length of both lists. The second goes with the byte
    // written: 0 gives 80, 4 gives 172, 2 and 5 give 66, while the word is 100 each time. In the
    // two-element row the change lands at index 0 and the second elements, 1 and 7, stay.
    sim::ExpectOuenLists(*staff, {
                                     {3, 0, {1, 1, 80}, {7, 7, 100}},
                                     {3, 4, {1, 1, 172}, {7, 7, 100}},
                                     {3, 5, {1, 1, 66}, {7, 7, 100}},
                                     {2, 2, {66, 1}, {100, 7}},
                                     {1, 0, {80}, {100}},
                                     {0, 1, {}, {}},
                                 });
}

}  // namespace
