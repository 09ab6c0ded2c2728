#include "platform/linux/process_names.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    std::string exeLink;
    std::vector<std::string> commandLine;
    std::string comm;
    std::string expected;
};

TEST(PlatformLinuxProcessNames, NativeByExecutableWineByCommandLine) {
    const Case cases[] = {
        {"/build/tests/qmdlx_standin", {"/build/tests/qmdlx_standin"}, "qmdlx_standin", "qmdlx_standin"},
        {"/usr/bin/vim", {"vim", "notes.exe"}, "vim", "vim"},
        {"/usr/lib/wine/wine64-preloader", {"C:\\Games\\Veyra\\QMDLX.exe", "-x"}, "QMDLX.exe", "QMDLX.exe"},
        {"/usr/bin/wine", {"wine", "/home/u/game/qmdlx.EXE"}, "wine", "qmdlx.EXE"},
        {"/usr/bin/wineserver", {"/usr/bin/wineserver"}, "wineserver", "wineserver"},
        {"", {"C:\\Games\\QMDLX.exe"}, "QMDLX.exe", "QMDLX.exe"},  // executable not readable
        {"", {}, "kthreadd", "kthreadd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::linux_impl::ProcessExeName(c.exeLink, c.commandLine, c.comm), c.expected) << c.exeLink;
    }
}

}  // namespace
