/*
 * Loads and saves the second monster list window's settings through one key list, with a numbered
 * key for each list entry. PrintStatus has to stay ahead of PrintAttribute, whose default it
 * supplies: with PrintStatus false and no PrintAttribute key, both load as false.
 */
#include "settings/veyra_monster2_settings.h"

#include "settings/section_keys.h"
#include "settings/setting_number.h"

namespace settings {

template <class Keys, class Self>
void VeyraMonster2Settings::VisitKeys(Keys& keys, Self& self) {
    keys.Int("refreshTime_", self.refreshTime, 1000, BoundRefreshTime, KeyUse::kReadOnly);
    for (std::size_t i = 0; i < self.alwaysShown.size(); ++i) {
        keys.Bool(MonsterListKey("Always", i), self.alwaysShown[i], false);
    }
    keys.Bool("PrintStatus", self.printStatus, true);
    // On reading, the status switch has just been read.
    keys.Bool("PrintAttribute", self.printAttribute, self.printStatus);
    keys.Bool("PrintFloor", self.printFloor, false);
    keys.Bool("AutoResize", self.autoResize, true);
}

void VeyraMonster2Settings::LoadIni() { LoadSection(*this); }

void VeyraMonster2Settings::SaveIni() const { SaveSection(*this); }

}  // namespace settings
