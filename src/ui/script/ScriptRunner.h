#pragma once
// The headless runner: `cinetrove --data DIR --script FILE`.

#include <filesystem>
#include <ostream>

namespace ct::script {

// Exit statuses of the runner.
constexpr int kRanToEnd = 0;
constexpr int kSyntaxError = 2;
constexpr int kMismatch = 3;

// Runs the script with DIR as the working directory, the transcript on `out`
// and the runner's own complaints on `err`. Returns the exit status.
int RunScript(const std::filesystem::path& dataDir, const std::filesystem::path& scriptFile, std::ostream& out,
              std::ostream& err);

}  // namespace ct::script
