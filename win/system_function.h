#pragma once

#include <windows.h>

// A function of a Windows system library that only some runs of the
// calculator need (the screen readers' COM, the shell's folders): the
// library is loaded the first time it is asked for, from the system folder
// alone, so that a start that needs none of it does not load it and a file
// of the same name in the working folder is never taken for it. Null when
// the library or the function is missing.
template <typename Function>
Function* SystemFunction(const wchar_t* library, const char* name) {
  HMODULE module = GetModuleHandleW(library);
  if (module == nullptr) module = LoadLibraryExW(library, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}
