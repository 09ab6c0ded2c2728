/*
 * Loads and saves the monster list window's settings, and builds the numbered keys for list
 * entries.
 */
#include "settings/veyra_monster_settings.h"

#include "settings/section_keys.h"
#include "settings/setting_number.h"

namespace settings {

std::string MonsterListKey(const char* prefix, std::size_t index) {
    std::string digits = std::to_string(index);
    // Index 7 with "imv" gives "imv007". The size test keeps the unsigned subtraction from
    // wrapping for indexes of 1000 and up.
    return prefix + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

template <class Keys, class Self>
void VeyraMonsterSettings::VisitKeys(Keys& keys, Self& self) {
    keys.Int("refreshTime_", self.refreshTime, 1000, BoundRefreshTime, KeyUse::kReadOnly);
    // Out of range falls back to 1, not to the nearest limit: 4 gives 1.
    keys.Int("PrintLine", self.printLine, 1, [](int line) { return line >= 1 && line <= 3 ? line : 1; });
    keys.Bool("AutoResize", self.autoResize, true);
    for (std::size_t i = 0; i < self.shown.size(); ++i) {
        keys.Bool(MonsterListKey("imv", i), self.shown[i], true);
    }
}

void VeyraMonsterSettings::LoadIni() { LoadSection(*this); }

void VeyraMonsterSettings::SaveIni() const { SaveSection(*this); }

}  // namespace settings
