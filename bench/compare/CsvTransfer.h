#pragma once
// The members and films of a generated shop out to CSV files and into an
// empty shop again, beside the sqlite3 shell's `.import` of the same files
// into an empty database and its CSV output of the tables.

#include <filesystem>

namespace ct::bench {

// Runs on the shop in `dir` (a fresh copy); prints the table. 0 when every
// run of ours stored every row and SQLite's tables hold as many.
int CsvTransferBench(const std::filesystem::path& dir);

}  // namespace ct::bench
