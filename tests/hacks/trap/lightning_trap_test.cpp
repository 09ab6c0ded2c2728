// LightningTrap through the real selection, driver and per-object pass
// against the simulated game: the hero, the generator, the GAMESEQ routine,
// the monster rows, the turn rules, the new items and the pickaxe.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_types.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "game/util/random.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "hacks/trap/lightning_trap.h"
#include "hacks/trap/lightning_trap_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Lightning = hacks::VeyraHackLightningTrap;
namespace rows = hacks::lightning_trap_rows;

class LightningTrapTest : public HakujaHackTest<Lightning, game::kDungeonYuugen> {
protected:
    template <typename T>
    T At(game::ObjField<T> field, std::uint32_t index = kRecord) {
        return Mem().Get(game.Record(index) + field);
    }
    template <typename T>
    void SetAt(game::ObjField<T> field, std::int64_t value, std::uint32_t index = kRecord) {
        Mem().Set(game.Record(index) + field, value);
    }
    std::string NameAt(std::uint32_t index = kRecord) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(index) + CharaRecord::kName.Offset(), 30);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    }
    // The writes into record `index`.
    std::vector<Write> WritesInto(const std::vector<Write>& writes, std::uint32_t index) {
        const std::uint32_t first = game.Record(index).Value();
        std::vector<Write> into;
        for (const Write& w : writes) {
            if (w.first + w.second.size() > first && w.first < first + game::ObjLayout::kSize) into.push_back(w);
        }
        return into;
    }
};

// The hero goes down to level 1 in one tick, then to 1 HP of 1: the level
// down does not leave its maximum of 15 behind. A hero already there gets
// no write.
TEST_F(LightningTrapTest, HeroAtLevelOneWithOneHp) {
    Play();
    SetHero(CharaRecord::kLevel, 6);
    SetHero(CharaRecord::kExperience, 900);
    SetHero(CharaRecord::kHp, 30);
    SetHero(CharaRecord::kMaxHp, 40);
    DriverTick();
    EXPECT_EQ(Hero(CharaRecord::kLevel), 1);
    EXPECT_EQ(Hero(CharaRecord::kExperience), 0u);
    EXPECT_EQ(Hero(CharaRecord::kHp), 1);
    EXPECT_EQ(Hero(CharaRecord::kMaxHp), 1);

    EXPECT_TRUE(WritesInto(DriverTick(), game::ObjTable::kHeroRecord).empty());
}

// Type 334 is the generator: its name, model 264's look and routines, the
// values and words of its own.
TEST_F(LightningTrapTest, GeneratorStatusAtTheFloorStart) {
    using Rec = game::MonsterStatusRecord;
    Play();
    StartOn(6);
    const game::Monster generator(rows::kGenerator);
    ExpectedStatus expected(generator);
    expected.S(900, 200, 100, 1, 32767)
        .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14}, 264)
        .W(Rec::kRoutine16, 3495)
        .W(Rec::kWord28, 64)
        .B(Rec::kSleep, 128)
        .B(Rec::kWake46, 128)
        .B(Rec::kWake47, 128)
        .Drop(0, 1)
        .W(game::StatusWord{20}, 2358)
        .W(game::StatusWord{22}, 2360);
    EXPECT_EQ(InGame(generator), expected.record);
    EXPECT_EQ(Hack().monsterStatus.GetOrCreate(generator).name, "ジェネレータ");
}

}  // namespace
}  // namespace sim
