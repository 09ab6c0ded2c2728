/*
 * Wraps the system's edit box and combo box as UI controls. The factory functions create a child
 * window and hand it to a control object, which passes text and font work on to a shared helper
 * that holds the window and its font. That helper checks before use that the window still exists
 * under its parent, because the parent may destroy it before the control object goes. Text is
 * converted to UTF-16 on the way in and back on the way out.
 */
#include "platform/win32/ui_controls_win32.h"

#include <string>
#include <vector>

#include "platform/win32/ui_font_win32.h"
#include "platform/win32/ui_text_win32.h"

namespace platform::win32 {
namespace {

// One child control window with the font it was given. The window goes with
// its parent; a control whose parent is gone does nothing.
class ChildWindow {
public:
    ChildWindow(HWND parent, HWND hwnd) : parent_(parent), hwnd_(hwnd) {}
    // The window goes first because it still draws with the font. WM_SETFONT does not hand the
    // font over, so it is deleted here even when the window is already gone.
    ~ChildWindow() {
        if (HWND hwnd = Live()) DestroyWindow(hwnd);
        if (font_ != nullptr) DeleteObject(font_);
    }
    ChildWindow(const ChildWindow&) = delete;
    ChildWindow& operator=(const ChildWindow&) = delete;

    // The window while it is still the parent's child; null once gone.
    HWND Live() const {
        // Windows can reuse a handle value after a window is destroyed; the parent test rejects a
        // handle that now names a window elsewhere.
        return IsWindow(hwnd_) && GetParent(hwnd_) == parent_ ? hwnd_ : nullptr;
    }
    HWND Raw() const { return hwnd_; }

    std::string Text() const {
        HWND hwnd = Live();
        if (hwnd == nullptr) return {};
        // This length can be larger than the real text, so the result is cut to the count that
        // GetWindowTextW reports as copied.
        const int length = GetWindowTextLengthW(hwnd);
        if (length <= 0) return {};
        std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
        const int copied = GetWindowTextW(hwnd, text.data(), length + 1);
        return UiNarrow(std::wstring_view(text.data(), static_cast<std::size_t>(copied > 0 ? copied : 0)));
    }

    void SetFont(const ui::FontSpec& spec) {
        HWND hwnd = Live();
        if (hwnd == nullptr) return;
        HFONT font = CreateUiFont(spec);
        if (font == nullptr) return;
        // The control switches to the new font before the old one is deleted, so it does not hold
        // a deleted font. TRUE makes it redraw at once.
        SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        if (font_ != nullptr) DeleteObject(font_);
        font_ = font;
    }

private:
    HWND parent_;
    HWND hwnd_;
    HFONT font_ = nullptr;
};

// `rect` holds edges while the system wants a size: left 10 and right 110 give a width of 100. The
// position is relative to the parent's client area.
HWND CreateChild(HWND parent, DWORD exStyle, const wchar_t* className, DWORD style, const Rect& rect) {
    return CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

class Win32EditBox final : public ui::EditBox {
public:
    Win32EditBox(HWND parent, HWND hwnd) : child_(parent, hwnd) {}

    std::string GetText() const override { return child_.Text(); }
    void SetFont(const ui::FontSpec& font) override { child_.SetFont(font); }
    void SetText(const std::string& text) override {
        if (HWND hwnd = child_.Live()) SetWindowTextW(hwnd, UiWide(text).c_str());
    }
    HWND Window() const { return child_.Raw(); }

private:
    ChildWindow child_;
};

class Win32DropDownList final : public ui::DropDownList {
public:
    Win32DropDownList(HWND parent, HWND hwnd) : child_(parent, hwnd) {}

    std::string GetText() const override { return child_.Text(); }
    void SetFont(const ui::FontSpec& font) override { child_.SetFont(font); }

    void SetEntries(const std::vector<std::string>& entries) override {
        HWND hwnd = child_.Live();
        if (hwnd == nullptr) return;
        // Clearing the list also clears the selection, so a caller has to select again afterwards.
        SendMessageW(hwnd, CB_RESETCONTENT, 0, 0);
        for (const std::string& entry : entries) {
            const std::wstring wide = UiWide(entry);
            // The combo box copies the string, so `wide` need only live until the call returns.
            // Without CBS_SORT the entries keep the order of the vector.
            SendMessageW(hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
        }
    }

    bool SelectExact(const std::string& text) override {
        HWND hwnd = child_.Live();
        if (hwnd == nullptr) return false;
        const std::wstring wide = UiWide(text);
        // A start of -1 searches the list from its first entry. The whole text must match, but
        // upper and lower case count as equal.
        const LRESULT index =
            SendMessageW(hwnd, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(wide.c_str()));
        // With no match the current selection stays as it was.
        if (index == CB_ERR) return false;
        SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        return true;
    }

    // The search starts after entry 0 and wraps round to it.
    bool SelectPrefix(const std::string& prefix) override {
        HWND hwnd = child_.Live();
        if (hwnd == nullptr) return false;
        const std::wstring wide = UiWide(prefix);
        // This message finds and selects in one step. With "Ab1" and "Ab2" as the entries, the
        // prefix "Ab" selects "Ab2", because entry 0 is looked at last.
        return SendMessageW(hwnd, CB_SELECTSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str())) != CB_ERR;
    }
    HWND Window() const { return child_.Raw(); }

private:
    ChildWindow child_;
};

// `names` carries the address of the caller's vector; a result other than zero keeps the
// enumeration going.
int CALLBACK CollectFontName(const LOGFONTW* font, const TEXTMETRICW*, DWORD, LPARAM names) {
    reinterpret_cast<std::vector<std::string>*>(names)->push_back(UiNarrow(font->lfFaceName));
    return 1;
}

}  // namespace

std::unique_ptr<ui::EditBox> CreateSystemEditBox(HWND parent, const Rect& rect, ui::EditKind kind) {
    // A masked box only hides what is displayed; GetText still returns the text typed.
    const DWORD style = WS_BORDER | (kind == ui::EditKind::kMasked ? ES_PASSWORD : 0);
    HWND hwnd = CreateChild(parent, 0, L"EDIT", style, rect);
    if (hwnd == nullptr) return nullptr;
    return std::make_unique<Win32EditBox>(parent, hwnd);
}

std::unique_ptr<ui::DropDownList> CreateSystemDropDownList(HWND parent, const Rect& rect) {
    // CBS_DROPDOWNLIST allows no free typing, so the control's text is that of the selected entry.
    HWND hwnd = CreateChild(parent, WS_EX_CLIENTEDGE, L"COMBOBOX", WS_VSCROLL | CBS_DROPDOWNLIST, rect);
    if (hwnd == nullptr) return nullptr;
    return std::make_unique<Win32DropDownList>(parent, hwnd);
}

std::vector<std::string> SystemFontFaceNames() {
    std::vector<std::string> names;
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return names;
    // A null face name asks for one font of each typeface. The callback runs before this call
    // returns, so the pointer to the local vector stays valid.
    EnumFontsW(screen, nullptr, &CollectFontName, reinterpret_cast<LPARAM>(&names));
    ReleaseDC(nullptr, screen);
    return names;
}

// The handle comes back unchecked by Live, so it may name a window that is already destroyed.
HWND ControlWindow(const ui::Control& control) {
    if (const auto* edit = dynamic_cast<const Win32EditBox*>(&control)) return edit->Window();
    if (const auto* list = dynamic_cast<const Win32DropDownList*>(&control)) return list->Window();
    return nullptr;
}

}  // namespace platform::win32
