#pragma once
// The compact apply/cancel pair: cancel and apply on a framed background in theme colours,
// then a separator, 70 by 30. It repaints in the new theme colours when the style changes.
// Owned by its parent widget; interface references to it do not own it.

#include "core/Velmira.MessageSubscriptions.h"
#include "ui/panels/ApplyCancelFrameUnit.h"

#include <QRgb>
#include <QSize>
#include <QWidget>

#include <memory>

class IMessenger;
class IPaletteImages;
class TMessageBase;
class TOVTToolbarSeparator;
class TThemedBackground;
class TOVTTransparentSpeedButton;

class TCompactApplyCancelFrame : public QWidget, public IApplyCancelFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{70, 30};
  static constexpr int CancelImage = 38;
  static constexpr int ApplyImage = 37;

  // images: the buttons' icons, read once; none when null.
  TCompactApplyCancelFrame(std::shared_ptr<IMessenger> messenger, IPaletteImages* images, QWidget* parent = nullptr);
  ~TCompactApplyCancelFrame() override;

  QSizeF GetSize() const override { return QSizeF(FrameSize); }
  void RegisterOnApply(TNotifyEvent handler) override { FOnApplyClick = std::move(handler); }
  void RegisterOnCancel(TNotifyEvent handler) override { FOnCancelClick = std::move(handler); }

  QWidget* Background() const;
  TOVTTransparentSpeedButton* ApplyBtn() const { return FApplyBtn; }
  TOVTTransparentSpeedButton* CancelBtn() const { return FCancelBtn; }
  // The background's outline and fill, theme colours 1 and 0 of the current style.
  QRgb OutlineColor() const;
  QRgb FillColor() const;

private:
  void InitStyle();
  void MessageListener(const TMessageBase& message);

  std::shared_ptr<IMessenger> FMessenger;
  TMessageSubscriptions FMessageSubscriptions;
  TNotifyEvent FOnApplyClick;
  TNotifyEvent FOnCancelClick;
  TThemedBackground* FBackground = nullptr;
  TOVTTransparentSpeedButton* FCancelBtn = nullptr;
  TOVTTransparentSpeedButton* FApplyBtn = nullptr;
  TOVTToolbarSeparator* FSeparator = nullptr;
};
