#include "app/main_window.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QMultiHash>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <optional>
#include <utility>

#include "app/accessible_keys.h"
#include "app/display_fit.h"
#include "app/fitted_style.h"
#include "app/key_chords.h"
#include "app/keys_window.h"
#include "app/number_edits.h"
#include "app/qt_main_view.h"
#include "app/qt_text.h"
#include "app/qt_texts.h"
#include "app/window_description.h"
#include "app/window_fonts.h"
#include "app/window_scale.h"
#include "core/tbase.h"
#include "shell/described_controls.h"
#include "shell/tab_order.h"
#include "ui_window_at_start.h"

namespace {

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
  FitMenuTitles(*ui_->MenuofProgram);
  latePages_ =
      std::make_unique<LatePages>(*ui_->PageControl, [this](QWidget& page) { PageFilled(page); });

  GuardNumberEdits(*this, NumberEdits());
  // The controls found in one walk over the window, rather than one walk for
  // each name.
  const ControlsByName controls = FindControls(*this);
  view_ = std::make_unique<QtMainView>(
      *this, controls, [this](Control control) { latePages_->FillPageOf(ControlName(control)); });
  calculator_ = std::make_unique<TBase>(*view_);
  bindings_ = std::make_unique<WindowBindings>(
      *calculator_,
      [this](std::string_view text) {
        UseRussianQtTexts();
        QMessageBox::critical(this, windowTitle(), ToQString(text));
      },
      [this, &controls](std::string_view name) {
        return Named(controls, name) != nullptr || latePages_->Waits(name);
      });
  ConnectClicks(controls);
  if (auto* display =
          qobject_cast<QLineEdit*>(Named(controls, ControlName(Control::EditIndication)))) {
    FitDisplayToText(*display);
  }

  // The memory key reacts when a mouse button goes down on it.
  memoryKey_ = qobject_cast<QWidget*>(Named(controls, ControlName(Control::BitBtn1)));
  if (memoryKey_ != nullptr) memoryKey_->installEventFilter(this);
  // Key preview: every key press reaches the shortcuts, and every typed
  // character FormKeyPress, before the control that has the focus.
  qApp->installEventFilter(new EventForwarder(this, [this](QObject* watched, QEvent* event) {
    WatchAltAlone(watched, *event);
    return event->type() == QEvent::KeyPress &&
           PreviewKey(watched, static_cast<const QKeyEvent&>(*event));
  }));
  BindMenuShortcuts();

  bindings_->Create();
  for (const std::string& problem : BindingProblems()) qWarning("%s", problem.c_str());
  InstallRussianQtTextsWhenAsked();
}

MainWindow::~MainWindow() = default;

void MainWindow::ConnectClicks(const ControlsByName& controls) {
  for (const ClickBinding& binding : bindings_->Clicks()) {
    QObject* control = Named(controls, binding.control->name);
    const auto click = [this, &binding] { bindings_->Click(binding); };
    if (auto* key = qobject_cast<QAbstractButton*>(control)) {
      connect(key, &QAbstractButton::clicked, this, click);
    } else if (auto* item = qobject_cast<QAction*>(control)) {
      connect(item, &QAction::triggered, this, click);
    }
  }
}

NumberEditRule MainWindow::NumberEdits() {
  // Asked only when the user edits, by then the calculator is bound.
  return [this](Control edit, std::string_view before, std::string_view after) {
    return bindings_->NumberEditChange(edit, before, after);
  };
}

void MainWindow::PageFilled(QWidget& page) {
  if (WindowDpi(*this) != kDescribedDpi) ScaleControls(page, WindowDpi(*this));
  UseKeyAccessibility(page);
  AddKeysToTabOrder(page);
  GuardNumberEdits(page, NumberEdits());
  const ControlsByName controls = FindControls(page);
  view_->AddControls(controls);
  ConnectClicks(controls);
  // A key too small for its picture and its caption together shows its
  // picture alone, as its description says.
  for (const DescribedControl& described : DescribedControls()) {
    if ((described.flags & control_flags::kPictureAlone) == 0) continue;
    if (auto* key = qobject_cast<QAbstractButton*>(Named(controls, described.name))) {
      ShowPictureAlone(*key);
    }
  }
}

void MainWindow::AddKeysToTabOrder(QWidget& page) {
  QWidget* previous = nullptr;
  for (const std::string_view name : PageTabStops(page.objectName().toStdString())) {
    auto* stop = page.findChild<QWidget*>(ToQString(name));
    if (stop == nullptr) continue;
    if (!(stop->focusPolicy() & Qt::TabFocus)) stop->setFocusPolicy(Qt::StrongFocus);
    if (previous != nullptr) setTabOrder(previous, stop);
    previous = stop;
  }
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  bindings_->Resize();
}

void MainWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Maximised or full screen is a change of size like any other; where the
  // window system keeps the fixed size, only the state says so.
  if (event->type() == QEvent::WindowStateChange &&
      (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
    bindings_->Resize();
  }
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
    bindings_->MemoryKeyContextMenu();
    return true;
  }
  return false;
}

bool MainWindow::PreviewKey(QObject* receiver, const QKeyEvent& event) {
  // Only the first delivery of a key press to this window counts: the one to
  // the control with the focus, or to the window itself when none has it.
  // Copies handed on to parents or inner editors are not typed again, and
  // keys pressed in another window (a message, an open menu, the keys
  // window) are that window's.
  QWidget* focused = focusWidget();
  if (receiver != (focused != nullptr ? focused : this)) return false;
  const KeyChord chord = ChordOf(event);
  if (chord.key != PhysicalKey::None) {
    // With text selected, the field copies it itself on Ctrl+C.
    const bool selection = focused != nullptr &&
                           !focused->inputMethodQuery(Qt::ImCurrentSelection).toString().isEmpty();
    if (const Shortcut* shortcut = bindings_->KeyDown(chord, selection)) {
      DoWindowPart(*shortcut);
      return true;
    }
  }
  // Ctrl+M is no Enter, Ctrl+H no Backspace; Ctrl+V and the like stay the
  // focused field's.
  if (!ReachesCharacterMap(chord.modifiers)) return false;
  std::optional<char32_t> key = TypedCharacter(event);
  if (!key) return false;
  bindings_->KeyPress(*key);
  // Enter does what the key map says and no more: a key with the focus would
  // click itself on it as well (the solve key, as the window's default key).
  if (*key == kEnter && qobject_cast<QAbstractButton*>(receiver) != nullptr) return true;
  // The calculator took the character for itself: the control does not get it.
  return *key == 0;
}

void MainWindow::WatchAltAlone(QObject* receiver, const QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      QWidget* focused = focusWidget();
      altAlone_ = key.key() == Qt::Key_Alt && !key.isAutoRepeat() &&
                  receiver == (focused != nullptr ? focused : this) &&
                  !(key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
      break;
    }
    case QEvent::KeyRelease: {
      const auto& key = static_cast<const QKeyEvent&>(event);
      if (key.key() != Qt::Key_Alt || key.isAutoRepeat() || !altAlone_) break;
      altAlone_ = false;
      const KeyChord alt{.modifiers = {.alt = true}};
      if (const Shortcut* shortcut = bindings_->KeyDown(alt)) DoWindowPart(*shortcut);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::WindowDeactivate: altAlone_ = false; break;
    default: break;
  }
}

void MainWindow::DoWindowPart(const Shortcut& shortcut) {
  QTabWidget& pages = *ui_->PageControl;
  const int count = pages.count();
  switch (shortcut.action) {
    case ShortcutAction::ShowPage: pages.setCurrentIndex(shortcut.page - 1); break;
    case ShortcutAction::NextPage: pages.setCurrentIndex((pages.currentIndex() + 1) % count); break;
    case ShortcutAction::PreviousPage:
      pages.setCurrentIndex((pages.currentIndex() + count - 1) % count);
      break;
    case ShortcutAction::MenuBar: OpenMenuBar(); break;
    case ShortcutAction::KeysWindow: OpenKeysWindow(*this); break;
    default: break;
  }
}

void MainWindow::OpenMenuBar() {
  QMenuBar& bar = *ui_->MenuofProgram;
  const QList<QAction*> menus = bar.actions();
  if (!menus.isEmpty()) bar.setActiveAction(menus.front());
}

void MainWindow::BindMenuShortcuts() {
  for (QAction* item : findChildren<QAction*>()) {
    const std::string shortcut = KeyboardShortcutOf(item->objectName().toStdString());
    if (shortcut.empty()) continue;
    // Shown beside the item and acting only while its menu is open: the
    // window's key preview presses it everywhere else.
    item->setShortcut(QKeySequence(ToQString(shortcut)));
    item->setShortcutContext(Qt::WidgetShortcut);
  }
  connect(ui_->MenuKeys, &QAction::triggered, this, [this] { OpenKeysWindow(*this); });
}

void MainWindow::MemoryKeyDown(const QMouseEvent& event) {
  MouseButton button;
  switch (event.button()) {
    case Qt::LeftButton: button = MouseButton::Left; break;
    case Qt::RightButton: button = MouseButton::Right; break;
    case Qt::MiddleButton: button = MouseButton::Middle; break;
    default: return;
  }
  bindings_->MemoryKeyDown(button);
}
