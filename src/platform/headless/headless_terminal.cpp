#include "platform/headless/headless_terminal.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <optional>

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

// Makes `group` the terminal's foreground group; a group in the background
// may, with SIGTTOU held back.
bool SetForegroundGroup(pid_t group) {
    sigset_t ttou, previous;
    ::sigemptyset(&ttou);
    ::sigaddset(&ttou, SIGTTOU);
    ::pthread_sigmask(SIG_BLOCK, &ttou, &previous);
    const bool set = ::tcsetpgrp(STDIN_FILENO, group) == 0;
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return set;
}

// While it lives the process reads the terminal in its foreground group, so
// that a read never stops it (SIGTTIN). The launcher starts the tool in a
// group of its own: the tool takes the terminal over from the launcher's
// group and hands it back. It takes it from nothing else (a launcher run in
// the background, a shell): then it may not read.
class ForegroundReader {
public:
    ForegroundReader() {
        const pid_t own = ::getpgrp();
        const pid_t foreground = ::tcgetpgrp(STDIN_FILENO);
        if (foreground == own) {
            mayRead_ = true;
        } else if (foreground > 0 && foreground == ::getpgid(::getppid()) && SetForegroundGroup(own)) {
            mayRead_ = true;
            handBackTo_ = foreground;
        }
    }
    ~ForegroundReader() {
        if (handBackTo_ > 0) SetForegroundGroup(handBackTo_);
    }
    ForegroundReader(const ForegroundReader&) = delete;
    ForegroundReader& operator=(const ForegroundReader&) = delete;

    bool MayRead() const { return mayRead_; }

private:
    bool mayRead_ = false;
    pid_t handBackTo_ = 0;
};

}  // namespace

ui::MessageBoxAnswer AskOnTerminal(const std::string& text, const std::string& caption, ui::MessageBoxKind kind) {
    std::cout << "[" << ForTerminal(caption) << "]\n" << ForTerminal(text) << "\n";
    if (kind == ui::MessageBoxKind::kInformation) {
        std::cout << std::flush;
        return ui::MessageBoxAnswer::kOk;
    }
    std::optional<ForegroundReader> reader;
    if (::isatty(STDIN_FILENO) != 0) reader.emplace();
    if (!reader || !reader->MayRead()) {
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
