#pragma once
// The preview generators as one service: each kind of preset goes to its own generator (brush
// categories, brush variants, captured brushes, papers, image stamps, gradients and custom
// shapes), and every picture drawn is logged with the preset's id.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BrushVariantPreviewGenerator.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "presets/Velmira.PresetPreviewGenerator.BrushCategory.h"

#include <memory>

class TPresetPreviewGenerator : public IPresetPreviewGenerator {
public:
  // Any part may be missing: the kinds it draws then give none.
  TPresetPreviewGenerator(std::shared_ptr<IPaperLibrary> paper, std::shared_ptr<TBrushCategoryPreviewGenerator> categories,
                          std::shared_ptr<IBrushVariantPreviewGenerator> variants,
                          std::shared_ptr<IPreferences> preferences);

  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushCategory>& category,
                                  const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IBrushVariant>& variant,
                                  const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<ICapturedItem>& item, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IPaperItem>& item, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IImagestampItem>& item,
                                  const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<IGradientItem>& item, const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPreview(const std::shared_ptr<ICustomShapeItem>& item,
                                  const TPreviewSettings& settings) override;
  TPresetPreviewBitmap GetPreview(const QUuid& paperID, const TPreviewSettings& settings) override;

private:
  const std::shared_ptr<IPaperLibrary> FPaper;
  const std::shared_ptr<TBrushCategoryPreviewGenerator> FBrushCategory;
  const std::shared_ptr<IBrushVariantPreviewGenerator> FBrushVariant;
  const std::shared_ptr<IPreferences> FPreferences;
};

// Registers TPresetPreviewGenerator as the one IPresetPreviewGenerator.
void RegisterPresetPreviewGeneratorTypes();
