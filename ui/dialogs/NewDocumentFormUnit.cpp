/*
 * Builds the controls for a new document's settings and routes user edits through Change into the
 * model, after which Refresh writes the model's state back to the controls. FUpdateCount is shared
 * by all of this: while it is above zero, signals caused by the form's own writes are dropped. The
 * preset, colour and delete actions call outside dialogs first and touch the model only when the
 * user agrees. On OK, done commits pending text and stores the session values; GetParameter then
 * joins the model's data with the name.
 */
#include "ui/dialogs/NewDocumentFormUnit.h"

#include "core/Core.Container.h"
#include "core/Core.Logging.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString NewDocumentFormName = QStringLiteral("NewDocumentForm");

// Holds FUpdateCount up for the life of a scope, so an early return or an exception still brings
// it down. It counts rather than sets a flag because scopes nest: Refresh inside the constructor
// takes it from 1 to 2 and back to 1, and the form stays closed to changes until the outer scope
// ends.
class TNewDocumentUpdate {
public:
  explicit TNewDocumentUpdate(int32_t& count) : FCount(count) { ++FCount; }
  ~TNewDocumentUpdate() { --FCount; }
  TNewDocumentUpdate(const TNewDocumentUpdate&) = delete;
  TNewDocumentUpdate& operator=(const TNewDocumentUpdate&) = delete;

private:
  int32_t& FCount;
};

// Gives the colour button its fill; 255, 128, 0 becomes "background-color: rgb(255, 128, 0);".
QString PanelStyle(TColorRGB8 color) {
  return QStringLiteral("background-color: rgb(%1, %2, %3);").arg(color.R).arg(color.G).arg(color.B);
}

} // namespace

// services is moved into FServices first, so the later initialisers read FServices and not the
// emptied parameter. The body must build the widgets, open the model and fill the preset list
// before Refresh, which selects an entry in that list. The guard spans all of it, so the starting
// values are not taken for user edits.
TNewDocumentForm::TNewDocumentForm(TNewDocumentFormServices services, QWidget* parent)
    : QDialog(parent), FServices(std::move(services)), _(FServices.Localization, NewDocumentFormName),
      FModel(FServices.Presets, _, PreferredLengthUnit(FServices.Preferences.get())) {
  setObjectName(NewDocumentFormName);
  setWindowTitle(_("New Document"));
  TNewDocumentUpdate update(FUpdateCount);
  Build();
  FModel.Open(TNewDocumentFormSession::Values());
  FillPresetList();
  NameEdit->setText(FModel.DefaultName());
  Refresh();
}

TNewDocumentForm::~TNewDocumentForm() = default;

void TNewDocumentForm::Build() {
  auto* column = new QVBoxLayout(this);
  auto* top = new QFormLayout;
  NameEdit = new QLineEdit(this);
  NameEdit->setObjectName(QStringLiteral("NameEdit"));
  top->addRow(_("Name:"), NameEdit);
  PresetComboBox = new QComboBox(this);
  PresetComboBox->setObjectName(QStringLiteral("PresetComboBox"));
  top->addRow(_("Preset:"), PresetComboBox);
  column->addLayout(top);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* size = new QFormLayout(GroupBox1);
  const auto lengthRow = [&](const char* label, QDoubleSpinBox*& edit, QComboBox*& units, const char* name) {
    edit = new QDoubleSpinBox(GroupBox1);
    edit->setObjectName(QString::fromLatin1(name) + QStringLiteral("Edit"));
    // The value is reported when the user presses Enter, steps or leaves the edit, not per key.
    // Otherwise typing 1920 would send 1, 19 and 192 through the model, and Refresh would rewrite
    // the text under the cursor.
    edit->setKeyboardTracking(false);
    units = new QComboBox(GroupBox1);
    units->setObjectName(QString::fromLatin1(name) + QStringLiteral("UnitComboBox"));
    // The order of this list has to agree with IndexToMeasurementUnit and MeasurementUnitToIndex,
    // which translate the item's position.
    for (TMeasurementUnit unit : {TMeasurementUnit::Pixel, TMeasurementUnit::Inch, TMeasurementUnit::Centimeter,
                                  TMeasurementUnit::Millimeter})
      units->addItem(TLengthEdit::UnitCaption(unit, _));
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(units);
    size->addRow(_(label), row);
  };
  lengthRow("Width:", WidthEdit, WidthUnitComboBox, "Width");
  lengthRow("Height:", HeightEdit, HeightUnitComboBox, "Height");
  ResolutionEdit = new QDoubleSpinBox(GroupBox1);
  ResolutionEdit->setObjectName(QStringLiteral("ResolutionEdit"));
  ResolutionEdit->setKeyboardTracking(false);
  ResolutionEdit->setDecimals(2);
  ResolutionEdit->setRange(LengthEditMinDpi, LengthEditMaxDpi);
  auto* resolution = new QHBoxLayout;
  resolution->addWidget(ResolutionEdit, 1);
  resolution->addWidget(new QLabel(_("pixels/inch"), GroupBox1));
  size->addRow(_("Resolution:"), resolution);
  ModeComboBox = new QComboBox(GroupBox1);
  ModeComboBox->setObjectName(QStringLiteral("ModeComboBox"));
  // The position carries the meaning: item 1 is read and shown as RGB16, item 0 as RGB8.
  ModeComboBox->addItems({_("8 Bits/Channel"), _("16 Bits/Channel")});
  size->addRow(_("Mode:"), ModeComboBox);
  LandscapeBtn = new QToolButton(GroupBox1);
  LandscapeBtn->setObjectName(QStringLiteral("LandscapeBtn"));
  LandscapeBtn->setText(_("Landscape"));
  PortraitBtn = new QToolButton(GroupBox1);
  PortraitBtn->setObjectName(QStringLiteral("PortraitBtn"));
  PortraitBtn->setText(_("Portrait"));
  // A button group is exclusive by default, so pressing one orientation releases the other.
  auto* orientation = new QButtonGroup(this);
  orientation->setObjectName(QStringLiteral("orientation"));
  for (QToolButton* button : {LandscapeBtn, PortraitBtn}) {
    button->setCheckable(true);
    orientation->addButton(button);
  }
  auto* orientationRow = new QHBoxLayout;
  orientationRow->addWidget(LandscapeBtn);
  orientationRow->addWidget(PortraitBtn);
  orientationRow->addStretch();
  size->addRow(QString(), orientationRow);
  column->addWidget(GroupBox1);

  auto* background = new QGroupBox(_("Background"), this);
  auto* backgroundRow = new QFormLayout(background);
  ContentComboBox = new QComboBox(background);
  ContentComboBox->setObjectName(QStringLiteral("ContentComboBox"));
  ContentComboBox->addItems({_("Color"), _("Transparent")});
  ColorPanel = new QPushButton(background);
  ColorPanel->setObjectName(QStringLiteral("ColorPanel"));
  ColorPanel->setFixedWidth(48);
  auto* contentRow = new QHBoxLayout;
  contentRow->addWidget(ContentComboBox, 1);
  contentRow->addWidget(ColorPanel);
  backgroundRow->addRow(_("Contents:"), contentRow);
  column->addWidget(background);

  auto* buttons = new QHBoxLayout;
  SaveBtn = new QPushButton(_("Save..."), this);
  SaveBtn->setObjectName(QStringLiteral("SaveBtn"));
  DeleteBtn = new QPushButton(_("Delete..."), this);
  DeleteBtn->setObjectName(QStringLiteral("DeleteBtn"));
  OkBtn = new QPushButton(_("OK"), this);
  OkBtn->setObjectName(QStringLiteral("OkBtn"));
  OkBtn->setDefault(true);
  CancelBtn = new QPushButton(_("Cancel"), this);
  CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
  // A push button in a dialog otherwise becomes the default when it gets the focus. With this off,
  // Enter still means OK while Save or Delete is focused.
  for (QPushButton* button : {SaveBtn, DeleteBtn})
    button->setAutoDefault(false);
  buttons->addWidget(SaveBtn);
  buttons->addWidget(DeleteBtn);
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  column->addLayout(buttons);

  // Signals are connected last, so filling the combo boxes and setting ranges above reaches no
  // handler.
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  connect(WidthEdit, &QDoubleSpinBox::valueChanged, this,
          [this](double value) { Change([&] { FModel.SetWidthShown(value); }); });
  connect(HeightEdit, &QDoubleSpinBox::valueChanged, this,
          [this](double value) { Change([&] { FModel.SetHeightShown(value); }); });
  // Both boxes set the one unit of the model; Refresh then moves the other box along.
  for (QComboBox* units : {WidthUnitComboBox, HeightUnitComboBox})
    connect(units, &QComboBox::currentIndexChanged, this, [this](int index) {
      Change([&] { FModel.SetUnit(IndexToMeasurementUnit(index)); });
    });
  connect(ResolutionEdit, &QDoubleSpinBox::valueChanged, this,
          [this](double value) { Change([&] { FModel.SetResolution(value); }); });
  connect(ModeComboBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { Change([&] { FModel.SetMode(index == 1 ? TPresetMode::RGB16 : TPresetMode::RGB8); }); });
  connect(ContentComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
    Change([&] { FModel.SetContent(index == 1 ? TPresetContent::Transparency : TPresetContent::Color); });
  });
  connect(LandscapeBtn, &QToolButton::clicked, this, [this] { Change([&] { FModel.Landscape(); }); });
  connect(PortraitBtn, &QToolButton::clicked, this, [this] { Change([&] { FModel.Portrait(); }); });
  // List item 0 stands for the model's index -1, so item 3 selects preset 2. Refresh adds the 1
  // back.
  connect(PresetComboBox, &QComboBox::currentIndexChanged, this,
          [this](int index) { Change([&] { FModel.SelectPreset(index - 1); }); });
  connect(ColorPanel, &QPushButton::clicked, this, &TNewDocumentForm::PickColor);
  connect(SaveBtn, &QPushButton::clicked, this, &TNewDocumentForm::SavePreset);
  connect(DeleteBtn, &QPushButton::clicked, this, &TNewDocumentForm::DeletePreset);
}

// Handlers go through here so that Refresh cannot feed itself. When a user switches the unit,
// Refresh sets new numbers in the edits and each sends valueChanged; with the count at 1 these
// calls end here. Without the test, a length rounded for display would be written back over the
// model's own value.
void TNewDocumentForm::Change(const std::function<void()>& change) {
  if (FUpdateCount > 0)
    return;
  change();
  Refresh();
}

// Clearing and filling move the combo box's current item, which must not count as picking a
// preset. The model's selection is not restored here, so callers follow up with Refresh.
void TNewDocumentForm::FillPresetList() {
  TNewDocumentUpdate update(FUpdateCount);
  PresetComboBox->clear();
  PresetComboBox->addItems(FModel.PresetItems());
}

void TNewDocumentForm::Refresh() {
  TNewDocumentUpdate update(FUpdateCount);
  const TMeasurementUnit unit = FModel.Unit();
  for (QComboBox* units : {WidthUnitComboBox, HeightUnitComboBox})
    units->setCurrentIndex(MeasurementUnitToIndex(unit));
  ResolutionEdit->setValue(FModel.Dpi());
  // Decimals and range come before the value, because the spin box rounds and clamps what it is
  // given to the settings it has at that moment. An edit still at 0 decimals would turn 8.27 into
  // 8.
  const auto showLength = [&](QDoubleSpinBox* edit, double value) {
    edit->setDecimals(TLengthEdit::Decimals(unit));
    edit->setRange(TLengthEdit::Minimum(FModel.Dpi(), unit), TLengthEdit::Maximum(FModel.Dpi(), unit));
    edit->setValue(value);
  };
  showLength(WidthEdit, FModel.WidthShown());
  showLength(HeightEdit, FModel.HeightShown());
  ModeComboBox->setCurrentIndex(FModel.Mode() == TPresetMode::RGB16 ? 1 : 0);
  ContentComboBox->setCurrentIndex(FModel.Content() == TPresetContent::Transparency ? 1 : 0);
  ColorPanel->setVisible(FModel.Content() == TPresetContent::Color);
  ColorPanel->setStyleSheet(PanelStyle(FModel.Color()));
  GroupBox1->setTitle(FModel.SizeText());
  // The exclusive group ignores unchecking its pressed button, so on a change to portrait the
  // first call does nothing and the second call presses Portrait, which releases Landscape. These
  // buttons are wired to clicked, which setChecked does not emit.
  LandscapeBtn->setChecked(FModel.IsLandscape());
  PortraitBtn->setChecked(!FModel.IsLandscape());
  PresetComboBox->setCurrentIndex(FModel.PresetIndex() + 1);
  SaveBtn->setEnabled(FModel.SaveEnabled());
  DeleteBtn->setEnabled(FModel.DeleteEnabled());
}

// The dialog starts from the model's colour and edits a local copy; the model changes only if Show
// returns true. Without a colour dialog service the button does nothing.
void TNewDocumentForm::PickColor() {
  if (FUpdateCount > 0 || !FServices.ColorDialog)
    return;
  TColorRGB8 color = FModel.Color();
  if (FServices.ColorDialog->Show(_("Select color:"), color))
    Change([&] { FModel.SetColor(color); });
}

// Cancelling the name prompt changes nothing. When the model refuses the name, a warning is shown
// and the action ends without asking again. Exceptions are caught here because Qt does not support
// throwing out of a slot.
void TNewDocumentForm::SavePreset() {
  if (FUpdateCount > 0 || !FServices.Dialogs)
    return;
  try {
    QString name = FModel.SuggestedPresetName();
    if (!FServices.Dialogs->InputQuery(_("Save preset"), _("Name:"), name))
      return;
    if (!FModel.SavePreset(name)) {
      FServices.Dialogs->MessageBox(FModel.PresetExistsText(), TOVTMsgDlgType::Warning,
                                    TOVTMsgDlgButtons{TOVTMsgDlgBtn::OK});
      return;
    }
    // The list is rebuilt first, since Refresh selects by position and needs the new entry to be
    // there.
    FillPresetList();
    Refresh();
  } catch (const std::exception& e) {
    TLog<TNewDocumentForm>::Warning(e, "Saving a document size preset failed");
    if (FServices.ErrorHandler)
      FServices.ErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
}

// The model is asked again whether deletion is allowed, independent of the button's state. Any
// answer but Yes leaves the preset in place, and failures are logged and reported as in
// SavePreset.
void TNewDocumentForm::DeletePreset() {
  if (FUpdateCount > 0 || !FServices.Dialogs || !FModel.DeleteEnabled())
    return;
  try {
    if (FServices.Dialogs->MessageBox(FModel.DeleteQuestion(), TOVTMsgDlgType::Confirmation,
                                      TOVTMsgDlgButtons{TOVTMsgDlgBtn::Yes, TOVTMsgDlgBtn::No}) != ModalResult::Yes)
      return;
    FModel.DeleteSelectedPreset();
    FillPresetList();
    Refresh();
  } catch (const std::exception& e) {
    TLog<TNewDocumentForm>::Warning(e, "Deleting a document size preset failed");
    if (FServices.ErrorHandler)
      FServices.ErrorHandler->ShowError(TErrorCode::ExecuteCommand);
  }
}

// The name has no change handler; it lives in the edit and is joined to the model's values here.
TCommandParameterPtr TNewDocumentForm::GetParameter() { return FModel.Parameter(NameEdit->text()); }

void TNewDocumentForm::done(int result) {
  // A typed value counts even when the edit still has the focus.
  if (result == Accepted) {
    // interpretText sends valueChanged for a pending text, which runs Change at once. It must come
    // before SessionValues, or the number being typed would be missing from the stored values and
    // from the parameter.
    for (QDoubleSpinBox* edit : {WidthEdit, HeightEdit, ResolutionEdit})
      edit->interpretText();
    TNewDocumentFormSession::Values() = FModel.SessionValues();
  }
  QDialog::done(result);
}

// The services are looked up on each call of the returned function, not when the class is made.
// Their order in the braces must follow the fields of TNewDocumentFormServices. The form gets no
// parent, so the unique_ptr alone owns it.
TCommandDialogClass NewDocumentDialogClass() {
  return [] {
    TContainer& container = GlobalContainer();
    TNewDocumentFormServices services{container.Resolve<IPreferences>(), container.Resolve<IDocumentSizePresets>(),
                                      container.Resolve<IColorDialog>(),  container.Resolve<IDialogs>(),
                                      container.Resolve<IErrorHandler>(), container.Resolve<ILocalization>()};
    return std::unique_ptr<ICommandDialogForm>(std::make_unique<TNewDocumentForm>(std::move(services)));
  };
}
