#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "settings/ini_file.h"
#include "settings/veyra_ws_settings.h"
#include "game/records/record_field.h"

namespace ui {

// The file of display names beside the program.
inline constexpr char kReplaceFileName[] = "VeyraWS.txt";
// What a missing file is created with (line ends as the system writes text).
inline constexpr char kReplaceFileTemplate[] =
    ";記述したアイテム名を置換して表示します。\n;書式(元アイテム名=置換アイテム名)\n\n[Replace]\nこんぼう=棍棒\n長巻=ながまき\n";

// Display names for item names, from "VeyraWS.txt" in the settings folder
// (settings::IniFile::Folder): section "Replace", one "name=display name" a
// line, names matched as Shift-JIS bytes. The parsed file is kept while its
// size and modification time stay, so an edit counts from the next lookup.
class ItemNameReplacer {
public:
    enum class Outcome : std::uint8_t {
        kLookedUp,    // the file was read: the display name, or the name itself
        kCreated,     // the file was missing and has been created
        kUnreadable,  // the file cannot be read or created: left as it is
        kMalformed,   // the file cannot be parsed
    };
    struct Result {
        std::string name;  // the name unreplaced unless looked up
        Outcome outcome = Outcome::kLookedUp;
    };

    // A name with "." is never found: the key path would have more parts.
    Result Replace(const std::string& name);

private:
    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type written;
        friend bool operator==(const Stamp&, const Stamp&) = default;
    };

    std::optional<Stamp> stamp_;  // of the file held in `file_`
    settings::IniFile file_;
};

// The equipment window's model: its settings and the texts of the last update.
class VeyraWSOption {
public:
    VeyraWSOption() { ResetTexts(); }

    settings::VeyraWSSettings settings;
    std::string weaponText;
    std::string shieldText;
    std::string ring1Text;
    std::string ring2Text;
    std::string throwText;
    std::string erekiText;
    std::string higiText;
    // The hero's, with the strength bracelets' bonus.
    int strength = 0;
    int maxStrength = 0;

    // Rebuilds every text from the game (equipment of the snapshot).
    void ReadEquipment();
    // The weapon, shield and bracelet texts become their default texts, the
    // others empty, the strengths 0.
    void ResetTexts();
    // One item's text: its name (replaced when the option is on), and for
    // weapons, shields and Ereki boxes the plus value and the seals. Empty
    // for an empty name. A file that cannot be parsed switches replacing off.
    std::string MakeItemText(game::ConstObjView record, const std::string& name);
    // The window's text; the section name when nothing is shown.
    std::string MakeDisplayText() const;
    // One item a line, for the clipboard; the section name when nothing is shown.
    std::string MakeClipboardText() const;

private:
    std::string ReplacedName(const std::string& name);
    std::string SealsText(game::ConstObjView record) const;

    ItemNameReplacer replacer_;
};

}  // namespace ui
