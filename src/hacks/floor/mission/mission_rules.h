#pragma once

// The rule objects of the Mission hack: its missions, its bonuses and
// penalties, and the controller that draws and judges them. Only their data
// stands here, all zero when the hack is built; texts, codes, watches and
// effects come with the hack's rules.

#include <array>
#include <cstdint>
#include <string>

#include "game/memory/game_address.h"
#include "game/records/data_array.h"

namespace hacks {

class VeyraHackMission;

namespace mission {

class Mission {
public:
    // The mission's own progress; 0 when drawn.
    std::int32_t state = 0;
    // Set when drawn.
    VeyraHackMission* owner = nullptr;
};

class Mission0 : public Mission {};
class Mission1 : public Mission {};
class Mission2 : public Mission {};
class Mission3 : public Mission {};
class Mission4 : public Mission {
public:
    // The hero's strength when drawn.
    std::int32_t storedStrength = 0;
};
class Mission5 : public Mission {};
class Mission6 : public Mission {};
class Mission7 : public Mission {};
class Mission8 : public Mission {};
class Mission9 : public Mission {};
class Mission10 : public Mission {};
class Mission11 : public Mission {};
class Mission12 : public Mission {};
class Mission13 : public Mission {};
class Mission14 : public Mission {
public:
    // 1 once a monster was marked.
    std::int32_t marked = 0;
};
class Mission15 : public Mission {};
class Mission16 : public Mission {};
class Mission17 : public Mission {};
class Mission18 : public Mission {};
class Mission19 : public Mission {};
class Mission20 : public Mission {
public:
    std::int32_t monsterA = 0;
    std::int32_t monsterB = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
    std::int32_t step = 0;
};
class Mission21 : public Mission {
public:
    std::int32_t potDone = 0;
    game::GameAddress firstAddress{};
    game::GameAddress secondAddress{};
};
class Mission22 : public Mission {
public:
    std::int32_t storedKills = 0;
};
class Mission23 : public Mission {
public:
    std::int32_t storedPlayTime = 0;
};
class Mission24 : public Mission {};
class Mission25 : public Mission {
public:
    std::int32_t storedKills = 0;
};
class Mission26 : public Mission {};
class Mission27 : public Mission {};
class Mission28 : public Mission {};
class Mission29 : public Mission {};
class Mission30 : public Mission {
public:
    std::int32_t firstMark = 0;
    std::int32_t secondMark = 0;
};
class Mission31 : public Mission {};
class Mission32 : public Mission {
public:
    std::int32_t staffPlaced = 0;
};
class Mission33 : public Mission {
public:
    game::GameAddress markedAddress{};
};
class Mission34 : public Mission {
public:
    game::GameAddress markedAddress{};
    std::int32_t atMaximum = 0;
};
class Mission35 : public Mission {
public:
    std::int32_t count = 0;
    game::GameAddress firstAddress{};
    game::GameAddress secondAddress{};
};
class Mission36 : public Mission {
public:
    std::int32_t guardMark = 0;
    std::int32_t levelMark = 0;
};
class Mission37 : public Mission {};
class Mission38 : public Mission {
public:
    std::int32_t storedLevel = 0;
};
class Mission39 : public Mission {
public:
    std::int32_t storedHp = 0;
};
class Mission40 : public Mission {};
class Mission41 : public Mission {};
class Mission42 : public Mission {};
class Mission43 : public Mission {};
class Mission44 : public Mission {};
class Mission45 : public Mission {};
class Mission46 : public Mission {
public:
    std::int32_t tagSeen = 0;
};
class Mission47 : public Mission20 {};
class Mission48 : public Mission {
public:
    std::int32_t monster = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
};
class Mission49 : public Mission {
public:
    std::int32_t monster = 0;
    std::int32_t storedKills = 0;
};
class Mission50 : public Mission {};
class Mission51 : public Mission {
public:
    game::GameAddress gitanAddress{};
};
class Mission52 : public Mission {
public:
    game::GameAddress markedAddress{};
};
class Mission53 : public Mission {
public:
    game::GameAddress markedAddress{};
};
class Mission54 : public Mission {};
class Mission55 : public Mission {
public:
    std::int32_t storedTurn = 0;
    std::int32_t storedKills = 0;
    std::int32_t window = 0;
    std::int32_t need = 0;
    // Oldest first: 1 for a turn with a kill.
    std::array<std::uint8_t, 10> history{};
};
class Mission56 : public Mission55 {};
class Mission57 : public Mission {
public:
    std::int32_t storedTotal = 0;
};
class Mission58 : public Mission {
public:
    game::GameAddress runawayAddress{};
};
class Mission59 : public Mission {
public:
    std::int32_t curseSet = 0;
};
class Mission60 : public Mission {
public:
    game::GameAddress koppaAddress{};
};
class Mission61 : public Mission {
public:
    std::int32_t monsterA = 0;
    std::int32_t monsterB = 0;
    std::int32_t monsterC = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
    // Oldest first.
    std::array<std::int32_t, 3> lastGains{};
};
class Mission62 : public Mission {};
class Mission99 : public Mission {
public:
    std::int32_t monster = 0;
    std::int32_t storedExperience = 0;
    std::int32_t storedKills = 0;
};

class BonusPenalty {
public:
    // Set when drawn.
    VeyraHackMission* owner = nullptr;
};

class BonusPenalty0 : public BonusPenalty {};
class BonusPenalty1 : public BonusPenalty {};
class BonusPenalty2 : public BonusPenalty {};
class BonusPenalty3 : public BonusPenalty {};
class BonusPenalty4 : public BonusPenalty {};
class BonusPenalty5 : public BonusPenalty {};
class BonusPenalty6 : public BonusPenalty {};
class BonusPenalty7 : public BonusPenalty {};
class BonusPenalty8 : public BonusPenalty {};
class BonusPenalty9 : public BonusPenalty {};
class BonusPenalty10 : public BonusPenalty {};
class BonusPenalty11 : public BonusPenalty {};
class BonusPenalty12 : public BonusPenalty {};
class BonusPenalty13 : public BonusPenalty {};
class BonusPenalty14 : public BonusPenalty {};
class BonusPenalty15 : public BonusPenalty {};
class BonusPenalty16 : public BonusPenalty {};
class BonusPenalty17 : public BonusPenalty {};
class BonusPenalty18 : public BonusPenalty {};
class BonusPenalty19 : public BonusPenalty {};
class BonusPenalty20 : public BonusPenalty {};
class BonusPenalty21 : public BonusPenalty {};
class BonusPenalty22 : public BonusPenalty {};
class BonusPenalty23 : public BonusPenalty {};
class BonusPenalty24 : public BonusPenalty {};
class BonusPenalty25 : public BonusPenalty {};
class BonusPenalty26 : public BonusPenalty {};
class BonusPenalty27 : public BonusPenalty {};
class BonusPenalty28 : public BonusPenalty {};
class BonusPenalty29 : public BonusPenalty {};
class BonusPenalty30 : public BonusPenalty {};
class BonusPenalty31 : public BonusPenalty {
public:
    std::int32_t markedCount = 0;
};
class BonusPenalty32 : public BonusPenalty {};
class BonusPenalty33 : public BonusPenalty {};
class BonusPenalty34 : public BonusPenalty {
public:
    game::GameAddress lastWeapon{};
    game::GameAddress lastShield{};
};
class BonusPenalty35 : public BonusPenalty {};
class BonusPenalty36 : public BonusPenalty {};
class BonusPenalty37 : public BonusPenalty {};
class BonusPenalty38 : public BonusPenalty {};
class BonusPenalty39 : public BonusPenalty {};
class BonusPenalty40 : public BonusPenalty {};
class BonusPenalty41 : public BonusPenalty {};
class BonusPenalty42 : public BonusPenalty {};
class BonusPenalty43 : public BonusPenalty {};
class BonusPenalty44 : public BonusPenalty {};
class BonusPenalty45 : public BonusPenalty {};
class BonusPenalty46 : public BonusPenalty {};
class BonusPenalty47 : public BonusPenalty {};
class BonusPenalty101 : public BonusPenalty {};
class BonusPenalty102 : public BonusPenalty {};
class BonusPenalty103 : public BonusPenalty {};
class BonusPenalty104 : public BonusPenalty {};
class BonusPenalty105 : public BonusPenalty {};
class BonusPenalty106 : public BonusPenalty {};
class BonusPenalty107 : public BonusPenalty {};
class BonusPenalty108 : public BonusPenalty {};
class BonusPenalty109 : public BonusPenalty {};
class BonusPenalty110 : public BonusPenalty {};
class BonusPenalty111 : public BonusPenalty {};
class BonusPenalty112 : public BonusPenalty {};
class BonusPenalty113 : public BonusPenalty {};
class BonusPenalty114 : public BonusPenalty {};
class BonusPenalty115 : public BonusPenalty {};
class BonusPenalty116 : public BonusPenalty {};
class BonusPenalty117 : public BonusPenalty {};
class BonusPenalty118 : public BonusPenalty {};
class BonusPenalty119 : public BonusPenalty {};
class BonusPenalty120 : public BonusPenalty {};
class BonusPenalty121 : public BonusPenalty {};
class BonusPenalty122 : public BonusPenalty {};
class BonusPenalty123 : public BonusPenalty {};
class BonusPenalty124 : public BonusPenalty {
public:
    std::int32_t markedCount = 0;
};
class BonusPenalty125 : public BonusPenalty {
public:
    std::int32_t chosenSpecies = 0;
};
class BonusPenalty126 : public BonusPenalty {};
class BonusPenalty127 : public BonusPenalty {};
class BonusPenalty128 : public BonusPenalty {
public:
    std::int32_t markedCount = 0;
};
class BonusPenalty129 : public BonusPenalty {};
class BonusPenalty130 : public BonusPenalty {};
class BonusPenalty131 : public BonusPenalty {};
class BonusPenalty132 : public BonusPenalty {};
class BonusPenalty133 : public BonusPenalty {};
class BonusPenalty134 : public BonusPenalty {};
class BonusPenalty135 : public BonusPenalty {};
class BonusPenalty136 : public BonusPenalty {};
class BonusPenalty137 : public BonusPenalty {};
class BonusPenalty138 : public BonusPenalty {
public:
    std::int32_t placed = 0;
};
class BonusPenalty139 : public BonusPenalty {
public:
    std::int32_t statusOffset = 0;
};
class BonusPenalty300 : public BonusPenalty {};

// Draws, judges and shows the floor's mission, bonus and penalty.
class MissionControl {
public:
    VeyraHackMission* owner = nullptr;
    // Indices into the lists below; 0: none.
    std::int32_t missionIndex = 0;
    std::int32_t penaltyIndex = 0;
    std::int32_t bonusIndex = 0;
    // The mission judged at this floor's start, and its bonus and penalty.
    std::int32_t lastMissionIndex = 0;
    std::int32_t lastPenaltyIndex = 0;
    std::int32_t lastBonusIndex = 0;
    // 0 off, 1 on and this floor not sent back yet, 2 sent back.
    std::int32_t finalTrial = 0;
    // 1 once a trap of this floor became the fake stairs.
    std::int32_t trapPlaced = 0;
    std::int32_t shopkeeperMode = 0;
    std::int32_t shopkeeperWork = 0;
    // Short and detailed mission text, bonus text, penalty text.
    std::array<std::string, 4> texts;
    std::array<std::string, 4> lastTexts;
    // The hack's own rule objects; filled at selection.
    Data::Array<Mission*> missions;
    Data::Array<BonusPenalty*> bonuses;
    Data::Array<BonusPenalty*> penalties;
};

}  // namespace mission
}  // namespace hacks
