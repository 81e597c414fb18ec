// The window's keyboard shortcuts: chords by physical key (the Russian
// layout's letters by their keycodes), the focus rule of the problem edits,
// their precedence over an edit's own bindings, the pages, the menu bar, the
// keys window, Enter in the equation and Tab on the problem pages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <array>

#include "tests/gui/window_fixture.h"

namespace {

// X11 keycodes (evdev's plus 8) of the keys the tests press by place.
constexpr quint32 kKeycodeS = 39;
constexpr quint32 kKeycodeO = 32;
constexpr quint32 kKeycodeV = 55;

class ShortcutsTest : public WindowTest {
 protected:
  QWidget* Receiver() {
    QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused : &Window();
  }

  // A key press and release as the window system delivers them: Qt's key,
  // the modifiers, the keycode (0: none, as the offscreen platform gives)
  // and the text typed.
  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, quint32 keycode = 0,
             const QString& text = {}) {
    QWidget* receiver = Receiver();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, keycode, 0, 0, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, keycode, 0, 0, text);
    QApplication::sendEvent(Receiver(), &release);
    QApplication::processEvents();
  }

  void Focus(const char* name) {
    QWidget* control = Find(QString::fromLatin1(name));
    auto* pages = Find<QTabWidget>(QStringLiteral("PageControl"));
    for (int i = 0; i < pages->count(); ++i) {
      if (pages->widget(i)->isAncestorOf(control)) pages->setCurrentIndex(i);
    }
    control->setFocus(Qt::MouseFocusReason);
    ASSERT_TRUE(control->hasFocus()) << name;
  }

  int Page() { return Find<QTabWidget>(QStringLiteral("PageControl"))->currentIndex(); }
  QLabel* Label(const char* name) { return Find<QLabel>(QString::fromLatin1(name)); }
  QDialog* KeysWindow() { return Window().findChild<QDialog*>(QStringLiteral("KeysWindow")); }
};

struct Chord {
  const char* what;
  int key;
  Qt::KeyboardModifiers modifiers;
  quint32 keycode;
  const char* text;
  const char* history;  // the line the chord adds, from the display 0.5
};

const auto kChords = std::to_array<Chord>({
    {"S", Qt::Key_S, Qt::NoModifier, kKeycodeS, "s", "синус 0.5000 радиан = 0.4794"},
    {"Shift+S", Qt::Key_S, Qt::ShiftModifier, kKeycodeS, "S", "арксинус 0.5000 = 0.5236 радиан"},
    {"Ctrl+Shift+S", Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, kKeycodeS, "\x13",
     "гиперболический арксинус 0.5000 = 0.4812"},
    // The Russian layout: the S key types "ы", the O key "щ", the V key "м".
    {"ы", Qt::Key_unknown, Qt::NoModifier, kKeycodeS, "ы", "синус 0.5000 радиан = 0.4794"},
    {"Shift+ы", Qt::Key_unknown, Qt::ShiftModifier, kKeycodeS, "Ы",
     "арксинус 0.5000 = 0.5236 радиан"},
    {"Ctrl+щ", Qt::Key_unknown, Qt::ControlModifier, kKeycodeO, "",
     "гиперболический косинус 0.5000 = 1.1276"},
    // Caps Lock types "S" and "Ы" without Shift: the plain chord.
    {"S with Caps Lock", Qt::Key_S, Qt::NoModifier, kKeycodeS, "S", "синус 0.5000 радиан = 0.4794"},
    {"Ы with Caps Lock", Qt::Key_unknown, Qt::NoModifier, kKeycodeS, "Ы",
     "синус 0.5000 радиан = 0.4794"},
    {"Shift+3", Qt::Key_NumberSign, Qt::ShiftModifier, 12, "#",
     "кубическая степень 0.5000 = 0.1250"},
    // Without a keycode, by Qt's key.
    {"Ctrl+G", Qt::Key_G, Qt::ControlModifier, 0, "\x07", "10 в степени 0.5000 = 3.1623"},
    {"F9", Qt::Key_F9, Qt::NoModifier, 0, "", "смена знака (0.5000) на (-0.5000)"},
});

// Each chord as the key it presses, from the display and from no focus.
TEST_F(ShortcutsTest, ChordsPressTheirKeysWhateverTheLayout) {
  for (const bool fromDisplay : {false, true}) {
    for (const Chord& chord : kChords) {
      SCOPED_TRACE(std::string(chord.what) + (fromDisplay ? " in the display" : ""));
      Open();
      SetDisplayText(QStringLiteral("0.5"));
      if (fromDisplay) Focus("EditIndication");
      Press(chord.key, chord.modifiers, chord.keycode, QString::fromUtf8(chord.text));
      const QStringList lines = HistoryLines();
      ASSERT_FALSE(lines.isEmpty());
      EXPECT_TRUE(lines.front().startsWith(QString::fromUtf8(chord.history)))
          << lines.front().toStdString();
      // The display never gets the letter as well.
      EXPECT_FALSE(DisplayText().contains(QRegularExpression(QStringLiteral("[^-0-9.]"))))
          << DisplayText().toStdString();
      Restart();
    }
  }
}

// A problem edit with the focus keeps the chords that type; Ctrl and the F
// keys act.
TEST_F(ShortcutsTest, AProblemEditKeepsLettersButNotCtrlChords) {
  Open();
  SetDisplayText(QStringLiteral("0"));
  Focus("EditbxQuadratic");
  Press(Qt::Key_S, Qt::NoModifier, kKeycodeS, QStringLiteral("s"));
  Press(Qt::Key_unknown, Qt::NoModifier, kKeycodeV, QStringLiteral("м"));
  Press(Qt::Key_Exclam, Qt::ShiftModifier, 0, QStringLiteral("!"));
  EXPECT_TRUE(HistoryLines().isEmpty()) << HistoryLines().join('\n').toStdString();
  Press(Qt::Key_O, Qt::ControlModifier, kKeycodeO);
  EXPECT_EQ(HistoryLines(), QStringList({"гиперболический косинус 0.0000 = 1.0000"}));
  EXPECT_TRUE(Find(QStringLiteral("EditbxQuadratic"))->hasFocus());
}

// The window's chords come first; the clipboard's stay the edit's.
TEST_F(ShortcutsTest, TheWindowsChordsComeBeforeTheEditsOwn) {
  Open();
  Focus("EditIndication");
  SetDisplayText(QStringLiteral("0.5"));
  // Qt's line edit would redo on Ctrl+Y and delete on Ctrl+U.
  Press(Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(HistoryLines(), QStringList({"гиперболический секанс 0.5000 = 0.8868"}));
  // Ctrl+C with a selection copies the selection, without one the copy key
  // copies the display.
  SetDisplayText(QStringLiteral("123"));
  Display()->setSelection(0, 2);
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
  Display()->deselect();
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("123"));
  // Ctrl+A selects, Ctrl+X cuts, Ctrl+V pastes, Ctrl+Z undoes: the edit's.
  SetDisplayText(QStringLiteral("45"));
  Press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(Display()->selectedText(), QStringLiteral("45"));
  Press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("45"));
  Press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(DisplayText(), QStringLiteral("45"));
  EXPECT_EQ(HistoryLines().size(), 1);
}

// Ctrl+M is the memory key, not Enter; Ctrl+H is nothing, not Backspace.
TEST_F(ShortcutsTest, CtrlCharactersNeverReachTheCharacterMap) {
  Open();
  Type(QStringLiteral("2+3"));
  Press(Qt::Key_M, Qt::ControlModifier, 0, QStringLiteral("\r"));
  EXPECT_EQ(HistoryLines(), QStringList({"добавлено в память 3"}));
  Press(Qt::Key_H, Qt::ControlModifier, 0, QStringLiteral("\b"));
  EXPECT_EQ(DisplayText(), QStringLiteral("3"));
  Press(Qt::Key_Escape);
  Press(Qt::Key_R, Qt::ControlModifier, 0, QStringLiteral("\x12"));
  EXPECT_EQ(DisplayText(), QStringLiteral("3"));
  EXPECT_EQ(HistoryLines().back(), QStringLiteral("взято из памяти 3"));
}

TEST_F(ShortcutsTest, PagesAndUnitsChangeFromTheKeyboard) {
  Open();
  Press(Qt::Key_4, Qt::AltModifier, 13);
  EXPECT_EQ(Page(), 3);
  Press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(Page(), 4);
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(Page(), 0);
  Press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Page(), 4);
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(Page(), 3);
  // F3 degrees, shown beside its item.
  Press(Qt::Key_F3);
  EXPECT_EQ(Label("LabelMenuItemUnitofAngle")->text(), QStringLiteral("Deg"));
  auto* degrees = Window().findChild<QAction*>(QStringLiteral("MenuItemUnitofAngle2"));
  EXPECT_TRUE(degrees->isChecked());
  EXPECT_EQ(degrees->shortcut(), QKeySequence(Qt::Key_F3));
  EXPECT_EQ(Window().findChild<QAction*>(QStringLiteral("MenuKeys"))->shortcut(),
            QKeySequence(Qt::Key_F1));
  Press(Qt::Key_F5);
  EXPECT_EQ(Label("LabelMenuItemUnitofAngle")->text(), QStringLiteral("Grad"));
}

TEST_F(ShortcutsTest, F10AndAltAloneOpenTheMenuBar) {
  Open();
  auto* bar = Find<QMenuBar>(QStringLiteral("MenuofProgram"));
  Press(Qt::Key_F10);
  ASSERT_NE(bar->activeAction(), nullptr);
  EXPECT_EQ(bar->activeAction(), bar->actions().front());
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QApplication::activePopupWidget()->close();
  QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
  Restart();
  Open();
  // Alt with another key between is no menu bar: Alt+2 shows a page.
  QWidget* receiver = Receiver();
  QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(receiver, &alt);
  Press(Qt::Key_2, Qt::AltModifier, 11);
  QKeyEvent altUp(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(receiver, &altUp);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(Page(), 1);
  Press(Qt::Key_Alt, Qt::AltModifier);
  QTRY_VERIFY(QApplication::activePopupWidget() != nullptr);
  QApplication::activePopupWidget()->close();
}

TEST_F(ShortcutsTest, F1OpensTheKeysWindowMadeFromTheTableAndEscClosesIt) {
  Open();
  Press(Qt::Key_F1);
  QDialog* keys = KeysWindow();
  ASSERT_NE(keys, nullptr);
  QTRY_VERIFY(keys->isVisible());
  EXPECT_EQ(keys->windowTitle(), QStringLiteral("Клавиши"));
  auto* text = keys->findChild<QTextBrowser*>();
  ASSERT_NE(text, nullptr);
  const QString shown = text->toPlainText();
  for (const char* line :
       {"Геометрия", "Ctrl+Shift+O\nгиперболический арккосинус", "Alt+5\nстраница «Уравнения»",
        "Enter в полях a, b, c\nрешить уравнение", "F10, Alt\nменю"}) {
    EXPECT_TRUE(shown.contains(QString::fromUtf8(line))) << line;
  }
  // It fits the screen's work area.
  const QRect area = keys->screen()->availableGeometry();
  EXPECT_LE(keys->frameGeometry().width(), area.width());
  EXPECT_LE(keys->frameGeometry().height(), area.height());
  // Its keys are its own: S in it computes nothing.
  SetDisplayText(QStringLiteral("0.5"));
  QTest::keyClick(text, Qt::Key_S);
  EXPECT_TRUE(HistoryLines().isEmpty());
  QTest::keyClick(text, Qt::Key_Escape);
  QTRY_VERIFY(KeysWindow() == nullptr);
  // The item of "Справка" opens it as well.
  Window().findChild<QAction*>(QStringLiteral("MenuKeys"))->trigger();
  ASSERT_NE(KeysWindow(), nullptr);
  QTRY_VERIFY(KeysWindow()->isVisible());
  KeysWindow()->close();
}

TEST_F(ShortcutsTest, EnterInAnEditOfTheEquationSolvesIt) {
  Open();
  Focus("EditaxxQuadratic");
  Type(QStringLiteral("1"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Type(QStringLiteral("-3"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  Type(QStringLiteral("2"));
  PressEnter();
  EXPECT_EQ(HistoryLines(),
            QStringList({"квадратное уравнение 1.0000*x^2+-3.0000*x+2.0000=0 ответ: "
                         "x1=2.0000 x2=1.0000"}));
  EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditcQuadratic"))->text(), QStringLiteral("2"));
}

// Tab visits every key of the problem pages and stops only on controls that
// can be used and have a name; Space presses the key with the focus.
TEST_F(ShortcutsTest, TabReachesEveryKeyOfTheProblemPagesAndSpacePressesIt) {
  Open();
  for (const char* first : {"EditA1ArithmeticalProgression", "EditaxxQuadratic"}) {
    SCOPED_TRACE(first);
    Focus(first);
    QWidget* page = Find<QTabWidget>(QStringLiteral("PageControl"))->currentWidget();
    QSet<QString> visited;
    for (int i = 0; i < 60; ++i) {
      QWidget* focused = QApplication::focusWidget();
      ASSERT_NE(focused, nullptr);
      EXPECT_TRUE(focused->isVisible() && focused->isEnabled())
          << focused->objectName().toStdString();
      QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(focused);
      EXPECT_FALSE(heard->text(QAccessible::Name).isEmpty()) << focused->objectName().toStdString();
      visited.insert(focused->objectName());
      QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (const QAbstractButton* key : page->findChildren<QAbstractButton*>()) {
      EXPECT_TRUE(visited.contains(key->objectName())) << key->objectName().toStdString();
    }
  }
  // Space on a key of the progressions presses it.
  Restart();
  Open();
  SetDisplayText(QStringLiteral("3"));
  Focus("BitBtnA1ArithmeticalProgression");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditA1ArithmeticalProgression"))->text(),
            QStringLiteral("3"));
}

}  // namespace
