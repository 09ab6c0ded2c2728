#include "platform/child_process.h"

#include <windows.h>

#include "platform/win32/wide_text.h"

namespace platform {
namespace {

// Quotes one argument so that the C runtime's parser gives it back unchanged.
void AppendQuoted(std::wstring& commandLine, const std::wstring& argument) {
    if (!commandLine.empty()) {
        commandLine += L' ';
    }
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        commandLine += argument;
        return;
    }
    commandLine += L'"';
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"') {
            // Backslashes before a quote are doubled, and the quote escaped.
            commandLine.append(backslashes * 2 + 1, L'\\');
        } else {
            commandLine.append(backslashes, L'\\');
        }
        backslashes = 0;
        commandLine += c;
    }
    // Backslashes before the closing quote are doubled.
    commandLine.append(backslashes * 2, L'\\');
    commandLine += L'"';
}

class Win32ChildProcess final : public ChildProcess {
public:
    explicit Win32ChildProcess(HANDLE process) : process_(process) {}
    ~Win32ChildProcess() override { CloseHandle(process_); }
    Win32ChildProcess(const Win32ChildProcess&) = delete;
    Win32ChildProcess& operator=(const Win32ChildProcess&) = delete;

    int Wait() override {
        WaitForSingleObject(process_, INFINITE);
        DWORD code = 0;
        if (!GetExitCodeProcess(process_, &code)) {
            return -1;
        }
        return static_cast<int>(code);
    }

private:
    HANDLE process_;
};

}  // namespace

std::unique_ptr<ChildProcess> StartChildProcess(const std::filesystem::path& executable,
                                                const std::vector<std::string>& args) {
    const std::wstring application = executable.wstring();
    std::wstring commandLine;
    AppendQuoted(commandLine, application);
    for (const auto& arg : args) {
        const auto wide = win32::ToWide(arg, win32::kShiftJisCodePage);
        if (!wide) {
            return nullptr;
        }
        AppendQuoted(commandLine, *wide);
    }

    // Pass on how the program was asked to show itself; nothing else of the
    // own start-up information (its standard handles are not inherited).
    STARTUPINFOW own{};
    own.cb = sizeof(own);
    GetStartupInfoW(&own);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (own.dwFlags & STARTF_USESHOWWINDOW) {
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = own.wShowWindow;
    }

    PROCESS_INFORMATION info{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup, &info)) {
        return nullptr;
    }
    CloseHandle(info.hThread);
    return std::make_unique<Win32ChildProcess>(info.hProcess);
}

// A windowed program gets no console interrupts; the child ends through its
// own window.
void ForwardInterruptsToChildren() {}

}  // namespace platform
