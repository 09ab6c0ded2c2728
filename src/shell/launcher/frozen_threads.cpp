/*
 * Lets either process resume game threads left suspended, through one record in shared memory. The
 * launcher creates the block and publishes its name in the environment; the child opens it by that
 * name and registers the record for its fatal-error and terminate hooks. After the child's end the
 * launcher resumes whatever the record still counts.
 */
#include "shell/launcher/frozen_threads.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "game/util/program_wide.h"
#include "platform/fatal_error.h"
#include "platform/game_host.h"
#include "shell/launcher/process_controller.h"

namespace shell {

namespace {

// The record a fatal error resumes from.
struct FatalErrorRecord {
    game::FrozenThreadRecord* record = nullptr;
};

void ResumeBeforeTheEnd() {
    game::FrozenThreadRecord* record = game::ProgramWide<FatalErrorRecord>().record;
    if (record == nullptr || record->count == 0) return;
    // No exception may leave this function: it also runs inside the terminate handler, which must
    // not exit by throwing.
    try {
        if (const auto host = platform::CreateSystemGameHost()) game::ResumeRecordedThreads(*record, *host);
    } catch (...) {
    }
}

}  // namespace

SharedFrozenRecord::SharedFrozenRecord(std::unique_ptr<platform::SharedBlock> block) : block_(std::move(block)) {
    // record_ points into the block's memory, so it is usable only while block_ is held.
    if (block_) record_ = game::FrozenThreadRecordIn(block_->Bytes());
}

SharedFrozenRecord SharedFrozenRecord::ShareWithChildren() {
    const std::string name = RandomToken("VeyraToolsFrozen-");
    auto block = platform::CreateSharedBlock(name, sizeof(game::FrozenThreadRecord));
    if (block) platform::SetEnvironmentValue(kFrozenRecordVariable, name);
    return SharedFrozenRecord(std::move(block));
}

SharedFrozenRecord SharedFrozenRecord::OpenLaunchers() {
    const auto name = platform::EnvironmentValue(kFrozenRecordVariable);
    if (!name || name->empty()) return SharedFrozenRecord(nullptr);
    return SharedFrozenRecord(platform::OpenSharedBlock(*name, sizeof(game::FrozenThreadRecord)));
}

void SharedFrozenRecord::ResumeLeftOvers(platform::GameHost& host) const {
    if (record_ != nullptr && record_->count != 0) game::ResumeRecordedThreads(*record_, host);
}

ResumeOnFatalError::ResumeOnFatalError(game::FrozenThreadRecord* record) {
    game::ProgramWide<FatalErrorRecord>().record = record;
    platform::SetFatalErrorHook(ResumeBeforeTheEnd);
    std::set_terminate([] {
        ResumeBeforeTheEnd();
        std::abort();
    });
}

// Clears only the pointer; both hooks stay installed and do nothing once they find null.
ResumeOnFatalError::~ResumeOnFatalError() { game::ProgramWide<FatalErrorRecord>().record = nullptr; }

}  // namespace shell
