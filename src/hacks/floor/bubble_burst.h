#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "hack/veyra_hack.h"

namespace hacks {

// The five sectors of the economy, in the window's order.
enum class BubbleSector : std::uint8_t { kArms, kSundries, kFood, kMonsters, kCondition };
inline constexpr std::size_t kBubbleSectorCount = 5;

// The two economies; the shared bodies take their rows by it.
enum class BubbleVariant : std::uint8_t { kBubbleBurst, kPrototype };

// The economy of the "BubbleBurst" menu: five sectors, each at one of seven
// states, rolled at every floor start and shifted by seals and scrolls; they
// drive items, shops, monsters and the hero's condition.
//   bubble_burst.cpp          the roll, the shifts, the hero, the tables and patches
//   bubble_burst_objects.cpp  the item, monster and equipment hooks
class VeyraHackBubbleBurstBase : public hack::VeyraHackNormalHackBase {
public:
    enum EconomyState : std::int32_t {
        kBubble = 0,
        kInflation = 1,
        kProsperity = 2,
        kStable = 3,
        kDepression = 4,
        kDeflation = 5,
        kBurst = 6,
    };
    // A duration that is written again on every turn.
    static constexpr std::int32_t kEveryTurn = 0xFFFF;
    // The custom scrolls' flags, in this order.
    enum ScrollFlag : std::size_t { kScrollBubble, kScrollKeikiKaifuku, kScrollFukeiki, kScrollChouFukeiki,
                                    kScrollStable, kScrollFlagCount };

    // By BubbleSector.
    std::array<std::int32_t, kBubbleSectorCount> states{};
    // The floor number of the last roll.
    std::int32_t lastRolledFloor = 0;
    // Written each new turn into the hero's sealing counter; 0 none.
    std::int32_t sealDuration = 0;
    // 0 none, kEveryTurn permanent.
    std::int32_t slowDuration = 0;
    // Raised by a scroll when the hero reads it, by ScrollFlag.
    std::array<std::uint8_t, kScrollFlagCount> scrollFlags{};

    std::int32_t StateOf(BubbleSector sector) const { return states[static_cast<std::size_t>(sector)]; }

    // ---- bubble_burst.cpp
    // The durations by the condition, then what the variant adds, then the
    // information text.
    virtual void ApplyBubbleMode() = 0;
    // 0 moves every state one step towards Stable; others subtract the steps
    // (clamped to the scale). Then the mode, the condition, item, monster
    // setting and monster status series. Answers 0.
    int ShiftEconomy(int steps);
    void UpdateInfoText();
    // Empty for a value outside the scale.
    static std::string EconomyName(int state);

    int Init() override;
    void OnTick() override;
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds3Veyra() override;
    void Cds3Item() override;
    void Cds3MonsterStatus() override;
    void SetItemPopControlData() override;
    // The variant's draw for the floor number, its seal shift, then the mode.
    void RollStates(std::uint16_t floor);
    // The variant's durations by the condition, its uncursing, then the text.
    void ApplyVariantMode();
    // The tables a new turn rebuilds only when what they follow changed.
    enum class BuiltTable : std::uint8_t { kDropRates, kItemTables, kMonsterTables };
    static constexpr std::size_t kBuiltTableCount = 3;
    // True when the table is to be built now (the states, the dungeon type
    // or the dungeon state word +348 differ from its last build, or a floor
    // start came between); it then counts as built.
    bool NeedsBuild(BuiltTable table);
    // Every table is built again at its next call.
    void ForgetBuilds() { builtFor_ = {}; }

    // ---- bubble_burst_objects.cpp
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

protected:
    explicit VeyraHackBubbleBurstBase(BubbleVariant variant) : variant_(variant) {}
    BubbleVariant Variant() const { return variant_; }

private:
    BubbleVariant variant_;

    // ---- bubble_burst.cpp
    struct BuildKey {
        std::array<std::int32_t, kBubbleSectorCount> states{};
        std::uint8_t dungeonType = 0;
        std::uint16_t word348 = 0;
        bool built = false;
        friend bool operator==(const BuildKey&, const BuildKey&) = default;
    };
    std::array<BuildKey, kBuiltTableCount> builtFor_{};
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurst".
class VeyraHackBubbleBurst : public hack::ProfiledHack<VeyraHackBubbleBurst, VeyraHackBubbleBurstBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BubbleBurst", .version = "1.0.14", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn,
        .subWindow = {18, 5}
    };

    VeyraHackBubbleBurst() : ProfiledHack(BubbleVariant::kBubbleBurst) {}

    // ---- bubble_burst.cpp
    void RollEconomy();
    void ApplyBubbleMode() override;
    void OnFloorStart() override;
    void Cds1Item() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds3MonsterSetting() override;
    void SetMonsterPopControlData() override;
};

// Menu "Floor" > "BubbleBurst" > "BubbleBurstPrototype": the same economy
// with its own rolls, milder rules and the dungeon's own monsters.
class VeyraHackBubbleBurstPrototype
    : public hack::ProfiledHack<VeyraHackBubbleBurstPrototype, VeyraHackBubbleBurstBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "BubbleBurstPrototype", .version = "1.0.4", .dungeons = {game::kDungeonUraHakuja},
        .switches = hack::kDefaultSwitches | hack::kSkipSealBonusRefresh | hack::kSealBonusOnNewTurn,
        .subWindow = {18, 5}
    };

    VeyraHackBubbleBurstPrototype() : ProfiledHack(BubbleVariant::kPrototype) {}

    // ---- bubble_burst.cpp
    void RollEconomy();
    void ApplyBubbleMode() override;
    void OnFloorStart() override;

    // ---- bubble_burst_objects.cpp
    Mask ObjConvertHaveItem(ObjView obj, GameAddress objAddress) override;
};

}  // namespace hacks
