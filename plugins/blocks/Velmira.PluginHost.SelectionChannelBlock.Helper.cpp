/*
 * Resolves channel handles for the blocks that take them, checks whether a new mask would fit, and
 * chooses a name for a new saved selection. No call leaves state behind for another, so their
 * order is free.
 */
#include "plugins/blocks/Velmira.PluginHost.SelectionChannelBlock.Helper.h"

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "document/Core.DocumentData.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/blocks/Velmira.PluginHost.DocumentBlock.Helper.h"
#include "plugins/blocks/Velmira.PluginHost.Handles.h"
#include "plugins/blocks/Velmira.PluginHost.HostBlock.h"

IPluginSelectionChannelBlockHelper::~IPluginSelectionChannelBlockHelper() = default;

TPluginSelectionChannelBlockHelper::TPluginSelectionChannelBlockHelper(std::shared_ptr<ILocalization> localization,
                                                                       std::shared_ptr<ICheck> check,
                                                                       std::shared_ptr<TPluginHostHandles> handles)
    : FLocalization(std::move(localization)), FCheck(std::move(check)), FHandles(std::move(handles)) {}

TPluginSelectionChannelBlockHelper::~TPluginSelectionChannelBlockHelper() = default;

// Gives null without a handle table, and document is then not written.
TSelectionItem* TPluginSelectionChannelBlockHelper::GetSelectionItem(const void* channel, TDocumentData** document) {
  return FHandles ? FHandles->Channel(channel, document) : nullptr;
}

bool TPluginSelectionChannelBlockHelper::CheckSizeAndFreeMemory(int32_t width, int32_t height,
                                                                TZTKColorMode colorMode) {
  // Without a checker every size is refused. The range test also keeps zero and negative sizes
  // from the product below.
  if (width < 1 || height < 1 || width > PluginMaxDocumentSize || height > PluginMaxDocumentSize || !FCheck)
    return false;
  // One gray channel per pixel: 1000 by 500 in RGB16 asks for 1000000 bytes.
  const int64_t bytesPerPixel = colorMode == TZTKColorMode::RGB8 ? 1 : colorMode == TZTKColorMode::RGB16 ? 2 : 0;
  return FCheck->IsSizeOk(width, height) &&
         FCheck->IsMemoryOk(TCheckMemory::Virtual, int64_t(width) * height * bytesPerPixel);
}

QString TPluginSelectionChannelBlockHelper::ValidateName(const TDocumentData& document, const char16_t* name) {
  QString text;
  // Too long a name raises instead of being cut short.
  if (!ReadPluginText(name, text))
    throw EVelmiraError(QStringLiteral("The name is too long"));
  if (!text.isEmpty())
    return text;
  // Counts from the present number of saved selections: with two of them the name is "Selection
  // 3", in its translated form.
  return TranslateNumbered(FLocalization.get(), QStringLiteral("Selection %d"),
                           document.Statistics().SelectionCount() + 1);
}
