/*
 * Shows one library's presets in a list view and keeps the chosen identifier in FSelectedPreset.
 * The view pulls its count, identifiers, names and pictures through callbacks set in the
 * constructor, which must be in place before the first build. A user's choice runs through
 * PresetViewChange, which stores it and sends a message. Library messages travel the other way:
 * the listener turns each into a reaction posted to FReactions, and the reaction then selects,
 * updates or rebuilds. The destructor closes the reactions before it unsubscribes.
 */
#include "ui/presetmanager/PresetManagerFormUnit.PresetSelectorFrame.h"

#include "core/Core.Container.h"
#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Presets.h"
#include "ui/presetmanager/PresetManagerFormUnit.SelectorReactions.h"

#include <QResizeEvent>

namespace {

// Asks HasService before resolving, so a service that is not registered becomes null and the frame
// does without it.
template <class T>
std::shared_ptr<T> OptionalSelectorService(TContainer& container) {
  return container.HasService<T>() ? container.Resolve<T>() : nullptr;
}

// Null both without presets and for Brushes; the rest of the frame checks FLibrary for null and
// then shows an empty list.
std::shared_ptr<IPresetItemsLibrary> LibraryOfKind(IPresets* presets, TPresetSelectorPreset preset) {
  if (presets == nullptr)
    return nullptr;
  switch (preset) {
  case TPresetSelectorPreset::Paper:
    return presets->Paper();
  case TPresetSelectorPreset::Imagestamp:
    return presets->Imagestamp();
  case TPresetSelectorPreset::Captured:
    return presets->Captured();
  case TPresetSelectorPreset::Gradient:
    return presets->Gradient();
  case TPresetSelectorPreset::CustomShape:
    return presets->CustomShape();
  case TPresetSelectorPreset::Brushes:
    break;
  }
  return nullptr;
}

// Each kind has its own pair of message classes, one for changed items and one for a changed
// active entry; a single listener serves both.
template <class TItemMessage, class TActiveMessage>
void SubscribeKind(TMessageSubscriptions& list, IMessenger& messenger, const TMessageListener& listener) {
  SubscribeMessages(list, messenger, listener, {MessageClassOf<TItemMessage>(), MessageClassOf<TActiveMessage>()});
}

} // namespace

TSelectorFrameServices TSelectorFrameServices::FromContainer(TContainer& container) {
  TSelectorFrameServices services;
  services.Messenger = OptionalSelectorService<IMessenger>(container);
  services.Presets = OptionalSelectorService<IPresets>(container);
  // With IPresets present its brush library is used even if IBrushLibrary is registered
  // separately; that registration counts only when IPresets is missing.
  services.BrushLibrary = services.Presets ? services.Presets->Brushes() : OptionalSelectorService<IBrushLibrary>(container);
  services.PresetPreview = OptionalSelectorService<IPresetPreview>(container);
  services.Localization = OptionalSelectorService<ILocalization>(container);
  return services;
}

TPresetSelectorFrame::TPresetSelectorFrame(QWidget* parent, TPresetSelectorPreset preset, bool messaging,
                                           const TSelectorFrameServices& services)
    : QWidget(parent), FPreset(preset), FPresetView(new TOVTPresetView(this)), FServices(services),
      FLibrary(LibraryOfKind(services.Presets.get(), preset)), FReactions(TSelectorReactions::Create()) {
  setObjectName(QStringLiteral("TPresetSelectorFrame"));
  resize(320, 240);
  FPresetView->setObjectName(QStringLiteral("PresetView"));
  // The library's active entry is only the starting proposal; it is replaced below by what the
  // view really selected.
  FSelectedPreset = FLibrary ? FLibrary->GetActiveItem() : QUuid();

  FPresetView->OnGetItemsCount = [this] { return FLibrary ? int(FLibrary->Count()) : 0; };
  FPresetView->OnCreateItem = [this](int index, TGUID& id) {
    // The view may ask for a position the library no longer has, since the two can differ until a
    // rebuild; such an item gets the empty identifier and a log entry.
    if (FLibrary && index >= 0 && index < FLibrary->Count()) {
      id = FLibrary->GetItemID(index);
      return;
    }
    TLog<TPresetSelectorFrame>::Error("Invalid create preset index %d", index);
    id = QUuid();
  };
  FPresetView->OnUpdateItem = [this](TOVTPresetViewItem& item) {
    const QString name = PresetName(item.ID());
    // An empty name covers a missing library, an unknown identifier and a failed read alike; the
    // item then keeps the text it had.
    if (name.isEmpty()) {
      TLog<TPresetSelectorFrame>::Error("Invalid update preset %s", PresetIDToString(item.ID()));
      return;
    }
    item.Text = name;
  };
  FPresetView->OnGetItemPreview = [this](TOVTPresetViewItem& item, TOVTPresetViewItemPreviewSource, QSize& size) {
    return Preview(item.ID(), size);
  };
  FPresetView->SetStyle(TOVTPresetViewStyle::List);
  FPresetView->BuildItems();
  FPresetView->SelectItem(FSelectedPreset);
  FPresetView->ScrollToSelectedItem();
  // An active item the list does not hold is no selection; starting is no choice to announce.
  FSelectedPreset = FPresetView->GetSelectedID();
  // Connected only after the initial selection, so that building the list sends no message.
  FPresetView->OnChange = [this](void*) { PresetViewChange(); };
  if (messaging)
    Subscribe();
}

TPresetSelectorFrame::~TPresetSelectorFrame() {
  // Posted reactions use the frame through a plain pointer, so they are closed first, while the
  // view and the other members still exist.
  FReactions->Close();
  if (FServices.Messenger)
    UnsubscribeMessages(FMessageSubscriptions, *FServices.Messenger);
}

void TPresetSelectorFrame::Subscribe() {
  // Without a library there is nothing to follow, which also covers Brushes.
  if (!FLibrary || !FServices.Messenger)
    return;
  // The listener holds the reactions only, never the frame: a worker may still deliver while
  // the frame goes.
  const TMessageListener listener = [this, reactions = FReactions](const void*, const TMessageBase& message) {
        // The casts go to the message bases common to all kinds, so the listener need not know
        // which library sent the message. The identifier is copied into the reaction because the
        // message itself is only borrowed for the call.
        if (const auto* active = dynamic_cast<const TPresetLibraryActiveChangedMessage*>(&message)) {
          reactions->Post([this, id = active->Value()] { FPresetView->SelectItem(id); });
          return;
        }
        const auto* item = dynamic_cast<const TPresetItemChangedMessage*>(&message);
        if (item == nullptr)
          return;
        switch (item->ValueB()) {
        case TPresetItemChangedContent::Name:
          // A new name leaves count and order alone, so one item's properties are refreshed
          // instead of the whole list being rebuilt.
          reactions->Post([this, id = item->ValueA()] {
            FPresetView->UpdateItem(id, TOVTPresetViewUpdateOptions{TOVTPresetViewUpdateOption::Properties});
          });
          break;
        case TPresetItemChangedContent::Delete:
          // A deletion is posted as a barrier, unlike the rebuilds for added or rearranged
          // entries, which go through PostRebuild under the key 0.
          reactions->Post([this] { RebuildPresets(); }, TSelectorReactions::TOrder::Barrier);
          break;
        case TPresetItemChangedContent::Add:
        case TPresetItemChangedContent::Arrange:
          reactions->PostRebuild(0, [this] { RebuildPresets(); });
          break;
        case TPresetItemChangedContent::Data:
          break;
        }
  };
  IMessenger& messenger = *FServices.Messenger;
  // The kind decides which message classes are subscribed, so a paper list hears nothing of
  // gradients. Brushes never gets this far, having no library.
  switch (FPreset) {
  case TPresetSelectorPreset::Paper:
    SubscribeKind<TPaperItemChangedMessage, TPaperLibraryActiveChangedMessage>(FMessageSubscriptions, messenger, listener);
    break;
  case TPresetSelectorPreset::Imagestamp:
    SubscribeKind<TImagestampItemChangedMessage, TImagestampLibraryActiveChangedMessage>(FMessageSubscriptions, messenger,
                                                                                         listener);
    break;
  case TPresetSelectorPreset::Captured:
    SubscribeKind<TCapturedItemChangedMessage, TCapturedLibraryActiveChangedMessage>(FMessageSubscriptions, messenger,
                                                                                     listener);
    break;
  case TPresetSelectorPreset::Gradient:
    SubscribeKind<TGradientItemChangedMessage, TGradientLibraryActiveChangedMessage>(FMessageSubscriptions, messenger,
                                                                                     listener);
    break;
  case TPresetSelectorPreset::CustomShape:
    SubscribeKind<TCustomShapeItemChangedMessage, TCustomShapeLibraryActiveChangedMessage>(FMessageSubscriptions,
                                                                                           messenger, listener);
    break;
  case TPresetSelectorPreset::Brushes:
    break;
  }
}

void TPresetSelectorFrame::RebuildPresets() {
  // The selected item's position is taken from the old list, before the rebuild; -1 stands for no
  // selection.
  int former = -1;
  if (const TOVTPresetViewItem* selected = FPresetView->GetSelectedItem())
    for (int index = 0; index < FPresetView->Count(); ++index)
      if (FPresetView->Item(index) == selected)
        former = index;
  const int before = FPresetView->Count();
  FPresetView->RebuildItems();
  // Only a shorter list moves the selection by position. With five entries and position 3
  // selected, a rebuild to four entries selects position 2; an emptied list gives -1 and selects
  // nothing.
  if (FPresetView->Count() < before) {
    const int index = SelectorIndexAfterRemoval(former, FPresetView->Count());
    if (index >= 0)
      FPresetView->SelectItem(FPresetView->Item(index));
  }
  // A rebuild reports no change of its own; a selection that went must still be told.
  if (!SamePresetID(FPresetView->GetSelectedID(), FSelectedPreset))
    PresetViewChange();
  FPresetView->ScrollToSelectedItem();
}

void TPresetSelectorFrame::PresetViewChange() {
  // Stored before the message goes out, so a receiver that asks GetValue gets the new choice.
  // Without a messenger the selection is still kept.
  FSelectedPreset = FPresetView->GetSelectedID();
  if (FServices.Messenger)
    FServices.Messenger->SendMessage(this, std::make_unique<TPresetSelectorChangedMessage>(FSelectedPreset));
}

// Returns an empty text instead of throwing, because the view calls this while it updates its
// items.
QString TPresetSelectorFrame::PresetName(const QUuid& id) const {
  if (!FLibrary)
    return {};
  QString name;
  try {
    if (!FLibrary->GetItemName(id, name))
      return {};
  } catch (const std::exception& e) {
    TLog<TPresetSelectorFrame>::Warning(e, "Preset name not read");
    return {};
  }
  // Translated for display only; the library keeps the stored name.
  return FServices.Localization ? FServices.Localization->TranslatePreset(name) : name;
}

// Each kind has its own preview call, all made with the same settings. The size is written only
// once a preview was requested; without a library or preview service, and for Brushes, it stays as
// the view passed it.
QImage TPresetSelectorFrame::Preview(const QUuid& id, QSize& size) const {
  IPresetPreview* previews = FServices.PresetPreview.get();
  if (!FLibrary || previews == nullptr)
    return {};
  TPresetPreviewBitmap bitmap;
  switch (FPreset) {
  case TPresetSelectorPreset::Paper:
    bitmap = previews->GetPaperPreview(id, FPreviewSettings);
    break;
  case TPresetSelectorPreset::Imagestamp:
    bitmap = previews->GetImagestampPreview(id, FPreviewSettings);
    break;
  case TPresetSelectorPreset::Captured:
    bitmap = previews->GetCapturedPreview(id, FPreviewSettings);
    break;
  case TPresetSelectorPreset::Gradient:
    bitmap = previews->GetGradientPreview(id, FPreviewSettings);
    break;
  case TPresetSelectorPreset::CustomShape:
    bitmap = previews->GetCustomShapePreview(id, FPreviewSettings);
    break;
  case TPresetSelectorPreset::Brushes:
    return {};
  }
  size = FPreviewSettings.Size;
  // An empty or too short bitmap arrives at the view as a null image.
  return SelectorPreviewImage(bitmap);
}

TOVTPresetViewStyle TPresetSelectorFrame::GetViewStyle() const { return FPresetView->Style(); }

void TPresetSelectorFrame::SetViewStyle(TOVTPresetViewStyle value) {
  if (value == TOVTPresetViewStyle::Detailed)
    return;
  FPresetView->SetStyle(value);
  // A different style lays the items out differently, so the selected one is brought back into
  // view.
  FPresetView->ScrollToSelectedItem();
}

void TPresetSelectorFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // No layout manages the view; it is stretched over the frame here on each resize.
  FPresetView->setGeometry(rect());
}
