#pragma once
// Test support: what a counter command that comes to nothing must leave as it
// found it: the member and film files, the current member, the day's figures
// and the message pane.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "support/TestShop.h"

namespace ct::test {

struct CounterState {
  std::string memberFile, filmFile;
  MemberRecord current;
  ConfigBlock config;
  int paneLines;
};

inline CounterState CounterStateOf(const TestShop& t) {
  return {ReadFileBytes(t.File("member.dat")), ReadFileBytes(t.File("film.dat")), t.shop.members.current,
          t.shop.config, t.shop.pane.LineCount()};
}

inline void ExpectCounterUnchanged(const CounterState& before, const TestShop& t) {
  const CounterState after = CounterStateOf(t);
  EXPECT_EQ(after.memberFile, before.memberFile);
  EXPECT_EQ(after.filmFile, before.filmFile);
  EXPECT_EQ(std::memcmp(&after.current, &before.current, sizeof after.current), 0) << "the current member";
  EXPECT_EQ(std::memcmp(&after.config, &before.config, sizeof after.config), 0) << "the configuration block";
  EXPECT_EQ(after.paneLines, before.paneLines);
}

}  // namespace ct::test
