/*
 * Builds real, visible document frames over one set of shared services, so that a test can send
 * input to a frame and read what reached the tools, the view and the recorders. NewFrame puts the
 * new frame's handle into Documents, and the view tools look the document up there at each call,
 * so they act on the frame made last. The frame, its gesture helper and its status bar share one
 * ToolsHelper, so its Busy flag holds for all three. Services are handed over inside NewFrame, so
 * a test that replaces one has to do so before that call.
 */
#pragma once
// Document frames for tests, over the real viewer and a real TDocumentData, with recording
// tools (a brush, an eraser and a hand that take pointer events), the real event helper, gesture
// helper and status bar, and fakes of the other services.

#include "core/Velmira.KeyboardShortcuts.IdHelper.h"
#include "core/contracts/Velmira.Interfaces.KeyboardShortcutsEditorHelper.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.SaveDocumentHelper.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "document/Core.DocumentData.h"
#include "ui/mainwindow/Velmira.Interfaces.Frames.h"
#include "view/ZTK.ImageRotatingViewer.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.StandIn.ToolsHelper.h"
#include "tests/tools/Velmira.Tools.TestTools.h"
#include "tools/Velmira.Tools.h"
#include "tools/view/DocumentFrameUnit.ToolsEventHelper.h"
#include "ui/mainwindow/DocumentFrameUnit.h"

#include <QCoreApplication>

#include <functional>
#include <memory>
#include <vector>

// The navigator and info refreshes a frame asks for.
class TFrameUpdatesLog : public IFrames {
public:
  void UpdateLayers(TFrameUpdateOptions) override {}
  void UpdateHistory(TFrameUpdateOptions) override {}
  // Requests are kept in order, so back() is the latest, and an empty list means the frame asked
  // for none.
  void UpdateInfo(TFrameInfoUpdateOptions options, int32_t x, int32_t y) override {
    Infos.push_back({options, x, y});
  }
  void UpdateNavigator(TFrameNavigatorUpdateOptions options) override { Navigator.push_back(options); }

  struct TInfo {
    TFrameInfoUpdateOptions Options;
    int32_t X, Y;
  };
  std::vector<TInfo> Infos;
  std::vector<TFrameNavigatorUpdateOptions> Navigator;
};

class TFakePenTablet : public IPenTablet {
public:
  float GetPressure() override { return 1.0f; }
  bool IsActive() override { return Active; }
  // Read at the time of the input: a test turns it on for a pen stroke and off again for plain
  // mouse moves.
  bool Active = false;
};

class TFakeSaveDocumentHelper : public ISaveDocumentHelper {
public:
  // The call is counted before OnSave runs, so Calls also counts a save that achieves nothing.
  // Without a callback the document stays modified, which is how a failed save looks to the frame.
  void SaveSync() override {
    ++Calls;
    if (OnSave)
      OnSave();
  }
  void SaveAsync() override {}
  void SaveAsAsync() override {}
  void SaveIterativeAsync() override {}
  int Calls = 0;
  // Stands for the effect of the save. It is empty by default, and calling an empty std::function
  // throws, hence the check before the call.
  std::function<void()> OnSave;
};

// The documents service: the one document a test made active.
class TActiveDocument : public IDocuments {
public:
  // A frame that is open but not active is not found here, even by its right ID.
  std::shared_ptr<IDocument> Get(int32_t id) override { return DocumentID(Active) == id ? Active : nullptr; }
  std::shared_ptr<IDocument> GetActive() override { return Active; }
  // Gives an empty list when nothing is active, so a caller never meets a null entry.
  std::vector<std::shared_ptr<IDocument>> GetAll() override {
    return Active ? std::vector<std::shared_ptr<IDocument>>{Active} : std::vector<std::shared_ptr<IDocument>>{};
  }
  void Update(int32_t) override {}
  std::shared_ptr<IDocument> Active;
};

// The view tools on the active document of a documents service: a zoom step doubles or halves
// the scale and keeps the point under the cursor.
class TActiveDocumentViewTools : public IZoomTool, public IRotateViewTool {
public:
  // Keeps the service and not a document, so each call acts on whatever is active at that moment,
  // even after a test has made further frames.
  explicit TActiveDocumentViewTools(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}
  // Sets the scale without scrolling and passes the value on unchecked; the limits are left to the
  // document's SetScale.
  void ZoomTo(float scale) override { WithActive([scale](IDocument& document) { document.SetScale(scale); }); }
  void ZoomIn(TPoint at) override { Step(2.0f, at); }
  void ZoomOut(TPoint at) override { Step(0.5f, at); }
  void ZoomIn() override {}
  void ZoomOut() override {}
  TZoomToolDirection GetDirection() const override { return TZoomToolDirection::ZoomIn; }
  void SetDirection(TZoomToolDirection) override {}
  void ActualPixels() override {}
  void FitOnScreen() override {}
  void PrintSize() override {}
  void RotateTo(int32_t angle) override { WithActive([angle](IDocument& document) { document.SetAngle(angle); }); }
  void Reset() override {}

private:
  // The scale is set first, so the scroll to the cursor already works with the new one. From 1.0,
  // a factor of 2 gives 2.0 and a factor of 0.5 gives 0.5.
  void Step(float factor, TPoint at) {
    WithActive([factor, at](IDocument& document) {
      document.SetScale(factor * document.GetScale());
      document.Scroll(at.X, at.Y, TDocumentScrollOption::ToCursor);
    });
  }
  // Does nothing when no document is active. The local pointer keeps the document alive while the
  // change runs, even if the change makes another one active.
  void WithActive(const std::function<void(IDocument&)>& change) {
    if (const std::shared_ptr<IDocument> active = FDocuments->GetActive())
      change(*active);
  }
  std::shared_ptr<IDocuments> FDocuments;
};

// The tools' names: their value names, none for Unknown.
class TValueToolNames : public IKeyboardShortcutsEditorHelper {
public:
  // Uses the value name as the visible name, which is why the status bar tests can expect the text
  // "Brush".
  QString GetToolName(TToolName name) const override {
    return name == TToolName::Unknown ? QString() : ToolNameToString(name);
  }
  QString GetCustomName(TKeyboardShortcutsCustom custom) const override {
    return KeyboardShortcutsCustomToString(custom);
  }
  bool IsValidMenuShortcut(TShortCut) const override { return true; }
  bool IsValidToolShortcut(TShortCut) const override { return true; }
  bool IsInvalidKey(uint16_t, bool) const override { return false; }
};

class DocumentFrameTest : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // Switched off after the base has set itself up and before a test makes a frame, so that a
    // document larger than the viewer also starts at 100 %.
    Preferences->SetValue(TPreferencesEntry::ScaleNewDocuments, false);
  }
  void TearDown() override {
    // The frames go while the services and the engine they use still exist. The handle in Active
    // may outlive its frame, as it then answers like a document without data.
    Frames.clear();
    Documents->Active.reset();
    TEngineTest::TearDown();
  }

  // A frame of 800 x 600 with a width x height document at 100 %, shown, the active document.
  TDocumentFrame& NewFrame(int32_t width, int32_t height, TZTKColorMode mode = TZTKColorMode::RGB8,
                           const QString& fileName = QStringLiteral("/pictures/photo.png")) {
    // The values are matched by position, so their order has to follow the fields of
    // TDocumentFrameServices. The gesture helper and status bar are made anew for each frame; the
    // rest is shared by all frames of a test.
    TDocumentFrameServices services{Preferences, Dialogs,  Localization, ToolSet.Tools,
                                    ToolsHelper, Helper,   Errors,       Navigator,
                                    Save,        Pen,      ZoomTool,     NewGestureHelper(),
                                    NewStatusBar(), ToolSet.Services.Messenger};
    auto frame = std::make_unique<TDocumentFrame>(nullptr, std::move(services));
    // The frame takes ownership of the document data, so pointers from Data() are good for as long
    // as the frame lives.
    frame->InitData(std::make_unique<TDocumentData>(fileName, width, height, 72, mode, false, QString()));
    frame->DocumentViewer().SetScrollBarSize(16);
    frame->resize(800, 600);
    frame->show();
    // Lets the resize and the show reach the viewer before InitDocumentViewer, which should find
    // the final size and not the one from construction.
    QCoreApplication::processEvents();
    frame->InitDocumentViewer();
    // This makes the document active for the services but does not call Activated, so the frame
    // itself still counts as inactive and its selection outline stands still.
    Documents->Active = frame->Handle();
    Frames.push_back(std::move(frame));
    // The vector holds pointers, so this reference stays good when later calls make the vector
    // grow.
    return *Frames.back();
  }

  // Built from the members as they are at the time of the call, so a ToolsHelper that a test has
  // replaced is picked up.
  std::shared_ptr<IGestureHelper> NewGestureHelper() {
    return std::make_shared<TGestureHelper>(ToolsHelper, Commands, ZoomTool, RotateViewTool);
  }
  std::shared_ptr<TDocumentFrameStatusBar> NewStatusBar() {
    return std::make_shared<TDocumentFrameStatusBar>(Localization, ToolSet.Tools, ToolNames, ToolsHelper, Commands,
                                                     ZoomTool);
  }

  // The kit's tools take pointer events; the hand is one of them here.
  struct TToolKit {
    TToolServices Services;
    std::shared_ptr<TTestTool> Brush, Eraser, Hand;
    std::shared_ptr<TTools> Tools;
    explicit TToolKit(std::shared_ptr<IDocuments> documents) {
      // The documents have to be in Services before the tools are made, since each tool is
      // constructed from Services.
      Services.Documents = std::move(documents);
      Brush = std::make_shared<TTestTool>(TToolName::Brush, Services);
      Eraser = std::make_shared<TTestTool>(TToolName::Eraser, Services);
      Hand = std::make_shared<TTestTool>(TToolName::Hand, Services);
      // The tests find the brush, the first in this list, active after Initialize, and read their
      // pointer events from it.
      Tools = std::make_shared<TTools>(Services.Messenger, std::vector<std::shared_ptr<ITool>>{Brush, Eraser, Hand});
      Tools->Initialize();
    }
  };

  std::shared_ptr<TActiveDocument> Documents = std::make_shared<TActiveDocument>();
  // Default initialisers run in the order of declaration: ToolSet needs Documents, and many
  // members below need ToolSet. Moving a member above one it uses would read an object that is not
  // yet constructed.
  TToolKit ToolSet{Documents};
  std::shared_ptr<TStandInPreferences> Preferences = ToolSet.Services.Preferences;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<TStandInLocalization> Localization = std::make_shared<TStandInLocalization>();
  std::shared_ptr<TStandInSpaceBarToolsHelper> ToolsHelper =
      std::make_shared<TStandInSpaceBarToolsHelper>(ToolSet.Tools);
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
  std::shared_ptr<TToolsEventHelper> Helper =
      std::make_shared<TToolsEventHelper>(ToolSet.Tools, Errors, std::make_shared<TStandInCustomCursor>(), Documents);
  std::shared_ptr<TFrameUpdatesLog> Navigator = std::make_shared<TFrameUpdatesLog>();
  std::shared_ptr<TFakeSaveDocumentHelper> Save = std::make_shared<TFakeSaveDocumentHelper>();
  std::shared_ptr<TFakePenTablet> Pen = std::make_shared<TFakePenTablet>();
  TActionCommandFactory CommandKit;
  std::shared_ptr<TCommandFactory> Commands = CommandKit.Factory;
  std::shared_ptr<TActiveDocumentViewTools> ViewTools = std::make_shared<TActiveDocumentViewTools>(Documents);
  // ZoomTool and RotateViewTool are two interfaces of the one ViewTools object, so zoom and
  // rotation act on the same active document.
  std::shared_ptr<IZoomTool> ZoomTool = ViewTools;
  std::shared_ptr<IRotateViewTool> RotateViewTool = ViewTools;
  std::shared_ptr<TValueToolNames> ToolNames = std::make_shared<TValueToolNames>();
  // Declared last and so destroyed first, before the services above, should any frames be left
  // after TearDown.
  std::vector<std::unique_ptr<TDocumentFrame>> Frames;
};
