#pragma once
// Test support: bytes or a record written straight into a file that is there,
// past the journal and beneath any fault plan, as a test sets a file up or
// breaks one. The program's own writes go through the record store or a
// ChangeUnit.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <type_traits>

#include "core/FileIo.h"
#include "records/RecordIo.h"

namespace ct::test {

inline Status WriteBytesAt(const std::filesystem::path& file, std::int64_t offset, const void* in, std::size_t size) {
  OpenedFile opened = OpenFile(TheFileSystem().BeneathFaults(), file, OpenMode::Write);
  if (!opened.status) return opened.status;
  const Status written = WriteAt(opened.file, offset, {static_cast<const char*>(in), size});
  const Status closed = opened.file.Close();
  return written ? closed : written;
}

template <class Record>
Status WriteRecordAt(const std::filesystem::path& file, std::int32_t slot, const Record& record) {
  static_assert(std::is_trivially_copyable_v<Record>);
  return WriteBytesAt(file, RecordOffset<Record>(slot), &record, sizeof record);
}

}  // namespace ct::test
