#pragma once

// The fixture of the routine generators' tests: the simulated game, and the
// write a routine's listing (script_listing.h) stands for.
//
//   class TrapRoutines : public listing::ScriptRoutineTest {};
//   WriteGitanTrapRoutine(4944, 100);
//   ExpectRoutine(8, 4944, "1A 80 01 ...", "Gitan");

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/script/script_routines.h"
#include "script_listing.h"
#include "support/attached_game.h"

namespace listing {

// A byte of a listing, its low byte; v(hi,lo) and v(lo,hi).
inline std::string Hex(std::uint32_t value) {
    char text[3];
    std::snprintf(text, sizeof text, "%02X", value & 0xFF);
    return text;
}
inline std::string Word(std::uint16_t value) { return Hex(value >> 8) + " " + Hex(value); }
inline std::string WordLoHi(std::uint16_t value) { return Hex(value) + " " + Hex(value >> 8); }

class ScriptRoutineTest : public sim::AttachedGameTest {
protected:
    // The listing's bytes written at the routine's offset.
    static Write RoutineWrite(std::uint16_t bank, std::uint16_t id, const std::string& text) {
        const game::ScriptRoutine routine = game::FindScriptRoutine(bank, id);
        std::vector<std::uint8_t> expected = Bytes(text, routine.offset.Value());
        EXPECT_LE(expected.size(), routine.length) << bank << "/" << id << " is shorter than its listing";
        return {routine.offset.Value(), std::move(expected)};
    }
    // The routine's one write, as the listing says, and nothing else.
    void ExpectRoutine(std::uint16_t bank, std::uint16_t id, const std::string& text, const std::string& name) {
        EXPECT_EQ(BlockWrites(), (std::vector<Write>{RoutineWrite(bank, id, text)})) << name;
    }
};

}  // namespace listing
