#include "core/WriteUnit.h"

#include <algorithm>
#include <cstring>

namespace ct {

std::size_t WriteUnit::Write(std::string_view file, std::int64_t offset, std::string_view bytes) {
  ops_.push_back({JournalOp::Kind::Write, std::string(file), offset, std::string(bytes)});
  return ops_.size() - 1;
}

std::size_t WriteUnit::Replace(std::string_view file, std::string_view bytes) {
  ops_.push_back({JournalOp::Kind::Replace, std::string(file), 0, std::string(bytes)});
  return ops_.size() - 1;
}

std::size_t WriteUnit::Append(std::string_view file, std::string_view bytes) {
  for (std::size_t i = 0; i < ops_.size(); ++i) {
    if (ops_[i].kind == JournalOp::Kind::Append && ops_[i].file == file) {
      ops_[i].bytes += bytes;
      return i;
    }
  }
  // The offset is the file's size, taken when the unit commits.
  ops_.push_back({JournalOp::Kind::Append, std::string(file), 0, std::string(bytes)});
  return ops_.size() - 1;
}

void WriteUnit::SetNote(std::size_t op, std::string text, std::string caption) {
  if (notes_.size() <= op) notes_.resize(op + 1);
  // Appends joined into one change keep the note of the first.
  if (notes_[op].text.empty() && notes_[op].caption.empty()) notes_[op] = {std::move(text), std::move(caption)};
}

const WriteUnit::Note* WriteUnit::NoteOf(std::size_t op) const {
  if (op >= notes_.size() || (notes_[op].text.empty() && notes_[op].caption.empty())) return nullptr;
  return &notes_[op];
}

void WriteUnit::Drop() {
  ops_.clear();
  notes_.clear();
  followUps_.clear();
  auto undo = std::move(undo_);
  undo_.clear();
  for (auto step = undo.rbegin(); step != undo.rend(); ++step) (*step)();
}

std::vector<std::function<void()>> WriteUnit::TakeFollowUps() {
  std::vector<std::function<void()>> taken = std::move(followUps_);
  followUps_.clear();
  return taken;
}

bool WriteUnit::Overlay(std::string_view file, std::int64_t offset, void* out, std::size_t size) const {
  auto* bytes = static_cast<unsigned char*>(out);
  const std::int64_t end = offset + static_cast<std::int64_t>(size);
  // Which bytes of the range some change covers, so the answer is exact even
  // when several partial writes together cover it.
  std::vector<bool> covered(size, false);
  for (const JournalOp& op : ops_) {
    if (op.file != file || op.kind == JournalOp::Kind::Append) continue;
    const std::int64_t from = op.kind == JournalOp::Kind::Replace ? 0 : op.offset;
    const std::int64_t to = from + static_cast<std::int64_t>(op.bytes.size());
    if (op.kind == JournalOp::Kind::Replace) {
      // A replacement sets every byte: those past its end are gone.
      std::fill(covered.begin(), covered.end(), false);
    }
    const std::int64_t lo = std::max(offset, from);
    const std::int64_t hi = std::min(end, to);
    if (lo >= hi) continue;
    std::memcpy(bytes + (lo - offset), op.bytes.data() + (lo - from), static_cast<std::size_t>(hi - lo));
    std::fill(covered.begin() + (lo - offset), covered.begin() + (hi - offset), true);
  }
  return std::all_of(covered.begin(), covered.end(), [](bool b) { return b; });
}

}  // namespace ct
