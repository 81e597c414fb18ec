#pragma once

// The resources of the pictures the build draws for the Windows program
// (undracalc-pictures): each drawing is a .bmp file, named "NAME_SIZE", of
// the type of its scale. The types' numbers lie above every type of Windows'
// own, so the drawings lie last in the program file, those at twice the size
// at its very end, away from the pages a start on an ordinary screen reads.
inline constexpr int kPictureResourceType1x = 256;
inline constexpr int kPictureResourceType2x = 257;
