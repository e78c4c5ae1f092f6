/*
 * Brings records in from a CSV file and writes them out to one. An import has two stages:
 * PlanCsvImport turns the bytes into accepted rows with their final numbers and refused rows with
 * reasons, and StoreRows writes the accepted ones as one change unit after the operator agrees to
 * the preview. ReportImport then tells the result and puts the refused rows into a file beside the
 * source. Numbers are worked out from the index as it stands while planning, so the index must not
 * change before the rows are stored. An export asks for a target and hands ExportFile a heading
 * line and a function that writes one record.
 */
#include "data/RecordCsv.h"

#include <algorithm>
#include <memory>
#include <new>

#include "core/AtomicFile.h"
#include "core/Csv.h"
#include "core/FileIo.h"
#include "core/FixedText.h"
#include "core/Latin1.h"
#include "data/ChangeUnit.h"
#include "data/CsvCells.h"
#include "data/ExportFile.h"
#include "data/ExportTarget.h"
#include "data/IndexSnapshot.h"
#include "data/OperationsLog.h"
#include "data/TypedPath.h"
#include "platform/DialogLayout.h"
#include "platform/ProgressReport.h"
#include "platform/PromptDialog.h"
#include "platform/Ui.h"
#include "records/RecordIo.h"
#include "records/RecordKinds.h"
#include "shop/RecordCountLine.h"
#include "shop/Shop.h"

namespace ct {
namespace {

// U+FEFF in UTF-8. An import strips it before parsing, or it would become part of the first
// heading; an export puts it in front.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr int kOk = 1;

// How much of each the preview shows.
constexpr std::size_t kPreviewRows = 5;
constexpr int kNameChars = 40;   // a file name or a list of them
constexpr int kLineChars = 46;   // a line of the two lists
constexpr int kLineNumberChars = 7;

// Headings compare without regard to case or blanks: "Credit card",
// "CREDIT CARD" and "creditcard" name one column.
std::string HeadingKey(std::string_view heading) {
  std::string key;
  for (char c : heading)
    if (c != ' ') key.push_back(Capital(c));
  return key;
}

// True for an empty text too, as nothing in it differs from a blank. A tab is not a blank here.
bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

const char* EncodingText(CsvEncoding encoding) {
  switch (encoding) {
    case CsvEncoding::Utf8WithMark: return "UTF-8 with a byte-order mark";
    case CsvEncoding::Utf8: return "UTF-8";
    case CsvEncoding::Latin1: return "Latin-1";
  }
  return "";
}

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

// The record's memory is taken as its image in the file, so its layout must not change. The view
// points into the caller's record and is good only as long as that lives.
template <class Record>
std::string_view BytesOf(const Record& record) {
  return {reinterpret_cast<const char*>(&record), sizeof record};
}

// The cell's own checks: the kind's (which may put it into the stored form),
// then the width and, for numbers and amounts, that it is one.
template <class Record>
std::optional<std::string> CellProblem(const RecordCsvKind<Record>& kind, const FormField<Record>& column,
                                       std::string& text, int thisYear) {
  // The text is changed in place, so the checks below and the caller's take() see the stored form,
  // not what the cell held.
  if (auto problem = kind.cellProblem(column, text, thisYear)) return problem;
  if (auto problem = TextCellProblem(column.label, text, column.chars)) return problem;
  if (column.value == FieldValue::Number && !IsWholeNumberCell(text))
    return Format("%s: not a whole number", column.label);
  if (column.value == FieldValue::Amount && !IsAmountCell(text)) return Format("%s: not an amount", column.label);
  return std::nullopt;
}

// The rows of one file made into records, as the form would make them.
template <class Record>
class RowReader {
 public:
  RowReader(Shop& shop, const RecordCsvKind<Record>& kind, CsvImportPlan<Record>& plan)
      : shop_(shop),
        kind_(kind),
        utf8_(plan.encoding != CsvEncoding::Latin1),
        headings_(plan.headings.size()),
        thisYear_(shop.clock->Now().year) {
    cellOf.assign(kind.columns.size(), -1);
    // Each heading claims the first column of the same key that is still free. With one column
    // "Name", the headings "Name,NAME" give it cell 0, and the second heading goes to the skipped
    // ones. A blank heading claims nothing and is not listed as skipped.
    for (std::size_t cell = 0; cell < plan.headings.size(); ++cell) {
      const std::string heading = Latin1Of(plan.headings[cell], nullptr);
      if (IsBlank(heading)) continue;
      std::size_t column = 0;
      while (column < cellOf.size() &&
             (cellOf[column] >= 0 || HeadingKey(kind.columns[column].label) != HeadingKey(heading)))
        ++column;
      if (column < cellOf.size())
        cellOf[column] = static_cast<int>(cell);
      else
        plan.skippedColumns.push_back(heading);
    }
    // What a column the file leaves out gives, taken once for all rows.
    for (const FormField<Record>& column : kind.columns) blank_.push_back(kind.blankText(shop, column));
  }

  // The row into `record` and the number it gives (0: none), counting the
  // characters outside Latin-1; or the reason it is refused.
  std::optional<std::string> Read(const CsvRow& row, Record& record, std::int32_t& number,
                                  std::size_t& unmapped) const {
    if (row.unclosedQuote) return "A quoted cell is not closed";
    // Surplus cells are let pass while they are empty, as trailing commas leave them; a text that
    // stands under no heading refuses the row.
    for (std::size_t cell = headings_; cell < row.cells.size(); ++cell)
      if (!row.cells[cell].empty()) return "More cells than the first line has headings";
    for (std::size_t column = 0; column < cellOf.size(); ++column) {
      const FormField<Record>& field = kind_.columns[column];
      const bool isNumber = field.id == kind_.numberField;
      // A file without a number column leaves `number` at the caller's 0, which NumberRows takes
      // as a row that gives none.
      if (cellOf[column] < 0) {
        if (!isNumber) field.take(record, blank_[column]);
        continue;
      }
      const auto at = static_cast<std::size_t>(cellOf[column]);
      // A row shorter than the heading line reads as if its missing cells were empty.
      std::string text = at < row.cells.size() ? Latin1Of(row.cells[at], &unmapped) : std::string();
      if (field.capitals) text = Capitals(text);
      if (isNumber) {
        if (IsBlank(text)) continue;
        const std::optional<long long> value = WholeNumberOf(text);
        if (!value || *value < 1) return "Number outside range.";
        number = static_cast<std::int32_t>(*value);
        continue;
      }
      // Only the fields listed in emptyTakesBlank swap a blank cell for their blank text; in the
      // others CellProblem judges the blank as it stands.
      if (IsBlank(text) && TakesBlank(field)) text = blank_[column];
      if (auto problem = CellProblem(kind_, field, text, thisYear_)) return problem;
      field.take(record, text);
    }
    kind_.prepareNew(record);
    // Set after prepareNew, whatever that put there: NumberRows knows a row still to be numbered
    // by this 0.
    record.number = 0;  // given once every row is read
    return kind_.recordProblem(shop_, record);
  }

  std::vector<int> cellOf;  // the cell of each column in a row, -1 for none

 private:
  // A Latin-1 file is already in the form the fields take, so its cells pass unchanged and add
  // nothing to the count of unmapped characters.
  std::string Latin1Of(const std::string& cell, std::size_t* unmapped) const {
    return utf8_ ? Latin1FromUtf8(cell, unmapped) : cell;
  }
  bool TakesBlank(const FormField<Record>& field) const {
    return std::find(kind_.emptyTakesBlank.begin(), kind_.emptyTakesBlank.end(), field.id) !=
           kind_.emptyTakesBlank.end();
  }

  const Shop& shop_;
  const RecordCsvKind<Record>& kind_;
  bool utf8_;
  std::size_t headings_;
  int thisYear_;
  // In step with kind_.columns: the same position in both means the same column.
  std::vector<std::string> blank_;
};

// The numbers a row without one of its own gets, lowest first: those neither
// the shop nor a row of the file holds.
class FreeNumbers {
 public:
  // Both lists must be in ascending order, as Next goes through each of them once beside a rising
  // candidate. Only pointers and iterators are kept, so neither list may change while this object
  // is in use.
  FreeNumbers(const RecordIndex& index, const std::vector<std::int32_t>& kept)
      : shop_(index.pairs.data() + FirstLivePosition(index)),
        shopEnd_(index.pairs.data() + index.pairs.size()),
        kept_(kept.begin()),
        keptEnd_(kept.end()) {}

  // No overflow: at most one number is passed over for each held.
  std::int32_t Next() {
    // With 1, 2 and 5 in the shop and 3 kept from the file, the first call passes over 1, 2 and 3
    // and returns 4; the second passes over 5 and returns 6.
    for (;; ++candidate_) {
      while (shop_ != shopEnd_ && shop_->number < candidate_) ++shop_;
      while (kept_ != keptEnd_ && *kept_ < candidate_) ++kept_;
      if ((shop_ != shopEnd_ && shop_->number == candidate_) || (kept_ != keptEnd_ && *kept_ == candidate_)) continue;
      return candidate_++;
    }
  }

 private:
  const IndexPair* shop_;
  const IndexPair* shopEnd_;
  std::vector<std::int32_t>::const_iterator kept_, keptEnd_;
  std::int32_t candidate_ = 1;
};

// A number given in the file is kept when neither the shop nor an earlier row
// holds it; every other row takes the next free number.
template <class Record>
void NumberRows(const RecordIndex& index, const std::vector<std::int32_t>& given, CsvImportPlan<Record>& plan) {
  // Positions in `given` of the rows that bring a number; the same positions hold in
  // plan.accepted.
  std::vector<std::size_t> claims;
  for (std::size_t row = 0; row < given.size(); ++row)
    if (given[row] > 0) claims.push_back(row);
  // In number order, and within one number in the order of the file.
  std::stable_sort(claims.begin(), claims.end(), [&](std::size_t a, std::size_t b) { return given[a] < given[b]; });
  std::vector<std::int32_t> kept;
  // 0 means that no other row holds the number; a row that gave one then lost it to the shop.
  std::vector<int> takenOnLine(given.size(), 0);
  int keeperLine = 0;
  for (std::size_t i = 0; i < claims.size(); ++i) {
    const std::size_t row = claims[i];
    // Asked before the comparison with the row before, so a number the shop holds is refused to
    // each row that gives it and no line is named as its keeper.
    if (FindEntry(index, given[row]).found) continue;
    if (i > 0 && given[claims[i - 1]] == given[row]) {
      takenOnLine[row] = keeperLine;
      continue;
    }
    keeperLine = plan.accepted[row].line;
    plan.accepted[row].record.number = given[row];
    // The claims come in rising order without repeats here, so `kept` is sorted as FreeNumbers
    // needs it.
    kept.push_back(given[row]);
  }
  // Free numbers are given out only now that each claim is settled. Otherwise a row without a
  // number could take one that a later row gives. This pass follows the order of the file, so
  // earlier lines get the lower numbers.
  FreeNumbers free(index, kept);
  for (std::size_t row = 0; row < given.size(); ++row) {
    Record& record = plan.accepted[row].record;
    if (record.number != 0) continue;
    record.number = free.Next();
    plan.newNumbers.push_back({plan.accepted[row].line, given[row], takenOnLine[row], record.number});
  }
}

std::string NewNumberLine(int line, std::int32_t given, int takenOnLine, std::int32_t stored) {
  if (given == 0) return Format("Line %d: no number, stored as %d", line, stored);
  if (takenOnLine == 0) return Format("Line %d: %d is in use, stored as %d", line, given, stored);
  return Format("Line %d: %d is on line %d, stored as %d", line, given, takenOnLine, stored);
}

template <class Record>
bool StoreRows(Shop& shop, Ui& ui, RecordFile<Record>& file, const CsvImportPlan<Record>& plan,
               std::string_view logEntry) {
  using Kind = RecordKind<Record>;
  // Tried before a unit is begun, so a file that cannot be opened for writing is told with its own
  // message and nothing has to be undone. The opened file is not used further.
  if (!OpenFile(shop.File(Kind::kFileName), OpenMode::Write).status.Ok()) {
    ui.Message(Kind::kNotPresent, "Fatal error");
    return false;
  }
  // slots[i] is for plan.accepted[i]. The slots from recordCount on must follow each other without
  // a gap, because their records are joined in row order and written from that slot's offset.
  const std::vector<std::int32_t> slots = NewRecordSlots(file.index, plan.accepted.size());
  std::vector<NewEntry> entries;
  entries.reserve(plan.accepted.size());
  ChangeUnit unit(shop, ui);
  // Must be taken before InsertEntries changes the index. The drop handler shares the snapshot but
  // holds `file` by reference, so the file has to outlive the unit.
  auto before = std::make_shared<const IndexSnapshot>(file);
  unit.OnDrop([&file, before] { before->RestoreInto(file); });
  {
    // The slots of deleted records one by one; the rest in one piece at the
    // end of the file, a piece the unit copies and this one need not outlive.
    std::string appended;
    for (std::size_t i = 0; i < plan.accepted.size(); ++i) {
      const Record& record = plan.accepted[i].record;
      entries.push_back({record.number, SortKeyOf(Kind::Name(record))});
      // With a recordCount of 100 and the slots 4, 100 and 101, the first record is written over
      // slot 4, and the other two go out as a single write at the offset of slot 100.
      if (slots[i] < file.index.recordCount)
        unit.Write(Kind::kFileName, RecordOffset<Record>(slots[i]), BytesOf(record), Kind::kNewWriteFailed,
                   "Problem");
      else
        appended += BytesOf(record);
    }
    if (!appended.empty())
      unit.Write(Kind::kFileName, RecordOffset<Record>(file.index.recordCount), appended, Kind::kNewWriteFailed,
                 "Problem");
  }
  // The answer is not looked at: an entry that cannot be logged does not stop the import.
  AppendLogEntry(shop, ui, logEntry, LogFailureMessage::FatalError);
  // Index and keys change in memory before the commit; if the unit is dropped, the handler above
  // puts them back.
  InsertEntries(file.index, file.keys, entries);
  return unit.Commit();
}

// Must run after the storing, so that the count line in the pane includes the new records. With no
// row accepted the pane stays as it is, but the refused rows are still written and the closing
// message still appears.
template <class Record>
void ReportImport(Shop& shop, Ui& ui, const RecordFile<Record>& file, const RecordCsvKind<Record>& kind,
                  const CsvImportPlan<Record>& plan, std::string_view caption) {
  const std::string plural(kind.plural);
  if (!plan.accepted.empty()) {
    shop.pane.AppendLine(
        Format("Imported: %zu %s from %s", plan.accepted.size(), plural.c_str(), plan.source.c_str()));
    shop.pane.AppendLine("  ");
    shop.pane.AppendLine(RecordCountLine(kind.countWord, file.index.recordCount, file.index.deletedCount));
    shop.pane.AppendLine("  ");
  }
  std::string done = Format("Stored: %zu %s.", plan.accepted.size(), plural.c_str());
  if (!plan.refused.empty()) {
    const std::filesystem::path refusedFile = RefusedFileOf(plan.file);
    const std::string name = ShownFileName(refusedFile);
    // A failure here gets a message of its own and changes nothing about the records, which are
    // stored by now; the closing message then leaves out the file's name.
    if (ReplaceFileAtomically(refusedFile, RefusedCsv(plan)))
      done += Format(" The rows refused are in %s.", name.c_str());
    else
      ui.Message(Format("Unable to write %s.", name.c_str()), "Problem");
  }
  ui.Message(done, caption);
}

}  // namespace

// For "in/films.csv" this is "in/films-refused.csv": the same folder, with only the last extension
// taken off.
std::filesystem::path RefusedFileOf(const std::filesystem::path& file) {
  return file.parent_path() / (file.stem().string() + "-refused.csv");
}

template <class Record>
std::optional<CsvImportPlan<Record>> PlanCsvImport(Shop& shop, Ui& ui, const RecordFile<Record>& file,
                                                   const RecordCsvKind<Record>& kind, std::string source,
                                                   std::filesystem::path path, std::string_view bytes) {
  CsvImportPlan<Record> plan;
  plan.source = std::move(source);
  plan.file = std::move(path);
  if (bytes.starts_with(kByteOrderMark)) {
    plan.encoding = CsvEncoding::Utf8WithMark;
    bytes.remove_prefix(kByteOrderMark.size());
  } else {
    // Without a mark the bytes decide: whatever is not valid UTF-8 is read as Latin-1, where any
    // byte stands for a character.
    plan.encoding = IsUtf8(bytes) ? CsvEncoding::Utf8 : CsvEncoding::Latin1;
  }
  CsvReader reader(bytes);
  CsvRow row;
  // An empty file leaves the headings empty, so no column finds a cell and the test below turns
  // the file away.
  if (reader.Next(row)) plan.headings = row.cells;
  // Needs the encoding and the headings set already, and fills plan.skippedColumns while it is
  // built.
  const RowReader<Record> rows(shop, kind, plan);
  if (std::all_of(rows.cellOf.begin(), rows.cellOf.end(), [](int cell) { return cell < 0; })) {
    std::vector<std::string> labels;
    for (const FormField<Record>& column : kind.columns) labels.emplace_back(column.label);
    ui.Message(Format("The first line of %s names none of the columns %s.", ShownFileName(plan.file).c_str(),
                      Joined(labels).c_str()),
               "Problem");
    return std::nullopt;
  }

  // given[i] belongs to plan.accepted[i]. The two grow together in the loop, and NumberRows relies
  // on that.
  std::vector<std::int32_t> given;
  ProgressReport progress(ui, "Import: " + ShownFileName(plan.file), static_cast<long long>(bytes.size()));
  for (long long count = 0; reader.Next(row); ++count) {
    // Progress goes by bytes consumed, since the number of rows is not known beforehand, and is
    // told once in 1024 rows to keep its cost low.
    if (count % 1024 == 0) progress.Step(static_cast<long long>(reader.Position()));
    const bool empty =
        std::all_of(row.cells.begin(), row.cells.end(), [](const std::string& cell) { return cell.empty(); });
    // A row of nothing but empty cells is neither counted nor refused. One with an open quote goes
    // on to Read, which gives the reason.
    if (empty && !row.unclosedQuote) continue;
    ++plan.rowsRead;
    Record record{};
    std::int32_t number = 0;
    std::size_t unmapped = 0;
    if (std::optional<std::string> reason = rows.Read(row, record, number, unmapped)) {
      // The cells are kept as they were read, before any conversion, so that RefusedCsv can give
      // them back unchanged.
      plan.refused.push_back({row.line, std::move(*reason), row.cells});
      continue;
    }
    plan.accepted.push_back({record, row.line});
    given.push_back(number);
    // Counted per row and added only here, so characters lost in a refused row do not show in the
    // preview's total.
    plan.unmapped += unmapped;
  }
  NumberRows(file.index, given, plan);
  return plan;
}

template <class Record>
DialogModel CsvImportPreview(const CsvImportPlan<Record>& plan, const RecordCsvKind<Record>& kind) {
  using namespace csv_preview;
  DialogModel dialog;
  using Preview = CsvPreviewDialog<Record>;
  dialog.resourceId = Preview::kPreviewResource;
  dialog.caption = Format("Import %.*s", static_cast<int>(kind.plural.size()), kind.plural.data());
  dialog.AddText(kFile, "File", plan.source, kNameChars);
  dialog.AddText(kCharacters, "Characters", EncodingText(plan.encoding), kNameChars);
  dialog.AddText(kSkipped, "Columns skipped", plan.skippedColumns.empty() ? "none" : Joined(plan.skippedColumns),
                 kNameChars);
  dialog.AddText(kRefusedFile, "Refused rows go to",
                 plan.refused.empty() ? "" : ShownFileName(RefusedFileOf(plan.file)), kNameChars);
  auto count = [&](int id, const char* label, std::size_t value) {
    dialog.AddText(id, label, Format("%zu", value), kNumberChars).Digits();
  };
  count(kRowsRead, "Rows read", static_cast<std::size_t>(plan.rowsRead));
  count(kToStore, "To be stored", plan.accepted.size());
  count(kRefused, "Refused", plan.refused.size());
  count(kNewNumbers, "Given new numbers", plan.newNumbers.size());
  count(kUnmapped, "Characters made \"?\"", plan.unmapped);

  std::vector<std::string> headings{"Line"};
  std::vector<const FormField<Record>*> shown;
  // previewFields sets the order of the preview's columns; an id that matches no column is passed
  // over.
  for (int id : kind.previewFields)
    for (const FormField<Record>& column : kind.columns)
      if (column.id == id) {
        shown.push_back(&column);
        headings.emplace_back(column.label);
      }
  std::vector<std::vector<int>> rows;
  for (std::size_t r = 0; r < kPreviewRows; ++r) {
    // The table keeps its full number of rows: those beyond the accepted ones are added with empty
    // texts.
    const typename CsvImportPlan<Record>::Row* row = r < plan.accepted.size() ? &plan.accepted[r] : nullptr;
    // Each row has a block of ids, the line number first and its cells right after. kRowStep must
    // be larger than the number of shown columns, or the ids of two rows would collide: three
    // columns use four ids.
    const int first = kFirstCell + kRowStep * static_cast<int>(r);
    std::vector<int> ids{first};
    dialog.AddText(first, "", row ? Format("%d", row->line) : "", kLineNumberChars).Digits();
    for (std::size_t c = 0; c < shown.size(); ++c) {
      const FormField<Record>& column = *shown[c];
      const int id = first + 1 + static_cast<int>(c);
      const int chars = column.value == FieldValue::Text     ? column.chars
                        : column.value == FieldValue::Amount ? kMoneyChars
                                                             : kNumberChars;
      dialog.AddText(id, "", row ? column.shown(row->record) : "", chars).digits = column.digits;
      ids.push_back(id);
    }
    rows.push_back(std::move(ids));
  }

  std::vector<std::string> refused;
  for (const auto& row : plan.refused) refused.push_back(Format("Line %d: %s", row.line, row.reason.c_str()));
  dialog.AddListBox(kRefusedList, std::move(refused), -1).maxChars = kLineChars;
  std::vector<std::string> renumbered;
  for (const auto& n : plan.newNumbers) renumbered.push_back(NewNumberLine(n.line, n.given, n.takenOnLine, n.stored));
  dialog.AddListBox(kNewNumberList, std::move(renumbered), -1).maxChars = kLineChars;
  dialog.AddButton(kOk, "OK", true);
  dialog.AddButton(DialogModel::kCancel, "Cancel");

  dialog.layout.Rows("File", {kFile, kCharacters, kSkipped, kRefusedFile});
  dialog.layout.Rows("Rows", {kRowsRead, kToStore, kRefused, kNewNumbers, kUnmapped}).Beside();
  dialog.layout.Table("The first rows as they will be stored", headings, rows);
  dialog.layout.Rows("Refused rows", {kRefusedList});
  dialog.layout.Rows("New numbers", {kNewNumberList}).Beside();
  return dialog;
}

// Writes the rows in the encoding they came in, mark included, with the reason as one more column,
// so the operator can correct them and import the result.
template <class Record>
std::string RefusedCsv(const CsvImportPlan<Record>& plan) {
  const bool utf8 = plan.encoding != CsvEncoding::Latin1;
  std::string out(plan.encoding == CsvEncoding::Utf8WithMark ? kByteOrderMark : "");
  std::vector<std::string> cells = plan.headings;
  cells.emplace_back("Reason");
  AppendCsvRow(out, cells);
  for (const auto& row : plan.refused) {
    cells = row.cells;
    // Fills a short row up so that the reason stands under its heading: with three headings, a row
    // of one cell gets two empty ones and then the reason. A row with surplus cells keeps them,
    // and the reason follows the last.
    if (cells.size() < plan.headings.size()) cells.resize(plan.headings.size());
    // Reasons are Latin-1 inside the program, while the cells still have the encoding of the file;
    // one row must not mix the two.
    cells.push_back(utf8 ? Utf8FromLatin1(row.reason) : row.reason);
    AppendCsvRow(out, cells);
  }
  return out;
}

template <class Record>
void ImportCsv(Shop& shop, Ui& ui, RecordFile<Record>& file, const RecordCsvKind<Record>& kind) {
  const std::string plural(kind.plural);
  const std::string caption = "Import " + plural;
  const std::optional<std::string> answer =
      PathPrompt(ui, Format("Import %s from the CSV file:", plural.c_str()), plural + ".csv");
  if (!answer || answer->empty()) return;
  // The whole file and a record for each accepted row are held in memory at once, so a very large
  // file can use it up; that ends the command with a message.
  try {
    const std::filesystem::path path = TypedPath(shop, *answer);
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) {
      ui.Message("Unable to open file.", "Problem");
      return;
    }
    const std::optional<CsvImportPlan<Record>> plan = PlanCsvImport(shop, ui, file, kind, Latin1FromUtf8(*answer), path, bytes);
    if (!plan) return;
    DialogModel preview = CsvImportPreview(*plan, kind);
    // No record has been written up to here, so any answer but OK just discards the plan.
    if (ui.RunDialog(preview) != kOk) return;
    // When each row was refused there is nothing to store or log, but ReportImport still has to
    // write the refused rows.
    if (!plan->accepted.empty()) {
      const std::string entry =
          LogEntryPrefix(shop) + Format("  Import: %zu %s from %s, %zu rows refused\r\n", plan->accepted.size(),
                                        plural.c_str(), plan->source.c_str(), plan->refused.size());
      if (!StoreRows(shop, ui, file, *plan, entry)) return;
    }
    ReportImport(shop, ui, file, kind, *plan, caption);
  } catch (const std::bad_alloc&) {
    ui.Message("Out of memory.", "Problem");
  }
}

template <class Record>
void ExportCsv(Shop& shop, Ui& ui, RecordFile<Record>& file, const RecordCsvKind<Record>& kind) {
  const std::string plural(kind.plural);
  const std::string caption = "Export " + plural;
  const std::optional<std::filesystem::path> target =
      AskExportTarget(shop, ui, Format("Export %s to the CSV file:", plural.c_str()), plural + ".csv", caption);
  if (!target) return;
  std::string head(kByteOrderMark);
  // Sized by the heading row and then filled anew for each record, so each line has one cell per
  // column in the order of the headings.
  std::vector<std::string> cells;
  for (const FormField<Record>& column : kind.columns) cells.push_back(Utf8FromLatin1(column.label));
  AppendCsvRow(head, cells);
  const auto append = [&kind, &cells](std::string& out, const Record& record) {
    std::size_t c = 0;
    // A column's `written` form goes before its `shown` one where the kind gives it.
    for (const FormField<Record>& column : kind.columns)
      cells[c++] = Utf8FromLatin1(column.written ? column.written(record) : column.shown(record));
    AppendCsvRow(out, cells);
  };
  if (!ExportFile<Record>(shop, ui, file, *target, std::move(head), append)) return;
  // A new file's name is kept in its folder, so the folder is synced as well before the export is
  // reported complete.
  SyncDirectory(target->parent_path());
  ui.Message("Complete.", caption);
}

// The template bodies are in this source file, so a further record type needs a line for each of
// the five functions below to link.
template std::optional<CsvImportPlan<MemberRecord>> PlanCsvImport(Shop&, Ui&, const RecordFile<MemberRecord>&,
                                                                  const RecordCsvKind<MemberRecord>&, std::string,
                                                                  std::filesystem::path, std::string_view);
template std::optional<CsvImportPlan<FilmRecord>> PlanCsvImport(Shop&, Ui&, const RecordFile<FilmRecord>&,
                                                                const RecordCsvKind<FilmRecord>&, std::string,
                                                                std::filesystem::path, std::string_view);
template DialogModel CsvImportPreview(const CsvImportPlan<MemberRecord>&, const RecordCsvKind<MemberRecord>&);
template DialogModel CsvImportPreview(const CsvImportPlan<FilmRecord>&, const RecordCsvKind<FilmRecord>&);
template std::string RefusedCsv(const CsvImportPlan<MemberRecord>&);
template std::string RefusedCsv(const CsvImportPlan<FilmRecord>&);
template void ImportCsv(Shop&, Ui&, RecordFile<MemberRecord>&, const RecordCsvKind<MemberRecord>&);
template void ImportCsv(Shop&, Ui&, RecordFile<FilmRecord>&, const RecordCsvKind<FilmRecord>&);
template void ExportCsv(Shop&, Ui&, RecordFile<MemberRecord>&, const RecordCsvKind<MemberRecord>&);
template void ExportCsv(Shop&, Ui&, RecordFile<FilmRecord>&, const RecordCsvKind<FilmRecord>&);

}  // namespace ct
