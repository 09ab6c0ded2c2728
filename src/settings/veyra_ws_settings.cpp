/*
 * Ties the equipment window's fields to their settings keys in one list that loading and saving
 * share; the order matters for the texts shown for empty slots.
 */
#include "settings/veyra_ws_settings.h"

#include "settings/section_keys.h"
#include "settings/setting_number.h"

namespace settings {

template <class Keys, class Self>
void VeyraWSSettings::VisitKeys(Keys& keys, Self& self) {
    // No field: the default of the four texts while they are absent.
    std::string defaultText = "なし";
    // Must be visited before the next four keys, which take its value as their default: with
    // DefaultString set to "-" and no DefaultStringWeapon, noWeaponText becomes "-".
    keys.String("DefaultString", defaultText, "なし", KeyUse::kReadOnly);
    keys.String("DefaultStringWeapon", self.noWeaponText, defaultText);
    keys.String("DefaultStringShield", self.noShieldText, defaultText);
    keys.String("DefaultStringRing1", self.noRing1Text, defaultText);
    keys.String("DefaultStringRing2", self.noRing2Text, defaultText);
    keys.Int("RefreshTime", self.refreshTime, 1000, BoundRefreshTime, KeyUse::kReadOnly);
    keys.Bool("PrintWeapon", self.printWeapon, true);
    keys.Bool("PrintShield", self.printShield, true);
    keys.Bool("PrintRing", self.printRing, false);
    keys.Bool("PrintThrow", self.printThrow, false);
    keys.Bool("PrintEreki", self.printEreki, false);
    keys.Bool("PrintHigi", self.printHigi, false);
    keys.Bool("PrintPower", self.printPower, false);
    keys.Bool("PrintBlank", self.printBlank, false);
    keys.Bool("UseReplace", self.useReplace, false);
    keys.Bool("AutoResize", self.autoResize, true);
    keys.Int("PrintMode", self.printMode, 2, [](int mode) { return mode >= 1 && mode <= 3 ? mode : 2; });
    // An out-of-range style becomes 0, no brackets, while an absent key gives 2.
    keys.Int("PrintBracket", self.printBracket, 2, [](int style) { return style >= 0 && style <= 2 ? style : 0; });
}

void VeyraWSSettings::LoadIni() { LoadSection(*this); }

void VeyraWSSettings::SaveIni() const { SaveSection(*this); }

}  // namespace settings
