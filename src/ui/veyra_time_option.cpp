#include "ui/veyra_time_option.h"

#include "game/util/brace_format.h"
#include "game/util/time_format.h"

namespace ui {

namespace {

// Texts in the order they are shown: run seed, killed monsters, experience,
// floor turns, total turns, h:m, h:m:s, PC time.
constexpr std::array<std::size_t, kTimeTexts.size()> kShownOrder{{6, 5, 4, 3, 2, 1, 0, 7}};
constexpr char kNoData[] = "NoData";
constexpr char kPcTimeFormat[] = "%H:%M:%S";
// Every text takes four cells of the line height besides its extra pixels.
constexpr int kCellsPerText = 4;
constexpr int kNothingExtraWidth = 6;

}  // namespace

void VeyraTimeOption::UpdateTexts(const game::GameSnapshot& snapshot, std::int64_t now) {
    const game::PlayClock clock = game::PlayClockOf(snapshot.playTime);
    texts = {
        game::FormatPlayClock(snapshot.playTime),
        game::BraceFormat("{:02d}:{:02d}", {clock.hours, clock.minutes}),
        game::BraceFormat("[{:5d}]", {snapshot.totalTurns}),
        game::BraceFormat("[{:5d}]", {snapshot.floorTurns}),
        game::BraceFormat("[{:6d}]", {snapshot.hero.experience}),
        game::BraceFormat("[{:5d}]", {snapshot.killedCount}),
        game::BraceFormat("[{:5d}]", {std::int32_t{snapshot.randomNumber} + 1}),
        game::FormatLocalTime(kPcTimeFormat, now),
    };
}

std::string VeyraTimeOption::ComposeText() const {
    std::string text;
    bool any = false;
    for (std::size_t k : kShownOrder) {
        if (!IsEnabled(k)) continue;
        if (any) text += ' ';
        text += texts[k];
        any = true;
    }
    return any ? text : kNoData;
}

int VeyraTimeOption::Width(int lineHeight) const {
    int width = 0;
    for (std::size_t k = 0; k < kTimeTexts.size(); ++k) {
        if (IsEnabled(k)) width += kCellsPerText * lineHeight + kTimeTexts[k].extraWidth;
    }
    return width == 0 ? kCellsPerText * lineHeight + kNothingExtraWidth : width;
}

}  // namespace ui
