// Start-up checks of the tool: its data resource and its settings file.

#include <exception>
#include <iostream>

#include "app/settings/ini_file.h"
#include "app/settings/veyra_tools_option.h"
#include "app/util/text.h"
#include "game/data/game_data_resource.h"

namespace {

// When the conversion gives nothing, the unconverted bytes are printed, so the message is not
// lost.
void Report(const std::string& sjis) {
    std::string utf8 = AnsiToUtf8(sjis);
    std::cerr << (utf8.empty() ? sjis : utf8) << '\n';
}

}  // namespace

// Checks the data before the settings; a failure in either is reported and gives exit code 1, so
// the settings are not read without data.
int main() {
    auto data = GameDataResource::Load();
    if (!data.Ok()) {
        Report(data.error);
        return 1;
    }
    VeyraToolsOption option;
    try {
        option.LoadIni();
    } catch (const std::exception&) {
        Report(std::string(kSettingsBrokenCaption) + ": " + kSettingsBrokenMessage);
        return 1;
    }
    Report("VeyraTools: data and settings loaded.");
    return 0;
}
