/*
 * Edits, merges and draws from tables of weighted floor-range entries. Edits of matching entries
 * pass through ReplaceEntries_, which rebuilds a table from the pieces a callback returns, while
 * AddEntry and ExtendFloors change the table directly. Both ways reach tables through GetTable and
 * set dirty, which MergeById_ clears before it sums overlapping entries of a key into separate
 * runs. The draws leave the tables unchanged and call GetRandom only once the total weight is
 * known not to be 0.
 */
#include "hack/pop_control.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"

namespace hack {

namespace {

// Dungeon type 23, whose deeper floors read floor 99's rows.
constexpr std::uint8_t kEndlessDungeon = 23;
// The merge's floors.
constexpr std::size_t kMergedFloors = 100;

// Floor 99 itself gives false, since it already reads its own rows.
bool IsEndlessDeepFloor(const game::GameSnapshot& snapshot) {
    return snapshot.dungeonType == kEndlessDungeon && snapshot.floorIndex > kEndlessRowsFloor &&
           snapshot.floorIndex <= kLastFloorOfAll;
}

// The floor whose rows the game uses: floor 99 on the deeper floors of type 23.
std::uint32_t RowsFloor(const game::GameSnapshot& snapshot) {
    // Floor 250 of type 23 gives 99; floor 250 of another type stays 250.
    return IsEndlessDeepFloor(snapshot) ? kEndlessRowsFloor : snapshot.floorIndex;
}

// Id 0 and level 0 together match the whole table. An entry whose own level is 0 is matched only
// by a level argument of 0, which takes the other levels of that id too.
bool Matches(const PopData& entry, std::uint16_t id, std::uint8_t level) {
    return (id == 0 || entry.id == id) && (level == 0 || entry.level == level);
}

PopData Piece(const PopData& entry, std::uint16_t firstFloor, std::uint16_t floorCount) {
    // The copy keeps weight, id, level and extra, so a piece counts on its floors exactly as the
    // whole entry did.
    PopData piece = entry;
    piece.firstFloor = firstFloor;
    piece.floorCount = floorCount;
    return piece;
}

// The pieces of an entry left when floors c1..c2 are cut out, head first.
Data::Array<PopData> CutFloors(const PopData& entry, std::uint16_t c1, std::uint16_t c2) {
    const std::uint16_t f = entry.firstFloor;
    const std::uint16_t last = entry.LastFloor();
    // Without overlap the entry comes back whole, because an empty result would delete it. The
    // pieces are disjoint only if c1 <= c2.
    if (c1 > last || f > c2) return {entry};
    // Called only where c2 < last, so the tail has at least one floor and c2 + 1 cannot wrap.
    const auto tail = [&] {
        return Piece(entry, static_cast<std::uint16_t>(c2 + 1), static_cast<std::uint16_t>(last - c2));
    };
    // A cut from the entry's first floor or earlier leaves no head: cutting 1 to 7 out of 5 to 20
    // leaves 8 to 20, 13 floors.
    if (c1 <= f) {
        if (c2 >= last) return {};
        return {tail()};
    }
    // Here c1 > f, so the head is not empty. Cutting 10 to 12 out of 5 to 20 gives a head of 5
    // floors from 5 and a tail of 8 floors from 13.
    const PopData head = Piece(entry, f, static_cast<std::uint16_t>(c1 - f));
    if (c2 < last) return {head, tail()};
    return {head};
}

}  // namespace

const PopData* DrawByWeight(std::span<const PopData* const> entries) {
    std::uint32_t sum = 0;
    for (const PopData* entry : entries) sum += entry->popNumber;
    if (sum == 0) return nullptr;
    // r lies in 1 to sum. With weights 3, 0, 5 it is 1 to 8: 1 to 3 take the first entry, 4 to 8
    // the third, and the entry of weight 0 is never drawn. The signed 64-bit type lets r fall
    // below 0.
    auto r = static_cast<std::int64_t>(static_cast<std::uint32_t>(game::GetRandom()) % sum) + 1;
    for (const PopData* entry : entries) {
        r -= entry->popNumber;
        if (r <= 0) return entry;
    }
    return nullptr;
}

void PickByGroups(std::span<const PopData* const> valid, std::size_t rows, std::vector<GroupPick>& picks) {
    picks.clear();
    // Guards the divisions below; picks is already empty by then.
    if (rows == 0) return;
    // Ten entries in four rows give each = 2 and longer = 2, so the groups hold 3, 3, 2 and 2
    // entries.
    const std::size_t each = valid.size() / rows;
    const std::size_t longer = valid.size() % rows;
    std::size_t at = 0;
    // With fewer entries than rows, each is 0 and the groups hold one entry until the entries run
    // out.
    for (std::size_t group = 0; group < rows && at < valid.size(); ++group) {
        const std::size_t size = each + (group < longer ? 1 : 0);
        const std::span<const PopData* const> members = valid.subspan(at, size);
        at += size;
        // A later draw among the picks by group weight gives each entry the chance it has in one
        // draw over all of them: weights 2 and 6 share a group weight of 8.
        std::uint32_t weight = 0;
        for (const PopData* entry : members) weight += entry->popNumber;
        // Picks store the caller's pointers, so they are valid only as long as the entries stay
        // where they are.
        if (const PopData* picked = DrawByWeight(members)) picks.push_back({picked, weight});
    }
}

PopTable* PopControlBase::GetTable(int) { return nullptr; }

void PopControlBase::AddEntry(int table, std::uint16_t firstFloor, std::uint16_t lastFloor, std::uint16_t popNumber,
                              std::uint16_t id, std::uint8_t level, std::uint32_t extra) {
    PopTable* entries = GetTable(table);
    if (entries == nullptr) return;
    // Inclusive bounds become a count: floors 3 to 7 give 5, from which LastFloor gets 7 again.
    entries->push_back({firstFloor, static_cast<std::uint16_t>(lastFloor - firstFloor + 1), popNumber, id, level,
                        extra});
    dirty = true;
}

void PopControlBase::ExtendFloors(const PopTableIndexes& tables, int oldLastFloor, int newLastFloor) {
    const auto oldLast = static_cast<std::uint16_t>(oldLastFloor);
    // Going from 99 to 9999 adds 9900, so 10 floors from 90 become 9910. Going from 99 to 50 gives
    // 65487, and 90 floors from 10 wrap round to 41, which end on 50.
    const auto delta = static_cast<std::uint16_t>(newLastFloor - oldLastFloor);
    for (const int index : tables) {
        PopTable* entries = GetTable(index);
        if (entries == nullptr) continue;
        for (PopData& entry : *entries) {
            // The start test matters when shortening: an entry from floor 60 cannot end on 50, so
            // it keeps its old end.
            if (entry.LastFloor() == oldLast && entry.firstFloor <= newLastFloor) {
                entry.floorCount = static_cast<std::uint16_t>(entry.floorCount + delta);
            }
        }
    }
    dirty = true;
}

std::uint16_t PopControlBase::PickIdForFloor(const PopTable& table) {
    // The floor is taken as it is, without RowsFloor, so on floor 150 an entry must itself cover
    // 150.
    const std::uint32_t floor = game::TheGameSnapshot().floorIndex;
    std::uint32_t sum = 0;
    for (const PopData& entry : table) {
        if (entry.IsOnFloor(floor)) sum += entry.popNumber;
    }
    if (sum == 0) return 0;
    // r runs from 0 to sum - 1 and an entry is taken below 0, so weights 3 and 5 get 0 to 2 and 3
    // to 7. The walk must skip the same entries as the sum did.
    auto r = static_cast<std::int64_t>(static_cast<std::uint32_t>(game::GetRandom()) % sum);
    for (const PopData& entry : table) {
        if (!entry.IsOnFloor(floor)) continue;
        r -= entry.popNumber;
        if (r < 0) return entry.id;
    }
    return 0;
}

bool PopControlBase::IsValidOnFloor(std::uint16_t firstFloor, std::uint16_t floorCount) {
    // A temporary entry applies the same 16-bit floor arithmetic as the table entries.
    return PopData{firstFloor, floorCount}.IsOnFloor(RowsFloor(game::TheGameSnapshot()));
}

bool PopControlBase::OnDeepFloor() const { return deepFloors && IsEndlessDeepFloor(game::TheGameSnapshot()); }

std::uint32_t PopControlBase::TestedFloor() const {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // The two values differ only on the deep floors of type 23: floor 150 gives 150 with
    // deepFloors set and 99 without.
    return deepFloors ? snapshot.floorIndex : RowsFloor(snapshot);
}

void PopControlBase::ReplaceEntries_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level,
                                     const Replacement& replace) {
    for (const int index : tables) {
        PopTable* entries = GetTable(index);
        if (entries == nullptr) continue;
        // A table without the entry stays as it is.
        const auto first = std::find_if(entries->begin(), entries->end(),
                                        [&](const PopData& entry) { return Matches(entry, id, level); });
        if (first == entries->end()) continue;
        // Built aside because a match may give no piece or several, and changing the table during
        // the walk would invalidate its iterators.
        PopTable rebuilt;
        rebuilt.reserve(entries->size());
        rebuilt.insert(rebuilt.end(), entries->begin(), first);
        for (auto at = first; at != entries->end(); ++at) {
            if (!Matches(*at, id, level)) {
                rebuilt.push_back(*at);
                continue;
            }
            // Pieces are not matched again, even if they still fit id and level. What the callback
            // writes into its argument is lost unless it returns it.
            for (const PopData& piece : replace(*at)) rebuilt.push_back(piece);
        }
        *entries = std::move(rebuilt);
    }
    dirty = true;
}

void PopControlBase::ChangePopNum_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level,
                                   const PopNumberFunction& fn) {
    ReplaceEntries_(tables, id, level, [&](PopData& entry) {
        PopData changed = entry;
        // An entry given 0 stays in the table but can no longer be drawn; the merge drops it if
        // its extra is 0.
        changed.popNumber = fn(entry.popNumber);
        return Data::Array<PopData>{changed};
    });
}

void PopControlBase::ChangeType_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level,
                                 std::uint16_t newId, std::uint8_t newLevel) {
    ReplaceEntries_(tables, id, level, [&](PopData& entry) {
        PopData changed = entry;
        // The new values are stored literally: 0 is no wildcard here.
        changed.id = newId;
        changed.level = newLevel;
        return Data::Array<PopData>{changed};
    });
}

void PopControlBase::RemoveFromFloor_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level,
                                      std::uint16_t firstFloor, std::uint16_t lastFloor) {
    ReplaceEntries_(tables, id, level, [&](PopData& entry) { return CutFloors(entry, firstFloor, lastFloor); });
}

void PopControlBase::Remove_(const PopTableIndexes& tables, std::uint16_t id, std::uint8_t level) {
    ReplaceEntries_(tables, id, level, [](PopData&) { return Data::Array<PopData>{}; });
}

void PopControlBase::MergeById_(const PopTableIndexes& tables, int firstId, int lastId, const MergeKey& keyOf) {
    dirty = false;
    // The keys of the range, once for all tables.
    std::vector<std::pair<std::uint16_t, std::uint16_t>> keys;
    // An empty id range gives no keys, and the merge then keeps only the entries with extra not 0.
    for (int id = firstId; id <= lastId; ++id) keys.push_back(keyOf(id));
    // Keys in id order find their entries by one walk along each table's ids.
    const bool keysInIdOrder = std::is_sorted(keys.begin(), keys.end(),
                                              [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::uint32_t> byId;
    // The floors at which a key's total may change.
    std::vector<std::uint32_t> changes;
    for (const int index : tables) {
        PopTable* entries = GetTable(index);
        if (entries == nullptr) continue;
        // The entries with extra 0, ordered by id (table order within an id),
        // so that each key visits only its own entries.
        byId.clear();
        for (std::uint32_t i = 0; i < entries->size(); ++i) {
            if ((*entries)[i].extra == 0) byId.push_back(i);
        }
        // Only indexes are sorted; the table keeps its order for the copy of the extra entries at
        // the end.
        std::stable_sort(byId.begin(), byId.end(),
                         [&](std::uint32_t x, std::uint32_t y) { return (*entries)[x].id < (*entries)[y].id; });
        const auto idOf = [&](std::uint32_t i) { return (*entries)[i].id; };
        PopTable merged;
        merged.reserve(entries->size());
        using ById = std::vector<std::uint32_t>::const_iterator;
        // The runs of one key's entries over the floors, in floor order.
        const auto mergeKey = [&](std::uint16_t keyId, std::uint16_t keyLevel, ById from, ById to) {
            // Each entry adds its pop number from its first merged floor on
            // and takes it off after its last (16-bit sums).
            std::array<std::uint16_t, kMergedFloors + 2> steps{};
            changes.clear();
            for (auto it = from; it != to; ++it) {
                const PopData& entry = (*entries)[*it];
                // A key of level 0 sums all levels of its id, and its runs get level 0.
                if (keyLevel != 0 && entry.level != keyLevel) continue;
                const std::uint32_t first = std::max<std::uint32_t>(entry.firstFloor, 1);
                // An entry to floor 9999 is cut to 100, so last + 1 is at most 101, the final
                // index of steps.
                const std::uint32_t last = std::min<std::uint32_t>(entry.LastFloor(), kMergedFloors);
                if (entry.popNumber == 0 || first > last) continue;
                // Weight 5 on floors 1 to 10 and 3 on 6 to 20 give steps +5 at 1, +3 at 6, -5 at
                // 11 and -3 at 21, hence runs of 5 on 1 to 5, 8 on 6 to 10 and 3 on 11 to 20.
                steps[first] = static_cast<std::uint16_t>(steps[first] + entry.popNumber);
                steps[last + 1] = static_cast<std::uint16_t>(steps[last + 1] - entry.popNumber);
                changes.insert(changes.end(), {first, last + 1});
            }
            if (changes.empty()) return;
            std::sort(changes.begin(), changes.end());
            // Runs of equal non-zero totals, from one change to the next.
            std::uint16_t total = 0;
            std::uint32_t runFirst = 0;
            for (const std::uint32_t floor : changes) {
                // A floor listed twice must add its step only once. A step of 0, where one entry
                // ends as another of equal weight starts, lets the run go on.
                if (floor == runFirst || steps[floor] == 0) continue;
                if (total != 0) {
                    merged.push_back({static_cast<std::uint16_t>(runFirst), static_cast<std::uint16_t>(floor - runFirst),
                                      total, keyId, static_cast<std::uint8_t>(keyLevel), 0});
                }
                // Each entry's weight is added and taken off again, so the total is back at 0 at
                // the last change and no run stays open.
                total = static_cast<std::uint16_t>(total + steps[floor]);
                runFirst = floor;
            }
        };
        if (keysInIdOrder) {
            // Keys of id 0 take every entry; the others those of their id,
            // found group by group of the table's ids.
            auto key = keys.cbegin();
            for (; key != keys.cend() && key->first == 0; ++key) mergeKey(0, key->second, byId.cbegin(), byId.cend());
            for (auto group = byId.cbegin(); group != byId.cend() && key != keys.cend();) {
                const std::uint16_t id = idOf(*group);
                auto groupEnd = group;
                while (groupEnd != byId.cend() && idOf(*groupEnd) == id) ++groupEnd;
                // The search starts at the current key, as earlier ones have smaller ids. It
                // passes over keys whose id the table lacks.
                key = std::lower_bound(key, keys.cend(), id,
                                       [](const auto& k, std::uint16_t v) { return k.first < v; });
                // Several keys may share an id with different levels; each gets its own runs.
                for (; key != keys.cend() && key->first == id; ++key) mergeKey(id, key->second, group, groupEnd);
                group = groupEnd;
            }
        } else {
            // Unsorted keys are looked up one by one, so the runs still come out in key order.
            for (const auto& [keyId, keyLevel] : keys) {
                ById from = byId.cbegin();
                ById to = byId.cend();
                if (keyId != 0) {
                    from = std::lower_bound(byId.cbegin(), byId.cend(), keyId,
                                            [&](std::uint32_t i, std::uint16_t k) { return idOf(i) < k; });
                    to = std::upper_bound(from, byId.cend(), keyId,
                                          [&](std::uint16_t k, std::uint32_t i) { return k < idOf(i); });
                }
                if (from != to) mergeKey(keyId, keyLevel, from, to);
            }
        }
        // Reads the old table, so it must come before the move.
        for (const PopData& entry : *entries) {
            if (entry.extra != 0) merged.push_back(entry);
        }
        *entries = std::move(merged);
    }
}

}  // namespace hack
