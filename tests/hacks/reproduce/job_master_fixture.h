#pragma once

// JobMaster selected as the menu selects it on a floor of a dungeon whose
// block reaches the deep floors (type 16 unless told), with the job state
// bytes of the game at hand:
//
//   hacks::VeyraHackJobMaster& hack = Play(30);
//   SetJobState(kSenshi, 200, {{kSenshi, 3}, {kBoukensha, 2}});
//   DriverTick();
//   EXPECT_EQ(Level(kSenshi), 4);

#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>

#include "game/records/chara_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/job_master.h"
#include "support/monster_hacks.h"
#include "support/synthetic_resource.h"

namespace sim {

class JobMasterTest : public MonsterHackTest {
protected:
    using Hack = hacks::VeyraHackJobMaster;
    using Area = hacks::JobStateArea;
    static constexpr int kBoukensha = Hack::kBoukensha;
    static constexpr int kSenshi = Hack::kSenshi;
    static constexpr int kBudouka = Hack::kBudouka;
    static constexpr int kMahoutsukai = Hack::kMahoutsukai;
    static constexpr int kSouryo = Hack::kSouryo;
    static constexpr int kShounin = Hack::kShounin;
    static constexpr int kMonsterMaster = Hack::kMonsterMaster;
    static constexpr int kAsobinin = Hack::kAsobinin;
    static constexpr int kOdoriko = Hack::kOdoriko;
    static constexpr int kKenja = Hack::kKenja;
    static constexpr int kMahouKenshi = Hack::kMahouKenshi;
    static constexpr int kBattleMaster = Hack::kBattleMaster;
    static constexpr int kSuperStar = Hack::kSuperStar;
    static constexpr int kRanger = Hack::kRanger;
    static constexpr int kPaladin = Hack::kPaladin;
    static constexpr int kYuusha = Hack::kYuusha;
    static constexpr int kOugonMamuru = Hack::kOugonMamuru;

    JobMasterTest() : MonsterHackTest(16, 5) {}

    // The hack selected on `floor` of a deep dungeon of `type`, the floor
    // turn counter at `turns`.
    Hack& Play(std::uint16_t floor = 5, std::uint8_t type = 16, std::uint16_t turns = 10) {
        return SelectIn<Hack>(DeepDungeonSpec(type), floor, turns);
    }
    Hack& Job() { return Selected<Hack>(); }

    // --- The job state in the game's memory.
    game::GameAddress LevelAt(int job) { return Area::LevelAddress(job); }
    std::uint8_t Level(int job) { return Mem().U8(LevelAt(job)); }
    void SetLevel(int job, std::uint8_t level) { Mem().SetU8(LevelAt(job), level); }
    int CurrentJob() { return Mem().U8(Area::kStart); }
    std::uint16_t Exp() { return Mem().U16(Area::kExperience.address); }
    // The current job and its experience, and the levels given.
    void SetJobState(int job, std::uint16_t exp, std::initializer_list<std::pair<int, std::uint8_t>> levels = {}) {
        Mem().SetU8(Area::kStart, static_cast<std::uint8_t>(job));
        Mem().SetU16(Area::kExperience.address, exp);
        for (const auto& [j, level] : levels) SetLevel(j, level);
    }

    // The job state can no longer be read (nor written); every byte around it can.
    void MakeJobStateUnreadable() { Mem().UnmapRange(Area::kStart, Area::kSize); }

    // --- The hero.
    game::GameAddress HeroAt(std::uint16_t offset) { return game.Record(game::ObjTable::kHeroRecord) + offset; }
    std::uint16_t HeroU16(std::uint16_t offset) { return Mem().U16(HeroAt(offset)); }
    std::uint8_t HeroU8(std::uint16_t offset) { return Mem().U8(HeroAt(offset)); }
    void SetHeroU16(std::uint16_t offset, std::uint16_t value) { Mem().SetU16(HeroAt(offset), value); }
    void SetHeroU8(std::uint16_t offset, std::uint8_t value) { Mem().SetU8(HeroAt(offset), value); }

    std::string InfoText() { return sim::InfoWindowText(); }
};

}  // namespace sim
