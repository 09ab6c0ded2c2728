/*
 * Tests the launcher's half of the tool inside the test process: which command line starts the
 * tool proper, how messages are framed on the pipe, and how the pipe thread and the child's end
 * work together. A controller object carries the shared state: the pipe thread hands it incoming
 * messages, the child's end is recorded on it, and the test reads its flags. Tests that send first
 * start the server or launcher on a second thread, then call WaitPipeDecided, and only then send.
 * Where a child is needed, /bin/sh plays it, and marker files decide when it may end.
 */
#include "shell/launcher/launcher.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "shell/launcher/entry_point.h"
#include "shell/launcher/send_end.h"
#include "platform/clock.h"
#include "platform/pipe.h"
#include "platform/shared_block.h"
#include "support/sim_game.h"
#include "support/temp_dir.h"

using namespace shell;

namespace {

// The random number keeps a test's pipe apart from those of other tests and of runs going on at
// the same time.
std::string UniquePipeName() {
    return "VeyraToolsPipeTest" + std::to_string(std::random_device{}());
}

// Keeps every message and lets the test wait for them.
class RecordingController : public ProcessController {
public:
    // The pipe name comes first because tests that only use the pipe give no child.
    explicit RecordingController(std::string pipeName, std::filesystem::path child = {},
                                 std::vector<std::string> arguments = {})
        : ProcessController(std::move(child), std::move(arguments), std::move(pipeName)) {}

    // The base class goes first, so EndReceived and LastMessage already reflect a message when a
    // waiting test wakes up for it.
    void OnPipeMessage(const std::string& text) override {
        ProcessController::OnPipeMessage(text);
        std::lock_guard lock(mutex_);
        messages_.push_back(text);
        arrived_.notify_all();
    }

    // Messages that came before the call count too. After ten seconds it returns whatever is
    // there, so a lost message shows up as a failed comparison and not as a hang.
    std::vector<std::string> WaitForMessages(std::size_t count) {
        std::unique_lock lock(mutex_);
        arrived_.wait_for(lock, std::chrono::seconds(10), [&] { return messages_.size() >= count; });
        return messages_;
    }

private:
    // Guards messages_, which the pipe thread fills while the test thread reads it.
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::vector<std::string> messages_;
};

TEST(Launcher, OnlyTheSingleArgumentMainMakesTheToolProper) {
    EXPECT_TRUE(IsApplicationCommand({"main"}));
    // The match is exact: no argument, another case, a second argument, a trailing space or an
    // empty argument all mean the launcher.
    const std::vector<std::vector<std::string>> launchers{{}, {"Main"}, {"main", "x"}, {"main "}, {""}};
    for (const auto& args : launchers) {
        EXPECT_FALSE(IsApplicationCommand(args)) << args.size();
    }
}

TEST(Launcher, EachMessageGoesOnTheWireWithItsNul) {
    // The length is given because a plain literal would stop at the NUL: three letters and the NUL
    // make 4 bytes.
    EXPECT_EQ(LauncherPipeMessage("end"), std::string("end\0", 4));
    EXPECT_EQ(LauncherPipeMessage(""), std::string(1, '\0'));
}

TEST(Launcher, OnlyExactlyEndSetsTheEndReceivedFlag) {
    for (const std::string text : {"end\n", "END", "en", "end end", ""}) {
        // A fresh controller for each text, so a flag set by one could not show up in the next.
        ProcessController controller({}, {}, "pipe");
        controller.OnPipeMessage(text);
        EXPECT_FALSE(controller.EndReceived()) << text;
        EXPECT_EQ(controller.LastMessage(), text);
    }
    ProcessController controller({}, {}, "pipe");
    controller.OnPipeMessage("end");
    // A later message replaces the last one but does not clear the flag.
    controller.OnPipeMessage("later");
    EXPECT_TRUE(controller.EndReceived());
    EXPECT_EQ(controller.LastMessage(), "later");
}

TEST(Launcher, PipeServerTakesOneMessagePerConnectionUntilStopped) {
    RecordingController controller(UniquePipeName());
    // RunPipeServer blocks until it is stopped or drained, so it needs a thread of its own.
    std::thread server([&] { RunPipeServer(controller); });
    controller.WaitPipeDecided();
    // The 8 bytes are "end", a NUL and "tail"; the text is cut at the first NUL and arrives as
    // "end".
    platform::SendPipeMessage(controller.PipeName(), std::string("end\0tail", 8));
    platform::SendPipeMessage(controller.PipeName(), std::string(300, 'x'));  // no NUL: the first 256 bytes
    platform::SendPipeMessage(controller.PipeName(), std::string("second\0", 7));
    EXPECT_EQ(controller.WaitForMessages(3), (std::vector<std::string>{"end", std::string(256, 'x'), "second"}));
    controller.SignalStop();
    server.join();
    EXPECT_TRUE(controller.EndReceived());
    // A stop request alone does not count as the child's end.
    EXPECT_FALSE(controller.ChildEnded());
}

TEST(Launcher, DrainServesWhatWaitsThenEndsThePipeThread) {
    RecordingController controller(UniquePipeName());
    std::thread server([&] { RunPipeServer(controller); });
    controller.WaitPipeDecided();
    // Sent before the child ended, not served yet.
    platform::SendPipeMessage(controller.PipeName(), std::string("first\0", 6));
    platform::SendPipeMessage(controller.PipeName(), std::string("end\0", 4));
    // Called only after both sends, since draining ends the service once the waiting messages are
    // handled.
    controller.DrainPipe(5000);
    server.join();  // ended without a stop
    EXPECT_EQ(controller.WaitForMessages(2), (std::vector<std::string>{"first", "end"}));
    EXPECT_EQ(controller.LastMessage(), "end");
    EXPECT_NE(platform::CreatePipeServer(controller.PipeName()), nullptr);
}

#ifndef _WIN32
// A child that runs until the test creates `go` (at most five seconds), then
// creates `done` and ends.
std::vector<std::string> ChildWaitingFor(const std::filesystem::path& go, const std::filesystem::path& done) {
    // With -c, sh takes the arguments after the script as $0 and $1, here `go` and `done`. 250
    // sleeps of 0.02 s make the five seconds.
    return {"-c",
            "n=0; while [ ! -e \"$0\" ] && [ $n -lt 250 ]; do sleep 0.02; n=$((n+1)); done; : > \"$1\"",
            go.string(), done.string()};
}

bool AppearsWithin5s(const std::filesystem::path& path) {
    for (int i = 0; i < 250 && !std::filesystem::exists(path); ++i) {
        platform::SleepMs(20);
    }
    // Looks once more, for a file that appeared during the last sleep.
    return std::filesystem::exists(path);
}

// Another launcher serves the pipe: this one still starts its child, and ends
// as soon as the child runs, without waiting for the child's end.
TEST(Launcher, PipeThatCannotBeCreatedEndsTheLauncher) {
    const std::string name = UniquePipeName();
    const auto other = platform::CreatePipeServer(name);  // another launcher serves it
    ASSERT_NE(other, nullptr);
    support::TempDir temp("veyra_launcher_");
    const auto go = temp.Path() / "go";
    const auto done = temp.Path() / "done";
    const auto controller = std::make_shared<RecordingController>(name, "/bin/sh", ChildWaitingFor(go, done));
    EXPECT_EQ(RunLauncher(controller), 0);
    // The flag is set although the child still runs: it is waiting for `go`, so `done` cannot be
    // there yet.
    EXPECT_TRUE(controller->ChildEnded());
    EXPECT_TRUE(controller->ChildWatchDone());  // the child was started before the launcher ended
    EXPECT_FALSE(std::filesystem::exists(done));
    std::ofstream(go).put('\n');
    EXPECT_TRUE(AppearsWithin5s(done));  // the child was running
}

// What the child sent before it ended still reaches the launcher, although
// the pipe thread was busy when the child ended.
TEST(Launcher, MessagesWaitingWhenTheChildEndsAreStillServed) {
    // Holds the pipe thread inside "first" until the child has ended, so "end" is still unserved
    // at that moment. Its own mutex and condition are separate from the base class's.
    class BusyController final : public RecordingController {
    public:
        using RecordingController::RecordingController;
        void OnChildEnded(int) override {
            std::lock_guard lock(mutex_);
            childEnded_ = true;
            ended_.notify_all();
        }
        void OnPipeMessage(const std::string& text) override {
            if (text == "first") {
                std::unique_lock lock(mutex_);
                ended_.wait_for(lock, std::chrono::seconds(10), [this] { return childEnded_; });
                // Released so that neither the sleep nor the base class's handler runs under the
                // lock.
                lock.unlock();
                // Whatever the watcher does next has happened meanwhile.
                platform::SleepMs(200);
            }
            RecordingController::OnPipeMessage(text);
        }

    private:
        std::mutex mutex_;
        std::condition_variable ended_;
        bool childEnded_ = false;
    };

    support::TempDir temp("veyra_launcher_");
    const auto go = temp.Path() / "go";
    const auto controller =
        std::make_shared<BusyController>(UniquePipeName(), "/bin/sh", ChildWaitingFor(go, temp.Path() / "done"));
    // RunLauncher blocks until the child is done, while this thread still has to send messages and
    // release the child.
    std::thread launcher([controller] { RunLauncher(controller); });
    controller->WaitPipeDecided();
    platform::SendPipeMessage(controller->PipeName(), std::string("first\0", 6));
    platform::SendPipeMessage(controller->PipeName(), std::string("end\0", 4));
    // Only now may the child end; both messages have been sent by then.
    std::ofstream(go).put('\n');
    launcher.join();
    EXPECT_EQ(controller->WaitForMessages(2), (std::vector<std::string>{"first", "end"}));
    EXPECT_TRUE(controller->EndReceived());
}

// The child dies with game threads in its record (a crash, a kill): the
// launcher resumes each entry once, and nothing else.
TEST(Launcher, ThreadsTheChildLeftInItsRecordAreResumedWhenItEnds) {
    auto host = std::make_unique<sim::Host>();
    // Stays valid when `host` is moved below, because moving the unique_ptr does not move the
    // object it owns.
    sim::Host& machine = *host;
    machine.AddProcess(4242, "QMDLX.exe");
    for (std::uint32_t tid : {501u, 502u, 503u}) machine.AddThread(4242, tid).suspendCount = 1;
    machine.GetThread(503).suspendCount = 2;  // the game's own and the child's
    const std::string recordName = "VeyraTestFrozen" + std::to_string(std::random_device{}());
    SharedFrozenRecord frozen(platform::CreateSharedBlock(recordName, sizeof(game::FrozenThreadRecord)));
    // Taken before `frozen` is moved into the controller, so the test can read the record after
    // the launcher has ended.
    game::FrozenThreadRecord* record = frozen.Record();
    ASSERT_NE(record, nullptr);
    *record = game::FrozenThreadRecord{4242, 2, {501, 503}};

    // The shell kills itself with SIGKILL, so it gets no chance to clean up.
    const auto controller =
        std::make_shared<RecordingController>(UniquePipeName(), "/bin/sh", std::vector<std::string>{"-c", "kill -9 $$"});
    controller->ResumeWhenChildEnds(std::move(frozen), std::move(host));
    RunLauncher(controller);
    // Entries 501 and 503 each drop by one, 1 to 0 and 2 to 1. Thread 502 is suspended but not in
    // the record, so it stays at 1. The count of 0 shows the record was emptied.
    EXPECT_EQ(machine.SuspendCount(501), 0u);
    EXPECT_EQ(machine.SuspendCount(502), 1u);
    EXPECT_EQ(machine.SuspendCount(503), 1u);
    EXPECT_EQ(record->count, 0u);
}
#endif

TEST(Launcher, StopBeforeThePipeIsServedEndsThePipeThreadAndFreesThePipe) {
    RecordingController controller(UniquePipeName());
    // The stop comes before there is a server to stop, so the controller has to remember it.
    controller.SignalStop();
    RunPipeServer(controller);  // returns at once
    EXPECT_FALSE(controller.ChildEnded());
    EXPECT_NE(platform::CreatePipeServer(controller.PipeName()), nullptr);
}

TEST(Launcher, ChildThatCannotStartEndsTheLauncherAndItsPipe) {
    const auto controller = std::make_shared<RecordingController>(
        UniquePipeName(), std::filesystem::temp_directory_path() / "no-such-veyratools-child");
    // A child that fails to start is treated like one that has ended: both flags are set and the
    // launcher still returns 0.
    EXPECT_EQ(RunLauncher(controller), 0);
    EXPECT_TRUE(controller->ChildEnded());
    EXPECT_TRUE(controller->ChildWatchDone());
    EXPECT_NE(platform::CreatePipeServer(controller->PipeName()), nullptr);  // the pipe thread is gone
}

}  // namespace
