/*
 * Moves text between the clipboard and a std::string, with UTF-16 in a global memory block as the
 * form in between. Both functions lock the block only while they copy, and close the clipboard
 * again once they have opened it.
 */
#include "platform/win32/ui_clipboard_win32.h"

#include <cstring>

#include "platform/win32/ui_text_win32.h"

namespace platform::win32 {

std::string ReadClipboardText(HWND owner) {
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) {
        return {};
    }
    std::string text;
    // The handle stays the clipboard's, so it is unlocked but not freed, and the text is copied
    // out before closing.
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* wide = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Bounded by the block: a text without its terminator is not read past it.
            const std::size_t capacity = GlobalSize(data) / sizeof(wchar_t);
            std::size_t length = 0;
            while (length < capacity && wide[length] != L'\0') {
                ++length;
            }
            text = UiNarrow(std::wstring_view(wide, length));
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

void WriteClipboardText(HWND owner, const std::string& text) {
    const std::wstring wide = UiWide(text);
    // One more unit for the terminator: "ab" takes (2 + 1) * 2 = 6 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (!OpenClipboard(owner)) {
        return;
    }
    EmptyClipboard();
    if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes)) {
        if (void* target = GlobalLock(block)) {
            std::memcpy(target, wide.c_str(), bytes);
            GlobalUnlock(block);
            // Once this succeeds the system owns the block; only a refused block is still ours to
            // free.
            if (SetClipboardData(CF_UNICODETEXT, block) == nullptr) {
                GlobalFree(block);
            }
        } else {
            GlobalFree(block);
        }
    }
    CloseClipboard();
}

}  // namespace platform::win32
