#pragma once
// A list read from an alphabetical file ("m2.dat" or "f2.dat"), one row per
// entry in file order, resumed by "More" at the next entry.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/ListWindow.h"

namespace ct {

inline constexpr std::string_view kMemberAlphaNotPresent = "Data file: m2.dat, not present.";
inline constexpr std::string_view kFilmAlphaNotPresent = "Data file: f2.dat, not present.";

class AlphaFileList : public ListSource {
 public:
  // `notPresent` is the message shown, captioned "Fatal error", when the file
  // cannot be opened.
  AlphaFileList(std::string_view fileName, std::string_view notPresent)
      : fileName_(fileName), notPresent_(notPresent) {}

  // Each entry's four fields are the row's cells, the number as "%d".
  bool Fill(Shop& shop, Ui& ui, ListRows& rows) override;

 private:
  std::string fileName_;
  std::string notPresent_;
  std::int64_t next_ = 0;  // the next entry to show
};

}  // namespace ct
