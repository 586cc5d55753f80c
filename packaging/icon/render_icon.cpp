// Renders the icon's SVG picture as square PNG files, one for each size, so
// the pixel icons always show the same picture as the scalable one.
// Usage: render_icon PICTURE.svg OUTPUT_FOLDER SIZE...
// writes OUTPUT_FOLDER/velmaro-SIZE.png for every SIZE.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: render_icon PICTURE.svg OUTPUT_FOLDER SIZE...\n");
    return 2;
  }
  QSvgRenderer picture(QString::fromLocal8Bit(argv[1]));
  if (!picture.isValid()) {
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
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
      QPainter painter(&image);
      painter.setRenderHint(QPainter::Antialiasing);
      picture.render(&painter);
    }
    const QString file = QString("%1/velmaro-%2.png").arg(folder).arg(side);
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
