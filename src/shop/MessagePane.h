#pragma once
// The running transcript on the right of the main window: 99 lines, oldest
// dropped first. The store knows nothing of drawing; a view observes it.

#include <array>
#include <string_view>

namespace ct {

class PaneObserver {
 public:
  virtual ~PaneObserver() = default;
  virtual void LineAppended(std::string_view line) = 0;
};

class MessagePane {
 public:
  static constexpr int kSlots = 99;
  static constexpr int kLineChars = 99;

  // Lines longer than the store holds are cut at 99 characters.
  void AppendLine(std::string_view text);

  int LineCount() const { return lineCount_; }
  std::string_view Line(int slot) const;

  void SetObserver(PaneObserver* observer) { observer_ = observer; }

 private:
  struct Slot {
    std::array<char, kLineChars + 1> text{};
    unsigned char length = 0;
  };
  std::array<Slot, kSlots> slots_{};
  int lineCount_ = 0;
  PaneObserver* observer_ = nullptr;
};

// The scroll position of a pane view, kept apart from any toolkit.
class PaneScroll {
 public:
  enum class Request { LineUp, LineDown, PageUp, PageDown, Track, EndTrack, Top, Bottom };

  void Resize(int clientHeight, int lineHeight);
  // The repaint after an append, a resize or an uncovering snaps to the newest lines.
  void SnapToEnd(int lineCount);
  // Returns the clamped change of topLine (0: nothing to scroll).
  int Scroll(Request request, int trackPosition = 0);
  // Slots a repaint of the pixel rows [top, bottom) must draw, as [first, last).
  std::pair<int, int> SlotsToDraw(int top, int bottom) const;
  // Called by the view after each repaint.
  void Painted() { scrolledByUser_ = false; }

  int TopLine() const { return topLine_; }
  int MaxTop() const { return maxTop_; }
  int VisibleRows() const { return visibleRows_; }
  int LineHeight() const { return lineHeight_; }
  bool ScrolledByUser() const { return scrolledByUser_; }

 private:
  int lineHeight_ = 1;
  int visibleRows_ = 0;
  int topLine_ = 0;
  int maxTop_ = 101;
  bool scrolledByUser_ = false;
};

}  // namespace ct
