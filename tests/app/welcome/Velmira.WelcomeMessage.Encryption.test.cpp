/*
 * Checks the cipher for message files: deciphering undoes enciphering, a known text gives known
 * bytes, and wrong keys or damaged bytes give other text. The functions work on UTF-16 units, two
 * bytes each, and report nothing when a key is wrong, so a caller has to judge the resulting text
 * itself.
 */
#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"

#include <gtest/gtest.h>

#include <random>

namespace WelcomeEncryptionTests {

const QString EncryptionTestKey = QStringLiteral("{5C9D2E41-7A3B-4F60-9E18-2B7C4D6A8F03}");

TEST(WelcomeMessageEncryption, DecipherUndoesEncipherForRandomTexts) {
  // The fixed seed repeats the same texts on each run, so a failing round can be found again.
  std::mt19937 random(160);
  for (int round = 0; round < 200; ++round) {
    // The length may be 0, and the units include zeros and lone surrogates, so the cipher must not
    // assume valid Unicode.
    QString text(std::uniform_int_distribution<int>(0, 700)(random), Qt::Uninitialized);
    for (QChar& c : text)
      c = QChar(char16_t(std::uniform_int_distribution<int>(0, 0xFFFF)(random)));
    const QByteArray sealed = EncipherWelcomeMessages(text, EncryptionTestKey);
    ASSERT_EQ(sealed.size(), text.size() * 2);
    ASSERT_EQ(DecipherWelcomeMessages(sealed, EncryptionTestKey), text) << round;
  }
}

constexpr const char* WelcomeEncryptionVector = "7f5c2b9dfc0ca0dbc893918cb6bd3edd296b4cc637a9e501";

// The bytes the shipped files start with; velmira-msgtool's test checks the tool against them.
TEST(WelcomeMessageEncryption, KnownVector) {
  const QByteArray sealed = EncipherWelcomeMessages(R"({"items":[]})", EncryptionTestKey);
  EXPECT_EQ(sealed.toHex().toStdString(), WelcomeEncryptionVector);
}

TEST(WelcomeMessageEncryption, AnotherKeyGivesOtherTextAndOneFlippedByteSpoilsTheRest) {
  const QString text = R"({"items":[{"identifier":"x"}]})";
  const QByteArray sealed = EncipherWelcomeMessages(text, EncryptionTestKey);
  EXPECT_NE(DecipherWelcomeMessages(sealed, "{00000000-0000-0000-0000-000000000000}"), text);
  EXPECT_NE(EncipherWelcomeMessages(text, "k"), sealed);
  QByteArray flipped = sealed;
  // Byte 4 is in the third character. The two before it survive, while the damage carries on into
  // the text after it.
  flipped[4] = char(flipped[4] ^ 1);
  const QString damaged = DecipherWelcomeMessages(flipped, EncryptionTestKey);
  EXPECT_EQ(damaged.left(2), text.left(2));
  EXPECT_NE(damaged.mid(3), text.mid(3));
  // A single byte left over at the end is ignored.
  EXPECT_EQ(DecipherWelcomeMessages(sealed + 'x', EncryptionTestKey), text);
  EXPECT_EQ(DecipherWelcomeMessages({}, ""), "");
}

}  // namespace WelcomeEncryptionTests
