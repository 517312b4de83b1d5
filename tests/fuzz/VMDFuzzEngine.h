#pragma once
// The engine started once per fuzzing process for the VMD targets, and the limits their
// loaders pass as the header check: small documents and bitmaps, so that a run never
// allocates much whatever sizes the input claims.

#include "core/Core.MemoryStream.h"
#include "document/Core.DocumentData.h"
#include "files/vmd/Core.VMD.FileLoader.h"
#include "tests/support/Velmira.FuzzEngine.h"

#include <cstdint>
#include <memory>

inline bool VMDFuzzSizeOk(uint32_t width, uint32_t height, uint8_t bpp) {
  return width <= 2048 && height <= 2048 && uint64_t(width) * height * bpp <= (uint64_t(16) << 20);
}

// Loads the bytes as a file with the options under the limits above; the document when it opens.
inline std::unique_ptr<TDocumentData> LoadVMDFuzzDocument(const uint8_t* data, size_t size, TReaderBaseOptions options) {
  StartFuzzEngine();
  TMemoryStream stream(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
  TFileLoader loader(QString(), options);
  loader.OnCheckHeader = VMDFuzzSizeOk;
  std::unique_ptr<TDocumentData> document;
  if (!loader.LoadDocument(stream, document, QStringLiteral("Open"), 1, QStringLiteral("Velmira")))
    document.reset();
  return document;
}
