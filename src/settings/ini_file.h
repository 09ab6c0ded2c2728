#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <boost/property_tree/ptree.hpp>

namespace settings {

// Name of the program's settings file beside the executable.
inline constexpr char kSettingsFileName[] = "VeyraTools.ini";

// Shown (with the caption) when the settings file cannot be parsed at start.
inline constexpr char kSettingsBrokenMessage[] =
    "VeyraTools.iniが正しい書式ではありません。\nファイルを削除してから起動して下さい。";
inline constexpr char kSettingsBrokenCaption[] = "VeyraTools";

// Key path of a key in a section: "Section.Key".
std::string IniKey(const std::string& section, std::string_view key);

// One INI file held as a tree of sections and keys with text values. Lives for
// one load or one save: Open reads the whole file, Save writes it back whole,
// so sections and keys that the caller does not touch keep their order and text.
class IniFile {
public:
    IniFile() = default;

    // Opens the file `name` in the program's folder and loads it.
    void Open(const std::string& name);
    // Reads the tree from a file's bytes held in memory, CR removed (a file
    // saved on Windows reads alike everywhere); throws when they cannot be
    // parsed, leaving the tree as it was.
    void LoadText(std::string text);
    // Reads the whole file. A missing file is created empty (readable by the
    // user alone) and read again; a file that still cannot be read or parsed
    // throws and is left as it is.
    void Load();
    // Writes the whole tree through a new file that replaces the file (see
    // platform/file_replace.h), so a failed write never leaves a cut file and
    // the old content stays. Throws, with the reason, on failure.
    void Save() const;
    // The bytes Save writes.
    std::string Text() const;

    int GetInt(const std::string& keyPath, int defaultValue) const;
    std::string GetString(const std::string& keyPath, const std::string& defaultValue) const;
    bool GetBool(const std::string& keyPath, bool defaultValue) const;
    // True when the key is in the file (an empty value included).
    bool Has(const std::string& keyPath) const;

    // A put creates the section and the key when absent. A stored text never
    // holds a line break: CR and LF become blanks. A key outside any section
    // (the program writes none) that bears the name of the section put into
    // is dropped, since the file cannot hold both; other such keys are kept.
    void PutInt(const std::string& keyPath, int value);
    void PutString(const std::string& keyPath, const std::string& value);
    void PutBool(const std::string& keyPath, bool value);

    // Full path (Shift-JIS text); empty before Open.
    const std::string& Path() const { return path_; }

    // The folder Open looks in: the program's folder, or the one set for tests.
    static std::filesystem::path Folder();

    // Tests only: Open looks in `directory` instead of the program's folder.
    // An empty path restores the program's folder.
    static void SetDirectoryForTesting(const std::filesystem::path& directory);

private:
    void PutText(const std::string& keyPath, std::string text);

    std::string path_;
    boost::property_tree::ptree tree_;
};

}  // namespace settings
