// undracalc-split-window UI OUT_DIR: splits the window description into what
// the Qt window builds before it is first shown and what may wait:
//   OUT_DIR/window_at_start.ui  the window with every page of its page
//                               control, but only the page shown at start
//                               filled;
//   OUT_DIR/late_page_N.ui      the controls of each other page N;
//   OUT_DIR/ui_late_pages.h     the table kLatePages that builds them into
//                               their page when it is first shown, from the
//                               headers uic makes of each late_page_N.ui.
// The build turns every .ui file there into code with uic. A page's own
// properties and tab caption stay with the window; its controls and its tab
// stops go with it. Runs on the build machine.
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/describe/ui_xml.h"

namespace {

void WriteUi(const pugi::xml_document& document, const std::string& path) {
  if (!document.save_file(path.c_str(), " ", pugi::format_indent, pugi::encoding_utf8)) {
    throw std::runtime_error("cannot write " + path);
  }
}

int CurrentIndex(pugi::xml_node tabWidget) {
  for (const pugi::xml_node property : tabWidget.children("property")) {
    const pugi::xml_node number = property.child("number");
    if (Attribute(property, "name") == "currentIndex" && number) {
      return std::stoi(ElementText(number));
    }
  }
  return 0;
}

void CollectNames(pugi::xml_node element, std::set<std::string, std::less<>>& names) {
  if (std::string_view(element.name()) == "widget") names.emplace(Attribute(element, "name"));
  for (const pugi::xml_node child : element.children()) CollectNames(child, names);
}

// Keeps the tab stops that name one of the controls (among) or none of them.
void KeepTabStops(pugi::xml_node tabStops, const std::set<std::string, std::less<>>& names,
                  bool among) {
  for (pugi::xml_node stop = tabStops.first_child(); stop;) {
    const pugi::xml_node next = stop.next_sibling();
    if (names.contains(ElementText(stop)) != among) tabStops.remove_child(stop);
    stop = next;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: undracalc-split-window UI OUT_DIR\n";
    return 2;
  }
  try {
    const std::string outDir = argv[2];
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    pugi::xml_document window;
    LoadUi(window, text.str());
    const pugi::xml_node ui = window.document_element();
    if (std::string_view(ui.name()) != "ui" || !ui.child("widget")) {
      throw std::runtime_error("not a window description");
    }

    const pugi::xml_node customWidgets = ui.child("customwidgets");
    const pugi::xml_node tabStops = ui.child("tabstops");
    std::set<std::string, std::less<>> lateNames;
    std::ostringstream pages;
    std::ostringstream table;
    int lateCount = 0;
    const pugi::xml_node tabWidget = ui.find_node([](pugi::xml_node node) {
      return std::string_view(node.name()) == "widget" && Attribute(node, "class") == "QTabWidget";
    });
    if (tabWidget) {
      const int current = CurrentIndex(tabWidget);
      int index = -1;
      for (pugi::xml_node page : tabWidget.children("widget")) {
        if (++index == current) continue;
        // The page's controls move to a description of their own.
        const std::string name(Attribute(page, "name"));
        pugi::xml_document late;
        pugi::xml_node lateUi = late.append_child("ui");
        lateUi.append_attribute("version") = "4.0";
        lateUi.append_child("class").text() = name.c_str();
        pugi::xml_node pageWidget = lateUi.append_child("widget");
        pageWidget.append_attribute("class") = "QWidget";
        pageWidget.append_attribute("name") = name.c_str();
        while (const pugi::xml_node control = page.child("widget")) {
          pageWidget.append_copy(control);
          page.remove_child(control);
        }
        std::set<std::string, std::less<>> names;
        CollectNames(pageWidget, names);
        names.erase(name);
        lateNames.insert(names.begin(), names.end());
        if (customWidgets) lateUi.append_copy(customWidgets);
        KeepTabStops(tabStops ? lateUi.append_copy(tabStops) : lateUi.append_child("tabstops"),
                     names, true);

        const std::string file = "late_page_" + std::to_string(index);
        WriteUi(late, outDir + "/" + file + ".ui");
        pages << "#include \"ui_" << file << ".h\"\n";
        ++lateCount;
        table << "    LatePage{\"" << name << "\", [](QWidget& page) { Ui::" << name
              << "().setupUi(&page); }},\n";
      }
    }
    KeepTabStops(tabStops, lateNames, false);
    WriteUi(window, outDir + "/window_at_start.ui");

    std::ofstream header(outDir + "/ui_late_pages.h", std::ios::binary);
    header << "// Generated from app/main_window.ui by undracalc-split-window: edit the\n"
              "// description, not this file.\n#pragma once\n\n#include <QWidget>\n#include "
              "<array>\n\n"
           << pages.str()
           << "\n// A page of the page control that is filled when first shown: its name\n"
              "// and what builds its controls into it.\n"
              "struct LatePage {\n  const char* name;\n  void (*build)(QWidget& page);\n};\n\n"
              "inline constexpr std::array<LatePage, "
           << lateCount << "> kLatePages = {\n"
           << table.str() << "};\n";
    if (!header) throw std::runtime_error("cannot write " + outDir + "/ui_late_pages.h");
  } catch (const std::exception& error) {
    std::cerr << "undracalc-split-window: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
