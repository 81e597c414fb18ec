#include "app/display_fit.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "app/window_scale.h"
#include "shell/display_font.h"
#include "shell/window_place.h"

namespace {

// The room for the text inside the display's frame, as QLineEdit finds it:
// its contents, without the text margins and 2 pixels on either side.
int TextRoom(const QLineEdit& display) {
  constexpr int kLineEditMargin = 2;
  QStyleOptionFrame panel;
  panel.initFrom(&display);
  panel.rect = display.contentsRect();
  panel.lineWidth = display.hasFrame() ? display.style()->pixelMetric(QStyle::PM_DefaultFrameWidth,
                                                                      &panel, &display)
                                       : 0;
  panel.midLineWidth = 0;
  panel.state |= QStyle::State_Sunken;
  panel.features = QStyleOptionFrame::None;
  const QRect contents = display.style()
                             ->subElementRect(QStyle::SE_LineEditContents, &panel, &display)
                             .marginsRemoved(display.textMargins());
  return contents.width() - 2 * kLineEditMargin;
}

QFont FontOfSize(const QLineEdit& display, int describedPixels) {
  QFont font = display.font();
  font.setPixelSize(ScaledPixels(describedPixels, WindowDpi(display)));
  return font;
}

// Fits the font; whether the whole text shows.
bool FitFont(QLineEdit& display) {
  const QString text = display.text();
  const int room = TextRoom(display);
  const int own = display.property("fontPixelSize").toInt();
  if (own <= 0) return true;
  const DisplayFont fitted = FitDisplayFont(own, [&](int pixels) {
    const QFontMetricsF metrics(FontOfSize(display, pixels));
    // The line edit needs a pixel for the cursor, and room for glyphs that
    // reach beyond their advance.
    const qreal used = std::ceil(metrics.horizontalAdvance(text)) + 1 +
                       std::max<qreal>(0, -metrics.minLeftBearing()) +
                       std::max<qreal>(0, -metrics.minRightBearing());
    return used <= room;
  });
  const QFont font = FontOfSize(display, fitted.pixels);
  if (font.pixelSize() != display.font().pixelSize()) display.setFont(font);
  return fitted.whole;
}

}  // namespace

void FitDisplayToText(QLineEdit& display) {
  QObject::connect(&display, &QLineEdit::textChanged, &display,
                   [&display] { ShowDisplayText(display); });
}

void ShowDisplayText(QLineEdit& display) {
  if (!FitFont(display)) display.setCursorPosition(0);
}
