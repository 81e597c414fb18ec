/*
 * Lets a screen reader ask a control about itself by subclassing the control's window and
 * answering WM_GETOBJECT with a COM object. The object is made at the first request and kept for
 * later ones; it wraps Windows' standard object and overrides the answers that SpokenControl
 * supplies. SpokenControl is read live, so the window updates it first and then calls an Announce
 * function to make readers ask again. When the control is destroyed, its object is disconnected
 * and the per-control record freed. EndAccessibility comes last, after the controls are gone,
 * because it closes the COM library those objects rely on.
 */
#include "win/accessible_control.h"

// clang-format off
#include <commctrl.h>
#include <oleacc.h>
#include <ole2.h>
// clang-format on

#include "win/system_function.h"

namespace {

// A subclass is identified by its procedure together with this number, so installing and removing
// must use the same one.
constexpr UINT_PTR kSubclassId = 0x5ACC;
// A key's default action, in the window's language.
constexpr wchar_t kPress[] = L"Нажать";

// The interface's identifier as compiled in: the import library's
// IID_IAccessible is an import stub, not the identifier.
const IID& AccessibleId() { return __uuidof(IAccessible); }

// A request names either the control itself (a VT_I4 of CHILDID_SELF, which is 0) or one of its
// child elements. SpokenControl describes the control alone, so requests about children go to the
// standard object.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// COM and the accessibility libraries are set up when the first reader asks
// for an object, not at start: most starts never meet a screen reader.
bool comReady = false;

// The flag is set only on success, so a failed attempt is tried again at the next request.
// S_FALSE, meaning COM was already set up on this thread, passes SUCCEEDED too and likewise needs
// the matching OleUninitialize.
bool EnsureCom() {
  if (!comReady) {
    const auto initialize = SystemFunction<decltype(OleInitialize)>(L"ole32.dll", "OleInitialize");
    comReady = initialize != nullptr && SUCCEEDED(initialize(nullptr));
  }
  return comReady;
}

// Copies the text into a new BSTR, which the caller of the accessibility method must free. A
// missing system function and a failed allocation both end as a null string and E_OUTOFMEMORY.
HRESULT Text(const std::wstring& text, BSTR* out) {
  if (out == nullptr) return E_POINTER;
  static const auto allocate =
      SystemFunction<decltype(SysAllocStringLen)>(L"oleaut32.dll", "SysAllocStringLen");
  *out = allocate != nullptr ? allocate(text.data(), static_cast<UINT>(text.size())) : nullptr;
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

// A control's client object: what SpokenControl gives, and Windows' own
// object for the control's class for all the rest (place, value, focus,
// children, navigation).
class AccessibleControl final : public IAccessible, public IOleWindow {
 public:
  // Takes over the caller's reference to the standard object without adding one, and keeps a
  // pointer to the SpokenControl rather than a copy, so later changes to it are heard.
  AccessibleControl(HWND hwnd, IAccessible* standard, const SpokenControl& spoken)
      : hwnd_(hwnd), standard_(standard), spoken_(&spoken) {}

  // The control is going: a reader that still holds the object gets errors.
  void Disconnect() {
    static const auto disconnect =
        SystemFunction<decltype(CoDisconnectObject)>(L"ole32.dll", "CoDisconnectObject");
    // Cuts the connections of readers in other processes. The reference still held by Served keeps
    // this object alive while theirs are dropped.
    if (disconnect != nullptr) disconnect(static_cast<IAccessible*>(this), 0);
    if (standard_ != nullptr) standard_->Release();
    // Cleared so that the final Release does not release the standard object a second time, and so
    // that Standard() turns later calls into RPC_E_DISCONNECTED.
    standard_ = nullptr;
    spoken_ = nullptr;
  }

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
    if (out == nullptr) return E_POINTER;
    // Both base interfaces derive from IUnknown, so IUnknown is always answered through the
    // IAccessible side: COM compares that pointer to tell whether two interfaces belong to one
    // object.
    if (id == IID_IUnknown || id == IID_IDispatch || id == AccessibleId()) {
      *out = static_cast<IAccessible*>(this);
    } else if (id == IID_IOleWindow) {
      *out = static_cast<IOleWindow*>(this);
    } else {
      *out = nullptr;
      return E_NOINTERFACE;
    }
    // The pointer handed out counts as a reference of its own, which the caller gives back with
    // Release.
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // The decision uses the value the decrement returned; reading references_ again could see
    // another thread's change, or freed memory. After the delete only the local copy is touched.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      if (standard_ != nullptr) standard_->Release();
      delete this;
    }
    return left;
  }

  // IOleWindow: which window the object belongs to, for the reader's events.
  HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override {
    if (window == nullptr) return E_POINTER;
    *window = hwnd_;
    // The handle is filled in even after disconnection, but the result then says that the control
    // is gone.
    return standard_ != nullptr ? S_OK : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return Standard() ? standard_->GetTypeInfoCount(count) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return Standard() ? standard_->GetTypeInfo(index, locale, info) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return Standard() ? standard_->GetIDsOfNames(id, names, count, locale, ids)
                      : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags,
                                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                                   UINT* wrong) override {
    return Standard()
               ? standard_->Invoke(member, id, locale, flags, parameters, result, exception, wrong)
               : RPC_E_DISCONNECTED;
  }

  // IAccessible: what SpokenControl says of the control itself.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!Standard()) return RPC_E_DISCONNECTED;
    // An empty name falls through to the standard object, which can answer with the window text.
    if (IsSelf(child) && !spoken_->name.empty()) return Text(spoken_->name, name);
    return standard_->get_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
    if (!Standard()) return RPC_E_DISCONNECTED;
    if (IsSelf(child) && !spoken_->description.empty()) {
      return Text(spoken_->description, description);
    }
    return standard_->get_accDescription(child, description);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!Standard()) return RPC_E_DISCONNECTED;
    // A null role pointer is not written here but passed on, leaving the error to the standard
    // object.
    if (IsSelf(child) && spoken_->key && role != nullptr) {
      *role = VARIANT{};
      role->vt = VT_I4;
      role->lVal = ROLE_SYSTEM_PUSHBUTTON;
      return S_OK;
    }
    return standard_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!Standard()) return RPC_E_DISCONNECTED;
    // The standard state comes first and bits are added to it: a focusable key (0x100000) that is
    // pressed (0x8) gives 0x100008. On failure, for a child, or when the answer is not a number,
    // it is passed back unchanged.
    const HRESULT result = standard_->get_accState(child, state);
    if (FAILED(result) || !IsSelf(child) || state->vt != VT_I4) return result;
    if (spoken_->pressed) state->lVal |= STATE_SYSTEM_PRESSED;
    // A key of a page not shown is visible by its own style alone: its page
    // hides it.
    if (!IsWindowVisible(hwnd_)) state->lVal |= STATE_SYSTEM_INVISIBLE;
    return result;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    if (!Standard()) return RPC_E_DISCONNECTED;
    if (IsSelf(child) && spoken_->key) return Text(kPress, action);
    return standard_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    if (!Standard()) return RPC_E_DISCONNECTED;
    if (!IsSelf(child) || !spoken_->key) return standard_->accDoDefaultAction(child);
    // A posted message is not held back by the disabled state as mouse input is, so the check is
    // made here.
    if (!IsWindowEnabled(hwnd_)) return E_FAIL;
    // A click from the event loop, as the mouse makes it: the reader gets
    // its answer at once even when the key opens a message.
    return PostMessageW(hwnd_, BM_CLICK, 0, 0) ? S_OK : E_FAIL;
  }

  // IAccessible: Windows' own answers.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return Standard() ? standard_->get_accParent(parent) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return Standard() ? standard_->get_accChildCount(count) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override {
    return Standard() ? standard_->get_accChild(child, object) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return Standard() ? standard_->get_accValue(child, value) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return Standard() ? standard_->get_accHelp(child, help) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return Standard() ? standard_->get_accHelpTopic(file, child, topic) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
    if (!Standard()) return RPC_E_DISCONNECTED;
    if (IsSelf(child) && !spoken_->shortcut.empty()) return Text(spoken_->shortcut, shortcut);
    return standard_->get_accKeyboardShortcut(child, shortcut);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return Standard() ? standard_->get_accFocus(child) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return Standard() ? standard_->get_accSelection(children) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return Standard() ? standard_->accSelect(flags, child) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return Standard() ? standard_->accLocation(left, top, width, height, child)
                      : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return Standard() ? standard_->accNavigate(direction, start, end) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return Standard() ? standard_->accHitTest(left, top, child) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return Standard() ? standard_->put_accName(child, name) : RPC_E_DISCONNECTED;
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return Standard() ? standard_->put_accValue(child, value) : RPC_E_DISCONNECTED;
  }

 private:
  // Private, so the object cannot live on the stack or be deleted directly; Release is the one way
  // to end it.
  ~AccessibleControl() = default;
  // True until Disconnect. Methods that use standard_ or spoken_ check this first, since a reader
  // may hold the object longer than the control lives.
  bool Standard() const { return standard_ != nullptr && spoken_ != nullptr; }

  // Starts at 1 for the reference that Served holds and drops at WM_NCDESTROY.
  LONG references_ = 1;
  HWND hwnd_;
  IAccessible* standard_;
  const SpokenControl* spoken_;
};

// The control's part in answering: its SpokenControl, and its object once
// a reader has asked for it.
struct Served {
  const SpokenControl* spoken;
  AccessibleControl* object = nullptr;
};

// Runs ahead of the control's own procedure, with its Served as the reference data. Whatever it
// does not answer, including a request it could not build an object for, goes on to
// DefSubclassProc.
LRESULT CALLBACK ServingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                             DWORD_PTR data) {
  auto* served = reinterpret_cast<Served*>(data);
  // Object ids are 32-bit and negative: OBJID_CLIENT is -4. In a 64-bit program lParam may arrive
  // as 0xFFFFFFFC without sign extension, so it is narrowed to LONG before comparing.
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT) {
    static const auto createStandard = SystemFunction<decltype(CreateStdAccessibleObject)>(
        L"oleacc.dll", "CreateStdAccessibleObject");
    static const auto result =
        SystemFunction<decltype(LresultFromObject)>(L"oleacc.dll", "LresultFromObject");
    if (served->object == nullptr && EnsureCom() && createStandard != nullptr) {
      IAccessible* standard = nullptr;
      if (SUCCEEDED(createStandard(hwnd, OBJID_CLIENT, AccessibleId(),
                                   reinterpret_cast<void**>(&standard)))) {
        served->object = new AccessibleControl(hwnd, standard, *served->spoken);
      }
    }
    if (served->object != nullptr && result != nullptr) {
      // Packs the object into a message result for the reader, with a reference of its own; the
      // one in Served stays.
      return result(AccessibleId(), wParam, static_cast<IAccessible*>(served->object));
    }
  } else if (message == WM_NCDESTROY) {
    if (served->object != nullptr) {
      // Disconnect must come before Release, which may delete the object.
      served->object->Disconnect();
      served->object->Release();
    }
    // The last message a window gets, so the subclass is removed and its data freed here. Nothing
    // below may use served.
    RemoveWindowSubclass(hwnd, ServingProc, kSubclassId);
    delete served;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace

void ServeAccessibility(HWND control, const SpokenControl& spoken) {
  if (control == nullptr) return;
  // Once the subclass is installed the window owns this record and frees it at WM_NCDESTROY; if
  // installing fails, it is freed at once and the control keeps Windows' own answers.
  auto* served = new Served{&spoken};
  if (!SetWindowSubclass(control, ServingProc, kSubclassId, reinterpret_cast<DWORD_PTR>(served))) {
    delete served;
  }
}

// Call after SpokenControl has the new name: a reader may ask for it as soon as it hears the
// event.
void AnnounceNameChange(HWND control) {
  NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

// For a change of pressed, which get_accState reads afresh at each request.
void AnnounceStateChange(HWND control) {
  NotifyWinEvent(EVENT_OBJECT_STATECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

// The value itself comes from the standard object, so this follows a change in the control and not
// in SpokenControl.
void AnnounceValueChange(HWND control) {
  NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, CHILDID_SELF);
}

// Does nothing when no reader ever asked. Clearing the flag first keeps the uninitialize matched
// to one successful initialize, even if this is called twice; it must run on the thread that
// initialized.
void EndAccessibility() {
  if (!comReady) return;
  comReady = false;
  if (const auto end = SystemFunction<decltype(OleUninitialize)>(L"ole32.dll", "OleUninitialize")) {
    end();
  }
}
