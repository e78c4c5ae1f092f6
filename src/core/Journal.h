#pragma once
// The redo journal of a data directory, "ct.jnl": a file of fixed size, kept
// open for the program's life. A unit's changes are appended to it as one
// record and made durable with one data sync; then they are written into the
// files in place, unsynced. A checkpoint syncs the files written since the
// last one and starts the journal afresh. The next start replays every whole
// record in order (applying twice changes nothing), so a crash or a power cut
// loses no unit whose record was synced.
// The format, the checkpoints and what a power cut can lose: docs/durability.md.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "core/FileIo.h"
#include "core/JournalFormat.h"
#include "core/WriteUnit.h"

namespace ct {

constexpr const char* kJournalFile = "ct.jnl";

enum class CommitPhase {
  Done,          // every change is in its file, and its record on disk
  NotJournaled,  // nothing was changed: the record could not be made durable
  NotApplied,    // the record holds it all, a file refused it: it stays pending
};

struct CommitResult {
  CommitPhase phase = CommitPhase::Done;
  std::size_t op = 0;  // the change that failed, for NotApplied
  Status status;
  bool Committed() const { return phase != CommitPhase::NotJournaled; }
};

enum class RecoveryOutcome {
  Nothing,    // no record to replay
  Applied,    // whole records were replayed and checkpointed
  Discarded,  // an earlier version's torn journal was dropped; no file had been touched
  Failed,     // the records could not be replayed or checkpointed; they stay for the next start
};

struct RecoveryResult {
  RecoveryOutcome outcome = RecoveryOutcome::Nothing;
  Status status;
};

class Journal {
 public:
  Journal() = default;
  explicit Journal(std::filesystem::path directory) : directory_(std::move(directory)) {}
  void SetDirectory(std::filesystem::path directory);
  const std::filesystem::path& Directory() const { return directory_; }

  // Start-up, before any file is read: replays the records, then checkpoints.
  RecoveryResult Recover();

  // Makes the unit's changes durable, all or nothing. A unit still pending
  // from an earlier commit is finished first; when that fails again this unit
  // is not written.
  CommitResult Commit(WriteUnit& unit);

  // Syncs every file written since the last checkpoint and starts the journal
  // afresh. Before anything copies, renames or replaces a shop file, and at
  // an orderly exit.
  Status Checkpoint();

  bool HasPending() const { return pending_.has_value(); }
  Status FinishPending();

  // The unit being collected, if any; the record store, the log and the
  // configuration file put their writes into it instead of the files.
  WriteUnit* OpenUnit() const { return open_; }
  void SetOpenUnit(WriteUnit* unit) { open_ = unit; }

  // Puts what the open unit and a pending one will write over bytes read
  // from `file`. True when they cover all of the range.
  bool Overlay(std::string_view file, std::int64_t offset, void* out, std::size_t size) const;

 private:
  std::filesystem::path PathOf(std::string_view file) const { return directory_ / file; }
  // Kept open; opened again when another file system was installed meanwhile.
  Status OpenJournal();
  // Writes the changes into their files, unsynced, and notes the files.
  Status Apply(const WriteUnit& unit, std::size_t& failed);
  Status ReplayAll(std::string_view bytes, const JournalHeader& header, std::size_t& replayed);
  // A new current header past the records; the whole file when it is not yet ours.
  Status Reset();

  std::filesystem::path directory_;
  FileDescriptor file_;
  const FileSystem* openedBy_ = nullptr;
  bool created_ = false;  // the journal's name is not yet synced into the directory
  std::optional<JournalHeader> header_;  // the current one; none until the file is ours
  std::int64_t size_ = 0;
  std::int64_t writeAt_ = kJournalRecordsStart;
  std::uint64_t nextSequence_ = 1;
  std::set<std::string> written_;  // the files written since the last checkpoint
  bool madeFile_ = false;          // one of them was created
  std::optional<WriteUnit> pending_;
  WriteUnit* open_ = nullptr;
};

}  // namespace ct
