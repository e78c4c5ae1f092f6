/*
 * Performs the shop counter's work, such as lookups, rentals, returns, list pages and sales,
 * through the prepared statements of a SqliteShop. Rentals and returns read the records into
 * structs, change them there with the rental and return helpers, and write them back whole between
 * begin and commit. The configuration travels the same way, as one block that is read, changed and
 * replaced. The statements are shared between calls, so each function leaves them reset.
 */
#include "compare/SqliteCounter.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "core/FixedText.h"
#include "records/ConfigBlock.h"
#include "lists/AlphaEntry.h"
#include "core/Calendar.h"
#include "rental/FilmHire.h"
#include "returns/ReturnHistory.h"
#include "core/Stamps.h"

namespace ct::bench {
namespace {

template <class Record>
Record ReadOne(Statement& statement, std::int32_t number) {
  // A number without a row gives a record of zeros, not an error. SqlReturn leans on this: an
  // unknown film has onHireTo 0 and so counts as not on hire.
  Record record{};
  statement.Bind(1, number);
  if (statement.Step()) statement.ReadRecord(0, record);
  statement.Reset();
  return record;
}

ConfigBlock ReadConfig(SqliteShop& sql) {
  ConfigBlock config{};
  if (sql.readConfig.Step()) {
    const std::string_view blob = sql.readConfig.Blob(0);
    // The smaller of the two sizes is copied, so a short block leaves the rest of config zero and
    // a long one can't write past it.
    std::memcpy(&config, blob.data(), std::min(blob.size(), sizeof config));
  }
  sql.readConfig.Reset();
  return config;
}

void WriteConfig(SqliteShop& sql, const ConfigBlock& config) {
  sql.writeConfig.BindBlob(1, &config, sizeof config).Run();
}

template <class Record>
void Update(Statement& statement, const Record& record) {
  // The WHERE number follows the record's own columns: a film fills parameters 1 to 19, so its key
  // is parameter 20. The key is the number in the record itself, so this can't give a row a new
  // number.
  statement.BindRecord(1, record).Bind(static_cast<int>(ColumnsOf<Record>().size()) + 1, record.number).Run();
}

std::string Name(const MemberRecord& m) { return Format("%s %s", std::string(TextOf(m.title)).c_str(), std::string(TextOf(m.initial)).c_str()); }

}  // namespace

MemberRecord SqlMember(SqliteShop& sql, std::int32_t number) { return ReadOne<MemberRecord>(sql.memberByNumber, number); }
FilmRecord SqlFilm(SqliteShop& sql, std::int32_t number) { return ReadOne<FilmRecord>(sql.filmByNumber, number); }

int SqlSurnameSearch(SqliteShop& sql, std::string_view prefix, bool all) {
  Statement& statement = all ? sql.allInRange : sql.firstInRange;
  std::string end(prefix);
  // Raising the last character turns the prefix into a half-open range: "SMI" searches from "SMI"
  // up to but not including "SMJ". The prefix must not be empty, as there has to be a last
  // character to raise.
  ++end.back();
  statement.Bind(1, prefix).Bind(2, end);
  int found = 0;
  MemberRecord member;
  while (statement.Step()) {
    statement.ReadRecord(0, member);
    ++found;
  }
  statement.Reset();
  return found;
}

int SqlInsertMember(SqliteShop& sql, const MemberRecord& member) {
  sql.insertMember.BindRecord(1, member).Run();
  // Counts the rows of the statement just run on this connection, so nothing may be run in
  // between. The index on number is not unique, so a delete can report more than 1, or 0 when
  // nothing matched.
  return sqlite3_changes(sql.db.Handle());
}
int SqlDeleteMember(SqliteShop& sql, std::int32_t number) {
  sql.deleteMember.Bind(1, number).Run();
  return sqlite3_changes(sql.db.Handle());
}

// Reads and works out everything first and opens the transaction only for the writes. A film that
// is already out therefore ends the call with 0 and nothing to roll back.
int SqlRental(SqliteShop& sql, const OverdueClock& clock, std::int32_t number, const std::int32_t (&films)[3]) {
  MemberRecord member = SqlMember(sql, number);
  ConfigBlock config = ReadConfig(sql);
  const std::string stamp = TimeStampText(clock.now);
  // A configured period of 0 or less counts as one day.
  const std::string due = DueStampAt(clock.now, std::max(config.defaultRentalDays, 1));
  FilmRecord out[3];
  float total = 0;
  for (int i = 0; i < 3; ++i) {
    out[i] = SqlFilm(sql, films[i]);
    if (out[i].onHireTo != 0) return 0;
    member.onHireFilms[i] = films[i];
    SetText(member.onHireOut[i], stamp);
    SetText(member.onHireDue[i], due);
    // Keeps the index within 0 to 8: band 0 is charged as band 1 and band 12 as band 9. The price
    // is made a float before the division, so 250 becomes 2.5 and not 2.
    const std::int32_t band = std::clamp(out[i].chargeBand, 1, 9);
    total += static_cast<float>(config.bandPrices[band - 1]) / 100;
  }
  member.totalHired += 3;
  SetText(member.lastUsed, stamp);
  member.transactionOpen = 2;
  member.transactionTotal = total;
  for (int i = 0; i < 3; ++i) RecordFilmHire(out[i], config, member, i, false);
  config.takingsToday += total;
  ++config.transactionNumber;
  // Built after the RecordFilmHire calls, so it shows rentalsToday as they leave it.
  const std::string entry =
      Format("\r\n%s  Member: %d %s      Rental: %d", stamp.c_str(), number, std::string(TextOf(member.surname)).c_str(),
             config.rentalsToday);

  sql.begin.Run();
  Update(sql.updateMember, member);
  for (const FilmRecord& film : out) Update(sql.updateFilm, film);
  WriteConfig(sql, config);
  sql.appendLog.Bind(1, entry).Run();
  sql.commit.Run();
  return 3;
}

// Brings back everything the holder of the film has, not just the film asked for. The film leads
// to the member through onHireTo, and the member's item slots lead to the rest.
int SqlReturn(SqliteShop& sql, const OverdueClock& clock, std::int32_t filmNumber) {
  const FilmRecord asked = SqlFilm(sql, filmNumber);
  if (asked.onHireTo == 0) return 0;
  MemberRecord member = SqlMember(sql, asked.onHireTo);
  ConfigBlock config = ReadConfig(sql);
  const std::string stamp = TimeStampText(clock.now);
  std::vector<FilmRecord> back;
  for (const std::int32_t number : member.onHireFilms) {
    if (number == 0) continue;
    FilmRecord film = SqlFilm(sql, number);
    FreeFilm(film);
    NoteShopReturn(config, number);
    back.push_back(film);
  }
  // Kept apart from the loop above, so that no change to the member can disturb the walk over its
  // slots. HoldsAnyFilm has to come after it to see the final state. A transactionOpen of 0 takes
  // the member out of the members_open index and so off the overdue page.
  for (const FilmRecord& film : back) NoteMemberReturn(member, film.number, stamp);
  if (!HoldsAnyFilm(member)) member.transactionOpen = 0;

  sql.begin.Run();
  for (const FilmRecord& film : back) Update(sql.updateFilm, film);
  Update(sql.updateMember, member);
  WriteConfig(sql, config);
  sql.commit.Run();
  return static_cast<int>(back.size());
}

ListPage SqlMemberPage(SqliteShop& sql, std::int32_t from) {
  ListPage page;
  page.title = "Member list";
  int row = 0;
  sql.memberPage.Bind(1, from);
  // The row index has no check of its own: the LIMIT in memberPage bounds it and must not exceed
  // the rows a page holds. The record m serves only to pass title and initial to Name.
  while (sql.memberPage.Step()) {
    MemberRecord m{};
    SetText(m.title, sql.memberPage.Text(2));
    SetText(m.initial, sql.memberPage.Text(3));
    page.cells[row] = {Format("%d", static_cast<int>(sql.memberPage.Int(0))), std::string(sql.memberPage.Text(1)),
                       Name(m), std::string(sql.memberPage.Text(4))};
    ++row;
  }
  sql.memberPage.Reset();
  page.full = row == ListPage::kRows;
  return page;
}

ListPage SqlOverduePage(SqliteShop& sql, const OverdueClock& clock) {
  ListPage page;
  page.title = "Member overdue list";
  int row = 0;
  MemberRecord m;
  while (row < ListPage::kRows && sql.overdueMembers.Step()) {
    sql.overdueMembers.ReadRecord(0, m);
    int days[10] = {};
    int late = 0;
    for (int i = 0; i < 10; ++i)
      if (m.onHireFilms[i] != 0 && (days[i] = OverdueDaysAt(clock.now, clock.deadline, TextOf(m.onHireDue[i]))) > 0)
        ++late;
    // A member's block is shown whole or not at all. It takes an empty row, the member's row and
    // one per late film: with 5 rows used and 2 films late, it fills rows 5 to 8 and needs a page
    // of at least 9.
    if (row + late + 2 > ListPage::kRows) break;
    ++row;  // the empty row before each block
    page.cells[row++] = {Format("%d", m.number), std::string(TextOf(m.surname)), Name(m),
                         Format("T. %s", std::string(TextOf(m.telephone)).c_str())};
    for (int i = 0; i < 10; ++i) {
      // Empty slots kept their 0 from the initialiser, so they are skipped along with films not
      // yet late.
      if (days[i] <= 0) continue;
      // Characters 0, 1, 3 and 4 of the stamp are the time, and the text from character 5 on is
      // the date.
      const char* out = m.onHireOut[i];
      page.cells[row++] = {"", Format("%d at %c%c:%c%c", m.onHireFilms[i], out[0], out[1], out[3], out[4]),
                           Format("on %s", out + 5), Format("%d days", days[i])};
    }
  }
  sql.overdueMembers.Reset();
  page.full = true;
  return page;
}

int SqlAlphabetical(SqliteShop& sql, const std::filesystem::path& file) {
  int entries = 0;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  Statement& rows = sql.membersBySurname;
  while (rows.Step()) {
    // A fresh zeroed record for each row, so fields the query doesn't fetch reach AlphaEntryOf as
    // zeros.
    MemberRecord m{};
    m.number = static_cast<std::int32_t>(rows.Int(0));
    SetText(m.surname, rows.Text(1));
    SetText(m.title, rows.Text(2));
    SetText(m.initial, rows.Text(3));
    SetText(m.road, rows.Text(4));
    const AlphaEntry entry = AlphaEntryOf(m);
    out.write(reinterpret_cast<const char*>(&entry), sizeof entry);
    ++entries;
  }
  rows.Reset();
  return entries;
}

int SqlFilmsOfCategory(SqliteShop&, Statement& films, std::string_view category, std::int32_t from, bool all) {
  int rows = 0;
  films.Bind(1, category).Bind(2, from);
  ListPage page;
  while (films.Step()) {
    // The row of the list window, as ours builds it.
    page.cells[static_cast<std::size_t>(rows % ListPage::kRows)] = {
        Format("%d", static_cast<int>(films.Int(0))), std::string(films.Text(1)), std::string(films.Text(2)),
        Format("%s, %s, %s, %s", std::string(films.Text(3)).c_str(), std::string(films.Text(4)).c_str(),
               std::string(films.Text(5)).c_str(), std::string(films.Text(6)).c_str())};
    ++rows;
    if (!all && rows == ListPage::kRows) break;
  }
  films.Reset();
  return rows;
}

int SqlStockSale(SqliteShop& sql, Statement& read, Statement& write, std::int32_t line, const std::string& entry) {
  // The quantity and the takings are both read inside the transaction that writes them back. A
  // line with 12 in stock is written as 11, and 11 is returned.
  sql.begin.Run();
  read.Bind(1, line);
  int quantity = 0;
  if (read.Step()) quantity = static_cast<int>(read.Int(0));
  read.Reset();
  write.Bind(1, quantity - 1).Bind(2, line).Run();
  sql.appendLog.Bind(1, entry).Run();
  ConfigBlock config = ReadConfig(sql);
  config.takingsToday += 0.45f;
  WriteConfig(sql, config);
  sql.commit.Run();
  return quantity - 1;
}

int SqlAddReservation(SqliteShop& sql, Statement& count, Statement& insert, int day) {
  sql.begin.Run();
  count.Bind(1, day);
  int held = 0;
  if (count.Step()) held = static_cast<int>(count.Int(0));
  count.Reset();
  // The count doubles as the next slot: with 3 held, the new row gets slot 3 and the result is 4.
  // This needs a day's slots to run from 0 without gaps, since day and slot form the primary key.
  // At 200 nothing is added and 200 is returned.
  if (held < 200) insert.Bind(1, day).Bind(2, held).Bind(3, std::string_view("MEMBER DETAILS")).Bind(4, std::string_view("FILM TITLE")).Run();
  sql.commit.Run();
  return held < 200 ? held + 1 : held;
}

}  // namespace ct::bench
