#pragma once
// The move tool's options in the property bar: automatic choice of the layer or group under the
// mouse, and the transform controls around the moved content. Its canvas popup lists the
// document's layers, top first, and makes the chosen one active. It also shows the tool's
// warnings about a locked layer and an empty selected area.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/panels/OptionsFrameUnit.ToolOptionsFrame.h"

#include <QSize>

#include <memory>

class ICommandFactory;
class IDialogs;
class IDocuments;
class ILocalization;
class IMessenger;
class TMessageBase;
class TOVTCheckBox;
class TOVTComboBox;
class TOVTPopupMenu;
class TToolLookup;

class TMoveToolOptionsFrame : public TToolOptionsFrame {
  Q_OBJECT

public:
  static constexpr QSize FrameSize{430, 30};
  static constexpr int AutoSelectBoxWidth = 120;

  explicit TMoveToolOptionsFrame(TContainer& container, QWidget* parent = nullptr);
  ~TMoveToolOptionsFrame() override;

  // The list index of an auto-select value (None shows as Layer), and the value of an index:
  // Layer for 0, Group for 1, None for any other.
  static int AutoSelectIndex(TMoveToolAutoSelect value);
  static TMoveToolAutoSelect AutoSelectOf(int index);

  TOVTCheckBox* AutoSelectEnabledBox() const { return FAutoSelectEnabledBox; }
  TOVTComboBox* AutoSelectBox() const { return FAutoSelectBox; }
  TOVTCheckBox* ShowTransformBox() const { return FShowTransformBox; }
  TOVTPopupMenu* ToolPopupMenu() const { return FToolPopupMenu; }

  void UpdateControls();
  // Fills the layer menu from the active document.
  void ToolPopupMenuPopup();

private:
  void SetAutoSelect(TMoveToolAutoSelect value);
  void LayerItemClick(int32_t layerIndex);
  void ShowMessage(const QString& text, TPreferencesEntry preference);
  void MessageListener(const TMessageBase& message);
  QString _(const QString& text) const;

  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TToolLookup> FToolsHelper;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTCheckBox* FAutoSelectEnabledBox = nullptr;
  TOVTComboBox* FAutoSelectBox = nullptr;
  TOVTCheckBox* FShowTransformBox = nullptr;
  TOVTPopupMenu* FToolPopupMenu = nullptr;
};
