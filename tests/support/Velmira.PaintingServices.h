#pragma once
// The program's own services that the painting tools use, set up for tests: the user
// interaction over recording blockable objects, the frames service over recording palettes and
// the test's documents, the brush history over the test's brush library, and the pen tablet
// of a machine without a pen. The recording objects keep what they are told as text, from any
// thread, noting whether every call came on the main thread.
//
// The services keep the documents: take them down before the engine.

#include "app/pen/Velmira.PenCalibration.h"
#include "app/pen/Velmira.PenTablet.h"
#include "app/services/Velmira.BrushHistory.h"
#include "app/services/Velmira.UserInteraction.h"
#include "core/contracts/Velmira.Interfaces.Frames.h"
#include "tests/support/Velmira.MainThreadCallLog.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "ui/mainwindow/MainformUnit.Frames.h"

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

// The palettes' refreshes in the order they came: "Layers:<layer>:<bits>",
// "History:<item>:<bits>", "Navigator:<what>:<document>" (Preview, ViewBox, Reset) and
// "Navigator:Enable:<0|1>".
class TPaletteRefreshes : public TMainThreadCallLog {
public:
  using TMainThreadCallLog::RecordCall;
};

// A palette of items (layers, history) that records its refreshes under its name.
template <class IFrame>
class TRecordingItemsFrame : public IFrame {
public:
  TRecordingItemsFrame(QString name, std::shared_ptr<TPaletteRefreshes> log)
      : FName(std::move(name)), FLog(std::move(log)) {}
  void Update(int32_t selectedItem, TFrameUpdateOptions options) override {
    FLog->RecordCall(QStringLiteral("%1:%2:%3").arg(FName).arg(selectedItem).arg(options.Bits()));
  }

private:
  QString FName;
  std::shared_ptr<TPaletteRefreshes> FLog;
};

class TRecordingNavigator : public INavigatorFrame {
public:
  explicit TRecordingNavigator(std::shared_ptr<TPaletteRefreshes> log) : FLog(std::move(log)) {}
  void UpdatePreview(int32_t documentID) override { Record(QStringLiteral("Preview"), documentID); }
  void UpdateViewBox(int32_t documentID) override { Record(QStringLiteral("ViewBox"), documentID); }
  void Reset(int32_t documentID) override { Record(QStringLiteral("Reset"), documentID); }
  void Enable(bool value) override { Record(QStringLiteral("Enable"), int(value)); }

private:
  void Record(const QString& what, int32_t value) {
    FLog->RecordCall(QStringLiteral("Navigator:%1:%2").arg(what).arg(value));
  }

  std::shared_ptr<TPaletteRefreshes> FLog;
};

// What a painting tool's stroke on the layer of a document asks the palettes to refresh.
inline QStringList PaintingRefreshes(int32_t layerID, int32_t documentID) {
  return {QStringLiteral("Layers:%1:10").arg(layerID), QStringLiteral("History:-1:1"),
          QStringLiteral("Navigator:Preview:%1").arg(documentID)};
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
  explicit TPaintingServices(std::shared_ptr<IDocuments> documents, std::shared_ptr<IBrushLibrary> brushes = nullptr)
      : BrushHistory(std::make_shared<TBrushHistory>(std::move(brushes))) {
    FContainer->RegisterInstance<IBlockableMainMenu>(Blocked);
    FContainer->RegisterInstance<IBlockablePalette>(Blocked);
    FContainer->RegisterInstance<IBlockableDocumentSwitching>(Blocked);
    FContainer->RegisterInstance<ILayersFrame>(
        std::make_shared<TRecordingItemsFrame<ILayersFrame>>(QStringLiteral("Layers"), Refreshes));
    FContainer->RegisterInstance<IHistoryFrame>(
        std::make_shared<TRecordingItemsFrame<IHistoryFrame>>(QStringLiteral("History"), Refreshes));
    FContainer->RegisterInstance<INavigatorFrame>(std::make_shared<TRecordingNavigator>(Refreshes));
    FContainer->RegisterInstance<IDocuments>(std::move(documents));
    FContainer->Build();
    Frames->Initialize();
  }

private:
  // First: the frames service keeps a reference to it.
  std::shared_ptr<TContainer> FContainer = std::make_shared<TContainer>();

public:
  std::shared_ptr<TRecordingBlockables> Blocked = std::make_shared<TRecordingBlockables>();
  std::shared_ptr<TPaletteRefreshes> Refreshes = std::make_shared<TPaletteRefreshes>();
  std::shared_ptr<TUserInteraction> UserInteraction = std::make_shared<TUserInteraction>(FContainer);
  std::shared_ptr<TFrames> Frames = std::make_shared<TFrames>(*FContainer);
  std::shared_ptr<TBrushHistory> BrushHistory;
  std::shared_ptr<TPenTablet> PenTablet = PenTabletWithoutDevice();
};
