/*
 * Checks how welcome messages are written to JSON and read back, and what happens to defaults, odd
 * values and broken input on the way. The writer leaves out -1 and empty parts, and the reader has
 * to put the same defaults back, so the two sides must change together. Broken or non-object text
 * throws, while a wrong value inside a sound object costs only that value or makes its message
 * invalid. The last tests cover changes by index, images read from files and the keys under which
 * session values are stored.
 */
#include "app/welcome/Velmira.WelcomeMessage.Collection.h"
#include "app/welcome/Velmira.WelcomeMessage.Content.h"
#include "app/welcome/Velmira.WelcomeMessage.Helper.h"
#include "core/Core.TypesRegistry.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace WelcomeContentTests {

// Text that is not a JSON object gives an empty object here, not an error.
QJsonObject Parsed(const QString& text) { return QJsonDocument::fromJson(text.toUtf8()).object(); }

// A message with at least one element of each kind, and values chosen to strain the format: a
// colour above the int range, a zero byte in the image, a German text beside an empty one. The
// index tests also rely on its two filters and single card.
TVMWelcomeMessage FullMessage() {
  TVMWelcomeMessage msg;
  msg.Identifier() = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
  msg.Options().FShowMode = TVMWelcomeMessageShowOptionsMode::HideableAfter3Times;
  msg.Options().FInverval = TVMWelcomeMessageShowOptionsInterval::Weekly;
  msg.Options().FBeginDate = QDateTime(QDate(2026, 3, 1), QTime(12, 30), Qt::UTC);
  msg.AddFilter({TVMWelcomeMessageFilterKind::Origin, "", "Startup"});
  msg.AddFilter({TVMWelcomeMessageFilterKind::MinVersion, "", "12"});
  msg.Caption() = {"Welcome", "Willkommen", -1};
  msg.Title() = {"Title", "", 14};
  msg.Background() = {400, 300, 0xFF112233u, true};
  msg.AddCard({{"Card", "", -1}, {"https://example.org", "", -1}, 5, 10, 20, 128, 128});
  msg.AddButton({{"Go", "", -1}, {"MenuCommand:TPreferencesCommand", "", -1}, 1, 2, 100, 21});
  TVMWelcomeMessageImage image;
  // The length is given because the first byte is zero; read as a C string the data would be
  // empty.
  image.FData = QByteArray("\x00\x7F\xFF", 3);
  image.FTop = 3;
  msg.AddImage(image);
  TVMWelcomeMessageLabel label;
  label.FCaption.FEnglish = "<a>link</a>";
  msg.AddLabel(label);
  msg.AddShape({0xFFFFFFFFu, 0x80FF0000u, 0, 0, 50, 60});
  return msg;
}

TEST(WelcomeMessageContent, WriterLeavesOutDefaultsOfMinusOneEmptyTextsAndEmptiedObjects) {
  TVMWelcomeMessage msg;
  msg.Identifier() = "{A}";
  msg.AddCard(TVMWelcomeMessageCard{});
  const QJsonObject json = Parsed(msg.ToString());
  // Background is all -1 and 0/false: width and height go, fill 0 and header false stay.
  EXPECT_EQ(json.value("background").toObject(), (QJsonObject{{"fill", 0}, {"header", false}}));
  EXPECT_FALSE(json.contains("caption"));  // {size: -1} emptied by the first pass
  EXPECT_FALSE(json.contains("filters"));
  EXPECT_FALSE(json.contains("images"));
  const QJsonObject card = json.value("cards").toArray().at(0).toObject();
  EXPECT_FALSE(card.contains("glyphIndex"));
  EXPECT_FALSE(card.contains("caption"));
  // Written although 128 is the default, since the writer drops -1 and not defaults as such.
  EXPECT_EQ(card.value("width").toInt(), 128);
  EXPECT_EQ(json.value("showOptions").toObject(),
            (QJsonObject{{"showMode", "Default"}, {"inverval", "Everytime"}}));
}

TEST(WelcomeMessageContent, CleaningDropsMinusOneAsNumberOrTextAndDescendsIntoArrays) {
  // In the first pass "a", "b", "e" and "g" go, as does the "d" in "c2", which leaves the "d" in
  // "c" and "c2" itself empty. The second pass removes these two and so empties "c", which stays
  // because no third pass follows.
  QJsonObject json{{"a", -1},
                   {"b", "-1"},
                   {"c", QJsonObject{{"d", QJsonObject{{"e", -1}}}}},
                   {"c2", QJsonObject{{"d", -1}}},
                   {"f", QJsonArray{QJsonObject{{"g", -1}, {"h", 2}}}},
                   {"i", "x"}};
  const QJsonObject cleaned = Parsed(WelcomeMessageJsonText(json, false));
  // Two passes: an object emptied by the first goes, one emptied only by the second stays.
  EXPECT_EQ(cleaned,
            (QJsonObject{{"c", QJsonObject{}}, {"f", QJsonArray{QJsonObject{{"h", 2}}}}, {"i", "x"}}));
  // The second argument asks for indented text, recognised here by the line break and four spaces.
  EXPECT_TRUE(WelcomeMessageJsonText(json, true).contains("\n    \"f\""));
}

TEST(WelcomeMessageContent, RoundTripKeepsEveryFieldAndTheFormsOfColoursDatesAndBytes) {
  const TVMWelcomeMessage msg = FullMessage();
  const QString text = msg.ToString();
  const QJsonObject json = Parsed(text);
  EXPECT_EQ(json.value("showOptions").toObject().value("inverval").toString(), "Weekly");
  EXPECT_EQ(json.value("showOptions").toObject().value("beginDate").toString(), "2026-03-01T12:30:00.000Z");
  // Read as a double because 0xFF112233 is 4279312947, above the largest int; toInt would give 0.
  EXPECT_EQ(json.value("background").toObject().value("fill").toDouble(), double(0xFF112233u));
  EXPECT_EQ(json.value("images").toArray().at(0).toObject().value("data").toArray(), (QJsonArray{0, 127, 255}));

  const auto back = TVMWelcomeMessage::FromString(text);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->Valid());
  // Writing the message again compares the fields that have no check of their own below: one that
  // the reader lost would be missing from the second text.
  EXPECT_EQ(back->ToString(), text);
  EXPECT_EQ(back->Identifier(), msg.Identifier());
  EXPECT_EQ(back->Options().FBeginDate, msg.Options().FBeginDate);
  // The end date was never set and must come back as invalid, not as some real date.
  EXPECT_FALSE(back->Options().FEndDate.isValid());
  EXPECT_EQ(back->Caption().FGerman, "Willkommen");
  // The size of -1 was not in the text at all; the reader supplied it.
  EXPECT_EQ(back->Caption().FSize, -1);
  EXPECT_EQ(back->Title().FSize, 14);
  EXPECT_EQ(back->Background().FFill, 0xFF112233u);
  EXPECT_EQ(back->Cards().at(0).FGlyphIndex, 5);
  EXPECT_EQ(back->Images().at(0).FData, QByteArray("\x00\x7F\xFF", 3));
  EXPECT_EQ(back->Shapes().at(0).FBorder, 0xFFFFFFFFu);
  EXPECT_EQ(back->Filters().at(1).ValueInt(), 12);
}

TEST(WelcomeMessageContent, ReadingRestoresTheDefaults) {
  // Empty objects for the elements, and no showOptions or background at all, so the values checked
  // below come from the reader's defaults.
  const auto msg = TVMWelcomeMessage::FromString(
      R"({"identifier":"x","text":{"english":"t"},"cards":[{}],"buttons":[{}],"labels":[{}],"shapes":[{}],)"
      R"("images":[{"data":[1,2],"dataBase64":"AAAA"}]})");
  ASSERT_TRUE(msg);
  EXPECT_EQ(msg->Options().FShowMode, TVMWelcomeMessageShowOptionsMode::Default);
  EXPECT_EQ(msg->Options().FInverval, TVMWelcomeMessageShowOptionsInterval::Everytime);
  EXPECT_FALSE(msg->Options().FBeginDate.isValid());
  EXPECT_EQ(msg->Text().FSize, -1);
  EXPECT_EQ(msg->Background().FWidth, -1);
  const TVMWelcomeMessageCard& card = msg->Cards().at(0);
  EXPECT_EQ((std::array{card.FWidth, card.FHeight, card.FGlyphIndex}), (std::array{128, 128, -1}));
  EXPECT_EQ((std::array{msg->Buttons().at(0).FWidth, msg->Buttons().at(0).FHeight}), (std::array{100, 21}));
  EXPECT_EQ((std::array{msg->Labels().at(0).FWidth, msg->Labels().at(0).FHeight}), (std::array{100, 21}));
  const TVMWelcomeMessageShape& shape = msg->Shapes().at(0);
  EXPECT_EQ((std::array{shape.FWidth, shape.FHeight}), (std::array{100, 100}));
  EXPECT_EQ((std::array{shape.FFill, shape.FBorder}), (std::array{0x00FFFFFFu, 0x00FFFFFFu}));
  // Both forms are kept; the window decodes the Base64 one when it is there.
  EXPECT_EQ(msg->Images().at(0).FDataBase64, "AAAA");
  // Two bytes of data plus the four characters of the Base64 text; the size counts the text as
  // stored, not the bytes it decodes to.
  EXPECT_EQ(msg->Images().at(0).DataSize(), 6);
}

TEST(WelcomeMessageContent, EmptyNullAndNonObjectInput) {
  EXPECT_EQ(TVMWelcomeMessageCollection::FromString(""), nullptr);
  EXPECT_EQ(TVMWelcomeMessageCollection::FromString("null"), nullptr);
  EXPECT_EQ(TVMWelcomeMessage::FromString(" null "), nullptr);
  // Three of these are sound JSON but not objects, the other two are broken. Both kinds throw,
  // while empty text and null give a null pointer, so callers need to handle both outcomes.
  for (const char* text : {"[1,2]", "{\"items\":", "12", "\"text\"", "{\"a\" 1}"})
    EXPECT_THROW(TVMWelcomeMessageCollection::FromString(text), EWelcomeMessageConvertError) << text;
}

TEST(WelcomeMessageContent, UnknownEnumerationNamesMakeTheMessageInvalid) {
  // An unknown name in showMode or in a filter's kind spoils only its own message. The third
  // message shows that names are matched without regard to case.
  const auto collection = TVMWelcomeMessageCollection::FromString(
      R"({"items":[{"showOptions":{"showMode":"Sometimes"}},{"filters":[{"kind":"Moon"}]},)"
      R"({"showOptions":{"showMode":"showonlyonce","inverval":"Daily"},"filters":[{"kind":"Origin","value":"Startup"}]},)"
      R"(5,"x"]})");
  ASSERT_TRUE(collection);
  // The 5 and the "x" are not objects and are skipped; the invalid messages stay in the list.
  ASSERT_EQ(collection->Items().size(), 3u);
  EXPECT_FALSE(collection->Items()[0].Valid());
  EXPECT_FALSE(collection->Items()[1].Valid());
  EXPECT_TRUE(collection->Items()[2].Valid());
  EXPECT_EQ(collection->Items()[2].Options().FShowMode, TVMWelcomeMessageShowOptionsMode::ShowOnlyOnce);
}

TEST(WelcomeMessageContent, OutOfRangeNumbersKeepTheirDefaults) {
  // 1e300 and -2147483649 do not fit an int, 2.5 is not whole, and the colours lie just below 0
  // and just above 0xFFFFFFFF. The "7" is accepted, because a number may come as text.
  const auto msg = TVMWelcomeMessage::FromString(
      R"({"cards":[{"width":1e300,"height":2.5,"top":"7","left":-2147483649}],"shapes":[{"fill":-1,"border":4294967296}],)"
      R"("images":[{"data":[1,256]},{"data":[1,"a"]}]})");
  ASSERT_TRUE(msg);
  const TVMWelcomeMessageCard& card = msg->Cards().at(0);
  EXPECT_EQ((std::array{card.FWidth, card.FHeight, card.FTop, card.FLeft}), (std::array{128, 128, 7, 0}));
  EXPECT_EQ(msg->Shapes().at(0).FFill, 0x00FFFFFFu);
  EXPECT_EQ(msg->Shapes().at(0).FBorder, 0x00FFFFFFu);
  // One element that is not a byte, be it 256 or a text, discards the whole array, including the
  // valid 1 before it.
  EXPECT_TRUE(msg->Images().at(0).FData.isEmpty());
  EXPECT_TRUE(msg->Images().at(1).FData.isEmpty());
}

TEST(WelcomeMessageContent, ElementsAreAddedDeletedAndClearedByIndex) {
  TVMWelcomeMessage msg = FullMessage();
  msg.DeleteFilter(0);
  // Later elements move up: the filter that was at index 1 is now at 0.
  EXPECT_EQ(msg.Filters().at(0).FKind, TVMWelcomeMessageFilterKind::MinVersion);
  // The message has one card, so index 1, equal to the count, is already outside.
  EXPECT_THROW(msg.DeleteCard(1), EArgumentOutOfRange);
  EXPECT_THROW(msg.DeleteShape(-1), EArgumentOutOfRange);
  msg.ClearImages();
  EXPECT_TRUE(msg.Images().empty());
  EXPECT_TRUE(TVMWelcomeMessage().Identifier().startsWith('{'));
  // Each new message draws its own identifier. Tests that look up session values must therefore
  // set a fixed one.
  EXPECT_NE(TVMWelcomeMessage().Identifier(), TVMWelcomeMessage().Identifier());
}

TEST(WelcomeMessageContent, ImageFromFileHoldsBothForms) {
  QTemporaryDir dir;
  QFile file(dir.filePath("p.bin"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abc");
  // Closed before the image is built, since the written bytes may still sit in QFile's buffer.
  file.close();
  const TVMWelcomeMessageImage image(file.fileName(), 4, 5);
  EXPECT_EQ(image.FData, "abc");
  EXPECT_EQ(image.FDataBase64, "YWJj");
  // Three bytes of data plus four Base64 characters.
  EXPECT_EQ(image.DataSize(), 7);
  // A file that cannot be read gives an empty image and no exception.
  EXPECT_EQ(TVMWelcomeMessageImage(dir.filePath("missing"), 0, 0).DataSize(), 0);
}

TEST(WelcomeMessageHelper, StreamTextAndSessionKeys) {
  // The bytes are taken as UTF-16 with the low byte first: "A\0" and "B\0" make two characters,
  // and the single byte left over is dropped.
  EXPECT_EQ(ReadStreamText(QByteArray("A\0B\0C", 5)), "AB");
  EXPECT_EQ(ReadStreamText({}), "");
  TVMWelcomeMessage msg;
  msg.Identifier() = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
  EXPECT_EQ(SessionKey(msg, "Shown"), "0F1E2D3C4B5A69788796A5B4C3D2E1F0.Shown");
  msg.Identifier() = "a.b/c\\d=e" + QString(100, 'z');
  // Only letters and digits are kept and the id ends at 64 characters: 5 from "abcde" and 59 of
  // the 100 z. The suffix is added after the cut, so different values of one message never share a
  // key.
  EXPECT_EQ(SessionKey(msg, "Count"), "abcde" + QString(59, 'z') + ".Count");
  EXPECT_EQ(SessionKeyId("{--}"), "");
}

}  // namespace WelcomeContentTests
