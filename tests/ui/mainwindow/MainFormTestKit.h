#pragma once
// Fakes for the main window's tests: document frames that answer as documents with IDs from 1
// (their close query set by the test), and a main window that is only a document area.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"
#include "ui/docking/OVT.FMX.DocumentArea.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/mainwindow/MainformUnit.Instance.h"
#include "ui/mainwindow/Velmira.Interfaces.DocumentFrames.h"

#include <QPointer>
#include <QStringList>

#include <map>
#include <memory>

class TFakeFrame : public TOVTDocumentFrame {
public:
  TFakeFrame(QWidget* owner, std::unique_ptr<TDocumentData> data, int32_t id)
      : TOVTDocumentFrame(owner), Data(std::move(data)), ID(id) {
    OnGetTitle = [this](TOVTDocumentCustomFrame*) { return QStringLiteral("Doc %1").arg(ID); };
    OnCloseQuery = [this](TOVTDocumentCustomFrame*, bool& canClose) { canClose = CanClose; };
  }
  std::unique_ptr<TDocumentData> Data;
  int32_t ID;
  bool CanClose = true;
};

class TFakeDocument : public IDocument {
public:
  explicit TFakeDocument(TFakeFrame* frame) : FFrame(frame), FID(frame->ID) {}
  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return FFrame ? FFrame->Data.get() : nullptr; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption option) override { Updates.append(int(option)); }
  TPoint Convert(TPoint point, TDocumentConvertOption) override { return point; }
  void Grid(TDocumentGridOption option) override { Grids.append(int(option)); }
  QList<int> Updates;
  QList<int> Grids;

private:
  QPointer<TFakeFrame> FFrame;
  int32_t FID;
};

class TFakeDocumentFrames : public IDocumentFrames {
public:
  TOVTDocumentCustomFrame* Create(QWidget* owner, std::unique_ptr<TDocumentData> data) override {
    Calls.append(QStringLiteral("Create"));
    return new TFakeFrame(owner, std::move(data), ++FLastID);
  }
  std::shared_ptr<IDocument> Document(TOVTDocumentCustomFrame* frame) override {
    auto* fake = dynamic_cast<TFakeFrame*>(frame);
    if (!fake)
      return nullptr;
    auto& document = FDocuments[fake->ID];
    if (!document)
      document = std::make_shared<TFakeDocument>(fake);
    return document;
  }
  void InitDocumentViewer(TOVTDocumentCustomFrame* frame) override {
    Calls.append(QStringLiteral("InitDocumentViewer %1").arg(frame->objectName()));
  }
  void UpdateDocumentViewer(TOVTDocumentCustomFrame*) override { Calls.append(QStringLiteral("UpdateDocumentViewer")); }

  std::shared_ptr<TFakeDocument> Fake(int32_t id) { return FDocuments[id]; }
  QStringList Calls;

private:
  int32_t FLastID = 0;
  std::map<int32_t, std::shared_ptr<TFakeDocument>> FDocuments;
};

// A main window that is only its document and dock areas; it is the current one while alive.
class TFakeMainForm : public IMainFormInstance {
public:
  TFakeMainForm() {
    DockArea().SetCentralControl(FArea);
    SetCurrentMainForm(this);
  }
  ~TFakeMainForm() override { SetCurrentMainForm(nullptr); }
  QWidget& Window() override { return FWindow; }
  TOVTDocumentArea& DocumentArea() override { return *FArea; }
  TFireDockPanelManager& DockArea() override { return *FDock; }
  void BlockMainWindow() override { Calls.append(QStringLiteral("BlockMainWindow")); }
  void UnblockMainWindow() override { Calls.append(QStringLiteral("UnblockMainWindow")); }
  void BlockDocumentSwitching() override { FArea->SetTabsLocked(true); }
  void UnblockDocumentSwitching() override { FArea->SetTabsLocked(false); }
  void BlockPalette() override { FDock->SetLayoutLocked(true); }
  void UnblockPalette() override { FDock->SetLayoutLocked(false); }
  QStringList Calls;

private:
  QWidget FWindow;
  TFireDockPanelManager* FDock = new TFireDockPanelManager(&FWindow);
  TOVTDocumentArea* FArea = new TOVTDocumentArea(&FWindow);
};

inline std::unique_ptr<TDocumentData> SmallDocumentData() {
  return std::make_unique<TDocumentData>(QStringLiteral("art.vmd"), 8, 8, 72, TZTKColorMode::RGB8, false,
                                         QStringLiteral("Velmira test"));
}
