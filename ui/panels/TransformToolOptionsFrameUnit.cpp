/*
 * Shows a transform tool's scale, angle and skew in five edits and writes changed edits back
 * through the adapter FTool. Messages from the tool enter at MessageListener, which hands the work
 * to Synchronize: a refresh of the edits, a switch of the active tool, or both. FUpdateCount is
 * shared by the two directions, raised while the edits are filled and passed along with every
 * write. FActiveTool carries the former tool from the start of a transformation to its end.
 */
#include "ui/panels/TransformToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/ApplyCancelFrameUnit.Factory.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>

#include <cmath>
#include <utility>

TTransformToolOptionsFrame::TTransformToolOptionsFrame(TContainer& container,
                                                       const TTransformToolOptionsFrameToolClass& toolClass,
                                                       QWidget* parent)
    : TToolOptionsFrame(toolClass.ClassName, parent) {
  FMessenger = container.Resolve<IMessenger>();
  FTools = container.Resolve<ITools>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FApplyCancelFrameFactory = OptionalFrameService<IApplyCancelFrameFactory>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  // The adapter must exist before the subscriptions and the first UpdateControls below, which both
  // call it.
  FTool = toolClass.Create(FToolsHelper);
  resize(FrameSize);

  TOptionsRow row(this);
  // For labels that follow their edit, which must exist to be handed over. It holds row by
  // reference, so it may be used only inside this constructor.
  const auto scrubbed = [&row](const char* name, const QString& text, TOVTComboTrackBar* edit) {
    row.AddLabel(QString::fromLatin1(name), text)->SetScrubControl(edit);
  };
  row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Scale:")));
  FScaleXEdit = row.AddEdit(QStringLiteral("ScaleXEdit"), -999, 999);
  scrubbed("Label2", _(QStringLiteral("% width,")), FScaleXEdit);
  FScaleYEdit = row.AddEdit(QStringLiteral("ScaleYEdit"), -999, 999);
  scrubbed("Label3", _(QStringLiteral("% height")), FScaleYEdit);
  row.AddSeparator(QStringLiteral("Separator1"));
  // This label stands before its edit, so the two are linked only once the edit has been made.
  auto* angleLabel = row.AddLabel(QStringLiteral("Label4"), _(QStringLiteral("Rotate:")));
  FAngleEdit = row.AddEdit(QStringLiteral("AngleEdit"), -360, 360);
  angleLabel->SetScrubControl(FAngleEdit);
  row.AddSeparator(QStringLiteral("Separator2"));
  row.AddLabel(QStringLiteral("Label5"), _(QStringLiteral("Skew:")));
  FSkewXEdit = row.AddEdit(QStringLiteral("SkewXEdit"), -999, 999);
  scrubbed("Label6", _(QStringLiteral("% horiz.,")), FSkewXEdit);
  FSkewYEdit = row.AddEdit(QStringLiteral("SkewYEdit"), -999, 999);
  scrubbed("Label7", _(QStringLiteral("% vert.")), FSkewYEdit);
  row.AddSeparator(QStringLiteral("Separator3"));
  // The pair closes the row, always shown: a transformation is open whenever this frame is.
  FEditLayout = new QWidget(this);
  FEditLayout->setObjectName(QStringLiteral("EditLayout"));
  FEditLayout->setFixedHeight(FrameSize.height());
  row.AddWidget(FEditLayout);
  row.Finish();

  // The first argument of WritePoint chooses scale (true) or skew (false).
  connect(FScaleXEdit, &TOVTComboTrackBar::valueChanged, this,
          [this](double value) { WritePoint(true, TAxis::X, value); });
  connect(FScaleYEdit, &TOVTComboTrackBar::valueChanged, this,
          [this](double value) { WritePoint(true, TAxis::Y, value); });
  connect(FSkewXEdit, &TOVTComboTrackBar::valueChanged, this,
          [this](double value) { WritePoint(false, TAxis::X, value); });
  connect(FSkewYEdit, &TOVTComboTrackBar::valueChanged, this,
          [this](double value) { WritePoint(false, TAxis::Y, value); });
  connect(FAngleEdit, &TOVTComboTrackBar::valueChanged, this, [this](double value) { WriteAngle(value); });

  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  // Always enabled: the tool itself refuses when nothing is being transformed.
  connect(AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolApply"), _(QStringLiteral("Apply"))),
          &QAction::triggered, this, [this] { FTool->Apply(); });
  connect(AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolCancel"), _(QStringLiteral("Cancel"))),
          &QAction::triggered, this, [this] { FTool->Cancel(); });

  // The last two classes come from the adapter, so a frame for the layer tool does not subscribe
  // to the selection tool's messages, nor the reverse.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TToolsShowPopupMessage>(), FTool->GetStateChangedMessage(),
                     FTool->GetSettingsChangedMessage()});
  // The factory is optional. Without it EditLayout stays empty, and apply and cancel remain
  // reachable through the popup menu.
  if (FApplyCancelFrameFactory)
    FApplyCancelFrameFactory->CreateAndAttachTo(
        FEditLayout, [this](QObject*) { FTool->Apply(); }, [this](QObject*) { FTool->Cancel(); });
  // Changes made before the subscription sent this frame no message, so the current values are
  // read once here.
  UpdateControls();
}

// The subscribed listener captures this, so it has to be removed before the frame is gone.
TTransformToolOptionsFrame::~TTransformToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TTransformToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

namespace {

// A value the tool answered, shown in an edit; a value that is no number leaves the edit as
// it was.
void ShowTransformValue(TOVTComboTrackBar* edit, double value) {
  // Infinity is turned away as well as NaN. Zero passes, so without a tool the edits show 0.
  if (std::isfinite(value))
    edit->SetValue(value);
}

} // namespace

// The tool works in factors and the edits in percent: a scale of 1.5 shows as 150 and a skew of
// -0.25 as -25. The angle is in degrees on both sides and is not converted.
void TTransformToolOptionsFrame::UpdateControls() {
  // Held to the end of the function, so a valueChanged handler that runs meanwhile passes a raised
  // FUpdateCount to WriteFrameSetting.
  TUpdateGuard guard(FUpdateCount);
  const TFloatPoint scale = FTool->GetScale();
  const TFloatPoint skew = FTool->GetSkew();
  ShowTransformValue(FScaleXEdit, double(scale.X) * 100);
  ShowTransformValue(FScaleYEdit, double(scale.Y) * 100);
  ShowTransformValue(FAngleEdit, double(FTool->GetAngle()));
  ShowTransformValue(FSkewXEdit, double(skew.X) * 100);
  ShowTransformValue(FSkewYEdit, double(skew.Y) * 100);
}

// The tool takes both axes as one point, so the current point is read, one axis replaced and the
// whole written back. With a tool scale of (1, 2), entering 150 for X sets (1.5, 2).
void TTransformToolOptionsFrame::WritePoint(bool scale, TAxis axis, double percent) {
  WriteFrameSetting(FUpdateCount, [this, scale, axis, percent] {
    // The other axis comes from the tool, not from the other edit.
    TFloatPoint point = scale ? FTool->GetScale() : FTool->GetSkew();
    (axis == TAxis::X ? point.X : point.Y) = float(percent / 100);
    if (scale)
      FTool->SetScale(point);
    else
      FTool->SetSkew(point);
  });
}

void TTransformToolOptionsFrame::WriteAngle(double degrees) {
  WriteFrameSetting(FUpdateCount, [this, degrees] { FTool->SetAngle(float(degrees)); });
}

// Example: Zoom is active when a layer transformation begins, so Zoom is remembered and
// LayerTransform made active. When it ends, Zoom becomes active again, provided LayerTransform
// still is.
void TTransformToolOptionsFrame::ApplyActiveToolRule(bool transforming) {
  TUpdateGuard guard(FUpdateCount);
  const auto active = FTools->GetActive();
  const TToolName activeName = active ? active->Name() : TToolName::Unknown;
  const TToolName own = FTool->GetToolName();
  // An end with nothing remembered does nothing, and a further start while a tool is remembered
  // does not overwrite it.
  if (!transforming && FActiveTool != TToolName::Unknown) {
    // Forgotten even when the bar is not given back; otherwise the next transformation would find
    // a stale tool here and skip its own start.
    const TToolName former = std::exchange(FActiveTool, TToolName::Unknown);
    // Only while the bar still shows this tool: whoever chose another meanwhile keeps it.
    if (activeName == own)
      FTools->SetActive(former);
  } else if (transforming && FActiveTool == TToolName::Unknown) {
    // Without an active tool there is nothing to return to; when the one who started the
    // transformation made this tool active already, giving the bar back is theirs.
    FActiveTool = activeName == own ? TToolName::Unknown : activeName;
    // The former tool had to be read before this call, which replaces the active one.
    FTools->SetActive(own);
  }
}

void TTransformToolOptionsFrame::MessageListener(const TMessageBase& message) {
  const TMessageClass messageClass = typeid(message);
  // Of the shared reactions only the popup is subscribed.
  if (ToolFrameMessage(message, FTool->GetToolName(), [this] { UpdateControls(); }, FToolPopupMenu))
    return;
  // The flag is read from the message now and captured by value, so the lambda does not depend on
  // the message still existing when it runs.
  if (messageClass == FTool->GetStateChangedMessage()) {
    Synchronize([this, transforming = FTool->GetStateChangedMessageValue(message)] {
      if (transforming)
        UpdateControls();
      // On a start the edits are filled first, so they hold the new values before this tool is
      // made active. On an end they are not refreshed here.
      ApplyActiveToolRule(transforming);
    });
  } else if (messageClass == FTool->GetSettingsChangedMessage()) {
    Synchronize([this] { UpdateControls(); });
  }
}
