// MonsterPlusAllstar in the census of shared slots: statuses of its own.

#include "support/shared_slots.h"

namespace {

const sim::SharedStatusRows kStatusRows{
    {nullptr, {"NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar"}},
};

}  // namespace
