/*
 * The running program must find its own file: an absolute path, a regular file, with "veyra" in
 * its name.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

namespace {

TEST(PlatformPaths, ExecutablePathIsThisProgram) {
    const auto path = platform::ExecutablePath();
    EXPECT_TRUE(path.is_absolute()) << path;
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_NE(path.filename().string().find("veyra"), std::string::npos) << path;
}

}  // namespace
