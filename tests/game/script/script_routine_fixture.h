#pragma once

// The fixture of the generator tests: the simulated game, and the check that
// a generator made exactly one write, the listing's bytes at the routine.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "support/attached_game.h"

class ScriptRoutineTest : public sim::AttachedGameTest {
protected:
    // The listing's bytes written at the routine, which must hold them.
    static Write RoutineWrite(std::uint16_t bank, std::uint16_t id, const std::string& text) {
        const game::ScriptRoutine routine = game::FindScriptRoutine(bank, id);
        std::vector<std::uint8_t> expected = listing::Bytes(text, routine.offset.Value());
        EXPECT_LE(expected.size(), routine.length) << "routine " << id << " of bank " << bank;
        return {routine.offset.Value(), std::move(expected)};
    }
    // The routine's one write, as the listing says, and nothing else.
    void ExpectRoutine(std::uint16_t bank, std::uint16_t id, const std::string& text, const std::string& name) {
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{RoutineWrite(bank, id, text)})) << name;
    }

    // A generator call and the listing of its one write.
    struct RoutineCase {
        const char* name;
        std::uint16_t routine;
        std::function<void()> write;
        std::string listing;
        // The listing's length in bytes; 0: not checked.
        std::size_t length = 0;
    };
    void ExpectRoutines(std::uint16_t bank, const std::vector<RoutineCase>& cases) {
        for (const RoutineCase& c : cases) {
            game.ClearWriteLog();
            c.write();
            ExpectRoutine(bank, c.routine, c.listing, c.name);
            if (c.length != 0) {
                EXPECT_EQ(listing::Bytes(c.listing, 0).size(), c.length) << c.name;
            }
        }
    }
};
