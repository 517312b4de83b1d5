#pragma once
// The options of the playback tool while a recording plays: the progress, pause or resume and
// cancel. When the playback ends it reports how many events were replayed and how long it
// took, with notes on ignored events, a stop and a protected recording. The buttons call the
// playback tool directly; they stay usable while the rest of the program is blocked.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>

class IDialogs;
class IDocuments;
class ILocalization;
class IMessenger;
class QTimer;
class TMessageBase;
class TOVTImageList;
class TOVTProgressBar;
class TOVTTransparentSpeedButton;
class TToolLookup;

class TEventsPlaybackOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{567, 30};
  static constexpr int PauseImage = 73;
  static constexpr int CancelImage = 74;
  static constexpr int ResumeImage = 75;
  static constexpr int ProgressInterval = 500;

  explicit TEventsPlaybackOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TEventsPlaybackOptionsFrame() override;

  TOVTProgressBar* ProgressBar() const { return FProgressBar; }
  QWidget* Background() const { return FBackground; }
  TOVTTransparentSpeedButton* PauseBtn() const { return FPauseBtn; }
  TOVTTransparentSpeedButton* CancelBtn() const { return FCancelBtn; }
  QTimer* ProgressTimer() const { return FProgressTimer; }
  // The image the pause button shows, which also tells what it does.
  int PauseBtnImage() const { return FPauseBtnImage; }

  void PauseBtnClick();
  void CancelBtnClick();
  void ProgressTimerTimer();
  // The report of a finished playback.
  void ShowResult(const TEventsPlayerStatistics& statistics);
  void ShowError();

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  // The property bar attaches the frame by showing it and detaches it by hiding it.
  void SetAttached(bool attached);
  void UpdateButtons(TEventsPlayerStatus status);
  void InitStyle();
  QString BuildDetails(const TEventsPlayerStatistics& statistics) const;
  bool IsEventsProtected() const;
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  bool FPlaybackWasCanceled = false;
  int FPauseBtnImage = PauseImage;
  std::unique_ptr<TOVTImageList> FButtonImages;
  TOVTProgressBar* FProgressBar = nullptr;
  QTimer* FProgressTimer = nullptr;
  QWidget* FBackground = nullptr;
  TOVTTransparentSpeedButton* FPauseBtn = nullptr;
  TOVTTransparentSpeedButton* FCancelBtn = nullptr;
};
