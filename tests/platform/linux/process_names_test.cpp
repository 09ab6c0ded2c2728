/*
 * Two pure functions are fed fixed text, so no real process is needed. One picks a process's name
 * from its executable link, command line and short name; the other takes a /proc stat line apart.
 */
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
    // With vim, the argument notes.exe does not count, because the executable is not a Wine
    // loader. With wine, the .exe argument gives the name, without its folder and with its case
    // kept. Without a link or a command line, the short name is left.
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

TEST(PlatformLinuxProcessNames, StatGivesNameStateAndThreads) {
    using platform::linux_impl::ParseProcStat;
    const auto plain = ParseProcStat("42 (QMDLX.exe) S 1 42 42 0 -1");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->comm, "QMDLX.exe");
    EXPECT_FALSE(plain->Ended());
    // The name runs to the last ')', whatever it holds.
    const auto odd = ParseProcStat("7 (a) Z (b) Z 1 7");
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->comm, "a) Z (b");
    EXPECT_TRUE(odd->Ended());
    EXPECT_TRUE(ParseProcStat("8 (x) X 1")->Ended());
    EXPECT_EQ(plain->startTime, 0u);
    // Counted from 1, field 20 holds the thread count (6) and field 22 the start time (1234567).
    // The shorter line above ends before both, so they read 0.
    const auto full = ParseProcStat("42 (a b) S 1 42 42 0 -1 4194560 95 0 0 0 3 1 0 0 20 0 6 0 1234567 9 8");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->startTime, 1234567u);
    EXPECT_EQ(full->threadCount, 6u);
    EXPECT_EQ(plain->threadCount, 0u);
    // In turn: nothing at all, no state, no blank before the state, no parentheses, and no closing
    // one.
    for (const char* broken : {"", "9 (x)", "9 (x)Z", "9 x Z", "9 (x Z"}) {
        EXPECT_EQ(ParseProcStat(broken), std::nullopt) << broken;
    }
}

}  // namespace
