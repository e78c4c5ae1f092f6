#pragma once
// A group of changes to the shop's files that reaches them all together or
// not at all. While a unit is open, the record store, the log and the
// configuration file collect their writes in it; Commit makes them durable
// through the journal. A unit opened while another is open joins it: only the
// outermost one commits, so a helper that makes its own unit can be called
// from a command that makes a bigger one.
//
//   ChangeUnit unit(shop, ui);
//   WriteMember(shop, ui);                 // collected, not yet written
//   AppendLogEntry(shop, ui, entry, ...);  // collected
//   SaveConfigBlock(shop, ui);             // collected
//   unit.AfterCommit([&] { ReportInPane(shop); });
//   unit.Commit();                         // all of it, or none
//
// What tells the clerk that the change was made (a pane line, a message, a
// receipt, the till, the next dialog) is a follow-up: AfterCommit keeps it,
// and the outermost unit runs the follow-ups of all its joined units, in the
// order given, only once its commit has succeeded. A command whose own unit
// is the outermost may instead test what Commit answers.
//
// A unit dropped without Commit (an early return, a script that stops) writes
// nothing and puts the configuration block, and the indexes it changed, back
// as they were when it opened. A commit that fails before the files are
// touched does the same and shows the message of the unit's first write; one
// that fails while applying shows the message of the write that failed and
// leaves the journal to finish the change, which then stands.
// A failed commit, and a drop after a change was collected, also put back the
// current records (member, film, stock line, reservation day) as they were
// when the outermost unit opened, so the next command sees what the files
// hold; a command opens its unit before it changes them. A unit dropped with
// nothing collected (a Cancel) leaves them as the command left them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace ct {

struct Shop;
class Ui;
class WriteUnit;

class ChangeUnit {
 public:
  ChangeUnit(Shop& shop, Ui& ui);
  ~ChangeUnit();
  ChangeUnit(const ChangeUnit&) = delete;
  ChangeUnit& operator=(const ChangeUnit&) = delete;

  // The changes collected, each with the message its failure shows.
  void Write(std::string_view file, std::int64_t offset, std::string_view bytes, std::string_view failureText,
             std::string_view failureCaption);
  void Replace(std::string_view file, std::string_view bytes, std::string_view failureText,
               std::string_view failureCaption);
  // `after` written over `before`, what the file holds at offset, as the bytes
  // that differ: nothing at all when none do.
  void WriteChanges(std::string_view file, std::int64_t offset, std::string_view before, std::string_view after,
                    std::string_view failureText, std::string_view failureCaption);
  void Append(std::string_view file, std::string_view bytes, std::string_view failureText,
              std::string_view failureCaption);
  // Memory to restore if the unit is dropped.
  void OnDrop(std::function<void()> undo);
  // Runs once the changes stand; never after a failed or dropped unit. Given
  // after the outermost unit has committed, it runs at once if that succeeded.
  void AfterCommit(std::function<void()> followUp);

  // True when the changes stand (written, or journaled and pending); the
  // follow-ups have run then. A joined unit leaves it to the outermost one and
  // answers true.
  bool Commit();
  bool Outermost() const { return outermost_; }

 private:
  struct CurrentRecords;

  WriteUnit& Writes();
  // Forgets the changes and puts memory back.
  void Drop();

  Shop& shop_;
  Ui& ui_;
  bool outermost_ = false;
  bool finished_ = false;
  bool committed_ = false;
  std::unique_ptr<WriteUnit> own_;
  std::unique_ptr<const CurrentRecords> opened_;  // the current records at the open
};

}  // namespace ct
