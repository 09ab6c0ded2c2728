/*
 * Loads and saves integer options in the settings file and builds the submenu that offers them.
 * Load and save each open the file anew, so no settings object is shared between calls.
 */
#include "hacks/limit/limit_options.h"

#include <algorithm>
#include <cstddef>
#include <exception>

#include "platform/ui/menu.h"
#include "settings/ini_file.h"
#include "settings/safe_save.h"

namespace hacks {

std::int32_t LoadHackOption(const std::string& section, const std::string& key, std::int32_t defaultValue,
                            std::int32_t kept) {
    try {
        settings::IniFile ini;
        ini.Open(settings::kSettingsFileName);
        return ini.GetInt(settings::IniKey(section, key), defaultValue);
    } catch (const std::exception&) {
        // Hands back the caller's own value, so an exception while reading does not reset the
        // option to its default.
        return kept;
    }
}

void SaveHackOption(const std::string& section, const std::string& key, std::int32_t value) {
    settings::SaveSettingsSafely(
            [&] {
                // Opens the file before putting the value, so the save starts from the file's
                // present content and not from an empty one.
                settings::IniFile ini;
                ini.Open(settings::kSettingsFileName);
                ini.PutInt(settings::IniKey(section, key), value);
                ini.Save();
            },
            section);
}

void InsertHackOptionMenu(const hack::HackMenuCommand& command, const std::string& title,
                          std::span<const HackOptionItem> items) {
    platform::ui::Menu* menu = hack::MenuOfHandle(command.menu);
    if (menu == nullptr) return;
    platform::ui::MenuItem submenu;
    submenu.kind = platform::ui::MenuItem::Kind::kSubmenu;
    submenu.text = title;
    for (const HackOptionItem& entry : items) {
        platform::ui::MenuItem item;
        item.text = entry.text;
        item.id = static_cast<std::uint32_t>(entry.commandId);
        submenu.items.push_back(std::move(item));
    }
    // Negative positions are raised to 0 before the unsigned cast, which would otherwise make them
    // huge. In a menu of 3 items, position 10 becomes 3, the end, and -1 becomes 0.
    const std::size_t position = std::min(static_cast<std::size_t>(std::max(command.value, 0)), menu->items.size());
    menu->items.insert(menu->items.begin() + static_cast<std::ptrdiff_t>(position), std::move(submenu));
}

}  // namespace hacks
