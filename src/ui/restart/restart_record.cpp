/*
 * Turns a run's record into a flat byte stream and back, and checks a record's values against the
 * ranges of the game's tables. One field list, Fields, serves both directions, so Save and Load
 * cannot drift apart; it calls Block, IdBlocks and ItemEntry for the nested parts. Load takes
 * whatever values the stream holds, so the range check in IsValidRestartRecord is a separate call
 * that has to follow it. The accessors of RestartIdArrays let that check walk the category tables
 * in one loop.
 */
#include "ui/restart/restart_record.h"

#include <algorithm>

#include <cereal/archives/portable_binary.hpp>

#include "game/snapshot/game_snapshot.h"
#include "game/records/item_kind.h"
#include "game/records/item_tables.h"
#include "game/records/seals.h"

namespace ui {

namespace {

// The record's tables are as long as the snapshot's copies (name slots and
// named tables follow the identification tables' sizes).
using Ids = RestartIdArrays<1>;
using game::GameSnapshot;
static_assert(sizeof(Ids::pots) == sizeof(GameSnapshot::potIdentification) &&
              sizeof(Ids::staffs) == sizeof(GameSnapshot::staffIdentification) &&
              sizeof(Ids::scrolls) == sizeof(GameSnapshot::scrollIdentification) &&
              sizeof(Ids::grass) == sizeof(GameSnapshot::grassIdentification) &&
              sizeof(Ids::bracelets) == sizeof(GameSnapshot::braceletIdentification));

constexpr std::uint8_t kHighestLevel = 99;
// States 2 to 4 hold a snapshot, which has a hero.
constexpr std::uint32_t kFirstSnapshotState = 2;
constexpr std::uint32_t kHighestState = 4;

// A byte array as one block (const when saving).
template <class Archive, class Bytes>
void Block(Archive& archive, Bytes& bytes) {
    // No length goes into the stream: loading reads exactly bytes.size() bytes, so resizing an
    // array shifts everything stored after it and existing files no longer fit.
    archive(cereal::binary_data(bytes.data(), bytes.size()));
}

template <class Archive, class IdArrays>
void IdBlocks(Archive& archive, IdArrays& arrays) {
    Block(archive, arrays.pots);
    Block(archive, arrays.staffs);
    Block(archive, arrays.scrolls);
    Block(archive, arrays.grass);
    Block(archive, arrays.bracelets);
}

// One inventory entry: the item's own fields, its given name with the zero
// after it, and the random id.
template <class Archive, class Item>
void ItemEntry(Archive& archive, Item& item) {
    archive(item.kind, item.flags, item.number, item.sealCapacity, item.word404, item.word406);
    Block(archive, item.seals);
    archive(item.lookKind);
    Block(archive, item.bytes364);
    archive(item.experience, item.gauge, item.secondGauge);
    Block(archive, item.givenName);
    archive(item.reserved, item.randomId);
}

// Save and Load share one field list: `Record` is const for saving.
template <class Archive, class Record>
void Fields(Archive& archive, Record& r) {
    // Cereal writes these plain values one after another with no names or lengths, so the sequence
    // here and each member's width are the file format. Swapping two entries or widening one still
    // compiles but misreads existing files.
    archive(r.state, r.floor, r.dungeonType, r.floorNumber, r.playTime, r.totalTurns, r.killCount, r.reserved,
            r.floorValue, r.runSeed);
    auto& hero = r.hero;
    archive(hero.hp, hero.maxHp, hero.strength, hero.maxStrength, hero.fullness, hero.reserved, hero.maxFullness,
            hero.level, hero.gitan, hero.experience, hero.reservedWords[0], hero.reservedWords[1],
            hero.reservedBytes[0], hero.reservedBytes[1]);
    Block(archive, hero.reservedBlock);
    Block(archive, hero.reservedTail);
    archive(r.heroBytes496);
    for (auto& c : r.companions) archive(c.hp, c.maxHp, c.strength, c.maxStrength, c.value378, c.level, c.experience);
    IdBlocks(archive, r.identify);
    IdBlocks(archive, r.nameSlots);
    IdBlocks(archive, r.namedTables);
    archive(r.skillPower, r.skillPower2);
    for (auto& block : r.higiFlags) Block(archive, block);
    for (auto& row : r.inventory) {
        for (auto& item : row) ItemEntry(archive, item);
    }
}

bool LevelIn(std::uint8_t level, std::uint8_t lowest) { return level >= lowest && level <= kHighestLevel; }

// Kind 0 passes as well, meaning no item; the highest kind that passes is kItemKindCount - 1.
bool KindOrNone(std::uint16_t kind) { return kind < game::kItemKindCount; }

bool ValidItem(const game::ItemData& item) {
    if (item.kind == 0) return true;  // the rest of an empty entry means nothing
    if (!KindOrNone(item.kind)) return false;
    if (item.sealCapacity > game::kSealSlotCount || item.reserved != 0) return false;
    if (std::any_of(item.seals.begin(), item.seals.end(), [](std::uint8_t id) { return id > game::kHighestSealId; })) {
        return false;
    }
    // Written scrolls take their behaviour from the kind they carry.
    const bool written = item.kind == game::ItemKind::kWrittenScroll || item.kind == game::ItemKind::kWrittenScroll2;
    // For other kinds lookKind is not checked, and a written scroll may carry 0.
    return !written || KindOrNone(item.lookKind);
}

}  // namespace

template <std::size_t PerKind>
std::span<std::uint8_t> RestartIdArrays<PerKind>::Of(game::IdCategory category) {
    switch (category) {
        case game::IdCategory::kPots: return pots;
        case game::IdCategory::kStaffs: return staffs;
        case game::IdCategory::kScrolls: return scrolls;
        case game::IdCategory::kGrass: return grass;
        case game::IdCategory::kBracelets: return bracelets;
    }
    return {};
}

template <std::size_t PerKind>
std::span<const std::uint8_t> RestartIdArrays<PerKind>::Of(game::IdCategory category) const {
    // The cast only saves a second switch: nothing is written through the span, which becomes
    // read-only on return.
    return const_cast<RestartIdArrays*>(this)->Of(category);
}

// Of is defined in this source file, so other sources can link only against the sizes instantiated
// here.
template struct RestartIdArrays<1>;
template struct RestartIdArrays<game::kNameSlotSize>;

void RestartRecord::Clear() { *this = RestartRecord{}; }

void RestartRecord::Save(cereal::PortableBinaryOutputArchive& archive) const { Fields(archive, *this); }

// Fills the record in place, so an exception midway leaves the earlier fields already replaced;
// Clear brings back the empty record.
void RestartRecord::Load(cereal::PortableBinaryInputArchive& archive) { Fields(archive, *this); }

bool IsValidRestartRecord(const RestartRecord& record) {
    if (record.state > kHighestState) return false;
    const bool holdsSnapshot = record.state >= kFirstSnapshotState;
    // States 0 and 1 may carry the empty record's level 0; from state 2 on the hero's level has to
    // be 1 to 99.
    if (!LevelIn(record.hero.level, holdsSnapshot ? 1 : 0)) return false;
    for (const RestartCompanion& companion : record.companions) {
        if (!LevelIn(companion.level, 0)) return false;
    }
    for (std::uint8_t c = 0; c <= static_cast<std::uint8_t>(game::IdCategory::kBracelets); ++c) {
        const auto table = record.identify.Of(static_cast<game::IdCategory>(c));
        // A byte is either kIdentified or a number below the size of its own table: among the 35
        // staffs 34 passes, while 35 fails unless it equals kIdentified.
        const auto outside = [&](std::uint8_t b) { return b != game::kIdentified && b >= table.size(); };
        if (std::any_of(table.begin(), table.end(), outside)) return false;
    }
    for (const auto& row : record.inventory) {
        if (!std::all_of(row.begin(), row.end(), ValidItem)) return false;
    }
    return true;
}

}  // namespace ui
