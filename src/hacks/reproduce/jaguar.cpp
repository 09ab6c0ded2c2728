#include "hacks/reproduce/jaguar.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/hero_status.h"
#include "game/records/write_back.h"
#include "hack/floor_queries.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::WriteBack;

constexpr std::uint16_t kJaguarHeroMaxHp = 500;
constexpr auto kJaguarHeroByte405 = game::LowByte(CharaRecord::kWord405);
constexpr std::uint8_t kJaguarHeroByte405Held = 255;

}  // namespace

game::WriteBackMask ApplyJaguarHeroLimits(game::ObjView hero) {
    game::WriteBackMask mask = 0;
    if (hack::IsFloorEqual(1) && hack::IsFloorStart() && hero[CharaRecord::kMaxHp] != kJaguarHeroMaxHp) {
        hero.Set(CharaRecord::kMaxHp, kJaguarHeroMaxHp);
        hero.Set(CharaRecord::kHp, kJaguarHeroMaxHp);
        mask |= WriteBack::kCharaBlock;
    }
    mask |= game::CapStatMaximum(hero, CharaRecord::kHp.Offset(), CharaRecord::kMaxHp.Offset(), kJaguarHeroMaxHp);
    if (hero.Set(kJaguarHeroByte405, kJaguarHeroByte405Held)) mask |= WriteBack::kCharaBlock;
    return mask;
}

}  // namespace hacks
