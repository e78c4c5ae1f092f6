#pragma once
// The fixed-width text records of the export, for other programs: each field
// is the source text cut to its width or filled up with zero bytes, numbers
// first written as decimal text, and every record ends with one line feed.

#include <string>

#include "records/FilmRecord.h"
#include "records/MemberRecord.h"

namespace ct {

inline constexpr std::size_t kFilmExportSize = 101;    // without the line feed
inline constexpr std::size_t kMemberExportSize = 274;  // without the line feed

// Append one record and its line feed to `out`.
void AppendFilmExport(std::string& out, const FilmRecord& film);
void AppendMemberExport(std::string& out, const MemberRecord& member);

}  // namespace ct
