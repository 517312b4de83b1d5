/*
 * Links the gradient options bar with two sources: the gradient library, which holds the active
 * preset and its type, and the gradient tool, which holds opacity, reverse and interactive. User
 * edits go out under a raised FUpdateCount and are followed by Redraw where the picture changes;
 * messages come in through MessageListener and are dropped while that count is raised. An open
 * opacity slider delays both directions: the value is written, and missed announcements are caught
 * up with, when it closes. The tool is looked up anew for each use, since it may be absent.
 */
#include "ui/panels/GradientToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.GradientTool.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/ToolOptionsFrameUnit.PresetBoxes.h"

#include <QAction>

using TGradientToolOptionsFrameLog = TLog<TGradientToolOptionsFrame>;

namespace {

constexpr QSize GradientFrameBoxSize{120, 22};

} // namespace

TGradientToolOptionsFrame::TGradientToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TGradientToolOptionsFrame"), parent) {
  // The messenger and the tool lookup are required and used without a null test; the optional
  // services fetched after them may be null, and code using them has to allow for that.
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FGradientLibrary = OptionalFrameService<IGradientLibrary>(container);
  FColors = OptionalFrameService<IColors>(container);
  FApplyCancelFrameFactory = OptionalFrameService<IApplyCancelFrameFactory>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  resize(FrameSize);

  TOptionsRow row(this);
  FGradientBox = new TOVTPresetComboBox(this);
  FGradientBox->setObjectName(QStringLiteral("GradientBox"));
  FGradientBox->setFixedSize(GradientFrameBoxSize);
  SetupFramePresetBox(*FGradientBox, buttonImages);
  row.AddWidget(FGradientBox);
  row.AddSeparator(QStringLiteral("Separator1"));
  // A button's position is its index into ButtonTypes, so the two lists must keep the same order:
  // TypeSquareBtn is at 2, and ButtonTypes[2] is Square.
  FTypeButtons = std::make_unique<TSpeedButtonGroup>(
      this, row, buttonImages,
      std::initializer_list<std::pair<const char*, int>>{{"TypeLinearBtn", 47},
                                                         {"TypeRadialBtn", 48},
                                                         {"TypeSquareBtn", 49},
                                                         {"TypeBilinearBtn", 50},
                                                         {"TypeSpiralBtn", 51},
                                                         {"TypeConicalBtn", 52}},
      [this](int button) { WriteType(button); });
  row.AddSeparator(QStringLiteral("Separator2"));
  auto* opacityLabel = row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Opacity:")));
  FOpacityEdit = row.AddEdit(QStringLiteral("OpacityEdit"), 1, 100);
  opacityLabel->SetScrubControl(FOpacityEdit);
  row.AddSeparator(QStringLiteral("Separator3"));
  FReverseBox = row.AddCheckBox(QStringLiteral("ReverseBox"), _(QStringLiteral("Reverse")));
  FInteractiveBox = row.AddCheckBox(QStringLiteral("InteractiveBox"), _(QStringLiteral("Interactive")));
  row.AddSeparator(QStringLiteral("Separator4"));
  FEditLayout = new QWidget(this);
  FEditLayout->setObjectName(QStringLiteral("EditLayout"));
  FEditLayout->setFixedHeight(FrameSize.height());
  row.AddWidget(FEditLayout);
  row.Finish();

  // Common path for the two check boxes. The returned flag tells the caller whether to redraw, and
  // a missing gradient tool makes the inner call do nothing.
  const auto write = [this](auto call) {
    return WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<IGradientTool>())
        call(*tool);
    });
  };
  connect(FOpacityEdit, &TOVTComboTrackBar::valueChanged, this, [this] { WriteOpacity(); });
  connect(FOpacityEdit, &TOVTComboTrackBar::dropDownShown, this, [this] { FOpacityDropDown = true; });
  connect(FOpacityEdit, &TOVTComboTrackBar::dropDownHidden, this, [this] { OpacityDropDownClosed(); });
  connect(FReverseBox, &QCheckBox::toggled, this, [this, write](bool checked) {
    if (write([checked](IGradientTool& tool) { tool.SetReverse(checked); }))
      Redraw();
  });
  // Interactive is written without a redraw, unlike Reverse.
  connect(FInteractiveBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IGradientTool& tool) { tool.SetInteractive(checked); }); });

  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  FMenuToolApply = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolApply"), _(QStringLiteral("Apply")));
  FMenuToolCancel = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolCancel"), _(QStringLiteral("Cancel")));
  // The menu items and the attached apply/cancel pair share these two lambdas, so both routes
  // behave alike and do nothing without a gradient tool.
  const auto apply = [this] {
    if (const auto tool = FToolsHelper->GetTool<IGradientTool>())
      tool->Apply();
  };
  const auto cancel = [this] {
    if (const auto tool = FToolsHelper->GetTool<IGradientTool>())
      tool->Cancel();
  };
  connect(FMenuToolApply, &QAction::triggered, this, apply);
  connect(FMenuToolCancel, &QAction::triggered, this, cancel);
  // isHidden reports the layout's own hidden state, not that of its parents, so it mirrors the
  // last SetEditing even when the frame itself is not on screen.
  connect(FToolPopupMenu, &QMenu::aboutToShow, this, [this] {
    const bool editing = !FEditLayout->isHidden();
    FMenuToolApply->setEnabled(editing);
    FMenuToolCancel->setEnabled(editing);
  });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TGradientToolStateChangedMessage>(), MessageClassOf<TGradientItemChangedMessage>(),
                     MessageClassOf<TGradientLibraryActiveChangedMessage>(), MessageClassOf<TColorsColorChanged>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>(), MessageClassOf<TToolsResetMessage>()});
  {
    // The guard covers the set-up of the pair and the gradient box, so anything they announce
    // meanwhile is ignored; the first real fill is the UpdateControls call after this block.
    TUpdateGuard guard(FUpdateCount);
    FEditLayout->hide();
    if (FApplyCancelFrameFactory)
      FApplyCancelFrameFactory->CreateAndAttachTo(
          FEditLayout, [apply](QObject*) { apply(); }, [cancel](QObject*) { cancel(); });
    TPresetBoxServices presets;
    presets.Selector = OptionalFrameService<IPresetManagerSelectorHelper>(container);
    presets.Preview = OptionalFrameService<IPresetPreview>(container);
    presets.Localization = FLocalization;
    // Choosing another preset can change the type too, so the callback refreshes the controls
    // before it redraws.
    BindFrameGradientBox(
        *FGradientBox, FGradientLibrary, presets, FColors,
        [](int32_t index) { TGradientToolOptionsFrameLog::Error("Invalid create gradient index %d", index); },
        [](const QString& id) { TGradientToolOptionsFrameLog::Error("Invalid update gradient %s", id); }, FUpdateCount,
        FPresetPreviewSettings, [this](const QUuid&) {
          UpdateControls();
          Redraw();
        });
  }
  UpdateControls();
}

// The subscribed callback captures this, so it has to be removed before the frame is gone.
TGradientToolOptionsFrame::~TGradientToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TGradientToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TGradientToolOptionsFrame::UpdateControls() {
  // Setting the controls fires their change signals; the raised count keeps those from being
  // written back to the tool.
  TUpdateGuard guard(FUpdateCount);
  FGradientBox->SetSelected(FGradientLibrary ? FGradientLibrary->GetActiveItem() : QUuid());
  ShowType();
  // Without a gradient tool these three controls keep their last values.
  if (const auto tool = FToolsHelper->GetTool<IGradientTool>()) {
    FOpacityEdit->SetValue(tool->GetOpacity());
    FReverseBox->setChecked(tool->GetReverse());
    FInteractiveBox->setChecked(tool->GetInteractive());
  }
}

void TGradientToolOptionsFrame::ShowType() {
  // An empty library has no data: no type is pressed.
  const auto data = FGradientLibrary ? FGradientLibrary->GetActiveItemData() : nullptr;
  // Turns the preset's type into a button index: Radial gives 1, and a type without a button
  // leaves -1, which presses none.
  int button = -1;
  for (size_t i = 0; data && i < ButtonTypes.size(); ++i)
    if (ButtonTypes[i] == data->Typ)
      button = int(i);
  FTypeButtons->Show(button);
}

void TGradientToolOptionsFrame::WriteType(int button) {
  // The type belongs to the active preset: the item announces its change, which this frame
  // hears with its count raised and ignores.
  bool written = false;
  WriteFrameSetting(FUpdateCount, [this, button, &written] {
    const auto item = FGradientLibrary ? FGradientLibrary->GetItem(FGradientLibrary->GetActiveItem()) : nullptr;
    const auto data = item ? item->GetData() : nullptr;
    if (!data || button < 0 || button >= int(ButtonTypes.size()))
      return;
    // The data is copied and handed back whole through SetData, because a change made in place
    // would bypass the item's announcement to other listeners.
    TGradientData changed = *data;
    changed.Typ = ButtonTypes[size_t(button)];
    item->SetData(changed);
    written = true;
  });
  {
    // The buttons show what the preset holds now, also when nothing could be written.
    TUpdateGuard guard(FUpdateCount);
    ShowType();
  }
  // The frame ignores its own item message, whose handler would otherwise redraw, so the redraw is
  // made here. It waits until the preset has really been written.
  if (written)
    Redraw();
}

void TGradientToolOptionsFrame::WriteOpacity() {
  // Values passed through while the slider is open are not written; OpacityDropDownClosed writes
  // the final one.
  if (FOpacityDropDown)
    return;
  // The edit's range of 1 to 100 fits the narrowing to uint8_t.
  const uint8_t opacity = uint8_t(RoundToInt32(FOpacityEdit->Value()));
  const bool written = WriteFrameSetting(FUpdateCount, [this, opacity] {
    if (const auto tool = FToolsHelper->GetTool<IGradientTool>())
      tool->SetOpacity(opacity);
  });
  if (written)
    Redraw();
}

void TGradientToolOptionsFrame::OpacityDropDownClosed() {
  // Both the hidden signal and hideEvent call this, and the test makes the second call for the
  // same closing do nothing.
  if (!FOpacityDropDown)
    return;
  // The flag must be cleared first, because WriteOpacity returns at once while it is set.
  FOpacityDropDown = false;
  // The write comes before the delayed refresh: UpdateControls reads the opacity back from the
  // tool and would otherwise replace the user's new value with the old one.
  WriteOpacity();
  // With the count raised the pending mark stays set, and a later closing of the slider can still
  // act on it.
  if (FRefreshPending && FUpdateCount == 0) {
    // What the library and colours announced while the slider was open.
    FRefreshPending = false;
    FGradientBox->UpdatePreview();
    UpdateControls();
  }
}

void TGradientToolOptionsFrame::hideEvent(QHideEvent* event) {
  // A slider that closes without telling (the frame taken off the bar, another tool chosen)
  // must not keep the frame quiet.
  OpacityDropDownClosed();
  TToolOptionsFrame::hideEvent(event);
}

void TGradientToolOptionsFrame::Redraw() {
  if (!FToolsHelper->ToolInUse())
    return;
  // Messages sent while the tool updates find the count raised and are ignored, so a redraw cannot
  // set off another one.
  TUpdateGuard guard(FUpdateCount);
  if (const auto tool = FToolsHelper->GetTool<IGradientTool>())
    tool->Update();
}

// Runs when the tool reports a state change. The layout's visibility doubles as the editing state
// that the popup menu reads, and Interactive is locked for as long as editing lasts.
void TGradientToolOptionsFrame::SetEditing(bool editing) {
  TUpdateGuard guard(FUpdateCount);
  // The layout is the row's last widget, so it comes after every other control.
  FEditLayout->setVisible(editing);
  FInteractiveBox->setEnabled(!editing);
}

// Not a pure query: with the count raised the message is lost for good, but with the slider open
// it is noted in FRefreshPending. Call it only for a message that would really be acted on.
bool TGradientToolOptionsFrame::Listening() {
  if (FUpdateCount != 0)
    return false;
  if (FOpacityDropDown) {
    FRefreshPending = true;
    return false;
  }
  return true;
}

void TGradientToolOptionsFrame::MessageListener(const TMessageBase& message) {
  // The start-up, popup and reset messages subscribed to above have no branch below, so they
  // depend on this helper; true means the message is dealt with.
  if (ToolFrameMessage(message, TToolName::Gradient, [this] { UpdateControls(); }, FToolPopupMenu))
    return;
  if (const auto* state = dynamic_cast<const TGradientToolStateChangedMessage*>(&message)) {
    // Listening is not asked here, so the editing state is followed even while the count is raised
    // or the slider is open. The value is copied into the lambda, which then does not depend on
    // the message's lifetime.
    Synchronize([this, editing = state->Value()] { SetEditing(editing); });
  } else if (dynamic_cast<const TGradientLibraryActiveChangedMessage*>(&message)) {
    Synchronize([this] {
      if (!Listening())
        return;
      UpdateControls();
      Redraw();
    });
  } else if (const auto* item = dynamic_cast<const TGradientItemChangedMessage*>(&message)) {
    Synchronize([this, id = item->ValueA(), content = item->ValueB()] {
      // Listening stands last on purpose: a change to another preset, or to something other than
      // its data, must not leave a pending refresh behind.
      if (content != TPresetItemChangedContent::Data || !FGradientLibrary || id != FGradientLibrary->GetActiveItem() ||
          !Listening())
        return;
      FGradientBox->UpdatePreview();
      UpdateControls();
      Redraw();
    });
  } else if (dynamic_cast<const TColorsColorChanged*>(&message)) {
    // Colours can alter the preview and the picture but not the type or the tool's settings, so
    // the controls are not read again.
    Synchronize([this] {
      if (!Listening())
        return;
      FGradientBox->UpdatePreview();
      Redraw();
    });
  } else if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { FPresetPreviewSettings.SetDefaultColors(); });
  }
}
