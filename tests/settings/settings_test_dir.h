#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/ini_file.h"
#include "support/temp_dir.h"

// Keeps the Linux build's per-user secret key (protected passwords) in
// `folder` while it lives, never in the user's own configuration.
class ScopedSecretKeyFolder {
public:
    explicit ScopedSecretKeyFolder(const std::filesystem::path& folder) {
        const char* old = std::getenv("XDG_CONFIG_HOME");
        old_ = old != nullptr ? old : "";
        Set(folder.string());
    }
    ~ScopedSecretKeyFolder() { Set(old_); }
    ScopedSecretKeyFolder(const ScopedSecretKeyFolder&) = delete;
    ScopedSecretKeyFolder& operator=(const ScopedSecretKeyFolder&) = delete;

private:
    static void Set(const std::string& value) {
#ifdef _WIN32
        _putenv_s("XDG_CONFIG_HOME", value.c_str());
#else
        setenv("XDG_CONFIG_HOME", value.c_str(), 1);
#endif
    }
    std::string old_;
};

// Fixture: every test gets its own empty folder that IniFile::Open uses.
class SettingsDirTest : public ::testing::Test {
protected:
    void SetUp() override { settings::IniFile::SetDirectoryForTesting(dir_); }
    void TearDown() override { settings::IniFile::SetDirectoryForTesting({}); }

    std::filesystem::path IniPath() const { return dir_ / settings::kSettingsFileName; }

    void WriteIni(const std::string& bytes) const {
        std::ofstream out(IniPath(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    std::string RawIni() const {
        std::ifstream in(IniPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The file's text with Windows line ends read as '\n'.
    std::string ReadIni() const {
        std::string text;
        for (char c : RawIni()) {
            if (c == '\n' && !text.empty() && text.back() == '\r') text.pop_back();
            text += c;
        }
        return text;
    }

    // Key names of one section in file order.
    std::vector<std::string> KeysOf(const std::string& section) const {
        std::istringstream lines(ReadIni());
        std::vector<std::string> keys;
        std::string line;
        bool inside = false;
        while (std::getline(lines, line)) {
            if (!line.empty() && line.front() == '[') {
                inside = line == "[" + section + "]";
            } else if (inside && line.find('=') != std::string::npos) {
                keys.push_back(line.substr(0, line.find('=')));
            }
        }
        return keys;
    }

    support::TempDir temp_{"veyra_settings_"};
    const std::filesystem::path& dir_ = temp_.Path();
};
