#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/records/identification.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/object_hooks.h"
#include "hack/veyra_hack.h"

namespace hacks {

// Menu "Floor" > "PatternGame": floors in blocks of ten, each block with a
// clear condition drawn in secret; while it is unmet the last floor of the
// block leads back to the block's start. Every floor draws its monster, trap
// and item patterns; the hero is capped by depth.
//   pattern_game.cpp         the block state, its saved copy and the window
//   pattern_game_floors.cpp  the patterns, the floor start, the object hooks
class VeyraHackPatternGame : public hack::ProfiledHack<VeyraHackPatternGame, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "PatternGame", .version = "1.0.7", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {35, 7}
    };

    // The block state: the drawn condition and what its checks count.
    class PatternState {
    public:
        // In the order of the saved copy.
        enum Kill : std::uint8_t { kShopkeepers, kDevilKangaroos, kMegataurus, kAstralDevils, kGoldenMamuls };
        static constexpr std::size_t kKillCount = 5;

        // Every counter and both bytes 0, then a condition of the current
        // floor's list; none on floor 0.
        void Draw();
        bool IsMet(std::uint8_t conditionId) const;
        // Shift-JIS; empty for an id without a condition.
        static std::string_view ConditionText(std::uint8_t conditionId);
        static std::string_view Mark(bool met);
        // The information text: every condition of the floor's list, marked.
        void BuildInfoText() const;
        // The condition id, the block floor and the kill counters from the
        // snapshot's technique flags; an id without a condition becomes 0.
        void Load();
        // The same into the snapshot's technique flags.
        void Store() const;
        // Whether the floor is one big room; read once a tick.
        bool IsBigRoom() const;
        // What the checks read of the game this tick, read again at need.
        void ForgetTickFacts();

        std::uint8_t conditionId = 0;
        std::uint8_t blockFloor = 0;
        std::uint32_t turns = 0;
        std::uint32_t bigRoomTurns = 0;
        std::array<std::uint16_t, kKillCount> kills{};

    private:
        // The inventory's item kinds, each entry's record read once.
        struct InventoryKinds {
            std::array<std::uint16_t, 220> kinds{};
            std::size_t count = 0;
            bool empty = true;
            int CountOf(std::uint16_t kind) const;
            bool AnyIn(std::uint16_t first, std::uint16_t last) const;
        };
        const InventoryKinds& Inventory() const;

        mutable std::optional<InventoryKinds> inventory_;
        mutable std::optional<bool> bigRoom_;
    };

    // The floor number of the last floor start.
    std::uint32_t lastFloorStart = 0;
    std::uint32_t itemPattern = 0;
    std::uint32_t trapPattern = 0;
    std::uint32_t monsterPattern = 0;
    PatternState state;

    // ---- pattern_game.cpp
    // A tick's game facts are read afresh.
    void OnTick() override;
    Mask ObjConvertDungeonState(ObjView obj, GameAddress objAddress) override;
    Mask ObjConvertType79(ObjView obj, GameAddress objAddress) override;
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }

    // ---- pattern_game_floors.cpp
    void OnFloorStart() override;
    void Cds1Veyra() override;
    void Cds1Trap() override;
    void Cds1Item() override;
    void Cds1MonsterSetting() override;
    void Cds1House() override { hacks::FillSection7RowsWith10(); }
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    Mask ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) override {
        return hacks::ShowPlainTrap(obj, ext);
    }
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    int AddHaveItem() override;
    void ChangeShikibetsu() override { game::IdentifyAllKinds(); }

    // The tables of the drawn patterns, emptied first.
    void SetPatternMonsterPops();
    void SetPatternTrapPops();
    void SetPatternItemPops();
};

}  // namespace hacks
