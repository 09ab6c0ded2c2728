/*
 * Defines a custom bracelet that stops the wearer's HP regeneration. SetItemInfo fills in its
 * prices and texts, and ObjConvert acts on the hero's record, moving equipState on from put on to
 * worn, or from taken off to not worn. The mask it returns tells the caller whether the character
 * block needs writing back.
 */
#include "hacks/limit/over_kill_ring.h"

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/write_back.h"

namespace hacks {

namespace over_kill_ring {

constexpr std::int32_t kBuyPrice = 10000;
constexpr std::int32_t kSellPrice = 5000;
// +405 while worn: the game's HP regeneration skips.
constexpr game::ObjField<std::uint8_t> kRegenStop = game::LowByte(game::CharaRecord::kWord405);
constexpr std::uint8_t kRegenStopped = 0xFF;
constexpr std::uint8_t kRegenRuns = 0;
constexpr std::int16_t kNormalSpeed = 2;

}  // namespace over_kill_ring

void VeyraHackOverKill::OriginalItemRing4baisoku2::SetItemInfo() {
    namespace r = over_kill_ring;
    SetCommonInfo();
    values[items::ItemValue::kBuyPrice] = r::kBuyPrice;
    values[items::ItemValue::kSellPrice] = r::kSellPrice;
    texts[items::TextId::kName] = "4倍速の腕輪";
    texts[items::TextId::kReading] = "ばいそくのうでわ";
    texts[items::TextId::kDescription] = "4倍速になるが、HPが回復しなくなる。";
}

game::WriteBackMask VeyraHackOverKill::OriginalItemRing4baisoku2::ObjConvert(std::uint16_t kind, game::ObjView record,
                                                                               game::ObjExtView, game::GameAddress) {
    namespace r = over_kill_ring;
    // Other records leave before equipState is touched.
    if (!game::IsHeroRecord(record)) return 0;
    UpdateEquipState(game::CountEquippedKind(kind, game::EquipSlots::kAll));
    switch (equipState) {
    // Falls through so that the byte is set in the same call that sees the bracelet put on.
    case items::EquipState::kPutOn: equipState = items::EquipState::kWorn; [[fallthrough]];
    case items::EquipState::kWorn:
        // Already set, so nothing needs writing back; if the byte has changed since, it is set
        // again.
        if (record[r::kRegenStop] == r::kRegenStopped) return 0;
        record.Set(r::kRegenStop, r::kRegenStopped);
        return game::WriteBack::kCharaBlock;
    case items::EquipState::kTakenOff:
        // Clears only the value this bracelet writes and leaves a different one alone.
        if (record[r::kRegenStop] == r::kRegenStopped) record.Set(r::kRegenStop, r::kRegenRuns);
        game::SetCharaSpeed(record, r::kNormalSpeed);
        equipState = items::EquipState::kNotWorn;
        return game::WriteBack::kCharaBlock;
    case items::EquipState::kNotWorn: break;
    }
    return 0;
}

}  // namespace hacks
