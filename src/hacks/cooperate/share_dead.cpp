/*
 * Reports the hero's killer and the items put into the send pot to a web service, one request at a
 * time. Init obtains the host and the player's consent; after that the two object hooks watch the
 * hero's record and the pots, build a form and pass it to Post. Both hooks hold back while
 * request.busy is set. The message lines are shared with the running exchange, so they are changed
 * under request.messagesLock.
 */
#include "hacks/cooperate/share_dead.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/identification.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/share_item_pop_rows.h"
#include "items/original_item_tsubo.h"
#include "settings/ini_file.h"
#include "settings/veyra_network_option.h"
#include "settings/window_sections.h"

namespace hacks {

namespace {

using game::ItemRecord;

constexpr char kConsentText[] =
    "VeyraToolsがインターネットに接続可能な環境である必要があります。\n\n"
    "動作がおかしいと感じた場合、直ちにプログラムを終了して下さい。\n\n"
    "本プログラムを使用する事でいかなる損害が生じても、作者は一切の責任を負いません。\n\n"
    "ケルナの名前をサーバーへ送信します。";
constexpr char kRefilledText[] = " 送信の壺 を受け取った";
constexpr char kBuriedText[] = " を埋めた。";
// What a buried item becomes before its record is freed.
constexpr game::FreedPotContent kBuried{
    .kind = 639, .number = game::FreedContentNumber::kKept, .write = game::FreedContentWrite::kDifferingBytes};
constexpr std::uint16_t kFirstRefillFloor = 2;

namespace ir = item_pop_rows;

using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kBraceletFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kWeaponShop;
using item_pop_tables::kShieldShop;
using item_pop_tables::kBraceletShop;
// こんぼう and 青銅甲の盾, the one weapon and the one shield.
constexpr std::uint16_t kOnlyWeapon = 1;
constexpr std::uint16_t kOnlyShield = 46;
constexpr std::uint16_t kOnlyEquipmentPop = 100;

// Kind 1 lies inside 1-43 and kind 46 inside 44-79, so each needs a keep row of its own to stay in
// the shop while the rest of its range goes.
constexpr KindRangeEdit kShopEquipmentDrops[] = {
    ir::KeepKinds(kOnlyWeapon, kOnlyWeapon), ir::DropKinds(1, 43),
    ir::KeepKinds(kOnlyShield, kOnlyShield), ir::DropKinds(44, 79),
};
// The default shop table is loaded before its ranges are edited, and the removals stand last so
// that they also reach the bracelet tables loaded just above them.
constexpr ItemPopRow kItemRows[] = {
    ir::AddOnAllFloors(kWeaponFloorTable, kOnlyWeapon, kOnlyEquipmentPop),
    ir::AddOnAllFloors(kWeaponShop, kOnlyWeapon, kOnlyEquipmentPop),
    ir::AddOnAllFloors(kShieldFloorTable, kOnlyShield, kOnlyEquipmentPop),
    ir::AddOnAllFloors(kShieldShop, kOnlyShield, kOnlyEquipmentPop),
    ir::LoadDefaultTable(kNormalShop),
    ir::ByKindRanges(kNormalShop, kShopEquipmentDrops),
    ir::LoadDefaultTable(kBraceletFloorTable),
    ir::LoadDefaultTable(kBraceletShop),
    ir::Remove(kAllItemTables, 99),   // とうぞくの腕輪
    ir::Remove(kAllItemTables, 103),  // パコレプキンの腕輪
    ir::Remove(kAllItemTables, 105),  // たかとびの腕輪
};

constexpr IdentifiedItem kStartingPot[] = {{VeyraHackShareDead::kSendPotKind, VeyraHackShareDead::kSendPotPlaces}};

// The killer as the service is told: family and level.
std::pair<int, int> ReportedKiller(int family, int level) {
    // A row without a level passes on the killer's own: family 130 at level 2 is reported as 129
    // and 2, while family 91 at level 3 becomes 91 and 1. A family without a row goes out
    // unchanged.
    for (const share_dead_rows::ReportedKiller& row : share_dead_rows::kReportedKillers) {
        if (row.family == family) return {row.reportedFamily, row.level.value_or(level)};
    }
    return {family, level};
}

// The ShareDeadHost setting; nothing, the player told why, when the
// settings cannot be read.
std::optional<std::string> LoadShareDeadHost(const std::string& caption) {
    settings::VeyraNetworkOption option;
    try {
        option.LoadIni();
    } catch (const std::exception& error) {
        hack::TheHackContext().ShowMessage(std::string(settings::kSettingsFileName) + "を読めません。\n" + error.what(),
                                           caption);
        // Nothing is kept apart from an empty host: here the player has already been told, so Init
        // ends without its own message about a missing host.
        return std::nullopt;
    }
    return option.shareDeadHost;
}

}  // namespace

int VeyraHackShareDead::Init() {
    hack::HackContext& context = hack::TheHackContext();
    const std::optional<std::string> host = LoadShareDeadHost(GetHackName());
    if (!host) return 1;
    if (host->empty()) {
        context.ShowMessage("ShareDeadの送信先がありません。\n" + std::string(settings::kSettingsFileName) + "の[" +
                                std::string(settings::kSectionNetwork) + "]にShareDeadHostを設定して下さい。",
                            GetHackName());
        return 1;
    }
    if (!context.AskYesNo(kConsentText, GetHackName())) return 1;
    // The host is kept and the pot registered only after consent, so a refused Init leaves neither
    // behind.
    host_ = *host;
    AddOriginalItem(std::make_unique<items::OriginalItemTsuboSend2>(), kSendPotKind, 1, hack::kToLastFloor);
    return 0;
}

int VeyraHackShareDead::AddHaveItem() { return AddIdentifiedItems(kStartingPot); }

void VeyraHackShareDead::OnFloorStart() {
    if (!hack::IsFloorEqual(1) || !hack::IsFloorStart()) return;
    // A post in flight keeps busy: it ends by clearing it.
    std::lock_guard lock(request.messagesLock);
    // One lock covers both calls, so a line from a running exchange cannot land between the
    // clearing and the header. The class's own AddMessage would take the lock a second time, so
    // the line is added directly.
    messages.Clear();
    messages.AddMessage(GetHackName() + " " + GetVersion());
}

VeyraHackShareDead::Mask VeyraHackShareDead::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    const std::uint16_t killer = obj[CharaRecord::kWord398];
    // The high byte is the family and the low byte the level: 0x5B03 is family 91, level 3. A zero
    // family means there is nothing to report. While a request runs the word is left as it is, so
    // a later call can still report it.
    if (killer >> 8 != 0 && request.busy == 0) {
        const auto [family, level] = ReportedKiller(killer >> 8, killer & 0xFF);
        Post(net::ShareDeadKillForm(family, level, s.floorIndex, game::ReadHeroName()));
        // Cleared once the form is posted, or the same death would be reported again on a later
        // call.
        obj.Set(CharaRecord::kWord398, 0);
        mask = game::WriteBack::kWord398;
    }
    // The first floor is left out because AddHaveItem provides its pot. The inventory check keeps
    // a hero who still carries one from getting a second.
    if (hack::TurnCounterChanged() && s.floorTurns == 1 && s.currentFloor >= kFirstRefillFloor &&
        !game::HasInventoryItemOfKind(kSendPotKind)) {
        addItemSystem.Add(kSendPotKind, ItemRecord::kFlagIdentified, kSendPotPlaces);
        AddMessage(kRefilledText);
    }
    return mask;
}

VeyraHackShareDead::Mask VeyraHackShareDead::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    // While a request runs the content stays in the pot and waits for a later turn.
    if (obj[ItemRecord::kKind] != kSendPotKind || !hack::TurnCounterChanged() || request.busy != 0) return 0;
    game::ObjRecordBuffer held;
    game::GameAddress address;
    const std::optional<std::size_t> slot = game::FindPotContent(obj, game::ObjView(held), address);
    if (!slot) return 0;
    const std::string name = game::ItemNameOfKind(game::ConstObjView(held)[ItemRecord::kKind]);
    // An item without a name cannot be reported, so it is not buried either.
    if (name.empty()) return 0;

    // Added before the exchange starts, so this line stands ahead of those the answer brings.
    AddMessage(" " + name + kBuriedText);
    Post(net::ShareDeadBuryForm(game::TheGameSnapshot().floorIndex, game::ReadHeroName(), name));

    // Comes after the name has been read, since kBuried gives the content another kind.
    game::TakeOutOfPot(objAddress, obj, *slot, game::ObjView(held), address, kBuried);
    return game::WriteBack::kWholeRecord;
}

void VeyraHackShareDead::SetItemPopControlData() { FillItemPopData(itemPop, kItemRows); }

void VeyraHackShareDead::AddMessage(const std::string& message) {
    std::lock_guard lock(request.messagesLock);
    messages.AddMessage(message);
}

// Must not be called during an exchange, because the form and both pointers are overwritten here.
// They are set before Start so that the exchange finds them ready; the pointers lead to members of
// this hack, which therefore has to outlive the exchange.
void VeyraHackShareDead::Post(std::string form) {
    request.messages = &messages;
    request.items = &addItemSystem;
    request.form = std::move(form);
    request.Start(host_);
}

}  // namespace hacks
