#pragma once
// The redo journal of a data directory. A unit's changes are written to
// "ct.jnl" and synced, then applied to the files and synced, then the journal
// is emptied and synced: a crash before the first sync leaves the files as
// they were, one after it is finished by the next start, which applies a
// whole journal again (applying twice changes nothing) and empties a torn one.
// The sync policy, the format and what a power cut can lose: docs/durability.md.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "core/FileIo.h"
#include "core/WriteUnit.h"

namespace ct {

constexpr const char* kJournalFile = "ct.jnl";

enum class CommitPhase {
  Done,          // every change is in its file and on disk
  NotJournaled,  // nothing was changed: the journal could not be made durable
  NotApplied,    // the journal holds it all, a file refused it: it stays pending
};

struct CommitResult {
  CommitPhase phase = CommitPhase::Done;
  std::size_t op = 0;  // the change that failed, for NotApplied
  Status status;
  bool Committed() const { return phase != CommitPhase::NotJournaled; }
};

enum class RecoveryOutcome {
  Nothing,    // no journal, or an empty one
  Applied,    // a whole journal was applied again
  Discarded,  // a torn journal was emptied; no file had been touched
  Failed,     // a whole journal could not be applied; it stays for the next start
};

struct RecoveryResult {
  RecoveryOutcome outcome = RecoveryOutcome::Nothing;
  Status status;
};

class Journal {
 public:
  Journal() = default;
  explicit Journal(std::filesystem::path directory) : directory_(std::move(directory)) {}
  void SetDirectory(std::filesystem::path directory) { directory_ = std::move(directory); }
  const std::filesystem::path& Directory() const { return directory_; }

  // Start-up, before any file is read.
  RecoveryResult Recover();

  // Makes the unit's changes durable, all or nothing. A journal still pending
  // from an earlier unit is finished first; when that fails again this unit
  // is not written.
  CommitResult Commit(WriteUnit& unit);

  bool HasPending() const { return pending_.has_value(); }
  Status FinishPending();

  // The unit being collected, if any; the record store, the log and the
  // configuration file put their writes into it instead of the files.
  WriteUnit* OpenUnit() const { return open_; }
  void SetOpenUnit(WriteUnit* unit) { open_ = unit; }

  // Puts what the open unit and a pending journal will write over bytes read
  // from `file`. True when they cover all of the range.
  bool Overlay(std::string_view file, std::int64_t offset, void* out, std::size_t size) const;

 private:
  std::filesystem::path PathOf(std::string_view file) const { return directory_ / file; }
  // Applies the changes and syncs every file they touched.
  Status Apply(const WriteUnit& unit, std::size_t& failed) const;
  Status Empty() const;

  std::filesystem::path directory_;
  std::optional<WriteUnit> pending_;
  WriteUnit* open_ = nullptr;
};

}  // namespace ct
