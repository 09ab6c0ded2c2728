/*
 * Ties a run to the calendar date: floor 1 turns month and day into the seed, while other floors
 * return the word the snapshot holds. `Cds1Map` branches on the same floor index, changing the
 * count pairs and the rows of sections 3 and 4 on floor 1 and restoring those rows elsewhere.
 * `AddHaveItem` draws one of two item pairs and then adds a fixed list.
 */
#include "hacks/battle/daily_dungeon.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/util/time_format.h"
#include "hack/hack_context.h"
#include "settings/setting_number.h"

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

}  // namespace daily_rows

// 3 July gives "0703" and so 703; the highest date, 31 December, gives 1231, which fits 16 bits.
std::uint16_t DateSeedOf(std::int64_t calendarTime) {
    // "%m%d" read as a number is month * 100 + day.
    const std::optional<int> seed = settings::ParseSettingInt(game::FormatLocalTime("%m%d", calendarTime));
    return static_cast<std::uint16_t>(seed.value_or(0));
}

int VeyraHackDailyDungeon::GetRandomSeed() const {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.floorIndex != 1) return s.dungeonStateWord502;
    const std::uint16_t seed = DateSeedOf(hack::TheHackContext().calendarTime);
    // The lowest real date gives 101, so a 0 here can only come from a failed read, and -1 is
    // returned instead.
    return seed != 0 ? seed : -1;
}

void VeyraHackDailyDungeon::Cds1Map() {
    namespace rows = daily_rows;
    if (game::TheGameSnapshot().floorIndex != 1) {
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
        game::RestoreSection4Rows(game::RowSource::kFloorsOwn);
        return;
    }
    // When the read yields no pairs nothing is written back, yet the section rows below are still
    // filled.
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
    // The result comes from this second call alone; the pair is added first.
    return AddIdentifiedItems(rows::kRest);
}

}  // namespace hacks
