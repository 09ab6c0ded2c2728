#include "game/util/thread_body.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(ThreadBody, WhateverTheBodyThrowsIsReportedOnceAndNeverLeavesTheThread) {
    struct Case {
        const char* name;
        std::function<void()> body;
        bool ends;
        std::vector<std::string> reports;
    };
    const std::vector<Case> cases = {
        {"no exception", [] {}, true, {}},
        {"a std::exception", [] { throw std::runtime_error("lost"); }, false, {"lost"}},
        {"anything else", [] { throw 3; }, false, {"unknown exception"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> reports;
        bool ended = false;
        // On a thread of its own: an exception that escaped would end the test program.
        std::thread([&] {
            ended = game::RunThreadBody(c.body, [&](const std::string& error) { reports.push_back(error); });
        }).join();
        EXPECT_EQ(ended, c.ends);
        EXPECT_EQ(reports, c.reports);
    }
    // A report that throws in turn is passed over.
    std::thread([] {
        EXPECT_FALSE(game::RunThreadBody([] { throw 1; }, [](const std::string&) { throw 2; }));
    }).join();
}

}  // namespace
