/*
 * Moves the history window's settings between its fields and one section of the settings file.
 * Both methods open their own IniFile, build keys from section plus a short name, and share no
 * state except the object's fields. Loading replaces the fields, with a default for a missing key;
 * saving writes field values under the same names.
 */
#include "app/settings/veyra_history_settings.h"

#include "app/settings/ini_file.h"

namespace settings {

void VeyraHistorySettings::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // The lambda captures the open file and the section, so a line below only pairs a key with its
    // default.
    auto getBool = [&](const char* key, bool defaultValue) { return ini.GetBool(IniKey(section, key), defaultValue); };
    auto getInt = [&](const char* key, int defaultValue) { return ini.GetInt(IniKey(section, key), defaultValue); };
    ipei = getBool("ipei", true);
    iphi = getBool("iphi", true);
    ipfi = getBool("ipfi", true);
    ipai = getBool("ipai", true);
    ipci = getBool("ipci", true);
    ipsi = getBool("ipsi", true);
    ipfm = getBool("ipfm", true);
    ipam = getBool("ipam", true);
    ipft = getBool("ipft", true);
    ipat = getBool("ipat", true);
    // A number, unlike its neighbours; it is kept as stored, since no range is applied here.
    ipah = getInt("ipah", 2);
    ipmp = getBool("ipmp", false);
    iptd = getBool("iptd", true);
    ipud = getBool("ipud", true);
    ipia = getBool("ipia", true);
    ipma = getBool("ipma", true);
    ipta = getBool("ipta", true);
    ipic = getBool("ipic", true);
    ipmc = getBool("ipmc", true);
    iptc = getBool("iptc", true);
    iphc = getInt("iphc", 2);
    iptm = getBool("iptm", false);
    ipra = getBool("ipra", false);
    ipri = getInt("ipri", 0);
    iprm = getInt("iprm", 0);
    iprt = getInt("iprt", 0);
    iws8nn1 = getBool("iws8nn1", false);
    iasd = getBool("iasd", true);
}

void VeyraHistorySettings::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    // Key names must match those in LoadIni letter for letter; a name changed on one side alone
    // makes the next load fall back to the default.
    auto putBool = [&](const char* key, bool value) { ini.PutBool(IniKey(section, key), value); };
    auto putInt = [&](const char* key, int value) { ini.PutInt(IniKey(section, key), value); };
    putBool("ipei", ipei);
    putBool("iphi", iphi);
    putBool("ipfi", ipfi);
    putBool("ipai", ipai);
    putBool("ipci", ipci);
    putBool("ipsi", ipsi);
    putBool("ipfm", ipfm);
    putBool("ipam", ipam);
    putBool("ipft", ipft);
    putBool("ipat", ipat);
    putInt("ipah", ipah);
    putBool("ipmp", ipmp);
    putBool("iptd", iptd);
    putBool("ipud", ipud);
    putBool("ipia", ipia);
    putBool("ipma", ipma);
    putBool("ipta", ipta);
    putBool("ipic", ipic);
    putBool("ipmc", ipmc);
    putBool("iptc", iptc);
    putInt("iphc", iphc);
    putBool("iptm", iptm);
    putBool("ipra", ipra);
    putInt("ipri", ipri);
    putInt("iprm", iprm);
    putInt("iprt", iprt);
    putBool("iasd", iasd);
    ini.Save();
}

}  // namespace settings
