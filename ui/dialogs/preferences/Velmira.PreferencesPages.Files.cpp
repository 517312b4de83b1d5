/*
 * Builds the preferences pages for file handling, performance, transparency and units, and guides
 * and grid. Each constructor creates its controls, binds them to their keys in reading and writing
 * order, and connects the change handlers; the base class then drives load, UpdateStates and
 * store. UpdateStates refreshes what depends on other controls, such as the memory text or the
 * pattern preview. On the guides page FColors and FGridSize hold the values to be stored, and the
 * combo boxes, panels and track bar are views of them. Handlers that open a dialog or rewrite
 * their own control raise FUpdateCount first, so they do not answer themselves.
 */
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Files.h"

#include "core/Velmira.UnitConversion.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/dialogs/models/NewDocumentFormUnit.Session.h"
#include "view/Velmira.TransparencyGrid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// A read-only folder edit with its "..." button in the row of the grid.
QPushButton* AddBrowseButton(QWidget* page, QGridLayout* grid, int row) {
  auto* button = new QPushButton(QStringLiteral("..."), page);
  button->setFixedWidth(32);
  grid->addWidget(button, row, 2);
  return button;
}

// Six hexadecimal digits R, G, B, as the session stores colours too.
QString HexColor(TColorRGB8 color) { return SessionColorText(color); }

// The lowest byte goes into the first member: 0x4A84FF gives {0xFF, 0x84, 0x4A}. Preset numbers
// and stored text both pass through here, so SyncBoxes can compare the results directly.
TColorRGB8 ColorOfHex(uint32_t rgb) { return {uint8_t(rgb), uint8_t(rgb >> 8), uint8_t(rgb >> 16)}; }

// The preference's six hexadecimal digits; black for anything else.
TColorRGB8 ColorOfValue(const TVariantValue& value) {
  bool ok = false;
  // toUInt runs just for text of six characters; for other lengths or types ok stays false and
  // black is returned.
  const uint32_t rgb = value.IsText() && value.AsText().size() == 6 ? value.AsText().toUInt(&ok, 16) : 0;
  return ok ? ColorOfHex(rgb) : TColorRGB8{0, 0, 0};
}

// The grid size at 72 pixels per inch in the unit of the box's item.
double PixelsInUnit(int32_t pixels, int unit) {
  // Units are numbered by their position in the box: 0 pixels, 1 inches, 2 cm, 3 mm. At this
  // resolution 72 pixels are 1 inch, 2.54 cm or 25.4 mm.
  switch (unit) {
  case 1: return PixelsToInches(pixels, 72);
  case 2: return PixelsToCentimeters(pixels, 72);
  case 3: return PixelsToMillimeters(pixels, 72);
  default: return pixels;
  }
}

// The way back from PixelsInUnit, but to whole pixels, so a value between two pixels does not
// survive the round trip.
int32_t UnitInPixels(double value, int unit) {
  switch (unit) {
  case 1: return InchesToPixels(float(value), 72);
  case 2: return CentimetersToPixels(float(value), 72);
  case 3: return MillimetersToPixels(float(value), 72);
  default: return int32_t(std::nearbyint(value));
  }
}

} // namespace

// Preset i is item i + 1 in the color boxes, because item 0 is Custom. ColorBoxChange and
// SyncBoxes rely on this order and on the offset.
const std::array<std::pair<const char*, uint32_t>, 11> GuideColorPresets{{{"Light blue", 0x4A84FF},
                                                                          {"Red", 0xFF4A4A},
                                                                          {"Light green", 0x4AFF4A},
                                                                          {"Blue", 0x4A4AFF},
                                                                          {"Yellow", 0xFFFF4A},
                                                                          {"Magenta", 0xFF4AFF},
                                                                          {"Cyan", 0x4AFFFF},
                                                                          {"Orange", 0xF29400},
                                                                          {"Green", 0x90CC36},
                                                                          {"Light gray", 0xE6E6E6},
                                                                          {"Black", 0x000000}}};

// TFileHandlingPreferencesFrame
// ====

TFileHandlingPreferencesFrame::TFileHandlingPreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("FileHandlingPreferencesFrame"), "File handling") {
  ExtensionBox = Named(AddCombo("File extension:", {"Use lower case", "Use upper case"}, 0), "ExtensionBox");
  RecentEdit = Named(AddTrack("Recent file list contains", 4, 40, 1), "RecentEdit");
  FGrid->addWidget(new QLabel(_("files."), this), 1, 2);
  CompatabilityBox = Named(AddCombo("VMD file compatability:", {"Default", "Maximum"}, 2), "CompatabilityBox");
  AddLabel("Default open directory:", 3);
  OpenEdit = Named(new QLineEdit(this), "OpenEdit");
  FGrid->addWidget(OpenEdit, 3, 1);
  BrowseOpenBtn = Named(AddBrowseButton(this, FGrid, 3), "BrowseOpenBtn");
  AddLabel("Default save directory:", 4);
  SaveEdit = Named(new QLineEdit(this), "SaveEdit");
  FGrid->addWidget(SaveEdit, 4, 1);
  BrowseSaveBtn = Named(AddBrowseButton(this, FGrid, 4), "BrowseSaveBtn");
  OpenEdit->setReadOnly(true);
  SaveEdit->setReadOnly(true);
  RecoveryBox = Named(new QCheckBox(_("Automatically save recovery information every:"), this), "RecoveryBox");
  // The check box stands in the label column, so Arrange counts its width too; the interval box
  // beside it gets no label of its own.
  FGrid->addWidget(RecoveryBox, 5, 0);
  RecoveryIntervalBox = Named(
      AddCombo(nullptr, {"5 Minutes", "10 Minutes", "15 Minutes", "30 Minutes", "Hour"}, 5), "RecoveryIntervalBox");

  const auto booleanChoice = [this](QComboBox* box, TPreferencesEntry entry, bool itemZero) {
    // itemZero is the stored value that item 0 stands for. ExtensionBox passes true: item 0 stores
    // true, item 1 false. CompatabilityBox passes false: item 0 stores (true == false), which is
    // false, and item 1 stores true. A value that is not boolean is read as false.
    Bind(
        [this, box, entry, itemZero] {
          const TVariantValue value = Value(entry);
          const bool stored = value.IsBoolean() && value.AsBoolean();
          box->setCurrentIndex(stored == itemZero ? 0 : 1);
        },
        [this, box, entry, itemZero] { Store(entry, (box->currentIndex() == 0) == itemZero); });
  };
  booleanChoice(ExtensionBox, TPreferencesEntry::LowerCaseFileExtension, true);
  BindTrack(RecentEdit, TPreferencesEntry::MRUCount);
  booleanChoice(CompatabilityBox, TPreferencesEntry::VMDCompatability, false);
  for (auto [edit, entry] : {std::pair{OpenEdit, TPreferencesEntry::DefaultOpenDir},
                             std::pair{SaveEdit, TPreferencesEntry::DefaultSaveDir}})
    Bind(
        [this, edit = edit, entry = entry] {
          const TVariantValue value = Value(entry);
          edit->setText(value.IsText() ? value.AsText() : QString());
        },
        [this, edit = edit, entry = entry] { Store(entry, edit->text()); });
  BindCheck(RecoveryBox, TPreferencesEntry::RecoveryInfo);
  // The names follow the items by position: item 2, "15 Minutes", is written as Every15Minutes.
  // Reordering one list means reordering the other.
  BindChoice(RecoveryIntervalBox, TPreferencesEntry::RecoveryInterval,
             TPreferencesChoice::InOrder({"Every5Minutes", "Every10Minutes", "Every15Minutes", "Every30Minutes", "Hourly"}));
  RestartOnChange(RecentEdit);
  RestartOnChange(RecoveryBox);
  RestartOnChange(RecoveryIntervalBox);
  // This also fires while the stored value is loaded. Initialize calls UpdateStates once more
  // afterwards, which covers a load that did not change the box and so sent no signal.
  connect(RecoveryBox, &QCheckBox::toggled, this, [this] { UpdateStates(); });
  connect(BrowseOpenBtn, &QPushButton::clicked, this, [this] { Browse(OpenEdit); });
  connect(BrowseSaveBtn, &QPushButton::clicked, this, [this] { Browse(SaveEdit); });
}

void TFileHandlingPreferencesFrame::UpdateStates() { RecoveryIntervalBox->setEnabled(RecoveryBox->isChecked()); }

void TFileHandlingPreferencesFrame::Browse(QLineEdit* edit) {
  if (FUpdateCount != 0)
    return;
  // Held while the dialog is open, so another click on a browse button is ignored. The choice goes
  // just into the edit; the preference is written on OK.
  TUpdating updating(*this);
  QString folder;
  if (Services().Dialogs->SelectDirectory(QString(), folder))
    edit->setText(folder);
}

// TPerformancePreferencesFrame
// ====

TPerformancePreferencesFrame::TPerformancePreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("PerformancePreferencesFrame"), "Performance"),
      FTotalRam(services.TotalRam) {
  HistoryEdit = Named(AddTrack("History states:", 1, 100, 0), "HistoryEdit");
  MemoryEdit = Named(AddTrack("Memory usage:", 10, 90, 1), "MemoryEdit");
  Label3 = Named(new QLabel(this), "Label3");
  FGrid->addWidget(Label3, 1, 2);
  CacheBox = Named(AddCheck("Use cache for document representation", 0, 0), "CacheBox");
  AddLabel("Temp directory:", 2);
  TempEdit = Named(new QLineEdit(this), "TempEdit");
  TempEdit->setReadOnly(true);
  FGrid->addWidget(TempEdit, 2, 1);
  BrowseTempBtn = Named(AddBrowseButton(this, FGrid, 2), "BrowseTempBtn");
  BindTrack(HistoryEdit, TPreferencesEntry::HistoryCount);
  BindTrack(MemoryEdit, TPreferencesEntry::MaxMemoryPercent);
  BindCheck(CacheBox, TPreferencesEntry::ViewportLevels);
  Bind(
      [this] {
        const TVariantValue value = Value(TPreferencesEntry::TempDir);
        TempEdit->setText(value.IsText() ? value.AsText() : QString());
      },
      [this] { Store(TPreferencesEntry::TempDir, TempEdit->text()); });
  RestartOnChange(HistoryEdit);
  connect(MemoryEdit, &TOVTComboTrackBar::valueChanged, this, [this] {
    // UpdateStates drops its own guard before it returns, so SetRestartNeeded still works for a
    // user's change, while during loading the outer guard keeps it silent.
    UpdateStates();
    SetRestartNeeded();
  });
  RestartOnChange(CacheBox);
  connect(TempEdit, &QLineEdit::textChanged, this, [this] { SetRestartNeeded(); });
  connect(BrowseTempBtn, &QPushButton::clicked, this, [this] {
    if (FUpdateCount != 0)
      return;
    TUpdating updating(*this);
    QString folder;
    if (Services().Dialogs->SelectDirectory(QString(), folder)) {
      TempEdit->setText(folder);
      // The edit's own handler is silenced by the guard; the choice counts even when unchanged.
      if (FHost)
        FHost->SetRestartNeeded();
    }
  });
}

void TPerformancePreferencesFrame::UpdateStates() {
  TUpdating updating(*this);
  // The chosen percentage of the total, capped by MaxUsableMemory: with a total of 16000 MB, 50 %
  // gives 8000 MB, but with a maximum of 3000 MB the label shows 3000 MB.
  const int64_t share = int64_t(std::nearbyint(double(FTotalRam) * MemoryEdit->Value() / 100.0));
  const int64_t limit = std::min(share, Services().MaxUsableMemory);
  // The text stands right of the track bar and so begins with the percent sign that belongs to its
  // number. The doubled sign is reduced to one after the fill.
  const QString format = _("%% (%s of total %s)");
  Label3->setText(TFormTexts::Fill(format, {FormatByteSizeEx(limit, QStringLiteral("0.#"), _.Localization()),
                                            FormatByteSizeEx(FTotalRam, QStringLiteral("0.#"), _.Localization())})
                      .replace(QLatin1String("%%"), QLatin1String("%")));
}

// TTransparencyUnitsPreferencesFrame
// ====

TTransparencyUnitsPreferencesFrame::TTransparencyUnitsPreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("TransparencyUnitsPreferencesFrame"), "Transparency && units") {
  PatternBox = Named(AddCombo("Background pattern:", {"None", "Small", "Default", "Big"}, 0), "PatternBox");
  ColorBox = Named(AddCombo("Pattern color:", {"Light", "Medium", "Dark"}, 1), "ColorBox");
  UnitBox = Named(AddCombo("Measuring unit:", {"pixels", "inches", "cm", "mm"}, 2), "UnitBox");
  PreviewImg = Named(new QLabel(this), "PreviewImg");
  PreviewImg->setFixedSize(48, 48);
  FGrid->addWidget(PreviewImg, 0, 2, 2, 1);
  // Captions and stored names differ here: the item "Big" is written as Large.
  BindChoice(PatternBox, TPreferencesEntry::TransparencyGridSize, TPreferencesChoice::InOrder({"None", "Small", "Default", "Large"}));
  BindChoice(ColorBox, TPreferencesEntry::TransparencyGridColor, TPreferencesChoice::InOrder({"Light", "Medium", "Dark"}));
  BindChoice(UnitBox, TPreferencesEntry::DefaultUnit, TPreferencesChoice::InOrder({"Pixel", "Inch", "Centimeter", "Millimeter"}));
  // UnitBox is left out: changing the unit neither alters the preview nor asks for a restart.
  for (QComboBox* box : {PatternBox, ColorBox})
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      UpdateStates();
      SetRestartNeeded();
    });
}

void TTransparencyUnitsPreferencesFrame::UpdateStates() {
  TUpdating updating(*this);
  QImage image(PreviewImg->width(), PreviewImg->height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  // The item index is cast straight to the enumeration, so the items must stay in the order of its
  // values. An index of -1, nothing selected, becomes 0.
  DrawTransparencyGrid(image, TTransparencyGridSize(std::max(0, PatternBox->currentIndex())),
                       TTransparencyGridColor(std::max(0, ColorBox->currentIndex())));
  PreviewImg->setPixmap(QPixmap::fromImage(image));
}

// TGuidesGridPreferencesFrame
// ====

TGuidesGridPreferencesFrame::TGuidesGridPreferencesFrame(const TPreferencesServices& services)
    : TPreferencesPage(services, QStringLiteral("GuidesGridPreferencesFrame"), "Guides && grid") {
  static const std::array<const char*, 3> labels{"Guide color:", "Grid color:", "Symmetry color:"};
  static const std::array<const char*, 3> boxNames{"GuideColorBox", "GridColorBox", "MirrorColorBox"};
  static const std::array<const char*, 3> panelNames{"GuideColorPanel", "GridColorPanel", "MirrorColorPanel"};
  // Row 2 is left free for the grid size, which sits between the grid and symmetry colors.
  static const std::array<int, 3> rows{0, 1, 3};
  for (size_t i = 0; i < 3; ++i) {
    ColorBoxes[i] = Named(AddCombo(labels[i], {"Custom"}, rows[i]), boxNames[i]);
    for (const auto& [caption, rgb] : GuideColorPresets)
      ColorBoxes[i]->addItem(_(caption));
    ColorPanels[i] = Named(new QPushButton(this), panelNames[i]);
    ColorPanels[i]->setFixedSize(32, 22);
    FGrid->addWidget(ColorPanels[i], rows[i], 2);
    // Connected after the items are in: adding the first item to an empty combo box already
    // changes its current index, and index 0 is the one that leads to the color dialog.
    connect(ColorBoxes[i], &QComboBox::currentIndexChanged, this, [this, i] { ColorBoxChange(int(i)); });
    connect(ColorPanels[i], &QPushButton::clicked, this, [this, i] { ColorPanelClick(int(i)); });
  }
  GridSizeEdit = Named(AddTrack("Grid size:", 1, 250, 2), "GridSizeEdit");
  GridSizeUnitBox = Named(AddCombo(nullptr, {"pixels", "inches", "cm", "mm"}, 2), "GridSizeUnitBox");
  // AddCombo placed the box in column 1, where the size edit is; adding it again moves it to
  // column 2.
  FGrid->addWidget(GridSizeUnitBox, 2, 2);

  static const std::array<TPreferencesEntry, 3> colorEntries{
      TPreferencesEntry::GuidesColor, TPreferencesEntry::GridColor, TPreferencesEntry::MirrorColor};
  // Read DefaultUnit, GuidesColor, GridColor, GridSize, MirrorColor; write the four but the unit.
  Bind(
      [this] {
        static const std::array<const char*, 4> units{"Pixel", "Inch", "Centimeter", "Millimeter"};
        const TVariantValue value = Value(TPreferencesEntry::DefaultUnit);
        const auto found = std::find_if(units.begin(), units.end(), [&](const char* name) {
          return value.IsText() && value.AsText() == QLatin1String(name);
        });
        // This has to come before the GridSize load, because ShowGridSize converts with the unit
        // selected here. An unknown name falls back to pixels. The empty store keeps this page
        // from writing the unit, so switching it here is just a change of view.
        GridSizeUnitBox->setCurrentIndex(found != units.end() ? int(found - units.begin()) : 0);
      },
      [] {});
  for (int i = 0; i < 2; ++i)
    Bind([this, i] { SetColor(i, ColorOfValue(Value(colorEntries[size_t(i)]))); },
         [this, i] { Store(colorEntries[size_t(i)], HexColor(FColors[size_t(i)])); });
  Bind(
      [this] {
        const TVariantValue value = Value(TPreferencesEntry::GridSize);
        // A value that is not an integer becomes 1, and a stored 400 becomes 250.
        ShowGridSize(std::clamp(value.IsInteger() ? value.AsInteger() : 1, 1, 250));
      },
      [this] { Store(TPreferencesEntry::GridSize, FGridSize); });
  Bind([this] { SetColor(2, ColorOfValue(Value(colorEntries[2]))); },
       [this] { Store(colorEntries[2], HexColor(FColors[2])); });

  connect(GridSizeEdit, &TOVTComboTrackBar::valueChanged, this, [this](double value) {
    // ShowGridSize sets the range and value of this same edit, which could bring the signal back
    // here without the guard.
    if (FUpdateCount != 0)
      return;
    TUpdating updating(*this);
    // The entry is turned into pixels and shown again from them: 2 inches are 144 pixels, which
    // show as 2 inches again.
    ShowGridSize(std::clamp(UnitInPixels(value, GridSizeUnitBox->currentIndex()), 1, 250));
  });
  connect(GridSizeUnitBox, &QComboBox::currentIndexChanged, this, [this] {
    if (FUpdateCount != 0)
      return;
    TUpdating updating(*this);
    // The pixel size stays and is expressed anew: a size of 36 pixels shows as 0.5 once inches are
    // chosen.
    ShowGridSize(FGridSize);
  });
}

void TGuidesGridPreferencesFrame::UpdateStates() { SyncBoxes(); }

// Selects the preset that equals each color, or Custom when there is none. Red, 0xFF4A4A, is at
// table position 1, so its box goes to item 2. The guard matters: landing on Custom would
// otherwise run ColorBoxChange and open the color dialog.
void TGuidesGridPreferencesFrame::SyncBoxes() {
  TUpdating updating(*this);
  for (size_t i = 0; i < 3; ++i) {
    const auto preset = std::find_if(GuideColorPresets.begin(), GuideColorPresets.end(),
                                     [&](const auto& entry) { return ColorOfHex(entry.second) == FColors[i]; });
    ColorBoxes[i]->setCurrentIndex(preset == GuideColorPresets.end() ? 0 : 1 + int(preset - GuideColorPresets.begin()));
  }
}

// FColors is what the store functions write; the panel's background just mirrors it.
void TGuidesGridPreferencesFrame::SetColor(int index, TColorRGB8 color) {
  FColors[size_t(index)] = color;
  ColorPanels[size_t(index)]->setStyleSheet(
      QStringLiteral("QPushButton { background-color: #%1; border: 1px solid gray; }").arg(HexColor(color)));
}

void TGuidesGridPreferencesFrame::ColorBoxChange(int index) {
  if (FUpdateCount != 0)
    return;
  TUpdating updating(*this);
  const int item = ColorBoxes[size_t(index)]->currentIndex();
  if (item > 0) {
    SetColor(index, ColorOfHex(GuideColorPresets[size_t(item - 1)].second));
    return;
  }
  // "Custom": the box stays on it whatever the dialog leaves.
  TColorRGB8 color = FColors[size_t(index)];
  // The dialog works on a copy, so when Show returns false or there is no dialog service, the old
  // color stays in FColors.
  if (Services().ColorDialog && Services().ColorDialog->Show(QString(), color))
    SetColor(index, color);
}

void TGuidesGridPreferencesFrame::ColorPanelClick(int index) {
  if (FUpdateCount != 0 || !Services().ColorDialog)
    return;
  TUpdating updating(*this);
  TColorRGB8 color = FColors[size_t(index)];
  if (Services().ColorDialog->Show(QString(), color)) {
    SetColor(index, color);
    // Unlike a choice made through Custom, a color picked here moves the box to the matching
    // preset.
    SyncBoxes();
  }
}

void TGuidesGridPreferencesFrame::ShowGridSize(int32_t pixels) {
  // Callers hold the guard, since setting the edit below can fire its signal, and pass pixels
  // already clamped to 1 to 250.
  FGridSize = pixels;
  const int unit = std::max(0, GridSizeUnitBox->currentIndex());
  GridSizeEdit->SetValueType(unit == 0 ? TOVTComboTrackBar::TValueType::Integer : TOVTComboTrackBar::TValueType::Float);
  // The range comes before the value, which may lie outside the old range: going from inches to
  // pixels, 144 exceeds the old maximum of 250 / 72, about 3.4722.
  GridSizeEdit->SetRange(PixelsInUnit(1, unit), PixelsInUnit(250, unit));
  // Rounded to four decimals for display: 100 pixels show as 1.3889 inches, which would be
  // 100.0008 pixels. FGridSize keeps the exact number.
  GridSizeEdit->SetValue(std::round(PixelsInUnit(pixels, unit) * 10000.0) / 10000.0);
}
