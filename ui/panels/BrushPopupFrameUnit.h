#pragma once
// The brush popup's panel: a colour wheel for the active colour with a ring around it that
// rotates the view, a zoom bar, the recently used brushes and colours, and buttons that swap
// the colours and reset rotation and zoom. While the ring or the bar is dragged the panel turns
// half transparent so that the canvas shows through; 250 ms after the last change, with the
// left button up, it is opaque again. A colour changed here joins the colour history when the
// panel goes.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/BrushPopupFrameUnit.Mapping.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class IBrushHistory;
class IBrushLibrary;
class IColors;
class IColorsHistory;
class ICommandFactory;
class IDocuments;
class IMessenger;
class QFrame;
class TMessageBase;
class TOVTAngleEdit;
class TOVTColorPicker;
class TOVTColorSetView;
class TOVTPresetHistory;
class TOVTTrackBar;
class TOVTTransparentSpeedButton;
class TToolLookup;

class TBrushPopupFrame : public QWidget {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{240, 316};
  static constexpr double DimmedOpacity = 0.5;
  static constexpr int DimResetInterval = 250;

  explicit TBrushPopupFrame(TContainer& container, QWidget* parent = nullptr);
  ~TBrushPopupFrame() override;

  TOVTColorPicker* ColorPicker() const { return FColorPicker; }
  TOVTAngleEdit* RotationEdit() const { return FRotationEdit; }
  TOVTTrackBar* ZoomBar() const { return FZoomBar; }
  TOVTColorSetView* ColorsHistory() const { return FColorsHistoryView; }
  TOVTPresetHistory* BrushHistory() const { return FBrushHistoryView; }
  QFrame* Background() const { return FBackground; }
  QTimer& DimResetTimer() { return FDimResetTimer; }
  const TMapping& ZoomMapping() const { return FZoomMapping; }
  bool ColorChanged() const { return FColorChanged; }
  // The opacity the panel is drawn at: 1, or DimmedOpacity while dimmed.
  double Opacity() const;

  void ResetRotation();
  void ResetZoom();
  void SwapColors();
  void SelectSwatch(int index);
  // The dim timer's check: the left button held keeps the panel dimmed.
  void DimResetTimerTimer();
  // Whether the left mouse button is down now; replaceable for tests.
  std::function<bool()> LeftButtonDown;

private:
  void CreateControls();
  void UpdateControls();
  void RotateDocument(double angle, bool dim);
  void ZoomDocument(double percent, bool dim);
  void Dim();
  void SetOpacity(double opacity);
  void MessageListener(const TMessageBase& message);
  void Synchronize(std::function<void()> proc);

  int32_t FUpdateCount = 0;
  TMessageSubscriptions FMessageSubscriptions;
  TMapping FZoomMapping;
  bool FColorChanged = false;

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<IBrushHistory> FBrushHistory;
  std::shared_ptr<IColorsHistory> FColorsHistory;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;

  QFrame* FBackground = nullptr;
  TOVTPresetHistory* FBrushHistoryView = nullptr;
  TOVTColorPicker* FColorPicker = nullptr;
  TOVTAngleEdit* FRotationEdit = nullptr;
  TOVTColorSetView* FColorsHistoryView = nullptr;
  TOVTTransparentSpeedButton* FResetRotationBtn = nullptr;
  TOVTTransparentSpeedButton* FResetZoomBtn = nullptr;
  TOVTTransparentSpeedButton* FSwapColorsBtn = nullptr;
  TOVTTrackBar* FZoomBar = nullptr;
  QTimer FDimResetTimer;
  std::shared_ptr<char> FAlive = std::make_shared<char>();
};
