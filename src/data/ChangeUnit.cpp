#include "data/ChangeUnit.h"

#include <memory>

#include "core/Journal.h"
#include "core/WriteUnit.h"
#include "platform/Ui.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"

namespace ct {

ChangeUnit::ChangeUnit(Shop& shop, Ui& ui) : shop_(shop), ui_(ui) {
  if (shop.journal.OpenUnit()) return;
  outermost_ = true;
  own_ = std::make_unique<WriteUnit>();
  shop.journal.SetOpenUnit(own_.get());
  const auto before = std::make_shared<ConfigBlock>(shop.config);
  own_->OnDrop([&shop, before] { shop.config = *before; });
}

ChangeUnit::~ChangeUnit() {
  if (!outermost_) return;
  if (!finished_) {
    shop_.journal.SetOpenUnit(nullptr);
    own_->Drop();
  }
}

WriteUnit& ChangeUnit::Writes() { return *shop_.journal.OpenUnit(); }

void ChangeUnit::Write(std::string_view file, std::int64_t offset, std::string_view bytes,
                       std::string_view failureText, std::string_view failureCaption) {
  WriteUnit& unit = Writes();
  unit.SetNote(unit.Write(file, offset, bytes), std::string(failureText), std::string(failureCaption));
}

void ChangeUnit::Replace(std::string_view file, std::string_view bytes, std::string_view failureText,
                         std::string_view failureCaption) {
  WriteUnit& unit = Writes();
  unit.SetNote(unit.Replace(file, bytes), std::string(failureText), std::string(failureCaption));
}

void ChangeUnit::Append(std::string_view file, std::string_view bytes, std::string_view failureText,
                        std::string_view failureCaption) {
  WriteUnit& unit = Writes();
  unit.SetNote(unit.Append(file, bytes), std::string(failureText), std::string(failureCaption));
}

void ChangeUnit::OnDrop(std::function<void()> undo) { Writes().OnDrop(std::move(undo)); }

bool ChangeUnit::Commit() {
  if (!outermost_ || finished_) return true;
  finished_ = true;
  shop_.journal.SetOpenUnit(nullptr);
  const CommitResult result = shop_.journal.Commit(*own_);
  // The clerk sees the failed write's own message; the cause goes to the
  // diagnostics file.
  RecordFailure(shop_, result.status);
  // The message comes last: a script that stops at it has nothing left to undo.
  const WriteUnit::Note* note = nullptr;
  if (result.phase != CommitPhase::Done) {
    const WriteUnit::Note* found = own_->NoteOf(result.op);
    if (found) note = found;
  }
  WriteUnit::Note shown;
  if (note) shown = *note;
  if (result.phase == CommitPhase::NotJournaled) own_->Drop();
  if (note) ui_.Message(shown.text, shown.caption, MessageButtons::Ok);
  return result.Committed();
}

}  // namespace ct
