/*
 * Loads and saves the main window's settings through one key list, converts the hero name between
 * its fixed byte buffer and a string, and passes other threads' work on to the job queue.
 */
#include "settings/veyra_tools_option.h"

#include <algorithm>
#include <utility>

#include "settings/section_keys.h"
#include "game/util/paths.h"
#include "game/util/sjis_text.h"

namespace settings {

ClientSize GameWindowSizeOf(int preset) {
    // The table has 17 entries, so 16 gives 1600 x 1200 while 17 and -1 give 0 x 0.
    if (preset < 0 || preset >= static_cast<int>(kGameWindowSizes.size())) return {};
    return kGameWindowSizes[static_cast<std::size_t>(preset)];
}

template <class Keys, class Self>
void VeyraToolsOption::VisitKeys(Keys& keys, Self& self) {
    keys.Int("VeyraWindowPosX", self.gameWindowX, 0);
    keys.Int("VeyraWindowPosY", self.gameWindowY, 0);
    // The name is a char array, so it passes through a local string. Only a reading visitor copies
    // it back; when saving, `self` is const and SetHeroName could not be called on it.
    std::string name = self.HeroName();
    keys.String("VeyraName", name, "ケルナ");
    if constexpr (Keys::kReads) self.SetHeroName(name);
    keys.Int("HttpPort", self.httpPort, 0);
    keys.Int("Priority", self.priority, 1, [](int priority) { return priority == 1 || priority == 2 ? priority : 1; });
    keys.Bool("VeyraWindowMove", self.keepGameWindowPosition, false);
    keys.Int("VeyraWindowSize", self.gameWindowSize, 0, [](int size) { return size >= 0 && size <= 16 ? size : 0; });
    keys.Bool("ChangeRandomNumbers", self.changeRandomNumbers, false);
    keys.Bool("CheckVeyraStatus", self.checkVeyraStatus, false);
    keys.Bool("KillTenshu", self.killTenshu, false);
    keys.Bool("AddMapset", self.addMapset, false);
    keys.Bool("DragonSet", self.dragonSet, false);
    keys.Bool("MutekiBug", self.mutekiBug, false);
    keys.String("SavePath", self.savePath, game::GetExeDirectory());
}

void VeyraToolsOption::LoadIni() { LoadSection(*this); }

void VeyraToolsOption::SaveIni() const { SaveSection(*this); }

void VeyraToolsOption::SetHeroName(std::string_view name) {
    // Text after an embedded zero is dropped, then the rest is cut to 8 bytes: five two-byte
    // characters keep four, and one single-byte character followed by four two-byte ones keeps 7
    // bytes.
    std::string kept = game::CutSjisBytes(name.substr(0, name.find('\0')), kHeroNameSize - 1);
    // Clearing first leaves no tail of a longer old name and guarantees the terminating zero.
    heroName.fill('\0');
    std::copy(kept.begin(), kept.end(), heroName.begin());
}

std::string VeyraToolsOption::HeroName() const {
    return std::string(heroName.data(), std::find(heroName.begin(), heroName.end(), '\0'));
}

bool* VeyraToolsOption::ShownFlagOf(const std::string& windowKey) const {
    auto found = shownFlags.find(windowKey);
    return found == shownFlags.end() ? nullptr : found->second;
}

VeyraToolsOption::~VeyraToolsOption() { jobs.Close(); }

JobResult VeyraToolsOption::RunOnMainThread(std::function<void()> job, std::uint32_t waitMs) {
    return jobs.Run(std::move(job), waitMs);
}

}  // namespace settings
