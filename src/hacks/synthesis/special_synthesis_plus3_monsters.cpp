/*
 * Gives listed monsters one of two sets of status values, chosen by a weighted draw. The monster
 * hook skips a monster whose name is already marked, looks up a row by species and level, draws,
 * and applies the chosen values. It then marks the name whether or not a row was found, so the
 * mark is what limits the work to one pass per monster.
 */
#include <cstdint>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/util/random.h"
#include "hacks/synthesis/special_synthesis_plus3.h"

namespace hacks {

namespace plus3_monster_rows {

// A row sets one of two strengths, or only takes the draw.
enum class Plus3MonsterEdit : std::uint8_t { kStrength, kDrawOnly };

// Species and level together pick the row, so species 92 has separate rows for levels 3 and 4.
struct Plus3MonsterRow {
    std::uint16_t species;
    std::uint16_t level;
    // Taken when the draw is below kRareDrawsBelow.
    game::CharaStatusValues rare;
    // Taken for draws of 10000 and above, about 85 percent of them.
    game::CharaStatusValues common;
    Plus3MonsterEdit edit = Plus3MonsterEdit::kStrength;
};
// The status values stay zero and must not be applied; the edit value is what keeps the hook from
// using them.
constexpr Plus3MonsterRow DrawOnly(std::uint16_t species, std::uint16_t level) {
    return {species, level, {}, {}, Plus3MonsterEdit::kDrawOnly};
}

constexpr std::uint32_t kStrengthDraws = 65536;
// 10000 of 65536 draws is about 15 percent. For species 79 a draw of 9999 gives 200 HP and speed
// 4, while 10000 gives 300 HP and speed 2, so rare is not higher in all values.
constexpr std::uint32_t kRareDrawsBelow = 10000;

// (maximum HP, attack, defence, speed, experience).
constexpr Plus3MonsterRow kRows[] = {
    {78, 3, {200, 60, 30, 6, 4000}, {200, 50, 30, 6, 2000}},
    {79, 3, {200, 50, 15, 4, 4500}, {300, 50, 15, 2, 1500}},
    {80, 3, {200, 150, 20, 2, 9000}, {200, 100, 20, 2, 5000}},
    {81, 3, {150, 60, 28, 4, 5211}, {150, 60, 28, 2, 2150}},
    {82, 3, {500, 130, 50, 2, 9999}, {300, 130, 50, 2, 9999}},
    DrawOnly(83, 3),
    {84, 3, {160, 70, 24, 2, 3550}, {160, 60, 24, 2, 950}},
    {89, 2, {20, 100, 99, 4, 7777}, {20, 80, 99, 4, 7777}},
    {92, 3, {120, 50, 25, 8, 3000}, {120, 50, 25, 6, 1000}},
    {92, 4, {180, 60, 25, 8, 8600}, {180, 60, 25, 6, 3600}},
    {93, 3, {250, 55, 10, 2, 6500}, {250, 45, 10, 2, 1500}},
    {99, 3, {250, 20, 21, 2, 4500}, {170, 20, 21, 2, 500}},
    {100, 3, {300, 50, 22, 4, 6450}, {150, 50, 22, 4, 2450}},
    {101, 4, {200, 50, 40, 2, 4800}, {200, 40, 40, 2, 2800}},
    {105, 3, {150, 50, 40, 2, 4200}, {150, 50, 33, 2, 1200}},
    {106, 3, {190, 60, 24, 4, 2800}, {190, 60, 24, 2, 800}},
    {107, 3, {160, 35, 18, 4, 3500}, {160, 35, 18, 2, 1500}},
    {108, 4, {240, 60, 31, 4, 6100}, {240, 45, 31, 4, 3100}},
    {109, 3, {150, 68, 18, 6, 6500}, {150, 55, 18, 6, 3500}},
    {110, 3, {140, 37, 25, 5, 3800}, {140, 37, 25, 2, 800}},
    {111, 3, {190, 60, 20, 4, 7200}, {190, 60, 20, 2, 4200}},
    {112, 4, {120, 50, 27, 4, 4200}, {120, 30, 27, 4, 1200}},
    {113, 3, {300, 70, 17, 2, 7000}, {200, 70, 17, 2, 5000}},
    {114, 3, {400, 55, 27, 2, 7500}, {270, 55, 27, 2, 3500}},
    {117, 3, {100, 80, 45, 2, 6000}, {100, 70, 45, 2, 4000}},
    {118, 3, {200, 100, 31, 2, 7500}, {200, 80, 31, 2, 4500}},
    {119, 3, {200, 40, 14, 4, 5300}, {200, 40, 14, 2, 2300}},
    {121, 3, {150, 56, 24, 2, 1800}, {150, 45, 24, 2, 800}},
    {131, 3, {300, 60, 30, 2, 3610}, {220, 50, 30, 2, 2080}},
    {132, 3, {300, 60, 30, 2, 3610}, {220, 50, 30, 2, 2080}},
};

// Null when no row has both the species and the level; the caller must test for it.
const Plus3MonsterRow* FindRow(game::ConstObjView monster) {
    const std::uint16_t species = monster[game::CharaRecord::kSpecies];
    const std::uint16_t level = monster[game::CharaRecord::kLevel];
    for (const Plus3MonsterRow& row : kRows) {
        if (row.species == species && row.level == level) return &row;
    }
    return nullptr;
}

}  // namespace plus3_monster_rows

VeyraHackSpecialSynthesisPlus3::Mask VeyraHackSpecialSynthesisPlus3::ObjConvertMonster(ObjView obj, ObjExtView,
                                                                                       GameAddress) {
    namespace rows = plus3_monster_rows;
    // Without this test a monster would be drawn for again on later calls and could switch between
    // its two strengths.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    if (const rows::Plus3MonsterRow* row = rows::FindRow(obj)) {
        // Drawn before the edit is checked, so a draw-only row uses up a random number just as a
        // strength row does.
        const bool rare = game::GetRandomBelow(rows::kStrengthDraws) < rows::kRareDrawsBelow;
        if (row->edit == rows::Plus3MonsterEdit::kStrength) {
            game::SetCharaStatusMarked(obj, rare ? row->rare : row->common);
        }
    }
    // Reached without a row as well, so unlisted monsters are marked and skipped from then on.
    return game::AppendCharaNameText(obj, "", game::kRestoreDefaultStatus);
}

}  // namespace hacks
