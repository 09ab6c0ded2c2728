/*
 * Holds the monster-house variants as compile-time tables and hands them over in one call. Each
 * list names monsters by type id, some with a floor range, and kHouses ties a list to its support
 * kind and message. Static asserts compare the table with separately written counts, so a row lost
 * in editing stops the build. SetMonsterHousePopData enables the house data first and then passes
 * the whole table on, so the contents change through the constants alone.
 */
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "hack/house_pop_support.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/monster_plus_allstar/monster_plus_allstar.h"

// MonsterPlusAllstar's monster-house lists, support kinds 9 to 26: each
// message, then its monsters by type id, in the order a house write groups
// them. Every call appends the entries again; the messages are replaced.

namespace hacks::NS_VeyraHackMonsterPlusAllstar {

namespace allstar_houses {
namespace {

using HouseEntry = HouseListEntry;

// clang-format off
constexpr HouseEntry kPower[] = {
    {181, 1, 60}, {182, 1, 60}, {183, 1, 80}, {249, 1, 60}, {250, 1, 60}, {251, 1, 80}, {275, 1, 60},
    {276, 1, 60}, {277, 1, 80}, {272, 1, 60}, {273, 1, 60}, {274, 1, 80}, {334, 1, 80}, {288, 61, 80},
};
// Every row starts at floor 1, so all 16 count up to floor 60; from 61 to 80 only the six rows
// that end at 80 are left.
constexpr HouseEntry kGreed[] = {
    {190, 1, 60}, {191, 1, 60}, {192, 1, 80}, {171, 1, 60}, {172, 1, 60}, {173, 1, 80}, {301, 1, 60},
    {302, 1, 60}, {303, 1, 80}, {304, 1, 80}, {272, 1, 60}, {273, 1, 60}, {274, 1, 80}, {226, 1, 60},
    {227, 1, 60}, {228, 1, 80},
};
// Types 271 and 228 start at floor 61, so 14 rows cover floors 1 to 60 and 8 rows cover 61 to 80.
constexpr HouseEntry kSpite[] = {
    {206, 1, 60}, {207, 1, 60}, {208, 1, 80}, {292, 1, 60}, {293, 1, 60}, {294, 1, 80}, {268, 1, 60},
    {269, 1, 60}, {270, 1, 80}, {271, 61, 80}, {232, 1, 60}, {233, 1, 60}, {234, 1, 80}, {235, 1, 80},
    {174, 1, 80}, {228, 61, 80},
};
// Type 238 takes two rows because a row holds one unbroken range: it covers 1 to 20 and 31 to 60
// and is out from 21 to 30.
constexpr HouseEntry kWater[] = {
    {246, 1, 60}, {247, 1, 60}, {248, 61, 80}, {314, 1, 60}, {315, 1, 60}, {316, 61, 80}, {190, 1, 40},
    {191, 1, 60}, {192, 1, 80}, {252, 1, 40}, {253, 1, 60}, {254, 1, 80}, {236, 1, 20}, {237, 1, 20},
    {238, 1, 20}, {238, 31, 60}, {278, 21, 60}, {279, 21, 60}, {224, 41, 60}, {289, 41, 60}, {290, 41, 60},
    {291, 41, 60},
};
constexpr HouseEntry kSky[] = {
    {243, 3, 60}, {244, 1, 60}, {245, 1, 80}, {320, 1, 60}, {321, 1, 60}, {322, 1, 80}, {193, 1, 60},
    {194, 1, 60}, {195, 1, 80}, {350, 1, 80},
};
// From here to kFeiFinal the rows give a type id alone, so their other members take the defaults
// of HouseListEntry.
constexpr HouseEntry kPureForest[] = {{214}, {215}, {216}, {193}, {194}, {195}};
constexpr HouseEntry kOgreIsland[] = {{278}, {279}, {280}, {252}, {265}, {266}, {268}, {269}, {272}};
constexpr HouseEntry kMonsterHouse[] = {{209}, {210}, {211}, {212}, {213}};
constexpr HouseEntry kMoonShadow[] = {{200}, {240}, {190}, {197}, {226}, {350}, {184}};
constexpr HouseEntry kNetSaru[] = {{200}, {240}, {206}, {198}, {265}, {252}, {190}, {175}, {184}, {209}, {214}};
constexpr HouseEntry kMoreMystery[] = {{344}, {342}, {362}, {187}, {332}, {365}};
constexpr HouseEntry kFortuneTower[] = {{289}, {290}, {259}, {260}, {323}, {324}, {278}, {334}, {275}, {276}};
constexpr HouseEntry kFarthestRoad[] = {
    {202}, {242}, {271}, {260}, {261}, {257}, {258}, {284}, {285}, {254}, {274}, {267},
};
constexpr HouseEntry kKobamiValley[] = {
    {200}, {196}, {206}, {219}, {350}, {174}, {182}, {226}, {287}, {224}, {234}, {176}, {229},
};
constexpr HouseEntry kDesertCastle[] = {{200}, {240}, {236}, {237}, {175}, {219}, {181}, {187}};
constexpr HouseEntry kTrickMansion[] = {{200}, {240}, {187}, {188}, {189}, {272}, {273}, {219}, {221}, {206}, {174}, {350}};
// Repeats the first eight types of kFortuneTower in a separate array, so an edit to one does not
// reach the other.
constexpr HouseEntry kKahitanIsland[] = {{289}, {290}, {259}, {260}, {323}, {324}, {278}, {334}};
constexpr HouseEntry kFeiFinal[] = {{202}, {199}, {288}, {183}, {208}, {228}, {235}, {195}, {215}, {350}};
// clang-format on

// In the order they are filled.
constexpr HouseList kHouses[] = {
    {13, "パワーハウスだ！", kPower},
    {14, "物欲ハウスだ！", kGreed},
    {12, "嫌がらせハウスだ！", kSpite},
    {15, "水棲ハウスだ！", kWater},
    {16, "スカイハウスだ！", kSky},
    {19, "きよらかなもりだ！", kPureForest},
    {11, "鬼ケ島だ！", kOgreIsland},
    {26, "モンスターハウス？", kMonsterHouse},
    {10, "月影村だ！", kMoonShadow},
    {21, "ネットサルだ！", kNetSaru},
    {18, "もっと不思議だ！", kMoreMystery},
    {23, "フォーチュンタワー", kFortuneTower},
    {25, "最果てへの道だ！", kFarthestRoad},
    {9, "こばみ谷だ！", kKobamiValley},
    {17, "砂漠の魔城だ！", kDesertCastle},
    {20, "からくり屋敷だ！", kTrickMansion},
    {22, "カヒタン島だ！", kKahitanIsland},
    {24, "フェイの最終問題！", kFeiFinal},
};

// Follows the order of kHouses, not the kind numbers: the fourth count, 22, is kWater's, though
// its kind is 15. Change the matching count whenever a list gains or loses a row.
constexpr std::size_t kEntryCounts[] = {14, 16, 16, 22, 10, 6, 9, 5, 7, 11, 6, 10, 12, 13, 8, 12, 8, 10};
static_assert(std::size(kHouses) == 18);
static_assert(HouseListsHaveCounts(kHouses, kEntryCounts));

}  // namespace
}  // namespace allstar_houses

void VeyraHackMonsterPlusAllstar::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, allstar_houses::kHouses);
}

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar
