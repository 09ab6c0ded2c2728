#include "hacks/monster/shinsou_mpi/smpi_status_rules.h"

#include <array>
#include <cstdint>
#include <optional>

#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/floor_queries.h"

namespace hacks::shinsou_mpi {

namespace smpi_statuses {
namespace {

using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;

constexpr std::uint16_t kHighestFloor = 0xFFFF;

struct Drop {
    std::uint16_t item;
    std::uint8_t rate;
};

// Routine words taken from another type's pristine status.
using CopyRoutines = void (MonsterStatusAll::*)(const Monster&);
struct Borrow {
    CopyRoutines copy = nullptr;
    int sourceType = 0;
};

// Words +20 and +22.
struct WordPair {
    std::uint16_t word20, word22;
};
constexpr game::StatusWord kWord20 = Rec::kRoutines[10];
constexpr game::StatusWord kWord22 = Rec::kRoutines[11];
constexpr WordPair kGitanWords{2358, 2360};

// A type stored from its pristine status, changed from `fromFloor` on.
struct StatusRow {
    int type;
    std::uint16_t fromFloor;
    std::optional<Drop> drop;
    std::optional<WordPair> words;
    std::array<Borrow, 2> borrows;
};

constexpr int kMamul = 200;

constexpr std::array<StatusRow, 3> kStatusRows{{
    {171, 0, Drop{566, 255}, kGitanWords,
     {{{&MonsterStatusAll::CopyRoutine14To16From, 171}, {&MonsterStatusAll::CopyRoutine0From, kMamul}}}},
    {173, 66, Drop{0, 0}, kGitanWords, {{{&MonsterStatusAll::CopyRoutine0From, kMamul}}}},
    {268, 0, std::nullopt, std::nullopt,
     {{{&MonsterStatusAll::CopyRoutines2To12From, kMamul}, {&MonsterStatusAll::CopyRoutine14To16From, kMamul}}}},
}};

void StoreStatus(hack::MonsterStatusControl& store, const StatusRow& row) {
    const Monster key(row.type);
    MonsterStatusAll status(key, game::DataSource::kPristine);
    if (hack::IsFloorNumberInRange(row.fromFloor, kHighestFloor)) {
        for (const Borrow& borrow : row.borrows) {
            if (borrow.copy != nullptr) (status.*borrow.copy)(Monster(borrow.sourceType));
        }
        if (row.drop) status.SetDropItem(row.drop->item, row.drop->rate);
        if (row.words) {
            status.Status().Set(kWord20, row.words->word20);
            status.Status().Set(kWord22, row.words->word22);
        }
    }
    store.Put(key, status);
}

// A drop on every floor but those of the band, which take `inBand`.
struct FloorDrop {
    struct Band {
        std::uint16_t first, last;
    };
    Drop drop;
    std::optional<Band> band;
    Drop inBand{};

    constexpr FloorDrop From(std::uint16_t first, std::uint16_t item, std::uint8_t rate) const {
        return Between(first, kHighestFloor, item, rate);
    }
    constexpr FloorDrop Between(std::uint16_t first, std::uint16_t last, std::uint16_t item,
                                std::uint8_t rate) const {
        return {drop, Band{first, last}, {item, rate}};
    }
    Drop OnThisFloor() const {
        return band && hack::IsFloorNumberInRange(band->first, band->last) ? inBand : drop;
    }
};
constexpr FloorDrop Fixed(std::uint16_t item, std::uint8_t rate) { return {{item, rate}, std::nullopt, {}}; }

// A type's drop in Normal's list (Normal, Hard, 106F) and in Easy's.
struct DropRow {
    int type;
    FloorDrop normal;
    std::optional<FloorDrop> easy;
};
constexpr DropRow Both(int type, FloorDrop drop) { return {type, drop, drop}; }
constexpr DropRow Split(int type, FloorDrop normal, FloorDrop easy) { return {type, normal, easy}; }
constexpr DropRow NotInEasy(int type, FloorDrop normal) { return {type, normal, std::nullopt}; }

// In the order they are set; types 209 and 217 stand for every level of
// their kinds.
constexpr DropRow kDropRows[] = {
    Both(180, Fixed(0, 3).Between(94, 9999, 595, 255)),
    Both(181, Fixed(11, 3)),
    Both(183, Fixed(43, 3)),
    Both(217, Fixed(155, 31)),
    Both(261, Fixed(375, 8)),
    Both(264, Fixed(377, 20)),
    Split(281, Fixed(18, 1), Fixed(15, 3)),
    Both(287, Fixed(23, 3)),
    Split(288, Fixed(38, 1), Fixed(38, 3)),
    Both(296, Fixed(180, 16)),
    Split(297, Fixed(162, 1), Fixed(162, 3)),
    Both(348, Fixed(5, 31)),
    Split(174, Fixed(0, 255).From(53, 0, 3), Fixed(0, 255).From(53, 0, 25)),
    NotInEasy(188, Fixed(0, 102).From(53, 0, 3)),
    NotInEasy(189, Fixed(0, 3)),
    Both(196, Fixed(0, 2)),
    Both(197, Fixed(0, 2)),
    Both(252, Fixed(0, 3)),
    Both(253, Fixed(0, 3)),
    Both(254, Fixed(0, 3)),
    NotInEasy(274, Fixed(0, 3)),
    NotInEasy(282, Fixed(0, 20).From(47, 0, 3)),
    Both(305, Fixed(0, 3)),
    Both(306, Fixed(0, 3)),
    Both(307, Fixed(0, 3)),
    Both(311, Fixed(0, 3)),
    Split(236, Fixed(0, 1), Fixed(0, 3)),
    Split(237, Fixed(0, 1), Fixed(0, 3)),
    Split(238, Fixed(0, 1), Fixed(0, 3)),
    Split(239, Fixed(0, 1), Fixed(0, 3)),
    Split(209, Fixed(0, 255).From(9, 0, 1), Fixed(0, 255).From(9, 0, 3)),
    Split(222, Fixed(0, 1), Fixed(0, 3)),
    Split(232, Fixed(0, 1), Fixed(0, 3)),
    Split(233, Fixed(0, 1), Fixed(0, 3)),
    Split(234, Fixed(0, 1), Fixed(0, 3)),
    Split(235, Fixed(0, 1), Fixed(0, 3)),
};

}  // namespace
}  // namespace smpi_statuses

void ChangeShinsouMPIStatuses(hack::MonsterStatusControl& store) {
    for (const smpi_statuses::StatusRow& row : smpi_statuses::kStatusRows) smpi_statuses::StoreStatus(store, row);
    hack::ChangeSleepWakeByFloorOfShinsouMPI(store);
}

void ChangeShinsouMPIDrops(hack::MonsterStatusControl& store, SmpiVariant variant) {
    const bool easy = variant == SmpiVariant::kEasy;
    for (const smpi_statuses::DropRow& row : smpi_statuses::kDropRows) {
        const std::optional<smpi_statuses::FloorDrop> drop = easy ? row.easy : row.normal;
        if (!drop) continue;
        const smpi_statuses::Drop value = drop->OnThisFloor();
        store.ChangeDropItem(row.type, value.item, value.rate);
    }
}

}  // namespace hacks::shinsou_mpi
