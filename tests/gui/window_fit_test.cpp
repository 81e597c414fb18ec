// The window on any screen, and long numbers in its display: drawn smaller
// where the window would not fit its screen, every control in proportion
// and in reach; a long number shown whole in a smaller font, or else from
// its beginning.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QWindow>
#include <string>

#include "shell/described_controls.h"
#include "shell/display_font.h"
#include "shell/window_place.h"
#include "tests/gui/window_fixture.h"
#include "tests/support/long_results.h"

namespace {

// The number with another first digit.
QString OtherFirstDigit(QString digits) {
  digits[0] = QLatin1Char(OtherDigit(digits[0].toLatin1()));
  return digits;
}

// Where the line edit draws its cursor: in the middle of the rectangle it
// gives for it.
int CursorX(const QLineEdit& display) {
  return display.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

// Where the display's text begins, left of its end by its width: the
// cursor is at the end.
int TextStart(const QLineEdit& display) {
  return CursorX(display) - qRound(QFontMetricsF(display.font()).horizontalAdvance(display.text()));
}

// Where the room for the display's text begins: inside the frame, 2 pixels
// from it.
int RoomStart(const QLineEdit& display) {
  QStyleOptionFrame panel;
  panel.initFrom(&display);
  panel.rect = display.contentsRect();
  panel.lineWidth = display.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &display);
  return display.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &display).x() + 2;
}

class WindowFitTest : public WindowTest {
 protected:
  static QScreen* Screen(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
      if (screen->name() == name) return screen;
    }
    ADD_FAILURE() << "no test screen " << name.toStdString();
    return QGuiApplication::primaryScreen();
  }

  // The window put on a screen as a window manager does it: a new place and
  // size from outside; true once the window has the size it then takes.
  bool PutOn(QScreen* screen, QSize size) {
    QWindow* handle = Window().windowHandle();
    if (handle == nullptr) return false;
    handle->setScreen(screen);
    handle->setGeometry(QRect(screen->geometry().topLeft() + QPoint(20, 20), QSize(1000, 700)));
    return QTest::qWaitFor([&] { return Window().size() == size; }, 2000);
  }

  // Every control the description places, built so far, stands at its
  // described place and size at DPI, with its described font; a label may
  // have grown to its caption.
  void ExpectDrawnAt(int dpi) {
    for (const DescribedControl& d : DescribedControls()) {
      if (d.kind != ControlKind::Key && d.kind != ControlKind::Edit &&
          d.kind != ControlKind::Label && d.kind != ControlKind::Panel &&
          d.kind != ControlKind::Memo && d.kind != ControlKind::Pages &&
          d.kind != ControlKind::StatusBar) {
        continue;
      }
      const auto* control = Window().findChild<QWidget*>(QString::fromUtf8(d.name));
      if (control == nullptr) continue;  // on a page not filled yet
      SCOPED_TRACE(std::string(d.name));
      // Scaled by its edges: controls that meet still meet.
      const QRect place = control->geometry();
      EXPECT_EQ(place.x(), ScaledPixels(d.left, dpi));
      EXPECT_EQ(place.y(), ScaledPixels(d.top, dpi));
      EXPECT_EQ(place.bottom() + 1, ScaledPixels(d.top + d.height, dpi));
      if (d.kind != ControlKind::Label) {
        EXPECT_EQ(place.right() + 1, ScaledPixels(d.left + d.width, dpi));
      }
      if (d.fontPixelSize > 0 && d.name != "EditIndication") {
        EXPECT_EQ(control->font().pixelSize(), ScaledPixels(d.fontPixelSize, dpi));
      }
      if (const auto* key = qobject_cast<const QAbstractButton*>(control); d.pictureSize > 0) {
        EXPECT_EQ(key->iconSize(),
                  QSize(ScaledPixels(d.pictureSize, dpi), ScaledPixels(d.pictureSize, dpi)));
      }
    }
  }

  // Every control shown lies whole inside the window, and the window in its
  // screen's work area.
  void ExpectEveryControlInReach() {
    const QRect area = Window().screen()->availableGeometry();
    EXPECT_TRUE(area.contains(Window().frameGeometry()));
    for (const DescribedControl& d : DescribedControls()) {
      const auto* control = Window().findChild<QWidget*>(QString::fromUtf8(d.name));
      if (control == nullptr || !control->isVisible() || control->isWindow()) continue;
      SCOPED_TRACE(std::string(d.name));
      // The history is described a pixel wider than the window.
      const QRect inWindow(control->mapTo(&Window(), QPoint(0, 0)), control->size());
      EXPECT_TRUE(Window().rect().adjusted(0, 0, 1, 0).contains(inWindow))
          << inWindow.x() << ", " << inWindow.y() << " " << inWindow.width() << " x "
          << inWindow.height() << " in " << Window().width() << " x " << Window().height()
          << " menu " << Window().menuBar()->height() << " hint "
          << Window().menuBar()->sizeHint().height() << " max "
          << Window().menuBar()->maximumHeight() << " client at " << Window().centralWidget()->y()
          << " h " << Window().centralWidget()->height();
    }
  }
};

// 855 × 415 at 89 DPI is 793 × 385, the largest that fits 800 pixels.
TEST_F(WindowFitTest, OnAScreenTooSmallTheWindowIsDrawnAtTheLargestScaleThatFits) {
  Open();
  ASSERT_TRUE(PutOn(Screen(QStringLiteral("tiny")), QSize(793, 385)))
      << Window().width() << " x " << Window().height();
  ExpectDrawnAt(89);
  ExpectEveryControlInReach();
  // The farthest key works, and the history tells it.
  Type(QStringLiteral("12+3"));
  Click(QStringLiteral("BitBtnEqual"));
  EXPECT_EQ(HistoryLines(), QStringList({"12.0000 плюс 3.0000 = 15.0000"}));
  // A page filled now has its controls at the window's scale.
  Click(QStringLiteral("BitBtnToSquare"));
  ExpectDrawnAt(89);
  ExpectEveryControlInReach();

  // Where it fits again, the window is as described, to the pixel.
  ASSERT_TRUE(PutOn(Screen(QStringLiteral("large")), QSize(855, 415)));
  ExpectDrawnAt(kDescribedDpi);
  EXPECT_EQ(Display()->font().pixelSize(), 19);
}

// A long result at 10 decimals, then the same number typed in with another
// first digit: the pictures differ where the first digit shows, and are the
// same where the display shows only the end of the number; the sign, left
// of the first digit, begins inside the display. Typed digit by digit, the
// number shows its beginning after every key.
TEST_F(WindowFitTest, ALongResultShowsWholeInASmallerFont) {
  for (const LongResultCase& c : kLongResultCases) {
    SCOPED_TRACE(c.what);
    Restart();
    Open();
    Find<QAction>(QStringLiteral("MenuIMathExactness10"))->trigger();
    Type(QLatin1String(c.digits));
    for (const char* key : c.keys) {
      if (key != nullptr) Click(QLatin1String(key));
    }
    const QString shown = DisplayText();
    SCOPED_TRACE(shown.toStdString());
    ASSERT_TRUE(shown.startsWith(QLatin1String(c.starts)));
    ASSERT_TRUE(shown.endsWith(QLatin1String(".0000000000")));
    const int pixels = Display()->font().pixelSize();
    EXPECT_LT(pixels, 19);
    EXPECT_GT(pixels, kSmallestDisplayFont);
    const QImage result = Display()->grab().toImage();
    EXPECT_GE(TextStart(*Display()), RoomStart(*Display())) << "the sign is out of view";
    const bool negative = shown.startsWith(QLatin1Char('-'));
    const QString magnitude = shown.mid(negative ? 1 : 0);
    // Typed in after the reset key, the sign key last.
    const auto typed = [&](const QString& digits, bool sign) {
      Click(QStringLiteral("BitBtnResetAllSettings"));
      Type(digits);
      if (sign) Click(QStringLiteral("BitBtnChangeMathCharacter"));
      EXPECT_EQ(Display()->font().pixelSize(), pixels) << DisplayText().toStdString();
      return Display()->grab().toImage();
    };
    EXPECT_NE(typed(OtherFirstDigit(magnitude), negative), result)
        << "the first digit is out of view";
  }
}

// A number too long even for the smallest font (longer than any the
// calculator takes from the user or makes, 44 characters) shows its sign and
// first digits: its picture differs from the one with another first digit,
// and the cursor, before the sign, is where the room for the text begins.
TEST_F(WindowFitTest, ANumberTooLongForTheSmallestFontShowsItsBeginning) {
  Open();
  const QString digits = QStringLiteral("1234567890").repeated(7);
  const auto shown = [&](const QString& text) {
    SetDisplayText(text);
    EXPECT_EQ(Display()->font().pixelSize(), kSmallestDisplayFont);
    EXPECT_EQ(Display()->cursorPosition(), 0);
    const QImage picture = Display()->grab().toImage();
    // Within the pixel by which the cursor's rectangle is rounded; scrolled,
    // the text would lie a sign's width or more further left.
    EXPECT_NEAR(CursorX(*Display()), RoomStart(*Display()), 1) << "the sign is out of view";
    return picture;
  };
  const QImage result = shown(QLatin1Char('-') + digits);
  EXPECT_NE(shown(QLatin1Char('-') + OtherFirstDigit(digits)), result)
      << "the first digit is out of view";
}

}  // namespace
