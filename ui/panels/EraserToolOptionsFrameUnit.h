#pragma once
// The eraser tool's options in the property bar: the tip (profile, size and opacity with their
// pressure switches) and whether it also erases impasto depth. It serves the size and opacity
// shortcuts while the eraser is the active tool.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/EraserToolOptionsFrameUnit.TipControls.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <memory>

class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTCheckBox;
class TToolLookup;

class TEraserToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  explicit TEraserToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TEraserToolOptionsFrame() override;

  const TTipControls& Tip() const { return *FTip; }
  TOVTCheckBox* ImpastoBox() const { return FImpastoBox; }

  // Reads the eraser's settings into the controls.
  void UpdateControls();

private:
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<ILocalization> FLocalization;
  std::unique_ptr<TTipControls> FTip;
  TOVTCheckBox* FImpastoBox = nullptr;
};
