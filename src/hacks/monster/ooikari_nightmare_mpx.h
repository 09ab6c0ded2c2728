#pragma once

// OoikariNightmareMPX and its Easy variant: every enemy takes マムル's
// routines at speed 6 and stays angry, doubled from floor number 50; the
// monster table holds sixteen strong monsters; weapons and shields turn
// cursed on every new turn; the stairs of every tenth floor may lead ten
// floors back; a hero without gitan from floor 10 on dies; and from 500 total
// turns on each tick brings a misfortune. Easy differs only in its name, its
// floor count words and its starting equipment.
//
// ooikari_nightmare_mpx.cpp: the item, monster and stairs hooks, the tables
// and statuses. ooikari_nightmare_events.cpp: the hero's rules, the bells
// and the misfortunes.

#include <cstdint>

#include "hack/veyra_hack.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPX".
class VeyraHackOoikariNightmareMPX
    : public hack::ProfiledHack<VeyraHackOoikariNightmareMPX, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariNightmareMPX", .version = "4.1", .dungeons = {game::kDungeonUraHakuja},
        .subWindow = {28, 10}
    };

    // The bells and misfortunes with their information text.
    struct EventState {
        hack::InfoTextLines lines;
        // The total turns at the previous tick.
        std::int32_t lastTotalTurns = 0;
        // The misfortune drawn on this tick, 1-11; 0 = none.
        std::int32_t event = 0;

        // Each bell whose total turns were passed since the last tick, in
        // turn, alone in the lines; the last one pauses the game. Then the
        // total turns are remembered.
        void RingBells();
        // The current misfortune's message as a new line.
        void PushEventMessage();
        // The current misfortune on the hero, or on the equipped weapon and
        // shield; any other record: 0.
        Mask Apply(ObjView obj, ObjExtView ext, GameAddress objAddress);
    };

    // ooikari_nightmare_events.cpp
    Mask ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // ooikari_nightmare_mpx.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertType79(ObjView obj, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1MonsterSetting() override;
    void Cds1MonsterStatus() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }
    void SetItemPopControlData() override;
    int AddHaveItem() override;

    EventState eventState;
};

// Menu "Monster" > "OoikariNightmareMPX" > "OoikariNightmareMPXEasy".
class VeyraHackOoikariNightmareMPXEasy
    : public hack::ProfiledHack<VeyraHackOoikariNightmareMPXEasy, VeyraHackOoikariNightmareMPX> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "OoikariNightmareMPXEasy", .version = "4.1", .dungeons = {game::kDungeonUraHakuja},
        .subWindow = {28, 10}
    };

    void Cds1Map() override;
    int AddHaveItem() override;
};

}  // namespace hacks
