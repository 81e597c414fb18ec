/*
 * Turns the XML text of a window description into a flat list of UiControl records in which a
 * parent stands before its children. ReadUiControls parses the text and hands the root to
 * Collector, whose constructor does the whole walk: it first indexes actions, custom classes and
 * tab stops, then visits the widgets, and at the end follows the menu bars. ReadProperty
 * translates single XML properties into fields and flag bits, while Add is the one place where a
 * record enters the list. Input that can't be understood ends the walk with std::runtime_error, so
 * no partial list comes back.
 */
#include "tools/describe/ui_controls.h"

#include <map>
#include <stdexcept>

#include "tools/describe/ui_xml.h"

namespace {

using namespace control_flags;

// QWidget is left out on purpose, because its kind depends on its parent and Collector::Widget
// decides it. Menu items are missing too, since they come from action elements, not widgets.
// std::less<> lets a string_view be looked up without building a string.
const std::map<std::string, ControlKind, std::less<>> kKinds = {
    {"QMainWindow", ControlKind::Window},   {"QFrame", ControlKind::Panel},
    {"QLabel", ControlKind::Label},         {"QLineEdit", ControlKind::Edit},
    {"QSpinBox", ControlKind::SpinEdit},    {"QPushButton", ControlKind::Key},
    {"QTabWidget", ControlKind::Pages},     {"QPlainTextEdit", ControlKind::Memo},
    {"QStatusBar", ControlKind::StatusBar}, {"QMenuBar", ControlKind::MenuBar},
    {"QMenu", ControlKind::Menu},
};

// Accepts the text only when std::stoi consumed it to the end: "12" passes, but "12px" stops after
// 2 of 4 characters and is refused. Empty and out-of-range texts make stoi throw, and that
// exception is swallowed so that these cases end in the same message, which names what was being
// read.
int Number(pugi::xml_node element, std::string_view what) {
  const std::string text = ElementText(element);
  try {
    std::size_t used = 0;
    const int value = std::stoi(text, &used);
    if (used == text.size()) return value;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(std::string(what) + ": not a whole number: '" + text + "'");
}

// A missing child is an error here, not a zero, so an incomplete geometry can't pass for a control
// at the origin.
int ChildNumber(pugi::xml_node element, const char* child) {
  const pugi::xml_node found = element.child(child);
  if (!found) {
    throw std::runtime_error("<" + std::string(element.name()) + "> has no <" + child + ">");
  }
  return Number(found, child);
}

// The value element of a <property>: its one child.
pugi::xml_node Value(pugi::xml_node property) {
  if (ElementCount(property) != 1) {
    throw std::runtime_error("property " + std::string(Attribute(property, "name")) +
                             " has no single value");
  }
  // Searches by node type because whitespace or comments may stand before the value element as
  // nodes of their own.
  return property.find_child(
      [](pugi::xml_node child) { return child.type() == pugi::node_element; });
}

// Only the exact text "true" counts; other spellings read as false.
bool IsTrue(pugi::xml_node property) { return ElementText(Value(property)) == "true"; }

// The value is fetched before the name is looked at, so even a property that is ignored below must
// have exactly one value element. Flags are only ever switched on; a property that is absent
// leaves the field's default from UiControl.
void ReadProperty(pugi::xml_node property, UiControl& control) {
  const std::string_view name = Attribute(property, "name");
  const pugi::xml_node value = Value(property);
  const std::string text = ElementText(value);
  if (name == "geometry") {
    control.left = ChildNumber(value, "x");
    control.top = ChildNumber(value, "y");
    control.width = ChildNumber(value, "width");
    control.height = ChildNumber(value, "height");
  } else if (name == "text" || name == "title" || name == "plainText" || name == "windowTitle") {
    control.caption = text;
  } else if (name == "toolTip") {
    control.hint = text;
  } else if (name == "accessibleName") {
    control.accessibleName = text;
  } else if (name == "inverseAccessibleName") {
    control.inverseAccessibleName = text;
  } else if (name == "accessibleDescription") {
    control.accessibleDescription = text;
  } else if (name == "fontPixelSize") {
    control.fontPixelSize = Number(value, name);
  } else if (name == "fontFamily") {
    control.fontFamily = text;
  } else if (name == "picture") {
    control.picture = text;
  } else if (name == "iconSize") {
    // Only the width is read, as pictures are taken to be square.
    control.pictureSize = ChildNumber(value, "width");
  } else if (name == "focusPolicy") {
    if (text == "Qt::NoFocus") control.flags |= kNoFocus;
  } else if (name == "layoutDirection") {
    if (text == "Qt::RightToLeft") control.flags |= kRightToLeft;
  } else if (name == "glyphShowMode") {
    if (text == "never") control.flags |= kPictureHidden;
  } else if (name == "pictureAlone") {
    if (IsTrue(property)) control.flags |= kPictureAlone;
  } else if (name == "alignment") {
    // Searched for as a part of the text, because alignments are written as a combination such as
    // "Qt::AlignRight|Qt::AlignVCenter".
    if (text.find("Qt::AlignRight") != std::string::npos) control.flags |= kAlignRight;
  } else if (name == "readOnly") {
    if (IsTrue(property)) control.flags |= kReadOnly;
  } else if (name == "visible") {
    if (!IsTrue(property)) control.flags |= kHidden;
  } else if (name == "default") {
    if (IsTrue(property)) control.flags |= kDefaultKey;
  } else if (name == "checked") {
    if (IsTrue(property)) control.flags |= kChecked;
  } else if (name == "frameShadow") {
    if (text == "QFrame::Raised") control.flags |= kRaised;
  } else if (name == "verticalScrollBarPolicy") {
    if (text == "Qt::ScrollBarAlwaysOn") control.flags |= kScrollBars;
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

// Reads direct children only, so the properties of nested widgets stay with those widgets.
void ReadProperties(pugi::xml_node element, UiControl& control) {
  for (const pugi::xml_node property : element.children("property"))
    ReadProperty(property, control);
}

// Works once per description, in its constructor. The nodes it keeps are handles into the parsed
// document, which therefore has to outlive it; the records it gives away own their strings and
// don't depend on the document.
class Collector {
 public:
  explicit Collector(pugi::xml_node root) {
    const pugi::xml_node window = root.child("widget");
    if (!window || Attribute(window, "class") != "QMainWindow") {
      throw std::runtime_error("the description has no main window");
    }
    // The indexes must be complete before Widget runs: it resolves custom classes through
    // extends_, and Add takes tab positions from tabOrder_. The actions are needed later, when the
    // menu bars are followed.
    FindActions(window, 0);
    // A custom widget is described as the standard class it extends.
    for (const pugi::xml_node widget : root.child("customwidgets").children("customwidget")) {
      const pugi::xml_node name = widget.child("class");
      const pugi::xml_node extends = widget.child("extends");
      if (name && extends) extends_.emplace(ElementText(name), ElementText(extends));
    }
    for (const pugi::xml_node stop : root.child("tabstops").children("tabstop")) {
      // The map's size serves as the next position. A name listed twice keeps its first place and
      // uses up no number: a, b, a, c gives a=0, b=1, c=2.
      tabOrder_.emplace(ElementText(stop), static_cast<int>(tabOrder_.size()));
    }
    Widget(window, "");
    for (const pugi::xml_node bar : menuBars_) MenuBar(bar);
    // Runs last, when the widgets and menus have been added, and catches a tab stop that names
    // none of them, such as one left behind by a renamed control.
    for (const auto& [name, order] : tabOrder_) {
      if (!placedTabStops_.contains(name))
        throw std::runtime_error("tab stop " + name + " is no control");
    }
  }

  // Moves the list out, so it can be taken only once.
  std::vector<UiControl> Take() { return std::move(controls_); }

 private:
  // Actions are described apart from the menus that show them, some within
  // the radio group they belong to.
  void FindActions(pugi::xml_node element, int group) {
    for (const pugi::xml_node child : element.children()) {
      const std::string_view name = child.name();
      if (name == "action") {
        actions_.emplace(std::string(Attribute(child, "name")), std::make_pair(child, group));
      } else if (name == "actiongroup") {
        // Groups are numbered from 1 in the order they are met; 0 stays for actions outside a
        // group.
        FindActions(child, ++groups_);
      }
    }
  }

  // Adds the element and then its nested widgets, depth first. The parent is already in kindOf_
  // and, for a tab control, in currentPage_ when a child is handled, and the child's kind and
  // flags rely on that.
  void Widget(pugi::xml_node element, const std::string& parent) {
    std::string_view className = Attribute(element, "class");
    if (const auto custom = extends_.find(className); custom != extends_.end()) {
      className = custom->second;
    }
    const auto kind = kKinds.find(className);
    UiControl control;
    control.name = Attribute(element, "name");
    control.parent = parent;
    if (className == "QWidget") {
      // The main window's central widget, or a page of the tab control.
      control.kind = parent.empty() || kindOf_[parent] == ControlKind::Window ? ControlKind::Client
                                                                              : ControlKind::Page;
      if (const pugi::xml_node title = element.child("attribute")) {
        if (Attribute(title, "name") == "title") control.caption = ElementText(Value(title));
      }
      // Counts the pages of this tab control from 0. With currentIndex 1 the first page compares 0
      // with 1 and the second 1 with 1, so the second is marked. Without a currentIndex the map
      // yields 0 and the first page is marked.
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
      menuBars_.push_back(element);
      ReadProperties(element, control);
      control.parent = parent;
      Add(std::move(control));
      return;
    }
    if (control.kind == ControlKind::Menu) return;  // reached through its bar
    ReadProperties(element, control);
    // Has to happen before the children are visited below, since the pages compare themselves with
    // this index.
    if (control.kind == ControlKind::Pages) {
      for (const pugi::xml_node property : element.children("property")) {
        if (Attribute(property, "name") == "currentIndex") {
          currentPage_[control.name] = Number(Value(property), "currentIndex");
        }
      }
    }
    // Copied because the record is moved away on the next line, while the children still need the
    // name as their parent.
    const std::string name = control.name;
    Add(std::move(control));
    for (const pugi::xml_node child : element.children("widget")) Widget(child, name);
  }

  void MenuBar(pugi::xml_node bar) {
    for (const pugi::xml_node entry : bar.children("addaction")) {
      AddAction(std::string(Attribute(entry, "name")), bar, std::string(Attribute(bar, "name")));
    }
  }

  // An entry of a menu: a submenu, described among the menu's widgets, or an
  // action. The separator has no entry of its own.
  void AddAction(const std::string& name, pugi::xml_node menu, const std::string& parent) {
    if (name == "separator") return;
    // Submenus are tried before actions, so a menu wins over an action of the same name. The
    // submenu is added before its entries, which keeps parents ahead of children.
    for (const pugi::xml_node child : menu.children("widget")) {
      if (Attribute(child, "name") == name) {
        UiControl submenu;
        submenu.name = name;
        submenu.kind = ControlKind::Menu;
        submenu.parent = parent;
        ReadProperties(child, submenu);
        Add(std::move(submenu));
        for (const pugi::xml_node entry : child.children("addaction")) {
          AddAction(std::string(Attribute(entry, "name")), child, name);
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
    ReadProperties(action->second.first, item);
    Add(std::move(item));
  }

  // Names are unique across widgets, menus and actions alike, as parents and tab stops refer to
  // controls by name. An action shown in two menus is therefore refused as a duplicate.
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
  // The action's element and its radio group number.
  std::map<std::string, std::pair<pugi::xml_node, int>, std::less<>> actions_;
  std::map<std::string, int, std::less<>> tabOrder_;
  std::map<std::string, std::string, std::less<>> extends_;
  // Used as a set: only the keys matter.
  std::map<std::string, int, std::less<>> placedTabStops_;
  std::map<std::string, ControlKind, std::less<>> kindOf_;
  std::map<std::string, int, std::less<>> currentPage_;
  std::map<std::string, int, std::less<>> pagesSeen_;
  std::vector<pugi::xml_node> menuBars_;
  int groups_ = 0;
};

}  // namespace

// The document lives until the return, which covers the whole life of the Collector and its nodes.
std::vector<UiControl> ReadUiControls(std::string_view uiText) {
  pugi::xml_document document;
  LoadUi(document, uiText);
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "ui") {
    throw std::runtime_error("not a window description: <" + std::string(root.name()) + ">");
  }
  return Collector(root).Take();
}

// The names must match the enumerators letter for letter, because the generator writes them after
// "ControlKind::" into C++ source. A new kind needs a case here as well.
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
  // Reached only for a value that is none of the enumerators above.
  return "Label";
}
