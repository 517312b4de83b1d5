/*
 * Keeps the palette frames in a map by id beside a list that holds their order, and on attachment
 * splits them between dock panels and property bars. Initialize fills the registry; Attach must
 * come before layouts are loaded, saved or validated, which raise without both areas. From then
 * on, the collection that holds an id decides how it is shown and hidden. Frames leave the
 * registry through Unregister, and whoever receives the frame decides whether it dies at once or
 * waits in the release timer.
 */
#include "ui/docking/Velmira.Palettes.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.Logging.h"
#include "core/Core.TypesRegistry.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/docking/OVT.FMX.DockArea.h"
#include "ui/docking/Velmira.Palettes.BarAreaSaver.h"
#include "ui/docking/Velmira.Palettes.Desktop.h"
#include "ui/docking/Velmira.Palettes.DockAreaLoader.h"
#include "ui/docking/Velmira.Palettes.DockAreaSaver.h"
#include "ui/docking/Velmira.Palettes.Guard.h"
#include "ui/docking/Velmira.Palettes.ReleaseTimer.h"
#include "ui/docking/kit/FireDockingControlPanel.h"

namespace {

using TPalettesLog = TLog<TPalettes>;

// A null frame, or one that does not implement IPalette, gives null, so lookups of unknown ids can
// be passed straight in.
IPalette* PaletteOf(TOVTDockFrame* frame) { return dynamic_cast<IPalette*>(frame); }

bool IsCustom(TOVTDockFrame* frame) {
  const IPalette* palette = PaletteOf(frame);
  return palette != nullptr && palette->GetKind() == TPaletteKind::Custom;
}

} // namespace

TPalettes::TPalettes(std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<IDefaultPalettesFactory> defaultPalettesFactory,
                     std::shared_ptr<ICustomPalettesFactory> customPalettesFactory,
                     std::shared_ptr<IPalettesGuard> palettesGuard,
                     std::shared_ptr<IQuickAccessPaletteFactory> quickAccessPaletteFactory)
    : FReleaseTimer(std::make_unique<TPalettesReleaseTimer>()), FMessenger(std::move(messenger)),
      FDefaultPalettesFactory(std::move(defaultPalettesFactory)),
      FCustomPalettesFactory(std::move(customPalettesFactory)), FPalettesGuard(std::move(palettesGuard)),
      FQuickAccessPaletteFactory(std::move(quickAccessPaletteFactory)) {}

TPalettes::~TPalettes() {
  FReleaseTimer.reset();
  // Runs over a copy because Unregister takes the id out of FOrder. The returned frame is dropped,
  // which frees it on the spot.
  for (const QString& id : QStringList(FOrder))
    Unregister(id);
}

// ==== Registration

void TPalettes::Register(std::unique_ptr<TOVTDockFrame> frame) {
  if (PaletteOf(frame.get()) == nullptr)
    throw EInvalidOperation(
        QStringLiteral("FrameClass %1 must implement IPalette").arg(QString::fromLatin1(frame->metaObject()->className())));
  const QString id = frame->Ident();
  if (FFrames.count(id) != 0)
    throw EInvalidOperation(QStringLiteral("Frame with id %1 is already registered").arg(id));
  // Ownership passes to the registry here, after both checks: a frame refused above is still held
  // by the parameter and dies with it. The map's pointer does not delete, so Unregister has to
  // wrap it again.
  FFrames[id] = frame.release();
  FOrder.append(id);
}

// Clears the id from the map, the order and both area collections, even when the frame's pointer
// has already cleared itself; the result is then null, as for an unknown id.
std::unique_ptr<TOVTDockFrame> TPalettes::Unregister(const QString& id) {
  const auto found = FFrames.find(id);
  std::unique_ptr<TOVTDockFrame> frame(found != FFrames.end() ? found->second.data() : nullptr);
  if (found != FFrames.end())
    FFrames.erase(found);
  FOrder.removeAll(id);
  FPropertyBarFrames.remove(id);
  // The content is taken out only if it is still this frame, so a panel that meanwhile shows
  // something else keeps it.
  if (TFireDockControlPanel* panel = FDockPanels.take(id); panel != nullptr && panel->GetContent() == frame.get())
    panel->SetContent(nullptr);
  // A Qt parent deletes its children, so without this the frame could be freed twice: by its
  // former parent and by the new owner.
  if (frame != nullptr)
    frame->setParent(nullptr);
  return frame;
}

TOVTDockFrame* TPalettes::Frame(const QString& id) const {
  const auto found = FFrames.find(id);
  return found != FFrames.end() ? found->second.data() : nullptr;
}

void TPalettes::Initialize() {
  for (std::unique_ptr<TOVTDockFrame>& frame : FDefaultPalettesFactory->CreateAll())
    Register(std::move(frame));
  for (std::unique_ptr<TOVTDockFrame>& frame : FCustomPalettesFactory->CreateAll()) {
    // Two palette files of one UID give two frames of one Ident: the first one is kept.
    if (frame != nullptr && FFrames.count(frame->Ident()) != 0) {
      TPalettesLog::Warning("Custom palette %s is skipped: its id is already registered", frame->Ident());
      continue;
    }
    Register(std::move(frame));
  }
  if (FQuickAccessPaletteFactory != nullptr)
    FQuickAccessFrame = FQuickAccessPaletteFactory->CreateIt();
}

void TPalettes::CheckAreas() const {
  if (FDockArea == nullptr || FPropertyBarArea == nullptr)
    throw EInvalidOperation(QStringLiteral("Areas are not attached"));
}

void TPalettes::Attach(TOVTPropertyBarArea* barArea, TOVTDockArea* dockArea) {
  // Both fields are set before the check because CheckAreas tests the fields; a null area raises
  // before a frame is handed out.
  FDockArea = dockArea;
  FPropertyBarArea = barArea;
  CheckAreas();
  {
    TFireDockUpdateScope dockUpdate(*dockArea);
    for (const QString& id : FOrder) {
      TOVTDockFrame* frame = Frame(id);
      // An id lands in one collection or the other, never both. A property bar gets no panel yet;
      // SetVisible adds one if the bar area still has none.
      if (frame->Style() == TOVTDockFrameStyle::PropertyBar)
        FPropertyBarFrames.insert(id, frame);
      else
        FDockPanels.insert(id, dockArea->AddDockPanel(frame));
    }
    barArea->SetQuickAccess(FQuickAccessFrame.get());
  }
  // The guard starts after the frames are in their areas. Another implementation of the guard
  // interface is left alone here and in Release.
  if (auto* guard = dynamic_cast<TPalettesGuard*>(FPalettesGuard.get()))
    guard->Enable(dockArea, barArea);
}

// ==== Layouts

bool TPalettes::IsValidLayout(const TSessionValues& values) {
  CheckAreas();
  if (values.empty())
    return false;
  QString error;
  // No desktop is passed, so stored positions are judged without being moved onto a screen.
  const std::optional<TPaletteBarValues> bar = PaletteLayoutValues::ReadBar(values, nullptr, error);
  if (!bar || !PaletteLayoutValues::ReadDock(values, nullptr, error))
    return false;
  for (const TPaletteBarDock& dock : bar->Docks) {
    for (const TPaletteBarPanel& panel : dock.Panels) {
      // Bar panels must name a registered property bar. Dock panels are checked for their
      // structure alone, since ReadDock does not know the registry.
      if (!FPropertyBarFrames.contains(panel.ID))
        return false;
    }
  }
  return true;
}

bool TPalettes::LoadFrom(const TSessionValues& values) {
  CheckAreas();
  if (values.empty())
    return false;
  const TPalettesScreenDesktop desktop;
  TPalettesBarAreaLoader barLoader(*FPropertyBarArea, FPropertyBarFrames, &desktop);
  // Both parts are read and checked before either area changes, so that a damaged set keeps
  // the arrangement whole.
  TPalettesBarAreaSaver::Capture(*FPropertyBarArea);
  const std::optional<TPaletteBarValues> bar = barLoader.Check(values);
  if (!bar)
    return false;
  QString error;
  const std::optional<TPaletteDockValues> dock = PaletteLayoutValues::ReadDock(values, &desktop, error);
  if (!dock) {
    TLog<TPalettesDockAreaLoader>::Warning(error);
    TLog<TPalettesDockAreaLoader>::Error("Failed to load dock area from values");
    return false;
  }
  bool loaded = false;
  {
    // The scope closes before the message below is sent, so receivers run after the update of the
    // dock area has ended.
    TFireDockUpdateScope dockUpdate(*FDockArea);
    barLoader.Apply(*bar);
    loaded = TPalettesDockAreaLoader(*FDockArea, &desktop).Apply(*dock);
  }
  if (loaded)
    FMessenger->SendMessage(this, std::make_unique<TPaletteLayoutLoadedMessage>());
  return loaded;
}

bool TPalettes::SaveTo(TSessionValues& values) {
  CheckAreas();
  // The bars are saved first, and if that fails the dock area is not asked.
  return TPalettesBarAreaSaver(*FPropertyBarArea).SaveTo(values) && TPalettesDockAreaSaver(*FDockArea).SaveTo(values);
}

// ==== Queries

std::vector<IPalette*> TPalettes::GetAll() const {
  std::vector<IPalette*> palettes;
  // One entry per registered id, in registration order; an id whose frame pointer has cleared
  // itself gives a null entry, which keeps the size equal to GetCount.
  for (const QString& id : FOrder)
    palettes.push_back(PaletteOf(Frame(id)));
  return palettes;
}

IPalette* TPalettes::Get(const QString& id) const { return PaletteOf(Frame(id)); }

TFireDockControlPanel* TPalettes::DockPanel(const QString& id) const { return FDockPanels.value(id).data(); }

bool TPalettes::GetVisible(const QString& id) const {
  TOVTDockFrame* frame = Frame(id);
  if (frame == nullptr)
    return false;
  if (TFireDockControlPanel* panel = DockPanel(id))
    return panel->IsValid() && !panel->IsClosed() && panel->IsActive();
  // An open dock panel that is not active counts as hidden above, while for a property bar it is
  // enough to be valid and not closed.
  if (FPropertyBarFrames.contains(id) && FPropertyBarArea != nullptr) {
    const TOVTPropertyBarPanel* panel = FPropertyBarArea->GetPanel(frame);
    return panel != nullptr && panel->IsValid() && !panel->IsClosed();
  }
  return false;
}

void TPalettes::SetVisible(const QString& id, bool value) {
  TOVTDockFrame* frame = Frame(id);
  if (frame == nullptr)
    return;
  if (TFireDockControlPanel* panel = DockPanel(id)) {
    if (!panel->IsValid())
      return;
    if (!value)
      return panel->ClosePanel();
    // A panel that never had a place opens in a floating window of its own.
    return panel->ShowPanel();
  }
  if (!FPropertyBarFrames.contains(id) || FPropertyBarArea == nullptr)
    return;
  TOVTPropertyBarPanel* panel = FPropertyBarArea->GetPanel(frame);
  // The panel is made on first use, in the top zone, even when the call is to hide the bar; it is
  // then closed below.
  if (panel == nullptr)
    panel = FPropertyBarArea->AddPanel(frame, true, TOVTPropertyBarZone::Top);
  if (panel == nullptr || !panel->IsValid())
    return;
  if (value)
    FPropertyBarArea->ShowPanel(panel);
  else
    FPropertyBarArea->ClosePanel(panel);
}

// ==== Custom palettes

bool TPalettes::Add(std::unique_ptr<TOVTDockFrame> frame) {
  if (frame == nullptr || frame->Style() != TOVTDockFrameStyle::Palette)
    return false;
  // Read before the move, which leaves frame empty; the registered frame is fetched again by this
  // id.
  const QString id = frame->Ident();
  Register(std::move(frame));
  CheckAreas();
  {
    TFireDockUpdateScope update(*FDockArea);
    FDockPanels.insert(id, FDockArea->AddDockPanel(Frame(id)));
    SetVisible(id, true);
  }
  FMessenger->SendMessage(this, std::make_unique<TPaletteCountChangedMessage>());
  return true;
}

// Takes out custom palettes that have a dock panel; an unknown id, a built-in palette or a
// property bar gives false and changes nothing.
bool TPalettes::Remove(const QString& id) {
  TOVTDockFrame* frame = Frame(id);
  TFireDockControlPanel* panel = DockPanel(id);
  if (frame == nullptr || panel == nullptr || !IsCustom(frame))
    return false;
  CheckAreas();
  // The file goes first: a palette whose file stays would come back at the next start.
  if (auto* custom = dynamic_cast<ICustomPalette*>(frame)) {
    try {
      custom->Delete();
    } catch (const std::exception& e) {
      TPalettesLog::Error(e, QStringLiteral("Custom palette %1 is not removed").arg(id));
      // Nothing has been touched yet, so the palette stays registered and in its place when its
      // file cannot be deleted.
      return false;
    }
  }
  {
    TFireDockUpdateScope update(*FDockArea);
    FDockArea->RemoveDockPanel(panel);
    // Must come before the panel is deleted: it unsets the panel's content and unparents the
    // frame, which then outlives the panel and can wait in the timer.
    std::unique_ptr<TOVTDockFrame> removed = Unregister(id);
    // No panel is left to show a frame that the release timer frees later.
    delete panel;
    FReleaseTimer->ReleaseFrame(std::move(removed));
  }
  FMessenger->SendMessage(this, std::make_unique<TPaletteCountChangedMessage>());
  return true;
}

bool TPalettes::Update(const QString& id) {
  TOVTDockFrame* frame = Frame(id);
  TFireDockControlPanel* panel = DockPanel(id);
  if (frame == nullptr || panel == nullptr || !IsCustom(frame))
    return false;
  CheckAreas();
  // The title is the one thing refreshed; the panel keeps its place and content.
  panel->SetTitle(frame->Text());
  return true;
}

// ==== Release

void TPalettes::Release() {
  FReleaseTimer->ForceRelease();
  if (auto* guard = dynamic_cast<TPalettesGuard*>(FPalettesGuard.get()))
    guard->Disable();
  // A registry that was never attached has no bar area to clear.
  if (FPropertyBarArea != nullptr) {
    // The bar area lets go of the quick-access frame before the reset at the end frees it.
    FPropertyBarArea->SetQuickAccess(nullptr);
    FPropertyBarArea->DeletePanel();
  }
  // As in the destructor, a copy is walked and the frames die at once, without passing through the
  // release timer, which was emptied above.
  for (const QString& id : QStringList(FOrder))
    Unregister(id);
  FDockPanels.clear();
  FPropertyBarFrames.clear();
  FQuickAccessFrame.reset();
}

void RegisterPaletteRegistryTypes() { TTypesRegistry::Add<IPalettes, TPalettes>().AsSingleton(); }
