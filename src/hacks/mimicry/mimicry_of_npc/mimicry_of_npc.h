#pragma once

#include <cstdint>
#include <string>

#include "hack/shared_answers.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The common base of its family; no menu entry of its own.
class VeyraHackMimicryOfNpc : public hack::VeyraHackNormalHackBase {
};

// The common base of the family's Easy hacks; no menu entry of its own.
class VeyraHackMimicryOfNpcEasy : public VeyraHackMimicryOfNpc {
};

// The common base of the family's Hard hacks; no menu entry of its own.
class VeyraHackMimicryOfNpcHard : public VeyraHackMimicryOfNpc {
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfMinamo". Its own rules are not built yet.
class VeyraHackMimicryOfMinamo : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfZinpachi". Its own rules are not built yet.
class VeyraHackMimicryOfZinpachi : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfKihachi". Its own rules are not built yet.
class VeyraHackMimicryOfKihachi : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpc" > "MimicryOfHeizi". Its own rules are not built yet.
class VeyraHackMimicryOfHeizi : public VeyraHackMimicryOfNpc {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_18; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfMinamoEasy". Its own rules are not built yet.
class VeyraHackMimicryOfMinamoEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfZinpachiEasy". Its own rules are not built yet.
class VeyraHackMimicryOfZinpachiEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfKihachiEasy". Its own rules are not built yet.
class VeyraHackMimicryOfKihachiEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcEasy" > "MimicryOfHeiziEasy". Its own rules are not built yet.
class VeyraHackMimicryOfHeiziEasy : public VeyraHackMimicryOfNpcEasy {
public:
    std::string GetHackName() const override;
    std::string GetVersion() const override { return hack::kVersion1_0_16; }
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfMinamoHard". Its own rules are not built yet.
class VeyraHackMimicryOfMinamoHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfZinpachiHard". Its own rules are not built yet.
class VeyraHackMimicryOfZinpachiHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfMinamo(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfKihachiHard". Its own rules are not built yet.
class VeyraHackMimicryOfKihachiHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

// Menu "Mimicry" > "MimicryOfNpcHard" > "MimicryOfHeiziHard". Its own rules are not built yet.
class VeyraHackMimicryOfHeiziHard : public VeyraHackMimicryOfNpcHard {
public:
    std::string GetHackName() const override;
    bool CanPlayDungeon(std::uint8_t type) const override { return hack::kDungeons16.Has(type); }
    void Cds1MonsterStatus() override { hack::ChangeDropItemsOfKihachi(monsterStatus); }
};

}  // namespace hacks
