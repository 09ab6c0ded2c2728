// OneRoom and NoRoom: the dungeon state's eight floor settings and the
// layout and section-4 rows of every floor, one table each; OneRoom's
// starting items.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/memory/patch_writers.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/floor/no_room.h"
#include "hacks/floor/one_room.h"

namespace hacks {

namespace room_rows {

constexpr std::uint16_t K = game::kKeepRowWord;

// What a room hack writes at every floor start.
struct RoomRules {
    // The dungeon state's words from +350.
    std::array<std::uint16_t, 8> stateWords;
    // Every floor row of section 3 (the layout weights) and of section 4.
    std::array<std::uint16_t, 17> layouts;
    std::array<std::uint16_t, 17> section4;
};

constexpr RoomRules kOneRoom{
    .stateWords = {1, 0, 3, 7, K, K, 0, 0},
    .layouts = {K, K, 0, 0, 0, 0, 0, 0, K, 0, K, K, K, K, 0, 0, 0},
    .section4 = {0, K, 3, K, K, 0, K, K, K, 0, K, K, K, K, K, K, K},
};
constexpr RoomRules kNoRoom{
    .stateWords = {1, 0, 3, 5, K, K, 0, 0},
    .layouts = {200, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0},
    .section4 = {0, K, 0, 0, 0, 0, K, K, K, 31, K, 0, 0, K, K, K, K},
};

// In these dungeon types the last two settings are these instead.
constexpr game::DungeonSet kOwnLastSettingsTypes{game::kDungeonGinneko, game::kDungeonKarakuriHakuja};
constexpr std::array<std::uint16_t, 2> kOwnLastSettings{10, 20};

constexpr IdentifiedItem kOneRoomStartingItems[] = {{25}, {389}};

void ApplyRoomRules(const RoomRules& rules) {
    std::array<std::uint16_t, 8> words = rules.stateWords;
    if (kOwnLastSettingsTypes.Has(game::TheGameSnapshot().dungeonType)) {
        std::ranges::copy(kOwnLastSettings, words.end() - kOwnLastSettings.size());
    }
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), words);
    game::FillSection3Rows(rules.layouts);
    game::FillSection4Rows(rules.section4);
}

}  // namespace room_rows

void VeyraHackOneRoom::Cds1Map() { room_rows::ApplyRoomRules(room_rows::kOneRoom); }

int VeyraHackOneRoom::AddHaveItem() { return AddIdentifiedItems(room_rows::kOneRoomStartingItems); }

void VeyraHackNoRoom::Cds1Map() { room_rows::ApplyRoomRules(room_rows::kNoRoom); }

}  // namespace hacks
