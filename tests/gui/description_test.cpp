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
#include <optional>
#include <string_view>
#include <vector>

#include "app/window_description.h"
#include "app/window_pictures.h"
#include "shell/described_controls.h"

namespace {

// One row of kControls: the object name, the class the control must be or derive from, and the
// name of its nearest named ancestor.
struct Placed {
  const char* name;
  const char* kind;
  const char* parent;
};

// Every control with its kind and its parent.
constexpr auto kControls = std::to_array<Placed>({
    {"PanelIndication", "QFrame", "ClientArea"},
    {"LabelShift", "QLabel", "PanelIndication"},
    {"EditIndication", "QLineEdit", "PanelIndication"},
    {"LabelMenuItemUnitofAngle", "QLabel", "PanelIndication"},
    {"LabelMathExactness", "QLabel", "PanelIndication"},
    {"BitBtnCopytoClipBoard", "QPushButton", "PanelIndication"},
    {"PanelMain", "QFrame", "ClientArea"},
    {"BitBtn1", "QPushButton", "PanelMain"},
    {"BitBtnBackSpace", "QPushButton", "PanelMain"},
    {"BitBtnResetAllSettings", "QPushButton", "PanelMain"},
    {"BitBtnShift", "QPushButton", "PanelMain"},
    {"BitBtnChangeMathCharacter", "QPushButton", "PanelMain"},
    {"BitBtnDivision", "QPushButton", "PanelMain"},
    {"BitBtnMultiplication", "QPushButton", "PanelMain"},
    {"BitBtnNumber7", "QPushButton", "PanelMain"},
    {"BitBtnNumber8", "QPushButton", "PanelMain"},
    {"BitBtnNumber9", "QPushButton", "PanelMain"},
    {"BitBtnSubtraction", "QPushButton", "PanelMain"},
    {"BitBtnNumber4", "QPushButton", "PanelMain"},
    {"BitBtnNumber5", "QPushButton", "PanelMain"},
    {"BitBtnNumber6", "QPushButton", "PanelMain"},
    {"BitBtnAddition", "QPushButton", "PanelMain"},
    {"BitBtnNumber1", "QPushButton", "PanelMain"},
    {"BitBtnNumber2", "QPushButton", "PanelMain"},
    {"BitBtnNumber3", "QPushButton", "PanelMain"},
    {"BitBtnEqual", "QPushButton", "PanelMain"},
    {"BitBtnNomber0", "QPushButton", "PanelMain"},
    {"BitBtnNumberDecimalDigit", "QPushButton", "PanelMain"},
    {"PageControl", "QTabWidget", "ClientArea"},
    {"BitBtnSin", "QPushButton", "TabSheetGeometry"},
    {"BitBtnCos", "QPushButton", "TabSheetGeometry"},
    {"BitBtnTg", "QPushButton", "TabSheetGeometry"},
    {"BitBtnCtg", "QPushButton", "TabSheetGeometry"},
    {"BitBtnSec", "QPushButton", "TabSheetGeometry"},
    {"BitBtnCosec", "QPushButton", "TabSheetGeometry"},
    {"BitBtnSh", "QPushButton", "TabSheetGeometry"},
    {"BitBtnCh", "QPushButton", "TabSheetGeometry"},
    {"BitBtnTh", "QPushButton", "TabSheetGeometry"},
    {"BitBtnCth", "QPushButton", "TabSheetGeometry"},
    {"BitBtnSech", "QPushButton", "TabSheetGeometry"},
    {"BitBtnCsch", "QPushButton", "TabSheetGeometry"},
    {"BitBtnToSquare", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnToCube", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnXpowerY", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnFactorial", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnSquareRoot", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnSquarefromX", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnLbX", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnLgX", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnLnX", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnLogXY", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnXstepMinusOne", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnExpX", "QPushButton", "TabSheetAlgebra"},
    {"BitBtn10X", "QPushButton", "TabSheetAlgebra"},
    {"BitBtnPi", "QPushButton", "TabSheetConst"},
    {"BitBtnE", "QPushButton", "TabSheetConst"},
    {"BitBtnVm", "QPushButton", "TabSheetConst"},
    {"Label2", "QLabel", "TabSheetProgression"},
    {"EditA1ArithmeticalProgression", "QLineEdit", "TabSheetProgression"},
    {"BitBtnA1ArithmeticalProgression", "QPushButton", "TabSheetProgression"},
    {"EditdArithmeticalProgression", "QLineEdit", "TabSheetProgression"},
    {"BitBtndArithmeticalProgression", "QPushButton", "TabSheetProgression"},
    {"Label3", "QLabel", "TabSheetProgression"},
    {"SpinEditnArithmeticalProgression", "QSpinBox", "TabSheetProgression"},
    {"Label4", "QLabel", "TabSheetProgression"},
    {"BitBtnAnArithmeticalProgression", "QPushButton", "TabSheetProgression"},
    {"BitBtnSnArithmeticalProgression", "QPushButton", "TabSheetProgression"},
    {"Panel1", "QFrame", "TabSheetProgression"},
    {"Label5", "QLabel", "TabSheetProgression"},
    {"Editb1GeometricSeries", "QLineEdit", "TabSheetProgression"},
    {"BitBtnb1GeometricSeries", "QPushButton", "TabSheetProgression"},
    {"EditqGeometricSeries", "QLineEdit", "TabSheetProgression"},
    {"BitBtnqGeometricSeries", "QPushButton", "TabSheetProgression"},
    {"Label6", "QLabel", "TabSheetProgression"},
    {"SpinEditnGeometricSeries", "QSpinBox", "TabSheetProgression"},
    {"Label7", "QLabel", "TabSheetProgression"},
    {"BitBtnbnGeometricSeries", "QPushButton", "TabSheetProgression"},
    {"BitBtnPnGeometricSeries", "QPushButton", "TabSheetProgression"},
    {"BitBtnSnGeometricSeries", "QPushButton", "TabSheetProgression"},
    {"LabelQuadratic", "QLabel", "TabSheetEquation"},
    {"EditaxxQuadratic", "QLineEdit", "TabSheetEquation"},
    {"BitBtnaxxQuadratic", "QPushButton", "TabSheetEquation"},
    {"Label1", "QLabel", "TabSheetEquation"},
    {"EditbxQuadratic", "QLineEdit", "TabSheetEquation"},
    {"BitBtnbxQuadratic", "QPushButton", "TabSheetEquation"},
    {"Label8", "QLabel", "TabSheetEquation"},
    {"EditcQuadratic", "QLineEdit", "TabSheetEquation"},
    {"BitBtncQuadratic", "QPushButton", "TabSheetEquation"},
    {"Label9", "QLabel", "TabSheetEquation"},
    {"BitBtnQuadratic", "QPushButton", "TabSheetEquation"},
    {"MemoCalculus", "QPlainTextEdit", "ClientArea"},
    {"StatusBar1", "QStatusBar", "ClientArea"},
});

// Keys set out on a grid: the name in each cell, a key spanning every cell
// that names it. The first cell's key stands at 10,10 of its parent.
struct KeyGrid {
  // The pitch is the distance between the left or top edges of neighbouring cells, not the gap. A
  // pitch of 50 with keys of 35 leaves 15 between keys.
  int pitchX, pitchY;
  int keyWidth, keyHeight;
  // Rows may differ in length, since GridPlace walks each row by its own size. Empty cells at the
  // end of a row can be left out, and {} is a row with no keys that still takes up its height.
  std::vector<std::vector<const char*>> cells;  // rows of cells; nullptr: empty
};

// Two keys span cells here. BitBtnNomber0 fills columns 0 and 1 of the last row, giving 10,260
// with size 85 x 35. BitBtnEqual fills the last column of rows 4 and 5, giving 160,210 with size
// 35 x 85.
const KeyGrid kKeypad = {
    50,
    50,
    35,
    35,
    {
        {nullptr, "BitBtn1", "BitBtnBackSpace", "BitBtnResetAllSettings"},
        {"BitBtnShift", "BitBtnChangeMathCharacter", "BitBtnDivision", "BitBtnMultiplication"},
        {"BitBtnNumber7", "BitBtnNumber8", "BitBtnNumber9", "BitBtnSubtraction"},
        {"BitBtnNumber4", "BitBtnNumber5", "BitBtnNumber6", "BitBtnAddition"},
        {"BitBtnNumber1", "BitBtnNumber2", "BitBtnNumber3", "BitBtnEqual"},
        {"BitBtnNomber0", "BitBtnNomber0", "BitBtnNumberDecimalDigit", "BitBtnEqual"},
    }};

// The gap is 10 both ways: 55 less 45 across and 45 less 35 down. BitBtnCsch, in row 5 and column
// 1, comes out at 65,235.
const KeyGrid kGeometryPage = {55,
                               45,
                               45,
                               35,
                               {
                                   {"BitBtnSin", "BitBtnSh"},
                                   {"BitBtnCos", "BitBtnCh"},
                                   {"BitBtnTg", "BitBtnTh"},
                                   {"BitBtnCtg", "BitBtnCth"},
                                   {"BitBtnSec", "BitBtnSech"},
                                   {"BitBtnCosec", "BitBtnCsch"},
                               }};

// The exponentials stand apart at the page's right edge.
const KeyGrid kAlgebraPage = {
    55,
    45,
    45,
    35,
    {
        {"BitBtnToSquare", "BitBtnSquareRoot", "BitBtnLbX", nullptr, nullptr, nullptr, nullptr,
         "BitBtnXstepMinusOne"},
        {"BitBtnToCube", "BitBtnSquarefromX", "BitBtnLgX", nullptr, nullptr, nullptr, nullptr,
         "BitBtnExpX"},
        {"BitBtnXpowerY", nullptr, "BitBtnLnX", nullptr, nullptr, nullptr, nullptr, "BitBtn10X"},
        {nullptr, nullptr, "BitBtnLogXY"},
        {},
        {"BitBtnFactorial"},
    }};

// The place of a key of a grid: the cells that name it, joined.
QRect GridPlace(const KeyGrid& grid, const char* key) {
  // Starts as a null rectangle. Uniting a null rectangle with another gives the other unchanged,
  // so the first matching cell sets the place and does not stretch it back to 0,0.
  QRect place;
  for (std::size_t row = 0; row < grid.cells.size(); ++row) {
    for (std::size_t column = 0; column < grid.cells[row].size(); ++column) {
      const char* name = grid.cells[row][column];
      // The string_view makes this compare characters; two const char pointers would be compared
      // by address.
      if (name == nullptr || std::string_view(name) != key) continue;
      // A further cell with the same name widens the rectangle over the gap between them. Columns
      // 0 and 1 of the keypad give x from 10 to 45 and from 60 to 95, joined to a width of 85.
      place |= QRect(10 + grid.pitchX * static_cast<int>(column),
                     10 + grid.pitchY * static_cast<int>(row), grid.keyWidth, grid.keyHeight);
    }
  }
  // Still null when no cell names the key, which is how DescribedPlace knows to try the next grid.
  return place;
}

// A place in pixels relative to the control's parent, the same frame QWidget::geometry uses. Rows
// for controls on different pages can therefore overlap.
struct Place {
  const char* name;
  int left, top, width, height;
};

// The places of the controls that stand on no grid.
constexpr auto kPlaces = std::to_array<Place>({
    {"PanelIndication", 0, 0, 655, 70},
    {"LabelShift", 150, 8, 39, 19},
    {"EditIndication", 150, 32, 460, 30},
    {"LabelMenuItemUnitofAngle", 530, 8, 32, 19},
    {"LabelMathExactness", 575, 8, 25, 19},
    {"BitBtnCopytoClipBoard", 618, 32, 30, 30},
    {"PanelMain", 450, 72, 205, 307},
    {"PageControl", 0, 72, 450, 307},
    {"BitBtnPi", 10, 10, 35, 35},
    {"BitBtnE", 10, 55, 35, 35},
    {"BitBtnVm", 10, 101, 35, 35},
    {"Label2", 10, 10, 285, 19},
    {"EditA1ArithmeticalProgression", 12, 40, 145, 26},
    {"BitBtnA1ArithmeticalProgression", 155, 40, 26, 26},
    {"EditdArithmeticalProgression", 200, 40, 145, 26},
    {"BitBtndArithmeticalProgression", 345, 40, 26, 26},
    {"Label3", 12, 80, 13, 24},
    {"SpinEditnArithmeticalProgression", 35, 80, 75, 26},
    {"Label4", 130, 85, 57, 19},
    {"BitBtnAnArithmeticalProgression", 305, 80, 30, 30},
    {"BitBtnSnArithmeticalProgression", 345, 80, 30, 30},
    {"Panel1", 0, 120, 445, 5},
    {"Label5", 10, 135, 280, 19},
    {"Editb1GeometricSeries", 10, 165, 145, 26},
    {"BitBtnb1GeometricSeries", 155, 165, 26, 26},
    {"EditqGeometricSeries", 200, 165, 145, 26},
    {"BitBtnqGeometricSeries", 345, 165, 26, 26},
    {"Label6", 12, 205, 13, 24},
    {"SpinEditnGeometricSeries", 35, 205, 75, 26},
    {"Label7", 130, 210, 57, 19},
    {"BitBtnbnGeometricSeries", 265, 205, 30, 30},
    {"BitBtnPnGeometricSeries", 305, 205, 30, 30},
    {"BitBtnSnGeometricSeries", 345, 205, 30, 30},
    {"LabelQuadratic", 10, 10, 236, 19},
    {"EditaxxQuadratic", 10, 40, 70, 26},
    {"BitBtnaxxQuadratic", 80, 40, 26, 26},
    {"Label1", 108, 40, 18, 26},
    {"EditbxQuadratic", 125, 40, 70, 26},
    {"BitBtnbxQuadratic", 195, 40, 26, 26},
    {"Label8", 223, 40, 18, 26},
    {"EditcQuadratic", 240, 40, 70, 26},
    {"BitBtncQuadratic", 310, 40, 26, 26},
    {"Label9", 340, 40, 31, 26},
    {"BitBtnQuadratic", 396, 40, 26, 26},
    {"MemoCalculus", 656, 0, 200, 377},
    {"StatusBar1", 0, 376, 855, 20},
});

// Where the description puts a control, by its grid or its row.
std::optional<QRect> DescribedPlace(const char* name) {
  // Grids are tried before the single places, so if a name stood in both, the grid would win and
  // its row in kPlaces would go unread.
  for (const KeyGrid* grid : {&kKeypad, &kGeometryPage, &kAlgebraPage}) {
    const QRect place = GridPlace(*grid, name);
    if (!place.isNull()) return place;
  }
  for (const Place& row : kPlaces) {
    if (std::string_view(row.name) == name) return QRect(row.left, row.top, row.width, row.height);
  }
  // An empty optional rather than an empty rectangle, so the test can tell a control with no
  // described place from one with a wrong place.
  return std::nullopt;
}

// The text is UTF-8 and is read with fromUtf8; the key is plain Latin-1 and is matched against the
// object name.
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

// In kFamilyFonts the control is a container whose named descendants share the font. In kOwnFonts
// it is the control itself, with "Base" standing for the window.
struct Font {
  const char* control;
  const char* family;
  // Compared with QFont::pixelSize, which is -1 for a font sized in points, so a point size fails
  // even if it looks the same on screen.
  int pixels;
};

// The controls inside each of these share its font...
constexpr auto kFamilyFonts = std::to_array<Font>({
    {"PanelMain", "Verdana", 24},
    {"TabSheetGeometry", "Verdana", 16},
    {"TabSheetAlgebra", "Verdana", 16},
    {"TabSheetConst", "Verdana", 19},
    {"TabSheetProgression", "Verdana", 16},
    {"TabSheetEquation", "Verdana", 16},
});

// ...but for these, which have a font of their own.
constexpr auto kOwnFonts = std::to_array<Font>({
    {"Base", "Verdana", 13},
    {"MenuofProgram", "Verdana", 13},
    {"LabelShift", "Verdana", 16},
    {"LabelMenuItemUnitofAngle", "Verdana", 16},
    {"LabelMathExactness", "Verdana", 16},
    {"EditIndication", "Verdana", 19},
    {"BitBtnShift", "Courier New", 35},
    {"BitBtnChangeMathCharacter", "Courier New", 24},
    {"BitBtnCosec", "Verdana", 11},
    {"BitBtnSech", "Verdana", 13},
    {"BitBtnCsch", "Verdana", 13},
    {"BitBtnE", "Verdana", 27},
    {"Label3", "Verdana", 19},
    {"Label6", "Verdana", 19},
    {"Label1", "Verdana", 21},
    {"Label8", "Verdana", 21},
    {"Label9", "Verdana", 21},
    {"MemoCalculus", "Verdana", 13},
});

// The resource is the name handed to StoredPicture. Several keys may name the same one, as the
// twelve keys of the geometry page do.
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

// QIcon has no equality operator, so icons are compared by their pixels, both drawn at the same 16
// x 16 request.
QImage Drawn(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

// The expected picture goes through the same drawing as the actual one, so any scaling affects
// both sides alike.
QImage Resource(const char* name) { return Drawn(StoredPicture(QLatin1String(name))); }

// The caption a control shows: its text, title or page caption.
std::optional<QString> CaptionOf(const QObject* object) {
  // An object of none of these classes, such as an edit or a tab page, gives an empty optional,
  // and the caption test passes it over.
  if (const auto* label = qobject_cast<const QLabel*>(object)) return label->text();
  if (const auto* key = qobject_cast<const QAbstractButton*>(object)) return key->text();
  if (const auto* menu = qobject_cast<const QMenu*>(object)) return menu->title();
  if (const auto* item = qobject_cast<const QAction*>(object)) {
    // Each QMenu owns an unnamed action that carries its title. Without this check that action
    // would be treated as a captioned item beside the menu itself.
    if (!object->objectName().isEmpty()) return item->text();
  }
  return std::nullopt;
}

// The window built from its description alone, before FormCreate.
class DescriptionTest : public ::testing::Test {
 protected:
  void SetUp() override { SetUpDescription(window_); }
  // T defaults to QWidget, which does not cover menu items: QAction is a plain QObject, so those
  // lookups must name their type. A control of another class than T counts as missing.
  template <typename T = QWidget>
  T* Find(const char* name) {
    T* found = window_.findChild<T*>(QLatin1String(name));
    // ADD_FAILURE records the failure and carries on. The ASSERT macros return without a value, so
    // they cannot be used in a function that returns a pointer.
    if (found == nullptr) ADD_FAILURE() << "no control " << name;
    return found;
  }

  QMainWindow window_;
};

// Walks the table, not the window, so one wrong control is reported under its own name and the
// rest are still checked. The pages and the client area appear only as parents here.
TEST_F(DescriptionTest, EveryControlHasItsKindParentAndPlace) {
  for (const Placed& row : kControls) {
    SCOPED_TRACE(row.name);
    const QWidget* control = Find(row.name);
    if (control == nullptr) continue;
    // Accepts subclasses as well; the real class name is printed when the check fails.
    EXPECT_TRUE(control->inherits(row.kind)) << control->metaObject()->className();
    const QWidget* parent = control->parentWidget();
    while (parent != nullptr && parent->objectName().isEmpty()) parent = parent->parentWidget();
    // Ends the test here because the next line reads the parent's name.
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(parent->objectName(), QLatin1String(row.parent));
    const std::optional<QRect> place = DescribedPlace(row.name);
    ASSERT_TRUE(place.has_value()) << "no place described";
    // Both sides are relative to the direct parent, so moving a panel does not disturb the places
    // of the keys on it.
    EXPECT_EQ(control->geometry(), *place);
  }
}

TEST_F(DescriptionTest, CaptionsAgreeWithTheDescribedCaptionsBothWays) {
  // Counts the captions that were found and agreed to be known. Together with the final size
  // comparison it closes the circle between the window and the described captions.
  int compared = 0;
  for (const QObject* object : window_.findChildren<QObject*>()) {
    const std::optional<QString> caption = CaptionOf(object);
    const QString objectName = object->objectName();
    // Edits, pages and the like have no caption in the sense of CaptionOf. Unnamed objects and
    // those named qt_ are Qt's own and are unknown to the description.
    if (!caption || objectName.isEmpty() || objectName.startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<const QTabBar*>(object->parent()) != nullptr) continue;  // its scroll arrows
    const std::string name = object->objectName().toStdString();
    SCOPED_TRACE(name);
    const auto described = DescribedCaption(name);
    // A caption must be known before it can be compared, since the next line dereferences the
    // optional.
    ASSERT_TRUE(described.has_value()) << "a caption the described captions do not know";
    EXPECT_EQ(caption->toStdString(), *described);
    ++compared;
  }
  // And every described caption belongs to a control of the window: names
  // are unique, so as many matches as described captions means all of them.
  for (const std::string_view name : ControlsWithDescribedCaptions()) {
    EXPECT_NE(window_.findChild<QObject*>(QString::fromUtf8(name.data(), name.size())), nullptr)
        << name;
  }
  EXPECT_EQ(compared, static_cast<int>(ControlsWithDescribedCaptions().size()));
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("УндраКалькулятор"));
  const auto* pages = Find<QTabWidget>("PageControl");
  // titles and names run in parallel: entry i of each belongs to page i, so the order of the pages
  // is checked too.
  const QStringList titles = {"Геометрия", "Алгебра", "Постоянные", "Прогрессии", "Уравнения"};
  const QStringList names = {"TabSheetGeometry", "TabSheetAlgebra", "TabSheetConst",
                             "TabSheetProgression", "TabSheetEquation"};
  // Must hold before the loop, which indexes both five-entry lists by the tab control's own count.
  ASSERT_EQ(pages->count(), 5);
  for (int i = 0; i < pages->count(); ++i) {
    EXPECT_EQ(pages->tabText(i), titles[i]);
    EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
  }
  EXPECT_EQ(pages->currentIndex(), 0);
}

TEST_F(DescriptionTest, HintsAreExactlyTheDescribedOnes) {
  // Goes over all widgets, so a control without a row in kHints must have an empty tooltip. A row
  // whose control is missing would not show here, but every key in kHints also stands in
  // kControls, where its absence fails.
  for (const QWidget* control : window_.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    const auto* hint = std::find_if(kHints.begin(), kHints.end(), [&](const Hint& row) {
      return name == QLatin1String(row.key);
    });
    // QString treats null and empty as equal, so an unset tooltip matches the empty QString on the
    // right.
    EXPECT_EQ(control->toolTip(), hint != kHints.end() ? QString::fromUtf8(hint->text) : QString())
        << name.toStdString();
  }
}

// Works in two passes. The first checks everything inside the family containers, with an own font
// taking precedence; the second checks the own fonts by name, which also reaches controls outside
// those containers, such as LabelShift and MemoCalculus.
TEST_F(DescriptionTest, EachFamilyOfControlsHasOneFontButTheDescribedOwnFonts) {
  const auto expectFont = [](QWidget* control, const Font& font) {
    SCOPED_TRACE(control->objectName().toStdString());
    // Fonts from a style sheet are applied when a widget is polished, which normally happens on
    // first show. The window is not shown here, so without this call the font read could still be
    // the inherited one.
    control->ensurePolished();
    EXPECT_EQ(control->font().family(), QLatin1String(font.family));
    EXPECT_EQ(control->font().pixelSize(), font.pixels);
  };
  // Returns a pointer into kOwnFonts, which lives as long as the program, or null when the control
  // takes its family's font.
  const auto ownFont = [](const QString& name) -> const Font* {
    for (const Font& own : kOwnFonts) {
      if (name == QLatin1String(own.control)) return &own;
    }
    return nullptr;
  };
  for (const Font& family : kFamilyFonts) {
    QWidget* container = Find(family.control);
    if (container == nullptr) continue;
    int members = 0;
    // The search is recursive, so controls nested deeper in a page are held to the page's font as
    // well.
    for (QWidget* control : container->findChildren<QWidget*>()) {
      const QString name = control->objectName();
      if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
      const Font* own = ownFont(name);
      // For BitBtnShift inside PanelMain this expects Courier New at 35 pixels, while its
      // neighbour BitBtnNumber7 is held to the panel's Verdana at 24.
      expectFont(control, own != nullptr ? *own : family);
      ++members;
    }
    // Without this, a container that lost all its named controls would pass with nothing checked.
    EXPECT_GT(members, 0) << family.control;
  }
  for (const Font& own : kOwnFonts) {
    // The window is not among its own children, so "Base" must not go through Find, which would
    // record a failure.
    QWidget* control =
        QLatin1String(own.control) == QLatin1String("Base") ? &window_ : Find(own.control);
    if (control != nullptr) expectFont(control, own);
  }
}

TEST_F(DescriptionTest, KeysCarryTheirPictures) {
  for (const Picture& row : kPictures) {
    SCOPED_TRACE(row.key);
    // Looked up as a QObject because the table mixes keys, which are widgets, with menu items,
    // which are actions.
    const QObject* control = Find<QObject>(row.key);
    QIcon icon;
    if (const auto* key = qobject_cast<const QAbstractButton*>(control)) icon = key->icon();
    if (const auto* item = qobject_cast<const QAction*>(control)) icon = item->icon();
    // Also catches an object that is neither a button nor an action, since neither cast then fills
    // the icon.
    ASSERT_FALSE(icon.isNull());
    const QImage expected = Resource(row.resource);
    // Separates a picture missing from the resources from a control that carries the wrong one.
    ASSERT_FALSE(expected.isNull()) << "the picture is missing from the resources";
    EXPECT_EQ(Drawn(icon), expected);
  }
  EXPECT_EQ(Drawn(window_.windowIcon()), Resource("undracalc"));
}

// Needs both loops. The first finds controls set right to left that are not listed; the second
// finds listed keys whose direction was never set, which the first passes over.
TEST_F(DescriptionTest, ExactlyTheNineteenKeysReadRightToLeft) {
  for (const QWidget* control : window_.findChildren<QWidget*>()) {
    // The attribute is set only on widgets given a direction explicitly. Others take it from their
    // parent or the application, and an inherited direction should not count.
    if (!control->testAttribute(Qt::WA_SetLayoutDirection)) continue;
    EXPECT_EQ(control->layoutDirection() == Qt::RightToLeft,
              kRightToLeftKeys.contains(control->objectName()))
        << control->objectName().toStdString();
  }
  for (const QString& name : kRightToLeftKeys) {
    // The byte array from toLatin1 is a temporary that lives to the end of the full expression, so
    // the pointer stays valid during the Find call.
    EXPECT_EQ(Find(name.toLatin1().constData())->layoutDirection(), Qt::RightToLeft)
        << name.toStdString();
  }
}

TEST_F(DescriptionTest, OnlyTheDescribedControlsAreTabStops) {
  // Looks at every named widget, so an extra tab stop fails just as a lost one does.
  // SpinEditnArithmeticalProgression, for example, is not in kTabStops and must be out of Tab's
  // reach, while SpinEditnGeometricSeries must be within it.
  for (const QWidget* control : window_.findChildren<QWidget*>()) {
    const QString name = control->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
    if (qobject_cast<const QTabBar*>(control->parent()) != nullptr) continue;  // the window's
    // Qt::StrongFocus and Qt::WheelFocus contain the TabFocus bit and count as tab stops;
    // Qt::ClickFocus does not.
    EXPECT_EQ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus, kTabStops.contains(name))
        << name.toStdString();
  }
}

TEST_F(DescriptionTest, KeysShowingOnlyAPictureHaveAnAccessibleName) {
  for (const QAbstractButton* key : window_.findChildren<QAbstractButton*>()) {
    const QString name = key->objectName();
    // A key with text is skipped because Qt falls back to the text for a button's accessible name.
    // One with only a picture has nothing to announce unless the name is set.
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) || !key->text().isEmpty()) continue;
    if (qobject_cast<const QTabBar*>(key->parent()) != nullptr) continue;  // Qt names its arrows
    EXPECT_FALSE(key->accessibleName().isEmpty()) << key->objectName().toStdString();
  }
}

TEST_F(DescriptionTest, EditsMemoAndSpinEdits) {
  const auto* display = Find<QLineEdit>("EditIndication");
  EXPECT_EQ(display->text(), QStringLiteral("0"));
  EXPECT_FALSE(display->isReadOnly());
  // The display and the three coefficients of the quadratic are right-aligned; the progression
  // edits are not checked for alignment.
  for (const char* name :
       {"EditIndication", "EditaxxQuadratic", "EditbxQuadratic", "EditcQuadratic"}) {
    EXPECT_TRUE(Find<QLineEdit>(name)->alignment() & Qt::AlignRight) << name;
  }
  // EditIndication is absent from this list because it starts with "0", not empty.
  for (const char* name :
       {"EditA1ArithmeticalProgression", "EditdArithmeticalProgression", "Editb1GeometricSeries",
        "EditqGeometricSeries", "EditaxxQuadratic", "EditbxQuadratic", "EditcQuadratic"}) {
    EXPECT_TRUE(Find<QLineEdit>(name)->text().isEmpty()) << name;
  }

  const auto* memo = Find<QPlainTextEdit>("MemoCalculus");
  EXPECT_TRUE(memo->isReadOnly());
  EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The comparison is exact, including the space before the line break, so tidying the text in the
  // description breaks this test.
  EXPECT_EQ(memo->toPlainText(), QStringLiteral("Здесь буду отображены \nоперации вычислений"));

  for (const char* name : {"SpinEditnArithmeticalProgression", "SpinEditnGeometricSeries"}) {
    auto* spin = Find<QSpinBox>(name);
    // The starting value equals the minimum, so a progression starts out with two members, and n
    // cannot be set to 0 or 1 through the control.
    EXPECT_EQ(spin->minimum(), 2) << name;
    EXPECT_EQ(spin->maximum(), 9999) << name;
    EXPECT_EQ(spin->value(), 2) << name;
  }
  EXPECT_FALSE(Find<QStatusBar>("StatusBar1")->isSizeGripEnabled());
  // The window has not been shown, so isVisible would be false for every control. isVisibleTo asks
  // whether the label would appear if the window were shown, which makes the check meaningful.
  EXPECT_FALSE(Find("LabelShift")->isVisibleTo(&window_));
}

TEST_F(DescriptionTest, MenusAndTheirRadioGroups) {
  auto* bar = Find<QMenuBar>("MenuofProgram");
  // QMainWindow::menuBar creates an empty bar when none is set, so comparing pointers proves that
  // the named bar is the one installed.
  ASSERT_EQ(window_.menuBar(), bar);
  // Gives the object names in display order. An entry with a submenu is named after the menu,
  // because the action that opens it has no name of its own.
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
  EXPECT_EQ(names(Find<QMenu>("MenuItem4")->actions()), QStringList({"MenuKeys", "MenuAbout"}));

  QStringList decimals;
  // Builds MenuIMathExactness1 to MenuIMathExactness10 in numeric order; sorted as text, 10 would
  // come right after 1.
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
      // Only the first angle unit is checked by the description. In the group of decimals no item
      // is checked at this stage, which an exclusive group allows until one is chosen.
      EXPECT_EQ(item->isChecked(), name == QLatin1String("MenuItemUnitofAngle1"))
          << name.toStdString();
      // Stops the test before a null group could be kept in shared and dereferenced after the
      // loop.
      ASSERT_NE(item->actionGroup(), nullptr) << name.toStdString();
      if (shared == nullptr) shared = item->actionGroup();
      EXPECT_EQ(item->actionGroup(), shared) << "one group for " << name.toStdString();
    }
    EXPECT_EQ(shared->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    // With every listed item already known to be in the group, equal sizes mean it holds nothing
    // else. This also keeps the two groups apart: if all 13 items shared one group, its size would
    // be neither 10 nor 3.
    EXPECT_EQ(shared->actions().size(), group.size());
  }
}

TEST_F(DescriptionTest, TheWindowHasAFixedSizeAndAClientAreaUnderTheMenu) {
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(window_.minimumSize(), QSize(855, 415));
  EXPECT_EQ(window_.maximumSize(), QSize(855, 415));
  // The main window places its menu bar and central widget when its layout runs on show, so the
  // sizes below cannot be read before this call.
  window_.show();
  EXPECT_EQ(window_.size(), QSize(855, 415));
  EXPECT_EQ(window_.menuBar()->height(), 19);
  // The client area takes what the menu leaves: 415 less 19 is 396. Places in kPlaces under
  // ClientArea count from its top, so StatusBar1 at 376 with height 20 ends exactly at the bottom
  // edge.
  EXPECT_EQ(window_.centralWidget()->geometry(), QRect(0, 19, 855, 396));
}

}  // namespace
