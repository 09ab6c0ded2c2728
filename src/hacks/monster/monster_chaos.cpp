/*
 * Gives monsters of the families 76 to 132 mixed names and borrowed behaviour. Init fills the name
 * table and registers two custom staffs, Cds1MonsterStatus stores each recipe's status under its
 * type, and the item pop table puts the staffs in place of four grasses. During play
 * ObjConvertMonster reads the name table for two purposes: to name an unmarked record and, when
 * the turn counter has changed, to draw one of two types whose routine the record takes over.
 * SetNameTable must have run before that, since lookups in an empty table find nothing.
 */
#include "hacks/monster/monster_chaos.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "game/data/dungeon_data.h"
#include "game/patches/work_area_routines.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/pop_data_bodies.h"
#include "items/original_item_staff.h"

namespace hacks {

namespace monster_chaos {

namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;

// --- The name table.
struct NameRow {
    std::uint16_t family;
    std::uint16_t level;
    std::string_view name;
    // Either both types are given or neither. ObjConvertMonster tests only monsterA, so 0 there
    // means the monster does not switch, while a row with monsterA alone would draw type 0 half
    // the time.
    std::uint16_t monsterA = 0;
    std::uint16_t monsterB = 0;
};

// Families whose one name stands for every level, kept under level 0.
constexpr bool NamedForEveryLevel(std::uint16_t family) { return family == 91 || family == 94 || family == 95; }

constexpr NameRow kNameRows[] = {
    {78, 2, "めまわしゲイズ"},
    {78, 3, "ゲイズもとじめ", 177, 208},
    {79, 2, "メンベルス親方", 179, 207},
    {80, 2, "ミノタウロス戦車"},
    {80, 3, "メガメガタウロス"},
    {82, 2, "シャーガドラゴン"},
    {82, 3, "ウホーンアーク", 189, 267},
    {84, 2, "荒馬パコレプ"},
    {84, 3, "パコレプトーベン"},
    {87, 1, "オヤジ戦車ロン", 198, 289},
    {87, 2, "ジェット戦車"},
    {88, 2, "カエルマムル"},
    {88, 3, "ファントムマムル"},
    {89, 2, "光線マムル"},
    {90, 2, "ゲドロへんげ", 206, 237},
    {90, 3, "エーテル親方"},
    {90, 4, "おどるもとじめ"},
    {91, 0, "ぬすっンドゥバ"},
    {92, 2, "ウッホデビル"},
    {92, 3, "反射ミラージュ"},
    {92, 4, "反撃アストラル"},
    {93, 2, "ジャガーめまわし"},
    {93, 3, "パコねむり大根"},
    {95, 0, "分裂キグニ族"},
    {96, 2, "分裂はんにゃ武者"},
    {96, 3, "ケンゴウ将軍"},
    {98, 3, "ファントムスルー"},
    {99, 2, "光線ノロージョ", 227, 350},
    {99, 3, "反射の母"},
    {100, 2, "おどる隊長アリ"},
    {100, 3, "くのいち将軍アリ"},
    {101, 3, "メガポリゴン", 234, 182},
    {101, 4, "パオパポリゴン", 235, 261},
    {102, 2, "ノローゲドロ", 237, 227},
    {102, 3, "とげオドロ"},
    {102, 4, "カエルドドロ"},
    {103, 2, "ケンゴウチンタラ"},
    {103, 3, "チョーチンタラ"},
    {104, 2, "くのいち天狗"},
    {104, 3, "ウホホ天狗"},
    {105, 3, "エーテルキライ"},
    {106, 2, "デブイノシシ"},
    {106, 3, "天狗ソニック"},
    {108, 2, "エーテルザムライ"},
    {108, 4, "乱れ馬王ロン", 258, 291},
    {109, 2, "ファントムパオパ王"},
    {109, 3, "乱れパオパ王ーン"},
    {110, 2, "カンガルー丸"},
    {110, 3, "ワープカンガルー"},
    {111, 2, "ソニックウホホ"},
    {111, 3, "ウホフェニックス"},
    {112, 2, "反射しおいやん"},
    {112, 3, "とげやだん"},
    {112, 4, "うたうかんべん", 271, 235},
    {113, 2, "イアイやだん", 273, 270},
    {113, 3, "おどるシハン"},
    {114, 2, "うたうナシャーガ"},
    {114, 3, "ねむりラシャーガ"},
    {115, 2, "パオパオトト軍曹"},
    {115, 4, "デブオトト元帥"},
    {117, 2, "ノロースカル"},
    {117, 3, "メガガルム"},
    {118, 2, "突風ヘッド"},
    {119, 2, "イェンロン丸", 290, 299},
    {120, 2, "泳ぐジャガー王子"},
    {120, 3, "ジャガール天狗王"},
    {121, 2, "荒馬プルリン"},
    {121, 3, "プルンプリン王子", 297, 294},
    {122, 3, "コドモヨシツネ丸"},
    {123, 2, "怪盗オトト２世"},
    {123, 4, "怪盗ジャガー４世", 304, 294},
    {128, 2, "反射カエル"},
    {128, 3, "反撃カエル"},
    {130, 2, "ハイパー黒ぼうし"},
    {130, 3, "闇ぼうし親方"},
    {131, 3, "メガランス"},
};
static_assert(std::size(kNameRows) == 76);
// Each name fits the name field with the mark after it.
static_assert(std::ranges::all_of(kNameRows, [](const NameRow& row) { return row.name.size() < game::kCharaNameMax; }));

// The families the table names.
constexpr std::uint16_t kFirstChaosFamily = 76;
constexpr std::uint16_t kLastChaosFamily = 132;
// Wider than the rows: a family in this range without a row keeps its own name but still gets the
// mark.
constexpr bool IsChaosFamily(std::uint16_t family) {
    return family >= kFirstChaosFamily && family <= kLastChaosFamily;
}

// Unique as long as the level stays below 256.
constexpr std::int32_t KeyOf(int family, int level) { return family * 256 + level; }

// Types that take the state change of type 0 when first named.
constexpr std::uint32_t kStateChangeTypes[] = {202, 225, 248, 256};
constexpr int kStateChange = 0;

// A switch is drawn with one chance in kSwitchChance of kDrawRange, then
// monsterA below kFirstOfDraw, else monsterB.
constexpr std::uint32_t kDrawRange = 256;
// Draws run from 0 to 255, so 32 of 256 gives a switch one time in eight.
constexpr std::uint32_t kSwitchChance = 32;
// A second draw splits those evenly, 0 to 127 for monsterA and 128 to 255 for monsterB, so each
// comes up one time in sixteen.
constexpr std::uint32_t kFirstOfDraw = 128;

// The gazer takes its own routines beside the hero, the radish's elsewhere.
constexpr std::uint32_t kGazerType = 176;
// The gazer's own type number: applying it beside the hero undoes an earlier change to
// kGazerElsewhere.
constexpr int kGazerBesideHero = 176;
constexpr int kGazerElsewhere = 215;
constexpr int kBesideDistance = 1;
constexpr CharaChangeMode kGazerModes[] = {CharaChangeMode::kRoutine466, CharaChangeMode::kRoutines468To472,
                                           CharaChangeMode::kRoutine476From16};

// --- The status recipes.
constexpr hack::Borrow Routine0(std::uint16_t source) { return {&MonsterStatusAll::CopyRoutine0From, source}; }
constexpr hack::Borrow Routine2(std::uint16_t source) { return {&MonsterStatusAll::CopyRoutine2From, source}; }
constexpr hack::Borrow Routine4(std::uint16_t source) { return {&MonsterStatusAll::CopyRoutine4From, source}; }
constexpr hack::Borrow Routine8(std::uint16_t source) { return {&MonsterStatusAll::CopyRoutine8From, source}; }
constexpr hack::Borrow Routines8To12(std::uint16_t source) {
    return {&MonsterStatusAll::CopyRoutines8To12From, source};
}
constexpr hack::Borrow Routine14(std::uint16_t source) { return {&MonsterStatusAll::CopyRoutine14From, source}; }
// Recipes 182, 239, 250, 276, 277 and 296 name their own type here and then take routine 16 from
// another, so the monster keeps its former routine 16 in slot 14.
constexpr hack::Borrow Routine16To14(std::uint16_t source) {
    return {&MonsterStatusAll::CopyRoutine16To14From, source};
}
constexpr hack::Borrow Routine16(std::uint16_t source) { return {&MonsterStatusAll::CopyRoutine16From, source}; }
// Sets the whole byte, so pristine bits missing from the value are cleared.
constexpr AttributeByte Attributes28(std::uint8_t value) { return {Rec::kByte28, value}; }
constexpr AttributeByte Attributes29(std::uint8_t value) { return {Rec::kByte29, value}; }
// Still loaded and stored by StoreStatusRecipes, so the type is given its pristine status rather
// than being passed over.
constexpr StatusRecipe Unchanged(std::uint16_t type) { return {type, {}}; }

// Steps run from left to right on the pristine status. Type 182, for instance, takes routines 2
// and 8 to 12 from type 259, puts its own routine 16 in slot 14 and ends with routine 16 of type
// 197.
constexpr StatusRecipe kStatusRecipes[] = {
    Unchanged(172),
    Unchanged(173),
    Unchanged(176),
    Unchanged(180),
    {182, {Routine2(259), Routines8To12(259), Routine16To14(182), Routine16(197)}},
    {183, {Routine8(291)}},
    Unchanged(185),
    Unchanged(186),
    {188, {Routine16To14(276)}},
    {194, {Routines8To12(256), Routine16(256)}},
    {195, {Routines8To12(180), Routine16(180)}},
    Unchanged(197),
    {199, {Routine2(290), Routines8To12(290), Routine16To14(250)}},
    {201, {Routine2(316), Routines8To12(316), Routine16(316)}},
    {202, {hack::StatusValues{5, 50, 99, 4, 500}}},
    {204, {Routines8To12(258), Routine16(350)}},
    {207, {Attributes29(2)}},
    {208, {Routine2(234)}},
    {209, {Routine2(190), Routines8To12(190), Routine16(190)}},
    {211, {Routines8To12(266), Routine16(266)}},
    {212, {Attributes29(4)}},
    {213, {Routine4(326)}},
    {215, {Routine16To14(293)}},
    {216, {Routine2(194), Attributes28(0xC1), Attributes29(0x80)}},
    Unchanged(217),
    {218, {Routine4(191)}},
    {220, {Routine4(191)}},
    {221, {Routines8To12(274), Routine16(274)}},
    {225, {hack::StatusValues{110, 36, 10, 4, 500}}},
    {228, {Attributes29(6)}},
    {230, {Routine2(234)}},
    {231, {Routine2(311), Routines8To12(311), Routine16(311)}},
    Unchanged(233),
    {238, {Routine14(328), Routine4(323)}},
    {239, {Routine2(314), Routines8To12(314), Routine16To14(239), Routine16(314)}},
    {241, {Routine2(273), Routines8To12(273), Routine16(273)}},
    {242, {Routine2(248), Routines8To12(248), Routine16(248), Routine4(248)}},
    {244, {Routine2(311), Routines8To12(311), Routine16(311)}},
    {245, {Routine2(267), Routines8To12(267), Routine16(267)}},
    {247, {Routines8To12(282), Routine16(282)}},
    {250, {Routine2(185), Routines8To12(185), Routine16To14(250), Routine16(185)}},
    {251, {Routine0(244)}},
    {260, {hack::StatusValues{108, 32, 5, 4, 155}, Routine2(211)}},
    {261, {hack::StatusValues{130, 48, 18, 4, 3500}}},
    {263, {Routine16To14(299)}},
    {264, {Routine4(222)}},
    {266, {Routine16To14(251)}},
    {267, {Routine2(282), Routines8To12(282), Routine16(282)}},
    {269, {Attributes29(6)}},
    {270, {Routine14(328), Routine4(323)}},
    {274, {Routine2(234)}},
    {276, {Routine2(268), Routines8To12(268), Routine16To14(276), Routine16(235)}},
    {277, {Routine2(216), Routines8To12(216), Routine16To14(277), Routine16(216)}},
    {279, {Routine2(260), Routines8To12(260), Routine14(200), Routine16(260)}},
    {281, {Routine2(186), Routines8To12(186), Routine16(186)}},
    {284, {Routine2(268), Routines8To12(268), Routine16(227)}},
    {285, {Routine2(268), Routines8To12(268), Routine16(183)}},
    {287, {Routine16To14(329)}},
    {293, {Attributes29(1)}},
    {294, {Routine0(244)}},
    {296, {Routine2(256), Routines8To12(256), Routine16To14(296), Routine16(256)}},
    {297, {Routine2(294), Routines8To12(294)}},
    {300, {Routine2(197)}},
    {302, {Attributes29(1)}},
    {315, {Attributes29(6)}},
    {316, {Routine4(326)}},
    {321, {Routine2(268), Routines8To12(268), Routine16(177)}},
    {322, {Routine2(268), Routines8To12(268), Routine16(207)}},
    Unchanged(324),
    {325, {Routine16To14(183)}},
};
static_assert(std::size(kStatusRecipes) == 70);

void ApplyStep(MonsterStatusAll& status, const StatusStep& step) {
    // std::visit needs an overload for every alternative of StatusStep, so a new kind of step does
    // not compile until it is handled here.
    struct Applier {
        MonsterStatusAll& status;
        void operator()(std::monostate) const {}
        void operator()(const hack::Borrow& borrow) const { (status.*borrow.copy)(Monster(borrow.sourceType)); }
        void operator()(const hack::StatusValues& v) const {
            status.SetStatus(v.maxHp, v.attack, v.defence, v.speed, v.exp);
        }
        void operator()(const AttributeByte& attribute) const { status.Status().Set(attribute.byte, attribute.value); }
    };
    std::visit(Applier{status}, step);
}

// --- Items.
constexpr std::uint16_t kYarisugoStaff = 378;
constexpr std::uint16_t kTakatobiStaff = 382;
constexpr std::uint32_t kChargeChoices = 4;
// The draw of 0 to 3 is added to this, giving 3 to 6 charges.
constexpr std::int32_t kFewestCharges = 3;

constexpr ItemPopRow kStaffsForGrasses[] = {
    {ItemPopEdit::kChangeType, 170, kYarisugoStaff},  // 超不幸の種
    {ItemPopEdit::kChangeType, 178, kYarisugoStaff},  // 雑草
    {ItemPopEdit::kChangeType, 179, kTakatobiStaff},  // キグニ族の種
    {ItemPopEdit::kChangeType, 182, kYarisugoStaff},  // 物忘れの草
};

// The wooden and the iron arrow.
constexpr int kArrowKinds[] = {129, 130};

// The dungeon's parameter bytes, whole or not at all, and the one cleared.
constexpr std::size_t kParameterByteCount = 30;
constexpr std::size_t kClearedParameterByte = 25;

}  // namespace

void StoreStatusRecipes(hack::VeyraHack& hack, std::span<const StatusRecipe> recipes) {
    MonsterStatusAll status;
    for (const StatusRecipe& recipe : recipes) {
        const Monster key(recipe.type);
        // A fresh pristine load for each recipe keeps the steps of the previous type from leaking
        // in, and lets a second run build the same status as the first.
        status.Load(key, game::DataSource::kPristine);
        for (const StatusStep& step : recipe.steps) ApplyStep(status, step);
        hack.ChangeMonsterStatusAll(key, status);
    }
}

}  // namespace monster_chaos

int VeyraHackMonsterChaos::Init() {
    using namespace monster_chaos;
    SetNameTable();
    // ObjConvertItem and kStaffsForGrasses use the same two kind numbers, so the staffs that
    // replace the grasses are the ones registered here, from floor 1 to the last.
    AddOriginalItem(std::make_unique<items::OriginalItemStaffYarisugo>(), kYarisugoStaff, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemStaffTakatobi>(), kTakatobiStaff, 1, hack::kToLastFloor);
    return 0;
}

void VeyraHackMonsterChaos::SetNameTable() {
    using namespace monster_chaos;
    // Needed because try_emplace keeps what is already there: without it a second Init would leave
    // old entries in place.
    chaosMonsters.clear();
    for (const NameRow& row : kNameRows) {
        SetNameTableEntry(row.family, row.level, std::string(row.name), row.monsterA, row.monsterB);
    }
}

void VeyraHackMonsterChaos::SetNameTableEntry(int family, int level, const std::string& name, int monsterA,
                                              int monsterB) {
    using namespace monster_chaos;
    // The first entry for a key wins; a later one with the same family and level is dropped
    // silently.
    chaosMonsters.try_emplace(KeyOf(family, level), NameEntry{name, monsterA, monsterB});
}

const VeyraHackMonsterChaos::NameEntry* VeyraHackMonsterChaos::FindEntry(std::int32_t key) const {
    using namespace monster_chaos;
    const auto found = chaosMonsters.find(key);
    // The pointer leads into the table and holds only until SetNameTable clears it; callers must
    // expect null for a family and level without a row.
    return found == chaosMonsters.end() ? nullptr : &found->second;
}

hack::VeyraHack::Mask VeyraHackMonsterChaos::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace monster_chaos;
    // Charges are drawn only when the item is new or has changed; otherwise every pass would
    // refill a used staff.
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (kind == kYarisugoStaff || kind == kTakatobiStaff) {
        game::SetItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(kChargeChoices)) + kFewestCharges);
    }
    return game::WriteBack::kWholeRecord;
}

// Two triggers work side by side: a record whose name has no mark is set up, and a chaos family's
// record may change routines when the turn counter has moved. Both can apply in one call, and
// their write-back flags are joined in mask.
hack::VeyraHack::Mask VeyraHackMonsterChaos::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) {
    using namespace monster_chaos;
    const std::uint16_t family = obj[CharaRecord::kSpecies];
    const std::uint16_t level = obj[CharaRecord::kLevel];
    const bool unmarked = game::IsCharaNameUnmarked(obj);
    const bool switching = hack::TurnCounterChanged() && IsChaosFamily(family);
    if (!unmarked && !switching) return 0;
    const std::uint32_t type = game::MonsterIdOfFamilyLevel(family, level);
    Mask mask = 0;
    if (unmarked) {
        if (std::ranges::find(kStateChangeTypes, type) != std::end(kStateChangeTypes)) {
            mask = game::ChangeCharaStateByType(kStateChange, obj, ext);
        }
        if (IsChaosFamily(family)) {
            // A level 3 monster of family 95 is looked up as 95 * 256 + 0 = 24320, the key of its
            // one shared row.
            const NameEntry* entry = FindEntry(KeyOf(family, NamedForEveryLevel(family) ? 0 : level));
            if (entry != nullptr && !entry->name.empty()) game::SetCharaName(obj, entry->name);
            // Runs with or without an entry. A record left unmarked would go through this whole
            // block again on the next call.
            mask |= game::AppendCharaNameText(obj, "", true);
        }
    }
    if (!switching) return mask;
    // Looked up by the real level this time; the level 0 rows carry no types to switch to, so
    // missing them costs nothing.
    const NameEntry* entry = FindEntry(KeyOf(family, level));
    // The entry is tested first, so no random number is spent on monsters that cannot switch.
    if (entry != nullptr && entry->monsterA != 0 && game::GetRandomBelow(kDrawRange) < kSwitchChance) {
        // A separate draw. For family 78 level 3, a first draw of 20 is below 32 and switches, and
        // a second of 200 is not below 128, so type 208 is taken.
        const int source = game::GetRandomBelow(kDrawRange) < kFirstOfDraw ? entry->monsterA : entry->monsterB;
        game::ApplyMonsterToChara(obj, source, CharaChangeMode::kRoutine476From16);
        mask |= game::WriteBack::kMainFields;
    }
    if (type == kGazerType) {
        const bool beside = hack::IsNearHero(obj[CharaRecord::kX], obj[CharaRecord::kY], kBesideDistance);
        // Applied on each turn change without a draw, so the gazer's routines follow it as it
        // comes beside the hero or moves away.
        for (const CharaChangeMode mode : kGazerModes) {
            game::ApplyMonsterToChara(obj, beside ? kGazerBesideHero : kGazerElsewhere, mode);
        }
        mask |= game::WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackMonsterChaos::Cds1Item() {
    using namespace monster_chaos;
    std::vector<std::uint8_t> bytes = game::DungeonParameterBytes();
    // Any other length leaves the dungeon's bytes untouched; with fewer than 26 the index below
    // would run past the end.
    if (bytes.size() == kParameterByteCount) {
        bytes[kClearedParameterByte] = 0;
        game::WriteDungeonStateBytes158E(Data::Array<std::uint8_t>(bytes));
    }
    // Outside the size check, so the arrows are handled even when the parameter bytes are not.
    for (const int kind : kArrowKinds) game::SetItemDataWords22And23(kind);
}

void VeyraHackMonsterChaos::Cds1MonsterStatus() {
    monster_chaos::StoreStatusRecipes(*this, monster_chaos::kStatusRecipes);
}

void VeyraHackMonsterChaos::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, monster_chaos::kStaffsForGrasses);
}

}  // namespace hacks
