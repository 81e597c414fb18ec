#include "win/pictures.h"

#include "win/utf.h"

Pictures::~Pictures() {
  for (const auto& [key, bitmap] : loaded_) {
    if (bitmap != nullptr) DeleteObject(bitmap);
  }
}

HBITMAP Pictures::Bitmap(std::string_view name, int size, int pixels) {
  const int scale = pixels <= size ? 1 : 2;
  auto key = std::make_tuple(std::string(name), size, scale);
  const auto found = loaded_.find(key);
  if (found != loaded_.end()) return found->second;
  const std::wstring resource =
      Wide(name) + L"_" + std::to_wstring(size) + L"_" + std::to_wstring(scale) + L"X";
  auto* bitmap = static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), resource.c_str(),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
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
  SelectObject(source, old);
  DeleteDC(source);
}
