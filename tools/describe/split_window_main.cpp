// undracalc-split-window UI UIC OUT_DIR: splits the window description into
// what the Qt window builds before it is first shown and what may wait, and
// turns each part into code with Qt's uic:
//   OUT_DIR/ui_window_at_start.h  the window with every page of its page
//                                 control, but only the page shown at start
//                                 filled;
//   OUT_DIR/ui_late_pages.h       the controls of each other page, and the
//                                 table kLatePages that builds them into
//                                 their page when it is first shown.
// A page's own properties and tab caption stay with the window; its controls
// and its tab stops go with it. Runs on the build machine.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <exception>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/describe/ui_xml.h"

extern char** environ;

namespace {

// Characters that XML text and quoted attribute values may not hold as they are.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// An element as XML. Only an element without children keeps its text: the
// description has no text beside elements but the white space between them.
void Write(std::ostream& out, const XmlElement& element, int depth) {
  out << std::string(depth, ' ') << '<' << element.name;
  for (const auto& [key, value] : element.attributes)
    out << ' ' << key << "=\"" << Escaped(value) << '"';
  if (element.children.empty()) {
    if (element.text.empty()) {
      out << "/>\n";
    } else {
      out << '>' << Escaped(element.text) << "</" << element.name << ">\n";
    }
    return;
  }
  out << ">\n";
  for (const XmlElement& child : element.children) Write(out, child, depth + 1);
  out << std::string(depth, ' ') << "</" << element.name << ">\n";
}

void WriteFile(const std::string& path, const XmlElement& root) {
  std::ofstream out(path, std::ios::binary);
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  Write(out, root, 0);
  if (!out) throw std::runtime_error("cannot write " + path);
}

XmlElement* FindTabWidget(XmlElement& element) {
  if (element.name == "widget" && element.Attribute("class") == "QTabWidget") return &element;
  for (XmlElement& child : element.children) {
    if (XmlElement* found = FindTabWidget(child)) return found;
  }
  return nullptr;
}

int CurrentIndex(const XmlElement& tabWidget) {
  for (const XmlElement& child : tabWidget.children) {
    if (child.name == "property" && child.Attribute("name") == "currentIndex") {
      if (const XmlElement* number = child.Child("number")) return std::stoi(number->text);
    }
  }
  return 0;
}

void CollectNames(const XmlElement& element, std::set<std::string>& names) {
  if (element.name == "widget") names.insert(std::string(element.Attribute("name")));
  for (const XmlElement& child : element.children) CollectNames(child, names);
}

// The tab stops of the description that name one of the controls, in order.
XmlElement TabStopsAmong(const XmlElement* tabStops, const std::set<std::string>& names,
                         bool among) {
  XmlElement kept{"tabstops", {}, {}, {}};
  if (tabStops == nullptr) return kept;
  for (const XmlElement& stop : tabStops->children) {
    if (names.contains(stop.text) == among) kept.children.push_back(stop);
  }
  return kept;
}

void RunUic(const std::string& uic, const std::string& ui, const std::string& header) {
  std::vector<std::string> words = {uic, "-o", header, ui};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawn(&child, uic.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + uic);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("uic failed on " + ui);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: undracalc-split-window UI UIC OUT_DIR\n";
    return 2;
  }
  try {
    const std::string uic = argv[2];
    const std::string outDir = argv[3];
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
    XmlElement window = ParseXml(text.str());

    const XmlElement* customWidgets = window.Child("customwidgets");
    const XmlElement* tabStops = window.Child("tabstops");
    std::set<std::string> lateNames;
    std::ostringstream pages;
    std::ostringstream table;
    int lateCount = 0;
    if (XmlElement* tabWidget = FindTabWidget(window)) {
      const int current = CurrentIndex(*tabWidget);
      int index = -1;
      for (XmlElement& page : tabWidget->children) {
        if (page.name != "widget" || ++index == current) continue;
        // The page's controls move to a description of their own.
        const std::string name(page.Attribute("name"));
        XmlElement pageWidget{"widget", {{"class", "QWidget"}, {"name", name}}, {}, {}};
        std::vector<XmlElement> kept;
        for (XmlElement& child : page.children) {
          (child.name == "widget" ? pageWidget.children : kept).push_back(std::move(child));
        }
        page.children = std::move(kept);
        std::set<std::string> names;
        CollectNames(pageWidget, names);
        names.erase(name);
        lateNames.insert(names.begin(), names.end());

        XmlElement ui{"ui", {{"version", "4.0"}}, {}, {}};
        ui.children.push_back({"class", {}, name, {}});
        ui.children.push_back(std::move(pageWidget));
        if (customWidgets != nullptr) ui.children.push_back(*customWidgets);
        ui.children.push_back(TabStopsAmong(tabStops, names, true));
        const std::string file = "late_page_" + std::to_string(index);
        WriteFile(outDir + "/" + file + ".ui", ui);
        RunUic(uic, outDir + "/" + file + ".ui", outDir + "/ui_" + file + ".h");
        pages << "#include \"ui_" << file << ".h\"\n";
        ++lateCount;
        table << "    LatePage{\"" << name << "\", [](QWidget& page) { Ui::" << name
              << "().setupUi(&page); }},\n";
      }
    }
    for (XmlElement& child : window.children) {
      if (child.name == "tabstops") child = TabStopsAmong(tabStops, lateNames, false);
    }
    WriteFile(outDir + "/window_at_start.ui", window);
    RunUic(uic, outDir + "/window_at_start.ui", outDir + "/ui_window_at_start.h");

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
