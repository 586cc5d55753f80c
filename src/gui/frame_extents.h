#pragma once
// Under X11 the window manager tells how much its frame adds round a window
// in the window's _NET_FRAME_EXTENTS property. Qt reads the property again
// only when the window is moved or resized, and a window manager may change
// it after the move that goes with a new frame (another theme), so Qt's
// frame can stay the old one. This watch reads the property itself whenever
// it changes and tells the window the frame's share of its outer size.

#include <QAbstractNativeEventFilter>
#include <QSize>
#include <cstdint>
#include <functional>

class QWidget;

namespace velmaro {

class FrameExtentsWatch final : public QAbstractNativeEventFilter {
 public:
  using Changed = std::function<void(QSize frame)>;

  // Watches `window` for as long as the watch lives; does nothing where Qt
  // does not run on X11.
  FrameExtentsWatch(QWidget& window, Changed changed);
  ~FrameExtentsWatch() override;
  FrameExtentsWatch(const FrameExtentsWatch&) = delete;
  FrameExtentsWatch& operator=(const FrameExtentsWatch&) = delete;

  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

 private:
  QWidget& window_;
  Changed changed_;
  bool watching_ = false;         // Qt runs on X11
  unsigned int atomRequest_ = 0;  // the asked-for number of _NET_FRAME_EXTENTS, until it is read
  std::uint32_t atom_ = 0;        // _NET_FRAME_EXTENTS
};

}  // namespace velmaro
