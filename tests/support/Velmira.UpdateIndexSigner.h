/*
 * Generates a fresh Ed25519 key pair in memory through OpenSSL and signs byte arrays with it, so
 * that a test can hand out the public half and then sign whatever data it builds. A signature
 * verifies only under the public key of the same signer object, since each one makes its own pair.
 */
#pragma once
// An Ed25519 key pair of the tests' own, which signs update indexes as the update service does.

#include <QByteArray>
#include <QString>

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace UpdateSigning {

class TSigner {
public:
  TSigner() : FKey(nullptr, &EVP_PKEY_free) {
    EVP_PKEY* key = nullptr;
    const std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> context(
        EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), &EVP_PKEY_CTX_free);
    // Key generation fills the local pointer, which FKey takes over only after all three steps
    // have succeeded.
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1)
      throw std::runtime_error("no Ed25519 key");
    FKey.reset(key);
  }

  QByteArray PublicKey() const {
    // A raw Ed25519 public key is exactly 32 bytes, which Base64 turns into 44 characters.
    QByteArray raw(32, '\0');
    size_t size = size_t(raw.size());
    EVP_PKEY_get_raw_public_key(FKey.get(), reinterpret_cast<unsigned char*>(raw.data()), &size);
    return raw;
  }
  QString PublicKeyBase64() const { return QString::fromLatin1(PublicKey().toBase64()); }

  QByteArray Sign(const QByteArray& bytes) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    // Ed25519 does its own hashing, so the digest stays null and the whole message goes through
    // the one-shot call.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, FKey.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size,
                       reinterpret_cast<const unsigned char*>(bytes.data()), size_t(bytes.size())) != 1)
      throw std::runtime_error("signing failed");
    return signature;
  }

private:
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> FKey;
};

} // namespace UpdateSigning
