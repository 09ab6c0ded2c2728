/*
 * Lays out the "Reproduce" category of the hack menu as two constant row lists with a separately
 * written group between them. Opening and closing rows nest like brackets, and leaf rows name a
 * hack class by its type. Neither list is balanced alone: the first leaves three menus open and
 * the second closes them. The writer must therefore emit the first list, the ChangeOrder group and
 * the second list in that order, passing one running index through all three.
 */
#include "hacks/reproduce/init_ctrl_reproduce.h"

#include "hacks/reproduce/change_order.h"
#include "hacks/reproduce/enki_maten.h"
#include "hacks/reproduce/fuumaseki_throw.h"
#include "hacks/reproduce/genten_kaiki.h"
#include "hacks/reproduce/genten_kaiki_hard.h"
#include "hacks/reproduce/hakuzya_hard.h"
#include "hacks/reproduce/isekai.h"
#include "hacks/reproduce/isshoku_sokuhatsu.h"
#include "hacks/reproduce/ittidannketu_no_equipment.h"
#include "hacks/reproduce/jaguar.h"
#include "hacks/reproduce/jaguar2.h"
#include "hacks/reproduce/jinja_no_kakushiana.h"
#include "hacks/reproduce/jiyu_keizai.h"
#include "hacks/reproduce/jiyu_keizai_hard.h"
#include "hacks/reproduce/job_master.h"
#include "hacks/reproduce/kakeziku_ura.h"
#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"
#include "hacks/reproduce/kuron_no_kobushi.h"
#include "hacks/reproduce/monster_table_enki.h"
#include "hacks/reproduce/monster_table_ginneko.h"
#include "hacks/reproduce/morotegari.h"
#include "hacks/reproduce/motto_genten_kaiki.h"
#include "hacks/reproduce/mumyo.h"
#include "hacks/reproduce/naraku.h"
#include "hacks/reproduce/nigeki.h"
#include "hacks/reproduce/nightmare_mp.h"
#include "hacks/reproduce/okezu.h"
#include "hacks/reproduce/okezu2.h"
#include "hacks/reproduce/oomedama_fc.h"
#include "hacks/reproduce/oshiire.h"
#include "hacks/reproduce/ougi_saishoku_shugi.h"
#include "hacks/reproduce/oyaji_isekai.h"
#include "hacks/reproduce/penpen.h"
#include "hacks/reproduce/quarter_hamabe.h"
#include "hacks/reproduce/readjustment.h"
#include "hacks/reproduce/riva_sumoguri.h"
#include "hacks/reproduce/shinpi_no_hokora.h"
#include "hacks/reproduce/tetsugoku.h"
#include "hacks/reproduce/treasure.h"
#include "hacks/reproduce/tree.h"
#include "hacks/reproduce/tsubo_no_doukutsu.h"
#include "hacks/reproduce/ura_hakuja2.h"
#include "hacks/reproduce/urahaku_easy.h"
#include "hacks/reproduce/yuugen/yuugen_hard.h"
#include "hacks/reproduce/yuugen/yuugen_maten_heizi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_kihachi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_kihachi_and_heizi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_minamo.h"
#include "hacks/reproduce/yuugen/yuugen_maten_minamo_and_zinpachi.h"
#include "hacks/reproduce/yuugen/yuugen_maten_zinpachi.h"
#include "hacks/reproduce/yuugen/yuugen_one_man_play.h"
#include "hacks/reproduce/zokusei.h"

namespace hacks {

namespace {

// Opens four menus and closes only YuugenMaten, so Reproduce, Veyra and ChangeOrder are still open
// at the end. The last row has to stay the ChangeOrder opening, because the rows written next
// become its content. A leaf added here needs the header of its class among the includes.
constexpr hack::HackMenuRow kReproduceBeforeChangeOrder[] = {
    hack::MenuOpen("Reproduce"),
    hack::MenuOpen("Veyra"),
    hack::MenuLeaf<VeyraHackFuumasekiThrow>(),
    hack::MenuLeaf<VeyraHackMorotegari>(),
    hack::MenuLeaf<VeyraHackMumyo>(),
    hack::MenuLeaf<VeyraHackJiyuKeizai>(),
    hack::MenuLeaf<VeyraHackJiyuKeizaiHard>(),
    hack::MenuOpen("YuugenMaten"),
    hack::MenuLeaf<VeyraHackYuugenMatenMinamo>(),
    hack::MenuLeaf<VeyraHackYuugenMatenZinpachi>(),
    hack::MenuLeaf<VeyraHackYuugenMatenKihachi>(),
    hack::MenuLeaf<VeyraHackYuugenMatenHeizi>(),
    hack::MenuLeaf<VeyraHackYuugenMatenMinamoAndZinpachi>(),
    hack::MenuLeaf<VeyraHackYuugenMatenKihachiAndHeizi>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackRivaSumoguri>(),
    hack::MenuLeaf<VeyraHackUrahakuEasy>(),
    hack::MenuLeaf<VeyraHackUraHakuja2>(),
    hack::MenuLeaf<VeyraHackHakuzyaHard>(),
    hack::MenuLeaf<VeyraHackYuugenOneManPlay>(),
    hack::MenuLeaf<VeyraHackYuugenHard>(),
    hack::MenuOpen("ChangeOrder"),
};

// The first row closes ChangeOrder, which the list above left open; the leaves after it are
// therefore back in Veyra, up to the next closing row. The list opens two menus of its own, Kovra
// and Other, and has five closing rows: one for each of these two and one each for ChangeOrder,
// Veyra and Reproduce. Adding or dropping a closing row here would shift every later entry to
// another level, including the ones other categories write afterwards.
constexpr hack::HackMenuRow kReproduceAfterChangeOrder[] = {
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackIttidannketuNoEquipment>(),
    hack::MenuLeaf<VeyraHackEnkiMaten>(),
    hack::MenuLeaf<VeyraHackMonsterTableGinneko>(),
    hack::MenuLeaf<VeyraHackMonsterTableEnki>(),
    hack::MenuLeaf<VeyraHackOshiire>(),
    hack::MenuClose(),
    hack::MenuOpen("Kovra"),
    hack::MenuLeaf<VeyraHackGentenKaiki>(),
    hack::MenuLeaf<VeyraHackGentenKaikiHard>(),
    hack::MenuLeaf<VeyraHackKakezikuUra>(),
    hack::MenuLeaf<VeyraHackKobamidani30>(),
    hack::MenuLeaf<VeyraHackKobamidani>(),
    hack::MenuLeaf<VeyraHackJinjaNoKakushiana>(),
    hack::MenuLeaf<VeyraHackTreasure>(),
    hack::MenuLeaf<VeyraHackShinpiNoHokora>(),
    hack::MenuLeaf<VeyraHackZokusei>(),
    hack::MenuLeaf<VeyraHackJaguar>(),
    hack::MenuLeaf<VeyraHackJaguar2>(),
    hack::MenuLeaf<VeyraHackOkezu>(),
    hack::MenuLeaf<VeyraHackOkezu2>(),
    hack::MenuLeaf<VeyraHackNigeki>(),
    hack::MenuLeaf<VeyraHackQuarterHamabe>(),
    hack::MenuLeaf<VeyraHackQuarterHamabeHard>(),
    hack::MenuLeaf<VeyraHackQHFrightNight>(),
    hack::MenuLeaf<VeyraHackNaraku>(),
    hack::MenuLeaf<VeyraHackTsuboNoDoukutsu>(),
    hack::MenuLeaf<VeyraHackPenpen>(),
    hack::MenuLeaf<VeyraHackKuronNoKobushi>(),
    hack::MenuLeaf<VeyraHackOugiSaishokuShugi>(),
    hack::MenuLeaf<VeyraHackIsshokuSokuhatsu>(),
    hack::MenuClose(),
    hack::MenuOpen("Other"),
    hack::MenuLeaf<VeyraHackMottoGentenKaiki>(),
    hack::MenuLeaf<VeyraHackIsekai>(),
    hack::MenuLeaf<VeyraHackOyajiIsekai>(),
    hack::MenuLeaf<VeyraHackReadjustment>(),
    hack::MenuLeaf<VeyraHackReadjustmentHard>(),
    hack::MenuLeaf<VeyraHackNightmareMP>(),
    hack::MenuLeaf<VeyraHackTetsugoku>(),
    hack::MenuLeaf<VeyraHackOomedamaFC>(),
    hack::MenuLeaf<VeyraHackJobMaster>(),
    hack::MenuLeaf<VeyraHackTree>(),
    hack::MenuClose(),
    hack::MenuClose(),
};

}  // namespace

// The caller's index is taken by reference and handed on to each step, so the category begins
// where the caller stands and the three parts share one position in the table.
void InitCtrlReproduce(hack::HackTable table, int& index) {
    // Must come first, as it opens the menus that the other two parts write into.
    hack::WriteHackMenuRows(table, index, kReproduceBeforeChangeOrder);
    // Its rows land inside the ChangeOrder menu, the innermost one open at this point.
    WriteChangeOrderGroup(table, index);
    // Must come last. It brings the nesting back to the level at which the category began, so that
    // a following category does not end up inside this one.
    hack::WriteHackMenuRows(table, index, kReproduceAfterChangeOrder);
}

}  // namespace hacks
