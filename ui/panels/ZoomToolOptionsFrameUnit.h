#pragma once
// The zoom tool's options in the property bar: the direction of a click (zoom in or out, one
// of two pressed), the fixed view sizes, and a canvas popup with the sizes and one step in or
// out.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"
#include "ui/panels/ZoomToolOptionsFrameUnit.ViewSizes.h"

#include <memory>

class ICommandFactory;
class ILocalization;
class IMessenger;
class QButtonGroup;
class TMessageBase;
class TOVTPopupMenu;
class TOVTTransparentSpeedButton;
class TToolLookup;

class TZoomToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{472, 30};

  explicit TZoomToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TZoomToolOptionsFrame() override;

  TOVTTransparentSpeedButton* ZoomInBtn() const { return FZoomInBtn; }
  TOVTTransparentSpeedButton* ZoomOutBtn() const { return FZoomOutBtn; }
  const TViewSizeControls& ViewSizes() const { return FViewSizes; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  // Presses the button of the zoom tool's direction.
  void UpdateControls();

private:
  void SetDirection(TZoomToolDirection direction);
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTTransparentSpeedButton* FZoomInBtn = nullptr;
  TOVTTransparentSpeedButton* FZoomOutBtn = nullptr;
  QButtonGroup* FDirectionGroup = nullptr;
  TViewSizeControls FViewSizes;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
};
