// Every test starts with the program's program-wide state as the program
// starts with it, so no state leaks from one test into the next.

#include <gtest/gtest.h>

#include "game/util/program_wide.h"

namespace {

class ProgramWideReset final : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { game::ResetProgramWideState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProgramWideReset);
    return RUN_ALL_TESTS();
}
