#include "app/window_pictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

// The pictures live in a static library; their resource table is linked in
// by name.
static void LoadPictures() { Q_INIT_RESOURCE(pictures); }

namespace {

constexpr char kPictureProperty[] = "picture";

// Keys and menu items draw their pictures at every repaint: those drawings,
// 48 × 48 at most (24 at ratio 2), are kept once read. Larger ones are the
// program icon's, which a window hands to the window system once: kept, its
// 64 and 128 pixel drawings would hold 80 kB for the program's whole life.
constexpr int kLargestKeptDrawing = 48;

// One drawing of a picture: its size and, once it has been drawn, its
// pixels if they are kept.
struct Drawing {
  QSize size;
  QString resource;
  QPixmap pixmap;
};

// The pixels of a drawing, as the build stored them.
QPixmap Read(const Drawing& drawing) {
  const QByteArray pixels = QResource(drawing.resource).uncompressedData();
  QImage image(drawing.size, QImage::Format_ARGB32_Premultiplied);
  if (pixels.size() != image.sizeInBytes()) return {};
  std::memcpy(image.bits(), pixels.constData(), pixels.size());
  return QPixmap::fromImage(std::move(image));
}

// The drawings of a picture, smallest first, each with its size, none read
// yet.
std::vector<Drawing> DrawingsOf(const QString& name) {
  std::vector<Drawing> drawings;
  const QString folder = QStringLiteral(":/pictures/") + name;
  for (const QString& file : QDir(folder).entryList(QDir::Files)) {
    const QStringList sides = file.split(QLatin1Char('x'));
    if (sides.size() != 2) continue;
    drawings.push_back(
        {QSize(sides[0].toInt(), sides[1].toInt()), folder + QLatin1Char('/') + file, {}});
  }
  std::sort(drawings.begin(), drawings.end(),
            [](const Drawing& a, const Drawing& b) { return a.size.width() < b.size.width(); });
  return drawings;
}

// As Qt's own engine for pictures of several sizes picks and draws them, but
// looking a picture up only when it is first asked about, and reading a size
// only when it is first drawn: at start that is the visible keys' pictures
// at the screen's ratio, and nothing else.
class StoredPictureEngine : public QIconEngine {
 public:
  explicit StoredPictureEngine(QString name) : name_(std::move(name)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    Drawing* drawing = Best(size);
    if (drawing == nullptr) return {};
    QPixmap shown = drawing->pixmap;
    if (shown.isNull()) {
      shown = Read(*drawing);
      if (drawing->size.width() <= kLargestKeptDrawing &&
          drawing->size.height() <= kLargestKeptDrawing) {
        drawing->pixmap = shown;
      }
    }
    if (shown.width() > size.width() || shown.height() > size.height()) {
      shown = shown.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (mode != QIcon::Normal) {
      // Greyed when disabled, as the style makes it from the picture.
      QStyleOption option;
      option.palette = QGuiApplication::palette();
      shown = QApplication::style()->generatedIconPixmap(mode, shown, &option);
    }
    return shown;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const Drawing* drawing = Best(size);
    if (drawing == nullptr) return {};
    QSize actual = drawing->size;
    if (actual.width() > size.width() || actual.height() > size.height()) {
      actual.scale(size, Qt::KeepAspectRatio);
    }
    return actual;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal ratio = painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    QList<QSize> sizes;
    if (mode != QIcon::Normal || state != QIcon::Off) return sizes;
    for (const Drawing& drawing : Drawings()) sizes << drawing.size;
    return sizes;
  }

  bool isNull() override { return Drawings().empty(); }
  QString key() const override { return QStringLiteral("StoredPicture"); }
  QIconEngine* clone() const override { return new StoredPictureEngine(*this); }

 private:
  // The largest drawing that fits into the size, else the smallest one: on
  // a screen of ratio 2 the one drawn at twice the size.
  Drawing* Best(const QSize& size) {
    const auto fits = [&size](const Drawing& drawing) {
      return drawing.size.width() <= size.width() && drawing.size.height() <= size.height();
    };
    Drawing* best = nullptr;
    for (Drawing& drawing : Drawings()) {
      const bool larger = best != nullptr && drawing.size.width() > best->size.width();
      if (best == nullptr || (fits(drawing) && (!fits(*best) || larger)) ||
          (!fits(drawing) && !fits(*best) && !larger)) {
        best = &drawing;
      }
    }
    return best;
  }

  std::vector<Drawing>& Drawings() {
    if (!drawings_) drawings_ = DrawingsOf(name_);
    return *drawings_;
  }

  QString name_;
  std::optional<std::vector<Drawing>> drawings_;
};

}  // namespace

QIcon StoredPicture(const QString& name) {
  LoadPictures();
  return QIcon(new StoredPictureEngine(name));
}

void ApplyDescribedPicture(QObject& control) {
  const QVariant name = control.property(kPictureProperty);
  if (!name.isValid()) return;
  const QIcon picture = StoredPicture(name.toString());
  if (auto* key = qobject_cast<QAbstractButton*>(&control)) {
    key->setIcon(picture);
  } else if (auto* item = qobject_cast<QAction*>(&control)) {
    item->setIcon(picture);
  } else if (auto* window = qobject_cast<QWidget*>(&control); window && window->isWindow()) {
    window->setWindowIcon(picture);
  }
}
