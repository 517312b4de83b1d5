#pragma once
// The program's clipboard: one piece of data (pixels with optional impasto and their place in
// the document, or text) that copy, cut and paste exchange, and that the system clipboard
// shares with other applications.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Types.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

// The value names fill the message "Unknown clipboard content %s".
enum class TClipboardContent : uint8_t { None, Bitmap, Text };

QString ClipboardContentName(TClipboardContent content);

class IClipboardData {
public:
  virtual ~IClipboardData() = default;
  virtual TClipboardContent Content() const = 0;
};

// Pixels in an RGBA format with, when the source had impasto, the impasto of the same area.
// Pixel is empty (0 x 0) when the copied area held nothing.
class TClipboardBitmapData : public IClipboardData {
public:
  TClipboardBitmapData() : Pixel(std::make_unique<TZTKBitmap>()), Impasto(std::make_unique<TZTKBitmap>()) {}
  TClipboardContent Content() const override { return TClipboardContent::Bitmap; }

  // Where the pixels lay in the document they came from.
  TRect Location;
  // The size of that document: a paste into a document of this size goes back to Location,
  // into any other (and with 0 x 0) it is centred.
  int32_t BoxWidth = 0;
  int32_t BoxHeight = 0;
  std::unique_ptr<TZTKBitmap> Pixel;
  std::unique_ptr<TZTKBitmap> Impasto;
};

class TClipboardTextData : public IClipboardData {
public:
  TClipboardContent Content() const override { return TClipboardContent::Text; }
  QStringList Lines;
};

class IClipboard {
public:
  virtual ~IClipboard() = default;
  virtual TClipboardContent GetContent() = 0;
  // Replaces the data; False when the clipboard could not take it.
  virtual bool SetData(std::shared_ptr<IClipboardData> data) = 0;
  // Null when the clipboard holds nothing the program reads.
  virtual std::shared_ptr<IClipboardData> GetData() = 0;
  virtual void ClearData() = 0;
  // Takes over what another program put on the system clipboard.
  virtual void ImportData() {}
};
