#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/window_system.h"

namespace platform::win32 {

// The system's modal dialogs, without owner. Texts are code page 932.
ui::MessageBoxAnswer ShowSystemMessageBox(const std::string& text, const std::string& caption,
                                          ui::MessageBoxKind kind);
// `customColors` are the dialog's sixteen custom colours, kept by the caller.
std::optional<ui::Color> ChooseSystemColor(ui::Color initial,
                                           std::array<ui::Color, 16>& customColors);
// `filter`: description and pattern pairs, each ending in '\0'. The default
// extension is that of `defaultName`.
// The chosen path as the system gives it (UTF-16).
std::optional<std::filesystem::path> ChooseSystemSaveFile(const std::string& initialFolder,
                                                const std::string& defaultName,
                                                const std::string& filter);

}  // namespace platform::win32
