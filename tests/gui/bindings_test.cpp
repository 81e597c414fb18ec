// Every control event reaches its handler: each key clicked and each menu
// item chosen on the real window must do exactly what its handler does on the
// recording view from the same start.
#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <map>
#include <sstream>
#include <vector>

#include "app/qt_text.h"
#include "core/handler_table.h"
#include "core/tbase.h"
#include "tests/gui/window_fixture.h"
#include "tools/recording_view.h"

namespace {

using Steps = std::vector<std::string>;

// The start of every case: a display and problem-page edits that each key
// can act on.
constexpr const char* kDisplay = "5";
// Both See methods walk this map to fill Look::edits, so the texts line up by position in its key
// order. The quadratic 1, -3, 2 has discriminant 9 - 8 = 1 and so two real roots, 1 and 2.
const std::map<Control, std::string> kEdits = {{Control::EditA1ArithmeticalProgression, "1"},
                                               {Control::EditdArithmeticalProgression, "2"},
                                               {Control::Editb1GeometricSeries, "3"},
                                               {Control::EditqGeometricSeries, "2"},
                                               {Control::EditaxxQuadratic, "1"},
                                               {Control::EditbxQuadratic, "-3"},
                                               {Control::EditcQuadratic, "2"}};

// Handlers that change nothing from that start get a few steps first: a
// handler name is called, "=TEXT" puts TEXT into the display.
const std::map<std::string, Steps, std::less<>> kPreludes = {
    {"BitBtnEqualClick", {"BitBtnAdditionClick", "=3"}},
    {"MenuIMathExactness4Click", {"MenuIMathExactness7Click"}},
    {"MenuItemUnitofAngle1Click", {"MenuItemUnitofAngle2Click"}},
};

// What a person sees of the calculator.
struct Look {
  std::string display;
  std::vector<std::string> edits;
  std::vector<std::string> history;
  std::vector<std::string> messages;  // carriage returns written as \r
  std::string clipboard;
  std::string shift;
  // On the window side this is the label's text, a space and the checked menu item's text, so a
  // label and a check mark that disagree show up as a difference.
  std::string decimals;
  std::string unit;
  bool closed = false;

  // Compares every member and also supplies the != that EXPECT_NE needs. A field added to Look
  // must be filled by both See methods, or the two sides differ.
  bool operator==(const Look&) const = default;
};

// GoogleTest prints a Look through this operator when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Look& look) {
  out << "display '" << look.display << "' edits";
  for (const std::string& edit : look.edits) out << " '" << edit << "'";
  out << " history";
  for (const std::string& line : look.history) out << " [" << line << "]";
  out << " messages";
  for (const std::string& line : look.messages) out << " [" << line << "]";
  return out << " clipboard '" << look.clipboard << "' shift " << look.shift << " decimals "
             << look.decimals << " unit " << look.unit << (look.closed ? " closed" : "");
}

// The same calculator without a window, for comparison.
class Reference {
 public:
  // FormCreate runs before any text is typed, the order BindingTest::Start keeps by opening the
  // window first.
  Reference() : calculator_(view_) {
    calculator_.FormCreate();
    view_.TypeInto(Control::EditIndication, kDisplay);
    for (const auto& [edit, text] : kEdits) view_.TypeInto(edit, text);
  }
  // Takes the same steps as BindingTest::Run. The result of FindHandler is dereferenced unchecked,
  // so a step without a leading '=' must name an entry of the handler table.
  void Run(const std::string& step) {
    if (step.starts_with('=')) {
      view_.TypeInto(Control::EditIndication, step.substr(1));
    } else {
      (calculator_.*FindHandler(step)->method)();
    }
  }
  Look See() const {
    Look look;
    look.display = view_.EditText(Control::EditIndication);
    for (const auto& [edit, text] : kEdits) look.edits.push_back(view_.EditText(edit));
    // The whole transcript is read again on each call, so history and messages hold everything
    // since construction, not just the last step.
    std::istringstream lines(out_.str());
    for (std::string line; std::getline(lines, line);) {
      // Both prefixes are nine characters long, so substr(9) leaves just the text: "history: 5"
      // gives "5". Lines with other prefixes are ignored.
      if (line.starts_with("history: ")) look.history.push_back(line.substr(9));
      if (line.starts_with("message: ")) look.messages.push_back(line.substr(9));
    }
    look.clipboard = view_.Clipboard();
    look.shift = view_.ShiftLook();
    look.decimals = view_.DecimalsLook();
    look.unit = view_.UnitLook();
    look.closed = view_.Closed();
    return look;
  }

 private:
  // Members are built in declaration order: the view needs the stream and the calculator needs the
  // view, so these three must stay in this sequence.
  std::ostringstream out_;
  RecordingView view_{out_};
  TBase calculator_;
};

class BindingTest : public WindowTest {
 protected:
  void Start() {
    Open();
    // The clipboard belongs to the system and outlives the window; without this, text copied in
    // one case would still be there at the start of the next.
    QGuiApplication::clipboard()->clear();
    SetDisplayText(QLatin1String(kDisplay));
    for (const auto& [edit, text] : kEdits) {
      Find<QLineEdit>(Name(edit))->setText(QString::fromStdString(text));
    }
  }
  static QString Name(Control control) { return ToQString(ControlName(control)); }
  // Calls the handler directly instead of through its control, so a prelude works even if the
  // binding of one of its steps is broken.
  void Run(const std::string& step) {
    if (step.starts_with('=')) {
      SetDisplayText(QString::fromStdString(step.substr(1)));
    } else {
      (Window().Calculator().*FindHandler(step)->method)();
    }
  }
  // Chooses a control: a key is clicked with the mouse, a menu item triggered.
  void Choose(const QString& control) {
    // Menu items are looked up first; a null result means the name belongs to a key.
    if (auto* item = Window().findChild<QAction*>(control)) {
      item->trigger();
    } else {
      Click(control);
    }
  }
  // Any action of the group will do as the starting point, since the checked one is found through
  // the group. With nothing checked the look ends in "-".
  std::string GroupLook(Control label, Control first) {
    std::string look = Find<QLabel>(Name(label))->text().toStdString() + ' ';
    const QAction* checked = Find<QAction>(Name(first))->actionGroup()->checkedAction();
    return look + (checked != nullptr ? checked->text().toStdString() : std::string("-"));
  }
  Look See() {
    Look look;
    look.display = DisplayText().toStdString();
    for (const auto& [edit, text] : kEdits) {
      look.edits.push_back(Find<QLineEdit>(Name(edit))->text().toStdString());
    }
    for (const QString& line : HistoryLines()) look.history.push_back(line.toStdString());
    for (QString message : Messages()) {
      look.messages.push_back(
          message.replace(QLatin1Char('\n'), QLatin1String("\\r")).toStdString());
    }
    look.clipboard = QGuiApplication::clipboard()->text().toStdString();
    bool anyShown = false;
    bool allShown = true;
    for (const Control key : kInverseKeys) {
      const bool shown = !Find<QPushButton>(Name(key))->icon().isNull();
      anyShown = anyShown || shown;
      allShown = allShown && shown;
    }
    const bool label = Find(QStringLiteral("LabelShift"))->isVisible();
    // Label and icons must agree: "on" needs the label visible and an icon on every inverse key,
    // "off" needs the label hidden and no icon at all. A visible label with one icon missing gives
    // "mixed".
    look.shift = label && allShown ? "on" : !label && !anyShown ? "off" : "mixed";
    look.decimals = GroupLook(Control::LabelMathExactness, Control::MenuIMathExactness1);
    look.unit = GroupLook(Control::LabelMenuItemUnitofAngle, Control::MenuItemUnitofAngle1);
    look.closed = !Window().isVisible();
    return look;
  }
};

TEST_F(BindingTest, EveryHandlerHasOneControlAndEveryCommandAHandler) {
  Open();
  // The streamed front() is evaluated only when the check fails, and then the list has at least
  // one entry.
  EXPECT_TRUE(Window().BindingProblems().empty()) << Window().BindingProblems().front();
  Window().FillAllPages();
  for (const HandlerEntry& entry : HandlerTable()) {
    // The one entry that no key or menu item stands for; the "- 1" in the final count allows for
    // it.
    if (entry.name == "FormResize") continue;
    const std::string handler(entry.name);
    ASSERT_TRUE(handler.ends_with("Click")) << handler;
    // Drops the five characters of "Click": "BitBtnEqualClick" gives the object name
    // "BitBtnEqual".
    const QString control = QString::fromStdString(handler.substr(0, handler.size() - 5));
    // Keys and menu items are added together, so a name carried by one of each fails just as a
    // missing one does.
    EXPECT_EQ(Window().findChildren<QAbstractButton*>(control).size() +
                  Window().findChildren<QAction*>(control).size(),
              1)
        << handler;
  }
  // Now the other direction, from controls to handlers, counting as it goes.
  int commands = 0;
  for (const QPushButton* key : Window().findChildren<QPushButton*>()) {
    if (key->objectName() == QLatin1String("BitBtn1")) continue;  // bound to its mouse-down
    EXPECT_NE(FindHandler(key->objectName().toStdString() + "Click"), nullptr)
        << key->objectName().toStdString();
    ++commands;
  }
  for (const QAction* item : Window().findChildren<QAction*>()) {
    // Actions without a name and those that only open a submenu are not commands.
    if (item->objectName().isEmpty() || item->menu() != nullptr) continue;
    // The keys window is the window's own, as F1 is.
    if (item->objectName() == QLatin1String("MenuKeys")) continue;
    EXPECT_NE(FindHandler(item->objectName().toStdString() + "Click"), nullptr)
        << item->objectName().toStdString();
    ++commands;
  }
  EXPECT_EQ(commands, std::ssize(HandlerTable()) - 1) << "one command for each handler";
}

TEST_F(BindingTest, EachControlDoesWhatItsHandlerDoes) {
  AllowMessages();  // "О программе" shows one
  // Start clears the clipboard for each handler, so the text found here is put back after the
  // loop.
  const QString savedClipboard = QGuiApplication::clipboard()->text();
  for (const HandlerEntry& entry : HandlerTable()) {
    if (entry.name == "FormResize") continue;  // the resize rule has its own test
    const std::string handler(entry.name);
    SCOPED_TRACE(handler);
    const QString control = QString::fromStdString(handler.substr(0, handler.size() - 5));
    Start();
    Reference reference;
    // The prelude runs on both sides. For BitBtnEqualClick, each gets the addition handler and
    // then 3 in the display, so there is an operation to complete.
    if (const auto prelude = kPreludes.find(handler); prelude != kPreludes.end()) {
      for (const std::string& step : prelude->second) {
        Run(step);
        reference.Run(step);
      }
    }
    const Look before = See();
    // Stops the test here, because a difference found after the step would say nothing about the
    // binding if the starts already differed.
    ASSERT_EQ(before, reference.See()) << "the same start";

    // The window goes through the real control while the reference calls the handler; this
    // difference is what the test is about.
    Choose(control);
    reference.Run(handler);

    const Look after = See();
    // Without this, an unbound control would pass whenever its handler happens to do nothing from
    // this start. A new handler that trips it needs an entry in kPreludes.
    EXPECT_NE(after, before) << "the control changed nothing";
    EXPECT_EQ(after, reference.See());
    Restart();
  }
  QGuiApplication::clipboard()->setText(savedClipboard);
}

TEST_F(BindingTest, MemoryKeyActsWhenAButtonGoesDown) {
  Open();
  auto* memory = Find<QPushButton>(QStringLiteral("BitBtn1"));
  SetDisplayText(QStringLiteral("12.5"));
  // Press and release are sent separately so that the history can be checked between them; a whole
  // click would not show which of the two acted.
  QTest::mousePress(memory, Qt::LeftButton);
  EXPECT_EQ(HistoryLines(), QStringList({"добавлено в память 12.5"}));
  QTest::mouseRelease(memory, Qt::LeftButton);
  EXPECT_EQ(HistoryLines().size(), 1) << "the release does nothing";

  // A display different from the stored 12.5 makes either mistake visible: a recall would change
  // the 7, and a store would add a history line.
  SetDisplayText(QStringLiteral("7"));
  QTest::mousePress(memory, Qt::MiddleButton);
  QTest::mouseRelease(memory, Qt::MiddleButton);
  EXPECT_EQ(DisplayText(), QStringLiteral("7"));
  EXPECT_EQ(HistoryLines().size(), 1) << "the middle button does nothing";

  QTest::mousePress(memory, Qt::RightButton);
  EXPECT_EQ(DisplayText(), QStringLiteral("12.5"));
  EXPECT_EQ(HistoryLines().last(), QStringLiteral("взято из памяти 12.5"));
  QTest::mouseRelease(memory, Qt::RightButton);

  // A double click, as the window system delivers it, is two presses.
  QTest::mouseDClick(Window().windowHandle(), Qt::LeftButton, {},
                     memory->mapTo(&Window(), memory->rect().center()));
  // One line from the left press, one from the right press and two from the double click make 4.
  EXPECT_EQ(HistoryLines().size(), 4);
}

TEST_F(BindingTest, CopyKeyPutsTheDisplayOnTheClipboardAndKeepsItSelected) {
  Open();
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QString saved = clipboard->text();
  // A text that is not empty tells an untouched clipboard from one overwritten with the empty
  // display.
  clipboard->setText(QStringLiteral("before"));

  SetDisplayText(QString());
  Click(QStringLiteral("BitBtnCopytoClipBoard"));
  EXPECT_EQ(clipboard->text(), QStringLiteral("before")) << "an empty display copies nothing";

  SetDisplayText(QStringLiteral("3.1416"));
  Click(QStringLiteral("BitBtnCopytoClipBoard"));
  EXPECT_EQ(clipboard->text(), QStringLiteral("3.1416"));
  EXPECT_EQ(Display()->selectedText(), QStringLiteral("3.1416"));

  clipboard->setText(saved);
}

}  // namespace
