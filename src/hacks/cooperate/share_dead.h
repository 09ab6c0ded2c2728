#pragma once

#include <cstdint>
#include <iterator>
#include <optional>
#include <string>

#include "hack/sub_window_message_control.h"
#include "hack/veyra_hack.h"
#include "net/web/share_dead_exchange.h"

namespace hacks {

namespace share_dead_rows {

// A killer's family as the service knows it: some report level 1, the
// second families of a kind as the first.
struct ReportedKiller {
    std::uint8_t family;
    std::uint8_t reportedFamily;
    // Nothing: the killer's own level.
    std::optional<std::uint8_t> level;
};
inline constexpr ReportedKiller kReportedKillers[] = {
    {91, 91, 1},   // ンドゥバ
    {94, 94, 1},   // 火炎入道
    {95, 95, 1},   // キグニ族
    {130, 129, {}},  // the second 影ぼうし family
    {132, 131, {}},  // the second とげドラゴン family
};
static_assert(std::size(kReportedKillers) == 5);

}  // namespace share_dead_rows

// Menu "Cooperate" > "ShareDead": the hero's death and the items buried in
// the send pot are reported to the maker's web service, whose answers name
// items for the hero.
class VeyraHackShareDead : public hack::ProfiledHack<VeyraHackShareDead> {
public:
    static constexpr hack::HackProfile kProfile{.name = "ShareDead",
                                                .version = "0.1.3",
                                                .dungeons = {game::kDungeonUraHakuja},
                                                .subWindow = {28, 10},
                                                .neverNetworked = true};
    // The send pot: what is put in is buried. It comes with three places.
    static constexpr std::uint16_t kSendPotKind = 403;
    static constexpr std::int32_t kSendPotPlaces = 3;

    // Reads the ShareDeadHost setting; refused without one, or when the
    // player declines.
    int Init() override;
    // The send pot, identified.
    int AddHaveItem() override;
    // At the adventure's start: the messages emptied, the header line.
    void OnFloorStart() override;
    // The death report; the send pot again on a new floor without one.
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    // The burial of the send pot's first content, once per new turn.
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void SetItemPopControlData() override;

    // The lines of the hack information window; written under
    // request.messagesLock.
    hack::VeyraHackSubWindowMessageControl messages;
    // The exchange with the web service; destroying the hack waits for a running one.
    net::ShareDeadRequest request;

private:
    void AddMessage(const std::string& message);
    // Starts the exchange of the form; the caller has seen busy 0.
    void Post(std::string form);

    // The service, as the settings gave it at Init.
    std::string host_;
};

}  // namespace hacks
