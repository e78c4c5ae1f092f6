/*
 * Checks a store of text lines that keeps the newest 99, and the arithmetic that picks which of
 * them a window shows. The two are tested apart: the scroll object is given only heights, line
 * counts and requests. Each scroll request returns the signed change of the top line.
 */
#include <gtest/gtest.h>

#include <string>

#include "shop/MessagePane.h"

namespace ct {
namespace {

TEST(MessagePane, KeepsTheNewest99Lines) {
  MessagePane pane;
  for (int i = 0; i < 99; ++i) pane.AppendLine("line " + std::to_string(i));
  EXPECT_EQ(pane.LineCount(), 99);
  EXPECT_EQ(pane.Line(0), "line 0");
  EXPECT_EQ(pane.Line(98), "line 98");

  pane.AppendLine("line 99");
  EXPECT_EQ(pane.LineCount(), 99);
  EXPECT_EQ(pane.Line(0), "line 1");
  EXPECT_EQ(pane.Line(98), "line 99");
}

TEST(MessagePane, CutsLongLinesAt99Characters) {
  MessagePane pane;
  pane.AppendLine(std::string(150, 'x'));
  EXPECT_EQ(pane.Line(0), std::string(99, 'x'));
}

TEST(MessagePane, TellsItsObserverEveryLine) {
  struct Recorder : PaneObserver {
    std::string last;
    // The view is copied into a string, so it can be compared after the call has returned.
    void LineAppended(std::string_view line) override { last = line; }
  } recorder;
  MessagePane pane;
  pane.SetObserver(&recorder);
  pane.AppendLine("  ");
  EXPECT_EQ(recorder.last, "  ");
}

TEST(PaneScroll, SnapsToTheNewestLines) {
  PaneScroll scroll;
  scroll.Resize(100, 10);  // ten rows
  scroll.SnapToEnd(4);
  EXPECT_EQ(scroll.TopLine(), 0);  // fewer lines than rows
  scroll.SnapToEnd(99);
  EXPECT_EQ(scroll.TopLine(), 89);
  EXPECT_EQ(scroll.MaxTop(), 91);  // two rows beyond the stored lines

  scroll.Scroll(PaneScroll::Request::PageUp);
  EXPECT_EQ(scroll.TopLine(), 79);
  EXPECT_TRUE(scroll.ScrolledByUser());
  scroll.Painted();
  scroll.SnapToEnd(99);  // the repaint after an append
  EXPECT_EQ(scroll.TopLine(), 89);
}

TEST(PaneScroll, RequestsAreClampedToTheRange) {
  PaneScroll scroll;
  scroll.Resize(10, 10);  // a pane one row high
  scroll.SnapToEnd(99);
  EXPECT_EQ(scroll.TopLine(), 98);
  EXPECT_EQ(scroll.Scroll(PaneScroll::Request::PageUp), -1);  // still one line
  EXPECT_EQ(scroll.Scroll(PaneScroll::Request::Bottom), 3);  // to maxTop = 100
  EXPECT_EQ(scroll.Scroll(PaneScroll::Request::LineDown), 0);
  EXPECT_EQ(scroll.Scroll(PaneScroll::Request::Track, 40), -60);
  EXPECT_EQ(scroll.Scroll(PaneScroll::Request::EndTrack), 0);  // release: no extra jump
  EXPECT_EQ(scroll.Scroll(PaneScroll::Request::Top), -40);
  EXPECT_EQ(scroll.Scroll(PaneScroll::Request::LineUp), 0);
}

// The second number is one past the last line: ten rows from 40 give {40, 50}. LineUp moves the
// top to 39, and the uncovered strip then starts one line above it, at 38.
TEST(PaneScroll, UserScrollRedrawsOnlyTheUncoveredRows) {
  PaneScroll scroll;
  scroll.Resize(100, 10);
  scroll.SnapToEnd(50);  // top line 40
  EXPECT_EQ(scroll.SlotsToDraw(0, 100), (std::pair<int, int>{40, 50}));
  scroll.Scroll(PaneScroll::Request::LineUp);
  EXPECT_EQ(scroll.SlotsToDraw(0, 10), (std::pair<int, int>{38, 40}));
}

}  // namespace
}  // namespace ct
