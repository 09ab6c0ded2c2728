#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace platform::ui {

enum class MessageBoxKind { kInformation, kYesNo };
enum class MessageBoxAnswer { kOk, kYes, kNo };

// The windowing system: window creation, the message pump, and the
// system's dialogs. GUI thread only unless said otherwise.
class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // Null on failure; `error` then holds the system's error number.
    virtual std::unique_ptr<Window> CreateWindow(const WindowSpec& spec, WindowEvents& events,
                                                 std::uint32_t& error) = 0;

    // True when a message is waiting.
    virtual bool HasMessage() = 0;
    // Handles one waiting message; false when it was the quit message, whose
    // exit code is then in `exitCode`.
    virtual bool DispatchOne(int& exitCode) = 0;
    // Posts the quit message to the GUI thread (from any thread).
    virtual void PostQuit(int exitCode) = 0;

    // Modal, top-most, without owner. Texts are code page 932.
    virtual MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                            MessageBoxKind kind) = 0;
    // The colour dialog, owned by `owner` (0: none), starting at `initial`;
    // `customColors` are its sixteen custom colours, which the caller keeps
    // and the user may change. Nothing when cancelled.
    virtual std::optional<Color> ChooseColor(Color initial, CustomColors& customColors, WindowHandle owner) = 0;
    // A path the user chose to save to, as the system names it (on Windows
    // the wide path, never through a code page); nothing when cancelled.
    // `initialFolder`, `defaultName` and `filter` are code page 932;
    // `filter`: description and pattern pairs, each ending in '\0'; the
    // default extension is that of `defaultName`.
    virtual std::optional<std::filesystem::path> ChooseSaveFile(const std::string& initialFolder,
                                                      const std::string& defaultName,
                                                      const std::string& filter) = 0;
    virtual std::string GetClipboardText() = 0;
    virtual void SetClipboardText(const std::string& text) = 0;

    // The face names of the system's fonts, as the system lists them.
    virtual std::vector<std::string> FontFaceNames() = 0;

    // Screen position of the mouse cursor.
    virtual Point CursorPosition() = 0;
};

// The system's windowing: Win32 on Windows, headless elsewhere.
std::unique_ptr<WindowSystem> CreateSystemWindowSystem();

}  // namespace platform::ui
