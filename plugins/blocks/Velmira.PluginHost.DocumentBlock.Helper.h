#pragma once
// What the document block and the blocks that take document handles share: turning a handle
// back into its document, finding a document's window, naming and sizing new documents.

#include "core/Core.Container.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class ICheck;
class IDocument;
class IDocuments;
class ILocalization;
class TDocumentData;
class TPluginHostHandles;
struct TDocumentColorPickerColor;

// What CreateNew makes of a colour format number.
struct TPluginDocumentCreateInfo {
  TZTKColorMode ColorMode = TZTKColorMode::None;
  bool AddLayer = false;
  bool Transparent = false;
};

// The translated format with its "%d" replaced by the number.
QString TranslateNumbered(const ILocalization* localization, const QString& format, int32_t number);

// Writes the colour as the bytes blue, green, red, alpha; 16-bit channels (0 .. 32768) become
// round(v * 255 / 32768).
void WritePluginColor(const TDocumentColorPickerColor& color, uint8_t* bytes);

class IPluginDocumentBlockHelper {
public:
  virtual ~IPluginDocumentBlockHelper();
  // The live document behind a handle of this call; null for anything else.
  virtual TDocumentData* GetDocumentData(const void* document) = 0;
  // The open window that shows the document; null when it has none.
  virtual std::shared_ptr<IDocument> GetDocument(const TDocumentData* documentData) = 0;
  // The name when it is not empty, otherwise "Untitled %d" with the next untitled number.
  // Raises for a text longer than the host accepts.
  virtual QString ValidateFileName(const char16_t* fileName) = 0;
  // Both sides in 1 .. 25000 and the pixels' bytes in physical memory.
  virtual bool CheckSizeAndFreeMemory(int32_t width, int32_t height, TZTKColorMode colorMode) = 0;
  // False for a number above 5.
  virtual bool GetCreateInfo(uint32_t colorFormat, TPluginDocumentCreateInfo& info) = 0;
};

class TPluginDocumentBlockHelper : public IPluginDocumentBlockHelper {
public:
  using Inject = TInject<IDocuments, ILocalization, ICheck, TPluginHostHandles>;
  TPluginDocumentBlockHelper(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<ICheck> check, std::shared_ptr<TPluginHostHandles> handles);
  ~TPluginDocumentBlockHelper() override;

  TDocumentData* GetDocumentData(const void* document) override;
  std::shared_ptr<IDocument> GetDocument(const TDocumentData* documentData) override;
  QString ValidateFileName(const char16_t* fileName) override;
  bool CheckSizeAndFreeMemory(int32_t width, int32_t height, TZTKColorMode colorMode) override;
  bool GetCreateInfo(uint32_t colorFormat, TPluginDocumentCreateInfo& info) override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<TPluginHostHandles> FHandles;
};
