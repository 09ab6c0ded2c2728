#pragma once

// The base of the custom items: items the game does not have, made of a
// game item's record and brought in line with the custom item's definition.

#include <cstdint>
#include <string>

#include "app/memory/game_address.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "hack/core/original_item_base.h"

namespace hack {
struct OriginalItemEntry;
}

namespace items {

class OriginalItem : public hack::OriginalItemBase {
public:
    // Called for every record of the per-object pass; answers the write-back
    // bits of what it changed. The base changes nothing.
    virtual game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                           game::GameAddress recordAddress);
    // DispatchOriginalItemObj for this item.
    game::WriteBackMask DispatchObj(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                    game::GameAddress address) final;
    // Brings a live item record of the kind in line with the definition;
    // 0 when nothing was written. The base writes nothing.
    virtual game::WriteBackMask WriteItemRecord(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                                game::GameAddress recordAddress);
    // At floor start: writes the custom item's definition into the game's
    // tables. The base turns the game's own tests of a bracelet kind away
    // from it (to kind 80, which no test asks for), so the game's effect of
    // the kind stays off; other kinds write nothing. Answers 0.
    int WriteItemData(std::uint16_t kind) override;
    // Every tick and on a new turn; the base does nothing.
    void OnTick(std::uint16_t kind) override;
    void OnNewTurn(std::uint16_t kind) override;
    // The display name; empty when the item has none.
    virtual std::string GetName() const;

    // The seal capacity a custom weapon or shield gets on a turn change
    // (-1: none), unless keepSealCapacity keeps the record's own.
    std::int32_t sealCapacity = -1;
    std::uint8_t keepSealCapacity = 0;

protected:
    // The seal-capacity settings back to none.
    void ClearState() override;
};

// The custom items of cooperative play: the send pot, the attack pot and the
// carriers of the shared weapon and shield.
class OriginalItemTsuboSend;
class OriginalItemTsuboAttack;
class OriginalItemWeaponFriend;
class OriginalItemShieldFriend;

// The custom item of a registration; null when it is none of ours.
const OriginalItem* ItemOf(const hack::OriginalItemEntry& entry);

}  // namespace items
