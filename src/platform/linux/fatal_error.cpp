#include "platform/fatal_error.h"

namespace platform {

// ptrace lets go of every thread it stopped when the tracing process ends.
void SetFatalErrorHook(void (*)()) {}

}  // namespace platform
