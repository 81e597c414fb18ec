// undracalc-pictures RSVG_CONVERT SVG_DIR PICTURES_TXT OUT_DIR: draws the
// window's scalable pictures into the bitmaps a Windows program shows, on the
// build machine, and writes OUT_DIR/pictures.rc naming them as resources:
//   - each "NAME SIZE" of PICTURES_TXT at SIZE and at twice SIZE pixels, as
//     a .bmp file of 32 bits with premultiplied alpha, resource "NAME_SIZE"
//     of the type of its scale (win/picture_resources.h);
//   - the program icon undracalc.svg as undracalc.ico, 16 to 256 pixels,
//     resource MAINICON.
// rsvg-convert (Debian's librsvg2-bin) draws each picture into a PNG; this
// program turns the PNGs into bitmaps and the icon.
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "win/picture_resources.h"

namespace fs = std::filesystem;

namespace {

struct Image {
  int size = 0;                    // width and height
  std::vector<std::uint8_t> rgba;  // top row first, straight alpha
  std::vector<std::uint8_t> png;   // the file it was read from
};

std::string Quoted(const std::string& text) {
  std::string out = "'";
  for (const char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  if (!file) throw std::runtime_error("cannot read " + path.string());
  const std::string text = bytes.str();
  return {text.begin(), text.end()};
}

// The picture drawn at size × size pixels.
Image Draw(const std::string& renderer, const fs::path& svg, int size, const fs::path& scratch) {
  const std::string command = Quoted(renderer) + " -w " + std::to_string(size) + " -h " +
                              std::to_string(size) + " -o " + Quoted(scratch.string()) + " " +
                              Quoted(svg.string());
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot draw " + svg.string());
  Image image;
  image.size = size;
  image.png = ReadFile(scratch);
  png_image decoder{};
  decoder.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&decoder, image.png.data(), image.png.size())) {
    throw std::runtime_error("cannot read the drawing of " + svg.string());
  }
  decoder.format = PNG_FORMAT_RGBA;
  if (static_cast<int>(decoder.width) != size || static_cast<int>(decoder.height) != size) {
    png_image_free(&decoder);
    throw std::runtime_error(svg.string() + " was not drawn at its size");
  }
  image.rgba.resize(PNG_IMAGE_SIZE(decoder));
  if (!png_image_finish_read(&decoder, nullptr, image.rgba.data(), 0, nullptr)) {
    throw std::runtime_error("cannot read the drawing of " + svg.string());
  }
  return image;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

// BITMAPINFOHEADER of a 32-bit image, bottom row first; an icon's image
// states twice its height, for the mask that follows it.
void PutInfoHeader(std::vector<std::uint8_t>& out, int size, int heightFactor) {
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(size));
  Put32(out, static_cast<std::uint32_t>(size * heightFactor));
  Put16(out, 1);   // planes
  Put16(out, 32);  // bits per pixel
  Put32(out, 0);   // BI_RGB
  Put32(out, static_cast<std::uint32_t>(size * size * 4));
  Put32(out, 3780);  // 96 dots per inch
  Put32(out, 3780);
  Put32(out, 0);
  Put32(out, 0);
}

// The pixels as Windows keeps them: blue, green, red, alpha, bottom row first.
void PutPixels(std::vector<std::uint8_t>& out, const Image& image, bool premultiplied) {
  for (int row = image.size - 1; row >= 0; --row) {
    for (int column = 0; column < image.size; ++column) {
      const std::uint8_t* p =
          &image.rgba[static_cast<std::size_t>((row * image.size + column) * 4)];
      const unsigned alpha = p[3];
      const auto channel = [&](std::uint8_t value) {
        return premultiplied ? static_cast<std::uint8_t>((value * alpha + 127) / 255) : value;
      };
      out.push_back(channel(p[2]));
      out.push_back(channel(p[1]));
      out.push_back(channel(p[0]));
      out.push_back(static_cast<std::uint8_t>(alpha));
    }
  }
}

// A .bmp file with premultiplied alpha, as AlphaBlend draws it.
std::vector<std::uint8_t> Bitmap(const Image& image) {
  std::vector<std::uint8_t> out = {'B', 'M'};
  const std::uint32_t pixels = static_cast<std::uint32_t>(image.size * image.size * 4);
  Put32(out, 14 + 40 + pixels);
  Put32(out, 0);
  Put32(out, 14 + 40);
  PutInfoHeader(out, image.size, 1);
  PutPixels(out, image, true);
  return out;
}

// An .ico file: the small sizes as 32-bit images with an empty mask, which
// every Windows reads, the largest as its PNG.
std::vector<std::uint8_t> Icon(const std::vector<Image>& images) {
  std::vector<std::vector<std::uint8_t>> entries;
  for (const Image& image : images) {
    if (image.size >= 256) {
      entries.push_back(image.png);
      continue;
    }
    std::vector<std::uint8_t> entry;
    PutInfoHeader(entry, image.size, 2);
    PutPixels(entry, image, false);
    const std::size_t maskRow = static_cast<std::size_t>((image.size + 31) / 32 * 4);
    entry.resize(entry.size() + maskRow * static_cast<std::size_t>(image.size), 0);
    entries.push_back(std::move(entry));
  }
  std::vector<std::uint8_t> out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // an icon
  Put16(out, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int size = images[i].size;
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));  // 0 means 256
    out.push_back(static_cast<std::uint8_t>(size >= 256 ? 0 : size));
    out.push_back(0);  // no palette
    out.push_back(0);
    Put16(out, 1);   // planes
    Put16(out, 32);  // bits per pixel
    Put32(out, static_cast<std::uint32_t>(entries[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(entries[i].size());
  }
  for (const auto& entry : entries) out.insert(out.end(), entry.begin(), entry.end());
  return out;
}

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

// A path as a resource script quotes it: forward slashes, no escapes.
std::string RcPath(const fs::path& path) { return "\"" + path.generic_string() + "\""; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: undracalc-pictures RSVG_CONVERT SVG_DIR PICTURES_TXT OUT_DIR\n";
    return 2;
  }
  const std::string renderer = argv[1];
  const fs::path svgDir = argv[2];
  const fs::path outDir = argv[4];
  try {
    fs::create_directories(outDir);
    const fs::path scratch = outDir / "drawing.png";
    std::ostringstream rc;
    rc << "// Generated by undracalc-pictures from app/pictures.\n";

    std::vector<Image> iconImages;
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 128, 256}) {
      iconImages.push_back(Draw(renderer, svgDir / "undracalc.svg", size, scratch));
    }
    WriteFile(outDir / "undracalc.ico", Icon(iconImages));
    rc << "MAINICON ICON " << RcPath(fs::absolute(outDir / "undracalc.ico")) << "\n";

    const std::vector<std::uint8_t> listed = ReadFile(argv[3]);
    std::istringstream list(std::string(listed.begin(), listed.end()));
    std::string name;
    int size = 0;
    while (list >> name >> size) {
      if (size <= 0 || size > 256) throw std::runtime_error(name + ": bad size");
      for (const int scale : {1, 2}) {
        const std::string resource = name + "_" + std::to_string(size);
        const fs::path file = outDir / (resource + "_" + std::to_string(scale) + "X.bmp");
        WriteFile(file, Bitmap(Draw(renderer, svgDir / (name + ".svg"), size * scale, scratch)));
        rc << resource << ' ' << (scale == 1 ? kPictureResourceType1x : kPictureResourceType2x)
           << ' ' << RcPath(fs::absolute(file)) << "\n";
      }
    }
    fs::remove(scratch);
    const std::string text = rc.str();
    WriteFile(outDir / "pictures.rc", {text.begin(), text.end()});
  } catch (const std::exception& failure) {
    std::cerr << "undracalc-pictures: " << failure.what() << '\n';
    return 1;
  }
  return 0;
}
