// The settings file beside the data: defaults, unknown keys kept, atomic rewrites.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "shop/Settings.h"

namespace ct {
namespace {

namespace fs = std::filesystem;

struct SettingsDir : ::testing::Test {
  // The process id in the name keeps test runs at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("settings-test-" + std::to_string(::getpid()));
  fs::path file = dir / "cinetrove.ini";
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // The temporary stream is closed at the end of the statement, so the text is on disk before a
  // test loads it.
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  std::string Read() const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsDir, MissingFileAndKeysGiveDefaults) {
  const Settings settings = Settings::Load(file);
  EXPECT_EQ(settings.Get("pdfFolder", "none"), "none");
  EXPECT_EQ(settings.GetInt("com1", 7), 7);
  EXPECT_TRUE(settings.GetBool("receipts", true));
  // Loading alone must not create the file.
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsDir, ValuesReadAsTypedAndBadNumbersFallBack) {
  Write("; the shop's own notes\nname = Video Corner\ncount=12\nbad=12x\nflag=off\n");
  const Settings settings = Settings::Load(file);
  EXPECT_EQ(settings.Get("name"), "Video Corner");
  EXPECT_EQ(settings.GetInt("count", 0), 12);
  // A number with anything after it is refused as a whole: "12x" gives the default -1, not 12.
  EXPECT_EQ(settings.GetInt("bad", -1), -1);
  EXPECT_FALSE(settings.GetBool("flag", true));
}

TEST_F(SettingsDir, AChangeRewritesTheFileKeepingUnknownKeysAndSections) {
  Write("other=kept\n[printer]\nmodel=x\n");
  Settings settings = Settings::Load(file);
  ASSERT_TRUE(settings.Set("backupFolder", "/srv/backup\nrm"));
  ASSERT_TRUE(settings.Set("other", "changed"));
  // The new key goes in ahead of the first section, since after [printer] it would belong to that
  // section. The line break in the value becomes a space; otherwise "rm" would start a line of its
  // own.
  EXPECT_EQ(Read(), "other=changed\nbackupFolder=/srv/backup rm\n\n[printer]\nmodel=x\n");
  EXPECT_FALSE(fs::exists(dir / "cinetrove.ini.new"));
  const Settings again = Settings::Load(file);
  EXPECT_EQ(again.Get("backupFolder"), "/srv/backup rm");
  EXPECT_EQ(again.Get("model"), "");  // keys of a section are not the program's
}

TEST_F(SettingsDir, AFailedWriteKeepsTheOldFileAndTheNewValueForTheRun) {
  Write("a=1\n");
  Settings settings = Settings::Load(file);
  // The rewrite goes through a new file in this directory, so taking away write permission on the
  // directory makes it fail. Permission is given back before the checks, so that TearDown can
  // remove the directory.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const bool written = settings.Set("a", "2");
  fs::permissions(dir, fs::perms::owner_all);
  if (::geteuid() != 0) {
    EXPECT_FALSE(written);  // root writes anyway
  }
  EXPECT_EQ(settings.Get("a"), "2");
  if (!written) {
    EXPECT_EQ(Read(), "a=1\n");
  }
}

TEST(Settings, MemoryOnlySettingsNeverTouchADisk) {
  Settings settings;
  EXPECT_TRUE(settings.Set("k", "v"));
  EXPECT_EQ(settings.Get("k"), "v");
  // Settings that were not loaded from a file have no path, and Set still reports success.
  EXPECT_TRUE(settings.File().empty());
}

}  // namespace
}  // namespace ct
