/*
 * Checks the open and save dialogs of a plug-in: how the block's settings end up in a file dialog
 * request, and how the answer travels back. A fake helper records each request and answers from
 * Chosen, so no window opens. Show may be called from a worker, but the helper has to be reached
 * on the main thread, which therefore keeps serving calls while the worker waits.
 */
#include "ui/dialogs/plugin/PluginFormUnit.FileDialog.h"

#include "core/Core.MainThread.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

namespace PluginFileDialogTests {

// The program's file dialogs as a user answers them: Chosen, or a cancel when it is empty.
class TAnsweringFileDialogs : public IFileDialogsHelper {
public:
  QString GetOpenDialogInitialDir() override { return {}; }
  IDocumentOpenDialog& DocumentOpenDialog() override { throw std::logic_error("not the document dialog"); }
  bool ShowFileDialog(TFileDialogRequest& request) override {
    // Stored before the answer is written, so Requests keeps what was asked for. On a cancel the
    // request's file name is left as it came.
    Requests.push_back(request);
    OnMain = TMainThread::IsMainThread();
    if (Chosen.isEmpty())
      return false;
    request.FileName = Chosen;
    return true;
  }
  std::vector<TFileDialogRequest> Requests;
  QString Chosen;
  bool OnMain = false;
};

class PluginFileDialog : public ::testing::Test {
protected:
  PluginFileDialog() {
    FBlock.Initialize(nullptr);
    EXPECT_EQ(Block().FormBlock->New(&FForm, u"Plug-in"), -1);
  }
  ~PluginFileDialog() override { FBlock.Clear(); }

  TPluginDlgMgrBlock& Block() { return *static_cast<TPluginDlgMgrBlock*>(FBlock.BlockPtr()); }
  TPluginDlgMgrOpenDialogBlock& Open() { return *Block().OpenDialogBlock; }
  TPluginDlgMgrSaveDialogBlock& Save() { return *Block().SaveDialogBlock; }

  TLoggerCapture FLog;
  std::shared_ptr<TAnsweringFileDialogs> FFiles = std::make_shared<TAnsweringFileDialogs>();
  TPluginDlgMgrBlockFactory FBlock{std::make_shared<TFakeDialogs>(), std::make_shared<TPluginHostStringBuffer>(),
                                   {std::make_shared<TPluginFormFactory>(nullptr, FFiles)}};
  void* FForm = nullptr;
};

}  // namespace PluginFileDialogTests

using namespace PluginFileDialogTests;

TEST_F(PluginFileDialog, AddExtBuildsTheFilterPairByPairAndKeepsItWhole) {
  void* open = nullptr;
  ASSERT_EQ(Open().New(&open, FForm, u"Load"), -1);
  EXPECT_EQ(Open().AddExt(open, u"Pictures", u"png"), -1);
  EXPECT_EQ(Open().AddExt(open, u"All|files", u"*"), -1);
  EXPECT_EQ(Open().AddExt(open, u"Dotted", u".png"), -1);
  ASSERT_EQ(Open().Show(open), 0);
  ASSERT_EQ(FFiles->Requests.size(), 1u);
  const TFileDialogRequest& asked = FFiles->Requests[0];
  // Each pair turns into name|*.extension. The bar separates the parts of a filter, so it is
  // dropped from "All|files"; an extension of * gives *.*, and the dot already in ".png" is kept,
  // giving *..png.
  EXPECT_EQ(asked.Filter, QStringLiteral("Pictures|*.png|Allfiles|*.*|Dotted|*..png"));
  EXPECT_EQ(asked.Title, QStringLiteral("Load"));
  EXPECT_FALSE(asked.Save);
}

TEST_F(PluginFileDialog, ShowRunsOnTheMainThreadAndHandsBackTheChosenPath) {
  void* save = nullptr;
  // A save dialog can be created without a form and without a title.
  ASSERT_EQ(Save().New(&save, nullptr, nullptr), -1);
  EXPECT_EQ(std::u16string(Save().GetFileName(save)), u"");
  EXPECT_EQ(Save().SetFileName(save, u"first.png"), -1);
  EXPECT_EQ(Save().SetInitialDir(save, u"/tmp/pictures"), -1);
  EXPECT_EQ(Save().SetDefaultExt(save, u"png"), -1);
  std::atomic<bool> done{false};
  // Both start with values other than the expected ones, so a Show that never assigned its result
  // would fail the test.
  int32_t cancelled = 1, confirmed = 0;
  std::u16string before, after;
  std::thread worker([&] {
    cancelled = Save().Show(save);
    before = Save().GetFileName(save);
    // Set between the two Show calls: the first finds it empty and is cancelled, the second gets
    // this path.
    FFiles->Chosen = QStringLiteral("/tmp/pictures/chosen.png");
    confirmed = Save().Show(save);
    after = Save().GetFileName(save);
    done = true;
    TMainThread::WakeServing();
  });
  // Joining at once would deadlock: the worker's Show waits for the main thread to run the dialog
  // call, which happens inside this loop.
  while (!done) {
    TMainThread::CheckSynchronize();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  worker.join();
  EXPECT_EQ(cancelled, 0);
  EXPECT_EQ(before, u"first.png");
  EXPECT_EQ(confirmed, -1);
  EXPECT_EQ(after, u"/tmp/pictures/chosen.png");
  EXPECT_TRUE(FFiles->OnMain);
  ASSERT_EQ(FFiles->Requests.size(), 2u);
  EXPECT_TRUE(FFiles->Requests[0].Save);
  EXPECT_EQ(FFiles->Requests[0].InitialDir, QStringLiteral("/tmp/pictures"));
  EXPECT_EQ(FFiles->Requests[0].DefaultExt, QStringLiteral("png"));
  EXPECT_EQ(Save().Free(&save), -1);
  // A freed dialog answers Show with 0, the same result as a cancel.
  EXPECT_EQ(Save().Show(save), 0);
}
