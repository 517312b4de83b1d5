/*
 * Assembles the eraser from its settings, event handler, paint settings and stroke pipeline. The
 * constructor makes the handler, and Initialize then builds the paint settings and starts the
 * strokes; the outline exists from then on, so a changed profile or size must come after it.
 */
#include "tools/Velmira.Tools.Eraser.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.Eraser.EventsItem.h"

TEraserTool::TEraserTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                         std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IQuickInfo> quickInfo,
                         std::shared_ptr<ILocalization> localization, std::shared_ptr<IColors> colors,
                         std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IPenTablet> penTablet,
                         std::shared_ptr<IPreferences> preferences)
    : TFixedBrushTool(std::move(documents), std::move(messenger), std::move(paintCore), std::move(quickInfo),
                      std::move(localization), std::move(userInteraction), std::move(penTablet),
                      std::move(preferences)),
      FColors(std::move(colors)) {
  FEventHandler = std::make_unique<TEraserToolEventHandler>(*this, FEventOverlays, *FSettings);
}

// The handler goes first because it was built on references to this tool, its overlays and its
// settings.
TEraserTool::~TEraserTool() {
  FEventHandler.reset();
  // The stroke thread calls back into this object: it ends before the tool's own members go.
  ReleaseParts();
}

void TEraserTool::Initialize() {
  // Must precede InitializeStrokes, which receives this object by reference. The outline's
  // callback likewise refers to the object itself, so it has to outlive both.
  FPaintSettings = std::make_unique<TEraserToolPaintSettings>(*FSettings, FLocalization, FColors);
  const TEraserToolPaintSettings& paintSettings = *FPaintSettings;
  InitializeStrokes(*FPaintSettings, [] { return std::make_unique<TEraserToolEventsItemHelper>(); },
                    [&paintSettings] { return paintSettings.GetCursorSettings(); });
}

// An equal value returns early and spares the outline a rebuild.
void TEraserTool::SetProfile(TEraserToolProfile value) {
  if (value == FSettings->GetProfile())
    return;
  FSettings->SetProfile(value);
  FOutline->Rebuild();
}

void TEraserTool::SetSize(uint16_t value) {
  if (value == FSettings->GetSize())
    return;
  FSettings->SetSize(value);
  FOutline->Rebuild();
}

// Goes through the setters, so the outline is rebuilt for a profile or size that really changes.
void TEraserTool::Reset() {
  SetProfile(TEraserToolProfile::Soft);
  SetSize(20);
  SetSizePressure(true);
  SetOpacity(100);
  SetOpacityPressure(true);
  SetImpasto(true);
  TPaintingToolPlainTool::Reset();
}

void RegisterEraserToolTypes() {
  TTypesRegistry::Add<ITool, TEraserTool>(QStringLiteral("TEraserTool")).AsSingleton();
}
