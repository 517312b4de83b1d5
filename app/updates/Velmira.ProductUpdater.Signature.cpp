/*
 * Turns the configured Base64 text into a raw Ed25519 key and checks a signature with it through
 * OpenSSL. Bad input of either kind comes back as nullopt or false, so callers need only one path
 * for failure.
 */
#include "app/updates/Velmira.ProductUpdater.Signature.h"

#include <openssl/evp.h>

#include <memory>

std::optional<QByteArray> UpdatePublicKeyFromBase64(const QString& text) {
  // Without the abort option Qt skips characters outside the alphabet, and a mistyped text could
  // still decode to 32 bytes.
  const QByteArray::FromBase64Result decoded =
      QByteArray::fromBase64Encoding(text.trimmed().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  if (!decoded || decoded.decoded.size() != UpdatePublicKeyBytes)
    return std::nullopt;
  return decoded.decoded;
}

bool VerifyUpdateSignature(const QByteArray& bytes, const QByteArray& signature, const QByteArray& publicKey) {
  if (signature.size() != UpdateSignatureBytes || publicKey.size() != UpdatePublicKeyBytes)
    return false;
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char*>(publicKey.data()),
                                  size_t(publicKey.size())),
      &EVP_PKEY_free);
  if (!key)
    return false;
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  // Ed25519 does its own hashing, so the digest stays null and the message goes over in one call.
  if (!context || EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1)
    return false;
  // OpenSSL may answer with a negative number on an error, which would count as true without the
  // comparison to 1.
  return EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.data()),
                          size_t(signature.size()), reinterpret_cast<const unsigned char*>(bytes.data()),
                          size_t(bytes.size())) == 1;
}
