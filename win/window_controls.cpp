#include "win/window_controls.h"

#include <commctrl.h>

#include <algorithm>

#include "shell/keyboard_shortcuts.h"
#include "shell/spoken_captions.h"
#include "shell/tab_order.h"
#include "win/number_edits.h"
#include "win/utf.h"
#include "win/window_class.h"

namespace {

using namespace control_flags;

constexpr wchar_t kContainerClass[] = L"UndracalcContainer";
constexpr UINT kFirstCommand = 1000;
// The smallest font the page tabs shrink to so that all five show.
constexpr int kSmallestTabFont = 9;
// Room on each side of a tab's caption, in design pixels: the tab control's
// own is wider, and the five captions need the room for their font.
constexpr int kTabPadding = 4;

// Notifications the controls send to their parent, which the main window
// handles for every panel and page.
bool HandedOn(UINT message) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: return true;
    default: return false;
  }
}

LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (HandedOn(message)) return SendMessageW(GetAncestor(hwnd, GA_ROOT), message, wParam, lParam);
  if (message == WM_ERASEBKGND) {
    RECT area;
    GetClientRect(hwnd, &area);
    auto* dc = reinterpret_cast<HDC>(wParam);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    // A raised panel: light edges above and left, dark below and right.
    if (GetWindowLongPtrW(hwnd, GWLP_USERDATA) != 0) DrawEdge(dc, &area, BDR_RAISEDINNER, BF_RECT);
    return 1;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

std::string SpokenCaptionOf(const WinControl& label) {
  const std::optional<Control> known = ControlByName(label.described->name);
  return known ? SpokenCaption(*known, Utf8(label.caption)) : std::string();
}

std::wstring MenuItemText(const WinControl& item) {
  // An ampersand in a menu caption is a character, not a mnemonic mark.
  std::wstring text;
  for (const wchar_t c : item.caption) {
    if (c == L'&') text += L'&';
    text += c;
  }
  // The item's shortcut stands at the menu's right edge.
  if (const std::string shortcut = KeyboardShortcutOf(item.described->name); !shortcut.empty()) {
    text += L'\t' + Wide(shortcut);
  }
  return text;
}

void RegisterContainerClass(HINSTANCE instance) {
  // A panel or page paints its own background (WM_ERASEBKGND).
  RegisterWindowClass(instance, kContainerClass, ContainerProc, nullptr);
}

WindowControls::WindowControls(HWND window, Pictures& pictures, NumberEditRule numberEdits)
    : window_(window), pictures_(pictures), numberEdits_(std::move(numberEdits)) {
  windowDpi_ = GetDpiForWindow(window);
  if (windowDpi_ == 0) windowDpi_ = 96;
  dpi_ = DpiToDraw(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), windowDpi_);
  const auto described = DescribedControls();
  controls_.resize(described.size());
  for (std::size_t i = 0; i < described.size(); ++i) {
    WinControl& control = controls_[i];
    control.described = &described[i];
    control.id = kFirstCommand + static_cast<UINT>(i);
    control.caption = Wide(described[i].caption);
    control.hint = Wide(described[i].hint);
    control.rightToLeft = (described[i].flags & kRightToLeft) != 0;
    control.pictureVisible = (described[i].flags & kPictureHidden) == 0;
    control.pictureAlone = (described[i].flags & kPictureAlone) != 0;
    byName_.emplace(std::string(described[i].name), i);
    // Fonts come from the parents unless the control states its own.
    const WinControl* parent = Find(described[i].parent);
    control.fontPixelSize = described[i].fontPixelSize;
    control.fontFamily = described[i].fontFamily;
    if (parent != nullptr && control.fontPixelSize == 0)
      control.fontPixelSize = parent->fontPixelSize;
    if (parent != nullptr && control.fontFamily.empty()) control.fontFamily = parent->fontFamily;
    if (const DescribedControl* page = PageOf(described[i].name)) control.page = Find(page->name);
    if ((described[i].flags & kCurrent) != 0) control.pageBuilt = true;
    control.tabPlace = described[i].tabOrder;
  }
  // The progressions' and the equation's keys are reached by Tab too, after
  // their page's described stops.
  for (const DescribedControl& page : described) {
    if (page.kind != ControlKind::Page) continue;
    const std::vector<std::string_view> stops = PageTabStops(page.name);
    for (std::size_t place = 0; place < stops.size(); ++place) {
      if (WinControl* stop = Find(stops[place])) stop->tabPlace = static_cast<int>(place);
    }
  }
  // Each control is made at its place, so that only the font is left to
  // give it; a move would cost every control a round of messages. The
  // pages not shown wait: nobody sees their controls in the first second.
  for (WinControl& control : controls_) {
    if (control.page == nullptr || control.page->pageBuilt) Create(control);
  }
  CreateMenus();
  OrderTabStops();
  // The pages lie above the tab control that frames them.
  for (const WinControl* page : pages_) {
    SetWindowPos(page->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  PlaceAll(/*move=*/false);
  for (const WinControl& control : controls_) GuardIfNumberEdit(control, numberEdits_);
  ShowCurrentPage();
}

WinControl& WindowControls::Make(WinControl& control) {
  if (control.page != nullptr) BuildPage(*control.page);
  return control;
}

void WindowControls::BuildPage(WinControl& page) {
  // The one place that decides: a page's controls are made once, when it is
  // first shown or one of them is first used, at the DPI of that moment and
  // finished as those made at start are.
  if (page.pageBuilt) return;
  page.pageBuilt = true;
  for (WinControl& control : controls_) {
    if (control.page != &page) continue;
    Create(control);
    Place(control, /*move=*/false);
    GuardIfNumberEdit(control, numberEdits_);
    if (served_) {
      AddHint(control);
      MakeHeard(control);
    }
  }
  OrderTabStops();
}

void WindowControls::ServeHintsAndReaders() {
  // Both hook into each control, and every message to the control passes
  // through the hooks afterwards: the ones of building and first showing
  // the window need not. Until the event loop runs, neither a mouse nor a
  // screen reader can reach a control.
  if (served_) return;
  served_ = true;
  hints_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, nullptr, nullptr);
  if (hints_ != nullptr) {
    SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(controls_.front())), FALSE);
  }
  for (WinControl& control : controls_) {
    AddHint(control);
    MakeHeard(control);
  }
}

UINT WindowControls::DpiToDraw(HMONITOR monitor, UINT windowDpi) const {
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE));
  const DescribedControl& described = DescribedWindow();
  return DrawingDpi(monitor, windowDpi, style, exStyle,
                    {described.width, described.height - DescribedMenuHeight()});
}

int WindowControls::DescribedMenuHeight() {
  for (const DescribedControl& control : DescribedControls()) {
    if (control.kind == ControlKind::MenuBar) return control.height;
  }
  return 0;
}

WindowControls::~WindowControls() {
  ForgetKeyTheme();
  if (measure_ != nullptr) DeleteDC(measure_);
  for (const auto& [key, font] : fonts_) DeleteObject(font);
}

WinControl* WindowControls::Find(std::string_view name) {
  const auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : &controls_[found->second];
}

WinControl* WindowControls::ByCommand(UINT id) {
  if (id < kFirstCommand || id - kFirstCommand >= controls_.size()) return nullptr;
  return &controls_[id - kFirstCommand];
}

WinControl* WindowControls::ByHandle(HWND hwnd) {
  if (hwnd == nullptr || hwnd == window_) return nullptr;
  for (WinControl& control : controls_) {
    if (control.hwnd == hwnd || control.arrows == hwnd) return &control;
  }
  return nullptr;
}

HWND WindowControls::ParentWindow(const WinControl& control) {
  const WinControl* parent = Find(control.described->parent);
  if (parent == nullptr || parent->hwnd == nullptr) return window_;
  // Pages lie over the tab control in the main window, not inside it.
  if (parent->described->kind == ControlKind::Pages) return window_;
  return parent->hwnd;
}

void WindowControls::Create(WinControl& control) {
  const DescribedControl& d = *control.described;
  const HWND parent = ParentWindow(control);
  const auto menuId = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id));
  const DWORD visible = (d.flags & kHidden) != 0 ? 0 : WS_VISIBLE;
  const DWORD tabStop = control.tabPlace >= 0 ? WS_TABSTOP : 0;
  const auto make = [&](DWORD exStyle, const wchar_t* className, const std::wstring& text,
                        DWORD style) {
    // Pages take their place from the tab control that frames them.
    // A label is as wide as its caption needs.
    const bool page = d.kind == ControlKind::Page;
    const int width = d.kind == ControlKind::Label ? LabelWidth(control) : Scale(d.width);
    return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | style,
                           page ? 0 : Scale(d.left), page ? 0 : Scale(d.top), page ? 0 : width,
                           page ? 0 : Scale(d.height), parent, menuId, nullptr, nullptr);
  };
  switch (d.kind) {
    case ControlKind::Window:
    case ControlKind::Client: control.hwnd = window_; return;
    case ControlKind::MenuBar:
    case ControlKind::Menu:
    case ControlKind::MenuItem: return;  // CreateMenus
    case ControlKind::Panel:
      control.hwnd = make(WS_EX_CONTROLPARENT, kContainerClass, L"",
                          visible | WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
      SetWindowLongPtrW(control.hwnd, GWLP_USERDATA, (d.flags & kRaised) != 0 ? 1 : 0);
      break;
    case ControlKind::Page:
      control.hwnd =
          make(WS_EX_CONTROLPARENT, kContainerClass, L"", WS_CLIPCHILDREN | WS_CLIPSIBLINGS);
      pages_.push_back(&control);
      if (pagesControl_ != nullptr) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = control.caption.data();
        SendMessageW(pagesControl_, TCM_INSERTITEMW, pages_.size() - 1,
                     reinterpret_cast<LPARAM>(&item));
        if ((d.flags & kCurrent) != 0) {
          SendMessageW(pagesControl_, TCM_SETCURSEL, pages_.size() - 1, 0);
        }
      }
      break;
    case ControlKind::Pages:
      control.hwnd = make(0, WC_TABCONTROLW, L"", visible | WS_CLIPSIBLINGS);
      pagesControl_ = control.hwnd;
      break;
    case ControlKind::Label:
      control.hwnd =
          make(0, L"STATIC", control.caption, visible | SS_LEFT | SS_NOPREFIX | SS_CENTERIMAGE);
      break;
    case ControlKind::Edit:
      control.hwnd = make(
          WS_EX_CLIENTEDGE, L"EDIT", control.caption,
          visible | tabStop | ES_AUTOHSCROLL | ((d.flags & kAlignRight) != 0 ? ES_RIGHT : ES_LEFT));
      break;
    case ControlKind::SpinEdit:
      control.hwnd = make(WS_EX_CLIENTEDGE, L"EDIT", std::to_wstring(d.value),
                          visible | tabStop | ES_AUTOHSCROLL | ES_NUMBER);
      control.arrows =
          make(0, UPDOWN_CLASSW, L"",
               visible | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS);
      SendMessageW(control.arrows, UDM_SETRANGE32, static_cast<WPARAM>(d.minimum),
                   static_cast<LPARAM>(d.maximum));
      SendMessageW(control.arrows, UDM_SETPOS32, 0, static_cast<LPARAM>(d.value));
      break;
    case ControlKind::Key: {
      // A key without a caption has its spoken name, or its hint, as window
      // text, for whatever reads window texts.
      std::wstring text = control.caption;
      if (text.empty()) text = Wide(d.accessibleName.empty() ? d.hint : d.accessibleName);
      control.hwnd = make(0, L"BUTTON", text, visible | tabStop | BS_OWNERDRAW);
      break;
    }
    case ControlKind::Memo: {
      // The description's line ends are Windows' CR LF in the edit.
      std::wstring text;
      for (const wchar_t c : control.caption) {
        if (c == L'\n') text += L'\r';
        text += c;
      }
      control.hwnd = make(WS_EX_CLIENTEDGE, L"EDIT", text,
                          visible | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL |
                              ((d.flags & kReadOnly) != 0 ? ES_READONLY : 0) |
                              ((d.flags & kScrollBars) != 0 ? WS_HSCROLL | WS_VSCROLL : 0));
      SendMessageW(control.hwnd, EM_SETLIMITTEXT, 0, 0);
      break;
    }
    case ControlKind::StatusBar:
      control.hwnd = make(0, STATUSCLASSNAMEW, L"",
                          visible | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER);
      SendMessageW(control.hwnd, SB_SIMPLE, TRUE, 0);
      break;
  }
}

void WindowControls::AddHint(WinControl& control) {
  if (hints_ == nullptr || control.hint.empty() || control.hwnd == nullptr) return;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = ParentWindow(control);
  tool.uId = reinterpret_cast<UINT_PTR>(control.hwnd);
  tool.lpszText = control.hint.data();
  SendMessageW(hints_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void WindowControls::MakeHeard(WinControl& control) {
  if (control.hwnd == nullptr) return;  // heard once its page is built
  const DescribedControl& d = *control.described;
  const bool key = d.kind == ControlKind::Key;
  // A label whose caption says little is heard by a name that says what it
  // shows.
  const std::string labelName = d.kind == ControlKind::Label ? SpokenCaptionOf(control) : "";
  if (!key && labelName.empty() && d.kind != ControlKind::Edit && d.kind != ControlKind::SpinEdit &&
      d.kind != ControlKind::Memo) {
    return;
  }
  // A key without a spoken name of its own is heard by its caption, its
  // window text.
  control.spoken.name = Wide(labelName.empty() ? d.accessibleName : labelName);
  control.spoken.key = key;
  control.spoken.shortcut = Wide(KeyboardShortcutOf(d.name));
  // After the name comes the description, or else the hint unless it is the
  // name again.
  if (!d.accessibleDescription.empty()) {
    control.spoken.description = Wide(d.accessibleDescription);
  } else if (d.hint != d.accessibleName) {
    control.spoken.description = control.hint;
  }
  ServeAccessibility(control.hwnd, control.spoken);
  // A spin edit's arrows are heard by the edit's name.
  ServeAccessibility(control.arrows, control.spoken);
}

void WindowControls::CreateMenus() {
  HMENU bar = nullptr;
  for (WinControl& control : controls_) {
    const DescribedControl& d = *control.described;
    WinControl* parent = Find(d.parent);
    if (d.kind == ControlKind::MenuBar) {
      bar = control.menu = CreateMenu();
      continue;
    }
    if ((d.kind != ControlKind::Menu && d.kind != ControlKind::MenuItem) || parent == nullptr ||
        parent->menu == nullptr) {
      continue;
    }
    std::wstring text = MenuItemText(control);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_STRING | MIIM_ID | MIIM_FTYPE | MIIM_STATE;
    item.dwTypeData = text.data();
    item.wID = control.id;
    if (d.kind == ControlKind::Menu) {
      control.menu = CreatePopupMenu();
      item.fMask |= MIIM_SUBMENU;
      item.hSubMenu = control.menu;
    } else {
      control.menu = parent->menu;
      if (d.group != 0) item.fType |= MFT_RADIOCHECK;
      if ((d.flags & kChecked) != 0) item.fState |= MFS_CHECKED;
    }
    InsertMenuItemW(parent->menu, GetMenuItemCount(parent->menu), TRUE, &item);
  }
  if (bar != nullptr) SetMenu(window_, bar);
}

void WindowControls::SetMenuPicture(const WinControl& item) {
  const DescribedControl& d = *item.described;
  if (d.kind != ControlKind::MenuItem || d.picture.empty() || item.menu == nullptr) return;
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_BITMAP;
  info.hbmpItem = pictures_.Bitmap(d.picture, d.pictureSize, Scale(d.pictureSize));
  SetMenuItemInfoW(item.menu, item.id, FALSE, &info);
}

void WindowControls::OrderTabStops() {
  // Tab walks the controls of a panel or page in their Z order: the tab
  // stops go first, in their order.
  std::vector<WinControl*> stops;
  for (WinControl& control : controls_) {
    if (control.tabPlace >= 0 && control.hwnd != nullptr) stops.push_back(&control);
  }
  std::sort(stops.begin(), stops.end(),
            [](const WinControl* a, const WinControl* b) { return a->tabPlace < b->tabPlace; });
  std::map<HWND, HWND> lastInParent;
  for (WinControl* stop : stops) {
    const HWND parent = GetParent(stop->hwnd);
    const auto last = lastInParent.find(parent);
    const HWND after = last == lastInParent.end() ? HWND_TOP : last->second;
    // Most stops are made in their order already; a move costs messages.
    const HWND before = GetWindow(stop->hwnd, GW_HWNDPREV);
    const bool inPlace = after == HWND_TOP ? before == nullptr : before == after;
    if (!inPlace) {
      SetWindowPos(stop->hwnd, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
    lastInParent[parent] = stop->hwnd;
  }
}

HFONT WindowControls::FontOf(const WinControl& control) {
  return FontOf(control, control.fontPixelSize);
}

HFONT WindowControls::FontOf(const WinControl& control, int fontPixels) {
  const int pixels = fontPixels > 0 ? fontPixels : 13;
  const auto key = std::make_pair(control.fontFamily, pixels);
  const auto found = fonts_.find(key);
  if (found != fonts_.end()) return found->second;
  // The description's sizes are character heights in pixels.
  HFONT font = CreateFontW(-Scale(pixels), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, Wide(control.fontFamily).c_str());
  fonts_.emplace(key, font);
  return font;
}

HTHEME WindowControls::KeyTheme(HWND key) {
  if (!keyThemeOpened_) {
    keyTheme_ = OpenThemeData(key, L"BUTTON");
    keyThemeOpened_ = true;
  }
  return keyTheme_;
}

void WindowControls::ForgetKeyTheme() {
  if (keyTheme_ != nullptr) CloseThemeData(keyTheme_);
  keyTheme_ = nullptr;
  keyThemeOpened_ = false;
}

void WindowControls::Place(WinControl& control, bool move) {
  const DescribedControl& d = *control.described;
  if (control.hwnd == nullptr || control.hwnd == window_) return;
  SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(control)), FALSE);
  if (d.kind == ControlKind::Page) return;  // placed with the tab control
  if (move) {
    SetWindowPos(control.hwnd, nullptr, Scale(d.left), Scale(d.top), Scale(d.width),
                 Scale(d.height), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  if (control.arrows != nullptr) {
    // The up-down takes its room from the right of its edit.
    SendMessageW(control.arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(control.hwnd), 0);
  }
  if (d.kind == ControlKind::Label && move) FitLabel(control);
  if (d.kind == ControlKind::Pages) FitTabs(control);
}

void WindowControls::FitTabs(WinControl& pages) {
  // All five tabs show at once: where the described font is too wide for
  // them, a smaller one of the same family is taken.
  const int count = static_cast<int>(SendMessageW(pages.hwnd, TCM_GETITEMCOUNT, 0, 0));
  RECT area;
  GetClientRect(pages.hwnd, &area);
  SendMessageW(pages.hwnd, TCM_SETPADDING, 0, MAKELPARAM(Scale(kTabPadding), Scale(3)));
  WinControl sized = pages;
  for (int pixels = pages.fontPixelSize; pixels >= kSmallestTabFont && count > 0; --pixels) {
    sized.fontPixelSize = pixels;
    SendMessageW(pages.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(sized)), TRUE);
    RECT last{};
    SendMessageW(pages.hwnd, TCM_GETITEMRECT, count - 1, reinterpret_cast<LPARAM>(&last));
    if (last.right <= area.right - Scale(2)) break;
  }
  // The pages fill the tab control's display area.
  RECT display = area;
  SendMessageW(pages.hwnd, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  MapWindowPoints(pages.hwnd, window_, reinterpret_cast<POINT*>(&display), 2);
  for (const WinControl* page : pages_) {
    SetWindowPos(page->hwnd, nullptr, display.left, display.top, display.right - display.left,
                 display.bottom - display.top, SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

int WindowControls::TextWidth(HFONT font, const std::wstring& text) {
  // One memory context measures every text: the screen's own would be
  // fetched and given back for each.
  if (measure_ == nullptr) measure_ = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(measure_, font);
  SIZE extent{};
  GetTextExtentPoint32W(measure_, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(measure_, old);
  return static_cast<int>(extent.cx);
}

int WindowControls::LabelWidth(const WinControl& label) {
  return std::max(Scale(label.described->width),
                  TextWidth(FontOf(label), label.caption) + Scale(1));
}

void WindowControls::FitLabel(WinControl& label) {
  const int width = LabelWidth(label);
  RECT now;
  GetWindowRect(label.hwnd, &now);
  if (now.right - now.left != width) {
    SetWindowPos(label.hwnd, nullptr, 0, 0, width, Scale(label.described->height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void WindowControls::ApplyDpi(UINT windowDpi, UINT dpi) {
  windowDpi_ = windowDpi;
  dpi_ = dpi;
  ForgetKeyTheme();
  for (const auto& [key, font] : fonts_) DeleteObject(font);
  fonts_.clear();
  PlaceAll(/*move=*/true);
}

void WindowControls::PlaceAll(bool move) {
  for (WinControl& control : controls_) Place(control, move);
  for (const WinControl& control : controls_) SetMenuPicture(control);
  if (hints_ != nullptr) {
    SendMessageW(hints_, WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(controls_.front())), FALSE);
  }
  // A window not yet shown lays its menu bar out and paints when it shows.
  if (move) {
    DrawMenuBar(window_);
    InvalidateRect(window_, nullptr, TRUE);
  }
}

HWND WindowControls::NextTabStop(HWND from, bool backwards) {
  // The stops that can take the focus now, in their order: those of the page
  // shown, with a name a reader can say.
  std::vector<const WinControl*> usable;
  for (const WinControl& control : controls_) {
    if (control.tabPlace < 0 || control.hwnd == nullptr || !IsWindowVisible(control.hwnd) ||
        !IsWindowEnabled(control.hwnd)) {
      continue;
    }
    // A key without a spoken name of its own is heard by its window text.
    const bool named = !control.spoken.name.empty() ||
                       (control.spoken.key && GetWindowTextLengthW(control.hwnd) > 0);
    if (named) usable.push_back(&control);
  }
  std::sort(usable.begin(), usable.end(),
            [](const WinControl* a, const WinControl* b) { return a->tabPlace < b->tabPlace; });
  if (usable.empty()) return nullptr;
  const auto at =
      std::ranges::find_if(usable, [from](const WinControl* c) { return c->hwnd == from; });
  if (at == usable.end()) return backwards ? usable.back()->hwnd : usable.front()->hwnd;
  const std::size_t index = static_cast<std::size_t>(at - usable.begin());
  const std::size_t count = usable.size();
  return usable[backwards ? (index + count - 1) % count : (index + 1) % count]->hwnd;
}

int WindowControls::CurrentPage() const {
  return pagesControl_ == nullptr
             ? 0
             : static_cast<int>(SendMessageW(pagesControl_, TCM_GETCURSEL, 0, 0));
}

void WindowControls::ShowPage(std::size_t index) {
  if (pagesControl_ == nullptr || index >= pages_.size()) return;
  SendMessageW(pagesControl_, TCM_SETCURSEL, index, 0);
  ShowCurrentPage();
}

void WindowControls::ShowCurrentPage() {
  if (pagesControl_ == nullptr) return;
  const auto current = static_cast<std::size_t>(SendMessageW(pagesControl_, TCM_GETCURSEL, 0, 0));
  if (current < pages_.size()) BuildPage(*pages_[current]);
  for (std::size_t i = 0; i < pages_.size(); ++i) {
    ShowWindow(pages_[i]->hwnd, i == current ? SW_SHOWNA : SW_HIDE);
  }
}

LRESULT WindowControls::Colours(HDC dc, HWND control) {
  const WinControl* found = ByHandle(control);
  if (found != nullptr && found->described->kind == ControlKind::Memo) {
    // The read-only history keeps the white of an edit.
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  }
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}
