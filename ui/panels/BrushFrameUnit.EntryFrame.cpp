/*
 * Turns field descriptions into bound controls and moves values between them and the active
 * variant. The row factories wrap a member pointer in a pair of read and write functions, and the
 * Add methods build the controls and pass them with their row to Bind. A user's change runs from
 * Connect through ControlValue and the row's write function to the settings helper. In the other
 * direction, MessageListener hands library messages to the main thread, where UpdateControls reads
 * the record and SetControlValue shows it. FUpdateCount, shared by both paths, stops one from
 * setting off the other. The constructor must have run before Initialize, which calls the panel's
 * InitControls to add the rows.
 */
#include "ui/panels/BrushFrameUnit.EntryFrame.h"

#include "core/Core.MainThread.h"
#include "core/Core.Translation.Hash.h"
#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "ui/controls/OVT.FMX.ArcDialEdit.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"
#include "ui/controls/OVT.FMX.ExpressionInvertBox.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/BrushFrameUnit.BrushExpressionHelper.h"
#include "ui/panels/BrushFrameUnit.BrushSettingsHelper.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <set>

// ============================================================================================
// Rows
// ============================================================================================

namespace {

// The member pointer is captured by value, so the two functions work on whatever record they are
// handed and hold no reference to one. The row can therefore be copied freely and outlive the
// record it was last used with.
template <class T>
TBrushSettingsRow NumberRow(const QString& control, T TBrushSettings::*field, TBrushFieldWidth width, int minimum,
                            int maximum, int design, const QString& prefix, TPaintCoreFeature feature) {
  // For one byte the mask is (1 << 8) - 1 = 255, so a value of 300 is stored as 44 and -1 as 255.
  // T must be narrower than int, or the shift would leave int's range.
  constexpr int mask = (1 << (8 * sizeof(T))) - 1;
  return {control,
          width,
          minimum,
          maximum,
          design,
          prefix,
          feature,
          [field](const TBrushSettings& settings) { return int(settings.*field); },
          [field](TBrushSettings& settings, int value) { settings.*field = T(value & mask); }};
}

} // namespace

TBrushSettingsRow BrushU8Row(const QString& control, uint8_t TBrushSettings::*field, int minimum, int maximum,
                             int design, const QString& prefix, TPaintCoreFeature feature) {
  return NumberRow(control, field, TBrushFieldWidth::U8, minimum, maximum, design, prefix, feature);
}

TBrushSettingsRow BrushU16Row(const QString& control, uint16_t TBrushSettings::*field, int minimum, int maximum,
                              int design, const QString& prefix, TPaintCoreFeature feature) {
  return NumberRow(control, field, TBrushFieldWidth::U16, minimum, maximum, design, prefix, feature);
}

// Any nonzero stored value reads as 1, and a write stores exactly 0 or 1. The Bool width keeps
// SetControlValue from clamping.
TBrushSettingsRow BrushBoolRow(const QString& control, TPaintCoreBoolean TBrushSettings::*field, const QString& prefix,
                               TPaintCoreFeature feature) {
  return {control,
          TBrushFieldWidth::Bool,
          0,
          1,
          0,
          prefix,
          feature,
          [field](const TBrushSettings& settings) { return settings.*field != 0 ? 1 : 0; },
          [field](TBrushSettings& settings, int value) { settings.*field = value != 0 ? 1 : 0; }};
}

// Read and Write stay null, and the functions set below make the refresh and the change handler
// take the input record instead. The prefix is empty, so EnableRowsByFeatures skips the row and
// the Size feature given here is not consulted.
TBrushSettingsRow BrushInputU8Row(const QString& control, uint8_t TBrushVariantInput::*field, int minimum,
                                  int maximum, int design) {
  TBrushSettingsRow row{control, TBrushFieldWidth::U8, minimum, maximum, design, QString(), TPaintCoreFeature::Size,
                        nullptr, nullptr};
  row.ReadInput = [field](const TBrushVariantInput& input) { return int(input.*field); };
  row.WriteInput = [field](TBrushVariantInput& input, int value) { input.*field = uint8_t(value & 0xFF); };
  return row;
}

TBrushSettingsRow BrushInputBoolRow(const QString& control, bool TBrushVariantInput::*field) {
  TBrushSettingsRow row{control, TBrushFieldWidth::Bool, 0, 1, 0, QString(), TPaintCoreFeature::Size, nullptr, nullptr};
  row.ReadInput = [field](const TBrushVariantInput& input) { return input.*field ? 1 : 0; };
  row.WriteInput = [field](TBrushVariantInput& input, int value) { input.*field = value != 0; };
  return row;
}

// The value exchanged with the control is a list index, which the expression helper converts to
// and from the stored controller. The zero range is harmless because List rows are not clamped;
// with a numeric width every index would become 0.
TBrushSettingsRow BrushExpressionRow(const QString& control, TPaintCoreInputController TBrushSettings::*field,
                                     const QString& prefix, TPaintCoreFeature feature) {
  return {
      control,
      TBrushFieldWidth::List,
      0,
      0,
      0,
      prefix,
      feature,
      [field](const TBrushSettings& settings) { return TBrushExpressionHelper::InputToIndex(settings.*field); },
      [field](TBrushSettings& settings, int value) { settings.*field = TBrushExpressionHelper::IndexToInput(value); }};
}

// ============================================================================================
// TBrushEntryFrame - Creation
// ============================================================================================

TBrushEntryFrame::TBrushEntryFrame(const QString& className, TContainer& container, QWidget* parent) : QWidget(parent) {
  // The name must be set before any text is translated, since _ hashes it as the context. Renaming
  // the panel later would change the context of the texts looked up after that.
  setObjectName(className);
  FMessenger = container.Resolve<IMessenger>();
  FBrushSettingsHelper = container.Resolve<TBrushSettingsHelper>();
  FBrushTypeHelper = container.Resolve<TBrushTypeHelper>();
  FBrushExpressionHelper = container.Resolve<TBrushExpressionHelper>();
  // These services are optional: a missing one leaves a null pointer, which the code using it has
  // to expect. The four resolved above are taken without asking whether they are registered.
  const auto find = [&container]<class I>(std::shared_ptr<I>& service) {
    service = container.HasService<I>() ? container.Resolve<I>() : nullptr;
  };
  find(FLocalization);
  find(FPresetBoxServices.Selector);
  find(FPresetBoxServices.Preview);
  FPresetBoxServices.Localization = FLocalization;
  if (container.HasService<IPaletteImages>())
    FButtonImages = container.Resolve<IPaletteImages>()->Get(TPaletteImages::Buttons);

  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  FGrid = new QWidget(this);
  FGrid->setObjectName(QStringLiteral("GridLayout"));
  FGridLayout = new QGridLayout(FGrid);
  FGridLayout->setContentsMargins(0, 0, 0, 0);
  FGridLayout->setHorizontalSpacing(0);
  FGridLayout->setVerticalSpacing(0);
  // The caption column keeps at least its fixed width, while the stretch gives the spare width to
  // the controls. The stretch under the grid in the outer layout takes spare height, so rows stay
  // packed at the top.
  FGridLayout->setColumnMinimumWidth(0, CaptionWidth);
  FGridLayout->setColumnStretch(1, 1);
  outer->addWidget(FGrid);
  outer->addStretch(1);
}

TBrushEntryFrame::~TBrushEntryFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

// InitControls is virtual, and during construction a call reaches only the class whose constructor
// is running. Initialize must therefore be called from the constructor of the class that overrides
// it. The guard covers the setup, so filling a list or setting a value there writes nothing to the
// variant.
void TBrushEntryFrame::Initialize() {
  {
    TUpdateGuard guard(FUpdateCount);
    InitControls();
  }
  // A panel shows values only after its first refresh.
  FGrid->setEnabled(false);
  // Subscribing comes after the rows exist, so a message that arrives at once finds a complete
  // table of bindings.
  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(),
                     MessageClassOf<TBrushLibraryActiveChangedMessage>(),
                     MessageClassOf<TBrushVariantChangedMessage>()});
}

// Without a localization service the text comes back unchanged.
QString TBrushEntryFrame::_(const QString& text) const {
  return FLocalization ? FLocalization->Translate(text, SuperFastHash(objectName())) : text;
}

// ============================================================================================
// TBrushEntryFrame - Grid rows
// ============================================================================================

QLabel* TBrushEntryFrame::AddCaption(const QString& text, const QString& prefix) {
  // FNextRow is not advanced here: the caller puts its control in column 1 of the same row and
  // advances then. A caption added alone would share its row with whatever comes next.
  auto* label = new TOVTLabel(FGrid);
  label->setObjectName(prefix + QStringLiteral("Label"));
  label->setText(_(text));
  label->setFixedHeight(RowHeight);
  FGridLayout->addWidget(label, FNextRow, 0);
  return label;
}

void TBrushEntryFrame::AddSeparator(const QString& name) {
  auto* line = new QFrame(FGrid);
  line->setObjectName(name);
  line->setFrameShape(QFrame::HLine);
  line->setFixedHeight(SeparatorHeight);
  FGridLayout->addWidget(line, FNextRow++, 0, 1, 2);
}

void TBrushEntryFrame::AddWide(QWidget* control) { FGridLayout->addWidget(control, FNextRow++, 0, 1, 2); }

namespace {

// The holder's name starts with the prefix, as do those of the controls put in it, so enabling by
// prefix reaches the holder as well as its children. The layout is handed back through the
// reference for the caller to fill.
QWidget* RowLayout(QWidget* parent, const QString& prefix, QHBoxLayout*& layout) {
  auto* holder = new QWidget(parent);
  holder->setObjectName(prefix + QStringLiteral("Layout"));
  layout = new QHBoxLayout(holder);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  holder->setFixedHeight(TBrushEntryFrame::RowHeight);
  return holder;
}

// The unit is shown as given, without translation; an empty one adds no label.
void AddUnit(QWidget* holder, QHBoxLayout* layout, const QString& prefix, const QString& unit) {
  if (unit.isEmpty())
    return;
  auto* label = new TOVTLabel(holder);
  label->setObjectName(prefix + QStringLiteral("UnitLabel"));
  label->setText(unit);
  layout->addWidget(label);
}

} // namespace

// Bind comes last, so setting the range and the design value happens before a change handler is
// attached. The row's Control name is not used for the widget here; the name is built from the
// prefix, and the two should agree.
void TBrushEntryFrame::AddEditRow(const QString& caption, const QString& prefix, const QString& unit,
                                  const TBrushSettingsRow& row) {
  AddCaption(caption, prefix);
  QHBoxLayout* layout = nullptr;
  QWidget* holder = RowLayout(FGrid, prefix, layout);
  auto* edit = new TOVTTrackBarEdit(holder);
  edit->setObjectName(prefix + QStringLiteral("Edit"));
  edit->SetEditWidth(28);
  edit->SetSpacing(2);
  edit->setFocusPolicy(Qt::NoFocus);
  edit->SetMinValue(row.Minimum);
  edit->SetMaxValue(row.Maximum);
  edit->SetValue(row.Design);
  layout->addWidget(edit, 1);
  AddUnit(holder, layout, prefix, unit);
  FGridLayout->addWidget(holder, FNextRow++, 1);
  Bind(edit, row);
}

// The dial is not given the row's range. Minimum and Maximum take effect only when a refresh
// clamps the stored value in SetControlValue.
void TBrushEntryFrame::AddDialRow(const QString& caption, const QString& prefix, const QString& unit,
                                  const TBrushSettingsRow& row) {
  AddCaption(caption, prefix);
  QHBoxLayout* layout = nullptr;
  QWidget* holder = RowLayout(FGrid, prefix, layout);
  auto* dial = new TOVTArcDialEdit(holder);
  dial->setObjectName(prefix + QStringLiteral("Edit"));
  dial->setFocusPolicy(Qt::NoFocus);
  dial->SetValue(row.Design);
  layout->addWidget(dial);
  AddUnit(holder, layout, prefix, unit);
  layout->addStretch(1);
  FGridLayout->addWidget(holder, FNextRow++, 1);
  Bind(dial, row);
}

void TBrushEntryFrame::AddExpressionRows(const QString& prefix, TPaintCoreInputController TBrushSettings::*controller,
                                         TPaintCoreBoolean TBrushSettings::*invert, TPaintCoreFeature feature) {
  AddExpressionRows(QStringLiteral("Expression:"), prefix,
                    BrushExpressionRow(prefix + QStringLiteral("Box"), controller, prefix, feature),
                    BrushBoolRow(prefix + QStringLiteral("InvertBox"), invert, prefix, feature));
}

// The expression list is filled before Bind attaches the handler. Both boxes share one grid row
// but are bound separately, so changing one writes only its own field.
void TBrushEntryFrame::AddExpressionRows(const QString& caption, const QString& prefix, const TBrushSettingsRow& box,
                                         const TBrushSettingsRow& invert) {
  AddCaption(caption, prefix);
  QHBoxLayout* layout = nullptr;
  QWidget* holder = RowLayout(FGrid, prefix, layout);
  auto* expression = new TOVTExpressionComboBox(holder);
  expression->setObjectName(prefix + QStringLiteral("Box"));
  FBrushExpressionHelper->InitControl(expression);
  layout->addWidget(expression, 1);
  auto* invertBox = new TOVTExpressionInvertBox(holder);
  invertBox->setObjectName(prefix + QStringLiteral("InvertBox"));
  layout->addWidget(invertBox);
  FGridLayout->addWidget(holder, FNextRow++, 1);
  Bind(expression, box);
  Bind(invertBox, invert);
}

void TBrushEntryFrame::AddCheckRow(const QString& text, const TBrushSettingsRow& row) {
  auto* box = new TOVTCheckBox(FGrid);
  box->setObjectName(row.Control);
  box->setText(_(text));
  box->setFixedHeight(RowHeight);
  // A long caption may be cut at the palette's narrowest, never widen it.
  box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  AddWide(box);
  Bind(box, row);
}

// The box is returned, already bound, for the panel to fill. Adding the first item to an empty
// QComboBox moves its index from -1 to 0 and signals a change, so the list should be filled while
// the update count is raised, as it is in InitControls.
TOVTComboBox* TBrushEntryFrame::AddComboRow(const QString& caption, const QString& prefix,
                                            const TBrushSettingsRow& row) {
  auto* box = new TOVTComboBox(FGrid);
  // The column's width, whatever the longest item.
  box->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  AddControlRow(caption, prefix, box, row);
  return box;
}

// The grid becomes the control's parent and so deletes it. The control takes its name from the
// row, which must start with the row's prefix for feature enabling to reach it.
void TBrushEntryFrame::AddControlRow(const QString& caption, const QString& prefix, QWidget* control,
                                     const TBrushSettingsRow& row) {
  AddCaption(caption, prefix);
  control->setParent(FGrid);
  control->setObjectName(row.Control);
  FGridLayout->addWidget(control, FNextRow++, 1);
  Bind(control, row);
}

// FRows serves the feature groups and the public Rows, FBindings the refresh. Bindings hold plain
// pointers, so a bound control must live as long as the panel goes on refreshing.
void TBrushEntryFrame::Bind(QWidget* control, const TBrushSettingsRow& row) {
  FRows.push_back(row);
  FBindings.push_back({control, row});
  Connect(control, row);
}

// The handler copies the row's write functions, because the row is only a reference to the
// caller's object. Inside it, the action refers to the handler's own copy, which relies on the
// helper running the action before it returns. An input write function takes precedence over a
// settings one.
void TBrushEntryFrame::Connect(QWidget* control, const TBrushSettingsRow& row) {
  auto changed = [this, control, write = row.Write, writeInput = row.WriteInput] {
    if (FUpdateCount > 0)
      return;
    const int value = ControlValue(control);
    if (writeInput)
      WriteInput([&writeInput, value](TBrushVariantInput& input) { writeInput(input, value); });
    else if (write)
      Write([&write, value](TPaintCoreBrushSettings& settings) { write(settings, value); });
  };
  // The first matching type decides how changes are heard. ControlValue and SetControlValue test
  // the types in the same order, so a new kind of control has to be added to all three; one that
  // matches nothing is never heard, reads as 0 and is not set.
  if (auto* edit = qobject_cast<TOVTTrackBarEdit*>(control))
    edit->OnChange = [changed](QWidget*) { changed(); };
  else if (auto* dial = qobject_cast<TOVTArcDialEdit*>(control))
    dial->OnChange = [changed](QWidget*) { changed(); };
  else if (auto* expression = qobject_cast<TOVTExpressionComboBox*>(control))
    expression->OnChanged = [changed](QWidget*) { changed(); };
  else if (auto* button = qobject_cast<QAbstractButton*>(control))
    connect(button, &QAbstractButton::toggled, this, changed);
  else if (auto* combo = qobject_cast<QComboBox*>(control))
    connect(combo, &QComboBox::currentIndexChanged, this, changed);
}

int TBrushEntryFrame::ControlValue(QWidget* control) {
  if (auto* edit = qobject_cast<TOVTTrackBarEdit*>(control))
    return edit->Value();
  if (auto* dial = qobject_cast<TOVTArcDialEdit*>(control))
    return dial->Value();
  if (auto* expression = qobject_cast<TOVTExpressionComboBox*>(control))
    return expression->ItemIndex();
  if (auto* button = qobject_cast<QAbstractButton*>(control))
    return button->isChecked() ? 1 : 0;
  if (auto* combo = qobject_cast<QComboBox*>(control))
    return combo->currentIndex();
  return 0;
}

// Only U8 and U16 rows are clamped, and their Minimum must not exceed Maximum, as std::clamp
// requires. With a range of 1 to 100, a stored 0 shows as 1 and a stored 150 as 100.
void TBrushEntryFrame::SetControlValue(QWidget* control, const TBrushSettingsRow& row, int value) {
  // A stored value outside the control's range shows at the nearer end; it is
  // not written back until the user changes the control.
  if (row.Width == TBrushFieldWidth::U8 || row.Width == TBrushFieldWidth::U16)
    value = std::clamp(value, row.Minimum, row.Maximum);
  if (auto* edit = qobject_cast<TOVTTrackBarEdit*>(control))
    edit->SetValue(value);
  else if (auto* dial = qobject_cast<TOVTArcDialEdit*>(control))
    dial->SetValue(value);
  else if (auto* expression = qobject_cast<TOVTExpressionComboBox*>(control)) {
    // A stored value past the list shows no row rather than the last one shown.
    if (value >= 0 && value < expression->Items().size())
      expression->SetItemIndex(value);
    else
      expression->SetSelected(PresetIDFromIndex(-1));
  } else if (auto* button = qobject_cast<QAbstractButton*>(control))
    button->setChecked(value != 0);
  else if (auto* combo = qobject_cast<QComboBox*>(control))
    combo->setCurrentIndex(value);
}

// ============================================================================================
// TBrushEntryFrame - Refresh and write
// ============================================================================================

void TBrushEntryFrame::UpdateControls() {
  // Setting a control can fire its change handler; the raised count makes that handler return
  // before it writes the shown, possibly clamped, value back.
  TUpdateGuard guard(FUpdateCount);
  TPaintCoreBrushSettings settings;
  TBrushVariantInput input;
  bool read = FBrushSettingsHelper->GetSettings(settings);
  // The input record is fetched only for panels that show it. If either read fails the grid is
  // disabled, yet the controls are still set, from the defaults.
  if (read && HasInputRows())
    read = FBrushSettingsHelper->GetInput(input);
  FGrid->setEnabled(read);
  for (const TBinding& binding : FBindings) {
    if (binding.Row.ReadInput)
      SetControlValue(binding.Control, binding.Row, binding.Row.ReadInput(input));
    else if (binding.Row.Read)
      SetControlValue(binding.Control, binding.Row, binding.Row.Read(settings));
  }
  // Both hooks run whether or not a record was read, so an override may be given default settings.
  UpdateOtherControls(settings);
  UpdateEnabledControls(settings);
}

void TBrushEntryFrame::UpdateEnabledControls(const TPaintCoreBrushSettings& settings) {
  EnableRowsByFeatures(FBrushTypeHelper->GetFeatures(settings));
}

// The first row with a given prefix decides for its whole group, and later rows with the same
// prefix are skipped. Prefixes match by the start of the name, so "Size" would also take
// "SizeJitterEdit"; a later row with the prefix "SizeJitter" then sets that control again. The
// broader prefix therefore has to come first.
void TBrushEntryFrame::EnableRowsByFeatures(const TPaintCoreFeatures& features) {
  std::set<QString> done;
  for (const TBrushSettingsRow& row : FRows) {
    if (row.Prefix.isEmpty() || !done.insert(row.Prefix).second)
      continue;
    TBrushSettingsHelper::SetControlsEnabled(row.Prefix, FGrid, features.Contains(row.Feature));
  }
}

void TBrushEntryFrame::Write(const std::function<void(TPaintCoreBrushSettings&)>& action) {
  if (FUpdateCount > 0)
    return;
  // The helper raises this same count during the write, so the resulting change message takes the
  // OwnSettingsChanged branch of SettingsChanged instead of a full refresh.
  FBrushSettingsHelper->UpdateSettings(FUpdateCount, action);
}

void TBrushEntryFrame::WriteInput(const std::function<void(TBrushVariantInput&)>& action) {
  if (FUpdateCount > 0)
    return;
  FBrushSettingsHelper->UpdateInput(FUpdateCount, action);
}

bool TBrushEntryFrame::HasInputRows() const {
  return std::any_of(FRows.begin(), FRows.end(), [](const TBrushSettingsRow& row) { return bool(row.ReadInput); });
}

void TBrushEntryFrame::InputChanged() {
  if (FUpdateCount == 0 && HasInputRows())
    UpdateControls();
}

void TBrushEntryFrame::SettingsChanged() {
  if (FUpdateCount == 0) {
    UpdateControls();
    return;
  }
  // The count is already above zero here. The record is read afresh, so the hook sees what is
  // stored now, and a Write made from inside the hook does nothing.
  TUpdateGuard guard(FUpdateCount);
  TPaintCoreBrushSettings settings;
  if (FBrushSettingsHelper->GetSettings(settings))
    OwnSettingsChanged(settings);
}

void TBrushEntryFrame::ActiveVariantChanged() {
  if (FUpdateCount == 0)
    UpdateControls();
}

void TBrushEntryFrame::SetupPresetBox(TOVTPresetComboBox& box) const {
  box.SetStyle(TOVTPresetViewStyle::List);
  box.SetButtonWidth(18);
  TOVTPresetComboBoxButtonInfo buttons;
  buttons.Visible = TOVTPresetComboBoxButtons{TOVTPresetComboBoxButton::Menu};
  // The box gets an image list object of its own, copied from the panel's, so it does not point
  // into the panel.
  buttons.Images = std::make_shared<const TOVTImageList>(FButtonImages);
  buttons.SetIndex(TOVTPresetComboBoxButton::Menu, 16);
  box.SetButtons(buttons);
}

// The weak pointer expires when the panel's members are destroyed, so a call that is delivered
// after that is dropped instead of reaching a dead panel. This check works only if the panel is
// destroyed on the thread that runs proc.
void TBrushEntryFrame::Synchronize(std::function<void()> proc) {
  std::weak_ptr<char> alive = FAlive;
  TMainThread::Synchronize([alive = std::move(alive), proc = std::move(proc)] {
    if (!alive.expired())
      proc();
  });
}

// The message is examined before the handover, and the functions passed on capture only the panel,
// so the message need not outlive this call.
void TBrushEntryFrame::MessageListener(const TMessageBase& message) {
  if (const auto* task = dynamic_cast<const TStartupShutdownTaskExecutedMessage*>(&message)) {
    if (task->Value() == TStartupShutdownTask::SessionInit)
      Synchronize([this] { UpdateControls(); });
  } else if (dynamic_cast<const TBrushLibraryActiveChangedMessage*>(&message)) {
    Synchronize([this] { ActiveVariantChanged(); });
  } else if (const auto* variant = dynamic_cast<const TBrushVariantChangedMessage*>(&message)) {
    // Which variant changed is not looked at: the handlers read the active one again through the
    // helper. Content of another kind is ignored.
    const auto content = TBrushVariantChangedContent(variant->ValueB());
    if (content == TBrushVariantChangedContent::Settings)
      Synchronize([this] { SettingsChanged(); });
    else if (content == TBrushVariantChangedContent::Presets)
      Synchronize([this] { PresetsChanged(); });
    else if (content == TBrushVariantChangedContent::Input)
      Synchronize([this] { InputChanged(); });
  }
}
