// Every test starts with the program's program-wide state as the program
// starts with it, so no state leaks from one test into the next. Tests that
// link the hack layer also run every record of the per-object pass under the
// write-back guard: a byte a hook changed and its mask does not write back
// fails the test.

#include <gtest/gtest.h>

#include <string>

#include "game/util/program_wide.h"
#if VEYRA_TESTS_GUARD_WRITE_BACK
#include "hack/write_back_guard.h"
#endif

namespace {

class ProgramWideReset final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        game::ResetProgramWideState();
#if VEYRA_TESTS_GUARD_WRITE_BACK
        hack::SetWriteBackGuard([](const std::string& message) { ADD_FAILURE() << message; });
#endif
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramWideReset);
    return RUN_ALL_TESTS();
}
