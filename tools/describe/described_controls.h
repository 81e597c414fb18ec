#pragma once

#include <span>
#include <string_view>

// The window's controls as its description (app/main_window.ui) gives them,
// turned into a table at build time by undracalc-describe-window. A window
// that is not built by Qt's own loader builds itself from this table.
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
inline constexpr unsigned kCheckable = 1u << 7;
inline constexpr unsigned kChecked = 1u << 8;
inline constexpr unsigned kRaised = 1u << 9;       // a panel's raised frame
inline constexpr unsigned kScrollBars = 1u << 10;  // both scroll bars always
inline constexpr unsigned kCurrent = 1u << 11;     // the page shown at start
}  // namespace control_flags

struct DescribedControl {
  std::string_view name;
  ControlKind kind;
  // The control it lies in (a panel, page, menu); empty for the window.
  std::string_view parent;
  // Within the parent's client area, in pixels at 96 dots per inch.
  int left, top, width, height;
  std::string_view caption;  // text, title or a page's tab caption (UTF-8)
  std::string_view hint;
  std::string_view accessibleName;
  // While the key runs the inverse function, what a screen reader calls it.
  std::string_view inverseAccessibleName;
  std::string_view accessibleDescription;
  int fontPixelSize;            // 0: the parent's
  std::string_view fontFamily;  // empty: the parent's
  std::string_view picture;     // name of a picture in app/pictures, without .svg
  int pictureSize;              // its width and height in pixels
  int tabOrder;                 // place among the tab stops; -1 when Tab passes it by
  unsigned flags;
  int minimum, maximum, value;  // spin edits
  int group;                    // radio group of a menu item, from 1; 0 for none
};

// Every control in description order, menus in menu order; the window first.
std::span<const DescribedControl> DescribedControls();
