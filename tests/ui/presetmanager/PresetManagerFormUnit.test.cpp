/*
 * Drives the preset manager window without showing it: buttons, menu actions and the kind box are
 * operated directly, and a recording helper writes down what the window asked for. The fixture
 * fills small brush, paper and custom shape libraries and hands the window one helper object for
 * every role, so calls from different kinds land in one ordered log. View styles live in static
 * session state that outlasts a window, which is why it is reset around the tests. Later tests
 * cover re-entrant and failing actions, library messages, the access that makes and frees windows,
 * and the parsing of stored styles.
 */
#include "ui/presetmanager/PresetManagerFormUnit.h"

#include "core/contracts/Velmira.Interfaces.PresetManagerHelpers.h"
#include "core/contracts/Velmira.Interfaces.PresetManagerImportExportHelper.h"
#include "tests/support/Velmira.RecordingErrorHandler.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/presetmanager/PresetManagerFormUnit.SelectorKit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.PopupMenuButton.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"
#include "ui/presetmanager/PresetManagerFormUnit.Export.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>

#include <set>
#include <stdexcept>

namespace PresetSelectorTests {

// Every helper of the window: each call is written to one log as "Call name" (and the id's
// short form); ids in Locked answer false to every question.
class TFormHelpers : public IPresetManagerBrushesHelper,
                     public IPresetManagerPaperHelper,
                     public IPresetManagerImagestampHelper,
                     public IPresetManagerCapturedHelper,
                     public IPresetManagerGradientHelper,
                     public IPresetManagerCustomShapeHelper,
                     public IPresetManagerImportExportHelper {
public:
  // Tests compare the whole list, so the order of calls counts, and an extra or absent call fails
  // as surely as a wrong one.
  QStringList Log;
  // Read afresh at each question, so an id inserted while a window is open takes effect only when
  // the window asks again.
  std::set<QUuid> Locked;
  // Optional hook that runs inside a logged call, standing for whatever happens while an action is
  // in progress: a nested click or an exception.
  std::function<void()> During;
  // Maps the identifiers made by the libraries to readable names, so that expected logs can be
  // written as plain text.
  std::map<QUuid, QString> Names;

  // The table is searched first; after that a null id gives "-" and an unregistered one "?". A "?"
  // in a failed comparison therefore means that a real id was passed but never given a name in the
  // fixture.
  QString Short(const QUuid& id) const {
    const auto found = Names.find(id);
    return found != Names.end() ? found->second : id.isNull() ? QStringLiteral("-") : QStringLiteral("?");
  }
  // The extra text is appended as it is, so callers supply its leading space: id HB with " down"
  // gives "ArrangeVariant HB down".
  void Note(const char* call, const QUuid& id = QUuid(), const QString& extra = QString()) {
    // Logged before the hook runs, so a call whose hook throws still leaves its entry. The failure
    // test counts on this.
    Log << QString::fromLatin1(call) + QLatin1Char(' ') + Short(id) + extra;
    if (During) During();
  }
  // Null is refused even when Locked is empty, which is how a window without a selection ends up
  // with disabled buttons.
  bool Allowed(const QUuid& id) const { return !id.isNull() && !Locked.count(id); }

  // Shared by the kinds' helpers: which kind asks shows in the log through the call's name.
  bool CanRename(const QUuid& id) override { return Allowed(id); }
  bool CanDelete(const QUuid& id) override { return Allowed(id); }
  bool CanSave(const QUuid& id) override { return Allowed(id); }
  // This question and the next carry no id, so Locked has no influence on them.
  bool CanCapture() override { return true; }
  bool CanMap() override { return true; }
  void Rename(const QUuid& id) override { Note("Rename", id); }
  void Delete(const QUuid& id) override { Note("Delete", id); }
  // Calls with empty bodies leave no trace in the log and do not run the hook; a test that needs
  // to see one must first make it call Note.
  void Capture() override {}
  void SaveAs(const QUuid&) override {}
  void Generate() override {}
  void Map(const QUuid&) override {}
  void Edit(const QUuid&) override {}
  // Only OneUp is told apart: a position with any other value is logged as " down".
  void Arrange(const QUuid& id, TPresetLibraryArrangePosition position) override {
    Note("Arrange", id, position == TPresetLibraryArrangePosition::OneUp ? QStringLiteral(" up") : QStringLiteral(" down"));
  }
  void RenameCategory(const QUuid& id) override { Note("RenameCategory", id); }
  void RenameVariant(const QUuid& id) override { Note("RenameVariant", id); }
  void DeleteCategory(const QUuid& id) override { Note("DeleteCategory", id); }
  void DeleteVariant(const QUuid& id) override { Note("DeleteVariant", id); }
  void SetDefaultVariant(const QUuid& id) override { Note("SetDefaultVariant", id); }
  void RestoreDefaultVariant(const QUuid& id) override { Note("RestoreDefaultVariant", id); }
  void RestoreAllDefaultVariants() override { Note("RestoreAllDefaultVariants"); }
  void MoveVariant(const QUuid& id) override { Note("MoveVariant", id); }
  void SaveVariantAs(const QUuid&) override {}
  void ArrangeCategory(const QUuid& id, TBrushLibraryArrangePosition position) override {
    Note("ArrangeCategory", id, position == TBrushLibraryArrangePosition::OneUp ? QStringLiteral(" up") : QStringLiteral(" down"));
  }
  void ArrangeVariant(const QUuid& id, TBrushLibraryArrangePosition position) override {
    Note("ArrangeVariant", id, position == TBrushLibraryArrangePosition::OneUp ? QStringLiteral(" up") : QStringLiteral(" down"));
  }
  // There is no id to pass, so the entry reads "ImportPresets -".
  void ImportPresets() override { Note("ImportPresets"); }
  void ImportPreset(const QString&) override {}
  // The kind is logged as its enum number, so the expected texts depend on the enum's order:
  // brushes give "as 0" and paper "as 1".
  void ExportPreset(TPresetsExporterPreset preset, const QUuid& id) override {
    Note("ExportPreset", id, QStringLiteral(" as %1").arg(int(preset)));
  }
};

// GoogleTest builds a new fixture object for each test, so the log, the locks, the libraries and
// the error reports start afresh; only the static session needs an explicit reset.
class PresetManagerFormTest : public ::testing::Test {
protected:
  // Work still waiting on the main thread is drained before the session is reset, so that
  // leftovers cannot run against the state of the new test.
  void SetUp() override {
    DrainMainThread();
    TPresetManagerSession::Reset();
    // Pencils and its HB variant come first, and the tests rely on them being what a new window
    // has selected. Every item is also registered by name, otherwise it would be logged as "?".
    auto pencils = Presets->BrushLibrary->Append(QStringLiteral("Pencils"));
    Name(pencils->Id(), "Pencils");
    for (const char* name : {"HB", "2B"}) Name(pencils->Append(QString::fromLatin1(name))->GetID(), name);
    auto inks = Presets->BrushLibrary->Append(QStringLiteral("Inks"), true);
    Name(inks->Id(), "Inks");
    Name(inks->Append(QStringLiteral("Dip Pen"))->GetID(), "Dip Pen");
    for (const char* name : {"Canvas", "Laid"}) Name(Presets->PaperLibrary->Append(QString::fromLatin1(name))->Id(), name);
    // Laid is the second paper, so a log entry naming it shows that the window took the active
    // item and not simply the first.
    Presets->PaperLibrary->Active = KitId(QStringLiteral("Laid"));
    Name(Presets->CustomShapeLibrary->Append(QStringLiteral("Star"))->Id(), "Star");
    Presets->CustomShapeLibrary->Active = KitId(QStringLiteral("Star"));
  }
  // Runs after the test body, when its local windows are gone, and leaves the default styles for
  // whatever test follows.
  void TearDown() override {
    DrainMainThread();
    TPresetManagerSession::Reset();
  }
  // Registering an id again replaces its earlier name.
  void Name(const QUuid& id, const char* name) { Helpers->Names[id] = QString::fromLatin1(name); }

  // The roles are separate pointers, but all of them share one object. A call sent to the wrong
  // kind's helper would thus still be logged; the call's name and the id are what tell them apart.
  TPresetManagerFormServices Services() {
    TPresetManagerFormServices services;
    services.ErrorHandler = Errors;
    services.BrushesHelper = Helpers;
    services.PaperHelper = Helpers;
    services.ImagestampHelper = Helpers;
    services.CapturedHelper = Helpers;
    services.GradientHelper = Helpers;
    services.CustomShapeHelper = Helpers;
    services.ImportExportHelper = Helpers;
    // The frames get the same messenger and libraries that the fixture holds, so a test can change
    // a library or send a message and watch the window respond.
    services.Frames = {Messenger, Presets, Presets->BrushLibrary, nullptr, nullptr};
    return services;
  }
  // Each call makes a separate window owned by the caller, while the helpers and libraries behind
  // it are shared with any other window of the test.
  std::unique_ptr<TPresetManagerForm> Form() { return std::make_unique<TPresetManagerForm>(Services()); }
  // The cast is unchecked and relies on the Brushes slot holding a TBrushSelectorFrame; the other
  // kinds are reached through IPresetSelector with a dynamic cast.
  static TBrushSelectorFrame& Brushes(TPresetManagerForm& form) {
    return *static_cast<TBrushSelectorFrame*>(form.SelectorFrame(TPresetSelectorPreset::Brushes));
  }
  // Actions are found by object name, so renaming one in the window breaks these tests at run
  // time, not when compiling. A missing action is recorded as a failure carrying its name, and
  // null is returned.
  static QAction* Item(TPresetManagerForm& form, TPresetSelectorPreset preset, const char* name) {
    QAction* action = form.PopupMenu(preset)->findChild<QAction*>(QString::fromLatin1(name));
    if (action == nullptr) ADD_FAILURE() << name;
    return action;
  }
  // Emits the signal that precedes showing a menu, which makes the window refresh the enabled and
  // checked states of the items without opening a popup.
  static void Popup(TPresetManagerForm& form, TPresetSelectorPreset preset) { emit form.PopupMenu(preset)->aboutToShow(); }

  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TKitPresets> Presets = std::make_shared<TKitPresets>();
  std::shared_ptr<TFormHelpers> Helpers = std::make_shared<TFormHelpers>();
  std::shared_ptr<TRecordingErrorHandler> Errors = std::make_shared<TRecordingErrorHandler>();
};

TEST_F(PresetManagerFormTest, OpensOnBrushesWithBothGroupsAndTheRememberedStyles) {
  // The styles are stored before the window is made, because it takes them over while being
  // constructed.
  TPresetManagerSession::SetStyle(TPresetManagerSessionView::Variant, TOVTPresetViewStyle::Detailed);
  TPresetManagerSession::SetStyle(TPresetManagerSessionView::Category, TOVTPresetViewStyle::Icons);
  TPresetManagerSession::SetStyle(TPresetManagerSessionView::Paper, TOVTPresetViewStyle::Detailed);
  const auto form = Form();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Preset Manager"));
  EXPECT_EQ(form->ActivePreset(), TPresetSelectorPreset::Brushes);
  // Box positions and TPresetSelectorPreset values have to match, since the tests choose a kind by
  // casting the enum to an index; the last of six is therefore index 5.
  EXPECT_EQ(form->PresetBox->count(), 6);
  EXPECT_EQ(form->PresetBox->itemText(5), QStringLiteral("Custom Shape"));
  // Only the frame of the chosen kind sits in the layout. The others exist from the start but have
  // no parent until their kind is chosen.
  EXPECT_EQ(form->SelectorFrame(TPresetSelectorPreset::Brushes)->parentWidget(), form->SelectorLayout);
  EXPECT_EQ(form->SelectorFrame(TPresetSelectorPreset::Paper)->parentWidget(), nullptr);
  EXPECT_FALSE(form->SecondaryLayout->isHidden());
  EXPECT_TRUE(form->ExportBtn->isEnabled());
  EXPECT_EQ(form->MenuBtn->PopupMenu(), form->PopupMenu(TPresetSelectorPreset::Brushes));
  EXPECT_EQ(Brushes(*form).GetVariantViewStyle(), TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(Brushes(*form).GetCategoryViewStyle(), TOVTPresetViewStyle::Icons);
  // Paper was stored as Detailed, but its frame falls back to List. The frame's style and the
  // stored one may differ, so they are checked separately.
  auto* paper = dynamic_cast<IPresetSelector*>(form->SelectorFrame(TPresetSelectorPreset::Paper));
  EXPECT_EQ(paper->GetViewStyle(), TOVTPresetViewStyle::List) << "a paper list has no stroke thumbnails";
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Paper), TOVTPresetViewStyle::Detailed)
      << "the stored value stays as it was";
  EXPECT_EQ(form->minimumSize(), QSize(520, 450));
}

TEST_F(PresetManagerFormTest, CustomShapeDisablesExportAndHidesTheSecondGroup) {
  const auto form = Form();
  // Changing the index runs the window's own handler at once, so the results can be read on the
  // next line without draining.
  form->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::CustomShape));
  EXPECT_FALSE(form->ExportBtn->isEnabled());
  EXPECT_TRUE(form->SecondaryLayout->isHidden());
  EXPECT_EQ(form->SelectorFrame(TPresetSelectorPreset::CustomShape)->parentWidget(), form->SelectorLayout);
  EXPECT_EQ(form->SelectorFrame(TPresetSelectorPreset::Brushes)->parentWidget(), nullptr);
  EXPECT_EQ(form->MenuBtn->PopupMenu(), form->PopupMenu(TPresetSelectorPreset::CustomShape));
  // Star is active and not locked, so the first group can act; this kind has nothing for the
  // second group to act on.
  EXPECT_TRUE(form->PrimaryRenameBtn->isEnabled());
  EXPECT_FALSE(form->SecondaryRenameBtn->isEnabled());
  // In Qt, click() on a disabled button does nothing, so the empty log confirms that no export was
  // requested.
  form->ExportBtn->click();
  EXPECT_TRUE(Helpers->Log.isEmpty());
  // Going back must undo both effects, not just swap the frames.
  form->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::Brushes));
  EXPECT_TRUE(form->ExportBtn->isEnabled());
  EXPECT_FALSE(form->SecondaryLayout->isHidden());
}

// The helpers record calls without changing the libraries, so Pencils and HB stay selected even
// after their delete entries and the same ids recur throughout the log.
TEST_F(PresetManagerFormTest, EachTriggerCallsItsHelperWithTheSelectedIdentifier) {
  const auto form = Form();
  const auto press = [&](QAbstractButton* button) { button->click(); };
  // For brushes the primary buttons act on the category and the secondary ones on the variant,
  // while export takes the variant.
  press(form->PrimaryRenameBtn);
  press(form->PrimaryDeleteBtn);
  press(form->PrimaryMoveUpBtn);
  press(form->SecondaryMoveDownBtn);
  press(form->SecondaryRenameBtn);
  press(form->SecondaryDeleteBtn);
  press(form->ExportBtn);
  press(form->ImportBtn);
  for (const char* name : {"MenuRenameVariant", "MenuMoveVariant", "MenuDeleteVariant", "MenuSetDefaultVariant",
                           "MenuRenameCategory", "MenuDeleteCategory", "MenuRestoreDefaultVariant",
                           "MenuRestoreAllDefaultVariants"})
    Item(*form, TPresetSelectorPreset::Brushes, name)->trigger();
  // The first eight entries come from the buttons and the last eight from the menu items, in the
  // order they were triggered. RestoreAllDefaultVariants has no id and so ends in "-".
  EXPECT_EQ(Helpers->Log, QStringList({"RenameCategory Pencils", "DeleteCategory Pencils", "ArrangeCategory Pencils up",
                                       "ArrangeVariant HB down", "RenameVariant HB", "DeleteVariant HB",
                                       "ExportPreset HB as 0", "ImportPresets -", "RenameVariant HB", "MoveVariant HB",
                                       "DeleteVariant HB", "SetDefaultVariant HB", "RenameCategory Pencils",
                                       "DeleteCategory Pencils", "RestoreDefaultVariant HB",
                                       "RestoreAllDefaultVariants -"}));

  Helpers->Log.clear();
  form->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::Paper));
  press(form->PrimaryRenameBtn);
  press(form->PrimaryMoveDownBtn);
  press(form->ExportBtn);
  // Paper has no second group, so this press must add nothing: five triggers give four entries.
  press(form->SecondaryRenameBtn);
  Item(*form, TPresetSelectorPreset::Paper, "MenuDeletePaper")->trigger();
  EXPECT_EQ(Helpers->Log, QStringList({"Rename Laid", "Arrange Laid down", "ExportPreset Laid as 1", "Delete Laid"}));
}

TEST_F(PresetManagerFormTest, ButtonsAndMenusFollowWhatTheHelpersAllow) {
  Helpers->Locked.insert(KitId(QStringLiteral("Inks")));
  const auto form = Form();
  // Choosing another category also moves the variant selection into it, so the secondary buttons
  // now stand for Dip Pen, which is not locked yet.
  Brushes(*form).CategoryView()->SelectItem(KitId(QStringLiteral("Inks")));
  EXPECT_FALSE(form->PrimaryRenameBtn->isEnabled()) << "a read-only category";
  EXPECT_FALSE(form->PrimaryDeleteBtn->isEnabled());
  EXPECT_TRUE(form->SecondaryRenameBtn->isEnabled()) << "its variant follows its own answer";

  const QUuid dipPen = Brushes(*form).GetVariant();
  // The lock comes after the window has already asked about this variant, so the menu has to be
  // about to open before the items can reflect it.
  Helpers->Locked.insert(dipPen);
  Popup(*form, TPresetSelectorPreset::Brushes);
  EXPECT_FALSE(Item(*form, TPresetSelectorPreset::Brushes, "MenuDeleteVariant")->isEnabled());
  EXPECT_FALSE(Item(*form, TPresetSelectorPreset::Brushes, "MenuMoveVariant")->isEnabled())
      << "moving goes with deleting";
  EXPECT_FALSE(Item(*form, TPresetSelectorPreset::Brushes, "MenuSetDefaultVariant")->isEnabled());
  // This item concerns no single variant, so it stays available while the selected category and
  // variant are both locked.
  EXPECT_TRUE(Item(*form, TPresetSelectorPreset::Brushes, "MenuRestoreAllDefaultVariants")->isEnabled());

  // No selection: the helpers get the empty identifier and refuse.
  Presets->PaperLibrary->Active = QUuid();
  const auto empty = Form();
  empty->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::Paper));
  // The checks below see the Imagestamp page, which has no items in this fixture; Paper is only
  // passed through on the way, with no active item.
  empty->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::Imagestamp));
  EXPECT_FALSE(empty->PrimaryRenameBtn->isEnabled());
  EXPECT_FALSE(empty->PrimaryDeleteBtn->isEnabled());
}

// Choosing a view item has two effects, on the frame and on the session; the variant is checked
// through the first and the category through the second.
TEST_F(PresetManagerFormTest, ViewItemsStoreTheStyleAskedForAndShowTheFramesStyle) {
  const auto form = Form();
  Item(*form, TPresetSelectorPreset::Brushes, "MenuVariantStrokeThumbnail")->trigger();
  Item(*form, TPresetSelectorPreset::Brushes, "MenuCategoryThumbnail")->trigger();
  EXPECT_EQ(Brushes(*form).GetVariantViewStyle(), TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Category), TOVTPresetViewStyle::Icons);
  // The check marks are brought up to date when the menu is about to show, so they are read only
  // after this.
  Popup(*form, TPresetSelectorPreset::Brushes);
  EXPECT_TRUE(Item(*form, TPresetSelectorPreset::Brushes, "MenuVariantStrokeThumbnail")->isChecked());
  EXPECT_FALSE(Item(*form, TPresetSelectorPreset::Brushes, "MenuVariantList")->isChecked());
  EXPECT_TRUE(Item(*form, TPresetSelectorPreset::Brushes, "MenuCategoryThumbnail")->isChecked());

  form->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::Gradient));
  // A thumbnail item does not mean the same style everywhere: the gradient one gives Icons, the
  // brush variants' stroke thumbnail gives Detailed.
  Item(*form, TPresetSelectorPreset::Gradient, "MenuGradientThumbnail")->trigger();
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Gradient), TOVTPresetViewStyle::Icons);
  Popup(*form, TPresetSelectorPreset::Gradient);
  EXPECT_TRUE(Item(*form, TPresetSelectorPreset::Gradient, "MenuGradientThumbnail")->isChecked());
  EXPECT_FALSE(Item(*form, TPresetSelectorPreset::Gradient, "MenuGradientList")->isChecked());

  // A new window shows the remembered styles and starts on Brushes again.
  const auto again = Form();
  // The chosen kind is not remembered, although the styles are: the first window was left on
  // Gradient.
  EXPECT_EQ(again->ActivePreset(), TPresetSelectorPreset::Brushes);
  EXPECT_EQ(Brushes(*again).GetVariantViewStyle(), TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(dynamic_cast<IPresetSelector*>(again->SelectorFrame(TPresetSelectorPreset::Gradient))->GetViewStyle(),
            TOVTPresetViewStyle::Icons);
}

TEST_F(PresetManagerFormTest, ActionsDoNotOverlapAndFailuresAreReported) {
  const auto form = Form();
  // An action whose dialog lets the user press another button meanwhile.
  Helpers->During = [&] {
    Helpers->During = nullptr;
    form->PrimaryDeleteBtn->click();
    form->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::Paper));
  };
  // The hook runs inside this click. The nested delete is dropped, not queued, so the log holds
  // the rename alone even after the outer action has ended.
  form->PrimaryRenameBtn->click();
  EXPECT_EQ(Helpers->Log, QStringList({"RenameCategory Pencils"}));
  EXPECT_EQ(form->ActivePreset(), TPresetSelectorPreset::Paper) << "the box moved, though its change was ignored";

  // Here the hook throws out of the helper, as a failing import would; the window must catch it
  // and pass it to the error handler.
  Helpers->During = [] { throw std::runtime_error("disk full"); };
  form->ImportBtn->click();
  // Exactly one report also shows that the dropped nested actions were not treated as errors. The
  // assertion stops the test before an empty list could be indexed.
  ASSERT_EQ(Errors->Reports.size(), 1u);
  EXPECT_EQ(Errors->Reports[0].Phase, TErrorCode::ExecuteCommand);
  EXPECT_EQ(Errors->Reports[0].Message, "disk full");
  Helpers->During = nullptr;
  // A further import must get through, so the guard against overlapping actions has to be released
  // on the exception path too. The three entries are the rename, the failed import and this one.
  form->ImportBtn->click();
  EXPECT_EQ(Helpers->Log.size(), 3) << "the window goes on after a failure";
}

TEST_F(PresetManagerFormTest, ALibraryChangeReachesTheButtonsThroughTheFrames) {
  const auto form = Form();
  form->PresetBox->setCurrentIndex(int(TPresetSelectorPreset::Paper));
  EXPECT_TRUE(form->PrimaryDeleteBtn->isEnabled());
  // The library is emptied before the message goes out, so a frame that looks again on receiving
  // it finds nothing to select.
  Presets->PaperLibrary->Clear();
  Messenger->SendMessage(nullptr, TPaperItemChangedMessage(KitId(QStringLiteral("Laid")), TPresetItemChangedContent::Delete));
  // The button is read only after the drain, so that work left for the main thread by the message
  // has been done.
  DrainMainThread();
  EXPECT_FALSE(form->PrimaryDeleteBtn->isEnabled());
  EXPECT_TRUE(dynamic_cast<IPresetSelector*>(form->SelectorFrame(TPresetSelectorPreset::Paper))->GetValue().isNull());
}

TEST_F(PresetManagerFormTest, TheAccessRunsANewWindowEachTimeAndFreesIt) {
  int made = 0;
  // A QPointer turns null when its object is destroyed, so it can tell afterwards whether the last
  // window was freed.
  QPointer<TPresetManagerForm> last;
  // The first function makes the window and the second takes the place of running it modally, so
  // no event loop is needed and the result is fixed.
  TPresetManagerFormAccess access(
      [&] {
        ++made;
        return Form();
      },
      [&](TPresetManagerForm& form) {
        last = &form;
        EXPECT_EQ(form.ActivePreset(), TPresetSelectorPreset::Brushes);
        return int(QDialog::Accepted);
      });
  access.Show();
  access.Show();
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(last.isNull());
  // Equal counts after both windows are gone mean that each subscription made by their frames was
  // matched by an unsubscription.
  EXPECT_EQ(Messenger->Unsubscribed.size(), Messenger->Subscribed.size()) << "nothing stays subscribed";
}

// Uses no fixture, so it resets the static session itself at both ends.
TEST(PresetManagerSession, KeysNamesAndBadValues) {
  TPresetManagerSession::Reset();
  // The object is only a way in for loading and saving; what it loads is read back below through
  // the static Style.
  TPresetManagerSession session;
  EXPECT_EQ(session.GetSection(), TSessionSection::Windows);
  TSessionValues saved;
  ASSERT_TRUE(session.SaveValues(saved));
  // After a reset every view is saved, not just changed ones, and each has the default List.
  EXPECT_EQ(saved, TSessionValues({{"PresetManager.CategoryViewStyle", "List"},
                                   {"PresetManager.VariantViewStyle", "List"},
                                   {"PresetManager.PaperViewStyle", "List"},
                                   {"PresetManager.ImagestampViewStyle", "List"},
                                   {"PresetManager.CapturedViewStyle", "List"},
                                   {"PresetManager.GradientViewStyle", "List"},
                                   {"PresetManager.CustomShapeViewStyle", "List"}}));
  // Names match whatever their case, so "detailed" and "ICONS" are accepted. "Thumbnail", the
  // overlong text and "Icons" with a trailing newline match no style and leave List in place;
  // nothing is trimmed. The unknown key is skipped, and loading still returns true.
  ASSERT_TRUE(session.LoadValues({{"PresetManager.VariantViewStyle", "detailed"},
                                  {"PresetManager.CategoryViewStyle", "Detailed"},
                                  {"PresetManager.PaperViewStyle", "Thumbnail"},
                                  {"PresetManager.GradientViewStyle", "ICONS"},
                                  {"PresetManager.CapturedViewStyle", QString(1000, QChar(u'\u202E'))},
                                  {"PresetManager.ImagestampViewStyle", QStringLiteral("Icons\n")},
                                  {"PresetManager.Unknown", "Icons"}}));
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Variant), TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Category), TOVTPresetViewStyle::Detailed);
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Paper), TOVTPresetViewStyle::List);
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Gradient), TOVTPresetViewStyle::Icons);
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Captured), TOVTPresetViewStyle::List);
  EXPECT_EQ(TPresetManagerSession::Style(TPresetManagerSessionView::Imagestamp), TOVTPresetViewStyle::List);
  // A stale value is put in first to show that saving overwrites a key that is already there.
  saved.clear();
  saved["PresetManager.CategoryViewStyle"] = QStringLiteral("List");
  session.SaveValues(saved);
  EXPECT_EQ(saved["PresetManager.CategoryViewStyle"], QStringLiteral("Detailed")) << "written back as stored";
  // Loaded as "detailed" but saved in the standard spelling, since the style is kept and not the
  // text.
  EXPECT_EQ(saved["PresetManager.VariantViewStyle"], QStringLiteral("Detailed"));
  TPresetManagerSession::Reset();
}

} // namespace PresetSelectorTests
