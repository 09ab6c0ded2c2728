/*
 * Ties the shared entry list to the game's records: a monster is turned into its entry, the
 * entries into a menu, and the snapshot into a floor value.
 */
#include "ui/monster/monster_entries.h"

#include <string>

#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_data.h"
#include "game/records/monster_index_table.h"
#include "ui/menu_items.h"

namespace ui {

std::optional<std::size_t> MonsterEntryOf(const game::Monster& monster) {
    // A family and level that give id 0 end as no entry, because the listed ids start at 171.
    return MonsterEntryOfId(game::MonsterIdOfFamilyLevel(monster.kind, monster.level));
}

platform::ui::Menu MonsterEntryMenu(const MonsterEntryFlags& checked) {
    platform::ui::Menu menu;
    for (std::size_t k = 0; k < kMonsterEntryCount; ++k) {
        AppendCheckItem(menu, std::string(game::MonsterNameList()[k]),
                        kCommandMonsterEntryFirst + static_cast<std::uint32_t>(k), checked[k]);
    }
    return menu;
}

bool IsListedDungeon(std::uint8_t dungeonType) { return game::LastFloorOf(dungeonType) != 0; }

std::uint16_t CurrentFloorValue() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Type 0 is answered here, before dungeon data is looked up for it.
    if (snapshot.dungeonType == 0) return 0;
    return game::DungeonDataOf(snapshot.dungeonType).NearestFloorValue(snapshot.floorIndex);
}

}  // namespace ui
