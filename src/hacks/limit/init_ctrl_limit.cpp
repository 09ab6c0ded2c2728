/*
 * Describes one menu category as a constant table of rows and hands it to the shared menu writer.
 * Open and close rows bracket the submenus, and each leaf row is made from a hack class given as a
 * template argument, so the class headers have to be included here. Nothing is computed at run
 * time in this code: the shape of the category is the order of the rows, and the position in the
 * caller's table is carried by the index.
 */
#include "hacks/limit/init_ctrl_limit.h"

#include "hacks/limit/chikara_koso_power/chikara_koso_power100.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power120.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power2.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power80.h"
#include "hacks/limit/confused_by_item.h"
#include "hacks/limit/confused_by_item2.h"
#include "hacks/limit/fury_up.h"
#include "hacks/limit/gachinko_low_level.h"
#include "hacks/limit/gachinko_time_attack.h"
#include "hacks/limit/gachinko_time_attack_damage.h"
#include "hacks/limit/go_quick.h"
#include "hacks/limit/go_quick_chaos.h"
#include "hacks/limit/god_mode.h"
#include "hacks/limit/hanbun_time_attack.h"
#include "hacks/limit/hurry_up.h"
#include "hacks/limit/jan_jan_bari_bari.h"
#include "hacks/limit/mix_time_attack.h"
#include "hacks/limit/no_monster.h"
#include "hacks/limit/over_kill.h"
#include "hacks/limit/over_kill_easy.h"
#include "hacks/limit/over_kill_hard.h"
#include "hacks/limit/perfect_god_mode.h"
#include "hacks/limit/potentiality.h"
#include "hacks/limit/select_time_attack.h"
#include "hacks/limit/speed_and_limit.h"
#include "hacks/limit/time_limit.h"
#include "hacks/limit/time_limit_for_money.h"
#include "hacks/limit/time_limit_mix.h"
#include "hacks/limit/tukota/tukota_phoenix.h"
#include "hacks/limit/tukota/tukota_time_attack_nige.h"
#include "hacks/limit/tukota/tukota_time_attack_pako.h"
#include "hacks/limit/tukota/tukota_time_attack_seme.h"
#include "hacks/limit/youtonjo.h"

namespace hacks {

namespace {

// Each MenuOpen needs its own MenuClose: the first row opens "Limit" and the last one closes it,
// with seven submenus opened and closed in between. A missing close would put the rows after it
// one level too deep. For example, VeyraHackHanbunTimeAttack stands after the close of
// "TukotaTimeAttack" and so belongs to "Limit" itself, as does VeyraHackTukotaPhoenix further
// down. To add a hack, include its header and put its leaf between the open and close rows of the
// wanted submenu.
constexpr hack::HackMenuRow kLimit[] = {
    hack::MenuOpen("Limit"),
    hack::MenuLeaf<VeyraHackTimeLimit>(),
    hack::MenuLeaf<VeyraHackGachinkoTimeAttack>(),
    hack::MenuOpen("TukotaTimeAttack"),
    hack::MenuLeaf<VeyraHackTukotaTimeAttackSeme>(),
    hack::MenuLeaf<VeyraHackTukotaTimeAttackNige>(),
    hack::MenuLeaf<VeyraHackTukotaTimeAttackPako>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackHanbunTimeAttack>(),
    hack::MenuOpen("GoQuick"),
    hack::MenuLeaf<VeyraHackGoQuick>(),
    hack::MenuLeaf<VeyraHackGoQuickChaos>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackGachinkoLowLevel>(),
    hack::MenuOpen("HurryUp"),
    hack::MenuLeaf<VeyraHackHurryUp>(),
    hack::MenuLeaf<VeyraHackFuryUp>(),
    hack::MenuClose(),
    hack::MenuOpen("ConfusedByItem"),
    hack::MenuLeaf<VeyraHackConfusedByItem>(),
    hack::MenuLeaf<VeyraHackConfusedByItem2>(),
    hack::MenuClose(),
    hack::MenuOpen("ChikaraKosoPower"),
    hack::MenuLeaf<VeyraHackChikaraKosoPower120>(),
    hack::MenuLeaf<VeyraHackChikaraKosoPower100>(),
    hack::MenuLeaf<VeyraHackChikaraKosoPower80>(),
    hack::MenuLeaf<VeyraHackChikaraKosoPower2>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackYoutonjo>(),
    hack::MenuLeaf<VeyraHackTimeLimitMix>(),
    hack::MenuLeaf<VeyraHackNoMonster>(),
    hack::MenuOpen("OverKill"),
    hack::MenuLeaf<VeyraHackOverKill>(),
    hack::MenuLeaf<VeyraHackOverKillEasy>(),
    hack::MenuLeaf<VeyraHackOverKillHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackMixTimeAttack>(),
    hack::MenuLeaf<VeyraHackSpeedAndLimit>(),
    hack::MenuOpen("GodMode"),
    hack::MenuLeaf<VeyraHackGodMode>(),
    hack::MenuLeaf<VeyraHackPerfectGodMode>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackTimeLimitForMoney>(),
    hack::MenuLeaf<VeyraHackTukotaPhoenix>(),
    hack::MenuLeaf<VeyraHackGachinkoTimeAttackDamage>(),
    hack::MenuLeaf<VeyraHackSelectTimeAttack>(),
    hack::MenuLeaf<VeyraHackJanJanBariBari>(),
    hack::MenuLeaf<VeyraHackPotentiality>(),
    hack::MenuClose(),
};

}  // namespace

// The index is the caller's own variable, taken by reference, so that categories can be written
// one after another into the same table; pass the running value and do not reset it between calls.
void InitCtrlLimit(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kLimit); }

}  // namespace hacks
