#pragma once
// Idle stand-ins for the services the main window drives, until they exist: the menu helper
// (the menus keep their items as made), the palettes helper (no palette yet), the keyboard
// shortcuts (no key is a shortcut), the stylus (one pen end), the quick info, the system
// clipboard import and the command line (a file handed over is only logged), and the
// document frames (a plain frame that holds its document's data).

#include "app/standins/Velmira.StandIn.Recorder.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.Stylus.h"
#include "ui/mainwindow/MainformUnit.Services.h"
#include "ui/mainwindow/Velmira.Interfaces.DocumentFrames.h"

namespace StandIn {

class TStandInMainFormMenuHelper : public IMainFormMenuHelper {
public:
  void Initialize(QMenuBar&) override {}
  void UpdateMenu(const std::vector<QMenu*>&) override {}
};

class TStandInMainFormPalettesHelper : public IMainFormPalettesHelper {
public:
  void Initialize(TOVTPropertyBarArea&, TStandInDockArea&) override {}
  void Release() override {}
};

class TStandInMainFormKeyboardShortcuts : public IMainFormKeyboardShortcuts {
public:
  bool Process(const TToolKeyboardEventData&) override { return false; }
  void UpdateMenu(QMenuBar&) override {}
};

class TStandInStylus : public IStylus {
public:
  bool LoadSession(const TSessionValues&) override { return true; }
  bool SaveSession(TSessionValues&) override { return true; }
  TPenTabletCursor GetActive() override { return TPenTabletCursor::Pen; }
  bool SetActive(TPenTabletCursor) override { return false; }
};

class TStandInQuickInfo : public IQuickInfo {
public:
  void Show(TQuickInfoStyle, TQuickInfoContent) override {}
  void Update() override {}
  void Hide() override {}
};

class TStandInSystemClipboard : public ::IClipboard {
public:
  TClipboardContent GetContent() override { return TClipboardContent::None; }
  bool SetData(std::shared_ptr<IClipboardData>) override { return false; }
  std::shared_ptr<IClipboardData> GetData() override { return nullptr; }
  void ClearData() override {}
};

class TStandInCommandLine : public IMainFormCommandLine {
public:
  void ProcessParams() override {}
  // Logs "Command line argument: <path>" for each path.
  void Process(const QStringList& paths) override;
};

class TStandInDocumentFrames : public IDocumentFrames {
public:
  TOVTDocumentCustomFrame* Create(QWidget* owner, std::unique_ptr<TDocumentData> data) override;
  std::shared_ptr<IDocument> Document(TOVTDocumentCustomFrame* frame) override;
  void InitDocumentViewer(TOVTDocumentCustomFrame*) override {}
  void UpdateDocumentViewer(TOVTDocumentCustomFrame*) override {}

private:
  int32_t FLastID = 0;
};

} // namespace StandIn

void RegisterStandInMainFormServicesTypes();
