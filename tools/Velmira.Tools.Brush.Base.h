/*
 * Keeps the brush tool's shared services beside the parts it owns alone, and hands both out by
 * reference. The constructor fills the services, but the part pointers are null until Initialize,
 * so the part accessors may be used only after it. ReleaseParts makes the points processor null
 * again, while the other parts last until the tool is destroyed.
 */
#pragma once
// The brush tool's services and parts. Initialize creates the parts in the order in which they
// depend on each other; they go in reverse, so the stroke thread has ended before the point
// list, repainter and brush variant it uses are freed.

#include "core/contracts/Velmira.Interfaces.BrushHistory.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.Brush.BrushVariant.h"
#include "tools/Velmira.Tools.Brush.CloneSource.h"
#include "tools/Velmira.Tools.Brush.Continous.h"
#include "tools/Velmira.Tools.Brush.Crosshair.h"
#include "tools/Velmira.Tools.Brush.Mirror.h"
#include "tools/Velmira.Tools.Brush.Outline.h"
#include "tools/Velmira.Tools.Brush.Points.Processor.h"
#include "tools/Velmira.Tools.Brush.Points.h"
#include "tools/Velmira.Tools.Brush.Preferences.h"
#include "tools/Velmira.Tools.Brush.Settings.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"

#include <memory>

// A forward declaration is enough, since the header only holds the paint core by shared_ptr and
// returns a reference to it.
class TPaintCore;

class TBrushToolBase : public TBaseTool {
public:
  TBrushToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                 std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IPreferences> preferences,
                 std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<ILocalization> localization,
                 std::shared_ptr<IColors> colors, std::shared_ptr<IPaintPresets> presets,
                 std::shared_ptr<IPenTablet> penTablet, std::shared_ptr<IBrushHistory> brushHistory);
  ~TBrushToolBase() override;
  // Parts refer to one another by address, so parts shared or copied over to a second tool would
  // still point into the first.
  TBrushToolBase(const TBrushToolBase&) = delete;
  TBrushToolBase& operator=(const TBrushToolBase&) = delete;

  // Creates the parts (this starts the stroke thread) and loads the preferences.
  void Initialize() override;

  // The accessors are const yet return mutable references, since constness does not reach through
  // a smart pointer. They dereference without a null check, so a service must be non-null before
  // its accessor is used.
  IDocuments& Documents() const { return *FDocuments; }
  IMessenger& Messenger() const { return *FMessenger; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  ILocalization& Localization() const { return *FLocalization; }
  IPaintPresets& Presets() const { return *FPresets; }
  IPenTablet& PenTablet() const { return *FPenTablet; }
  IBrushHistory& BrushHistory() const { return *FBrushHistory; }
  TPaintCore& PaintCore() const { return *FPaintCore; }
  // From here on the accessors reach parts owned by the tool; a reference taken from them must not
  // be kept beyond it.
  TBrushToolSettings& Settings() const { return *FSettings; }
  TBrushToolPoints& Points() const { return *FPoints; }
  // Not to be called after ReleaseParts, which leaves this pointer null.
  TBrushToolPointsProcessor& PointsProcessor() const { return *FPointsProcessor; }
  TBrushToolCloneSource& CloneSource() const { return *FCloneSource; }
  TBrushToolBrushVariant& BrushVariant() const { return *FBrushVariant; }
  TBrushToolPreferences& ToolPreferences() const { return *FToolPreferences; }
  TBrushToolOutline& Outline() const { return *FOutline; }
  TBrushToolMirror& Mirror() const { return *FMirror; }
  TBrushToolCrosshair& Crosshair() const { return *FCrosshair; }
  TBrushToolContinous& Continous() const { return *FContinous; }

  void DisableMarchingAnts(int32_t documentID) { SetMarchingAntsEnabled(documentID, false); }
  void EnableMarchingAnts(int32_t documentID) { SetMarchingAntsEnabled(documentID, true); }

protected:
  // Ends the stroke thread; the tool calls it before its own parts go.
  void ReleaseParts();

  // The services are declared above the parts and so are released after them. This matters for the
  // paint core, which several parts receive only as a plain reference.
  std::shared_ptr<TPaintCore> FPaintCore;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IPaintPresets> FPresets;
  std::shared_ptr<IPenTablet> FPenTablet;
  std::shared_ptr<IBrushHistory> FBrushHistory;

  // The order of these members is the order of their lifetimes: a new part belongs below each part
  // it takes by reference, as FMirror stands below FSettings and FToolPreferences.
  std::unique_ptr<TBrushToolSettings> FSettings;
  std::unique_ptr<TBrushToolPoints> FPoints;
  std::unique_ptr<TPaintingToolRepainter> FRepainter;
  // Must stay above FBrushVariant, which keeps a reference to it.
  std::unique_ptr<TBrushToolCloneSource> FCloneSource;
  std::unique_ptr<TBrushToolBrushVariant> FBrushVariant;
  // Stands below FPoints, FRepainter and FBrushVariant, so it is destroyed before them even if
  // ReleaseParts was not called.
  std::unique_ptr<TBrushToolPointsProcessor> FPointsProcessor;
  std::unique_ptr<TBrushToolOutline> FOutline;
  std::unique_ptr<TBrushToolPreferences> FToolPreferences;
  std::unique_ptr<TBrushToolMirror> FMirror;
  std::unique_ptr<TBrushToolCrosshair> FCrosshair;
  std::unique_ptr<TBrushToolContinous> FContinous;
};
