#pragma once
// Members and films to and from CSV files, for a shop moving in from a
// spreadsheet or another program and back out. Both ways the columns are the
// fields of the record's form, headed by the form's labels; a file may hold
// them in any order and leave any out, and on the way in each row is checked
// as the form checks what is typed, shown in a preview, and stored with the
// others as one change.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DialogModel.h"
#include "platform/FormFields.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordFile.h"
#include "shop/CommandNumbers.h"

namespace ct {

struct Shop;
class Ui;

// The import preview's dialog id, one per record kind: the command's number.
template <class Record>
struct CsvPreviewDialog;
template <>
struct CsvPreviewDialog<MemberRecord> {
  static constexpr int kPreviewResource = command::kImportMembersCsv;
};
template <>
struct CsvPreviewDialog<FilmRecord> {
  static constexpr int kPreviewResource = command::kImportFilmsCsv;
};

// What the member and film imports tell the common part.
template <class Record>
struct RecordCsvKind {
  std::string_view plural;       // "members": in the questions, the texts and the file's usual name
  const char* countWord;         // "Member", for "Member records: 12"
  std::span<const FormField<Record>> columns;  // the form's fields, in its order
  int numberField;               // the column of the record's number
  std::span<const int> previewFields;    // the columns the preview shows
  std::span<const int> emptyTakesBlank;  // columns whose empty cell takes what the blank form shows
  // What the blank form shows in a field; also what a column the file leaves out gives.
  std::string (*blankText)(Shop& shop, const FormField<Record>& field);
  // Checks of one cell beyond its width and kind (dates); may put the text
  // into the form the records keep. The reason it is refused, or nothing.
  std::optional<std::string> (*cellProblem)(const FormField<Record>& field, std::string& text, int thisYear);
  // The form's own checks of the whole record, and the shop's lists (categories).
  std::optional<std::string> (*recordProblem)(const Shop& shop, const Record& record);
  void (*prepareNew)(Record& record);
};

enum class CsvEncoding { Utf8WithMark, Utf8, Latin1 };

// What an import will do, worked out before anything is written.
template <class Record>
struct CsvImportPlan {
  struct Row {
    Record record;
    int line;
  };
  struct Refused {
    int line;
    std::string reason;              // Latin-1
    std::vector<std::string> cells;  // as in the file, in its encoding
  };
  struct NewNumber {
    int line;
    std::int32_t given;   // 0: the row had none
    int takenOnLine;      // the row that keeps the number given; 0 for the shop's own
    std::int32_t stored;
  };

  std::string source;  // the file as typed, Latin-1
  std::filesystem::path file;
  CsvEncoding encoding = CsvEncoding::Utf8;
  std::vector<std::string> headings;        // the first line as in the file
  std::vector<std::string> skippedColumns;  // the headings no field has, Latin-1
  int rowsRead = 0;
  std::vector<Row> accepted;
  std::vector<Refused> refused;
  std::vector<NewNumber> newNumbers;
  std::size_t unmapped = 0;  // characters outside Latin-1 in the rows to store, now "?"
};

// Reads `bytes`, the content of `plan.file`, into a plan; none when its first
// line names no column the import knows (a message has said so).
template <class Record>
std::optional<CsvImportPlan<Record>> PlanCsvImport(Shop& shop, Ui& ui, const RecordFile<Record>& file,
                                                   const RecordCsvKind<Record>& kind, std::string source,
                                                   std::filesystem::path path, std::string_view bytes);

// The preview's controls, as scripts and tests name them.
namespace csv_preview {
inline constexpr int kFile = 3110;
inline constexpr int kCharacters = 3111;
inline constexpr int kSkipped = 3112;
inline constexpr int kRefusedFile = 3113;
inline constexpr int kRowsRead = 3114;
inline constexpr int kToStore = 3115;
inline constexpr int kRefused = 3116;
inline constexpr int kNewNumbers = 3117;
inline constexpr int kUnmapped = 3118;
inline constexpr int kRefusedList = 3120;
inline constexpr int kNewNumberList = 3121;
inline constexpr int kFirstCell = 3200;  // row r, column c at kFirstCell + kRowStep * r + c
inline constexpr int kRowStep = 20;
}  // namespace csv_preview

// The preview: the counts, the first rows as they will be stored, the rows
// refused and the numbers given anew. OK stores, Cancel leaves everything.
template <class Record>
DialogModel CsvImportPreview(const CsvImportPlan<Record>& plan, const RecordCsvKind<Record>& kind);

// Utilities, "Import members (CSV)" and the like: asks for the file, shows
// the preview, then stores the rows as one unit, reports, and writes the
// refused rows beside the file as NAME-refused.csv with a Reason column.
template <class Record>
void ImportCsv(Shop& shop, Ui& ui, RecordFile<Record>& file, const RecordCsvKind<Record>& kind);

// Reports, "Export members (CSV)" and the like: asks for the file, refuses
// the shop's own files, asks before replacing one, and writes it whole or not
// at all: the headings, then the live records in ascending number, in UTF-8
// with a byte-order mark (so that spreadsheets read accents right), lines
// ending CR LF.
template <class Record>
void ExportCsv(Shop& shop, Ui& ui, RecordFile<Record>& file, const RecordCsvKind<Record>& kind);

// The refused rows under the file's own headings and "Reason", in the file's
// own encoding.
template <class Record>
std::string RefusedCsv(const CsvImportPlan<Record>& plan);

// Where the refused rows of `file` go: NAME-refused.csv beside it.
std::filesystem::path RefusedFileOf(const std::filesystem::path& file);

}  // namespace ct
