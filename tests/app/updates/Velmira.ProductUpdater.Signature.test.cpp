/*
 * Checks the signature verification that guards the update index, and the decoding of its public
 * key. Fresh signers produce real keys and signatures; each refusal then changes one input of a
 * combination that is otherwise accepted, so the changed input alone explains the result.
 */
#include "app/updates/Velmira.ProductUpdater.Signature.h"

#include "tests/support/Velmira.UpdateIndexSigner.h"

#include <gtest/gtest.h>

namespace UpdateSignatureTests {

const QByteArray Payload = R"({"format":1,"issued":"2026-12-01T08:00:00Z","products":{}})";

TEST(UpdateSignature, AcceptsTheKeysSignatureOfTheExactBytes) {
  const UpdateSigning::TSigner signer;
  EXPECT_TRUE(VerifyUpdateSignature(Payload, signer.Sign(Payload), signer.PublicKey()));
}

TEST(UpdateSignature, RefusesAnyChangeOfBytesSignatureOrKey) {
  const UpdateSigning::TSigner signer;
  const UpdateSigning::TSigner other;
  const QByteArray signature = signer.Sign(Payload);
  QByteArray flipped = Payload;
  flipped[10] = char(flipped[10] ^ 1);
  QByteArray badSignature = signature;
  badSignature[5] = char(badSignature[5] ^ 0x80);
  EXPECT_FALSE(VerifyUpdateSignature(flipped, signature, signer.PublicKey()));
  // JSON would ignore the added space, but the signature covers the bytes and not their meaning.
  EXPECT_FALSE(VerifyUpdateSignature(Payload + ' ', signature, signer.PublicKey()));
  EXPECT_FALSE(VerifyUpdateSignature(Payload, badSignature, signer.PublicKey()));
  EXPECT_FALSE(VerifyUpdateSignature(Payload, signature, other.PublicKey()));
  // Signature and key must have their exact lengths: one byte missing, one zero byte added,
  // nothing at all, and a key of 31 bytes are each refused without relying on padding or
  // truncation.
  EXPECT_FALSE(VerifyUpdateSignature(Payload, signature.left(63), signer.PublicKey()));
  EXPECT_FALSE(VerifyUpdateSignature(Payload, signature + '\0', signer.PublicKey()));
  EXPECT_FALSE(VerifyUpdateSignature(Payload, {}, signer.PublicKey()));
  EXPECT_FALSE(VerifyUpdateSignature(Payload, signature, signer.PublicKey().left(31)));
  EXPECT_FALSE(VerifyUpdateSignature(Payload, signature, {}));
}

TEST(UpdateSignature, EmptyPayloadVerifiesOnlyWithItsOwnSignature) {
  const UpdateSigning::TSigner signer;
  // An empty payload is ordinary input and not an error, yet it gets no exception from the check.
  EXPECT_TRUE(VerifyUpdateSignature({}, signer.Sign({}), signer.PublicKey()));
  EXPECT_FALSE(VerifyUpdateSignature({}, signer.Sign(Payload), signer.PublicKey()));
}

TEST(UpdateSignature, PublicKeyComesFromBase64OfThirtyTwoBytes) {
  const UpdateSigning::TSigner signer;
  EXPECT_EQ(UpdatePublicKeyFromBase64(signer.PublicKeyBase64()), signer.PublicKey());
  // Surrounding white space is tolerated, as a key copied from a text file may bring it along.
  EXPECT_EQ(UpdatePublicKeyFromBase64(QStringLiteral("  ") + signer.PublicKeyBase64() + QStringLiteral("\n")),
            signer.PublicKey());
  EXPECT_FALSE(UpdatePublicKeyFromBase64(QString()));
  EXPECT_FALSE(UpdatePublicKeyFromBase64(QStringLiteral("not base64!")));
  // Both texts are correct Base64, so it is the decoded length, 31 or 33 instead of 32, that rules
  // them out.
  EXPECT_FALSE(UpdatePublicKeyFromBase64(QString::fromLatin1(QByteArray(31, 'k').toBase64())));
  EXPECT_FALSE(UpdatePublicKeyFromBase64(QString::fromLatin1(QByteArray(33, 'k').toBase64())));
}

} // namespace UpdateSignatureTests
