/*
 * Gives a rice ball its own texts, prices and possibly an effect, and turns rice balls spoiled;
 * both functions edit the record in place and answer what to write back, 0 for nothing.
 */
#include "hacks/common/rice_balls.h"

#include <string_view>

#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"

namespace hacks {

namespace {

using game::ItemRecord;

constexpr game::ItemTexts kMinamoTexts{"ミナモのおにぎり", "みなものおにぎり", "食べると様々な効果があるが\nマイナス効果もある"};
constexpr std::uint32_t kMinamoBuyPrice = 200;
constexpr std::uint32_t kMinamoSellPrice = 100;
constexpr std::uint16_t kMinamoEffect = 3975;

// A rice ball that spoils as it lies, the spoiled one, and the kind a
// spoiled one may become, which stays spoiled.
constexpr std::uint16_t kSpoilingRiceBall = 154;
constexpr std::uint16_t kSpoiledRiceBall = 155;
constexpr std::uint16_t kRiceBallOfSpoiled = 150;
constexpr std::uint16_t kShallowFloors = 50;

}  // namespace

game::WriteBackMask NameMinamoRiceBall(game::ObjView item, game::GameAddress address, std::uint16_t effectBelow) {
    // The buy price doubles as the mark of an item already done, so later calls neither rewrite
    // the texts nor roll again for the effect.
    if (item[ItemRecord::kBuyPrice] == kMinamoBuyPrice) return 0;
    game::SetItemTexts(item, address, kMinamoTexts);
    game::SetItemPrices(item, kMinamoBuyPrice, kMinamoSellPrice, game::kKeepPrice);
    if (game::GetRandomBelow(100) < effectBelow) item.Set(ItemRecord::kScriptRoutine, kMinamoEffect);
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask SpoilRiceBall(game::ObjView item, SpoilOdds odds) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const std::uint16_t earlier = item[ItemRecord::kKindStampCopy];
    if (kind == kSpoilingRiceBall && earlier != kSpoilingRiceBall) {
        const bool shallow = game::TheGameSnapshot().currentFloor <= kShallowFloors;
        // The roll runs 0-255: odds of 64 spoil on 0-63, odds of 0 never. Floor 50 still takes the
        // shallow odds.
        if (game::GetRandomBelow(256) >= (shallow ? odds.shallow : odds.deep)) return 0;
        return game::ChangeItemKind(item, kSpoiledRiceBall) ? game::WriteBack::kWholeRecord : 0;
    }
    // The stamp copy tells a 150 that was 155 from an ordinary one; only the former turns back,
    // without a roll.
    if (kind == kRiceBallOfSpoiled && earlier == kSpoiledRiceBall) {
        game::ChangeItemKind(item, kSpoiledRiceBall);
        return game::WriteBack::kWholeRecord;
    }
    return 0;
}

}  // namespace hacks
