// What was found of the game is kept from tick to tick and checked cheaply;
// a failed check looks for it again, with the outcome of a search from
// nothing.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/attach/game_process.h"
#include "game/attach/game_process_state.h"
#include "game/attach/game_tick_guard.h"
#include "game/data/game_data_resource.h"
#include "support/program_records.h"
#include "support/sim_game_builder.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

// The calls that list the machine's processes, windows and threads.
struct Listings {
    int processes = 0;
    int windows = 0;
    int threads = 0;
    bool operator==(const Listings&) const = default;
};

void PrintTo(const Listings& l, std::ostream* out) {
    *out << "{processes " << l.processes << ", windows " << l.windows << ", threads " << l.threads << "}";
}

// What a tick found and froze.
struct Outcome {
    int state = 0;
    std::uint32_t pid = 0;
    platform::WindowHandle window = 0;
    platform::Rect rect;
    std::vector<std::uint32_t> frozen;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "{state " << o.state << ", pid " << o.pid << ", window " << o.window << ", rect " << o.rect.left << ","
         << o.rect.top << ", frozen";
    for (std::uint32_t tid : o.frozen) *out << " " << tid;
    *out << "}";
}

constexpr std::uint32_t kOtherPid = 7000;

// A machine with the game and a second copy of it listed after it.
struct Machine {
    Machine() {
        game = sim::GameBuilder().ThreadCount(4).Build(host);
        sim::GameBuilder().Pid(kOtherPid).ThreadCount(2).WindowHandle(0x30030).Build(host);
    }

    Listings Counted() const { return {host.processListCalls, host.windowListCalls, host.threadListCalls}; }

    // One tick of `by`: what it found, and the threads it froze.
    Outcome TickOf(GameProcess& by) {
        Outcome outcome;
        GameTickGuard tick(by);
        if (tick.Freeze()) {
            for (std::uint32_t pid : {game.Pid(), kOtherPid}) {
                for (std::uint32_t tid : host.GetProcess(pid).threadIds) {
                    if (host.SuspendCount(tid) > 0) outcome.frozen.push_back(tid);
                }
            }
        }
        const GameProcessState& state = TheGameProcessState();
        outcome.state = state.state;
        outcome.pid = state.processId;
        outcome.window = state.gameWindow;
        outcome.rect = state.gameWindowRect;
        return outcome;
    }
    Outcome Steady() { return TickOf(controller); }

    // The same tick by a controller that knows nothing yet.
    Outcome FromNothing() {
        GameProcess fresh(host);
        TheGameProcessState().processId = 0;
        TheGameProcessState().gameWindow = 0;
        return TickOf(fresh);
    }

    sim::Host host;
    GameProcess controller{host};
    sim::Game game;
};

class AttachChecks : public ::testing::Test {
protected:
    AttachChecks() { SetGameDataResource(&sim::SyntheticDataResource()); }
};

TEST_F(AttachChecks, SteadyTicksListNothingAndFollowTheWindow) {
    Machine m;
    const Outcome first = m.Steady();
    ASSERT_EQ(first.state, 5);
    EXPECT_EQ(m.Counted(), (Listings{1, 1, 1}));
    for (int tick = 2; tick <= 20; ++tick) ASSERT_EQ(m.Steady(), first) << tick;
    EXPECT_EQ(m.Counted(), (Listings{1, 1, 1}));

    // The window moved: its place is told by its handle.
    m.host.Windows()[0].rect = platform::Rect{10, 20, 650, 500};
    const Outcome moved = m.Steady();
    EXPECT_EQ(moved.rect, (platform::Rect{10, 20, 650, 500}));
    // Tick 21 scans the processes again; the same game with as many threads
    // lists neither its window nor its threads.
    EXPECT_EQ(m.Counted(), (Listings{2, 1, 1}));
    EXPECT_EQ(moved.frozen, m.game.ThreadIds());
    EXPECT_EQ(m.FromNothing(), moved);
}

struct CheckCase {
    const char* what;
    std::function<void(sim::Host&, sim::Game&)> change;
    // Ticks from the change to the one compared with a search from nothing.
    int ticks;
    Listings more;
};

TEST_F(AttachChecks, AFailedCheckSearchesAgainWithTheSameOutcome) {
    const std::vector<CheckCase> cases = {
        {"window closed, another opened",
         [](sim::Host& h, sim::Game& g) {
             h.Windows().erase(h.Windows().begin());
             h.AddWindow({0x20020, g.Pid(), sim::kGameTitle, {1, 2, 3, 4}});
         },
         1, {0, 1, 0}},
        {"window lost the title",
         [](sim::Host& h, sim::Game& g) {
             h.Windows()[0].title = "other";
             h.AddWindow({0x20020, g.Pid(), sim::kGameTitle, {1, 2, 3, 4}});
         },
         1, {0, 1, 0}},
        {"window handle now another program's",
         [](sim::Host& h, sim::Game& g) {
             h.Windows()[0].ownerPid = 5;
             h.AddWindow({0x20020, g.Pid(), sim::kGameTitle, {1, 2, 3, 4}});
         },
         1, {0, 1, 0}},
        // The ended game still opens: it is dropped, and the next tick finds
        // the other copy.
        {"process exited",
         [](sim::Host& h, sim::Game& g) {
             g.Proc().opensAfterEnd = true;
             h.EndProcess(g.Pid());
         },
         2, {1, 1, 1}},
        // Seen at the next process scan, tick 21.
        {"new thread", [](sim::Host& h, sim::Game& g) { h.AddThread(g.Pid(), 9999); }, 19, {1, 0, 1}},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        sim::ResetProgramRecords(&sim::SyntheticDataResource());
        Machine m;
        ASSERT_EQ(m.Steady().state, 5);
        ASSERT_EQ(m.Steady().state, 5);
        const Listings before = m.Counted();
        c.change(m.host, m.game);
        Outcome outcome;
        for (int tick = 0; tick < c.ticks; ++tick) outcome = m.Steady();
        const Listings after = m.Counted();
        EXPECT_EQ((Listings{after.processes - before.processes, after.windows - before.windows,
                            after.threads - before.threads}),
                  c.more);
        EXPECT_NE(outcome.state, 0);
        EXPECT_EQ(m.FromNothing(), outcome);
    }
}

}  // namespace
