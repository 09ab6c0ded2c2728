/*
 * Implements the UI layer's window system on the message queue of the thread that constructs it.
 * The caller's loop asks HasMessage and DispatchOne, which hands messages to the window procedures
 * and then throws again what an event threw there. Dialogs, fonts and the clipboard are passed on
 * to helper functions.
 */
#include "platform/win32/ui_windows_h_win32.h"

#include <memory>

#include "platform/ui/window_system.h"
#include "platform/win32/ui_clipboard_win32.h"
#include "platform/win32/ui_controls_win32.h"
#include "platform/win32/ui_dialogs_win32.h"
#include "platform/win32/ui_window_win32.h"

namespace platform::ui {
namespace {

class Win32WindowSystem final : public WindowSystem {
public:
    Win32WindowSystem() : guiThread_(GetCurrentThreadId()) {
        // Makes the thread's message queue now, so that a quit posted from
        // another thread before the first message is not lost.
        MSG message;
        // Any peek creates the queue; PM_NOREMOVE leaves whatever is already waiting in place.
        PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
    }

    ~Win32WindowSystem() override {
        if (clipboardOwner_ != nullptr) {
            // DestroyWindow works only on the thread that created the window, so the object must
            // be deleted on the thread that first used the clipboard.
            DestroyWindow(clipboardOwner_);
        }
    }

    Win32WindowSystem(const Win32WindowSystem&) = delete;
    Win32WindowSystem& operator=(const Win32WindowSystem&) = delete;

    std::unique_ptr<Window> CreateWindow(const WindowSpec& spec, WindowEvents& events,
                                         std::uint32_t& error) override {
        // The window keeps a reference to `events`, which must outlive it. When Create fails, the
        // object is deleted here and `error` holds the system's number.
        auto window = std::make_unique<win32::Win32Window>(events);
        if (!window->Create(spec, error)) {
            return nullptr;
        }
        return window;
    }

    bool HasMessage() override {
        MSG message;
        // A waiting WM_QUIT counts as a message too, so a loop that checks here first still gets
        // to DispatchOne and sees the end.
        return PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE) != FALSE;
    }

    bool DispatchOne(int& exitCode) override {
        MSG message;
        // GetMessageW blocks until a message comes. It gives 0 for WM_QUIT, which ends the loop
        // with the exit code, and -1 for an error, where nothing is dispatched and the loop goes
        // on.
        const BOOL result = GetMessageW(&message, nullptr, 0, 0);
        if (result == 0) {
            exitCode = static_cast<int>(message.wParam);
            return false;
        }
        if (result > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            // Must follow the dispatch: here no system code lies between the throw and the caller
            // of DispatchOne.
            win32::RethrowEventError();
        }
        return true;
    }

    void PostQuit(int exitCode) override {
        // Posted to the remembered thread rather than with PostQuitMessage, which would end the
        // loop of the calling thread only.
        PostThreadMessageW(guiThread_, WM_QUIT, static_cast<WPARAM>(exitCode), 0);
    }

    MessageBoxAnswer ShowMessageBox(const std::string& text, const std::string& caption,
                                    MessageBoxKind kind) override {
        return win32::ShowSystemMessageBox(text, caption, kind);
    }

    std::optional<Color> ChooseColor(Color initial, CustomColors& customColors, WindowHandle owner) override {
        return win32::ChooseSystemColor(initial, customColors, reinterpret_cast<HWND>(owner));
    }

    std::vector<std::string> FontFaceNames() override { return win32::SystemFontFaceNames(); }

    std::optional<std::filesystem::path> ChooseSaveFile(const std::string& initialFolder,
                                              const std::string& defaultName,
                                              const std::string& filter) override {
        return win32::ChooseSystemSaveFile(initialFolder, defaultName, filter);
    }

    std::string GetClipboardText() override { return win32::ReadClipboardText(ClipboardOwner()); }

    void SetClipboardText(const std::string& text) override {
        win32::WriteClipboardText(ClipboardOwner(), text);
    }

    Point CursorPosition() override {
        POINT point{};
        GetCursorPos(&point);
        return {point.x, point.y};
    }

private:
    // A message-only window: the clipboard's contents need an owner.
    HWND ClipboardOwner() {
        // Made on first use and then kept, so that every clipboard call has the same owner.
        if (clipboardOwner_ == nullptr) {
            clipboardOwner_ = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                              nullptr, GetModuleHandleW(nullptr), nullptr);
        }
        return clipboardOwner_;
    }

    DWORD guiThread_;
    HWND clipboardOwner_ = nullptr;
};

}  // namespace

std::unique_ptr<WindowSystem> CreateSystemWindowSystem() {
    return std::make_unique<Win32WindowSystem>();
}

}  // namespace platform::ui
