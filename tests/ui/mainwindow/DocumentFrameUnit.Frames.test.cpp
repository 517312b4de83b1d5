// The frames service as the documents service uses it through the container: frames made with
// their services, handles found for frames only, the viewer set up once the frame is shown.

#include "ui/mainwindow/DocumentFrameUnit.Frames.h"

#include "core/Core.TypesRegistry.h"
#include "tests/ui/mainwindow/DocumentFrameUnit.TestKit.h"

#include <gtest/gtest.h>

namespace {

class DocumentFrames : public DocumentFrameTest {
protected:
  void SetUp() override {
    DocumentFrameTest::SetUp();
    // The aliasing constructor with an empty owner makes a pointer that owns nothing. The
    // container can thus hand itself out, while the fixture's member is never deleted through it.
    Container.RegisterInstance(std::shared_ptr<TContainer>(std::shared_ptr<TContainer>(), &Container));
    Container.RegisterInstance<IPreferences>(Preferences);
    Container.RegisterInstance<IDialogs>(Dialogs);
    Container.RegisterInstance<ILocalization>(Localization);
    Container.RegisterInstance<ITools>(ToolSet.Tools);
    Container.RegisterInstance<IToolsHelper>(ToolsHelper);
    Container.RegisterInstance<TToolsEventHelper>(Helper);
    Container.RegisterInstance<IErrorHandler>(Errors);
    Container.RegisterInstance<IFrames>(Navigator);
    Container.RegisterInstance<IMessenger>(ToolSet.Services.Messenger);
    Container.RegisterInstance<ISaveDocumentHelper>(Save);
    Container.RegisterInstance<IPenTablet>(Pen);
    Container.RegisterInstance<IZoomTool>(ZoomTool);
    Container.RegisterInstance<IRotateViewTool>(RotateViewTool);
    Container.RegisterInstance<ICommandFactory>(Commands);
    Container.RegisterInstance<IKeyboardShortcutsEditorHelper>(ToolNames);
    Container.RegisterType<IGestureHelper, TGestureHelper>();
    Container.RegisterType<IDocumentFrameStatusBar, TDocumentFrameStatusBar>();
    // As a singleton, the frames service is one shared object for everything that resolves it from
    // this container.
    Container.RegisterType<IDocumentFrames, TDocumentFrames>().AsSingleton();
    // Comes after all registrations and before the first Resolve in a test.
    Container.Build();
  }

  TContainer Container;
};

}  // namespace

TEST_F(DocumentFrames, MakesFramesThatOwnTheirDataAndAnswerAsDocuments) {
  Preferences->SetValue(TPreferencesEntry::ScaleNewDocuments, true);
  const std::shared_ptr<IDocumentFrames> frames = Container.Resolve<IDocumentFrames>();
  QWidget area;
  auto data = std::make_unique<TDocumentData>(QStringLiteral("a.png"), 1000, 500, 72, TZTKColorMode::RGB8, false,
                                              QString());
  // Create takes the ownership, so the address is kept only to check that the document answers
  // with the same data.
  TDocumentData* raw = data.get();
  TOVTDocumentCustomFrame* frame = frames->Create(&area, std::move(data));
  TOVTDocumentCustomFrame* next = frames->Create(&area, std::make_unique<TDocumentData>(
                                                            QStringLiteral("b.png"), 10, 10, 72, TZTKColorMode::RGB8,
                                                            false, QString()));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->parentWidget(), &area);
  const std::shared_ptr<IDocument> document = frames->Document(frame);
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Data(), raw);
  // Frames made one after the other get consecutive IDs.
  EXPECT_EQ(frames->Document(next)->ID(), document->ID() + 1);
  EXPECT_EQ(frames->Document(nullptr), nullptr);
  TOVTDocumentFrame plain;
  // A null frame and a frame that the service did not make both give no document instead of an
  // error.
  EXPECT_EQ(frames->Document(&plain), nullptr);

  // Fitting the image needs the real size of the viewer, so the frame is sized, shown and laid out
  // before InitDocumentViewer.
  frame->resize(800, 600);
  frame->show();
  QCoreApplication::processEvents();
  // A fixed scroll bar size keeps the platform's style out of the result: 800 - 16 = 784 pixels
  // for an image 1000 wide give the scale 0.784, shown as 78.4% in the title.
  static_cast<TDocumentFrame*>(frame)->DocumentViewer().SetScrollBarSize(16);
  frames->InitDocumentViewer(frame);
  EXPECT_FLOAT_EQ(document->GetScale(), 0.784f);
  EXPECT_EQ(frame->Title(), QStringLiteral("a.png @ 78.4% (8-bit)"));
  frames->UpdateDocumentViewer(frame);

  // Deleting the frame also takes it out of its parent, so area later frees only the other frame.
  // The document is still held by the test and must answer without its frame: no data and a scale
  // of 1.
  delete frame;
  EXPECT_EQ(document->Data(), nullptr);
  EXPECT_EQ(document->GetScale(), 1.0f);
  ASSERT_FALSE(Navigator->Navigator.empty());
  // Only the last update is checked: closing the frame has to end with a reset of the navigator.
  EXPECT_EQ(Navigator->Navigator.back(), TFrameNavigatorUpdateOptions{TFrameNavigatorUpdateOption::Reset});
}

TEST_F(DocumentFrames, WithoutScalingNewDocumentsTheViewStaysAtFullSize) {
  Preferences->SetValue(TPreferencesEntry::ScaleNewDocuments, false);
  Preferences->SetValue(TPreferencesEntry::Overscroll, false);
  Preferences->SetValue(TPreferencesEntry::TransparencyGridColor, QStringLiteral("Dark"));
  const std::shared_ptr<IDocumentFrames> frames = Container.Resolve<IDocumentFrames>();
  // There is no parent widget here, so the unique_ptr owns the frame. It is declared after the
  // service and is therefore destroyed before the test lets go of it.
  std::unique_ptr<TOVTDocumentCustomFrame> frame(frames->Create(
      nullptr, std::make_unique<TDocumentData>(QStringLiteral("a.png"), 1000, 500, 72, TZTKColorMode::RGB8, false,
                                               QString())));
  // The frame is neither sized nor shown, as the scale must stay 1 whatever room there is.
  frames->InitDocumentViewer(frame.get());
  auto& viewer = static_cast<TDocumentFrame&>(*frame).DocumentViewer();
  EXPECT_EQ(viewer.Scale(), 1.0f);
  // With overscroll off the viewport is centred and not expanded.
  EXPECT_TRUE(viewer.Options().Contains(TZTKImageBoxOption::CenteredViewport));
  EXPECT_FALSE(viewer.Options().Contains(TZTKImageBoxOption::ExpandedViewport));
  EXPECT_TRUE(viewer.Options().Contains(TZTKImageBoxOption::StatusBar));
  // The name "Dark" in the preferences has to arrive as these two opaque colours of the squares,
  // black and a grey of 102.
  EXPECT_EQ(viewer.SquaresFColor, (TColorRGBA8{0, 0, 0, 255}));
  EXPECT_EQ(viewer.SquaresBColor, (TColorRGBA8{102, 102, 102, 255}));
}
