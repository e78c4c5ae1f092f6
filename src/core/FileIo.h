#pragma once
// The one way the program touches files, through the installed FileSystem.
// Descriptors are owned (closed by their destructor, never by hand), reads and
// writes go on after interrupted and partial calls, and every result keeps
// the operation, the file and the errno that stopped it, for the diagnostics
// file, the tests and the caller's own message.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/FileSystem.h"
#include "core/Status.h"

namespace ct {

struct OpenedFile {
  FileDescriptor file;
  Status status;
  bool created = false;  // WriteOrCreate / AppendOrCreate made the file
};

OpenedFile OpenFile(const std::filesystem::path& path, OpenMode mode);
OpenedFile OpenFile(FileSystem& system, const std::filesystem::path& path, OpenMode mode);

// Reads up to size bytes from offset; got says how many arrived (fewer only
// at the end of the file).
Status ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size, std::size_t& got);
// Exactly size bytes, or a failure (EIO for a file that ends first).
Status ReadExactlyAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size);
// All of the bytes at offset, or a failure.
Status WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes);
// All of the bytes at the end of a file opened with AppendOrCreate.
Status Append(const FileDescriptor& file, std::string_view bytes);
Status Truncate(const FileDescriptor& file, std::int64_t size);
Status SizeOf(const FileDescriptor& file, std::int64_t& size);
// The file's data (and its size) on the disk.
Status SyncData(const FileDescriptor& file);

// A new, removed or renamed name only lasts once its directory is on disk.
Status SyncDirectory(const std::filesystem::path& directory);
// The data and directory syncs asked for so far in the process, each counted
// once whether it succeeded or not: what a command costs the disk.
long SyncsAsked();
Status RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A file that is not there counts as removed.
Status RemoveFile(const std::filesystem::path& path);
// Size of a file by name; NotFound when missing.
Status FileSizeOf(const std::filesystem::path& path, std::int64_t& size);

// The whole content of a file.
Status ReadWholeFile(const std::filesystem::path& path, std::string& out);
Status ReadWholeFile(FileSystem& system, const std::filesystem::path& path, std::string& out);
// Unsynced: for files that are not the shop's data (devices, lists made
// again at every use).
Status WriteWholeFile(const std::filesystem::path& path, std::string_view bytes);
Status WriteWholeFile(FileSystem& system, const std::filesystem::path& path, std::string_view bytes);

}  // namespace ct
