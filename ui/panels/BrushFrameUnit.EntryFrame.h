#pragma once
// What every settings panel of the brush palette shares: a two-column grid of
// captioned rows, a table that binds each value control to one field of the
// active variant's settings, the refresh that sets every control from the
// record and enables rows by the brush's features, and the write of one field
// when the user changes a control. A panel's own update count keeps it from
// reading its controls back while it writes, or writing while it refreshes.

#include "core/Core.Container.h"
#include "core/Velmira.MessageSubscriptions.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.Types.h"
#include "ui/controls/OVT.FMX.ImageList.h"
#include "ui/palettes/Velmira.Palettes.PresetBox.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class ILocalization;
class IMessenger;
class QGridLayout;
class QLabel;
class TBrushExpressionHelper;
class TBrushSettingsHelper;
class TBrushTypeHelper;
class TMessageBase;
class TOVTComboBox;
class TOVTExpressionComboBox;
class TOVTPresetComboBox;

// How many bits of the control's value a row writes into its field.
enum class TBrushFieldWidth { U8, U16, Bool, List };

// One value control bound to one field of the settings record.
struct TBrushSettingsRow {
  QString Control;
  TBrushFieldWidth Width = TBrushFieldWidth::U8;
  // The control's range and the value a new variant starts with; lists and
  // boxes ignore them.
  int Minimum = 0, Maximum = 0, Design = 0;
  // The controls whose names start with Prefix are enabled while the features
  // hold Feature; an empty prefix is always enabled with the grid.
  QString Prefix;
  TPaintCoreFeature Feature = TPaintCoreFeature::Size;
  // The control's value (a list's row) from the record, and the record changed
  // by a value. A row without Read is set by the panel itself.
  std::function<int(const TPaintCoreBrushSettings&)> Read;
  std::function<void(TPaintCoreBrushSettings&, int)> Write;
  // A row over the variant's input record instead: read and written through
  // these, never through Read and Write.
  std::function<int(const TBrushVariantInput&)> ReadInput = {};
  std::function<void(TBrushVariantInput&, int)> WriteInput = {};
};

using TBrushSettings = TPaintCoreBrushSettings;

// Rows over one field: the low 8 or 16 bits of the value, a Boolean, an
// expression's row.
TBrushSettingsRow BrushU8Row(const QString& control, uint8_t TBrushSettings::*field, int minimum, int maximum,
                             int design, const QString& prefix, TPaintCoreFeature feature);
TBrushSettingsRow BrushU16Row(const QString& control, uint16_t TBrushSettings::*field, int minimum, int maximum,
                              int design, const QString& prefix, TPaintCoreFeature feature);
TBrushSettingsRow BrushBoolRow(const QString& control, TPaintCoreBoolean TBrushSettings::*field, const QString& prefix,
                               TPaintCoreFeature feature);
// Rows over one field of the input record; enabled by the panel itself (empty
// prefix).
TBrushSettingsRow BrushInputU8Row(const QString& control, uint8_t TBrushVariantInput::*field, int minimum,
                                  int maximum, int design);
TBrushSettingsRow BrushInputBoolRow(const QString& control, bool TBrushVariantInput::*field);
TBrushSettingsRow BrushExpressionRow(const QString& control, TPaintCoreInputController TBrushSettings::*field,
                                     const QString& prefix, TPaintCoreFeature feature);

// Named session values of a panel that keeps some of its own.
class IBrushEntryFrame {
public:
  virtual ~IBrushEntryFrame() = default;
  virtual bool LoadSession(const std::map<QString, QString>* values) = 0;
  virtual bool SaveSession(std::map<QString, QString>* values) = 0;
};

class TBrushEntryFrame : public QWidget {
  Q_OBJECT

public:
  static constexpr int CaptionWidth = 104;
  static constexpr int RowHeight = 27;
  static constexpr int SeparatorHeight = 6;

  // objectName is the class name, the context the panel's texts are translated
  // in.
  TBrushEntryFrame(const QString& className, TContainer& container, QWidget* parent = nullptr);
  ~TBrushEntryFrame() override;

  // Sets every control from the active variant, with the update count raised.
  void UpdateControls();
  int32_t UpdateCount() const { return FUpdateCount; }
  const std::vector<TBrushSettingsRow>& Rows() const { return FRows; }
  QWidget* Grid() const { return FGrid; }
  QString _(const QString& text) const;

protected:
  // Subscribes the listener and fills the lists; the panel's constructor calls
  // it last.
  void Initialize();
  // The panel's rows and lists; runs once with the count raised.
  virtual void InitControls() {}
  // After the rows are set from a record that was read.
  virtual void UpdateOtherControls(const TPaintCoreBrushSettings&) {}
  // Enables the rows' groups by the record's features.
  virtual void UpdateEnabledControls(const TPaintCoreBrushSettings& settings);
  // A settings change of the active variant: a refresh unless the panel itself
  // is writing, in which case OwnSettingsChanged sees the record written.
  virtual void SettingsChanged();
  // The panel's own write, with the count raised: nothing unless a panel
  // updates what its own change decides.
  virtual void OwnSettingsChanged(const TPaintCoreBrushSettings&) {}
  // Another variant became the active one: a refresh unless the panel itself is
  // writing.
  virtual void ActiveVariantChanged();
  // A presets change of the active variant; a panel that shows presets refreshes.
  virtual void PresetsChanged() {}
  // An input change of the active variant: a refresh of a panel with input rows
  // unless it is writing.
  virtual void InputChanged();
  // Enables the rows' groups by the record's features, in row order.
  void EnableRowsByFeatures(const TPaintCoreFeatures& features);

  // A preset box of the panel: list style, its one Menu button showing button
  // image 16.
  void SetupPresetBox(TOVTPresetComboBox& box) const;
  const TOVTImageList& ButtonImages() const { return FButtonImages; }
  // What the panel's preset boxes ask of the preset manager, the previews and
  // the translations; each may be missing.
  const TPresetBoxServices& PresetBoxServices() const { return FPresetBoxServices; }
  // The request for the previews of the panel's preset boxes.
  TPreviewSettings FPresetPreviewSettings = TPreviewSettings::Default();

  // Grid rows. The caption label is named prefix + "Label".
  QLabel* AddCaption(const QString& text, const QString& prefix);
  void AddSeparator(const QString& name);
  // A track-bar edit named prefix + "Edit", with a unit label when unit is not
  // empty, in a layout named prefix + "Layout"; bound by the row.
  void AddEditRow(const QString& caption, const QString& prefix, const QString& unit, const TBrushSettingsRow& row);
  // The same with an arc dial.
  void AddDialRow(const QString& caption, const QString& prefix, const QString& unit, const TBrushSettingsRow& row);
  // An expression box and its invert box, named prefix + "Box" and prefix + "InvertBox", the
  // usual "Expression:" rows over a controller and its invert flag, enabled by feature.
  void AddExpressionRows(const QString& prefix, TPaintCoreInputController TBrushSettings::*controller,
                         TPaintCoreBoolean TBrushSettings::*invert, TPaintCoreFeature feature);
  // A check box across both columns.
  void AddCheckRow(const QString& text, const TBrushSettingsRow& row);
  // A combo box bound by the row.
  TOVTComboBox* AddComboRow(const QString& caption, const QString& prefix, const TBrushSettingsRow& row);
  // A control of the panel's own in the second column, bound by the row; the
  // grid takes it.
  void AddControlRow(const QString& caption, const QString& prefix, QWidget* control, const TBrushSettingsRow& row);
  // Binds a control the panel placed itself.
  void Bind(QWidget* control, const TBrushSettingsRow& row);

  // Writes the record through the settings helper unless the count is raised.
  void Write(const std::function<void(TPaintCoreBrushSettings&)>& action);
  void WriteInput(const std::function<void(TBrushVariantInput&)>& action);
  // Whether any row edits the input record.
  bool HasInputRows() const;
  void Synchronize(std::function<void()> proc);

  int32_t FUpdateCount = 0;
  std::shared_ptr<IMessenger> FMessenger;
  std::shared_ptr<TBrushSettingsHelper> FBrushSettingsHelper;
  std::shared_ptr<TBrushTypeHelper> FBrushTypeHelper;
  std::shared_ptr<TBrushExpressionHelper> FBrushExpressionHelper;

private:
  void AddExpressionRows(const QString& caption, const QString& prefix, const TBrushSettingsRow& box,
                         const TBrushSettingsRow& invert);
  void MessageListener(const TMessageBase& message);
  void AddWide(QWidget* control);
  void Connect(QWidget* control, const TBrushSettingsRow& row);
  static void SetControlValue(QWidget* control, const TBrushSettingsRow& row, int value);
  static int ControlValue(QWidget* control);

  struct TBinding {
    QWidget* Control;
    TBrushSettingsRow Row;
  };
  QWidget* FGrid = nullptr;
  QGridLayout* FGridLayout = nullptr;
  int FNextRow = 0;
  std::vector<TBrushSettingsRow> FRows;
  std::vector<TBinding> FBindings;
  std::shared_ptr<ILocalization> FLocalization;
  TOVTImageList FButtonImages;
  TPresetBoxServices FPresetBoxServices;
  TMessageSubscriptions FMessageSubscriptions;
  std::shared_ptr<char> FAlive = std::make_shared<char>();
};
