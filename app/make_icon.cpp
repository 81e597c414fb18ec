// make_icon SVG ICO: draws the program's scalable icon at the sizes Windows
// asks for and writes them as one .ico file (PNG images inside), for the
// resource MAINICON.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>
#include <array>
#include <cstdio>

namespace {

// Puts the low byte first whatever the host's byte order, as the ICO format wants: 256 goes out as
// the bytes 00 01.
void Append16(QByteArray& bytes, quint16 value) {
  const quint16 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void Append32(QByteArray& bytes, quint32 value) {
  const quint32 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_icon SVG ICO\n");
    return 2;
  }
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "make_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  constexpr std::array<int, 5> kSizes = {16, 24, 32, 48, 256};
  QList<QByteArray> images;
  for (const int size : kSizes) {
    // A new QImage holds uninitialized pixels, so it is filled with transparency before the
    // drawing, which may not cover the whole square.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    // Painting ends before the image is encoded, so the PNG holds the finished drawing.
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    images << png;
  }
  QByteArray ico;
  Append16(ico, 0);  // reserved
  Append16(ico, 1);  // an icon
  Append16(ico, static_cast<quint16>(images.size()));
  // The first image starts after the 6-byte header and one 16-byte entry per image: with five
  // sizes, 6 + 16 * 5 = 86.
  quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
  for (std::size_t i = 0; i < kSizes.size(); ++i) {
    const int size = kSizes[i];
    const QByteArray& png = images[static_cast<qsizetype>(i)];
    ico.append(static_cast<char>(size >= 256 ? 0 : size));  // 0 means 256
    ico.append(static_cast<char>(size >= 256 ? 0 : size));
    ico.append('\0');   // no palette
    ico.append('\0');   // reserved
    Append16(ico, 1);   // colour planes
    Append16(ico, 32);  // bits per pixel
    Append32(ico, static_cast<quint32>(png.size()));
    Append32(ico, offset);
    // The images lie back to back, so the next one starts where this one ends: after a first PNG
    // of 500 bytes, at 586.
    offset += static_cast<quint32>(png.size());
  }
  // The images must follow in the order of their entries, or the offsets above would point at the
  // wrong ones.
  for (const QByteArray& png : images) ico.append(png);
  QFile out(QString::fromLocal8Bit(argv[2]));
  // A short write counts as a failure too, not only a file that does not open.
  if (!out.open(QIODevice::WriteOnly) || out.write(ico) != ico.size()) {
    std::fprintf(stderr, "make_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
