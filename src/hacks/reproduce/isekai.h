#pragma once

// Isekai. Each file holds one share of its rules:
//
// isekai_companions.cpp: the monster hook, companion updates and orders.
// isekai_window.cpp: the hero hook, the window text and the order menu.
// isekai_items.cpp: custom items, the item hook, special synthesis, the starting item.
// isekai_floor.cpp: the floor-start patches and the monster, trap and item tables.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "game/records/tokushu_gousei.h"
#include "hack/veyra_hack.h"
#include "items/original_item_tsubo.h"

namespace hacks {

// Menu "Reproduce" > "Other" > "Isekai".
class VeyraHackIsekai : public hack::ProfiledHack<VeyraHackIsekai, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "Isekai", .version = "0.0.10", .dungeons = {game::kDungeonUraHakuja}, .subWindow = {20, 5}
    };

    // One companion slot; these defaults are a free slot.
    struct Entry {
        // Game address of the companion's character record; 0 = free.
        std::uint32_t address = 0;
        // The companion's order, 0 to 3.
        std::int32_t order = 1;
        // Map column and row when last seen.
        std::uint16_t x = 0;
        std::uint16_t y = 0;
        std::uint16_t species = 0;
        std::uint16_t level = 0;
        // The hero's level at the slot's last update.
        std::uint8_t heroLevel = 0;
        // The window text must be rebuilt.
        std::uint8_t dirty = 1;
        // Apply the order on the next pass even without a new turn.
        std::uint8_t refresh = 0;

        void Reset() { *this = Entry{}; }

        // isekai_companions.cpp
        // What an update takes of the tick besides the record.
        struct OrderTick {
            std::uint8_t heroLevel = 0;
            // The floor's turn counter.
            std::uint16_t floorTurns = 0;
        };
        // Applies the order when the slot holds the record at `at` already,
        // else takes it with order 1; then notes where it stands.
        void Update(game::ObjView record, game::GameAddress at, const OrderTick& tick);
        // The order's routines, speed and held gitan into the record buffer.
        void ApplyOrder(game::ObjView record, const OrderTick& tick) const;

        // isekai_window.cpp
        // The order's menu and window text; empty for an order the slot's
        // hero level does not offer yet, or for no order at all.
        std::string_view GetOrderText(std::int32_t orderValue) const;
    };

    static constexpr std::size_t kCompanionCount = 5;

    std::array<Entry, kCompanionCount> companions{};
    // Gitan piles counted since the hero hook last reset it.
    std::int32_t gitanCounter = 0;

    // isekai_companions.cpp
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // isekai_window.cpp
    // Resets the gitan counter, keeps the window text and, on a new turn,
    // frees the slots that track a record twice or no longer hold their
    // companion.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The companions' order menu: ids 10000 + 10 x slot + order.
    int SubWindowMenu(hack::HackMenuCommand& command) override;
    // The chosen order, while the companion stands beside the hero and the
    // hero is not sealed; otherwise a message box says why not.
    void ChangeCompanionOrder(std::int32_t commandId);

    // isekai_items.cpp
    // The 宝の壺, turning what is put into it into a prize.
    static std::unique_ptr<items::OriginalItemTsuboTakara> CreateOriginalItemTsuboTakara();
    int Init() override;
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void InitTokushuGouseiTable() override;
    int AddHaveItem() override;

    // isekai_floor.cpp
    void Cds1Trap() override;
    // Item weights, section-5 rows, circuit prices, the equip refusal and
    // the arrows' data bytes.
    void Cds1Item() override;
    // Dungeon state words, section-3 and section-4 rows and the section-9
    // variant by floor number.
    void Cds1Map() override;
    void Cds1MonsterStatus() override;
    void Cds1MonsterAttack() override;
    void Cds1House() override;
    void SetMonsterPopControlData() override;
    void SetTrapPopControlData() override;
    void SetItemPopControlData() override;
};

}  // namespace hacks
