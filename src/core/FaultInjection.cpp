/*
 * Makes a chosen write, sync or read fail, or ends the process after it, following one plan for
 * the whole process. The plan comes from the environment on first use or from InjectFault. The
 * FaultBefore functions count the operation and return an error number or 0. FaultTearsWrite and
 * the FaultAfter functions only compare with that count, so they belong after the matching
 * FaultBefore call.
 */
#include "core/FaultInjection.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

namespace ct {
namespace {

using Action = Fault;

void ReportCounts();

// The counters start at 0 and are raised before they are compared, so target 1 means the first
// operation.
struct Plan {
  Action action = Action::None;
  long target = 0;
  int error = 0;
  long writes = 0;
  long syncs = 0;
  long reads = 0;
};

// Read once: the hook belongs to the process, not to a shop.
Plan& ThePlan() {
  static Plan plan = [] {
    Plan p;
    const char* text = std::getenv("CINETROVE_FAULT");
    if (!text) return p;
    const std::string spec(text);
    if (spec == "count") {
      // Counted like a fault that never comes.
      p.action = Action::FailWrite;
      // No counter reaches -1, while an action other than None keeps the counting on.
      p.target = -1;
      std::atexit(ReportCounts);
      return p;
    }
    // "fail-write:3:ENOSPC" makes the third write fail with ENOSPC. The error may be left out, and
    // anything but ENOSPC gives EIO. An unknown action leaves None.
    const auto first = spec.find(':');
    if (first == std::string::npos) return p;
    const std::string what = spec.substr(0, first);
    std::string rest = spec.substr(first + 1);
    std::string error;
    if (const auto second = rest.find(':'); second != std::string::npos) {
      error = rest.substr(second + 1);
      rest = rest.substr(0, second);
    }
    p.target = std::strtol(rest.c_str(), nullptr, 10);
    p.error = error == "ENOSPC" ? ENOSPC : EIO;
    if (what == "exit-after-write") p.action = Action::ExitAfterWrite;
    if (what == "tear-write") p.action = Action::TearWrite;
    if (what == "exit-after-sync") p.action = Action::ExitAfterSync;
    if (what == "fail-write") p.action = Action::FailWrite;
    if (what == "fail-sync") p.action = Action::FailSync;
    if (what == "fail-read") p.action = Action::FailRead;
    // A target that is not a number reads as 0 and switches the plan off.
    if (p.target < 1) p.action = Action::None;
    return p;
  }();
  return plan;
}

void ReportCounts() { std::fprintf(stderr, "writes=%ld syncs=%ld\n", ThePlan().writes, ThePlan().syncs); }

}  // namespace

void InjectFault(Fault fault, long at, int error) {
  Plan& plan = ThePlan();
  // This also sets the counters back to zero, so `at` counts from this call.
  plan = Plan{};
  plan.action = at < 1 ? Fault::None : fault;
  plan.target = at;
  plan.error = error != 0 ? error : EIO;
}

int FaultBeforeWrite() {
  Plan& plan = ThePlan();
  if (plan.action == Action::None) return 0;
  ++plan.writes;
  return plan.action == Action::FailWrite && plan.writes == plan.target ? plan.error : 0;
}

bool FaultTearsWrite() {
  const Plan& plan = ThePlan();
  return plan.action == Action::TearWrite && plan.writes == plan.target;
}

void FaultAfterWrite() {
  const Plan& plan = ThePlan();
  // _exit skips atexit handlers and unflushed stdio output, so the process ends much as in a
  // crash.
  if ((plan.action == Action::ExitAfterWrite || plan.action == Action::TearWrite) && plan.writes == plan.target)
    ::_exit(kFaultExitStatus);
}

int FaultBeforeSync() {
  Plan& plan = ThePlan();
  if (plan.action == Action::None) return 0;
  ++plan.syncs;
  return plan.action == Action::FailSync && plan.syncs == plan.target ? plan.error : 0;
}

void FaultAfterSync() {
  const Plan& plan = ThePlan();
  if (plan.action == Action::ExitAfterSync && plan.syncs == plan.target) ::_exit(kFaultExitStatus);
}

int FaultBeforeRead() {
  Plan& plan = ThePlan();
  if (plan.action == Action::None) return 0;
  ++plan.reads;
  return plan.action == Action::FailRead && plan.reads == plan.target ? plan.error : 0;
}

}  // namespace ct
