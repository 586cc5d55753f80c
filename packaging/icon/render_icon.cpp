// Makes the icon's square PNG files, one for each size: the scalable SVG
// picture is rendered at every size asked for, so those pixel icons show the
// same picture as the scalable one; a pixel picture (XPM) drawn for one size
// is written as it is, and only at that size.
// Usage: render_icon PICTURE OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/velmaro-SIZE.png for every SIZE.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

namespace {

QImage rendered(QSvgRenderer& picture, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  picture.render(&painter);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_icon PICTURE OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  const QString file = QString::fromLocal8Bit(argv[1]);
  const bool scalable = file.endsWith(".svg");
  QSvgRenderer svg;
  QImage pixels;
  if (scalable ? !svg.load(file) : !pixels.load(file)) {
    std::fprintf(stderr, "render_icon: %s is not a picture it can read\n", argv[1]);
    return 1;
  }
  const QString folder = QString::fromLocal8Bit(argv[2]);
  for (int i = 3; i < argc; ++i) {
    const int side = QString::fromLatin1(argv[i]).toInt();
    if (side <= 0 || side > 1024) {
      std::fprintf(stderr, "render_icon: %s is not a size\n", argv[i]);
      return 2;
    }
    if (!scalable && pixels.size() != QSize(side, side)) {
      std::fprintf(stderr, "render_icon: %s is drawn for %d x %d, not for %d\n", argv[1], pixels.width(),
                   pixels.height(), side);
      return 1;
    }
    const QString out = QString("%1/velmaro-%2.png").arg(folder).arg(side);
    if (!(scalable ? rendered(svg, side) : pixels).save(out, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
