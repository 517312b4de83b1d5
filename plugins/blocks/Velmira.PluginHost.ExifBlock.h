#pragma once
// The Exif block (id 9998): file-format plug-ins move a document's Exif data between the
// document, image files and their own memory. In memory the data is a TIFF structure as the
// Exif standard defines it (byte order, 42, first directory at 8), without a JPEG header.

#include "core/Core.Container.h"
#include "plugins/Velmira.PluginHost.Block.h"
#include "plugins/velmira_plugin.h"

#include <exiv2/exif.hpp>

#include <QByteArray>

#include <cstddef>
#include <memory>

class IPluginDocumentBlockHelper;
struct TPluginExifEntries;

// The largest Exif data a plug-in may hand over.
inline constexpr int32_t PluginMaxExifSize = 64 << 20;

// Reads Exif data in the TIFF form; false, `exif` untouched, for data that holds no tag or
// that exiv2 cannot read or cannot write back.
bool ReadPluginExif(const uint8_t* data, std::size_t size, Exiv2::ExifData& exif);
// The Exif data in the TIFF form, little-endian.
QByteArray WritePluginExif(const Exiv2::ExifData& exif);

class TPluginExifBlockFactory : public IPluginHostBlock {
public:
  using Inject = TInject<IPluginDocumentBlockHelper>;
  explicit TPluginExifBlockFactory(std::shared_ptr<IPluginDocumentBlockHelper> helper);
  ~TPluginExifBlockFactory() override;

  void Initialize(const std::shared_ptr<IPluginHostSession>& session) override;
  void Clear() override {}
  int32_t BlockId() const override { return PLUGIN_BLOCK_EXIF; }
  void* BlockPtr() override { return &FBlock; }

  TPluginExifBlock& Block() { return FBlock; }

private:
  friend struct TPluginExifEntries;
  void Fill();

  alignas(8) TPluginExifBlock FBlock{};
  std::shared_ptr<IPluginDocumentBlockHelper> FHelper;
};
