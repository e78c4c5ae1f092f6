// The member lists by number: all members, those owing money or in credit,
// those outside category 1, the active ones, and the overdue items by member.

#include "lists/MemberIndexLists.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "records/RecordIndex.h"
#include "data/MemberIndexWalk.h"
#include "lists/MemberLists.h"
#include "core/Stamps.h"
#include "core/Calendar.h"
#include "platform/PromptDialog.h"
#include "platform/StartNumberPrompt.h"
#include "shop/Shop.h"
#include "shop/DueDates.h"
#include "shop/CommandNumbers.h"

namespace ct {
namespace {

// Taken from the record's own array, so the loop over hire places follows its size.
constexpr int kHirePlaces = std::extent_v<decltype(MemberRecord::onHireFilms)>;

// TextOf gives a view, which need not end in a null character, so each part is copied to a string
// before it goes to %s.
std::string NameOf(const MemberRecord& member) {
  return Format("%s %s", std::string(TextOf(member.title)).c_str(), std::string(TextOf(member.initial)).c_str());
}

// The row functions return true when the member is dealt with and the walk may go on; false means
// the page ended before he was listed.
bool NumberRow(Shop&, const MemberRecord& member, ListRows& rows) {
  rows.Add(Format("%d", member.number), TextOf(member.surname), NameOf(member), TextOf(member.road));
  return true;
}

// The amount keeps its sign: 2.5 owed shows as "2.50, " before the surname and the same sum in
// credit as "-2.50, ".
bool OwedRow(Shop&, const MemberRecord& member, ListRows& rows) {
  const std::string surname(TextOf(member.surname));
  rows.Add(Format("%d", member.number), Format("%.2f, %s", member.owed, surname.c_str()), NameOf(member),
           TextOf(member.road));
  return true;
}

bool CategoryRow(Shop&, const MemberRecord& member, ListRows& rows) {
  const std::string surname(TextOf(member.surname));
  rows.Add(Format("%d", member.number), Format("%d, %s", member.category, surname.c_str()), NameOf(member),
           TextOf(member.road));
  return true;
}

// One overdue hire: its index in the member's hire arrays and the days late, kept from the
// counting pass for the drawing pass.
struct OverdueItem {
  int place = 0;
  int days = 0;
};

// A block: an empty row, the member with his telephone, then one row per
// overdue item. A block that does not fit waits for the next page whole.
bool OverdueBlock(Shop& shop, const MemberRecord& member, ListRows& rows) {
  // Items are collected before anything is added, because the height of the block must be known to
  // decide whether it fits.
  std::vector<OverdueItem> items;
  for (int place = 0; place < kHirePlaces; ++place) {
    // Film number 0 marks a place with nothing on hire.
    if (member.onHireFilms[place] == 0) continue;
    const int days = OverdueDays(shop, TextOf(member.onHireDue[place]));
    if (days > 0) items.push_back({place, days});
  }
  // Counts as dealt with: a member with items out but none late leaves no trace on the page.
  if (items.empty()) return true;
  // The 2 covers the empty row and the member's row. Three items need 5 rows, so with 4 left the
  // page is closed and nothing of the block is added.
  if (rows.Left() < static_cast<int>(items.size()) + 2) {
    rows.CloseEarly();
    return false;
  }
  const std::string telephone(TextOf(member.telephone));
  rows.AddEmpty();
  rows.Add(Format("%d", member.number), TextOf(member.surname), NameOf(member), Format("T. %s", telephone.c_str()));
  for (const OverdueItem& item : items) {
    const auto& out = member.onHireOut[item.place];
    const std::string date(StampDate(out));
    rows.Add({}, Format("%d at %s", member.onHireFilms[item.place], StampClock(out).c_str()),
             Format("on %s", date.c_str()), Format("%d days", item.days));
  }
  return true;
}

// Describes one list: which members it takes, how each becomes rows, and the title and headings
// above them. ShowMemberIndexList works from this alone, so a further list by number needs an
// entry here and its kind in the switch of ShowMemberList.
struct IndexListKind {
  int kind;
  const char* title;
  bool asksStartNumber;  // the overdue list starts at number 1
  bool (*selects)(const MemberRecord&);
  bool (*rows)(Shop&, const MemberRecord&, ListRows&);  // MemberIndexWalk::MemberRows
  ListHeadings headings;
};

constexpr ListHeadings kByNumber = {"Number", "Surname", "Title, initial", "Road"};

bool Everyone(const MemberRecord&) { return true; }
// Credit is negative and counts too, unlike the mailmerge selection, which takes only amounts
// above zero.
bool Owing(const MemberRecord& member) { return member.owed != 0.0f; }  // neither +0 nor -0
bool NotCategory1(const MemberRecord& member) { return member.category != 1; }
bool Active(const MemberRecord& member) { return member.transactionOpen != 0; }

// The overdue list selects by Active as a first sieve; OverdueBlock then works out from the due
// dates whether anything is late.
constexpr IndexListKind kIndexLists[] = {
    {list_kind::kMembersFromNumber, "Member list", true, Everyone, NumberRow, kByNumber},
    {list_kind::kMembersOwing, "Members with non zero credit", true, Owing, OwedRow,
     {"Number", "Owed, surname", "Title, initial", "Road"}},
    {list_kind::kMembersNotCategory1, "Member list not category 1", true, NotCategory1, CategoryRow,
     {"Number", "Category, surname", "Title, initial", "Road"}},
    {list_kind::kMembersActive, "Member list active", true, Active, NumberRow, kByNumber},
    {list_kind::kMembersOverdue, "Member overdue list", false, Active, OverdueBlock,
     {"Member", "Surname / film, time", "Name / date hired", "Telephone / days late"}},
};

}  // namespace

void ShowMemberIndexList(Shop& shop, Ui& ui, int kind) {
  const IndexListKind* list = nullptr;
  for (const IndexListKind& candidate : kIndexLists)
    if (candidate.kind == kind) list = &candidate;
  // A kind without an entry shows nothing and asks nothing.
  if (!list) return;

  std::int32_t start = 1;
  if (list->asksStartNumber) {
    const std::optional<std::int32_t> asked = AskStartNumber(ui, "List from number:");
    if (!asked) return;
    start = *asked;
  }
  // Turns the member number into a position in the index, which is what the walk starts from.
  const IndexPosition from = FindEntry(shop.members.index, start);
  // No entry at or after the start, as with an empty index: no list is opened.
  if (from.position >= shop.members.index.pairs.size()) return;

  MemberIndexWalk walk(from.position, MemberIndexWalk::Buffer::Current,
                       [list](Shop& s, const MemberRecord& member, ListRows& rows) {
                         // A member not selected returns true at once, so the walk passes him
                         // without a row. For the others the row function's answer is handed on,
                         // including false when the page is full.
                         return !list->selects(member) || list->rows(s, member, rows);
                       });
  ShowPagedList(shop, ui, list->title, walk, list->headings);
}

}  // namespace ct
