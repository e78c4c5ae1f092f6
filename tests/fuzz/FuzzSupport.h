#pragma once
// Fuzz support: a scratch data directory (in memory where the system has one,
// so the syncs cost nothing), and a clerk who answers every question the
// first way.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileIo.h"
#include "platform/NoDevicesUi.h"

namespace ct::fuzz {

inline const std::filesystem::path& ScratchDirectory() {
  static const std::filesystem::path dir = [] {
    const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = (base / "cinetrove-fuzz-XXXXXX").string();
    return std::filesystem::path(::mkdtemp(pattern.data()));
  }();
  return dir;
}

// The directory emptied and filled with the named files.
inline void FillDirectory(const std::filesystem::path& dir,
                          std::initializer_list<std::pair<const char*, std::string>> files) {
  for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove_all(entry.path());
  for (const auto& [name, bytes] : files) WriteWholeFile(dir / name, bytes);
}

class FirstAnswerUi : public NoDevicesUi {
 public:
  std::optional<std::string> Prompt(std::string_view, std::string_view) override { return std::nullopt; }
  Reply Message(std::string_view, std::string_view, MessageButtons buttons, MessageIcon) override {
    return buttons == MessageButtons::YesNo || buttons == MessageButtons::YesNoCancel ? Reply::Yes : Reply::Ok;
  }
  int RunDialog(DialogModel&) override { return DialogModel::kCancel; }
  ListReply ShowListPage(const ListPage&) override { return ListReply::Cancel; }
  std::optional<int> Select(std::string_view, const std::vector<std::string>&) override { return std::nullopt; }
};

}  // namespace ct::fuzz
