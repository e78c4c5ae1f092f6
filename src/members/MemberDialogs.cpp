#include "members/MemberDialogs.h"

#include <array>
#include <string>

#include "core/FixedText.h"
#include "data/RecordDialogs.h"
#include "members/MemberPicture.h"
#include "core/Stamps.h"
#include "shop/Shop.h"

namespace ct {
namespace {

template <std::size_t N>
std::string Text(const char (&field)[N]) {
  return std::string(TextOf(field));
}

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

constexpr int kMemberFirst = 1149;
constexpr int kFindFirst = 1169;
constexpr const char* kMemberLabels[kSharedFields] = {
    "Number",    "Title",       "Initial",       "",          "Road",          "Area",
    "Town",      "Postcode",    "Telephone",     "Category",  "Comment",       "Credit card",
    "Total hired", "Date of birth", "Join date", "Last used", "Last returned", "Last items hired",
    "Owed / Credit"};
constexpr const char* kFindLabels[kSharedFields] = {
    "Number",    "Name",        "",              "",          "Road",          "Area",
    "Town",      "Postcode",    "Telephone",     "Category",  "Comment",       "Credit card",
    "Total hired", "Date of birth", "Join date", "Last used", "Last returned", "Last items hired",
    "Owed / Credit"};

void PutShared(DialogModel& dialog, const MemberRecord& member, int first, const char* const (&labels)[kSharedFields]) {
  const auto texts = SharedTexts(member);
  for (std::size_t i = 0; i < kSharedFields; ++i)
    PutText(dialog, first + static_cast<int>(i), labels[i], texts[i]);
}

constexpr int kOnHireFirst = 1833;

struct MemberForms {
  static constexpr int kFindDialog = kFindMemberDialog;
  static constexpr const char* kFindCaption = "FIND MEMBER";
  static constexpr int kNextButton = kFindMemberNext;
  static RecordFile<MemberRecord>& File(Shop& shop) { return shop.members; }
  static DialogModel FullDialog(Shop& shop) { return MemberDialog(shop); }
  static void ShowFound(DialogModel& find, const MemberRecord& member) { ShowFoundMember(find, member); }
};

}  // namespace

DialogModel MemberDialog(Shop& shop) {
  const MemberRecord& m = shop.members.current;
  DialogModel dialog;
  dialog.resourceId = kMemberDialog;
  dialog.caption = "MEMBER";
  ShowMemberPicture(shop, dialog);
  PutShared(dialog, m, kMemberFirst, kMemberLabels);
  dialog.AddText(1402, "Pin", Text(m.pin));
  dialog.AddText(1299, "Family 1", Text(m.family1));
  dialog.AddText(1400, "Family 2", Text(m.family2));
  // The films on hire fill the boxes from the first one, free places skipped.
  std::array<std::string, 10> onHire;
  std::size_t filled = 0;
  for (const std::int32_t film : m.onHireFilms)
    if (film != 0) onHire[filled++] = Format("%d", film);
  for (std::size_t i = 0; i < onHire.size(); ++i)
    dialog.AddText(kOnHireFirst + static_cast<int>(i), i == 0 ? "On hire" : "", onHire[i]);
  dialog.AddButton(1, "OK", true);
  return dialog;
}

void ShowFoundMember(DialogModel& find, const MemberRecord& member) {
  PutShared(find, member, kFindFirst, kFindLabels);
  PutText(find, 1188, "Transaction open", member.transactionOpen != 0 ? "Yes" : "No");
}

LookupDialogs<MemberRecord>& MemberLookupDialogs() {
  static RecordLookupDialogs<MemberRecord, MemberForms> dialogs;
  return dialogs;
}

}  // namespace ct
