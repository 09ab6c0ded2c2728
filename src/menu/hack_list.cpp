/*
 * Builds the menu table once and ties the current hack's lifetime to it. The constructor turns the
 * given time into a day, and InitCtrlAll hands one running index from category to category, so the
 * order of the calls is the order of the menu. The destructor drops the context's hack under its
 * lock while the table still exists.
 */
#include "menu/hack_list.h"

#include <mutex>

#include "game/util/time_format.h"
#include "hacks/monster/init_ctrl_monster.h"
#include "hacks/item/init_ctrl_item.h"
#include "hacks/weapon_shield/init_ctrl_weapon_shield.h"
#include "hacks/synthesis/init_ctrl_synthesis.h"
#include "hacks/same_probability/init_ctrl_same_probability.h"
#include "hacks/seal_resonance/init_ctrl_seal_resonance.h"
#include "hacks/blessed_cursed/init_ctrl_blessed_cursed.h"
#include "hacks/shop/init_ctrl_shop.h"
#include "hacks/reproduce/init_ctrl_reproduce.h"
#include "hacks/trap/init_ctrl_trap.h"
#include "hacks/ereki/init_ctrl_ereki.h"
#include "hacks/skill/init_ctrl_skill.h"
#include "hacks/state/init_ctrl_state.h"
#include "hacks/special_attack/init_ctrl_special_attack.h"
#include "hacks/floor/init_ctrl_floor.h"
#include "hacks/limit/init_ctrl_limit.h"
#include "hacks/mimicry/init_ctrl_mimicry.h"
#include "hacks/escape/init_ctrl_escape.h"
#include "hacks/easy/init_ctrl_easy.h"
#include "hacks/cooperate/init_ctrl_cooperate.h"
#include "hacks/battle/init_ctrl_battle.h"
#include "hacks/event/init_ctrl_event.h"
#include "hacks/support/init_ctrl_support.h"

namespace menu {

int InitCtrlAll(hack::HackTable table, hack::MenuDay day) {
    int index = 0;
    // Only this category receives the day, so the day passed in changes the table through it
    // alone. Four more entries here move every later category by four, so a saved index means
    // something only together with the saved name.
    hacks::InitCtrlMonster(table, index, day);
    hacks::InitCtrlItem(table, index);
    hacks::InitCtrlWeaponOrShield(table, index);
    hacks::InitCtrlSynthesis(table, index);
    hacks::InitCtrlSameProbability(table, index);
    hacks::InitCtrlSealResonance(table, index);
    hacks::InitCtrlBlessedCursed(table, index);
    hacks::InitCtrlShop(table, index);
    hacks::InitCtrlReproduce(table, index);
    hacks::InitCtrlTrap(table, index);
    hacks::InitCtrlEreki(table, index);
    hacks::InitCtrlSkill(table, index);
    hacks::InitCtrlState(table, index);
    hacks::InitCtrlSpecialAttack(table, index);
    hacks::InitCtrlFloor(table, index);
    hacks::InitCtrlLimit(table, index);
    hacks::InitCtrlMimicry(table, index);
    hacks::InitCtrlEscape(table, index);
    hacks::InitCtrlEasy(table, index);
    hacks::InitCtrlCooperate(table, index);
    hacks::InitCtrlBattle(table, index);
    hacks::InitCtrlEvent(table, index);
    hacks::InitCtrlSupport(table, index);
    return index;
}

HackList::HackList(std::int64_t time) : settings(hack::TheHackContext()), context_(&hack::TheHackContext()) {
    count_ = InitCtrlAll(entries_, IsAprilFirst(time) ? hack::MenuDay::kAprilFirst : hack::MenuDay::kOrdinary);
}

HackList::~HackList() {
    // The body runs before the members are destroyed, so the hack goes while entries_ is still
    // there; the lock keeps other holders of hackLock from meeting it half deleted.
    std::lock_guard lock(context_->hackLock);
    context_->hack.reset();
}

}  // namespace menu
