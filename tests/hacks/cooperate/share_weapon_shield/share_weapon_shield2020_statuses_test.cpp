// The ShareWeaponShield2020 pair's monster statuses as the game's status
// table holds them after a floor start through the driver.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_weapon.h"
#include "support/counted_prompts.h"
#include "support/monster_hacks.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace {

using Rec = game::MonsterStatusRecord;
using sim::ExpectedStatus;
using Weapon = hacks::VeyraHackShareWeaponShield2020Weapon;
using Shield = hacks::VeyraHackShareWeaponShield2020Shield;

constexpr std::uint8_t kUraHakuja = 16;

class ShareWeaponShield2020StatusTest : public sim::MonsterHackTest {
protected:
    ShareWeaponShield2020StatusTest() : MonsterHackTest(kUraHakuja, 5) {}

    // `Hack` selected, then its floor start on floor number `floor`, the
    // current floor `current` (the same unless given).
    template <typename Hack>
    void StartOn(std::uint16_t floor, int current = -1) {
        SelectIn<Hack>(sim::DeepDungeonSpec(kUraHakuja), floor);
        Dungeon().Enter(floor);
        if (current >= 0) {
            Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::DungeonStateRecord::kCurrentFloor,
                      current);
        }
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // The 52 bytes, each differing one reported by its offset.
    void ExpectStatus(const game::Monster& key, const ExpectedStatus& expected) {
        const game::MonsterStatusBuffer got = sim::StatusRecordInGame(game, key);
        for (std::size_t at = 0; at < got.size(); ++at) {
            EXPECT_EQ(int{got[at]}, int{expected.record[at]}) << "monster " << key.kind << "/" << key.level << ", +"
                                                              << at;
        }
    }
    void ExpectStatus(int monster, const ExpectedStatus& expected) { ExpectStatus(game::Monster(monster), expected); }
    // The game's bytes at a status-table offset are the pristine resource's.
    void ExpectPristineBytes(std::int32_t offset, std::uint32_t size) {
        const std::uint32_t at = game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(offset);
        EXPECT_EQ(Mem().Bytes(Block() + at, size), Pristine(at, size)) << "table +" << offset;
    }

    // The network question answered Yes.
    sim::CountedPrompts prompts;

    static std::uint16_t PristineWord(int monster, game::StatusWord word) {
        return sim::PristineStatus(game::Monster(monster)).Status()[word];
    }
    // Bytes +44, +46 and +47 at 255.
    static ExpectedStatus Deep(ExpectedStatus e) {
        return e.B(Rec::kSleep, 255).B(Rec::kWake46, 255).B(Rec::kWake47, 255);
    }
    // Routine +4 of マムル, the gitan words and the deep bytes.
    static ExpectedStatus Guarded(ExpectedStatus e) {
        return Deep(e.From({Rec::kRoutine4}, 200).W(Rec::kRoutines[10], 2358).W(Rec::kRoutines[11], 2360));
    }
    // The ninjas' routines from パコレプキン and マムル, no drop item.
    static ExpectedStatus Ninja(ExpectedStatus e) {
        return e.From({Rec::kRoutine14, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 193)
            .W(Rec::kRoutine2, 3419)
            .W(Rec::kDropItem, 0);
    }
};

// One row of each kind on floor 5: the values, second attacks, drop items
// (+48 alone, the drop byte kept), routine words set and copied, bytes.
TEST_F(ShareWeaponShield2020StatusTest, RowsOfEachKind) {
    StartOn<Weapon>(5);
    const std::pair<int, ExpectedStatus> cases[] = {
        {166, ExpectedStatus(166).S(200, 700, 50, 2, 13000)},
        {167, ExpectedStatus(167).S(400, 700, 70, 4, 20000)},
        {195, ExpectedStatus(195).S(90, 231, 20, 3, 4440)},
        {301, ExpectedStatus(301).S(10, 10, 10, 1, 10)},
        {248, ExpectedStatus(248).S(450, 70, 50, 2, 32000)},
        {186, ExpectedStatus(186).S(220, 70, 36, 2, 2150).W(Rec::kAttack2, 100)},
        {196, ExpectedStatus(196).S(20, 3, 5, 2, 14).W(Rec::kAttack2, 8)},
        {255, ExpectedStatus(255).S(40, 16, 12, 2, 42).W(Rec::kAttack2, 16).W(Rec::kDropItem, 131)},
        {258, ExpectedStatus(258).S(200, 240, 60, 2, 16900).W(Rec::kAttack2, 200).From({Rec::kRoutine16}, 310)},
        {206, ExpectedStatus(206).S(20, 8, 10, 2, 25).W(Rec::kDropItem, 164)},
        {264, ExpectedStatus(264).S(105, 37, 15, 2, 800).W(Rec::kDropItem, 184)},
        {286, ExpectedStatus(286).S(75, 32, 8, 2, 200).W(Rec::kDropItem, 23)},
        {251, ExpectedStatus(251).S(175, 60, 35, 2, 4000).From({Rec::kRoutine4}, 238)},
        {285, ExpectedStatus(285).S(100, 150, 110, 2, 7500).W(Rec::kRoutine14, 3411).W(Rec::kRoutine16, 2675)
                  .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 268)},
        {288, ExpectedStatus(288).S(200, 200, 46, 2, 15550).W(Rec::kRoutine14, 2644).W(Rec::kDropItem, 23)},
        {297, ExpectedStatus(297).S(300, 235, 30, 2, 800).W(Rec::kRoutine16, 2838)},
        {328, ExpectedStatus(328).S(160, 100, 70, 2, 11210).W(Rec::kRoutine4, 3452)},
        {305, Ninja(ExpectedStatus(305).S(300, 400, 100, 4, 20000)).From({Rec::kRoutine4}, 200)},
        {307, Ninja(ExpectedStatus(307).S(300, 400, 100, 4, 20000)).From({Rec::kRoutine4}, 200)},
        {311, Ninja(ExpectedStatus(311).S(220, 300, 80, 4, 11000).W(Rec::kRoutine18, 2348))
                  .B(Rec::kWake46, 255)
                  .B(Rec::kWake47, 255)},
        {325, Deep(ExpectedStatus(325).S(160, 333, 40, 2, 11210))},
        {338, Deep(ExpectedStatus(338).S(240, 190, 50, 2, 20000).From({Rec::kRoutine4}, 200))},
        {336, Guarded(ExpectedStatus(336).S(290, 190, 80, 2, 20000))},
        {350, Guarded(ExpectedStatus(350).S(300, 300, 50, 2, 30000).W(Rec::kRoutine16, 2859))},
        {360, Guarded(ExpectedStatus(360).S(240, 200, 67, 4, 25200))},
    };
    for (const auto& [monster, expected] : cases) ExpectStatus(monster, expected);
}

// The speeds the status table cannot tell from 2 (its speed class is 1 for
// 1, 2 and 3) reach the monsters through the per-object pass, on the
// floor's first turn.
TEST_F(ShareWeaponShield2020StatusTest, SpeedsReachTheMonstersThroughThePass) {
    StartOn<Weapon>(5);
    SetTurns(1);
    const std::pair<int, std::uint16_t> cases[] = {{301, 1}, {304, 1}, {195, 3}, {166, 2}};
    for (const auto& [type, speed] : cases) {
        SCOPED_TRACE(type);
        const game::Monster key(type);
        PlaceMonster(key.kind, key.level);
        Pass();
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(Mem().Get(game.Record(kRecord) + game::CharaRecord::kSpeeds[k]), speed) << "speed word " << k;
        }
    }
}

// The floor number's rows switch to their deep values at 87 and at 70; the
// floor number 0 takes the deep ones too.
TEST_F(ShareWeaponShield2020StatusTest, FloorNumberRows) {
    const ExpectedStatus skyShallow = ExpectedStatus(188).S(100, 50, 20, 2, 1200);
    const ExpectedStatus skyDeep = Deep(ExpectedStatus(188).S(300, 350, 70, 2, 29999));
    const ExpectedStatus eagleShallow = ExpectedStatus(245).S(100, 140, 60, 2, 5000).From({Rec::kRoutine4}, 238);
    const ExpectedStatus eagleDeep = ExpectedStatus(245).S(150, 250, 70, 2, 7000).From({Rec::kRoutine4}, 238);
    const ExpectedStatus phoenixShallow = ExpectedStatus(282).S(35, 50, 11, 2, 1500);
    const ExpectedStatus phoenixDeep = ExpectedStatus(282).S(35, 430, 52, 2, 23500);
    const ExpectedStatus frogShallow = ExpectedStatus(316).S(82, 27, 12, 2, 121);
    const ExpectedStatus frogDeep = Deep(ExpectedStatus(316).S(250, 340, 61, 2, 25040));
    struct Case {
        std::uint16_t floor;
        bool dragonsDeep;
        bool phoenixDeep;
    };
    for (const Case c : {Case{1, false, false}, Case{69, false, false}, Case{70, false, true},
                         Case{86, false, true}, Case{87, true, true}, Case{0, true, true}}) {
        SCOPED_TRACE(c.floor);
        StartOn<Weapon>(c.floor);
        ExpectStatus(188, c.dragonsDeep ? skyDeep : skyShallow);
        ExpectStatus(245, c.dragonsDeep ? eagleDeep : eagleShallow);
        ExpectStatus(282, c.phoenixDeep ? phoenixDeep : phoenixShallow);
        ExpectStatus(316, c.phoenixDeep ? frogDeep : frogShallow);
    }
}

// Types outside the table keep their pristine bytes: record and header,
// also beside the table's (190-192, 308-310, 312, 313, 329-335), and the
// level rows of families 94 and 95 (types 217, 218).
TEST_F(ShareWeaponShield2020StatusTest, TypesOutsideTheTableKeepTheirStatus) {
    StartOn<Weapon>(87);
    const std::pair<int, int> untouched[] = {{1, 165},   {190, 192}, {217, 218}, {308, 310}, {312, 313},
                                             {329, 335}, {337, 337}, {339, 341}, {343, 349}, {351, 359},
                                             {361, 505}};
    for (const auto& [first, last] : untouched) {
        for (int type = first; type <= last; ++type) {
            SCOPED_TRACE(type);
            const game::MonsterStatusAll pristine = sim::PristineStatus(game::Monster(type));
            ExpectPristineBytes(pristine.entryOffset, game::MonsterHeaderLayout::kSize);
            // Families without level records have no record.
            if (pristine.levelRecordOffset != 0) {
                ExpectPristineBytes(pristine.levelRecordOffset, game::MonsterStatusLayout::kSize);
            }
        }
    }
    for (const game::DataOffset rows : {game::kKaenLevelRows, game::kKiguniLevelRows}) {
        const std::uint32_t first = rows.Value() + game::MonsterLevelRowLayout::kSize;
        const std::uint32_t size = game::MonsterLevelRowLayout::kSize * 99;
        EXPECT_EQ(Mem().Bytes(Block() + first, size), Pristine(first, size));
    }
}

// Every level of ンドゥバ: attack + 2 x current floor + 10 in its level row,
// whatever the floor number; at most 0x7FFF (a sum past 16 bits too).
TEST_F(ShareWeaponShield2020StatusTest, NdobaByCurrentFloor) {
    for (const int current : {30, 16375, 32767}) {
        SCOPED_TRACE(current);
        StartOn<Weapon>(12, current);
        for (std::uint16_t level = 1; level <= 99; ++level) {
            const std::uint32_t at = game::kNdobaLevelRows.Value() + game::MonsterLevelRowLayout::kSize * level;
            const std::vector<std::uint8_t> pristine = Pristine(at, game::MonsterLevelRowLayout::kSize);
            sim::StatusLevelRow expected{};
            for (std::size_t v = 0; v < expected.size(); ++v) {
                expected[v] = static_cast<std::uint16_t>(pristine[2 * v] | pristine[2 * v + 1] << 8);
            }
            expected[2] = static_cast<std::uint16_t>(std::min(0x7FFF, expected[2] + 2 * current + 10));
            EXPECT_EQ(sim::LevelRowInGame(game, game::kNdobaLevelRows, level), expected) << "level " << level;
        }
    }
    // The one record the levels share keeps its header, routine words and
    // bytes; its speed class and values are a level's.
    const game::MonsterStatusAll pristine = sim::PristineStatus(game::Monster(209));
    ExpectPristineBytes(pristine.entryOffset, game::MonsterHeaderLayout::kSize);
    const std::uint32_t valuesEnd = Rec::kExp.Offset() + 2;
    ExpectPristineBytes(pristine.levelRecordOffset, Rec::kSpeedClass.Offset());
    ExpectPristineBytes(pristine.levelRecordOffset + static_cast<std::int32_t>(valuesEnd),
                        game::MonsterStatusLayout::kSize - valuesEnd);
}

// The six types of the drop change: the weapon side keeps the table's drop
// items and the pristine drop byte; the shield side ends with no drop item
// at drop byte 3.
TEST_F(ShareWeaponShield2020StatusTest, ShieldSideDropsNothingAtRate3) {
    const int types[] = {181, 182, 183, 286, 287, 288};
    StartOn<Weapon>(5);
    std::vector<game::MonsterStatusBuffer> weapon;
    for (const int type : types) {
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(type));
        const game::ConstMonsterStatusView view(record);
        EXPECT_EQ(view[Rec::kDropItem], type >= 286 ? 23 : PristineWord(type, Rec::kDropItem)) << type;
        EXPECT_EQ(view[Rec::kDropRate], sim::PristineStatus(game::Monster(type)).Status()[Rec::kDropRate]) << type;
        weapon.push_back(record);
    }
    StartOn<Shield>(5);
    for (std::size_t k = 0; k < std::size(types); ++k) {
        ExpectedStatus expected(types[k]);
        expected.record = weapon[k];
        ExpectStatus(types[k], expected.Drop(0, 3));
    }
    ExpectStatus(184, ExpectedStatus(184).S(70, 25, 8, 2, 80).W(Rec::kAttack2, 25));
}

}  // namespace
