#include "kit/bitmap_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "kit/bitmap_header.h"
#include "kit/bitmap_pixels.h"
#include "kit/problem.h"

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX  // the C++ library's own headers may have said so already
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace velmaro {
namespace {

// A file read in place, unbuffered: the reader's own buffer is the only one.
// C's streams and the system's stat, not C++'s file streams and file system
// library: the program stays small (the browser page loads it), as those
// bring the whole of the locale machinery, which the Windows game would hold
// in its memory from the first picture on.
class FileSource final : public ByteSource {
 public:
  FileSource(const std::string& path, std::uint64_t size) : file_(std::fopen(path.c_str(), "rb")), size_(size) {
    if (file_) std::setvbuf(file_, nullptr, _IONBF, 0);
  }
  ~FileSource() override {
    if (file_) std::fclose(file_);
  }
  FileSource(const FileSource&) = delete;
  FileSource& operator=(const FileSource&) = delete;

  bool opened() const { return file_ != nullptr; }
  bool failed() const { return std::ferror(file_) != 0; }
  std::uint64_t size() const override { return size_; }
  std::size_t read(std::uint64_t at, std::span<std::uint8_t> out) override {
    if (!seek(at)) return 0;
    return std::fread(out.data(), 1, out.size(), file_);
  }

 private:
  bool seek(std::uint64_t at) {
#ifdef _WIN32
    return _fseeki64(file_, static_cast<long long>(at), SEEK_SET) == 0;
#else
    return fseeko(file_, static_cast<off_t>(at), SEEK_SET) == 0;
#endif
  }

  std::FILE* file_;
  std::uint64_t size_;
};

#ifdef _WIN32
// Windows, as Wine shows it, calls a pipe, a device and a loop of symbolic
// links missing when asked for their kind; the system's own answers tell
// them apart from a name that is not there.
const char* whyNotFound(const std::string& path) {
  if (GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return "the file is missing";
    if (error == ERROR_CANT_RESOLVE_FILENAME) return "its name leads round a loop of symbolic links";
  }
  // Opened for no access at all, only to ask what it is.
  const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? "the file is missing"
                                                                          : "the file cannot be read";
  }
  const DWORD type = GetFileType(file);
  CloseHandle(file);
  if (type == FILE_TYPE_PIPE) return "it is a pipe, not a file";
  if (type == FILE_TYPE_CHAR) return "it is a device, not a file";
  return "the file cannot be read";
}
#else
const char* whyNotFound(const std::string&) { return "the file is missing"; }
#endif

// What the system says of a file, its links followed.
#ifdef _WIN32
using FileStatus = struct _stat64;
int statusOf(const std::string& path, FileStatus& status) { return _stat64(path.c_str(), &status); }
#else
using FileStatus = struct stat;
int statusOf(const std::string& path, FileStatus& status) { return stat(path.c_str(), &status); }
#endif

// Why a file cannot be looked at, from the error (errno) of asking for its kind.
const char* whyUnreachable(const std::string& path, int error) {
  if (error == ENOENT || error == ENOTDIR) return whyNotFound(path);
  if (error == ELOOP) return "its name leads round a loop of symbolic links";
  if (error == EACCES) return "permission to read the file is denied";
  return "the file cannot be read";
}

// Why a name that is there, but not a regular file, is no picture.
const char* whyNotAFile(unsigned mode) {
  if (S_ISFIFO(mode)) return "it is a pipe, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
#ifdef S_ISSOCK
  if (S_ISSOCK(mode)) return "it is a socket, not a file";
#endif
  return "it is not a file";
}

}  // namespace

bool decodeBitmap(ByteSource& source, TBitmap& into, std::string& problem, std::size_t maxPixels) {
  std::string name = std::move(into.name);
  into = TBitmap{};
  into.name = std::move(name);
  BitmapHeader header;
  if (!readBitmapHeader(source, maxPixels, header, problem)) return false;

  const std::uint32_t background = header.palette.empty() ? 0xff000000u : header.palette[0];
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height),
                                    background);
  ByteStream in(source, header.dataOffset, header.dataBytes);
  const bool read = header.coding == PixelCoding::plain ? readPlainRows(in, header, pixels.data(), problem)
                                                        : readRunLengthRows(in, header, pixels.data(), problem);
  if (!read) return false;
  into.width = header.width;
  into.height = header.height;
  into.pixels = std::move(pixels);
  return true;
}

bool decodeBmp(std::span<const std::uint8_t> bytes, TBitmap& into, std::string& problem, std::size_t maxPixels) {
  MemorySource source(bytes);
  return decodeBitmap(source, into, problem, maxPixels);
}

bool readBmpFile(const std::string& path, TBitmap& into, std::string& problem) {
  into = TBitmap{};
  into.name = path;
  FileStatus status{};
  if (statusOf(path, status) != 0) return fail(problem, whyUnreachable(path, errno));
  if (!S_ISREG(status.st_mode)) return fail(problem, whyNotAFile(status.st_mode));
  const auto size = static_cast<std::uint64_t>(status.st_size);

  errno = 0;
  FileSource source(path, size);
  if (!source.opened()) return fail(problem, whyUnreachable(path, errno));
  if (size == 0) {
    // Some files of the system (Linux's /proc) give their size as 0: one
    // byte read tells an empty file from them.
    std::uint8_t byte;
    if (source.read(0, std::span(&byte, 1)) == 1)
      return fail(problem, "the file gives its size as 0, yet it is not empty");
    if (source.failed()) return fail(problem, "the file cannot be read");
  }
  return decodeBitmap(source, into, problem);
}

}  // namespace velmaro
