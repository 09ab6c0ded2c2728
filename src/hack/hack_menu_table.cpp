/*
 * Fills the flat menu table from rows, with one running index passed by reference through the
 * writers, so several categories can follow each other in one table.
 */
#include "hack/hack_menu_table.h"

#include <utility>

namespace hack {

namespace {

VeyraHackType* EntryAt(HackTable table, int index) {
    // Keeps the span access in range; the writers still advance the index, so its final value
    // shows how far a menu overran the table.
    if (index < 0 || index >= kMaxHack) return nullptr;
    return &table[static_cast<std::size_t>(index)];
}

}  // namespace

void WriteMenuOpener(HackTable table, int& index, std::string_view caption) {
    if (VeyraHackType* entry = EntryAt(table, index)) entry->name = caption;
    ++index;
}

void WriteMenuLeaf(HackTable table, int& index, HackFactory factory) {
    if (VeyraHackType* entry = EntryAt(table, index)) entry->factory = std::move(factory);
    ++index;
}

// Writes nothing: an untouched entry, without name or factory, already reads as a closer.
void WriteMenuCloser(int& index) { ++index; }

void WriteHackMenuRows(HackTable table, int& index, std::span<const HackMenuRow> rows) {
    for (const HackMenuRow& row : rows) {
        switch (row.kind) {
            case HackMenuRowKind::kOpener:
                WriteMenuOpener(table, index, row.caption);
                break;
            case HackMenuRowKind::kLeaf:
                // This call makes only the factory; no hack is constructed here.
                WriteMenuLeaf(table, index, row.factory());
                break;
            case HackMenuRowKind::kCloser:
                WriteMenuCloser(index);
                break;
        }
    }
}

}  // namespace hack
