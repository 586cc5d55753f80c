#include "web/fetched_pictures.h"

#include <algorithm>

#include "kit/problem.h"

namespace velmaro {
namespace {

// 10000 as "10 seconds", 1000 as "1 second", 250 as "0.25 seconds".
std::string seconds(int milliseconds) {
  std::string text = std::to_string(milliseconds / 1000);
  if (int rest = milliseconds % 1000; rest != 0) {
    std::string fraction = std::to_string(1000 + rest).substr(1);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += "." + fraction;
  }
  return text + (milliseconds == 1000 ? " second" : " seconds");
}

}  // namespace

FetchedPictures::FetchedPictures(std::vector<std::string> files) { setFiles(std::move(files)); }

void FetchedPictures::setFiles(std::vector<std::string> files) {
  files_ = std::move(files);
  pictures_.assign(files_.size(), Fetched{});
}

std::uint8_t* FetchedPictures::room(int index, std::size_t size) {
  if (index < 0 || index >= static_cast<int>(pictures_.size())) return nullptr;
  Fetched& picture = pictures_[index];
  picture.refusal = Refusal::none;
  picture.bytes.assign(size, 0);
  return picture.bytes.data();
}

void FetchedPictures::refuse(int index, Refusal why, int timeLimitMs) {
  if (index < 0 || index >= static_cast<int>(pictures_.size())) return;
  Fetched& picture = pictures_[index];
  picture.refusal = why == Refusal::none ? Refusal::missing : why;
  picture.timeLimitMs = timeLimitMs;
  picture.bytes = {};
}

bool FetchedPictures::load(TBitmap& into, const std::string& file, std::string& problem) {
  into = TBitmap{};
  into.name = file;
  const auto at = std::find(files_.begin(), files_.end(), file);
  if (at == files_.end()) return fail(problem, "the file is missing");
  const Fetched& picture = pictures_[static_cast<std::size_t>(at - files_.begin())];
  switch (picture.refusal) {
    case Refusal::none: return decodeBmp(picture.bytes, into, problem);
    case Refusal::missing: return fail(problem, "the file is missing");
    case Refusal::late: return fail(problem, "it did not arrive within " + seconds(picture.timeLimitMs));
    case Refusal::tooLarge:
      return fail(problem, "the file is too large: it has more than " + std::to_string(kMaxPictureBytes) + " bytes");
    case Refusal::unreachable: return fail(problem, "the page could not fetch it");
    case Refusal::damaged: return fail(problem, "the file cannot be read");
  }
  return fail(problem, "the file is missing");
}

}  // namespace velmaro
