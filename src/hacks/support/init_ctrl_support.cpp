/*
 * Describes the Support menu as one flat, constant list of rows and passes it to the shared menu
 * writer. Nesting comes only from the order of the opening and closing rows, so the list reads
 * like the menu itself. Each hack is named by its class as a template argument, which is why the
 * header of each one is included here.
 */
#include "hacks/support/init_ctrl_support.h"

#include "hacks/support/item_config.h"
#include "hacks/support/limit_value.h"
#include "hacks/support/replace_name.h"
#include "hacks/support/shibari_hojo/shibari_hojo_atama.h"
#include "hacks/support/shibari_hojo/shibari_hojo_buttobi.h"
#include "hacks/support/shibari_hojo/shibari_hojo_entou_and_hyappatsuhyakuchu.h"
#include "hacks/support/shibari_hojo/shibari_hojo_fudou.h"
#include "hacks/support/shibari_hojo/shibari_hojo_gurakan.h"
#include "hacks/support/shibari_hojo/shibari_hojo_hokotate.h"
#include "hacks/support/shibari_hojo/shibari_hojo_kiduchi.h"
#include "hacks/support/shibari_hojo/shibari_hojo_mino_ono.h"
#include "hacks/support/shibari_hojo/shibari_hojo_monisuta.h"
#include "hacks/support/shibari_hojo/shibari_hojo_nyoibou.h"
#include "hacks/support/shibari_hojo/shibari_hojo_pakorepukin_and_toushi.h"
#include "hacks/support/shibari_hojo/shibari_hojo_satori_tate.h"
#include "hacks/support/shibari_hojo/shibari_hojo_shiawase_and_haraherazu.h"
#include "hacks/support/shibari_hojo/shibari_hojo_shoumen.h"
#include "hacks/support/shibari_hojo/shibari_hojo_takatobi_and_tozoku.h"
#include "hacks/support/shibari_hojo/shibari_hojo_text.h"
#include "hacks/support/shibari_hojo/shibari_hojo_tsukouta.h"
#include "hacks/support/shibari_hojo/shibari_hojo_ukenagashi_and_shikibetsu.h"
#include "hacks/support/shibari_hojo/shibari_hojo_yari.h"
#include "hacks/support/shibari_hojo/shibari_hojo_yokumie_and_toushi.h"

namespace hacks {

namespace {

// The opens and closes must balance. The first MenuClose ends ShibariHojo, so the twenty leaves
// before it belong to that submenu, while the three after it sit directly under Support, which the
// last MenuClose ends. A leaf's place in the list therefore decides its menu.
constexpr hack::HackMenuRow kSupport[] = {
    hack::MenuOpen("Support"),
    hack::MenuOpen("ShibariHojo"),
    hack::MenuLeaf<VeyraHackShibariHojoNyoibou>(),
    hack::MenuLeaf<VeyraHackShibariHojoButtobi>(),
    hack::MenuLeaf<VeyraHackShibariHojoYari>(),
    hack::MenuLeaf<VeyraHackShibariHojoAtama>(),
    hack::MenuLeaf<VeyraHackShibariHojoMonisuta>(),
    hack::MenuLeaf<VeyraHackShibariHojoMino_ono>(),
    hack::MenuLeaf<VeyraHackShibariHojoKiduchi>(),
    hack::MenuLeaf<VeyraHackShibariHojoHokotate>(),
    hack::MenuLeaf<VeyraHackShibariHojoGurakan>(),
    hack::MenuLeaf<VeyraHackShibariHojoFudou>(),
    hack::MenuLeaf<VeyraHackShibariHojoSatoriTate>(),
    hack::MenuLeaf<VeyraHackShibariHojoShoumen>(),
    hack::MenuLeaf<VeyraHackShibariHojoTakatobiAndTozoku>(),
    hack::MenuLeaf<VeyraHackShibariHojoEntouAndHyappatsuhyakuchu>(),
    hack::MenuLeaf<VeyraHackShibariHojoYokumieAndToushi>(),
    hack::MenuLeaf<VeyraHackShibariHojoShiawaseAndHaraherazu>(),
    hack::MenuLeaf<VeyraHackShibariHojoPakorepukinAndToushi>(),
    hack::MenuLeaf<VeyraHackShibariHojoUkenagashiAndShikibetsu>(),
    hack::MenuLeaf<VeyraHackShibariHojoTsukouta>(),
    hack::MenuLeaf<VeyraHackShibariHojoText>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackItemConfig>(),
    hack::MenuLeaf<VeyraHackLimitValue>(),
    hack::MenuLeaf<VeyraHackReplaceName>(),
    hack::MenuClose(),
};

}  // namespace

// The index is the caller's own counter, passed on by reference, so the caller goes on from
// whatever value WriteHackMenuRows leaves in it. Calls that share a table and an index therefore
// depend on their order.
void InitCtrlSupport(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kSupport); }

}  // namespace hacks
