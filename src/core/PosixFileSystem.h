#pragma once
// The file system of the machine, through the POSIX calls: the one the
// program uses unless another is installed.

#include "core/FileSystem.h"

namespace ct {

FileSystem& PosixFileSystem();

}  // namespace ct
