#pragma once

#include <windows.h>

#include <string>

// What a screen reader hears of one key or field, kept up to date by the
// window as the control changes.
struct SpokenControl {
  std::wstring name;         // empty: Windows' own (a key's window text)
  std::wstring description;  // empty: none
  std::wstring shortcut;     // the keys that press it; empty: none
  bool key = false;          // heard as a push key; its default action presses it
  bool pressed = false;      // a mode key, while its mode is on
};

// Makes a control answer a screen reader (WM_GETOBJECT for its client
// object) with what `spoken` says, and everything else as Windows' own
// accessible object for its class answers. `spoken` must outlive the
// control; the object a reader holds is cut off when the control goes.
void ServeAccessibility(HWND control, const SpokenControl& spoken);

// Ends what the first reader's request set up (COM), once the window and
// its controls are gone.
void EndAccessibility();

// The events a screen reader listens for, on a control's client object.
void AnnounceNameChange(HWND control);
void AnnounceStateChange(HWND control);
void AnnounceValueChange(HWND control);
