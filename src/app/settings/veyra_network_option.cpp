#include "app/settings/veyra_network_option.h"

#include "app/settings/ini_file.h"

namespace settings {

void VeyraNetworkOption::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    port = ini.GetInt(IniKey(section, "Port"), 57777);
    clientAddress = ini.GetString(IniKey(section, "CAddress"), "");
    clientPort = ini.GetInt(IniKey(section, "CPort"), 57777);
    logLevel = ini.GetInt(IniKey(section, "LogLevel"), 0);
    if (logLevel < 0 || logLevel > 3) logLevel = 0;
}

void VeyraNetworkOption::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    ini.PutInt(IniKey(section, "Port"), port);
    ini.PutString(IniKey(section, "CAddress"), clientAddress);
    ini.PutInt(IniKey(section, "CPort"), clientPort);
    ini.PutInt(IniKey(section, "LogLevel"), logLevel);
    ini.Save();
}

}  // namespace settings
