#include "core/Journal.h"

#include <string>
#include <utility>
#include <vector>

namespace ct {
namespace {

struct Touched {
  std::string name;
  FileDescriptor file;
};

OpenMode ModeFor(JournalOp::Kind kind) {
  // A record is written into a file that is there; a replacement or the log
  // may make its file.
  return kind == JournalOp::Kind::Write ? OpenMode::Write : OpenMode::WriteOrCreate;
}

// Cuts the file at `end` when it runs past it. Asking the size first is
// cheaper than a truncation, which dates the file even when it cuts nothing;
// and a file just appended to ends there already.
Status EndAt(const FileDescriptor& file, std::int64_t end) {
  std::int64_t size = 0;
  if (const Status sized = SizeOf(file, size); !sized) return sized;
  return size > end ? Truncate(file, end) : Status::Done();
}

constexpr std::int64_t kRecordsStart = static_cast<std::int64_t>(kJournalRecordsStart);

}  // namespace

void Journal::SetDirectory(std::filesystem::path directory) {
  directory_ = std::move(directory);
  file_ = {};
  openedBy_ = nullptr;
  header_.reset();
}

Status Journal::OpenJournal() {
  if (file_.IsOpen() && openedBy_ == &TheFileSystem()) return Status::Done();
  file_ = {};
  OpenedFile opened = OpenFile(PathOf(kJournalFile), OpenMode::WriteOrCreate);
  if (!opened.status) return opened.status;
  if (const Status sized = SizeOf(opened.file, size_); !sized) return sized;
  created_ = created_ || opened.created;
  file_ = std::move(opened.file);
  openedBy_ = &TheFileSystem();
  return Status::Done();
}

Status Journal::Apply(const WriteUnit& unit, std::size_t& failed) {
  std::vector<Touched> touched;
  for (std::size_t i = 0; i < unit.Ops().size(); ++i) {
    failed = i;
    const JournalOp& op = unit.Ops()[i];
    FileDescriptor* file = nullptr;
    for (Touched& t : touched)
      if (t.name == op.file) file = &t.file;
    if (!file) {
      OpenedFile opened = OpenFile(PathOf(op.file), ModeFor(op.kind));
      if (!opened.status) return opened.status;
      madeFile_ = madeFile_ || opened.created;
      touched.push_back({op.file, std::move(opened.file)});
      written_.insert(op.file);
      file = &touched.back().file;
    }
    const std::int64_t at = op.kind == JournalOp::Kind::Replace ? 0 : op.offset;
    if (const Status written = WriteAt(*file, at, op.bytes); !written) return written;
    // A replacement or an append ends the file where its bytes end, so
    // applying it twice gives the same file.
    if (op.kind != JournalOp::Kind::Write) {
      if (const Status cut = EndAt(*file, at + static_cast<std::int64_t>(op.bytes.size())); !cut) return cut;
    }
  }
  return Status::Done();
}

Status Journal::Reset() {
  if (const Status opened = OpenJournal(); !opened) return opened;
  const JournalHeader next{header_ ? header_->generation + 1 : 1, nextSequence_};
  const std::int64_t slot = static_cast<std::int64_t>(next.generation % 2 * kJournalSlotSize);
  Status status;
  if (!header_ || size_ < static_cast<std::int64_t>(kJournalSize)) {
    // Written once: zeros the whole length, so that a record's sync later
    // has no size and no new blocks to record, and nothing older is left.
    std::string image(kJournalSize, '\0');
    image.replace(static_cast<std::size_t>(slot), kJournalSlotSize, EncodeJournalHeader(next));
    image.resize(kJournalSize);
    status = WriteAt(file_, 0, image);
  } else {
    // A unit bigger than the journal grew it; back to its own size.
    if (size_ > static_cast<std::int64_t>(kJournalSize)) status = Truncate(file_, kJournalSize);
    if (status) status = WriteAt(file_, slot, EncodeJournalHeader(next));
  }
  if (status) status = SyncData(file_);
  if (status && created_) status = SyncDirectory(directory_);
  if (!status) return status;
  created_ = false;
  header_ = next;
  size_ = static_cast<std::int64_t>(kJournalSize);
  writeAt_ = kRecordsStart;
  return Status::Done();
}

Status Journal::Checkpoint() {
  if (const Status finished = FinishPending(); !finished) return finished;
  // The files first: the journal may forget a record only once its changes
  // are on disk.
  for (const std::string& name : written_) {
    const OpenedFile opened = OpenFile(PathOf(name), OpenMode::Write);
    Status synced = opened.status;
    if (synced) synced = SyncData(opened.file);
    if (!synced) return synced;
  }
  if (madeFile_) {
    if (const Status synced = SyncDirectory(directory_); !synced) return synced;
  }
  written_.clear();
  madeFile_ = false;
  return Reset();
}

Status Journal::ReplayAll(std::string_view bytes, const JournalHeader& header, std::size_t& replayed) {
  std::size_t at = kJournalRecordsStart;
  std::uint64_t sequence = header.firstSequence;
  // The first torn or stale record ends the journal: records are written in
  // order, and an older one never carries the number expected next.
  while (at < bytes.size()) {
    std::optional<JournalRecord> record = DecodeJournalRecord(bytes.substr(at), sequence);
    if (!record) break;
    WriteUnit unit;
    unit.Ops() = std::move(record->ops);
    std::size_t failed = 0;
    if (const Status applied = Apply(unit, failed); !applied) return applied;
    at += record->size;
    ++sequence;
    ++replayed;
  }
  nextSequence_ = sequence;
  return Status::Done();
}

RecoveryResult Journal::Recover() {
  pending_.reset();
  header_.reset();
  written_.clear();
  madeFile_ = false;
  file_ = {};
  std::string bytes;
  const Status read = ReadWholeFile(PathOf(kJournalFile), bytes);
  if (!read) {
    if (read.IsNotFound()) return {};
    return {RecoveryOutcome::Failed, read};
  }
  size_ = static_cast<std::int64_t>(bytes.size());
  RecoveryOutcome outcome = RecoveryOutcome::Nothing;
  const DecodedJournal earlier = DecodeJournal(bytes);
  if (earlier.check == JournalCheck::Whole) {
    // Left by an earlier version: its one unit, whole.
    WriteUnit unit;
    unit.Ops() = earlier.ops;
    std::size_t failed = 0;
    if (const Status applied = Apply(unit, failed); !applied) return {RecoveryOutcome::Failed, applied};
    outcome = RecoveryOutcome::Applied;
  } else if (bytes.size() >= kJournalRecordsStart) {
    const std::optional<JournalHeader> first = DecodeJournalHeader(bytes.substr(0, kJournalSlotSize));
    const std::optional<JournalHeader> second = DecodeJournalHeader(bytes.substr(kJournalSlotSize, kJournalSlotSize));
    // A torn header write leaves the other slot, one generation older, whose
    // records are all on disk already: replaying them again changes nothing.
    if (first && (!second || first->generation > second->generation))
      header_ = first;
    else
      header_ = second;
    if (header_) {
      std::size_t replayed = 0;
      if (const Status applied = ReplayAll(bytes, *header_, replayed); !applied)
        return {RecoveryOutcome::Failed, applied};
      if (replayed == 0) {
        writeAt_ = kRecordsStart;
        return {};
      }
      outcome = RecoveryOutcome::Applied;
    }
  } else if (earlier.check == JournalCheck::Torn) {
    outcome = RecoveryOutcome::Discarded;
  }
  if (const Status checkpointed = Checkpoint(); !checkpointed) return {RecoveryOutcome::Failed, checkpointed};
  return {outcome, {}};
}

Status Journal::FinishPending() {
  if (!pending_) return Status::Done();
  std::size_t failed = 0;
  if (const Status applied = Apply(*pending_, failed); !applied) return applied;
  pending_.reset();
  return Status::Done();
}

CommitResult Journal::Commit(WriteUnit& unit) {
  if (unit.Empty()) return {};
  if (const Status finished = FinishPending(); !finished) return {CommitPhase::NotJournaled, 0, finished};

  // An append names the size the file has now: applying it again later
  // writes the same bytes at the same place.
  for (JournalOp& op : unit.Ops()) {
    if (op.kind != JournalOp::Kind::Append) continue;
    std::int64_t size = 0;
    const Status sized = FileSizeOf(PathOf(op.file), size);
    if (!sized && !sized.IsNotFound()) return {CommitPhase::NotJournaled, 0, sized};
    op.offset = sized ? size : 0;
  }

  const std::string record = EncodeJournalRecord(nextSequence_, unit.Ops());
  const std::int64_t length = static_cast<std::int64_t>(record.size());
  // A record past the checkpoint size comes after a checkpoint; one bigger
  // than the whole journal then grows it, until the next checkpoint.
  const bool full = writeAt_ > kRecordsStart &&
                    writeAt_ - kRecordsStart + length > static_cast<std::int64_t>(kJournalCheckpointSize);
  if (!header_ || full) {
    if (const Status checkpointed = Checkpoint(); !checkpointed) return {CommitPhase::NotJournaled, 0, checkpointed};
  }
  Status status = OpenJournal();
  if (status) status = WriteAt(file_, writeAt_, record);
  if (status) status = SyncData(file_);
  if (!status) {
    // Whatever reached the disk must not be replayed at the next start.
    if (file_.IsOpen()) {
      WriteAt(file_, writeAt_, std::string(kJournalRecordHeaderSize, '\0'));
      SyncData(file_);
    }
    return {CommitPhase::NotJournaled, 0, status};
  }
  writeAt_ += length;
  if (writeAt_ > size_) size_ = writeAt_;
  ++nextSequence_;

  std::size_t failed = 0;
  if (const Status applied = Apply(unit, failed); !applied) {
    pending_ = unit;
    return {CommitPhase::NotApplied, failed, applied};
  }
  return {};
}

bool Journal::Overlay(std::string_view file, std::int64_t offset, void* out, std::size_t size) const {
  bool covered = false;
  if (pending_) covered = pending_->Overlay(file, offset, out, size);
  if (open_ && open_->Overlay(file, offset, out, size)) covered = true;
  return covered;
}

}  // namespace ct
