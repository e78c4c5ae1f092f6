#include "platform/ProgressReport.h"

#include <algorithm>

#include "platform/Ui.h"

namespace ct {

// A total of 0 still ends with done == total, which removes any bar.
ProgressReport::~ProgressReport() { ui_.Progress(what_, total_, total_); }

void ProgressReport::Step(long long done) { ui_.Progress(what_, std::min(done, total_ - 1), total_); }

void ProgressReport::Step(std::string_view what, long long done) {
  what_ = std::string(what);
  Step(done);
}

}  // namespace ct
