/*
 * Plays a scenario, one event to a line, against the calculator's handlers. PlayScenario reads the
 * lines and hands each to a Player, which owns a RecordingView and the TBase working on it. A line
 * is either the name of a handler or a word followed by its argument, which a method of its own
 * parses before acting on the calculator or the view. Observations go to the output as they
 * happen, from the view and from the Player alike. Play ends when the window closes, the input
 * runs out or a line is rejected.
 */
#include "tools/scenario_player.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/float_state.h"
#include "core/handler_table.h"
#include "core/number_text.h"
#include "core/tbase.h"
#include "core/utf8.h"
#include "shell/keyboard_shortcuts.h"
#include "tools/recording_view.h"

namespace {

// Why a line could not be played. The methods return it in an optional, where nullopt means the
// line was played; PlayScenario adds the line number.
struct Rejection {
  std::string reason;
};

// The text after "WORD ", when the line starts so.
std::optional<std::string_view> Argument(std::string_view line, std::string_view word) {
  // The length test comes first, so that line[word.size()] exists. For the word "set", "set A"
  // gives "A" and "set " gives an empty argument, while "set" and "settle A" give none.
  if (line.size() <= word.size() || line.substr(0, word.size()) != word ||
      line[word.size()] != ' ') {
    return std::nullopt;
  }
  return line.substr(word.size() + 1);
}

// Reads the whole text as a decimal number. One too large for long long becomes the nearest limit
// instead of a failure, so callers with a narrower range must test it themselves.
std::optional<long long> WholeNumber(std::string_view text) {
  long long value = 0;
  const char* first = text.data();
  // from_chars takes a minus sign but no plus sign, so a leading plus is stepped over.
  if (!text.empty() && text.front() == '+') ++first;
  const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<long long>::min()
                               : std::numeric_limits<long long>::max();
  }
  // Reading must have reached the end of the text: "12x" stops at the x and is no number.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

// One character: itself in UTF-8, or #N for the character of code N.
std::optional<char32_t> TypedCharacter(std::string_view text) {
  // A lone "#" is the character itself; "#13" is the carriage return, which a line could not hold
  // otherwise.
  if (text.size() > 1 && text.front() == '#') {
    const auto code = WholeNumber(text.substr(1));
    if (!code || *code < 0 || *code > 0x10FFFF) return std::nullopt;
    return static_cast<char32_t>(*code);
  }
  if (text.empty() || Utf8Length(text) != 1) return std::nullopt;
  const auto lead = static_cast<unsigned char>(text[0]);
  if (text.size() == 1) return lead < 0x80 ? std::optional<char32_t>(lead) : std::nullopt;
  // The mask strips the length bits of the lead byte, and each further byte adds six bits. For the
  // two bytes C3 A9 the mask is 0x1F, leaving 3; shifted by six and joined with 0x29 that is 0xE9.
  char32_t code = lead & (0xFF >> (text.size() + 1));
  for (std::size_t i = 1; i < text.size(); ++i) {
    code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3F);
  }
  return code;
}

class Player {
 public:
  // An empty makeView gives a plain RecordingView. FormCreate runs here, before the first line is
  // played.
  Player(std::ostream& out, const RecordingViewMaker& makeView)
      : out_(out),
        view_(makeView ? makeView(out) : std::make_unique<RecordingView>(out)),
        calculator_(*view_) {
    const CalculatorFloatState calculatorsState;
    calculator_.FormCreate();
  }

  bool Closed() const { return view_->Closed(); }

  // Plays one line, in the calculator's floating-point state: the player's
  // own conversions of numbers and texts as well; a rejection names why it is
  // not in the format.
  std::optional<Rejection> Play(std::string_view line) {
    const CalculatorFloatState calculatorsState;
    if (line.empty() || line.front() == '#') return std::nullopt;
    // The whole line is looked up as a handler's name first; events that carry an argument are
    // matched by their first word below.
    if (const HandlerEntry* handler = FindHandler(line)) {
      (calculator_.*(handler->method))();
      return std::nullopt;
    }
    if (const auto button = Argument(line, "BitBtn1MouseDown")) return MouseDown(*button);
    if (const auto key = Argument(line, "FormKeyPress")) return KeyPress(*key);
    if (const auto chord = Argument(line, "key")) return KeyDown(*chord);
    if (const auto rest = Argument(line, "set")) return Set(*rest);
    if (const auto rest = Argument(line, "paste")) return Paste(*rest);
    if (const auto rest = Argument(line, "spin")) return Spin(*rest);
    if (const auto control = Argument(line, "focus")) {
      // This is the user moving the focus, so no "focus:" line is written, unlike GiveFocus.
      view_->SetFocusedControl(*control == "none" ? std::string_view() : *control);
      return std::nullopt;
    }
    if (const auto control = Argument(line, "get")) return Get(*control);
    if (line == "show") return Show();
    if (const auto text = Argument(line, "number")) return Number(*text);
    if (const auto rest = Argument(line, "format")) return Format(*rest);
    return Rejection{"unknown event '" + std::string(line) + "'"};
  }

 private:
  std::optional<Rejection> MouseDown(std::string_view button) {
    if (button == "left") {
      calculator_.BitBtn1MouseDown(MouseButton::Left);
    } else if (button == "right") {
      calculator_.BitBtn1MouseDown(MouseButton::Right);
    } else if (button == "middle") {
      calculator_.BitBtn1MouseDown(MouseButton::Middle);
    } else {
      return Rejection{"unknown mouse button '" + std::string(button) + "'"};
    }
    return std::nullopt;
  }

  std::optional<Rejection> KeyPress(std::string_view text) {
    auto key = TypedCharacter(text);
    if (!key) return Rejection{"not one character: '" + std::string(text) + "'"};
    calculator_.FormKeyPress(*key);
    return std::nullopt;
  }

  // A physical key pressed with its modifiers ("key Ctrl+Shift+O"), through
  // the window's table of shortcuts and its focus rule. What the window does
  // itself is printed as it is seen: "page: CAPTION" for the page shown,
  // "menu bar" when the menu bar takes the keyboard, "keys window" when the
  // window of shortcuts opens. A chord with no shortcut, or one a problem
  // edit with the focus keeps, does nothing: the characters a key types are
  // played with FormKeyPress.
  std::optional<Rejection> KeyDown(std::string_view text) {
    const auto chord = ParseChord(text);
    if (!chord) return Rejection{"not a key chord: '" + std::string(text) + "'"};
    const Shortcut* shortcut = FindShortcut(*chord, ProblemEditHasFocus(*view_));
    // What PressShortcut reports as done ends here; the switch shows the actions it leaves to the
    // window.
    if (shortcut == nullptr || PressShortcut(calculator_, *shortcut)) return std::nullopt;
    switch (shortcut->action) {
      case ShortcutAction::ShowPage: ShowPage(shortcut->page); break;
      // Pages count from 1 and wrap around. With three pages, the next after 3 is 3 % 3 + 1 = 1,
      // and the one before 1 is (1 + 3 - 2) % 3 + 1 = 3.
      case ShortcutAction::NextPage: ShowPage(page_ % kPageCount + 1); break;
      case ShortcutAction::PreviousPage: ShowPage((page_ + kPageCount - 2) % kPageCount + 1); break;
      case ShortcutAction::MenuBar: out_ << "menu bar\n"; break;
      case ShortcutAction::KeysWindow: out_ << "keys window\n"; break;
      default: break;
    }
    return std::nullopt;
  }

  void ShowPage(int page) {
    page_ = page;
    out_ << "page: " << PageCaption(page) << '\n';
  }

  // An edit's name and the text after it, for set and paste.
  struct EditAndText {
    Control edit;
    std::string_view text;
  };
  // Splits at the first blank, so the text may hold blanks itself or be empty. The returned text
  // is a view into the scenario's line and must not outlive it.
  static std::variant<EditAndText, Rejection> ReadEditAndText(std::string_view rest,
                                                              std::string_view word) {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string_view::npos) {
      return Rejection{std::string(word) + " needs CONTROL and TEXT"};
    }
    const auto control = ControlByName(rest.substr(0, blank));
    if (!control || !IsEdit(*control)) {
      return Rejection{"not an edit: '" + std::string(rest.substr(0, blank)) + "'"};
    }
    return EditAndText{*control, rest.substr(blank + 1)};
  }

  std::optional<Rejection> Set(std::string_view rest) {
    const auto read = ReadEditAndText(rest, "set");
    if (const auto* rejection = std::get_if<Rejection>(&read)) return *rejection;
    const auto& [edit, text] = std::get<EditAndText>(read);
    // Goes straight to the view, without the check by NumberEditChange that a paste passes
    // through.
    view_->TypeInto(edit, text);
    return std::nullopt;
  }

  // A paste at the end of the edit's text, where the caret stands after the
  // calculator set it, taken or refused as the windows take it.
  std::optional<Rejection> Paste(std::string_view rest) {
    const auto read = ReadEditAndText(rest, "paste");
    if (const auto* rejection = std::get_if<Rejection>(&read)) return *rejection;
    const auto& [edit, text] = std::get<EditAndText>(read);
    const std::string before = view_->EditText(edit);
    const auto edited = calculator_.NumberEditChange(edit, before, before + std::string(text));
    // An empty result is a refusal and leaves the edit as it was. Otherwise the text stored is the
    // one the calculator returned.
    if (edited) view_->TypeInto(edit, edited->text);
    return std::nullopt;
  }

  std::optional<Rejection> Spin(std::string_view rest) {
    const std::size_t blank = rest.find(' ');
    // Without a blank, find gives npos and substr takes the whole rest, so a wrong name is
    // reported before a missing number.
    const auto control = ControlByName(rest.substr(0, blank));
    if (!control || !IsSpinEdit(*control)) {
      return Rejection{"not a spin edit: '" + std::string(rest.substr(0, blank)) + "'"};
    }
    const std::string_view number =
        blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    // Only the form is checked here. The text itself goes on to the spin edit, which applies its
    // own limits, and a value it does not take is no rejection.
    if (!WholeNumber(number)) return Rejection{"spin needs a whole number"};
    view_->TypeIntoSpin(*control, number);
    return std::nullopt;
  }

  std::optional<Rejection> Get(std::string_view control) {
    const auto value = view_->Read(control);
    if (!value) return Rejection{"unknown control '" + std::string(control) + "'"};
    out_ << control << ": " << *value << '\n';
    return std::nullopt;
  }

  std::optional<Rejection> Show() {
    out_ << "display: " << view_->EditText(Control::EditIndication) << '\n'
         << "shift: " << view_->ShiftLook() << '\n'
         << "decimals: " << view_->DecimalsLook() << '\n'
         << "unit: " << view_->UnitLook() << '\n';
    return std::nullopt;
  }

  std::optional<Rejection> Number(std::string_view text) {
    const Conversion conversion = TextToNumber(text);
    // 17 significant digits tell any two doubles apart; with sign, point and exponent they need at
    // most 24 characters, which fit.
    std::array<char, 40> value{};
    std::snprintf(value.data(), value.size(), "%.17g", conversion.value);
    out_ << "number: " << value.data() << ' ' << conversion.valCode << '\n';
    return std::nullopt;
  }

  std::optional<Rejection> Format(std::string_view rest) {
    // Splits at the last blank, since the count comes last: "2.5 3" is the number 2.5 and the
    // count 3.
    const std::size_t blank = rest.rfind(' ');
    if (blank == std::string_view::npos) return Rejection{"format needs NUMBER and COUNT"};
    // A copy, because strtod needs text that ends in a null character.
    const std::string number(rest.substr(0, blank));
    char* end = nullptr;
    const double x = std::strtod(number.c_str(), &end);
    // For empty text strtod stops at the end as well, so the end test alone would accept it.
    if (number.empty() || end != number.c_str() + number.size()) {
      return Rejection{"not a number: '" + number + "'"};
    }
    const auto count = WholeNumber(rest.substr(blank + 1));
    // Tested before the cast below: 3000000000 fits long long but not a 32-bit int.
    if (!count || *count < std::numeric_limits<int>::min() ||
        *count > std::numeric_limits<int>::max()) {
      return Rejection{"not a count of decimals"};
    }
    out_ << "format: " << FormatNumber(x, static_cast<int>(*count)) << '\n';
    return std::nullopt;
  }

  std::ostream& out_;
  // Must stay declared before calculator_, which is built on *view_: members are initialized in
  // the order of declaration.
  std::unique_ptr<RecordingView> view_;
  TBase calculator_;
  int page_ = 1;  // the page shown, as the window starts
};

}  // namespace

// Returns 0 when the scenario was played and 2 at the first rejected line. Closed is asked before
// each read, so lines after the one that closes the window are neither read nor checked.
int PlayScenario(std::istream& in, std::ostream& out, std::ostream& err,
                 const RecordingViewMaker& makeView) {
  Player player(out, makeView);
  std::string line;
  for (long long number = 1; !player.Closed() && std::getline(in, line); ++number) {
    // getline leaves the carriage return of a CRLF line end in place, where it would become part
    // of the argument.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (const auto rejection = player.Play(line)) {
      // Flushed first, so that earlier observations come before the error where both streams share
      // one destination.
      out.flush();
      err << "error: line " << number << ": " << rejection->reason << '\n';
      return 2;
    }
  }
  return 0;
}
