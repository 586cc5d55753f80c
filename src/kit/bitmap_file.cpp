#include "kit/bitmap_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "kit/bitmap_header.h"
#include "kit/bitmap_pixels.h"

namespace velmaro {
namespace {

bool fail(std::string& problem, const char* why) {
  problem = why;
  return false;
}

// A file read in place, unbuffered: the reader's own buffer is the only one.
// C's streams, not C++'s: the program stays small (the browser page loads
// it), as C++'s file streams bring the whole of the locale machinery.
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

// Why a file cannot be looked at, from the error of asking for its kind.
const char* whyUnreachable(std::error_code ec) {
  if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return "the file is missing";
  if (ec == std::errc::too_many_symbolic_link_levels) return "its name leads round a loop of symbolic links";
  if (ec == std::errc::permission_denied) return "permission to read the file is denied";
  return "the file cannot be read";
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
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status))
    return fail(problem, whyUnreachable(ec ? ec : std::make_error_code(std::errc::no_such_file_or_directory)));
  if (!std::filesystem::is_regular_file(status)) return fail(problem, "it is not a file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail(problem, whyUnreachable(ec));

  errno = 0;
  FileSource source(path, size);
  if (!source.opened()) return fail(problem, whyUnreachable(std::error_code(errno, std::generic_category())));
  return decodeBitmap(source, into, problem);
}

}  // namespace velmaro
