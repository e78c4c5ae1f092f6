#pragma once
// The member lists that follow the member index: a walk in ascending number
// from a start position, resumed by "More" at the next pair.

#include <cstddef>
#include <cstdint>
#include <functional>

#include "records/MemberRecord.h"
#include "data/ListWindow.h"

namespace ct {

class MemberIndexWalk : public ListSource {
 public:
  // Writes a member's rows, or none when the member is not selected. False when
  // they do not fit on this page: the member then opens the next one.
  using MemberRows = std::function<bool(Shop&, const MemberRecord&, ListRows&)>;
  // Decides from the slot alone, before reading; false passes it over unread.
  using SlotFilter = std::function<bool(const Shop&, std::int32_t slot)>;
  // The lists read into the current member record; the new member's duplicate
  // checks read into a record of their own, as the new member is the current one.
  enum class Buffer { Current, Comparison };

  MemberIndexWalk(std::size_t from, Buffer buffer, MemberRows rows, SlotFilter filter = {})
      : next_(from), buffer_(buffer), rows_(std::move(rows)), filter_(std::move(filter)) {}

  bool Fill(Shop& shop, Ui& ui, ListRows& rows) override;

 private:
  std::size_t next_;
  Buffer buffer_;
  MemberRows rows_;
  SlotFilter filter_;
  MemberRecord comparison_{};
};

}  // namespace ct
