#pragma once
// The two ciphers of the resource container: a keyed RC4-family stream cipher for the
// directory blocks and a one-byte XOR for the contents.
//
// This is obfuscation, not protection: the key ships inside the program (and the packing
// tool), so anyone with either can read a container. It only keeps the packed standard
// content from being browsed or edited by accident.

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>

// The cipher parameters. The program and the packing tool must agree on them; the
// defaults are the program's own choice, and a build or a tool run may set others.
struct TResourcesStorageCipherSettings {
  QString Key = QStringLiteral("{5B2E8C41-7A93-4F06-B1D8-3C6E92A0F457}");
  uint32_t Multiplier = 40503;  // checksum multiplier of the directory cipher's key set-up
  uint32_t Modulus = 65521;     // checksum modulus of the same; must not be 0
  uint8_t ZeroKeyReplacement = 0x5A;  // content key used where the derived key byte is 0
  uint8_t FullKeyReplacement = 0xA5;  // content key used where the derived key byte is 255

  // Raises EVelmiraError for settings the ciphers cannot use.
  void Validate() const;
};

class TResourcesStorageEncryption {
public:
  virtual ~TResourcesStorageEncryption();

  // In place. Calls keep no state, so they may run on several threads at once.
  virtual void Encrypt(uint8_t* buffer, std::size_t count) const = 0;
  virtual void Decrypt(uint8_t* buffer, std::size_t count) const = 0;
  void Encrypt(QByteArray& bytes) const;
  void Decrypt(QByteArray& bytes) const;
};

// Every call starts from the register made by the key set-up; the feedback byte mixes
// the plain text into the key stream.
class TResourcesStorageRC4Encryption : public TResourcesStorageEncryption {
public:
  explicit TResourcesStorageRC4Encryption(const TResourcesStorageCipherSettings& settings);

  void Encrypt(uint8_t* buffer, std::size_t count) const override;
  void Decrypt(uint8_t* buffer, std::size_t count) const override;
  using TResourcesStorageEncryption::Decrypt;
  using TResourcesStorageEncryption::Encrypt;

private:
  struct TRCxContext {
    std::array<uint8_t, 256> S{};
    uint8_t I = 0;
    uint8_t J = 0;
    uint8_t Feedback = 0;
  };
  TRCxContext FRCxRegister;

  void Run(uint8_t* buffer, std::size_t count, bool encrypt) const;
};

// XOR with one key byte; positionless, so any part of an entry deciphers on its own.
class TResourcesStorageXorEncryption : public TResourcesStorageEncryption {
public:
  explicit TResourcesStorageXorEncryption(const TResourcesStorageCipherSettings& settings);

  void Encrypt(uint8_t* buffer, std::size_t count) const override;
  void Decrypt(uint8_t* buffer, std::size_t count) const override;
  using TResourcesStorageEncryption::Decrypt;
  using TResourcesStorageEncryption::Encrypt;

  uint8_t Key() const;

private:
  uint8_t FKey = 0;
};
