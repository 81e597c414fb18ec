#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

// The window's controls as its description (app/main_window.ui) gives them,
// turned into a table at build time by undracalc-describe-window. A window
// that is not built by Qt's own loader builds itself from this table; the
// recording view starts from its captions and spin values. Needs nothing but
// the standard library, so the build-time reader of the description shares it.
enum class ControlKind {
  Window,  // the main window itself: title, place, size, font, icon
  Client,  // the window's client area below the menu bar
  Panel,   // a framed panel
  Label,
  Edit,      // a one-line edit
  SpinEdit,  // a whole-number edit with up and down arrows
  Key,       // a push key with caption and picture
  Pages,     // the tab control
  Page,      // one page of it; its caption is the tab's
  Memo,      // the multi-line history
  StatusBar,
  MenuBar,
  Menu,      // a menu of the bar or a submenu
  MenuItem,  // a command or radio item
};

// Bits of DescribedControl::flags.
namespace control_flags {
inline constexpr unsigned kRightToLeft = 1u << 0;    // picture after the caption
inline constexpr unsigned kPictureHidden = 1u << 1;  // picture shown only when asked for
inline constexpr unsigned kAlignRight = 1u << 2;
inline constexpr unsigned kReadOnly = 1u << 3;
inline constexpr unsigned kHidden = 1u << 4;
inline constexpr unsigned kDefaultKey = 1u << 5;
inline constexpr unsigned kNoFocus = 1u << 6;  // never takes the keyboard focus
// A key too small for its picture and its caption together: it shows its
// picture alone, whole.
inline constexpr unsigned kPictureAlone = 1u << 7;
inline constexpr unsigned kChecked = 1u << 8;
inline constexpr unsigned kRaised = 1u << 9;       // a panel's raised frame
inline constexpr unsigned kScrollBars = 1u << 10;  // both scroll bars always
inline constexpr unsigned kCurrent = 1u << 11;     // the page shown at start
}  // namespace control_flags

// One control as the description gives it. Text is std::string where the
// description is read, std::string_view in the table generated from it, so
// both hold the same fields by construction.
template <typename Text>
struct DescribedControlOf {
  Text name;
  ControlKind kind = ControlKind::Label;
  // The control it lies in (a panel, page, menu); empty for the window.
  Text parent;
  // Within the parent's client area, in pixels at 96 dots per inch.
  int left = 0, top = 0, width = 0, height = 0;
  Text caption;  // text, title or a page's tab caption (UTF-8)
  Text hint;
  Text accessibleName;
  // While the key runs the inverse function, what a screen reader calls it.
  Text inverseAccessibleName;
  Text accessibleDescription;
  int fontPixelSize = 0;  // 0: the parent's
  Text fontFamily;        // empty: the parent's
  Text picture;           // name of a picture in app/pictures, without .svg
  int pictureSize = 0;    // its width and height in pixels
  int tabOrder = -1;      // place among the tab stops; -1 when Tab passes it by
  unsigned flags = 0;
  int minimum = 0, maximum = 0, value = 0;  // spin edits
  int group = 0;                            // radio group of a menu item, from 1; 0 for none
};

using DescribedControl = DescribedControlOf<std::string_view>;

// Every control in description order, menus in menu order; the window first.
// The table is generated from app/main_window.ui by undracalc-describe-window.
std::span<const DescribedControl> DescribedControls();

// The window's own row, the first: its title, icon, and the size and place
// it keeps.
const DescribedControl& DescribedWindow();

// The row of the control of this name, or null.
const DescribedControl* FindDescribedControl(std::string_view name);

// The page that holds the control, directly or in a panel of its own; null
// for a control on no page, for a page itself and for an unknown name. A
// window builds a page's controls when that page is first shown.
const DescribedControl* PageOf(std::string_view name);

// Whether a control of this kind shows a caption that the window's labels,
// keys and menus are compared by.
constexpr bool HasCaption(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Key || kind == ControlKind::Menu ||
         kind == ControlKind::MenuItem;
}

// The caption of a label, key, menu or menu item as the description gives it,
// before start-up changes any; nothing for another control or an unknown name.
std::optional<std::string_view> DescribedCaption(std::string_view control);

// The names of all controls that have a described caption.
std::vector<std::string_view> ControlsWithDescribedCaptions();
