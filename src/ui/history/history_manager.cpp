#include "ui/history/history_manager.h"

#include <utility>

namespace ui {

HistoryManager::HistoryManager() : HistoryManager(Writer(&ui::WriteHistoryFile)) {}

HistoryManager::HistoryManager(Writer writer) : writer_(std::move(writer)) { Clear(); }

void HistoryManager::Clear() {
    state = HistoryState::kIdle;
    acquireNow = false;
    floors.Clear();
}

void HistoryManager::Update() {}

void HistoryManager::WriteHistoryFile(HistoryWithItems withItems) const {
    if (writer_) writer_(*this, withItems);
}

}  // namespace ui
