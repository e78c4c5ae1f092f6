// The checks run while a new member is entered: the members of the same
// surname, and those whose road begins with the new member's road.

#include <string>
#include <string_view>

#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "data/IndexWalk.h"
#include "members/DuplicateChecks.h"
#include "shop/Shop.h"

namespace ct {
namespace {

std::string_view FromThirdCharacter(std::string_view text) { return text.size() > 2 ? text.substr(2) : ""; }

bool CheckRow(const MemberRecord& member, ListRows& rows) {
  const std::string surname(TextOf(member.surname));
  const std::string initial(TextOf(member.initial));
  rows.Add(Format("%d", member.number), Format("%s %s", surname.c_str(), initial.c_str()), TextOf(member.road),
           Format("%.2f", member.owed));
  return true;
}

}  // namespace

void ShowDuplicateCheck(Shop& shop, Ui& ui, DuplicateCheck check) {
  // The walk may not touch the current record, so the new member's texts are
  // taken once here.
  const MemberRecord& newMember = shop.members.current;
  const std::string surname(TextOf(newMember.surname));
  const std::string road(TextOf(newMember.road));
  const SortKey key = SortKeyOf(newMember.surname);

  IndexWalk<MemberRecord>::Rows rows;
  SlotFilter filter;
  const char* title;
  if (check == DuplicateCheck::SameSurname) {
    title = "New member search: name";
    // Only the slots whose keys are the surname's first two characters are read.
    filter = [key](const Shop& s, std::int32_t slot) {
      const SortKeys& keys = s.members.keys;
      return slot >= 0 && static_cast<std::size_t>(slot) < keys.size() && keys[slot].first == key.first &&
             keys[slot].second == key.second;
    };
    rows = [surname](Shop&, const MemberRecord& member, ListRows& out) {
      return FromThirdCharacter(TextOf(member.surname)) != FromThirdCharacter(surname) || CheckRow(member, out);
    };
  } else {
    title = "New member search: address";
    // An empty road begins every road.
    rows = [road](Shop&, const MemberRecord& member, ListRows& out) {
      return !TextOf(member.road).starts_with(road) || CheckRow(member, out);
    };
  }
  IndexWalk<MemberRecord> walk(shop.members, FirstLivePosition(shop.members.index), rows,
                               {.buffer = IndexWalkOptions::Buffer::Comparison, .filter = filter});
  ShowPagedList(shop, ui, title, walk, {"Number", "Surname, initial", "Road", "Owed"}, "");
}

}  // namespace ct
