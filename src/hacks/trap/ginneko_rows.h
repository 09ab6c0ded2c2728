#pragma once

// The Ginneko hacks' values as data: what differs between the three rule
// sets, the floor-start patches and the monster edits by monster type.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/memory/game_address.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/trap/ginneko_hard.h"

namespace hacks::ginneko_rows {

using game::FloorRange;

inline constexpr FloorRange kAnyFloor{0, 0xFFFF};
// The floors of the stronger monsters, and their deepest part.
inline constexpr FloorRange kUpperFloors{51, 99};
inline constexpr FloorRange kMiddleFloors{51, 75};
inline constexpr FloorRange kDeepFloors{76, 99};
inline constexpr FloorRange kUpperFloorsOnward{51, 0xFFFF};

// --- Fake stairs.
inline constexpr std::uint16_t kFakeStairsTrap = 24;

// --- Trap data: field 10 of these kinds; Hardest adds its own rows.
inline constexpr std::uint16_t kTrapField = 10;
struct TrapValueRow {
    std::uint16_t kind;
    std::uint16_t value;
};
inline constexpr TrapValueRow kTrapValues[] = {
    {23, 16}, {21, 16}, {37, 16}, {19, 100}, {39, 30}, {25, 15}, {26, 20},
};
inline constexpr TrapValueRow kHardestTrapValues[] = {{32, 25}};

// --- Item script values.
struct Item7A9DBValues {
    int a;
    int b;
    int c;
};
inline constexpr FloorBand kItem83021Values[] = {{{51, 9999}, 50}};
inline constexpr std::uint16_t kItem83021Otherwise = 20;
inline constexpr FloorBand kHardestItem83021Values[] = {{kUpperFloors, 50}};
inline constexpr int kHardestItem83021Second = 40;
// Script bytes of the upper floors and the game's own bytes, written back on
// other floors.
struct ItemScriptSite {
    game::DataOffset offset;
    game::FixedBytes upper;
    game::FixedBytes own;
};
inline constexpr ItemScriptSite kHardestItemScripts[] = {
    {game::DataOffset{0x8697C}, {0x1F, 0xB0, 0x02, 0x00, 0x03, 0x06}, {0x1A, 0xB0, 0x02, 0x52, 0x00, 0x06}},
    {game::DataOffset{0x86A40}, {0x34, 0xB8, 0x01, 0x65, 0x07, 0x01, 0x00, 0x00},
     {0x34, 0xB8, 0x01, 0x9D, 0x06, 0x01, 0x00, 0xFF}},
};
inline constexpr game::DataOffset kHardestItemByteSite{0x77C2F};
inline constexpr FloorBand kHardestItemByte[] = {{kMiddleFloors, 15}, {kDeepFloors, 20}};
inline constexpr std::uint16_t kHardestItemByteOtherwise = 10;
inline constexpr int kHardestItemDataKind = 18;
inline constexpr int kHardestItemDataField = 32;
inline constexpr std::uint16_t kHardestItemDataValue = 7;

// --- Houses: section 7 rows, then the support table of each house kind on
// odd and even floor numbers.
inline constexpr std::uint16_t kHouseRowWidth = 16;
inline constexpr std::array<std::uint16_t, 9> kHouseRow{30, 2, 1, 1, 1, 0, 0, 1, 1};
inline constexpr FloorBand kHouseRowFirst[] = {{{51, 100}, 15}};
inline constexpr HouseAssignmentByParity kHardHouses[] = {{1, 9, 10}, {7, 7, 7}, {8, 8, 8}};
inline constexpr HouseAssignmentByParity kHardestHouses[] = {{1, 9, 13}, {2, 10, 10}, {3, 11, 11},
                                                             {4, 12, 12}, {7, 14, 14}, {8, 15, 15}};

// --- What differs between the three rule sets by value.
struct VariantValues {
    std::uint16_t fakeStairsValue;
    Item7A9DBValues item7A9DB;
    // Trap rows after kTrapValues.
    std::span<const TrapValueRow> ownTrapRows;
    std::span<const HouseAssignmentByParity> houses;
};
inline constexpr std::array<VariantValues, 3> kVariants{{
    {100, {1, 2, 3}, {}, kHardHouses},
    {100, {0, 0, 5}, {}, kHardHouses},
    {0, {0, 0, 5}, kHardestTrapValues, kHardestHouses},
}};
constexpr const VariantValues& ValuesOf(GinnekoVariant variant) {
    return kVariants[static_cast<std::size_t>(variant)];
}

// --- Hero.
inline constexpr std::uint16_t kHardHpCap = 500;
inline constexpr std::uint16_t kHardestHpCap = 350;
inline constexpr std::uint16_t kHardestStrengthCap = 0;
inline constexpr int kHardestLevelCap = 70;
inline constexpr std::uint32_t kHardestExperienceCap = 1'850'000;
inline constexpr std::uint32_t kHardestGitanCap = 10'000;
inline constexpr std::uint16_t kLastingCounter = 0xFFFF;
inline constexpr std::uint16_t kHeroParalysis = 50;
inline constexpr std::uint8_t kParalysisEffectWord = 2;
// A wake-up: one draw in this many comes out 0.
inline constexpr std::uint32_t kWakeUpDraws = 1000;
inline constexpr char kWakeUpMessage[] = " 敵が起き出した";

// The Cds1Veyra values of Hardest.
inline constexpr int kHardestGameSeqC72D4 = 350;
inline constexpr int kHardestChr2BBC1 = 0;

// --- Items.
inline constexpr std::uint16_t kBracelet = 89;
inline constexpr std::uint16_t kBraceletDurability = 8;
inline constexpr std::uint16_t kBraceletWornOut = 10;
struct ArrowCount {
    std::uint16_t kind;
    std::uint32_t range;
    std::int32_t least;
};
inline constexpr ArrowCount kArrowCounts[] = {{129, 11, 20}, {130, 11, 15}};
inline constexpr std::int32_t kVeryHardPotLeast = 3;
inline constexpr std::uint32_t kVeryHardPotRange = 2;
inline constexpr std::int32_t kHardestPotAndStaffNumber = 3;
inline constexpr std::uint16_t kBadOnigiri = 150;
inline constexpr char kBadOnigiriName[] = "まずすぎるおにぎり";
inline constexpr char kBadOnigiriDescription[] = "食べると死ぬ。";
// Prices x k from the pristine definition on a new turn.
inline constexpr FloorBand kPriceFactors[] = {{kMiddleFloors, 2}, {kDeepFloors, 4}};
inline constexpr std::uint16_t kPriceFactorOtherwise = 1;
inline constexpr std::uint16_t kPricedKinds[] = {157, 158, 160, 171, 192, 197, 198, 206, 211, 212, 213,
                                                 217, 221, 224, 352, 356, 364, 368, 388, 389, 392, 399};
// Priced only while more than one.
inline constexpr std::uint16_t kPricedStackKinds[] = {129, 130, 131, 134, 142, 145};

// --- Map (Hardest).
inline constexpr std::uint16_t kMapRowWidth = 32;
inline constexpr std::array<std::uint16_t, 8> kStateWordsKept{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                                              0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF};
inline constexpr std::array<std::uint16_t, 8> kStateWordsDeep{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                                              15,     6,      0xFFFF, 0xFFFF};
inline constexpr FloorRange kShallowMapFloors{1, 50};
inline constexpr std::array<std::uint16_t, 17> kSection4Shallow{12, 2, 1, 4, 4, 0, 3, 2, 4, 4, 4, 16, 3, 0, 3, 3, 0};
inline constexpr std::array<std::uint16_t, 17> kSection4Deep{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 4, 0, 2, 2, 0};
struct Section3Band {
    FloorRange floors;
    std::array<std::uint16_t, 17> row;
};
inline constexpr Section3Band kSection3Bands[] = {
    {{1, 15}, {320, 10, 10, 10, 20, 20, 20, 20, 20, 0, 10, 10, 10, 10, 10, 10, 10}},
    {{16, 50}, {200, 3, 3, 3, 10, 10, 10, 10, 2, 0, 2, 2, 2, 3, 10, 3, 3}},
    {{51, 60}, {200, 3, 3, 3, 10, 10, 10, 10, 2, 2, 2, 2, 2, 3, 10, 3, 3}},
};

// --- Monster setting and blindness (Hardest).
inline constexpr std::uint16_t kDeepFloorByte15C0 = 89;
inline constexpr FloorBandOf<std::uint8_t> kMain1000ETests[] = {{kMiddleFloors, 35}, {kDeepFloors, 30}};
inline constexpr std::uint8_t kMain1000ETestOtherwise = 40;
inline constexpr std::uint8_t kMain1000ECommand = 10;
struct Main598DValues {
    int a;
    int b;
};
inline constexpr Main598DValues kBlindMain598D{7, 10};
inline constexpr Main598DValues kSeeingMain598D{19, 20};
// The blindness counter (+424) among the snapshot's hero counters.
inline constexpr std::size_t kBlindnessCounterByte = 424 - 400;

// --- Information text (Hardest).
inline constexpr std::uint16_t kHintFloor = 51;
inline constexpr const char* kHints[] = {
    "ここからは赤くなっているイカリ状態の敵が出現するぞ",
    "青い敵は浮遊状態だぞ",
    "敵が突然起きる事があるぞ",
    "満腹度が5ターンで1消費になった",
};

// --- Monsters: floating and angry appearances (Hardest).
enum class Appearance : std::uint8_t {
    kBoth,
    // An angry monster is not also made floating.
    kAngerExcludesFloating,
};
struct AppearanceChances {
    FloorRange floors;
    std::uint32_t floating;
    std::uint32_t angry;
    Appearance appearance;
};
inline constexpr std::uint32_t kAppearanceDraws = 256;
inline constexpr AppearanceChances kAppearances[] = {{kMiddleFloors, 4, 2, Appearance::kBoth},
                                                     {kDeepFloors, 8, 4, Appearance::kAngerExcludesFloating}};
inline constexpr std::uint8_t kFloatingBit = 0x80;
inline constexpr std::uint8_t kFloatingColour = 124;
inline constexpr std::uint8_t kAngryColour = 142;
inline constexpr char kFloatingMessage[] = " が浮遊状態で出現した";
inline constexpr char kAngryMessage[] = " がイカリ状態で出現した";

// --- Monsters: counters of every monster (Hardest).
inline constexpr std::uint32_t kMonsterSealRange = 451;
inline constexpr std::uint16_t kMonsterSealLeast = 50;
inline constexpr std::uint32_t kMonsterParalysisRange = 26;
inline constexpr std::uint16_t kMonsterParalysisLeast = 25;

}  // namespace hacks::ginneko_rows

// The edits of an unmarked monster by monster type id; F is the current floor.
namespace hacks::monster_rows::ginneko_table {

// Gitan piles a holder of these types carries instead.
inline constexpr std::uint16_t kGitanPile = 566;

// clang-format off
inline constexpr auto kHardRows = Steps(
    MonsterId(242), Row(), Colour(178),
                    Every().F(51, 99), Named({"巨大チンタラ+"}));
inline constexpr MonsterIdRowTable kHardTable{kHardRows};

inline constexpr auto kHardestRows = Steps(
    MonsterId(173), Row(), Speed(8),
    MonsterId(195), Row().F(76, 99), Speed(3),
    MonsterId(203), Row(), HoldFlagged(kGitanPile, 0, 2000).IfHolding(),
    MonsterId(204), Row(), HoldFlagged(kGitanPile, 0, 3000).IfHolding(),
    MonsterId(213), Row().F(76, 99), Speed(7),
    MonsterId(216), Row().F(76, 99), SetBits(CharaRecord::kFlagByte101, 0x01),
    MonsterId(217, 222), Row().F(76, 99), SetBits(kByte103, 0x01),
    MonsterId(242), Row().F(51, 75), Colour(178), Named({"巨大チンタラ+"}),
                    Row().F(76, 99), Colour(181), Named({"特大チンタラ+"}),
    MonsterId(272, 273), Row(), ClearBits(kByte103, 0x04),
    MonsterId(274), Row().F(76, 99), SetBits(kByte103, 0x04),
    MonsterId(294), Row().F(76, 99), Speed(8));
inline constexpr MonsterIdRowTable kHardestTable{kHardestRows};

// The new-turn edits of a monster by monster type id; L is the level as the
// hook found it, F the current floor.
inline constexpr auto kHardTurnRows = Steps(
    MonsterId(218), Row().L(99), ApStar(200, 2), ApStar(200, 3));
inline constexpr MonsterIdRowTable kHardTurnTable{kHardTurnRows};

inline constexpr auto kHardestTurnRows = Steps(
    MonsterId(192), Row().F(76, 99).IfHolding(), ApStar(192, 2),
                    Row().F(76, 99).IfHoldsNothing(), ApStar(268, 2),
    MonsterId(218), Row().L(99).F(51, 75), ApStar(200, 2), ApStar(200, 3),
                    Row().L(99).F(76, 99), Pk(), SetBits(kByte343, 0x40), Speed(8),
    MonsterId(328), Row().F(76, 99), SetBits(kByte343, 0x10 | 0x40), SetBits(kByte103, 0x01));
inline constexpr MonsterIdRowTable kHardestTurnTable{kHardestTurnRows};
// clang-format on

}  // namespace hacks::monster_rows::ginneko_table
