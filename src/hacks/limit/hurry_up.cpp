/*
 * Keeps the hero, and the monsters that pass two species tests, at one speed, and puts the hero
 * under a limit. The helpers write to a record where it differs and report the change, which the
 * hooks turn into a write-back mask. Limit and anger hold come from the virtual Rules(), so a
 * derived class can swap both and keep these hooks.
 */
#include "hacks/limit/hurry_up.h"

#include <cstdint>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/limit/fury_up.h"

namespace hacks {

namespace hurry_up_rows {

using game::CharaRecord;

constexpr std::int16_t kHurrySpeed = 6;
constexpr std::uint16_t kHeldCounter = 0xFFFF;
constexpr game::ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];

// The speed word at the hurry speed; true when it changed.
bool Hurry(game::ObjView obj) {
    if (obj[kSpeedWord] == kHurrySpeed) return false;
    game::SetCharaSpeed(obj, kHurrySpeed);
    return true;
}
// When held, the counter +442 at its top; true when it changed.
bool HoldAnger(game::ObjView obj, AngerHold anger) {
    if (anger != AngerHold::kHeld || obj[CharaRecord::kAngerCounter] == kHeldCounter) return false;
    obj.Set(CharaRecord::kAngerCounter, kHeldCounter);
    return true;
}

}  // namespace hurry_up_rows

VeyraHackHurryUp::Mask VeyraHackHurryUp::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = hurry_up_rows;
    const HurryRules& rules = Rules();
    Mask mask = 0;
    // While floorTurns is 0 the speed is left alone; the anger hold and the limit below do not
    // wait for it.
    if (game::TheGameSnapshot().floorTurns >= 1 && rows::Hurry(obj)) mask = game::WriteBack::kCharaBlock;
    if (rows::HoldAnger(obj, rules.anger)) mask = game::WriteBack::kCharaBlock;
    return mask | ApplyLimit(rules.limit, obj);
}

VeyraHackHurryUp::Mask VeyraHackHurryUp::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = hurry_up_rows;
    if (!game::IsSpecies5To10(obj) && !game::IsSpecies17To71(obj)) return 0;
    // Both helpers run before the results are joined; calling them inside the || would skip the
    // anger hold whenever the speed had changed.
    const bool hurried = rows::Hurry(obj);
    const bool held = rows::HoldAnger(obj, Rules().anger);
    return hurried || held ? game::WriteBack::kMainFields : 0;
}

}  // namespace hacks
