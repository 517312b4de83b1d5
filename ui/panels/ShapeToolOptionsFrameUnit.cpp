/*
 * Shows the shape tool's settings in one row whose last part changes with the shape. Buttons,
 * edits, check boxes and menu items write to IShapeTool, looked up at the time of use, and
 * UpdateControls reads the settings back. WriteShape, UpdateControls and the Fill box end in
 * ApplyShapeRule, which shows the rows that suit the tool's current shape. FUpdateCount is raised
 * while the frame writes its own controls, so that their change signals are not taken for user
 * input.
 */
#include "ui/panels/ShapeToolOptionsFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/ToolOptionsFrameUnit.PresetBoxes.h"

#include <QAction>
#include <QHBoxLayout>

using TShapeToolOptionsFrameLog = TLog<TShapeToolOptionsFrame>;

namespace {

constexpr int ShapeCustomBoxWidth = 120;

// The shape a tool answered, or none when the value is outside the enumeration.
int ShapeIndexOf(TShapeToolShape shape) {
  // A value from 0 to ShapeCount - 1 is kept; any other becomes -1, which matches no shape in
  // ApplyShapeRule and checks no menu item.
  const int index = int(shape);
  return index >= 0 && index < TShapeToolOptionsFrame::ShapeCount ? index : -1;
}

} // namespace

TShapeToolOptionsFrame::TShapeToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TShapeToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  FCustomShapeLibrary = OptionalFrameService<ICustomShapeLibrary>(container);
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  resize(FrameSize);

  TOptionsRow row(this);
  row.AddLabel(QStringLiteral("Label1"), _(QStringLiteral("Mode:")));
  // Position 0 is the active layer and 1 a new one, hence the test index == 1; UpdateControls maps
  // the flag back the same way.
  FModeButtons = std::make_unique<TSpeedButtonGroup>(
      this, row, buttonImages, std::initializer_list<std::pair<const char*, int>>{{"ModeActiveBtn", 39}, {"ModeNewBtn", 40}},
      [this](int index) {
        WriteFrameSetting(FUpdateCount, [this, index] {
          if (const auto tool = FToolsHelper->GetTool<IShapeTool>())
            tool->SetNewLayer(index == 1);
        });
      });
  row.AddSeparator(QStringLiteral("Separator1"));
  row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("Shape:")));
  // The order must follow TShapeToolShape, because WriteShape casts the position: ShapePolygonBtn,
  // fifth in the list, sends 4.
  FShapeButtons = std::make_unique<TSpeedButtonGroup>(
      this, row, buttonImages,
      std::initializer_list<std::pair<const char*, int>>{{"ShapeLineBtn", 41},
                                                         {"ShapeRectBtn", 42},
                                                         {"ShapeRoundRectBtn", 43},
                                                         {"ShapeEllipseBtn", 44},
                                                         {"ShapePolygonBtn", 45},
                                                         {"ShapeCustomBtn", 46}},
      [this](int index) { WriteShape(index); });
  row.AddSeparator(QStringLiteral("Separator2"));
  auto* opacityLabel = row.AddLabel(QStringLiteral("Label3"), _(QStringLiteral("Opacity:")));
  FOpacityEdit = row.AddEdit(QStringLiteral("OpacityEdit"), 1, 100);
  opacityLabel->SetScrubControl(FOpacityEdit);
  row.AddSeparator(QStringLiteral("Separator3"));
  FAntiAliasBox = row.AddCheckBox(QStringLiteral("AntiAliasBox"), _(QStringLiteral("Anti-aliased")));
  FFillBox = row.AddCheckBox(QStringLiteral("FillBox"), _(QStringLiteral("Fill")));
  row.AddSeparator(QStringLiteral("Separator4"));
  FEditLayout = new QWidget(this);
  FEditLayout->setObjectName(QStringLiteral("EditLayout"));
  row.AddWidget(FEditLayout);
  row.Finish();
  // Has to run before the lines below, which dereference FCustomShapeBox and connect the edits
  // created there.
  CreateEditRows();
  SetupFramePresetBox(*FCustomShapeBox, buttonImages);
  CreateMenu();

  const auto write = [this](auto call) {
    WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<IShapeTool>())
        call(*tool);
    });
  };
  // The edits are created with limits of 1 to 100 or 3 to 20, so the rounded value fits uint8_t.
  const auto rounded = [](double value) { return uint8_t(RoundToInt32(value)); };
  connect(FOpacityEdit, &TOVTComboTrackBar::valueChanged, this,
          [write, rounded](double value) { write([v = rounded(value)](IShapeTool& tool) { tool.SetOpacity(v); }); });
  connect(FCornerRadiusEdit, &TOVTComboTrackBar::valueChanged, this, [write, rounded](double value) {
    write([v = rounded(value)](IShapeTool& tool) { tool.SetCornerRadius(v); });
  });
  connect(FPolygonPointsEdit, &TOVTComboTrackBar::valueChanged, this, [write, rounded](double value) {
    write([v = rounded(value)](IShapeTool& tool) { tool.SetPolygonPoints(v); });
  });
  connect(FLineWidthEdit, &TOVTComboTrackBar::valueChanged, this,
          [write, rounded](double value) { write([v = rounded(value)](IShapeTool& tool) { tool.SetLineWidth(v); }); });
  connect(FAntiAliasBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](IShapeTool& tool) { tool.SetAntiAlias(checked); }); });
  // Fill decides whether the width row is needed, so the rule runs after the write. During
  // UpdateControls the handler returns, as that method applies the rule itself once the remaining
  // controls are filled.
  connect(FFillBox, &QCheckBox::toggled, this, [this, write](bool checked) {
    if (FUpdateCount != 0)
      return;
    write([checked](IShapeTool& tool) { tool.SetFill(checked); });
    ApplyShapeRule();
  });

  TPresetBoxServices presets;
  presets.Selector = OptionalFrameService<IPresetManagerSelectorHelper>(container);
  presets.Preview = OptionalFrameService<IPresetPreview>(container);
  presets.Localization = FLocalization;
  {
    // The block keeps the counter raised until the box is bound and lowers it again before the
    // messages are subscribed.
    TUpdateGuard guard(FUpdateCount);
    BindPresetBox(
        *FCustomShapeBox, FCustomShapeLibrary,
        {TPresetManagerSelector::CustomShape, &IPresetPreview::GetCustomShapePreview,
         [](int32_t index) { TShapeToolOptionsFrameLog::Error("Invalid create custom shape index %d", index); },
         [](const QString& id) { TShapeToolOptionsFrameLog::Error("Invalid update custom shape %s", id); }},
        presets, FUpdateCount, FPresetPreviewSettings);
    // A double click on the preview does nothing here.
    FCustomShapeBox->OnPreviewDblClick = nullptr;
  }

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>(), MessageClassOf<TToolsResetMessage>()});
  UpdateControls();
}

TShapeToolOptionsFrame::~TShapeToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

QString TShapeToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

void TShapeToolOptionsFrame::CreateEditRows() {
  // Each row is a widget of its own, so that a hidden row leaves no gap in the layout.
  auto* rows = new QHBoxLayout(FEditLayout);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(0);
  // A row is named and added to the layout but starts empty; the caller builds its own TOptionsRow
  // in it.
  const auto newRow = [this, rows](const char* name) {
    auto* widget = new QWidget(FEditLayout);
    widget->setObjectName(QString::fromLatin1(name));
    rows->addWidget(widget);
    return widget;
  };
  // Builds label, edit and separator in a new row. The edit is returned and the row goes out
  // through rowWidget, since ApplyShapeRule hides the row, not the edit; the separator disappears
  // with it.
  const auto editRow = [this, &newRow](const char* rowName, const char* labelName, const QString& text,
                                       const char* editName, int minimum, int maximum, const char* separatorName,
                                       QWidget*& rowWidget) {
    rowWidget = newRow(rowName);
    TOptionsRow row(rowWidget);
    auto* label = row.AddLabel(QString::fromLatin1(labelName), text);
    auto* edit = row.AddEdit(QString::fromLatin1(editName), minimum, maximum);
    label->SetScrubControl(edit);
    row.AddSeparator(QString::fromLatin1(separatorName));
    return edit;
  };
  FCornerRadiusEdit = editRow("RadiusRow", "Label4", _(QStringLiteral("Radius:")), "CornerRadiusEdit", 1, 100,
                              "Separator5", FRadiusRow);
  FPolygonPointsEdit = editRow("PointsRow", "Label5", _(QStringLiteral("Points:")), "PolygonPointsEdit", 3, 20,
                               "Separator6", FPointsRow);
  FLineWidthEdit = editRow("WidthRow", "Label6", _(QStringLiteral("Width:")), "LineWidthEdit", 1, 100,
                           "Separator7", FWidthRow);
  FCustomRow = newRow("CustomRow");
  TOptionsRow custom(FCustomRow);
  FCustomShapeBox = new TOVTPresetComboBox(FCustomRow);
  FCustomShapeBox->setObjectName(QStringLiteral("CustomShapeBox"));
  FCustomShapeBox->setFixedSize(ShapeCustomBoxWidth, 22);
  custom.AddWidget(FCustomShapeBox);
  custom.AddSeparator(QStringLiteral("Separator8"));
}

// Menu positions stand for shapes, as the buttons' do: the index is sent to WriteShape, used in
// FShapeItems and compared with the tool's shape. The items must therefore keep the order of
// TShapeToolShape.
void TShapeToolOptionsFrame::CreateMenu() {
  FToolPopupMenu = new TOVTPopupMenu(this);
  FToolPopupMenu->setObjectName(QStringLiteral("ToolPopupMenu"));
  const std::pair<const char*, const char*> items[ShapeCount] = {
      {"MenuToolLine", "Line"},       {"MenuToolRect", "Rectangle"},  {"MenuToolRoundRect", "Rounded rectangle"},
      {"MenuToolEllipse", "Ellipse"}, {"MenuToolPolygon", "Polygon"}, {"MenuToolCustom", "Custom shape"}};
  for (int shape = 0; shape < ShapeCount; ++shape) {
    QAction* item = AddFrameMenuItem(FToolPopupMenu, QString::fromLatin1(items[shape].first),
                                     _(QString::fromLatin1(items[shape].second)));
    // Qt toggles a checkable item when it is clicked, so choosing the current shape would clear
    // its mark; the aboutToShow handler sets the marks again.
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, shape] {
      WriteShape(shape);
      // The pressed button follows the menu.
      UpdateControls();
    });
    FShapeItems[size_t(shape)] = item;
  }
  // The marks are taken from the tool each time the menu opens. With no tool or an unknown shape,
  // current is -1 and no item is checked.
  connect(FToolPopupMenu, &QMenu::aboutToShow, this, [this] {
    const auto tool = FToolsHelper->GetTool<IShapeTool>();
    const int current = tool ? ShapeIndexOf(tool->GetShape()) : -1;
    for (int shape = 0; shape < ShapeCount; ++shape)
      FShapeItems[size_t(shape)]->setChecked(shape == current);
  });
}

// The shape has to reach the tool before ApplyShapeRule, which reads it from there. In the other
// order, a click that moves from rectangle to polygon would leave the points row hidden.
void TShapeToolOptionsFrame::WriteShape(int shape) {
  if (FUpdateCount != 0)
    return;
  WriteFrameSetting(FUpdateCount, [this, shape] {
    if (const auto tool = FToolsHelper->GetTool<IShapeTool>())
      tool->SetShape(TShapeToolShape(shape));
  });
  ApplyShapeRule();
}

// One guard covers the whole method, so the controls can be set in turn without the Fill handler
// applying the rule halfway. Without a tool they keep their values, while the shape box and the
// rows are still updated.
void TShapeToolOptionsFrame::UpdateControls() {
  TUpdateGuard guard(FUpdateCount);
  if (const auto tool = FToolsHelper->GetTool<IShapeTool>()) {
    FModeButtons->Show(tool->GetNewLayer() ? 1 : 0);
    FShapeButtons->Show(ShapeIndexOf(tool->GetShape()));
    FOpacityEdit->SetValue(tool->GetOpacity());
    FAntiAliasBox->setChecked(tool->GetAntiAlias());
    FFillBox->setChecked(tool->GetFill());
    FCornerRadiusEdit->SetValue(tool->GetCornerRadius());
    FPolygonPointsEdit->SetValue(tool->GetPolygonPoints());
    FLineWidthEdit->SetValue(tool->GetLineWidth());
  }
  // The custom shape comes from the library, not from the tool, so it is set outside the test;
  // without a library the box gets a null QUuid.
  FCustomShapeBox->SetSelected(FCustomShapeLibrary ? FCustomShapeLibrary->GetActiveItem() : QUuid());
  // Comes last, because the width row depends on the Fill check set above.
  ApplyShapeRule();
}

// The shape is read from the tool but Fill from its check box, so both must be up to date before
// the call.
void TShapeToolOptionsFrame::ApplyShapeRule() {
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<IShapeTool>();
  // Without the tool, or with a shape outside the enumeration, no extra row applies.
  const int shape = tool ? ShapeIndexOf(tool->GetShape()) : -1;
  const auto is = [shape](TShapeToolShape value) { return shape == int(value); };
  // Disabling the box leaves its check as it was. This has to come before the width test, which
  // asks isEnabled.
  FFillBox->setEnabled(shape >= 0 && !is(TShapeToolShape::Line));
  FRadiusRow->setVisible(is(TShapeToolShape::RoundRect));
  FPointsRow->setVisible(is(TShapeToolShape::Polygon));
  // The width matters only for lines and unfilled shapes.
  FWidthRow->setVisible(is(TShapeToolShape::Line) || (FFillBox->isEnabled() && !FFillBox->isChecked()));
  FCustomRow->setVisible(is(TShapeToolShape::Custom));
}

void TShapeToolOptionsFrame::MessageListener(const TMessageBase& message) {
  if (ToolFrameMessage(message, TToolName::Shape, [this] { UpdateControls(); }, FToolPopupMenu))
    return;
  if (const auto* entry = dynamic_cast<const TPreferencesEntryChangedMessage*>(&message)) {
    // A change of the Style preference sets the preview colours to their defaults again; other
    // preferences are ignored here.
    if (entry->Value() == TPreferencesEntry::Style)
      Synchronize([this] { FPresetPreviewSettings.SetDefaultColors(); });
  }
}
