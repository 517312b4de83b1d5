/*
 * Builds the clone rows of the brush palette and keeps the variant's Color_Clone switch equal to
 * the colour service's clone mode. The constructor binds each row to a settings field, initializes
 * the frame and then listens for the service's changes. Settings flow out through
 * UpdateCloneColor, which sets the service, the check box and the colour rows; a change made
 * elsewhere flows back through StoreColorsCloneMode. FUpdateCount stops the two directions from
 * triggering each other.
 */
#include "ui/panels/CloneBrushFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"
#include "ui/panels/CloneBrushFrameUnit.BrushCloneHelper.h"

TCloneBrushFrame::TCloneBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TCloneBrushFrame"), container, parent) {
  FColors = container.Resolve<IColors>();
  FBrushCloneHelper = container.Resolve<TBrushCloneHelper>();
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  using H = TBrushCloneHelper;
  FModeBox = AddComboRow(QStringLiteral("Mode:"), QStringLiteral("BrushCloneMode"),
                         {QStringLiteral("BrushCloneModeBox"), TBrushFieldWidth::List, 0, 0, 0,
                          QStringLiteral("BrushClone"), F::Method,
                          [](const S& settings) { return H::ModeToIndex(settings.Clone_Mode); },
                          [](S& settings, int index) { settings.Clone_Mode = H::IndexToMode(index); }});
  // Offers the same three modes as the row above but stores into Color_CloneMode and depends on
  // the CloneColor feature. An index of -1 is stored as RepeatEdgePixels, through IndexToMode.
  FColorModeBox = AddComboRow(QStringLiteral("Color Mode:"), QStringLiteral("BrushColorCloneMode"),
                              {QStringLiteral("BrushColorCloneModeBox"), TBrushFieldWidth::List, 0, 0, 0,
                               QStringLiteral("BrushColorClone"), F::CloneColor,
                               [](const S& settings) { return H::ModeToIndex(settings.Color_CloneMode); },
                               [](S& settings, int index) { settings.Color_CloneMode = H::IndexToMode(index); }});
  FColorMethodBox = AddComboRow(QStringLiteral("Color Method:"), QStringLiteral("BrushColorCloneMethod"),
                                {QStringLiteral("BrushColorCloneMethodBox"), TBrushFieldWidth::List, 0, 0, 0,
                                 QStringLiteral("BrushColorClone"), F::CloneColor,
                                 [](const S& settings) { return H::MethodToIndex(settings.Color_CloneMethod); },
                                 [](S& settings, int index) { settings.Color_CloneMethod = H::IndexToMethod(index); }});
  AddSeparator(QStringLiteral("Separator1"));
  AddCheckRow(QStringLiteral("Clone Color"), BrushBoolRow(QStringLiteral("BrushSetColorCloneBox"), &S::Color_Clone,
                                                          QStringLiteral("BrushSetColorClone"), F::CloneColor));
  // Runs in this constructor's body, after the rows and the helper exist, so that virtual calls
  // reach this class's overrides; during the base constructor they would not.
  Initialize();
  SubscribeMessages(FColorsSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase&) {
                      // The count is tested inside the synchronized part, so it is the state at
                      // the moment of handling that decides, not the state when the message was
                      // sent.
                      Synchronize([this] {
                        if (FUpdateCount == 0)
                          StoreColorsCloneMode();
                      });
                    },
                    {MessageClassOf<TColorsCloneModeChanged>()});
}

// The subscribed handler captures this frame as a raw pointer, so the subscription must end with
// the frame.
TCloneBrushFrame::~TCloneBrushFrame() { UnsubscribeMessages(FColorsSubscriptions, *FMessenger); }

void TCloneBrushFrame::InitControls() {
  FBrushCloneHelper->InitModeControl(FModeBox);
  FBrushCloneHelper->InitModeControl(FColorModeBox);
  FBrushCloneHelper->InitMethodControl(FColorMethodBox);
}

void TCloneBrushFrame::UpdateOtherControls(const TPaintCoreBrushSettings& settings) { UpdateCloneColor(settings); }

void TCloneBrushFrame::UpdateEnabledControls(const TPaintCoreBrushSettings& settings) {
  const TPaintCoreFeatures features = FBrushTypeHelper->GetFeatures(settings);
  // The mode row needs both conditions: a variant with method 5 whose features lack Method leaves
  // it disabled, and so does any other method that has the feature.
  TBrushSettingsHelper::SetControlsEnabled(
      QStringLiteral("BrushClone"), Grid(),
      settings.General_BrushMethod == CloneMethod && features.Contains(TPaintCoreFeature::Method));
  // The check box has a group name of its own, apart from the "BrushColorClone" rows. It follows
  // the feature, while those rows follow the switch, so cloning can be turned on again after it
  // was turned off.
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushSetColorClone"), Grid(),
                                           features.Contains(TPaintCoreFeature::CloneColor));
}

void TCloneBrushFrame::UpdateCloneColor(const TPaintCoreBrushSettings& settings) {
  const bool clone = settings.Color_Clone != 0;
  // The service announces only a real change, which comes back while the count is raised.
  FColors->SetCloneMode(clone);
  // Looked up by the name given to its row in the constructor; the two literals must stay equal,
  // or the box is silently no longer updated.
  if (auto* box = Grid()->findChild<TOVTCheckBox*>(QStringLiteral("BrushSetColorCloneBox")))
    box->setChecked(clone);
  TBrushSettingsHelper::SetControlsEnabled(QStringLiteral("BrushColorClone"), Grid(), clone);
}

void TCloneBrushFrame::OwnSettingsChanged(const TPaintCoreBrushSettings& settings) {
  UpdateCloneColor(settings);
}

void TCloneBrushFrame::StoreColorsCloneMode() {
  // Holds the count up until the method returns, so a clone mode message handled during the write
  // does not start another store.
  TUpdateGuard guard(FUpdateCount);
  TPaintCoreBrushSettings settings;
  if (!FBrushSettingsHelper->GetSettings(settings))
    return;
  // Only this field changes in the settings just read, so writing the whole record back keeps the
  // variant's other values.
  settings.Color_Clone = FColors->GetCloneMode() ? 1 : 0;
  FBrushSettingsHelper->SetSettings(settings);
}
