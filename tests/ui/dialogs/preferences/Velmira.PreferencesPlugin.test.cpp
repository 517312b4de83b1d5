/*
 * Runs the real plug-in pages in the preferences window, with plain functions playing the plug-in.
 * AddItem registers an item, and opening the window lets FPlugin make pages from the registry. A
 * page then sends its selector through TPageHost, which notes it and calls OnSelector, and that
 * calls back into the page block as a library would. Controls made this way are counted in the
 * dialog manager's session, so a count of zero after closing shows that they were all given back.
 * Items must be registered before the window opens or CreateEntries is called.
 */
#include "ui/dialogs/preferences/Velmira.PreferencesPlugin.h"

#include "core/Core.MainThread.h"
#include "plugins/Core.Plugin.Blocks.h"
#include "plugins/Core.Plugin.Registry.h"
#include "plugins/Core.Plugin.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.StringBuffer.h"
#include "plugins/blocks/Velmira.PluginHost.PreferencesPageBlock.h"
#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.h"
#include "tests/app/startup/RecordingPluginHost.h"
#include "tests/ui/dialogs/preferences/PreferencesTestKit.h"
#include "ui/dialogs/plugin/PluginFormUnit.Factory.h"

#include <QCoreApplication>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <typeinfo>

namespace PreferencesPluginTests {

using namespace PreferencesTests;

// The plug-in host as the pages reach it: its dialog manager and page blocks are the real ones;
// a selector runs OnSelector in place of a plug-in library.
class TPageHost : public TRecordingPluginHost {
public:
  TPluginInterface* GetInterface() override { return Interface; }
  std::shared_ptr<IPluginHostBlock> GetBlock(const std::type_info& blockClass) override {
    // Serves the dialog manager and answers null for any other block class.
    return blockClass == typeid(TPluginDlgMgrBlockFactory) ? DlgMgr : nullptr;
  }
  // As the host frames a plug-in call: the blocks are set up before and cleared after.
  void SendSelector(const QByteArray& name, int32_t selector) override {
    // Noted before the handler runs, so a selector whose handler throws is still counted.
    Sent.emplace_back(name, selector);
    // The dialog manager comes first and is cleared last, so it is ready for as long as the page
    // block can be called.
    DlgMgr->Initialize(Session);
    Pages->Initialize(Session);
    if (OnSelector)
      OnSelector(name, selector);
    Pages->Clear();
    DlgMgr->Clear();
  }

  // Borrowed from the fixture, which owns the interface.
  TPluginInterface* Interface = nullptr;
  std::shared_ptr<IPluginHostSession> Session;
  std::shared_ptr<TPluginDlgMgrBlockFactory> DlgMgr;
  std::shared_ptr<TPluginPreferencesPageBlockFactory> Pages;
  std::function<void(const QByteArray&, int32_t)> OnSelector;
  std::vector<std::pair<QByteArray, int32_t>> Sent;
};

class PreferencesPluginPages : public ::testing::Test {
protected:
  // Connects the parts in order: the session gets its interface, the host gets both, and the
  // blocks follow. The services receive the plug-in last, when a window could already use it.
  PreferencesPluginPages() {
    FSession->Initialize(&FInterface);
    FHost->Interface = &FInterface;
    FHost->Session = FSession;
    // Real form factory but fake dialogs: page controls become true Qt buttons, while message
    // boxes are answered by the kit.
    FHost->DlgMgr = std::make_shared<TPluginDlgMgrBlockFactory>(
        FKit.Dialogs, std::make_shared<TPluginHostStringBuffer>(),
        std::vector<std::shared_ptr<IPluginFormFactory>>{std::make_shared<TPluginFormFactory>()});
    // The page block gets the same plug-in object as the window, so it looks up the pages the
    // window really shows.
    FHost->Pages = std::make_shared<TPluginPreferencesPageBlockFactory>(
        std::vector<std::shared_ptr<IPreferencesPlugin>>{FPlugin});
    FInterface.Blocks().Add(PLUGIN_BLOCK_DIALOG_MANAGER, FHost->DlgMgr->BlockPtr());
    FKit.Services.Plugin = FPlugin;
  }
  ~PreferencesPluginPages() override {
    // Takes the plug-in away from the services before the session behind it is released.
    FKit.Services.Plugin = nullptr;
    FSession->Release();
  }

  // The kind and the menu path decide whether an item becomes a page; the title is what the
  // navigation list shows.
  void AddItem(const QByteArray& name, TPluginKind kind, const QString& menuPath, const QString& title) {
    auto item = std::make_unique<TPluginRegistryItem>(name, QStringLiteral("/plugins/pages.plg"), kind,
                                                      TPluginProperties{TPluginProperty::Permanent},
                                                      TPluginSelectors(), AllPluginColorModes(), TPluginFeatures(),
                                                      FilterPluginEntries(menuPath, title));
    ASSERT_TRUE(FInterface.Registry().Add(item));
  }
  // The block pointer carries no type, so the cast relies on this factory handing out a page
  // block.
  TPluginPreferencesPageBlock& PageBlock() { return *static_cast<TPluginPreferencesPageBlock*>(FHost->Pages->BlockPtr()); }
  // What a plug-in does at selector 17: a button on its page, which the page keeps.
  void BuildButtonsOnOpen(int count) {
    // The count is captured by value because the handler runs long after this function has
    // returned. Selectors for applying and closing arrive here too and are ignored.
    FHost->OnSelector = [this, count](const QByteArray& name, int32_t selector) {
      if (selector != PageSelectorOpen)
        return;
      for (int i = 0; i < count; ++i) {
        // Starts as null, so the check below proves that the block filled it in.
        void* control = nullptr;
        ASSERT_EQ(PageBlock().NewPageControl(name.constData(), &control, PLUGIN_PAGE_CONTROL_BUTTON), PLUGIN_TRUE);
        ASSERT_NE(control, nullptr);
      }
    };
  }
  // Counts forms as well as buttons: one page with three buttons makes 4.
  int SessionControls() { return FHost->DlgMgr->Session().ControlCount(); }

  TKit FKit;
  TPluginInterface FInterface;
  std::shared_ptr<TPluginHostSession> FSession = std::make_shared<TPluginHostSession>();
  std::shared_ptr<TPageHost> FHost = std::make_shared<TPageHost>();
  // The callback looks up the host when it is called, not when the plug-in is made.
  std::shared_ptr<TPreferencesPlugin> FPlugin =
      std::make_shared<TPreferencesPlugin>(FSession, [this] { return std::static_pointer_cast<IPluginHost>(FHost); });
};

TEST_F(PreferencesPluginPages, OnlyDummyItemsOfTheExactPagePathArePagesBeforeAdvanced) {
  AddItem("tp.page", TPluginKind::Dummy, QStringLiteral("PreferencesPage"), QStringLiteral("My Page"));
  // This item and the two after it each miss in one respect: the case of the path, the kind, and
  // the path itself.
  AddItem("tp.lower", TPluginKind::Dummy, QStringLiteral("preferencespage"), QStringLiteral("Lower"));
  AddItem("tp.filter", TPluginKind::Filter, QStringLiteral("PreferencesPage"), QStringLiteral("Filter"));
  AddItem("tp.menu", TPluginKind::Dummy, QStringLiteral("Filters"), QStringLiteral("Menu"));
  auto form = FKit.Open();
  // Skips the first nine built-in titles, so the end of the list shows the plug-in page between
  // "Update" and "Advanced".
  EXPECT_EQ(Titles(*form).mid(9), QStringList({"Update", "My Page", "Advanced"}));
  ASSERT_NE(FPlugin->GetFrame("tp.page"), nullptr);
  EXPECT_EQ(FPlugin->GetFrame("tp.lower"), nullptr);
  EXPECT_EQ(FPlugin->GetFrame("tp.page")->GetClientRect(), QRect(0, 0, 462, 341));
  TKit::Close(form, QDialog::Rejected);
  // Closing the window also removes the page from the plug-in's lookup.
  EXPECT_EQ(FPlugin->GetFrame("tp.page"), nullptr);

  // The next window reads the registry afresh, so no page is left over from the first one.
  FInterface.Registry().Clear();
  auto plain = FKit.Open();
  EXPECT_EQ(Titles(*plain).mid(9), QStringList({"Update", "Advanced"}));
  TKit::Close(plain, QDialog::Rejected);
}

TEST_F(PreferencesPluginPages, SelectorsAtOpenOkAndCancelAndNothingLeftAfterwards) {
  AddItem("tp.a", TPluginKind::Dummy, QStringLiteral("PreferencesPage"), QStringLiteral("A"));
  AddItem("tp.b", TPluginKind::Dummy, QStringLiteral("PreferencesPage"), QStringLiteral("B"));
  BuildButtonsOnOpen(2);
  using TSent = std::vector<std::pair<QByteArray, int32_t>>;
  // Both results run on one fixture, so the second round would also notice anything left behind by
  // the first.
  for (const int result : {int(QDialog::Accepted), int(QDialog::Rejected)}) {
    SCOPED_TRACE(result);
    FHost->Sent.clear();
    auto form = FKit.Open();
    // Every page was opened once before any was shown, and its form outlived the call.
    EXPECT_EQ(FHost->Sent, (TSent{{"tp.a", 17}, {"tp.b", 17}}));
    auto* frame = dynamic_cast<TPluginPreferencesFrame*>(FPlugin->GetFrame("tp.a").get());
    ASSERT_NE(frame, nullptr);
    // -1 means that the page has no form in the dialog manager.
    EXPECT_NE(frame->GetDlgMgrForm(), -1);
    EXPECT_EQ(frame->ControlCount(), 2);
    EXPECT_EQ(frame->findChildren<QPushButton*>().size(), 2);
    EXPECT_EQ(SessionControls(), 6);  // two forms and four buttons
    EXPECT_NE(PageBlock().GetPagePtr("tp.a"), nullptr);
    FHost->Sent.clear();
    TKit::Close(form, result);
    // On OK a page gets 19 to apply and then 18 to close, before the next page's turn. Cancel
    // sends 18 alone.
    const TSent closing = result == QDialog::Accepted ? TSent{{"tp.a", 19}, {"tp.a", 18}, {"tp.b", 19}, {"tp.b", 18}}
                                                      : TSent{{"tp.a", 18}, {"tp.b", 18}};
    EXPECT_EQ(FHost->Sent, closing);
    EXPECT_EQ(SessionControls(), 0);
    // The closed window's pages are gone for the plug-in too.
    EXPECT_EQ(PageBlock().GetPagePtr("tp.a"), nullptr);
    // Qt deletes such widgets later, from its event queue. No event loop runs here, so the queue
    // is emptied by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(PreferencesPluginPages, FinalizeReleasesTheControlsAndTheFormThePageTookOver) {
  AddItem("tp.page", TPluginKind::Dummy, QStringLiteral("PreferencesPage"), QStringLiteral("Page"));
  BuildButtonsOnOpen(3);
  auto entries = FPlugin->CreateEntries(nullptr);
  ASSERT_EQ(entries.size(), 1u);
  auto* frame = dynamic_cast<TPluginPreferencesFrame*>(entries[0].get());
  ASSERT_NE(frame, nullptr);
  // Creating a page does not open it; the form comes with Initialize.
  EXPECT_EQ(frame->GetDlgMgrForm(), -1);
  EXPECT_EQ(frame->GetTitle(), QStringLiteral("Page"));
  // The window should show its built-in pages only. It serves as the host for the page made above,
  // which the test drives itself.
  FKit.Services.Plugin = nullptr;
  auto window = FKit.Open();
  frame->Initialize(window.get());
  // One form and three buttons.
  EXPECT_EQ(SessionControls(), 4);
  frame->Finalize(true);
  EXPECT_EQ(frame->GetDlgMgrForm(), -1);
  EXPECT_EQ(frame->ControlCount(), 0);
  EXPECT_EQ(SessionControls(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Holds only after the deferred deletions above have run.
  EXPECT_TRUE(frame->findChildren<QPushButton*>().isEmpty());
  // A page dropped while open lets go of everything too.
  frame->Initialize(window.get());
  EXPECT_EQ(SessionControls(), 4);
  // The plug-in gives up its reference, and clearing the list drops the test's own. The page is
  // destroyed without Finalize, and its destruction alone must free all four controls. The frame
  // pointer is invalid from here on.
  FPlugin->ReleaseEntries();
  entries.clear();
  EXPECT_EQ(SessionControls(), 0);
  TKit::Close(window, QDialog::Rejected);
}

TEST_F(PreferencesPluginPages, TheRestartHintAndControlsFromAWorkerReachThePage) {
  AddItem("tp.page", TPluginKind::Dummy, QStringLiteral("PreferencesPage"), QStringLiteral("Page"));
  auto form = FKit.Open();
  EXPECT_FALSE(form->IsRestartHintVisible());
  auto* frame = dynamic_cast<TPluginPreferencesFrame*>(FPlugin->GetFrame("tp.page").get());
  ASSERT_NE(frame, nullptr);
  // The plug-in may call in from a worker: the page's widgets change on the main thread.
  FHost->DlgMgr->Initialize(FSession);
  // No selector is being sent, so the test sets up both blocks itself and clears them after the
  // worker has ended.
  FHost->Pages->Initialize(FSession);
  // Atomic because the main thread polls it while the worker runs. The two results need no such
  // care, as they are read after the join.
  std::atomic<bool> done{false};
  TPluginBool made = PLUGIN_FALSE;
  int32_t hinted = PLUGIN_INVALID;
  std::thread worker([&] {
    void* control = nullptr;
    made = PageBlock().NewPageControl("tp.page", &control, PLUGIN_PAGE_CONTROL_BUTTON);
    hinted = PageBlock().SetRestartHint("tp.page");
    done = true;
  });
  // The main thread has to keep carrying out the calls queued by the worker. Joining right away
  // could leave the worker waiting for a thread that is itself waiting.
  while (!done)
    TMainThread::CheckSynchronize();
  worker.join();
  FHost->Pages->Clear();
  FHost->DlgMgr->Clear();
  EXPECT_EQ(made, PLUGIN_TRUE);
  EXPECT_EQ(hinted, PLUGIN_OK);
  EXPECT_TRUE(form->IsRestartHintVisible());
  EXPECT_EQ(frame->ControlCount(), 1);
  EXPECT_EQ(frame->findChildren<QPushButton*>().size(), 1);
  TKit::Close(form, QDialog::Rejected);
  EXPECT_EQ(SessionControls(), 0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PreferencesPluginPages, AFormReleasedByTheSessionNoLongerTakesControls) {
  AddItem("tp.page", TPluginKind::Dummy, QStringLiteral("PreferencesPage"), QStringLiteral("Page"));
  auto entries = FPlugin->CreateEntries(nullptr);
  auto* frame = dynamic_cast<TPluginPreferencesFrame*>(entries[0].get());
  ASSERT_NE(frame, nullptr);
  // Built directly around the page, without a session, to look at the form's own behaviour.
  TPreferencesPluginForm form(frame);
  auto button = std::make_shared<TPluginFormFactory>()->CreateButton();
  form.AddControl(button);
  EXPECT_EQ(frame->findChildren<QPushButton*>().size(), 1);
  form.Release();
  auto second = std::make_shared<TPluginFormFactory>()->CreateButton();
  form.AddControl(second);
  // Still one: the second button was not taken, and releasing the form did not remove the first
  // one's widget.
  EXPECT_EQ(frame->findChildren<QPushButton*>().size(), 1);
  // A null control must be ignored.
  form.AddControl(nullptr);
  // The form is part of a page and not a window of its own, so it cannot be shown as a dialog.
  EXPECT_FALSE(form.ShowModal());
  EXPECT_EQ(form.AsObject(), nullptr);
  EXPECT_EQ(form.GetSize(), QSize(0, 0));
  // The test created both buttons itself, so it also releases them.
  second->Release();
  button->Release();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(PreferencesPluginPages, AHundredPagesAndAPluginThatFailsStillCloseClean) {
  for (int i = 0; i < 100; ++i)
    AddItem(QByteArray("tp.page") + QByteArray::number(i), TPluginKind::Dummy, QStringLiteral("PreferencesPage"),
            QStringLiteral("Page %1").arg(i));
  auto duplicate = std::make_unique<TPluginRegistryItem>(
      "tp.page7", QStringLiteral("/plugins/other.plg"), TPluginKind::Dummy, TPluginProperties{}, TPluginSelectors(),
      AllPluginColorModes(), TPluginFeatures(), FilterPluginEntries(QStringLiteral("PreferencesPage"), "Again"));
  // An item name may occur once, even when the second item names another library.
  EXPECT_FALSE(FInterface.Registry().Add(duplicate));
  BuildButtonsOnOpen(1);
  // A copy of the button handler, so that the replacement below can pass the other calls on to it.
  auto build = FHost->OnSelector;
  // The plug-in raises when told to apply: it is reported, the other pages apply, every page
  // still closes.
  FHost->OnSelector = [build](const QByteArray& name, int32_t selector) {
    if (selector == PageSelectorApply && name == "tp.page3")
      throw EVelmiraError(QStringLiteral("The plug-in failed"));
    build(name, selector);
  };
  auto form = FKit.Open();
  // 100 plug-in pages and 11 built-in ones; the refused duplicate added none.
  EXPECT_EQ(form->Entries().size(), 111u);
  // One form and one button for each of the 100 pages.
  EXPECT_EQ(SessionControls(), 200);
  FHost->Sent.clear();
  TKit::Close(form, QDialog::Accepted);
  // Two selectors for each of 100 pages. The failing page is included: its apply was noted before
  // the throw, and its close still followed.
  EXPECT_EQ(FHost->Sent.size(), 200u);
  EXPECT_EQ(SessionControls(), 0);
  // One failure gives one report, and the assertion guards the index below.
  ASSERT_EQ(FKit.Errors->Reports.size(), 1u);
  EXPECT_EQ(FKit.Errors->Reports[0].Phase, TErrorCode::ExecuteCommand);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace PreferencesPluginTests
