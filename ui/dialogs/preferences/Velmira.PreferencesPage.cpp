/*
 * Gives the preferences pages their shared behavior. A derived page builds its controls with the
 * Add functions and registers a load and a store function per key through the Bind functions;
 * Initialize then runs the loads and Finalize(true) the stores, both in the order of registration.
 * Between the two, edits live in the controls alone, so Cancel has nothing to undo. FUpdateCount
 * is above zero while code sets controls, and SetRestartNeeded stays silent for that time.
 */
#include "ui/dialogs/preferences/Velmira.PreferencesPage.h"

#include "ui/controls/OVT.FMX.ComboTrackBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

TPreferencesChoice TPreferencesChoice::InOrder(std::vector<const char*> names) {
  TPreferencesChoice choice{names, {}};
  // For Light, Medium, Dark this gives Light 0, Medium 1, Dark 2. The pointers are kept, not the
  // text, so names must be string literals or live as long as the choice.
  for (size_t i = 0; i < names.size(); ++i)
    choice.Shown.emplace_back(names[i], int(i));
  return choice;
}

TPreferencesPage::TPreferencesPage(const TPreferencesServices& services, const QString& name, const char* title)
    : _(services.Localization, name), FServices(services), FTitle(title) {
  setObjectName(name);
  resize(462, 341);
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  FGrid = new QGridLayout;
  // Column 3 takes the spare width, so labels, controls and the extras in column 2 stay packed to
  // the left.
  FGrid->setColumnStretch(3, 1);
  column->addLayout(FGrid);
  FChecks = new QGridLayout;
  FChecks->setVerticalSpacing(6);
  column->addLayout(FChecks);
  column->addStretch(1);
}

QString TPreferencesPage::GetTitle() {
  // "&&" is the stored title's escaped ampersand; the list shows one.
  return _(FTitle).replace(QLatin1String("&&"), QLatin1String("&"));
}

void TPreferencesPage::Initialize(IPreferencesHost* host) {
  FHost = host;
  // Setting a control fires its change signal; with the guard raised, loading stored values does
  // not bring up the restart hint.
  TUpdating updating(*this);
  for (const auto& key : FKeys)
    key.first();
  UpdateStates();
}

void TPreferencesPage::Arrange() {
  // Every control of the label column starts right of the widest label.
  int widest = 0;
  for (int row = 0; row < FGrid->rowCount(); ++row)
    if (QLayoutItem* item = FGrid->itemAtPosition(row, 0); item && item->widget())
      widest = std::max(widest, item->widget()->sizeHint().width());
  FGrid->setColumnMinimumWidth(0, widest + 4);
}

void TPreferencesPage::Finalize(bool apply) {
  if (!apply)
    return;
  {
    // The block ends this guard before Applied runs, so an override starts with the count lowered
    // again.
    TUpdating updating(*this);
    for (const auto& key : FKeys)
      key.second();
  }
  Applied();
}

void TPreferencesPage::Bind(std::function<void()> load, std::function<void()> store) {
  FKeys.emplace_back(std::move(load), std::move(store));
}

void TPreferencesPage::BindCheck(QCheckBox* box, TPreferencesEntry entry) {
  Bind(
      [this, box, entry] {
        const TVariantValue value = Value(entry);
        box->setChecked(value.IsBoolean() && value.AsBoolean());
      },
      [this, box, entry] { Store(entry, box->isChecked()); });
}

void TPreferencesPage::BindChoice(QComboBox* box, TPreferencesEntry entry, const TPreferencesChoice& choice) {
  Bind(
      [this, box, entry, choice] {
        const TVariantValue value = Value(entry);
        // A value that is not text or not listed in Shown selects item 0, and an OK without a new
        // choice then stores item 0's name.
        int item = 0;
        for (const auto& [name, shown] : choice.Shown)
          if (value.IsText() && value.AsText() == QLatin1String(name))
            item = shown;
        box->setCurrentIndex(item);
      },
      [this, box, entry, choice] {
        // currentIndex is -1 when nothing is selected; item 0 is stored then. A box with more
        // items than Names would make at() throw.
        const int item = std::max(0, box->currentIndex());
        Store(entry, QString::fromLatin1(choice.Names.at(size_t(item))));
      });
}

void TPreferencesPage::BindTrack(TOVTComboTrackBar* edit, TPreferencesEntry entry) {
  Bind(
      [this, edit, entry] {
        const TVariantValue value = Value(entry);
        // Any other type leaves the control at the value it had.
        if (value.IsInteger())
          edit->SetValue(value.AsInteger());
      },
      [this, edit, entry] { Store(entry, int32_t(std::nearbyint(edit->Value()))); });
}

void TPreferencesPage::SetRestartNeeded() {
  // FHost is null until Initialize, so changes made while the page is being built are ignored as
  // well.
  if (FUpdateCount != 0 || !FHost)
    return;
  TUpdating updating(*this);
  FHost->SetRestartNeeded();
}

void TPreferencesPage::RestartOnChange(QCheckBox* box) {
  connect(box, &QCheckBox::toggled, this, [this] { SetRestartNeeded(); });
}

void TPreferencesPage::RestartOnChange(QComboBox* box) {
  connect(box, &QComboBox::currentIndexChanged, this, [this] { SetRestartNeeded(); });
}

void TPreferencesPage::RestartOnChange(TOVTComboTrackBar* edit) {
  connect(edit, &TOVTComboTrackBar::valueChanged, this, [this] { SetRestartNeeded(); });
}

QLabel* TPreferencesPage::AddLabel(const char* caption, int row) {
  auto* label = new QLabel(_(caption), this);
  label->setObjectName(QStringLiteral("Label%1").arg(row + 1));
  FGrid->addWidget(label, row, 0);
  return label;
}

QComboBox* TPreferencesPage::AddCombo(const char* label, std::initializer_list<const char*> items, int row) {
  if (label)
    AddLabel(label, row);
  auto* box = new QComboBox(this);
  for (const char* item : items)
    box->addItem(_(item));
  FGrid->addWidget(box, row, 1);
  return box;
}

TOVTComboTrackBar* TPreferencesPage::AddTrack(const char* label, int minimum, int maximum, int row) {
  AddLabel(label, row);
  auto* edit = new TOVTComboTrackBar(this);
  edit->SetValueType(TOVTComboTrackBar::TValueType::Integer);
  edit->SetRange(minimum, maximum);
  FGrid->addWidget(edit, row, 1);
  return edit;
}

QCheckBox* TPreferencesPage::AddCheck(const char* caption, int row, int column) {
  auto* box = new QCheckBox(_(caption), this);
  FChecks->addWidget(box, row, column);
  return box;
}

TVariantValue TPreferencesPage::Value(TPreferencesEntry entry) const { return FServices.Preferences->GetValue(entry); }

void TPreferencesPage::Store(TPreferencesEntry entry, const TVariantValue& value) {
  FServices.Preferences->SetValue(entry, value);
}
