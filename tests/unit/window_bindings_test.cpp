// How both windows are bound to the calculator: the click bindings from the
// handler table, the problems of an incomplete window, a handler's failure,
// the resize rule's guard and the memory key's buttons; and the list of
// controls against the description it names.
#include "shell/window_bindings.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/handler_table.h"
#include "tests/support/recorded_calculator.h"

namespace {

// A window holding every described control but the ones named.
auto WindowWithout(std::set<std::string_view> lacking) {
  return [lacking](std::string_view name) {
    return FindDescribedControl(name) != nullptr && !lacking.contains(name);
  };
}

struct BoundCalculator : RecordedCalculator {
  explicit BoundCalculator(std::set<std::string_view> lacking = {})
      : bindings(
            base, [this](std::string_view text) { failures.emplace_back(text); },
            WindowWithout(std::move(lacking))) {}
  std::vector<std::string> failures;
  WindowBindings bindings;
};

TEST(WindowBindings, ACompleteWindowBindsEveryClickHandlerToAKeyOrMenuItem) {
  BoundCalculator calculator;
  EXPECT_TRUE(calculator.bindings.Problems().empty()) << calculator.bindings.Problems().front();
  // Every handler of the table but FormResize, each once.
  std::set<std::string_view> bound;
  for (const ClickBinding& click : calculator.bindings.Clicks()) {
    SCOPED_TRACE(std::string(click.control->name));
    EXPECT_TRUE(click.control->kind == ControlKind::Key ||
                click.control->kind == ControlKind::MenuItem);
    EXPECT_EQ(FindHandler(std::string(click.control->name) + "Click")->method, click.handler);
    bound.insert(click.control->name);
  }
  EXPECT_EQ(bound.size(), HandlerTable().size() - 1);
  EXPECT_EQ(calculator.bindings.Clicks().size(), bound.size());
}

TEST(WindowBindings, AMissingControlIsAProblemAndItsClickIsNotBound) {
  BoundCalculator calculator({"BitBtnSin", "MenuAbout", "BitBtn1"});
  const std::vector<std::string>& problems = calculator.bindings.Problems();
  EXPECT_EQ(std::set<std::string>(problems.begin(), problems.end()),
            (std::set<std::string>{"BitBtnSin: no control", "BitBtn1: no control",
                                   "MenuAboutClick: no key or menu item MenuAbout",
                                   "BitBtnSinClick: no key or menu item BitBtnSin"}));
  EXPECT_EQ(problems.size(), 4u);
  for (const ClickBinding& click : calculator.bindings.Clicks()) {
    EXPECT_NE(click.control->name, "BitBtnSin");
    EXPECT_NE(click.control->name, "MenuAbout");
  }
}

TEST(WindowBindings, WhatEscapesAHandlerIsShownAndGoesNoFurther) {
  BoundCalculator calculator;
  calculator.bindings.Run([] { throw std::runtime_error("нет памяти"); });
  calculator.bindings.Run([] { throw 42; });
  calculator.bindings.Run([] {});
  EXPECT_EQ(calculator.failures, (std::vector<std::string>{"нет памяти", "Непредвиденная ошибка"}));
}

// A view whose window answers a change of its bounds with a resize event, as
// a real window does.
struct ResizingView : RecordingView {
  using RecordingView::RecordingView;
  void SetBounds(int width, int height, int left, int top) override {
    RecordingView::SetBounds(width, height, left, top);
    if (bindings != nullptr) bindings->Resize();
  }
  WindowBindings* bindings = nullptr;
};

TEST(WindowBindings, TheResizeRuleIsNotRunAgainByTheResizeItCauses) {
  std::ostringstream out;
  ResizingView view(out);
  TBase calculator(view);
  WindowBindings bindings(
      calculator, [](std::string_view) {}, WindowWithout({}));
  view.bindings = &bindings;
  bindings.Resize();
  bindings.Resize();
  EXPECT_EQ(out.str(), "bounds: 855 415 300 150\nbounds: 855 415 300 150\n");
}

TEST(WindowBindings, TheMemoryKeyKeepsTheDisplayOnTheLeftButtonAndGivesItBackOnTheRight) {
  BoundCalculator calculator;
  calculator.view.TypeInto(Control::EditIndication, "7.5");
  calculator.bindings.MemoryKeyDown(MouseButton::Left);
  calculator.view.TypeInto(Control::EditIndication, "0");
  calculator.bindings.MemoryKeyDown(MouseButton::Middle);
  calculator.bindings.MemoryKeyDown(MouseButton::Right);
  EXPECT_EQ(calculator.Text(Control::EditIndication), "7.5");
  EXPECT_EQ(calculator.TakeOut(),
            "history: добавлено в память 7.5\nhistory: взято из памяти 7.5\n");
}

// The groups of the control list that code relies on are what the
// description makes of those controls.
TEST(ControlList, AgreesWithTheDescription) {
  for (std::size_t i = 0; i < kControlCount; ++i) {
    const auto control = static_cast<Control>(i);
    SCOPED_TRACE(std::string(ControlName(control)));
    const DescribedControl* described = FindDescribedControl(ControlName(control));
    ASSERT_NE(described, nullptr);
    EXPECT_EQ(IsEdit(control), described->kind == ControlKind::Edit);
    EXPECT_EQ(IsSpinEdit(control), described->kind == ControlKind::SpinEdit);
    if (IsDecimalsItem(control)) {
      EXPECT_EQ(described->kind, ControlKind::MenuItem);
      EXPECT_EQ(DecimalsMenuItem(std::stoi(std::string(described->caption))), control);
    }
    if (InverseKeyIndex(control) < kInverseKeys.size()) {
      EXPECT_EQ(kInverseKeys[InverseKeyIndex(control)], control);
      EXPECT_EQ(described->kind, ControlKind::Key);
    }
  }
  EXPECT_EQ(ControlByName("BitBtn1"), Control::BitBtn1);
  EXPECT_EQ(ControlByName("BitBtn2"), std::nullopt);
}

// A page holds its own controls and those of its panels; the rest of the
// window lies on no page.
TEST(DescribedPages, EachControlIsOnThePageThatHoldsIt) {
  const struct {
    std::string_view control;
    std::string_view page;  // empty: on no page
  } cases[] = {
      {"BitBtnSin", "TabSheetGeometry"},
      {"BitBtnQuadratic", "TabSheetEquation"},
      {"Panel1", "TabSheetProgression"},
      {"SpinEditnGeometricSeries", "TabSheetProgression"},
      {"TabSheetAlgebra", ""},
      {"PageControl", ""},
      {"EditIndication", ""},
      {"BitBtn1", ""},
      {"NoSuchControl", ""},
  };
  for (const auto& [control, page] : cases) {
    const DescribedControl* found = PageOf(control);
    EXPECT_EQ(found != nullptr ? found->name : std::string_view(), page) << control;
  }
}

}  // namespace
