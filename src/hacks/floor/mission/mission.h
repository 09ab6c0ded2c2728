#pragma once

#include <cstdint>
#include <memory>

#include "game/data/dungeon_types.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hack/veyra_hack.h"
#include "items/original_item_tsubo.h"
#include "hacks/floor/mission/mission_rules.h"

namespace hacks {

// Menu "Floor" > "Mission": a mission for every floor, with a bonus and a
// penalty, judged when the next floor starts; the counters are kept in the
// first three technique-flag bytes.
//   mission.cpp              the hack: registrations, the cycle, the tables
//   mission_control.cpp      the controller: floor start, judgement, per-object work
//   mission_draws.cpp        the draws, the status text
//   mission_shopkeepers.cpp  the shopkeeper modes and the toll
//   mission_tables.cpp       the trap data, the map rows, the item pop tables
//   rule_patterns.cpp        the shapes the bonus and penalty rules share
//   missions_hero.cpp, missions_world.cpp, bonus_rules.cpp, penalty_rules.cpp
//                            the catalogues
class VeyraHackMission : public hack::ProfiledHack<VeyraHackMission, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Mission", .version = "1.0.20",
        .dungeons = {game::kDungeonHakuja, game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei,
                     game::kDungeonManpoNoKeiken},
        .switches = hack::kDefaultSwitches | hack::kBlankScriptRanges, .subWindow = {40, 15}
    };

    // The fake stairs.
    static constexpr std::uint16_t kFakeStairsTrap = 24;

    VeyraHackMission() = default;
    // The rule objects' lists point into the object itself.
    VeyraHackMission(const VeyraHackMission&) = delete;
    VeyraHackMission& operator=(const VeyraHackMission&) = delete;

    void SetTrapPopControlData() override { hacks::SetTrapPopDataWithout28(trapPop); }

    // ---- mission.cpp
    int Init() override;
    Mask ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // Resets the controller and fills its three lists.
    void InitMissionLists();
    // The pot of kind 405 with its content picker.
    static std::unique_ptr<items::OriginalItemTsuboGaibara> CreateOriginalItemTsuboGaibara();

    // ---- mission_tables.cpp
    void Cds1Trap() override;
    void Cds1Map() override;
    void SetItemPopControlData() override;

    // Result of the mission judged at this floor's start: 0 none, 1 failed,
    // 2 its penalty finished, 3 succeeded, 4 its bonus finished, 5 succeeded
    // on the second grade, 6 that bonus finished.
    std::int32_t floorResult = 0;
    std::int32_t successCount = 0;
    std::int32_t successStreak = 0;
    std::int32_t failureStreak = 0;
    // 1 once the streak rule changed the hero's maximum HP on this floor.
    std::int32_t streakHpApplied = 0;
    // While 0, seal 93 is taken off every shield.
    std::uint8_t keepShieldSeal = 0;

    mission::Mission0 mission0;
    mission::Mission1 mission1;
    mission::Mission2 mission2;
    mission::Mission3 mission3;
    mission::Mission4 mission4;
    mission::Mission5 mission5;
    mission::Mission6 mission6;
    mission::Mission7 mission7;
    mission::Mission8 mission8;
    mission::Mission9 mission9;
    mission::Mission10 mission10;
    mission::Mission11 mission11;
    mission::Mission12 mission12;
    mission::Mission13 mission13;
    mission::Mission14 mission14;
    mission::Mission15 mission15;
    mission::Mission16 mission16;
    mission::Mission17 mission17;
    mission::Mission18 mission18;
    mission::Mission19 mission19;
    mission::Mission20 mission20;
    mission::Mission21 mission21;
    mission::Mission22 mission22;
    mission::Mission23 mission23;
    mission::Mission24 mission24;
    mission::Mission25 mission25;
    mission::Mission26 mission26;
    mission::Mission27 mission27;
    mission::Mission28 mission28;
    mission::Mission29 mission29;
    mission::Mission30 mission30;
    mission::Mission31 mission31;
    mission::Mission32 mission32;
    mission::Mission33 mission33;
    mission::Mission34 mission34;
    mission::Mission35 mission35;
    mission::Mission36 mission36;
    mission::Mission37 mission37;
    mission::Mission38 mission38;
    mission::Mission39 mission39;
    mission::Mission40 mission40;
    mission::Mission41 mission41;
    mission::Mission42 mission42;
    mission::Mission43 mission43;
    mission::Mission44 mission44;
    mission::Mission45 mission45;
    mission::Mission46 mission46;
    mission::Mission47 mission47;
    mission::Mission48 mission48;
    mission::Mission49 mission49;
    mission::Mission50 mission50;
    mission::Mission51 mission51;
    mission::Mission52 mission52;
    mission::Mission53 mission53;
    mission::Mission54 mission54;
    mission::Mission55 mission55;
    mission::Mission56 mission56;
    mission::Mission57 mission57;
    mission::Mission58 mission58;
    mission::Mission59 mission59;
    mission::Mission60 mission60;
    mission::Mission61 mission61;
    mission::Mission62 mission62;
    mission::Mission99 mission99;
    mission::BonusPenalty0 bonusPenalty0;
    mission::BonusPenalty1 bonusPenalty1;
    mission::BonusPenalty2 bonusPenalty2;
    mission::BonusPenalty3 bonusPenalty3;
    mission::BonusPenalty4 bonusPenalty4;
    mission::BonusPenalty5 bonusPenalty5;
    mission::BonusPenalty6 bonusPenalty6;
    mission::BonusPenalty7 bonusPenalty7;
    mission::BonusPenalty8 bonusPenalty8;
    mission::BonusPenalty9 bonusPenalty9;
    mission::BonusPenalty10 bonusPenalty10;
    mission::BonusPenalty11 bonusPenalty11;
    mission::BonusPenalty12 bonusPenalty12;
    mission::BonusPenalty13 bonusPenalty13;
    mission::BonusPenalty14 bonusPenalty14;
    mission::BonusPenalty15 bonusPenalty15;
    mission::BonusPenalty16 bonusPenalty16;
    mission::BonusPenalty17 bonusPenalty17;
    mission::BonusPenalty18 bonusPenalty18;
    mission::BonusPenalty19 bonusPenalty19;
    mission::BonusPenalty20 bonusPenalty20;
    mission::BonusPenalty21 bonusPenalty21;
    mission::BonusPenalty22 bonusPenalty22;
    mission::BonusPenalty23 bonusPenalty23;
    mission::BonusPenalty24 bonusPenalty24;
    mission::BonusPenalty25 bonusPenalty25;
    mission::BonusPenalty26 bonusPenalty26;
    mission::BonusPenalty27 bonusPenalty27;
    mission::BonusPenalty28 bonusPenalty28;
    mission::BonusPenalty29 bonusPenalty29;
    mission::BonusPenalty30 bonusPenalty30;
    mission::BonusPenalty31 bonusPenalty31;
    mission::BonusPenalty32 bonusPenalty32;
    mission::BonusPenalty33 bonusPenalty33;
    mission::BonusPenalty34 bonusPenalty34;
    mission::BonusPenalty35 bonusPenalty35;
    mission::BonusPenalty36 bonusPenalty36;
    mission::BonusPenalty37 bonusPenalty37;
    mission::BonusPenalty38 bonusPenalty38;
    mission::BonusPenalty39 bonusPenalty39;
    mission::BonusPenalty40 bonusPenalty40;
    mission::BonusPenalty41 bonusPenalty41;
    mission::BonusPenalty42 bonusPenalty42;
    mission::BonusPenalty43 bonusPenalty43;
    mission::BonusPenalty44 bonusPenalty44;
    mission::BonusPenalty45 bonusPenalty45;
    mission::BonusPenalty46 bonusPenalty46;
    mission::BonusPenalty47 bonusPenalty47;
    mission::BonusPenalty101 bonusPenalty101;
    mission::BonusPenalty102 bonusPenalty102;
    mission::BonusPenalty103 bonusPenalty103;
    mission::BonusPenalty104 bonusPenalty104;
    mission::BonusPenalty105 bonusPenalty105;
    mission::BonusPenalty106 bonusPenalty106;
    mission::BonusPenalty107 bonusPenalty107;
    mission::BonusPenalty108 bonusPenalty108;
    mission::BonusPenalty109 bonusPenalty109;
    mission::BonusPenalty110 bonusPenalty110;
    mission::BonusPenalty111 bonusPenalty111;
    mission::BonusPenalty112 bonusPenalty112;
    mission::BonusPenalty113 bonusPenalty113;
    mission::BonusPenalty114 bonusPenalty114;
    mission::BonusPenalty115 bonusPenalty115;
    mission::BonusPenalty116 bonusPenalty116;
    mission::BonusPenalty117 bonusPenalty117;
    mission::BonusPenalty118 bonusPenalty118;
    mission::BonusPenalty119 bonusPenalty119;
    mission::BonusPenalty120 bonusPenalty120;
    mission::BonusPenalty121 bonusPenalty121;
    mission::BonusPenalty122 bonusPenalty122;
    mission::BonusPenalty123 bonusPenalty123;
    mission::BonusPenalty124 bonusPenalty124;
    mission::BonusPenalty125 bonusPenalty125;
    mission::BonusPenalty126 bonusPenalty126;
    mission::BonusPenalty127 bonusPenalty127;
    mission::BonusPenalty128 bonusPenalty128;
    mission::BonusPenalty129 bonusPenalty129;
    mission::BonusPenalty130 bonusPenalty130;
    mission::BonusPenalty131 bonusPenalty131;
    mission::BonusPenalty132 bonusPenalty132;
    mission::BonusPenalty133 bonusPenalty133;
    mission::BonusPenalty134 bonusPenalty134;
    mission::BonusPenalty135 bonusPenalty135;
    mission::BonusPenalty136 bonusPenalty136;
    mission::BonusPenalty137 bonusPenalty137;
    mission::BonusPenalty138 bonusPenalty138;
    mission::BonusPenalty139 bonusPenalty139;
    // The empty rule, once at the end of each list.
    mission::BonusPenalty300 emptyBonus;
    mission::BonusPenalty300 emptyPenalty;
    mission::MissionControl control;
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }
};

}  // namespace hacks
