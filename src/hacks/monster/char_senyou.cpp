// CharSenyou's monster hook.

#include "hacks/monster/char_senyou.h"

#include <algorithm>
#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/write_back.h"

namespace hacks {

namespace char_senyou {
namespace {

struct FastMonster {
    std::uint16_t level;
    std::uint16_t family;
    constexpr bool operator==(const FastMonster&) const = default;
};

// Level and family must both match: {2, 79} covers family 79 at level 2 only, so its other levels
// keep their speed.
constexpr FastMonster kFastMonsters[] = {
    {1, 73},  {1, 114},
    {2, 79},  {2, 82},  {2, 87},  {2, 90},  {2, 106}, {2, 113}, {2, 128},
    {3, 78},  {3, 80},  {3, 99},  {3, 100}, {3, 105}, {3, 107}, {3, 112}, {3, 115}, {3, 118},
    {4, 92},  {4, 101}, {4, 123},
};

constexpr std::int16_t kSpeed = 6;

}  // namespace
}  // namespace char_senyou

VeyraHackCharSenyou::Mask VeyraHackCharSenyou::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace char_senyou;
    if (!game::IsCharaChanged(obj)) return 0;
    // Filled by position, so level has to come first, as in FastMonster; the family is read from
    // the species field.
    const FastMonster monster{obj[game::CharaRecord::kLevel], obj[game::CharaRecord::kSpecies]};
    if (std::ranges::find(kFastMonsters, monster) == std::end(kFastMonsters)) return 0;
    game::SetCharaSpeed(obj, kSpeed);
    // Returned only once the speed has been set; both early exits return 0 because they changed
    // nothing.
    return game::WriteBack::kMainFields;
}

}  // namespace hacks
