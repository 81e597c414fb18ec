// The table of controls that the Windows window is built from, generated
// from the window description at build time, against the window Qt builds
// from the same description: every row is a control of that window with the
// same kind, parent, place, caption, hint, font, picture, tab stop and flags,
// and every control of the window has its row.
#include "shell/described_controls.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <map>

#include "app/qt_text.h"
#include "app/window_description.h"

namespace {

using namespace control_flags;

// The Qt class a kind of the table is built as.
const char* QtClass(ControlKind kind) {
  // The name goes to QObject::inherits, which accepts subclasses too, so "QAbstractButton" fits a
  // key of whatever concrete button class.
  switch (kind) {
    case ControlKind::Window: return "QMainWindow";
    case ControlKind::Panel: return "QFrame";
    case ControlKind::Label: return "QLabel";
    case ControlKind::Edit: return "QLineEdit";
    case ControlKind::SpinEdit: return "QSpinBox";
    case ControlKind::Key: return "QAbstractButton";
    case ControlKind::Pages: return "QTabWidget";
    case ControlKind::Memo: return "QPlainTextEdit";
    case ControlKind::StatusBar: return "QStatusBar";
    case ControlKind::MenuBar: return "QMenuBar";
    case ControlKind::Menu: return "QMenu";
    case ControlKind::Client:
    case ControlKind::Page:
    case ControlKind::MenuItem: return "QWidget";
  }
  // Reached only by a value outside the enumerators above. No Qt class has an empty name, so such
  // a row fails the inherits check.
  return "";
}

class DescribedControlsTest : public ::testing::Test {
 protected:
  // GoogleTest makes a new fixture object for each test, so each test starts with a freshly built
  // window that is never shown.
  void SetUp() override { SetUpDescription(window_); }
  QMainWindow window_;
};

TEST_F(DescribedControlsTest, EveryWidgetRowMatchesTheQtWindow) {
  // Holds the name of every row, menus included. It is filled before the menu rows are skipped,
  // because QMenu is itself a QWidget and the sweep at the end of this test looks for its name
  // here.
  QSet<QString> rows;
  for (const DescribedControl& row : DescribedControls()) {
    SCOPED_TRACE(std::string(row.name));
    rows << ToQString(row.name);
    if (row.kind == ControlKind::Menu || row.kind == ControlKind::MenuItem) continue;
    // findChild searches only below the object it is called on, so the window's own row has to be
    // answered with window_ itself.
    QWidget* widget = row.kind == ControlKind::Window
                          ? &window_
                          : window_.findChild<QWidget*>(ToQString(row.name));
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->inherits(QtClass(row.kind))) << widget->metaObject()->className();

    // The parent, past Qt's own widgets (a tab control's stack).
    const QWidget* parent = widget->parentWidget();
    // For a page this climbs from the tab control's inner stack to the QTabWidget. The window has
    // no parent, so the loop does not run and the row's parent must be empty.
    while (parent != nullptr && (parent->objectName().isEmpty() ||
                                 parent->objectName().startsWith(QLatin1String("qt_")))) {
      parent = parent->parentWidget();
    }
    if (row.kind == ControlKind::Page) {
      const auto* pages = qobject_cast<const QTabWidget*>(parent);
      ASSERT_NE(pages, nullptr);
      EXPECT_EQ(ToQString(row.caption), pages->tabText(pages->indexOf(widget)));
      // Compared as an equivalence: the current page must carry the flag and no other page may.
      EXPECT_EQ((row.flags & kCurrent) != 0, pages->currentWidget() == widget);
    }
    EXPECT_EQ(parent == nullptr ? QString() : parent->objectName(), ToQString(row.parent));
    if (row.kind == ControlKind::Window) {
      // Qt takes the window's size from the description, not its place.
      EXPECT_EQ(window_.minimumSize(), QSize(row.width, row.height));
      EXPECT_EQ(window_.maximumSize(), QSize(row.width, row.height));
    } else if (row.kind != ControlKind::Client && row.kind != ControlKind::Page) {
      // The client area and the pages are left out because the main window and the tab control lay
      // them out themselves.
      EXPECT_EQ(widget->geometry(), QRect(row.left, row.top, row.width, row.height));
    }

    EXPECT_EQ(widget->toolTip(), ToQString(row.hint));
    EXPECT_EQ(widget->accessibleName(), ToQString(row.accessibleName));
    EXPECT_EQ(widget->property("inverseAccessibleName").toString(),
              ToQString(row.inverseAccessibleName));
    EXPECT_EQ(widget->accessibleDescription(), ToQString(row.accessibleDescription));
    // An unset property reads as 0 here and as an empty string below, so a row without a font of
    // its own must hold 0 and an empty family.
    EXPECT_EQ(widget->property("fontPixelSize").toInt(), row.fontPixelSize);
    EXPECT_EQ(widget->property("fontFamily").toString(), ToQString(row.fontFamily));
    EXPECT_EQ((row.flags & kRightToLeft) != 0, widget->layoutDirection() == Qt::RightToLeft);
    // One direction only: a row without the flag may still have a click-only or other policy.
    if ((row.flags & kNoFocus) != 0) {
      EXPECT_EQ(widget->focusPolicy(), Qt::NoFocus);
    }
    // Only the sign of tabOrder is compared: zero or more means Tab reaches the control, a
    // negative number means it does not.
    EXPECT_EQ(row.tabOrder >= 0, (widget->focusPolicy() & Qt::TabFocus) != 0);
    // An unshown window and the pages behind the current one count as hidden in Qt, without the
    // description saying so. For those two kinds the right side is therefore false, and their rows
    // must not carry kHidden.
    EXPECT_EQ((row.flags & kHidden) != 0, widget->isHidden() && row.kind != ControlKind::Page &&
                                              row.kind != ControlKind::Window);

    // From here the checks go by the widget's real class, so each cast that fails just skips its
    // block.
    if (const auto* key = qobject_cast<const QAbstractButton*>(widget)) {
      EXPECT_EQ(key->text(), ToQString(row.caption));
      // Compares only whether there is a picture, not which one.
      EXPECT_EQ(key->icon().isNull(), row.picture.empty());
      if (!row.picture.empty()) {
        EXPECT_EQ(key->iconSize(), QSize(row.pictureSize, row.pictureSize));
      }
      EXPECT_EQ((row.flags & kPictureHidden) != 0,
                key->property("glyphShowMode").toString() == QLatin1String("never"));
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      EXPECT_EQ(label->text(), ToQString(row.caption));
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
      EXPECT_EQ(edit->text(), ToQString(row.caption));
      EXPECT_EQ((row.flags & kAlignRight) != 0, (edit->alignment() & Qt::AlignRight) != 0);
    }
    if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
      EXPECT_EQ(spin->minimum(), row.minimum);
      EXPECT_EQ(spin->maximum(), row.maximum);
      EXPECT_EQ(spin->value(), row.value);
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(widget)) {
      EXPECT_EQ(memo->toPlainText(), ToQString(row.caption));
      EXPECT_EQ((row.flags & kReadOnly) != 0, memo->isReadOnly());
    }
    if (row.kind == ControlKind::Window) {
      EXPECT_EQ(window_.windowTitle(), ToQString(row.caption));
      EXPECT_EQ(row.picture, "undracalc");
    }
  }
  // No widget of the window is left out of the table.
  for (const QWidget* widget : window_.findChildren<QWidget*>()) {
    const QString name = widget->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<const QTabBar*>(widget->parent()) != nullptr) continue;  // its scroll arrows
    EXPECT_TRUE(rows.contains(name)) << name.toStdString() << " has no row";
  }
}

TEST_F(DescribedControlsTest, MenuRowsFollowTheMenusInOrder) {
  // The entries of each menu in the table's order.
  std::map<QString, QStringList> entries;
  int items = 0;
  for (const DescribedControl& row : DescribedControls()) {
    if (row.kind != ControlKind::Menu && row.kind != ControlKind::MenuItem) continue;
    SCOPED_TRACE(std::string(row.name));
    // Rows are appended as they come, so each parent's list keeps the table's order, which the
    // last loop compares with Qt's.
    entries[ToQString(row.parent)] << ToQString(row.name);
    if (row.kind == ControlKind::Menu) {
      const auto* menu = window_.findChild<QMenu*>(ToQString(row.name));
      ASSERT_NE(menu, nullptr);
      EXPECT_EQ(menu->title(), ToQString(row.caption));
      continue;
    }
    const auto* item = window_.findChild<QAction*>(ToQString(row.name));
    ASSERT_NE(item, nullptr);
    ++items;
    EXPECT_EQ(item->text(), ToQString(row.caption));
    // Group 0 means no radio group, so exactly the items with a group number are checkable.
    EXPECT_EQ(item->isCheckable(), row.group != 0);
    EXPECT_EQ(item->isChecked(), (row.flags & kChecked) != 0);
    EXPECT_EQ(item->icon().isNull(), row.picture.empty());
    // Items of one radio group share their Qt action group.
    for (const DescribedControl& other : DescribedControls()) {
      if (other.kind != ControlKind::MenuItem || other.name == row.name || row.group == 0) continue;
      const auto* otherItem = window_.findChild<QAction*>(ToQString(other.name));
      ASSERT_NE(otherItem, nullptr);
      EXPECT_EQ(other.group == row.group, otherItem->actionGroup() == item->actionGroup());
    }
  }
  EXPECT_EQ(items, 16);
  for (const auto& [parent, names] : entries) {
    SCOPED_TRACE(parent.toStdString());
    QList<QAction*> actions;
    // A parent is either the menu bar or a menu. If neither lookup finds it, the list stays empty
    // and the comparison below fails.
    if (const auto* bar = window_.findChild<QMenuBar*>(parent)) actions = bar->actions();
    if (const auto* menu = window_.findChild<QMenu*>(parent)) actions = menu->actions();
    QStringList shown;
    for (const QAction* action : actions) {
      // An entry that opens a submenu is that menu's own action, so the name to compare is the
      // menu's.
      shown << (action->menu() != nullptr ? action->menu()->objectName() : action->objectName());
    }
    EXPECT_EQ(shown, names);
  }
}

}  // namespace
