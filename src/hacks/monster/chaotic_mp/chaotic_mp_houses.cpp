/*
 * Fixed tables of monster-house contents, and the one method that registers them with the hack.
 * The entry arrays are grouped into the rows of kHouses, and the method passes that table whole to
 * the shared house helpers, which fill housePop. Nothing is computed or drawn here at run time.
 * The lengths and the numbering are checked while compiling, so a slip in editing the tables stops
 * the build.
 */
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "hack/house_pop_support.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/chaotic_mp/chaotic_mp.h"

// ChaoticMP+'s monster-house lists, support kinds 9 to 24: each message,
// then its monsters by type id with their floors and pop number (20 unless
// given). Cds1House writes three selections of them by floor mod 3. Every
// call appends the entries again; the messages are replaced.

namespace hacks {

namespace chaotic_mp_houses {
namespace {

using HouseEntry = HouseListEntry;

// clang-format off
constexpr HouseEntry kGhosts[] = {
    {193, 1, 66}, {194, 1, 66}, {195, 1, 99}, {210, 1, 66}, {211, 1, 66}, {212, 1, 66}, {213, 1, 99},
    {214, 1, 66}, {222, 1, 66}, {283, 1, 66}, {284, 1, 66}, {285, 1, 99}, {292, 1, 66}, {293, 1, 66},
    {294, 1, 99}, {350, 67, 99, 1},
};
// Entries that end at 66 thin out a list: on floor 66 fifteen of these monsters are in range, on
// floor 67 six, counting 360, which starts there with pop number 1.
constexpr HouseEntry kPower[] = {
    {181, 1, 66}, {182, 1, 66}, {183, 1, 99}, {184, 1, 66}, {266, 1, 66}, {267, 1, 99}, {186, 1, 66},
    {273, 1, 66}, {274, 1, 99}, {185, 1, 66}, {276, 1, 66}, {277, 1, 99}, {286, 1, 66}, {287, 1, 66},
    {288, 1, 99}, {360, 67, 99, 1},
};
constexpr HouseEntry kDrain[] = {
    {174, 1, 99}, {232, 1, 66}, {233, 1, 66}, {234, 1, 66}, {235, 1, 99}, {236, 1, 66}, {237, 1, 66},
    {238, 1, 66}, {239, 1, 99}, {268, 1, 66}, {269, 1, 66}, {270, 1, 66}, {271, 1, 99}, {336, 67, 99, 1},
};
// No entry starts at 67 here, so deeper floors keep just 177, 288, 274 and 319.
constexpr HouseEntry kOneEyed[] = {
    {273, 1, 66}, {176, 1, 66}, {177, 1, 99}, {286, 1, 66}, {287, 1, 66}, {288, 1, 99}, {274, 1, 99},
    {318, 1, 66}, {319, 1, 99},
};
constexpr HouseEntry kDragons[] = {
    {187, 1, 66}, {188, 1, 66}, {189, 1, 99}, {223, 1, 66}, {224, 1, 66}, {225, 1, 66}, {275, 1, 66},
    {276, 1, 66}, {277, 1, 99}, {283, 1, 66}, {284, 1, 66}, {285, 1, 99}, {289, 1, 66}, {290, 1, 66},
    {291, 1, 99}, {323, 1, 66}, {324, 1, 66}, {325, 1, 99},
};
constexpr HouseEntry kThrowers[] = {
    {184, 1, 66}, {185, 1, 66}, {186, 1, 99}, {214, 1, 66}, {307, 1, 99}, {198, 1, 66}, {199, 1, 99},
    {252, 1, 66}, {253, 1, 66}, {254, 1, 99}, {215, 1, 66}, {256, 1, 66}, {257, 1, 66}, {258, 1, 99},
    {216, 1, 99}, {266, 1, 66}, {267, 1, 99}, {342, 67, 99, 1}, {338, 67, 99, 1},
};
constexpr HouseEntry kMagic[] = {
    {175, 1, 66}, {179, 1, 66}, {180, 1, 99}, {259, 1, 66}, {260, 1, 66}, {261, 1, 99}, {262, 1, 66},
    {263, 1, 66}, {264, 1, 99}, {176, 1, 66}, {293, 1, 66}, {294, 1, 99}, {177, 1, 66}, {299, 1, 66},
    {300, 1, 99}, {334, 67, 99, 1},
};
// The first six types are the ones that join other lists from floor 67 with pop number 1; here
// they start on floor 1 with the usual 20. 344 and 346 share the range, split between floors 50
// and 51, so one of them is in range on each floor from 1 to 99.
constexpr HouseEntry kBossRush[] = {
    {334, 1, 99}, {336, 1, 99}, {338, 1, 99}, {342, 1, 99}, {350, 1, 99}, {360, 1, 99}, {348, 1, 99, 1},
    {344, 1, 50, 1}, {346, 51, 99, 1}, {332, 1, 66, 1}, {362, 67, 99, 1},
};
// Both entries span floors 1 to 99, so this pair does not change with depth.
constexpr HouseEntry kKangarooAndOnigiri[] = {{264, 1, 99}, {206, 1, 99}};
constexpr HouseEntry kKangarooAndDragon[] = {{262, 1, 99}, {189, 1, 99}};
constexpr HouseEntry kShadowHats[] = {{317, 1, 66}, {318, 1, 66}, {319, 1, 99}};
constexpr HouseEntry kOnigiri[] = {{205, 1, 66}, {206, 1, 66}, {207, 1, 99}, {208, 1, 99}};
constexpr HouseEntry kKangarooAndMasks[] = {{263, 1, 99}, {292, 1, 66}, {293, 1, 66}, {294, 1, 99}};
constexpr HouseEntry kThieves[] = {
    {301, 1, 66}, {302, 1, 99}, {171, 1, 66}, {172, 1, 66}, {173, 1, 99}, {190, 1, 66}, {191, 1, 66},
    {192, 1, 99},
};
constexpr HouseEntry kCurses[] = {{226, 1, 66}, {227, 1, 66}, {228, 1, 99}, {292, 1, 66}, {293, 1, 66}, {294, 1, 99}};
constexpr HouseEntry kMamels[] = {{200, 1, 66}, {201, 1, 66}, {202, 1, 99}, {203, 1, 99}, {204, 1, 99}};
// clang-format on

// In the order they are filled.
constexpr HouseList kHouses[] = {
    {9, "ゴーストハウスだ！", kGhosts},
    {10, "パワーハウスだ！", kPower},
    {11, "ドレインハウスだ！", kDrain},
    {12, "一ツ目ハウスだ！", kOneEyed},
    {13, "ドラゴンハウスだ！", kDragons},
    {14, "投げ物ハウスだ！", kThrowers},
    {15, "マジックハウスだ！", kMagic},
    {16, "ボスラッシュだ！", kBossRush},
    // Chosen: a made-up name, the place, then "だ！".
    {17, "ハルカの部屋だ！", kKangarooAndOnigiri},
    // Chosen, as 17.
    {18, "カズマの館だ！", kKangarooAndDragon},
    {19, "自由制限だ！", kShadowHats},
    {20, "にぎり渋滞だ！", kOnigiri},
    // Chosen, as 17, ending in a blank.
    {21, "ユウトの城だ！ ", kKangarooAndMasks},
    {22, "盗人部屋だ！", kThieves},
    {23, "", kCurses},
    {24, "びたん部屋だ！", kMamels},
};

// Matched to kHouses by position: the 11 in eighth place belongs to support kind 16. Adding or
// removing a monster means changing the number here too.
constexpr std::size_t kEntryCounts[] = {16, 16, 14, 9, 18, 19, 16, 11, 2, 2, 3, 4, 4, 8, 6, 5};
static_assert(HouseListsHaveCounts(kHouses, kEntryCounts));
// Support kinds 9 to 24 in order.
constexpr bool KindsRunFrom9() {
    for (std::size_t i = 0; i < std::size(kHouses); ++i) {
        // The first row must be 9 and the sixteenth 24, so a gap, a repeat or two swapped rows
        // gives false.
        if (kHouses[i].supportKind != static_cast<int>(9 + i)) return false;
    }
    return true;
}
static_assert(KindsRunFrom9());

}  // namespace
}  // namespace chaotic_mp_houses

// Housing data is enabled before the lists are added to the same housePop.
void VeyraHackChaoticMP::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, chaotic_mp_houses::kHouses);
}

}  // namespace hacks
