#pragma once
// The program's main icon, a Qt resource of the control framework.

#include <QImage>

// The resource's path.
inline constexpr char MainIconResource[] = ":/velmira/images/MainIcon.png";

// Loads the main icon into the bitmap at the width and height, each rounded to the nearest
// integer; a missing or unloadable icon, or a size below one pixel, leaves the bitmap as it was.
void LoadMainIconBitmap(QImage& bitmap, float width, float height);
