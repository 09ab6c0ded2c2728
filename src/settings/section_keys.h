#pragma once

// One list of a section's keys drives both its load and its save. A settings
// block lists its keys once, in file order, in a static member template
//
//     template <class Keys, class Self> static void VisitKeys(Keys& keys, Self& self);
//
// calling keys.Bool, keys.Int and keys.String with each key, its field, its
// default and, for an int, the bound applied right after reading. LoadSection
// reads every key in that order; SaveSection puts every key that is not read
// only, in that order, and writes the file.

#include <string>
#include <string_view>
#include <utility>

#include "settings/ini_file.h"

namespace settings {

// Whether the program writes a key back.
enum class KeyUse { kStored, kReadOnly };

// A bound applied to an int right after reading.
using IntBound = int (*)(int);

// Fills the fields from an open file.
class SectionReader {
public:
    static constexpr bool kReads = true;

    SectionReader(const IniFile& ini, std::string section) : ini_(ini), section_(std::move(section)) {}

    void Bool(std::string_view key, bool& field, bool defaultValue, KeyUse use = KeyUse::kStored);
    void Int(std::string_view key, int& field, int defaultValue, IntBound bound = nullptr,
             KeyUse use = KeyUse::kStored);
    void String(std::string_view key, std::string& field, const std::string& defaultValue,
                KeyUse use = KeyUse::kStored);

private:
    const IniFile& ini_;
    std::string section_;
};

// Puts the fields into an open file; read-only keys are left as the file has them.
class SectionWriter {
public:
    static constexpr bool kReads = false;

    SectionWriter(IniFile& ini, std::string section) : ini_(ini), section_(std::move(section)) {}

    void Bool(std::string_view key, bool field, bool defaultValue, KeyUse use = KeyUse::kStored);
    void Int(std::string_view key, int field, int defaultValue, IntBound bound = nullptr,
             KeyUse use = KeyUse::kStored);
    void String(std::string_view key, const std::string& field, const std::string& defaultValue,
                KeyUse use = KeyUse::kStored);

private:
    IniFile& ini_;
    std::string section_;
};

// Opens the settings file and reads the block's keys.
template <class Block>
void LoadSection(Block& block) {
    IniFile ini;
    ini.Open(kSettingsFileName);
    SectionReader reader(ini, block.section);
    Block::VisitKeys(reader, block);
}

// Opens the settings file, puts the block's keys and writes the file.
template <class Block>
void SaveSection(const Block& block) {
    IniFile ini;
    ini.Open(kSettingsFileName);
    SectionWriter writer(ini, block.section);
    Block::VisitKeys(writer, block);
    ini.Save();
}

}  // namespace settings
