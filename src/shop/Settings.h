#pragma once
// What the program keeps beside the data that ct.cfg has no field for, in
// "cinetrove.ini": plain key=value lines a person can read and edit. Keys the
// program does not know are kept as they are; a missing file or key reads as
// its default. Every change rewrites the file atomically.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

inline constexpr std::string_view kSettingsFile = "cinetrove.ini";

class Settings {
 public:
  // Settings that live in memory only (tests, a shop not yet started).
  Settings() = default;
  // Reads `file`; one that is missing or cannot be parsed gives the defaults,
  // and the first change writes a new one.
  static Settings Load(const std::filesystem::path& file);

  // The value of a key of the file's first part (before any [section]).
  std::string Get(std::string_view key, std::string_view fallback = {}) const;
  int GetInt(std::string_view key, int fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;

  // Changes one key and writes the file at once. False when the file could not
  // be written: the old file stays whole and the new value holds for this run.
  // Line breaks in a value become blanks.
  bool Set(std::string_view key, std::string_view value);
  bool SetBool(std::string_view key, bool value);

  const std::filesystem::path& File() const { return file_; }

 private:
  struct Entry {
    std::string section;
    std::string key;
    std::string value;
  };
  const Entry* Find(std::string_view key) const;
  std::string Text() const;

  std::filesystem::path file_;  // empty: memory only
  std::vector<Entry> entries_;  // in file order
};

}  // namespace ct
