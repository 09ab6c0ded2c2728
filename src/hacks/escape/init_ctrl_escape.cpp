#include "hacks/escape/init_ctrl_escape.h"

#include "hacks/escape/dragon/dragon.h"
#include "hacks/escape/flight.h"
#include "hacks/escape/jobutsu.h"
#include "hacks/escape/kabehan.h"
#include "hacks/escape/level_down.h"
#include "hacks/escape/onigokko.h"
#include "hacks/escape/dragon/ponto.h"
#include "hacks/escape/dragon/ponto2_hard.h"
#include "hacks/escape/dragon/ponto2_very_hard.h"
#include "hacks/escape/selecting_bracelets.h"
#include "hacks/escape/shokuzai.h"
#include "hacks/escape/toni_nige.h"
#include "hacks/escape/tsubo_yarisugoshi.h"
#include "hacks/escape/zibun_hojo.h"

namespace hacks {

namespace {

constexpr hack::HackMenuRow kEscape[] = {
    hack::MenuOpen("Escape"),
    hack::MenuLeaf<VeyraHackFlight>(),
    hack::MenuLeaf<VeyraHackTsuboYarisugoshi>(),
    hack::MenuLeaf<VeyraHackLevelDown>(),
    hack::MenuOpen("Dragon"),
    hack::MenuLeaf<VeyraHackDragon>(),
    hack::MenuLeaf<VeyraHackPonto>(),
    hack::MenuLeaf<VeyraHackPonto2Hard>(),
    hack::MenuLeaf<VeyraHackPonto2VeryHard>(),
    hack::MenuClose(),
    hack::MenuLeaf<VeyraHackShokuzai>(),
    hack::MenuLeaf<VeyraHackToniNige>(),
    hack::MenuLeaf<VeyraHackJobutsu>(),
    hack::MenuLeaf<VeyraHackZibunHojo>(),
    hack::MenuLeaf<VeyraHackKabehan>(),
    hack::MenuLeaf<VeyraHackSelectingBracelets>(),
    hack::MenuLeaf<VeyraHackOnigokko>(),
    hack::MenuClose(),
};

}  // namespace

void InitCtrlEscape(hack::HackTable table, int& index) { hack::WriteHackMenuRows(table, index, kEscape); }

}  // namespace hacks
