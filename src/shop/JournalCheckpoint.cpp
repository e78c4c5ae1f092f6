/*
 * Runs the journal's checkpoint and passes its status to RecordFailure, which ignores a success.
 */
#include "shop/JournalCheckpoint.h"

#include "core/Journal.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"

namespace ct {

bool CheckpointJournal(Shop& shop) {
  const Status checkpointed = shop.journal.Checkpoint();
  RecordFailure(shop, checkpointed);
  return checkpointed.Ok();
}

}  // namespace ct
