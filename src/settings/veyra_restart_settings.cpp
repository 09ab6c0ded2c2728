/*
 * Loads the restart file's key from the settings; the entry is read only and there is no save.
 */
#include "settings/veyra_restart_settings.h"

#include "settings/section_keys.h"

namespace settings {

template <class Keys, class Self>
void VeyraRestartSettings::VisitKeys(Keys& keys, Self& self) {
    keys.Int("FileKey", self.fileKey, kDefaultRestartFileKey, nullptr, KeyUse::kReadOnly);
}

void VeyraRestartSettings::LoadIni() { LoadSection(*this); }

}  // namespace settings
