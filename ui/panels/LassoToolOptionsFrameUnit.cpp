/*
 * Connects the lasso tool's settings to property-bar controls in both directions. A user's change
 * runs through the write lambda, which looks up the tool and calls one setter on it.
 * UpdateControls copies the tool's values back under an update guard, so that the signals this
 * causes can be told from edits. The controls and the menu are made before the subscription,
 * because MessageListener relies on them.
 */
#include "ui/panels/LassoToolOptionsFrameUnit.h"

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.LassoTool.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/controls/OVT.FMX.CheckBox.h"
#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/palettes/Velmira.Palettes.Frame.h"
#include "ui/palettes/Velmira.Palettes.Images.h"
#include "ui/panels/OptionsFrameUnit.FrameKit.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.ModeButtons.h"
#include "ui/panels/SelectionToolOptionsFrameUnit.SelectionMenu.h"

#include <cmath>

TLassoToolOptionsFrame::TLassoToolOptionsFrame(TContainer& container, QWidget* parent)
    : TToolOptionsFrame(QStringLiteral("TLassoToolOptionsFrame"), parent) {
  FMessenger = container.Resolve<IMessenger>();
  FToolsHelper = container.Resolve<TToolLookup>();
  // Localization and images are optional: _ hands a null localization on to FrameText, and without
  // images the buttons get an empty list.
  FLocalization = OptionalFrameService<ILocalization>(container);
  const auto images = OptionalFrameService<IPaletteImages>(container);
  const TOVTImageList buttonImages = images ? images->Get(TPaletteImages::Buttons) : TOVTImageList();
  resize(FrameSize);

  // The tool is looked up for each write and not kept, so an edit without a tool does nothing. The
  // handlers below copy this lambda and outlive the constructor, so it must not capture a local by
  // reference.
  const auto write = [this](auto call) {
    WriteFrameSetting(FUpdateCount, [this, call] {
      if (const auto tool = FToolsHelper->GetTool<ILassoTool>())
        call(*tool);
    });
  };
  TOptionsRow row(this);
  FModeButtons = AddSelectionModeButtons(this, row, buttonImages, _(QStringLiteral("Mode:")),
                                         [write](TZTKSelectionAddMode mode) {
                                           write([mode](ILassoTool& tool) { tool.SetMode(mode); });
                                         });
  row.AddLabel(QStringLiteral("Label2"), _(QStringLiteral("Shape:")));
  // Button order is the enum order: index 0, ShapeLassoBtn, becomes TLassoToolShape(0), and
  // UpdateControls casts the shape back the same way.
  FShapeButtons = std::make_unique<TSpeedButtonGroup>(
      this, row, buttonImages,
      std::initializer_list<std::pair<const char*, int>>{{"ShapeLassoBtn", 35}, {"ShapePolygonBtn", 36}},
      [write](int index) { write([index](ILassoTool& tool) { tool.SetShape(TLassoToolShape(index)); }); });
  row.AddSeparator(QStringLiteral("Separator2"));
  TOVTLabel* featherLabel = row.AddLabel(QStringLiteral("Label3"), _(QStringLiteral("Feather:")));
  FFeatherEdit = row.AddEdit(QStringLiteral("FeatherEdit"), 0, 50);
  featherLabel->SetScrubControl(FFeatherEdit);
  FAntiAliasBox = row.AddCheckBox(QStringLiteral("AntiAliasBox"), _(QStringLiteral("Anti-aliased")));
  row.AddSeparator(QStringLiteral("Separator3"));
  row.Finish();

  // Rounds to the nearest step, so 12.6 is stored as 13 where a bare cast would give 12. The range
  // of 0 to 50 fits the byte.
  connect(FFeatherEdit, &TOVTComboTrackBar::valueChanged, this, [write](double value) {
    write([value](ILassoTool& tool) { tool.SetFeather(uint8_t(std::lround(value))); });
  });
  // toggled also fires when UpdateControls calls setChecked, which is why write passes
  // FUpdateCount along.
  connect(FAntiAliasBox, &QCheckBox::toggled, this,
          [write](bool checked) { write([checked](ILassoTool& tool) { tool.SetAntiAlias(checked); }); });
  // Has to exist before the subscription, as MessageListener dereferences FMenu without a check.
  FMenu = std::make_unique<TSelectionMenu>(this, FUpdateCount, container.Resolve<IDocuments>(),
                                           container.Resolve<ICommandFactory>(),
                                           [this](const QString& source) { return _(source); });

  SubscribeMessages(FMessageSubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) { MessageListener(message); },
                    {MessageClassOf<TStartupShutdownTaskExecutedMessage>(), MessageClassOf<TToolsShowPopupMessage>(),
                     MessageClassOf<TToolsResetMessage>()});
  // Shows the tool's values at once if the tool is there; if not, the controls keep their initial
  // state until a later update.
  UpdateControls();
}

// The handler captures this, and the body runs while FMessenger and the subscriptions are still
// alive.
TLassoToolOptionsFrame::~TLassoToolOptionsFrame() { UnsubscribeMessages(FMessageSubscriptions, *FMessenger); }

// The object name goes along with the text, so renaming the widget changes what FrameText is asked
// for.
QString TLassoToolOptionsFrame::_(const QString& text) const {
  return FrameText(FLocalization.get(), objectName(), text);
}

TOVTPopupMenu* TLassoToolOptionsFrame::ToolPopupMenu() const { return FMenu->Menu(); }

void TLassoToolOptionsFrame::UpdateControls() {
  // Holds for the whole function, the early return included, and is released when the scope ends.
  TUpdateGuard guard(FUpdateCount);
  const auto tool = FToolsHelper->GetTool<ILassoTool>();
  if (!tool)
    return;
  FModeButtons->Show(int(tool->GetMode()));
  FShapeButtons->Show(int(tool->GetShape()));
  FFeatherEdit->SetValue(tool->GetFeather());
  FAntiAliasBox->setChecked(tool->GetAntiAlias());
}

// Passes the refresh as a callback and the menu as a pointer, so ToolFrameMessage needs to know
// nothing of this frame's controls.
void TLassoToolOptionsFrame::MessageListener(const TMessageBase& message) {
  ToolFrameMessage(message, TToolName::Lasso, [this] { UpdateControls(); }, FMenu->Menu());
}
