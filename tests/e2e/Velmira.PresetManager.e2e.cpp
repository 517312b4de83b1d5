// The preset manager's road: Edit > Preset Manager... opens the window, Import... adds a package
// of three brush variants, one is renamed (the brush picker shows the new name), one deleted
// with Yes and the delete of another answered with Escape keeps it; the variant list is switched
// to stroke thumbnails. The next start still has the renamed and the kept variant, not the
// deleted one, and the window opens with the chosen view styles.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "presets/Velmira.BrushLibrary.Variant.XMLWriter.h"
#include "tests/support/Velmira.ZipPackageBuilder.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.Dialogs.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/presetmanager/PresetManagerFormUnit.BrushSelectorFrame.h"
#include "ui/presetmanager/PresetManagerFormUnit.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

namespace PresetManagerRoad {

// Both the entry paths inside the package and the lookup in ManagedCategory use this name, so the
// two must stay the same.
const QString Category = QStringLiteral("Managed Pencils");
// It sorts after "Chalk C", which the expected lists {"Chalk C", Renamed} rely on; a name sorting
// earlier would fail those comparisons.
const QString Renamed = QStringLiteral("Chalk Renamed");

// Writes each variant to a scratch XML file, reads the bytes back and packs them under entries
// such as "Managed Pencils\Chalk A.xml". The scratch folder goes when the function returns; the
// package stays in the root's tmp folder.
QString WritePackage(const TRoot& root) {
  TZipPackageBuilder package;
  QTemporaryDir scratch;
  for (const char* name : {"Chalk A", "Chalk B", "Chalk C"}) {
    const QString xml = scratch.filePath(QString::fromLatin1(name) + QStringLiteral(".xml"));
    // Every variant gets a fresh random id, so the steps have to find variants by name, through
    // VariantId.
    TBrushVariantXMLWriter(xml, QStringLiteral("1.0"))
        .WriteFile(QUuid::createUuid(), QString::fromLatin1(name), BrushLibraryDefaultInput,
                   BrushVariantDefaultPresets(), TPaintCoreBrushSettings::Default());
    QFile in(xml);
    in.open(QIODevice::ReadOnly);
    package.Add(Category + QLatin1Char('\\') + QString::fromLatin1(name) + QStringLiteral(".xml"), in.readAll());
  }
  const QString path = root.In("tmp") + QStringLiteral("/Managed.pbv");
  package.Write(path);
  return path;
}

// Looked up anew on each call and null until the import has added the category, so callers test
// the result.
std::shared_ptr<IBrushCategory> ManagedCategory() {
  for (const auto& category : Service<IBrushLibrary>()->Categories())
    if (category->GetName() == Category)
      return category;
  return nullptr;
}

// In name order: the library keeps its variants sorted by name.
QStringList LibraryVariants() {
  // Stays empty while the category is missing, so a polled condition simply fails and is asked
  // again.
  QStringList names;
  if (const auto category = ManagedCategory())
    for (const auto& variant : category->Variants())
      names << variant->GetName();
  names.sort();
  return names;
}

// Gives a null id when the category or the name is not there.
QUuid VariantId(const QString& name) {
  if (const auto category = ManagedCategory())
    for (const auto& variant : category->Variants())
      if (variant->GetName() == name)
        return variant->GetID();
  return {};
}


// The manager while it is the window on top.
TPresetManagerForm* ShownManager() {
  QWidget* modal = ModalWindow();
  // The object name is the only check before the static_cast. With a file dialog, a name query or
  // a message on top the result is null, so a condition that asks for ShownManager() also waits
  // for that dialog to close.
  return modal && modal->objectName() == QStringLiteral("PresetManagerForm") ? static_cast<TPresetManagerForm*>(modal)
                                                                             : nullptr;
}

TBrushSelectorFrame* BrushFrame() {
  TPresetManagerForm* form = ShownManager();
  return form ? static_cast<TBrushSelectorFrame*>(form->SelectorFrame(TPresetSelectorPreset::Brushes)) : nullptr;
}

// What the list on screen holds, as against LibraryVariants, which asks the library. Steps compare
// both, so a view that has not caught up yet keeps the step waiting.
QStringList FrameVariants() {
  QStringList texts;
  if (TBrushSelectorFrame* frame = BrushFrame())
    for (int index = 0; index < frame->VariantView()->Count(); ++index)
      texts << frame->VariantView()->Item(index)->Text;
  texts.sort();
  return texts;
}

// Clicks the item of the list as the user does.
bool ClickItem(TOVTPresetView& view, const QUuid& id) {
  for (int row = 0; row < view.Count(); ++row)
    if (view.Item(row)->ID() == id) {
      const QModelIndex index = view.model()->index(row, 0);
      // visualRect is in viewport coordinates, so a row scrolled out of sight would put the click
      // outside the visible list.
      view.scrollTo(index);
      QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
      // Judged by the resulting selection, not by the click having been sent.
      return view.GetSelectedID() == id;
    }
  return false;
}

// Chooses the variant in the manager's brush frame, its category first.
bool ChooseVariant(const QString& name) {
  TBrushSelectorFrame* frame = BrushFrame();
  const auto category = ManagedCategory();
  if (!frame || !category)
    return false;
  // The category is clicked only if another one is shown, and the variant is not looked for until
  // that click has selected it.
  if (frame->GetCategory() != category->Id() && !ClickItem(*frame->CategoryView(), category->Id()))
    return false;
  const QUuid id = VariantId(name);
  // A variant already chosen is not clicked again, so a polled condition can call this repeatedly.
  return frame->GetVariant() == id || ClickItem(*frame->VariantView(), id);
}

// The click runs from the event loop after the caller has returned. A direct click on a button
// that opens a modal dialog would hold the step until that dialog closed, and the step's condition
// could never answer it. With the button as context, the click is dropped if the button is
// destroyed first.
void ClickLater(QAbstractButton* button) {
  if (button)
    QTimer::singleShot(0, button, &QAbstractButton::click);
}

TOVTBrushSelector* ShownPicker() {
  for (QWidget* widget : QApplication::allWidgets())
    if (auto* selector = qobject_cast<TOVTBrushSelector*>(widget); selector && selector->isVisible())
      return selector;
  return nullptr;
}

void PostEscape(QWidget* window) {
  std::fprintf(stderr, "Escape to %s\n", qPrintable(Describe(window)));
  // The event queue takes ownership of posted events, so they are allocated with new and not
  // deleted here.
  QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
}

// Chooses the variant and presses the delete button, while the manager is on top; a list
// still following the library is tried again by the step's retry.
void AskToDelete(const QString& name) {
  // With the confirmation already on top ShownManager() is null, so a retry does not ask a second
  // time.
  if (ShownManager() && ChooseVariant(name))
    ClickLater(ShownManager()->SecondaryDeleteBtn);
}

TRoadStep OpenManager() {
  return {"Edit > Preset Manager...", [] { Click("MenuEditPresetManager"); }, [] { return BrushFrame() != nullptr; }};
}

// Runs in the death test's child process and leaves through _Exit, with 0 only if the road and all
// five flags succeeded and 3 otherwise. The lambdas capture the locals by reference, which holds
// because WalkRoad returns before they go out of scope.
[[noreturn]] void RunManagingStart(const TRoot& root) {
  root.Apply();
  const QString package = WritePackage(root);
  bool reported = false, renamed = false, followed = false, deleted = false, kept = false;
  // Turns null when the dialog is deleted, so a later dialog at the same address is not taken for
  // the one already answered.
  QPointer<QWidget> escaped;
  int escapes = 0;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, [] { return MainWindowReady() && ShownPicker(); }, {}, 3000, 120000},
      OpenManager(),
      {"Import... the package",
       [] { ClickLater(ShownManager()->ImportBtn); },
       [&] {
         if (qobject_cast<QFileDialog*>(ModalWindow())) {
           AnswerFileDialog(package);
           return false;
         }
         // Remembers the answered message: it is gone at the next poll, while the library and the
         // lists may still need more polls.
         reported = reported || AnswerMessage(QStringLiteral("New brushes were imported:"), ModalResult::OK);
         // ChooseVariant brings the new category into the frame before its list is compared, and
         // leaves "Chalk A" selected for the rename step.
         return reported && ShownManager() && LibraryVariants().size() == 3 && ChooseVariant(QStringLiteral("Chalk A")) &&
                FrameVariants() == QStringList({"Chalk A", "Chalk B", "Chalk C"});
       },
       {}, 3000, 30000, true},
      {"the variant to rename is the active brush",
       [] { Service<IBrushLibrary>()->SetActiveVariant(VariantId(QStringLiteral("Chalk A"))); },
       [] { return ShownPicker() && ShownPicker()->VariantText() == QStringLiteral("Chalk A"); }},
      {"rename it",
       [] { ClickLater(ShownManager()->SecondaryRenameBtn); },
       [&] {
         if (auto* query = qobject_cast<TInputQueryForm*>(ModalWindow())) {
           query->Edits.front()->setText(Renamed);
           query->done(ModalResult::OK);
           return false;
         }
         // Library, frame and picker must all show the new name. The picker can follow only
         // because the step before made this variant the active one.
         renamed = LibraryVariants().contains(Renamed) && FrameVariants().contains(Renamed);
         followed = ShownPicker() && ShownPicker()->VariantText() == Renamed;
         return ShownManager() && renamed && followed;
       }},
      {"delete Chalk B with Yes", [] { AskToDelete(QStringLiteral("Chalk B")); },
       [&] {
         // The result is not needed: the variant's absence from both the library and the frame
         // decides the step.
         AnswerMessage(QStringLiteral("Chalk B"), ModalResult::Yes);
         deleted = !LibraryVariants().contains(QStringLiteral("Chalk B")) &&
                   !FrameVariants().contains(QStringLiteral("Chalk B"));
         return ShownManager() && deleted;
       },
       [] { AskToDelete(QStringLiteral("Chalk B")); }, 3000, 30000, true},
      {"Escape at the delete of Chalk C", [] { AskToDelete(QStringLiteral("Chalk C")); },
       [&] {
         QWidget* modal = ModalWindow();
         if (modal && IsMessage(modal) && Describe(modal).contains(QStringLiteral("Chalk C"))) {
           // The dialog can still be on top at the next poll, so Escape is posted once for each
           // dialog, not once for each poll.
           if (escaped != modal) {
             PostEscape(modal);
             ++escapes;
           }
           escaped = modal;
           return false;
         }
         // "Chalk C" is also there before the dialog has opened; without escapes > 0 the first
         // poll could pass with nothing refused.
         kept = escapes > 0 && ShownManager() && LibraryVariants().contains(QStringLiteral("Chalk C")) &&
                FrameVariants() == QStringList({"Chalk C", Renamed});
         return kept;
       },
       [&] {
         // Once a dialog has been escaped, a retry must not open another one.
         if (escapes == 0)
           AskToDelete(QStringLiteral("Chalk C"));
       },
       3000, 30000, true},
      {"the variant list shows stroke thumbnails",
       [] {
         // The action is triggered without opening the menu. If it is not found nothing changes,
         // and the style check below does not pass.
         if (auto* item = ShownManager()->PopupMenu(TPresetSelectorPreset::Brushes)->findChild<QAction*>(
                 QStringLiteral("MenuVariantStrokeThumbnail")))
           item->trigger();
       },
       [] { return BrushFrame()->GetVariantViewStyle() == TOVTPresetViewStyle::Detailed; }},
      {"OK closes the window", [] { ClickLater(ShownManager()->OkBtn); }, [] { return !ModalWindow() && Unlocked(); }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  std::fprintf(stderr, "code %d step %s reported %d renamed %d followed %d deleted %d kept %d\n", code, at,
               int(reported), int(renamed), int(followed), int(deleted), int(kept));
  std::_Exit(code == 0 && reported && renamed && followed && deleted && kept ? 0 : 3);
}

[[noreturn]] void RunNextStart(const TRoot& root) {
  root.Apply();
  QStringList held;
  bool styled = false;
  const std::vector<TRoadStep> steps{
      {"the main window is ready", {}, MainWindowReady, {}, 3000, 120000},
      {"the library keeps what the manager did", {}, [&] { return (held = LibraryVariants()), true; }},
      OpenManager(),
      {"the window opens with the chosen styles", {},
       [&] {
         // Read once and always passed on, so a wrong style ends as "styled 0" with exit code 3,
         // not as a timeout. The first start changed only the variant list, so the category list
         // must still be List.
         styled = BrushFrame()->GetVariantViewStyle() == TOVTPresetViewStyle::Detailed &&
                  BrushFrame()->GetCategoryViewStyle() == TOVTPresetViewStyle::List;
         return true;
       }},
      {"Escape closes the window", [] { PostEscape(ShownManager()); }, [] { return !ModalWindow() && Unlocked(); },
       [] {
         // Looks the form up again, as it may have closed since the first Escape.
         if (TPresetManagerForm* form = ShownManager())
           PostEscape(form);
       }},
      FileExit(),
  };
  const auto [code, at] = WalkRoad(steps);
  const bool kept = held == QStringList({"Chalk C", Renamed});
  std::fprintf(stderr, "code %d step %s held [%s] kept %d styled %d\n", code, at, qPrintable(held.join(", ")),
               int(kept), int(styled));
  std::_Exit(code == 0 && kept && styled ? 0 : 3);
}

} // namespace PresetManagerRoad

// The order matters: the second start checks what the first left in the shared folder. Each
// EXPECT_EXIT needs both the exit code and the matching line on stderr.
TEST(PresetManagerRoad, ImportRenameAndDeleteInTheManagerLastAcrossARestart) {
  // Each death case runs in a process of its own: both starts share the folder by its name.
  const TSharedRoot shared("VELMIRA_E2E_PRESET_MANAGER_ROOT");
  const TRoot root = shared.Root();
  EXPECT_EXIT(PresetManagerRoad::RunManagingStart(root), ::testing::ExitedWithCode(0),
              "code 0 step Exit reported 1 renamed 1 followed 1 deleted 1 kept 1");
  EXPECT_EXIT(PresetManagerRoad::RunNextStart(root), ::testing::ExitedWithCode(0), "code 0 step Exit held .* kept 1 styled 1");
}
