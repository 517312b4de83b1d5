#include "commands/Velmira.Command.NewDocument.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Types.h"
#include "tests/commands/Velmira.Commands.CreationEvent.h"
#include "tests/support/Velmira.Commands.DocumentKit.h"

#include <gtest/gtest.h>

namespace {

class NewDocument : public TDocumentCommandTest {
protected:
  std::shared_ptr<TNewDocumentCommand> NewCommand() {
    return std::make_shared<TNewDocumentCommand>(Documents, Localization, Preferences, Check, Progress);
  }
  // Runs the command without a document; the document Update handed back.
  std::shared_ptr<IDocument> Create(const std::shared_ptr<TNewDocumentCommandParameter>& parameter,
                                    TCanExecuteResult* result = nullptr) {
    std::shared_ptr<IDocument> document;
    Run(*NewCommand(), document, parameter, result);
    return document;
  }
  static std::shared_ptr<TNewDocumentCommandParameter> Parameter(const QString& name, int32_t width, int32_t height,
                                                                 TZTKColorMode mode = TZTKColorMode::RGB8,
                                                                 bool transparent = false, int32_t dpi = 72) {
    return std::make_shared<TNewDocumentCommandParameter>(name, width, height, dpi, mode, transparent,
                                                          TColorRGB8{10, 20, 30});
  }
  TCanExecuteResult Verdict(const std::shared_ptr<TNewDocumentCommandParameter>& parameter) {
    return NewCommand()->CanExecute(nullptr, parameter);
  }
};

TEST_F(NewDocument, TheEstimateOfAHugeDocumentDoesNotOverflowAndARefusedOneIsOutOfMemory) {
  Check->MemoryLimit = 7'200'000'000;
  EXPECT_EQ(Verdict(Parameter(QStringLiteral("Big"), 30000, 30000, TZTKColorMode::RGB16, true)),
            TCanExecuteResult::OutOfMemory);
  EXPECT_EQ(Check->LastRequired, 7'200'000'000);
  Check->MemoryLimit = 7'200'000'001;
  EXPECT_EQ(Verdict(Parameter(QStringLiteral("Big"), 30000, 30000, TZTKColorMode::RGB16, true)), TCanExecuteResult::Ok);
  EXPECT_EQ(TNewDocumentCommand::Estimate(*Parameter(QString(), 30000, 30000, TZTKColorMode::RGB16, false)),
            5'400'000'000);
  EXPECT_EQ(TNewDocumentCommand::Estimate(*Parameter(QString(), 100, 10, TZTKColorMode::RGB8, false)), 3000);
  EXPECT_EQ(TNewDocumentCommand::Estimate(*Parameter(QString(), 100, 10, TZTKColorMode::RGB8, true)), 4000);
}

TEST_F(NewDocument, RefusalsOfSizeAndOfValuesTheDialogNeverGives) {
  Check->MaxSide = 25000;
  struct TCase {
    std::shared_ptr<TNewDocumentCommandParameter> Parameter;
    TCanExecuteResult Result;
  };
  for (const TCase& c : {TCase{Parameter(QStringLiteral("A"), 25001, 1), TCanExecuteResult::SizeNotSupported},
                         TCase{Parameter(QStringLiteral("A"), 1, 25001), TCanExecuteResult::SizeNotSupported},
                         TCase{Parameter(QStringLiteral("A"), 0, 10), TCanExecuteResult::SizeNotSupported},
                         TCase{Parameter(QStringLiteral("A"), 25000, 1), TCanExecuteResult::Ok},
                         TCase{Parameter(QStringLiteral("A"), 10, 10, TZTKColorMode::None), TCanExecuteResult::InvalidParameter},
                         TCase{Parameter(QStringLiteral("A"), 10, 10, TZTKColorMode(7)), TCanExecuteResult::InvalidParameter},
                         TCase{Parameter(QStringLiteral("A"), 10, 10, TZTKColorMode::RGB8, false, 0), TCanExecuteResult::InvalidParameter},
                         TCase{Parameter(QStringLiteral("A"), 10, 10, TZTKColorMode::RGB8, false, -72), TCanExecuteResult::InvalidParameter},
                         TCase{nullptr, TCanExecuteResult::InvalidParameter}})
    EXPECT_EQ(Verdict(c.Parameter), c.Result);
  EXPECT_EQ(NewCommand()->CanExecute(nullptr, std::make_shared<TCountedParameter>()), TCanExecuteResult::InvalidParameter);
}

TEST_F(NewDocument, ABackgroundOfTheColourOpensInItsWindow) {
  std::shared_ptr<IDocument> document = Create(Parameter(QStringLiteral("Picture"), 40, 30, TZTKColorMode::RGB8));
  ASSERT_TRUE(document);
  ASSERT_EQ(Documents->Opened.size(), 1u);
  EXPECT_EQ(document, Documents->Opened[0]);
  const TDocumentData& data = *document->Data();
  EXPECT_EQ(data.FileName(), QStringLiteral("Picture"));
  EXPECT_EQ(data.Width(), 40);
  EXPECT_EQ(data.Height(), 30);
  EXPECT_EQ(data.Dpi(), 72);
  EXPECT_EQ(data.Mode(), TZTKColorMode::RGB8);
  EXPECT_FALSE(data.Modified());
  ASSERT_EQ(data.Layer().Count(), 1);
  const TPixelLayer& layer = *data.Layer().GetLayer(0);
  EXPECT_TRUE(layer.IsBackground());
  EXPECT_EQ(layer.Name(), QStringLiteral("Background"));
  const TBitmapState pixels = StateOf(layer.Pixel());
  ASSERT_EQ(pixels.Format, TZTKColorFormat::RGB8);
  const QByteArray first = pixels.Bytes.left(3);
  EXPECT_TRUE(first == QByteArray("\x0a\x14\x1e", 3) || first == QByteArray("\x1e\x14\x0a", 3));
  EXPECT_EQ(pixels.Bytes, first.repeated(40 * 30));
  EXPECT_EQ(data.History().Entries(0)->Caption(), QStringLiteral("New"));
  EXPECT_EQ(Progress->Hides, 1);
}

TEST_F(NewDocument, ATransparentSixteenBitDocumentHasOneClearLayerOne) {
  std::shared_ptr<IDocument> document = Create(Parameter(QStringLiteral("Clear"), 20, 10, TZTKColorMode::RGB16, true));
  ASSERT_TRUE(document);
  const TDocumentData& data = *document->Data();
  ASSERT_EQ(data.Layer().Count(), 1);
  const TPixelLayer& layer = *data.Layer().GetLayer(0);
  EXPECT_FALSE(layer.IsBackground());
  EXPECT_EQ(layer.Name(), QStringLiteral("Layer 1"));
  EXPECT_EQ(layer.Opacity(), 100);
  const TBitmapState pixels = StateOf(layer.Pixel());
  EXPECT_EQ(pixels.Format, TZTKColorFormat::RGBA16);
  EXPECT_EQ(pixels.Bytes.count('\0'), pixels.Bytes.size());
}

TEST_F(NewDocument, ANameAnOpenDocumentHasGetsCopyAppendedIgnoringCase) {
  Create(Parameter(QStringLiteral("Untitled"), 8, 8));
  Documents->Add(Documents->Opened.back());
  Create(Parameter(QStringLiteral("untitled"), 8, 8));
  EXPECT_EQ(Documents->Opened.back()->Data()->FileName(), QStringLiteral("untitled Copy"));
  Documents->Add(Documents->Opened.back());
  Create(Parameter(QStringLiteral("Untitled"), 8, 8));
  EXPECT_EQ(Documents->Opened.back()->Data()->FileName(), QStringLiteral("Untitled Copy Copy"));
}

TEST_F(NewDocument, ARecordedNameIsMadeSafeAsTheDialogMakesIt) {
  Create(Parameter(QStringLiteral("../etc/pass:wd"), 8, 8));
  ASSERT_EQ(Documents->Opened.size(), 1u);
  EXPECT_EQ(Documents->Opened[0]->Data()->FileName(), QStringLiteral(".._etc_pass_wd"));
  Create(Parameter(QString(), 8, 8));
  EXPECT_TRUE(Documents->Opened[1]->Data()->FileName().startsWith(QStringLiteral("Untitled ")));
}

TEST_F(NewDocument, TheDialogsParameterIsMadeSafeAndChoosesTheModeByChannelDepth) {
  const auto sixteen = NewNewDocumentParameter(QStringLiteral("My <best> one"), 640, 480, 300, true, true,
                                               TColorRGB8{1, 2, 3}, *Localization);
  EXPECT_EQ(sixteen->Name, QStringLiteral("My _best_ one"));
  EXPECT_EQ(sixteen->Width, 640);
  EXPECT_EQ(sixteen->Height, 480);
  EXPECT_EQ(sixteen->Dpi, 300);
  EXPECT_EQ(sixteen->Mode, TZTKColorMode::RGB16);
  EXPECT_TRUE(sixteen->Transparent);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(sixteen->Color), (TColorRGB8{1, 2, 3}));
  const auto eight = NewNewDocumentParameter(QString(), 1, 1, 72, false, false, TColorRGB8{}, *Localization);
  EXPECT_EQ(eight->Mode, TZTKColorMode::RGB8);
  EXPECT_EQ(eight->Name, QStringLiteral("Untitled %1").arg(TDocumentData::NewCount() + 1));
}

TEST_F(NewDocument, TheParameterStreamsItsPropertiesInOrderWithWhiteAsTheDefaultColour) {
  const auto defaults = NewEventsItem<TNewDocumentCommandParameter>();
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(defaults->Color), (TColorRGB8{255, 255, 255}));
  EXPECT_EQ(defaults->Mode, TZTKColorMode::None);
  QStringList names;
  for (const TEventsProperty& property : defaults->Properties()) names << property.Name;
  EXPECT_EQ(names, QStringList({QStringLiteral("Name"), QStringLiteral("Width"), QStringLiteral("Height"),
                                QStringLiteral("Dpi"), QStringLiteral("Mode"), QStringLiteral("Transparent"),
                                QStringLiteral("Color")}));
  const auto replayed = Replayed(*Parameter(QStringLiteral("R"), 3, 4, TZTKColorMode::RGB16, true, 150));
  EXPECT_EQ(replayed->Name, QStringLiteral("R"));
  EXPECT_EQ(replayed->Width, 3);
  EXPECT_EQ(replayed->Height, 4);
  EXPECT_EQ(replayed->Dpi, 150);
  EXPECT_EQ(replayed->Mode, TZTKColorMode::RGB16);
  EXPECT_TRUE(replayed->Transparent);
  EXPECT_EQ(TEventsColorRGB8::ToColorRGB8(replayed->Color), (TColorRGB8{10, 20, 30}));
}

TEST_F(NewDocument, ABackgroundWithoutAThreeByteColourIsBlack) {
  auto parameter = Parameter(QStringLiteral("Black"), 4, 4);
  parameter->Color = QByteArray("\x01\x02", 2);
  std::shared_ptr<IDocument> document = Create(parameter);
  ASSERT_TRUE(document);
  const TBitmapState pixels = StateOf(document->Data()->Layer().GetLayer(0)->Pixel());
  EXPECT_EQ(pixels.Bytes.count('\0'), pixels.Bytes.size());
}

TEST_F(NewDocument, AFileWithoutEventsIsSeededWithTheEventThatCreatesIt) {
  TDocumentData data(QStringLiteral("/some/where/Scan.vmd"), 33, 22, 150, TZTKColorMode::RGB16, false, QString());
  data.Layer().NewPixel(QStringLiteral("Layer 1"), 33, 22, TZTKColorFormat::RGBA8, TColorRGBA8{}, 100,
                        TLayerColor::Default(), TZTKBlendMode::Blend, false, 0);
  SeedNewDocumentEvent(data);
  ExpectOnlyCreationEvent(data, TNewDocumentCommandParameter(QStringLiteral("Scan.vmd"), 33, 22, 150,
                                                             TZTKColorMode::RGB16, true, TColorRGB8{}));
  SeedNewDocumentEvent(data);
  EXPECT_EQ(data.Events().Count(), 1);
}

}  // namespace
