#pragma once

// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "win/utf.h"
#include "win/win_main_window.h"
#include "win/window_text.h"

// The Windows window, shown and worked through its own message handling.
class WinWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::make_unique<ScratchFolder>();
    window_ = std::make_unique<WinMainWindow>(GetModuleHandleW(nullptr));
    window_->Show(SW_SHOW);
    SetForegroundWindow(window_->Handle());
    Pump();
  }
  void TearDown() override {
    DestroyWindow(window_->Handle());
    Pump();
    window_.reset();
    folder_.reset();
  }

  // Delivers every message waiting, as the event loop would.
  void Pump() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message != WM_QUIT) window_->Deliver(message);
    }
  }
  // A control; one of a page not built yet is first shown as a person
  // shows it, by clicking its page's tab.
  WinControl& Control(const char* name) {
    WinControl* found = window_->Controls().Find(name);
    if (found == nullptr) throw std::runtime_error(std::string("no control ") + name);
    if (found->hwnd == nullptr && found->page != nullptr) ClickTab(*found->page);
    return *found;
  }
  // A click on the tab of this page.
  void ClickTab(const WinControl& page) {
    const std::vector<WinControl>& all = window_->Controls().All();
    int tab = 0;
    for (const WinControl& control : all) {
      if (&control == &page) break;
      if (control.described->kind == ControlKind::Page) ++tab;
    }
    const HWND tabs = Control("PageControl").hwnd;
    RECT place{};
    SendMessageW(tabs, TCM_GETITEMRECT, tab, reinterpret_cast<LPARAM>(&place));
    const LPARAM at = MAKELPARAM((place.left + place.right) / 2, (place.top + place.bottom) / 2);
    PostMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(tabs, WM_LBUTTONUP, 0, at);
    Pump();
  }
  // Every page shown in turn, by its tab, then the first again.
  void ShowEveryPage() {
    const WinControl* first = nullptr;
    for (const WinControl& control : window_->Controls().All()) {
      if (control.described->kind != ControlKind::Page) continue;
      if (first == nullptr) first = &control;
      ClickTab(control);
    }
    if (first != nullptr) ClickTab(*first);
  }
  std::string Display() { return Utf8(WindowText(Control("EditIndication").hwnd)); }
  // A key press as the keyboard makes it: key down, then its character.
  void Press(HWND target, WPARAM virtualKey, wchar_t character) {
    PostMessageW(target, WM_KEYDOWN, virtualKey, 1);
    Pump();
    // Translating the key down posts the character itself for Enter; other
    // characters are posted here as a keyboard layout would make them.
    if (virtualKey != VK_RETURN) PostMessageW(target, WM_CHAR, character, 1);
    Pump();
  }
  void Type(HWND target, const std::string& keys) {
    for (const char c : keys) Press(target, 0, static_cast<wchar_t>(c));
  }

  // Start-up reads and writes settings.dat in the working folder.
  std::unique_ptr<ScratchFolder> folder_;
  std::unique_ptr<WinMainWindow> window_;
};
