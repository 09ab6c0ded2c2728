/*
 * Checks the status text, the log and the connection thread of the network option without a real
 * network. The text is a state line followed by the latest log lines, and building it anew asks
 * for a repaint through the callback. The connection tests start a thread that ends by itself,
 * then call Shutdown before they read the log it left.
 */
#include "settings/veyra_network_option.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"

namespace {

// A final line end adds no empty entry: "a\nb\n" gives two lines, not three.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(VeyraNetworkOption, TextHoldsTheStateAndTheLastTenLogLines) {
    settings::VeyraNetworkOption option;
    int repaints = 0;
    option.SetRepaint([&] { ++repaints; });
    EXPECT_EQ(option.Text(), "VeyraNetwork");

    option.UpdateText();
    EXPECT_EQ(option.Text(), "■ 停止 ■\n");
    for (int i = 1; i <= 11; ++i) option.Log("line " + std::to_string(i));
    // One repaint for UpdateText and one for each of the eleven Log calls.
    EXPECT_EQ(repaints, 12);

    const std::string text = option.Text();
    ASSERT_EQ(text.back(), '\n');
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[0], "■ 停止 ■");
    const std::regex stamped(R"(\[\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\] line (\d+))");
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, stamped)) << lines[i];
        EXPECT_EQ(match[1], std::to_string(i + 1));  // the first line was pushed out
    }

    // Painting sees the text as it was built.
    std::string painted;
    option.PaintText([&](const std::string& shown) { painted = shown; });
    EXPECT_EQ(painted, text);
}

TEST(VeyraNetworkOption, StopsActOnlyOnARunningConnectionAndNothingStartsWithoutARunner) {
    settings::VeyraNetworkOption option;
    option.StopServer();
    option.StopClient();
    EXPECT_EQ(option.Text(), "VeyraNetwork");  // nothing logged

    // Without a connection a started server ends at once.
    ASSERT_TRUE(option.StartServer());
    option.Shutdown();
    EXPECT_EQ(option.State(), settings::NetworkState::kIdle);
    // Searching backwards from position 0 can only match at the start, so log lines may follow the
    // state.
    EXPECT_EQ(option.Text().rfind("■ 停止 ■\n", 0), 0u);
}

// Its server or client loop throws.
class ThrowingRunner final : public settings::ConnectionRunner {
public:
    int PrepareServer(settings::VeyraNetworkOption&) override { return 1; }
    void RunServer(settings::VeyraNetworkOption&, int, int) override { throw std::runtime_error("server broke"); }
    // An int is not a std::exception and has no message to log, hence the "unknown exception"
    // expected below.
    void RunClient(settings::VeyraNetworkOption&, const std::string&, int) override { throw 7; }
    void Stop() override {}
};

TEST(VeyraNetworkOption, AConnectionThreadThatThrowsLogsItOnceAndEndsIdle) {
    struct Case {
        const char* name;
        bool (settings::VeyraNetworkOption::*start)();
        const char* error;
    };
    // Both starts share a signature, so one loop body covers them through a member pointer.
    const Case cases[] = {
        {"server", &settings::VeyraNetworkOption::StartServer, "server broke"},
        {"client", &settings::VeyraNetworkOption::StartClient, "unknown exception"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::VeyraNetworkOption option;
        option.SetRunner(std::make_unique<ThrowingRunner>());
        ASSERT_TRUE((option.*c.start)());
        // The thread ends in its own time. The limit of five seconds turns a hang into failed
        // checks instead of a test that never returns.
        const std::uint64_t deadline = platform::MonotonicMs() + 5000;
        while (option.State() != settings::NetworkState::kIdle && platform::MonotonicMs() < deadline) {
            platform::SleepMs(1);
        }
        option.Shutdown();  // joins the thread
        const std::vector<std::string> lines = Lines(option.Text());
        // The state, one earlier log line and the error; an error logged twice would make four.
        ASSERT_EQ(lines.size(), 3u) << option.Text();
        EXPECT_EQ(lines[0], "■ 停止 ■");
        EXPECT_NE(lines[2].find(std::string("通信エラーで停止しました: ") + c.error), std::string::npos) << lines[2];
        // It can start again.
        EXPECT_TRUE((option.*c.start)());
        option.Shutdown();
    }
}

}  // namespace
