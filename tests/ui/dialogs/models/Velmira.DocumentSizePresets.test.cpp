/*
 * Checks how the list of new-document size presets is loaded, saved, searched and resolved,
 * against real files in a temporary folder, an in-memory clipboard and a fixed screen. A case
 * starts with a list holding just the built-in preset, feeds it bytes from a stream or a file, and
 * reads the outcome back by index. The load flag steers the list: Default entries take the place
 * of the built-in one, while Custom entries go behind what is there and are the ones saved. A
 * second list made over the same folder stands for the program after a restart.
 */
#include "ui/dialogs/models/Velmira.DocumentSizePresets.h"

#include "core/Core.MemoryStream.h"
#include "core/Velmira.StandardResources.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.MemoryClipboard.h"
#include "tests/support/Velmira.StandIn.Localization.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Must agree with the version in the XML comment that PresetsFile writes, or the byte-for-byte
// comparison fails.
const QString SizePresetsVersion = QStringLiteral("1.2");

// A file that cannot be opened gives empty bytes, so it shows up as a failed comparison in the
// caller.
QByteArray ReadPresetBytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Returns void because ASSERT_TRUE needs that. A failed open leaves only this helper, and the
// calling test runs on.
void WritePresetBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A presets file of the given entries, each "Name" followed by its item lines.
QByteArray PresetsFile(const QByteArray& entries) {
  // The first three bytes are the UTF-8 byte-order mark, which the UTF-16 test cuts off again with
  // mid(3). Line ends are CR LF throughout, since the saved file is compared byte by byte.
  return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Velmira 1.2 New Document Presets -->\r\n"
         "<Velmira-NewDocument-Presets>\r\n" +
         entries + "</Velmira-NewDocument-Presets>\r\n";
}

// The items are attributes inside the opening tag, so the last one carries no line end: the
// closing bracket follows it directly. The name goes in as given, spaces included and without
// escaping, so "A4 300 dpi" becomes the tag name itself.
QByteArray Entry(const QByteArray& name, const QByteArray& items) {
  return "\t<" + name + "\r\n" + items + ">\r\n\t</" + name + ">\r\n";
}

class TFakeScreen : public IScreen {
public:
  bool GetScale(double& scale) override {
    scale = Scale;
    return true;
  }
  QPointF GetCursorPos() override { return {}; }
  bool GetDesktopSize(int32_t& width, int32_t& height) override {
    width = 2560;
    height = 1440;
    return true;
  }
  // Resolving the desktop preset turns this into 96 * 1.5 = 144 dpi.
  double Scale = 1.5;
};

// Member order matters here: Presets is initialised by Make(), which hands over Resources,
// Clipboard and Screen, so these must be declared before it. Folder comes first and is therefore
// destroyed last, after everything that may refer to its path.
class DocumentSizePresets : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    ASSERT_TRUE(Folder.isValid());
    // Runs after Presets has been constructed, so the list is made before the resources know their
    // folder.
    Resources->Initialize(Folder.path());
  }
  // The clipboard's bitmaps go before the engine does.
  void TearDown() override {
    Clipboard->ClearData();
    TEngineTest::TearDown();
  }
  // Gives a list with its own entries but the same resources, clipboard and screen, as a restarted
  // program would have.
  std::unique_ptr<TDocumentSizePresets> Make() {
    return std::make_unique<TDocumentSizePresets>(std::make_shared<TStandInLocalization>(), Resources, Clipboard,
                                                  Screen, SizePresetsVersion);
  }
  // Loads into the existing list without resetting it. Repeated Custom loads therefore add up, and
  // a test that needs a fresh start assigns Make() to Presets first.
  TDocumentSizePresets& Load(const QByteArray& bytes, TPresetFlags flags = TPresetFlags::Default) {
    TMemoryStream stream(bytes);
    Presets->LoadFromStream(stream, flags);
    return *Presets;
  }
  QString Path(const char* name) const { return Folder.filePath(QString::fromLatin1(name)); }

  QTemporaryDir Folder;
  std::shared_ptr<TStandardResources> Resources = std::make_shared<TStandardResources>();
  std::shared_ptr<TMemoryClipboard> Clipboard = std::make_shared<TMemoryClipboard>();
  std::shared_ptr<TFakeScreen> Screen = std::make_shared<TFakeScreen>();
  std::unique_ptr<TDocumentSizePresets> Presets = Make();
};

// The format is a parameter because it is the one value that differs: the built-in preset has
// Pixel, while a file entry with no usable Format reads as Default.
void ExpectDefaults(const TSizePreset& p, TPresetFormat format) {
  EXPECT_EQ(p.Width, 300);
  EXPECT_EQ(p.Height, 300);
  EXPECT_EQ(p.Dpi, 72);
  EXPECT_EQ(p.Format, format);
  EXPECT_EQ(p.Content, TPresetContent::Color);
  EXPECT_EQ(p.ContentValue, (TColorRGB8{255, 255, 255}));
  EXPECT_EQ(p.DynamicValue, TPresetDynamicValue::None);
  EXPECT_EQ(p.Mode, TPresetMode::RGB16);
}

TEST_F(DocumentSizePresets, WritesTheUserPresetsByteForByte) {
  TSizePreset a4 = BuiltInDefaultPreset();
  a4.Caption = QStringLiteral("A4 300 dpi");
  // Sizes stay in pixels whatever the Format says: 210 mm at 300 dpi is 2480 pixels and 297 mm is
  // 3508.
  a4.Width = 2480;
  a4.Height = 3508;
  a4.Dpi = 300;
  a4.Format = TPresetFormat::Millimeter;
  a4.Flags = TPresetFlags::Custom;
  Presets->AddPreset(a4);
  // The expected file holds the A4 entry alone, because the built-in preset is not Custom and is
  // left out.
  Presets->SaveToFile(Path("New Document Presets.xml"), TPresetFlags::Custom);
  EXPECT_EQ(ReadPresetBytes(Path("New Document Presets.xml")),
            PresetsFile(Entry("A4 300 dpi", "\t\tWidth=\"2480\"\r\n\t\tHeight=\"3508\"\r\n\t\tDPI=\"300\"\r\n"
                                            "\t\tFormat=\"Millimeter\"\r\n\t\tContent=\"Color\"\r\n"
                                            "\t\tContentValue=\"R:255 G:255 B:255\"\r\n\t\tDynamicValue=\"None\"\r\n"
                                            "\t\tMode=\"RGB16\"")));
}

TEST_F(DocumentSizePresets, AColourAndAwkwardCaptionsRoundTrip) {
  // These captions hold what a tag name cannot carry as it stands: quotes, angle brackets, an
  // ampersand, both kinds of line end, and a character outside the 16-bit range.
  const QStringList captions{QStringLiteral("Orange \"quoted\" <b> & 'it'"), QStringLiteral("Two\r\nlines"),
                             QStringLiteral("Line\nfeed"), QStringLiteral("Gr\u00FC\u00DFe \U0001F3A8")};
  for (const QString& caption : captions) {
    TSizePreset preset = BuiltInDefaultPreset();
    preset.Caption = caption;
    // The colour's fields start with blue, so {0, 128, 255} is written as R:255 G:128 B:0. Three
    // different values make a swapped channel visible.
    preset.ContentValue = TColorRGB8{0, 128, 255};
    preset.Flags = TPresetFlags::Custom;
    Presets->AddPreset(preset);
  }
  Presets->SaveToFile(Path("user.xml"), TPresetFlags::Custom);
  EXPECT_TRUE(ReadPresetBytes(Path("user.xml")).contains("ContentValue=\"R:255 G:128 B:0\""));
  auto reread = Make();
  reread->LoadFromFile(Path("user.xml"), TPresetFlags::Custom);
  // A Custom load keeps the built-in preset at index 0, so the reread entries start at 1.
  ASSERT_EQ(reread->PresetCount(), 1 + captions.size());
  for (int32_t i = 0; i < captions.size(); ++i) {
    const TSizePreset p = reread->GetPreset(i + 1);
    EXPECT_EQ(p.Caption, captions[i]);
    EXPECT_EQ(p.ContentValue, (TColorRGB8{0, 128, 255}));
    EXPECT_EQ(p.Flags, TPresetFlags::Custom);
  }
}

TEST_F(DocumentSizePresets, LoadsAsTheFilesSay) {
  // No files: only the built-in preset.
  Presets->LoadFromFile(Path("missing.xml"), TPresetFlags::Default);
  ASSERT_EQ(Presets->PresetCount(), 1);
  EXPECT_EQ(Presets->GetPreset(0).Caption, QStringLiteral("Default"));
  ExpectDefaults(Presets->GetPreset(0), TPresetFormat::Pixel);
  // Lookup by caption ignores case but needs the whole name, so a prefix finds nothing.
  EXPECT_EQ(Presets->IndexOf(QStringLiteral("default")), 0);
  EXPECT_EQ(Presets->IndexOf(QStringLiteral("Defaul")), -1);

  // A shipped file with two entries replaces it; a user entry follows, flagged Custom.
  WritePresetBytes(Path("shipped.xml"), PresetsFile(Entry("Screen", "\t\tWidth=\"1920\"\r\n\t\tHeight=\"1080\"\r\n\t\t"
                                                            "Mode=\"rgb8\"") +
                                            Entry("Bare", "")));
  Presets->LoadFromFile(Path("shipped.xml"), TPresetFlags::Default);
  // Every item here has an unreadable value. One bad channel spoils the whole colour: "R:1 G:x
  // B:3" gives white, not a mix of 1, 255 and 3.
  WritePresetBytes(Path("user.xml"), PresetsFile(Entry("Odd", "\t\tFormat=\"Furlong\"\r\n\t\tContent=\"Paper\"\r\n\t\t"
                                                      "DynamicValue=\"Scanner\"\r\n\t\tMode=\"CMYK\"\r\n\t\t"
                                                      "ContentValue=\"R:1 G:x B:3\"")));
  // Loaded after the shipped file, so its entry lands behind the two shipped ones at index 2.
  Presets->LoadFromFile(Path("user.xml"), TPresetFlags::Custom);
  ASSERT_EQ(Presets->PresetCount(), 3);
  const TSizePreset screen = Presets->GetPreset(0);
  EXPECT_EQ(screen.Caption, QStringLiteral("Screen"));
  EXPECT_EQ(screen.Width, 1920);
  EXPECT_EQ(screen.Height, 1080);
  // The file says "rgb8" in lower case, so mode names are matched without regard to case.
  EXPECT_EQ(screen.Mode, TPresetMode::RGB8);
  EXPECT_EQ(screen.Flags, TPresetFlags::Default);
  // An entry without items and one with unknown names read as the defaults.
  ExpectDefaults(Presets->GetPreset(1), TPresetFormat::Default);
  ExpectDefaults(Presets->GetPreset(2), TPresetFormat::Default);
  EXPECT_EQ(Presets->GetPreset(2).Flags, TPresetFlags::Custom);
}

TEST_F(DocumentSizePresets, ClampsAndSkipsWhatDoesNotRead) {
  struct TCase {
    QByteArray Width;
    int32_t Expected;
  };
  // A number out of range is clamped to 1..25000, even one too large for 32 bits, whereas text
  // that is not a plain decimal number gives the default 300. Blanks around a number are ignored.
  const std::vector<TCase> cases{{"99999999999", 25000}, {"-5", 1}, {"0x10", 300}, {"0", 1}, {"12ab", 300},
                                 {" 640 ", 640},          {"", 300}};
  QByteArray entries;
  // Each entry needs a caption of its own, W0 to W6, because entries with equal captions would
  // merge and shift the indexes.
  for (std::size_t i = 0; i < cases.size(); ++i)
    entries += Entry("W" + QByteArray::number(qulonglong(i)), "\t\tWidth=\"" + cases[i].Width + "\"\r\n\t\tDPI=\"5000\"");
  // Captions that differ only in case name one preset: the first wins.
  entries += Entry("Same", "\t\tWidth=\"10\"") + Entry("SAME", "\t\tWidth=\"20\"");
  Load(PresetsFile(entries));
  // Seven cases plus one entry for the Same/SAME pair make 8. The built-in preset is not counted,
  // since a Default load replaced it.
  ASSERT_EQ(Presets->PresetCount(), int32_t(cases.size()) + 1);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Presets->GetPreset(int32_t(i)).Width, cases[i].Expected) << cases[i].Width.constData();
    // The file asks for 5000 dpi, which is cut to the upper limit of 1000.
    EXPECT_EQ(Presets->GetPreset(int32_t(i)).Dpi, 1000);
  }
  EXPECT_EQ(Presets->GetPreset(int32_t(cases.size())).Width, 10);
}

TEST_F(DocumentSizePresets, ReadsOtherEncodingsAndDamage) {
  // UTF-16 with its byte-order mark.
  const QString text = QString::fromUtf8(PresetsFile(Entry("Wide \xC3\xA9", "\t\tWidth=\"500\"")).mid(3));
  // The XML header in this text still claims UTF-8, so the byte-order mark has to decide the
  // encoding. FF FE means low byte first, and utf16() gives the units in the machine's own order,
  // so the two agree on little-endian machines.
  QByteArray utf16("\xFF\xFE");
  // size() counts 16-bit units, so the byte length is twice that.
  utf16.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
  Load(utf16);
  ASSERT_EQ(Presets->PresetCount(), 1);
  EXPECT_EQ(Presets->GetPreset(0).Caption, QStringLiteral("Wide \u00E9"));
  EXPECT_EQ(Presets->GetPreset(0).Width, 500);
  // Invalid UTF-8, a truncated file and bare noise load what they can and never fail.
  Presets = Make();
  Load(PresetsFile(Entry("Bad \xFF\xFE bytes", "\t\tWidth=\"700\"")), TPresetFlags::Custom);
  // The built-in preset and the damaged entry: bad bytes in a caption do not cost the entry or its
  // width.
  EXPECT_EQ(Presets->PresetCount(), 2);
  EXPECT_EQ(Presets->GetPreset(1).Width, 700);
  // The header lines take 117 bytes, so cutting at 120 leaves just a tab, a bracket and the C of
  // the entry's name.
  Load(PresetsFile(Entry("Cut", "\t\tWidth=\"7")).left(120), TPresetFlags::Custom);
  // The length is passed because the data starts with a zero byte, at which a plain string
  // constructor would stop.
  Load(QByteArray("\x00\x01<<<>>>\"\"\r\r\n\n", 14), TPresetFlags::Custom);
  // Whether the damaged input yields entries is left open. What counts is that the two already
  // loaded are still there.
  EXPECT_GE(Presets->PresetCount(), 2);
}

// Loads a large file where every caption must be checked against those before it, then looks up
// the last one.
TEST_F(DocumentSizePresets, LoadsTenThousandEntries) {
  QByteArray entries;
  for (int i = 0; i < 10000; ++i)
    entries += Entry("Preset " + QByteArray::number(i), "\t\tWidth=\"" + QByteArray::number(i % 25000 + 1) +
                                                            "\"\r\n\t\tHeight=\"100\"\r\n\t\tMode=\"RGB8\"");
  Load(PresetsFile(entries));
  ASSERT_EQ(Presets->PresetCount(), 10000);
  // 9999 % 25000 + 1 = 10000, which lies within the width limit and so arrives unclamped.
  EXPECT_EQ(Presets->GetPreset(9999).Width, 10000);
  EXPECT_EQ(Presets->IndexOf(QStringLiteral("preset 9999")), 9999);
}

TEST_F(DocumentSizePresets, DeletedUserPresetsStayDeleted) {
  WritePresetBytes(Path("user.xml"), PresetsFile(Entry("Mine", "\t\tWidth=\"640\"") + Entry("Also mine", "")));
  Presets->LoadFromFile(Path("user.xml"), TPresetFlags::Custom);
  // The built-in preset at 0, Mine at 1 and Also mine at 2, which makes 3 the first bad index.
  ASSERT_EQ(Presets->PresetCount(), 3);
  // A bad index is refused and deletes nothing.
  EXPECT_FALSE(Presets->DeletePreset(3));
  EXPECT_FALSE(Presets->DeletePreset(-1));
  EXPECT_EQ(Presets->PresetCount(), 3);
  // Deleted from the back, because removing index 1 first would move the other entry down and
  // leave nothing at 2.
  EXPECT_TRUE(Presets->DeletePreset(2));
  EXPECT_TRUE(Presets->DeletePreset(1));
  // The file exists, so it must be rewritten even with no user presets left. Skipping the save
  // would bring both entries back at the next load.
  Presets->SaveToFile(Path("user.xml"), TPresetFlags::Custom);

  auto restarted = Make();
  restarted->LoadFromFile(Path("user.xml"), TPresetFlags::Custom);
  EXPECT_EQ(restarted->PresetCount(), 1);
  // Without a user file and without user presets nothing is written.
  Presets->SaveToFile(Path("never.xml"), TPresetFlags::Custom);
  EXPECT_FALSE(QFile::exists(Path("never.xml")));
}

// Searching with a preset compares size, resolution, content and the like, but not caption, format
// or flags. One step in one colour channel is enough to miss.
TEST_F(DocumentSizePresets, MatchesByValuesOnly) {
  TSizePreset wanted = BuiltInDefaultPreset();
  wanted.Caption = QStringLiteral("Another name");
  wanted.Format = TPresetFormat::Inch;
  wanted.Flags = TPresetFlags::Custom;
  EXPECT_EQ(Presets->IndexOf(wanted), 0);
  wanted.ContentValue.G = 254;
  EXPECT_EQ(Presets->IndexOf(wanted), -1);
  // The list has one entry, so index 1 is out of range and throws, unlike DeletePreset, which
  // returns false.
  EXPECT_THROW(Presets->GetPreset(1), EVelmiraError);
}

TEST_F(DocumentSizePresets, ResolvesTheClipboardAndTheDesktop) {
  TSizePreset clipboard = BuiltInDefaultPreset();
  clipboard.Caption = QStringLiteral("Clipboard");
  clipboard.DynamicValue = TPresetDynamicValue::Clipboard;
  TSizePreset desktop = clipboard;
  desktop.Caption = QStringLiteral("Desktop");
  desktop.DynamicValue = TPresetDynamicValue::Desktop;
  Presets->AddPreset(clipboard);
  Presets->AddPreset(desktop);

  // An empty clipboard keeps the stored 300 x 300 at 72 dpi, but the mode still becomes RGB8 where
  // the stored preset has RGB16.
  TSizePreset empty = Presets->GetPreset(1);
  EXPECT_EQ(empty.Width, 300);
  EXPECT_EQ(empty.Height, 300);
  EXPECT_EQ(empty.Dpi, 72);
  EXPECT_EQ(empty.Mode, TPresetMode::RGB8);
  EXPECT_EQ(empty.Caption, QStringLiteral("Clipboard"));
  EXPECT_EQ(empty.DynamicValue, TPresetDynamicValue::Clipboard);

  auto data = std::make_shared<TClipboardBitmapData>();
  data->Pixel->SetSize(640, 480, TZTKColorFormat::RGBA16);
  Clipboard->SetData(data);
  // The same index now gives other values, as GetPreset resolves the dynamic presets at each call.
  // The 16-bit bitmap format gives mode RGB16.
  const TSizePreset image = Presets->GetPreset(1);
  EXPECT_EQ(image.Width, 640);
  EXPECT_EQ(image.Height, 480);
  EXPECT_EQ(image.Mode, TPresetMode::RGB16);

  const TSizePreset screen = Presets->GetPreset(2);
  EXPECT_EQ(screen.Width, 2560);
  EXPECT_EQ(screen.Height, 1440);
  EXPECT_EQ(screen.Dpi, 144);
  EXPECT_EQ(screen.Mode, TPresetMode::RGB8);
  // Resolve changes the preset it is given, here a local one, and needs no entry in the list.
  Presets->Resolve(desktop);
  EXPECT_EQ(desktop.Dpi, 144);
  // Matching sees the size the clipboard holds now.
  TSizePreset held = image;
  EXPECT_EQ(Presets->IndexOf(held), 1);
}

} // namespace
