#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "shell/keys_window_text.h"

// The window that lists the calculator's shortcuts, group by group: a
// read-only text that scrolls, the keys in a column and what they do beside
// them, as large as the calculator's window and over it, so that it fits
// every screen the calculator fits on. Esc or its close box closes it;
// opened again while open, it comes to the front.
class KeysWindow {
 public:
  explicit KeysWindow(HINSTANCE instance);
  KeysWindow(const KeysWindow&) = delete;
  KeysWindow& operator=(const KeysWindow&) = delete;
  ~KeysWindow();

  // Shows the groups over the calculator's window, in its font.
  void Open(HWND calculator, const std::vector<KeysGroup>& groups, HFONT font);
  void Close();
  bool IsOpen() const { return hwnd_ != nullptr; }
  HWND Handle() const { return hwnd_; }
  HWND Text() const { return text_; }
  // Esc in the window closes it; true when the message was that.
  bool Closes(const MSG& message);

 private:
  void SetKeysColumn(const std::vector<KeysGroup>& groups, HFONT font);
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  HWND text_ = nullptr;
};
