/*
 * Changes how floors are generated, splitting them into floors 1 to 5 and the rest, and limits the
 * play time through the hero hook. The map hook picks section rows and the monster hook picks one
 * of two scripts, both asking the same floor test, so the two stay in step. The monster table and
 * the starting items are set by hooks of their own.
 */
#include "hacks/limit/jan_jan_bari_bari.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace jan_jan_rows {

constexpr std::uint16_t kFirstEarlyFloor = 1;
constexpr std::uint16_t kLastEarlyFloor = 5;
// Floors whose number is a multiple of this take the early floors' script.
constexpr std::uint16_t kFloorsPerStage = 5;

using SectionRow = std::array<std::uint16_t, 17>;
// A section-4 row that sets values 0 and 11 and keeps the others.
constexpr SectionRow Section4Row(std::uint16_t value0, std::uint16_t value11 = game::kKeepRowWord) {
    // Begins with the keep word in all 17 values, so a value not set here leaves the game's own in
    // place.
    SectionRow row{};
    row.fill(game::kKeepRowWord);
    row[0] = value0;
    row[11] = value11;
    return row;
}
// A section-3 row: `first`, then `rest` in every other value.
constexpr SectionRow Section3Row(std::uint16_t first, std::uint16_t rest) {
    SectionRow row{};
    row.fill(rest);
    row[0] = first;
    return row;
}
// Sets value 0 to 31 and value 11 to 0; the other 15 values are kept.
constexpr SectionRow kEarlySection4 = Section4Row(31, 0);
// Value 11 falls back to the keep word here, so value 0 is the one that changes.
constexpr SectionRow kLaterSection4 = Section4Row(17);
// Gives 40 followed by sixteen ones; unlike the section-4 rows, nothing is kept.
constexpr SectionRow kLaterSection3 = Section3Row(40, 1);

// The two forms of the monster script at its site.
constexpr std::uint32_t kMonsterScriptSite = 0xBFF43;
// Must equal the size of both byte arrays below, which hold six bytes each.
constexpr std::uint32_t kMonsterScriptLength = 6;
constexpr std::uint8_t kPlainFloorBytes[] = {0x1A, 0xB0, 0x05, 0x52, 0x00, 0x02};
constexpr std::uint8_t kStageFloorBytes[] = {0x1F, 0xB0, 0x05, 0x01, 0x00, 0x01};
constexpr game::SiteText kPlainFloorScript{kMonsterScriptSite, kMonsterScriptLength, kPlainFloorBytes};
constexpr game::SiteText kStageFloorScript{kMonsterScriptSite, kMonsterScriptLength, kStageFloorBytes};
constexpr game::DataOffset kRestoredScriptByte{0xBFF3E};

constexpr IdentifiedItem kStartingBracelets[] = {{106}, {97}};

// The ンドゥバ the early floors go without.
constexpr int kNduba = 209;

bool IsEarlyFloor() { return hack::IsFloorNumberInRange(kFirstEarlyFloor, kLastEarlyFloor); }

}  // namespace jan_jan_rows

VeyraHackJanJanBariBari::Mask VeyraHackJanJanBariBari::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    return ApplyLimit(kLimit, obj);
}

void VeyraHackJanJanBariBari::Cds1Map() {
    namespace rows = jan_jan_rows;
    if (rows::IsEarlyFloor()) {
        game::FillSection4Rows(rows::kEarlySection4);
        // Takes section 3 from the default source, so the rows of the other branch do not apply on
        // the early floors.
        game::RestoreSection3Rows(game::RowSource::kDefault);
    } else {
        game::FillSection4Rows(rows::kLaterSection4);
        game::FillSection3Rows(rows::kLaterSection3);
    }
}

void VeyraHackJanJanBariBari::Cds1MonsterSetting() {
    namespace rows = jan_jan_rows;
    const bool early = rows::IsEarlyFloor();
    // With floorIndex 10 the remainder is 0 and the stage script is chosen; with 7 it is 2 and the
    // plain one is.
    const bool stage = early || game::TheGameSnapshot().floorIndex % rows::kFloorsPerStage == 0;
    const game::SiteText& script = stage ? rows::kStageFloorScript : rows::kPlainFloorScript;
    // Both scripts cover the same six bytes, so writing one fully replaces the other, and one of
    // them is written on each call.
    game::WriteSiteTexts({&script, 1});
    game::RestoreDataBytes(rows::kRestoredScriptByte, 1);
    // Tests early and not stage: a later multiple of five, such as 10, shares the script but
    // leaves this byte alone.
    if (early) game::SetFloorByte15BC(0);
}

void VeyraHackJanJanBariBari::SetMonsterPopControlData() {
    namespace rows = jan_jan_rows;
    // The default rows go in first, as the removal below edits the table they fill.
    SetMonsterPopDataDefault(monsterPop);
    monsterPop.RemoveFromFloor(rows::kFirstEarlyFloor, rows::kLastEarlyFloor, game::Monster(rows::kNduba));
}

int VeyraHackJanJanBariBari::AddHaveItem() { return AddIdentifiedItems(jan_jan_rows::kStartingBracelets); }

}  // namespace hacks
