/*
 * Supplies the display names of the monster entries, from the name file where it has the key and
 * otherwise cut from the built-in names. Reading also completes the file with the defaults it had
 * to fill in.
 */
#include "ui/monster/monster_name_file.h"

#include <cstdint>
#include <exception>

#include "settings/ini_file.h"
#include "game/util/brace_format.h"
#include "game/util/sjis_text.h"
#include "game/records/monster_names.h"

namespace ui {

namespace {

constexpr char kSection[] = "MonsterName";
constexpr std::size_t kDefaultNameBytes = 4;

}  // namespace

std::string DefaultMonsterDisplayName(std::size_t entry) {
    // Four bytes hold two double-byte characters, so a name made of those becomes two characters
    // and the underscore.
    return game::CutSjisBytes(game::MonsterNameList()[entry], kDefaultNameBytes) + "_";
}

MonsterDisplayNames DefaultMonsterDisplayNames() {
    MonsterDisplayNames names;
    for (std::size_t i = 0; i < names.size(); ++i) names[i] = DefaultMonsterDisplayName(i);
    return names;
}

std::optional<MonsterDisplayNames> ReadMonsterNameFile() {
    try {
        settings::IniFile file;
        file.Open(kMonsterNameFileName);
        MonsterDisplayNames names;
        bool added = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            // Keys count from 1, so entry 0 is name001.
            const std::string key = settings::IniKey(kSection, game::BraceFormat("name{:03d}", {std::uint32_t(i + 1)}));
            if (file.Has(key)) {
                names[i] = file.GetString(key, "");
            } else {
                names[i] = DefaultMonsterDisplayName(i);
                file.PutString(key, names[i]);
                added = true;
            }
        }
        if (added) file.Save();
        return names;
    } catch (const std::exception&) {
        // A failure at any step, saving included, drops the names collected so far.
        return std::nullopt;
    }
}

}  // namespace ui
