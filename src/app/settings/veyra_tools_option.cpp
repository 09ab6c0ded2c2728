/*
 * Loads and saves the main window's options and looks after two pieces of shared state, the hero
 * name buffer and the map of window flags. The name passes through SetHeroName on its way in and
 * HeroName on its way out, which keeps the fixed buffer zero-terminated. Numbers with a limited
 * range are checked at load, not at save.
 */
#include "app/settings/veyra_tools_option.h"

#include <algorithm>

#include "app/settings/ini_file.h"
#include "app/util/paths.h"
#include "app/util/sjis_text.h"

namespace settings {

void VeyraToolsOption::LoadIni() {
    IniFile ini;
    ini.Open(kSettingsFileName);
    gameWindowX = ini.GetInt(IniKey(section, "VeyraWindowPosX"), 0);
    gameWindowY = ini.GetInt(IniKey(section, "VeyraWindowPosY"), 0);
    SetHeroName(ini.GetString(IniKey(section, "VeyraName"), "ケルナ"));
    httpPort = ini.GetInt(IniKey(section, "HttpPort"), 0);
    priority = ini.GetInt(IniKey(section, "Priority"), 1);
    // Values other than 1 and 2 become 1, the same as a missing key.
    if (priority != 1 && priority != 2) priority = 1;
    keepGameWindowPosition = ini.GetBool(IniKey(section, "VeyraWindowMove"), false);
    gameWindowSize = ini.GetInt(IniKey(section, "VeyraWindowSize"), 0);
    // An unknown preset becomes 0, which leaves the window size alone; 17 gives 0, not 16.
    if (gameWindowSize < 0 || gameWindowSize > 16) gameWindowSize = 0;
    changeRandomNumbers = ini.GetBool(IniKey(section, "ChangeRandomNumbers"), false);
    checkVeyraStatus = ini.GetBool(IniKey(section, "CheckVeyraStatus"), false);
    killTenshu = ini.GetBool(IniKey(section, "KillTenshu"), false);
    addMapset = ini.GetBool(IniKey(section, "AddMapset"), false);
    dragonSet = ini.GetBool(IniKey(section, "DragonSet"), false);
    mutekiBug = ini.GetBool(IniKey(section, "MutekiBug"), false);
    savePath = ini.GetString(IniKey(section, "SavePath"), game::GetExeDirectory());
}

void VeyraToolsOption::SaveIni() const {
    IniFile ini;
    ini.Open(kSettingsFileName);
    ini.PutInt(IniKey(section, "VeyraWindowPosX"), gameWindowX);
    ini.PutInt(IniKey(section, "VeyraWindowPosY"), gameWindowY);
    ini.PutString(IniKey(section, "VeyraName"), HeroName());
    ini.PutInt(IniKey(section, "HttpPort"), httpPort);
    ini.PutInt(IniKey(section, "Priority"), priority);
    ini.PutBool(IniKey(section, "VeyraWindowMove"), keepGameWindowPosition);
    ini.PutInt(IniKey(section, "VeyraWindowSize"), gameWindowSize);
    ini.PutBool(IniKey(section, "ChangeRandomNumbers"), changeRandomNumbers);
    ini.PutBool(IniKey(section, "CheckVeyraStatus"), checkVeyraStatus);
    ini.PutBool(IniKey(section, "KillTenshu"), killTenshu);
    ini.PutBool(IniKey(section, "AddMapset"), addMapset);
    ini.PutBool(IniKey(section, "DragonSet"), dragonSet);
    ini.PutBool(IniKey(section, "MutekiBug"), mutekiBug);
    ini.PutString(IniKey(section, "SavePath"), savePath);
    ini.Save();
}

void VeyraToolsOption::SetHeroName(std::string_view name) {
    // Cuts at the first zero byte, or takes the whole name when there is none, then limits it to 8
    // bytes so the ninth stays zero.
    std::string kept = game::CutSjisBytes(name.substr(0, name.find('\0')), kHeroNameSize - 1);
    // Clears the old name first; otherwise "XY" written over "ABCDEFGH" would read back as
    // "XYCDEFGH".
    heroName.fill('\0');
    std::copy(kept.begin(), kept.end(), heroName.begin());
}

std::string VeyraToolsOption::HeroName() const {
    return std::string(heroName.data(), std::find(heroName.begin(), heroName.end(), '\0'));
}

// Looks up without inserting, so an unknown key leaves the map unchanged. The caller gets the
// window's own flag, not a copy, and can switch it even through a const object.
bool* VeyraToolsOption::ShownFlagOf(const std::string& windowKey) const {
    auto found = shownFlags.find(windowKey);
    return found == shownFlags.end() ? nullptr : found->second;
}

}  // namespace settings
