/*
 * Sets the variable named by kGamePidVariable to various values and looks at which processes a
 * newly made tool host lists and opens. The fixture puts the variable back after each test, since
 * the environment belongs to the whole test program.
 */
#include "platform/single_process_host.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

class ToolGameHost : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied, because a later setenv may invalidate the pointer from getenv. An empty optional
        // means the variable was not set, which differs from set to "".
        if (const char* old = std::getenv(platform::kGamePidVariable)) old_ = old;
    }
    void TearDown() override {
        if (old_) {
            ::setenv(platform::kGamePidVariable, old_->c_str(), 1);
        } else {
            ::unsetenv(platform::kGamePidVariable);
        }
    }
    static std::size_t ProcessesSeenWith(const char* value) {
        ::setenv(platform::kGamePidVariable, value, 1);
        return platform::CreateToolGameHost()->ListProcesses().size();
    }

    std::optional<std::string> old_;
};

TEST_F(ToolGameHost, TheEnvironmentLimitsTheToolToOneProcess) {
    const std::string self = std::to_string(::getpid());
    ::setenv(platform::kGamePidVariable, self.c_str(), 1);
    const auto host = platform::CreateToolGameHost();
    const auto processes = host->ListProcesses();
    ASSERT_EQ(processes.size(), 1u);
    EXPECT_EQ(processes[0].pid, static_cast<std::uint32_t>(::getpid()));
    EXPECT_NE(host->OpenProcess(static_cast<std::uint32_t>(::getpid())), nullptr);
    // Process 1 exists, but it is not the one named, so it cannot be opened.
    EXPECT_EQ(host->OpenProcess(1), nullptr);

    // A value that names no usable process gives an empty list and not the full one; the last does
    // not fit in 32 bits. Only an unset variable lifts the limit, as the end of the test shows.
    for (const char* none : {"0", "", "12x", "-5", "99999999999"}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(ProcessesSeenWith(none), 0u);
    }
    ::unsetenv(platform::kGamePidVariable);
    EXPECT_GT(platform::CreateToolGameHost()->ListProcesses().size(), 1u);
}

}  // namespace
