/*
 * Passes hero and item records to the shared Extreme rules, with kExtreme as the class that
 * selects this hack's variant; the returned masks go back unchanged.
 */
#include "hacks/monster/monsterplus/monster_plus_extreme.h"

#include "hacks/monster/monsterplus/extreme_rules.h"

namespace hacks {

hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return extreme::ConvertExtremeHero(obj, extreme::ExtremeClass::kExtreme);
}

hack::VeyraHack::Mask VeyraHackMonsterPlusExtreme::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    return extreme::ConvertExtremeItem(obj, objAddress, extreme::ExtremeClass::kExtreme);
}

}  // namespace hacks
