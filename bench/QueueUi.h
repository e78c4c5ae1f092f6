#pragma once
// The clerk at the counter for the rental benchmarks: every question a command
// asks is answered from a queue laid out before it runs. Each answer names the
// question it expects, so a transaction that goes another way (a debt box, a
// film on loan) is noticed and not timed as if it were a clean one.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NoDevicesUi.h"

namespace ct {

struct QueuedAnswer {
  enum class Kind { Type, Press, Reply };
  Kind kind = Kind::Type;
  std::string_view asked;  // the prompt's question, the dialog's caption or the message's text
  std::string typed;       // Type: the answer
  int button = 0;          // Press: the button pressed
  bool tickAll = false;    // Press: every shown check box ticked first
  Reply reply = Reply::Ok;  // Reply: the button of the message box

  static QueuedAnswer Typed(std::string_view question, std::string answer);
  static QueuedAnswer Pressed(std::string_view caption, int button, bool tickAll = false);
  static QueuedAnswer Replied(std::string_view text, Reply reply);
};

class QueueUi final : public NoDevicesUi {
 public:
  // The answers the next command takes, in order. The queue is kept, not
  // copied: it must outlive the command.
  void Play(const std::vector<QueuedAnswer>& answers);
  // Every answer used and every question expected.
  bool Finished() const { return problem_.empty() && next_ == answers_->size(); }
  // The first question the queue did not expect, or what was left unasked.
  std::string Problem() const;

  std::optional<std::string> Prompt(std::string_view question, std::string_view initial) override;
  Reply Message(std::string_view text, std::string_view caption, MessageButtons buttons,
                MessageIcon icon) override;
  int RunDialog(DialogModel& dialog) override;
  ListReply ShowListPage(const ListPage& page) override;
  std::optional<int> Select(std::string_view caption, const std::vector<std::string>& lines) override;
  void ShowGraph(const GraphView& graph) override;

 private:
  // The next answer when it is of this kind for this question; else notes the
  // question ("prompt", "dialog", ... and its text) and gives nothing.
  const QueuedAnswer* Take(QueuedAnswer::Kind kind, std::string_view what, std::string_view asked);
  void Unexpected(std::string_view what, std::string_view asked);

  static inline const std::vector<QueuedAnswer> kNone{};
  const std::vector<QueuedAnswer>* answers_ = &kNone;
  std::size_t next_ = 0;
  std::string problem_;
};

}  // namespace ct
