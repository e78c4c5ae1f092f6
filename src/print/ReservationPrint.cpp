/*
 * Prints a day's occupied reservation slots, one per row. PrintReservationDay hands a page routine
 * to PrintJob, which calls it again while it asks for another page. The routine's slot index lives
 * across those calls, so each page resumes where the last one stopped.
 */
#include "print/ReservationPrint.h"

#include "core/FixedText.h"
#include "core/Stamps.h"
#include "print/DocumentNames.h"
#include "print/PageLayout.h"
#include "print/PrintJob.h"

namespace ct {
namespace {

// The resume position is the next slot.
class ReservationPages {
 public:
  ReservationPages(const ReservationDay& day, std::string_view title) : day_(day), title_(title) {}

  void operator()(PrintPage& page) {
    page.DrawRow(kHeaderRow, title_);
    // A row is used only while it lies strictly inside the printable height.
    const auto usable = [&page](int row) {
      // Stricter than PrintPage::RowFits: at line height 18 and printable height 400, row 20 gives
      // exactly 400 and is refused here.
      return static_cast<long long>(row) * (page.LineHeight() + 2LL) < page.PrintableHeight();
    };
    int row = kFirstBodyRow;
    for (; next_ < ReservationDay::kSlots; ++next_) {
      if (day_.slotState[next_] == ReservationDay::kFree) continue;
      page.DrawRow(row++, Format("%-3d %-30s %s", next_ + 1, std::string(TextOf(day_.filmText[next_])).c_str(),
                                 std::string(TextOf(day_.memberText[next_])).c_str()));
      // After the very last slot no page is asked for, so the closing line goes on this page even
      // past the usable height.
      if (!usable(row) && next_ + 1 < ReservationDay::kSlots) {
        ++next_;
        page.NextPage();
        return;
      }
    }
    page.DrawClosingLine(row);
  }

 private:
  const ReservationDay& day_;
  std::string title_;
  int next_ = 0;
};

}  // namespace

std::string ReservationsTitle(int weekday, int day, int month, int year, int count) {
  const char* name = weekday >= 0 && weekday < 7 ? kWeekdayNames[weekday] : "";
  return Format("Reservations: %s %d/%d/%d  Total: %d", name, day, month, year, count);
}

void PrintReservationDay(Ui& ui, const ReservationDay& day, std::string_view title) {
  ReservationPages pages(day, title);
  // The local object outlives its use, since PrintJob returns only after the last page.
  PrintJob(ui, kListDocument, std::ref(pages), JobName("Reservations"));
}

}  // namespace ct
