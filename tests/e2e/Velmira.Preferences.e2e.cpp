// Edit > Preferences... in the real window: the recent-file count, the grid colour and the theme
// changed and confirmed with OK; the theme turns at once, and the next start reads all three
// from the preferences file and shows them on the pages.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/dialogs/preferences/PreferencesFormUnit.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.Files.h"
#include "ui/dialogs/preferences/Velmira.PreferencesPages.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace PreferencesRoad {

// Changes three preferences in one run of the program and looks for them in a second run, with the
// preferences file under the shared root as the link between the two. OpenPreferences wraps the
// work on the window into a road step, and the callers pass in what to do there: the first start
// edits the pages and presses OK, the second reads them and presses Cancel. ChoosePage and PageOf
// split the access to a page, one clicking its title and the other finding its object by type.
TPreferencesForm* PreferencesWindow() { return qobject_cast<TPreferencesForm*>(ModalWindow()); }

// Goes through the form's entries and returns the first one of the wanted type, or null when there
// is none. It doesn't depend on which page is showing.
template <class TPage>
TPage* PageOf(TPreferencesForm& form) {
  for (const auto& [entry, arranged] : form.Entries())
    if (auto* page = dynamic_cast<TPage*>(entry.get()))
      return page;
  return nullptr;
}

// Shows the page as the user does, by its title in the navigation list.
void ChoosePage(TPreferencesForm& form, const char* title) {
  const auto items = form.NavigationListBox->findItems(QString::fromUtf8(title), Qt::MatchExactly);
  if (items.isEmpty())
    FailRoad("the preferences window", QStringLiteral("no page %1").arg(QString::fromUtf8(title)));
  // The item's rectangle is in viewport coordinates, so the click has to go to the viewport and
  // not to the list itself.
  const QRect at = form.NavigationListBox->visualItemRect(items.first());
  QTest::mouseClick(form.NavigationListBox->viewport(), Qt::LeftButton, {}, at.center());
}

// The callback is part of the step's condition and runs again for as long as it returns false, so
// one that changes values should return true the first time. It is copied into the lambda because
// the step outlives this call.
TRoadStep OpenPreferences(std::function<bool(TPreferencesForm&)> use) {
  return {"Edit > Preferences...", [] { Click("MenuEditPreferences"); },
          [use] {
            TPreferencesForm* form = PreferencesWindow();
            return form && form->isVisible() && use(*form);
          },
          [] { Click("MenuEditPreferences"); }, 1000};
}

// Waits for the program to be unlocked as well as for the window to be gone, so the next step
// doesn't meet a program that is still busy.
TRoadStep WindowClosed() {
  return {"the preferences window closed", {}, [] { return !PreferencesWindow() && Unlocked(); }};
}

[[noreturn]] void RunFirstStart(const TRoot& root) {
  root.Apply();
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      OpenPreferences([](TPreferencesForm& form) {
        ChoosePage(form, "File handling");
        PageOf<TFileHandlingPreferencesFrame>(form)->RecentEdit->Edit()->setText(QStringLiteral("10"));
        // setText alone doesn't count as the user's editing in Qt; the Return key finishes the
        // entry, as it would after typing.
        QTest::keyClick(PageOf<TFileHandlingPreferencesFrame>(form)->RecentEdit->Edit(), Qt::Key_Return);
        ChoosePage(form, "Guides & grid");
        QComboBox* grid = PageOf<TGuidesGridPreferencesFrame>(form)->ColorBoxes[1];
        // findText gives -1 for a missing name, which leaves the box without a selection; the line
        // printed below then shows an empty colour.
        grid->setCurrentIndex(grid->findText(QStringLiteral("Red")));
        ChoosePage(form, "Interface");
        QComboBox* theme = PageOf<TInterfacePreferencesFrame>(form)->ColorThemeBox;
        theme->setCurrentIndex(theme->findText(QStringLiteral("Dark")));
        std::fprintf(stderr, "recent %g, grid %s, theme %s\n", PageOf<TFileHandlingPreferencesFrame>(form)->RecentEdit->Value(),
                     qPrintable(grid->currentText()), qPrintable(theme->currentText()));
        // The click is posted so that this condition can return before the window starts to close.
        // The button is also the timer's context object, so nothing is clicked if it is destroyed
        // first.
        QTimer::singleShot(0, form.OkBtn, [button = form.OkBtn] { QTest::mouseClick(button, Qt::LeftButton); });
        return true;
      }),
      WindowClosed(),
      {"the window turned dark", {}, [] { return GetStyleType() == TOVTFMXStyleType::Dark; }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  TPreferences stored;
  // A separate TPreferences object reads the file, so the comparison is about what reached the
  // disk and not about values still held by the running program.
  const bool read = stored.LoadFrom(root.UserData() + QStringLiteral("/Preferences.xml"));
  // The values are looked at only after a successful load. The colour picked as "Red" is expected
  // in the file as FF4A4A.
  const bool saved = read && stored.GetValue(TPreferencesEntry::MRUCount) == TVariantValue(10) &&
                     stored.GetValue(TPreferencesEntry::GridColor) == TVariantValue("FF4A4A") &&
                     stored.GetValue(TPreferencesEntry::Style) == TVariantValue("Dark");
  std::fprintf(stderr, "code %d step %s saved %d\n", code, at, int(saved));
  std::_Exit(code == 0 && saved ? 0 : 3);
}

[[noreturn]] void RunSecondStart(const TRoot& root) {
  root.Apply();
  bool shown = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the program starts dark with a red grid", {},
       [] {
         // Checked before the window is opened, so the values must come from the start itself and
         // not from anything the pages do.
         return GetStyleType() == TOVTFMXStyleType::Dark &&
                Service<IPreferences>()->GetValue(TPreferencesEntry::GridColor) == TVariantValue("FF4A4A");
       }},
      OpenPreferences([&shown](TPreferencesForm& form) {
        shown = PageOf<TFileHandlingPreferencesFrame>(form)->RecentEdit->Value() == 10 &&
                PageOf<TGuidesGridPreferencesFrame>(form)->ColorBoxes[1]->currentText() == u"Red" &&
                PageOf<TInterfacePreferencesFrame>(form)->ColorThemeBox->currentText() == u"Dark";
        // Cancel closes the window without confirming anything, as this run just reads.
        QTimer::singleShot(0, form.CancelBtn, [button = form.CancelBtn] { QTest::mouseClick(button, Qt::LeftButton); });
        // Returns true even when a value differs, so the road still runs to its end; the mismatch
        // then shows as "shown 0" and exit code 3.
        return true;
      }),
      WindowClosed(),
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s shown %d\n", code, at, int(shown));
  std::_Exit(code == 0 && shown ? 0 : 3);
}

} // namespace PreferencesRoad

TEST(PreferencesRoad, ChangesConfirmedWithOkTakeEffectAndLastIntoTheNextStart) {
  const TSharedRoot shared("VELMIRA_E2E_PREFERENCES_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(PreferencesRoad::RunFirstStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit saved 1");
  // Must come after the first start and use the same root, since it reads the file which that run
  // left behind. Each EXPECT_EXIT runs in a child process of its own, so no state in memory passes
  // between them.
  EXPECT_EXIT(PreferencesRoad::RunSecondStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit shown 1");
}
