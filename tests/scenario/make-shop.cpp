// Builds a small shop for a scenario test from a text description, so the
// scenarios need no binary fixtures. One line each ("#" starts a comment):
//
//   member NUMBER SURNAME [FIELD=VALUE...]   title initial road category owed
//                                            transactionOpen lastUsed
//   film NUMBER TITLE [FIELD=VALUE...]       onHireTo returnDate chargeBand category
//   stock NUMBER DESCRIPTION
//   config FIELD=VALUE...                    lastRunDay returnDeadline switchOff=DD/MM/YYYY
//                                            password defaultRentalDays dailyTakingsN=AMOUNT
//   reservation DAY MEMBERTEXT FILMTEXT
//   raw FILE SIZE                            a file of SIZE zero bytes (a broken file)
//   remove FILE                              leave FILE out
//
// Values holding blanks are written in double quotes. The files are written
// into the current directory; ct.cfg and resn.dat are always written.

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Conversions.h"
#include "core/FixedText.h"
#include "data/ConfigBlock.h"
#include "data/FilmRecord.h"
#include "data/MemberRecord.h"
#include "data/StockRecord.h"
#include "reservations/ReservationDay.h"

using namespace ct;

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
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
    words.push_back(word);
  }
  return words;
}

std::map<std::string, std::string> Fields(const std::vector<std::string>& words, std::size_t from) {
  std::map<std::string, std::string> fields;
  for (std::size_t i = from; i < words.size(); ++i) {
    const auto equals = words[i].find('=');
    if (equals == std::string::npos) throw std::runtime_error("FIELD=VALUE expected: " + words[i]);
    fields[words[i].substr(0, equals)] = words[i].substr(equals + 1);
  }
  return fields;
}

template <class Record>
void Append(std::string& file, const Record& record) {
  file.append(reinterpret_cast<const char*>(&record), sizeof record);
}

void Write(const std::string& name, const std::string& bytes) {
  std::ofstream out(name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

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
  std::string members, films, stock;
  ConfigBlock config{};
  SetText(config.returnDeadline, "18:00");
  config.lastRunDay = 7;
  config.switchOffTime = {0, 18, 7, 3, 1998};
  config.defaultRentalDays = 1;
  config.transactionNumber = 1;
  std::memcpy(config.password, "CINE", 4);
  std::vector<ReservationDay> book(30);
  for (int day = 0; day < 30; ++day) book[day].day = day;
  std::map<std::string, std::size_t> raw;
  std::set<std::string> removed;

  std::string line;
  int number = 0;
  try {
    while (std::getline(in, line)) {
      ++number;
      const auto words = Words(line);
      if (words.empty() || words[0][0] == '#') continue;
      const std::string& kind = words[0];
      if (kind == "member" && words.size() >= 3) {
        MemberRecord m{};
        m.number = ParseDecimal(words[1]);
        SetText(m.surname, words[2]);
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
          else throw std::runtime_error("unknown member field " + field);
        }
        Append(members, m);
      } else if (kind == "film" && words.size() >= 3) {
        FilmRecord f{};
        f.number = ParseDecimal(words[1]);
        SetText(f.title, words[2]);
        f.chargeBand = 1;
        for (const auto& [field, value] : Fields(words, 3)) {
          if (field == "onHireTo") f.onHireTo = ParseDecimal(value);
          else if (field == "returnDate") SetText(f.returnDate, value);
          else if (field == "chargeBand") f.chargeBand = ParseDecimal(value);
          else if (field == "category") SetText(f.category, value);
          else throw std::runtime_error("unknown film field " + field);
        }
        Append(films, f);
      } else if (kind == "stock" && words.size() == 3) {
        StockRecord s{};
        s.number = ParseDecimal(words[1]);
        SetText(s.description, words[2]);
        Append(stock, s);
      } else if (kind == "config") {
        for (const auto& [field, value] : Fields(words, 1)) {
          if (field == "lastRunDay") config.lastRunDay = ParseDecimal(value);
          else if (field == "returnDeadline") SetText(config.returnDeadline, value);
          else if (field == "switchOff") {
            int d = 0, mo = 0, y = 0;
            if (std::sscanf(value.c_str(), "%d/%d/%d", &d, &mo, &y) != 3) throw std::runtime_error("switchOff=DD/MM/YYYY");
            config.switchOffTime = {0, 18, d, mo, y};
          } else if (field == "password") std::memcpy(config.password, value.c_str(), std::min<std::size_t>(4, value.size()));
          else if (field == "defaultRentalDays") config.defaultRentalDays = ParseDecimal(value);
          else if (field.rfind("dailyTakings", 0) == 0) config.dailyTakings[ParseDecimal(field.substr(12))] = ParseAmount(value);
          else throw std::runtime_error("unknown config field " + field);
        }
      } else if (kind == "reservation" && words.size() == 4) {
        ReservationDay& day = book.at(static_cast<std::size_t>(ParseDecimal(words[1])));
        const int slot = day.count++;
        day.slotState[slot] = 2;
        SetText(day.memberText[slot], words[2]);
        SetText(day.filmText[slot], words[3]);
      } else if (kind == "raw" && words.size() == 3) {
        raw[words[1]] = static_cast<std::size_t>(ParseDecimal(words[2]));
      } else if (kind == "remove" && words.size() == 2) {
        removed.insert(words[1]);
      } else {
        throw std::runtime_error("cannot read this line");
      }
    }
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ':' << number << ": " << error.what() << '\n';
    return 2;
  }

  std::map<std::string, std::string> files = {
      {"member.dat", members}, {"film.dat", films}, {"mans.dat", stock},
      {"ct.cfg", std::string(reinterpret_cast<const char*>(&config), sizeof config)}};
  std::string resn;
  for (const ReservationDay& day : book) Append(resn, day);
  files["resn.dat"] = resn;
  for (const auto& [name, size] : raw) files[name] = std::string(size, '\0');
  for (const auto& [name, bytes] : files)
    if (!removed.count(name)) Write(name, bytes);
  return 0;
}
