// The reference for the Windows window's start-up and memory: a bare Win32
// window of the calculator's size with the same number and kinds of controls
// (63 push keys, 13 labels, 8 edits, 2 edits with up-down arrows, a memo, 3
// panels, a tab control of 5 pages, a status bar, a menu bar of 5 menus and
// 15 items), in one font, with no pictures, no description table and no
// calculator behind it.
// clang-format off
#include <windows.h>  // first: the other Windows headers build on it
#include <commctrl.h>
// clang-format on

#include <string>

namespace {

// Both class names must be registered through Register before the first window of that class is
// made, which WinMain does ahead of AddControls.
constexpr wchar_t kWindowClass[] = L"BareWindow";
constexpr wchar_t kContainerClass[] = L"BareContainer";
constexpr int kPages = 5;
// One count for each page; with the keypad's 20 they make 12 + 12 + 8 + 6 + 5 + 20 = 63 keys. A
// count left out would become 0 and its page would have no keys.
constexpr int kPageKeys[kPages] = {12, 12, 8, 6, 5};  // 43 keys on the pages
constexpr int kKeypadKeys = 20;
constexpr int kLabels = 13;
// The display is one of these eight, so AddControls puts seven on the pages.
constexpr int kEdits = 8;
constexpr int kSpinEdits = 2;

// Must be set before the first call of Make, which hands it to every control. It is a stock
// object, so nothing deletes it.
HFONT font = nullptr;
// Indexed like the tabs: the page at index i belongs to the tab inserted at index i, and
// ShowCurrentPage relies on that.
HWND pages[kPages] = {};
HWND tabs = nullptr;

// Makes one child control and gives it the shared font, as a new control otherwise draws in the
// system font. WS_CHILD is added here; visibility is left to the caller's style, so that pages can
// start hidden.
HWND Make(HWND parent, const wchar_t* kind, const std::wstring& text, DWORD style, int left,
          int top, int width, int height, DWORD exStyle = 0) {
  HWND control = CreateWindowExW(exStyle, kind, text.c_str(), WS_CHILD | style, left, top, width,
                                 height, parent, nullptr, nullptr, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

// WS_EX_CONTROLPARENT lets the Tab key, handled by IsDialogMessageW, step into the panel's
// children; WS_CLIPCHILDREN keeps the panel's background from being painted over them.
HWND Container(HWND parent, DWORD visible, int left, int top, int width, int height) {
  return Make(parent, kContainerClass, L"", visible | WS_CLIPCHILDREN, left, top, width, height,
              WS_EX_CONTROLPARENT);
}

// Fills a grid row by row. With 6 columns from (5, 5), key 7 falls in column 1 of row 1, at x = 5
// + 50 and y = 5 + 45. The steps of 50 and 45 leave gaps of 5 and 10 pixels around keys of 45 by
// 35. The columns must not be 0.
void AddKeys(HWND parent, int count, int columns, int left, int top) {
  for (int i = 0; i < count; ++i) {
    Make(parent, L"BUTTON", std::to_wstring(i), WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
         left + (i % columns) * 50, top + (i / columns) * 45, 45, 35);
  }
}

// A tab control only draws its tabs and reports the selection, so the page windows are switched
// here. With no tab selected the message returns -1, which matches no index, and all pages are
// hidden.
void ShowCurrentPage() {
  const auto current = SendMessageW(tabs, TCM_GETCURSEL, 0, 0);
  for (int i = 0; i < kPages; ++i) ShowWindow(pages[i], i == current ? SW_SHOWNA : SW_HIDE);
}

// Each popup belongs to the menu it is appended to, and the bar to the window after SetMenu, so
// all are destroyed with the window and need no DestroyMenu. The items add up to 1 + 10 + 3 + 1 =
// 15.
void AddMenus(HWND window) {
  HMENU bar = CreateMenu();
  HMENU program = CreatePopupMenu();
  AppendMenuW(program, MF_STRING, 1, L"Exit");
  HMENU options = CreatePopupMenu();
  HMENU decimals = CreatePopupMenu();
  // The ids run from 101 to 110, clear of the 1 that WindowProc answers by closing the window.
  for (int n = 1; n <= 10; ++n)
    AppendMenuW(decimals, MF_STRING, 100 + n, std::to_wstring(n).c_str());
  HMENU units = CreatePopupMenu();
  for (const wchar_t* unit : {L"Rad", L"Deg", L"Grad"}) AppendMenuW(units, MF_STRING, 200, unit);
  AppendMenuW(options, MF_POPUP, reinterpret_cast<UINT_PTR>(decimals), L"Decimals");
  AppendMenuW(options, MF_POPUP, reinterpret_cast<UINT_PTR>(units), L"Angle");
  HMENU help = CreatePopupMenu();
  AppendMenuW(help, MF_STRING, 2, L"About");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(program), L"Program");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(options), L"Options");
  AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), L"Help");
  SetMenu(window, bar);
}

// Needs the font, both window classes and the common controls to be ready. The pages are children
// of the window and not of the tab control, so the notice of a changed tab and the pages meet in
// WindowProc and ShowCurrentPage.
void AddControls(HWND window) {
  HWND display = Container(window, WS_VISIBLE, 0, 0, 655, 70);
  Make(display, L"EDIT", L"0", WS_VISIBLE | WS_TABSTOP | ES_RIGHT, 150, 35, 460, 28,
       WS_EX_CLIENTEDGE);
  HWND keypad = Container(window, WS_VISIBLE, 450, 72, 205, 307);
  AddKeys(keypad, kKeypadKeys, 4, 5, 5);
  Container(window, WS_VISIBLE, 0, 380, 655, 5);  // the third panel

  tabs = Make(window, WC_TABCONTROLW, L"", WS_VISIBLE | WS_CLIPSIBLINGS, 0, 72, 445, 307);
  int labels = 0;
  int edits = 1;  // the display
  int spinEdits = 0;
  for (int page = 0; page < kPages; ++page) {
    const std::wstring caption = L"Page " + std::to_wstring(page + 1);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // The structure wants a non-const pointer, but inserting only reads the text and keeps its own
    // copy, so the caption may end with this round of the loop.
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    SendMessageW(tabs, TCM_INSERTITEMW, page, reinterpret_cast<LPARAM>(&item));
    // Made without WS_VISIBLE; ShowCurrentPage shows the selected one after the loop. The page
    // lies within the tab control's area of 445 by 307 at y = 72, leaving 28 pixels for the tabs
    // above and 4 at the other sides.
    pages[page] = Container(window, 0, 4, 100, 437, 275);
    AddKeys(pages[page], kPageKeys[page], 6, 5, 5);
    // The count runs on across the pages, at most three to each: 3, 3, 3, 3 and 1 make the 13.
    for (int row = 0; row < 3 && labels < kLabels; ++row, ++labels) {
      Make(pages[page], L"STATIC", L"label", WS_VISIBLE | SS_LEFT, 5, 150 + row * 35, 100, 20);
    }
    if (page >= 3) {
      // Starting from 1 for the display, the fourth page takes four edits and the fifth the
      // remaining three, which brings the count to 8.
      for (int row = 0; row < 4 && edits < kEdits; ++row, ++edits) {
        Make(pages[page], L"EDIT", L"", WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 110,
             150 + row * 30, 150, 24, WS_EX_CLIENTEDGE);
      }
      if (spinEdits < kSpinEdits) {
        HWND edit = Make(pages[page], L"EDIT", L"2", WS_VISIBLE | WS_TABSTOP | ES_NUMBER, 280, 150,
                         60, 24, WS_EX_CLIENTEDGE);
        // Made with no size, as setting the buddy places the arrows at the right edge of the edit
        // and takes their width from it. UDS_SETBUDDYINT writes the position into the edit when it
        // changes.
        HWND arrows =
            Make(pages[page], UPDOWN_CLASSW, L"",
                 WS_VISIBLE | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 0, 0, 0, 0);
        // Low end first, then high; the control's default range runs from 100 down to 0, which
        // would make the up arrow count down.
        SendMessageW(arrows, UDM_SETRANGE32, 2, 1000);
        SendMessageW(arrows, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
        ++spinEdits;
      }
    }
  }
  ShowCurrentPage();
  Make(window, L"EDIT", L"first line\r\nsecond line",
       WS_VISIBLE | ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL, 656, 0, 195, 377,
       WS_EX_CLIENTEDGE);
  // A status bar otherwise moves itself to the bottom of its parent and takes its full width; the
  // two CCS styles keep the given place. Its 851 pixels end where the memo does, at 656 + 195.
  HWND status = Make(window, STATUSCLASSNAMEW, L"", WS_VISIBLE | CCS_NOPARENTALIGN | CCS_NORESIZE,
                     0, 377, 851, 19);
  SendMessageW(status, SB_SIMPLE, TRUE, 0);
}

// The keys' parents are containers, so their WM_COMMAND messages end here and a click has no
// effect beyond the drawing of the key.
LRESULT CALLBACK ContainerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NOTIFY:
      // The notice comes after the selection has changed, so ShowCurrentPage already reads the new
      // tab.
      if (reinterpret_cast<const NMHDR*>(lParam)->code == TCN_SELCHANGE) ShowCurrentPage();
      return 0;
    case WM_COMMAND:
      // 1 is the id AddMenus gives Exit. Destroying the window brings WM_DESTROY, which posts the
      // quit message that ends the loop in WinMain.
      if (LOWORD(wParam) == 1) DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

void Register(HINSTANCE instance, const wchar_t* name, WNDPROC proc) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  // A system colour brush belongs to the system and must not be deleted.
  windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  windowClass.lpszClassName = name;
  RegisterClassExW(&windowClass);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES |
                                                        ICC_TAB_CLASSES | ICC_UPDOWN_CLASS |
                                                        ICC_BAR_CLASSES};
  // Registers the classes of the tab control, the up-down arrows and the status bar; without them
  // AddControls could not create these.
  InitCommonControlsEx(&controls);
  font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  Register(instance, kWindowClass, WindowProc);
  Register(instance, kContainerClass, ContainerProc);
  // Created hidden and without a sizing border or maximize box: the controls have fixed places and
  // nothing lays them out again. It is shown once they all exist.
  HWND window =
      CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, L"bare window",
                      WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN,
                      300, 150, 855, 415, nullptr, nullptr, instance, nullptr);
  AddMenus(window);
  AddControls(window);
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  // GetMessageW returns 0 for the quit message and -1 on an error; the comparison ends the loop on
  // both.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    // Handles the Tab and arrow keys between controls. A message it has processed is already
    // dispatched and must not be dispatched again.
    if (IsDialogMessageW(window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return static_cast<int>(message.wParam);
}
