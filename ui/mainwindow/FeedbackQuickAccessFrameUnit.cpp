/*
 * Builds a fixed-size frame around one button that runs the feedback command through the menu
 * command factory. The constructor sets the button's state from the preferences, then subscribes
 * to preference changes, so that each such message runs the same update again. The destructor
 * undoes the subscription and the live-frame entry that the constructor made.
 */
#include "ui/mainwindow/FeedbackQuickAccessFrameUnit.h"

#include "commands/Velmira.Command.SendFeedback.h"
#include "core/contracts/Velmira.Interfaces.MenuCommand.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/mainwindow/Velmira.ImageIndex.h"

#include <QHBoxLayout>

const QString TFeedbackQuickAccessFrame::FeedbackCommand = QStringLiteral("TSendFeedbackCommand");

TFeedbackQuickAccessFrame::TFeedbackQuickAccessFrame(TContainer& container, QWidget* parent)
    : TPaletteFrame(TOVTDockFrameStyle::PropertyBar, QStringLiteral("quickaccess"),
                    QStringLiteral("TFeedbackQuickAccessFrame"), container, parent) {
  FMenuCommandFactory = Inject<IMenuCommandFactory>();
  // Preferences and messenger may be null, and their uses check for it; the click handler calls
  // the factory without a check.
  FPreferences = Find<IPreferences>();
  FMessenger = Find<IMessenger>();
  setFixedSize(FixedSize);
  SetMinSize(QPointF(FixedSize.width(), FixedSize.height()));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  FFeedbackBtn = new TOVTTransparentSpeedButton(this);
  FFeedbackBtn->setObjectName(QStringLiteral("FeedbackBtn"));
  FFeedbackBtn->setFixedSize(23, 22);
  SetButtonImage(*FFeedbackBtn, Images(TPaletteImages::Buttons), int(TButtonImage::Feedback));
  // The overlay keeps clicks away while the frame is blocked; the command decides the rest.
  connect(FFeedbackBtn, &QAbstractButton::clicked, this, [this] { FMenuCommandFactory->Execute(FeedbackCommand); });
  layout->addWidget(FFeedbackBtn, 0, Qt::AlignCenter);
  // Sets the first state directly, since no message has arrived yet; without a messenger this
  // state stays.
  UpdateFeedbackButton();
  if (FMessenger)
    SubscribeMessages(FMessageSubscriptions, *FMessenger,
                      [this](const void*, const TMessageBase&) { Synchronize([this] { UpdateFeedbackButton(); }); },
                      {MessageClassOf<TPreferencesChangedMessage>()});
  // Comes last, so that the frame is published only once its button exists and has its state.
  TLiveFrame<TFeedbackQuickAccessFrame>::Set(this);
}

TFeedbackQuickAccessFrame::~TFeedbackQuickAccessFrame() {
  // The subscribed handler captures this, so it must go before the frame's members do.
  if (FMessenger)
    UnsubscribeMessages(FMessageSubscriptions, *FMessenger);
  TLiveFrame<TFeedbackQuickAccessFrame>::Clear(this);
}

void TFeedbackQuickAccessFrame::UpdateFeedbackButton() {
  // Missing preferences count as no address: the button is then disabled and its tooltip shows the
  // hint.
  const bool addressSet = FPreferences && !ReportServiceAddress(*FPreferences).isEmpty();
  FFeedbackBtn->setEnabled(addressSet);
  FFeedbackBtn->setToolTip(addressSet ? _(QStringLiteral("Send Feedback")) : _(QString::fromLatin1(NoReportAddressHint)));
}

void RegisterFeedbackQuickAccessFrameTypes() {
  TTypesRegistry::Add<IQuickAccessFrame, TFeedbackQuickAccessFrameAccess>().AsSingleton();
  TTypesRegistry::Add<IBlockablePalette, TFeedbackQuickAccessFrameBlockablePalette>(
      QStringLiteral("TFeedbackQuickAccessFrameBlockablePalette"))
      .AsSingleton();
}
