#pragma once

// The 146 entries that both monster windows list, in the order of the
// built-in monster names, and how monster type ids map onto them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "settings/veyra_monster_settings.h"
#include "game/records/monster.h"
#include "game/records/monster_names.h"
#include "platform/ui/menu.h"

namespace ui {

inline constexpr std::size_t kMonsterEntryCount = settings::kMonsterListSize;
static_assert(kMonsterEntryCount == game::kMonsterNameCount);

// The per-entry menu items of both windows: entry k has command 1054 + k.
inline constexpr std::uint32_t kCommandMonsterEntryFirst = 1054;
inline constexpr std::uint32_t kCommandMonsterEntryLast =
    kCommandMonsterEntryFirst + static_cast<std::uint32_t>(kMonsterEntryCount) - 1;

using MonsterEntryFlags = std::array<bool, kMonsterEntryCount>;

namespace monster_entry_detail {

// Monster type ids firstId..lastId give the entries from firstEntry on.
struct IdRange {
    std::uint32_t firstId;
    std::uint32_t lastId;
    std::size_t firstEntry;
};
inline constexpr std::array<IdRange, 6> kListedIds{{
    {171, 307, 0},
    {308, 310, 131},
    {314, 319, 134},
    {320, 322, 137},
    {323, 325, 140},
    {326, 328, 140},
}};

// Entries firstEntry..lastEntry stand for the ids from firstId on; 0: none.
struct EntryRange {
    std::size_t firstEntry;
    std::size_t lastEntry;
    std::uint32_t firstId;
};
inline constexpr std::array<EntryRange, 4> kEntryIds{{
    {0, 136, 171},
    {137, 139, 314},
    {140, 142, 0},
    {143, 145, 323},
}};

}  // namespace monster_entry_detail

// The entry a monster type id is listed under; nothing for an unlisted id.
constexpr std::optional<std::size_t> MonsterEntryOfId(std::uint32_t monsterId) {
    for (const auto& range : monster_entry_detail::kListedIds) {
        if (monsterId >= range.firstId && monsterId <= range.lastId) return range.firstEntry + (monsterId - range.firstId);
    }
    return std::nullopt;
}

// The monster type id an entry stands for; 0 for none (and past the list).
constexpr std::uint32_t MonsterIdOfEntry(std::size_t entry) {
    for (const auto& range : monster_entry_detail::kEntryIds) {
        if (entry < range.firstEntry || entry > range.lastEntry) continue;
        return range.firstId == 0 ? 0 : range.firstId + static_cast<std::uint32_t>(entry - range.firstEntry);
    }
    return 0;
}

static_assert(MonsterEntryOfId(171) == 0u && MonsterEntryOfId(307) == 136u && MonsterEntryOfId(308) == 131u);
static_assert(MonsterEntryOfId(320) == 137u && MonsterEntryOfId(328) == 142u);
static_assert(!MonsterEntryOfId(170) && !MonsterEntryOfId(311) && !MonsterEntryOfId(313) && !MonsterEntryOfId(329));
static_assert(MonsterIdOfEntry(137) == 314 && MonsterIdOfEntry(141) == 0 && MonsterIdOfEntry(145) == 325);

// The entry of a monster (kind and level); nothing when it is not listed.
std::optional<std::size_t> MonsterEntryOf(const game::Monster& monster);

// A submenu of the built-in names, entry k as command 1054 + k, checked
// where its flag is set.
platform::ui::Menu MonsterEntryMenu(const MonsterEntryFlags& checked);

// Floor state both windows read from the snapshot.
// The dungeon type has floors to list (the windows' in-dungeon test).
bool IsListedDungeon(std::uint8_t dungeonType);
// The floor value of the snapshot's floor index in its dungeon; 0 without
// dungeon data.
std::uint16_t CurrentFloorValue();

}  // namespace ui
