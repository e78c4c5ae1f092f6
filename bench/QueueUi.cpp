/*
 * Answers a command's questions from the caller's list and notes the first point where the two
 * part ways. Play points at the list and starts again at its first entry; Prompt, Message and
 * RunDialog then draw through one cursor in Take, which hands out the next entry only when kind
 * and text both match. After a mismatch Take gives nothing more and the callers fall back to
 * cancelled answers, so the command can run to its end. Finished and Problem are read afterwards.
 */
#include "QueueUi.h"

namespace ct {

QueuedAnswer QueuedAnswer::Typed(std::string_view question, std::string answer) {
  QueuedAnswer a;
  a.kind = Kind::Type;
  // Kept as a view, so the question's text must outlive the answer; a literal does, a temporary
  // string does not.
  a.asked = question;
  a.typed = std::move(answer);
  return a;
}

QueuedAnswer QueuedAnswer::Pressed(std::string_view caption, int button, bool tickAll) {
  QueuedAnswer a;
  a.kind = Kind::Press;
  a.asked = caption;
  a.button = button;
  a.tickAll = tickAll;
  return a;
}

QueuedAnswer QueuedAnswer::Replied(std::string_view text, Reply reply) {
  QueuedAnswer a;
  a.kind = Kind::Reply;
  a.asked = text;
  a.reply = reply;
  return a;
}

void QueueUi::Play(const std::vector<QueuedAnswer>& answers) {
  answers_ = &answers;
  next_ = 0;
  problem_.clear();
}

std::string QueueUi::Problem() const {
  if (!problem_.empty()) return problem_;
  if (next_ < answers_->size()) return "an answer was left for: " + std::string((*answers_)[next_].asked);
  return {};
}

void QueueUi::Unexpected(std::string_view what, std::string_view asked) {
  if (problem_.empty()) problem_ = "unexpected " + std::string(what) + ": " + std::string(asked);
}

const QueuedAnswer* QueueUi::Take(QueuedAnswer::Kind kind, std::string_view what, std::string_view asked) {
  // After the first surprise every question is one: the rest of the command
  // runs on cancelled answers and the run is reported as failed.
  if (!problem_.empty() || next_ == answers_->size() || (*answers_)[next_].kind != kind ||
      (*answers_)[next_].asked != asked) {
    Unexpected(what, asked);
    return nullptr;
  }
  // Points into the caller's vector. The cursor moves on a match only, so Problem can still name
  // the entry that was not reached.
  return &(*answers_)[next_++];
}

std::optional<std::string> QueueUi::Prompt(std::string_view question, std::string_view) {
  const QueuedAnswer* answer = Take(QueuedAnswer::Kind::Type, "prompt", question);
  if (!answer) return std::nullopt;
  return answer->typed;
}

Reply QueueUi::Message(std::string_view text, std::string_view, MessageButtons buttons, MessageIcon) {
  const QueuedAnswer* answer = Take(QueuedAnswer::Kind::Reply, "message", text);
  if (answer) return answer->reply;
  // The reply to an unplanned question is the most refusing one its buttons offer.
  switch (buttons) {
    case MessageButtons::Ok: return Reply::Ok;
    case MessageButtons::YesNo: return Reply::No;
    default: return Reply::Cancel;
  }
}

int QueueUi::RunDialog(DialogModel& dialog) {
  dialog.closedWith = 0;
  while (dialog.IsOpen()) {
    const QueuedAnswer* answer = Take(QueuedAnswer::Kind::Press, "dialog", dialog.caption);
    if (!answer) {
      // Closed without its Cancel handler, which might itself ask something.
      dialog.Close(DialogModel::kCancel);
      break;
    }
    if (answer->tickAll)
      for (DialogControl& control : dialog.controls)
        if (control.kind == ControlKind::CheckBox && control.visible) control.checked = true;
    // The handler gets this same object, so questions it asks take the entries that follow in the
    // queue. If the dialog stays open, the next round needs another Press entry.
    dialog.Press(answer->button, *this);
  }
  return dialog.closedWith;
}

ListReply QueueUi::ShowListPage(const ListPage& page) {
  Unexpected("list", page.title);
  return ListReply::Cancel;
}

std::optional<int> QueueUi::Select(std::string_view caption, const std::vector<std::string>&) {
  Unexpected("selection", caption);
  return std::nullopt;
}

void QueueUi::ShowGraph(const GraphView& graph) { Unexpected("graph", graph.caption); }

}  // namespace ct
