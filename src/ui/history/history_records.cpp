#include "ui/history/history_records.h"

#include "app/snapshot/game_snapshot.h"

namespace ui {

void HistoryItem::Set(game::ConstObjView, HistoryInPot) {}

bool HistoryItem::ReadFrom(game::GameAddress, HistoryInPot) {
    *this = HistoryItem{};
    return false;
}

void HistoryFloorRecord::Init() {}

void HistoryFloorRecord::Scan(HistoryHackActive) {}

HistoryFloorRecord& HistoryFloorMap::Emplace(int floor) {
    auto& slot = records_[floor];
    slot = std::make_unique<HistoryFloorRecord>();
    return *slot;
}

HistoryFloorRecord& HistoryFloorMap::AddFloorRecord() {
    HistoryFloorRecord& record = Emplace(game::TheGameSnapshot().displayedFloor);
    record.Init();
    return record;
}

void HistoryFloorMap::CaptureFloorMap() {}

HistoryFloorRecord* HistoryFloorMap::Find(int floor) const {
    auto it = records_.find(floor);
    return it == records_.end() ? nullptr : it->second.get();
}

}  // namespace ui
