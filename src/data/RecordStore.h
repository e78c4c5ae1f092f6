#pragma once
// Reading, writing and storing member, film and stock records through their
// index. Failures show their message box and are reported by the result.

#include <cstdint>
#include <optional>
#include <string_view>

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordFile.h"
#include "records/StockRecord.h"

namespace ct {

struct Shop;
class Ui;

// A number other than 0 is looked up in the index (not there: 0, no message)
// and its record read into the current record; show puts it in the record's
// dialog. 0 asks for a name (or takes searchText, when given) and runs the name
// search. Gives the number of the record made current, or 0 for none.
template <class Record>
std::int32_t FindRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, std::int32_t number, bool show,
                        std::optional<std::string_view> searchText = std::nullopt);

// Stores the whole current record at the slot its number has in the index.
template <class Record>
bool WriteCurrentRecord(Shop& shop, Ui& ui, RecordFile<Record>& file);

// How reading a record by its number came out; a failure has shown its message.
enum class RecordRead { Done, NotOnFile, FileMissing, Unreadable };

// Reads the record of a number as FindRecord does (what is still to be written
// there counts), but into a record of the caller's: the current record stays
// as it was. A number the index does not hold gives NotOnFile, with no message.
template <class Record>
RecordRead ReadRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, std::int32_t number, Record& record);

// Stores a record of the caller's, as WriteCurrentRecord stores the current one.
template <class Record>
bool StoreRecord(Shop& shop, Ui& ui, RecordFile<Record>& file, const Record& record);

// Stores the current record as a new one: into the oldest deleted slot, or
// appended to the file. The index, keys and counters take it only once it is
// in the file, so a failed write leaves them as they were. The caller has
// checked that its number is 1 or more and not in use (false otherwise, with
// no message).
template <class Record>
bool StoreNewRecord(Shop& shop, Ui& ui, RecordFile<Record>& file);

// The record's number -1 and, for members and films, the first two characters
// of the name NUL; the rest of its bytes stay.
void MarkDeleted(MemberRecord& record);
void MarkDeleted(FilmRecord& record);
void MarkDeleted(StockRecord& record);

std::int32_t FindMember(Shop& shop, Ui& ui, std::int32_t number, bool show,
                        std::optional<std::string_view> searchText = std::nullopt);
std::int32_t FindFilm(Shop& shop, Ui& ui, std::int32_t number, bool show,
                      std::optional<std::string_view> searchText = std::nullopt);
bool WriteMember(Shop& shop, Ui& ui);
bool WriteFilm(Shop& shop, Ui& ui);
RecordRead ReadFilm(Shop& shop, Ui& ui, std::int32_t number, FilmRecord& film);
bool StoreMember(Shop& shop, Ui& ui, const MemberRecord& member);
bool StoreFilm(Shop& shop, Ui& ui, const FilmRecord& film);

extern template std::int32_t FindRecord(Shop&, Ui&, RecordFile<MemberRecord>&, std::int32_t, bool,
                                        std::optional<std::string_view>);
extern template std::int32_t FindRecord(Shop&, Ui&, RecordFile<FilmRecord>&, std::int32_t, bool,
                                        std::optional<std::string_view>);
extern template bool WriteCurrentRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
extern template bool WriteCurrentRecord(Shop&, Ui&, RecordFile<FilmRecord>&);
extern template RecordRead ReadRecord(Shop&, Ui&, RecordFile<FilmRecord>&, std::int32_t, FilmRecord&);
extern template bool StoreRecord(Shop&, Ui&, RecordFile<MemberRecord>&, const MemberRecord&);
extern template bool StoreRecord(Shop&, Ui&, RecordFile<FilmRecord>&, const FilmRecord&);
extern template bool StoreNewRecord(Shop&, Ui&, RecordFile<MemberRecord>&);
extern template bool StoreNewRecord(Shop&, Ui&, RecordFile<FilmRecord>&);
extern template bool StoreNewRecord(Shop&, Ui&, RecordFile<StockRecord>&);

}  // namespace ct
