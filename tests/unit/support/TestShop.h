#pragma once
// Test support: a shop in a fresh temporary directory (or in memory), and a
// Ui that records what the program showed and answers from a queue.

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Clock.h"
#include "core/FileIo.h"
#include "platform/NoDevicesUi.h"
#include "shop/Shop.h"
#include "support/MemoryFileSystem.h"

namespace ct::test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "cinetrove-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// A test's own reads and writes go to the installed file system (the disk,
// or memory) beneath any fault plan, which neither fails nor counts them.
// A file that cannot be read reads as empty.
inline std::string ReadFileBytes(const std::filesystem::path& file) {
  std::string bytes;
  ReadWholeFile(TheFileSystem().BeneathFaults(), file, bytes);
  return bytes;
}

inline void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes) {
  WriteWholeFile(TheFileSystem().BeneathFaults(), file, bytes);
}

inline bool FileExists(const std::filesystem::path& file) {
  std::int64_t size = 0;
  return TheFileSystem().BeneathFaults().FileSizeOf(file, size).Ok();
}

inline void RemoveFileBytes(const std::filesystem::path& file) {
  static_cast<void>(TheFileSystem().BeneathFaults().Remove(file));
}

// Records messages and answers prompts, messages and selections from queues;
// an empty queue answers Cancel (prompts, selections) or the first button.
class RecordingUi : public NoDevicesUi {
 public:
  struct Shown {
    std::string text, caption;
    MessageButtons buttons;
  };
  std::vector<Shown> messages;
  std::vector<std::string> prompts;
  std::deque<std::optional<std::string>> promptAnswers;
  std::deque<Reply> replies;
  std::deque<std::optional<int>> selections;
  std::vector<std::vector<std::string>> selectLists;
  std::vector<std::string> selectCaptions;
  std::vector<ListPage> pages;        // every list page shown, in order
  std::deque<ListReply> listReplies;  // an empty queue closes the list window (Cancel)
  std::vector<bool> notices;          // the "Please wait.." notice shown (true) and removed

  std::optional<std::string> Prompt(std::string_view question, std::string_view) override {
    prompts.emplace_back(question);
    if (promptAnswers.empty()) return std::nullopt;
    auto answer = promptAnswers.front();
    promptAnswers.pop_front();
    return answer;
  }
  Reply Message(std::string_view text, std::string_view caption, MessageButtons buttons, MessageIcon) override {
    messages.push_back({std::string(text), std::string(caption), buttons});
    if (replies.empty()) return buttons == MessageButtons::Ok || buttons == MessageButtons::OkCancel ? Reply::Ok : Reply::Yes;
    Reply reply = replies.front();
    replies.pop_front();
    return reply;
  }
  int RunDialog(DialogModel&) override { return DialogModel::kCancel; }
  ListReply ShowListPage(const ListPage& page) override {
    pages.push_back(page);
    if (listReplies.empty()) return ListReply::Cancel;
    ListReply reply = listReplies.front();
    listReplies.pop_front();
    return reply;
  }
  std::optional<int> Select(std::string_view caption, const std::vector<std::string>& lines) override {
    selectCaptions.emplace_back(caption);
    selectLists.push_back(lines);
    if (selections.empty()) return std::nullopt;
    auto choice = selections.front();
    selections.pop_front();
    return choice;
  }
  void Notice(bool shown) override { notices.push_back(shown); }
  // Every progress report: done and total.
  std::vector<std::pair<long long, long long>> progress;
  void Progress(std::string_view, long long done, long long total) override { progress.push_back({done, total}); }
};

// A shop in its own temporary directory with a fixed clock.
struct TestShop {
  explicit TestShop(ClockReading now = MakeReading(7, 3, 1998, 9, 5)) : clock(now), shop(dir.path(), clock) {}
  std::filesystem::path File(std::string_view name) const { return shop.File(name); }

  TempDir dir;
  FixedClock clock;
  Shop shop;
  RecordingUi ui;
};

// The same with the shop's directory in memory, installed for as long as it
// lives: for the tests about logic rather than the disk.
struct MemoryShop {
  explicit MemoryShop(ClockReading now = MakeReading(7, 3, 1998, 9, 5))
      : installed(files), clock(now), shop(Directory(files), clock) {}
  std::filesystem::path File(std::string_view name) const { return shop.File(name); }

  MemoryFileSystem files;
  ScopedFileSystem installed;
  FixedClock clock;
  Shop shop;
  RecordingUi ui;

 private:
  static std::filesystem::path Directory(MemoryFileSystem& files) {
    files.AddDirectory("/shop");
    return "/shop";
  }
};

}  // namespace ct::test
