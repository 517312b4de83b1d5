#include "core/Core.ResourcesStorage.Encryption.h"

#include "core/base/Core.Exception.h"


#include <bit>
#include <utility>
#include <vector>

namespace {
// The key text's UTF-16LE bytes.
std::vector<uint8_t> KeyBytes(const QString& key) {
  std::vector<uint8_t> bytes;
  bytes.reserve(std::size_t(key.size()) * 2);
  for (const QChar unit : key) {
    bytes.push_back(uint8_t(unit.unicode() & 0xFF));
    bytes.push_back(uint8_t(unit.unicode() >> 8));
  }
  return bytes;
}

// The 32-bit text hash: h := (h rotated left by 5) xor unit, over the UTF-16 code units.
uint32_t TextHash(const QString& text) {
  uint32_t h = 0;
  for (const QChar unit : text)
    h = std::rotl(h, 5) ^ unit.unicode();
  return h;
}
}  // namespace

void TResourcesStorageCipherSettings::Validate() const {
  if (Key.isEmpty())
    throw EVelmiraError("The resource container key is empty");
  if (Modulus == 0)
    throw EVelmiraError("The resource container key modulus is 0");
  if (ZeroKeyReplacement == 0 || FullKeyReplacement == 0)
    throw EVelmiraError("The resource container replacement key bytes must not be 0");
}

TResourcesStorageEncryption::~TResourcesStorageEncryption() = default;

void TResourcesStorageEncryption::Encrypt(QByteArray& bytes) const {
  Encrypt(reinterpret_cast<uint8_t*>(bytes.data()), std::size_t(bytes.size()));
}

void TResourcesStorageEncryption::Decrypt(QByteArray& bytes) const {
  Decrypt(reinterpret_cast<uint8_t*>(bytes.data()), std::size_t(bytes.size()));
}

// ============================================================================
// TResourcesStorageRC4Encryption
// ============================================================================

TResourcesStorageRC4Encryption::TResourcesStorageRC4Encryption(const TResourcesStorageCipherSettings& settings) {
  settings.Validate();
  const std::vector<uint8_t> key = KeyBytes(settings.Key);
  // K[i] = key byte xor the running checksum's low byte; c := ((c + m * K[i]) mod p) + 1.
  std::array<uint8_t, 256> k{};
  uint32_t c = 0;
  for (std::size_t i = 0; i < k.size(); ++i) {
    k[i] = uint8_t(key[i % key.size()] ^ (c & 0xFF));
    c = uint32_t((uint64_t(c) + uint64_t(settings.Multiplier) * k[i]) % settings.Modulus) + 1;
  }
  std::array<uint8_t, 256>& s = FRCxRegister.S;
  for (std::size_t i = 0; i < s.size(); ++i)
    s[i] = uint8_t(i);
  uint8_t j = uint8_t(c & 0xFF);
  for (std::size_t i = 0; i < s.size(); ++i) {
    j = uint8_t(j + s[i] + k[i]);
    std::swap(s[i], s[j]);
  }
  FRCxRegister.Feedback = uint8_t((c >> 8) & 0xFF);
  k.fill(0);
}

void TResourcesStorageRC4Encryption::Run(uint8_t* buffer, std::size_t count, bool encrypt) const {
  TRCxContext r = FRCxRegister;
  for (std::size_t n = 0; n < count; ++n) {
    r.I = uint8_t(r.I + 1);
    const uint8_t t = r.S[r.I];
    r.J = uint8_t(r.J + t);
    r.S[r.I] = uint8_t(r.Feedback ^ r.S[r.J]);
    r.S[r.J] = uint8_t(t - r.Feedback);
    const uint8_t input = buffer[n];
    buffer[n] = uint8_t(input ^ r.S[uint8_t(t + r.S[r.I])]);
    r.Feedback ^= encrypt ? input : buffer[n];
  }
}

void TResourcesStorageRC4Encryption::Encrypt(uint8_t* buffer, std::size_t count) const { Run(buffer, count, true); }

void TResourcesStorageRC4Encryption::Decrypt(uint8_t* buffer, std::size_t count) const { Run(buffer, count, false); }

// ============================================================================
// TResourcesStorageXorEncryption
// ============================================================================

TResourcesStorageXorEncryption::TResourcesStorageXorEncryption(const TResourcesStorageCipherSettings& settings) {
  settings.Validate();
  const uint32_t h = TextHash(settings.Key);
  FKey = uint8_t(((h & 255) + (h >> 8) + (h >> 16) + (h >> 24)) / 4);
  if (FKey == 0)
    FKey = settings.ZeroKeyReplacement;
  else if (FKey == 255)
    FKey = settings.FullKeyReplacement;
}

void TResourcesStorageXorEncryption::Encrypt(uint8_t* buffer, std::size_t count) const {
  for (std::size_t n = 0; n < count; ++n)
    buffer[n] ^= FKey;
}

void TResourcesStorageXorEncryption::Decrypt(uint8_t* buffer, std::size_t count) const { Encrypt(buffer, count); }

uint8_t TResourcesStorageXorEncryption::Key() const { return FKey; }
