// File systems mounted for a test while the object lives: a small one of a chosen kind, to fill
// and see what writes do on a full disk, or a file bound over another's name, as a container keeps
// a file of its host. Mounting needs the superuser and a machine that allows it: where either is
// missing no mount is made, and the object says why. The mounts are the test process's own where
// the system lets it have a mount table of its own, so that they go with it even when it dies.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

enum class FileSystemKind { Ext2, Ext4, SizedTmpfs };

// The kind's name, for messages.
const char *NameOf(FileSystemKind kind);

class Mount {
 public:
  // A new file system of the kind and about the size in bytes, mounted on the empty folder; its
  // image, where the kind needs one, lies beside the folder. The ext file systems have blocks of
  // 1 KB.
  Mount(FileSystemKind kind, std::size_t bytes, const std::filesystem::path &folder);
  // The file bound over the other file's name.
  Mount(const std::filesystem::path &file, const std::filesystem::path &over);
  ~Mount();
  Mount(const Mount &) = delete;
  Mount &operator=(const Mount &) = delete;

  // Why the mount could not be made; empty when it was.
  const std::string &Failure() const { return failure; }

 private:
  std::filesystem::path point;
  std::string failure;
};

// Writes the file until the file system it lies on takes no byte more.
void FillFileSystem(const std::filesystem::path &file);
