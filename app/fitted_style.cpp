/*
 * Measures and draws tab bars, menu bars and single keys through a proxy over the application's
 * style. The functions at the end each give a widget its own FittedStyle, whose overrides Qt calls
 * during layout and painting. What they don't single out goes to the base style.
 */
#include "app/fitted_style.h"

#include <QAbstractButton>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOption>
#include <QTabBar>
#include <algorithm>

namespace {

constexpr int kTabPadding = 8;  // both sides of a caption together
constexpr QMargins kMenuTitleRoom{6, 1, 6, 1};

// The application's style with the three changes; each widget that needs one
// gets an instance of its own, as its child.
class FittedStyle : public QProxyStyle {
 public:
  // QWidget::setStyle takes no ownership: the parent set here deletes the style along with its
  // widget.
  explicit FittedStyle(QObject* owner) { setParent(owner); }

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // Only ever narrows: 24 becomes 8, while a style asking for 6 keeps 6.
    return metric == PM_TabBarTabHSpace ? std::min(value, kTabPadding) : value;
  }

  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override {
    if (type == CT_MenuBarItem) {
      // The base style is not asked, so its padding is not added: 40 × 17 becomes 52 × 19.
      return size.grownBy(kMenuTitleRoom);
    }
    return QProxyStyle::sizeFromContents(type, option, size, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (const auto* title = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        element == CE_MenuBarItem && title != nullptr) {
      QStyleOptionMenuItem inside = *title;
      // Must take off the same margins sizeFromContents adds, or the title is clipped or off
      // centre.
      inside.rect = title->rect.marginsRemoved(kMenuTitleRoom);
      QProxyStyle::drawControl(element, &inside, painter, widget);
      return;
    }
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButtonLabel && button != nullptr && !button->icon.isNull()) {
      QStyleOptionButton pictureOnly = *button;
      // Cleared in a copy, so the key keeps its text.
      pictureOnly.text.clear();
      QProxyStyle::drawControl(element, &pictureOnly, painter, widget);
      return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
  }
};

}  // namespace

void FitTabCaptions(QTabBar& tabs) {
  QFont condensed = tabs.font();
  condensed.setStretch(QFont::SemiCondensed);
  tabs.setFont(condensed);
  tabs.setStyle(new FittedStyle(&tabs));
}

void FitMenuTitles(QMenuBar& menu) { menu.setStyle(new FittedStyle(&menu)); }

void ShowPictureAlone(QAbstractButton& key) { key.setStyle(new FittedStyle(&key)); }
