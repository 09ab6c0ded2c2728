/*
 * Caps the hero's maximum HP at 1 while play time is over the limit for the current band of ten
 * floors; each of the two dungeons has its own table. The check reads the shared snapshot afresh
 * on each hero conversion and keeps no state. The identification helper is a free function, which
 * the TimeLimitMix hack calls too.
 */
#include "hacks/limit/time_limit.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/snapshot/game_snapshot.h"

namespace hacks {

namespace time_limit_rows {

// Play-time limits by band of ten floors; floors of 100 and more keep the
// last band's limit.
using BandLimits = std::array<std::uint32_t, 10>;
constexpr BandLimits kUraHakujaLimits{90000, 144000, 252000, 306000, 396000, 450000, 504000, 558000, 612000, 648000};
constexpr BandLimits kHakujaLimits{90000, 144000, 216000, 270000, 360000, 396000, 432000, 468000, 504000, 540000};
constexpr std::uint16_t kFloorsPerBand = 10;
constexpr std::uint16_t kCappedMaxHp = 1;

constexpr std::uint32_t BandLimit(const BandLimits& limits, std::uint16_t floor) {
    // Floor 9 uses entry 0 and floor 10 entry 1. Floor 250 would give 25, so the index is held at
    // 9 to stay inside the table.
    return limits[std::min<std::size_t>(floor / kFloorsPerBand, limits.size() - 1)];
}

}  // namespace time_limit_rows

void IdentifyPotsStaffsAndScrolls() {
    for (const game::IdCategory category : {game::IdCategory::kPots, game::IdCategory::kStaffs,
                                            game::IdCategory::kScrolls}) {
        game::MarkIdentified(category);
        game::WriteIdentification(category);
    }
}

VeyraHackTimeLimit::Mask VeyraHackTimeLimit::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = time_limit_rows;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const rows::BandLimits* limits = s.dungeonType == game::kDungeonUraHakuja ? &rows::kUraHakujaLimits
                                     : s.dungeonType == game::kDungeonHakuja  ? &rows::kHakujaLimits
                                                                              : nullptr;
    // The comparison is strict: on floor 5, play time 90000 still passes and 90001 does not.
    // Reaching a higher band can put play time back under its limit, and then no cap is applied
    // here.
    if (limits == nullptr || s.playTime <= rows::BandLimit(*limits, s.currentFloor)) return 0;
    return game::CapStatMaximum(obj, game::CharaRecord::kHp.Offset(), game::CharaRecord::kMaxHp.Offset(),
                                rows::kCappedMaxHp);
}

void VeyraHackTimeLimit::ChangeShikibetsu() { IdentifyPotsStaffsAndScrolls(); }

}  // namespace hacks
