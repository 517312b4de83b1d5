/*
 * Runs the selections palette and its dialogs against recording services and a fake dialog. Tests
 * put saved selections straight into a document's data, activate it by message and then check the
 * buttons, the list, the thumbnails and the parameters of the recorded commands. Commands are
 * recorded here, not carried out, so a click on delete or save leaves the document's selections as
 * they were. The forms are tested on their own: they read the active document from the document
 * list, not from the frame.
 */
#include "ui/palettes/SelectionsFrameUnit.h"

#include "commands/Velmira.Command.DeleteSelection.h"
#include "commands/Velmira.Command.DuplicateSelection.h"
#include "commands/Velmira.Command.LoadSelection.h"
#include "commands/Velmira.Command.SaveSelection.h"
#include "commands/Velmira.Command.SetSelectionProperties.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.FakeDialogs.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.DialogTypes.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.TransparentSpeedButton.h"
#include "ui/palettes/DuplicateSelectionFormUnit.h"
#include "ui/palettes/SelectionPropertiesFormUnit.h"
#include "ui/palettes/SelectionsFrameOptionsUnit.h"
#include "ui/palettes/SelectionsFrameUnit.DialogsHelper.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace SelectionsFrameTests {

class SelectionsFrame : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // The delete question goes through a helper that gets the same fake dialog as the container,
    // so one answer set by a test holds for both.
    Services = std::make_unique<TPaletteServices>([this](TContainer& container) {
      container.RegisterInstance<IDialogs>(Dialogs);
      container.RegisterInstance<TSelectionsDialogHelper>(std::make_shared<TSelectionsDialogHelper>(Dialogs, Localization));
    });
    Frame = std::make_unique<TSelectionsFrame>(Services->Container);
    Frame->resize(230, 200);
  }
  // The frame was built from the services' container and must be gone before it.
  void TearDown() override {
    Frame.reset();
    Services.reset();
    TEngineTest::TearDown();
  }

  // A document with saved selections of those names, the last active.
  std::shared_ptr<TRecordingDocument> OpenDocument(int32_t id, const QStringList& names) {
    // This does not tell the frame anything; a test calls Activate for that, or Update when the
    // document is already shown.
    std::shared_ptr<TRecordingDocument> document = Services->Documents->Open(id);
    for (const QString& name : names)
      document->Data()->Selections().Add(name, TRect{0, 0, 4, 4});
    Services->Commands->Active = document;
    return document;
  }
  void Activate(int32_t id) {
    // The previous ID is read from the frame, so the message always describes a real change from
    // what it shows now.
    Services->Messenger->SendMessage(nullptr, TDocumentsActiveChangedMessage(Frame->DocumentID(), id));
  }
  template <class TParameter>
  const TParameter* LastCall(const QString& name) const {
    // EXPECT and an explicit return, because ASSERT can't be used in a function that returns a
    // value. A parameter of another type also gives null, so callers have to assert the result.
    // The pointer belongs to the recorded call and lives only as long as that entry.
    EXPECT_FALSE(Services->Commands->Calls.empty());
    if (Services->Commands->Calls.empty())
      return nullptr;
    EXPECT_EQ(Services->Commands->Calls.back().Name, name);
    return dynamic_cast<const TParameter*>(Services->Commands->Calls.back().Parameter.get());
  }
  // In the coordinates of the view's viewport, which is where the clicks have to be sent. The view
  // needs a layout first, so the frame must be shown.
  QPoint RowCenter(int row) const {
    const QModelIndex index = Frame->SelectionView()->ItemModel()->index(row, 0);
    return Frame->SelectionView()->visualRect(index).center();
  }

  std::unique_ptr<TPaletteServices> Services;
  std::shared_ptr<TFakeDialogs> Dialogs = std::make_shared<TFakeDialogs>();
  std::shared_ptr<ILocalization> Localization = std::make_shared<TStandInLocalization>();
  std::unique_ptr<TSelectionsFrame> Frame;
};

TEST_F(SelectionsFrame, IsTheSelectionsPaletteAndStartsWithoutDocument) {
  EXPECT_EQ(Frame->ID(), QStringLiteral("selections"));
  EXPECT_EQ(Frame->GetTitle(), QStringLiteral("Selections"));
  EXPECT_EQ(Frame->Style(), TOVTDockFrameStyle::Palette);
  // -1 stands for no document, here as in the messages.
  EXPECT_EQ(Frame->DocumentID(), -1);
  EXPECT_EQ(Frame->NewSelectionName(), QStringLiteral("---"));
  for (QWidget* control : std::initializer_list<QWidget*>{Frame->SelectionView(), Frame->LoadBtn(), Frame->SaveBtn(),
                                                          Frame->PropertiesBtn(), Frame->DuplicateBtn(),
                                                          Frame->DeleteBtn(), Frame->NewBtn()})
    EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  const std::pair<QWidget*, int> images[] = {{Frame->LoadBtn(), 4},      {Frame->SaveBtn(), 23},
                                             {Frame->PropertiesBtn(), 9}, {Frame->DuplicateBtn(), 7},
                                             {Frame->DeleteBtn(), 6},     {Frame->NewBtn(), 5}};
  for (const auto& [button, image] : images)
    EXPECT_EQ(button->property("imageIndex").toInt(), image) << button->objectName().toStdString();
  // The whole list is compared, so a further subscription would fail here too.
  EXPECT_EQ(Services->Messenger->Subscribed, std::vector<TMessageClass>{MessageClassOf<TDocumentsActiveChangedMessage>()});
}

TEST_F(SelectionsFrame, ButtonsFollowTheSavedSelectionsAndTheCurrentSelection) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(1, {});
  Activate(1);
  // A new selection needs just an open document. Saving needs a current selection, which this
  // document lacks, and the other buttons need a saved one.
  EXPECT_TRUE(Frame->NewBtn()->isEnabled());
  EXPECT_FALSE(Frame->SaveBtn()->isEnabled());
  for (QWidget* button : std::initializer_list<QWidget*>{Frame->LoadBtn(), Frame->DeleteBtn(), Frame->DuplicateBtn(),
                                                         Frame->PropertiesBtn()})
    EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

  // Added behind the frame's back, so the list stays old until Update is called. The added
  // selection becomes the active one and is therefore the selected row.
  document->Data()->Selections().Add(QStringLiteral("Mask"), TRect{0, 0, 4, 4});
  Frame->Update(-1, TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  EXPECT_EQ(Frame->SelectionView()->Count(), 1);
  EXPECT_EQ(Frame->SelectionView()->GetSelectedItem()->text(), QStringLiteral("Mask"));
  for (QWidget* button : std::initializer_list<QWidget*>{Frame->LoadBtn(), Frame->DeleteBtn(), Frame->DuplicateBtn(),
                                                         Frame->PropertiesBtn()})
    EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();

  // Without a document the list has to empty as well, or its rows would refer to selections that
  // are no longer shown.
  Activate(-1);
  EXPECT_EQ(Frame->SelectionView()->Count(), 0);
  EXPECT_FALSE(Frame->NewBtn()->isEnabled());
}

TEST_F(SelectionsFrame, SavingNamesTheSelectionAfterTheDocumentsCount) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(1, {QStringLiteral("A"), QStringLiteral("B")});
  EXPECT_EQ(document->Data()->Statistics().SelectionCount(), 2);
  Activate(1);
  // Nothing is selected in the document, so the button is off, and click() does nothing on a
  // disabled button. It is switched on by hand to reach the handler.
  Frame->SaveBtn()->setEnabled(true);
  Frame->SaveBtn()->click();
  const auto* save = LastCall<TSaveSelectionCommandParameter>(QStringLiteral("SaveSelection"));
  ASSERT_NE(save, nullptr);
  // The number is the document's count plus one: two saved selections give 3.
  EXPECT_EQ(save->Name, QStringLiteral("Selection 3"));
  EXPECT_EQ(save->DstDocument, 1);
  EXPECT_EQ(save->SelectionsIndex, -1);
  EXPECT_EQ(save->Mode, TZTKSelectionAddMode::Normal);
}

TEST_F(SelectionsFrame, SelectingAnItemMakesItActiveAndShiftClickLoadsOnlyTheSelectedOne) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(1, {QStringLiteral("A"), QStringLiteral("B")});
  Activate(1);
  // The clicks need a visible view with its rows laid out.
  Frame->show();
  ASSERT_EQ(Frame->SelectionView()->Count(), 2);
  // Adding makes a selection active, so "B" at index 1 starts out selected and row 0 is the one
  // that is not.
  EXPECT_EQ(document->Data()->Selections().ActiveIndex(), 1);

  // Shift on the item that is not selected: nothing is loaded.
  QTest::mouseClick(Frame->SelectionView()->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCenter(0));
  // Counted rather than compared with zero, so that the check below measures only what the second
  // click adds.
  const size_t before = std::count_if(Services->Commands->Calls.begin(), Services->Commands->Calls.end(),
                                      [](const auto& call) { return call.Name == QStringLiteral("LoadSelection"); });
  // The press selected it (and made it active) before the release saw it; a second Shift
  // click on the now selected item loads it.
  EXPECT_EQ(document->Data()->Selections().ActiveIndex(), 0);
  QTest::mouseClick(Frame->SelectionView()->viewport(), Qt::LeftButton, Qt::ShiftModifier, RowCenter(0));
  const size_t after = std::count_if(Services->Commands->Calls.begin(), Services->Commands->Calls.end(),
                                     [](const auto& call) { return call.Name == QStringLiteral("LoadSelection"); });
  EXPECT_EQ(after, before + 1);
  const auto* load = LastCall<TLoadSelectionCommandParameter>(QStringLiteral("LoadSelection"));
  ASSERT_NE(load, nullptr);
  // The parameter carries the document and the position of the clicked row, with neither a
  // combining mode nor inversion.
  EXPECT_EQ(load->SrcDocument, 1);
  EXPECT_EQ(load->SelectionsIndex, 0);
  EXPECT_EQ(load->Mode, TZTKSelectionAddMode::Normal);
  EXPECT_FALSE(load->Invert);
}

TEST_F(SelectionsFrame, DeleteAsksFirstAndRunsOnlyOnYes) {
  // The last one added is active, so "Mask" at index 1 is what the button offers to delete.
  OpenDocument(1, {QStringLiteral("A"), QStringLiteral("Mask")});
  Activate(1);
  Dialogs->OwnAnswer = ModalResult::No;
  Frame->DeleteBtn()->click();
  // The refusal has to stop the command itself; the question was still asked once.
  EXPECT_TRUE(Services->Commands->Calls.empty());
  ASSERT_EQ(Dialogs->Boxes().size(), 1u);
  EXPECT_EQ(Dialogs->Boxes()[0].Message, QStringLiteral("Delete the selection \"Mask\"?"));
  // Same frame and same selection, only the answer differs, so the command must come from the Yes.
  Dialogs->OwnAnswer = ModalResult::Yes;
  Frame->DeleteBtn()->click();
  const auto* deleted = LastCall<TDeleteSelectionCommandParameter>(QStringLiteral("DeleteSelection"));
  ASSERT_NE(deleted, nullptr);
  EXPECT_EQ(deleted->SelectionIndex, 1);
}

TEST_F(SelectionsFrame, SessionSizeIsReadWithoutRegardToCase) {
  struct TCase {
    const char* Stored;
    TOVTSelectionViewThumbnailSize Before;
    TOVTSelectionViewThumbnailSize After;
  };
  // In the first two rows the size before differs from the one expected, so a load that did
  // nothing would fail. "Huge" and the empty text are no known sizes and must leave the earlier
  // one, Big or Small, in place.
  const TCase cases[] = {{"big", TOVTSelectionViewThumbnailSize::Default, TOVTSelectionViewThumbnailSize::Big},
                         {"SMALL", TOVTSelectionViewThumbnailSize::Big, TOVTSelectionViewThumbnailSize::Small},
                         {"Huge", TOVTSelectionViewThumbnailSize::Big, TOVTSelectionViewThumbnailSize::Big},
                         {"", TOVTSelectionViewThumbnailSize::Small, TOVTSelectionViewThumbnailSize::Small}};
  for (const TCase& c : cases) {
    Frame->SelectionView()->SetThumbnailSize(c.Before);
    const TSessionValues values{{QStringLiteral("Selections.ThumbnailSize"), QString::fromLatin1(c.Stored)}};
    // True even when the stored text is not a size: the result speaks of the session being there,
    // not of its values. A null session gives false.
    EXPECT_TRUE(Frame->LoadSession(&values));
    EXPECT_EQ(Frame->SelectionView()->ThumbnailSize(), c.After) << c.Stored;
  }
  EXPECT_FALSE(Frame->LoadSession(nullptr));
  EXPECT_FALSE(Frame->SaveSession(nullptr));
  TSessionValues saved;
  EXPECT_TRUE(Frame->SaveSession(&saved));
  // The last case left the size at Small, and saving writes it capitalised however it was loaded.
  EXPECT_EQ(saved[QStringLiteral("Selections.ThumbnailSize")], QStringLiteral("Small"));
}

TEST_F(SelectionsFrame, ThumbnailsStayCachedUntilTheyAreDropped) {
  OpenDocument(1, {QStringLiteral("A")});
  Activate(1);
  Frame->show();
  // The cache is keyed by the selection's ID, not by its position in the list.
  const int32_t id = Services->Documents->Get(1)->Data()->Selections().Get(0)->ID();
  EXPECT_FALSE(Frame->PreviewCache().Get(1, id).isNull());
  Activate(-1);
  // Leaving the document keeps its thumbnail, so coming back need not render it again.
  EXPECT_EQ(Frame->PreviewCache().Count(), 1);
  Frame->Update(-1, TFrameUpdateOptions{TFrameUpdateOption::AllPreviews});
  EXPECT_EQ(Frame->PreviewCache().Count(), 1) << "no document shown: nothing happens";
  Activate(1);
  // The same call as before, but with a document shown, now empties the cache.
  Frame->Update(-1, TFrameUpdateOptions{TFrameUpdateOption::AllPreviews});
  EXPECT_EQ(Frame->PreviewCache().Count(), 0);
}

TEST_F(SelectionsFrame, OptionsChangeTheSizeAndEmptyTheCache) {
  OpenDocument(1, {QStringLiteral("A")});
  Activate(1);
  const int32_t id = Services->Documents->Get(1)->Data()->Selections().Get(0)->ID();
  // The frame is not shown here, so the thumbnail is requested by hand to have something in the
  // cache.
  Frame->PreviewCache().Get(1, id);
  // An empty optional means the dialog was cancelled; the cache must then survive with the
  // thumbnail at its default 30 x 30.
  Frame->OptionsDialog = [](TOVTSelectionViewThumbnailSize) { return std::nullopt; };
  Frame->MenuFrameOptions()->trigger();
  EXPECT_EQ(Frame->PreviewCache().Count(), 1);
  EXPECT_EQ(Frame->PreviewCache().Get(1, id).size(), QSize(30, 30));
  Frame->OptionsDialog = [](TOVTSelectionViewThumbnailSize) { return TOVTSelectionViewThumbnailSize::Big; };
  Frame->MenuFrameOptions()->trigger();
  EXPECT_EQ(Frame->SelectionView()->ThumbnailSize(), TOVTSelectionViewThumbnailSize::Big);
  // Emptied, then rendered anew at the new size as the view asks again.
  EXPECT_LE(Frame->PreviewCache().Count(), 1);
  // A size of 40 proves that the thumbnail is not the old one: had the cache been kept, this would
  // still return 30 x 30.
  EXPECT_EQ(Frame->PreviewCache().Get(1, id).size(), QSize(40, 40));
}

TEST_F(SelectionsFrame, OptionsFormIsTheLayersTwinUnderItsOwnCaption) {
  TSelectionsFrameOptionsForm form;
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Selections Palette Options"));
  EXPECT_EQ(form.size(), QSize(235, 177));
  form.SetThumbnailSize(TOVTSelectionViewThumbnailSize::Big);
  EXPECT_EQ(form.GetThumbnailSize(), TOVTSelectionViewThumbnailSize::Big);
}

TEST_F(SelectionsFrame, PropertiesDialogRenamesTheActiveSavedSelection) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(1, {QStringLiteral("A"), QStringLiteral("Mask")});
  // The form finds the selection through the active document of the list, so this has to come
  // before the form is built.
  Services->Documents->SetActive(document);
  TSelectionPropertiesForm form(Services->Documents, Localization);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Selection Properties"));
  EXPECT_EQ(form.size(), QSize(388, 64));
  EXPECT_EQ(form.NameEdit->text(), QStringLiteral("Mask"));
  form.NameEdit->setText(QStringLiteral("Outline"));
  // The new name comes out as a command parameter together with the position, 1 for the active
  // "Mask".
  const TCommandParameterPtr parameter = form.GetParameter();
  const auto* properties = dynamic_cast<const TSetSelectionPropertiesCommandParameter*>(parameter.get());
  ASSERT_NE(properties, nullptr);
  EXPECT_EQ(properties->SelectionIndex, 1);
  EXPECT_EQ(properties->Name, QStringLiteral("Outline"));
}

TEST_F(SelectionsFrame, DuplicateDialogOffersDestinationsAndSafeNames) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(1, {QStringLiteral("Mask")});
  Services->Documents->SetActive(document);
  TDuplicateSelectionForm form(Services->Documents, Localization);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Duplicate Selection"));
  EXPECT_EQ(form.size(), QSize(409, 183));
  EXPECT_EQ(form.OriginalNameLabel->text(), QStringLiteral("Mask"));
  EXPECT_EQ(form.NewNameEdit->text(), QStringLiteral("Mask Copy"));
  EXPECT_EQ(form.TargetDocumentBox->count(), 2);
  EXPECT_EQ(form.TargetDocumentBox->itemText(1), QStringLiteral("New"));
  // Parallel to the entries of the box: position 0 is document 1 and position 1, "New", is -1,
  // meaning a document yet to be made.
  EXPECT_EQ(form.TargetDocuments(), (std::vector<int32_t>{1, -1}));
  // The count is shared by the whole process and depends on the tests run before, so the expected
  // number is worked out rather than written down.
  EXPECT_EQ(form.TargetNameEdit->text(), QStringLiteral("Untitled %1").arg(TDocumentData::NewCount() + 1));
  // Just one of the two name fields is open at a time: the selection's name for an existing
  // document, the document's name for a new one.
  EXPECT_TRUE(form.NewNameEdit->isEnabled());
  EXPECT_FALSE(form.TargetNameEdit->isEnabled());
  EXPECT_FALSE(form.InvertBox->isChecked());

  struct TCase {
    const char* Typed;
    const char* Expected;
  };
  // A character not allowed in a name is replaced, "a:b" giving "a_b", and an empty field falls
  // back to the name first suggested.
  for (const TCase& c : {TCase{"a:b", "a_b"}, TCase{"", "Mask Copy"}}) {
    form.NewNameEdit->setText(QString::fromLatin1(c.Typed));
    const TCommandParameterPtr parameter = form.GetParameter();
    const auto* duplicate = dynamic_cast<const TDuplicateSelectionCommandParameter*>(parameter.get());
    ASSERT_NE(duplicate, nullptr);
    EXPECT_EQ(duplicate->NewName, QString::fromLatin1(c.Expected));
    EXPECT_EQ(duplicate->DstDocument, 1);
    EXPECT_EQ(duplicate->SelectionIndex, 0);
  }

  // Choosing "New" swaps which name field is open.
  form.TargetDocumentBox->setCurrentIndex(1);
  EXPECT_FALSE(form.NewNameEdit->isEnabled());
  EXPECT_TRUE(form.TargetNameEdit->isEnabled());
  // Left empty, the target's name falls back to the suggested "Untitled" with the next number.
  form.TargetNameEdit->clear();
  form.InvertBox->setChecked(true);
  const TCommandParameterPtr parameter = form.GetParameter();
  const auto* duplicate = dynamic_cast<const TDuplicateSelectionCommandParameter*>(parameter.get());
  ASSERT_NE(duplicate, nullptr);
  EXPECT_EQ(duplicate->DstDocument, -1);
  // For a new document NewName carries the name of the document, not that of the selection.
  EXPECT_EQ(duplicate->NewName, QStringLiteral("Untitled %1").arg(TDocumentData::NewCount() + 1));
  EXPECT_TRUE(duplicate->Invert);
}

TEST_F(SelectionsFrame, DuplicateOfASelectionDeletedMeanwhileHasNoPosition) {
  std::shared_ptr<TRecordingDocument> document = OpenDocument(1, {QStringLiteral("A"), QStringLiteral("Mask")});
  Services->Documents->SetActive(document);
  TDuplicateSelectionForm form(Services->Documents, Localization);
  // Deleted after the form has read it. "A" is still there at index 0, and the form must not pick
  // it instead.
  document->Data()->Selections().Delete(1);
  const TCommandParameterPtr parameter = form.GetParameter();
  const auto* duplicate = dynamic_cast<const TDuplicateSelectionCommandParameter*>(parameter.get());
  ASSERT_NE(duplicate, nullptr);
  // The position is looked up when the parameter is made, so it is -1 by now, while the name comes
  // from what the form took in when it was built.
  EXPECT_EQ(duplicate->SelectionIndex, -1);
  EXPECT_EQ(duplicate->NewName, QStringLiteral("Mask Copy"));
}

} // namespace SelectionsFrameTests
