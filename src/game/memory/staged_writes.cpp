#include "game/memory/staged_writes.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "game/util/program_wide.h"
#include "platform/game_host.h"

namespace game {

namespace {

// Writes are staged by pages of this size: the unit the game's memory is
// mapped and protected in, so a page reads whole or not at all.
constexpr std::uint32_t kPageSize = 0x1000;
constexpr std::uint64_t kAddressSpaceEnd = std::uint64_t{1} << 32;

using PageBytes = std::array<std::uint8_t, kPageSize>;

enum class PageHeld : std::uint8_t {
    kNotRead,     // only the written bytes are known
    kRead,        // `held` is what the game holds
    kUnreadable,  // the written bytes are written without comparing
};

struct StagedPage {
    std::uint32_t base = 0;
    PageHeld state = PageHeld::kNotRead;
    PageBytes held{};
    PageBytes wanted{};
    // Non-zero where the scope wrote.
    PageBytes written{};
};

struct StagedWritesState {
    int scopes = 0;
    bool staging = false;
    // Open ImmediateWrites spans: writes skip the image's staging.
    int immediate = 0;
    // Pages of earlier scopes are reused: a tick allocates nothing.
    std::vector<std::unique_ptr<StagedPage>> pool;
    std::size_t used = 0;
    // The pages in use, by base.
    std::vector<StagedPage*> pages;
    // The page last found: reads of neighbouring records mostly ask for it
    // again. Null whenever pages leave `pages`.
    StagedPage* lastFound = nullptr;
    bool anyNotRead = false;
    std::vector<platform::ReadRange> reads;
    std::vector<std::uint8_t> wantedRun;
};

StagedWritesState& TheStaging() { return ProgramWide<StagedWritesState>(); }

std::uint32_t PageOf(std::uint64_t address) { return static_cast<std::uint32_t>(address & ~std::uint64_t{kPageSize - 1}); }

std::vector<StagedPage*>::iterator FirstPageFrom(StagedWritesState& state, std::uint64_t address) {
    return std::ranges::lower_bound(state.pages, PageOf(address), {}, &StagedPage::base);
}

StagedPage* FindPage(StagedWritesState& state, std::uint32_t base) {
    if (state.lastFound != nullptr && state.lastFound->base == base) return state.lastFound;
    const auto at = FirstPageFrom(state, base);
    if (at == state.pages.end() || (*at)->base != base) return nullptr;
    state.lastFound = *at;
    return *at;
}

StagedPage& TakePage(StagedWritesState& state, std::uint32_t base) {
    const auto at = FirstPageFrom(state, base);
    if (at != state.pages.end() && (*at)->base == base) return **at;
    if (state.used == state.pool.size()) state.pool.push_back(std::make_unique<StagedPage>());
    StagedPage& page = *state.pool[state.used++];
    page.base = base;
    state.pages.insert(at, &page);
    // A page the tick's view holds is known at once: no read, no merge later.
    if (ReadHeldFromObjTableView(GameAddress{base}, page.held.data(), kPageSize)) {
        page.state = PageHeld::kRead;
        page.wanted = page.held;
        return page;
    }
    page.state = PageHeld::kNotRead;
    page.written.fill(0);
    state.anyNotRead = true;
    return page;
}

// Calls `visit(page, offset in page, offset in the access, count)` for every
// page part of [start, start + size), staged or not (`page` null).
template <typename Visit>
void ForEachPagePart(StagedWritesState& state, std::uint64_t start, std::uint64_t size, Visit visit) {
    const std::uint64_t end = start + size;
    for (std::uint64_t at = start; at < end;) {
        const std::uint32_t base = PageOf(at);
        const std::uint64_t to = std::min<std::uint64_t>(end, std::uint64_t{base} + kPageSize);
        visit(FindPage(state, base), static_cast<std::uint32_t>(at - base), at - start, to - at);
        at = to;
    }
}

// The game's bytes of a page just read under the bytes the scope wrote.
void TakeHeldBytes(StagedPage& page) {
    page.state = PageHeld::kRead;
    const std::uint8_t* written = page.written.data();
    const std::uint8_t* end = written + kPageSize;
    for (const std::uint8_t* at = written; at < end;) {
        const auto* from = static_cast<const std::uint8_t*>(std::memchr(at, 0, static_cast<std::size_t>(end - at)));
        if (!from) break;
        const auto* to = static_cast<const std::uint8_t*>(std::memchr(from, 1, static_cast<std::size_t>(end - from)));
        if (!to) to = end;
        const auto offset = static_cast<std::size_t>(from - written);
        std::memcpy(page.wanted.data() + offset, page.held.data() + offset, static_cast<std::size_t>(to - from));
        at = to;
    }
    page.written.fill(1);
}

// Reads every page not read yet, in one call: through the tick's view where
// it holds the page, the rest in one read of many.
void ReadPendingPages(StagedWritesState& state) {
    if (!state.anyNotRead) return;
    state.anyNotRead = false;
    auto& process = TheGameProcessState().process;
    state.reads.clear();
    for (StagedPage* page : state.pages) {
        if (page->state != PageHeld::kNotRead) continue;
        if (ReadFromObjTableView(GameAddress{page->base}, page->held.data(), kPageSize)) {
            TakeHeldBytes(*page);
        } else {
            state.reads.push_back(platform::ReadRange{page->base, page->held.data(), kPageSize});
        }
    }
    if (!state.reads.empty() && process) process->ReadMany(state.reads);
    for (const platform::ReadRange& read : state.reads) {
        StagedPage& page = *FindPage(state, read.address);
        if (read.read) {
            TakeHeldBytes(page);
        } else {
            page.state = PageHeld::kUnreadable;
        }
    }
}

bool AllWritten(const StagedPage& page, std::uint32_t offset, std::uint64_t count) {
    return std::memchr(page.written.data() + offset, 0, count) == nullptr;
}

bool Differs(const StagedPage& page) { return std::memcmp(page.held.data(), page.wanted.data(), kPageSize) != 0; }

// The writes of the adjacent read pages [first, last) as one range's runs
// of differing bytes: a page's differing bytes make one run (a page is no
// longer than the join gap), joined to the next page's when its first
// differing byte lies within the gap of the run's end.
void WriteDifferingPageRuns(StagedWritesState& state, std::size_t first, std::size_t last) {
    static_assert(kPageSize <= kBatchRunJoinGap);
    std::uint64_t runStart = 0;
    std::uint64_t runEnd = 0;
    std::size_t runFirstPage = first;
    const auto write = [&](std::size_t lastPage) {
        if (runEnd == runStart) return;
        const std::uint64_t base = state.pages[runFirstPage]->base;
        const auto offset = static_cast<std::size_t>(runStart - base);
        const auto size = static_cast<std::uint32_t>(runEnd - runStart);
        const GameAddress at{static_cast<std::uint32_t>(runStart)};
        if (runFirstPage == lastPage) {
            WriteGameMemory(at, state.pages[runFirstPage]->wanted.data() + offset, size);
            return;
        }
        state.wantedRun.clear();
        for (std::size_t j = runFirstPage; j <= lastPage; ++j) {
            state.wantedRun.insert(state.wantedRun.end(), state.pages[j]->wanted.begin(), state.pages[j]->wanted.end());
        }
        WriteGameMemory(at, state.wantedRun.data() + offset, size);
    };
    std::size_t runLastPage = first;
    for (std::size_t j = first; j < last; ++j) {
        const StagedPage& page = *state.pages[j];
        const DifferingBytes differing = FindDifferingBytes(page.held, page.wanted);
        if (differing.Empty()) continue;
        const std::uint64_t start = page.base + differing.first;
        if (runEnd == runStart || start >= runEnd + kBatchRunJoinGap) {
            write(runLastPage);
            runStart = start;
            runFirstPage = j;
        }
        runEnd = page.base + differing.end;
        runLastPage = j;
    }
    write(runLastPage);
}

// The staged pages' writes, as runs of differing bytes; adjacent read pages
// that differ are compared as one range so that runs join across them.
void WriteStagedPages(StagedWritesState& state) {
    std::erase_if(state.pages, [](const StagedPage* page) { return page->state == PageHeld::kRead && !Differs(*page); });
    state.lastFound = nullptr;
    for (std::size_t k = 0; k < state.pages.size();) {
        const StagedPage& first = *state.pages[k];
        if (first.state == PageHeld::kUnreadable) {
            for (std::uint32_t at = 0; at < kPageSize;) {
                if (!first.written[at]) {
                    ++at;
                    continue;
                }
                std::uint32_t end = at;
                while (end < kPageSize && first.written[end]) ++end;
                WriteGameMemory(GameAddress{first.base + at}, first.wanted.data() + at, end - at);
                at = end;
            }
            ++k;
            continue;
        }
        std::size_t last = k + 1;
        while (last < state.pages.size() && state.pages[last]->state == PageHeld::kRead &&
               state.pages[last]->base == state.pages[last - 1]->base + kPageSize) {
            ++last;
        }
        WriteDifferingPageRuns(state, k, last);
        k = last;
    }
}

}  // namespace

StagedWrites::StagedWrites() {
    StagedWritesState& state = TheStaging();
    if (state.scopes++ > 0) return;
    state.staging = static_cast<bool>(TheGameProcessState().process);
    state.pages.clear();
    state.lastFound = nullptr;
    state.used = 0;
    state.anyNotRead = false;
}

StagedWrites::~StagedWrites() {
    StagedWritesState& state = TheStaging();
    if (--state.scopes > 0) return;
    if (!state.staging) return;
    ReadPendingPages(state);
    state.staging = false;
    WriteStagedPages(state);
    state.pages.clear();
    state.lastFound = nullptr;
    state.used = 0;
}

ImmediateWrites::ImmediateWrites() { ++TheStaging().immediate; }

ImmediateWrites::~ImmediateWrites() { --TheStaging().immediate; }

bool StageWrite(GameAddress address, const void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging || state.immediate > 0 || size == 0) return false;
    const std::uint64_t start = address.Value();
    if (start + size > kAddressSpaceEnd) return false;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    for (std::uint64_t at = start; at < start + size;) {
        StagedPage& page = TakePage(state, PageOf(at));
        const std::uint32_t offset = static_cast<std::uint32_t>(at - page.base);
        const std::uint64_t count = std::min<std::uint64_t>(start + size - at, kPageSize - offset);
        std::memcpy(page.wanted.data() + offset, bytes + (at - start), count);
        std::memset(page.written.data() + offset, 1, count);
        at += count;
    }
    return true;
}

void WriteThroughStagedWrites(GameAddress address, const void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging) return;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    ForEachPagePart(state, address.Value(), size,
                    [&](StagedPage* page, std::uint32_t inPage, std::uint64_t inWrite, std::uint64_t count) {
                        if (!page) return;
                        if (page->state == PageHeld::kRead) std::memcpy(page->held.data() + inPage, bytes + inWrite, count);
                        std::memcpy(page->wanted.data() + inPage, bytes + inWrite, count);
                        std::memset(page->written.data() + inPage, 1, count);
                    });
}

bool ReadFromStagedWrites(GameAddress address, void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging || size == 0) return false;
    const std::uint64_t start = address.Value();
    bool whole = true;
    bool needsPending = false;
    ForEachPagePart(state, start, size, [&](StagedPage* page, std::uint32_t inPage, std::uint64_t, std::uint64_t count) {
        if (!page || page->state == PageHeld::kUnreadable) {
            if (!page || !AllWritten(*page, inPage, count)) whole = false;
        } else if (page->state == PageHeld::kNotRead && !AllWritten(*page, inPage, count)) {
            needsPending = true;
        }
    });
    if (!whole) return false;
    // A page read after a write: every page written so far is read now, in one call.
    if (needsPending) ReadPendingPages(state);
    bool served = true;
    ForEachPagePart(state, start, size,
                    [&](StagedPage* page, std::uint32_t inPage, std::uint64_t inRead, std::uint64_t count) {
                        if (page->state != PageHeld::kRead && !AllWritten(*page, inPage, count)) served = false;
                        std::memcpy(static_cast<std::uint8_t*>(buffer) + inRead, page->wanted.data() + inPage, count);
                    });
    return served;
}

void OverlayStagedWrites(GameAddress address, void* buffer, std::uint32_t size) {
    StagedWritesState& state = TheStaging();
    if (!state.staging || state.pages.empty()) return;
    auto* out = static_cast<std::uint8_t*>(buffer);
    ForEachPagePart(state, address.Value(), size,
                    [&](StagedPage* page, std::uint32_t inPage, std::uint64_t inRead, std::uint64_t count) {
                        if (!page) return;
                        if (page->state == PageHeld::kRead) {
                            std::memcpy(out + inRead, page->wanted.data() + inPage, count);
                            return;
                        }
                        for (std::uint64_t k = 0; k < count; ++k) {
                            if (page->written[inPage + k]) out[inRead + k] = page->wanted[inPage + k];
                        }
                    });
}

}  // namespace game
