#pragma once
// The quick-access frame: one button at the right end of the property bar's top dock that runs
// the Send Feedback menu command. The palette registry keeps it apart from the palettes. The
// button is enabled only while a report address is set, and its hint says so otherwise.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.FrameAccess.h"

class IMenuCommandFactory;
class IMessenger;
class IPreferences;
class TOVTTransparentSpeedButton;

class TFeedbackQuickAccessFrame : public TPaletteFrame {
  Q_OBJECT

public:
  static constexpr QSize FixedSize{30, 30};
  static const QString FeedbackCommand;

  explicit TFeedbackQuickAccessFrame(TContainer& container, QWidget* parent = nullptr);
  ~TFeedbackQuickAccessFrame() override;

  TOVTTransparentSpeedButton* FeedbackButton() const { return FFeedbackBtn; }

private:
  // Enables the button, or disables it with the hint, by the report address now set.
  void UpdateFeedbackButton();

  TOVTTransparentSpeedButton* FFeedbackBtn = nullptr;
  std::shared_ptr<IMenuCommandFactory> FMenuCommandFactory;
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IMessenger> FMessenger;
  TMessageSubscriptions FMessageSubscriptions;
};

// The quick-access frame offers nothing beyond being there.
class IQuickAccessFrame {
public:
  virtual ~IQuickAccessFrame() = default;
};

class TFeedbackQuickAccessFrameAccess : public IQuickAccessFrame {};

// The frame ignores the exception list: a block of the palettes always covers it.
using TFeedbackQuickAccessFrameBlockablePalette = TFrameBlockablePalette<TFeedbackQuickAccessFrame>;

void RegisterFeedbackQuickAccessFrameTypes();
