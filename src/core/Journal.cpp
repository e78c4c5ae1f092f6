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

}  // namespace

Status Journal::Apply(const WriteUnit& unit, std::size_t& failed) const {
  std::vector<Touched> touched;
  bool created = false;
  for (std::size_t i = 0; i < unit.Ops().size(); ++i) {
    failed = i;
    const JournalOp& op = unit.Ops()[i];
    FileDescriptor* file = nullptr;
    for (Touched& t : touched)
      if (t.name == op.file) file = &t.file;
    if (!file) {
      OpenedFile opened = OpenFile(PathOf(op.file), ModeFor(op.kind));
      if (!opened.status) return opened.status;
      created = created || opened.created;
      touched.push_back({op.file, std::move(opened.file)});
      file = &touched.back().file;
    }
    const std::int64_t at = op.kind == JournalOp::Kind::Replace ? 0 : op.offset;
    if (const Status written = WriteAt(*file, at, op.bytes); !written) return written;
    // A replacement or an append ends the file where its bytes end, so
    // applying it twice gives the same file.
    if (op.kind != JournalOp::Kind::Write) {
      if (const Status cut = Truncate(*file, at + static_cast<std::int64_t>(op.bytes.size())); !cut) return cut;
    }
  }
  for (std::size_t i = 0; i < touched.size(); ++i) {
    for (std::size_t op = 0; op < unit.Ops().size(); ++op)
      if (unit.Ops()[op].file == touched[i].name) {
        failed = op;
        break;
      }
    if (const Status synced = SyncData(touched[i].file); !synced) return synced;
  }
  if (created) {
    failed = 0;
    if (const Status synced = SyncDirectory(directory_); !synced) return synced;
  }
  return Status::Done();
}

Status Journal::Empty() const {
  OpenedFile opened = OpenFile(PathOf(kJournalFile), OpenMode::WriteOrCreate);
  if (!opened.status) return opened.status;
  if (const Status cut = Truncate(opened.file, 0); !cut) return cut;
  return SyncData(opened.file);
}

RecoveryResult Journal::Recover() {
  pending_.reset();
  std::string bytes;
  const Status read = ReadWholeFile(PathOf(kJournalFile), bytes);
  if (!read) {
    if (read.IsNotFound()) return {};
    return {RecoveryOutcome::Failed, read};
  }
  DecodedJournal decoded = DecodeJournal(bytes);
  switch (decoded.check) {
    case JournalCheck::Empty: return {};
    case JournalCheck::Torn: {
      const Status emptied = Empty();
      return {emptied ? RecoveryOutcome::Discarded : RecoveryOutcome::Failed, emptied};
    }
    case JournalCheck::Whole: break;
  }
  WriteUnit unit;
  unit.Ops() = std::move(decoded.ops);
  std::size_t failed = 0;
  if (const Status applied = Apply(unit, failed); !applied) return {RecoveryOutcome::Failed, applied};
  if (const Status emptied = Empty(); !emptied) return {RecoveryOutcome::Failed, emptied};
  return {RecoveryOutcome::Applied, {}};
}

Status Journal::FinishPending() {
  if (!pending_) return Status::Done();
  std::size_t failed = 0;
  if (const Status applied = Apply(*pending_, failed); !applied) return applied;
  if (const Status emptied = Empty(); !emptied) return emptied;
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

  {
    OpenedFile journal = OpenFile(PathOf(kJournalFile), OpenMode::WriteOrCreate);
    if (!journal.status) return {CommitPhase::NotJournaled, 0, journal.status};
    const std::string bytes = EncodeJournal(unit.Ops());
    Status status = WriteAt(journal.file, 0, bytes);
    if (status) status = Truncate(journal.file, static_cast<std::int64_t>(bytes.size()));
    if (status) status = SyncData(journal.file);
    if (status && journal.created) status = SyncDirectory(directory_);
    if (!status) {
      // Whatever reached the disk must not be applied at the next start.
      Truncate(journal.file, 0);
      SyncData(journal.file);
      return {CommitPhase::NotJournaled, 0, status};
    }
  }

  std::size_t failed = 0;
  if (const Status applied = Apply(unit, failed); !applied) {
    pending_ = unit;
    return {CommitPhase::NotApplied, failed, applied};
  }
  // The files hold it all now. A journal that cannot be emptied is applied
  // again before the next unit, which changes nothing.
  if (const Status emptied = Empty(); !emptied) pending_ = unit;
  return {};
}

bool Journal::Overlay(std::string_view file, std::int64_t offset, void* out, std::size_t size) const {
  bool covered = false;
  if (pending_) covered = pending_->Overlay(file, offset, out, size);
  if (open_ && open_->Overlay(file, offset, out, size)) covered = true;
  return covered;
}

}  // namespace ct
