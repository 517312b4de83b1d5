#pragma once
// What the layer block and the blocks that take layer handles share: turning a handle back
// into its layer, the blend-mode numbers and property bits of the plug-in interface, and the
// undo records made before a block changes a layer.

#include "core/Core.Container.h"
#include "engine/composite/ZTK.Composite.h"

#include <QString>

#include <cstdint>
#include <memory>

class ILocalization;
class IPluginHostSession;
class IPluginHostUndo;
class TDocumentData;
class TPixelLayer;
class TPluginHostHandles;
class TZTKBitmap;

// Bits of GetProperties and SetProperties.
enum : uint32_t {
  PluginLayerVisible = 0x001,
  PluginLayerPositionLocked = 0x002,
  PluginLayerTransparencyLocked = 0x004,
  PluginLayerLocked = 0x008,
  PluginLayerColored = 0x010,
  PluginLayerGrouped = 0x020,
  PluginLayerExpanded = 0x040,
  PluginLayerImpasto = 0x080,
  PluginLayerWarning = 0x100,
  PluginLayerShown = 0x200,
};

class IPluginLayerBlockHelper {
public:
  virtual ~IPluginLayerBlockHelper();
  // The layer behind a handle of this call while it is in its live document; null otherwise.
  // Its document goes to `document` when asked.
  virtual TPixelLayer* GetLayer(const void* layer, TDocumentData** document = nullptr) = 0;
  // The document that owns a live layer, through its collection; null when a link is missing.
  virtual TDocumentData* GetDocumentData(const TPixelLayer* layer) = 0;
  // The name when it is not empty, otherwise "Layer %d" with the next pixel layer number.
  virtual QString ValidateName(const TDocumentData& document, const char16_t* name) = 0;
  // The interface's number of the mode, -1 for the modes it does not number.
  virtual int32_t GetBlendMode(TZTKBlendMode mode) = 0;
  // The first mode with that number; Blend when none has it.
  virtual void SetBlendMode(TPixelLayer& layer, int32_t number) = 0;
  virtual uint32_t GetProperties(const TPixelLayer& layer) = 0;
  virtual void SetProperties(TPixelLayer& layer, uint32_t bits) = 0;
  // Records the layer's properties and pixels in the call's undo item before a change.
  virtual void ValidateUndo(TPixelLayer& layer) = 0;
  // The layer's colour pixels as the call's undo item recorded them; null when it holds none.
  virtual std::unique_ptr<TZTKBitmap> GetUndoPixelData(const TPixelLayer& layer) = 0;
};

class TPluginLayerBlockHelper : public IPluginLayerBlockHelper {
public:
  using Inject = TInject<ILocalization, IPluginHostUndo, IPluginHostSession, TPluginHostHandles>;
  TPluginLayerBlockHelper(std::shared_ptr<ILocalization> localization, std::shared_ptr<IPluginHostUndo> undo,
                          std::shared_ptr<IPluginHostSession> session, std::shared_ptr<TPluginHostHandles> handles);
  ~TPluginLayerBlockHelper() override;

  TPixelLayer* GetLayer(const void* layer, TDocumentData** document = nullptr) override;
  TDocumentData* GetDocumentData(const TPixelLayer* layer) override;
  QString ValidateName(const TDocumentData& document, const char16_t* name) override;
  int32_t GetBlendMode(TZTKBlendMode mode) override;
  void SetBlendMode(TPixelLayer& layer, int32_t number) override;
  uint32_t GetProperties(const TPixelLayer& layer) override;
  void SetProperties(TPixelLayer& layer, uint32_t bits) override;
  void ValidateUndo(TPixelLayer& layer) override;
  std::unique_ptr<TZTKBitmap> GetUndoPixelData(const TPixelLayer& layer) override;

  // The number of an engine mode in the plug-in interface.
  static int32_t BlendModeNumber(TZTKBlendMode mode);

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPluginHostUndo> FUndo;
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<TPluginHostHandles> FHandles;
};
