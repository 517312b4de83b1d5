#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "document/Core.DocumentData.h"
#include "document/Velmira.DocumentColorPicker.Color.h"
#include "engine/base/ZTK.Rounding.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<TPluginDocumentCreateInfo, 6> CreateInfos{{
    {TZTKColorMode::RGB8, true, false},
    {TZTKColorMode::RGB8, true, true},
    {TZTKColorMode::RGB8, false, false},
    {TZTKColorMode::RGB16, true, false},
    {TZTKColorMode::RGB16, true, true},
    {TZTKColorMode::RGB16, false, false},
}};

int64_t BytesPerPixel(TZTKColorMode mode) {
  switch (mode) {
    case TZTKColorMode::RGB8:
      return 3;
    case TZTKColorMode::RGB16:
      return 6;
    default:
      return 0;
  }
}

}  // namespace

QString TranslateNumbered(const ILocalization* localization, const QString& format, int32_t number) {
  QString text = localization ? localization->TranslateText(format) : format;
  return text.replace(QLatin1String("%d"), QString::number(number));
}

void WritePluginColor(const TDocumentColorPickerColor& color, uint8_t* bytes) {
  if (color.Mode == TZTKColorMode::RGB16) {
    const TColorRGBA16 wide = color.ToColorRGBA16();
    const uint16_t channels[4] = {wide.B, wide.G, wide.R, wide.A};
    for (int i = 0; i < 4; ++i)
      bytes[i] = static_cast<uint8_t>(RoundToInt32(std::min<uint16_t>(channels[i], 32768) * 255.0 / 32768.0));
    return;
  }
  const TColorRGBA8 narrow = color.ToColorRGBA8();
  bytes[0] = narrow.B;
  bytes[1] = narrow.G;
  bytes[2] = narrow.R;
  bytes[3] = narrow.A;
}

IPluginDocumentBlockHelper::~IPluginDocumentBlockHelper() = default;

TPluginDocumentBlockHelper::TPluginDocumentBlockHelper(std::shared_ptr<IDocuments> documents,
                                                       std::shared_ptr<ILocalization> localization,
                                                       std::shared_ptr<ICheck> check,
                                                       std::shared_ptr<TPluginHostHandles> handles)
    : FDocuments(std::move(documents)),
      FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FHandles(std::move(handles)) {}

TPluginDocumentBlockHelper::~TPluginDocumentBlockHelper() = default;

TDocumentData* TPluginDocumentBlockHelper::GetDocumentData(const void* document) {
  return FHandles ? FHandles->Document(document) : nullptr;
}

std::shared_ptr<IDocument> TPluginDocumentBlockHelper::GetDocument(const TDocumentData* documentData) {
  if (!documentData || !FDocuments)
    return nullptr;
  for (const std::shared_ptr<IDocument>& document : FDocuments->GetAll())
    if (document && document->Data() == documentData)
      return document;
  return nullptr;
}

QString TPluginDocumentBlockHelper::ValidateFileName(const char16_t* fileName) {
  QString name;
  if (!ReadPluginText(fileName, name))
    throw EVelmiraError(QStringLiteral("The file name is too long"));
  if (!name.isEmpty())
    return name;
  return TranslateNumbered(FLocalization.get(), QStringLiteral("Untitled %d"), TDocumentData::NewCount() + 1);
}

bool TPluginDocumentBlockHelper::CheckSizeAndFreeMemory(int32_t width, int32_t height, TZTKColorMode colorMode) {
  if (width < 1 || height < 1 || width > PluginMaxDocumentSize || height > PluginMaxDocumentSize || !FCheck)
    return false;
  return FCheck->IsSizeOk(width, height) &&
         FCheck->IsMemoryOk(TCheckMemory::Physical, int64_t(width) * height * BytesPerPixel(colorMode));
}

bool TPluginDocumentBlockHelper::GetCreateInfo(uint32_t colorFormat, TPluginDocumentCreateInfo& info) {
  if (colorFormat >= CreateInfos.size())
    return false;
  info = CreateInfos[colorFormat];
  return true;
}
