/*
 * Holds one INI file in memory as a property tree, with "section.key" paths as addresses. Open
 * finds the path and loads the tree; the getters and setters then work on the tree alone, and a
 * change reaches the disk only through Save. Values are kept as text, and numbers are parsed each
 * time they are read.
 */
#include "settings/ini_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <boost/property_tree/ini_parser.hpp>

#include "settings/setting_number.h"
#include "game/util/paths.h"
#include "game/util/program_wide.h"
#include "game/util/text.h"
#include "platform/file_replace.h"

namespace settings {

namespace {

struct SettingsFolderOverride {
    std::filesystem::path directory;
};

std::filesystem::path& DirectoryOverride() { return game::ProgramWide<SettingsFolderOverride>().directory; }

// Parsed into a separate tree and swapped in at the end, so a parse error leaves the old settings
// untouched.
void ReadTree(std::istream& in, boost::property_tree::ptree& tree) {
    boost::property_tree::ptree read;
    boost::property_tree::read_ini(in, read);
    tree.swap(read);
}

void ReadTree(const std::string& path, boost::property_tree::ptree& tree) {
    std::ifstream in(game::SjisToPath(path), std::ios::in | std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    ReadTree(in, tree);
}

}  // namespace

// The tree splits a path at its dots: "VeyraHack" and "OptionRing" give "VeyraHack.OptionRing".
std::string IniKey(const std::string& section, std::string_view key) {
    std::string path = section;
    path += '.';
    path += key;
    return path;
}

void IniFile::SetDirectoryForTesting(const std::filesystem::path& directory) {
    DirectoryOverride() = directory;
}

std::filesystem::path IniFile::Folder() {
    const std::filesystem::path& override = DirectoryOverride();
    // An empty override means none is set, and the program's own folder is used.
    return override.empty() ? game::SjisToPath(game::GetExeDirectory()) : override;
}

void IniFile::Open(const std::string& name) {
    path_ = game::PathToSjis(Folder() / game::SjisToPath(name));
    Load();
}

void IniFile::LoadText(std::string text) {
    // The file is read in binary mode elsewhere; here the CRs are dropped so that CRLF text parses
    // like LF text.
    std::erase(text, '\r');
    std::istringstream in(std::move(text));
    ReadTree(in, tree_);
}

void IniFile::Load() {
    try {
        ReadTree(path_, tree_);
    } catch (const std::exception&) {
        // The first failure may just mean that there is no file yet. The second read is not
        // guarded, so a file that still cannot be read throws to the caller.
        platform::CreateFileIfMissing(game::SjisToPath(path_));
        ReadTree(path_, tree_);
    }
}

void IniFile::Save() const {
    const platform::FileWriteResult written = platform::ReplaceFileContent(game::SjisToPath(path_), Text());
    // A failed write throws with the problem's text; the tree keeps its changes, so Save can be
    // tried again.
    if (!written.done) throw std::runtime_error(written.problem);
}

std::string IniFile::Text() const {
    std::ostringstream lines;
    boost::property_tree::write_ini(lines, tree_);
    return game::WithTextModeLineEnds(lines.str());
}

int IniFile::GetInt(const std::string& keyPath, int defaultValue) const {
    auto text = tree_.get_optional<std::string>(keyPath);
    if (!text) return defaultValue;
    // A value that is not a number counts like a missing one and gives the default.
    return ParseSettingInt(*text).value_or(defaultValue);
}

std::string IniFile::GetString(const std::string& keyPath, const std::string& defaultValue) const {
    auto text = tree_.get_optional<std::string>(keyPath);
    return text ? *text : defaultValue;
}

bool IniFile::GetBool(const std::string& keyPath, bool defaultValue) const {
    // Any number but 0 is true, so "2" reads as true; text that is no number gives the default.
    return GetInt(keyPath, defaultValue ? 1 : 0) != 0;
}

bool IniFile::Has(const std::string& keyPath) const {
    return tree_.get_optional<std::string>(keyPath).has_value();
}

void IniFile::PutInt(const std::string& keyPath, int value) {
    PutText(keyPath, std::to_string(value));
}

void IniFile::PutString(const std::string& keyPath, const std::string& value) {
    PutText(keyPath, value);
}

void IniFile::PutBool(const std::string& keyPath, bool value) {
    PutInt(keyPath, value ? 1 : 0);
}

void IniFile::PutText(const std::string& keyPath, std::string text) {
    // A line break would end the line early and break the next load; CR and
    // LF are never the second byte of a Shift-JIS character.
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    // A key outside any section that bears the section's name cannot stand
    // beside the section in the file: the section takes its place.
    const std::size_t dot = keyPath.find('.');
    if (dot != std::string::npos) {
        auto found = tree_.find(keyPath.substr(0, dot));
        // write_ini throws for a top-level entry that has both a value and keys below it, so a
        // stray "VeyraHack=1" must lose its value before "VeyraHack.OptionRing" is stored.
        if (found != tree_.not_found()) found->second.data().clear();
    }
    // put replaces an existing value and creates the section when it is missing.
    tree_.put(keyPath, std::move(text));
}

}  // namespace settings
