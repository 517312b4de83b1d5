#pragma once
// The options of a transformation in progress, for the layer transform tool and the selection
// transform tool alike (the adapter it is made with binds it to one): scale and skew in
// percent, rotation in degrees, and the apply/cancel pair. When a transformation begins while
// another tool is active, the frame makes its own tool active so that the property bar shows
// it, and when the transformation ends it gives the bar back to the former tool.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"
#include "ui/panels/TransformToolOptionsFrameUnit.Tool.h"

#include <QSize>

#include <memory>

class IApplyCancelFrameFactory;
class ILocalization;
class IMessenger;
class ITools;
class QAction;
class TMessageBase;
class TOVTComboTrackBar;
class TOVTPopupMenu;
class TToolLookup;

class TTransformToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{700, 30};

  // toolClass: the adapter of the tool this frame serves; it names the frame.
  TTransformToolOptionsFrame(TContainer& container, const TTransformToolOptionsFrameToolClass& toolClass,
                             QWidget* parent = nullptr);
  ~TTransformToolOptionsFrame() override;

  TOVTComboTrackBar* ScaleXEdit() const { return FScaleXEdit; }
  TOVTComboTrackBar* ScaleYEdit() const { return FScaleYEdit; }
  TOVTComboTrackBar* AngleEdit() const { return FAngleEdit; }
  TOVTComboTrackBar* SkewXEdit() const { return FSkewXEdit; }
  TOVTComboTrackBar* SkewYEdit() const { return FSkewYEdit; }
  QWidget* EditLayout() const { return FEditLayout; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }
  // The tool that was active before the running transformation began; Unknown when none.
  TToolName RememberedTool() const { return FActiveTool; }

  // Reads the transformation's values into the edits.
  void UpdateControls();

private:
  enum class TAxis { X, Y };
  void WritePoint(bool scale, TAxis axis, double percent);
  void WriteAngle(double degrees);
  void ApplyActiveToolRule(bool transforming);
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  std::unique_ptr<TTransformToolOptionsFrameTool> FTool;
  TToolName FActiveTool = TToolName::Unknown;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IApplyCancelFrameFactory> FApplyCancelFrameFactory;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTComboTrackBar* FScaleXEdit = nullptr;
  TOVTComboTrackBar* FScaleYEdit = nullptr;
  TOVTComboTrackBar* FAngleEdit = nullptr;
  TOVTComboTrackBar* FSkewXEdit = nullptr;
  TOVTComboTrackBar* FSkewYEdit = nullptr;
  QWidget* FEditLayout = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
};
