// The Readjustment pair's monster attacks: the attack bytes and text of each
// floor start, and on each new turn the staff kinds of the two staff families
// by dungeon type and floor, with the trap byte that follows the hero's level
// in type 17.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/records/data_array.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {
namespace readjustment_attacks {
namespace {

constexpr int kChr3AB95Value = 202;
constexpr int kChr3AB99Value = 99;
constexpr game::SiteText kLickMessage[] = {{0x3AB56, 16, "はペロペロなめた"}};
constexpr std::uint8_t kAttackScriptByte = 0x0A;
// Below this floor the hard class's three values are the low ones.
constexpr std::uint16_t kFirstHighAttackFloor = 50;
constexpr int kLowAttackValue = 10;
constexpr int kHighAttackValue = 20;

// The staff lists a kind is drawn from on each new turn.
enum class StaffList : std::uint8_t { kFixed, kL3, kL4, kL5 };
// Lets two bands share a floor range by turns: with kEven and kOdd on 68 to 86, floor 70 goes to
// the first and 71 to the second.
enum class FloorParity : std::uint8_t { kEvery, kEven, kOdd };

// A staff kind on a range of floors: the fixed kind, or one drawn from a list.
struct StaffBand {
    game::FloorRange floors;
    // Counts only while list is kFixed; OneOf leaves it 0, and StaffOfSite then returns a drawn
    // kind instead.
    std::uint16_t kind = 0;
    StaffList list = StaffList::kFixed;
    FloorParity parity = FloorParity::kEvery;

    constexpr bool Holds(std::uint16_t floor) const {
        if (!floors.Holds(floor)) return false;
        if (parity == FloorParity::kEven) return floor % 2 == 0;
        if (parity == FloorParity::kOdd) return floor % 2 == 1;
        return true;
    }
};

// The largest value a floor number can have here, so a band ending in it stays open downwards.
constexpr std::uint16_t kNoLastFloor = 0xFFFF;

constexpr StaffBand Kind(std::uint16_t first, std::uint16_t last, std::uint16_t kind,
                         FloorParity parity = FloorParity::kEvery) {
    return {{first, last}, kind, StaffList::kFixed, parity};
}
constexpr StaffBand OneOf(std::uint16_t first, std::uint16_t last, StaffList list,
                          FloorParity parity = FloorParity::kEvery) {
    return {{first, last}, 0, list, parity};
}

// The five sites in patch order: three of the first family, two of the second.
constexpr std::size_t kStaffSiteCount = 5;
using StaffSitePatch = void (*)(const Data::Array<int>&);
// The position in this array is the site's identity: kDefaultStaffs and each dungeon's
// StaffSiteBands are read with the same index, so a reordering here has to be made in all of them.
constexpr std::array<StaffSitePatch, kStaffSiteCount> kStaffSitePatches{
    game::PatchChr27525Level1, game::PatchChr27540Level2, game::PatchChr27551Level3,
    game::PatchChr27A9ELevel1, game::PatchChr27AB9Level2,
};
// What a site takes on floors without a band. In type 16 the first site has bands up to 49 and
// again from 68, so floor 50 gives it 357.
constexpr std::array<std::uint16_t, kStaffSiteCount> kDefaultStaffs{357, 360, 361, 376, 363};

using StaffSiteBands = std::array<std::span<const StaffBand>, kStaffSiteCount>;
using enum FloorParity;
using enum StaffList;

constexpr StaffBand kType16A1[] = {OneOf(25, 30, kL3), OneOf(36, 38, kL3), OneOf(47, 49, kL3), Kind(68, 85, 378),
                                   Kind(86, 86, 374)};
constexpr StaffBand kType16A2[] = {Kind(2, 4, 356), Kind(11, 13, 352), OneOf(68, 86, kL5, kEven),
                                   Kind(68, 86, 374, kOdd)};
// Shared by types 15, 16 and 22; type 17 has its own band for this site on floors 12 and 13.
constexpr StaffBand kCommonA3[] = {OneOf(17, 19, kL4)};
// The last band fills the gap between 75 and 82. Being out of floor order does no harm, since none
// of these bands overlap and at most one holds a floor.
constexpr StaffBand kType16B1[] = {Kind(36, 40, 367), Kind(47, 52, 367), Kind(61, 65, 362), Kind(71, 75, 362),
                                   Kind(82, 86, 362), Kind(94, 99, 362), Kind(76, 81, 370)};
constexpr StaffBand kType16B2[] = {Kind(82, 86, 370)};

constexpr StaffBand kType15A1[] = {OneOf(25, 30, kL3), Kind(76, 84, 378), OneOf(85, 85, kL5)};
constexpr StaffBand kType15A2[] = {Kind(2, 4, 356), Kind(11, 13, 352), OneOf(71, 85, kL5, kEven),
                                   Kind(71, 85, 374, kOdd)};
constexpr StaffBand kType15B1[] = {Kind(26, 30, 367), Kind(41, 50, 362), Kind(61, 70, 362), Kind(76, 84, 370)};

// Here the first site takes the kinds 356 and 352 on the early floors, which types 15 and 16 give
// to the second site, so the second falls back to its 360 there.
constexpr StaffBand kType22A1[] = {Kind(2, 4, 356),    Kind(11, 13, 352),         OneOf(25, 30, kL3),
                                   OneOf(36, 38, kL3), OneOf(47, 49, kL3),        OneOf(68, 86, kL5, kEven),
                                   Kind(68, 86, 374, kOdd)};
constexpr StaffBand kType22A2[] = {Kind(68, 85, 378), OneOf(86, 86, kL5)};

constexpr StaffBand kType17A1[] = {OneOf(18, 21, kL3), Kind(28, 31, 374), Kind(39, 43, 374),
                                   Kind(51, kNoLastFloor, 378, kOdd), Kind(51, kNoLastFloor, 374, kEven)};
constexpr StaffBand kType17A2[] = {Kind(2, 3, 356), Kind(14, 15, 357), OneOf(28, 31, kL5), OneOf(39, 43, kL5),
                                   OneOf(51, kNoLastFloor, kL5)};
constexpr StaffBand kType17A3[] = {OneOf(12, 13, kL4)};
// The last bands of both second-family sites stop at 99; from floor 100 they return to their
// defaults 376 and 363, while the first two sites keep their open bands.
constexpr StaffBand kType17B1[] = {Kind(18, 19, 367), Kind(26, 29, 367), Kind(43, 44, 367), Kind(48, 99, 362)};
constexpr StaffBand kType17B2[] = {Kind(76, 99, 370)};

struct DungeonStaffBands {
    std::uint8_t dungeonType;
    StaffSiteBands sites;
};
// The empty list for type 15's fifth site matches no floor, so that site holds its default 363
// throughout.
constexpr DungeonStaffBands kReadjustmentStaffBands[] = {
    {game::kDungeonUraHakuja, {kType16A1, kType16A2, kCommonA3, kType16B1, kType16B2}},
    {game::kDungeonHakuja, {kType15A1, kType15A2, kCommonA3, kType15B1, {}}},
    {game::kDungeonChouhi, {kType22A1, kType22A2, kCommonA3, kType16B1, kType16B2}},
    {game::kDungeonGinneko, {kType17A1, kType17A2, kType17A3, kType17B1, kType17B2}},
};

// Type 17's trap byte by the hero's level.
constexpr std::uint8_t kTrapByteOfLevel[] = {
    30, 30, 30, 31, 31, 32, 32, 33, 33, 34, 35, 35, 36, 37, 37, 38, 38, 39, 40, 40, 41, 41, 42, 43, 43,
    44, 44, 45, 46, 46, 47, 47, 48, 49, 49, 50, 51, 51, 52, 52, 53, 53, 54, 55, 55, 56, 56, 57, 58, 58,
    59, 59, 60, 61, 61, 62, 62, 63, 64, 64, 65, 65, 66, 67, 67, 68, 68, 69, 70, 70, 71, 71, 72, 73, 73,
    74, 74, 75, 76, 76, 77, 77, 78, 79, 79, 80, 80, 81, 82, 82, 83, 83, 84, 85, 85, 86, 86, 87, 88, 88,
};
// The level is the index, entry 0 included: level 10 reads 35 and level 99 the last value, 88.
static_assert(std::size(kTrapByteOfLevel) == 100);
constexpr game::DataOffset kLevelTrapByte{0x8E32E};

// kFixed would fall through to the last list, so StaffOfSite deals with it before calling. The
// lists are built on the first call and live to the end of the program, which keeps the returned
// reference valid.
const Data::Array<int>& StaffListOf(StaffList list) {
    static const Data::Array<int> kL3Staffs{380, 358, 383};
    static const Data::Array<int> kL4Staffs{382, 356, 352, 363};
    static const Data::Array<int> kL5Staffs{354, 355, 360, 357, 361};
    if (list == kL3) return kL3Staffs;
    if (list == kL4) return kL4Staffs;
    return kL5Staffs;
}

// One-kind lists of every kind the sites take, built once.
constexpr std::uint16_t kFirstSiteStaff = 350;
constexpr std::uint16_t kLastSiteStaff = 385;
// Checked at compile time, because OneStaffList indexes with these kinds unchecked. List bands are
// skipped since their kind is 0; a kind added to StaffListOf must also lie in 350 to 385, as its
// draw takes the same path.
constexpr bool SiteStaffsInRange() {
    const auto inRange = [](int kind) { return kind >= kFirstSiteStaff && kind <= kLastSiteStaff; };
    for (const DungeonStaffBands& type : kReadjustmentStaffBands) {
        for (const std::span<const StaffBand> bands : type.sites) {
            for (const StaffBand& band : bands) {
                if (band.list == kFixed && !inRange(band.kind)) return false;
            }
        }
    }
    return std::ranges::all_of(kDefaultStaffs, inRange);
}
static_assert(SiteStaffsInRange());

// Finds the list by offset: kind 357 is element 7 of 36. The patches take a list even for a single
// kind, and reusing these spares building one each turn.
const Data::Array<int>& OneStaffList(int kind) {
    static const auto kLists = [] {
        std::array<Data::Array<int>, kLastSiteStaff - kFirstSiteStaff + 1> lists;
        for (std::size_t i = 0; i < lists.size(); ++i) lists[i] = {static_cast<int>(kFirstSiteStaff + i)};
        return lists;
    }();
    return kLists[static_cast<std::size_t>(kind - kFirstSiteStaff)];
}

// The site's kind this turn: its band's, drawn first from a list, else the default.
int StaffOfSite(std::span<const StaffBand> bands, std::uint16_t defaultKind, std::uint16_t floor) {
    // The first band that holds the floor decides, so order matters as soon as two bands overlap.
    const auto band = std::ranges::find_if(bands, [floor](const StaffBand& b) { return b.Holds(floor); });
    if (band == bands.end()) return defaultKind;
    if (band->list == kFixed) return band->kind;
    // A fresh draw on each call, so on such a floor the site's kind can change from turn to turn.
    return game::PickRandomElement(StaffListOf(band->list));
}

}  // namespace
}  // namespace readjustment_attacks

void VeyraHackReadjustment::Cds1MonsterAttack() {
    namespace rows = readjustment_attacks;
    game::PatchChr3AB95(rows::kChr3AB95Value);
    game::PatchChr3AB99(rows::kChr3AB99Value);
    game::WriteSiteTexts(rows::kLickMessage);
    game::WriteGameByteList(game::DataOffsets{0x26963, 0x26957}, {rows::kAttackScriptByte, rows::kAttackScriptByte});
}

void VeyraHackReadjustmentHard::Cds1MonsterAttack() {
    namespace rows = readjustment_attacks;
    VeyraHackReadjustment::Cds1MonsterAttack();
    // Floor 49 still gives 10, floor 50 gives 20; the one value goes to all three parameters.
    const int value = game::TheGameSnapshot().currentFloor < rows::kFirstHighAttackFloor ? rows::kLowAttackValue
                                                                                        : rows::kHighAttackValue;
    game::PatchChr39AD2(value, value, value);
}

void VeyraHackReadjustment::Cds3MonsterAttack() {
    namespace rows = readjustment_attacks;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const auto type = std::ranges::find(rows::kReadjustmentStaffBands, s.dungeonType, &rows::DungeonStaffBands::dungeonType);
    if (type == std::end(rows::kReadjustmentStaffBands)) return;
    // A kind the game holds already costs no write.
    const game::StagedWrites staged;
    if (type->dungeonType == game::kDungeonGinneko) {
        // The hero's level byte may lie past the table's last level.
        const std::size_t level = std::min<std::size_t>(s.hero.level, std::size(rows::kTrapByteOfLevel) - 1);
        game::WriteGameByteList(game::DataOffsets{rows::kLevelTrapByte}, {rows::kTrapByteOfLevel[level]});
    }
    // On floor 70 of type 16 this gives 378, a draw from kL5, then the defaults 361, 376 and 363.
    for (std::size_t site = 0; site < rows::kStaffSiteCount; ++site) {
        const int kind = rows::StaffOfSite(type->sites[site], rows::kDefaultStaffs[site], s.currentFloor);
        rows::kStaffSitePatches[site](rows::OneStaffList(kind));
    }
}

}  // namespace hacks
