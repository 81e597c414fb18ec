#include "app/accessible_keys.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QVariant>
#include <string>

#include "app/qt_text.h"
#include "shell/keyboard_shortcuts.h"

namespace {

constexpr char kCheckable[] = "accessibleCheckable";
constexpr char kChecked[] = "accessibleChecked";
constexpr char kRightButtonAction[] = "rightButtonAction";

bool IsCheckable(const QAbstractButton& key) { return key.property(kCheckable).toBool(); }

QString RightButtonAction(const QAbstractButton& key) {
  return key.property(kRightButtonAction).toString();
}

// The key's chord from the table of shortcuts: "S", "Ctrl+M", "5".
QString Shortcut(const QAbstractButton& key) {
  return ToQString(KeyboardShortcutOf(key.objectName().toStdString()));
}

// A press and a release of one mouse button in the middle of the key: the
// key's own handling of that button (its event filter included) does the
// rest.
void PressWith(QAbstractButton& key, Qt::MouseButton button) {
  const QPointF centre = QRectF(key.rect()).center();
  const QPointF global = key.mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, button, button, Qt::NoModifier);
  QCoreApplication::sendEvent(&key, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, button, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&key, &release);
}

class MarkedKey : public QAccessibleWidget {
 public:
  explicit MarkedKey(QAbstractButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    QString text = QAccessibleWidget::text(kind);
    if (kind == QAccessible::Name && text.isEmpty()) text = Key().text();
    if (kind == QAccessible::Accelerator && text.isEmpty()) text = Shortcut(Key());
    return text;
  }

  // What a screen reader says after the key's name: "синус, S".
  QStringList keyBindingsForAction(const QString& action) const override {
    const QString shortcut = Shortcut(Key());
    if (action != pressAction() || shortcut.isEmpty()) {
      return QAccessibleWidget::keyBindingsForAction(action);
    }
    return {shortcut};
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Key().isDown();
    if (IsCheckable(Key())) {
      state.checkable = true;
      state.checked = Key().property(kChecked).toBool();
    }
    return state;
  }

  QStringList actionNames() const override {
    QStringList names{pressAction()};
    const QString right = RightButtonAction(Key());
    if (!right.isEmpty()) names << right;
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    const QString right = RightButtonAction(Key());
    const bool leftButton = action == pressAction();
    if (!leftButton && (right.isEmpty() || action != right)) {
      QAccessibleWidget::doAction(action);
      return;
    }
    if (!Key().isEnabled()) return;
    // Done from the event loop, as Qt's own keys do: the screen reader gets
    // its answer at once even when the key opens a message.
    QAbstractButton* key = &Key();
    const auto press = [key, byMouse = !right.isEmpty(),
                        button = leftButton ? Qt::LeftButton : Qt::RightButton] {
      byMouse ? PressWith(*key, button) : key->click();
    };
    QMetaObject::invokeMethod(key, press, Qt::QueuedConnection);
  }

 private:
  QAbstractButton& Key() const { return *static_cast<QAbstractButton*>(widget()); }
};

// A key with a shortcut is told it, which Qt's own interface of a key
// cannot.
bool IsMarked(const QAbstractButton& key) {
  return IsCheckable(key) || !RightButtonAction(key).isEmpty() || !Shortcut(key).isEmpty();
}

// Installed after Qt's own, so asked first.
QAccessibleInterface* MarkedKeyFactory(const QString&, QObject* object) {
  auto* key = qobject_cast<QAbstractButton*>(object);
  return key != nullptr && IsMarked(*key) ? new MarkedKey(key) : nullptr;
}

}  // namespace

void UseKeyAccessibility(QWidget& window) {
  static const bool installed = [] {
    QAccessible::installFactory(MarkedKeyFactory);
    return true;
  }();
  (void)installed;
  // Setting up the description names a key before it sets the key's marks,
  // and naming it makes Qt's own interface for it: that one is dropped, so
  // that the next one asked for is the marked key's.
  for (QAbstractButton* key : window.findChildren<QAbstractButton*>()) {
    if (!IsMarked(*key)) continue;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(key);
    if (made != nullptr && dynamic_cast<MarkedKey*>(made) == nullptr) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
  }
}

void SetKeyChecked(QAbstractButton& key, bool checked) {
  if (key.property(kChecked).toBool() == checked) return;
  key.setProperty(kChecked, checked);
  QAccessible::State changed;
  changed.checked = true;
  QAccessibleStateChangeEvent event(&key, changed);
  QAccessible::updateAccessibility(&event);
}
