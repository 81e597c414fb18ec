// The window as its description gives it, before start-up changes anything:
// kinds, places, captions, hints, fonts, pictures, tab stops and menus.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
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
#include <array>
#include <memory>

#include "app/window_description.h"
#include "app/window_fonts.h"
#include "tools/window_captions.h"

namespace {

struct Placed {
  const char* name;
  const char* kind;
  const char* parent;
  int left, top, width, height;
};

// Every control with its kind, its parent and its place within the parent.
constexpr auto kPlaces = std::to_array<Placed>({
    {"PanelIndication", "QFrame", "ClientArea", 0, 0, 655, 70},
    {"LabelShift", "QLabel", "PanelIndication", 150, 8, 39, 19},
    {"EditIndication", "QLineEdit", "PanelIndication", 150, 32, 460, 30},
    {"LabelMenuItemUnitofAngle", "QLabel", "PanelIndication", 530, 8, 32, 19},
    {"LabelMathExactness", "QLabel", "PanelIndication", 575, 8, 25, 19},
    {"BitBtnCopytoClipBoard", "QPushButton", "PanelIndication", 618, 32, 30, 30},
    {"PanelMain", "QFrame", "ClientArea", 450, 72, 205, 307},
    {"BitBtn1", "QPushButton", "PanelMain", 60, 10, 35, 35},
    {"BitBtnBackSpace", "QPushButton", "PanelMain", 110, 10, 35, 35},
    {"BitBtnResetAllSettings", "QPushButton", "PanelMain", 160, 10, 35, 35},
    {"BitBtnShift", "QPushButton", "PanelMain", 10, 60, 35, 35},
    {"BitBtnChangeMathCharacter", "QPushButton", "PanelMain", 60, 60, 35, 35},
    {"BitBtnDivision", "QPushButton", "PanelMain", 110, 60, 35, 35},
    {"BitBtnMultiplication", "QPushButton", "PanelMain", 160, 60, 35, 35},
    {"BitBtnNumber7", "QPushButton", "PanelMain", 10, 110, 35, 35},
    {"BitBtnNumber8", "QPushButton", "PanelMain", 60, 110, 35, 35},
    {"BitBtnNumber9", "QPushButton", "PanelMain", 110, 110, 35, 35},
    {"BitBtnSubtraction", "QPushButton", "PanelMain", 160, 110, 35, 35},
    {"BitBtnNumber4", "QPushButton", "PanelMain", 10, 160, 35, 35},
    {"BitBtnNumber5", "QPushButton", "PanelMain", 60, 160, 35, 35},
    {"BitBtnNumber6", "QPushButton", "PanelMain", 110, 160, 35, 35},
    {"BitBtnAddition", "QPushButton", "PanelMain", 160, 160, 35, 35},
    {"BitBtnNumber1", "QPushButton", "PanelMain", 10, 210, 35, 35},
    {"BitBtnNumber2", "QPushButton", "PanelMain", 60, 210, 35, 35},
    {"BitBtnNumber3", "QPushButton", "PanelMain", 110, 210, 35, 35},
    {"BitBtnEqual", "QPushButton", "PanelMain", 160, 210, 35, 85},
    {"BitBtnNomber0", "QPushButton", "PanelMain", 10, 260, 85, 35},
    {"BitBtnNumberDecimalDigit", "QPushButton", "PanelMain", 110, 260, 35, 35},
    {"PageControl", "QTabWidget", "ClientArea", 0, 72, 450, 307},
    {"BitBtnSin", "QPushButton", "TabSheetGeometry", 10, 10, 45, 35},
    {"BitBtnCos", "QPushButton", "TabSheetGeometry", 10, 55, 45, 35},
    {"BitBtnTg", "QPushButton", "TabSheetGeometry", 10, 100, 45, 35},
    {"BitBtnCtg", "QPushButton", "TabSheetGeometry", 10, 145, 45, 35},
    {"BitBtnSec", "QPushButton", "TabSheetGeometry", 10, 190, 45, 35},
    {"BitBtnCosec", "QPushButton", "TabSheetGeometry", 10, 235, 45, 35},
    {"BitBtnSh", "QPushButton", "TabSheetGeometry", 65, 10, 45, 35},
    {"BitBtnCh", "QPushButton", "TabSheetGeometry", 65, 55, 45, 35},
    {"BitBtnTh", "QPushButton", "TabSheetGeometry", 65, 100, 45, 35},
    {"BitBtnCth", "QPushButton", "TabSheetGeometry", 65, 145, 45, 35},
    {"BitBtnSech", "QPushButton", "TabSheetGeometry", 65, 190, 45, 35},
    {"BitBtnCsch", "QPushButton", "TabSheetGeometry", 65, 235, 45, 35},
    {"BitBtnToSquare", "QPushButton", "TabSheetAlgebra", 10, 10, 45, 35},
    {"BitBtnToCube", "QPushButton", "TabSheetAlgebra", 10, 55, 45, 35},
    {"BitBtnXpowerY", "QPushButton", "TabSheetAlgebra", 10, 100, 45, 35},
    {"BitBtnFactorial", "QPushButton", "TabSheetAlgebra", 10, 235, 45, 35},
    {"BitBtnSquareRoot", "QPushButton", "TabSheetAlgebra", 65, 10, 45, 35},
    {"BitBtnSquarefromX", "QPushButton", "TabSheetAlgebra", 65, 55, 45, 35},
    {"BitBtnLbX", "QPushButton", "TabSheetAlgebra", 120, 10, 45, 35},
    {"BitBtnLgX", "QPushButton", "TabSheetAlgebra", 120, 55, 45, 35},
    {"BitBtnLnX", "QPushButton", "TabSheetAlgebra", 120, 100, 45, 35},
    {"BitBtnLogXY", "QPushButton", "TabSheetAlgebra", 120, 145, 45, 35},
    {"BitBtnXstepMinusOne", "QPushButton", "TabSheetAlgebra", 395, 10, 45, 35},
    {"BitBtnExpX", "QPushButton", "TabSheetAlgebra", 395, 55, 45, 35},
    {"BitBtn10X", "QPushButton", "TabSheetAlgebra", 395, 100, 45, 35},
    {"BitBtnPi", "QPushButton", "TabSheetConst", 10, 10, 35, 35},
    {"BitBtnE", "QPushButton", "TabSheetConst", 10, 55, 35, 35},
    {"BitBtnVm", "QPushButton", "TabSheetConst", 10, 101, 35, 35},
    {"Label2", "QLabel", "TabSheetProgression", 10, 10, 285, 19},
    {"EditA1ArithmeticalProgression", "QLineEdit", "TabSheetProgression", 12, 40, 145, 26},
    {"BitBtnA1ArithmeticalProgression", "QPushButton", "TabSheetProgression", 155, 40, 26, 26},
    {"EditdArithmeticalProgression", "QLineEdit", "TabSheetProgression", 200, 40, 145, 26},
    {"BitBtndArithmeticalProgression", "QPushButton", "TabSheetProgression", 345, 40, 26, 26},
    {"Label3", "QLabel", "TabSheetProgression", 12, 80, 13, 24},
    {"SpinEditnArithmeticalProgression", "QSpinBox", "TabSheetProgression", 35, 80, 75, 26},
    {"Label4", "QLabel", "TabSheetProgression", 130, 85, 57, 19},
    {"BitBtnAnArithmeticalProgression", "QPushButton", "TabSheetProgression", 305, 80, 30, 30},
    {"BitBtnSnArithmeticalProgression", "QPushButton", "TabSheetProgression", 345, 80, 30, 30},
    {"Panel1", "QFrame", "TabSheetProgression", 0, 120, 445, 5},
    {"Label5", "QLabel", "TabSheetProgression", 10, 135, 280, 19},
    {"Editb1GeometricSeries", "QLineEdit", "TabSheetProgression", 10, 165, 145, 26},
    {"BitBtnb1GeometricSeries", "QPushButton", "TabSheetProgression", 155, 165, 26, 26},
    {"EditqGeometricSeries", "QLineEdit", "TabSheetProgression", 200, 165, 145, 26},
    {"BitBtnqGeometricSeries", "QPushButton", "TabSheetProgression", 345, 165, 26, 26},
    {"Label6", "QLabel", "TabSheetProgression", 12, 205, 13, 24},
    {"SpinEditnGeometricSeries", "QSpinBox", "TabSheetProgression", 35, 205, 75, 26},
    {"Label7", "QLabel", "TabSheetProgression", 130, 210, 57, 19},
    {"BitBtnbnGeometricSeries", "QPushButton", "TabSheetProgression", 265, 205, 30, 30},
    {"BitBtnPnGeometricSeries", "QPushButton", "TabSheetProgression", 305, 205, 30, 30},
    {"BitBtnSnGeometricSeries", "QPushButton", "TabSheetProgression", 345, 205, 30, 30},
    {"LabelQuadratic", "QLabel", "TabSheetEquation", 10, 10, 236, 19},
    {"EditaxxQuadratic", "QLineEdit", "TabSheetEquation", 10, 40, 70, 26},
    {"BitBtnaxxQuadratic", "QPushButton", "TabSheetEquation", 80, 40, 26, 26},
    {"Label1", "QLabel", "TabSheetEquation", 108, 40, 18, 26},
    {"EditbxQuadratic", "QLineEdit", "TabSheetEquation", 125, 40, 70, 26},
    {"BitBtnbxQuadratic", "QPushButton", "TabSheetEquation", 195, 40, 26, 26},
    {"Label8", "QLabel", "TabSheetEquation", 223, 40, 18, 26},
    {"EditcQuadratic", "QLineEdit", "TabSheetEquation", 240, 40, 70, 26},
    {"BitBtncQuadratic", "QPushButton", "TabSheetEquation", 310, 40, 26, 26},
    {"Label9", "QLabel", "TabSheetEquation", 340, 40, 31, 26},
    {"BitBtnQuadratic", "QPushButton", "TabSheetEquation", 396, 40, 26, 26},
    {"MemoCalculus", "QPlainTextEdit", "ClientArea", 656, 0, 200, 377},
    {"StatusBar1", "QStatusBar", "ClientArea", 0, 376, 855, 20},
});

struct Hint {
  const char* key;
  const char* text;
};

// Every hint of the window; no other control has one.
constexpr auto kHints = std::to_array<Hint>({
    {"BitBtnCopytoClipBoard", "копировать в буфер"},
    {"BitBtn1", "записать/взять из памяти"},
    {"BitBtnBackSpace", "стереть символ"},
    {"BitBtnResetAllSettings", "сброс значений"},
    {"BitBtnChangeMathCharacter", "Сменить знак"},
    {"BitBtnPi", "Число Пи(3,1415926535897932)"},
    {"BitBtnE", "число e(2,7182818284590452)"},
    {"BitBtnVm", "Молярный объём газа(22,4139963939393939)"},
    {"BitBtnAnArithmeticalProgression", "значение n-ого члена арифметической прогрессии"},
    {"BitBtnSnArithmeticalProgression", "сумма n членов арифметической прогрессии"},
    {"BitBtnbnGeometricSeries", "значение n-ого члена геометрической прогрессии"},
    {"BitBtnPnGeometricSeries", "произведение n членов геометрической прогрессии"},
    {"BitBtnSnGeometricSeries", "сумма n членов геометрической прогрессии"},
    {"BitBtnQuadratic", "решить уравнение"},
});

struct Font {
  const char* control;
  const char* family;
  int pixels;
};

constexpr auto kFonts = std::to_array<Font>({
    {"Base", "Verdana", 13},
    {"MenuofProgram", "Verdana", 13},
    {"LabelShift", "Verdana", 16},
    {"LabelMenuItemUnitofAngle", "Verdana", 16},
    {"LabelMathExactness", "Verdana", 16},
    {"EditIndication", "Verdana", 19},
    {"BitBtnNumber7", "Verdana", 24},
    {"BitBtnEqual", "Verdana", 24},
    {"BitBtnShift", "Courier New", 35},
    {"BitBtnChangeMathCharacter", "Courier New", 24},
    {"BitBtnSin", "Verdana", 16},
    {"BitBtnCosec", "Verdana", 11},
    {"BitBtnSech", "Verdana", 13},
    {"BitBtnCsch", "Verdana", 13},
    {"BitBtnSquareRoot", "Verdana", 16},
    {"BitBtnLogXY", "Verdana", 16},
    {"BitBtnPi", "Verdana", 19},
    {"BitBtnE", "Verdana", 27},
    {"Label2", "Verdana", 16},
    {"Label3", "Verdana", 19},
    {"Label6", "Verdana", 19},
    {"Label1", "Verdana", 21},
    {"Label9", "Verdana", 21},
    {"EditaxxQuadratic", "Verdana", 16},
    {"MemoCalculus", "Verdana", 13},
});

struct Picture {
  const char* key;
  const char* resource;
};

// The picture of every key and menu item that has one.
constexpr auto kPictures = std::to_array<Picture>({
    {"BitBtnCopytoClipBoard", "copy"},
    {"BitBtn1", "notepad"},
    {"BitBtnBackSpace", "broom"},
    {"BitBtnResetAllSettings", "papers_box"},
    {"BitBtnShift", "shift"},
    {"BitBtnChangeMathCharacter", "plus_minus"},
    {"BitBtnSin", "raised_minus_one"},
    {"BitBtnCos", "raised_minus_one"},
    {"BitBtnTg", "raised_minus_one"},
    {"BitBtnCtg", "raised_minus_one"},
    {"BitBtnSec", "raised_minus_one"},
    {"BitBtnCosec", "raised_minus_one"},
    {"BitBtnSh", "raised_minus_one"},
    {"BitBtnCh", "raised_minus_one"},
    {"BitBtnTh", "raised_minus_one"},
    {"BitBtnCth", "raised_minus_one"},
    {"BitBtnSech", "raised_minus_one"},
    {"BitBtnCsch", "raised_minus_one"},
    {"BitBtnToSquare", "raised_2"},
    {"BitBtnToCube", "raised_3"},
    {"BitBtnXpowerY", "raised_y"},
    {"BitBtnSquareRoot", "radical"},
    {"BitBtnSquarefromX", "radical_n"},
    {"BitBtnLogXY", "lowered_xy"},
    {"BitBtnExpX", "raised_x"},
    {"BitBtn10X", "raised_x"},
    {"BitBtnPi", "pi"},
    {"BitBtnVm", "molar_volume"},
    {"BitBtnA1ArithmeticalProgression", "a1"},
    {"BitBtndArithmeticalProgression", "d"},
    {"BitBtnAnArithmeticalProgression", "an"},
    {"BitBtnSnArithmeticalProgression", "sn"},
    {"BitBtnb1GeometricSeries", "b1"},
    {"BitBtnqGeometricSeries", "q"},
    {"BitBtnbnGeometricSeries", "bn"},
    {"BitBtnPnGeometricSeries", "pn"},
    {"BitBtnSnGeometricSeries", "sn"},
    {"BitBtnaxxQuadratic", "raised_2"},
    {"BitBtnQuadratic", "ok"},
    {"MenuItem2", "exit"},
    {"MenuAbout", "about"},
});

// Entries of the table of described captions (tools/window_captions.cpp).
constexpr int kDescribedCaptions = 96;

// The keys whose picture follows their caption.
const QStringList kRightToLeftKeys = {
    "BitBtnSin",   "BitBtnCos",  "BitBtnTg",       "BitBtnCtg",         "BitBtnSec",
    "BitBtnCosec", "BitBtnSh",   "BitBtnCh",       "BitBtnTh",          "BitBtnCth",
    "BitBtnSech",  "BitBtnCsch", "BitBtnToSquare", "BitBtnToCube",      "BitBtnXpowerY",
    "BitBtnLogXY", "BitBtnExpX", "BitBtn10X",      "BitBtnaxxQuadratic"};

// Every control that Tab reaches.
const QSet<QString> kTabStops = {
    "BitBtnVm",
    "SpinEditnGeometricSeries",
    "EditA1ArithmeticalProgression",
    "EditdArithmeticalProgression",
    "BitBtndArithmeticalProgression",
    "Editb1GeometricSeries",
    "EditqGeometricSeries",
    "BitBtnb1GeometricSeries",
    "BitBtnqGeometricSeries",
    "EditaxxQuadratic",
    "BitBtnaxxQuadratic",
    "EditbxQuadratic",
    "BitBtnbxQuadratic",
    "EditcQuadratic",
    "BitBtncQuadratic",
    "BitBtnQuadratic",
};

QImage Drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

QImage Resource(const char* name) {
  return Drawn(QIcon(QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(name))));
}

// The caption a control shows: its text, title or page caption.
std::optional<QString> CaptionOf(const QObject* object) {
  if (const auto* label = qobject_cast<const QLabel*>(object)) return label->text();
  if (const auto* key = qobject_cast<const QAbstractButton*>(object)) return key->text();
  if (const auto* menu = qobject_cast<const QMenu*>(object)) return menu->title();
  if (const auto* item = qobject_cast<const QAction*>(object)) {
    if (!object->objectName().isEmpty()) return item->text();
  }
  return std::nullopt;
}

// The window built from its description alone, before FormCreate.
class DescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetUpDescription(window_);
    SetDescribedFonts(window_);  // the pixel fonts the description states as properties
  }
  template <typename T = QWidget>
  T* Find(const char* name) {
    T* found = window_.findChild<T*>(QLatin1String(name));
    if (found == nullptr) ADD_FAILURE() << "no control " << name;
    return found;
  }

  QMainWindow window_;
};

TEST_F(DescriptionTest, EveryControlHasItsKindParentAndPlace) {
  for (const Placed& row : kPlaces) {
    SCOPED_TRACE(row.name);
    const QWidget* control = Find(row.name);
    if (control == nullptr) continue;
    EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
    const QWidget* parent = control->parentWidget();
    while (parent != nullptr && parent->objectName().isEmpty()) parent = parent->parentWidget();
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->objectName(), QLatin1String(row.parent));
    EXPECT_EQ(control->geometry(), QRect(row.left, row.top, row.width, row.height));
  }
}

TEST_F(DescriptionTest, CaptionsAgreeWithTheDescribedCaptionsBothWays) {
  int compared = 0;
  for (const QObject* object : window_.findChildren<QObject*>()) {
    const std::optional<QString> caption = CaptionOf(object);
    const QString objectName = object->objectName();
    if (!caption || objectName.isEmpty() || objectName.startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<const QTabBar*>(object->parent()) != nullptr) continue;  // its scroll arrows
    const std::string name = object->objectName().toStdString();
    SCOPED_TRACE(name);
    const auto described = DescribedCaption(name);
    ASSERT_TRUE(described.has_value()) << "a caption the described captions do not know";
    EXPECT_EQ(caption->toStdString(), *described);
    ++compared;
  }
  // And every described caption belongs to a control of the window.
  for (const Placed& row : kPlaces) {
    if (DescribedCaption(row.name)) {
      EXPECT_NE(Find<QObject>(row.name), nullptr);
    }
  }
  // Names are unique, so matching as many captions as the described table
  // holds means every described caption has its control.
  EXPECT_EQ(compared, kDescribedCaptions);
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("УндраКалькулятор"));
  const auto* pages = Find<QTabWidget>("PageControl");
  const QStringList titles = {"Геометрия", "Алгебра", "Постоянные", "Прогрессии", "Уравнения"};
  const QStringList names = {"TabSheetGeometry", "TabSheetAlgebra", "TabSheetConst",
                             "TabSheetProgression", "TabSheetEquation"};
  ASSERT_EQ(pages->count(), 5);
  for (int i = 0; i < pages->count(); ++i) {
    EXPECT_EQ(pages->tabText(i), titles[i]);
    EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
  }
  EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(DescriptionTest, HintsAreExactlyTheDescribedOnes) {
  for (const QWidget* control : window_.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    const auto* hint = std::find_if(kHints.begin(), kHints.end(), [&](const Hint& row) {
      return name == QLatin1String(row.key);
    });
    EXPECT_EQ(control->toolTip(), hint != kHints.end() ? QString::fromUtf8(hint->text) : QString())
        << name.toStdString();
  }
}

TEST_F(DescriptionTest, FontsHaveTheirPixelSizes) {
  for (const Font& row : kFonts) {
    SCOPED_TRACE(row.control);
    QWidget* control =
        QLatin1String(row.control) == QLatin1String("Base") ? &window_ : Find(row.control);
    if (control == nullptr) continue;
    control->ensurePolished();
    EXPECT_EQ(control->font().family(), QLatin1String(row.family));
    EXPECT_EQ(control->font().pixelSize(), row.pixels);
  }
}

TEST_F(DescriptionTest, KeysCarryTheirPictures) {
  for (const Picture& row : kPictures) {
    SCOPED_TRACE(row.key);
    const QObject* control = Find<QObject>(row.key);
    QIcon icon;
    if (const auto* key = qobject_cast<const QAbstractButton*>(control)) icon = key->icon();
    if (const auto* item = qobject_cast<const QAction*>(control)) icon = item->icon();
    ASSERT_FALSE(icon.isNull());
    const QImage expected = Resource(row.resource);
    ASSERT_FALSE(expected.isNull()) << "the picture is missing from the resources";
    EXPECT_EQ(Drawn(icon), expected);
  }
  EXPECT_EQ(Drawn(window_.windowIcon()), Resource("undracalc"));
}

TEST_F(DescriptionTest, ExactlyTheNineteenKeysReadRightToLeft) {
  for (const QWidget* control : window_.findChildren<QWidget*>()) {
    if (!control->testAttribute(Qt::WA_SetLayoutDirection)) continue;
    EXPECT_EQ(control->layoutDirection() == Qt::RightToLeft,
              kRightToLeftKeys.contains(control->objectName()))
        << control->objectName().toStdString();
  }
  for (const QString& name : kRightToLeftKeys) {
    EXPECT_EQ(Find(name.toLatin1().constData())->layoutDirection(), Qt::RightToLeft)
        << name.toStdString();
  }
}

TEST_F(DescriptionTest, OnlyTheDescribedControlsAreTabStops) {
  for (const QWidget* control : window_.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<const QTabBar*>(control->parent()) != nullptr) continue;  // the window's
    EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, kTabStops.contains(name))
        << name.toStdString();
  }
}

TEST_F(DescriptionTest, KeysShowingOnlyAPictureHaveAnAccessibleName) {
  for (const QAbstractButton* key : window_.findChildren<QAbstractButton*>()) {
    const QString name = key->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !key->text().isEmpty()) continue;
    if (qobject_cast<const QTabBar*>(key->parent()) != nullptr) continue;  // Qt names its arrows
    EXPECT_FALSE(key->accessibleName().isEmpty()) << key->objectName().toStdString();
  }
}

TEST_F(DescriptionTest, EditsMemoAndSpinEdits) {
  const auto* display = Find<QLineEdit>("EditIndication");
  EXPECT_EQ(display->text(), QStringLiteral("0"));
  EXPECT_FALSE(display->isReadOnly());
  for (const char* name :
       {"EditIndication", "EditaxxQuadratic", "EditbxQuadratic", "EditcQuadratic"}) {
    EXPECT_TRUE(Find<QLineEdit>(name)->alignment() & Qt::AlignRight) << name;
  }
  for (const char* name :
       {"EditA1ArithmeticalProgression", "EditdArithmeticalProgression", "Editb1GeometricSeries",
        "EditqGeometricSeries", "EditaxxQuadratic", "EditbxQuadratic", "EditcQuadratic"}) {
    EXPECT_TRUE(Find<QLineEdit>(name)->text().isEmpty()) << name;
  }

  const auto* memo = Find<QPlainTextEdit>("MemoCalculus");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Здесь буду отображены \nоперации вычислений"));

  for (const char* name : {"SpinEditnArithmeticalProgression", "SpinEditnGeometricSeries"}) {
    auto* spin = Find<QSpinBox>(name);
    EXPECT_EQ(spin->minimum(), 2) << name;
    EXPECT_EQ(spin->maximum(), 9999) << name;
    EXPECT_EQ(spin->value(), 2) << name;
  }
  EXPECT_FALSE(Find<QStatusBar>("StatusBar1")->isSizeGripEnabled());
  EXPECT_FALSE(Find("LabelShift")->isVisibleTo(&window_));
}

TEST_F(DescriptionTest, MenusAndTheirRadioGroups) {
  auto* bar = Find<QMenuBar>("MenuofProgram");
  ASSERT_EQ(window_.menuBar(), bar);
  const auto names = [](const QList<QAction*>& actions) {
    QStringList list;
    for (const QAction* action : actions) {
      list << (action->menu() != nullptr ? action->menu()->objectName() : action->objectName());
    }
    return list;
  };
  EXPECT_EQ(names(bar->actions()), QStringList({"MenuItem1", "MenuItem3", "MenuItem4"}));
  EXPECT_EQ(names(Find<QMenu>("MenuItem1")->actions()), QStringList({"MenuItem2"}));
  EXPECT_EQ(names(Find<QMenu>("MenuItem3")->actions()),
            QStringList({"MenuMathExactness", "MenuItemUnitofAngle"}));
  EXPECT_EQ(names(Find<QMenu>("MenuItem4")->actions()), QStringList({"MenuAbout"}));

  QStringList decimals;
  for (int n = 1; n <= 10; ++n) decimals << QStringLiteral("MenuIMathExactness%1").arg(n);
  const QStringList units = {"MenuItemUnitofAngle1", "MenuItemUnitofAngle2",
                             "MenuItemUnitofAngle3"};
  EXPECT_EQ(names(Find<QMenu>("MenuMathExactness")->actions()), decimals);
  EXPECT_EQ(names(Find<QMenu>("MenuItemUnitofAngle")->actions()), units);

  for (const QStringList& group : {decimals, units}) {
    const QActionGroup* shared = nullptr;
    for (const QString& name : group) {
      const auto* item = Find<QAction>(name.toLatin1().constData());
      EXPECT_TRUE(item->isCheckable()) << name.toStdString();
      EXPECT_EQ(item->isChecked(), name == QLatin1String("MenuItemUnitofAngle1"))
          << name.toStdString();
      ASSERT_NE(item->actionGroup(), nullptr) << name.toStdString();
      if (shared == nullptr) shared = item->actionGroup();
      EXPECT_EQ(item->actionGroup(), shared) << "one group for " << name.toStdString();
    }
    EXPECT_EQ(shared->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    EXPECT_EQ(shared->actions().size(), group.size());
  }
}

TEST_F(DescriptionTest, TheWindowHasAFixedSizeAndAClientAreaUnderTheMenu) {
  EXPECT_EQ(window_.minimumSize(), QSize(855, 415));
  EXPECT_EQ(window_.maximumSize(), QSize(855, 415));
  window_.show();
  EXPECT_EQ(window_.size(), QSize(855, 415));
  EXPECT_EQ(window_.menuBar()->height(), 19);
  EXPECT_EQ(window_.centralWidget()->geometry(), QRect(0, 19, 855, 396));
}

}  // namespace
