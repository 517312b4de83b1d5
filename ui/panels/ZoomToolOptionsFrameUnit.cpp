/*
 * Shows the zoom tool's direction as two buttons and offers its view sizes and zoom steps as
 * buttons and menu items. A direction button writes to the tool through SetDirection, while the
 * one-off operations go through RunFrameAction with the command factory. In the other direction,
 * messages reach MessageListener, which has UpdateControls read the tool again or opens the popup.
 * The tool is looked up for each use, and every path copes with its absence.
 */
#include "ui/panels/ZoomToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QAction>
#include <QButtonGroup>

TZoomToolOptionsFrame::TZoomToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TZoomToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FCommandFactory = container.Resolve<ICommandFactory>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  // Without the image service the buttons are made all the same, from an empty image list.
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  resize(FrameSize);

  TOptionsRow row(this);
  FDirectionGroup = new QButtonGroup(this);
  FDirectionGroup->setExclusive(true);
  // Button points at the member that receives the new button, so the loop can fill FZoomInBtn and
  // FZoomOutBtn alike.
  const struct {
    TOVTTransparentSpeedButton** Button;
    const char* Name;
    int Image;
    TZoomToolDirection Direction;
  } directions[] = {{&FZoomInBtn, "ZoomInBtn", 14, TZoomToolDirection::ZoomIn},
                    {&FZoomOutBtn, "ZoomOutBtn", 15, TZoomToolDirection::ZoomOut}};
  for (const auto& direction : directions) {
    auto* button = new TOVTTransparentSpeedButton(this);
    button->setObjectName(QString::fromLatin1(direction.Name));
    button->setCheckable(true);
    button->setFixedSize(24, 24);
    TPaletteFrame::SetButtonImage(*button, buttonImages, direction.Image);
    FDirectionGroup->addButton(button);
    row.AddWidget(button);
    const TZoomToolDirection value = direction.Direction;
    // Qt emits clicked for a user's press but not for setChecked, so UpdateControls does not end
    // up writing the direction back.
    connect(button, &QAbstractButton::clicked, this, [this, value] { SetDirection(value); });
    *direction.Button = button;
  }
  row.AddSeparator(QStringLiteral("Separator1"));
  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  // Captures only this, so it can be copied into handlers that outlive the constructor. The tool
  // is fetched when the action runs, and without one nothing happens.
  const auto run = [this](void (IZoomTool::*operation)()) {
    RunFrameAction(FCommandFactory.get(), FUpdateCount, [this, operation] {
      if (const auto zoom = FToolsHelper->GetTool<IZoomTool>())
        ((*zoom).*operation)();
    });
  };
  FViewSizes = AddViewSizeControls(row, FToolPopupMenu, [this](const QString& text) { return _(text); }, run);
  row.AddSeparator(QStringLiteral("Separator2"));
  row.Finish();
  AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolSeparator1"), QStringLiteral("-"));
  QAction* zoomIn = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolZoomIn"), _(QStringLiteral("Zoom In")));
  QAction* zoomOut = AddFrameMenuItem(FToolPopupMenu, QStringLiteral("MenuToolZoomOut"), _(QStringLiteral("Zoom Out")));
  // The empty qOverload picks the ZoomIn that takes no arguments, which is the form run accepts.
  connect(zoomIn, &QAction::triggered, this, [run] { run(qOverload<>(&IZoomTool::ZoomIn)); });
  connect(zoomOut, &QAction::triggered, this, [run] { run(qOverload<>(&IZoomTool::ZoomOut)); });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TToolsResetMessage>()});
  // Must follow the creation of both direction buttons and their group, which it uses without a
  // null check.
  UpdateControls();
}

// The subscribed listener captures this, so it has to be removed before the frame is gone.
TZoomToolOptionsFrame::~TZoomToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TZoomToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TZoomToolOptionsFrame::UpdateControls() {
  TUpdateGuard guard(FUpdateCount);
  const auto zoom = FToolsHelper->GetTool<IZoomTool>();
  // Without a zoom tool both flags are false and neither button is pressed.
  const bool in = zoom && zoom->GetDirection() == TZoomToolDirection::ZoomIn;
  const bool out = zoom && zoom->GetDirection() == TZoomToolDirection::ZoomOut;
  // Neither pressed for a direction the frame does not know.
  FDirectionGroup->setExclusive(false);
  // An exclusive group does not let its checked button be unchecked, so exclusivity is off while
  // both states are set. Otherwise a pressed button would stay pressed when in and out are both
  // false.
  FZoomInBtn->setChecked(in);
  FZoomOutBtn->setChecked(out);
  // Restored so that a user's click again releases the other button.
  FDirectionGroup->setExclusive(true);
}

// Without a zoom tool the write does nothing.
void TZoomToolOptionsFrame::SetDirection(TZoomToolDirection direction) {
  WriteFrameSetting(FUpdateCount, [this, direction] {
    if (const auto zoom = FToolsHelper->GetTool<IZoomTool>())
      zoom->SetDirection(direction);
  });
}

// The reset and popup messages carry a tool name, and those for tools other than Zoom are ignored.
void TZoomToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    // Of the startup and shutdown tasks only SessionInit leads to a new reading of the direction.
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateControls(); });
  } else if (const auto* reset = dynamic_cast<const TToolsResetMessage*>(&message)) {
    if (reset->Value() == TToolName::Zoom)
      Synchronize([this] { UpdateControls(); });
  } else if (const auto* popup = dynamic_cast<const TToolsShowPopupMessage*>(&message)) {
    if (popup->Value() == TToolName::Zoom)
      Synchronize([this] { PopupFrameMenu(FToolPopupMenu); });
  }
}
