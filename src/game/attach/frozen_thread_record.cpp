/*
 * Lays a thread record over raw bytes and undoes the suspensions listed there.
 */
#include "game/attach/frozen_thread_record.h"

#include <algorithm>

namespace game {

FrozenThreadRecord* FrozenThreadRecordIn(std::span<std::byte> bytes) {
    if (bytes.size() < sizeof(FrozenThreadRecord)) return nullptr;
    return reinterpret_cast<FrozenThreadRecord*>(bytes.data());
}

int ResumeRecordedThreads(FrozenThreadRecord& record, platform::GameHost& host) {
    int resumed = 0;
    // A count beyond the array is capped: 40 would still read only 30 entries.
    const std::size_t count = std::min<std::size_t>(record.count, record.tids.size());
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t tid = record.tids[k];
        if (tid == 0) continue;
        if (auto thread = host.OpenThread(record.pid, tid); thread && thread->Resume()) ++resumed;
        // Cleared even if the resume failed, so a second call skips this entry.
        record.tids[k] = 0;
    }
    record.count = 0;
    return resumed;
}

}  // namespace game
