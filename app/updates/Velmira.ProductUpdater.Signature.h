#pragma once
// The update index's signature: Ed25519 over the index's exact bytes, as the 64 raw bytes of
// "index.dat.sig". The public key is a preference (Base64 of the 32 raw key bytes), so that a
// build or an administrator can point the program at another update service without a new
// program; its default is the key the build was configured with.

#include <QByteArray>
#include <QString>

#include <optional>

constexpr int UpdatePublicKeyBytes = 32;
constexpr int UpdateSignatureBytes = 64;

// The 32 key bytes the Base64 text holds; none for an empty text, text that is not Base64 or
// a key of another length.
std::optional<QByteArray> UpdatePublicKeyFromBase64(const QString& text);

// True when the signature is the key's Ed25519 signature of the bytes; False for any other
// signature, a signature or key of the wrong length, or a key OpenSSL does not accept.
bool VerifyUpdateSignature(const QByteArray& bytes, const QByteArray& signature, const QByteArray& publicKey);
