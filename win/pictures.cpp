/*
 * Finds a drawing among the program's resources, checks it and copies it into a bitmap that is
 * kept until the Pictures object is destroyed. Draw asks Bitmap for the drawing, Bitmap looks in
 * loaded_ first, and ReadDrawing runs only for a key not met before. Callers of Bitmap borrow the
 * handle and must not delete it.
 */
#include "win/pictures.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "win/picture_resources.h"
#include "win/utf.h"

namespace {

// The largest drawing the build makes: the program icon's.
constexpr LONG kLargestSide = 512;

// A drawing stored as a .bmp file of 32 bits a pixel, as a bitmap whose
// pixels AlphaBlend reads; null for a resource that is missing or not such
// a file.
HBITMAP ReadDrawing(const std::wstring& name, int scale) {
  HMODULE program = GetModuleHandleW(nullptr);
  const int type = scale == 1 ? kPictureResourceType1x : kPictureResourceType2x;
  HRSRC found = FindResourceW(program, name.c_str(), MAKEINTRESOURCEW(type));
  if (found == nullptr) return nullptr;
  const DWORD size = SizeofResource(program, found);
  const auto* bytes = static_cast<const std::uint8_t*>(LockResource(LoadResource(program, found)));
  BITMAPFILEHEADER file{};
  BITMAPINFO info{};
  if (bytes == nullptr || size < sizeof file + sizeof info.bmiHeader) return nullptr;
  // Copied out, not cast in place: the second header starts 14 bytes in, which need not suit its
  // alignment.
  std::memcpy(&file, bytes, sizeof file);
  std::memcpy(&info.bmiHeader, bytes + sizeof file, sizeof info.bmiHeader);
  const BITMAPINFOHEADER& header = info.bmiHeader;
  if (header.biBitCount != 32 || header.biCompression != BI_RGB || header.biWidth <= 0 ||
      header.biWidth > kLargestSide || header.biHeight == 0 ||
      std::labs(header.biHeight) > kLargestSide) {
    return nullptr;
  }
  // Rows of 32-bit pixels need no padding: 48 × 48 takes 9216 bytes. A negative height means rows
  // stored top down.
  const std::size_t pixels = static_cast<std::size_t>(header.biWidth) *
                             static_cast<std::size_t>(std::labs(header.biHeight)) * 4;
  // The offset is compared first, so the unsigned subtraction cannot wrap.
  if (file.bfOffBits > size || size - file.bfOffBits < pixels) return nullptr;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap != nullptr && bits != nullptr) std::memcpy(bits, bytes + file.bfOffBits, pixels);
  return bitmap;
}

}  // namespace

Pictures::~Pictures() {
  for (const auto& [key, bitmap] : loaded_) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
}

HBITMAP Pictures::Bitmap(std::string_view name, int size, int pixels) {
  // With size 32, up to 32 pixels take the first scale; 33 and more take the second.
  const int scale = pixels <= size ? 1 : 2;
  auto key = std::make_tuple(std::string(name), size, scale);
  const auto found = loaded_.find(key);
  if (found != loaded_.end()) return found->second;
  HBITMAP bitmap = ReadDrawing(Wide(name) + L"_" + std::to_wstring(size), scale);
  // A null is stored too, so a missing drawing is searched for once.
  loaded_.emplace(std::move(key), bitmap);
  return bitmap;
}

void Pictures::Draw(HDC dc, std::string_view name, int size, int left, int top, int pixels) {
  HBITMAP bitmap = Bitmap(name, size, pixels);
  if (bitmap == nullptr) return;
  BITMAP info{};
  GetObjectW(bitmap, sizeof info, &info);
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, bitmap);
  const BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  SetStretchBltMode(dc, HALFTONE);
  AlphaBlend(dc, left, top, pixels, pixels, source, 0, 0, info.bmWidth, info.bmHeight, blend);
  // The kept bitmap must leave this DC before another can select it.
  SelectObject(source, old);
  DeleteDC(source);
}
