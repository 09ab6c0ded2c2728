/*
 * Tests how the monster window loads display names from an ini-style file and what it does to that
 * file. Each test writes the bytes or leaves the file absent, loads through a fresh window, then
 * compares the names and the file itself. Gaps are filled in with defaults, a complete file is not
 * rewritten, and a malformed one is reported and kept.
 */
#include "ui/monster/monster_name_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "settings/ini_file.h"
#include "game/util/brace_format.h"
#include "ui/monster/veyra_monster_window.h"
#include "ui/ui_fixture.h"

namespace {

class MonsterNameFile : public UiTest {
protected:
    std::filesystem::path FilePath() const { return dir_ / ui::kMonsterNameFileName; }
    void WriteFile(const std::string& bytes) const {
        std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << bytes;
    }
    std::string ReadFile() const {
        std::ifstream in(FilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The names a window loads.
    ui::MonsterDisplayNames Load() {
        ui::VeyraMonsterWindow window;
        window.LoadMonsterNames();
        return window.DisplayNames();
    }
};

TEST_F(MonsterNameFile, OneKeyGivesItsNameTheOthersTheirDefaultsAndTheFileIsCompleted) {
    WriteFile("[MonsterName]\nname005=abc\n");
    const ui::MonsterDisplayNames names = Load();
    // Keys count from 1 and the array from 0, so name005 lands at index 4.
    EXPECT_EQ(names[4], "abc");
    EXPECT_EQ(names[0], "ガマ_");
    EXPECT_EQ(names[145], "サン_");
    EXPECT_TRUE(system_->MessageBoxes().empty());

    settings::IniFile file;
    file.Open(ui::kMonsterNameFileName);
    for (std::size_t i = 0; i < ui::kMonsterEntryCount; ++i) {
        const std::string key = game::BraceFormat("MonsterName.name{:03d}", {std::uint32_t(i + 1)});
        // The marker default tells a key that was not written from one that has a name.
        EXPECT_EQ(file.GetString(key, "<missing>"), names[i]) << key;
    }
}

TEST_F(MonsterNameFile, AMissingFileIsMadeWithTheDefaults) {
    const ui::MonsterDisplayNames names = Load();
    EXPECT_EQ(names, ui::DefaultMonsterDisplayNames());
    EXPECT_NE(ReadFile().find("name146=サン_"), std::string::npos);
}

TEST_F(MonsterNameFile, ACompleteFileIsLeftByteForByteWithItsComments) {
    std::string bytes = "; my names\r\n[MonsterName]\r\n";
    for (int i = 1; i <= 146; ++i) {
        // Entry 2 is written with an empty value, which counts as present: it must neither get the
        // default name nor cause a rewrite.
        bytes += game::BraceFormat("name{:03d}={:s}\r\n", {i, i == 2 ? "" : "m" + std::to_string(i)});
    }
    WriteFile(bytes);
    const std::filesystem::file_time_type written = std::filesystem::last_write_time(FilePath());
    const ui::MonsterDisplayNames names = Load();
    EXPECT_EQ(names[0], "m1");
    EXPECT_EQ(names[1], "");  // present but empty
    EXPECT_EQ(names[145], "m146");
    EXPECT_EQ(ReadFile(), bytes);
    // Equal bytes alone would not rule out a rewrite with the same content; the unchanged write
    // time does.
    EXPECT_EQ(std::filesystem::last_write_time(FilePath()), written);
}

TEST_F(MonsterNameFile, AMalformedFileGivesTheMessageAndTheDefaultsAndStaysAsItWas) {
    // Three ways to be malformed: a key given twice, a section header without its closing bracket,
    // and a line that is no key at all. No name is taken from such a file, not even the readable
    // name001=a.
    for (const std::string bytes : {"[MonsterName]\nname001=a\nname001=b\n", "[MonsterName\nname001=a\n",
                                    "just text\n"}) {
        SCOPED_TRACE(bytes);
        WriteFile(bytes);
        const std::size_t before = system_->MessageBoxes().size();
        EXPECT_EQ(Load(), ui::DefaultMonsterDisplayNames());
        ASSERT_EQ(system_->MessageBoxes().size(), before + 1);
        EXPECT_EQ(system_->MessageBoxes().back().text, ui::kMonsterNameFileMessage);
        EXPECT_EQ(system_->MessageBoxes().back().caption, "VeyraTools");
        EXPECT_EQ(ReadFile(), bytes);
    }
}

}  // namespace
