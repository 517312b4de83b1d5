#pragma once
// Bevels and panels of a plug-in's dialog: one painted rectangle each, drawn with the sides
// asked for in theme colour 29. The bevel is hollow; the panel is filled (theme colour 0 at
// first) and shows its caption centred. Neither holds other controls. Widget work runs on the
// main thread, the caller waiting.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <QColor>
#include <QLabel>
#include <QWidget>

#include <optional>

class TPluginFrameWidget : public QWidget {
public:
  TPluginFrameWidget();

  TPluginBevelSides Sides() const { return FSides; }
  void SetSides(TPluginBevelSides sides);
  // No fill leaves the inside transparent.
  std::optional<QColor> Fill() const { return FFill; }
  void SetFill(std::optional<QColor> fill);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TPluginBevelSides FSides;
  std::optional<QColor> FFill;
};

class TPluginBevel final : public TPluginWidgetControl<IPluginBevel, TPluginFrameWidget> {
public:
  // 50 x 50, all four sides.
  TPluginBevel();
  void SetSides(TPluginBevelSides sides) override;
};

class TPluginPanel final : public TPluginWidgetControl<IPluginPanel, TPluginFrameWidget> {
public:
  // 185 x 41, framed, filled, without caption.
  TPluginPanel();
  void SetCaption(const QString& text) override;
  void SetBorder(bool value) override;
  void SetColor(uint32_t color) override;
  uint32_t GetColor() override;
  void SetPopupMenu(const std::shared_ptr<IPluginPopupMenu>& menu) override;

  QLabel* Caption() const;
};
