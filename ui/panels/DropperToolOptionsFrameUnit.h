#pragma once
// The dropper tool's options in the property bar: how it samples (one pixel or the 3 x 3 or
// 5 x 5 average; all layers or the active one), the colour under the dropper while it moves
// over the canvas (the right-end group, hidden when there is none), and a canvas popup that
// also copies the active colour as a hex code or an HTML attribute.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.DropperTool.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QString>

#include <memory>
#include <optional>

class ICommandFactory;
class IColors;
class ILocalization;
class IMessenger;
class QAction;
class TMessageBase;
class TOVTColorPanel;
class TOVTComboBox;
class TOVTPopupMenu;
class TToolLookup;

class TDropperToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{570, 30};
  static constexpr int BoxWidth = 150;
  static constexpr int PreviewWidth = 80;

  explicit TDropperToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TDropperToolOptionsFrame() override;

  // The box index of a mode, and the mode of an index; none for values the frame does not know.
  static std::optional<int> SampleSizeIndex(TDropperToolMode mode);
  static std::optional<TDropperToolMode> SampleSizeMode(int index);
  // The active colour as six lower-case hex digits ("ff8000") or as an HTML colour attribute
  // (color="#ff8000").
  static QString HexCode(int32_t red, int32_t green, int32_t blue);
  static QString HtmlAttribute(int32_t red, int32_t green, int32_t blue);

  TOVTComboBox* SampleSizeBox() const { return FSampleSizeBox; }
  TOVTComboBox* SampleSrcBox() const { return FSampleSrcBox; }
  QWidget* PreviewLayout() const { return FPreviewLayout; }
  TOVTColorPanel* ColorPanel() const { return FColorPanel; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  // Reads the tool's mode and source into the boxes.
  void UpdateControls();
  // Shows or hides the colour under the dropper (16-bit channels).
  void ShowColor(bool visible, const TColorRGBA16& color);
  // Puts the active colour on the clipboard in either form.
  void CopyActiveColor(bool html);

private:
  void CreateMenu();
  void SetMode(TDropperToolMode mode);
  void ToolPopupMenuPopup();
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTComboBox* FSampleSizeBox = nullptr;
  TOVTComboBox* FSampleSrcBox = nullptr;
  QWidget* FPreviewLayout = nullptr;
  TOVTColorPanel* FColorPanel = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
  QAction* FMenuToolAvg[3] = {};
};
