// Kobamidani's monsters on the floor: each unmarked monster renamed and
// strengthened once by its family and level, then marked; on every tick the
// families' held items and speeds, the hero copies, the Ereki boxes of the
// beaten and the paralysis counter.

#include <algorithm>
#include <cstdint>

#include "game/data/battle_formulas.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/hero_status.h"
#include "game/records/inventory.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/equip_seal_bonus.h"
#include "hacks/common/monster_rows.h"
#include "hacks/common/monster_turn_rules.h"
#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"

// The first visit's tables in the rows' notation: S is the marked status,
// W(kLevel, n) the level written after it.
namespace hacks::monster_rows::kobamidani_table {
namespace {

using game::CharaRecord;

constexpr auto kLevel = CharaRecord::kLevel;
constexpr std::uint16_t kTop = 0xFFFF;

// Family 109's gift: one of three kinds, drawn after its number.
constexpr std::uint16_t kKobamidaniGiftKinds[] = {382, 383, 385};
// The bound 3 is the length of kKobamidaniGiftKinds and must change with it.
std::uint16_t PickKobamidaniGift() { return kKobamidaniGiftKinds[game::GetRandomBelow(3)]; }
constexpr std::uint8_t kGiftFlags = 0x44;

// clang-format off
constexpr auto kKobamidaniStrengthTable = Steps(
    Species(86),  Row(), Speed(3),
    Species(87),  Row().L(1), Speed(1),
    Species(91),
    Row().L(0, 59),    S(50, 15, 1, 2, 12),   W(kLevel, 59),
    Row().L(60, 87),   S(50, 59, 20, 2, 250), W(kLevel, 87),
    Row().L(88, 98),   S(80, 74, 29, 2, 500), W(kLevel, 98),
    Row().L(99, kTop), S(150, 97, 44, 2, 800), W(kLevel, 99),
    Species(92),
    Row().L(1), ClearBits(kByte103, 0x04),
    Row(),      SetBits(kByte103, 0x04),
    Species(94),
    Row().L(0, 19),    S(35, 28, 5, 2, 60),   W(kLevel, 19),
    Row().L(20, 29),   S(65, 38, 15, 2, 170), W(kLevel, 29),
    Row().L(30, 59),   S(70, 78, 35, 2, 300), W(kLevel, 59),
    Row().L(60, 89),   S(80, 88, 40, 2, 550), W(kLevel, 89),
    Row().L(90, kTop), S(90, 108, 45, 2, 950), W(kLevel, 99),
    Species(95),
    Row().L(0, 39),    S(40, 26, 3, 2, 45),  W(kLevel, 39),
    Row().L(40, 79),   S(60, 36, 5, 2, 100), W(kLevel, 79),
    Row().L(80, 89),   S(70, 56, 7, 2, 150), W(kLevel, 89),
    Row().L(90, kTop), S(90, 71, 9, 2, 400), W(kLevel, 99),
    Species(108), Row().L(1), Speed(3),
    Species(109), Row(), HoldPicked(PickKobamidaniGift, kGiftFlags, 3, 4).IfHolding(),
    Species(115), Row().L(1), Pair(),
    Species(121), Row(), Pair(),
    Species(129), Row(), Named({"影ぼうし+"}),
    Species(131),
    Row().L(1), S(50, 30, 15, 2, 135),
    Row().L(2), S(60, 85, 45, 2, 500),
    Row().L(3), S(120, 95, 42, 2, 2000),
    Species(143),
    Row().L(1), S(4, 6, 30, 2, 10),
    Row().L(2), S(7, 12, 70, 2, 50),
    Row().L(3), S(10, 24, 80, 2, 200),
    Row().L(4), S(15, 48, 90, 2, 1750));

// Rows pick by the level and floor of the visit. Family 77 goes by floor alone: on floor 60 it
// gets colour 143, and below floor 26 no row fits. Families 91, 94 and 95 repeat the level ranges
// of the strength table, so name and strength change at the same levels; a bound moved in one
// table must be moved in the other.
constexpr auto kKobamidaniNameTable = Steps(
    Species(76),  Row().L(3).From(81), Colour(141), Named({"ガマドーン+"}),
    Species(77),
    Row().F(26, 50), Colour(120), Named({"なよなよハニー+"}),
    Row().F(51, 75), Colour(143), Named({"くたくたハニー+"}),
    Row().From(76),  Colour(118), Named({"しわしわハニー+"}),
    Species(78),  Row().L(3).From(86), Colour(124), Named({"ウルトラゲイズ+"}),
    Species(79),  Row().L(3).From(90), Colour(144), Named({"ショーパン+"}),
    Species(80),  Row().L(3).From(91), Colour(124), Named({"ギガタウロス+"}),
    Species(81),  Row().L(3).From(86), Colour(123), Named({"デブーゴン+"}),
    Species(82),  Row().L(3).From(94), Colour(141), Named({"アビスドラゴン+"}),
    Species(83),  Row().L(3).From(81), Colour(150), Named({"ローグトド+"}),
    Species(84),  Row().L(3).From(91), Colour(148), Named({"パコレプゴッド+"}),
    Species(86),  Row().From(18), Colour(115), Named({"ちびタンク+"}),
    Species(87),  Row().L(2).F(0, 59), Colour(124), Named({"ガンコ戦車+"}),
    Species(89),  Row().L(2), Named({"ギタンマムル+"}),
    Species(91),
    Row().L(0, 59),    Named({"ンドゥバ+"}),
    Row().L(60, 87),   Named({"ンドゥルー+"}),
    Row().L(88, 98),   Named({"ンバマ+"}),
    Row().L(99, kTop), Named({"ンバルーン+"}),
    Species(93),  Row().L(3).From(95), Colour(150), Named({"みだれ大根+"}),
    Species(94),
    Row().L(0, 19),    Named({"火炎入道+"}),
    Row().L(20, 29),   Named({"火炎入道2+"}),
    Row().L(30, 59),   Named({"火炎入道3+"}),
    Row().L(60, 89),   Named({"火炎入道4+"}),
    Row().L(90, kTop), Named({"火炎入道5+"}),
    Species(95),
    Row().L(0, 39),    Named({"キグニ族+"}),
    Row().L(40, 79),   Named({"キグニ族2+"}),
    Row().L(80, 89),   Named({"キグニ族3+"}),
    Row().L(90, kTop), Named({"キグニ族4+"}),
    Species(96),  Row().L(3).From(60), Colour(112), Named({"大将軍+"}),
    Species(98),  Row().L(3).From(81), Colour(150), Named({"ふくりゅう+"}),
    Species(99),  Row().L(3).From(66), Colour(124), Named({"ノロージョの婆+"}),
    Species(100), Row().L(3).From(60), Colour(124), Named({"元帥アリ+"}),
    Species(101), Row().L(4).From(68), Colour(124), Named({"らんぶポリゴン+"}),
    Species(102),
    Row().L(3), Colour(122),
    Row().L(4), Colour(141), Named({"チドロ+"}),
    Species(103), Row().L(3).From(60), Colour(193), Named({"特大チンタラ+"}),
    Species(104),
    Row().L(1).F(0, 16), Named({"小僧天狗+"}),
    Row().L(2),          Named({"天狗師匠+"}),
    Row().L(3),          Named({"天狗開祖+"}),
    Species(106),
    Row().L(1),          Named({"かっとびイノシシ+"}),
    Row().L(2),          Named({"激突イノシシ+"}),
    Row().L(3).F(0, 85), Named({"壊滅イノシシ+"}),
    Row().L(3).From(86), Colour(156), Named({"崩壊イノシシ+"}),
    Species(107),
    Row().L(1), Colour(192), Named({"魔蝕虫+"}),
    Row().L(2), Colour(195), Named({"魔蝕ファイター+"}),
    Row().L(3), Colour(199), Named({"魔蝕クイーン+"}),
    Species(108),
    Row().L(1), Colour(122), Named({"死の使い+"}),
    Row().L(2), Colour(112), Named({"地獄の使者+"}),
    Row().L(3), Colour(141), Named({"死神+"}),
    Row().L(4), Colour(117), Named({"冥王+"}),
    Species(109), Row().L(3).From(71), Colour(124), Named({"パ王パ王ーン+"}),
    Species(111), Row().L(3).From(81), Colour(150), Named({"タイガーウボッホ+"}),
    Species(113), Row().L(3).From(71), Colour(141), Named({"タツジン+"}),
    Species(114), Row().L(3).From(81), Colour(117), Named({"バシャーガ+"}),
    Species(117),
    Row().L(1),          Colour(165), Named({"ヒーポフ+"}),
    Row().L(2),          Colour(165), Named({"ホノオポフ+"}),
    Row().L(3).F(0, 65), Colour(165), Named({"カエンポフ+"}),
    Row().L(3).From(66), Colour(165), Named({"ゴオオポフ+"}),
    Species(118), Row().L(3).From(70), Colour(124), Named({"デスヘッド+"}),
    Species(121),
    Row().L(1),          Named({"ぴーたん+"}),
    Row().L(2),          Named({"逃げぴーたん+"}),
    Row().L(3).F(0, 60), Named({"飛びぴーたん+"}),
    Row().L(3).From(61), Colour(124), Named({"隠れぴーたん+"}),
    Species(122), Row().L(3).F(0, 79), Colour(130), Named({"ホウガン丸+"}),
    Species(139), Row(), Colour(112), Named({"畠荒らし+"}),
    Species(143),
    Row().L(1), Colour(112), Named({"やみふくろう+"}),
    Row().L(2), Colour(144), Named({"ようまふくろう+"}),
    Row().L(3), Colour(150), Named({"あんこくふくろう+"}),
    Row().L(4), Colour(130), Named({"こんとんふくろう+"}),
    Species(147), Row(), Colour(112), Named({"壺荒らし+"}),
    Species(149), Row(), Colour(112), Named({"物荒らし+"}),
    Species(151), Row(), Colour(112), Named({"大物荒らし+"}),
    Species(153), Row(), Colour(112), Named({"豆山賊+"}));
// clang-format on

}  // namespace

// In families 91, 94 and 95 a level range picks the strength, and the level is then set to a fixed
// step: family 91 at level 70 falls in 60 to 87 and is written as 87. Every written level lies
// inside the range that picked it, so it still belongs to the same band.
constexpr RowTable kKobamidaniStrengthRows{kKobamidaniStrengthTable};
constexpr RowTable kKobamidaniNameRows{kKobamidaniNameTable};

}  // namespace hacks::monster_rows::kobamidani_table

namespace hacks {

// Named apart from the other files of the unity batch.
namespace kobamidani_monsters {
namespace {

using game::CharaRecord;
using game::ObjExtRecord;
using game::WriteBack;
using game::WriteBackMask;

constexpr auto kStatus404 = CharaRecord::StatusCounterAt(404);
constexpr auto kStatus432 = CharaRecord::StatusCounterAt(432);
// Marks a counter as switched off. CopyOrCalm and EndParalysis test for it first, so a counter
// already off causes no new write.
constexpr std::uint16_t kCounterOff = 0xFFFF;

// What every rule of one call knows besides the record.
struct MonsterFacts {
    // Filled once at the start of ObjConvertMonster. Rules that test the level go on seeing the
    // one found, even in the call in which FirstVisit writes a new one.
    std::uint16_t family = 0;
    // The level as the call found it.
    std::uint16_t level = 0;
    std::uint16_t currentFloor = 0;
    bool turnChanged = false;
};

bool Holds(game::ConstObjView r) { return !game::GetCharaHeldItemAddress(r).IsZero(); }

// The families that look like another take that one's name.
bool Mimics(std::uint16_t family) { return family == 47 || family == 104; }

// Strength rows go first and name rows second, and one MarkedStatus is handed from the first call
// to the second. Both match against the level in visit, not the one the strength rows may just
// have written. The masks of all steps are joined so that the caller learns of every change.
WriteBackMask FirstVisit(game::ObjView r, game::ObjExtView ext, const MonsterFacts& facts) {
    using namespace monster_rows::kobamidani_table;
    const monster_rows::Visit visit{.level = facts.level, .currentFloor = facts.currentFloor};
    monster_rows::MarkedStatus status;
    WriteBackMask mask = monster_rows::ApplyRows(kKobamidaniStrengthRows, r, ext, visit, status);
    const std::uint16_t mimic = r[CharaRecord::kMimicKind];
    // A monster of family 47 or 104 with mimic kind 91 takes its name from the rows of 91, still
    // picked by its own level. With a mimic kind of 0 its own family is used.
    const std::uint16_t named = Mimics(facts.family) && mimic != 0 ? mimic : facts.family;
    mask |= monster_rows::ApplyRowsOf(kKobamidaniNameRows, named, r, ext, visit, status);
    return mask | game::AppendCharaNameText(r, "", true);
}

// --- Every-tick rules by family.

constexpr std::uint16_t kRogueFloor = 81;
constexpr std::uint8_t kRogueSubState = 9;
// Needs level 3, floor 81 or deeper, a changed turn and a held item. A 0 from SpeedUnlessSet ends
// the rule before the state fields are touched, so speed and state change together.
WriteBackMask RogueRule(game::ObjView r, game::ObjExtView ext, const MonsterFacts& facts) {
    if (facts.level != 3 || !facts.turnChanged || facts.currentFloor < kRogueFloor || !Holds(r)) return 0;
    if (SpeedUnlessSet(r, 4) == 0) return 0;
    r.Set(CharaRecord::kState, r[CharaRecord::kState] | 0x20);
    r.Set(CharaRecord::kSubState, kRogueSubState);
    // Sets bit 0x20, clears 0x04 and leaves the other bits alone: 0x44 becomes 0x60.
    r.Set(CharaRecord::kFlagByte100, (r[CharaRecord::kFlagByte100] | 0x20) & ~0x04);
    const WriteBackMask record = WriteBack::kMainFields | WriteBack::kStateByte;
    // Without an extension record the ext byte is neither written nor named in the mask; the
    // changes to the main record still go out.
    if (r[CharaRecord::kExtAddress] == 0 || ext.data() == nullptr) return record;
    ext.Set(ObjExtRecord::kByte0, ext[ObjExtRecord::kByte0] | 0x10);
    return record | WriteBack::kExtBytes | WriteBack::kExtByte0;
}

constexpr std::uint16_t kGitanKind = 566;
constexpr std::int32_t kMamulGitan = 2000;
// There is no turn test: any call that finds the monster empty-handed gives it kind 566 with 2000.
// An item already held is left alone, whatever its kind.
WriteBackMask GitanMamulRule(game::ObjView r, game::ObjExtView, const MonsterFacts&) {
    if (Holds(r)) return 0;
    game::SetCharaHeldItemKind(kGitanKind, 1, kMamulGitan, 0, r);
    return WriteBack::kMainFields;
}

WriteBackMask HurryWhenHurtRule(game::ObjView r, game::ObjExtView, const MonsterFacts& facts) {
    if (!facts.turnChanged || facts.level != 2) return 0;
    return Family115TurnRule(r, 4);
}

// The thieves' loot becomes an onigiri once they have fled with it.
WriteBackMask ThiefLootRule(game::ObjView r, game::ObjExtView, const MonsterFacts& facts) {
    return facts.turnChanged ? ThiefLootTurnRule(r) : 0;
}
WriteBackMask BigThiefLootRule(game::ObjView r, game::ObjExtView, const MonsterFacts& facts) {
    return facts.turnChanged ? BigThiefLootTurnRule(r) : 0;
}

struct TickRule {
    std::uint16_t family;
    WriteBackMask (*apply)(game::ObjView, game::ObjExtView, const MonsterFacts&);
};
// Each family stands here once, and one without a row has no tick rule. The table is searched on
// every call, so a rule that must wait for a new turn tests turnChanged itself.
constexpr TickRule kKobamidaniTickRules[] = {
    {83, RogueRule},         {89, GitanMamulRule},    {115, HurryWhenHurtRule},
    {139, ThiefLootRule},    {149, BigThiefLootRule}, {151, BigThiefLootRule},
};

WriteBackMask EveryTick(game::ObjView r, game::ObjExtView ext, const MonsterFacts& facts) {
    for (const TickRule& rule : kKobamidaniTickRules) {
        if (rule.family == facts.family) return rule.apply(r, ext, facts);
    }
    return 0;
}

// --- The hero copies: families 17 to 71 on the default routine.

constexpr std::uint16_t kCopyRoutine = 2091;
constexpr int kMostStrength = 0x7FFF;

game::EquipValues EquipOf(const hack::EquipStrength& e) {
    return {.attackBase = static_cast<std::int16_t>(e.weaponBase),
            .attackModifier = e.weaponNumber,
            .attackExtra = e.attack,
            .defenceBase = static_cast<std::int16_t>(e.shieldBase),
            .defenceModifier = e.shieldNumber,
            .defenceExtra = e.defence};
}

// Keeps a monster on routine 2091 in step with the hero. Each part adds to the mask only when it
// changed something, so a copy already in step needs no write-back.
WriteBackMask HeroCopy(game::ObjView r, const MonsterFacts& facts) {
    const game::HeroValues& hero = game::TheGameSnapshot().hero;
    WriteBackMask mask = 0;
    // Current HP is copied only together with a new maximum. Copied on every call, it would undo
    // damage dealt to the copy: one at 40 of 120 stays at 40 while the hero's maximum is 120.
    if (r[CharaRecord::kMaxHp] != hero.maxHp) {
        r.Set(CharaRecord::kHp, hero.hp);
        r.Set(CharaRecord::kMaxHp, hero.maxHp);
        mask |= WriteBack::kMainFields;
    }
    hack::EquipStrength strength;
    hack::CalcEquipSealBonus(strength, r, hack::PairBonus::kCounted);
    const game::EquipValues equip = EquipOf(strength);
    // Negative results become 0 and large ones 32767 before the comparison below, so a clamped
    // value matches the stored one on the next call and is not written again.
    const int attack = std::clamp(game::HeroAttackValue(equip), 0, kMostStrength);
    const int defence = std::clamp(game::DefenceValueOfRecord(equip), 0, kMostStrength);
    if (r[CharaRecord::kStrength] != attack || r[CharaRecord::kDefence] != defence) {
        r.Set(CharaRecord::kStrength, attack);
        r.Set(CharaRecord::kAttack2, attack);
        r.Set(CharaRecord::kDefence, defence);
        mask |= WriteBack::kMainFields;
    }
    if (game::RegenHp(r, game::RegenMode::kWhenFed, 1) != 0) mask |= WriteBack::kMainFields;
    // The tier byte serves as a done mark: it goes from 0 to 1 at the first turn change, so the
    // bound object's speed word is cleared once and not on every turn.
    if (facts.turnChanged && r[CharaRecord::kTierByte498] == 0) {
        r.Set(CharaRecord::kTierByte498, 1);
        // The bound object's speed word, in the game itself.
        const game::GameAddress bound{r[CharaRecord::kBoundObject]};
        // The address comes out of the record and may not lead to an object, so it must resolve to
        // an object record before anything is written. The write goes straight to the game because
        // the mask speaks only for this monster's own record.
        if (game::ObjRecordIndexAt(bound)) game::WriteGameValueWhereDiffers(bound + CharaRecord::kSpeeds[1], 0);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

// A monster of families 17 to 71 copies the hero when its routine is 2091; on any other routine
// its counter is switched off at a turn change.
WriteBackMask CopyOrCalm(game::ObjView r, const MonsterFacts& facts) {
    if (!game::IsSpecies17To71(r)) return 0;
    if (r[CharaRecord::kRoutineWord466] == kCopyRoutine) return HeroCopy(r, facts);
    if (!facts.turnChanged || r[CharaRecord::kKiguniCounter] == kCounterOff) return 0;
    r.Set(CharaRecord::kKiguniCounter, kCounterOff);
    return WriteBack::kMainFields;
}

// --- The beaten monsters of families 76 to 132 fall, most leaving their Ereki box.

constexpr std::uint16_t kFallenAt = 2;
constexpr std::uint16_t kFallenState404 = 0x1005;
constexpr std::uint16_t kBoxlessFamilies[] = {107, 108, 117};

// Needs status 432 at 2 or more and HP other than 0. It sets HP to 0 itself, so the next call
// stops at the first test and the fall is not repeated. The boxless families skip the item but
// fall in the same way.
WriteBackMask ErekiFall(game::ObjView r, const MonsterFacts& facts) {
    if (!game::IsEnemyMonsterKind(r) || r[kStatus432] < kFallenAt || r[CharaRecord::kHp] == 0) return 0;
    if (std::ranges::find(kBoxlessFamilies, facts.family) == std::end(kBoxlessFamilies)) {
        // A nonzero tier byte wins over the level: byte 2 on a level 3 monster looks up the box of
        // level 2. A box kind of 0 means there is none, and the held item stays as it is.
        const std::uint8_t boxLevel = r[CharaRecord::kTierByte498];
        const std::uint16_t level = boxLevel != 0 ? boxLevel : facts.level;
        const std::int16_t box = game::ErekiBoxKindOfFamilyLevel(game::Monster(facts.family, level));
        if (box != 0) game::SetCharaHeldItemKind(static_cast<std::uint16_t>(box), 1, 0, 0, r);
    }
    r.Set(CharaRecord::kHp, 0);
    r.Set(kStatus404, kFallenState404);
    r.Set(CharaRecord::kMissCounter, kCounterOff);
    return WriteBack::kMainFields;
}

// Both 0 and 0xFFFF count as not running. Any other value, 1 or 10 alike, goes straight to 0xFFFF
// without counting down.
WriteBackMask EndParalysis(game::ObjView r) {
    const std::uint16_t counter = r[CharaRecord::kParalysisCounter];
    if (counter == 0 || counter == kCounterOff) return 0;
    r.Set(CharaRecord::kParalysisCounter, kCounterOff);
    return WriteBack::kMainFields;
}

}  // namespace
}  // namespace kobamidani_monsters

// The name test keeps FirstVisit to unmarked monsters; the other rules run on every call and hold
// their own conditions. ErekiFall comes after the rules that hand out items, so its box has the
// last word on what the monster holds. All masks are joined into one result.
VeyraHackKobamidani::Mask VeyraHackKobamidani::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace kobamidani_monsters;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const MonsterFacts facts{.family = obj[CharaRecord::kSpecies],
                             .level = obj[CharaRecord::kLevel],
                             .currentFloor = snapshot.currentFloor,
                             .turnChanged = snapshot.floorTurns != snapshot.previousFloorTurns};
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) mask |= FirstVisit(obj, ext, facts);
    mask |= EveryTick(obj, ext, facts);
    mask |= CopyOrCalm(obj, facts);
    mask |= ErekiFall(obj, facts);
    return mask | EndParalysis(obj);
}

}  // namespace hacks
