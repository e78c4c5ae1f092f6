#pragma once
// The names of the shop's files in the data directory.

namespace ct {

inline constexpr const char* kMemberFile = "member.dat";
inline constexpr const char* kFilmFile = "film.dat";
inline constexpr const char* kStockFile = "mans.dat";
inline constexpr const char* kConfigFile = "ct.cfg";
inline constexpr const char* kReservationFile = "resn.dat";
inline constexpr const char* kLogFile = "bun4.dat";     // the operations log
inline constexpr const char* kOldLogFile = "bun2.dat";  // the log before the last roll-over
inline constexpr const char* kMemberAlphaFile = "m2.dat";  // members by surname, rebuilt by each list
inline constexpr const char* kFilmAlphaFile = "f2.dat";    // films by title

}  // namespace ct
