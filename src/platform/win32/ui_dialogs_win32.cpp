/*
 * Shows the system's message box, colour dialog and save dialog, and turns their results into the
 * program's own types. Each function blocks until the user closes the dialog. For the two
 * choosers, an empty result covers both a cancelled dialog and a failed one.
 */
#include "platform/win32/ui_dialogs_win32.h"

#include "platform/win32/ui_windows_h_win32.h"

#include <vector>

#include "platform/win32/ui_text_win32.h"

namespace platform::win32 {

ui::MessageBoxAnswer ShowSystemMessageBox(const std::string& text, const std::string& caption,
                                          ui::MessageBoxKind kind) {
    const std::wstring wideText = UiWide(text);
    const std::wstring wideCaption = UiWide(caption);
    if (kind == ui::MessageBoxKind::kYesNo) {
        // With no owner window to disable, MB_TASKMODAL disables the calling thread's other
        // top-level windows instead.
        const int answer = MessageBoxW(nullptr, wideText.c_str(), wideCaption.c_str(),
                                       MB_YESNO | MB_TOPMOST | MB_TASKMODAL);
        // Any answer but Yes counts as No, including the 0 that reports a failure.
        return answer == IDYES ? ui::MessageBoxAnswer::kYes : ui::MessageBoxAnswer::kNo;
    }
    MessageBoxW(nullptr, wideText.c_str(), wideCaption.c_str(),
                MB_OK | MB_TOPMOST | MB_TASKMODAL | MB_ICONINFORMATION);
    return ui::MessageBoxAnswer::kOk;
}

std::optional<ui::Color> ChooseSystemColor(ui::Color initial, ui::CustomColors& customColors,
                                           HWND owner) {
    // The dialog reads and writes the caller's array as COLORREF values through the cast below, so
    // the element sizes must agree.
    static_assert(sizeof(ui::Color) == sizeof(COLORREF));
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = owner;
    choose.rgbResult = initial;
    choose.lpCustColors = reinterpret_cast<COLORREF*>(customColors.data());
    // CC_RGBINIT makes the dialog start from `rgbResult`; without it the initial colour is
    // ignored.
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&choose)) {
        return std::nullopt;
    }
    return static_cast<ui::Color>(choose.rgbResult);
}

std::optional<std::filesystem::path> ChooseSystemSaveFile(const std::string& initialFolder,
                                                const std::string& defaultName,
                                                const std::string& filter) {
    std::wstring wideFilter = UiWide(filter);
    // The list ends with an empty string.
    wideFilter.append(2, L'\0');
    const std::wstring folder = UiWide(initialFolder);
    const std::wstring name = UiWide(defaultName);
    std::wstring extension;
    // The extension is passed without its dot: "a.b.txt" gives "txt". A name without a dot gives
    // none, and nothing is then appended to what the user types.
    if (const auto dot = name.find_last_of(L'.'); dot != std::wstring::npos) {
        extension = name.substr(dot + 1);
    }

    // The buffer carries the default name in and the chosen path out. It has 260 * 4 = 1040 units,
    // and at most 1039 are copied because `copy` adds no terminator; the last zero serves as one.
    std::vector<wchar_t> file(MAX_PATH * 4, L'\0');
    name.copy(file.data(), file.size() - 1);

    OPENFILENAMEW open{};
    open.lStructSize = sizeof(open);
    // The test is on `filter`, since `wideFilter` already holds the two added terminators and is
    // not empty.
    open.lpstrFilter = filter.empty() ? nullptr : wideFilter.c_str();
    open.lpstrFile = file.data();
    open.nMaxFile = static_cast<DWORD>(file.size());
    open.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    open.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // OFN_NOCHANGEDIR restores the working directory if the user browses elsewhere, so relative
    // paths keep their meaning.
    open.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&open)) {
        return std::nullopt;
    }
    return std::filesystem::path(std::wstring(file.data()));
}

}  // namespace platform::win32
