#pragma once

// The fixture of the generator tests: the simulated game with the synthetic
// master block, and the check that a generator made exactly one write, the
// listing's bytes at the start of its routine.
//
//   class TrapRoutines : public ScriptRoutineTest {};
//   WriteGitanTrapRoutine(4944, 5000);
//   ExpectRoutine(8, 4944, "15 10 B8 00 ...", "Gitan");

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "support/attached_game.h"

class ScriptRoutineTest : public sim::AttachedGameTest {
protected:
    // The routine's one write, as the listing says, and nothing else.
    void ExpectRoutine(std::uint16_t bank, std::uint16_t id, const std::string& text, const std::string& name) {
        const game::ScriptRoutine routine = game::FindScriptRoutine(bank, id);
        const std::vector<std::uint8_t> expected = listing::Bytes(text, routine.offset.Value());
        ASSERT_LE(expected.size(), routine.length) << name;
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{routine.offset.Value(), expected}})) << name;
    }
};
