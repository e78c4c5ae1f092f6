#pragma once
// Test support: the disk refuses a write or a sync, for as long as the object lives.

#include <cerrno>

#include "core/FaultInjection.h"

namespace ct::test {

class DiskFault {
 public:
  // The at-th write (or sync) from now fails with error.
  explicit DiskFault(long at = 1, int error = ENOSPC, Fault fault = Fault::FailWrite) { InjectFault(fault, at, error); }
  ~DiskFault() { InjectFault(Fault::None); }
  DiskFault(const DiskFault&) = delete;
  DiskFault& operator=(const DiskFault&) = delete;
};

}  // namespace ct::test
