#pragma once
// Where a bitmap's bytes come from, and a reader that takes them in order
// through a buffer of fixed size. The bitmap reader asks a source only for
// the bytes its headers call for, so a file is never read whole.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace velmaro {

class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual std::uint64_t size() const = 0;
  // Copies the bytes from offset `at` on into `out`, as many as the source
  // holds up to out.size(), and returns how many it copied.
  virtual std::size_t read(std::uint64_t at, std::span<std::uint8_t> out) = 0;
};

class MemorySource final : public ByteSource {
 public:
  explicit MemorySource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::uint64_t size() const override { return bytes_.size(); }
  std::size_t read(std::uint64_t at, std::span<std::uint8_t> out) override {
    if (at >= bytes_.size()) return 0;
    const std::size_t n = std::min<std::uint64_t>(out.size(), bytes_.size() - at);
    std::memcpy(out.data(), bytes_.data() + at, n);
    return n;
  }

 private:
  std::span<const std::uint8_t> bytes_;
};

// `length` bytes of a source from `from` on, one at a time.
class ByteStream {
 public:
  ByteStream(ByteSource& source, std::uint64_t from, std::uint64_t length)
      : source_(source), next_(from), left_(length) {}

  // False once the stream's bytes are used up or the source ends early.
  bool next(std::uint8_t& byte) {
    if (at_ == end_ && !refill()) return false;
    byte = buffer_[at_++];
    ++taken_;
    return true;
  }

  // How many bytes the stream has given so far.
  std::uint64_t taken() const { return taken_; }

  bool skip(std::size_t count) {
    std::uint8_t ignored;
    for (std::size_t i = 0; i < count; ++i)
      if (!next(ignored)) return false;
    return true;
  }

 private:
  bool refill() {
    const std::size_t want = std::min<std::uint64_t>(buffer_.size(), left_);
    if (want == 0) return false;
    end_ = source_.read(next_, std::span(buffer_.data(), want));
    at_ = 0;
    next_ += end_;
    left_ -= end_;
    if (end_ < want) left_ = 0;  // the source ended before the stream
    return end_ > 0;
  }

  ByteSource& source_;
  std::uint64_t next_;
  std::uint64_t left_;
  std::array<std::uint8_t, 16384> buffer_{};
  std::size_t at_ = 0, end_ = 0;
  std::uint64_t taken_ = 0;
};

}  // namespace velmaro
