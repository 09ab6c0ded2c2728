/*
 * Loads an INI file into a property tree, answers typed lookups from it and writes it back. Open
 * settles the path that Save writes to, so it comes first; the Put methods change only the tree
 * until Save runs.
 */
#include "app/settings/ini_file.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

#include <boost/property_tree/ini_parser.hpp>

#include "app/settings/setting_number.h"
#include "app/util/paths.h"
#include "app/util/program_wide.h"

namespace settings {

namespace {

struct SettingsFolderOverride {
    std::filesystem::path directory;
};

std::filesystem::path& DirectoryOverride() { return game::ProgramWide<SettingsFolderOverride>().directory; }

void ReadTree(const std::string& path, boost::property_tree::ptree& tree) {
    std::ifstream in(game::SjisToPath(path), std::ios::in | std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    // Parsed into a local tree and swapped in at the end, so a parse error leaves the caller's
    // tree as it was.
    boost::property_tree::ptree read;
    boost::property_tree::read_ini(in, read);
    tree.swap(read);
}

}  // namespace

// The dot is the property tree's path separator: section "Main" and key "Size" give "Main.Size".
std::string IniKey(const std::string& section, std::string_view key) {
    std::string path = section;
    path += '.';
    path += key;
    return path;
}

void IniFile::SetDirectoryForTesting(const std::filesystem::path& directory) {
    DirectoryOverride() = directory;
}

void IniFile::Open(const std::string& name) {
    const std::filesystem::path& override = DirectoryOverride();
    std::filesystem::path folder = override.empty() ? game::SjisToPath(game::GetExeDirectory()) : override;
    path_ = game::PathToSjis(folder / game::SjisToPath(name));
    Load();
}

// Any failure of the first read, a parse error included, leads to CreateEmptyFile and one more
// try; a second failure reaches the caller.
void IniFile::Load() {
    try {
        ReadTree(path_, tree_);
    } catch (const std::exception&) {
        game::CreateEmptyFile(path_);
        ReadTree(path_, tree_);
    }
}

void IniFile::Save() const {
    const std::filesystem::path target = game::SjisToPath(path_);
    std::filesystem::path temporary = target;
    // Written beside the target and renamed over it at the end, so a failed write leaves the old
    // settings in place.
    temporary += ".tmp";
    try {
        {
            std::ofstream out(temporary, std::ios::out | std::ios::trunc);
            if (!out) throw std::runtime_error("cannot write " + game::PathToSjis(temporary));
            boost::property_tree::write_ini(out, tree_);
            // Closed by hand because the last buffered bytes may fail only now, and the destructor
            // would hide that from the check below.
            out.close();
            if (!out) throw std::runtime_error("cannot write " + game::PathToSjis(temporary));
        }
        std::filesystem::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        // This overload does not throw, so the original exception is the one passed on.
        std::filesystem::remove(temporary, ignored);
        throw;
    }
}

int IniFile::GetInt(const std::string& keyPath, int defaultValue) const {
    auto text = tree_.get_optional<std::string>(keyPath);
    if (!text) return defaultValue;
    // A text that is present but is no number also gives the default.
    return ParseSettingInt(*text).value_or(defaultValue);
}

std::string IniFile::GetString(const std::string& keyPath, const std::string& defaultValue) const {
    auto text = tree_.get_optional<std::string>(keyPath);
    return text ? *text : defaultValue;
}

// Any number other than 0 counts as true, so a stored 2 does too.
bool IniFile::GetBool(const std::string& keyPath, bool defaultValue) const {
    return GetInt(keyPath, defaultValue ? 1 : 0) != 0;
}

void IniFile::PutInt(const std::string& keyPath, int value) {
    tree_.put(keyPath, std::to_string(value));
}

void IniFile::PutString(const std::string& keyPath, const std::string& value) {
    tree_.put(keyPath, value);
}

void IniFile::PutBool(const std::string& keyPath, bool value) {
    PutInt(keyPath, value ? 1 : 0);
}

}  // namespace settings
