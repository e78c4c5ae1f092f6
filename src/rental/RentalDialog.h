#pragma once
// The RENTAL dialog (806): the member, the films already out, and the items of
// this transaction as they are entered. Nothing is written to a file here; the
// rental decides afterwards what the dialog's work comes to.

#include <string_view>

namespace ct {

struct Shop;
struct DialogModel;
struct RentalTransaction;
class Ui;

namespace rental_dialog {
constexpr int kResource = 806;
constexpr int kDays = 1211;
constexpr int kTotal = 1222;
constexpr int kFirstFilmLine = 1820;  // ten lines, 1820 to 1829
// Careful entry: beside each film line, its days and its due date.
constexpr int kFirstDaysCell = 1830;
constexpr int kFirstDueCell = 1840;
constexpr int kItem = 2402;
constexpr int kAmend = 2403;
constexpr int kFinish = 2417;
constexpr int kOk = 1;
constexpr int kTotalChars = 9;
constexpr int kDaysChars = 9;
constexpr int kOnHireChars = 28;  // "%d item(s) for %.2f"
constexpr int kHireDaysChars = 8;  // "on hire", "same day" or the days
}  // namespace rental_dialog

// The dialog for the transaction's member, with the films already out shown;
// its buttons work on the transaction.
DialogModel RentalDialog(Shop& shop, Ui& ui, RentalTransaction& rental);

// Runs the dialog. True when it ended with OK (Finish or Enter); the rental
// reads the transaction afterwards either way.
bool OpenRentalDialog(Shop& shop, Ui& ui, RentalTransaction& rental);

// The close that item entry and the amendment ask for: the dialog ends with
// Cancel, and the transaction's close mode says what it comes to.
void RequestRentalDialogClose(RentalTransaction& rental, DialogModel& dialog);

// Film line 0..9 of the dialog.
void ShowFilmLine(DialogModel& dialog, int line, std::string_view text);

// Careful entry: beside film line 0..9, what the film is charged for and when
// it is due back. A film the member already had shows "on hire", greyed,
// apart from the films of this rental.
enum class FilmLineKind { OnHireBefore, ThisRental };
void ShowFilmHire(DialogModel& dialog, int line, FilmLineKind kind, std::string_view days, std::string_view dueDate);

// Careful entry: false, with the message shown and the focus on the Total
// field, when a total typed over the one computed is not an amount; the
// dialog may not finish then.
bool TotalMayFinish(const Shop& shop, Ui& ui, const RentalTransaction& rental, DialogModel& dialog);

}  // namespace ct
