// ShinsouLoop's monster tables: by dungeon-type group, rows on every floor
// and one pattern of rows laid out on each of the ten sections of ten floors.
#include <cstdint>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/shinsou_loop.h"

namespace hacks {
namespace shinsou_monsters {
namespace {

// A row of a section: floors +from..+to of the section's first floor.
struct SectionRow {
    std::uint16_t typeId;
    std::uint16_t from;
    std::uint16_t to;
    std::uint16_t weight;
    // Laid out in section 0 alone, where no floor shifts.
    bool firstSectionOnly = false;
};
// Sets the flag that makes LayOut skip the row from section 1 on and exempts it from the floor 2
// shift, so the row lands on the floors it is written with.
constexpr SectionRow FirstSectionOnly(std::uint16_t typeId, std::uint16_t from, std::uint16_t to,
                                      std::uint16_t weight) {
    return {typeId, from, to, weight, true};
}
// How section 0 lays out the rows that begin at +1.
enum class FirstSection : std::uint8_t { kAsOthers, kFromFloor2 };
// The row lists are spans over the constexpr tables below, so a pattern owns no rows. An empty
// allFloors means the pattern has no rows beyond its sections.
struct SectionPattern {
    game::DungeonSet types;
    std::span<const MonsterPopRow> allFloors;
    std::span<const SectionRow> rows;
    FirstSection firstSection = FirstSection::kAsOthers;
};

// Sections begin at 0, 10 and so on up to 90, and offsets run from 0 to 9, so the last row ends on
// 90 + 9 = 99, the same floor as kLastFloor.
constexpr std::uint16_t kSections = 10;
constexpr std::uint16_t kSectionFloors = 10;
constexpr std::uint16_t kLastFloor = 99;
constexpr MonsterPopRow All(std::uint16_t typeId, std::uint8_t weight) { return {typeId, 1, kLastFloor, weight}; }

constexpr MonsterPopRow kType15AllFloors[] = {All(189, 5),  All(277, 10), All(177, 10), All(285, 10), All(258, 10),
                                              All(288, 10), All(183, 10), All(291, 10), All(209, 1)};
// Dungeon type 29 lays out the same section without its first row.
constexpr SectionRow kType15Section[] = {
    {245, 0, 0, 10}, {216, 0, 0, 5}, {267, 0, 0, 10},
    {195, 1, 9, 10}, {213, 1, 9, 3}, {274, 1, 9, 10}, {235, 1, 9, 10},
};
// Drops {245, 0, 0, 10} by position, so that row has to stay first in kType15Section. A row put in
// front of it would be dropped in its place.
constexpr std::span<const SectionRow> kType29Section = std::span(kType15Section).subspan(1);

constexpr MonsterPopRow kType16AllFloors[] = {All(183, 20), All(189, 10), All(277, 20), All(177, 20), All(258, 20),
                                              All(288, 20), All(282, 2),  All(209, 2),  All(291, 20), All(285, 20)};
// A type may have several rows with different weights, as long as their offsets do not overlap:
// 204 weighs 5 on +0 to +3 and 10 on +4 to +9, which in section 2 means floors 20 to 23 and 24 to
// 29.
constexpr SectionRow kType16Section[] = {
    {245, 0, 0, 20}, {245, 4, 6, 20}, {216, 0, 0, 10}, {216, 4, 6, 10}, {267, 0, 0, 20}, {267, 4, 6, 20},
    {195, 1, 3, 20}, {195, 7, 9, 20}, {213, 1, 3, 6},  {213, 7, 9, 6},  {274, 1, 3, 20}, {274, 7, 9, 20},
    {235, 1, 3, 20}, {235, 7, 9, 20}, {264, 4, 9, 20}, {204, 0, 3, 5},  {204, 4, 9, 10},
};

constexpr SectionRow kType22Section[] = {
    {209, 0, 9, 1},  {183, 0, 9, 10}, {285, 0, 9, 10}, {288, 0, 9, 10}, {291, 0, 9, 10}, {245, 0, 0, 10},
    {282, 0, 9, 1},  {189, 0, 9, 5},  {177, 0, 9, 10}, {258, 0, 9, 10}, {277, 0, 9, 10}, {204, 0, 4, 5},
    {213, 1, 3, 3},  {195, 1, 3, 10}, {235, 1, 3, 10}, {274, 1, 3, 10},
    {216, 4, 6, 5},  {264, 4, 6, 2},  {245, 4, 6, 10}, {267, 4, 6, 10}, {204, 5, 9, 10},
    {213, 7, 9, 3},  {195, 7, 9, 10}, {235, 7, 9, 10}, {264, 7, 9, 5},  {274, 7, 9, 10},
};

// In section 0 the rows from +1 begin on floor 2, so floor 1 holds type 218 alone. Later sections
// have 218 on their first floor and the others from the next: 10, then 11 on.
constexpr SectionRow kType20Section[] = {
    {218, 0, 0, 10}, FirstSectionOnly(218, 1, 1, 10),
    {213, 1, 3, 3},  {195, 1, 3, 10}, {235, 1, 3, 10}, {274, 1, 3, 10}, {204, 1, 4, 5},
    {209, 1, 9, 1},  {282, 1, 9, 1},  {189, 1, 9, 5},  {177, 1, 9, 10}, {183, 1, 9, 10}, {258, 1, 9, 10},
    {277, 1, 9, 10}, {285, 1, 9, 10}, {288, 1, 9, 10}, {291, 1, 9, 10},
    {216, 4, 5, 5},  {264, 4, 5, 5},  {245, 4, 5, 10}, {267, 4, 5, 10}, {204, 5, 9, 10},
    {213, 7, 9, 3},  {195, 7, 9, 10}, {235, 7, 9, 10}, {264, 7, 9, 10}, {274, 7, 9, 10},
};

constexpr SectionPattern kPatterns[] = {
    {{game::kDungeonHakuja, game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken}, kType15AllFloors,
     kType15Section},
    {{game::kDungeonUraHakuja, game::kDungeonKarakuriHakuja, game::kDungeonFightIppatsu}, kType16AllFloors,
     kType16Section},
    {{game::kDungeonKotsushin}, {}, kType20Section, FirstSection::kFromFloor2},
    {{game::kDungeonChouhi}, {}, kType22Section},
    {{game::kDungeonMumyouJigoku}, kType15AllFloors, kType29Section},
};

// Turns offsets into absolute floors. In section 3 the base is 30, so {264, 4, 9, 20} becomes
// floors 34 to 39 at weight 20.
void LayOut(hack::MonsterPopControl& monsters, const SectionPattern& pattern) {
    AppendMonsterRows(monsters, pattern.allFloors);
    for (std::uint16_t section = 0; section < kSections; ++section) {
        const auto base = static_cast<std::uint16_t>(section * kSectionFloors);
        for (const SectionRow& row : pattern.rows) {
            if (row.firstSectionOnly && section != 0) continue;
            std::uint16_t first = base + row.from;
            // Just the rows that begin at exactly +1 move, and their end stays: {213, 1, 3, 3}
            // covers floors 2 to 3. The first-section row of 218 is exempt because 1 to 1 would
            // turn into the reversed range 2 to 1.
            const bool shifted = section == 0 && !row.firstSectionOnly && row.from == 1 &&
                                 pattern.firstSection == FirstSection::kFromFloor2;
            if (shifted) ++first;
            monsters.AddOnFloorsWithPopNum(first, static_cast<std::uint16_t>(base + row.to), row.weight,
                                           game::Monster(int{row.typeId}), 0);
        }
    }
}

}  // namespace
}  // namespace shinsou_monsters

// The reset has to come first, since LayOut only adds rows. A dungeon type that no pattern lists
// gets no rows here.
void VeyraHackShinsouLoop::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    for (const shinsou_monsters::SectionPattern& pattern : shinsou_monsters::kPatterns) {
        if (pattern.types.Has(type)) shinsou_monsters::LayOut(monsterPop, pattern);
    }
}

}  // namespace hacks
