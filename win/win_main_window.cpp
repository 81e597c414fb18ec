#include "win/win_main_window.h"

#include <commctrl.h>

#include <optional>
#include <string_view>

#include "shell/keys_window_text.h"
#include "win/display_fit.h"
#include "win/key_drawing.h"
#include "win/key_messages.h"
#include "win/screen_place.h"
#include "win/utf.h"
#include "win/window_class.h"

namespace {

constexpr wchar_t kWindowClass[] = L"UndracalcBase";
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

// The window's outer rectangle at the system's DPI on the monitor of its
// described place, drawn smaller where it would not fit that monitor.
RECT StartBounds(const DescribedControl& base) {
  const UINT systemDpi = GetDpiForSystem();
  const HMONITOR monitor =
      MonitorFromPoint({ScaleToDpi(base.left, systemDpi), ScaleToDpi(base.top, systemDpi)},
                       MONITOR_DEFAULTTOPRIMARY);
  const SIZE client = {base.width, base.height - WindowControls::DescribedMenuHeight()};
  const UINT dpi = DrawingDpi(monitor, systemDpi, kWindowStyle, kWindowExStyle, client);
  const auto scale = [dpi](int pixels) { return ScaleToDpi(pixels, dpi); };
  return OuterBounds(monitor, systemDpi, kWindowStyle, kWindowExStyle,
                     {scale(client.cx), scale(client.cy)}, {scale(base.left), scale(base.top)});
}

bool IsOurs(HWND window, HWND hwnd) { return hwnd == window || IsChild(window, hwnd); }

// The control characters Ctrl makes that a field uses: select all, copy,
// paste, cut, undo.
bool IsFieldsControlCharacter(WPARAM character) {
  return character == 0x01 || character == 0x03 || character == 0x16 || character == 0x18 ||
         character == 0x1A;
}

// The menu item that opens the keys window, as F1 does.
bool OpensKeysWindow(const DescribedControl& item) {
  for (const Shortcut& shortcut : Shortcuts()) {
    if (shortcut.action == ShortcutAction::KeysWindow)
      return ShortcutControl(shortcut) == item.name;
  }
  return false;
}

// A context menu asked for by the keyboard comes with the place -1, -1.
bool FromKeyboard(LPARAM place) {
  return static_cast<short>(LOWORD(place)) == -1 && static_cast<short>(HIWORD(place)) == -1;
}

}  // namespace

WinMainWindow::WinMainWindow(HINSTANCE instance) : keysWindow_(instance) {
  RegisterContainerClass(instance);
  RegisterWindowClass(instance, kWindowClass, Proc, GetSysColorBrush(COLOR_BTNFACE),
                      static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON, 0, 0,
                                                    LR_DEFAULTSIZE | LR_SHARED)),
                      static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                    GetSystemMetrics(SM_CXSMICON),
                                                    GetSystemMetrics(SM_CYSMICON), LR_SHARED)));

  // The window is made where the description puts it, at the DPI it will
  // most likely have, so that placing it at its own DPI rarely moves it.
  const DescribedControl& base = DescribedWindow();
  const RECT bounds = StartBounds(base);
  hwnd_ = CreateWindowExW(kWindowExStyle, kWindowClass, Wide(base.caption).c_str(), kWindowStyle,
                          bounds.left, bounds.top, bounds.right - bounds.left,
                          bounds.bottom - bounds.top, nullptr, nullptr, instance, this);
  // The number edits ask the calculator only when the user edits them, by
  // then it is bound.
  controls_ = std::make_unique<WindowControls>(
      hwnd_, pictures_, [this](Control edit, std::string_view before, std::string_view after) {
        return bindings_->NumberEditChange(edit, before, after);
      });
  view_ = std::make_unique<WinMainView>(hwnd_, *controls_);
  calculator_ = std::make_unique<TBase>(*view_);
  bindings_ = std::make_unique<WindowBindings>(
      *calculator_,
      [this](std::string_view text) {
        MessageBoxW(hwnd_, Wide(text).c_str(), Wide(controls_->Window().caption).c_str(),
                    MB_OK | MB_ICONERROR);
      },
      [this](std::string_view name) { return controls_->Find(name) != nullptr; });
  ConnectClicks();

  // The memory key reacts when a mouse button goes down on it.
  if (WinControl* memory = controls_->Find(ControlName(Control::BitBtn1));
      memory != nullptr && memory->hwnd) {
    SetWindowLongPtrW(memory->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    memoryKeyProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        memory->hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&WinMainWindow::MemoryKeyProc)));
  }

  // The window's place and size as described, at its DPI.
  view_->SetBounds(base.width, base.height, base.left, base.top);
  bindings_->Create();
  for (const std::string& problem : BindingProblems()) {
    OutputDebugStringW(Wide(problem + "\n").c_str());
  }
}

WinMainWindow::~WinMainWindow() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  EndAccessibility();
}

void WinMainWindow::Show(int how) {
  ShowWindow(hwnd_, how);
  UpdateWindow(hwnd_);
  controls_->ServeHintsAndReaders();
}

void WinMainWindow::ConnectClicks() {
  for (const ClickBinding& binding : bindings_->Clicks()) {
    if (WinControl* control = controls_->Find(binding.control->name)) control->click = &binding;
  }
}

int WinMainWindow::RunEventLoop() {
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) Deliver(message);
  return static_cast<int>(message.wParam);
}

void WinMainWindow::Deliver(MSG& message) {
  if (PreviewKey(message)) return;
  if (IsDialogMessageW(hwnd_, &message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

bool WinMainWindow::PreviewKey(MSG& message) {
  if (keysWindow_.Closes(message)) return true;
  if (!IsOurs(hwnd_, message.hwnd)) return false;
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return KeyDown(message);
    case WM_CHAR: return Character(message);
    default: return false;
  }
}

bool WinMainWindow::KeyDown(MSG& message) {
  if (message.wParam == VK_RETURN) {
    // Enter is the character 13 and nothing else: the dialog manager does
    // not see it, so it clicks neither the focused key nor the default one.
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
  }
  const KeyChord chord = ChordOf(message);
  const KeyModifiers& held = chord.modifiers;
  if (chord.key == PhysicalKey::Tab && !held.ctrl && !held.alt) {
    MoveFocusByTab(held.shift);
    return true;
  }
  if (chord.key == PhysicalKey::None) return false;
  // The shortcut goes before the control's own keys: no character is made of
  // the key, and the control does not see it.
  const Shortcut* shortcut = bindings_->KeyDown(chord, FocusedFieldHasSelection());
  if (shortcut == nullptr) return false;
  // Windows' own handling learns that Alt went down with another key, so
  // that its release does not open the menu bar as Alt pressed and released
  // alone does; it makes no character of the key.
  if (message.message == WM_SYSKEYDOWN) {
    DefWindowProcW(hwnd_, message.message, message.wParam, message.lParam);
  }
  return DoWindowPart(*shortcut);
}

bool WinMainWindow::DoWindowPart(const Shortcut& shortcut) {
  const int pages = static_cast<int>(controls_->PageCount());
  switch (shortcut.action) {
    case ShortcutAction::ShowPage: ShowPage(shortcut.page - 1); break;
    case ShortcutAction::NextPage: ShowPage((controls_->CurrentPage() + 1) % pages); break;
    case ShortcutAction::PreviousPage:
      ShowPage((controls_->CurrentPage() + pages - 1) % pages);
      break;
    // Windows' own: F10 and Alt open the menu bar as they come up.
    case ShortcutAction::MenuBar: return false;
    case ShortcutAction::KeysWindow: OpenKeysWindow(); break;
    default: break;  // the calculator's part, done
  }
  return true;
}

bool WinMainWindow::Character(const MSG& message) {
  if (!ReachesCharacterMap(HeldModifiers())) {
    // Ctrl+M is no Enter and Ctrl+H no Backspace, for the field either.
    return message.wParam < L' ' && !IsFieldsControlCharacter(message.wParam);
  }
  // Windows delivers a character once, to the control with the focus (or the
  // window when none has it): every delivery is the first.
  char32_t key = static_cast<char32_t>(message.wParam);
  bindings_->KeyPress(key);
  // The calculator took the character for itself: the control does not get it.
  return key == 0;
}

void WinMainWindow::MoveFocusByTab(bool backwards) {
  // With no stop on the page shown the focus stays where it is.
  if (const HWND next = controls_->NextTabStop(GetFocus(), backwards)) {
    SetFocus(next);
    // An edit reached by Tab is selected whole, as in a dialog.
    const WinControl* field = controls_->ByHandle(next);
    if (field != nullptr && field->described->kind != ControlKind::Key) {
      SendMessageW(next, EM_SETSEL, 0, -1);
    }
  }
}

bool WinMainWindow::FocusedFieldHasSelection() const {
  const HWND focus = GetFocus();
  const WinControl* field = controls_->ByHandle(focus);
  if (field == nullptr || field->hwnd != focus) return false;
  const ControlKind kind = field->described->kind;
  if (kind != ControlKind::Edit && kind != ControlKind::SpinEdit && kind != ControlKind::Memo) {
    return false;
  }
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(focus, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  return start < end;
}

void WinMainWindow::ShowPage(int index) {
  controls_->ShowPage(static_cast<std::size_t>(index));
  const HWND focus = GetFocus();
  if (focus != nullptr && IsChild(hwnd_, focus) && !IsWindowVisible(focus)) SetFocus(hwnd_);
}

void WinMainWindow::OpenKeysWindow() {
  keysWindow_.Open(hwnd_, KeysWindowGroups(), controls_->FontOf(controls_->All().front()));
}

void WinMainWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  WinControl* control = controls_->ByCommand(id);
  if (control == nullptr) return;  // the dialog manager's OK and Cancel
  const bool fromMenu = lParam == 0 && code == 0;
  if (fromMenu && OpensKeysWindow(*control->described)) {
    OpenKeysWindow();
    return;
  }
  // The second click of a quick pair reaches an owner-drawn key as a double
  // click: it is a click like the first.
  const bool keyClicked = code == BN_CLICKED || code == BN_DOUBLECLICKED;
  if ((fromMenu || keyClicked) && control->click != nullptr) {
    bindings_->Click(*control->click);
  } else if (code == EN_CHANGE &&
             control == controls_->Find(ControlName(Control::EditIndication))) {
    ShowDisplayText(*controls_, *control);
  } else if (code == EN_KILLFOCUS && control->arrows != nullptr) {
    // A spin edit shows the value it holds once the focus leaves it.
    const int value = view_->SpinValue(*ControlByName(control->described->name));
    SendMessageW(control->arrows, UDM_SETPOS32, 0, value);
  }
}

LRESULT CALLBACK WinMainWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self =
        static_cast<WinMainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<WinMainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (self == nullptr || !self->controls_) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT CALLBACK WinMainWindow::MemoryKeyProc(HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) {
  auto* self = reinterpret_cast<WinMainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  std::optional<MouseButton> button;
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: button = MouseButton::Left; break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: button = MouseButton::Right; break;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: button = MouseButton::Middle; break;
    case WM_CONTEXTMENU:
      // The context-menu key (or Shift+F10) on the focused key recalls, as
      // the right button does; the right button itself has done so already.
      if (!FromKeyboard(lParam)) return 0;
      self->bindings_->MemoryKeyContextMenu();
      return 0;
    default: break;
  }
  if (button) self->bindings_->MemoryKeyDown(*button);
  return CallWindowProcW(self->memoryKeyProc_, hwnd, message, wParam, lParam);
}

LRESULT WinMainWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lParam);
      if (header->code == TCN_SELCHANGE) controls_->ShowCurrentPage();
      return 0;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      WinControl* key = controls_->ByHandle(item->hwndItem);
      if (item->CtlType != ODT_BUTTON || key == nullptr) break;
      DrawKey(*item, *key, *controls_);
      return TRUE;
    }
    case WM_CTLCOLORSTATIC:
      return controls_->Colours(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) break;
      // Maximised is a change of size like any other, back to the window's own.
      if (wParam == SIZE_MAXIMIZED) ShowWindow(hwnd_, SW_RESTORE);
      // Sizes come while the window is made, before the calculator is.
      if (bindings_) bindings_->Resize();
      return 0;
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      const UINT dpi = HIWORD(wParam);
      view_->DrawAt(
          dpi, controls_->DpiToDraw(MonitorFromRect(suggested, MONITOR_DEFAULTTONEAREST), dpi));
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top,
                   suggested->right - suggested->left, suggested->bottom - suggested->top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_ACTIVATE:
      // The focus comes back to the control that had it, after a message
      // box as after another program.
      if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus != nullptr && IsChild(hwnd_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ != nullptr && IsWindow(lastFocus_)) {
        SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_THEMECHANGED: controls_->ForgetKeyTheme(); break;
    case WM_CLOSE: DestroyWindow(hwnd_); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}
