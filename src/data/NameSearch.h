#pragma once
// The member name and film title search: a scan of the slots in file order that
// reads only the records whose two keys match. It can be resumed, so the find
// dialogs' "Next" carries it on from the slot after the last match.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"
#include "records/RecordFile.h"

namespace ct {

struct Shop;
class Ui;

class RecordReader;

// The file stays open from the first scan to the end of the search (one
// command), not from one match to the next only.
template <class Record>
class NameSearch {
 public:
  NameSearch(const Shop& shop, RecordFile<Record>& file, std::string_view typed);
  ~NameSearch();
  NameSearch(const NameSearch&) = delete;
  NameSearch& operator=(const NameSearch&) = delete;

  // Scans on to the next match and makes it the current record (currentSlot
  // its slot). False when the scan passed the last slot or failed; the message
  // has been shown then and the current record is unchanged.
  bool Next(Ui& ui);

  std::int32_t Slot() const { return matchSlot_; }  // of the last match, -1 before any
  const std::string& Text() const { return text_; }

 private:
  std::filesystem::path path_;
  std::unique_ptr<RecordReader> reader_;
  RecordFile<Record>* file_;
  std::string text_;
  std::int32_t nextSlot_ = 0;
  std::int32_t matchSlot_ = -1;
  bool started_ = false;
};

extern template class NameSearch<MemberRecord>;
extern template class NameSearch<FilmRecord>;

}  // namespace ct
