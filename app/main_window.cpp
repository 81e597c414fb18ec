#include "app/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMultiHash>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <exception>
#include <optional>
#include <utility>

#include "app/accessible_keys.h"
#include "app/fitted_style.h"
#include "app/number_edits.h"
#include "app/qt_main_view.h"
#include "app/qt_text.h"
#include "app/window_description.h"
#include "core/handler_table.h"
#include "core/tbase.h"
#include "ui_main_window.h"

namespace {

constexpr std::string_view kResizeHandler = "FormResize";
constexpr QLatin1String kClickEvent("Click");
constexpr char32_t kEnter = 13;
constexpr char32_t kBackspace = 8;

// The description asks for Verdana and Courier New; where they are not
// installed, the DejaVu faces of the same build stand in.
void UseInstalledFonts() {
  static const bool chosen = [] {
    const QStringList families = QFontDatabase::families();
    if (!families.contains(QLatin1String("Verdana"))) {
      QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    }
    if (!families.contains(QLatin1String("Courier New"))) {
      QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("DejaVu Sans Mono"));
    }
    return true;
  }();
  (void)chosen;
}

// Hands the events of the object it watches to a function; the function's
// answer says whether the event was taken.
class EventForwarder : public QObject {
 public:
  EventForwarder(QObject* parent, std::function<bool(QObject*, QEvent*)> handle)
      : QObject(parent), handle_(std::move(handle)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override { return handle_(watched, event); }

 private:
  std::function<bool(QObject*, QEvent*)> handle_;
};

// The character a key press types, as the calculator's key map reads it, or
// nothing for a key that types none (arrows, function keys, modifiers).
std::optional<char32_t> TypedCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Backspace: return kBackspace;
    default: break;
  }
  const QList<uint> text = event.text().toUcs4();
  if (text.size() != 1) return std::nullopt;
  return static_cast<char32_t>(text.front());
}

// The window's keys and menu items by name, found in one walk over the
// window rather than one for each handler.
QMultiHash<QString, QObject*> ClickableControls(const QMainWindow& window) {
  QMultiHash<QString, QObject*> controls;
  for (QObject* control : window.findChildren<QObject*>()) {
    if (qobject_cast<QAbstractButton*>(control) != nullptr ||
        qobject_cast<QAction*>(control) != nullptr) {
      controls.insert(control->objectName(), control);
    }
  }
  return controls;
}

}  // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent), ui_(std::make_unique<Ui::MainWindow>()) {
  UseInstalledFonts();
  SetUpDescribed(*this, [this] { ui_->setupUi(this); });
  UseKeyAccessibility(*this);
  // The hints read in the window's font as well.
  QToolTip::setFont(font());
  // The page tabs and their scroll arrows follow their page control:
  // clicked, never reached by Tab.
  QTabBar* tabs = ui_->PageControl->tabBar();
  tabs->setFocusPolicy(Qt::ClickFocus);
  for (QWidget* arrow : tabs->findChildren<QWidget*>()) arrow->setFocusPolicy(Qt::NoFocus);
  FitTabCaptions(*tabs);
  ShowPictureAlone(*ui_->BitBtnQuadratic);

  GuardNumberEdits(*this);
  view_ = std::make_unique<QtMainView>(*this);
  problems_ << view_->MissingControls();
  calculator_ = std::make_unique<TBase>(*view_);
  BindHandlers();

  // The memory key reacts when a mouse button goes down on it.
  memoryKey_ = findChild<QWidget*>(QStringLiteral("BitBtn1"));
  if (memoryKey_ != nullptr) {
    memoryKey_->installEventFilter(this);
  } else {
    problems_ << QStringLiteral("BitBtn1MouseDown: no control BitBtn1");
  }
  // Key preview: every typed character reaches FormKeyPress before the
  // control that has the focus.
  qApp->installEventFilter(new EventForwarder(this, [this](QObject* watched, QEvent* event) {
    return event->type() == QEvent::KeyPress &&
           PreviewKey(watched, static_cast<const QKeyEvent&>(*event));
  }));

  Run([this] { calculator_->FormCreate(); });
  for (const QString& problem : std::as_const(problems_)) qWarning("%s", qPrintable(problem));
}

MainWindow::~MainWindow() = default;

void MainWindow::BindHandlers() {
  const QMultiHash<QString, QObject*> controls = ClickableControls(*this);
  for (const HandlerEntry& entry : HandlerTable()) {
    if (entry.name == kResizeHandler) continue;
    const QString handler = ToQString(entry.name);
    if (!handler.endsWith(kClickEvent)) {
      problems_ << handler + QStringLiteral(": not a click handler");
      continue;
    }
    const QString control = handler.chopped(kClickEvent.size());
    const QList<QObject*> named = controls.values(control);
    if (named.size() != 1) {
      problems_
          << QStringLiteral("%1: %2 controls named %3").arg(handler).arg(named.size()).arg(control);
      continue;
    }
    const auto method = entry.method;
    const auto call = [this, method] { Run([this, method] { (calculator_.get()->*method)(); }); };
    if (auto* key = qobject_cast<QAbstractButton*>(named.front())) {
      connect(key, &QAbstractButton::clicked, this, call);
    } else {
      connect(static_cast<QAction*>(named.front()), &QAction::triggered, this, call);
    }
  }
}

void MainWindow::Run(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& failure) {
    QMessageBox::critical(this, windowTitle(), QString::fromUtf8(failure.what()));
  } catch (...) {
    QMessageBox::critical(this, windowTitle(), QStringLiteral("Непредвиденная ошибка"));
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ApplyResizeRule();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Maximised or full screen is a change of size like any other; where the
  // window system keeps the fixed size, only the state says so.
  if (event->type() == QEvent::WindowStateChange &&
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    ApplyResizeRule();
  }
}

void MainWindow::ApplyResizeRule() {
  // FormResize sets the size itself: the resize that causes is not handled
  // again.
  if (resizing_) return;
  resizing_ = true;
  Run([this] { calculator_->FormResize(); });
  resizing_ = false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The second press of a double click reaches a widget as the double-click
  // event alone.
  const bool buttonDown =
      event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
  if (buttonDown && watched == memoryKey_) {
    MemoryKeyDown(static_cast<const QMouseEvent&>(*event));
  }
  // The context-menu key on the focused memory key recalls, as the right
  // button does; the right button itself has recalled on the way down.
  if (event->type() == QEvent::ContextMenu && watched == memoryKey_ &&
      static_cast<const QContextMenuEvent&>(*event).reason() == QContextMenuEvent::Keyboard) {
    Run([this] { calculator_->BitBtn1MouseDown(MouseButton::Right); });
    return true;
  }
  return false;
}

bool MainWindow::PreviewKey(QObject* receiver, const QKeyEvent& event) {
  // Only the first delivery of a key press to this window counts: the one to
  // the control with the focus, or to the window itself when none has it.
  // Copies handed on to parents or inner editors are not typed again.
  QWidget* focused = focusWidget();
  if (receiver != (focused != nullptr ? focused : this)) return false;
  std::optional<char32_t> key = TypedCharacter(event);
  if (!key) return false;
  Run([this, &key] { calculator_->FormKeyPress(*key); });
  // Enter does what the key map says and no more: a key with the focus would
  // click itself on it as well (the solve key, as the window's default key).
  if (*key == kEnter && qobject_cast<QAbstractButton*>(receiver) != nullptr) return true;
  // The calculator took the character for itself: the control does not get it.
  return *key == 0;
}

void MainWindow::MemoryKeyDown(const QMouseEvent& event) {
  MouseButton button;
  switch (event.button()) {
    case Qt::LeftButton: button = MouseButton::Left; break;
    case Qt::RightButton: button = MouseButton::Right; break;
    case Qt::MiddleButton: button = MouseButton::Middle; break;
    default: return;
  }
  Run([this, button] { calculator_->BitBtn1MouseDown(button); });
}
