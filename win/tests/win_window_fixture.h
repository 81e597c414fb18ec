#pragma once

// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
// clang-format on
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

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
  WinControl& Control(const char* name) {
    WinControl* found = window_->Controls().Find(name);
    if (found == nullptr) throw std::runtime_error(std::string("no control ") + name);
    return *found;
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
