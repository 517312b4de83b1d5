#pragma once
// Turns what another application put on the system clipboard into the program's clipboard
// data: text as lines, or an image as opaque RGBA8 pixels placed as a document of its own
// size. Images are checked against the supported document size and the free memory before
// they are decoded.

#include "app/clipboard/Velmira.Clipboard.System.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"

#include <memory>

class TClipboardImporter {
public:
  TClipboardImporter(ISystemClipboard& system, std::shared_ptr<ICheck> check);

  // Text when the system clipboard has text, else its image; null for nothing usable.
  std::shared_ptr<IClipboardData> GetDataFromOSClipboard();

  // Null for text that holds nothing but NUL characters. NULs are dropped; CR LF, CR and LF
  // end lines.
  static std::shared_ptr<IClipboardData> ImportText(const QString& text);
  // Null, with a warning, for bytes no image reader decodes and for sizes refused.
  std::shared_ptr<IClipboardData> ImportImage(const QByteArray& bytes);
  std::shared_ptr<IClipboardData> ImportImage(const QImage& image);

private:
  bool IsSizeOk(int32_t width, int32_t height);

  ISystemClipboard& FSystem;
  std::shared_ptr<ICheck> FCheck;
};
