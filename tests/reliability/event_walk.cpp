/*
 * Plays randomly chosen events against the calculator and checks after each that its state,
 * messages, memory, history and display still keep fixed rules. MakeEvent takes its decisions from
 * a Chooser, and ScenarioLine writes an event as one line of text. CheckedCalculator::Play notes
 * the display, memory and Shift mode, runs the event, and lets Check compare them with what is
 * there afterwards; it starts a new calculator when the view reports itself closed. Events build
 * on the state left by earlier ones, so a failure is reproduced by replaying its list from a new
 * start. Shrink does that with ever shorter lists, keeping those that fail with the same kind of
 * violation.
 */
#include "tests/reliability/event_walk.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string_view>

#include "core/error_messages.h"
#include "core/float_state.h"
#include "core/number_edit.h"
#include "core/utf8.h"
#include "tools/recording_view.h"

namespace {

// Texts of the calculator's own that may appear in a message box by
// themselves, without the serious-error message after them.
constexpr std::string_view kSettingsMessage = "ошибка сохранения настроек";
// The carriage return belongs to the prefix, so a first line that only begins with this word does
// not match.
constexpr std::string_view kAboutFirstLine = "Ундракалькулятор\r";

// The entry keys stop appending once the display is longer than 43 characters.
constexpr std::size_t kLongestTypedDisplay = 44;
// A formatted number: sign, 36 integer digits, the point and 15 decimals.
constexpr std::size_t kLongestFormatted = 53;
// The most history lines one event may add: a trigonometric key in degrees
// or grads writes its conversion line before its result line.
constexpr std::size_t kMostHistoryLinesPerEvent = 2;

// The seven number edits of the problem pages, after the display (the spin
// edits are not number edits).
static_assert(kNumberEdits.front() == Control::EditIndication);
// The display is left out because MakeEvent types into it in a branch of its own: 8 rolls in 100
// for the display, 6 in 100 shared by these edits.
constexpr auto kProblemNumberEdits = std::span(kNumberEdits).subspan<1>();

// The empty name means that no control has the focus; ScenarioLine writes it as "none".
constexpr std::array<std::string_view, 12> kFocusTargets = {"",
                                                            "EditIndication",
                                                            "EditA1ArithmeticalProgression",
                                                            "EditdArithmeticalProgression",
                                                            "SpinEditnArithmeticalProgression",
                                                            "Editb1GeometricSeries",
                                                            "EditqGeometricSeries",
                                                            "SpinEditnGeometricSeries",
                                                            "EditaxxQuadratic",
                                                            "EditbxQuadratic",
                                                            "EditcQuadratic",
                                                            "BitBtnEqual"};

// Display texts at the edges of what the calculator reads and shows.
constexpr std::array<std::string_view, 40> kEdgeTexts = {"",
                                                         "0",
                                                         "-0",
                                                         "1e28",
                                                         "1.0000000000000001e28",
                                                         "1.1e28",
                                                         "-1e300",
                                                         "1e308",
                                                         "1.7976931348623157e308",
                                                         "-1.79769313486232E+308",
                                                         " 1.00000000000000E+040",
                                                         "1e400",
                                                         "-1e400",
                                                         "1e-400",
                                                         "4.9e-324",
                                                         "2.2250738585072014e-308",
                                                         "2,5",
                                                         "-",
                                                         ".",
                                                         "+",
                                                         "e5",
                                                         "5e",
                                                         "5e+",
                                                         "7 ",
                                                         " 7",
                                                         "\t7",
                                                         "nan",
                                                         "inf",
                                                         "-inf",
                                                         "0x1p3",
                                                         "1e2147483648",
                                                         "9223372036854775808",
                                                         "-9223372036854775809",
                                                         "3.1415926535897932",
                                                         "1.",
                                                         ".5",
                                                         "00012",
                                                         "0.0000",
                                                         "-0.0000",
                                                         "2147483647"};

// Leading zeros can occur, and a count of 0 gives an empty text.
std::string Digits(Chooser& chooser, std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) {
    digits += static_cast<char>('0' + chooser.Below(10));
  }
  return digits;
}

// A number as a person types it, sometimes with blanks, sign and exponent.
std::string WellFormedNumber(Chooser& chooser) {
  std::string text;
  if (chooser.Below(8) == 0) text += chooser.Below(2) == 0 ? " " : "\t";
  if (chooser.Below(3) == 0) text += chooser.Below(3) == 0 ? "+" : "-";
  // One to 30 digits in a quarter of the cases, otherwise one to 6; the added 1 guarantees a digit
  // before the point.
  text += Digits(chooser, 1 + chooser.Below(chooser.Below(4) == 0 ? 30 : 6));
  // Below(12) can be 0, so a number may end in its point, as in "5.".
  if (chooser.Below(2) == 0) text += "." + Digits(chooser, chooser.Below(12));
  if (chooser.Below(5) == 0) {
    text += chooser.Below(2) == 0 ? "e" : "E";
    if (chooser.Below(2) == 0) text += chooser.Below(2) == 0 ? "+" : "-";
    // One to three exponent digits reach 999, well beyond the range of a double at either end.
    text += Digits(chooser, 1 + chooser.Below(3));
  }
  return text;
}

// The ranges together give characters of one, two, three and four UTF-8 bytes, so code that takes
// bytes for characters is exercised at each length.
char32_t AnyCharacter(Chooser& chooser) {
  switch (chooser.Below(6)) {
    case 0: return U'0' + chooser.Below(10);
    // The argument of Below must stay equal to the number of characters in the literal, here ten;
    // the same holds for the literal in TypedCharacter.
    case 1: return U" .,+-*/eE\t"[chooser.Below(10)];
    case 2: return 0x21 + chooser.Below(0x5E);    // printable ASCII
    case 3: return 0x400 + chooser.Below(0x100);  // Cyrillic
    case 4: return 0x4E00 + chooser.Below(0x100);
    default: return 0x1F600 + chooser.Below(0x40);  // four bytes in UTF-8
  }
}

// The UTF-8 bytes of one character.
std::string Utf8Encode(char32_t c) {
  // Expects a valid code point: neither surrogates nor values above 0x10FFFF are turned away. The
  // ranges in AnyCharacter contain none of them.
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    // For example U+0416: 0x416 >> 6 is 0x10, giving the lead byte 0xD0, and the low six bits 0x16
    // give 0x96.
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

// Of 20 rolls, 12 give a digit and 6 an operator, separator, backspace or Enter, so that most key
// presses build up calculations; one gives a control character and one anything at all.
char32_t TypedCharacter(Chooser& chooser) {
  const std::uint32_t roll = chooser.Below(20);
  if (roll < 12) return U'0' + chooser.Below(10);
  if (roll < 18) return U".,+-*/\b\r"[chooser.Below(8)];
  if (roll == 18) return chooser.Below(32);  // control characters, NUL included
  return AnyCharacter(chooser);
}

// A third of the values lie between 2 and 61. The rest come from the table, whose 0, -7 and 1LL <<
// 40 (1099511627776, too large for 32 bits) test what happens outside a sensible count.
long long SpinValue(Chooser& chooser) {
  constexpr std::array<long long, 10> kValues = {2, 3, 5, 10, 100, 999, 9999, 0, -7, 1LL << 40};
  if (chooser.Below(3) == 0) return 2 + chooser.Below(60);
  return kValues[chooser.Below(kValues.size())];
}

// A text shorter than the start never matches, since substr stops at its end, while an empty start
// matches any text. Check relies on the latter when the display was empty before an entry key.
bool StartsWith(std::string_view text, std::string_view start) {
  return text.substr(0, start.size()) == start;
}

// Finds the letters anywhere in the text and in either case, so "-INF" counts and so does "info".
// Only ASCII letters are lowered; the bytes of other UTF-8 characters pass unchanged.
bool HasNanOrInf(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// Tries the codes from 0 upwards and gives up at the first one without a message. The codes must
// therefore run without a gap, or messages after the gap would not be recognised.
bool IsNumberedMessage(std::string_view text) {
  for (int code = 0;; ++code) {
    const auto message = ErrorMessage(code);
    if (!message) return false;
    if (*message == text) return true;
  }
}

// Check lets these lines contain nan or inf: memory takes over the display's text as it stands,
// and a typed text may be "nan".
bool IsMemoryLine(std::string_view line) {
  return StartsWith(line, "добавлено в память ") || StartsWith(line, "взято из памяти ");
}

// Gives an empty name for other kinds of event, so callers can compare it with a handler's name
// without looking at the kind first. The handler pointer is read only for Kind::Handler.
std::string_view HandlerName(const Event& event) {
  return event.kind == Event::Kind::Handler ? event.handler->name : std::string_view();
}

// The keys that append a character to the display: the digits and the point,
// clicked or typed.
bool IsEntryKey(const Event& event) {
  if (event.kind == Event::Kind::KeyPress) {
    const char32_t c = event.character;
    return (c >= U'0' && c <= U'9') || c == U'.' || c == U',';
  }
  const std::string_view handler = HandlerName(event);
  // The zero key's handler is spelled differently from the common prefix and has to be named by
  // itself.
  return StartsWith(handler, "BitBtnNumber") || handler == "BitBtnNomber0Click";
}

// The change of sign of a number being typed: the same text with another
// sign, blanks before it dropped ("5" and "-5", " +7" and "-7").
bool IsSignChange(const Event& event, std::string_view before, std::string_view after) {
  if (HandlerName(event) != "BitBtnChangeMathCharacterClick") return false;
  const auto withoutSign = [](std::string_view text) {
    // In a text of blanks alone find_first_not_of returns npos; the minimum turns that into the
    // text's length, as remove_prefix must not go past the end.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    return text;
  };
  return withoutSign(after) == withoutSign(before);
}

// Used in two places: IsLoneMessage allows the settings message only after these items, and Play
// takes a silent one as a successful save.
bool IsSettingsMenuItem(std::string_view name) {
  return StartsWith(name, "MenuIMathExactness") || StartsWith(name, "MenuItemUnitofAngle");
}

// A message that may stand alone after this event. The quadratic solver
// reports roots beyond the range of numbers in words of its own.
bool IsLoneMessage(std::string_view message, const Event& event) {
  const std::string_view handler = HandlerName(event);
  if (handler == "MenuAboutClick") return StartsWith(message, kAboutFirstLine);
  if (IsSettingsMenuItem(handler)) return message == kSettingsMessage;
  // A numbered message is still refused here, because it has to be followed by the serious-error
  // message even when it comes from the solver.
  if (handler == "BitBtnQuadraticClick") return !IsNumberedMessage(message);
  return false;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

// ---------------------------------------------------------------- choices

std::uint32_t RandomChooser::Below(std::uint32_t count) {
  // Both bounds of the distribution are inclusive, hence count - 1. The count must be at least 1,
  // since 0 would wrap round to the largest 32-bit value. The standard does not fix how the
  // distribution uses its engine, so the same seed may give other events with another standard
  // library.
  return std::uniform_int_distribution<std::uint32_t>(0, count - 1)(engine_);
}

// The length counts characters, not bytes: up to 299 in a quarter of the texts and up to 39
// otherwise, each taking one to four bytes.
std::string RandomChooser::FreeText() {
  std::string text;
  const std::uint32_t length = Below(4) == 0 ? Below(300) : Below(40);
  for (std::uint32_t i = 0; i < length; ++i) text += Utf8Encode(AnyCharacter(*this));
  return text;
}

// Half of the texts are well-formed numbers, a fifth are edge texts, and the three remaining cases
// get a tenth each.
std::string MakeTypedText(Chooser& chooser) {
  switch (chooser.Below(10)) {
    case 0:
    case 1: return std::string(kEdgeTexts[chooser.Below(kEdgeTexts.size())]);
    case 2: {  // too long for the display's own keys, or for the reader
      std::string text = Digits(chooser, 1 + chooser.Below(300));
      // The position runs from 0 to size - 1, so the point may come first but never last. The text
      // has at least one digit, which keeps the argument of Below above 0.
      if (chooser.Below(2) == 0) text.insert(chooser.Below(text.size()), ".");
      return text;
    }
    // 40 to 47 digits: with up to 43 the entry keys may still append, from 44 on they must not.
    case 3: return Digits(chooser, 40 + chooser.Below(8));  // about the entry limit
    case 4: return chooser.FreeText();
    default: return WellFormedNumber(chooser);
  }
}

// Of 100 rolls, 45 call a handler, 25 press a key, 14 type into an edit, 3 set a spin edit, 5 move
// the focus and 8 press a mouse button. Adding or reordering a draw shifts the numbers that later
// draws receive, so the same seed then leads to a different walk.
Event MakeEvent(Chooser& chooser) {
  Event event;
  const std::uint32_t roll = chooser.Below(100);
  if (roll < 45) {
    const auto table = HandlerTable();
    event.kind = Event::Kind::Handler;
    // Only the address of the entry is kept, so the table's storage has to outlive the event and
    // its copies.
    event.handler = &table[chooser.Below(static_cast<std::uint32_t>(table.size()))];
  } else if (roll < 70) {
    event.kind = Event::Kind::KeyPress;
    event.character = TypedCharacter(chooser);
  } else if (roll < 78) {
    event.kind = Event::Kind::Type;
    event.control = Control::EditIndication;
    event.text = MakeTypedText(chooser);
  } else if (roll < 84) {
    event.kind = Event::Kind::Type;
    event.control = kProblemNumberEdits[chooser.Below(kProblemNumberEdits.size())];
    event.text = MakeTypedText(chooser);
  } else if (roll < 87) {
    event.kind = Event::Kind::Spin;
    event.control = chooser.Below(2) == 0 ? Control::SpinEditnArithmeticalProgression
                                          : Control::SpinEditnGeometricSeries;
    event.spinValue = SpinValue(chooser);
  } else if (roll < 92) {
    event.kind = Event::Kind::Focus;
    event.text = std::string(kFocusTargets[chooser.Below(kFocusTargets.size())]);
  } else {
    event.kind = Event::Kind::MouseDown;
    constexpr std::array<MouseButton, 3> kButtons = {MouseButton::Left, MouseButton::Right,
                                                     MouseButton::Middle};
    event.button = kButtons[chooser.Below(3)];
  }
  // The scenario format has one event a line: typed texts hold no line break
  // (an edit of the window holds none either).
  std::erase_if(event.text, [](char c) { return c == '\n' || c == '\r'; });
  return event;
}

std::string Event::ScenarioLine() const {
  switch (kind) {
    case Kind::Handler: return std::string(handler->name);
    case Kind::MouseDown:
      return std::string("BitBtn1MouseDown ") + (button == MouseButton::Left    ? "left"
                                                 : button == MouseButton::Right ? "right"
                                                                                : "middle");
    case Kind::KeyPress:
      // A space is written by number as well, because it would be invisible at the end of a line:
      // '7' gives "FormKeyPress 7", a space "FormKeyPress #32" and Enter "FormKeyPress #13".
      if (character > 0x20 && character < 0x7F) {
        return "FormKeyPress " + std::string(1, static_cast<char>(character));
      }
      return "FormKeyPress #" + std::to_string(static_cast<unsigned long>(character));
    case Kind::Type: return "set " + std::string(ControlName(control)) + " " + text;
    case Kind::Spin:
      return "spin " + std::string(ControlName(control)) + " " + std::to_string(spinValue);
    case Kind::Focus: return "focus " + (text.empty() ? std::string("none") : text);
  }
  return {};
}

// ---------------------------------------------------------------- the checked calculator

namespace {
// A stream without a buffer, which drops whatever is written to it. It is a base class of
// WatchingView, not a member, because bases are constructed before members.
struct NullStream {
  std::ostream stream{nullptr};
};
}  // namespace

// The recording view, keeping the messages and history lines of one event.
class WatchingView : private NullStream, public RecordingView {
 public:
  // NullStream has to stay first in the list of bases: its stream must exist before RecordingView
  // is given it.
  WatchingView() : RecordingView(NullStream::stream) {}

  void ShowMessage(std::string_view text) override {
    messages.emplace_back(text);
    RecordingView::ShowMessage(text);
  }
  void AppendHistoryLine(std::string_view line) override {
    history.emplace_back(line);
    RecordingView::AppendHistoryLine(line);
  }

  // Play empties both lists before an event and Check reads them after it. After a restart the
  // view is a new one, and they hold what FormCreate showed and wrote.
  std::vector<std::string> messages;
  std::vector<std::string> history;
};

CheckedCalculator::CheckedCalculator() { Start(); }
// Defined here because destroying view_ needs the complete WatchingView, which only this source
// file has.
CheckedCalculator::~CheckedCalculator() = default;

void CheckedCalculator::Start() {
  // The old calculator goes first, since it was constructed on the old view, which the next line
  // destroys.
  calculator_.reset();
  view_ = std::make_unique<WatchingView>();
  calculator_ = std::make_unique<TBase>(*view_);
  // Never read, but its lifetime matters: it lasts until the function returns, so FormCreate runs
  // within it. Play holds one in the same way around an event.
  const CalculatorFloatState calculatorsState;
  calculator_->FormCreate();
}

// Returns at the first broken rule. The tallies and the saved settings are updated only after
// Check has passed, so an event that fails there does not count in them.
std::optional<Violation> CheckedCalculator::Play(const Event& event) {
  view_->messages.clear();
  view_->history.clear();
  // These three must be taken before the event runs: Check has no other record of the earlier
  // state.
  const std::string displayBefore = view_->EditText(Control::EditIndication);
  const std::string memoryBefore = calculator_->State.MemoryText;
  const bool shiftBefore = calculator_->State.ShiftOn;

  // An exception becomes a violation with a kind of its own, so a list of events that throws can
  // be shrunk like any other. The float state object is gone again before Check runs.
  try {
    const CalculatorFloatState calculatorsState;
    switch (event.kind) {
      case Event::Kind::Handler: (calculator_.get()->*(event.handler->method))(); break;
      case Event::Kind::MouseDown: calculator_->BitBtn1MouseDown(event.button); break;
      case Event::Kind::KeyPress: {
        // A copy, so that the event stays as it was whatever the handler does with its argument,
        // and can be replayed.
        char32_t key = event.character;
        calculator_->FormKeyPress(key);
        break;
      }
      case Event::Kind::Type: view_->TypeInto(event.control, event.text); break;
      case Event::Kind::Spin: view_->SetSpin(event.control, event.spinValue); break;
      case Event::Kind::Focus: view_->SetFocusedControl(event.text); break;
    }
  } catch (const std::exception& thrown) {
    return Violation{"thrown", std::string("a handler threw: ") + thrown.what()};
  } catch (...) {
    return Violation{"thrown", "a handler threw"};
  }

  if (auto violation = Check(event, displayBefore, memoryBefore, shiftBefore)) {
    return violation;
  }
  tally_.historyLines += view_->history.size();
  if (!view_->messages.empty()) {
    // The last message decides: a numbered message followed by the serious-error one counts once,
    // as a serious error.
    ++(view_->messages.back() == kSeriousErrorMessage ? tally_.seriousErrors : tally_.loneMessages);
  }

  const std::string_view handler = HandlerName(event);
  // A settings item that shows a message has not saved, so the values of the last silent one
  // remain those expected at the next start.
  if (IsSettingsMenuItem(handler) && view_->messages.empty()) {
    savedSettings_ = {calculator_->State.MathExactness, calculator_->State.UnitofAngle};
  }

  // Comes after the settings are noted and the lists counted, because Start replaces both the
  // calculator and the view.
  if (view_->Closed()) {
    ++tally_.restarts;
    Start();
    // What was saved last comes back, as long as it was a readable file.
    if (savedSettings_ && savedSettings_->first >= 1 && savedSettings_->first <= 10) {
      const CalculatorState& state = calculator_->State;
      // This is already the new view, so its messages come from the start itself and not from the
      // event that closed the window.
      if (!view_->messages.empty()) {
        return Violation{
            "restart", "the start after saved settings showed " + Quoted(view_->messages.front())};
      }
      if (state.MathExactness != savedSettings_->first ||
          state.UnitofAngle != savedSettings_->second) {
        return Violation{"restart", "saved " + std::to_string(savedSettings_->first) +
                                        " decimals and unit " +
                                        std::to_string(savedSettings_->second) + ", started with " +
                                        std::to_string(state.MathExactness) + " and " +
                                        std::to_string(state.UnitofAngle)};
      }
    }
  }
  return std::nullopt;
}

// The rules are tried in a fixed order and the first broken one names the violation. Shrink
// compares only that kind, so rules sharing one, such as the entry limit and the nan check under
// "display", can stand in for each other while a list is being shortened.
std::optional<Violation> CheckedCalculator::Check(const Event& event,
                                                  const std::string& displayBefore,
                                                  const std::string& memoryBefore,
                                                  bool shiftBefore) {
  const CalculatorState& state = calculator_->State;
  const std::string display = view_->EditText(Control::EditIndication);
  const auto broken = [&](std::string kind, std::string details) {
    return Violation{std::move(kind), std::move(details) + " (display " + Quoted(display) +
                                          ", before " + Quoted(displayBefore) + ")"};
  };

  // The pending-operation machine.
  if (state.FirstNumberTaken != state.OperationPending) {
    return broken("flags", "FirstNumberTaken and OperationPending differ");
  }
  // Operation is checked only while one is pending; at other times it may hold any value.
  if (state.OperationPending && (state.Operation < 1 || state.Operation > 7)) {
    return broken("flags", "operation " + std::to_string(state.Operation) + " is pending");
  }
  if (state.SecondNumberTaken) return broken("flags", "SecondNumberTaken is set between events");
  if (state.MaxNumber != 1e28 || state.DecimalSeparator != ".") {
    return broken("constants", "MaxNumber or DecimalSeparator changed");
  }
  if (view_->ShiftLook() != (state.ShiftOn ? "on" : "off")) {
    return broken("shift", "Shift mode is " + std::string(state.ShiftOn ? "on" : "off") +
                               " but the window looks " + view_->ShiftLook());
  }

  // Messages: a numbered one is always followed by the serious-error message,
  // nothing follows that, and only a few stand alone.
  const auto& messages = view_->messages;
  const bool seriousError = !messages.empty() && messages.back() == kSeriousErrorMessage;
  if (seriousError) {
    // Two forms pass: the serious-error message alone, or one numbered message before it.
    if (messages.size() > 2 || (messages.size() == 2 && !IsNumberedMessage(messages[0]))) {
      return broken("messages", "unexpected messages before " + Quoted(messages.back()) + ": " +
                                    Quoted(messages[0]));
    }
    // After a serious error the calculator has to be back at a clean entry: "0" in the display, to
    // be replaced by the next digit, with no Shift and no pending operation.
    if (state.ShiftOn || state.OperationPending || display != "0" || !state.ClearOnNextDigit) {
      return broken("after error", "the serious error left Shift, an operation or the display");
    }
  } else if (!messages.empty()) {
    if (messages.size() > 1 || !IsLoneMessage(messages[0], event)) {
      return broken("messages", "unexpected message " + Quoted(messages[0]));
    }
    // The solver's lone messages leave everything as it was.
    if (HandlerName(event) == "BitBtnQuadraticClick" &&
        (display != displayBefore || state.ShiftOn != shiftBefore || !view_->history.empty())) {
      return broken("messages", "the solver's message " + Quoted(messages[0]) +
                                    " came with a change of the display, Shift or history");
    }
  }

  // Memory.
  const bool store = event.kind == Event::Kind::MouseDown && event.button == MouseButton::Left;
  const bool recall = event.kind == Event::Kind::MouseDown && event.button == MouseButton::Right;
  // With "5" in the display and "2" in memory, a left press must leave "5" in memory. After any
  // other event, the right and middle buttons included, it must still be "2".
  if (store ? state.MemoryText != displayBefore : state.MemoryText != memoryBefore) {
    return broken("memory", "memory changed from " + Quoted(memoryBefore) + " to " +
                                Quoted(state.MemoryText));
  }

  // History.
  if (view_->history.size() > kMostHistoryLinesPerEvent) {
    return broken("history", std::to_string(view_->history.size()) + " lines from one event");
  }
  for (const std::string& line : view_->history) {
    if (!IsMemoryLine(line) && HasNanOrInf(line)) {
      return broken("history", "history line " + Quoted(line));
    }
  }

  // The display, unless the user typed it.
  const bool typed = event.kind == Event::Kind::Type && event.control == Control::EditIndication;
  // Only typing into the display itself is exempt, as the edge texts include "nan" and texts of
  // any length. Typing into a problem page's edit is held to the rules below.
  if (!typed && display != displayBefore) {
    if (recall) {
      // Memory may hold a typed text of any length, or "nan", so a recall is only compared with
      // memory and skips the length and nan checks.
      if (display != state.MemoryText) return broken("display", "recall shows something else");
    } else if (IsEntryKey(event) && StartsWith(display, displayBefore) &&
               Utf8Length(display) == Utf8Length(displayBefore) + 1) {
      // One character more from an entry key. A computed result may also be
      // one character longer than the text before it, and is held to the
      // formatted length below.
      if (Utf8Length(display) > kLongestTypedDisplay) {
        // A display of 43 characters may still grow to 44; growing from 44 to 45 ends here.
        return broken("display", "entry grew past " + std::to_string(kLongestTypedDisplay));
      }
    } else if (IsSignChange(event, displayBefore, display)) {
      // As long as the number typed, and a sign.
    } else if (!StartsWith(displayBefore, display) && Utf8Length(display) > kLongestFormatted) {
      // A text that is the beginning of the old one is let through: taking the last digit off 300
      // typed ones leaves 299, which is not a formatted result.
      return broken("display",
                    "a new display text of " + std::to_string(Utf8Length(display)) + " characters");
    }
    // A nan or inf that was there before may stay, for instance when the sign of a typed "inf" is
    // changed; what is refused is one that appears from an ordinary text.
    if (!recall && !HasNanOrInf(displayBefore) && HasNanOrInf(display)) {
      return broken("display", "not a number in the display");
    }
  }
  return std::nullopt;
}

// ---------------------------------------------------------------- shrinking

std::optional<Failure> PlayInFreshDirectory(const std::vector<Event>& events) {
  // Declared before the calculator, so it is set up before FormCreate runs and is removed only
  // once the calculator is gone.
  ScratchFolder directory;
  CheckedCalculator calculator;
  for (std::size_t i = 0; i < events.size(); ++i) {
    // The index is that of the failing event, which lets Shrink drop the events after it, as they
    // were never played.
    if (auto violation = calculator.Play(events[i])) return Failure{i, *violation};
  }
  return std::nullopt;
}

// Takes out runs of events, long ones first, as long as the rest still fails with the given kind.
// Eight events are tried in runs of 4, 2 and 1, and the passes repeat until one removes nothing. A
// list that does not fail when replayed, nor in any shortened form, comes back unchanged.
std::vector<Event> Shrink(std::vector<Event> events, const std::string& kind) {
  // Keeps a candidate when it still fails the same way, cut after the event
  // that fails.
  const auto keepIfFailing = [&](std::vector<Event> candidate) {
    const auto failure = PlayInFreshDirectory(candidate);
    // Only the kind is compared, because the details quote display texts that may well change as
    // events are taken out.
    if (!failure || failure->violation.kind != kind) return false;
    candidate.resize(failure->index + 1);
    events = std::move(candidate);
    return true;
  };
  // Cuts the list after its failing event before any search, which spares replaying the tail. The
  // lambda takes its argument by value, so passing events itself works on a copy.
  keepIfFailing(events);
  bool removedAny = true;
  // Each pass that goes on to another has shortened the list by at least one event, so the loop
  // comes to an end.
  while (removedAny) {
    removedAny = false;
    // The chunk is at least 1 even for a list of one event. Its size is fixed from the length at
    // the start of the pass, although the list may become shorter meanwhile.
    for (std::size_t chunk = std::max<std::size_t>(events.size() / 2, 1); chunk >= 1; chunk /= 2) {
      for (std::size_t start = 0; start < events.size();) {
        std::vector<Event> candidate = events;
        // The last run is clipped to the list: with 5 events, a chunk of 2 and a start of 4, only
        // the fifth is removed.
        candidate.erase(candidate.begin() + static_cast<std::ptrdiff_t>(start),
                        candidate.begin() +
                            static_cast<std::ptrdiff_t>(std::min(start + chunk, events.size())));
        if (keepIfFailing(std::move(candidate))) {
          // The start stays where it is, since the events after the removed run have moved up to
          // it: without events 2 and 3, the former event 4 is now at 2 and is tried next.
          removedAny = true;
        } else {
          start += chunk;
        }
      }
      if (chunk == 1) break;
    }
  }
  return events;
}
