/*
 * Runs short shell scripts as child processes and judges them by what Wait returns.
 */
#include "platform/child_process.h"

#include <gtest/gtest.h>

namespace {

int RunShell(const std::string& script, std::vector<std::string> extra = {}) {
    // After -c, the word behind the script becomes $0, so `extra` starts at $1: {"a b", "c"} gives
    // $# = 2, where splitting at the blank would give 3.
    std::vector<std::string> args {"-c", script, "sh"};
    args.insert(args.end(), extra.begin(), extra.end());
    auto child = platform::StartChildProcess("/bin/sh", args);
    EXPECT_NE(child, nullptr);
    return child ? child->Wait() : -1;
}

TEST(PlatformLinuxChildProcess, ExitCodesArgumentsAndProcessGroup) {
    EXPECT_EQ(RunShell("exit 7"), 7);
    // Death by a signal is told as 128 plus its number, here 137.
    EXPECT_EQ(RunShell("kill -9 $$"), 128 + 9);
    EXPECT_EQ(RunShell("exit $#", {"a b", "c"}), 2);
    // Field 5 of /proc/PID/stat is the process group: the child leads its own.
    EXPECT_EQ(RunShell("read -r pid comm state ppid pgrp rest < /proc/$$/stat; [ \"$pgrp\" = \"$$\" ]"), 0);
}

TEST(PlatformLinuxChildProcess, MissingExecutableIsNull) {
    EXPECT_EQ(platform::StartChildProcess("/nonexistent/veyra_no_such_program", {}), nullptr);
}

}  // namespace
