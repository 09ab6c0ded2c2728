#include "platform/headless/headless_terminal.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <iostream>

#include "platform/codepage.h"

namespace platform::headless {
namespace {

std::atomic<bool> quitSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free, "used from a signal handler");

void OnQuitSignal(int) {
    quitSignalled.store(true);
}

std::string ForTerminal(const std::string& cp932) {
    return Cp932ToUtf8Replacing(cp932);
}

}  // namespace

ui::MessageBoxAnswer AskOnTerminal(const std::string& text, const std::string& caption, ui::MessageBoxKind kind) {
    std::cout << "[" << ForTerminal(caption) << "]\n" << ForTerminal(text) << "\n";
    if (kind == ui::MessageBoxKind::kInformation) {
        std::cout << std::flush;
        return ui::MessageBoxAnswer::kOk;
    }
    if (::isatty(STDIN_FILENO) == 0) {
        std::cout << "(yes/no: no)" << std::endl;
        return ui::MessageBoxAnswer::kNo;
    }
    std::cout << "(y/N) " << std::flush;
    std::string line;
    if (std::getline(std::cin, line) && !line.empty() && (line[0] == 'y' || line[0] == 'Y')) {
        return ui::MessageBoxAnswer::kYes;
    }
    return ui::MessageBoxAnswer::kNo;
}

void InstallQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    ::sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

bool TakeQuitSignal() {
    return quitSignalled.exchange(false);
}

}  // namespace platform::headless
