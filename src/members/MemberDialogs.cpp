/*
 * Turns a member record into the MEMBER dialog and the FIND MEMBER dialog. The fields common to
 * both come from parallel lists of texts, labels, widths and digit flags, and PutShared joins
 * entry i of each under the id first + i. The layout functions then place the fields by the same
 * offsets, so moving a field means changing all the lists and the offsets together. MemberForms
 * passes these pieces to the record lookup templates, which MemberLookupDialogs and
 * FindMemberDialog use.
 */
#include "members/MemberDialogs.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/FixedText.h"
#include "data/RecordDialogs.h"
#include "members/MemberPicture.h"
#include "core/Stamps.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// Taking the array by reference keeps its width N, which a plain pointer would lose.
template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(TextOf(field));
}

// The offsets run from 0, the number, to 18, the balance. A list with too many entries does not
// compile, but one with too few is filled up with empty or zero entries, so a new field needs its
// entry in each list.
constexpr std::size_t kSharedFields = 19;

// Both dialogs show these in this order, from their own first control on.
std::array<std::string, kSharedFields> SharedTexts(const MemberRecord& m) {
  const std::int32_t* items = m.lastItems;
  return {Format("%d", m.number),
          Text(m.title),
          Text(m.initial),
          Text(m.surname),
          Text(m.road),
          Text(m.area),
          Text(m.town),
          Text(m.postcode),
          Text(m.telephone),
          Format("%d", m.category),
          Text(m.comment),
          Text(m.creditCard),
          Format("%d", m.totalHired),
          Text(m.dateOfBirth),
          Text(m.joinDate),
          StampShown(m.lastUsed),
          StampShown(m.lastReturned),
          Format("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", items[0], items[1], items[2], items[3], items[4], items[5],
                 items[6], items[7], items[8], items[9]),
          Format("%.2f", m.owed)};
}

// The shared ids run from 1149 to 1167 in the MEMBER dialog and from 1169 to 1187 in the find
// dialog, whose own field 1188 follows directly.
constexpr int kMemberFirst = 1149;
constexpr int kFindFirst = 1169;
constexpr const char* kLabels[kSharedFields] = {
    "Number",    "Title",       "Initial",       "Name",      "Road",          "Area",
    "Town",      "Postcode",    "Telephone",     "Category",  "Comment",       "Credit card",
    "Total hired", "Date of birth", "Join date", "Last used", "Last returned", "Last items hired",
    "Owed / Credit"};

// The most characters of each, from the record's widths; the last items are
// ten film numbers of up to six digits.
using M = MemberRecord;
// The - 1 leaves out the place of the closing zero. The last items come to 69 characters: ten
// numbers of six digits and nine commas.
constexpr int kChars[kSharedFields] = {
    kNumberChars,        int(sizeof(M::title)) - 1,    int(sizeof(M::initial)) - 1,  int(sizeof(M::surname)) - 1,
    int(sizeof(M::road)) - 1, int(sizeof(M::area)) - 1, int(sizeof(M::town)) - 1,    int(sizeof(M::postcode)) - 1,
    int(sizeof(M::telephone)) - 1, kNumberChars,        int(sizeof(M::comment)) - 1, int(sizeof(M::creditCard)) - 1,
    kNumberChars,        int(sizeof(M::dateOfBirth)) - 1, int(sizeof(M::joinDate)) - 1, kStampChars,
    kStampChars,         10 * 6 + 9,                   kMoneyChars};
// The last items and the balance are flagged as well, although their texts hold commas or a
// decimal point.
constexpr bool kDigits[kSharedFields] = {true,  false, false, false, false, false, false, false, false, true,
                                         false, true,  true,  false, false, false, false, true,  true};

void PutShared(DialogModel& dialog, const MemberRecord& member, int first) {
  const auto texts = SharedTexts(member);
  // The surname, entry 3, gets id 1152 in the MEMBER dialog and 1172 in the find dialog.
  for (std::size_t i = 0; i < kSharedFields; ++i)
    PutText(dialog, first + static_cast<int>(i), kLabels[i], texts[i], kChars[i], kDigits[i]);
}

// The shared fields' ids from `first`: the member, the account, the history.
std::vector<int> Shared(int first, std::initializer_list<int> offsets) {
  std::vector<int> ids;
  for (int offset : offsets) ids.push_back(first + offset);
  return ids;
}

// Places offsets 0 to 11, 13 and 14, with the caller's extra ids between the credit card and the
// two dates. Offsets 12 and 15 to 18 are left for the caller's History section.
void SharedLayout(DialogLayout& layout, int first, std::vector<int> moreAccount) {
  layout.Rows("Member", Shared(first, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
  std::vector<int> account = Shared(first, {9, 10, 11});
  account.insert(account.end(), moreAccount.begin(), moreAccount.end());
  for (int id : Shared(first, {13, 14})) account.push_back(id);
  layout.Rows("Account", account).Beside();
}

constexpr int kOnHireFirst = 1833;

// What the lookup templates need to know about members. Everything is static, so the type is
// passed as a template argument and no object is needed.
struct MemberForms {
  static constexpr int kFindDialog = kFindMemberDialog;
  static constexpr const char* kFindCaption = "FIND MEMBER";
  static constexpr int kNextButton = kFindMemberNext;
  static RecordFile<MemberRecord>& File(Shop& shop) { return shop.members; }
  static DialogModel FullDialog(Shop& shop) { return MemberDialog(shop); }
  static void ShowFound(DialogModel& find, const MemberRecord& member) { ShowFoundMember(find, member); }
  static void FindLayout(DialogModel& find) {
    SharedLayout(find.layout, kFindFirst, {});
    // SharedLayout ends with the Account section, so back() means that one only until the History
    // rows are added; the order of these steps matters.
    find.layout.sections.back().ids.push_back(1188);  // the account, last
    find.layout.Rows("History", Shared(kFindFirst, {12, 15, 16, 18, 17}));
  }
};

}  // namespace

// Shows whichever member is current in the shop, so the lookup has to come first.
DialogModel MemberDialog(Shop& shop) {
  const MemberRecord& m = shop.members.current;
  DialogModel dialog;
  dialog.resourceId = kMemberDialog;
  dialog.caption = "MEMBER";
  ShowMemberPicture(shop, dialog);
  PutShared(dialog, m, kMemberFirst);
  dialog.AddText(1402, "Pin", Text(m.pin), CharsOf(m.pin));
  dialog.AddText(1299, "Family 1", Text(m.family1), CharsOf(m.family1));
  dialog.AddText(1400, "Family 2", Text(m.family2), CharsOf(m.family2));
  // The films on hire fill the boxes from the first one, free places skipped.
  std::array<std::string, 10> onHire;
  std::size_t filled = 0;
  // With 0, 512, 0, 77 in the record, boxes 1 and 2 show 512 and 77: a box number does not tell
  // the film's position in the record.
  for (const std::int32_t film : m.onHireFilms)
    if (film != 0) onHire[filled++] = Format("%d", film);
  std::vector<std::vector<int>> places;
  // All ten boxes are made, ids 1833 to 1842, and those past the last film stay empty. Each id is
  // a table row of its own.
  for (std::size_t i = 0; i < onHire.size(); ++i) {
    const int id = kOnHireFirst + static_cast<int>(i);
    dialog.AddText(id, Format("%d", static_cast<int>(i) + 1), onHire[i], kNumberChars).Digits();
    places.push_back({id});
  }
  dialog.AddButton(1, "OK", true);

  // The PIN and the family names exist in this dialog only, so they are handed in as the extra
  // account fields.
  SharedLayout(dialog.layout, kMemberFirst, {1402, 1299, 1400});
  dialog.layout.Rows({}, {kMemberPictureFrame});
  dialog.layout.Rows("History", Shared(kMemberFirst, {12, 15, 16, 18, 17})).Beside();
  dialog.layout.Table("On hire", {"Place", "Film"}, places).Beside().rowLabels = true;
  return dialog;
}

void ShowFoundMember(DialogModel& find, const MemberRecord& member) {
  PutShared(find, member, kFindFirst);
  // This field lies outside the shared lists, so it is filled here and placed separately by
  // FindLayout. The 3 is the length of "Yes".
  PutText(find, 1188, "Transaction open", member.transactionOpen != 0 ? "Yes" : "No", 3);
}

DialogModel FindMemberDialog(const MemberRecord& found) { return FindDialog<MemberRecord, MemberForms>(found); }

// The one object is made at the first call and lives until the program ends, so the reference
// stays valid and every caller shares its state.
LookupDialogs<MemberRecord>& MemberLookupDialogs() {
  static RecordLookupDialogs<MemberRecord, MemberForms> dialogs;
  return dialogs;
}

}  // namespace ct
