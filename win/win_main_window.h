#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tbase.h"
#include "shell/window_bindings.h"
#include "win/keys_window.h"
#include "win/pictures.h"
#include "win/win_main_view.h"
#include "win/window_controls.h"

// The calculator's one window, Base, on Windows: built from the window
// description's table of controls, every event going to one handler of the
// calculator (TBase), which reaches the controls through a WinMainView.
class WinMainWindow {
 public:
  // Creates the window and its controls, binds their events and runs
  // FormCreate; the window is not shown yet.
  explicit WinMainWindow(HINSTANCE instance);
  ~WinMainWindow();
  WinMainWindow(const WinMainWindow&) = delete;
  WinMainWindow& operator=(const WinMainWindow&) = delete;

  // Shows and paints the window, then readies what only a mouse or a screen
  // reader can ask for.
  void Show(int how);

  HWND Handle() const { return hwnd_; }
  TBase& Calculator() { return *calculator_; }
  WinMainView& View() { return *view_; }
  WindowControls& Controls() { return *controls_; }
  KeysWindow& Keys() { return keysWindow_; }

  // Runs the event loop until the window is closed; returns the exit code.
  int RunEventLoop();
  // Hands one message of the queue on, as the event loop does.
  void Deliver(MSG& message);

  // What did not match between the window and the calculator; empty for a
  // complete window.
  const std::vector<std::string>& BindingProblems() const { return bindings_->Problems(); }

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK MemoryKeyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  void ConnectClicks();
  void OnCommand(WPARAM wParam, LPARAM lParam);
  // Key preview: a key's shortcut, and a typed character reaching
  // FormKeyPress, before the control with the focus. True when the message
  // is used up.
  bool PreviewKey(MSG& message);
  bool KeyDown(MSG& message);
  bool Character(const MSG& message);
  // The window's part of a shortcut; false when Windows' own handling of the
  // key does it.
  bool DoWindowPart(const Shortcut& shortcut);
  void MoveFocusByTab(bool backwards);
  bool FocusedFieldHasSelection() const;
  // Shows page `index` (from 0) as its tab would; the focus leaves the page
  // hidden, for the window, from where Tab goes to the first stop of the
  // page shown.
  void ShowPage(int index);
  void OpenKeysWindow();

  HWND hwnd_ = nullptr;
  Pictures pictures_;
  std::unique_ptr<WindowControls> controls_;
  std::unique_ptr<WinMainView> view_;
  std::unique_ptr<TBase> calculator_;
  std::unique_ptr<WindowBindings> bindings_;
  WNDPROC memoryKeyProc_ = nullptr;
  HWND lastFocus_ = nullptr;
  KeysWindow keysWindow_;
};
