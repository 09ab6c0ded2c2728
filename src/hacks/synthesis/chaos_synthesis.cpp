/*
 * Adjusts single items and monsters as they are converted, and edits the tables that decide which
 * of them appear. Items are matched by kind against a fixed list; monsters are matched by type id
 * and get new status values by random draws. The mark on a monster's name is the shared state that
 * keeps a finished monster from being drawn again. The synthesis rules themselves are built by two
 * free functions and only stored here.
 */
#include "hacks/synthesis/chaos_synthesis.h"

#include <array>
#include <cstdint>
#include <span>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/item_properties.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {
namespace chaos_synthesis {
namespace {

using game::CharaRecord;
using game::WriteBack;
using item_properties::Bit20;
using item_properties::Description;
using item_properties::KindProperties;

// Weapons and shields with abilities of their own: the plain ones get bit
// 0x20 of +450, the others their description instead.
constexpr KindProperties Marked(std::uint16_t kind) { return {kind, {.bit20 = Bit20::kSet}}; }
constexpr KindProperties Described(std::uint16_t kind, std::string_view text) {
    return {kind, {.texts = Description(text), .bit20 = Bit20::kClear}};
}
// The twelve marked kinds are the same ones that have a Carried row for both weapon and shield
// bases in ChaosSynthesisRows, so a change to one list concerns the other.
constexpr KindProperties kAbilityItems[] = {
    Marked(1), Marked(2), Marked(3), Marked(5), Marked(6), Marked(29),
    Marked(46), Marked(47), Marked(48), Marked(50), Marked(55), Marked(56),
    Described(20, "敵をぶっ叩くと、\n相手を弾き飛ばすことができる。"),
    Described(22, "2マス分、攻撃がつらぬける。"),
    Described(23, "3マスはなれた敵まで攻撃できる。"),
    Described(25, "まわり8方向のすべての敵を\n1度に攻撃できる。"),
    Described(26, "相手に当たると勝手に伸びて、\n自分は1歩あとずさる。"),
    Described(61, "防御力だけでなく　攻撃力も増える。"),
    Described(72, "受けたダメージを\nそのまま返すことができる。"),
};

// The third and fourth Perikans: one in three takes the state change at
// speed 2, the others a speed by a second draw.
enum class Anger : std::uint8_t { kKept, kEndless };
struct StrongPerikan {
    std::uint32_t typeId;
    // The table leaves speed at its default; Strengthen fills it in on a copy before the values
    // are used.
    game::CharaStatusValues status;  // speed by the draws
    // By the second draw, 0 or 1.
    std::array<std::uint16_t, 2> speeds;
    // Looked at only when the state change is drawn; with the other speeds the anger counter is
    // left alone.
    Anger angerWithState;
};
constexpr std::uint16_t kStateSpeed = 2;
constexpr std::uint32_t kStateDraws = 3;
constexpr std::uint32_t kSpeedDraws = 2;
constexpr int kStateChangeType = 0;
constexpr std::uint16_t kEndlessAnger = 0xFFFF;
// Type 303 gets speed 2 in one case of three, otherwise 6 or 4; type 304 gets 2, otherwise 8 or 4.
constexpr StrongPerikan kStrongPerikans[] = {
    {303, {.maxHp = 75, .attack = 20, .defence = 15, .exp = 70}, {6, 4}, Anger::kKept},
    {304, {.maxHp = 80, .attack = 30, .defence = 18, .exp = 500}, {8, 4}, Anger::kEndless},
};

// Builds the type id from species and level and looks it up; null means that the monster keeps its
// normal values.
const StrongPerikan* StrongPerikanOf(game::ConstObjView obj) {
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    for (const StrongPerikan& row : kStrongPerikans) {
        if (row.typeId == type) return &row;
    }
    return nullptr;
}

game::WriteBackMask Strengthen(game::ObjView obj, game::ObjExtView ext, const StrongPerikan& row) {
    game::CharaStatusValues status = row.status;
    // The second draw is made only if this one is not 0, so a monster uses one or two random
    // numbers.
    if (game::GetRandomBelow(kStateDraws) == 0) {
        status.speed = kStateSpeed;
        game::SetCharaStatusMarked(obj, status);
        const game::WriteBackMask mask = game::ChangeCharaStateByType(kStateChangeType, obj, ext);
        // Set after the state change, so that 0xFFFF is the value that remains in the counter.
        if (row.angerWithState == Anger::kEndless) obj.Set(CharaRecord::kAngerCounter, kEndlessAnger);
        return mask;
    }
    status.speed = row.speeds[game::GetRandomBelow(kSpeedDraws)];
    game::SetCharaStatusMarked(obj, status);
    // Written back, so that the drawn speed stays.
    return WriteBack::kMainFields;
}

// Every item table loses kind 59 and the pots but the synthesis pot.
using item_pop_rows::Remove;
// Kinds 388 to 401 are listed except 397, the pot that stays and that has a seal removing rule in
// ChaosSynthesisEntries.
constexpr ItemPopRow kItemEdits[] = {
    Remove(kAllItemTables, 59),  Remove(kAllItemTables, 388), Remove(kAllItemTables, 389),
    Remove(kAllItemTables, 390), Remove(kAllItemTables, 391), Remove(kAllItemTables, 392),
    Remove(kAllItemTables, 393), Remove(kAllItemTables, 394), Remove(kAllItemTables, 395),
    Remove(kAllItemTables, 396), Remove(kAllItemTables, 398), Remove(kAllItemTables, 399),
    Remove(kAllItemTables, 400), Remove(kAllItemTables, 401),
};

// The Perikans more frequent, the fourth from floor 94 on.
constexpr game::DungeonSet kPerikanDungeons{game::kDungeonUraHakuja, game::kDungeonKarakuriHakuja,
                                            game::kDungeonIttidannketu, game::kDungeonFightIppatsu};
constexpr std::uint16_t kPerikanFamily = 123;
struct PerikanPopNumber {
    std::uint16_t level;
    std::uint16_t (*popNumber)(std::uint16_t);
};
// Holds functions instead of fixed numbers, since ChangePopNum takes a function to work out the
// new one.
constexpr PerikanPopNumber kPerikanPopNumbers[] = {
    {1, PopNumAtLeast<5>}, {2, PopNumAtLeast<5>}, {3, PopNumAtLeast<10>}, {4, PopNumAtLeast<10>}};
constexpr MonsterPopRow kDeepPerikans[] = {{.typeId = 304, .firstFloor = 94, .lastFloor = 9999, .weight = 20}};

}  // namespace
}  // namespace chaos_synthesis

VeyraHackChaosSynthesis::Mask VeyraHackChaosSynthesis::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    // Without a changed turn counter no item is looked at and the mask stays empty.
    if (!hack::TurnCounterChanged()) return 0;
    return item_properties::ApplyKindProperties(obj, objAddress, chaos_synthesis::kAbilityItems);
}

VeyraHackChaosSynthesis::Mask VeyraHackChaosSynthesis::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    // A marked name means that this monster was handled before; without this check its speed would
    // be drawn anew.
    if (!game::IsCharaNameUnmarked(obj)) return 0;
    Mask mask = 0;
    if (const chaos_synthesis::StrongPerikan* row = chaos_synthesis::StrongPerikanOf(obj)) {
        mask |= chaos_synthesis::Strengthen(obj, ext, *row);
    }
    // Asked again because Strengthen may have marked the name already; the append is for monsters
    // that are still unmarked.
    if (game::IsCharaNameUnmarked(obj)) mask |= game::AppendCharaNameText(obj, "", true);
    return mask;
}

void VeyraHackChaosSynthesis::SetMonsterPopControlData() {
    using namespace chaos_synthesis;
    // Comes before the dungeon check, so the control data is reset and enabled for other dungeon
    // types too.
    ResetAndEnable(monsterPop);
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    if (!kPerikanDungeons.Has(type)) return;
    // The defaults must be in place first, as the steps below change their numbers and add a row
    // to them.
    monsterPop.LoadDefault(type);
    for (const PerikanPopNumber& row : kPerikanPopNumbers) {
        monsterPop.ChangePopNum(game::Monster(kPerikanFamily, row.level), row.popNumber);
    }
    AppendMonsterRows(monsterPop, kDeepPerikans);
}

void VeyraHackChaosSynthesis::SetItemPopControlData() { SetItemPopDataEdited(itemPop, chaos_synthesis::kItemEdits); }

// Rows say which seals a material gives; entries pair two conditions with an action. Both members
// are replaced as a whole.
void VeyraHackChaosSynthesis::InitTokushuGouseiTable() {
    tokushuGouseiRows_ = ChaosSynthesisRows();
    tokushuGouseiEntries_ = ChaosSynthesisEntries();
}

}  // namespace hacks
