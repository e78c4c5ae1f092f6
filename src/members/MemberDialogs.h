#pragma once
// MEMBER (dialog 803), the current member in full, and FIND MEMBER (dialog
// 804), which steps through the matches of a name search. Every member lookup
// shows these.

#include "records/MemberRecord.h"
#include "records/RecordFile.h"
#include "platform/DialogModel.h"

namespace ct {

struct Shop;

inline constexpr int kMemberDialog = 803;
inline constexpr int kFindMemberDialog = 804;
inline constexpr int kFindMemberNext = 2400;

// The current member, read-only, with the picture; the picture's pane line
// (when it cannot be shown) is added as the dialog is built.
DialogModel MemberDialog(Shop& shop);

// Fills FIND MEMBER's controls with the member, adding them on first use.
void ShowFoundMember(DialogModel& find, const MemberRecord& member);

// FIND MEMBER showing `found`, its "Next" not yet stepping.
DialogModel FindMemberDialog(const MemberRecord& found);

// The dialogs the member file's lookups show, for the whole run.
LookupDialogs<MemberRecord>& MemberLookupDialogs();

}  // namespace ct
