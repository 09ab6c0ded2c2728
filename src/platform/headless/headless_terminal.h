#pragma once

#include <string>

#include "platform/ui/window_system.h"

namespace platform::headless {

// Prints a message box (code page 932 texts) to the terminal. A yes/no box
// reads its answer from the terminal when there is one: "y" is Yes, anything
// else No. The read never stops the process: it answers No at once when the
// terminal belongs to neither its process group nor its parent's (which
// lends it the terminal for the question).
ui::MessageBoxAnswer AskOnTerminal(const std::string& text, const std::string& caption, ui::MessageBoxKind kind);

// From then on SIGINT and SIGTERM raise a flag instead of ending the process.
void InstallQuitSignalHandlers();
// True once for each time the flag was raised since the last call.
bool TakeQuitSignal();

}  // namespace platform::headless
