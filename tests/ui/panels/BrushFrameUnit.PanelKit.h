/*
 * Builds one of twelve settings panels from its caption and keeps separate counts of settings and
 * input messages. TPanelServices subscribes when constructed, and Make announces SessionInit once
 * the panel exists. SetVariant and SetInput take their own message off the count, so what
 * TakeMessages returns is what the panels themselves wrote. That holds only if each store sends
 * exactly one message before it returns.
 */
#pragma once
// The settings panels of the brush palette under test: each made by its caption over the
// palette's services, the variant's record changed as another part of the program would, and
// the variant's change messages counted by content.

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"
#include "tests/ui/panels/BrushFrameUnit.TestKit.h"
#include "ui/panels/AirbrushBrushFrameUnit.h"
#include "ui/panels/BlendingBrushFrameUnit.h"
#include "ui/panels/BristlesBrushFrameUnit.h"
#include "ui/panels/CloneBrushFrameUnit.h"
#include "ui/panels/ColorBrushFrameUnit.h"
#include "ui/panels/ColorizeBrushFrameUnit.h"
#include "ui/panels/ImagestampBrushFrameUnit.h"
#include "ui/panels/ImpastoBrushFrameUnit.h"
#include "ui/panels/JitterBrushFrameUnit.h"
#include "ui/panels/SpacingBrushFrameUnit.h"
#include "ui/panels/StrokeBrushFrameUnit.h"
#include "ui/panels/WaterBrushFrameUnit.h"

#include <QString>

#include <functional>
#include <memory>

namespace BrushPanelKit {

// Captions are compared exactly, case included, and only the matching factory runs. The caller
// owns the panel.
inline std::unique_ptr<TBrushEntryFrame> MakePanel(const QString& caption, TContainer& container) {
  const struct {
    const char* Caption;
    std::function<TBrushEntryFrame*(TContainer&)> Make;
  } panels[] = {
      {"Spacing", [](TContainer& c) { return new TSpacingBrushFrame(c); }},
      {"Stroke", [](TContainer& c) { return new TStrokeBrushFrame(c); }},
      {"Blending", [](TContainer& c) { return new TBlendingBrushFrame(c); }},
      {"Color", [](TContainer& c) { return new TColorBrushFrame(c); }},
      {"Jitter", [](TContainer& c) { return new TJitterBrushFrame(c); }},
      {"Clone", [](TContainer& c) { return new TCloneBrushFrame(c); }},
      {"Impasto", [](TContainer& c) { return new TImpastoBrushFrame(c); }},
      {"Imagestamp", [](TContainer& c) { return new TImagestampBrushFrame(c); }},
      {"Airbrush", [](TContainer& c) { return new TAirbrushBrushFrame(c); }},
      {"Bristles", [](TContainer& c) { return new TBristlesBrushFrame(c); }},
      {"Colorize", [](TContainer& c) { return new TColorizeBrushFrame(c); }},
      {"Water", [](TContainer& c) { return new TWaterBrushFrame(c); }},
  };
  for (const auto& panel : panels)
    if (caption == QLatin1String(panel.Caption))
      return std::unique_ptr<TBrushEntryFrame>(panel.Make(container));
  // An unknown caption is not an error here; Make hands the null on, so callers have to check it.
  return nullptr;
}

// The subscribed handler captures this, so the object must stay where it was built while messages
// can arrive. Kit and both counters are initialised before the constructor body subscribes.
class TPanelServices {
public:
  TPanelServices() {
    Kit.Services.Messenger->SubscribeToMessage(
        MessageClassOf<TBrushVariantChangedMessage>(), [this](const void*, const TMessageBase& message) {
          const auto& changed = static_cast<const TBrushVariantChangedMessage&>(message);
          // ValueB carries the kind of change as a number. Kinds other than Settings and Input are
          // left uncounted.
          const auto content = TBrushVariantChangedContent(changed.ValueB());
          if (content == TBrushVariantChangedContent::Settings)
            ++SettingsMessages;
          else if (content == TBrushVariantChangedContent::Input)
            ++InputMessages;
        });
  }
  std::unique_ptr<TBrushEntryFrame> Make(const QString& caption) {
    auto frame = MakePanel(caption, Kit.Services.Container);
    // Sent after construction so that the new panel can receive it.
    Kit.Services.Messenger->SendMessage(this, TStartupShutdownTaskExecutedMessage(TStartupShutdownTask::SessionInit));
    return frame;
  }
  // The change another part of the program makes; its own message is not counted.
  void SetVariant(const std::function<void(TPaintCoreBrushSettings&)>& change) {
    TPaintCoreBrushSettings settings = Kit.Variant->GetSettings();
    change(settings);
    Kit.Variant->SetSettings(settings);
    // With the count at 0, the store raises it to 1 and this returns it to 0. If a panel writes
    // back in response, 1 is left over for the test to see.
    --SettingsMessages;
  }
  // The same exchange for the input record, with its own counter, so input changes never disturb
  // the settings count.
  void SetInput(const std::function<void(TBrushVariantInput&)>& change) {
    TBrushVariantInput input = Kit.Variant->GetInput();
    change(input);
    Kit.Variant->SetInput(input);
    --InputMessages;
  }
  // The messages since the last call, settings and input together.
  int TakeMessages() { return std::exchange(SettingsMessages, 0) + std::exchange(InputMessages, 0); }

  TBrushPaletteServices Kit;
  int SettingsMessages = 0;
  int InputMessages = 0;
};

} // namespace BrushPanelKit
