#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

#include "game/data/dungeon_edits.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"

// The ShinsouMPI family's monster houses: eight themed lists of its own
// (support kinds 9-16, 16 the boss rush), written over the game's house
// kinds at every floor start, with one kind a floor featured by the boss
// rush and by its own weight in the distribution row of section 7.

namespace hacks {

namespace smpi_houses {
namespace {

constexpr std::uint16_t kLastListedFloor = 99;
constexpr std::uint16_t kLastShallowFloor = 66;

using HouseEntry = HouseListEntry;

// Floors 1-99 at pop number 20, 1-66 at 20, and one at pop number 1.
constexpr HouseEntry Listed(std::uint16_t id) { return {id, 1, kLastListedFloor}; }
constexpr HouseEntry Shallow(std::uint16_t id) { return {id, 1, kLastShallowFloor}; }
constexpr HouseEntry One(std::uint16_t id, std::uint16_t first = 1, std::uint16_t last = kLastListedFloor) {
    return {id, first, last, 1};
}
constexpr HouseEntry DeepBoss(std::uint16_t id) { return One(id, kLastShallowFloor + 1); }

constexpr int kBossRush = 16;

// clang-format off
constexpr HouseEntry kBossRushEntries[] = {
    Listed(334), Listed(336), Listed(338), Listed(342), Listed(350), Listed(360), One(348), One(344, 1, 50),
    One(346, 51), One(332, 1, 66), DeepBoss(362),
};
constexpr HouseEntry kGhosts[] = {
    Shallow(193), Shallow(194), Listed(195), Shallow(210), Shallow(211), Shallow(212), Listed(213), Shallow(214),
    Shallow(222), Shallow(283), Shallow(284), Listed(285), Shallow(292), Shallow(293), Listed(294), DeepBoss(350),
};
constexpr HouseEntry kPower[] = {
    Shallow(181), Shallow(182), Listed(183), Shallow(265), Shallow(266), Listed(267), Shallow(272), Shallow(273),
    Listed(274), Shallow(275), Shallow(276), Listed(277), Shallow(286), Shallow(287), Listed(288), Shallow(184),
    Shallow(185), Listed(186), DeepBoss(360),
};
constexpr HouseEntry kDrain[] = {
    Listed(174), Shallow(232), Shallow(233), Shallow(234), Listed(235), Shallow(236), Shallow(237), Shallow(238),
    Listed(239), Shallow(268), Shallow(269), Shallow(270), Listed(271), DeepBoss(336),
};
constexpr HouseEntry kOneEyed[] = {
    Shallow(175), Shallow(176), Listed(177), Shallow(286), Shallow(287), Listed(288), Shallow(317), Shallow(318),
    Listed(319), Shallow(272), Shallow(273), Listed(274),
};
constexpr HouseEntry kDragons[] = {
    Shallow(187), Shallow(188), Listed(189), Shallow(223), Shallow(224), Listed(225), Shallow(275), Shallow(276),
    Listed(277), Shallow(283), Shallow(284), Listed(285), Shallow(289), Shallow(290), Listed(291), Shallow(323),
    Shallow(324), Listed(325),
};
constexpr HouseEntry kThrowers[] = {
    Shallow(184), Shallow(185), Listed(186), Shallow(196), Shallow(197), Shallow(198), Listed(199), Shallow(252),
    Shallow(253), Listed(254), Shallow(255), Shallow(256), Shallow(257), Listed(258), Shallow(265), Shallow(266),
    Listed(267), Shallow(214), Shallow(215), Listed(216), Listed(307), DeepBoss(342), DeepBoss(338),
};
constexpr HouseEntry kMagic[] = {
    Shallow(178), Shallow(179), Listed(180), Shallow(259), Shallow(260), Listed(261), Shallow(262), Shallow(263),
    Listed(264), Shallow(292), Shallow(293), Listed(294), Shallow(298), Shallow(299), Listed(300), Shallow(175),
    Shallow(176), Listed(177), DeepBoss(334),
};
// clang-format on

// In the order they are filled.
constexpr HouseList kHouses[] = {
    {kBossRush, "ボスラッシュだ！", kBossRushEntries},
    {9, "ゴーストハウスだ！", kGhosts},
    {10, "パワーハウスだ！", kPower},
    {11, "ドレインハウスだ！", kDrain},
    {12, "一ツ目ハウスだ！", kOneEyed},
    {13, "ドラゴンハウスだ！", kDragons},
    {14, "投げ物ハウスだ！", kThrowers},
    {15, "マジックハウスだ！", kMagic},
};

constexpr std::size_t kEntryCounts[] = {11, 16, 19, 14, 12, 18, 23, 19};
static_assert(HouseListsHaveCounts(kHouses, kEntryCounts));

// The game's house kinds 1-4 and 6-8 take support kinds 9-15 in turn; kind
// 5 keeps the game's own.
constexpr int kFirstWrittenSupportKind = 9;

// The distribution row: a head word, then a weight per house kind 1-8.
using DistributionRow = std::array<std::uint16_t, 9>;
constexpr int kUnweightedKind = 5;

// The featured kind by floor mod 7.
constexpr std::array<int, 7> kFeaturedKinds{2, 1, 4, 3, 7, 6, 8};
constexpr int kNoFeaturedKind = 0;

// What a variant changes.
struct HouseColumn {
    std::uint16_t lastFeaturedFloor;
    std::uint16_t featuredHead;
    std::uint16_t featuredWeight;
    // From floor 67: the head lowered by 7, the weights raised by 1.
    bool deepShift;
};
constexpr HouseColumn kNormalColumn{98, 194, 2, true};
constexpr HouseColumn kEasyColumn{98, 194, 2, false};
constexpr HouseColumn kHardColumn{94, 193, 3, true};

constexpr std::uint16_t kHead = 192;
constexpr std::uint16_t kWeight = 4;
constexpr std::uint16_t kFirstDeepFloor = 67;
constexpr std::uint16_t kDeepHeadDrop = 7;

constexpr const HouseColumn& ColumnOf(shinsou_mpi::SmpiVariant variant) {
    if (shinsou_mpi::IsHardVariant(variant)) return kHardColumn;
    if (shinsou_mpi::IsEasyVariant(variant)) return kEasyColumn;
    return kNormalColumn;
}

int FeaturedKind(const HouseColumn& column, std::uint16_t floor) {
    if (floor == 0 || floor > column.lastFeaturedFloor) return kNoFeaturedKind;
    return kFeaturedKinds[floor % kFeaturedKinds.size()];
}

DistributionRow Distribution(const HouseColumn& column, std::uint16_t floor, int featured) {
    DistributionRow row;
    row.fill(kWeight);
    row[0] = kHead;
    row[kUnweightedKind] = 0;
    if (featured != kNoFeaturedKind) {
        row[0] = column.featuredHead;
        row[static_cast<std::size_t>(featured)] = column.featuredWeight;
    }
    if (column.deepShift && floor >= kFirstDeepFloor && floor <= hack::kLastFloorOfAll) {
        row[0] -= kDeepHeadDrop;
        for (int kind = 1; kind < static_cast<int>(row.size()); ++kind) {
            if (kind != kUnweightedKind) ++row[static_cast<std::size_t>(kind)];
        }
    }
    return row;
}

}  // namespace
}  // namespace smpi_houses

void VeyraHackShinsouMPI::SetMonsterHousePopData() {
    EnableHousePopData(housePop);
    AddHouseLists(housePop, smpi_houses::kHouses);
}

void VeyraHackShinsouMPI::Cds1House() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    const smpi_houses::HouseColumn& column = smpi_houses::ColumnOf(Variant());
    const int featured = smpi_houses::FeaturedKind(column, floor);
    game::FillSection7Rows(smpi_houses::Distribution(column, floor, featured));
    WriteHouseTables(featured);
}

// Floor 99's rows hold on the deeper floors of 106F, as its other tables.
void VeyraHackShinsouMPI::WriteHouseTables(int featuredHouseKind) {
    housePop.WriteHousesFrom(smpi_houses::kFirstWrittenSupportKind, hack::HouseLastFloor::kDeepRunsToTheEnd);
    if (featuredHouseKind != smpi_houses::kNoFeaturedKind) {
        housePop.WriteHouse(featuredHouseKind, smpi_houses::kBossRush, hack::HouseLastFloor::kDeepRunsToTheEnd);
    }
}

}  // namespace hacks
