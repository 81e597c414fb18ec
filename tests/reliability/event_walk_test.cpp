// The event walk's own checks, on walks that once broke them although the
// calculator was right.
#include "tests/reliability/event_walk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Event Handler(std::string_view name) {
  Event event;
  event.handler = FindHandler(name);
  EXPECT_NE(event.handler, nullptr) << name;
  return event;
}

Event Typed(std::string text) {
  Event event;
  event.kind = Event::Kind::Type;
  event.control = Control::EditIndication;
  event.text = std::move(text);
  return event;
}

Event Memory(MouseButton button) {
  Event event;
  event.kind = Event::Kind::MouseDown;
  event.button = button;
  return event;
}

Event Key(char32_t character) {
  Event event;
  event.kind = Event::Kind::KeyPress;
  event.character = character;
  return event;
}

// Shortened from the walk with seed 2000001: the last "+" computes
// 1328.9 + -2.4698e34 with 8 decimals, a result of 45 characters that begins
// with the 44 characters shown before it. That is no typing past the entry
// limit.
TEST(EventWalk, AResultOneCharacterLongerThanTheDisplayBeforeIsNoTyping) {
  const std::vector<Event> events = {Typed("-291220372449.53964340"),
                                     Handler("MenuIMathExactness7Click"),
                                     Handler("BitBtnToCubeClick"),
                                     Memory(MouseButton::Left),
                                     Handler("MenuIMathExactness8Click"),
                                     Typed("1328.9"),
                                     Key(U'+'),
                                     Memory(MouseButton::Right),
                                     Key(U'+')};
  const auto failure = PlayInFreshDirectory(events);
  EXPECT_FALSE(failure.has_value())
      << "event " << failure->index + 1 << ": " << failure->violation.kind << ": "
      << failure->violation.details;
}

}  // namespace
