/*
 * Stores the services at construction and builds the brush tool's parts in Initialize, wiring them
 * together by reference. The later parts work on the same settings, points and brush variant
 * objects as the earlier ones, so the order of creation must follow those references.
 */
#include "tools/Velmira.Tools.Brush.Base.h"

#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Brush.EventsItemHelper.h"

#include <utility>

TBrushToolBase::TBrushToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                               std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IPreferences> preferences,
                               std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<ILocalization> localization,
                               std::shared_ptr<IColors> colors, std::shared_ptr<IPaintPresets> presets,
                               std::shared_ptr<IPenTablet> penTablet, std::shared_ptr<IBrushHistory> brushHistory)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)), FPaintCore(std::move(paintCore)),
      FQuickInfo(std::move(quickInfo)), FLocalization(std::move(localization)), FColors(std::move(colors)),
      FPresets(std::move(presets)), FPenTablet(std::move(penTablet)), FBrushHistory(std::move(brushHistory)) {}

TBrushToolBase::~TBrushToolBase() = default;

// Only the points processor goes here; the parts it refers to stay until destruction. A second
// call finds a null pointer and does nothing.
void TBrushToolBase::ReleaseParts() { FPointsProcessor.reset(); }

void TBrushToolBase::Initialize() {
  FSettings = std::make_unique<TBrushToolSettings>(FDocuments);
  FPoints = std::make_unique<TBrushToolPoints>();
  FRepainter = std::make_unique<TPaintingToolRepainter>(FPreferences);
  FCloneSource = std::make_unique<TBrushToolCloneSource>(FDocuments);
  FBrushVariant = std::make_unique<TBrushToolBrushVariant>(*FCloneSource, FColors, FPresets, FLocalization);
  // The lambda below captures this reference to the variant itself, not the FBrushVariant member
  // or the tool.
  const TBrushToolBrushVariant& variant = *FBrushVariant;
  // Dereferences the points, variant and repainter, so all three must have been created above.
  FPointsProcessor = std::make_unique<TBrushToolPointsProcessor>(
      *FPoints, *FPaintCore, *FBrushVariant, *FRepainter, FPreferences,
      [&variant] { return std::make_unique<TBrushToolEventsItemHelper>(variant); });
  FOutline = std::make_unique<TBrushToolOutline>(FDocuments, *FPaintCore, *FBrushVariant);
  FToolPreferences = std::make_unique<TBrushToolPreferences>(FPreferences);
  // Gets the preferences part before Load has run, but by reference, so it shares the object that
  // Load fills.
  FMirror = std::make_unique<TBrushToolMirror>(FDocuments, *FSettings, *FToolPreferences);
  FCrosshair = std::make_unique<TBrushToolCrosshair>(FDocuments, *FPaintCore, *FBrushVariant, FPreferences, *FSettings);
  FContinous = std::make_unique<TBrushToolContinous>(FPenTablet, *FPaintCore, *FBrushVariant, *FPoints);
  FToolPreferences->Load();
  // The outline is given no reference to the preferences part, so its style is handed over here,
  // and only after Load.
  FOutline->SetStyle(FToolPreferences->OutlineStyle());
}
