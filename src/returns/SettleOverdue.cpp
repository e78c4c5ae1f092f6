/*
 * Settles what a member owes once the films are back. SettleOverdue moves the old balance into the
 * total due, runs the dialog, and turns the way it closed into one settlement: the allocation made
 * through the amend button, full payment on FINISH, or the total left owing. That settlement is
 * applied to the member and the day's takings before it is logged, and the settings block is saved
 * only after the log entry is written. The member record is changed in memory only.
 */
#include "returns/SettleOverdue.h"

#include <string>
#include <vector>

#include "core/FixedText.h"
#include "data/ConfigFile.h"
#include "data/OperationsLog.h"
#include "platform/DialogModel.h"
#include "platform/Ui.h"
#include "returns/ReturnMemberText.h"
#include "returns/SettleAllocation.h"
#include "returns/SettlementValues.h"
#include "shop/CarefulEntry.h"
#include "shop/Shop.h"
#include "core/Stamps.h"

namespace ct {
namespace {

constexpr int kFinishButton = 1;
constexpr const char* kSettlementCaption = "PRE-RENTAL DEBT / OVERDUE";

std::string Money(float pounds) { return Format("%.2f", static_cast<double>(pounds)); }

// Rows without a charge stay hidden; the charged ones keep their return row.
void BuildSettlementDialog(DialogModel& dialog, const MemberRecord& member, const OverdueRows& rows,
                           const SettlementValues& values) {
  dialog.resourceId = 810;
  dialog.caption = kSettlementCaption;
  std::vector<std::vector<int>> table;
  for (int row = 0; row < kReturnRows; ++row) {
    // FreeReturnedFilm fills the item text only for a film with overdue days, so the text and not
    // the amount decides: a late film charged 0.00 would still be shown.
    const bool charged = !rows.itemTexts[row].empty();
    // The item and charge fields are numbered ten apart, and the member fields start at 1275, so
    // more than ten rows would make the numbers overlap.
    dialog.AddText(1255 + row, "Item", rows.itemTexts[row], kFilmItemChars).visible = charged;
    dialog.AddText(1265 + row, "Charge", rows.chargeTexts[row], kMoneyChars).Digits().visible = charged;
    // Hidden rows enter the table as well, so a row's place in it stays equal to its return row.
    table.push_back({1255 + row, 1265 + row});
  }
  dialog.AddText(1275, "Member", Format("%d", member.number), kNumberChars).Digits();
  dialog.AddText(1276, "Name", ReturnMemberName(member), kReturnMemberNameChars);
  dialog.AddText(1277, "Road", std::string(TextOf(member.road)), CharsOf(member.road));
  dialog.AddText(1278, "Comment", std::string(TextOf(member.comment)), CharsOf(member.comment));
  dialog.AddText(1279, "Pre-rental debt", Money(values.preRentalDebt), kMoneyChars).Digits();
  dialog.AddText(1280, "Overdue items", Money(values.fine), kMoneyChars).Digits();
  dialog.AddText(kSettleTotalDueField, "Total due", Money(values.totalDue), kMoneyChars).Digits();
  dialog.AddButton(kFinishButton, "FINISH", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");
  dialog.layout.Rows("Member", {1275, 1276, 1277, 1278});
  dialog.layout.Table("Overdue items", {"Item", "Charge"}, table);
  dialog.layout.Rows("Settlement", {1279, 1280, kSettleTotalDueField}).Beside();
}

// The four lines of the settlement, stamped when the dialog opened. A log that
// cannot be written skips the save too; the changes stay in memory.
void LogAndSave(Shop& shop, Ui& ui, const MemberRecord& member, const std::string& stamp,
                const SettlementValues& values, const Settlement& settled) {
  std::string entry = LogPrefix(stamp) + "  Overdue return";
  entry += Format("\r\nMember: %d %s    %s", member.number, ReturnMemberName(member).c_str(),
                  std::string(settled.text).c_str());
  entry += Format("\r\nPre-rental debt: %.2f, Fine: %.2f", static_cast<double>(values.preRentalDebt),
                  static_cast<double>(values.fine));
  // The takings are read after ApplySettlement has run, so the logged figure is the one that
  // follows this settlement.
  entry += Format("\r\nCash paid: %.2f Owed: %.2f      Today's takings: %.2f\r\n", static_cast<double>(settled.Paid()),
                  static_cast<double>(settled.owed), static_cast<double>(shop.config.takingsToday));
  if (!AppendLogEntry(shop, ui, entry, LogFailureMessage::FatalError)) return;
  SaveConfigBlock(shop, ui);
}

// What Cancel would leave on the member's account, asked before it does.
bool LeaveOnAccount(Ui& ui, float totalDue) {
  // The sign is turned for a credit: a total of -2.00 asks about "2.00 credit", while 0 or more is
  // worded as owed.
  const std::string question =
      totalDue < 0 ? Format("Leave %.2f credit to the member?", -static_cast<double>(totalDue))
                   : Format("Leave %.2f owed by the member?", static_cast<double>(totalDue));
  return ui.Message(question, kSettlementCaption, MessageButtons::YesNo, MessageIcon::Question) == Reply::Yes;
}

}  // namespace

DialogModel SettlementDialog(const MemberRecord& member, const OverdueRows& rows, SettlementValues& values,
                             EntryRules rules) {
  DialogModel dialog;
  BuildSettlementDialog(dialog, member, rows, values);
  // The handler holds references to the member and the values, so both must outlive the returned
  // dialog. The balance is read when the button is pressed, not when the dialog is built.
  dialog.AddButton(kAmendTotalDueButton, " Amend / owe total due", false,
                   [&member, &values, rules](DialogModel& shown, Ui& asked) {
                     AllocateTotalDue(asked, rules, shown, values, member.owed);
                   });
  if (rules == EntryRules::Careful) {
    dialog.takesMoney = true;
    // This handler decides whether Cancel closes the dialog: on any answer but Yes it stays open
    // and the clerk can still finish or amend.
    dialog.FindButton(DialogModel::kCancel)->handler = [&values](DialogModel& shown, Ui& asked) {
      if (LeaveOnAccount(asked, values.totalDue)) shown.Close(DialogModel::kCancel);
    };
  }
  return dialog;
}

void SettleOverdue(Shop& shop, Ui& ui, MemberRecord& member, const OverdueRows& rows, const ClockReading& stamped) {
  SettlementValues values;
  // Taken before the balance is cleared below, since the log reports the old debt on its own.
  values.preRentalDebt = member.owed;
  values.fine = rows.overdueTotal;
  values.totalDue = SettleWholePence(rows.overdueTotal);
  // The balance, debt or credit, becomes part of the total due.
  if (member.owed != 0) {
    // A debt of 2.50 and charges of 3.00 make 5.50 due; a credit of 5.00, held as -5.00, makes it
    // -2.00, which stays a credit.
    values.totalDue = SettleWholePence(rows.overdueTotal + member.owed);
    // The balance now lives in the total due. Left here too, it would be passed on to the
    // settlement a second time.
    member.owed = 0;
  }

  const EntryRules rules = EntryRulesOf(shop);
  DialogModel dialog = SettlementDialog(member, rows, values, rules);
  const int closedWith = ui.RunDialog(dialog);

  Settlement settled;
  // Tested first because the amend button closes the dialog with its own number, not that of
  // FINISH; otherwise a finished allocation would fall through to the last branch and be left as
  // owed.
  if (values.allocated) {
    settled = *values.allocated;
  } else if (closedWith == kFinishButton) {
    settled = Settle(SettlementChoice::DuePaid, member.owed, values.totalDue, {});
  } else {
    // Careful entry asked before the dialog closed.
    if (rules == EntryRules::Original) ui.Message("Amount will be left as owed", "Debt allocation aborted");
    settled = Settle(SettlementChoice::DueOwed, member.owed, values.totalDue, {});
  }
  // Must come before the log, which prints the takings, and before the save, which writes the
  // block the takings are in.
  ApplySettlement(settled, member, shop.config);
  LogAndSave(shop, ui, member, TimeStampText(stamped), values, settled);
}

}  // namespace ct
