/*
 * Keeps the newest lines in a fixed array of slots and, separately, works out which slots a view
 * shows. The observer hears of a line once its slot is filled. A scroll that moves sets a mark
 * that lasts until Painted, and SlotsToDraw chooses its range by that mark.
 */
#include "shop/MessagePane.h"

#include <algorithm>
#include <cstring>

namespace ct {

void MessagePane::AppendLine(std::string_view text) {
  if (text.size() > kLineChars) text = text.substr(0, kLineChars);
  if (lineCount_ == kSlots) {
    // Slot 0 drops out and the last slot is overwritten below, so lineCount_ stays at 99.
    std::move(slots_.begin() + 1, slots_.end(), slots_.begin());
  } else {
    ++lineCount_;
  }
  Slot& slot = slots_[lineCount_ - 1];
  std::memcpy(slot.text.data(), text.data(), text.size());
  slot.text[text.size()] = '\0';
  slot.length = static_cast<unsigned char>(text.size());
  if (observer_) observer_->LineAppended(Line(lineCount_ - 1));
}

std::string_view MessagePane::Line(int slot) const {
  if (slot < 0 || slot >= lineCount_) return {};
  return {slots_[slot].text.data(), slots_[slot].length};
}

void PaneScroll::Resize(int clientHeight, int lineHeight) {
  // At least 1, because this height divides here and in SlotsToDraw.
  lineHeight_ = std::max(1, lineHeight);
  visibleRows_ = std::max(0, clientHeight) / lineHeight_;
  // The range reaches two rows past the 99 stored lines.
  maxTop_ = std::max(0, MessagePane::kSlots + 2 - visibleRows_);
  topLine_ = std::min(topLine_, maxTop_);
}

void PaneScroll::SnapToEnd(int lineCount) {
  // With 30 lines and 20 visible rows the top line is 10.
  topLine_ = lineCount > visibleRows_ ? lineCount - visibleRows_ : 0;
}

int PaneScroll::Scroll(Request request, int trackPosition) {
  int delta = 0;
  switch (request) {
    case Request::LineUp: delta = -1; break;
    case Request::LineDown: delta = 1; break;
    case Request::PageUp: delta = -std::max(1, visibleRows_); break;
    case Request::PageDown: delta = std::max(1, visibleRows_); break;
    case Request::Track: delta = trackPosition - topLine_; break;
    case Request::EndTrack: delta = 0; break;
    case Request::Top: delta = -topLine_; break;
    case Request::Bottom: delta = maxTop_ - topLine_; break;
  }
  // From topLine_ 5, a PageUp over 20 rows asks for -15; the clamp stops at 0, so delta becomes
  // -5.
  delta = std::clamp(topLine_ + delta, 0, maxTop_) - topLine_;
  if (delta != 0) {
    topLine_ += delta;
    scrolledByUser_ = true;
  }
  return delta;
}

std::pair<int, int> PaneScroll::SlotsToDraw(int top, int bottom) const {
  if (!scrolledByUser_)
    return {topLine_, std::min(MessagePane::kSlots, topLine_ + visibleRows_)};
  return {std::max(0, topLine_ + top / lineHeight_ - 1),
          std::min(MessagePane::kSlots, topLine_ + bottom / lineHeight_)};
}

}  // namespace ct
