#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/window_system.h"
#include "platform/win32/ui_windows_h_win32.h"

namespace platform::win32 {

// The system's modal dialogs, without owner. Texts are code page 932.
ui::MessageBoxAnswer ShowSystemMessageBox(const std::string& text, const std::string& caption,
                                          ui::MessageBoxKind kind);
// `customColors` are the dialog's sixteen custom colours, kept by the caller;
// `owner` may be null.
std::optional<ui::Color> ChooseSystemColor(ui::Color initial, ui::CustomColors& customColors,
                                           HWND owner);
// `filter`: description and pattern pairs, each ending in '\0'. The default
// extension is that of `defaultName`.
// The chosen path as the system gives it (UTF-16).
std::optional<std::filesystem::path> ChooseSystemSaveFile(const std::string& initialFolder,
                                                const std::string& defaultName,
                                                const std::string& filter);

}  // namespace platform::win32
