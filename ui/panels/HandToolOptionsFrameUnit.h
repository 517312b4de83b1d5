#pragma once
// The hand tool's options in the property bar: the fixed view sizes (run on the zoom tool) and
// "Center Document", the same four in the tool's canvas popup, and the CenterView shortcut,
// which centres the document whichever tool is active, but not while a tool works.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"
#include "ui/panels/ZoomToolOptionsFrameUnit.ViewSizes.h"

#include <memory>

class ICommandFactory;
class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTButton;
class TOVTPopupMenu;
class TToolLookup;

class THandToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{544, 30};

  explicit THandToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~THandToolOptionsFrame() override;

  const TViewSizeControls& ViewSizes() const { return FViewSizes; }
  TOVTButton* CenterDocumentBtn() const { return FCenterDocumentBtn; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  void CenterDocumentBtnClick();

private:
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<ILocalization> FLocalization;
  TViewSizeControls FViewSizes;
  TOVTButton* FCenterDocumentBtn = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
};
