#pragma once

// Event walks over the calculator's logic: events of every kind the window can
// deliver, drawn from a source of choices (a seeded generator, or a fuzzer's
// bytes), played against the real handlers through a recording view, with the
// calculator's invariants checked after every event.

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/handler_table.h"
#include "core/main_view.h"
#include "core/tbase.h"
#include "tests/support/scratch_folder.h"

// Where the choices of a walk come from.
class Chooser {
 public:
  virtual ~Chooser() = default;
  // A number from 0 to count - 1; count is at least 1.
  virtual std::uint32_t Below(std::uint32_t count) = 0;
  // A text of the source's own making, for the "anything the user types" case.
  virtual std::string FreeText() = 0;
};

// Choices from a seeded generator: the same seed gives the same walk.
class RandomChooser : public Chooser {
 public:
  explicit RandomChooser(std::uint64_t seed) : engine_(seed) {}
  std::uint32_t Below(std::uint32_t count) override;
  std::string FreeText() override;  // random UTF-8, no line breaks

 private:
  std::mt19937_64 engine_;
};

// One thing the user does to the window.
struct Event {
  enum class Kind { Handler, MouseDown, KeyPress, Type, Spin, Focus };
  Kind kind = Kind::Handler;
  const HandlerEntry* handler = nullptr;
  MouseButton button = MouseButton::Left;
  char32_t character = 0;
  Control control = Control::EditIndication;  // Type and Spin
  std::string text;                           // Type: the text; Focus: the control, "" for none
  long long spinValue = 0;

  // The event as a line of a replay scenario.
  std::string ScenarioLine() const;
};

Event MakeEvent(Chooser& chooser);
// A text a user might type into the display or a problem-page edit.
std::string MakeTypedText(Chooser& chooser);

// A broken invariant: a short kind, to tell faults apart, and the details.
struct Violation {
  std::string kind;
  std::string details;
};

class WatchingView;

// The calculator started in the current working directory, playing events and
// checking after each one what must always hold. Closing the window (the Exit
// menu item) starts the calculator again in the same directory, as the next
// run of the program would, and checks that the settings came back.
class CheckedCalculator {
 public:
  CheckedCalculator();
  ~CheckedCalculator();
  CheckedCalculator(const CheckedCalculator&) = delete;
  CheckedCalculator& operator=(const CheckedCalculator&) = delete;

  // Plays one event; the first invariant it broke, if any. A message at the
  // first start is none: the settings file may be damaged on purpose.
  std::optional<Violation> Play(const Event& event);

  // What the walk got to see, to tell a walk that computes from one that
  // only bounces off errors.
  struct Tally {
    std::size_t historyLines = 0;
    std::size_t seriousErrors = 0;
    std::size_t loneMessages = 0;
    std::size_t restarts = 0;
  };
  const Tally& Seen() const { return tally_; }

 private:
  void Start();
  std::optional<Violation> Check(const Event& event, const std::string& displayBefore,
                                 const std::string& memoryBefore, bool shiftBefore);

  std::unique_ptr<WatchingView> view_;
  std::unique_ptr<TBase> calculator_;
  Tally tally_;
  // The settings as last saved without a message, to be found again after a
  // restart.
  std::optional<std::pair<int, int>> savedSettings_;
};

// Plays events in a fresh scratch directory until one breaks an invariant;
// the index of that event and what broke.
struct Failure {
  std::size_t index = 0;
  Violation violation;
};
std::optional<Failure> PlayInFreshDirectory(const std::vector<Event>& events);

// The shortest sequence found, by removing events, that still breaks an
// invariant of the same kind.
std::vector<Event> Shrink(std::vector<Event> events, const std::string& kind);
