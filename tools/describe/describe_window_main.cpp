// undracalc-describe-window UI CAPTIONS_CPP CONTROLS_CPP PICTURES_TXT: turns
// the window description into the sources built from it, so that a change to
// the window is made once, in the description:
//   CAPTIONS_CPP  the captions of labels, keys and menus that the replay
//                 player's recording view starts from (DescribedCaption);
//   CONTROLS_CPP  the table of every control (DescribedControls) that the
//                 Windows window is built from;
//   PICTURES_TXT  each picture with the size it is drawn at, one "NAME SIZE"
//                 a line, for the pictures drawn at build time.
// Runs on the build machine; needs nothing but the standard library.
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "tools/describe/ui_controls.h"

namespace {

constexpr std::string_view kBanner =
    "// Generated from app/main_window.ui by undracalc-describe-window: edit the\n"
    "// description, not this file.\n";

// A C++ string literal of a UTF-8 text.
std::string Literal(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out + "\"";
}

std::string Captions(const std::vector<UiControl>& controls) {
  std::ostringstream out;
  out << kBanner << "#include \"tools/window_captions.h\"\n\n"
      << "#include <array>\n#include <utility>\n\nnamespace {\n\n"
      << "using Caption = std::pair<std::string_view, std::string_view>;\n\n"
      << "constexpr auto kCaptions = std::to_array<Caption>({\n";
  for (const UiControl& control : controls) {
    if (HasCaption(control.kind)) {
      out << "    {" << Literal(control.name) << ", " << Literal(control.caption) << "},\n";
    }
  }
  out << "});\n\n}  // namespace\n\n"
      << "std::optional<std::string_view> DescribedCaption(std::string_view control) {\n"
      << "  for (const auto& [name, caption] : kCaptions) {\n"
      << "    if (name == control) return caption;\n  }\n  return std::nullopt;\n}\n\n"
      << "std::vector<std::string_view> ControlsWithDescribedCaptions() {\n"
      << "  std::vector<std::string_view> names;\n"
      << "  for (const auto& [name, caption] : kCaptions) names.push_back(name);\n"
      << "  return names;\n}\n";
  return out.str();
}

// The size a picture is drawn at: the control's own, or a menu's 16 pixels.
int PictureSize(const UiControl& control) {
  if (control.pictureSize > 0) return control.pictureSize;
  return control.kind == ControlKind::Window ? 0 : 16;
}

std::string Controls(const std::vector<UiControl>& controls) {
  std::ostringstream out;
  out << kBanner << "#include \"tools/describe/described_controls.h\"\n\n#include <array>\n\n"
      << "namespace {\n\nusing namespace control_flags;\n\n"
      << "constexpr auto kControls = std::to_array<DescribedControl>({\n";
  for (const UiControl& c : controls) {
    out << "    {" << Literal(c.name) << ", ControlKind::" << KindName(c.kind) << ", "
        << Literal(c.parent) << ", " << c.left << ", " << c.top << ", " << c.width << ", "
        << c.height << ",\n     " << Literal(c.caption) << ", " << Literal(c.hint) << ", "
        << Literal(c.accessibleName) << ", " << Literal(c.inverseAccessibleName) << ", "
        << Literal(c.accessibleDescription) << ",\n     " << c.fontPixelSize << ", "
        << Literal(c.fontFamily) << ", " << Literal(c.picture) << ", "
        << (c.picture.empty() ? 0 : PictureSize(c)) << ", " << c.tabOrder << ", " << c.flags
        << "u, " << c.minimum << ", " << c.maximum << ", " << c.value << ", " << c.group << "},\n";
  }
  out << "});\n\n}  // namespace\n\n"
      << "std::span<const DescribedControl> DescribedControls() { return kControls; }\n";
  return out.str();
}

std::string Pictures(const std::vector<UiControl>& controls) {
  std::set<std::pair<std::string, int>> pictures;
  for (const UiControl& c : controls) {
    if (!c.picture.empty() && c.kind != ControlKind::Window) {
      pictures.emplace(c.picture, PictureSize(c));
    }
  }
  std::ostringstream out;
  for (const auto& [name, size] : pictures) out << name << ' ' << size << '\n';
  return out.str();
}

// Writes the file only when its text changes, so that what is built from it
// is not rebuilt for nothing.
bool Write(const std::string& path, const std::string& text) {
  {
    std::ifstream old(path, std::ios::binary);
    std::ostringstream held;
    held << old.rdbuf();
    if (old && held.str() == text) return true;
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  return static_cast<bool>(file.flush());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: undracalc-describe-window UI CAPTIONS_CPP CONTROLS_CPP PICTURES_TXT\n";
    return 2;
  }
  std::ifstream ui(argv[1], std::ios::binary);
  std::ostringstream text;
  text << ui.rdbuf();
  if (!ui) {
    std::cerr << "undracalc-describe-window: cannot read " << argv[1] << '\n';
    return 1;
  }
  try {
    const std::vector<UiControl> controls = ReadUiControls(text.str());
    const std::pair<const char*, std::string> outputs[] = {{argv[2], Captions(controls)},
                                                           {argv[3], Controls(controls)},
                                                           {argv[4], Pictures(controls)}};
    for (const auto& [path, content] : outputs) {
      if (!Write(path, content)) {
        std::cerr << "undracalc-describe-window: cannot write " << path << '\n';
        return 1;
      }
    }
  } catch (const std::exception& failure) {
    std::cerr << argv[1] << ": " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
