#pragma once

namespace platform {

// From now on `hook` runs when the program is about to be ended by a fault
// no handler took (Windows: the unhandled-exception filter), before the
// system ends it. It must neither throw nor wait. Nothing to do where the
// end of the program releases what the hook would (Linux).
void SetFatalErrorHook(void (*hook)());

}  // namespace platform
