#pragma once
// What the selection channel block and the blocks that take channel handles share: turning a
// handle back into its saved selection, checking a new channel's size and naming it.

#include "core/Core.Container.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class ICheck;
class ILocalization;
class TDocumentData;
class TPluginHostHandles;
class TSelectionItem;

class IPluginSelectionChannelBlockHelper {
public:
  virtual ~IPluginSelectionChannelBlockHelper();
  // The saved selection behind a handle of this call while it is in its live document's list.
  virtual TSelectionItem* GetSelectionItem(const void* channel, TDocumentData** document = nullptr) = 0;
  // The size accepted and its mask's bytes (in the document's gray format) in virtual memory.
  virtual bool CheckSizeAndFreeMemory(int32_t width, int32_t height, TZTKColorMode colorMode) = 0;
  // The name when it is not empty, otherwise "Selection %d" with the next saved selection number.
  virtual QString ValidateName(const TDocumentData& document, const char16_t* name) = 0;
};

class TPluginSelectionChannelBlockHelper : public IPluginSelectionChannelBlockHelper {
public:
  using Inject = TInject<ILocalization, ICheck, TPluginHostHandles>;
  TPluginSelectionChannelBlockHelper(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                                     std::shared_ptr<TPluginHostHandles> handles);
  ~TPluginSelectionChannelBlockHelper() override;

  TSelectionItem* GetSelectionItem(const void* channel, TDocumentData** document = nullptr) override;
  bool CheckSizeAndFreeMemory(int32_t width, int32_t height, TZTKColorMode colorMode) override;
  QString ValidateName(const TDocumentData& document, const char16_t* name) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<TPluginHostHandles> FHandles;
};
