// System services: the Windows directory, module names, user and computer
// names, local time, files with exclusive open, programs, libraries, the
// read-only registry, profile values and shareable memory.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plat/export.h"
#include "plat/types.h"

namespace plat {

// --- Settings that fix the environment (tests set them) -------------------
//   PLOV_WINDIR        the Windows directory (else ~/.plov/windows)
//   PLOV_USER_NAME     the user name (else the login name)
//   PLOV_COMPUTER_NAME the computer name (else the host name)
//   PLOV_LOCAL_TIME    "YYYY-MM-DD hh:mm:ss" (else the clock)
// Values set with SetSetting win over the environment, for the process.
PLAT_API void SetSetting(const std::string& name, const std::string& value);
PLAT_API void ClearSetting(const std::string& name);
PLAT_API std::optional<std::string> GetSetting(const std::string& name);

// The Windows directory, without a trailing separator; created if missing.
// Empty when it cannot be found or created.
PLAT_API std::u16string GetWindowsDirectory();

// --- Modules -----------------------------------------------------------------
// The instance of the module that holds the given address.
PLAT_API Instance ModuleOf(const void* address);
// The instance of the program itself.
PLAT_API Instance ProgramInstance();
// Full path of the module's file; the program's for a null instance.
PLAT_API std::u16string GetModuleFileName(Instance instance);

// --- User, computer, time -------------------------------------------------------
// False when there is no name (the setting is empty, or none can be found).
PLAT_API bool GetUserName(std::u16string& name);
PLAT_API bool GetComputerName(std::u16string& name);

struct LocalTime {
  int year = 0, month = 0, day = 0;  // month 1..12
  int hour = 0, minute = 0, second = 0;
  int dayOfWeek = 0;  // 0 = Sunday
  int milliseconds = 0;
};
PLAT_API LocalTime GetLocalTime();

// --- Files -------------------------------------------------------------------
enum class FileAccess { Read, Write, ReadWrite };
enum class FileShare { Shared, Exclusive };  // Exclusive: no sharing
enum class FileCreate {
  OpenExisting,  // fail when missing
  CreateAlways,  // create or truncate
  CreateNew,     // fail when it exists
  OpenAlways,    // open, or create when missing
  CreateFresh    // remove what is at the path (a link itself, never its
                 // target), then create exclusively, refusing a link;
                 // readable and writable by the owner only
};

// Why an open failed: nothing at the path, held by another open (an
// exclusive one), not permitted (rights, a read-only file system), or else.
enum class FileFailure { None, NotFound, InUse, Denied, Other };

// A file handle. An exclusive open holds an exclusive flock taken without
// waiting: a second exclusive open, from this or any process, fails at once.
// Once locked, the file is still the one at the path (links followed): a
// file renamed away or replaced before the lock is let go and the path
// opened again.
class PLAT_API File {
 public:
  File() = default;
  ~File();
  File(File&& other) noexcept;
  File& operator=(File&& other) noexcept;
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  static File open(std::u16string_view path, FileAccess access, FileShare share, FileCreate create);
  // An exclusive open that waits up to waitMs while another open holds the file.
  static File openWaiting(std::u16string_view path, FileAccess access, FileCreate create, int waitMs);
  bool isOpen() const { return fd_ >= 0; }
  // Why the open that made this handle failed; None for an open file.
  FileFailure failure() const { return failure_; }
  explicit operator bool() const { return isOpen(); }
  // Bytes read (0 at the end), or -1 on error.
  long read(void* buffer, long bytes);
  // True when every byte was written.
  bool write(const void* buffer, long bytes);
  bool seek(std::int64_t offset);  // from the start
  std::int64_t tell() const;
  std::int64_t size() const;  // -1 on error
  bool truncate(std::int64_t length);
  bool flush();  // to the disk
  void close();
  // True when path, links followed, names this open file.
  bool isAt(std::u16string_view path) const;
  // Gives this file the rights and group of the file at path (links
  // followed), and its owner too when run by root; group rights are dropped
  // when the group cannot be kept. Without a file at path, the rights of a
  // newly created file.
  bool takeAccessOf(std::u16string_view path);
  // Sets the rights (rwx bits and the special ones) exactly, whatever the umask.
  bool setRights(unsigned mode);

 private:
  friend class NewFile;
  int fd_ = -1;
  FileFailure failure_ = FileFailure::None;
};

// A file made to take the place of `target` whole. It is written without a
// name in the target's folder (where the file system cannot, under a unique
// hidden name of its own, locked while it is written) and gets the target's
// name only in its last step, so that a failure or a kill before then leaves
// nothing behind: an unnamed file goes with its process, and a hidden one
// whose writer died is removed by the next NewFile for the same target. An
// unnamed file takes a free target name in one step; one that replaces a
// file has a hidden name, locked, for that last step only.
// Dropped without being put in place, it is removed.
class PLAT_API NewFile {
 public:
  // mode: the rights, less the umask. The path is the system's bytes.
  NewFile(const std::string& target, unsigned mode);
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  bool isOpen() const { return file_.isOpen(); }
  File& file() { return file_; }
  // Puts the file at the target in one step, replacing what is there; with
  // swap the two are exchanged and the old one removed (SwapFileInPlace).
  bool putInPlace(bool swap = false);
  // Gives it the target's name only when nothing has that name.
  bool putInPlaceNew();

 private:
  bool name();  // gives the unnamed file its hidden name
  void drop();
  std::string target_;
  std::string hidden_;  // its hidden name; empty while it has none
  File file_;
};

// False makes NewFile take the way of a file system without unnamed files;
// tests turn it off.
extern PLAT_API bool useUnnamedFiles;

// Called by an exclusive open between opening the file and locking it;
// tests widen that gap to race other processes.
extern PLAT_API void (*beforeFileLock)();

PLAT_API bool FileExists(std::u16string_view path);
// Adds the owner's write right where it is missing, nothing else; links followed.
PLAT_API bool SetFileAttributesNormal(std::u16string_view path);
// True for an existing file that nobody may write (the read-only attribute)
// or that this user may not.
PLAT_API bool IsFileReadOnly(std::u16string_view path);
// The path with every link resolved; the path as given when it names nothing.
PLAT_API std::u16string ResolveLinks(std::u16string_view path);
PLAT_API bool DeleteFile(std::u16string_view path);
// Replaces the target atomically: at every instant it is the old or the new file.
PLAT_API bool MoveFileReplace(std::u16string_view from, std::u16string_view to);
// The same by swapping the two and removing the old one, for a file made
// again from its sources (a print job, a record of the moment): the file
// system then does not start writing the new one out at once, as it does
// for a file renamed over another. A folder at `to` is left as it is. The
// paths are the system's bytes, as a command line gives them.
PLAT_API bool SwapFileInPlace(const std::string& from, const std::string& to);
// A link at `to` is followed: its target gets the copy, the link stays.
PLAT_API bool CopyFile(std::u16string_view from, std::u16string_view to, bool failIfExists);

// --- Programs and libraries -------------------------------------------------
// Starts a program from an argument vector (argv[0] is the program's path),
// never through a shell. Returns the process id, or -1.
PLAT_API int StartProgram(const std::vector<std::string>& argv);
// Waits for a started program; its exit status, or -1.
PLAT_API int WaitProgram(int pid);

using Library = void*;
PLAT_API Library LoadLibrary(std::u16string_view path);
PLAT_API void* GetProcAddress(Library library, const char* name);
PLAT_API void FreeLibrary(Library library);

// Owns a loaded library: frees it when it goes, whichever way its owner
// leaves.
class PLAT_API LibraryHandle {
 public:
  LibraryHandle() = default;
  explicit LibraryHandle(Library library) : library_(library) {}
  ~LibraryHandle() { reset(); }
  LibraryHandle(LibraryHandle&& other) noexcept : library_(other.library_) { other.library_ = nullptr; }
  LibraryHandle& operator=(LibraryHandle&& other) noexcept;
  LibraryHandle(const LibraryHandle&) = delete;
  LibraryHandle& operator=(const LibraryHandle&) = delete;

  Library get() const { return library_; }
  explicit operator bool() const { return library_ != nullptr; }
  void reset();

 private:
  Library library_ = nullptr;
};

// --- Registry (read-only) -----------------------------------------------------
// Kept as a REGEDIT4 text file "registry.reg" in the Windows directory:
//   REGEDIT4
//   [HKEY_LOCAL_MACHINE\Software\Vendor\Key]
//   @="default value"
//   "Name"="text"
//   "Count"=dword:0000002a
// Key and value names compare without regard to case. valueName "" is the
// key's default value.
PLAT_API std::optional<std::u16string> ReadRegistryString(std::u16string_view keyPath, std::u16string_view valueName);

// --- Profile (WIN.INI in the Windows directory) ------------------------------
PLAT_API int GetProfileInt(std::u16string_view section, std::u16string_view key, int defaultValue);

// --- Shareable memory ---------------------------------------------------------
// Zero-filled; null on failure.
PLAT_API void* GlobalAllocZeroed(std::size_t bytes);
PLAT_API void GlobalFree(void* block);

}  // namespace plat
