/*
 * Keeps key=value entries in memory and mirrors them to an ini file. Load parses the file through
 * AddEntry into a flat list, folding repeated keys into one entry. The getters look only at
 * entries outside any section, and the typed ones give the fallback for text they cannot read. Set
 * changes the list first and then writes all of it back through Text, so a new value holds even
 * when the write fails.
 */
#include "shop/Settings.h"

#include <ini.h>

#include <algorithm>
#include <charconv>

#include "core/FileIo.h"
#include "core/AtomicFile.h"

namespace ct {
namespace {

int AddEntry(void* user, const char* section, const char* key, const char* value) {
  auto* entries = static_cast<std::vector<std::pair<std::string, std::pair<std::string, std::string>>>*>(user);
  entries->push_back({section ? section : "", {key ? key : "", value ? value : ""}});
  // The parser takes a nonzero return as success; 0 would mark the line as an error.
  return 1;
}

// A line break left in a value would start a new line in the file, which the next Load would read
// as something else.
std::string OneLine(std::string_view value) {
  std::string line(value);
  std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  return line;
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
  Settings settings;
  settings.file_ = file;
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> read;
  // A file with a line the parser rejects still gives the lines before it.
  std::string text;
  // Only a negative result means that nothing was parsed; a positive one is the number of the
  // first bad line. On failure file_ is already set, so a later Set can still create the file.
  if (!ReadWholeFile(file, text) || ini_parse_string(text.c_str(), AddEntry, &read) < 0) return settings;
  for (auto& [section, pair] : read) {
    Entry entry{section, pair.first, pair.second};
    const auto same = std::find_if(settings.entries_.begin(), settings.entries_.end(), [&](const Entry& e) {
      return e.section == entry.section && e.key == entry.key;
    });
    if (same != settings.entries_.end()) {
      same->value = entry.value;  // the last of a repeated key holds
    } else {
      settings.entries_.push_back(std::move(entry));
    }
  }
  return settings;
}

const Settings::Entry* Settings::Find(std::string_view key) const {
  const auto at = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.section.empty() && e.key == key; });
  // Points into entries_, so it must not be kept across a Set, which may insert and move the
  // entries.
  return at == entries_.end() ? nullptr : &*at;
}

std::string Settings::Get(std::string_view key, std::string_view fallback) const {
  const Entry* entry = Find(key);
  return entry ? entry->value : std::string(fallback);
}

int Settings::GetInt(std::string_view key, int fallback) const {
  const Entry* entry = Find(key);
  if (!entry) return fallback;
  int value = 0;
  const char* end = entry->value.data() + entry->value.size();
  const auto [stop, error] = std::from_chars(entry->value.data(), end, value);
  // The whole value must be a number that fits an int: "12" gives 12, while "12 mm", "+12", an
  // empty value or an overflow gives the fallback.
  return error == std::errc{} && stop == end ? value : fallback;
}

bool Settings::GetBool(std::string_view key, bool fallback) const {
  const Entry* entry = Find(key);
  if (!entry) return fallback;
  // The words are matched exactly, so "On" or "TRUE" gives the fallback.
  if (entry->value == "1" || entry->value == "on" || entry->value == "yes" || entry->value == "true") return true;
  if (entry->value == "0" || entry->value == "off" || entry->value == "no" || entry->value == "false") return false;
  return fallback;
}

std::string Settings::Text() const {
  std::string text;
  // Keys outside any section first, then each section with its keys.
  std::vector<std::string> sections{""};
  for (const Entry& e : entries_) {
    if (std::find(sections.begin(), sections.end(), e.section) == sections.end()) sections.push_back(e.section);
  }
  for (const std::string& section : sections) {
    // A blank line parts a section from what is above it: a=1 and then b=2 in section s give
    // "a=1", an empty line, "[s]" and "b=2".
    if (!section.empty()) text += (text.empty() ? "[" : "\n[") + section + "]\n";
    for (const Entry& e : entries_) {
      if (e.section == section) text += e.key + '=' + e.value + '\n';
    }
  }
  return text;
}

bool Settings::Set(std::string_view key, std::string_view value) {
  const std::string line = OneLine(value);
  auto at = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.section.empty() && e.key == key; });
  if (at != entries_.end()) {
    // An unchanged value counts as done without writing the file.
    if (at->value == line) return true;
    at->value = line;
  } else {
    // Before the first section, so the key stays outside every section.
    const auto firstSection =
        std::find_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.section.empty(); });
    entries_.insert(firstSection, Entry{"", std::string(key), line});
  }
  if (file_.empty()) return true;
  return ReplaceFileAtomically(file_, Text()).Ok();
}

bool Settings::SetBool(std::string_view key, bool value) { return Set(key, value ? "1" : "0"); }

}  // namespace ct
