/*
 * Turns the hero's gitan into play time and checks the hero against the limit that results.
 * ChangeHigi stores the starting limit in the technique block, and each hero conversion adds to
 * it, applies it and refreshes the information text. The limit has no member of its own: the
 * snapshot's copy of the block holds it, and each change is written to the game. The chosen text
 * layout is separate state, loaded in Init, changed from the menu and saved in Uninit.
 */
#include "hacks/limit/time_limit_for_money.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/brace_format.h"
#include "game/util/bytes.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/limit/limit_check.h"
#include "hacks/limit/limit_options.h"

namespace hacks {

namespace time_limit_for_money_rows {

constexpr std::string_view kSection = "VeyraHackTimeLimitForMoney";
constexpr std::string_view kViewKey = "View";
constexpr int kLimitWord = 0;
// At 60 units a second this is 300 seconds.
constexpr std::uint32_t kStartingLimit = 18000;
// Play-time units per gitan, and on floors whose number ends in the
// generous digit.
constexpr std::int64_t kUnitsPerGitan = 3;
// On floors 7, 17, 27 and so on, 100 gitan buy 400 units instead of 300.
constexpr std::int64_t kUnitsPerGitanOnGenerousFloors = 4;
constexpr std::uint16_t kGenerousLastDigit = 7;
constexpr std::uint16_t kFloorDigits = 10;

constexpr std::uint32_t kUnitsPerHour = 216000;
constexpr std::uint32_t kUnitsPerMinute = 3600;
constexpr std::uint32_t kUnitsPerSecond = 60;
constexpr std::uint32_t kMinutesPerHour = 60;
constexpr std::uint32_t kSecondsPerMinute = 60;
constexpr std::string_view kClock = "{:02d}:{:02d}:{:02d}";
constexpr std::string_view kLimitLabel = "　制限時間　";
constexpr std::string_view kTimeLeftLabel = "　残り時間　";

constexpr std::string_view kMenuTitle = "表示";
constexpr std::int32_t kFirstCommandId = 10000;

using Layout = VeyraHackTimeLimitForMoney::Layout;
struct LayoutRow {
    Layout layout;
    std::string_view menuText;
    hack::SubWindowSize window;
};
// The rows stand in the order of the Layout values, which start at 1; the fallback in LayoutOf
// relies on this when it indexes by value minus 1.
constexpr std::array<LayoutRow, 4> kLayouts{{
    {Layout::kLimitOnly, "制限時間のみ", {10, 1}},
    {Layout::kTimeLeftOnly, "残り時間のみ", {10, 1}},
    {Layout::kBothOnOneLine, "両方表示(1行)", {20, 1}},
    {Layout::kBothOnTwoLines, "両方表示(2行)", {10, 2}},
}};

// The row of the layout; a value outside them shows as both on one line.
constexpr const LayoutRow& LayoutOf(std::int32_t view) {
    for (const LayoutRow& row : kLayouts) {
        if (row.layout == view) return row;
    }
    return kLayouts[Layout::kBothOnOneLine - 1];
}

std::string Clock(std::uint32_t t) {
    // For 18000 the parts are 0 hours, 5 minutes and 300 % 60 = 0 seconds. The hours are not
    // wrapped.
    return game::BraceFormat(kClock, {t / kUnitsPerHour, t / kUnitsPerMinute % kMinutesPerHour,
                                      t / kUnitsPerSecond % kSecondsPerMinute});
}

std::uint32_t Limit() { return game::ReadU32At(game::TheGameSnapshot().higiFlags.data(), kLimitWord); }

}  // namespace time_limit_for_money_rows

int VeyraHackTimeLimitForMoney::SubWindowMenu(hack::HackMenuCommand& command) {
    namespace rows = time_limit_for_money_rows;
    switch (command.command) {
        case hack::HackMenuStep::kQuestion: return 1;
        case hack::HackMenuStep::kInsert: {
            std::array<HackOptionItem, rows::kLayouts.size()> items;
            for (std::size_t i = 0; i < items.size(); ++i) {
                // The ids run from 10001 to 10004, and kExecute subtracts the same base to get the
                // layout back.
                items[i] = {std::string(rows::kLayouts[i].menuText), rows::kFirstCommandId + rows::kLayouts[i].layout};
            }
            InsertHackOptionMenu(command, std::string(rows::kMenuTitle), items);
            return 0;
        }
        case hack::HackMenuStep::kExecute: View = command.value - rows::kFirstCommandId; return 0;
        default: return 0;
    }
}

int VeyraHackTimeLimitForMoney::Init() {
    namespace rows = time_limit_for_money_rows;
    View = LoadHackOption(std::string(rows::kSection), std::string(rows::kViewKey), kBothOnOneLine, View);
    return 0;
}

int VeyraHackTimeLimitForMoney::Uninit() {
    namespace rows = time_limit_for_money_rows;
    SaveHackOption(std::string(rows::kSection), std::string(rows::kViewKey), View);
    return 0;
}

VeyraHackTimeLimitForMoney::Mask VeyraHackTimeLimitForMoney::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = time_limit_for_money_rows;
    game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    const std::uint32_t gitan = obj[game::CharaRecord::kGitan];
    if (gitan >= 1) {
        // Both the snapshot and the record are emptied, since gitan left in place would buy time
        // again at the next conversion.
        s.hero.gitan = 0;
        obj.Set(game::CharaRecord::kGitan, 0);
        const bool generous = s.currentFloor % rows::kFloorDigits == rows::kGenerousLastDigit;
        const std::int64_t perGitan = generous ? rows::kUnitsPerGitanOnGenerousFloors : rows::kUnitsPerGitan;
        // The sum is taken in 64 bits and saturated, so a huge amount stops at the 32-bit maximum
        // and doesn't wrap to a short limit. On floor 17, 500 gitan raise 18000 to 20000.
        game::StoreSaturatedU32(s.higiFlags.data(), rows::kLimitWord, rows::Limit() + std::int64_t{gitan} * perGitan);
        game::WriteHigiFlags();
        mask |= game::WriteBack::kCharaBlock;
    }
    // Read after the exchange, so gitan picked up since the last conversion count before the hero
    // can die.
    const std::uint32_t limit = rows::Limit();
    mask |= ApplyLimit({LimitCounter::kPlayTime, limit, LimitOutcome::kKillHero}, obj);
    UpdateInfoText(limit);
    return mask;
}

void VeyraHackTimeLimitForMoney::ChangeHigi() {
    namespace rows = time_limit_for_money_rows;
    game::GameSnapshot& s = game::TheGameSnapshot();
    // The starting limit goes in after the clear, which would otherwise wipe it. When the clear
    // reports false, the word and the time already bought stay.
    if (!ClearAllHigiInCopyAtStart()) return;
    game::StoreSaturatedU32(s.higiFlags.data(), rows::kLimitWord, rows::kStartingLimit);
    game::WriteHigiFlags();
}

hack::SubWindowSize VeyraHackTimeLimitForMoney::GetSubWindowSize() const {
    return time_limit_for_money_rows::LayoutOf(View).window;
}

void VeyraHackTimeLimitForMoney::UpdateInfoText(std::uint32_t limit) const {
    namespace rows = time_limit_for_money_rows;
    const std::uint32_t playTime = game::TheGameSnapshot().playTime;
    const std::string limitText = std::string(rows::kLimitLabel) + rows::Clock(limit);
    // The subtraction is unsigned and would wrap past the limit, so the time left is held at zero
    // there. A limit of 20000 at play time 18200 leaves 1800, shown as 00:00:30.
    const std::string leftText =
            std::string(rows::kTimeLeftLabel) + rows::Clock(limit > playTime ? limit - playTime : 0);
    std::string text;
    // Switching on the row's layout and not on View gives an unknown View the same layout that
    // GetSubWindowSize uses.
    switch (rows::LayoutOf(View).layout) {
        case kLimitOnly: text = limitText; break;
        case kTimeLeftOnly: text = leftText; break;
        case kBothOnTwoLines: text = limitText + "\n" + leftText; break;
        case kBothOnOneLine: text = limitText + leftText; break;
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

}  // namespace hacks
