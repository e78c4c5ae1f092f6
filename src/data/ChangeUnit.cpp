#include "data/ChangeUnit.h"

#include <memory>

#include "core/ChangedRuns.h"
#include "core/Journal.h"
#include "core/WriteUnit.h"
#include "platform/Ui.h"
#include "shop/FailureLog.h"
#include "shop/Shop.h"

namespace ct {

// What the shop holds as current and a command's steps change on the way to
// the files.
struct ChangeUnit::CurrentRecords {
  template <class Record>
  struct Current {
    explicit Current(const RecordFile<Record>& file) : record(file.current), slot(file.currentSlot) {}
    void RestoreInto(RecordFile<Record>& file) const {
      file.current = record;
      file.currentSlot = slot;
    }
    Record record;
    std::int32_t slot;
  };

  explicit CurrentRecords(const Shop& shop)
      : member(shop.members), film(shop.films), stock(shop.stock), reservation(shop.reservation) {}
  void RestoreInto(Shop& shop) const {
    member.RestoreInto(shop.members);
    film.RestoreInto(shop.films);
    stock.RestoreInto(shop.stock);
    shop.reservation = reservation;
  }

  Current<MemberRecord> member;
  Current<FilmRecord> film;
  Current<StockRecord> stock;
  ReservationDay reservation;
};

ChangeUnit::ChangeUnit(Shop& shop, Ui& ui) : shop_(shop), ui_(ui) {
  if (shop.journal.OpenUnit()) return;
  outermost_ = true;
  own_ = std::make_unique<WriteUnit>();
  opened_ = std::make_unique<const CurrentRecords>(shop);
  shop.journal.SetOpenUnit(own_.get());
  const auto before = std::make_shared<ConfigBlock>(shop.config);
  own_->OnDrop([&shop, before] { shop.config = *before; });
}

ChangeUnit::~ChangeUnit() {
  if (!outermost_) return;
  if (!finished_) {
    shop_.journal.SetOpenUnit(nullptr);
    Drop();
  }
}

void ChangeUnit::Drop() {
  const bool collected = !own_->Empty();
  own_->Drop();
  // Last, after the steps' own undo: the records go back to the open.
  if (collected) opened_->RestoreInto(shop_);
}

// Needs an open unit: once the outermost one has committed, nothing more may be added through it.
WriteUnit& ChangeUnit::Writes() { return *shop_.journal.OpenUnit(); }

void ChangeUnit::Write(std::string_view file, std::int64_t offset, std::string_view bytes,
                       std::string_view failureText, std::string_view failureCaption) {
  WriteUnit& unit = Writes();
  unit.SetNote(unit.Write(file, offset, bytes), std::string(failureText), std::string(failureCaption));
}

void ChangeUnit::WriteChanges(std::string_view file, std::int64_t offset, std::string_view before,
                              std::string_view after, std::string_view failureText, std::string_view failureCaption) {
  // A write's own header in the journal is some 20 bytes and the name: equal
  // bytes shorter than that between two changes go with them.
  const std::size_t joinGap = 24 + file.size();
  for (const ByteRun& run : ChangedRuns(before, after, joinGap))
    Write(file, offset + static_cast<std::int64_t>(run.offset), after.substr(run.offset, run.size), failureText,
          failureCaption);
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

void ChangeUnit::AfterCommit(std::function<void()> followUp) {
  if (!finished_) {
    Writes().AfterCommit(std::move(followUp));
  } else if (committed_) {
    followUp();
  }
}

bool ChangeUnit::Commit() {
  if (!outermost_) return true;
  if (finished_) return committed_;
  finished_ = true;
  shop_.journal.SetOpenUnit(nullptr);
  const CommitResult result = shop_.journal.Commit(*own_);
  committed_ = result.Committed();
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
  if (result.phase == CommitPhase::NotJournaled) Drop();
  if (note) ui_.Message(shown.text, shown.caption, MessageButtons::Ok);
  if (!committed_) return false;
  // Only now may the command say that it happened.
  for (const std::function<void()>& followUp : own_->TakeFollowUps()) followUp();
  return true;
}

}  // namespace ct
