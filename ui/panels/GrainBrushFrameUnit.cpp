/*
 * Builds the Grain panel from two sources: the texture box works on the paper library's active
 * item, while the grain, expression and randomize rows are bound to the brush settings. Since a
 * settings change says nothing about the paper, the frame also subscribes to the library and
 * refreshes when another paper becomes active. The library and the preview generator are optional,
 * so the panel can be built without them.
 */
#include "ui/panels/GrainBrushFrameUnit.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.PresetPreview.h"
#include "ui/controls/OVT.FMX.TextureComboBox.h"

using TGrainBrushFrameLog = TLog<TGrainBrushFrame>;

TGrainBrushFrame::TGrainBrushFrame(TContainer& container, QWidget* parent)
    : TBrushEntryFrame(QStringLiteral("TGrainBrushFrame"), container, parent) {
  using S = TPaintCoreBrushSettings;
  using F = TPaintCoreFeature;
  FPaperLibrary = container.HasService<IPaperLibrary>() ? container.Resolve<IPaperLibrary>() : nullptr;
  const std::shared_ptr<IPresetPreviewGenerator> generator =
      container.HasService<IPresetPreviewGenerator>() ? container.Resolve<IPresetPreviewGenerator>() : nullptr;

  // The paper is the library's, not the variant's: the row is placed, not bound; its name
  // starts with the Grain prefix, so the brush's features enable it with the grain rows.
  FTextureBox = new TOVTTextureComboBox;
  SetupPresetBox(*FTextureBox);
  AddControlRow(QStringLiteral("Texture:"), QStringLiteral("BrushGrainTexture"), FTextureBox,
                {QStringLiteral("BrushGrainTextureBox"), TBrushFieldWidth::List, 0, 0, 0, QStringLiteral("BrushGrain"),
                 F::Grain, nullptr, nullptr});
  // Two bindings serve the one box: this one ties it to the library's list of papers, and the next
  // adds the texture preview and the texture values. They share FPresetPreviewSettings, so both
  // draw with the same preview colours.
  BindPresetBox(*FTextureBox, FPaperLibrary,
                {TPresetManagerSelector::Paper, &IPresetPreview::GetPaperPreview,
                 [](int32_t index) { TGrainBrushFrameLog::Error("Invalid create texture index %d", index); },
                 [](const QString& id) { TGrainBrushFrameLog::Error("Invalid update texture %s", id); }},
                PresetBoxServices(), FUpdateCount, FPresetPreviewSettings);
  BindTextureBox(*FTextureBox, FPaperLibrary, generator,
                 {[](const QString& id) { TGrainBrushFrameLog::Error("Invalid get texture preview %s", id); },
                  [](const QString& id) { TGrainBrushFrameLog::Error("Invalid update texture values %s", id); }},
                 FPresetPreviewSettings, std::make_shared<const TOVTImageList>(ButtonImages()));
  AddSeparator(QStringLiteral("Separator1"));
  // Grain may go down to 0, where the General panel's opacity stops at 1.
  AddEditRow(QStringLiteral("Grain:"), QStringLiteral("BrushGrain"), QStringLiteral("%"),
             BrushU8Row(QStringLiteral("BrushGrainEdit"), &S::Grain_Grain, 0, 100, 100, QStringLiteral("BrushGrain"),
                        F::Grain));
  AddExpressionRows(QStringLiteral("BrushExpressionGrain"), &S::Grain_Controller, &S::Grain_ControllerInvert,
                    F::GrainExpression);
  AddSeparator(QStringLiteral("Separator2"));
  AddCheckRow(QStringLiteral("Randomize Texture"),
              BrushBoolRow(QStringLiteral("BrushGrainRandomizeBox"), &S::Grain_Randomize, QStringLiteral("BrushGrain"),
                           F::Grain));
  Initialize();
  // Subscribing comes last, so a message cannot reach UpdateControls before the rows and the
  // texture box exist.
  SubscribeMessages(FLibrarySubscriptions, *FMessenger,
                    [this](const void*, const TMessageBase& message) {
                      // A message that only resets the preview colours ends here and causes no
                      // refresh of the controls.
                      if (ResetPreviewColorsOn(message))
                        return;
                      Synchronize([this] {
                        // The count is tested inside the synchronized call, when the refresh is
                        // about to run, so a change made under this panel's own guard does not
                        // reload it.
                        if (FUpdateCount == 0)
                          UpdateControls();
                      });
                    },
                    {MessageClassOf<TPaperLibraryActiveChangedMessage>(),
                     MessageClassOf<TPreferencesEntryChangedMessage>()});
}

// The library callback captures this and must be removed before the frame's members are destroyed.
TGrainBrushFrame::~TGrainBrushFrame() { UnsubscribeMessages(FLibrarySubscriptions, *FMessenger); }

// The settings are ignored because the paper is not part of them; without a library the box is
// given a null id.
void TGrainBrushFrame::UpdateOtherControls(const TPaintCoreBrushSettings&) {
  FTextureBox->SetSelected(FPaperLibrary ? FPaperLibrary->GetActiveItem() : QUuid());
}
