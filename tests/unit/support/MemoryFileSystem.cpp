/*
 * Keeps each file's bytes in a node shared by the table of names and the table of open handles,
 * which is why a handle still reaches its bytes after the name has moved or gone. Names are
 * normalised before lookup, so different spellings of a path meet the same entry, while failures
 * report the path as the caller gave it. Most operations first ask for a planned failure, then
 * check the handle or the directories, and change the tables last, so a failed call leaves the
 * files as they were.
 */
#include "support/MemoryFileSystem.h"

#include <cerrno>
#include <cstring>

namespace ct::test {
namespace {

bool Reads(OpenMode mode) { return mode == OpenMode::Read || mode == OpenMode::ReadWrite; }
// ReadWrite and the two creating modes count as writing. Of these only ReadWrite also passes
// Reads, so reading through a creating handle gives EBADF.
bool Writes(OpenMode mode) { return mode != OpenMode::Read && mode != OpenMode::Directory; }

}  // namespace

// Works on the text of the path alone. An empty path stands for the root, and a trailing slash is
// dropped: "/shop/data/" has no file name after normalising, so its parent "/shop/data" is taken.
std::filesystem::path MemoryFileSystem::Normal(const std::filesystem::path& path) {
  if (path.empty()) return "/";
  std::filesystem::path normal = path.lexically_normal();
  if (normal.has_relative_path() && !normal.has_filename()) normal = normal.parent_path();
  return normal;
}

void MemoryFileSystem::AddDirectory(const std::filesystem::path& directory) {
  for (std::filesystem::path at = Normal(directory); !at.empty(); at = at.parent_path()) {
    directories_.insert(at);
    // The root is its own parent, so the loop would never end without this. A relative path ends
    // at its empty parent instead.
    if (at == at.parent_path()) break;
  }
}

bool MemoryFileSystem::Exists(const std::filesystem::path& path) const {
  const std::filesystem::path name = Normal(path);
  return files_.count(name) != 0 || directories_.count(name) != 0;
}

std::optional<Status> MemoryFileSystem::Injected(FileOp op, const std::filesystem::path& path) {
  // A failure planned for another operation stays pending until that operation comes.
  if (!failNext_ || failNext_->first != op) return std::nullopt;
  const int error = failNext_->second;
  failNext_.reset();
  return Status::PosixError(op, path, error);
}

// The pointer goes into the table of open handles and holds until that handle is closed; an
// unknown or closed handle gives null.
MemoryFileSystem::Opened* MemoryFileSystem::Find(const FileDescriptor& file) {
  const auto at = open_.find(file.Handle());
  return at == open_.end() ? nullptr : &at->second;
}

Status MemoryFileSystem::Open(const std::filesystem::path& path, OpenMode mode, FileDescriptor& file,
                              bool& created) {
  // Set before the first return, so a failed open never reports a file as made.
  created = false;
  if (auto failed = Injected(FileOp::Open, path)) return *failed;
  const std::filesystem::path name = Normal(path);
  std::shared_ptr<Node> node;
  // A directory leaves node empty, which is how later calls on the handle recognise it.
  if (directories_.count(name)) {
    // As open(2): a directory opens for reading only.
    if (Writes(mode)) return Status::PosixError(FileOp::Open, path, EISDIR);
  } else if (mode == OpenMode::Directory) {
    return Status::PosixError(FileOp::Open, path, files_.count(name) ? ENOTDIR : ENOENT);
  } else if (const auto found = files_.find(name); found != files_.end()) {
    node = found->second;
  } else {
    const bool creates = mode == OpenMode::WriteOrCreate || mode == OpenMode::AppendOrCreate;
    // A missing parent fails like a missing file; directories are not made along the way.
    if (!creates || !directories_.count(name.parent_path())) return Status::PosixError(FileOp::Open, path, ENOENT);
    node = files_[name] = std::make_shared<Node>();
    created = true;
  }
  // Numbers are not reused after a close, so a stale handle finds nothing rather than another
  // file.
  const int handle = nextHandle_++;
  open_[handle] = {std::move(node), name, mode};
  file = FileDescriptor(*this, handle, path);
  return Status::Done();
}

// Erasing the entry also ends its lock and gives up its share of the node; a second close of the
// same handle gives EBADF.
Status MemoryFileSystem::Close(int handle, const std::filesystem::path& path) {
  if (open_.erase(handle) == 0) return Status::PosixError(FileOp::Close, path, EBADF);
  return Status::Done();
}

Status MemoryFileSystem::ReadAt(const FileDescriptor& file, std::int64_t offset, void* out, std::size_t size,
                                std::size_t& got) {
  got = 0;
  if (auto failed = Injected(FileOp::Read, file.Path())) return *failed;
  const Opened* opened = Find(file);
  if (!opened || !Reads(opened->mode)) return Status::PosixError(FileOp::Read, file.Path(), EBADF);
  if (!opened->node) return Status::PosixError(FileOp::Read, file.Path(), EISDIR);
  const std::string& bytes = opened->node->bytes;
  // Reading at or past the end succeeds with got at 0. A negative offset becomes a huge unsigned
  // number and ends here too, before it could serve as an index.
  if (static_cast<std::uint64_t>(offset) >= bytes.size()) return Status::Done();
  // Near the end the read is short: 4 bytes asked at offset 8 of a 10-byte file give 2.
  got = std::min(size, bytes.size() - static_cast<std::size_t>(offset));
  std::memcpy(out, bytes.data() + offset, got);
  return Status::Done();
}

// Serves WriteAt and Append; a negative offset means the end of the file.
Status MemoryFileSystem::Put(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) {
  if (auto failed = Injected(FileOp::Write, file.Path())) return *failed;
  const Opened* opened = Find(file);
  if (!opened || !Writes(opened->mode)) return Status::PosixError(FileOp::Write, file.Path(), EBADF);
  // The node exists here, because Open refuses the writing modes for a directory.
  std::string& content = opened->node->bytes;
  // As pwrite(2) on Linux: a file opened to append takes every write at its end.
  const std::size_t at =
      offset < 0 || opened->mode == OpenMode::AppendOrCreate ? content.size() : static_cast<std::size_t>(offset);
  // Grows first, since replace throws when its position lies past the end. Writing 2 bytes at 10
  // into a 4-byte file makes it 12 long, with zeros in 4 to 9.
  if (content.size() < at + bytes.size()) content.resize(at + bytes.size(), '\0');
  content.replace(at, bytes.size(), bytes);
  return Status::Done();
}

Status MemoryFileSystem::WriteAt(const FileDescriptor& file, std::int64_t offset, std::string_view bytes) {
  return Put(file, offset, bytes);
}

Status MemoryFileSystem::Append(const FileDescriptor& file, std::string_view bytes) { return Put(file, -1, bytes); }

// Cuts the file or lengthens it with zeros.
Status MemoryFileSystem::Truncate(const FileDescriptor& file, std::int64_t size) {
  if (auto failed = Injected(FileOp::Truncate, file.Path())) return *failed;
  const Opened* opened = Find(file);
  if (!opened || !Writes(opened->mode)) return Status::PosixError(FileOp::Truncate, file.Path(), EINVAL);
  opened->node->bytes.resize(static_cast<std::size_t>(size), '\0');
  return Status::Done();
}

Status MemoryFileSystem::SizeOf(const FileDescriptor& file, std::int64_t& size) {
  if (auto failed = Injected(FileOp::Size, file.Path())) return *failed;
  const Opened* opened = Find(file);
  if (!opened) return Status::PosixError(FileOp::Size, file.Path(), EBADF);
  size = opened->node ? static_cast<std::int64_t>(opened->node->bytes.size()) : 0;
  return Status::Done();
}

// Memory has nothing to flush, so only a planned failure or a closed handle makes a sync fail.
Status MemoryFileSystem::SyncData(const FileDescriptor& file) {
  if (auto failed = Injected(FileOp::Sync, file.Path())) return *failed;
  return Find(file) ? Status::Done() : Status::PosixError(FileOp::Sync, file.Path(), EBADF);
}

Status MemoryFileSystem::SyncDirectory(const FileDescriptor& directory) {
  if (auto failed = Injected(FileOp::SyncDirectory, directory.Path())) return *failed;
  return Find(directory) ? Status::Done() : Status::PosixError(FileOp::SyncDirectory, directory.Path(), EBADF);
}

// Never waits: another handle holding the lock on the same name gives EWOULDBLOCK at once. Names
// are compared as they were at Open, and locking again through the same handle succeeds.
Status MemoryFileSystem::LockExclusive(const FileDescriptor& file) {
  if (auto failed = Injected(FileOp::Lock, file.Path())) return *failed;
  Opened* opened = Find(file);
  if (!opened) return Status::PosixError(FileOp::Lock, file.Path(), EBADF);
  for (const auto& [handle, other] : open_)
    if (handle != file.Handle() && other.locked && other.path == opened->path)
      return Status::PosixError(FileOp::Lock, file.Path(), EWOULDBLOCK);
  opened->locked = true;
  return Status::Done();
}

// The mode is only recorded, and it follows the file through a rename because it lives in the
// node.
Status MemoryFileSystem::SetPermissions(const FileDescriptor& file, unsigned mode) {
  if (auto failed = Injected(FileOp::Permissions, file.Path())) return *failed;
  const Opened* opened = Find(file);
  if (!opened || !opened->node) return Status::PosixError(FileOp::Permissions, file.Path(), EBADF);
  opened->node->mode = mode;
  return Status::Done();
}

Status MemoryFileSystem::Map(const FileDescriptor& file, std::size_t size, const unsigned char*& bytes) {
  if (auto failed = Injected(FileOp::Map, file.Path())) return *failed;
  const Opened* opened = Find(file);
  if (!opened || !opened->node || size > opened->node->bytes.size())
    return Status::PosixError(FileOp::Map, file.Path(), EINVAL);
  // A copy: the program never changes a file while it holds it mapped.
  auto copy = std::make_unique<unsigned char[]>(size);
  std::memcpy(copy.get(), opened->node->bytes.data(), size);
  bytes = copy.get();
  // Moving the owner leaves the address unchanged, so the pointer handed out is also the key Unmap
  // erases by. The mapping outlives the file's handle.
  maps_[bytes] = std::move(copy);
  return Status::Done();
}

void MemoryFileSystem::Unmap(const unsigned char* bytes, std::size_t) { maps_.erase(bytes); }

// Moves files only and replaces an existing target file; handles open on the replaced file keep
// its old bytes.
Status MemoryFileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (auto failed = Injected(FileOp::Rename, from)) return *failed;
  const std::filesystem::path source = Normal(from), target = Normal(to);
  const auto found = files_.find(source);
  if (found == files_.end()) return Status::PosixError(FileOp::Rename, from, directories_.count(source) ? EISDIR : ENOENT);
  if (directories_.count(target)) return Status::PosixError(FileOp::Rename, to, EISDIR);
  if (!directories_.count(target.parent_path())) return Status::PosixError(FileOp::Rename, to, ENOENT);
  std::shared_ptr<Node> node = found->second;
  // The old name goes before the new one is set, so renaming a file to itself keeps it; the local
  // share keeps the node alive in between.
  files_.erase(found);
  files_[target] = std::move(node);
  return Status::Done();
}

Status MemoryFileSystem::RenameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  // Checked first, so an existing target, file or directory, leaves a planned rename failure
  // pending.
  if (Exists(to)) return Status::PosixError(FileOp::Rename, to, EEXIST);
  return Rename(from, to);
}

Status MemoryFileSystem::Remove(const std::filesystem::path& path) {
  if (auto failed = Injected(FileOp::Remove, path)) return *failed;
  const std::filesystem::path name = Normal(path);
  if (directories_.count(name)) return Status::PosixError(FileOp::Remove, path, EISDIR);
  return files_.erase(name) ? Status::Done() : Status::PosixError(FileOp::Remove, path, ENOENT);
}

// Success with a null node means a directory. The caller passes its own op, so that both planned
// and real failures carry it.
Status MemoryFileSystem::Stat(FileOp op, const std::filesystem::path& path, const Node*& node) {
  node = nullptr;
  if (auto failed = Injected(op, path)) return *failed;
  const std::filesystem::path name = Normal(path);
  if (directories_.count(name)) return Status::Done();
  const auto found = files_.find(name);
  if (found == files_.end()) return Status::PosixError(op, path, ENOENT);
  node = found->second.get();
  return Status::Done();
}

Status MemoryFileSystem::FileSizeOf(const std::filesystem::path& path, std::int64_t& size) {
  const Node* node = nullptr;
  if (Status found = Stat(FileOp::Size, path, node); !found) return found;
  size = node ? static_cast<std::int64_t>(node->bytes.size()) : 0;
  return Status::Done();
}

Status MemoryFileSystem::PermissionsOf(const std::filesystem::path& path, unsigned& mode) {
  const Node* node = nullptr;
  if (Status found = Stat(FileOp::Permissions, path, node); !found) return found;
  // Directories store no mode, so they report a fixed one.
  mode = node ? node->mode : 0755;
  return Status::Done();
}

// Any known directory counts as writable; a file's name gives ENOENT.
Status MemoryFileSystem::CheckWritable(const std::filesystem::path& directory) {
  if (auto failed = Injected(FileOp::Access, directory)) return *failed;
  return directories_.count(Normal(directory)) ? Status::Done()
                                                : Status::PosixError(FileOp::Access, directory, ENOENT);
}

Status MemoryFileSystem::MakeDirectory(const std::filesystem::path& directory) {
  if (auto failed = Injected(FileOp::MakeDirectory, directory)) return *failed;
  const std::filesystem::path name = Normal(directory);
  if (directories_.count(name) || files_.count(name)) return Status::PosixError(FileOp::MakeDirectory, directory, EEXIST);
  // Makes one level only, unlike AddDirectory, so the parent has to be there.
  if (!directories_.count(name.parent_path())) return Status::PosixError(FileOp::MakeDirectory, directory, ENOENT);
  directories_.insert(name);
  return Status::Done();
}

}  // namespace ct::test
