#include "gui/startup_probe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace velmaro {

bool StartupProbe::requested() { return qEnvironmentVariable("VELMARO_EXIT_AFTER_FIRST_PAINT") == "1"; }

GameWindow::ErrorBox StartupProbe::errorBox() {
  return [this](QWidget*, const QString& message) {
    errorShown_ = true;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
  };
}

void StartupProbe::quitAfterFirstPaint(QWidget& window) { window.installEventFilter(this); }

bool StartupProbe::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Paint) {
    watched->removeEventFilter(this);
    // Queued, so that this paint finishes first.
    QMetaObject::invokeMethod(
        this,
        [this] {
          std::fputs("first frame\n", stdout);
          std::fflush(stdout);
          QCoreApplication::exit(errorShown_ ? 1 : 0);
        },
        Qt::QueuedConnection);
  }
  return false;
}

}  // namespace velmaro
