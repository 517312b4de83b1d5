#pragma once
// Pictures from a plug-in's resources or files, decoded by Qt's image readers with bounded
// sizes: a side of at most MaxSide pixels and an area of at most MaxArea pixels, checked before
// anything is allocated for the pixels.

#include <QByteArray>
#include <QImage>

#include <cstdint>

struct TPluginResourceImage {
  static constexpr int MaxSide = 16384;
  static constexpr int64_t MaxArea = int64_t(1) << 28;

  // The decoded picture; `format` names the reader ("svg"), empty lets the data tell. Raises for
  // data no reader takes, a picture above the bounds and a failed read.
  static QImage Decode(const QByteArray& data, const QByteArray& format = {});
};
