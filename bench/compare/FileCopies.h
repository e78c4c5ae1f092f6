#pragma once
// The backup and the export of a generated shop, each beside a plain `cp` of
// the same bytes: the floor no copy can go below.

#include <filesystem>

namespace ct::bench {

// Runs on the shop in `dir` (a fresh copy); prints the table. 0 when every
// run of ours ended with its "Complete" and wrote what cp wrote.
int FileCopiesBench(const std::filesystem::path& dir);

}  // namespace ct::bench
