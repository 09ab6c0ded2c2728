#include "ui/history/history_file.h"

namespace ui {

void WriteHistoryFile(const HistoryManager&, HistoryWithItems) {}

}  // namespace ui
