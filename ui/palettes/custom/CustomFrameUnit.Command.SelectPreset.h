#pragma once
// A preset command: a framed thumbnail of one brush variant, captured brush, paper, image stamp
// or gradient that makes it the active preset on a click. The frame is drawn in the highlight
// colour while that preset is the library's active one. The thumbnail is asked for when the
// control is first painted and again after a resize or a change of style.

#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "ui/palettes/custom/CustomFrameUnit.Command.h"

#include <functional>

class IBrushLibrary;
class ICapturedLibrary;
class IGradientLibrary;
class IImagestampLibrary;
class ILocalization;
class IPaperLibrary;
class IPresetPreview;

// How a preset command reaches its library.
struct TPresetCommandLibrary {
  // The class of the message by which the library announces another active item.
  TMessageClass ActiveChanged;
  // Empty for an item the library does not hold.
  std::function<QString(const QUuid& id)> Name;
  std::function<TPresetPreviewBitmap(const QUuid& id, const TPreviewSettings& settings)> Preview;
  std::function<void(const QUuid& id)> Activate;
  std::function<QUuid()> Active;
};

class TSelectPresetCommand : public TCustomFrameCommand {
public:
  TSelectPresetCommand(TPresetCommandLibrary library, std::shared_ptr<IMessenger> messenger,
                       std::shared_ptr<ILocalization> localization);
  ~TSelectPresetCommand() override;

  // The value's GUID; the null id for a value that is no braced GUID.
  QUuid PresetId() const;
  // Framed in the highlight colour: the library's active item.
  bool Highlighted() const;
  // Whether a thumbnail is shown.
  bool HasThumbnail() const;
  int32_t PreviewRequests() const { return FPreviewRequests; }

protected:
  QString GetCaption() const override;
  QWidget* CreateControl() override;
  void UpdateControl() override;

private:
  class TControl;
  void UpdateSelection();
  void RequestPreview();

  TControl* FControl = nullptr;
  TPreviewSettings FPreviewSettings = TPreviewSettings::Default();
  TPresetCommandLibrary FLibrary;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ILocalization> FLocalization;
  int32_t FPreviewRequests = 0;
  bool FHighlighted = false;
  std::shared_ptr<char> FAlive = std::make_shared<char>();
};

// The libraries of the five preset actions.
TPresetCommandLibrary BrushCommandLibrary(std::shared_ptr<IBrushLibrary> library, std::shared_ptr<IPresetPreview> preview);
TPresetCommandLibrary CapturedCommandLibrary(std::shared_ptr<ICapturedLibrary> library,
                                             std::shared_ptr<IPresetPreview> preview);
TPresetCommandLibrary PaperCommandLibrary(std::shared_ptr<IPaperLibrary> library, std::shared_ptr<IPresetPreview> preview);
TPresetCommandLibrary ImagestampCommandLibrary(std::shared_ptr<IImagestampLibrary> library,
                                               std::shared_ptr<IPresetPreview> preview);
TPresetCommandLibrary GradientCommandLibrary(std::shared_ptr<IGradientLibrary> library,
                                             std::shared_ptr<IPresetPreview> preview);
