#pragma once
// The program's own services that the painting tools use, set up for tests: the user
// interaction over recording blockable objects, the brush history over the test's brush
// library, and the pen tablet of a machine without a pen. The recording objects keep what they are told as text, from any
// thread, noting whether every call came on the main thread.
//
#include "app/pen/Velmira.PenCalibration.h"
#include "app/pen/Velmira.PenTablet.h"
#include "app/services/Velmira.BrushHistory.h"
#include "app/services/Velmira.UserInteraction.h"
#include "core/Core.Container.h"
#include "tests/support/Velmira.MainThreadCallLog.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"

#include <QStringList>

#include <memory>
#include <utility>

// Records "MainMenu:Block", "Palettes:Block", "DocumentSwitching:Block" (each followed by
// ":<exception>,..." when palettes are left alone) and "MainMenu:Unblock" and so on.
class TRecordingBlockables : public IBlockableMainMenu, public IBlockablePalette, public IBlockableDocumentSwitching,
                             public TMainThreadCallLog {
public:
  void BlockMainMenu(const TBlockExceptions& exceptions) override {
    RecordBlock(QStringLiteral("MainMenu"), exceptions);
  }
  void UnblockMainMenu() override { RecordCall(QStringLiteral("MainMenu:Unblock")); }
  void BlockPalette(const TBlockExceptions& exceptions) override {
    RecordBlock(QStringLiteral("Palettes"), exceptions);
  }
  void UnblockPalette() override { RecordCall(QStringLiteral("Palettes:Unblock")); }
  void BlockDocumentSwitching() override { RecordCall(QStringLiteral("DocumentSwitching:Block")); }
  void UnblockDocumentSwitching() override { RecordCall(QStringLiteral("DocumentSwitching:Unblock")); }

private:
  void RecordBlock(const QString& member, const TBlockExceptions& exceptions) {
    RecordCall(exceptions.isEmpty() ? member + QStringLiteral(":Block")
                                    : member + QStringLiteral(":Block:") + exceptions.join(u','));
  }
};

// What a painting tool's gesture tells the blocked objects: the menu, the palettes and the
// switching of documents blocked once, then unblocked.
inline QStringList PaintingBlockedOnce() {
  return {QStringLiteral("MainMenu:Block"),          QStringLiteral("Palettes:Block"),
          QStringLiteral("DocumentSwitching:Block"),   QStringLiteral("MainMenu:Unblock"),
          QStringLiteral("Palettes:Unblock"),          QStringLiteral("DocumentSwitching:Unblock")};
}

// The pen tablet of a machine without a pen: no device, so every pressure is 1 through the
// calibration the preferences leave at its default.
inline std::shared_ptr<TPenTablet> PenTabletWithoutDevice() {
  const auto preferences = std::make_shared<TStandInPreferences>();
  return std::make_shared<TPenTablet>(TPenTablet::TDevices{}, std::make_shared<TTestMessenger>(),
                                      std::make_shared<TPenCalibration>(preferences), preferences);
}

class TPaintingServices {
public:
  // brushes: what the brush history loads a session against; none when the test loads none.
  explicit TPaintingServices(std::shared_ptr<IBrushLibrary> brushes = nullptr)
      : BrushHistory(std::make_shared<TBrushHistory>(std::move(brushes))) {
    FContainer->RegisterInstance<IBlockableMainMenu>(Blocked);
    FContainer->RegisterInstance<IBlockablePalette>(Blocked);
    FContainer->RegisterInstance<IBlockableDocumentSwitching>(Blocked);
    FContainer->Build();
  }

private:
  // First: the user interaction resolves the blocked objects from it.
  std::shared_ptr<TContainer> FContainer = std::make_shared<TContainer>();

public:
  std::shared_ptr<TRecordingBlockables> Blocked = std::make_shared<TRecordingBlockables>();
  std::shared_ptr<TUserInteraction> UserInteraction = std::make_shared<TUserInteraction>(FContainer);
  std::shared_ptr<TBrushHistory> BrushHistory;
  std::shared_ptr<TPenTablet> PenTablet = PenTabletWithoutDevice();
};
