#pragma once

// The fixture of the routine generators' tests: the simulated game, and the
// check that a generator made exactly one write, its listing's bytes at the
// routine's place in the master block.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "support/attached_game.h"

// One generator call and the listing it must write.
struct GeneratorCase {
    const char* name;
    std::uint16_t routine;
    void (*write)();
    std::string listing;
    // The listing's length, checked when not 0.
    std::size_t length = 0;
};

class ScriptRoutineTest : public sim::AttachedGameTest {
protected:
    // The routine's one write, as the listing says; the listing fits the routine.
    void ExpectRoutine(std::uint16_t bank, std::uint16_t id, const std::string& text, const std::string& name) {
        const game::ScriptRoutine routine = game::FindScriptRoutine(bank, id);
        const std::vector<std::uint8_t> expected = listing::Bytes(text, routine.offset.Value());
        ASSERT_LE(expected.size(), routine.length) << name;
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{{routine.offset.Value(), expected}})) << name;
    }

    // Each case on its own write log.
    void ExpectEach(std::uint16_t bank, std::span<const GeneratorCase> cases) {
        for (const GeneratorCase& c : cases) {
            game.ClearWriteLog();
            c.write();
            ExpectRoutine(bank, c.routine, c.listing, c.name);
            if (c.length != 0) {
                EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.name;
            }
        }
    }
};
