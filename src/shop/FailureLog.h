#pragma once
// The diagnostics file beside the shop's data, "cinetrove-errors.log": one
// line for every file failure the clerk was told of, with what the message
// leaves out (the call, the file and the system's reason), for whoever has to
// mend the disk. It is no shop file: nothing reads it back, the backup does
// not copy it, and it never changes what the clerk sees.
//
// Capped: a line that would take the file past kFailureLogCap first moves it
// to "cinetrove-errors.log.1" (replacing the one there) in one rename, so the
// newest lines are always kept, at most twice the cap in all.

#include <cstdint>
#include <string>

#include "core/Clock.h"
#include "core/Status.h"

namespace ct {

struct Shop;

constexpr const char* kFailureLogFile = "cinetrove-errors.log";
constexpr const char* kOldFailureLogFile = "cinetrove-errors.log.1";
constexpr std::int64_t kFailureLogCap = 64 * 1024;

// "1998-03-07 09:05:00 write /shop/member.dat: No space left on device"
std::string FailureLine(const ClockReading& at, const Status& failure);

// Adds the failure's line, dated by the shop's clock; a status that is done
// adds nothing. Shows nothing and reports nothing.
void RecordFailure(Shop& shop, const Status& failure);

}  // namespace ct
