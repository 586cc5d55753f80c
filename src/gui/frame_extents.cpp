#include "gui/frame_extents.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>

namespace velmaro {
namespace {

xcb_connection_t* x11Connection() {
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

FrameExtentsWatch::FrameExtentsWatch(QWidget& window, Changed changed) : window_(window), changed_(std::move(changed)) {
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  // The atom's number is asked for now and its answer read with the first
  // event, so that start-up does not wait for the X server.
  static const char kName[] = "_NET_FRAME_EXTENTS";
  atomRequest_ = xcb_intern_atom(connection, 0, sizeof kName - 1, kName).sequence;
  watching_ = true;
  QCoreApplication::instance()->installNativeEventFilter(this);
}

FrameExtentsWatch::~FrameExtentsWatch() {
  if (watching_) QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
  if (eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
  xcb_connection_t* connection = x11Connection();
  if (atomRequest_ != 0) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, {atomRequest_}, nullptr);
    atomRequest_ = 0;
    if (reply) atom_ = reply->atom;
    std::free(reply);
  }
  const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
  const QWindow* handle = window_.windowHandle();
  if (atom_ == 0 || notify->atom != atom_ || handle == nullptr || notify->window != handle->winId()) return false;

  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, notify->window, atom_, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  if (!reply) return false;
  if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
    std::uint32_t ltrb[4];  // left, right, top, bottom
    std::memcpy(ltrb, xcb_get_property_value(reply), sizeof ltrb);
    changed_(QSize(static_cast<int>(ltrb[0] + ltrb[1]), static_cast<int>(ltrb[2] + ltrb[3])));
  }
  std::free(reply);
  return false;  // Qt sees the event as well
}

}  // namespace velmaro
