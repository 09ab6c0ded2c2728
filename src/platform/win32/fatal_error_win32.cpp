/*
 * Runs one registered hook when an exception goes unhandled, then lets the system's own handling
 * go on.
 */
#include "platform/fatal_error.h"

#include <windows.h>

#include <atomic>

namespace platform {
namespace {

std::atomic<void (*)()> fatalErrorHook{nullptr};

LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS*) {
    if (auto hook = fatalErrorHook.load()) hook();
    return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void SetFatalErrorHook(void (*hook)()) {
    // Stored before the filter is installed, so the filter finds it from the start.
    fatalErrorHook = hook;
    SetUnhandledExceptionFilter(OnUnhandledException);
}

}  // namespace platform
