/*
 * Assembles the stamp from its settings, source, crosshair and event handler and ties their
 * lifetimes to the stroke thread. The constructor builds the parts that only need services;
 * Initialize must follow to create the paint settings, the strokes and the outline. Setters write
 * to the shared settings object, which the paint settings read.
 */
#include "tools/Velmira.Tools.Stamp.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.Stamp.EventsItem.h"

TStampTool::TStampTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                       std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IQuickInfo> quickInfo,
                       std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
                       std::shared_ptr<IPenTablet> penTablet, std::shared_ptr<IPreferences> preferences)
    : TFixedBrushTool(std::move(documents), std::move(messenger), std::move(paintCore), std::move(quickInfo),
                      std::move(localization), std::move(userInteraction), std::move(penTablet),
                      std::move(preferences)),
      FSource(std::make_unique<TStampToolSource>(FDocuments)),
      FCrosshair(std::make_unique<TStampToolCrosshair>(FDocuments, *FPaintCore, *FSettings)) {
  // Built last, because it is handed the settings, the source and the crosshair by dereferencing
  // them.
  FEventHandler =
      std::make_unique<TStampToolEventHandler>(*this, FEventOverlays, TStampToolParts{*FSettings, *FSource, *FCrosshair});
}

TStampTool::~TStampTool() {
  // The handler goes before the crosshair it was given.
  FEventHandler.reset();
  FCrosshair.reset();
  // The stroke thread calls back into this object: it ends before the tool's own members go.
  ReleaseParts();
}

TToolOptions TStampTool::GetOptions() const {
  TToolOptions options = TPaintingToolPlainTool::GetOptions();
  options.Exclude(TToolOption::SupportsDropColor);
  return options;
}

void TStampTool::Initialize() {
  FPaintSettings = std::make_unique<TStampToolPaintSettings>(*FSettings, *FSource, FLocalization);
  // The cursor callback captures this object and not the tool, so FPaintSettings must not be
  // replaced while the strokes can still call it.
  const TStampToolPaintSettings& paintSettings = *FPaintSettings;
  InitializeStrokes(*FPaintSettings, [] { return std::make_unique<TStampToolEventsItemHelper>(); },
                    [&paintSettings] { return paintSettings.GetCursorSettings(); });
}

void TStampTool::SetProfile(TStampToolProfile value) {
  if (value == FSettings->GetProfile())
    return;
  FSettings->SetProfile(value);
  // The outline comes from Initialize, so a changed value needs that call first; an unchanged one
  // returns above.
  FOutline->Rebuild();
}

void TStampTool::SetSize(uint16_t value) {
  if (value == FSettings->GetSize())
    return;
  FSettings->SetSize(value);
  FOutline->Rebuild();
}

void TStampTool::Reset() {
  // Going through the setters lets a changed profile or size rebuild the outline.
  SetProfile(TStampToolProfile::Soft);
  SetSize(20);
  SetSizePressure(true);
  SetOpacity(100);
  SetOpacityPressure(true);
  SetJitter(0);
  SetMode(TPaintCoreCloneMode::SourceAreaOnly);
  TPaintingToolPlainTool::Reset();
}

void RegisterStampToolTypes() { TTypesRegistry::Add<ITool, TStampTool>(QStringLiteral("TStampTool")).AsSingleton(); }
