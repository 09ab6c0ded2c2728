#include "hack/core/veyra_hack_network_data.h"

#include <mutex>
#include <utility>

#include "hack/core/hack_context.h"

namespace hack::VeyraHackNetwork {

void NetworkDataBase::Reset(std::int32_t count) {
    peerCount = count;
    ClearQueues();
    ResetData();
}

void NetworkDataBase::OnFloorStart() {}

void NetworkDataBase::OnTick() {}

void NetworkDataBase::OnNewTurn() {}

void NetworkDataBase::ResetData() {}

NetworkData::NetworkData() { attackData.sendItemData = &sendItemData; }

std::vector<NetworkDataBase*> NetworkData::Records() {
    return {&sendItemData, &attackData,  &shareStateData,     &shareIdentifiedData, &shareWSData,
            &sendFloorData, &shareExpData, &shareNedayashiData, &sendMessageData};
}

void NetworkData::Reset(std::int32_t peerCount) {
    messages.clear();
    UpdateText();
    for (NetworkDataBase* record : Records()) record->Reset(peerCount);
}

game::WriteBackMask NetworkData::ObjConvert(game::ObjView, game::GameAddress) { return 0; }

void NetworkData::Receive(const std::vector<std::uint8_t>&, std::int32_t) {}

void NetworkData::Send(std::vector<std::uint8_t>&, std::int32_t) {}

void NetworkData::StoreText(std::string text) {
    HackContext& context = TheHackContext();
    std::lock_guard lock(context.networkTextLock);
    context.networkText = std::move(text);
}

}  // namespace hack::VeyraHackNetwork
