#pragma once
// The changes of one all-or-nothing unit, collected in memory until the
// journal commits them: record writes, whole-file replacements and appends,
// with what goes back when they are dropped and what follows once they stand.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/JournalFormat.h"

namespace ct {

class WriteUnit {
 public:
  // Each gives the position of its change, for the caller's note of what a
  // failure of it means. Appends to one file join into one change.
  std::size_t Write(std::string_view file, std::int64_t offset, std::string_view bytes);
  std::size_t Replace(std::string_view file, std::string_view bytes);
  std::size_t Append(std::string_view file, std::string_view bytes);

  // What the operator is told when a change fails (the message its writer
  // has always shown), kept for the one who commits.
  struct Note {
    std::string text, caption;
  };
  void SetNote(std::size_t op, std::string text, std::string caption);
  const Note* NoteOf(std::size_t op) const;

  // Memory that must go back as it was when the unit is dropped.
  void OnDrop(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
  // Forgets the changes and the follow-ups and runs the undo steps, newest first.
  void Drop();

  // What the command does once the changes stand, kept for the one who commits.
  void AfterCommit(std::function<void()> followUp) { followUps_.push_back(std::move(followUp)); }
  std::vector<std::function<void()>> TakeFollowUps();

  bool Empty() const { return ops_.empty(); }
  const std::vector<JournalOp>& Ops() const { return ops_; }
  std::vector<JournalOp>& Ops() { return ops_; }

  // Puts the collected bytes of `file` in [offset, offset + size) over out, so
  // a read sees what the unit will write. True when they cover all of it.
  bool Overlay(std::string_view file, std::int64_t offset, void* out, std::size_t size) const;

 private:
  std::vector<JournalOp> ops_;
  std::vector<Note> notes_;
  std::vector<std::function<void()>> undo_;
  std::vector<std::function<void()>> followUps_;
};

}  // namespace ct
