// The files the main window's tick writes: the memory dump and the screen capture.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/attach/after_release.h"
#include "game/attach/game_process_state.h"
#include "game/attach/game_window_capture.h"
#include "game/memory/game_memory.h"
#include "game/util/numbered_file.h"
#include "game/util/paths.h"
#include "game/util/png_writer.h"
#include "game/util/time_format.h"
#include "game/records/obj_table.h"
#include "platform/file_replace.h"
#include "ui/veyra_tools_tick.h"

namespace ui {

namespace {

// The whole object table in bytes, record size times record count, so one read and one write cover
// it.
constexpr std::uint32_t kDumpSize = game::ObjTable::kRecordSize * game::ObjTable::kRecordCount;
// Year to second without separators, such as 20300102030405. Two dumps within one second share a
// name, which is why the file is written as a numbered one.
constexpr char kDumpNameFormat[] = "%Y%m%d%H%M%S";
constexpr char kDumpExtension[] = ".txt";

// Description and pattern, each ending in a zero byte.
constexpr char kCaptureFilterText[] = "Png files {*.png}\0*.png\0";
// The length is given explicitly, as a view made from the bare pointer would end at the first
// zero. sizeof counts 25 bytes; taking off the literal's own terminator leaves 24: 17 of
// description, a zero, 5 of pattern, a zero.
constexpr std::string_view kCaptureFilter{kCaptureFilterText, sizeof(kCaptureFilterText) - 1};

}  // namespace

void VeyraToolsTick::DumpMemory(const OptionsTickSupport& support, std::int64_t time) {
    if (!option_.dumpRequest) return;
    // Lowered before any work, so a failed dump is told once and not tried again on every tick.
    option_.dumpRequest = false;
    const auto tell = [&](const std::string& text) {
        if (support.tell) support.tell(text, kDumpFailedCaption);
    };
    std::string table(kDumpSize, '\0');
    const game::GameAddress objTable = game::TheGameProcessState().objTableAddress;
    if (objTable.IsZero() || !game::ReadGameMemory(objTable, table.data(), kDumpSize)) {
        tell(kDumpFailedMessage);
        return;
    }
    // The table is taken while the game is frozen; the file is written once it runs again.
    game::TheAfterRelease().Add([folder = option_.dumpFolder, name = game::FormatLocalTime(kDumpNameFormat, time),
                                 table = std::move(table), tell = support.tell] {
        // By now the tick's support may be gone, so everything used here was copied or moved into
        // the task, the name with its time included.
        const game::NumberedFileResult result = game::WriteNewNumberedFile(folder, name, kDumpExtension, table);
        if (result.done || !tell) return;
        std::string text = kDumpFailedMessage;
        if (!result.problem.empty()) text.append(1, '\n').append(result.problem);
        tell(text, kDumpFailedCaption);
    });
}

std::filesystem::path DirectoryOfPath(const std::filesystem::path& path) { return path.parent_path(); }

void VeyraToolsTick::DoScreenCapture(const OptionsTickSupport& support) {
    game::CaptureGameWindow([&](const platform::ScreenImage& image) {
        if (!support.chooseSavePath) return;
        const std::optional<std::filesystem::path> chosen =
            support.chooseSavePath(option_.savePath, kCaptureDefaultName, std::string(kCaptureFilter));
        if (!chosen || chosen->empty()) return;
        const std::filesystem::path folder = DirectoryOfPath(*chosen);
        // A bare file name has no parent; the stored folder then stays as it was. Otherwise it
        // changes at once, whatever becomes of the write.
        if (!folder.empty()) option_.savePath = game::PathToSjis(folder);
        game::TheAfterRelease().Add([image, path = *chosen, tell = support.tell] {
            const std::vector<std::uint8_t> png =
                game::EncodePng(game::PixelImage{image.bgrx, image.width, image.height, game::PixelFormat::kBgrx});
            // An empty encoding counts as a failure and stops before the replacement, so an
            // existing file is not touched.
            const bool saved =
                !png.empty() &&
                platform::ReplaceFileContent(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()))
                    .done;
            if (tell) tell(saved ? kCaptureSavedMessage : kCaptureFailedMessage, kOptionsCaption);
        });
    });
}

}  // namespace ui
