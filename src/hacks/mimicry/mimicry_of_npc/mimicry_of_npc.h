#pragma once

#include "hacks/mimicry/mimicry_of_npc/mimicry_of_npc_base.h"

namespace hacks {

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfMinamo". Its own rules are not built yet.
class VeyraHackMimicryOfMinamo : public hack::ProfiledHack<VeyraHackMimicryOfMinamo, VeyraHackMimicryOfNpc> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfMinamo", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfZinpachi". Its own rules are not built yet.
class VeyraHackMimicryOfZinpachi : public hack::ProfiledHack<VeyraHackMimicryOfZinpachi, VeyraHackMimicryOfNpc> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfZinpachi", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfKihachi". Its own rules are not built yet.
class VeyraHackMimicryOfKihachi : public hack::ProfiledHack<VeyraHackMimicryOfKihachi, VeyraHackMimicryOfNpc> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfKihachi", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfHeizi". Its own rules are not built yet.
class VeyraHackMimicryOfHeizi : public hack::ProfiledHack<VeyraHackMimicryOfHeizi, VeyraHackMimicryOfNpc> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfHeizi", .version = "1.0.18", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfMinamoEasy". Its own rules are not built yet.
class VeyraHackMimicryOfMinamoEasy
    : public hack::ProfiledHack<VeyraHackMimicryOfMinamoEasy, VeyraHackMimicryOfNpcEasy> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfMinamoEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfZinpachiEasy". Its own rules are not built yet.
class VeyraHackMimicryOfZinpachiEasy
    : public hack::ProfiledHack<VeyraHackMimicryOfZinpachiEasy, VeyraHackMimicryOfNpcEasy> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfZinpachiEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfKihachiEasy". Its own rules are not built yet.
class VeyraHackMimicryOfKihachiEasy
    : public hack::ProfiledHack<VeyraHackMimicryOfKihachiEasy, VeyraHackMimicryOfNpcEasy> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfKihachiEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfHeiziEasy". Its own rules are not built yet.
class VeyraHackMimicryOfHeiziEasy : public hack::ProfiledHack<VeyraHackMimicryOfHeiziEasy, VeyraHackMimicryOfNpcEasy> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfHeiziEasy", .version = "1.0.16", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfMinamoHard". Its own rules are not built yet.
class VeyraHackMimicryOfMinamoHard
    : public hack::ProfiledHack<VeyraHackMimicryOfMinamoHard, VeyraHackMimicryOfNpcHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfMinamoHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfZinpachiHard". Its own rules are not built yet.
class VeyraHackMimicryOfZinpachiHard
    : public hack::ProfiledHack<VeyraHackMimicryOfZinpachiHard, VeyraHackMimicryOfNpcHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfZinpachiHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfKihachiHard". Its own rules are not built yet.
class VeyraHackMimicryOfKihachiHard
    : public hack::ProfiledHack<VeyraHackMimicryOfKihachiHard, VeyraHackMimicryOfNpcHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfKihachiHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfHeiziHard". Its own rules are not built yet.
class VeyraHackMimicryOfHeiziHard : public hack::ProfiledHack<VeyraHackMimicryOfHeiziHard, VeyraHackMimicryOfNpcHard> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "MimicryOfHeiziHard", .version = "1.0.19", .dungeons = {game::kDungeonUraHakuja}
    };

    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

}  // namespace hacks
