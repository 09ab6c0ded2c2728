#pragma once

namespace shell {

// The tool proper: one instance at a time, the data resource, the windows,
// then the tick loop until the program quits.

// Name of the lock that keeps a second instance from running.
inline constexpr char kSingleInstanceLockName[] = "LomjUffv";
// Caption of the tool's message boxes.
inline constexpr char kApplicationCaption[] = "VeyraTools";

// 0 after a normal end or when another instance runs; -1 when the data
// resource is missing or a window fails to initialise; the quit message's
// code when the loop ends on it. Sends "end" to the launcher on every way out
// but an escaping exception.
int RunApplication();

}  // namespace shell
