/*
 * Follows the events player through messages and shows its state as a progress bar, a pause or
 * resume button and a closing report. Showing the frame resets it and starts a timer that polls
 * the tool for progress; hiding it stops the timer. Status messages drive UpdateButtons, which
 * enables the buttons and picks the image that decides what the next click does. The canceled flag
 * set by those messages is read later by BuildDetails, so the status has to be handled before the
 * finished message.
 */
#include "ui/panels/EventsPlaybackOptionsFrameUnit.h"

#include "core/Velmira.UnitConversion.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PlaybackTool.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.ImageList.h"
#include "ui/controls/OVT.FMX.ProgressBar.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QTimer>

namespace {

// The duration's words as they stand, for a program without a localisation.
class TPlainDurationWords : public ILocalization {
public:
  void Initialize() override {}
  int32_t LanguageCode() const override { return -1; }
  QString LanguageFile() const override { return {}; }
  QString Translate(const QString& text, uint32_t) const override { return text; }
  QString TranslateText(const QString& text) const override { return text; }
  QString TranslatePreset(const QString& text) const override { return text; }
};

} // namespace

TEventsPlaybackOptionsFrame::TEventsPlaybackOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TEventsPlaybackOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // These services may be absent, and the code allows for it: no dialogs means no report, no
  // documents means the recording counts as unprotected, and no localisation means plain words for
  // the duration.
  FDialogs = OptionalFrameService<IDialogs>(container);
  FDocuments = OptionalFrameService<IDocuments>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  // Kept as a member because UpdateButtons takes images from it again at each status change.
  // Without the image service it is an empty list.
  FButtonImages = std::make_unique<TOVTImageList>(images ? images->Get(TPaletteImages::Buttons) : TOVTImageList());
  resize(FrameSize);

  TOptionsRow row(this);
  row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Progress:")));
  FProgressBar = new TOVTProgressBar(this);
  FProgressBar->setObjectName(QStringLiteral("ProgressBar"));
  FProgressBar->setOrientation(Qt::Horizontal);
  // The value from GetProgress goes into the bar unscaled, so the tool's progress is read as a
  // percentage.
  FProgressBar->setRange(0, 100);
  FProgressBar->setValue(0);
  FProgressBar->setTextVisible(false);
  FProgressBar->setFixedSize(300, 14);
  row.AddWidget(FProgressBar);
  row.AddSeparator(QStringLiteral("Separator1"));
  // Both buttons are children of this widget. Qt disables children along with their parent, so one
  // setEnabled call here covers the two.
  FBackground = new TThemedBackground(this);
  FBackground->setObjectName(QStringLiteral("Background"));
  FBackground->setFixedSize(56, 26);
  auto* buttons = new QHBoxLayout(FBackground);
  buttons->setContentsMargins(2, 2, 2, 2);
  buttons->setSpacing(6);
  const auto addButton = [&](const char* name, int image) {
    auto* button = new TOVTTransparentSpeedButton(FBackground);
    button->setObjectName(QString::fromLatin1(name));
    button->setFixedSize(23, 22);
    // Keeps a click on the button from moving the keyboard focus.
    button->setFocusPolicy(Qt::NoFocus);
    TPaletteFrame::SetButtonImage(*button, *FButtonImages, image);
    buttons->addWidget(button);
    return button;
  };
  FPauseBtn = addButton("PauseBtn", PauseImage);
  FCancelBtn = addButton("CancelBtn", CancelImage);
  row.AddWidget(FBackground);
  row.AddSeparator(QStringLiteral("Separator2"));
  row.Finish();

  FProgressTimer = new QTimer(this);
  FProgressTimer->setObjectName(QStringLiteral("ProgressTimer"));
  // In milliseconds, so the bar moves at most about twice a second between messages.
  FProgressTimer->setInterval(ProgressInterval);
  connect(FProgressTimer, &QTimer::timeout, this, [this] { ProgressTimerTimer(); });
  connect(FPauseBtn, &QAbstractButton::clicked, this, [this] { PauseBtnClick(); });
  connect(FCancelBtn, &QAbstractButton::clicked, this, [this] { CancelBtnClick(); });

  // Comes after the controls are built, since the listener's handlers use the bar, the buttons and
  // the background.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TPlaybackToolFinishedMessage>(), MessageClassOf<TPreferencesEntryChangedMessage>(),
                     MessageClassOf<TEventsPlayerStatusChangedMessage>()});
  InitStyle();
  // No playback is known yet, so the frame starts with both buttons disabled and the pause image.
  UpdateButtons(TEventsPlayerStatus::Idle);
}

// The subscribed handler holds this, so it must be gone before the members it uses are destroyed.
TEventsPlaybackOptionsFrame::~TEventsPlaybackOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TEventsPlaybackOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

// The cast relies on the constructor, which stores a TThemedBackground in this QWidget pointer.
// Another widget type there would make the cast invalid.
void TEventsPlaybackOptionsFrame::InitStyle() { static_cast<TThemedBackground*>(FBackground)->InitStyle(); }

void TEventsPlaybackOptionsFrame::showEvent(QShowEvent* event) {
  TToolOptionsFrame::showEvent(event);
  // Spontaneous events come from the window system, for example when a minimised window is
  // restored. Treating them as attaching would clear the bar and disable the buttons in the middle
  // of a playback.
  if (!event->spontaneous())
    SetAttached(true);
}

void TEventsPlaybackOptionsFrame::hideEvent(QHideEvent* event) {
  TToolOptionsFrame::hideEvent(event);
  if (!event->spontaneous())
    SetAttached(false);
}

void TEventsPlaybackOptionsFrame::SetAttached(bool attached) {
  // Cleared so that a stop in one playback does not show up in the report of the next one.
  FPlaybackWasCanceled = false;
  if (attached) {
    // The buttons stay disabled after attaching until the player reports Playing or Paused.
    UpdateButtons(TEventsPlayerStatus::Idle);
    FProgressBar->setValue(0);
    FProgressTimer->start();
  } else {
    FProgressTimer->stop();
  }
}

void TEventsPlaybackOptionsFrame::UpdateButtons(TEventsPlayerStatus status) {
  FBackground->setEnabled(status == TEventsPlayerStatus::Playing || status == TEventsPlayerStatus::Paused);
  // Only Paused gives the resume image; every other status, Idle and Error included, goes back to
  // pause.
  FPauseBtnImage = status == TEventsPlayerStatus::Paused ? ResumeImage : PauseImage;
  TPaletteFrame::SetButtonImage(*FPauseBtn, *FButtonImages, FPauseBtnImage);
}

void TEventsPlaybackOptionsFrame::PauseBtnClick() {
  WriteFrameSetting(FUpdateCount, [this] {
    // Both buttons wait for the player's next status, so a double click makes one request.
    FBackground->setEnabled(false);
    const auto tool = FToolsHelper->GetTool<IPlaybackTool>();
    if (!tool)
      return;
    // The image serves as the state here. It changes only in UpdateButtons, so the click does what
    // the button shows, even if the player has moved on and its message has not been handled yet.
    if (FPauseBtnImage == PauseImage)
      tool->Pause();
    else if (FPauseBtnImage == ResumeImage)
      tool->Resume();
  });
}

void TEventsPlaybackOptionsFrame::CancelBtnClick() {
  WriteFrameSetting(FUpdateCount, [this] {
    FBackground->setEnabled(false);
    if (const auto tool = FToolsHelper->GetTool<IPlaybackTool>())
      tool->Cancel();
  });
}

void TEventsPlaybackOptionsFrame::ProgressTimerTimer() {
  // Without a playback tool the bar keeps its last value.
  if (const auto tool = FToolsHelper->GetTool<IPlaybackTool>())
    FProgressBar->setValue(tool->GetProgress());
}

bool TEventsPlaybackOptionsFrame::IsEventsProtected() const {
  // Asks about the document that is active when the report is built. A missing service, document
  // or data each counts as not protected.
  const std::shared_ptr<IDocument> document = FDocuments ? FDocuments->GetActive() : nullptr;
  const TDocumentData* data = document ? document->Data() : nullptr;
  return data && data->Events().Protection().Enabled();
}

QString TEventsPlaybackOptionsFrame::BuildDetails(const TEventsPlayerStatistics& statistics) const {
  QStringList lines;
  // A shortfall means ignored events only if nobody stopped the playback. With 90 of 100 played
  // the first note appears; with 40 of 100 after a cancel only the stop note does. The protection
  // note can join either one, after a blank line.
  if (!FPlaybackWasCanceled && statistics.Played < statistics.Total)
    lines.append(_(QStringLiteral("The event file contains unsupported events. Those events were ignored.")));
  if (FPlaybackWasCanceled)
    lines.append(_(QStringLiteral("Events replaying was stopped.")));
  if (IsEventsProtected())
    lines.append(_(QStringLiteral("The event file is protected. Therefore events can only be replayed.")));
  return lines.join(QStringLiteral("\n\n"));
}

// The text is translated with its %d and %s marks still in place and then filled by plain
// replacement, so a translation has to keep both marks for the count and the duration to appear.
void TEventsPlaybackOptionsFrame::ShowResult(const TEventsPlayerStatistics& statistics) {
  const TPlainDurationWords plain;
  // FormatDuration takes a reference, so the plain words stand in when there is no localisation.
  // The local object outlives its use in this method.
  const ILocalization& words = FLocalization ? *FLocalization : static_cast<const ILocalization&>(plain);
  // The counts are printed as the player gives them, also when they do not add up.
  const QString text = _(QStringLiteral("%d events were successfully replayed in %s."))
                           .replace(QStringLiteral("%d"), QString::number(statistics.Played))
                           .replace(QStringLiteral("%s"), FormatDuration(statistics.Duration, words));
  const QString details = BuildDetails(statistics);
  if (!FDialogs)
    return;
  // With no notes a simple message box is enough; otherwise the notes go along as the details of a
  // notification box.
  if (details.isEmpty())
    FDialogs->MessageBox(text, TOVTMsgDlgType::Information, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
  else
    FDialogs->NotificationBox(text, details, TOVTMsgDlgType::Information, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
}

void TEventsPlaybackOptionsFrame::ShowError() {
  if (FDialogs)
    FDialogs->MessageBox(_(QStringLiteral("An unknown error has occurred while performing the current command.")),
                         TOVTMsgDlgType::Error, TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
}

void TEventsPlaybackOptionsFrame::MessageListener(const TMessageBase& message) {
  if (const auto* status = dynamic_cast<const TEventsPlayerStatusChangedMessage*>(&message)) {
    // The status is copied into the lambda, so the work does not depend on the message object
    // still being there when it runs. Statuses other than Playing and Canceled leave the flag
    // alone, so it lasts until the report.
    Synchronize([this, value = status->Value()] {
      if (value == TEventsPlayerStatus::Playing)
        FPlaybackWasCanceled = false;
      else if (value == TEventsPlayerStatus::Canceled)
        FPlaybackWasCanceled = true;
      UpdateButtons(value);
    });
  } else if (const auto* finished = dynamic_cast<const TPlaybackToolFinishedMessage*>(&message)) {
    Synchronize([this, value = finished->ValueA(), statistics = finished->ValueB()] {
      // Reads the progress once more before the dialog, because the last timer tick may be up to
      // one interval old.
      ProgressTimerTimer();
      // Only Error gets the error box. A canceled playback also gets the normal report, with the
      // stop noted in its details.
      if (value == TEventsPlayerStatus::Error)
        ShowError();
      else
        ShowResult(statistics);
    });
  } else if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    if (entry->Value() == TPreferencesEntry::Style)
      InitStyle();
  }
}
