// press_x_keys ITEM...: presses keys of the X keyboard named by DISPLAY by
// their keycodes, as a person's fingers do, whatever the layout: the server
// maps them through its active group. xdotool cannot do this: it switches
// back to the group where it finds a key's symbol. Each ITEM is one of
//   group=N      locks the keyboard's group N (1: the first layout)
//   K            a press and release of keycode K
//   M+...+K      M and the others held down, in order, while K is pressed
// The XTest library is opened when the program runs: only its shared
// library is installed, not its headers.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using FakeKeyEvent = int (*)(Display*, unsigned keycode, Bool isPress, unsigned long delay);

std::vector<unsigned> Keycodes(const std::string& item) {
  std::vector<unsigned> codes;
  std::istringstream parts(item);
  for (std::string part; std::getline(parts, part, '+');) {
    codes.push_back(static_cast<unsigned>(std::strtoul(part.c_str(), nullptr, 10)));
  }
  return codes;
}

}  // namespace

int main(int argc, char** argv) {
  Display* display = XOpenDisplay(nullptr);
  void* xtest = dlopen("libXtst.so.6", RTLD_NOW);
  if (display == nullptr || xtest == nullptr) {
    std::fprintf(stderr, "press_x_keys: no X display or no XTest library\n");
    return 1;
  }
  const auto fake = reinterpret_cast<FakeKeyEvent>(dlsym(xtest, "XTestFakeKeyEvent"));
  if (fake == nullptr) return 1;
  for (int i = 1; i < argc; ++i) {
    const std::string item = argv[i];
    if (item.rfind("group=", 0) == 0) {
      XkbLockGroup(display, XkbUseCoreKbd, std::atoi(item.c_str() + 6) - 1);
    } else {
      const std::vector<unsigned> codes = Keycodes(item);
      for (const unsigned code : codes) fake(display, code, True, CurrentTime);
      for (auto code = codes.rbegin(); code != codes.rend(); ++code) {
        fake(display, *code, False, CurrentTime);
      }
    }
    XSync(display, False);
    usleep(60000);
  }
  XCloseDisplay(display);
  dlclose(xtest);
  return 0;
}
