// The item lists the ShareWeaponShield and ShareItemHard sides write at a
// floor start in dungeon type 16, against the simulated game through the
// driver: the common tables of type 16, each side's own rows, the forced
// empty floor list, the shop filter, and the lists no table touches.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "hack/hack_factory.h"
#include "hacks/cooperate/share_item/share_item_hard_shield.h"
#include "hacks/cooperate/share_item/share_item_hard_weapon.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield_weapon.h"
#include "hacks/monster/written_pop_rows.h"
#include "support/counted_prompts.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using Lists = std::map<int, std::vector<ItemListRow>>;

// The dungeon type the test block is built for; the common tables this test expects belong to it.
constexpr std::uint8_t kUraHakuja = 16;

// Pop types, the numbers of the item lists. The same numbers key kOwnLists, the lists read back
// and the expected lists of each case.
constexpr int kWeapons = 0;
constexpr int kShields = 1;
constexpr int kBracelets = 2;
constexpr int kScrolls = 7;
constexpr int kStaffs = 9;
constexpr int kPots = 10;
constexpr int kNormalShop = 15;
constexpr int kWeaponShop = 16;
constexpr int kShieldShop = 17;
constexpr int kScrollShop = 18;
constexpr int kBraceletShop = 21;
constexpr int kPotShop = 22;
constexpr int kStaffShop = 25;
// The lists read back and compared. A type added here needs an entry in the expected lists of all
// four cases, since the maps are compared whole.
constexpr int kListedPopTypes[] = {kWeapons,    kShields,    kBracelets,  kScrolls,      kStaffs,
                                   kPots,       kNormalShop, kWeaponShop, kShieldShop,   kScrollShop,
                                   kBraceletShop, kPotShop,  kStaffShop};

// The block's own lists ({weight, kind}); every other list holds fillers alone.
const std::map<int, std::vector<PopEntrySpec>> kOwnLists{
    {kWeapons, {{10, 2}, {10, 17}, {10, 32}, {10, 40}}},
    {kShields, {{10, 46}, {10, 50}}},
    {kBracelets, {{5, 81}, {5, 99}, {5, 103}, {5, 105}}},
    {kScrolls,
     {{5, 191}, {5, 192}, {5, 193}, {5, 195}, {5, 196}, {5, 197}, {5, 198}, {5, 199}, {5, 201}, {5, 203}, {5, 204},
      {5, 214}, {5, 225}}},
    {kStaffs, {{4, 352}, {4, 354}, {4, 355}, {4, 357}, {4, 358}, {4, 360}, {4, 361}, {4, 369}}},
    {kPots, {{5, 388}, {5, 390}}},
    {kNormalShop,
     {{5, 2},   {5, 17},  {5, 46},  {5, 99},  {5, 129}, {5, 145}, {5, 192}, {5, 195}, {5, 196}, {5, 199},
      {5, 203}, {5, 204}, {5, 209}, {5, 213}, {5, 354}, {5, 355}, {5, 357}, {5, 358}, {5, 360}, {5, 361},
      {5, 369}, {5, 388}, {5, 401}}},
    {kWeaponShop, {{8, 2}, {8, 17}, {8, 46}}},
    {kShieldShop, {{8, 2}, {8, 46}}},
    {kScrollShop, {{6, 192}, {6, 201}, {6, 203}}},
    {kBraceletShop, {{6, 81}, {6, 99}}},
    {kPotShop, {{6, 388}, {6, 389}, {6, 401}}},
    {kStaffShop, {{6, 357}}},
};
// List size handed to the block spec. It leaves room above the 23 entries of the longest own list,
// and for the pots, which grow from 2 own entries to 12.
constexpr int kListRows = 30;

// The twelve pots of every floor, 保存の壺 (388) at `hozonPop`.
std::vector<ItemListRow> PairPots(std::uint16_t hozonPop) {
    // Rows here are {kind, weight}, the reverse of the {weight, kind} entries in kOwnLists. Pot
    // 390, which the dungeon's own list holds, is not among them, so a floor list that still shows
    // it fails.
    return {{388, hozonPop}, {389, 30}, {391, 50}, {392, 40}, {393, 20}, {394, 10},
            {396, 40},       {397, 20}, {398, 15}, {399, 15}, {400, 20}, {401, 1}};
}

// The row counts of the base come from RoomyPopBlock, which also builds the block, so the two must
// stay in step.
class PairItemTables : public WrittenPopRows<MonsterHackTest, RoomyPopBlock::kMonsterRows, RoomyPopBlock::kTrapRows> {
protected:
    // The baseline and every played case build this same block, so a list that differs was changed
    // after loading.
    static DungeonBlockSpec Block() { return RoomyPopBlock::Spec(kUraHakuja, {}, {}, kOwnLists, kListRows); }
    // Loads the block anew for each case: the first side empties the shield list and the second
    // expects the dungeon's own one. It stops after the selection, so the caller has to start a
    // floor before it reads the lists.
    void PlayIn(const hack::HackFactory& make) {
        UseDungeon(Block());
        Dungeon().Enter(5);
        SetTurns(10);
        Tick();
        Select(make);
    }
    Lists ListsHeld() {
        Lists lists;
        // An empty list still gets its key, so a forced empty list has to be expected as {} and
        // cannot simply be left out.
        for (const int popType : kListedPopTypes) lists[popType] = ItemListRows(Mem(), popType);
        return lists;
    }

    // The question of network play answered yes.
    CountedPrompts prompts;
};

TEST_F(PairItemTables, ListsOfEachSide) {
    // The lists as loaded, read before any hack is selected; they stand for "unchanged" in the
    // cases below.
    const Lists before = [&] {
        UseDungeon(Block());
        Dungeon().Enter(5);
        return ListsHeld();
    }();
    // Throws for a pop type outside kListedPopTypes, as the baseline holds no others.
    const auto kept = [&](int popType) { return before.at(popType); };
    // The dungeon's own scrolls without 201, at their own weight of 5; both ShareItemHard sides
    // leave this list.
    const std::vector<ItemListRow> allScrolls{{191, 5}, {192, 5}, {193, 5}, {195, 5}, {196, 5}, {197, 5},
                                              {198, 5}, {199, 5}, {203, 5}, {204, 5}, {214, 5}, {225, 5}};
    // The name only labels failures; `expected` must cover all thirteen listed pop types.
    struct Case {
        const char* name;
        hack::HackFactory make;
        Lists expected;
    };
    // The ShareWeaponShield sides split the dungeon's scrolls and staffs: 192 goes to the weapon
    // side and 195 to the shield side, while scroll 191 and staff 352 stay with both. Scroll 201
    // leaves the floors on all four sides, but the scroll shop loses it only in ShareItemHard.
    // Bracelets come down to 81 everywhere. The shield shop stays as loaded in every case, so it
    // still holds both 2 and 46.
    const Case cases[] = {
        {"ShareWeaponShield-Weapon: 204 removed twice, shields forced out of the floors and out of the shops",
         hack::MakeFactory<hacks::VeyraHackShareWeaponShieldWeapon>(),
         {{kWeapons, {{2, 10}}},
          {kShields, {}},
          {kBracelets, {{81, 5}}},
          {kScrolls, {{191, 5}, {192, 55}, {196, 45}, {197, 40}, {203, 55}}},
          {kStaffs, {{352, 4}, {357, 60}, {358, 60}, {361, 45}}},
          {kPots, PairPots(20)},
          {kNormalShop,
           {{2, 5}, {129, 5}, {145, 5}, {192, 110}, {196, 110}, {203, 500}, {209, 50}, {213, 40}, {357, 110},
            {358, 70}, {361, 30}, {388, 300}, {401, 1}}},
          {kWeaponShop, {{2, 8}}},
          {kShieldShop, kept(kShieldShop)},
          {kScrollShop, kept(kScrollShop)},
          {kBraceletShop, {{81, 6}}},
          {kPotShop, {{388, 200}, {389, 6}, {401, 10}}},
          {kStaffShop, kept(kStaffShop)}}},
        {"ShareWeaponShield-Shield: the dungeon's shield list stays, weapons and arrows out of the shops",
         hack::MakeFactory<hacks::VeyraHackShareWeaponShieldShield>(),
         {{kWeapons, {}},
          {kShields, kept(kShields)},
          {kBracelets, {{81, 5}}},
          {kScrolls, {{191, 5}, {193, 5}, {195, 45}, {198, 5}, {199, 50}, {204, 55}, {214, 5}, {225, 35}}},
          {kStaffs, {{352, 4}, {354, 40}, {355, 35}, {360, 50}, {369, 35}}},
          {kPots, PairPots(20)},
          {kNormalShop,
           {{46, 5}, {195, 80}, {199, 80}, {204, 600}, {209, 5}, {213, 5}, {354, 30}, {355, 60}, {360, 60},
            {369, 60}, {388, 300}, {401, 1}}},
          {kWeaponShop, kept(kWeaponShop)},
          {kShieldShop, kept(kShieldShop)},
          {kScrollShop, kept(kScrollShop)},
          {kBraceletShop, {{81, 6}}},
          {kPotShop, {{388, 200}, {389, 6}, {401, 10}}},
          {kStaffShop, kept(kStaffShop)}}},
        {"ShareItemHard-Weapon: the scroll shop instead of the staffs, 保存の壺 at 10",
         hack::MakeFactory<hacks::VeyraHackShareItemHardWeapon>(),
         {{kWeapons, {{2, 10}, {40, 10}}},
          {kShields, {}},
          {kBracelets, {{81, 5}}},
          {kScrolls, allScrolls},
          {kStaffs, kept(kStaffs)},
          {kPots, PairPots(10)},
          {kNormalShop,
           {{2, 5},   {129, 5}, {145, 5}, {192, 5}, {195, 5}, {196, 5}, {199, 5}, {203, 5},  {204, 5},  {209, 5},
            {213, 5}, {354, 5}, {355, 5}, {357, 5}, {358, 5}, {360, 5}, {361, 5}, {369, 5}, {388, 300}, {401, 1}}},
          {kWeaponShop, {{2, 8}}},
          {kShieldShop, kept(kShieldShop)},
          {kScrollShop, {{192, 6}, {203, 6}}},
          {kBraceletShop, {{81, 6}}},
          {kPotShop, {{388, 6}, {389, 6}, {401, 10}}},
          {kStaffShop, kept(kStaffShop)}}},
        {"ShareItemHard-Shield: only the common tables and the weapon-dropping filter",
         hack::MakeFactory<hacks::VeyraHackShareItemHardShield>(),
         {{kWeapons, {}},
          {kShields, kept(kShields)},
          {kBracelets, {{81, 5}}},
          {kScrolls, allScrolls},
          {kStaffs, kept(kStaffs)},
          {kPots, PairPots(10)},
          {kNormalShop,
           {{46, 5},  {192, 5}, {195, 5}, {196, 5}, {199, 5}, {203, 5}, {204, 5}, {209, 5}, {213, 5}, {354, 5},
            {355, 5}, {357, 5}, {358, 5}, {360, 5}, {361, 5}, {369, 5}, {388, 300}, {401, 1}}},
          {kWeaponShop, kept(kWeaponShop)},
          {kShieldShop, kept(kShieldShop)},
          {kScrollShop, {{192, 6}, {203, 6}}},
          {kBraceletShop, {{81, 6}}},
          {kPotShop, {{388, 6}, {389, 6}, {401, 10}}},
          {kStaffShop, kept(kStaffShop)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayIn(c.make);
        // The floor start does the writing, so it must follow the selection. It is floor 7, not
        // the floor 5 on which the hack was selected.
        StartFloor(7);
        // Compares the whole map, so a change to a list that should be left alone fails as well. A
        // mismatch does not stop the remaining sides.
        EXPECT_EQ(ListsHeld(), c.expected);
    }
}

}  // namespace
}  // namespace sim
