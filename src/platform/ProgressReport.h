#pragma once
// Reports the progress of one piece of long work through the Ui, and ends the
// report however the work ends, so no bar is left standing after an early
// return.

#include <string>
#include <string_view>

namespace ct {

class Ui;

class ProgressReport {
 public:
  ProgressReport(Ui& ui, std::string what, long long total) : ui_(ui), what_(std::move(what)), total_(total) {}
  ~ProgressReport();
  ProgressReport(const ProgressReport&) = delete;
  ProgressReport& operator=(const ProgressReport&) = delete;

  // `done` of the total steps so far.
  void Step(long long done);
  // The same, now doing `what`.
  void Step(std::string_view what, long long done);

 private:
  Ui& ui_;
  std::string what_;
  long long total_;
};

}  // namespace ct
