#pragma once

// Program-wide state: one object of each type for the life of the program,
// created at first use. Every such object of the program is reached through
// ProgramWide<T>(), so ResetProgramWideState() puts all of them back to how
// they started (tests call it before every test).
//
// An object is put back by assigning a value-initialised T, or by its
// `ResetProgramWide()` member when it has one (for state that cannot be
// assigned, such as a mutex).

#include <concepts>

namespace game {

void RegisterProgramWideReset(void (*reset)());
// Resets every program-wide object created so far, in the order of creation.
void ResetProgramWideState();

template <typename T>
T& ProgramWide() {
    static T* const instance = [] {
        static T object{};
        RegisterProgramWideReset([] {
            if constexpr (requires { object.ResetProgramWide(); }) {
                object.ResetProgramWide();
            } else {
                object = T{};
            }
        });
        return &object;
    }();
    return *instance;
}

}  // namespace game
