#pragma once
// The "Events Options" dialog of File > Save Events: how the saved events are protected and
// whether the presets they use go into the file.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "files/events/Core.Events.Protection.h"

#include <QDialog>

#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// What Save Events asks of its options dialog, so that tests can answer in its place.
class ISaveEventsOptions {
public:
  virtual ~ISaveEventsOptions() = default;
  // Shows the dialog modally and answers its modal result (QDialog::Accepted for OK).
  virtual int ShowModal() = 0;
  // None for "No protection", Full for "Only allow playback".
  virtual TEventsProtectionKind Protection() const = 0;
  virtual bool EmbedPresets() const = 0;
};

// Creates the options dialog on the main thread, each time it is to be shown.
using TSaveEventsFormClass = std::function<std::unique_ptr<ISaveEventsOptions>()>;

class TSaveEventsForm : public QDialog, public ISaveEventsOptions {
  Q_OBJECT

public:
  static constexpr QSize ClientSize{411, 111};

  // Centred over parent; localization may be none: the texts then stay as they are.
  TSaveEventsForm(std::shared_ptr<ILocalization> localization, QWidget* parent = nullptr);

  int ShowModal() override { return exec(); }
  TEventsProtectionKind Protection() const override;
  bool EmbedPresets() const override;

  QPushButton* OkBtn = nullptr;
  QPushButton* CancelBtn = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QRadioButton* NoProtectionBtn = nullptr;
  QRadioButton* OnlyPlaybackBtn = nullptr;
  QCheckBox* EmbedPresetsBox = nullptr;

private:
  // The form's own context first, then the global one.
  QString _(const char* text) const;

  std::shared_ptr<ILocalization> FLocalization;
};
