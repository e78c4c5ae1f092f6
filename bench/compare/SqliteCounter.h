#pragma once
// The counter's operations written the way a program on SQLite would do them,
// giving the same records and the same list page as ours.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "compare/SqliteShop.h"
#include "platform/Ui.h"

namespace ct::bench {

MemberRecord SqlMember(SqliteShop& sql, std::int32_t number);
FilmRecord SqlFilm(SqliteShop& sql, std::int32_t number);
// The matches of a surname prefix; the first only, or all of them.
int SqlSurnameSearch(SqliteShop& sql, std::string_view prefix, bool all);
// Rows changed.
int SqlInsertMember(SqliteShop& sql, const MemberRecord& member);
int SqlDeleteMember(SqliteShop& sql, std::int32_t number);
// Three films out to the member in one transaction, and all of them back;
// each gives the films that went out or came back.
int SqlRental(SqliteShop& sql, const OverdueClock& clock, std::int32_t member, const std::int32_t (&films)[3]);
int SqlReturn(SqliteShop& sql, const OverdueClock& clock, std::int32_t film);
ListPage SqlMemberPage(SqliteShop& sql, std::int32_t from);
ListPage SqlOverduePage(SqliteShop& sql, const OverdueClock& clock);
// The films of a category from a number in number order, as the list window
// shows them: the first page, or (pages 0) every page; gives the rows found.
int SqlFilmsOfCategory(SqliteShop& sql, Statement& films, std::string_view category, std::int32_t from, bool all);
// One item sold from a stock line, with its log entry and the takings, in one
// transaction; gives the quantity left.
int SqlStockSale(SqliteShop& sql, Statement& read, Statement& write, std::int32_t line, const std::string& entry);
// One reservation added to a day of the table reservations (day, slot, member,
// film); gives the day's count afterwards.
int SqlAddReservation(SqliteShop& sql, Statement& count, Statement& insert, int day);
// The entries of m2.dat for A to Z, by surname, into `file`; gives how many.
int SqlAlphabetical(SqliteShop& sql, const std::filesystem::path& file);

}  // namespace ct::bench
