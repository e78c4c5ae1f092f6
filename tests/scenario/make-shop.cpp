// Builds a small shop for a scenario test from a text description, so the
// scenarios need no binary fixtures. One line each ("#" starts a comment):
//
//   member NUMBER SURNAME [FIELD=VALUE...]   title initial road category owed
//                                            transactionOpen lastUsed totalHired
//                                            transactionTotal comment pin family1 family2
//                                            dateOfBirth lastReturned hasPicture
//                                            lastItems=N,N.. onHireFilms=N,N..
//                                            onHireOut=STAMP,STAMP.. onHireDue=STAMP,..
//                                            area town postcode telephone creditCard joinDate
//                                            deleted=1 (as the program deletes it: number -1,
//                                            the surname's first two characters NUL)
//   film NUMBER TITLE [FIELD=VALUE...]       (a 35-character title fills its field) onHireTo returnDate chargeBand category
//                                            lastHireDate rentalCount totalRevenue
//                                            lastHiredBy=N,N,N certificate supplier actor
//                                            director format datePurchased cost
//                                            new=1 (returnDate as a new film is stored: zero
//                                            bytes with a blank at [5])
//                                            deleted=1 (as the program deletes it: number -1,
//                                            the title's first two characters NUL)
//   stock NUMBER DESCRIPTION [FIELD=VALUE...] quantity reorderQuantity cost price
//                                            deleted=1 (number -1, the rest kept)
//   config FIELD=VALUE...                    lastRunDay returnDeadline switchOff=[HH:MM,]DD/MM/YYYY (18:00 unless given)
//                                            password defaultRentalDays dailyTakingsN=AMOUNT
//                                            takingsToday transactionNumber rentalsToday
//                                            newSearches noDayMultiply bandPrices=P,..(band 1 first)
//                                            categoryCodes=ADU,COM.. bandRentalsToday=N,..
//                                            bandRentalsMonth categoryRentalsToday
//                                            categoryRentalsMonth (lists fill from entry 0)
//                                            recentRentals=N,.. recentReturns=N,.. (fill the newest end)
//                                            returnsToday returnAll newMembersToday
//                                            tillPort tillOpenChar passwordAttempts
//                                            passwordEntries takingsYesterday rentalsYesterday
//                                            returnsYesterday backup=HH:MM,DD/MM/YYYY
//   reservation DAY MEMBERTEXT FILMTEXT
//   picture NUMBER WIDTH HEIGHT              m<NUMBER>.bmp, a valid one-colour bitmap
//   raw FILE SIZE                            a file of SIZE zero bytes (a broken file)
//   remove FILE                              leave FILE out
//
// Values holding blanks are written in double quotes. The files are written
// into the current directory; ct.cfg and resn.dat are always written.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/BitmapFile.h"
#include "core/Conversions.h"
#include "core/FixedText.h"
#include "records/ConfigBlock.h"
#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/StockRecord.h"
#include "records/ReservationDay.h"

using namespace ct;

namespace {

// A title as long as the field fills it with no terminator, as the program's
// own form stores one.
template <std::size_t N>
void FillTitle(char (&field)[N], const std::string& text) {
  // Clearing first leaves zeros behind a short title, while one of N or more characters is cut to
  // N and has no zero byte at all. Code that reads the field must therefore stop at its length and
  // not rely on a terminator.
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(N, text.size()));
}

// Splits at blanks only, so a tab stays part of its word. A quote may open in the middle of a word
// and only its marks are dropped: road="12 High Street" comes out as the single word road=12 High
// Street. There is no escape for a quote mark inside quotes.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    // Blanks at the end of a line must not produce an empty last word, since main checks the
    // number of words for several kinds of line.
    if (i >= line.size()) break;
    std::string word;
    while (i < line.size() && line[i] != ' ') {
      if (line[i] == '"') {
        ++i;
        while (i < line.size() && line[i] != '"') word.push_back(line[i++]);
        ++i;
      } else {
        word.push_back(line[i++]);
      }
    }
    // Pushed even when nothing was collected, so a pair of quotes with nothing between them counts
    // as a word and can stand for an empty text.
    words.push_back(word);
  }
  return words;
}

// Reads the words from index `from` on as FIELD=VALUE, split at the first equals sign, so a value
// may hold further ones. A field given twice keeps its last value. The map hands the fields back
// in alphabetical order and not in the order of the line, so a caller must not depend on which was
// written first.
std::map<std::string, std::string> Fields(const std::vector<std::string>& words, std::size_t from) {
  std::map<std::string, std::string> fields;
  for (std::size_t i = from; i < words.size(); ++i) {
    const auto equals = words[i].find('=');
    if (equals == std::string::npos) throw std::runtime_error("FIELD=VALUE expected: " + words[i]);
    fields[words[i].substr(0, equals)] = words[i].substr(equals + 1);
  }
  return fields;
}

// An empty list gives no items and a comma at the very end adds none, but two commas in a row give
// an empty item between them: "5,,7" has three items. A comma cannot be part of an item.
std::vector<std::string> Items(const std::string& list) {
  std::vector<std::string> items;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');) items.push_back(item);
  return items;
}

// Fills from entry 0 and leaves the entries after the list as they were, which is zero in a fresh
// record. The length is checked before anything is stored, so a list that is too long changes
// nothing.
template <std::size_t N>
void IntList(std::int32_t (&out)[N], const std::string& list) {
  const auto items = Items(list);
  if (items.size() > N) throw std::runtime_error("too many entries: " + list);
  for (std::size_t i = 0; i < items.size(); ++i) out[i] = ParseDecimal(items[i]);
}

// The same rules as IntList, with each item stored as text. Stamps that hold blanks need the whole
// FIELD=VALUE value in quotes, or Words would split the list.
template <std::size_t N>
void StampList(StampText (&out)[N], const std::string& list) {
  const auto items = Items(list);
  if (items.size() > N) throw std::runtime_error("too many entries: " + list);
  for (std::size_t i = 0; i < items.size(); ++i) SetText(out[i], items[i]);
}

// Copies the record's memory as it stands, so the layout of the struct is the layout of the file.
// This suits only plain records without pointers or strings of their own, and a changed member
// changes every file built here.
template <class Record>
void Append(std::string& file, const Record& record) {
  file.append(reinterpret_cast<const char*>(&record), sizeof record);
}

// Binary mode keeps the bytes from being translated as line ends, and truncation replaces a file
// of that name left by an earlier run.
void Write(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// Reads the whole description into memory and writes the files only after the last line has been
// accepted, so a mistake in any line leaves the directory as it was. The exit code is 2 for wrong
// arguments, an unreadable description or a bad line, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-shop DESCRIPTION\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "make-shop: cannot read " << argv[1] << '\n';
    return 2;
  }
  // Records are appended in the order of the description, without sorting by number or checking
  // for duplicates. With no line of a kind the string stays empty, and its file is still written
  // with no bytes unless a remove line names it.
  std::string members, films, stock;
  // Starts as all zeros, so a config field with no default below and no line in the description is
  // zero in ct.cfg.
  ConfigBlock config{};
  SetText(config.returnDeadline, "18:00");
  config.lastRunDay = 7;
  // The order is minute, hour, day, month, year: 18:00 on 7 March 1998, the same day as lastRunDay
  // above.
  config.switchOffTime = {0, 18, 7, 3, 1998};
  config.defaultRentalDays = 1;
  config.transactionNumber = 1;
  // Four bytes are copied without a terminator; a config line replaces them the same way, and a
  // shorter password there changes only its first characters.
  std::memcpy(config.password, "CINE", 4);
  // All thirty days exist from the start, each carrying its own index, so days without a
  // reservation still take their place in resn.dat.
  std::vector<ReservationDay> book(30);
  for (int day = 0; day < 30; ++day) book[day].day = day;
  std::map<std::string, std::size_t> raw;
  std::set<std::string> removed;
  std::map<std::string, std::string> pictures;

  std::string line;
  int number = 0;
  try {
    while (std::getline(in, line)) {
      // Counted before blank and comment lines are skipped, so the number in an error message is
      // the one an editor shows.
      ++number;
      const auto words = Words(line);
      // Only a "#" that begins the first word makes a comment; further along the line it is
      // ordinary text and would be read as a word.
      if (words.empty() || words[0][0] == '#') continue;
      const std::string& kind = words[0];
      // A line with the right kind but too few words matches no branch and ends at the error in
      // the last else.
      if (kind == "member" && words.size() >= 3) {
        MemberRecord m{};
        m.number = ParseDecimal(words[1]);
        SetText(m.surname, words[2]);
        // This and the "NEW" below are defaults; they are set before the fields are read so that
        // the line can replace them.
        m.category = 1;
        SetText(m.lastUsed, "NEW");
        for (const auto& [field, value] : Fields(words, 3)) {
          if (field == "title") SetText(m.title, value);
          else if (field == "initial") SetText(m.initial, value);
          else if (field == "road") SetText(m.road, value);
          else if (field == "category") m.category = ParseDecimal(value);
          else if (field == "owed") m.owed = ParseAmount(value);
          else if (field == "transactionOpen") m.transactionOpen = ParseDecimal(value);
          else if (field == "lastUsed") SetText(m.lastUsed, value);
          else if (field == "totalHired") m.totalHired = ParseDecimal(value);
          else if (field == "transactionTotal") m.transactionTotal = ParseAmount(value);
          else if (field == "comment") SetText(m.comment, value);
          else if (field == "pin") SetText(m.pin, value);
          else if (field == "family1") SetText(m.family1, value);
          else if (field == "family2") SetText(m.family2, value);
          else if (field == "dateOfBirth") SetText(m.dateOfBirth, value);
          else if (field == "lastReturned") SetText(m.lastReturned, value);
          else if (field == "hasPicture") m.hasPicture = ParseDecimal(value);
          else if (field == "lastItems") IntList(m.lastItems, value);
          else if (field == "onHireFilms") IntList(m.onHireFilms, value);
          else if (field == "onHireOut") StampList(m.onHireOut, value);
          else if (field == "onHireDue") StampList(m.onHireDue, value);
          else if (field == "area") SetText(m.area, value);
          else if (field == "town") SetText(m.town, value);
          else if (field == "postcode") SetText(m.postcode, value);
          else if (field == "telephone") SetText(m.telephone, value);
          else if (field == "creditCard") SetText(m.creditCard, value);
          else if (field == "joinDate") SetText(m.joinDate, value);
          else if (field == "deleted" && value == "1") {
            // Runs in the loop over the fields, but no other field touches the number or the
            // surname, so its place among them does not matter.
            m.number = -1;
            // Only two characters go and the rest stays in the record: "SMITH" becomes two NULs
            // followed by "ITH". Read as a C string the surname is now empty.
            m.surname[0] = m.surname[1] = '\0';
          }
          else throw std::runtime_error("unknown member field " + field);
        }
        Append(members, m);
      } else if (kind == "film" && words.size() >= 3) {
        FilmRecord f{};
        f.number = ParseDecimal(words[1]);
        // The title goes through FillTitle where the other texts use SetText, because a
        // full-length title has to reach the file without a terminator.
        FillTitle(f.title, words[2]);
        f.chargeBand = 1;
        for (const auto& [field, value] : Fields(words, 3)) {
          if (field == "onHireTo") f.onHireTo = ParseDecimal(value);
          else if (field == "returnDate") SetText(f.returnDate, value);
          else if (field == "chargeBand") f.chargeBand = ParseDecimal(value);
          else if (field == "category") SetText(f.category, value);
          else if (field == "lastHireDate") SetText(f.lastHireDate, value);
          else if (field == "rentalCount") f.rentalCount = ParseDecimal(value);
          else if (field == "totalRevenue") f.totalRevenue = ParseAmount(value);
          else if (field == "lastHiredBy") IntList(f.lastHiredBy, value);
          else if (field == "certificate") SetText(f.certificate, value);
          else if (field == "supplier") SetText(f.supplier, value);
          else if (field == "actor") SetText(f.actor, value);
          else if (field == "director") SetText(f.director, value);
          else if (field == "format") SetText(f.format, value);
          else if (field == "datePurchased") SetText(f.datePurchased, value);
          else if (field == "cost") f.cost = ParseAmount(value);
          else if (field == "new" && value == "1") {
            // With byte 0 zero the date reads as an empty C string, yet the blank at [5] means the
            // field is not all zeros. A returnDate on the same line is applied after this, as
            // "new" sorts before "returnDate".
            std::memset(f.returnDate, 0, sizeof f.returnDate);
            f.returnDate[5] = ' ';
          } else if (field == "deleted" && value == "1") {
            f.number = -1;
            // As with a member's surname, the tail of the title survives: "JAWS" keeps its "WS"
            // behind two NULs.
            f.title[0] = f.title[1] = '\0';
          }
          else throw std::runtime_error("unknown film field " + field);
        }
        Append(films, f);
      } else if (kind == "stock" && words.size() >= 3) {
        StockRecord s{};
        s.number = ParseDecimal(words[1]);
        SetText(s.description, words[2]);
        for (const auto& [field, value] : Fields(words, 3)) {
          if (field == "quantity") s.quantity = ParseDecimal(value);
          else if (field == "reorderQuantity") s.reorderQuantity = ParseDecimal(value);
          else if (field == "cost") s.cost = ParseAmount(value);
          else if (field == "price") s.price = ParseAmount(value);
          else if (field == "deleted" && value == "1") s.number = -1;
          else throw std::runtime_error("unknown stock field " + field);
        }
        Append(stock, s);
      } else if (kind == "config") {
        // There is no number or name on a config line, so the fields start at word 1. All config
        // lines fill the same block, so settings may be spread over several lines and a later one
        // wins.
        for (const auto& [field, value] : Fields(words, 1)) {
          if (field == "lastRunDay") config.lastRunDay = ParseDecimal(value);
          else if (field == "returnDeadline") SetText(config.returnDeadline, value);
          else if (field == "switchOff") {
            // The hour is preset to 18 and the minute to 0, and the date-only format leaves both
            // alone.
            int h = 18, mi = 0, d = 0, mo = 0, y = 0;
            const bool withTime = value.find(',') != std::string::npos;
            // The comma decides the format. "21:30,07/03/1998" fills all five values, while
            // "07/03/1998" fills three and keeps 18:00.
            const int read = withTime ? std::sscanf(value.c_str(), "%d:%d,%d/%d/%d", &h, &mi, &d, &mo, &y)
                                      : std::sscanf(value.c_str(), "%d/%d/%d", &d, &mo, &y);
            // sscanf returns how many values it stored, so a count short of 5 or 3 means that the
            // text broke off or did not match the format.
            if (read != (withTime ? 5 : 3)) throw std::runtime_error("switchOff=[HH:MM,]DD/MM/YYYY");
            // The text has the hour before the minute, but the stored time begins with the minute,
            // so the two change places here.
            config.switchOffTime = {mi, h, d, mo, y};
          } else if (field == "password") std::memcpy(config.password, value.c_str(), std::min<std::size_t>(4, value.size()));
          else if (field == "defaultRentalDays") config.defaultRentalDays = ParseDecimal(value);
          else if (field == "takingsToday") config.takingsToday = ParseAmount(value);
          else if (field == "transactionNumber") config.transactionNumber = ParseDecimal(value);
          else if (field == "rentalsToday") config.rentalsToday = ParseDecimal(value);
          else if (field == "newSearches") config.newSearches = ParseDecimal(value);
          else if (field == "noDayMultiply") config.noDayMultiply = ParseDecimal(value);
          else if (field == "bandPrices") IntList(config.bandPrices, value);
          else if (field == "categoryCodes") {
            // Codes fill from entry 0: ADU,COM puts ADU in entry 0 and COM in entry 1. Three bytes
            // are copied for each, without a terminator, and entries beyond the list are left as
            // they were.
            const auto codes = Items(value);
            if (codes.size() > 9) throw std::runtime_error("nine category codes at most");
            for (std::size_t k = 0; k < codes.size(); ++k) std::memcpy(config.categoryCodes[k], codes[k].c_str(), 3);
          } else if (field == "bandRentalsToday") IntList(config.bandRentalsToday, value);
          else if (field == "bandRentalsMonth") IntList(config.bandRentalsMonth, value);
          else if (field == "categoryRentalsToday") IntList(config.categoryRentalsToday, value);
          else if (field == "categoryRentalsMonth") IntList(config.categoryRentalsMonth, value);
          else if (field == "recentRentals" || field == "recentReturns") {
            const auto films = Items(value);
            // Must come before the copy below: the start index is 18 minus the number of films,
            // and that unsigned subtraction would wrap round for a longer list.
            if (films.size() > 18) throw std::runtime_error("18 recent films at most");
            // Both lists have the same shape and are filled by the same loop, so only the target
            // differs.
            std::int32_t* recent = field == "recentRentals" ? config.recentRentals : config.recentReturns;
            // Aligned to the end of the array: three films start at 18 - 3 = 15 and fill entries
            // 15, 16 and 17, with the last one named in the newest place. The entries before them
            // are not touched.
            for (std::size_t i = 0; i < films.size(); ++i) recent[18 - films.size() + i] = ParseDecimal(films[i]);
          }
          else if (field == "returnsToday") config.returnsToday = ParseDecimal(value);
          else if (field == "returnAll") config.returnAll = ParseDecimal(value);
          else if (field == "newMembersToday") config.newMembersToday = ParseDecimal(value);
          else if (field == "tillPort") config.tillPort = ParseDecimal(value);
          else if (field == "tillOpenChar") config.tillOpenChar = ParseDecimal(value);
          else if (field == "passwordAttempts") config.passwordAttempts = ParseDecimal(value);
          else if (field == "passwordEntries") config.passwordEntries = ParseDecimal(value);
          else if (field == "takingsYesterday") config.takingsYesterday = ParseAmount(value);
          else if (field == "rentalsYesterday") config.rentalsYesterday = ParseDecimal(value);
          else if (field == "returnsYesterday") config.returnsYesterday = ParseDecimal(value);
          else if (field == "backup") {
            // Unlike switchOff this has no default time, so all five values must be read or the
            // line is refused.
            int h = 0, mi = 0, d = 0, mo = 0, y = 0;
            if (std::sscanf(value.c_str(), "%d:%d,%d/%d/%d", &h, &mi, &d, &mo, &y) != 5)
              throw std::runtime_error("backup=HH:MM,DD/MM/YYYY");
            config.backupTime = {mi, h, d, mo, y};
          }
          else if (field.rfind("dailyTakings", 0) == 0) config.dailyTakings[ParseDecimal(field.substr(12))] = ParseAmount(value);
          else throw std::runtime_error("unknown config field " + field);
        }
      } else if (kind == "reservation" && words.size() == 4) {
        // Days run from 0 to 29. The checked access throws for 30, and also for -1, which becomes
        // a huge index when converted; the handler below then reports it with the line number.
        ReservationDay& day = book.at(static_cast<std::size_t>(ParseDecimal(words[1])));
        // The count doubles as the index of the next free slot, so the reservations of a day are
        // stored in the order of their lines: the first takes slot 0 and leaves the count at 1.
        const int slot = day.count++;
        day.slotState[slot] = 2;
        SetText(day.memberText[slot], words[2]);
        SetText(day.filmText[slot], words[3]);
      } else if (kind == "picture" && words.size() == 4) {
        const int width = ParseDecimal(words[2]), height = ParseDecimal(words[3]);
        // Checked here, before the bitmap is built, so that a bad size is reported against its own
        // line.
        if (width < 1 || height < 1 || width > kMaxBitmapSide || height > kMaxBitmapSide)
          throw std::runtime_error("a picture needs sides of 1 to 8192 pixels");
        // The number goes into the file name as typed, so 007 gives m007.bmp and not m7.bmp. A
        // second picture with the same number replaces the first. The member record is not
        // changed: hasPicture has to be set on the member line.
        pictures["m" + words[1] + ".bmp"] = SolidBitmapFile(width, height, 0x336699);
      } else if (kind == "raw" && words.size() == 3) {
        // Only noted here and applied after all records are collected, so a raw line works
        // wherever it stands in the description.
        raw[words[1]] = static_cast<std::size_t>(ParseDecimal(words[2]));
      } else if (kind == "remove" && words.size() == 2) {
        removed.insert(words[1]);
      } else {
        throw std::runtime_error("cannot read this line");
      }
    }
  } catch (const std::exception& error) {
    // File, line number and reason in the usual FILE:LINE: form. Since this returns before any
    // Write, no file has been touched.
    std::cerr << argv[1] << ':' << number << ": " << error.what() << '\n';
    return 2;
  }

  // The later steps override the earlier ones: records first, then pictures, then raw files, and
  // removals last. For example, "raw member.dat 10" replaces every member record with ten zero
  // bytes, and a name that is both raw and removed is not written.
  std::map<std::string, std::string> files = {
      {"member.dat", members}, {"film.dat", films}, {"mans.dat", stock},
      {"ct.cfg", std::string(reinterpret_cast<const char*>(&config), sizeof config)}};
  std::string resn;
  // The days go out in index order, so the position of a day in resn.dat matches its number.
  for (const ReservationDay& day : book) Append(resn, day);
  files["resn.dat"] = resn;
  for (const auto& [name, bytes] : pictures) files[name] = bytes;
  for (const auto& [name, size] : raw) files[name] = std::string(size, '\0');
  // A remove line only keeps the file from being written; one of that name already in the
  // directory stays there. A removed name that nothing would have written has no effect.
  for (const auto& [name, bytes] : files)
    if (!removed.count(name)) Write(name, bytes);
  return 0;
}
