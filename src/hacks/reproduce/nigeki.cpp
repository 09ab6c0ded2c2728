// Nigeki: the hero and the ordinary monsters at maximum HP 2 and attack 0,
// thrown items in tens, some seals taken off arms, the floor-start patches,
// the monster statuses and the item and monster tables.

#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/chara_record.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/reproduce/nigeki.h"

namespace hacks {

namespace nigeki {
namespace {

using game::CharaRecord;
using game::DataOffset;
using game::MonsterStatusRecord;
using game::WriteBack;

// Shared by the hero's hook, the monster hook and the status table, so a live record and the table
// its monster comes from carry the same numbers.
constexpr std::uint16_t kNigekiMaxHp = 2;
constexpr std::uint16_t kNigekiAttack = 0;

// Thrown-item numbers from 2 to 15 become 10.
constexpr std::int32_t kNigekiThrownLow = 2;
// Both bounds are inclusive in ObjConvertItem: 2 and 15 are rewritten, 1 and 16 are left as they
// are.
constexpr std::int32_t kNigekiThrownHigh = 15;
constexpr std::int32_t kNigekiThrownNumber = 10;
constexpr std::uint16_t kNigekiWeaponSeal = 37;
// A shield loses the first of these it holds, one per pass.
constexpr std::uint16_t kNigekiShieldSeals[] = {83, 82};
constexpr int kNigekiSealSlots = 16;

// Compared with the record's kSpecies word, both ends included. Only the HP and attack part of
// ObjConvertMonster is limited to this range.
constexpr std::uint16_t kNigekiFirstFamily = 73;
constexpr std::uint16_t kNigekiLastFamily = 132;

// ---- Floor-start patches.

constexpr game::FixedBytesSite kNigekiVeyraBytes[] = {{DataOffset{0x731F}, {0x1E, 0x00, 0x01}}};
constexpr game::NopRange kNigekiBlankedChr[] = {{DataOffset{0x2BFAA}, 10}};
constexpr int kNigekiGameSeqC72D4 = 2;
constexpr game::FixedBytesSite kNigekiTrapBytes[] = {{DataOffset{0x8B666}, {1}}, {DataOffset{0x8B66B}, {1}}};

// Stands for a word that has no value of its own in the two rows below.
constexpr std::uint16_t kNigekiKeep = game::kKeepRowWord;
// Position matters: counted from 0, only entries 3 and 4 carry a value, which is 0. The other
// thirteen are the keep word.
constexpr std::array<std::uint16_t, 15> kNigekiSection1Weights{kNigekiKeep, kNigekiKeep, kNigekiKeep, 0, 0,
                                                               kNigekiKeep, kNigekiKeep, kNigekiKeep, kNigekiKeep,
                                                               kNigekiKeep, kNigekiKeep, kNigekiKeep, kNigekiKeep,
                                                               kNigekiKeep, kNigekiKeep};
// Only entry 8, counted from 0, is set to 0; the other twelve are the keep word.
constexpr std::array<std::uint16_t, 13> kNigekiSection5Row{kNigekiKeep, kNigekiKeep, kNigekiKeep, kNigekiKeep,
                                                           kNigekiKeep, kNigekiKeep, kNigekiKeep, kNigekiKeep,
                                                           0,           kNigekiKeep, kNigekiKeep, kNigekiKeep,
                                                           kNigekiKeep};

constexpr int kNigekiChrStaffKind = 376;
constexpr int kNigekiChr26199 = 1;

// ---- Monster statuses.

// Every id of 166-328 but those set on their own below and the ones that
// keep their status (210-213, 305-313).
constexpr auto kNigekiStatusIds = [] {
    // The length is worked out by hand: 166-328 is 163 ids, and the test below leaves out 1 + 4 +
    // 2 + 3 + 3 + 9 = 22 of them, which gives 141.
    std::array<std::uint16_t, 141> ids{};
    std::size_t n = 0;
    for (std::uint16_t id = 166; id <= 328; ++id) {
        const bool own = id == 199 || (id >= 210 && id <= 213) || id == 257 || id == 258 ||
                         (id >= 275 && id <= 277) || (id >= 298 && id <= 300) || (id >= 305 && id <= 313);
        if (!own) ids[n++] = id;
    }
    // Reaching the throw during constant evaluation is a compile error, so a range changed above
    // without the array length stops the build instead of leaving zero ids at the end.
    return n == ids.size() ? ids : throw "the id list has another length";
}();

// Holds just what differs between these types; maximum HP, attack and speed are the same for all
// of them and are filled in by Cds1MonsterStatus.
struct NigekiOwnStatus {
    int type;
    std::uint16_t defence;
    std::uint16_t exp;
};
constexpr NigekiOwnStatus kNigekiOwnStatuses[] = {{199, 11, 800}, {257, 15, 165}, {258, 12, 3100}};
constexpr std::uint16_t kNigekiOwnSpeed = 2;

// Types that take routine words of type 200 over their own.
constexpr int kNigekiRoutineSource = 200;
// One group of types that share the same words to copy. The span only views the shared word list,
// so that list has to outlive the group.
struct NigekiRoutineTakers {
    std::array<int, 3> types;
    std::span<const game::RoutineCopy> words;
    bool setByte29;
};
constexpr std::uint8_t kNigekiByte29 = 8;
const NigekiRoutineTakers kNigekiRoutineTakers[] = {
    {{298, 299, 300}, std::span(kRoutineWords2And8To16).first(4), false},
    {{275, 276, 277}, std::span(kRoutineWords2And8To16).last(2), true},
};

// Leaves everything but maximum HP and the two attack words as loaded. Both attack words are
// needed, since a monster's second attack is stored apart from its first.
void HoldNigekiValues(game::MonsterStatusAll& status) {
    status.Status().Set(MonsterStatusRecord::kMaxHp, kNigekiMaxHp);
    status.Status().Set(MonsterStatusRecord::kAttack, kNigekiAttack);
    status.Status().Set(MonsterStatusRecord::kAttack2, kNigekiAttack);
}

// ---- Tables.

using item_pop_rows::ChangeKind;
using item_pop_rows::Remove;
constexpr int kAll = kAllItemTables;
constexpr ItemPopRow kNigekiItemRows[] = {
    Remove(kAll, 36),          Remove(kAll, 51),          Remove(kAll, 72),          ChangeKind(kAll, 54, 71),
    ChangeKind(kAll, 105, 89), ChangeKind(kAll, 99, 106), ChangeKind(kAll, 96, 101), ChangeKind(kAll, 163, 161),
    ChangeKind(kAll, 223, 212), ChangeKind(kAll, 203, 325), ChangeKind(kAll, 204, 328), Remove(kAll, 129),
    Remove(kAll, 130),         Remove(kAll, 131),         Remove(kAll, 132),         Remove(kAll, 133),
};
// Family 92, levels 1-4.
constexpr int kNigekiRemovedMonsters[] = {210, 211, 212, 213};

// Fixes the slot count for both kinds of arms; the result tells ObjConvertItem whether the record
// changed.
bool RemoveNigekiSeal(game::ObjView item, std::uint16_t seal) { return game::RemoveSeal(item, seal, kNigekiSealSlots); }

}  // namespace
}  // namespace nigeki

VeyraHackNigeki::Mask VeyraHackNigeki::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using namespace nigeki;
    // A record already at 2 asks for no write. The test is for equality, so a maximum below 2 is
    // raised as well as a higher one lowered; current HP is not touched here.
    if (obj[CharaRecord::kMaxHp] == kNigekiMaxHp) return 0;
    obj.Set(CharaRecord::kMaxHp, kNigekiMaxHp);
    return WriteBack::kCharaBlock;
}

VeyraHackNigeki::Mask VeyraHackNigeki::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    using namespace nigeki;
    // Thrown items leave the function inside this block, so the seal rules below never see them.
    if (game::IsTouteki(obj)) {
        const std::int32_t number = game::GetItemNumber(obj);
        if (number < kNigekiThrownLow || number > kNigekiThrownHigh) return 0;
        game::SetItemNumber(obj, kNigekiThrownNumber);
        return WriteBack::kWholeRecord;
    }
    bool removed = false;
    if (game::IsWeapon(obj)) {
        removed = RemoveNigekiSeal(obj, kNigekiWeaponSeal);
    } else if (game::IsShield(obj)) {
        for (const std::uint16_t seal : kNigekiShieldSeals) {
            // The assignment inside the condition keeps the result for the test after the loop. A
            // shield holding both 83 and 82 loses 83 now and 82 on the next pass, when 83 is no
            // longer found.
            if ((removed = RemoveNigekiSeal(obj, seal))) break;
        }
    }
    if (!removed) return 0;
    // Runs only after a removal, so untouched arms return before it and are not written back.
    game::NormaliseSeals(obj);
    return WriteBack::kWholeRecord;
}

VeyraHackNigeki::Mask VeyraHackNigeki::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace nigeki;
    constexpr std::uint8_t kSeenBit = 0x01;
    Mask mask = 0;
    // Applies to monsters of every family, which is why it stands before the range test; the bit
    // is added without disturbing the other bits of the byte.
    if ((obj[CharaRecord::kFlagByte103] & kSeenBit) == 0) {
        obj.Set(CharaRecord::kFlagByte103, static_cast<std::uint8_t>(obj[CharaRecord::kFlagByte103] | kSeenBit));
        mask = WriteBack::kCharaBlock;
    }
    const std::uint16_t family = obj[game::ObjRecord::kSpecies];
    // Returns the mask rather than 0, because the flag byte may have just changed and still has to
    // be written.
    if (family < kNigekiFirstFamily || family > kNigekiLastFamily) return mask;
    // Current HP goes down together with the maximum so that it cannot stay above it: 40 of 55
    // becomes 2 of 2. A maximum of 1 or 2 is left alone.
    if (obj[CharaRecord::kMaxHp] > kNigekiMaxHp) {
        obj.Set(CharaRecord::kHp, kNigekiMaxHp);
        obj.Set(CharaRecord::kMaxHp, kNigekiMaxHp);
        mask |= WriteBack::kMainFields;
    }
    // One test decides for both attack words, and a record whose strength is already 0 adds
    // nothing to the mask.
    if (obj[CharaRecord::kStrength] != kNigekiAttack) {
        obj.Set(CharaRecord::kStrength, kNigekiAttack);
        obj.Set(CharaRecord::kAttack2, kNigekiAttack);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

void VeyraHackNigeki::Cds1Veyra() {
    using namespace nigeki;
    game::ApplySwitch(kNigekiVeyraBytes, game::Switch::kOn);
    game::ApplyFill(kNigekiBlankedChr, game::Switch::kOn);
    game::PatchGameSeqC72D4(kNigekiGameSeqC72D4);
}

void VeyraHackNigeki::Cds1Trap() { game::ApplySwitch(nigeki::kNigekiTrapBytes, game::Switch::kOn); }

void VeyraHackNigeki::Cds1Map() {
    game::SetSection1WeightRows(nigeki::kNigekiSection1Weights);
    game::FillSection5Rows(nigeki::kNigekiSection5Row);
}

// Each of the three loops starts from pristine data, and their id sets do not overlap, so every
// type is stored once and no loop builds on another's result.
void VeyraHackNigeki::Cds1MonsterStatus() {
    using namespace nigeki;
    for (const std::uint16_t id : kNigekiStatusIds) {
        const game::Monster key(int{id});
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        HoldNigekiValues(status);
        monsterStatus.Put(key, status);
    }
    for (const NigekiOwnStatus& own : kNigekiOwnStatuses) {
        const game::Monster key(own.type);
        game::MonsterStatusAll status(key, game::DataSource::kPristine);
        // For type 199 this gives maximum HP 2, attack 0, defence 11, speed 2 and experience 800.
        // The second attack is not among the arguments and is set on the next line.
        status.SetStatus(kNigekiMaxHp, kNigekiAttack, own.defence, kNigekiOwnSpeed, own.exp);
        status.Status().Set(MonsterStatusRecord::kAttack2, kNigekiAttack);
        ChangeMonsterStatusAll(key, status);
    }
    const game::Monster source(kNigekiRoutineSource);
    for (const NigekiRoutineTakers& takers : kNigekiRoutineTakers) {
        for (const int type : takers.types) {
            const game::Monster key(type);
            game::MonsterStatusAll status(key, game::DataSource::kPristine);
            HoldNigekiValues(status);
            // Type 200 is itself in kNigekiStatusIds, but the first loop alters only its HP and
            // attack words, not its routine words.
            status.CopyRoutinesFrom(source, takers.words);
            // Only types 275-277 get this byte; 298-300 keep the one they were loaded with.
            if (takers.setByte29) status.Status().Set(MonsterStatusRecord::kByte29, kNigekiByte29);
            monsterStatus.Put(key, status);
        }
    }
}

void VeyraHackNigeki::Cds1MonsterAttack() {
    using namespace nigeki;
    // The same kind is given for all three arguments, so they do not differ from each other.
    game::PatchChr27A9E(kNigekiChrStaffKind, kNigekiChrStaffKind, kNigekiChrStaffKind);
    game::PatchChr26199(kNigekiChr26199, kNigekiChr26199, kNigekiChr26199);
}

void VeyraHackNigeki::SetMonsterPopControlData() {
    // The default rows have to be in place before the removals, which would otherwise have nothing
    // to work on. The four types are the ones kNigekiStatusIds leaves out as 210-213.
    SetMonsterPopDataDefault(monsterPop);
    for (const int type : nigeki::kNigekiRemovedMonsters) monsterPop.Remove(game::Monster(type));
}

void VeyraHackNigeki::SetItemPopControlData() { SetItemPopDataEdited(itemPop, nigeki::kNigekiItemRows); }

}  // namespace hacks
