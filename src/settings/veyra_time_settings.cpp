/*
 * Ties the time window's fields to their settings keys in one list that loading and saving share.
 */
#include "settings/veyra_time_settings.h"

#include "settings/section_keys.h"
#include "settings/setting_number.h"

namespace settings {

template <class Keys, class Self>
void VeyraTimeSettings::VisitKeys(Keys& keys, Self& self) {
    // The trailing underscore is part of the stored key; under another spelling an existing value
    // would be missed and 1000 would apply.
    keys.Int("refreshTime_", self.refreshTime, 1000, BoundRefreshTime, KeyUse::kReadOnly);
    keys.Bool("PrintTime", self.printTime, true);
    keys.Bool("PrintTime2", self.printTime2, false);
    keys.Bool("PrintAllTurn", self.printAllTurn, false);
    keys.Bool("PrintFloorTurn", self.printFloorTurn, false);
    keys.Bool("PrintExp", self.printExp, false);
    keys.Bool("PrintKilledMonster", self.printKilledMonster, false);
    keys.Bool("PrintRandomNumber", self.printRandomNumber, false);
    keys.Bool("PrintPcTime", self.printPcTime, false);
}

void VeyraTimeSettings::LoadIni() { LoadSection(*this); }

void VeyraTimeSettings::SaveIni() const { SaveSection(*this); }

}  // namespace settings
