/*
 * Makes a write of 10000 bytes run into a limit of 4096 and looks at what is reported and what
 * stays on disk.
 */
#include "platform/file_replace.h"

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

// A file size limit makes the write fail part way: the new file goes again.
TEST(PlatformWriteNewFile, AWriteThatFailsPartWayLeavesNoFile) {
    support::TempDir dir("veyra_new_file_");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // SIGXFSZ ends the process by default; when it is ignored, the write past the limit fails with
    // an error instead.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);

    const platform::NewFileResult result = platform::WriteNewFile(dir.Path() / "report.txt", std::string(10000, 'x'));

    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(result.done);
    EXPECT_FALSE(result.exists);
    EXPECT_FALSE(result.problem.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "report.txt"));
}

}  // namespace
