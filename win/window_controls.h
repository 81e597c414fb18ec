#pragma once

#include <windows.h>
// clang-format off
#include <uxtheme.h>  // after windows.h, which it builds on
// clang-format on

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/described_controls.h"
#include "shell/window_bindings.h"
#include "win/accessible_control.h"
#include "win/pictures.h"
#include "win/screen_place.h"

// One control of the window, created from its row of the description.
struct WinControl {
  const DescribedControl* described = nullptr;
  HWND hwnd = nullptr;    // the control; a spin edit's is its edit
  HWND arrows = nullptr;  // a spin edit's up-down
  HMENU menu = nullptr;   // a menu's own; a menu item's: the menu it is in
  UINT id = 0;            // the command of a key or menu item
  std::wstring caption;   // what a key draws or a label or menu item shows
  std::wstring hint;      // kept here for the hint window, which points at it
  bool rightToLeft = false;
  bool pictureVisible = true;
  bool pictureAlone = false;  // too small for picture and caption: draws the picture
  SpokenControl spoken;       // what a screen reader hears of a key or field
  int fontPixelSize = 0;      // in effect, the parents' when it has none
  std::string fontFamily;
  const ClickBinding* click = nullptr;  // what its click runs
  // The page that holds it; null for a control on no page and for a page.
  WinControl* page = nullptr;
  bool pageBuilt = false;  // a page's: its controls have been made
  // Its place among the stops of the Tab key; -1 when Tab passes it by.
  int tabPlace = -1;
};

// Every control of the window description, created as Windows' own controls
// in the main window, placed and given fonts for the window's DPI. The
// controls of a page not shown at start are made when that page is first
// shown or first used (Make): the page windows and their tabs are made at
// start.
class WindowControls {
 public:
  // numberEdits is the calculator's rule for what the user types or pastes
  // into the display and the problem edits; it is asked only then.
  WindowControls(HWND window, Pictures& pictures, NumberEditRule numberEdits);
  WindowControls(const WindowControls&) = delete;
  WindowControls& operator=(const WindowControls&) = delete;
  ~WindowControls();

  std::vector<WinControl>& All() { return controls_; }
  // The control of this name, made or not yet made; null for none.
  WinControl* Find(std::string_view name);
  // Whether the control has been made: its page, if it has one, is built.
  static bool IsMade(const WinControl& control) {
    return control.page == nullptr || control.page->pageBuilt;
  }
  // The control, its page's controls made first if they are not yet.
  WinControl& Make(WinControl& control);
  WinControl* ByCommand(UINT id);
  WinControl* ByHandle(HWND hwnd);

  // Design pixels (96 dots per inch) at the DPI the controls are drawn at.
  int Scale(int pixels) const { return ScaleToDpi(pixels, dpi_); }
  // The DPI the controls are drawn at: the window's own, or less where the
  // window would not fit its monitor at that.
  UINT Dpi() const { return dpi_; }
  // The window's own DPI, which its frame and menu bar have.
  UINT WindowDpi() const { return windowDpi_; }
  // The controls drawn at DPI in a window of WINDOW_DPI: every control made
  // placed and given its font anew.
  void ApplyDpi(UINT windowDpi, UINT dpi);
  // The DPI the controls are drawn at in the window at WINDOW_DPI on MONITOR
  // (DrawingDpi, for the described size).
  UINT DpiToDraw(HMONITOR monitor, UINT windowDpi) const;
  // Gives the controls their hints and their answers to screen readers;
  // once the window has been shown and painted.
  void ServeHintsAndReaders();
  HWND Hints() const { return hints_; }

  HFONT FontOf(const WinControl& control);
  // The control's font family at this many design pixels.
  HFONT FontOf(const WinControl& control, int fontPixels);
  // The visual style's push key, opened once for all keys (null without a
  // visual style); forgotten when the style or the DPI changes.
  HTHEME KeyTheme(HWND key);
  void ForgetKeyTheme();
  Pictures& PicturesOf() { return pictures_; }
  // The window's row of the description, and the menu bar's height there.
  const DescribedControl& Window() const { return *controls_.front().described; }
  static int DescribedMenuHeight();

  // Grows a label to its caption, as a longer caption needs more room.
  void FitLabel(WinControl& label);
  int LabelWidth(const WinControl& label);
  // The width of TEXT in a font, in pixels.
  int TextWidth(HFONT font, const std::wstring& text);
  // The tab stop after (or before) `from` that can take the focus: one of
  // the page shown, enabled and named; the first (or last) when `from` is
  // none of them; null when there is none.
  HWND NextTabStop(HWND from, bool backwards);
  std::size_t PageCount() const { return pages_.size(); }
  int CurrentPage() const;
  // Makes page `index` (from 0) the current one and shows it.
  void ShowPage(std::size_t index);
  // Shows the page of the tab control's current tab, its controls made
  // first if it has none yet, and hides the others.
  void ShowCurrentPage();
  // The brush and colours of a label, edit or memo (WM_CTLCOLOR...).
  LRESULT Colours(HDC dc, HWND control);

 private:
  void Create(WinControl& control);
  void BuildPage(WinControl& page);
  void AddHint(WinControl& control);
  void MakeHeard(WinControl& control);
  void CreateMenus();
  void OrderTabStops();
  // Gives every control its font and fits the tabs and labels; moves them
  // to their places too unless they were made there.
  void PlaceAll(bool move);
  void Place(WinControl& control, bool move);
  void FitTabs(WinControl& pages);
  void SetMenuPicture(const WinControl& item);
  HWND ParentWindow(const WinControl& control);

  HWND window_;
  Pictures& pictures_;
  NumberEditRule numberEdits_;
  UINT dpi_ = 96;
  UINT windowDpi_ = 96;
  std::vector<WinControl> controls_;
  std::map<std::string, std::size_t, std::less<>> byName_;
  std::map<std::pair<std::string, int>, HFONT> fonts_;
  HWND hints_ = nullptr;
  HDC measure_ = nullptr;
  HTHEME keyTheme_ = nullptr;
  bool keyThemeOpened_ = false;
  bool served_ = false;
  HWND pagesControl_ = nullptr;
  std::vector<WinControl*> pages_;
};

// What a screen reader calls a label whose caption says little ("Rad"):
// empty for another control.
std::string SpokenCaptionOf(const WinControl& label);

// What a menu item shows: its caption, and its shortcut at the right.
std::wstring MenuItemText(const WinControl& item);

// The window class of panels and pages: they hand their controls'
// notifications on to the main window.
void RegisterContainerClass(HINSTANCE instance);
