#include "hacks/battle/daily_dungeon.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/util/time_format.h"
#include "hack/hack_context.h"

namespace hacks {

namespace daily_rows {

using game::RowColumn;

// The count pairs of floor 1 keep their first pair alone.
constexpr std::size_t kKeptPairBytes = 2;
// Section 3: column 13 alone weighs; section 4: column 12 becomes 0.
constexpr auto kFirstFloorSection3 = game::ZeroRowWith<17>({RowColumn{13, 200}});
constexpr auto kFirstFloorSection4 = game::KeptRowWith<17>({game::ZeroColumn(12)});

// A byte draw of 128 or more gives the first pair, else the second.
constexpr std::uint32_t kSecondPairBelow = 128;
constexpr IdentifiedItem kFirstPair[] = {{.kind = 37}, {.kind = 46}};
constexpr IdentifiedItem kSecondPair[] = {{.kind = 3}, {.kind = 48}};
constexpr IdentifiedItem kRest[] = {{.kind = 158}, {.kind = 166}, {.kind = 166}, {.kind = 166}, {.kind = 191}};

// Month and day of "%m%d".
std::optional<std::uint16_t> TwoDigits(const std::string& text, std::size_t at) {
    std::uint16_t value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value);
    if (error != std::errc{} || end != first + 2) return std::nullopt;
    return value;
}

}  // namespace daily_rows

std::uint16_t DateSeedOf(std::int64_t calendarTime) {
    constexpr std::uint16_t kMonthStep = 100;
    const std::string date = game::FormatLocalTime("%m%d", calendarTime);
    if (date.size() != 4) return 0;
    const std::optional<std::uint16_t> month = daily_rows::TwoDigits(date, 0);
    const std::optional<std::uint16_t> day = daily_rows::TwoDigits(date, 2);
    if (!month || !day) return 0;
    return static_cast<std::uint16_t>(*month * kMonthStep + *day);
}

int VeyraHackDailyDungeon::GetRandomSeed() const {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.floorIndex != 1) return s.dungeonStateWord502;
    const std::uint16_t seed = DateSeedOf(hack::TheHackContext().calendarTime);
    return seed != 0 ? seed : -1;
}

void VeyraHackDailyDungeon::Cds1Map() {
    namespace rows = daily_rows;
    if (game::TheGameSnapshot().floorIndex != 1) {
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
        game::RestoreSection4Rows(game::RowSource::kFloorsOwn);
        return;
    }
    if (auto pairs = game::FloorCountPairs::ReadOwn()) {
        for (std::size_t k = rows::kKeptPairBytes; k < pairs->size(); ++k) (*pairs)[k] = 0;
        game::FloorCountPairs::Write(*pairs);
    }
    game::FillSection3Rows(rows::kFirstFloorSection3);
    game::FillSection4Rows(rows::kFirstFloorSection4);
}

int VeyraHackDailyDungeon::AddHaveItem() {
    namespace rows = daily_rows;
    const bool second = game::ByteDrawBelow(rows::kSecondPairBelow);
    AddIdentifiedItems(second ? std::span<const IdentifiedItem>(rows::kSecondPair) : rows::kFirstPair);
    return AddIdentifiedItems(rows::kRest);
}

}  // namespace hacks
