/*
 * Turns constant rows into changes of a hack's status store for the floor being started. Sleep and
 * drop rows pick one of two values by floor and go through the store's Change methods, so they add
 * to what a key already holds. Whole-status rows build a status from pristine data and put it over
 * the key, so they must run before other changes to the same key.
 */
#include "hack/monster_status_rows.h"

#include "hack/floor_queries.h"

namespace hack {

namespace {

using game::Monster;
using game::MonsterStatusAll;
using Rec = game::MonsterStatusRecord;

constexpr game::StatusWord kWord20 = Rec::kRoutines[10];
constexpr game::StatusWord kWord22 = Rec::kRoutines[11];

}  // namespace

void SetSleepBytes(MonsterStatusAll& status, SleepBytes bytes) {
    const game::MonsterStatusView record = status.Status();
    record.Set(Rec::kSleep, bytes.sleep1);
    record.Set(Rec::kWake46, bytes.sleep2);
    record.Set(Rec::kWake47, bytes.sleep3);
}

void ChangeSleepWakeRows(MonsterStatusControl& store, std::span<const SleepWakeRow> rows) {
    for (const SleepWakeRow& row : rows) {
        // ByBound(174, 52, a, b) has first 53: floor 52 falls outside and takes a, floor 53 takes
        // b.
        const bool inside = row.floor == BandFloor::kCurrentFloor ? IsFloorInRange(row.first, row.last)
                                                                  : IsFloorNumberInRange(row.first, row.last);
        const SleepBytes& bytes = inside ? row.inside : row.outside;
        store.ChangeSleepWake(row.type, bytes.sleep1, bytes.sleep2, bytes.sleep3);
    }
}

void SetWordPair(MonsterStatusAll& status, WordPair words) {
    status.Status().Set(kWord20, words.word20);
    status.Status().Set(kWord22, words.word22);
}

StatusDrop FloorDrop::OnThisFloor() const {
    // Without a band, inBand holds only its zero default and must not be used.
    if (!band) return drop;
    const bool inside = floor == BandFloor::kCurrentFloor ? IsFloorInRange(band->first, band->last)
                                                          : IsFloorNumberInRange(band->first, band->last);
    return inside ? inBand : drop;
}

void ChangeDropRows(MonsterStatusControl& store, std::span<const TypeDrop> rows) {
    for (const TypeDrop& row : rows) {
        const StatusDrop drop = row.drop.OnThisFloor();
        store.ChangeDropItem(row.type, drop.item, drop.rate);
    }
}

void StorePristineStatusRows(MonsterStatusControl& store, std::span<const PristineStatusRow> rows) {
    for (const PristineStatusRow& row : rows) {
        // Built afresh rather than fetched with GetOrCreate, so no earlier change of the floor
        // leaks in.
        MonsterStatusAll status(Monster(row.type), game::DataSource::kPristine);
        if (IsFloorNumberInRange(row.fromFloor, kHighestFloor)) {
            for (const Borrow& borrow : row.borrows) {
                // Unused slots of the three stay null and are skipped.
                if (borrow.copy != nullptr) (status.*borrow.copy)(Monster(borrow.sourceType));
            }
            if (row.look) status.CopyLookFromWithOffset(Monster(row.look->sourceType), row.look->add);
            if (row.values) {
                const StatusValues& v = *row.values;
                status.SetStatus(v.maxHp, v.attack, v.defence, v.speed, v.exp);
            }
            if (row.drop) status.SetDropItem(row.drop->item, row.drop->rate);
            if (row.words) SetWordPair(status, *row.words);
            // Runs after the borrowed words and the word pair, so it wins when they set the same
            // word.
            if (row.routine) status.SetRoutine(row.routine->word, row.routine->id);
            if (row.sleep) SetSleepBytes(status, *row.sleep);
            if (row.attributes) status.Status().Set(Rec::kWord28, *row.attributes);
        }
        store.Put(Monster(row.storedAs != 0 ? row.storedAs : row.type), status);
    }
}

}  // namespace hack
