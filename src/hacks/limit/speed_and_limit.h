#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/records/data_array.h"
#include "game/records/inventory.h"
#include "game/records/record_field.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"
#include "hacks/common/registration_bodies.h"

namespace hacks {

// Menu "Limit" > "SpeedAndLimit": a race under death limits, rules on play
// time and on what the hero carries or wears, each active on a range of
// floors; a broken rule ends the run at the next turn. Besides, the hero's
// maximum strength is capped by depth and his gitan at 10000, the tables are
// thinned, equipment weakens on some floors, deep monsters drop nothing and
// stay awake, and on floor 99 a monster carries the stairs.
class VeyraHackSpeedAndLimit : public hack::ProfiledHack<VeyraHackSpeedAndLimit, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "SpeedAndLimit", .version = "1.0.6",
        .dungeons = {game::kDungeonUraHakuja, game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken},
        .subWindow = {20, 15}
    };

    // What one evaluation of the death limits shares: the hero's record and
    // the inventory's category counts, counted once at the first rule that
    // asks.
    class DeathLimitCheck {
    public:
        explicit DeathLimitCheck(game::ConstObjView hero) : hero_(hero) {}
        game::ConstObjView Hero() const { return hero_; }
        // Items of the category carried, in the inventory and in its pots.
        int Carried(std::uint16_t category);

    private:
        game::ConstObjView hero_;
        std::optional<game::InventoryCategoryCounts> counts_;
    };

    // A rule as data: its current floors, the categories it counts with its
    // bound, and its text.
    struct DeathLimitRow;

    // The death limits: each applies on a range of current floors and ends
    // the run when broken. A rule's floors, count and text come from its row;
    // the rules that test more than a count have their own IsViolated.
    class DeathLimit {
    public:
        virtual ~DeathLimit() = default;
        // The rule applies on the floor.
        virtual bool IsActiveFloor(std::uint16_t floor) const;
        // The rule does not apply on the floor but on the next one.
        bool IsStartNextFloor(std::uint16_t floor) const {
            return !IsActiveFloor(floor) && IsActiveFloor(static_cast<std::uint16_t>(floor + 1));
        }
        // The rule is broken now.
        virtual bool IsViolated(DeathLimitCheck& check);
        // The rule as the player reads it (Shift-JIS).
        virtual std::string GetText() const;

    protected:
        // The base's row has no floors, no count and no text.
        virtual const DeathLimitRow& Row() const;
    };
    class DeathLimitTime : public DeathLimit {
    public:
        bool IsViolated(DeathLimitCheck& check) override;

    protected:
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitManpuku : public DeathLimit {
    public:
        bool IsViolated(DeathLimitCheck& check) override;

    protected:
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitWeapon : public DeathLimit {
    public:
        bool IsViolated(DeathLimitCheck& check) override;

    protected:
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitShield : public DeathLimit {
    public:
        bool IsViolated(DeathLimitCheck& check) override;
        // Turns the shield has been worn without a break.
        std::int32_t turnsWorn = 0;

    protected:
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitRing : public DeathLimit {
    public:
        bool IsViolated(DeathLimitCheck& check) override;

    protected:
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitTouteki : public DeathLimit {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitRing3 : public DeathLimit {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitScroll : public DeathLimit {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitStaff : public DeathLimit {
    public:
        // "杖をn本以上所持してはいけない".
        static std::string Text(int n);
    };
    class DeathLimitStaff7 : public DeathLimitStaff {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitStaff6 : public DeathLimitStaff {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitStaff5 : public DeathLimitStaff {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitTsubo : public DeathLimit {
    public:
        // "壺をnつ以上所持してはいけない".
        static std::string Text(int n);
    };
    class DeathLimitTsubo6 : public DeathLimitTsubo {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitTsubo5 : public DeathLimitTsubo {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitTsubo4 : public DeathLimitTsubo {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitTsubo3 : public DeathLimitTsubo {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitGrass : public DeathLimit {
    public:
        // "草をnつ以上所持していなければならない".
        static std::string Text(int n);
    };
    class DeathLimitGrass2 : public DeathLimitGrass {
        const DeathLimitRow& Row() const override;
    };
    class DeathLimitGrass4 : public DeathLimitGrass {
        const DeathLimitRow& Row() const override;
    };

    VeyraHackSpeedAndLimit();
    // `limits` points into the object itself.
    VeyraHackSpeedAndLimit(const VeyraHackSpeedAndLimit&) = delete;
    VeyraHackSpeedAndLimit& operator=(const VeyraHackSpeedAndLimit&) = delete;

    // 1 once the floor-99 stairs went to a monster.
    std::uint8_t stairsGiven = 0;
    DeathLimitTime limitTime;
    DeathLimitManpuku limitManpuku;
    DeathLimitWeapon limitWeapon;
    DeathLimitShield limitShield;
    DeathLimitRing limitRing;
    DeathLimitTouteki limitTouteki;
    DeathLimitRing3 limitRing3;
    DeathLimitScroll limitScroll;
    DeathLimitStaff limitStaff;
    DeathLimitStaff7 limitStaff7;
    DeathLimitStaff6 limitStaff6;
    DeathLimitStaff5 limitStaff5;
    DeathLimitTsubo limitTsubo;
    DeathLimitTsubo6 limitTsubo6;
    DeathLimitTsubo5 limitTsubo5;
    DeathLimitTsubo4 limitTsubo4;
    DeathLimitTsubo3 limitTsubo3;
    DeathLimitGrass limitGrass;
    DeathLimitGrass2 limitGrass2;
    DeathLimitGrass4 limitGrass4;
    // The rules evaluated and shown, in this order; the three family bases
    // (Staff, Tsubo, Grass) are not among them.
    Data::Array<DeathLimit*> limits;

    // The cap on the hero's maximum strength on a current floor.
    static constexpr std::uint16_t StrengthCapOnFloor(std::uint16_t floor) {
        if (floor >= 25 && floor <= 49) return 25;
        if (floor >= 50 && floor <= 74) return 20;
        if (floor >= 75 && floor <= 99) return 15;
        return 99;
    }

    // True when some listed rule is active and broken; the walk stops at the
    // first one, so later rules are not evaluated on that tick.
    bool IsDeathLimitViolated(game::ConstObjView hero);
    // The information text: the rules of this floor, then those of the next.
    void UpdateLimitText();

    int Init() override { return RegisterKaidanTrap(*this); }
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertFloorState(ObjView obj, GameAddress objAddress) override {
        return hacks::MoveFloorStateOffMapOnFloor99(obj, objAddress);
    }
    void OnFloorStart() override;
    void Cds1Veyra() override;
    void Cds1Item() override;
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
