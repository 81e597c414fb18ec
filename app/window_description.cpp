#include "app/window_description.h"

#include <QApplication>
#include <QDynamicPropertyChangeEvent>
#include <QMainWindow>

#include "app/window_fonts.h"
#include "app/window_pictures.h"
#include "ui_late_pages.h"
#include "ui_window_at_start.h"

namespace {

// While it lives, gives each control the font and the picture of its
// described properties as they are set. Only the window, or one of its
// pages, is built meanwhile. The window's pages are built apart and added to
// it at the end: until then the window's font stands in for the
// application's, so that their edits are not laid out in a font that
// nothing shows. A page filled later lies in the window already.
class DescribedProperties : public QObject {
 public:
  explicit DescribedProperties(QMainWindow* window)
      : window_(window), applicationFont_(QApplication::font()) {
    qApp->installEventFilter(this);
  }
  ~DescribedProperties() override {
    qApp->removeEventFilter(this);
    if (window_ != nullptr) QApplication::setFont(applicationFont_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::DynamicPropertyChange) return false;
    const QByteArray name = static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName();
    if (name == "fontPixelSize" || name == "fontFamily") {
      if (auto* control = qobject_cast<QWidget*>(watched)) ApplyDescribedFont(*control);
      if (window_ != nullptr && watched == window_) QApplication::setFont(window_->font());
    } else if (name == "picture") {
      ApplyDescribedPicture(*watched);
    }
    return false;
  }

 private:
  QMainWindow* window_;
  const QFont applicationFont_;
};

}  // namespace

void SetUpDescribed(QMainWindow& window, const std::function<void()>& setUp) {
  {
    const DescribedProperties properties(&window);
    setUp();
  }
  ShareWindowFont(window);
}

void SetUpDescribedPage(const std::function<void()>& setUp) {
  const DescribedProperties properties(nullptr);
  setUp();
}

void SetUpDescription(QMainWindow& window) {
  // The generated classes only hold pointers to the controls they create,
  // which the window owns.
  Ui::MainWindow ui;
  SetUpDescribed(window, [&] { ui.setupUi(&window); });
  for (const LatePage& late : kLatePages) {
    if (auto* page = window.findChild<QWidget*>(QString::fromUtf8(late.name))) {
      SetUpDescribedPage([&] { late.build(*page); });
    }
  }
}
