#pragma once
// The four pictures the window reads when it is created, by bare file name
// from the folder the game runs in, in the order it reads them.

#include <array>
#include <string_view>

namespace velmaro {

inline constexpr std::string_view kBoardPicture = "tic2.bmp";
inline constexpr std::string_view kCrossPicture = "tic3.bmp";
inline constexpr std::string_view kNoughtPicture = "tic4.bmp";
inline constexpr std::string_view kEmptyPicture = "tic5.bmp";
inline constexpr std::array<std::string_view, 4> kPictureFiles{kBoardPicture, kCrossPicture, kNoughtPicture,
                                                               kEmptyPicture};

}  // namespace velmaro
