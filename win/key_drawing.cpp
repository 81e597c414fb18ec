/*
 * Paints an owner-drawn key from the state Windows passes in and the key's own description. The
 * face goes down first, then picture and caption over it as one centred group, then the focus
 * frame on top.
 */
#include "win/key_drawing.h"

#include <uxtheme.h>
#include <vsstyle.h>

namespace {

// The face of a push key: the visual style's where one is in use, else the
// classic raised or sunken frame.
void DrawFace(const DRAWITEMSTRUCT& item, HTHEME theme, bool isDefault, bool pressed) {
  RECT face = item.rcItem;
  // One state is chosen, in this order: a key that is both pressed and hot is drawn pressed, and
  // the default look shows when it is neither.
  const int state = pressed                                ? PBS_PRESSED
                    : (item.itemState & ODS_HOTLIGHT) != 0 ? PBS_HOT
                    : isDefault                            ? PBS_DEFAULTED
                                                           : PBS_NORMAL;
  if (theme != nullptr) {
    // Where the themed face is see-through, such as at rounded corners, the parent's background
    // must be painted first or old pixels would show.
    if (IsThemeBackgroundPartiallyTransparent(theme, BP_PUSHBUTTON, state)) {
      DrawThemeParentBackground(item.hwndItem, item.hDC, &face);
    }
    DrawThemeBackground(theme, item.hDC, BP_PUSHBUTTON, state, &face, nullptr);
    return;
  }
  FillRect(item.hDC, &face, GetSysColorBrush(COLOR_BTNFACE));
  if (isDefault) {
    // The default key wears a dark frame around its own.
    FrameRect(item.hDC, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
    // Shrinks the face by a pixel a side so the classic frame does not cover the dark one.
    InflateRect(&face, -1, -1);
  }
  DrawFrameControl(item.hDC, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (pressed ? DFCS_PUSHED : 0));
}

}  // namespace

void DrawKey(const DRAWITEMSTRUCT& item, const WinControl& key, WindowControls& controls) {
  const DescribedControl& d = *key.described;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  DrawFace(item, controls.KeyTheme(item.hwndItem), (d.flags & control_flags::kDefaultKey) != 0,
           pressed);

  HDC dc = item.hDC;
  HGDIOBJ oldFont = SelectObject(dc, controls.FontOf(key));
  SIZE text{};
  // A key meant to show its picture alone falls back to its caption when it has no picture or the
  // picture is hidden.
  const bool captionShown = !key.pictureAlone || d.picture.empty() || !key.pictureVisible;
  if (captionShown) {
    GetTextExtentPoint32W(dc, key.caption.c_str(), static_cast<int>(key.caption.size()), &text);
  }
  const bool picture = !d.picture.empty() && key.pictureVisible;
  const int pictureSide = picture ? controls.Scale(d.pictureSize) : 0;
  const RECT& area = item.rcItem;
  const int shift = pressed ? 1 : 0;
  // On a key from 0 to 100 with a 24-pixel picture and 30-pixel text, the group starts at (100 -
  // 54) / 2 = 23 and the text at 47. Pressing moves both a pixel right and down.
  int left = (area.left + area.right - (text.cx + pictureSide)) / 2 + shift;
  const int middle = (area.top + area.bottom) / 2 + shift;

  // Both drawing steps advance left by their own width, so the order of the calls decides which
  // comes first.
  const auto drawPicture = [&] {
    controls.PicturesOf().Draw(dc, d.picture, d.pictureSize, left, middle - pictureSide / 2,
                               pictureSide);
    left += pictureSide;
  };
  const auto drawCaption = [&] {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    TextOutW(dc, left, middle - text.cy / 2, key.caption.c_str(),
             static_cast<int>(key.caption.size()));
    left += text.cx;
  };
  if (picture && !key.rightToLeft) drawPicture();
  if (captionShown) drawCaption();
  if (picture && key.rightToLeft) drawPicture();
  // The caller's DC gets its own font back, so the key's font is not left selected in it.
  SelectObject(dc, oldFont);

  if ((item.itemState & ODS_FOCUS) != 0 && (item.itemState & ODS_NOFOCUSRECT) == 0) {
    RECT focus = area;
    InflateRect(&focus, -controls.Scale(3), -controls.Scale(3));
    DrawFocusRect(dc, &focus);
  }
}
