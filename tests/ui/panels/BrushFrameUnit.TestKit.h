/*
 * Gives a palette test a container filled with recording and latched doubles, and one active brush
 * variant to work on. The doubles are also members, so a test can drive or read the same objects
 * that the container hands out. A test makes the kit first, builds its frame from
 * Services.Container, sends messages through Services.Messenger and waits with
 * ServeMainThreadUntil for work that comes back to the main thread. Counting settings messages
 * starts with CountSettingsMessages and is read with TakeSettingsMessages.
 */
#pragma once
// The brush palette's services for tests: the palettes' kit with the list
// helpers of the panels, the brush engine's types and a latched preview
// generator.

#include "core/Core.MainThread.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/ui/panels/BrushFrameUnit.LatchedPreviewGenerator.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/panels/BrushFrameUnit.BrushExpressionHelper.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHelper.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushCategoryHistory.h"
#include "ui/panels/GeneralBrushFrameUnit.BrushMethodHelper.h"
#include "ui/panels/CloneBrushFrameUnit.BrushCloneHelper.h"
#include "ui/panels/ColorBrushFrameUnit.BrushColorVariationHelper.h"
#include "ui/panels/ColorizeBrushFrameUnit.BrushColoringHelper.h"
#include "ui/panels/ImpastoBrushFrameUnit.BrushImpastoHelper.h"
#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"
#include "ui/panels/StrokeBrushFrameUnit.BrushStrokeAttributeHelper.h"

#include <QUuid>

#include <chrono>
#include <functional>
#include <thread>

inline const QUuid BrushPaletteVariantID{QStringLiteral("{3B1F7A20-5C6D-4E8F-9A0B-1C2D3E4F5A6B}")};

// Runs the calls handed to the main thread until done answers true.
inline void ServeMainThreadUntil(const std::function<bool()>& done) {
  // The condition is asked before the queue, so one that already holds runs no call. There is no
  // time limit: a condition that stays false keeps the test here.
  while (!done()) {
    // The thread sleeps only when CheckSynchronize answers false, so calls that follow one another
    // are served without a pause.
    if (!TMainThread::CheckSynchronize())
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Previews of one pixel, each request noted with its kind, item and settings.
class TRecordingPresetPreview : public IPresetPreview {
public:
  struct TRequest {
    char Kind;
    QUuid ID;
    TPreviewSettings Settings;
  };
  std::vector<TRequest> Requests;
  TPresetPreviewBitmap GetCapturedPreview(const QUuid& id, const TPreviewSettings& s) override { return Note('C', id, s); }
  TPresetPreviewBitmap GetPaperPreview(const QUuid& id, const TPreviewSettings& s) override { return Note('P', id, s); }
  TPresetPreviewBitmap GetImagestampPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Note('I', id, s);
  }
  TPresetPreviewBitmap GetGradientPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Note('G', id, s);
  }
  // The first identifier is dropped; the request is noted under the second.
  TPresetPreviewBitmap GetBrushPreview(const QUuid&, const QUuid& id, const TPreviewSettings& s) override {
    return Note('B', id, s);
  }
  TPresetPreviewBitmap GetBrushCategoryPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Note('K', id, s);
  }
  TPresetPreviewBitmap GetBrushVariantPreview(const QUuid& id, const TPreviewSettings& s) override {
    return Note('V', id, s);
  }
  TPresetPreviewBitmap GetCustomShapePreview(const QUuid& id, const TPreviewSettings& s) override {
    return Note('S', id, s);
  }
  // The requests of one kind since the last call.
  std::vector<TRequest> Take(char kind) {
    std::vector<TRequest> taken;
    for (const TRequest& request : Requests)
      if (request.Kind == kind)
        taken.push_back(request);
    // The whole list goes, not just the kind asked for: after the requests B, V, B, Take('B')
    // returns two and a following Take('V') returns none. A test that needs several kinds has to
    // read Requests before taking one.
    Requests.clear();
    return taken;
  }

private:
  TPresetPreviewBitmap Note(char kind, const QUuid& id, const TPreviewSettings& settings) {
    Requests.push_back({kind, id, settings});
    return {1, 1, {0xFF000000u}};
  }
};

class TBrushPaletteServices {
  // Declared before the services, which call it while they are made.
  std::function<void(TContainer&)> FMore;

public:
  // more adds registrations of its own before the container is built.
  explicit TBrushPaletteServices(std::function<void(TContainer&)> more = {}) : FMore(std::move(more)) {
    // The body runs once Services is complete. Variant is null until the next line fills it, after
    // the paint core was initialised.
    Services.PaintCore->Initialize();
    Variant = Services.BrushKit.AddActive(BrushPaletteVariantID);
  }

  // The number of settings messages sent since the last call.
  int TakeSettingsMessages() { return std::exchange(FSettingsMessages, 0); }

  std::shared_ptr<TRecordingPresetPreview> PresetPreview = std::make_shared<TRecordingPresetPreview>();
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TLatchedBrushPreviewGenerator> Generator = std::make_shared<TLatchedBrushPreviewGenerator>();
  // Members are initialised in the order they stand, so the three doubles above must stay above
  // Services: the callback registers them while Services is being made. It also reads
  // Services.PaintCore from the unfinished object, so TPaletteServices has to set that member
  // before it calls back.
  TPaletteServices Services{[this](TContainer& container) {
    container.RegisterInstance<ILocalization>(std::make_shared<TStandInLocalization>());
    container.RegisterInstance<TPaintCore>(Services.PaintCore);
    container.RegisterType<TBrushMethodHelper, TBrushMethodHelper>().AsSingleton();
    container.RegisterType<TBrushCategoryHelper, TBrushCategoryHelper>().AsSingleton();
    container.RegisterType<IBrushCategoryHistory, TBrushCategoryHistory>().AsSingleton();
    container.RegisterType<TBrushExpressionHelper, TBrushExpressionHelper>().AsSingleton();
    container.RegisterType<TBrushProfileHelper, TBrushProfileHelper>().AsSingleton();
    container.RegisterType<TBrushStrokeAttributeHelper, TBrushStrokeAttributeHelper>().AsSingleton();
    container.RegisterType<TBrushColorVariationHelper, TBrushColorVariationHelper>().AsSingleton();
    container.RegisterType<TBrushCloneHelper, TBrushCloneHelper>().AsSingleton();
    container.RegisterType<TBrushImpastoHelper, TBrushImpastoHelper>().AsSingleton();
    container.RegisterType<TBrushColoringHelper, TBrushColoringHelper>().AsSingleton();
    container.RegisterInstance<IPreferences>(Preferences);
    container.RegisterInstance<IPresetPreview>(PresetPreview);
    container.RegisterInstance<IBrushVariantPreviewGenerator>(Generator);
    // The extra registrations come after the kit's own. An empty function is skipped, since
    // calling one throws.
    if (FMore)
      FMore(container);
  }};
  std::shared_ptr<IBrushVariant> Variant;

  // Counts the settings messages the variant sends.
  void CountSettingsMessages() {
    // The handler keeps this, so the kit must stay alive and at its address while messages are
    // sent.
    Services.Messenger->SubscribeToMessage(
        MessageClassOf<TBrushVariantChangedMessage>(), [this](const void*, const TMessageBase& message) {
          const auto& changed = static_cast<const TBrushVariantChangedMessage&>(message);
          // ValueB carries the kind of change as a number. Changes of presets, input or name
          // arrive here too and are not counted.
          if (TBrushVariantChangedContent(changed.ValueB()) == TBrushVariantChangedContent::Settings)
            ++FSettingsMessages;
        });
  }

private:
  // Stays 0 until CountSettingsMessages has subscribed, whatever was sent before.
  int FSettingsMessages = 0;
};
