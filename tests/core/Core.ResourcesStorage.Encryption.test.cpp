/*
 * Checks the two ciphers of the resource container, an RC4 and an XOR cipher, which both derive
 * their keys from the same settings. Encrypt and Decrypt change the byte array in place. Fixed
 * expected values pin the key derivation, because a change there would make containers already
 * written unreadable.
 */
#include "core/Core.ResourcesStorage.Encryption.h"

#include "core/base/Core.Exception.h"

#include <gtest/gtest.h>

namespace {
const TResourcesStorageCipherSettings Defaults;

// Changes only the key and keeps the other defaults.
TResourcesStorageCipherSettings WithKey(const QString& key) {
  TResourcesStorageCipherSettings settings;
  settings.Key = key;
  return settings;
}
}  // namespace

TEST(TResourcesStorageRC4Encryption, KnownCipherTextOfTheDefaultSettings) {
  const TResourcesStorageRC4Encryption cipher(Defaults);
  QByteArray bytes("Hello, resources");
  cipher.Encrypt(bytes);
  EXPECT_EQ(bytes.toHex().toStdString(), "ee451b7179eda4847b0753b2b5868b6d");
  cipher.Decrypt(bytes);
  EXPECT_EQ(bytes, QByteArray("Hello, resources"));
}

// Each call must start the key stream anew. If the second call went on where the first stopped,
// equal input would give different output.
TEST(TResourcesStorageRC4Encryption, CallsDoNotContinueEachOther) {
  const TResourcesStorageRC4Encryption cipher(Defaults);
  QByteArray first(64, 'x'), second(64, 'x');
  cipher.Encrypt(first);
  cipher.Encrypt(second);
  EXPECT_EQ(first, second);
  EXPECT_NE(first, QByteArray(64, 'x'));
}

TEST(TResourcesStorageRC4Encryption, EverySettingChangesTheCipherText) {
  // RC4 combines its key stream with the data by XOR, so encrypting zeros shows the key stream
  // itself.
  QByteArray reference(32, '\0');
  TResourcesStorageRC4Encryption(Defaults).Encrypt(reference);
  TResourcesStorageCipherSettings otherMultiplier = Defaults, otherModulus = Defaults;
  otherMultiplier.Multiplier += 2;
  otherModulus.Modulus = 65519;
  for (const TResourcesStorageCipherSettings& settings : {WithKey(QStringLiteral("{other}")), otherMultiplier, otherModulus}) {
    QByteArray bytes(32, '\0');
    TResourcesStorageRC4Encryption(settings).Encrypt(bytes);
    EXPECT_NE(bytes, reference);
  }
}

TEST(TResourcesStorageXorEncryption, KeyByteAndItsReplacements) {
  EXPECT_EQ(TResourcesStorageXorEncryption(Defaults).Key(), 0x73);
  // A key byte of 0 would leave the data unchanged under XOR, so keys like this one get a
  // replacement from the settings. The next line does the same for the second replacement.
  EXPECT_EQ(TResourcesStorageXorEncryption(WithKey(QString(QChar(0)))).Key(), Defaults.ZeroKeyReplacement);
  EXPECT_EQ(TResourcesStorageXorEncryption(WithKey(QStringLiteral("$8]_"))).Key(), Defaults.FullKeyReplacement);
  const TResourcesStorageXorEncryption cipher(Defaults);
  QByteArray bytes("\x00\x73\xFF", 3);
  cipher.Encrypt(bytes);
  // With the key byte 0x73, 00 becomes 73, 73 becomes 00 and FF becomes 8C.
  EXPECT_EQ(bytes, QByteArray("\x73\x00\x8C", 3));
  cipher.Decrypt(bytes);
  EXPECT_EQ(bytes, QByteArray("\x00\x73\xFF", 3));
}

TEST(TResourcesStorageCipherSettings, UnusableSettingsAreRefused) {
  TResourcesStorageCipherSettings zeroModulus, zeroReplacement;
  zeroModulus.Modulus = 0;
  zeroReplacement.FullKeyReplacement = 0;
  // Each of these differs from the defaults in one setting, so each refusal is tested by itself.
  for (const TResourcesStorageCipherSettings& settings : {WithKey(QString()), zeroModulus, zeroReplacement}) {
    // The braces matter: with parentheses the statement would declare a variable named settings
    // instead of building a cipher from it.
    EXPECT_THROW(TResourcesStorageRC4Encryption{settings}, EVelmiraError);
    EXPECT_THROW(TResourcesStorageXorEncryption{settings}, EVelmiraError);
  }
}
