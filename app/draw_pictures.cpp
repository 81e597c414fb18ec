// undracalc-draw-pictures SVG_DIR PICTURES_TXT OUT_DIR: draws the window's
// scalable pictures on the build machine, with Qt's own SVG renderer, into
// the stored pictures the window shows (app/window_pictures.h), and writes
// OUT_DIR/pictures.qrc naming them:
//   - each "NAME SIZE" of PICTURES_TXT at SIZE pixels and at twice SIZE, for
//     screens of ratio 2;
//   - the program icon undracalc.svg at each size the window system is given.
// Each drawing is OUT_DIR/NAME/WxH, resource :/pictures/NAME/WxH: its
// pixels as they lie in a premultiplied 32-bit ARGB QImage, rows top first.
// Read at start, the scalable pictures cost the window a quarter of its
// start-up (Qt parses each when it is named and again each time it draws
// it), and a PNG file brings in every image format plugin; these are drawn
// the same way, at the same sizes, as Qt drew them from the scalable files.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <array>
#include <cstdio>

namespace {

constexpr char kProgramIcon[] = "undracalc";
constexpr std::array<int, 4> kProgramIconSizes = {16, 32, 64, 128};

// As Qt's SVG icon engine draws a picture for a pixmap of size × size: the
// picture's own proportions within that square, on a transparent ground.
QImage Draw(const QString& svg, int size) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) return {};
  QSize actual = renderer.defaultSize();
  actual.scale(size, size, Qt::KeepAspectRatio);
  QImage image(actual, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

class Drawer {
 public:
  Drawer(QString svgDir, QString outDir) : svgDir_(std::move(svgDir)), outDir_(std::move(outDir)) {}

  // NAME drawn at SIZE pixels, listed in the resources.
  bool Write(const QString& name, int size) {
    const QImage image = Draw(svgDir_ + QLatin1Char('/') + name + QStringLiteral(".svg"), size);
    const QString file = name + QStringLiteral("/%1x%2").arg(image.width()).arg(image.height());
    QFile out(outDir_ + QLatin1Char('/') + file);
    const bool written =
        !image.isNull() && QDir(outDir_).mkpath(name) && out.open(QIODevice::WriteOnly) &&
        out.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()) ==
            image.sizeInBytes();
    if (!written) {
      std::fprintf(stderr, "undracalc-draw-pictures: cannot draw %s at %d pixels\n",
                   qPrintable(name), size);
      return false;
    }
    files_ << file;
    return true;
  }

  bool WriteResources() const {
    QFile qrc(outDir_ + QStringLiteral("/pictures.qrc"));
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/pictures\">\n";
    for (const QString& file : files_) out << "    <file>" << file << "</file>\n";
    out << "  </qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
  }

 private:
  QString svgDir_;
  QString outDir_;
  QStringList files_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: undracalc-draw-pictures SVG_DIR PICTURES_TXT OUT_DIR\n");
    return 2;
  }
  // Pictures with letters in them need the font database, hence an
  // application; no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  Drawer drawer(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[3]));

  QFile list(QString::fromLocal8Bit(argv[2]));
  if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
    std::fprintf(stderr, "undracalc-draw-pictures: cannot read %s\n", argv[2]);
    return 1;
  }
  bool drawn = true;
  QTextStream lines(&list);
  for (QString line = lines.readLine(); !line.isNull(); line = lines.readLine()) {
    const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.isEmpty()) continue;
    bool number = false;
    const int size = fields.size() == 2 ? fields[1].toInt(&number) : 0;
    if (!number || size <= 0) {
      std::fprintf(stderr, "undracalc-draw-pictures: not \"NAME SIZE\": %s\n", qPrintable(line));
      return 1;
    }
    drawn = drawer.Write(fields[0], size) && drawer.Write(fields[0], 2 * size) && drawn;
  }
  for (const int size : kProgramIconSizes) {
    drawn = drawer.Write(QString::fromLatin1(kProgramIcon), size) && drawn;
  }
  if (!drawn || !drawer.WriteResources()) return 1;
  return 0;
}
