// PatternGame: the monster, trap and item patterns of every floor, the
// floor-start tables and patches, the hero's caps and kill counting, the
// item, trap and monster rules and the starting items.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/trap_data.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/keeper_rows.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/pattern_game.h"

namespace hacks {

namespace pattern_game_rows {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

// Every pattern row lasts floors 1-100.
constexpr std::uint16_t kPatternFirstFloor = 1;
constexpr std::uint16_t kPatternLastFloor = 100;

// The span of floors is the same for every row, because the choice by depth is made earlier, when
// OnFloorStart picks the pattern.
constexpr MonsterPopRow Pop(std::uint16_t monsterId, std::uint8_t popNumber) {
    return {.typeId = monsterId, .firstFloor = kPatternFirstFloor, .lastFloor = kPatternLastFloor,
            .weight = popNumber};
}
// Initialised by position: kind, first floor, last floor, pop number.
constexpr TrapRow Trap(std::uint16_t kind, std::uint16_t popNumber) {
    return {kind, kPatternFirstFloor, kPatternLastFloor, popNumber};
}

// Monster patterns 0-40.
constexpr MonsterPopRow kMonsters0[] = {Pop(200, 5)};
constexpr MonsterPopRow kMonsters1[] = {Pop(176, 5)};
constexpr MonsterPopRow kMonsters2[] = {Pop(176, 5), Pop(177, 5)};
constexpr MonsterPopRow kMonsters3[] = {Pop(287, 5), Pop(288, 5)};
constexpr MonsterPopRow kMonsters4[] = {Pop(203, 5)};
constexpr MonsterPopRow kMonsters5[] = {Pop(270, 5)};
constexpr MonsterPopRow kMonsters6[] = {Pop(207, 5)};
constexpr MonsterPopRow kMonsters7[] = {Pop(208, 5)};
constexpr MonsterPopRow kMonsters8[] = {Pop(174, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters9[] = {Pop(207, 6), Pop(208, 6), Pop(176, 6), Pop(264, 1)};
constexpr MonsterPopRow kMonsters10[] = {Pop(203, 6), Pop(221, 6), Pop(264, 1)};
constexpr MonsterPopRow kMonsters11[] = {Pop(239, 6), Pop(244, 6), Pop(264, 1)};
constexpr MonsterPopRow kMonsters12[] = {Pop(244, 5), Pop(188, 5), Pop(264, 5)};
constexpr MonsterPopRow kMonsters13[] = {Pop(185, 5), Pop(176, 5)};
constexpr MonsterPopRow kMonsters14[] = {Pop(246, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters15[] = {Pop(248, 5)};
constexpr MonsterPopRow kMonsters16[] = {Pop(182, 5)};
constexpr MonsterPopRow kMonsters17[] = {Pop(269, 5), Pop(270, 5), Pop(271, 5)};
constexpr MonsterPopRow kMonsters18[] = {Pop(177, 5)};
constexpr MonsterPopRow kMonsters19[] = {Pop(203, 5), Pop(204, 5), Pop(264, 5)};
constexpr MonsterPopRow kMonsters20[] = {Pop(188, 5)};
constexpr MonsterPopRow kMonsters21[] = {Pop(188, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters22[] = {Pop(293, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters23[] = {Pop(230, 5)};
constexpr MonsterPopRow kMonsters24[] = {Pop(218, 5)};
constexpr MonsterPopRow kMonsters25[] = {Pop(218, 5), Pop(203, 5)};
constexpr MonsterPopRow kMonsters26[] = {Pop(271, 5)};
constexpr MonsterPopRow kMonsters27[] = {Pop(202, 5), Pop(195, 5)};
constexpr MonsterPopRow kMonsters28[] = {Pop(231, 5)};
constexpr MonsterPopRow kMonsters29[] = {Pop(177, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters30[] = {Pop(208, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters31[] = {Pop(294, 5)};
constexpr MonsterPopRow kMonsters32[] = {Pop(294, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters33[] = {Pop(210, 5), Pop(211, 5), Pop(212, 2), Pop(221, 5)};
constexpr MonsterPopRow kMonsters34[] = {Pop(183, 5)};
constexpr MonsterPopRow kMonsters35[] = {Pop(199, 5)};
constexpr MonsterPopRow kMonsters36[] = {Pop(204, 5)};
constexpr MonsterPopRow kMonsters37[] = {Pop(203, 5), Pop(282, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters38[] = {Pop(183, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters39[] = {Pop(199, 5), Pop(264, 1)};
constexpr MonsterPopRow kMonsters40[] = {Pop(209, 5)};
// The position in this list is the pattern number that the bands below use, so a new pattern
// belongs at the end; putting one in the middle would shift the meaning of every later number.
// Number 0 serves the first three floors, and 40 appears in no band because only the gitan items
// bring it.
constexpr std::span<const MonsterPopRow> kMonsterPatterns[] = {
    kMonsters0,  kMonsters1,  kMonsters2,  kMonsters3,  kMonsters4,  kMonsters5,  kMonsters6,  kMonsters7,
    kMonsters8,  kMonsters9,  kMonsters10, kMonsters11, kMonsters12, kMonsters13, kMonsters14, kMonsters15,
    kMonsters16, kMonsters17, kMonsters18, kMonsters19, kMonsters20, kMonsters21, kMonsters22, kMonsters23,
    kMonsters24, kMonsters25, kMonsters26, kMonsters27, kMonsters28, kMonsters29, kMonsters30, kMonsters31,
    kMonsters32, kMonsters33, kMonsters34, kMonsters35, kMonsters36, kMonsters37, kMonsters38, kMonsters39,
    kMonsters40,
};
// The pattern that item pattern 1 brings.
constexpr std::uint32_t kGitanFloorMonsters = 40;

// Trap patterns 0-8.
constexpr TrapRow kTraps0[] = {Trap(20, 10), Trap(29, 20)};
// Kinds 20 and 29 are part of each trap pattern; the patterns differ in the weights of these two
// and in what is added to them.
constexpr TrapRow kTraps1[] = {Trap(20, 10), Trap(29, 10), Trap(17, 10)};
constexpr TrapRow kTraps2[] = {Trap(20, 20), Trap(29, 10), Trap(17, 10), Trap(18, 10), Trap(31, 10)};
constexpr TrapRow kTraps3[] = {Trap(20, 30), Trap(29, 20), Trap(18, 20), Trap(32, 10), Trap(30, 10)};
constexpr TrapRow kTraps4[] = {Trap(20, 60), Trap(29, 60), Trap(30, 30), Trap(31, 30)};
constexpr TrapRow kTraps5[] = {Trap(20, 30), Trap(29, 20), Trap(37, 20), Trap(30, 10), Trap(4, 10)};
constexpr TrapRow kTraps6[] = {Trap(20, 10), Trap(29, 10), Trap(23, 10)};
constexpr TrapRow kTraps7[] = {Trap(20, 20), Trap(29, 20), Trap(19, 10), Trap(21, 10)};
constexpr TrapRow kTraps8[] = {Trap(20, 10), Trap(29, 10), Trap(28, 10)};
constexpr std::span<const TrapRow> kTrapPatterns[] = {kTraps0, kTraps1, kTraps2, kTraps3, kTraps4,
                                                      kTraps5, kTraps6, kTraps7, kTraps8};

// Byte 10 of TRAPDATA by trap kind, in this order.
struct TrapByte {
    // Written on every floor whatever trap pattern was drawn, so the values also hold for kinds
    // that the current pattern leaves out.
    std::uint16_t kind;
    std::uint16_t value;
};
constexpr std::uint16_t kTrapDataByte = 10;
// Kinds 20, 23, 28, 29 and 37 occur in patterns but have no row here, so Cds1Trap leaves their
// byte alone.
constexpr TrapByte kTrapBytes[] = {{21, 5}, {4, 5}, {32, 5}, {18, 20}, {19, 40}, {30, 25}, {31, 45}, {17, 10}};

// Item patterns 0-4: {kind, pop number} into category 0's floor table, the
// normal shop and its shop, on every floor.
struct ItemPatternRow {
    std::uint16_t kind;
    std::uint16_t popNumber;
};
constexpr int kCategory0Tables = 106;
// The pop numbers of each item pattern add up to 900; here three times 130 and three times 170
// give 390 + 510. Keep the sum when changing a row if the patterns are to stay comparable beside
// the fixed shop rows.
constexpr ItemPatternRow kItems0[] = {{147, 130}, {148, 130}, {149, 170}, {151, 130}, {152, 170}, {153, 170}};
constexpr ItemPatternRow kItems1[] = {{566, 900}};
constexpr ItemPatternRow kItems2[] = {{149, 50}, {214, 850}};
constexpr ItemPatternRow kItems3[] = {{224, 200}, {221, 400}, {192, 280}, {168, 20}};
constexpr ItemPatternRow kItems4[] = {{221, 300}, {197, 300}, {162, 300}};
constexpr std::span<const ItemPatternRow> kItemPatterns[] = {kItems0, kItems1, kItems2, kItems3, kItems4};
// Index of kItems1 in kItemPatterns, whose only kind is 566. OnFloorStart compares the drawn
// number with it, so it has to follow if the list is reordered.
constexpr std::uint32_t kGitanItems = 1;
// The normal shop's own rows on every pattern.
constexpr ItemTableRow kNormalShopRows[] = {
    {.kind = 170, .popNumber = 10}, {.kind = 567, .popNumber = 3},
    {.kind = 193, .popNumber = 10, .firstFloor = 91, .lastFloor = 99},
    {.kind = 388, .popNumber = 10, .firstFloor = 91, .lastFloor = 99},
};
using item_pop_tables::kNormalShop;
// Appended after the drawn pattern, so the shop has these rows in addition to it. Kinds 193 and
// 388 join only on floors 91 to 99.
constexpr ItemTableRows kNormalShopTables[] = {{kNormalShop, kNormalShopRows}};

// The monster pattern drawn on floor numbers up to lastFloor: 0 without
// choices, else one of `patterns` by GetRandom() % their count.
struct MonsterBand {
    // The bands are searched from the top and the first that reaches the floor wins, so they must
    // ascend.
    std::uint16_t lastFloor;
    std::span<const std::uint8_t> patterns;
};
// The entries are indices into kMonsterPatterns, not monster ids.
constexpr std::uint8_t kBand4To30[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
constexpr std::uint8_t kBand31To50[] = {7, 4, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
// The same choices as for floors 62 to 70, with patterns 24 and 25 added.
constexpr std::uint8_t kBand51To61[] = {21, 4, 18, 26, 15, 27, 28, 29, 30, 31, 32, 33, 34, 35, 24, 25};
constexpr std::uint8_t kBand62To70[] = {21, 4, 18, 26, 15, 27, 28, 29, 30, 31, 32, 33, 34, 35};
// The choices of floors 62 to 70, with patterns 36 to 39 added.
constexpr std::uint8_t kBandFrom71[] = {21, 4, 18, 26, 15, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
constexpr MonsterBand kMonsterBands[] = {
    {3, {}}, {30, kBand4To30}, {50, kBand31To50}, {61, kBand51To61}, {70, kBand62To70}, {0xFFFF, kBandFrom71},
};
constexpr std::uint32_t kItemPatternCount = std::size(kItemPatterns);
constexpr std::uint32_t kTrapPatternCount = std::size(kTrapPatterns);
// Stops the build when a pattern is added or removed, which is the time to check the numbers in
// the bands and the two gitan constants.
static_assert(std::size(kMonsterPatterns) == 41 && kItemPatternCount == 5 && kTrapPatternCount == 9);

// Floor byte 15BE on a gitan floor: 60 + r(20) at 250 in 256, else 99.
constexpr std::uint32_t kGitanByteOdds = 250;
// The usual case gives 60 to 79, as the random part runs from 0 to 19. The rare value 99 comes in
// the other 6 of 256 draws.
constexpr std::uint16_t kGitanByteBase = 60;
constexpr std::uint32_t kGitanByteSpread = 20;
constexpr std::uint16_t kGitanByteRare = 99;

// A value by the highest floor it holds on.
struct FloorStep {
    std::uint16_t lastFloor;
    std::uint16_t value;
};
// Takes the first step that reaches the floor, so the steps must ascend. With kMaxHpCaps floor 20
// gives 100 and floor 21 gives 150. Floors past the last step would get its value; the lists here
// end at 0xFFFF, so that case doesn't arise with them.
template <std::size_t N>
constexpr std::uint16_t ValueOnFloor(const FloorStep (&steps)[N], std::uint16_t floor) {
    for (const FloorStep& step : steps) {
        if (floor <= step.lastFloor) return step.value;
    }
    return steps[N - 1].value;
}
// The game's limits by floor number (floor 0 takes the deepest).
constexpr FloorStep kGameMaxHpLimits[] = {{0, 500}, {20, 100}, {30, 150}, {50, 250}, {0xFFFF, 500}};
constexpr FloorStep kGameStrengthLimits[] = {{0, 20}, {30, 0}, {50, 5}, {0xFFFF, 20}};

// The hero's caps by current floor; kNoCap above the last.
constexpr std::uint16_t kNoCap = 0xFFFF;
// Up to floor 29 the cap is 0, from 30 to 49 it is 5, and from 50 on it is 20.
constexpr FloorStep kStrengthCaps[] = {{29, 0}, {49, 5}, {0xFFFF, 20}};
// Begins where the cap of 20 does. If the minimum of 10 started on an earlier floor, the cap of 0
// or 5 would undo the raise in the same call.
constexpr std::uint16_t kStrengthFloorFrom = 50;
constexpr std::uint16_t kLeastStrength = 10;
// Floors 91 and up give kNoCap, a marker that ObjConvertVeyra tests for and not a limit to apply.
constexpr FloorStep kMaxHpCaps[] = {{20, 100}, {30, 150}, {50, 250}, {90, 500}, {0xFFFF, kNoCap}};
constexpr FloorStep kLevelCaps[] = {{20, 20}, {30, 30}, {50, 50}, {90, 90}, {0xFFFF, 99}};
constexpr std::uint16_t kTopLevel = 99;

// The kills the conditions count: family and level (kAnyLevel: every one).
struct KillRow {
    // Family and level are compared with the two bytes of the hero's defeated word, so both have
    // to fit a byte.
    std::uint8_t family;
    std::uint8_t level;
    VeyraHackPatternGame::PatternState::Kill counter;
};
using Kill = VeyraHackPatternGame::PatternState::Kill;
// Shopkeepers count at any level, the other families only at the one level given: family 80 at
// level 2, for instance, adds nothing.
constexpr KillRow kKillRows[] = {
    {73, kAnyLevel, Kill::kShopkeepers},  {80, 3, Kill::kMegataurus},     {89, 2, Kill::kGoldenMamuls},
    {92, 4, Kill::kAstralDevils},         {110, 3, Kill::kDevilKangaroos},
};

// Item rules.
constexpr std::uint16_t kSanctuaryScroll = 214;
constexpr std::uint16_t kSanctuaryWord = 5;
constexpr std::uint16_t kGitanPile = 566;
constexpr std::uint16_t kClub = 1;
constexpr std::uint8_t kClubByte450 = 3;
constexpr std::uint8_t kClubSeal = 21;
constexpr std::uint16_t kStartingBracelets[] = {89, 102};
constexpr std::uint16_t kClearStaff = 362;
constexpr std::int32_t kClearStaffCharges = 99;
// Below this floor the staff is refilled on every tenth floor; from this floor on it is kept at 0.
constexpr std::uint16_t kClearStaffRechargedBelow = 50;
constexpr game::ObjField<std::uint8_t> kByte450 = game::LowByte(ItemRecord::kFlags2);
constexpr game::ObjField<std::uint16_t> kWord474 = ItemRecord::kSpriteClass;
// A one-byte view of the first entry of the seal ids, enough to see whether the club still carries
// its seal in front.
constexpr game::ObjField<std::uint8_t> kFirstSeal{ItemRecord::kSealIds.Offset()};

// Monster rules: species 76-132 by level, once (the handled mark).
constexpr std::uint16_t kFirstSpecies = 76;
constexpr std::uint16_t kLastSpecies = 132;
// These three have no rows in the status table; their own experience is cut to a tenth instead.
constexpr std::uint16_t kTenthExperienceSpecies[] = {91, 94, 95};
constexpr std::uint16_t kUnboostedSpecies = 88;
constexpr std::uint16_t kUnboostedLevel = 1;
constexpr std::uint16_t kBoostedExperience = 10000;
// Chances out of 256 by floor: 4, about 1.6 percent, up to floor 20, rising to 72, about 28
// percent, from floor 91.
constexpr FloorStep kBoostOdds[] = {{20, 4}, {30, 8}, {40, 12}, {50, 24}, {70, 36}, {80, 42}, {90, 48}, {0xFFFF, 72}};
// The highest value of the 16-bit counter, used as the mark of a state that is meant to stay.
constexpr std::uint16_t kLasting = 0xFFFF;

// Maximum HP / attack / defence / speed word / experience by species and level.
constexpr SpeciesStatusRow kSpeciesStatuses[] = {
    // ガマラ
    {76, 1, {22, 0, 8, 2, 1}}, {76, 2, {50, 0, 15, 2, 5}}, {76, 3, {100, 40, 15, 2, 30}},
    // くねくねハニー
    {77, 1, {64, 20, 13, 2, 20}}, {77, 2, {64, 20, 13, 2, 20}}, {77, 3, {64, 20, 13, 2, 20}},
    {77, 4, {64, 20, 13, 2, 20}},
    // ゲイズ
    {78, 1, {23, 11, 5, 2, 2}}, {78, 2, {72, 32, 16, 2, 20}}, {78, 3, {100, 50, 25, 2, 200}},
    // シューベル
    {79, 1, {53, 22, 10, 2, 5}}, {79, 2, {64, 28, 11, 2, 10}}, {79, 3, {200, 50, 15, 2, 150}},
    // タウロス
    {80, 1, {95, 30, 2, 2, 12}}, {80, 2, {120, 50, 5, 2, 45}}, {80, 3, {200, 100, 10, 2, 500}},
    // デブータ
    {81, 1, {70, 25, 8, 2, 8}}, {81, 2, {75, 40, 12, 2, 80}}, {81, 3, {130, 60, 15, 2, 215}},
    // ドラゴン
    {82, 1, {70, 35, 15, 2, 45}}, {82, 2, {100, 50, 20, 2, 120}}, {82, 3, {300, 130, 30, 2, 999}},
    // ぬすっトド
    {83, 1, {25, 0, 6, 2, 1}}, {83, 2, {60, 0, 10, 2, 7}}, {83, 3, {80, 0, 8, 2, 20}},
    // パコレプキン
    {84, 1, {45, 28, 8, 2, 5}}, {84, 2, {80, 45, 10, 2, 18}}, {84, 3, {120, 60, 12, 2, 95}},
    // ボウヤー
    {85, 1, {20, 3, 5, 2, 1}}, {85, 2, {20, 3, 5, 2, 1}}, {85, 3, {20, 3, 5, 2, 1}}, {85, 4, {20, 3, 5, 2, 1}},
    // コドモ戦車
    {86, 1, {30, 5, 11, 2, 2}}, {86, 2, {30, 5, 11, 2, 2}}, {86, 3, {30, 5, 11, 2, 2}}, {86, 4, {30, 5, 11, 2, 2}},
    // オヤジ戦車
    {87, 1, {40, 12, 15, 2, 15}}, {87, 2, {80, 15, 11, 4, 80}},
    // マムル
    {88, 1, {5, 2, 2, 2, 1}}, {88, 2, {7, 3, 2, 2, 0}}, {88, 3, {5, 50, 99, 2, 50}},
    // しろがねマムル
    {89, 1, {10, 50, 99, 2, 500}}, {89, 2, {10, 70, 99, 4, 777}},
    // にぎりみならい
    {90, 1, {11, 7, 6, 2, 0}}, {90, 2, {24, 11, 10, 2, 2}}, {90, 3, {68, 25, 15, 2, 10}},
    {90, 4, {120, 50, 15, 2, 160}},
    // エーテルデビル
    {92, 1, {50, 30, 15, 2, 9}}, {92, 2, {75, 45, 15, 4, 50}}, {92, 3, {100, 50, 20, 6, 100}},
    {92, 4, {150, 60, 20, 6, 360}},
    // おばけ大根
    {93, 1, {38, 20, 11, 2, 5}}, {93, 2, {64, 23, 13, 2, 10}}, {93, 3, {150, 45, 10, 2, 150}},
    // 鬼面武者
    {96, 1, {35, 23, 10, 2, 3}}, {96, 2, {57, 26, 11, 2, 9}}, {96, 3, {120, 35, 15, 2, 60}},
    // ぼうれい武者
    {97, 1, {4, 0, 0, 2, 1}}, {97, 2, {4, 0, 0, 2, 1}}, {97, 3, {4, 0, 0, 2, 1}}, {97, 4, {4, 0, 0, 2, 1}},
    // とおせんりゅう
    {98, 1, {65, 25, 12, 2, 8}}, {98, 2, {77, 30, 15, 2, 16}}, {98, 3, {110, 36, 10, 2, 50}},
    // ノロージョ
    {99, 1, {50, 21, 8, 2, 8}}, {99, 2, {90, 36, 10, 2, 30}}, {99, 3, {150, 40, 15, 2, 50}},
    // 兵隊アリ
    {100, 1, {58, 28, 8, 2, 6}}, {100, 2, {90, 40, 10, 2, 65}}, {100, 3, {150, 50, 15, 4, 245}},
    // わらうポリゴン
    {101, 1, {18, 10, 9, 2, 1}}, {101, 2, {53, 22, 12, 2, 6}}, {101, 3, {62, 30, 24, 2, 11}},
    {101, 4, {150, 40, 20, 2, 280}},
    // ミドロ
    {102, 1, {60, 0, 15, 2, 5}}, {102, 2, {100, 0, 20, 2, 10}}, {102, 3, {135, 0, 20, 2, 20}},
    {102, 4, {145, 0, 25, 2, 40}},
    // チンタラ
    {103, 1, {6, 2, 3, 2, 0}}, {103, 2, {25, 14, 7, 2, 2}}, {103, 3, {80, 35, 10, 2, 30}},
    // カラス天狗
    {104, 1, {16, 9, 8, 2, 1}}, {104, 2, {50, 15, 10, 2, 6}}, {104, 3, {100, 40, 15, 2, 30}},
    // ダイキライ
    {105, 1, {50, 31, 25, 2, 15}}, {105, 2, {80, 30, 15, 2, 55}}, {105, 3, {150, 50, 25, 2, 120}},
    // ロケットイノシシ
    {106, 1, {33, 21, 11, 2, 3}}, {106, 2, {85, 35, 5, 2, 13}}, {106, 3, {150, 60, 20, 2, 80}},
    // ひまガッパ
    {107, 1, {32, 19, 7, 2, 3}}, {107, 2, {49, 24, 7, 2, 12}}, {107, 3, {120, 35, 10, 2, 150}},
    // 馬武者
    {108, 1, {40, 16, 12, 2, 4}}, {108, 2, {65, 27, 12, 2, 11}}, {108, 3, {68, 25, 15, 4, 16}},
    {108, 4, {200, 45, 12, 4, 310}},
    // パ王
    {109, 1, {55, 20, 12, 2, 4}}, {109, 2, {108, 32, 5, 2, 15}}, {109, 3, {130, 48, 18, 2, 350}},
    // バットカンガルー
    {110, 1, {62, 24, 10, 2, 8}}, {110, 2, {95, 32, 13, 2, 25}}, {110, 3, {105, 37, 15, 2, 80}},
    // タイガーウッホ
    {111, 1, {39, 24, 8, 2, 4}}, {111, 2, {80, 35, 12, 2, 42}}, {111, 3, {160, 50, 15, 2, 420}},
    // しおいやん
    {112, 1, {14, 6, 5, 2, 0}}, {112, 2, {40, 20, 8, 2, 6}}, {112, 3, {88, 27, 12, 2, 12}},
    {112, 4, {120, 58, 15, 2, 120}},
    // ケンゴウ
    {113, 1, {55, 28, 13, 2, 8}}, {113, 2, {90, 40, 20, 2, 38}}, {113, 3, {160, 70, 15, 2, 380}},
    // シャーガ
    {114, 1, {63, 30, 12, 2, 9}}, {114, 2, {86, 30, 15, 2, 30}}, {114, 3, {200, 55, 20, 2, 350}},
    // オトト兵
    {115, 1, {24, 15, 8, 2, 2}}, {115, 2, {35, 20, 12, 2, 5}}, {115, 3, {65, 26, 23, 2, 11}},
    {115, 4, {98, 50, 18, 2, 120}},
    // プチフェニックス
    {116, 1, {75, 23, 11, 2, 35}}, {116, 2, {75, 23, 11, 2, 35}}, {116, 3, {75, 23, 11, 2, 35}},
    {116, 4, {75, 23, 11, 2, 35}},
    // ボーンドラゴン
    {117, 1, {52, 23, 12, 2, 6}}, {117, 2, {80, 48, 20, 2, 80}}, {117, 3, {100, 70, 35, 2, 350}},
    // アイアンヘッド
    {118, 1, {75, 32, 8, 2, 20}}, {118, 2, {110, 38, 13, 2, 40}}, {118, 3, {140, 80, 25, 2, 315}},
    // ムーロン
    {119, 1, {55, 20, 5, 2, 6}}, {119, 2, {80, 35, 10, 2, 12}}, {119, 3, {150, 40, 14, 2, 150}},
    // ジャガン仮面
    {120, 1, {36, 15, 16, 2, 6}}, {120, 2, {70, 30, 17, 2, 9}}, {120, 3, {120, 45, 25, 2, 66}},
    // プルン
    {121, 1, {35, 17, 8, 2, 2}}, {121, 2, {43, 20, 11, 2, 6}}, {121, 3, {120, 45, 15, 2, 80}},
    // うしわか丸
    {122, 1, {10, 5, 4, 2, 0}}, {122, 2, {41, 23, 13, 2, 4}}, {122, 3, {60, 25, 15, 2, 9}},
    // 怪盗ペリカン
    {123, 1, {28, 10, 11, 2, 1}}, {123, 2, {50, 20, 12, 2, 3}}, {123, 3, {75, 20, 15, 4, 7}},
    {123, 4, {80, 30, 18, 4, 50}},
    // かけだし忍者
    {124, 1, {21, 10, 6, 2, 1}}, {124, 2, {55, 25, 7, 2, 8}}, {124, 3, {70, 24, 12, 2, 10}},
    // かけだし忍者
    {125, 1, {21, 10, 6, 2, 1}}, {125, 2, {55, 25, 7, 2, 8}}, {125, 3, {70, 24, 12, 2, 10}},
    // くのいち
    {126, 1, {18, 4, 4, 2, 3}}, {126, 2, {18, 4, 4, 2, 3}}, {126, 3, {18, 4, 4, 2, 3}}, {126, 4, {18, 4, 4, 2, 3}},
    // よせカエル
    {128, 1, {11, 5, 5, 2, 0}}, {128, 2, {43, 22, 10, 2, 5}}, {128, 3, {82, 27, 12, 2, 12}},
    // 影ぼうし
    {129, 1, {27, 20, 12, 2, 3}}, {129, 2, {50, 20, 15, 2, 12}}, {129, 3, {100, 35, 18, 2, 240}},
    // 影ぼうし
    {130, 1, {27, 20, 12, 2, 3}}, {130, 2, {50, 20, 15, 4, 12}}, {130, 3, {100, 35, 18, 6, 240}},
    // とげドラゴン
    {131, 1, {48, 25, 12, 2, 5}}, {131, 2, {150, 40, 15, 2, 70}}, {131, 3, {160, 50, 15, 2, 208}},
    // とげドラゴン
    {132, 1, {48, 25, 12, 2, 5}}, {132, 2, {150, 40, 15, 2, 70}}, {132, 3, {160, 50, 15, 2, 208}},
};

}  // namespace pattern_game_rows

// Draws the three patterns that the Cds1 methods then turn into tables, so it has to come before
// them on each floor; until the first draw all three numbers are 0.
void VeyraHackPatternGame::OnFloorStart() {
    namespace rows = pattern_game_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // A second start on the same floor number keeps the patterns already drawn. Floor 0 is
    // excepted, because lastFloorStart begins at 0 and would otherwise look like a repeat.
    if (floor == lastFloorStart && floor != 0) return;
    lastFloorStart = floor;
    itemPattern = game::GetRandomBelow(rows::kItemPatternCount);
    trapPattern = game::GetRandomBelow(rows::kTrapPatternCount);
    // Unsigned, so the remainder taken below is always a valid index.
    const std::uint32_t draw = static_cast<std::uint32_t>(game::GetRandom());
    for (const rows::MonsterBand& band : rows::kMonsterBands) {
        if (floor > band.lastFloor) continue;
        // The test for an empty list also prevents a division by zero. On floor 40 a draw of 32
        // gives 32 % 15 = 2, and the entry at index 2 is pattern 13.
        monsterPattern = band.patterns.empty() ? 0 : band.patterns[draw % band.patterns.size()];
        break;
    }
    // Comes after the band loop so that it replaces the monster pattern drawn there, whatever the
    // depth. The floor byte is written only for this item pattern.
    if (itemPattern == rows::kGitanItems) {
        monsterPattern = rows::kGitanFloorMonsters;
        const bool usual = game::ByteDrawBelow(rows::kGitanByteOdds);
        game::SetFloorByte15BE(usual ? static_cast<std::uint16_t>(rows::kGitanByteBase +
                                                                   game::GetRandomBelow(rows::kGitanByteSpread))
                                     : rows::kGitanByteRare);
    }
}

// Sets the game's own limits for the floor, while ObjConvertVeyra lowers values the hero already
// has. This one goes by floorIndex, the other by currentFloor.
void VeyraHackPatternGame::Cds1Veyra() {
    namespace rows = pattern_game_rows;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    game::PatchGameSeqC72D4(rows::ValueOnFloor(rows::kGameMaxHpLimits, floor));
    game::PatchChr2BBC1(rows::ValueOnFloor(rows::kGameStrengthLimits, floor));
}

void VeyraHackPatternGame::Cds1Trap() {
    namespace rows = pattern_game_rows;
    SetPatternTrapPops();
    for (const rows::TrapByte& row : rows::kTrapBytes) game::SetTrapDataField(row.kind, rows::kTrapDataByte, row.value);
}

void VeyraHackPatternGame::Cds1MonsterSetting() { SetPatternMonsterPops(); }

void VeyraHackPatternGame::Cds1Item() {
    // Only the first element is given and the language fills the rest with 0, so all the weight of
    // the row lies on that entry. The next array works the same way.
    constexpr std::array<std::uint16_t, 15> kOnlyCategory0{100};
    constexpr std::array<std::uint16_t, 13> kOnlyNormalShops{100};
    game::SetSection1WeightRows(kOnlyCategory0);
    game::FillSection5Rows(kOnlyNormalShops);
    // The weights above and the tables filled here belong together: the patterns put their items
    // only into the category 0 tables, to which the weights point.
    SetPatternItemPops();
    SetMain7C0BTo1();
}

// The table is emptied first, so nothing of the previous floor's pattern remains. A number outside
// the list would leave it empty rather than read past the end; the trap and item versions guard
// the same way.
void VeyraHackPatternGame::SetPatternMonsterPops() {
    namespace rows = pattern_game_rows;
    ResetAndEnable(monsterPop);
    if (monsterPattern < std::size(rows::kMonsterPatterns)) {
        AppendMonsterRows(monsterPop, rows::kMonsterPatterns[monsterPattern]);
    }
}

void VeyraHackPatternGame::SetPatternTrapPops() {
    namespace rows = pattern_game_rows;
    ResetAndEnable(trapPop);
    if (trapPattern < rows::kTrapPatternCount) AppendTrapRows(trapPop, rows::kTrapPatterns[trapPattern]);
}

void VeyraHackPatternGame::SetPatternItemPops() {
    namespace rows = pattern_game_rows;
    ResetItemPopData(itemPop);
    itemPop.forceEmpty[1] = true;
    itemPop.forceEmpty[2] = true;
    if (itemPattern < rows::kItemPatternCount) {
        for (const rows::ItemPatternRow& row : rows::kItemPatterns[itemPattern]) {
            // The rows run from floor 1 to the last of all, since a new pattern replaces the whole
            // table on the next floor anyway.
            itemPop.AddOnFloorsWithPopNums(rows::kCategory0Tables, 1, hack::kLastFloorOfAll, {row.popNumber},
                                           row.kind);
        }
    }
    AppendItemTables(itemPop, rows::kNormalShopTables);
    // forceEmpty is written directly above, so the change is marked here and doesn't depend on
    // what the append calls do.
    itemPop.dirty = true;
}

// Enforces the limits by depth on the hero's record and then counts a defeated monster. The mask
// gathers what was changed, so an untouched record returns 0.
VeyraHackPatternGame::Mask VeyraHackPatternGame::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = pattern_game_rows;
    using game::CharaRecord;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    Mask mask = 0;

    if (floor >= rows::kStrengthFloorFrom) {
        // Current and maximum strength are raised separately, each only when below 10, so higher
        // values stay as they are. The cap follows the raise and has the last word.
        for (const auto field : {CharaRecord::kStrength, CharaRecord::kMaxStrength}) {
            if (obj[field] < rows::kLeastStrength) {
                obj.Set(field, rows::kLeastStrength);
                mask |= game::WriteBack::kCharaBlock;
            }
        }
    }
    mask |= game::CapHeroMaxStrength(obj, rows::ValueOnFloor(rows::kStrengthCaps, floor));
    const std::uint16_t maxHpCap = rows::ValueOnFloor(rows::kMaxHpCaps, floor);
    // Skipped from floor 91 on, where the step list gives the marker for no cap.
    if (maxHpCap != rows::kNoCap) mask |= game::CapHeroMaxHp(obj, maxHpCap);
    const std::uint16_t levelCap = rows::ValueOnFloor(rows::kLevelCaps, floor);
    // A cap of 99, from floor 91 on, goes through a different helper than the lower caps do.
    mask |= levelCap == rows::kTopLevel ? game::LevelDownWhileAbove(obj, levelCap) : game::LowerLevelTo(obj, levelCap);

    // The high byte is the family and the low byte the level. 0x5003 means family 80 at level 3
    // and raises the Megataurus counter; 0x4901 is family 73 and counts as a shopkeeper at
    // whatever level.
    const std::uint16_t defeated = obj[CharaRecord::kWord398];
    if (defeated != 0) {
        const std::uint8_t family = static_cast<std::uint8_t>(defeated >> 8);
        const std::uint8_t level = static_cast<std::uint8_t>(defeated);
        for (const rows::KillRow& row : rows::kKillRows) {
            if (row.family == family && (row.level == kAnyLevel || row.level == level)) ++state.kills[row.counter];
        }
        // Clearing the word, and sending the zero back through the mask, keeps the same kill from
        // being counted again on the next call.
        obj.Set(CharaRecord::kWord398, 0);
        mask |= game::WriteBack::kWord398;
    }
    return mask;
}

// Applies rules by item kind. Some hold once for a new or changed item, some on every call, and
// some on each new turn of a block's first floor or at the start of a tenth floor.
VeyraHackPatternGame::Mask VeyraHackPatternGame::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = pattern_game_rows;
    using game::ItemRecord;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t floor = s.currentFloor;
    const bool newTurn = s.floorTurns != s.previousFloorTurns;
    // True on floors 1, 11, 21 and so on at every new turn, not just on arrival, so the rules that
    // use it undo changes made while the hero stays on such a floor.
    const bool blockStart = floor % 10 == 1 && newTurn;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    Mask mask = 0;

    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (kind == rows::kSanctuaryScroll) {
            obj.Set(rows::kWord474, rows::kSanctuaryWord);
            mask = game::WriteBack::kWholeRecord;
        } else if (kind == rows::kGitanPile) {
            // Fixes the amount when the pile is first seen; on a floor with item pattern 1, where
            // 566 is the pattern's only kind, this governs nearly everything the floor tables
            // bring.
            game::SetItemNumber(obj, 1);
            mask = game::WriteBack::kWholeRecord;
        }
    }
    if (kind == rows::kClub) {
        // Set tells whether the byte differed, so the record is written back only when something
        // changed.
        if (obj.Set(rows::kByte450, rows::kClubByte450)) mask = game::WriteBack::kWholeRecord;
        if (blockStart) {
            // Strips the club's number at the start of each block, so improvements last for one
            // block at most.
            game::SetItemNumber(obj, 0);
            game::RemoveBlessingElseCurse(obj);
            // The seals are put in order again only after the first one was replaced; a club that
            // still has its seal in front keeps the others untouched.
            if (obj[rows::kFirstSeal] != rows::kClubSeal) {
                obj.Set(rows::kFirstSeal, rows::kClubSeal);
                game::NormaliseSeals(obj);
            }
            mask = game::WriteBack::kWholeRecord;
        }
    }
    if (game::IsListed(rows::kStartingBracelets, kind)) {
        // Done on every call, not only at a block start, so the wear of these two bracelets
        // doesn't add up.
        if (game::RefreshRingDurability(obj)) mask |= game::WriteBack::kWholeRecord;
        if (blockStart) {
            game::RemoveBlessingElseCurse(obj);
            mask |= game::WriteBack::kWholeRecord;
        }
    }
    if (kind == rows::kClearStaff) {
        const std::int32_t number = obj[ItemRecord::kNumber];
        if (floor < rows::kClearStaffRechargedBelow) {
            // On floors 10, 20, 30 and 40 the staff is filled up to 99 at the floor start. Charges
            // used later on that floor stay used until the next tenth floor.
            if (floor % 10 == 0 && hack::IsFloorStart() && number != rows::kClearStaffCharges) {
                game::SetItemNumber(obj, rows::kClearStaffCharges);
                mask = game::WriteBack::kWholeRecord;
            }
        } else if (number != 0) {
            game::SetItemNumber(obj, 0);
            mask = game::WriteBack::kWholeRecord;
        }
    }
    return mask;
}

// Gives a monster its status and experience once, guarded by the name mark, and keeps up the
// invisibility rule on every call.
VeyraHackPatternGame::Mask VeyraHackPatternGame::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = pattern_game_rows;
    using game::CharaRecord;
    Mask mask = 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    if (game::IsCharaNameUnmarked(obj) && species >= rows::kFirstSpecies && species <= rows::kLastSpecies) {
        if (game::IsListed(rows::kTenthExperienceSpecies, species)) {
            // Whole-number division: 25 becomes 2, and anything below 10 becomes 0.
            obj.Set(CharaRecord::kExperienceGiven, obj[CharaRecord::kExperienceGiven] / 10);
        } else if (const SpeciesStatusRow* row = FindSpeciesStatusRow(rows::kSpeciesStatuses, obj)) {
            game::SetCharaStatusMarked(obj, row->status);
        }
        // Species 88 at level 1 never gets the high experience. The test comes first in the
        // condition, so no random number is drawn for it.
        const bool unboosted = species == rows::kUnboostedSpecies && obj[CharaRecord::kLevel] == rows::kUnboostedLevel;
        if (!unboosted &&
            game::ByteDrawBelow(rows::ValueOnFloor(rows::kBoostOdds, game::TheGameSnapshot().currentFloor))) {
            // Has to follow the status row, which sets experience too and would overwrite this
            // value.
            obj.Set(CharaRecord::kExperienceGiven, rows::kBoostedExperience);
        }
        // Leaves the mark that the test at the top looks for. Without it the experience would be
        // divided again and the boost drawn again on every call.
        mask = game::AppendCharaNameText(obj, "", true);
    }
    const std::uint16_t invisible = obj[CharaRecord::kInvisibleCounter];
    // Any invisibility that would run out becomes a lasting one. The second test skips monsters
    // already at the mark, so they cause no further writes.
    if (invisible != 0 && invisible != rows::kLasting) {
        obj.Set(CharaRecord::kInvisibleCounter, rows::kLasting);
        mask |= game::WriteBack::kMainFields;
    }
    // Reads the counter again, so a monster made lastingly invisible just above loses its stagger
    // in the same call.
    if (obj[CharaRecord::kInvisibleCounter] == rows::kLasting && obj[CharaRecord::kStaggerCounter] != 0) {
        obj.Set(CharaRecord::kStaggerCounter, 0);
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

// Hands out the two bracelets, the staff with 99 charges and the club.
int VeyraHackPatternGame::AddHaveItem() {
    namespace rows = pattern_game_rows;
    constexpr IdentifiedItem kStartingItems[] = {
        {rows::kStartingBracelets[0]}, {rows::kStartingBracelets[1]}, {rows::kClearStaff, rows::kClearStaffCharges}};
    AddIdentifiedItems(kStartingItems);
    // The club is built by hand because it needs a seal, which the rows above don't give. It is
    // the same seal that ObjConvertItem restores at the start of a block.
    game::ItemData club;
    club.SetEquip(rows::kClub, game::ItemRecord::kFlagIdentified, 0, 3, {rows::kClubSeal});
    game::AddItemToInventory(club);
    return 1;
}

}  // namespace hacks
