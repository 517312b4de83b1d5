#pragma once
// The program's cursor images are kept as text, 32 lines of 32 characters: "." clear, "X"
// black, "o" white. Line ends may be LF or CR LF; the last one may be missing.

#include <QByteArray>
#include <QImage>

constexpr int CursorArtSize = 32;

// The image (ARGB32, 32 by 32). Raises EVelmiraError naming the fault for anything else.
QImage ReadCursorArt(const QByteArray& data);
