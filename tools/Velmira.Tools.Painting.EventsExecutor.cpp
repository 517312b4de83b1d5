/*
 * Paints a recorded stroke again on the active document. Execute checks the item's class,
 * ReplayStroke feeds the points to the engine, and GetReplayPaintSettings rebuilds the settings
 * from the item. The repainter is shared between them: it is started before the settings take its
 * callback, and stopped once the stroke has ended or raised.
 */
#include "tools/Velmira.Tools.Painting.EventsExecutor.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/gradient/Core.Gradient.Renderer.h"
#include "document/gradient/Core.Gradient.h"
#include "files/events/Core.Events.Factory.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"
#include "tools/Velmira.Tools.Painting.UserInterface.h"

#include <utility>

namespace {

QString GuidText(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

// The library's item with the recorded identity, else its active item with a warning naming
// the kind ("Paper", "Gradient", ...).
template <class TData>
TData RecordedOrActive(IPaintPresetLibrary<TData>& library, const QUuid& id, const char* kind) {
  // A missing preset does not stop the replay, but the stroke may then look different from the
  // recorded one.
  if (const auto item = library.GetItem(id))
    return item->GetData();
  TLog<TPaintingToolEventsExecutorBase>::Warning("%s %s not found, using default instead", QString::fromUtf8(kind),
                                                  GuidText(id));
  return library.GetActiveItemData(true);
}

}  // namespace

TPaintingToolEventsExecutorBase::TPaintingToolEventsExecutorBase(
    std::shared_ptr<IDocuments> documents, std::shared_ptr<TPaintCore> paintCore,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<IPaintPresets> presets,
    std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
    std::shared_ptr<IMessenger> messenger)
    : FLocalization(std::move(localization)),
      FRepainter(std::make_unique<TPaintingToolRepainter>(std::move(preferences))),
      FDocuments(std::move(documents)), FPaintCore(std::move(paintCore)), FPresets(std::move(presets)),
      FUserInteraction(std::move(userInteraction)), FMessenger(std::move(messenger)) {}

TPaintingToolEventsExecutorBase::~TPaintingToolEventsExecutorBase() = default;

bool TPaintingToolEventsExecutorBase::Execute(const std::shared_ptr<TEventsItem>& item) {
  const QString className = item ? TypeName(typeid(*item)) : QStringLiteral("nil");
  const auto* stroke = dynamic_cast<const TPaintingToolEventsItem*>(item.get());
  // Both tests are needed: the cast proves that the item is a painting stroke, the registry that
  // its exact class is known. The cast also turns a null item away before typeid would dereference
  // it.
  if (!stroke || !IsEventsItemRegistered(typeid(*item))) {
    TLog<TPaintingToolEventsExecutorBase>::Warning("Unknown events item %s", className);
    return false;
  }
  TLog<TPaintingToolEventsExecutorBase>::Info("Executing events item %s", className);
  return ReplayStroke(item, *stroke);
}

bool TPaintingToolEventsExecutorBase::ReplayStroke(const std::shared_ptr<TEventsItem>& item,
                                                   const TPaintingToolEventsItem& stroke) {
  const auto points = stroke.Points();
  // A stroke needs a start and a stop point, which also keeps front and back below valid and
  // distinct.
  if (points.size() < 2)
    return false;
  const auto document = FDocuments->GetActive();
  if (!document || !document->Data())
    return false;

  // Every early return lies above this line, so those paths have nothing to undo.
  PaintingToolBlockInterface(document, *FUserInteraction);
  auto changes = std::make_unique<TDocumentChangesScope>(document, FMessenger);
  FRepainter->Start(*document->Data());
  bool started = false;
  // The interface comes back on every path, also when the stroke raises.
  const auto restore = [&] {
    // Repainting stops first, then the changes are published, and the interface is released last,
    // when the document is in its final state.
    FRepainter->Stop();
    PaintingToolPublishStroke(changes);
    PaintingToolUnblockInterface(document, *FUserInteraction);
  };
  try {
    started = FPaintCore->StartPainting(GetReplayPaintSettings(stroke, document), points.front());
    if (started) {
      // First and last points are left out, as they go to StartPainting and StopPainting. Five
      // points send 1, 2 and 3 here; two points send none.
      for (std::size_t i = 1; i + 1 < points.size(); ++i)
        FPaintCore->PaintTo(points[i]);
      FPaintCore->StopPainting(points.back());
    }
  } catch (...) {
    restore();
    throw;
  }
  restore();
  // A stroke that raised has left through the rethrow above, so only one that ran to its stop
  // point is recorded.
  if (started)
    document->Data()->Events().Add(item);
  return started;
}

TPaintCorePaintSettings TPaintingToolEventsExecutorBase::GetReplayPaintSettings(
    const TPaintingToolEventsItem& item, const std::shared_ptr<IDocument>& document) {
  auto settings = TPaintCorePaintSettings::Default();
  settings.Options.Include(TPaintCorePaintSettingsOption::ReleaseCapturedData);
  settings.Options.Include(TPaintCorePaintSettingsOption::ReleasePaperData);
  settings.Options.Include(TPaintCorePaintSettingsOption::ReleaseImagestampData);
  settings.Document = document->Data();
  settings.ForegroundColor = item.ForegroundColor();
  settings.BackgroundColor = item.BackgroundColor();

  const auto presets = FPresets;
  // The preset functions hold their own copies of the identity and the library pointer, so they
  // stay usable after this method returns and do not depend on the item.
  settings.CapturedData = TPaintCorePreset<TPaintCoreBuffer>([presets, id = item.CapturedPreset()] {
    return RecordedOrActive(*presets->Captured(), id, "Captured");
  });
  settings.ColorSetData = TPaintCorePreset<TPaintCoreColorList>(
      [presets] { return ColorsRGB8ToRGB16(presets->ColorSet()->Swatches()); });
  // The gradient runs between the recorded colours, copied here, so both must be set in the
  // settings before this line.
  settings.GradientData = TPaintCorePreset<TPaintCoreColorList>(
      [presets, id = item.GradientPreset(), start = settings.ForegroundColor, stop = settings.BackgroundColor] {
        return CreateGradientTable(start, stop, RecordedOrActive(*presets->Gradient(), id, "Gradient"));
      });
  settings.PaperData = TPaintCorePreset<TPaintCoreBuffer>(
      [presets, id = item.PaperPreset()] { return RecordedOrActive(*presets->Paper(), id, "Paper"); });
  settings.ImagestampData = TPaintCorePreset<TPaintCoreImagestamp>([presets, id = item.ImagestampPreset()] {
    return RecordedOrActive(*presets->Imagestamp(), id, "Imagestamp");
  });

  // The tool's hook runs before the recorded values are assigned, so mirror mode, mirror centre
  // and brush settings from the item win over what it sets there. The item's hook runs last and
  // can override everything.
  SetupPaintSettings(settings);
  // Shares ownership of the document while pointing at its data, so the document stays alive as
  // long as the settings do.
  settings.CloneDocument = std::shared_ptr<TDocumentData>(document, document->Data());
  settings.MirrorMode = item.MirrorMode();
  settings.MirrorCenter = item.MirrorCenter();
  settings.BrushSettings.Assign(item.BrushSettings());
  settings.RepaintDocument = FRepainter->RepaintCallback();
  SetupItemPaintSettings(settings, item);
  return settings;
}
