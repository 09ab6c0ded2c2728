#pragma once

// A state of a character: a status counter (codes 400-448, the counter's
// offset in the character record) or a speed change (8193 double, 8194 slow,
// 8195 triple), with its turns. Cooperative play sends it; hacks apply it to
// the hero.

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// Whether applying a state overwrites a counter that is still running.
enum class StateApply : std::uint8_t { kUnlessRunning, kForce };

struct CharaState {
    std::uint16_t code = 0;
    std::uint16_t turns = 0;

    // The state's name; empty for codes without one.
    std::string Name() const;
    // Applies the state to the hero in the game; the turns written, 0 when
    // nothing was written.
    int ApplyToHero(StateApply apply) const;
};

// The hero's speed word (+384) a speed code sets: 8193 gives 4, 8194 gives 1,
// 8195 gives 6; nothing for another code.
std::optional<std::uint16_t> SpeedWordOfCode(std::uint16_t code);
// The speed code of a speed word; 0 for another word.
std::uint16_t SpeedCodeOfWord(std::uint16_t speedWord);

}  // namespace game
