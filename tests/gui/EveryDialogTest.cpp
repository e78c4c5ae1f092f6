// Every dialog of the program as the window shows it: built from its own
// builder, then once with every field and text at the longest it can hold and
// once empty. Nothing may overlap, fall outside the dialog, be cut off or go
// unlabelled; Tab must follow the layout; full and empty must be one size.
// Each dialog is saved as a picture under dialogs/ beside this test, so a
// person can look them over (docs/ takes the manual's from there). The
// sources are read for every place a dialog is built, so a dialog left out of
// the list below fails the check.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "core/Clock.h"
#include "core/FixedText.h"
#include "films/FilmCsv.h"
#include "films/FilmDialogs.h"
#include "films/FilmForm.h"
#include "films/FilmLabels.h"
#include "members/MemberCsv.h"
#include "members/MemberDialogs.h"
#include "members/MemberForm.h"
#include "platform/DialogModel.h"
#include "rental/ChargeBandDialog.h"
#include "rental/DebtAtRental.h"
#include "rental/RentalDialog.h"
#include "rental/RentalTransaction.h"
#include "rental/TotalAmendment.h"
#include "returns/ReturnRows.h"
#include "returns/SettleAllocation.h"
#include "returns/SettleOverdue.h"
#include "lists/Mailmerge.h"
#include "lists/PrintSetup.h"
#include "platform/NoDevicesUi.h"
#include "shell/About.h"
#include "shell/Passwords.h"
#include "stock/StockDialog.h"
#include "takings/Status.h"
#include "shop/Shop.h"
#include "shop/ShopNameDialog.h"
#include "ui/qt/ModelDialog.h"
#include "ui/qt/QtText.h"
#include "ui/qt/QtUi.h"
#include "ui/qt/TextBox.h"

using namespace ct;

namespace {

// A shop whose current member and film read as on a counter.
struct SampleShop {
  // Members are built in this order and destroyed in reverse: the shop needs the directory's path
  // and the clock when it is constructed, and it is gone again before QTemporaryDir removes the
  // directory.
  QTemporaryDir dir;
  FixedClock clock{MakeReading(7, 3, 1998, 9, 5)};
  Shop shop{dir.path().toStdString(), clock};
  qt::QtUi ui{nullptr};
  OverdueRows overdue;
  SettlementValues values;
  ReturnRows returnRows;
  // Held here, not in the RENTAL builder, so that the transaction outlives the dialog made from
  // it. It stays empty until that builder fills it.
  std::optional<RentalTransaction> rental;

  SampleShop() {
    shop.config.defaultRentalDays = 3;
    shop.config.transactionNumber = 21655;
    shop.config.rentalsToday = 10;
    MemberRecord& m = shop.members.current;
    m.number = 1042;
    SetText(m.title, "MRS");
    SetText(m.initial, "J");
    SetText(m.surname, "HARGREAVES-LLOYD");
    SetText(m.road, "12 HIGH STREET");
    SetText(m.area, "WESTBURY");
    SetText(m.town, "KINGSTON");
    SetText(m.postcode, "KT1 4QP");
    SetText(m.telephone, "0181 555 0192");
    m.category = 1;
    SetText(m.comment, "PREFERS DVD");
    SetText(m.dateOfBirth, "14/02/1961");
    SetText(m.joinDate, "03/05/1995");
    SetText(m.lastUsed, "17:4205/03/1998");
    SetText(m.lastReturned, "10:1506/03/1998");
    m.owed = 3.5f;
    m.onHireFilms[0] = 5127;
    m.onHireFilms[1] = 5128;
    m.totalHired = 212;
    FilmRecord& f = shop.films.current;
    f.number = 5127;
    SetText(f.title, "THE LONG GOODBYE AT THE STATION");
    SetText(f.category, "DRA");
    SetText(f.certificate, "15");
    SetText(f.format, "VHS");
    f.chargeBand = 2;
    const char* titles[] = {"THE LONG GOODBYE AT THE STATION", "MIDNIGHT EXPRESS", "A FISTFUL OF RAIN"};
    // The return and the settlement rows share their texts, so both dialogs show the same three
    // films: row 0 reads "5127, THE LONG GOODBYE AT THE STATION" and is the one row ticked.
    for (int row = 0; row < 3; ++row) {
      returnRows[row].filmNumber = 5127 + row;
      returnRows[row].itemText = Format("%d, %s", 5127 + row, titles[row]);
      returnRows[row].hireDate = "05/03/1998";
      returnRows[row].ticked = row == 0;
      overdue.itemTexts[row] = returnRows[row].itemText;
      overdue.chargeTexts[row] = "1.50";
    }
    // Agrees with the rest of the sample: three charges of 1.50 make 4.50, and the 3.50 the member
    // owes brings it to 8.00.
    values.totalDue = 8.0f;
  }
};

// Runs a command up to its dialog and keeps the dialog as the command built
// it, answering it and every question with Cancel; for dialogs that are built
// inside their command.
class CapturingUi final : public NoDevicesUi {
 public:
  std::optional<std::string> Prompt(std::string_view, std::string_view) override { return std::nullopt; }
  Reply Message(std::string_view, std::string_view, MessageButtons, MessageIcon) override { return Reply::Cancel; }
  int RunDialog(DialogModel& dialog) override {
    // A copy, because the command's own model may end with the command. Should a command open a
    // second dialog after the Cancel, the first one is kept.
    if (!captured) captured = dialog;
    return DialogModel::kCancel;
  }
  ListReply ShowListPage(const ListPage&) override { return ListReply::Cancel; }
  std::optional<int> Select(std::string_view, const std::vector<std::string>&) override { return std::nullopt; }

  std::optional<DialogModel> captured;
};

// Gives back a default model when the command returns without opening a dialog; the check on
// resourceId in everyDialogReadsAsAClerkExpects is there to catch that.
DialogModel Captured(const std::function<void(Ui&)>& command) {
  CapturingUi ui;
  command(ui);
  // The handlers belong to the finished command: the check only looks.
  if (ui.captured)
    for (DialogButton& b : ui.captured->buttons) b.handler = {};
  return ui.captured.value_or(DialogModel{});
}

// A spreadsheet's members as the import previews them (the manual shows it):
// rows stored, a character outside Latin-1, rows given new numbers, rows refused.
DialogModel MemberImportPreview(SampleShop& s) {
  // UTF-8, as bytes: \xC3\x89 is an E with an acute accent, which Latin-1 has, and \xC5\x81 an L
  // with a stroke, which it has not. Number 1042 comes twice and the last row has none; 1045 joins
  // on 31/02/1997, a day that does not exist, and 1046 has category 3000.
  const std::string csv =
      "Number,Title,Initial,Name,Road,Town,Category,Join date,Mobile\r\n"
      "1042,MR,P,HARGREAVES,3 MILL LANE,KINGSTON,1,1995-05-03,07700 900123\r\n"
      "1043,MRS,A,OKONKWO-BRIGHT,14 CHURCH ROAD,SURBITON,1,12/11/1996,\r\n"
      "1044,MS,E,\xC3\x89TIENNE,2 THE PARADE,KINGSTON,2,01/02/1997,\r\n"
      "1045,DR,K,WU,27 ACACIA AVENUE,NEW MALDEN,1,31/02/1997,\r\n"
      "1046,MR,T,O'BRIEN,9 STATION APPROACH,KINGSTON,3000,04/04/1997,\r\n"
      "1042,MR,\xC5\x81,KOWALSKI,5 MARKET PLACE,KINGSTON,1,,\r\n"
      ",MISS,J,FENWICK,101 LONDON ROAD,KINGSTON,1,,\r\n";
  const auto plan = PlanCsvImport(s.shop, s.ui, s.shop.members, MemberCsv(), "members.csv",
                                  s.shop.File("members.csv"), csv);
  return plan ? CsvImportPreview(*plan, MemberCsv()) : DialogModel{};
}

DialogModel FilmImportPreview(SampleShop& s) {
  // Nine codes of three letters run together, 9 x 3 = 27 bytes, copied without the literal's
  // closing null. DRA and THR of the rows below are among them, WES is not.
  std::memcpy(s.shop.config.categoryCodes, "ADUCOMDRAEDUHORMUSSCISPOTHR", 27);
  const std::string csv =
      "Title,Category,Certificate,Format,Charge band,Date purchased,Cost\r\n"
      "THE LONG GOODBYE AT THE STATION,DRA,15,VHS,2,03/05/1997,12.99\r\n"
      "MIDNIGHT EXPRESS,THR,18,VHS,2,03/05/1997,9.99\r\n"
      "A FISTFUL OF RAIN,WES,15,VHS,1,03/05/1997,4.50\r\n";
  const auto plan = PlanCsvImport(s.shop, s.ui, s.shop.films, FilmCsv(), "films.csv", s.shop.File("films.csv"), csv);
  return plan ? CsvImportPreview(*plan, FilmCsv()) : DialogModel{};
}

StockRecord SampleStockLine() {
  StockRecord line{};
  line.number = 12;
  SetText(line.description, "POPCORN, SALTED, LARGE BAG");
  line.quantity = 40;
  line.cost = 0.45f;
  line.price = 0.99f;
  line.reorderQuantity = 10;
  return line;
}

// The name serves twice, as the test row's name and as the picture's file name, so it must be
// unique and fit for a file. A builder may be called several times on one SampleShop and has to
// give an equal dialog each time.
struct Entry {
  const char* name;
  std::function<DialogModel(SampleShop&)> build;
};

// Built once, on first use. The test rows refer to the dialogs by their position here, so the list
// must not change while the tests run.
const std::vector<Entry>& Dialogs() {
  static const std::vector<Entry> dialogs = {
      {"RENTAL",
       [](SampleShop& s) {
         // emplace ends the transaction of an earlier build and starts a new one in the same
         // place, so building again does not add to the old rental.
         s.rental.emplace(s.shop.members.current, false);
         DialogModel d = RentalDialog(s.shop, s.ui, *s.rental);
         // One film out from before, one of this rental.
         ShowFilmLine(d, 0, "5127, THE LONG GOODBYE AT THE STATION");
         ShowFilmHire(d, 0, FilmLineKind::OnHireBefore, {}, "07/03/1998");
         ShowFilmLine(d, 1, "5128, MIDNIGHT EXPRESS");
         // The dates fit the sample clock: 3 days from 07/03/1998 give 10/03/1998.
         ShowFilmHire(d, 1, FilmLineKind::ThisRental, "3", "10/03/1998");
         d.SetText(rental_dialog::kTotal, "5.00");
         return d;
       }},
      {"DEBT", [](SampleShop& s) { return DebtDialog(s.shop, s.ui, s.shop.members.current); }},
      {"AMEND-TOTAL", [](SampleShop&) { return AmendTotalDialog(EntryRules::Careful); }},
      {"RETURN", [](SampleShop& s) { return ReturnDialog(s.shop.members.current, s.returnRows); }},
      {"SETTLEMENT",
       [](SampleShop& s) {
         return SettlementDialog(s.shop.members.current, s.overdue, s.values, EntryRules::Careful);
       }},
      {"TOTAL-DUE", [](SampleShop&) { return TotalDueDialog(EntryRules::Careful); }},
      {"MEMBER", [](SampleShop& s) { return MemberDialog(s.shop); }},
      {"FIND-MEMBER", [](SampleShop& s) { return FindMemberDialog(s.shop.members.current); }},
      {"NEW-MEMBER", [](SampleShop& s) { return MemberForm(s.shop, MemberFormMode::New); }},
      {"AMEND-MEMBER", [](SampleShop& s) { return MemberForm(s.shop, MemberFormMode::Amend); }},
      {"FILM", [](SampleShop& s) { return FilmDialog(s.shop.films.current); }},
      {"FIND-FILM", [](SampleShop& s) { return FindFilmDialog(s.shop.films.current); }},
      {"NEW-FILM", [](SampleShop& s) { return FilmForm(s.shop, FilmFormMode::New); }},
      {"AMEND-FILM", [](SampleShop& s) { return FilmForm(s.shop, FilmFormMode::Amend); }},
      {"CHARGE-BANDS",
       [](SampleShop&) {
         // Three bands have a price and six are blank. \xA3 is the pound sign as a single Latin-1
         // byte, unlike the UTF-8 of the member import's sample.
         return ChargeBandDialog("Film charge bands", {"1.50", "2.50", "3.00", "", "", "", "", "", ""},
                                 "Prices in \xA3");
       }},
      {"ABOUT", [](SampleShop&) { return AboutDialog(); }},
      {"SHOP-NAME", [](SampleShop& s) { return ShopNameDialog(s.shop); }},
      {"STATUS", [](SampleShop& s) { return Captured([&](Ui& ui) { ShowStatus(s.shop, ui); }); }},
      {"PASSWORD-CONTROL", [](SampleShop& s) { return Captured([&](Ui& ui) { PasswordControl(s.shop, ui); }); }},
      {"MAILMERGE", [](SampleShop& s) { return Captured([&](Ui& ui) { Mailmerge(s.shop, ui); }); }},
      {"PRINT-SETUP", [](SampleShop& s) { return Captured([&](Ui& ui) { PrintSetup(s.shop, ui); }); }},
      {"PRINT-LABELS", [](SampleShop& s) { return Captured([&](Ui& ui) { PrintFilmLabels(s.shop, ui); }); }},
      {"NEW-STOCK",
       [](SampleShop&) {
         StockRecord line = SampleStockLine();
         return Captured([&](Ui& ui) { RunStockDialog(ui, EntryRules::Careful, StockDialogMode::New, line); });
       }},
      {"AMEND-STOCK",
       [](SampleShop&) {
         StockRecord line = SampleStockLine();
         return Captured([&](Ui& ui) { RunStockDialog(ui, EntryRules::Careful, StockDialogMode::Amend, line); });
       }},
      {"IMPORT-MEMBERS", MemberImportPreview},
      {"IMPORT-FILMS", FilmImportPreview},
      {"SALE-OF-STOCK",
       [](SampleShop&) {
         StockRecord line = SampleStockLine();
         // Three bags at the sample line's price of 0.99 make the 2.97.
         return Captured(
             [&](Ui& ui) { RunStockDialog(ui, EntryRules::Careful, StockDialogMode::Sale, line, {3, 2.97f}); });
       }},
  };
  return dialogs;
}

// `NAME = VALUE;` in source text, VALUE a number or a (qualified) name;
// `member` tells whether NAME follows a dot.
struct SimpleAssignment {
  std::string name;
  std::string value;
  bool member = false;
};

// The cast matters: a source file can hold bytes above 127, which are negative where char is
// signed, and isalnum is undefined for those.
bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)); }

// Starts at each equals sign and reads outwards, back over the name and on over the value.
// `d.resourceId = Forms::kFindDialog;` gives the name resourceId, the value Forms::kFindDialog and
// member true. A call or a sum as the value is passed over, because its first word is not followed
// directly by a semicolon. It knows no C++, so text in comments and strings is read too.
std::vector<SimpleAssignment> SimpleAssignments(const std::string& text) {
  std::vector<SimpleAssignment> found;
  for (std::size_t at = text.find('='); at != std::string::npos; at = text.find('=', at + 1)) {
    // Leaves out comparisons and compound assignments: the first sign of == by the character after
    // it, the second, like those of != and +=, by the character before. The two size tests come
    // first and keep both lookups inside the text.
    if (at == 0 || at + 1 >= text.size() || text[at + 1] == '=' || !(IsNameChar(text[at - 1]) || IsBlank(text[at - 1])))
      continue;
    // Blanks include line breaks, so an assignment split over two lines is still found.
    std::size_t nameEnd = at;
    while (nameEnd > 0 && IsBlank(text[nameEnd - 1])) --nameEnd;
    std::size_t nameStart = nameEnd;
    while (nameStart > 0 && IsNameChar(text[nameStart - 1])) --nameStart;
    std::size_t valueStart = at + 1;
    while (valueStart < text.size() && IsBlank(text[valueStart])) ++valueStart;
    std::size_t valueEnd = valueStart;
    while (valueEnd < text.size() && (IsNameChar(text[valueEnd]) || text[valueEnd] == ':')) ++valueEnd;
    // Empty names and values are dropped here, which is what lets ReadDialogsInSources call
    // front() on both without a test.
    if (nameStart == nameEnd || valueStart == valueEnd || valueEnd >= text.size() || text[valueEnd] != ';') continue;
    found.push_back({text.substr(nameStart, nameEnd - nameStart), text.substr(valueStart, valueEnd - valueStart),
                     nameStart > 0 && text[nameStart - 1] == '.'});
  }
  return found;
}

// How many fresh models `DialogModel NAME;` the text declares.
int FreshDialogModels(const std::string& text) {
  // The space at the end keeps references, pointers and template arguments such as `DialogModel&`
  // from matching.
  const std::string type = "DialogModel ";
  int count = 0;
  for (std::size_t at = text.find(type); at != std::string::npos; at = text.find(type, at + 1)) {
    // The match is only the tail of a longer type name.
    if (at > 0 && IsNameChar(text[at - 1])) continue;
    std::size_t end = at + type.size();
    while (end < text.size() && IsNameChar(text[end])) ++end;
    // The semicolon must follow the name at once: `DialogModel d;` counts, while `DialogModel d =
    // RentalDialog(...)` does not, since that model gets its id where it is built.
    if (end > at + type.size() && end < text.size() && text[end] == ';') ++count;
  }
  return count;
}

// The resource ids of the dialogs the sources build: each `.resourceId = ID;`
// with ID a number or a constant. A constant is looked up in its own file,
// then in that file's header, then anywhere, so the constant of a template's
// parameter (`Forms::kFindDialog`) stands for every definition of its name.
// A fresh DialogModel that no assignment gives an id is a problem too.
struct DialogsInSources {
  std::map<int, std::string> builtIn;  // resource id -> the file that builds it
  // Gathered instead of stopping at the first, so one run of the test names them all.
  QStringList problems;
};

// Works in two passes. The first reads all the .h and .cpp files under root and collects their
// assignments and constants; the second resolves the resource ids. They cannot be one, because an
// id may name a constant from a file that is read later.
DialogsInSources ReadDialogsInSources(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::map<fs::path, std::vector<SimpleAssignment>> assignments;
  std::map<fs::path, int> freshModels;
  // A multimap, since several files may define a constant of the same name with different values.
  std::multimap<std::string, std::pair<fs::path, std::string>> constants;  // name -> (file, value)
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || (file.extension() != ".h" && file.extension() != ".cpp")) continue;
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    assignments[file] = SimpleAssignments(text.str());
    freshModels[file] = FreshDialogModels(text.str());
    for (const SimpleAssignment& a : assignments[file])
      if (!a.member && a.name.front() == 'k') constants.emplace(a.name, std::pair{file, a.value});
  }

  // A std::function so that it can call itself when a constant is defined by another constant. It
  // returns a set because one name can stand for several ids, and an empty set when nothing is
  // found.
  std::function<std::set<int>(const std::string&, const fs::path&, int)> resolve =
      [&](const std::string& value, const fs::path& where, int depth) -> std::set<int> {
    if (std::isdigit(static_cast<unsigned char>(value.front()))) return {std::stoi(value)};
    // Ends constants that refer to each other in a circle. Names are followed at depths 0 to 4; a
    // number is still accepted at depth 5, because the digit test comes first.
    if (depth > 4) return {};
    // Drops the qualifier: in Forms::kFindDialog the last colon is at 6, so the name starts at 7
    // and is kFindDialog.
    const std::size_t colon = value.rfind(':');
    const std::string name = colon == std::string::npos ? value : value.substr(colon + 1);
    const auto [first, last] = constants.equal_range(name);
    std::vector<std::pair<fs::path, std::string>> nearest;
    // The first place that defines the name wins, so a file's own constant hides one of the same
    // name in its header. If the value already stands in a header, both places are the same file
    // and the second look finds nothing new.
    for (const fs::path& place : {where, fs::path(where).replace_extension(".h")}) {
      for (auto c = first; c != last; ++c)
        if (c->second.first == place) nearest.push_back(c->second);
      if (!nearest.empty()) break;
    }
    if (nearest.empty())
      for (auto c = first; c != last; ++c) nearest.push_back(c->second);
    std::set<int> ids;
    // Each definition is resolved from the file it stands in, not from where the search began, so
    // that a further name in it is looked up near its own definition.
    for (const auto& [file, definition] : nearest) ids.merge(resolve(definition, file, depth + 1));
    return ids;
  };

  DialogsInSources found;
  for (const auto& [file, inFile] : assignments) {
    const std::string shown = fs::relative(file, root).string();
    int assigned = 0;
    for (const SimpleAssignment& a : inFile) {
      if (!a.member || a.name != "resourceId") continue;
      // Counted before the id is resolved, so an unknown constant is reported once and not also as
      // a missing id.
      ++assigned;
      const std::set<int> ids = resolve(a.value, file, 0);
      if (ids.empty()) found.problems << QString::fromStdString(shown + ": no resource id found for " + a.value);
      // emplace keeps the first file for an id; a second file that builds the same dialog does not
      // replace it.
      for (int id : ids) found.builtIn.emplace(id, shown);
    }
    // Compared by number within the file, not model by model: two fresh models and one assignment
    // are reported, without saying which model lacks its id.
    if (freshModels[file] > assigned)
      found.problems << QString::fromStdString(shown + ": a dialog is built without a resource id");
  }
  return found;
}

// Shared by Fill and the test, so the controls given the longest text are the same ones measured
// for it.
bool ShowsText(ControlKind kind) {
  return kind == ControlKind::Field || kind == ControlKind::Text || kind == ControlKind::MultiLine;
}

// Every text at the longest its control holds, every row shown; or all empty.
void Fill(DialogModel& model, bool full) {
  for (DialogControl& c : model.controls) {
    // A centred dialog keeps its own texts in both versions, and the test likewise leaves its
    // widths and labels unchecked.
    if (!ShowsText(c.kind) || model.centred) continue;
    c.text = full ? qt::FromQt(qt::WidestText(c.maxChars, c.digits)) : std::string();
    if (full) c.visible = true;
  }
  // Check boxes hold no text and so were passed over above, but a hidden one must be shown too, or
  // its place would go unchecked.
  for (DialogControl& c : model.controls)
    if (full && c.kind == ControlKind::CheckBox) c.visible = true;
}

// A widget's own geometry is relative to its parent; mapped to the dialog, controls in different
// containers can be compared.
QRect InDialog(QWidget* widget, QWidget* dialog) { return {widget->mapTo(dialog, QPoint()), widget->size()}; }

// What names each control besides its own label: the column heading of a
// table, or the heading of its section for a text that carries its own
// caption ("Today Rent: 5").
std::map<int, std::string> TableHeadings(const DialogModel& model) {
  std::map<int, std::string> headings;
  for (const LayoutSection& section : model.ShownLayout().sections) {
    for (int id : section.ids)
      if (const DialogControl* c = model.Find(id); c && c->label.empty()) headings[id] = section.heading;
    for (const auto& row : section.rows)
      for (std::size_t column = 0; column < row.size(); ++column) {
        // With row labels the first heading stands over the labels, so cell column 0 takes
        // headings[1].
        const std::size_t heading = column + (section.rowLabels ? 1 : 0);
        if (heading < section.headings.size()) headings[row[column]] = section.headings[heading];
      }
  }
  return headings;
}

QString Where(const char* name, int id) { return QString("%1 control %2").arg(name).arg(id); }

// Needs the application object to exist, as the path comes from the test program's own directory.
// mkpath also succeeds when the directory is already there.
QString PictureDir() {
  const QString dir = QCoreApplication::applicationDirPath() + "/dialogs";
  QDir().mkpath(dir);
  return dir;
}

}  // namespace

class EveryDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void everyDialogBuiltInTheSourcesIsChecked() {
    const DialogsInSources sources = ReadDialogsInSources(CINETROVE_SOURCE_DIR);
    QVERIFY2(sources.problems.isEmpty(), qPrintable(sources.problems.join("\n")));
    // Without this, a wrong source path or a change in how ids are written would find nothing, and
    // the loop below would pass having compared nothing.
    QVERIFY2(!sources.builtIn.empty(), "no dialog found in the sources");
    std::set<int> checked;
    for (const Entry& entry : Dialogs()) {
      // A new shop for each dialog, so that what one builder changes, such as the category codes
      // of the film import, does not reach the next.
      SampleShop sample;
      checked.insert(entry.build(sample).resourceId);
    }
    for (const auto& [id, file] : sources.builtIn)
      QVERIFY2(checked.count(id),
               qPrintable(QString("dialog %1, built in %2, is not in the check").arg(id).arg(QString::fromStdString(file))));
  }

  void everyDialogReadsAsAClerkExpects_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < int(Dialogs().size()); ++i) QTest::newRow(Dialogs()[std::size_t(i)].name) << i;
  }

  void everyDialogReadsAsAClerkExpects() {
    QFETCH(int, index);
    const Entry& entry = Dialogs()[std::size_t(index)];
    SampleShop sample;
    // Three builds, because Fill alters the model it is given. The windows are declared after the
    // models and the sample, and so are destroyed before them.
    DialogModel shown = entry.build(sample);
    QVERIFY2(shown.resourceId != 0, "the dialog was not built");
    DialogModel full = entry.build(sample);
    DialogModel empty = entry.build(sample);
    Fill(full, true);
    Fill(empty, false);

    qt::ModelDialog asBuilt(shown, sample.ui, nullptr);
    qt::ModelDialog withLongest(full, sample.ui, nullptr);
    qt::ModelDialog withNothing(empty, sample.ui, nullptr);
    // Sizes and focus are dependable only once a window is really on the screen, so all three are
    // shown and waited for before anything is measured.
    for (qt::ModelDialog* d : {&asBuilt, &withLongest, &withNothing}) {
      d->show();
      QVERIFY(QTest::qWaitForWindowExposed(d));
    }
    QCOMPARE(withLongest.size(), withNothing.size());
    QCOMPARE(asBuilt.size(), withNothing.size());
    // Saved before the layout checks, which leave the function when they fail, so a dialog with a
    // bad layout still leaves its pictures to look at.
    asBuilt.grab().save(PictureDir() + QString("/%1.png").arg(entry.name));
    withLongest.grab().save(PictureDir() + QString("/%1-longest.png").arg(entry.name));

    qt::ModelDialog& d = withLongest;
    const std::map<int, std::string> headings = TableHeadings(full);
    std::vector<std::pair<QRect, QString>> placed;
    for (const DialogControl& c : full.controls) {
      QWidget* widget = d.control(c.id);
      // Controls with no widget, hidden ones and those with no id of their own take no part in the
      // checks.
      if (!widget || !c.visible || c.id <= 0) continue;
      placed.emplace_back(InDialog(widget, &d), Where(entry.name, c.id));
      if (!ShowsText(c.kind) || full.centred) continue;
      QVERIFY2(c.maxChars > 0, qPrintable(Where(entry.name, c.id) + " has no width"));
      // The same call as in Fill, so what is measured is the text now in the control.
      const QString longest = qt::WidestText(c.maxChars, c.digits);
      if (auto* box = qobject_cast<qt::TextBox*>(widget)) {
        QVERIFY2(box->showsWhole(longest), qPrintable(Where(entry.name, c.id) + " cuts its longest text"));
      } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        QVERIFY2(qt::FieldShowsWhole(field, longest), qPrintable(Where(entry.name, c.id) + " cuts its longest text"));
      }
      const auto* label = qobject_cast<QLabel*>(d.label(c.id));
      const bool labelled = label && !label->text().isEmpty();
      const auto heading = headings.find(c.id);
      QVERIFY2(labelled || (heading != headings.end() && !heading->second.empty()),
               qPrintable(Where(entry.name, c.id) + " has no label"));
      // Labels join the list too: a label running into a neighbouring field is as much an overlap
      // as two fields.
      if (label) placed.emplace_back(InDialog(const_cast<QLabel*>(label), &d), Where(entry.name, c.id) + " label");
    }
    for (const DialogButton& b : full.buttons)
      if (b.visible) placed.emplace_back(InDialog(d.button(b.id), &d), QString("%1 button %2").arg(entry.name).arg(b.id));

    // The inner loop starts at i + 1, so a pair is compared once and nothing with itself. Widgets
    // that merely touch pass: one at x 0 and 10 wide ends at 9, clear of the next at 10.
    for (std::size_t i = 0; i < placed.size(); ++i) {
      QVERIFY2(d.rect().contains(placed[i].first), qPrintable(placed[i].second + " falls outside the dialog"));
      for (std::size_t j = i + 1; j < placed.size(); ++j)
        QVERIFY2(!placed[i].first.intersects(placed[j].first),
                 qPrintable(placed[i].second + " overlaps " + placed[j].second));
    }

    // The window places what the layout declares: down each column of rows,
    // a table's items one under the other with their cells left to right.
    auto at = [&](int id) { return d.control(id) ? InDialog(d.control(id), &d) : QRect(); };
    for (const LayoutSection& section : full.ShownLayout().sections) {
      // More than one column is taken as two, the first getting the odd control: 7 ids give (7 +
      // 1) / 2 = 4, so indexes 0 to 3 are one column and 4 to 6 the next. Index 4 leaves no
      // remainder and is not compared with 3, which is at the foot of the other column.
      const std::size_t perColumn = section.columns > 1 ? (section.ids.size() + 1) / 2 : section.ids.size();
      for (std::size_t i = 1; i < section.ids.size(); ++i)
        // Texts without an id of their own (the About box's) cannot be told apart.
        if (i % perColumn != 0 && section.ids[i] > 0 && section.ids[i - 1] > 0)
          QVERIFY2(at(section.ids[i]).top() > at(section.ids[i - 1]).top(),
                   qPrintable(Where(entry.name, section.ids[i]) + " is not under the control before it"));
      // An id of 0 is an empty cell and has no place to compare. Rows may differ in length, so the
      // row above is asked for its size before its cell is read.
      for (std::size_t r = 0; r < section.rows.size(); ++r)
        for (std::size_t c = 0; c < section.rows[r].size(); ++c) {
          const int id = section.rows[r][c];
          if (c > 0 && section.rows[r][c - 1] != 0 && id != 0)
            QVERIFY2(at(id).left() > at(section.rows[r][c - 1]).right(),
                     qPrintable(Where(entry.name, id) + " is not right of its row's cell before it"));
          if (r > 0 && c < section.rows[r - 1].size() && section.rows[r - 1][c] != 0 && id != 0)
            QVERIFY2(at(id).top() > at(section.rows[r - 1][c]).top(),
                     qPrintable(Where(entry.name, id) + " is not under the row before it"));
        }
    }

    // Tab visits the controls as the layout reads, then the buttons.
    std::vector<QWidget*> expected;
    for (int id : full.ReadingOrder())
      // A radio group takes Tab on its checked button only, so the others look untabbable.
      if (QWidget* w = d.control(id); w && ((w->focusPolicy() & Qt::TabFocus) || qobject_cast<QRadioButton*>(w)))
        expected.push_back(w);
    for (const DialogButton& b : full.buttons) expected.push_back(d.button(b.id));
    // This compares the order the dialog reports; the walk below then follows Qt's own focus
    // chain, which is what the Tab key uses.
    QVERIFY(d.tabOrder() == expected);
    if (!expected.empty()) {
      QWidget* next = expected.front();
      for (std::size_t i = 1; i < expected.size(); ++i) {
        // Passes over what Tab would not stop at: widgets without Tab focus, the dialog itself and
        // hidden ones. Reaching the expected widget ends the walk first, which lets an unchecked
        // radio button count; any other Tab stop ends it too, and the check below then fails.
        do next = next->nextInFocusChain();
        while (next != expected[i] && (!(next->focusPolicy() & Qt::TabFocus) || next == &d || next->isHidden()));
        QVERIFY2(next == expected[i], qPrintable(QString("%1: Tab does not follow the layout at %2")
                                                     .arg(entry.name)
                                                     .arg(expected[i]->objectName())));
      }
    }

    // The clerk's first field has the focus.
    if (shown.layout.focus != 0) QCOMPARE(asBuilt.focusWidget(), asBuilt.control(shown.layout.focus));
  }
};

// Makes the QApplication the windows need and runs the private slots, taking the rows of
// everyDialogReadsAsAClerkExpects from the slot of that name ending in _data. The .moc file is
// included because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(EveryDialogTest)
#include "EveryDialogTest.moc"
