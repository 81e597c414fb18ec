#include "tools/describe/ui_controls.h"

#include <map>
#include <stdexcept>

#include "tools/describe/ui_xml.h"

namespace {

using namespace control_flags;

const std::map<std::string, ControlKind, std::less<>> kKinds = {
    {"QMainWindow", ControlKind::Window},   {"QFrame", ControlKind::Panel},
    {"QLabel", ControlKind::Label},         {"QLineEdit", ControlKind::Edit},
    {"QSpinBox", ControlKind::SpinEdit},    {"QPushButton", ControlKind::Key},
    {"QTabWidget", ControlKind::Pages},     {"QPlainTextEdit", ControlKind::Memo},
    {"QStatusBar", ControlKind::StatusBar}, {"QMenuBar", ControlKind::MenuBar},
    {"QMenu", ControlKind::Menu},
};

int Number(const XmlElement& element, std::string_view what) {
  const std::string text = element.text;
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(std::string(what) + ": not a whole number: '" + text + "'");
}

int ChildNumber(const XmlElement& element, std::string_view child) {
  const XmlElement* found = element.Child(child);
  if (found == nullptr)
    throw std::runtime_error("<" + element.name + "> has no <" + std::string(child) + ">");
  return Number(*found, child);
}

// The value element of a <property>: its one child.
const XmlElement& Value(const XmlElement& property) {
  if (property.children.size() != 1) {
    throw std::runtime_error("property " + std::string(property.Attribute("name")) +
                             " has no single value");
  }
  return property.children.front();
}

bool IsTrue(const XmlElement& property) { return Value(property).text == "true"; }

void ReadProperty(const XmlElement& property, UiControl& control) {
  const std::string_view name = property.Attribute("name");
  const XmlElement& value = Value(property);
  if (name == "geometry") {
    control.left = ChildNumber(value, "x");
    control.top = ChildNumber(value, "y");
    control.width = ChildNumber(value, "width");
    control.height = ChildNumber(value, "height");
  } else if (name == "text" || name == "title" || name == "plainText" || name == "windowTitle") {
    control.caption = value.text;
  } else if (name == "toolTip") {
    control.hint = value.text;
  } else if (name == "accessibleName") {
    control.accessibleName = value.text;
  } else if (name == "inverseAccessibleName") {
    control.inverseAccessibleName = value.text;
  } else if (name == "accessibleDescription") {
    control.accessibleDescription = value.text;
  } else if (name == "fontPixelSize") {
    control.fontPixelSize = Number(value, name);
  } else if (name == "fontFamily") {
    control.fontFamily = value.text;
  } else if (name == "picture") {
    control.picture = value.text;
  } else if (name == "iconSize") {
    control.pictureSize = ChildNumber(value, "width");
  } else if (name == "focusPolicy") {
    if (value.text == "Qt::NoFocus") control.flags |= kNoFocus;
  } else if (name == "layoutDirection") {
    if (value.text == "Qt::RightToLeft") control.flags |= kRightToLeft;
  } else if (name == "glyphShowMode") {
    if (value.text == "never") control.flags |= kPictureHidden;
  } else if (name == "alignment") {
    if (value.text.find("Qt::AlignRight") != std::string::npos) control.flags |= kAlignRight;
  } else if (name == "readOnly") {
    if (IsTrue(property)) control.flags |= kReadOnly;
  } else if (name == "visible") {
    if (!IsTrue(property)) control.flags |= kHidden;
  } else if (name == "default") {
    if (IsTrue(property)) control.flags |= kDefaultKey;
  } else if (name == "checked") {
    if (IsTrue(property)) control.flags |= kChecked;
  } else if (name == "frameShadow") {
    if (value.text == "QFrame::Raised") control.flags |= kRaised;
  } else if (name == "verticalScrollBarPolicy") {
    if (value.text == "Qt::ScrollBarAlwaysOn") control.flags |= kScrollBars;
  } else if (name == "minimum") {
    control.minimum = Number(value, name);
  } else if (name == "maximum") {
    control.maximum = Number(value, name);
  } else if (name == "value") {
    control.value = Number(value, name);
  }
  // The rest (frame shapes, text formats, scroll and wrap modes, size
  // limits, style sheets) is the same for every control of its kind; a menu
  // item can be checked exactly when it belongs to a radio group.
}

void ReadProperties(const XmlElement& element, UiControl& control) {
  for (const XmlElement& child : element.children) {
    if (child.name == "property") ReadProperty(child, control);
  }
}

class Collector {
 public:
  explicit Collector(const XmlElement& root) {
    const XmlElement* window = root.Child("widget");
    if (window == nullptr || window->Attribute("class") != "QMainWindow") {
      throw std::runtime_error("the description has no main window");
    }
    FindActions(*window, 0);
    // A custom widget is described as the standard class it extends.
    if (const XmlElement* custom = root.Child("customwidgets")) {
      for (const XmlElement& widget : custom->children) {
        const XmlElement* name = widget.Child("class");
        const XmlElement* extends = widget.Child("extends");
        if (name != nullptr && extends != nullptr) extends_.emplace(name->text, extends->text);
      }
    }
    if (const XmlElement* tabstops = root.Child("tabstops")) {
      for (const XmlElement& stop : tabstops->children) {
        tabOrder_.emplace(stop.text, static_cast<int>(tabOrder_.size()));
      }
    }
    Widget(*window, "");
    for (const XmlElement* bar : menuBars_) MenuBar(*bar, *window);
    for (const auto& [name, order] : tabOrder_) {
      if (!placedTabStops_.contains(name))
        throw std::runtime_error("tab stop " + name + " is no control");
    }
  }

  std::vector<UiControl> Take() { return std::move(controls_); }

 private:
  // Actions are described apart from the menus that show them, some within
  // the radio group they belong to.
  void FindActions(const XmlElement& element, int group) {
    for (const XmlElement& child : element.children) {
      if (child.name == "action") {
        actions_.emplace(std::string(child.Attribute("name")), std::make_pair(&child, group));
      } else if (child.name == "actiongroup") {
        FindActions(child, ++groups_);
      }
    }
  }

  void Widget(const XmlElement& element, const std::string& parent) {
    std::string_view className = element.Attribute("class");
    if (const auto custom = extends_.find(className); custom != extends_.end()) {
      className = custom->second;
    }
    const auto kind = kKinds.find(className);
    UiControl control;
    control.name = element.Attribute("name");
    control.parent = parent;
    if (className == "QWidget") {
      // The main window's central widget, or a page of the tab control.
      control.kind = parent.empty() || kindOf_[parent] == ControlKind::Window ? ControlKind::Client
                                                                              : ControlKind::Page;
      if (const XmlElement* title = element.Child("attribute")) {
        if (title->Attribute("name") == "title") control.caption = Value(*title).text;
      }
      if (control.kind == ControlKind::Page && pagesSeen_[parent]++ == currentPage_[parent]) {
        control.flags |= control_flags::kCurrent;
      }
    } else if (kind == kKinds.end()) {
      throw std::runtime_error("widget " + control.name + ": unknown class " +
                               std::string(className));
    } else {
      control.kind = kind->second;
    }
    if (control.kind == ControlKind::MenuBar) {
      // Its menus follow in menu order once every widget is read.
      menuBars_.push_back(&element);
      ReadProperties(element, control);
      control.parent = parent;
      Add(std::move(control));
      return;
    }
    if (control.kind == ControlKind::Menu) return;  // reached through its bar
    ReadProperties(element, control);
    if (control.kind == ControlKind::Pages) {
      for (const XmlElement& child : element.children) {
        if (child.name == "property" && child.Attribute("name") == "currentIndex") {
          currentPage_[control.name] = Number(Value(child), "currentIndex");
        }
      }
    }
    const std::string name = control.name;
    Add(std::move(control));
    for (const XmlElement& child : element.children) {
      if (child.name == "widget") Widget(child, name);
    }
  }

  void MenuBar(const XmlElement& bar, const XmlElement& window) {
    for (const XmlElement& child : bar.children) {
      if (child.name == "addaction")
        AddAction(std::string(child.Attribute("name")), bar, window,
                  std::string(bar.Attribute("name")));
    }
  }

  // An entry of a menu: a submenu, described among the menu's widgets, or an
  // action. The separator has no entry of its own.
  void AddAction(const std::string& name, const XmlElement& menu, const XmlElement& window,
                 const std::string& parent) {
    if (name == "separator") return;
    for (const XmlElement& child : menu.children) {
      if (child.name == "widget" && child.Attribute("name") == name) {
        UiControl submenu;
        submenu.name = name;
        submenu.kind = ControlKind::Menu;
        submenu.parent = parent;
        ReadProperties(child, submenu);
        Add(std::move(submenu));
        for (const XmlElement& entry : child.children) {
          if (entry.name == "addaction") {
            AddAction(std::string(entry.Attribute("name")), child, window, name);
          }
        }
        return;
      }
    }
    const auto action = actions_.find(name);
    if (action == actions_.end())
      throw std::runtime_error("menu entry " + name + " is not described");
    UiControl item;
    item.name = name;
    item.kind = ControlKind::MenuItem;
    item.parent = parent;
    item.group = action->second.second;
    ReadProperties(*action->second.first, item);
    Add(std::move(item));
  }

  void Add(UiControl control) {
    if (kindOf_.contains(control.name))
      throw std::runtime_error("two controls named " + control.name);
    kindOf_[control.name] = control.kind;
    const auto stop = tabOrder_.find(control.name);
    if (stop != tabOrder_.end()) {
      control.tabOrder = stop->second;
      placedTabStops_.insert({control.name, 0});
    }
    controls_.push_back(std::move(control));
  }

  std::vector<UiControl> controls_;
  std::map<std::string, std::pair<const XmlElement*, int>, std::less<>> actions_;
  std::map<std::string, int, std::less<>> tabOrder_;
  std::map<std::string, std::string, std::less<>> extends_;
  std::map<std::string, int, std::less<>> placedTabStops_;
  std::map<std::string, ControlKind, std::less<>> kindOf_;
  std::map<std::string, int, std::less<>> currentPage_;
  std::map<std::string, int, std::less<>> pagesSeen_;
  std::vector<const XmlElement*> menuBars_;
  int groups_ = 0;
};

}  // namespace

std::vector<UiControl> ReadUiControls(std::string_view uiText) {
  const XmlElement root = ParseXml(uiText);
  if (root.name != "ui") throw std::runtime_error("not a window description: <" + root.name + ">");
  return Collector(root).Take();
}

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Window: return "Window";
    case ControlKind::Client: return "Client";
    case ControlKind::Panel: return "Panel";
    case ControlKind::Label: return "Label";
    case ControlKind::Edit: return "Edit";
    case ControlKind::SpinEdit: return "SpinEdit";
    case ControlKind::Key: return "Key";
    case ControlKind::Pages: return "Pages";
    case ControlKind::Page: return "Page";
    case ControlKind::Memo: return "Memo";
    case ControlKind::StatusBar: return "StatusBar";
    case ControlKind::MenuBar: return "MenuBar";
    case ControlKind::Menu: return "Menu";
    case ControlKind::MenuItem: return "MenuItem";
  }
  return "Label";
}
