#pragma once

#include <windows.h>

// Registers a window class of the calculator's: its procedure, the arrow
// cursor, the background (null for a window that paints its own) and the
// icons of a top-level window, if any.
inline void RegisterWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                                HBRUSH background, HICON icon = nullptr,
                                HICON smallIcon = nullptr) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  windowClass.hIcon = icon;
  windowClass.hIconSm = smallIcon;
  RegisterClassExW(&windowClass);
}
