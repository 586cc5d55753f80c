#pragma once
// The form host of the desktop windows, which read their pictures from the
// files of their names.

#include <string>

#include "kit/bitmap_file.h"
#include "kit/form_host.h"

namespace velmaro {

class DesktopFormHost : public FormHost {
 public:
  using FormHost::FormHost;

 protected:
  bool readPicture(TBitmap& into, const std::string& file, std::string& problem) override {
    return readBmpFile(file, into, problem);
  }
};

}  // namespace velmaro
