/*
 * Converts between box kinds and monster types by scanning the fixed pair table, and moves a kind
 * along its line by going from kind to monster, to family and level, and back to a kind. A result
 * of 0 means no match and is passed on by each step. The level limit comes from the live status
 * table and caps what SetErekiBoxLevel writes into the caller's buffer. The pick functions read or
 * draw from the fixed kind list and share no state with the rest.
 */
#include "game/records/ereki_box.h"

#include <optional>

#include "game/memory/obj_table_view.h"
#include "game/util/random.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"

namespace game {

namespace {

constexpr std::uint16_t kFirstGroupedKind = 416;
constexpr std::uint16_t kLastBoxKind = 564;
// Kinds 441-444 span families 28, 29 and 30: their line goes kind by kind.
constexpr ereki_box_detail::KindRange kKindByKindLine{441, 444};
constexpr std::uint16_t kDrawnAgain[] = {448, 449};

// An id of 0 means the kind has no pair, so it is stopped here before it can be used as a table
// index.
std::optional<MonsterIndexEntry> MonsterEntryOfKind(std::uint16_t kind) {
    const std::int16_t monsterId = MonsterOfErekiBoxKind(kind);
    if (monsterId <= 0) return std::nullopt;
    return MonsterIndexEntryOf(static_cast<std::uint32_t>(monsterId));
}

// Answers the address of the table entry, so two kinds share a group exactly when the pointers are
// equal. The range test only spares the scan: 419 passes it and still ends as null.
const ereki_box_detail::KindRange* GroupOf(std::uint16_t kind) {
    if (kind < kFirstGroupedKind || kind > kLastBoxKind) return nullptr;
    for (const ereki_box_detail::KindRange& group : kErekiEvolutionGroups) {
        if (kind >= group.first && kind <= group.last) return &group;
    }
    return nullptr;
}

bool InKindByKindLine(std::uint16_t kind) { return kind >= kKindByKindLine.first && kind <= kKindByKindLine.last; }

int DrawErekiBoxKind() { return kErekiBoxKindList[GetRandomBelow(kErekiBoxKindList.size())]; }

}  // namespace

// The first match wins. Kind 414 is paired with ids 15 and 169 and answers 15, so going from
// monster 169 to its kind and back does not return to 169.
std::int16_t ErekiBoxKindOfMonster(std::uint16_t value, ErekiLookup lookup) {
    for (const ErekiBoxPair& pair : kErekiBoxPairTable) {
        switch (lookup) {
            case ErekiLookup::kBoxKindOfMonster:
                if (pair.monsterId == static_cast<std::int16_t>(value)) return pair.boxKind;
                break;
            case ErekiLookup::kMonsterOfBoxKind:
                if (pair.boxKind == static_cast<std::int16_t>(value)) return pair.monsterId;
                break;
            default:
                return 0;
        }
    }
    return 0;
}

std::int16_t MonsterOfErekiBoxKind(std::uint16_t kind) { return ErekiBoxKindOfMonster(kind, ErekiLookup::kMonsterOfBoxKind); }

std::int16_t ErekiBoxKindOfFamilyLevel(Monster monster) {
    const std::uint32_t monsterId = MonsterIdOfFamilyLevel(monster.kind, monster.level);
    if (monsterId == 0) return 0;
    return ErekiBoxKindOfMonster(static_cast<std::uint16_t>(monsterId), ErekiLookup::kBoxKindOfMonster);
}

bool IsSameErekiFamily(std::uint16_t kind, std::uint16_t other) {
    const ereki_box_detail::KindRange* group = GroupOf(kind);
    // The null test matters because two kinds without a group would otherwise compare equal; such
    // a kind is not even in one family with itself.
    return group != nullptr && group == GroupOf(other);
}

std::uint16_t ErekiLevelOfBoxKind(std::uint16_t kind) {
    const std::optional<MonsterIndexEntry> entry = MonsterEntryOfKind(kind);
    return entry ? entry->level : 0;
}

std::int16_t ErekiBoxKindAtLevel(std::uint16_t kind, std::uint16_t level) {
    const std::optional<MonsterIndexEntry> entry = MonsterEntryOfKind(kind);
    return entry ? ErekiBoxKindOfFamilyLevel({entry->family, level}) : 0;
}

std::int16_t ErekiBoxKindLevelUp(std::uint16_t kind) {
    if (InKindByKindLine(kind)) {
        // The line stops at its end: 443 gives 444, and 444 stays 444.
        return static_cast<std::int16_t>(kind == kKindByKindLine.last ? kind : kind + 1);
    }
    const std::optional<MonsterIndexEntry> entry = MonsterEntryOfKind(kind);
    if (!entry) return 0;
    return ErekiBoxKindOfFamilyLevel({entry->family, static_cast<std::uint16_t>(entry->level + 1)});
}

std::int16_t ErekiBoxKindLevelDown(std::uint16_t kind) {
    if (InKindByKindLine(kind)) {
        return static_cast<std::int16_t>(kind == kKindByKindLine.first ? kind : kind - 1);
    }
    const std::optional<MonsterIndexEntry> entry = MonsterEntryOfKind(kind);
    if (!entry) return 0;
    // Level 1 is the bottom of the line; without this test the lookup below would be asked for
    // level 0.
    if (entry->level <= 1) return static_cast<std::int16_t>(kind);
    return ErekiBoxKindOfFamilyLevel({entry->family, static_cast<std::uint16_t>(entry->level - 1)});
}

std::uint8_t ErekiMaxLevelOfBoxKind(std::uint16_t kind) {
    const std::int16_t monsterId = MonsterOfErekiBoxKind(kind);
    if (monsterId <= 0) return 0;
    // In the tick one read of the table serves every box.
    HoldDataBlockRange(kMonsterStatusRegionStart, kMonsterStatusRegionSize);
    return MonsterStatusAll(Monster(static_cast<int>(monsterId)), DataSource::kGame).ErekiLevelLimit();
}

// The gauge gains are added to what the buffer already holds, so a second call on the same record
// adds them again. An unknown limit of 0 lowers the level to 0: the gauges stay as they are and
// the experience becomes 0. The answer is true in every case.
bool SetErekiBoxLevel(ObjView box, std::uint16_t level) {
    constexpr std::int64_t kGaugePerLevel = 4;
    const std::uint16_t limit = ErekiMaxLevelOfBoxKind(box[ItemRecord::kKind]);
    if (level > limit) level = limit;
    // Starts at 1 because level 1 adds nothing: level 5 makes four passes and adds 16 to both
    // words.
    for (std::uint16_t k = 1; k < level; ++k) {
        box.Set(ItemRecord::kGauge, box[ItemRecord::kGauge] + kGaugePerLevel);
        box.Set(ItemRecord::kGaugeMax, box[ItemRecord::kGaugeMax] + kGaugePerLevel);
    }
    box.Set(ItemRecord::kExperience, ErekiExperienceOfLevel(level));
    return true;
}

int PickErekiBoxKind(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < kErekiBoxKindList.size()) {
        return kErekiBoxKindList[static_cast<std::size_t>(index)];
    }
    return DrawErekiBoxKind();
}

int PickErekiBoxKindNot448(int index) {
    // A given index can itself lead to an excluded kind: 31 gives 448 and 32 gives 449. The
    // replacement is then a random draw and no longer depends on the index.
    int kind = PickErekiBoxKind(index);
    while (kind == kDrawnAgain[0] || kind == kDrawnAgain[1]) kind = DrawErekiBoxKind();
    return kind;
}

}  // namespace game
