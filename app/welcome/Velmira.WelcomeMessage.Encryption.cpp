/*
 * Turns text into cipher bytes and back with one keyed generator. Each call builds its own
 * TWelcomeCipher, draws one Next byte per data byte, XORs the two and then folds the plain byte
 * in. Both directions must keep that order, since the generator's later output depends on the
 * plain bytes before it.
 */
#include "app/welcome/Velmira.WelcomeMessage.Encryption.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

class TWelcomeCipher {
public:
  explicit TWelcomeCipher(const QString& key) {
    // The key text's UTF-16 form, of which the first n bytes (n its length in characters) cycle.
    const auto* keyBytes = reinterpret_cast<const uint8_t*>(key.utf16());
    const qsizetype keyLength = key.size();
    std::array<uint8_t, 256> schedule{};
    uint32_t running = 0;
    for (int i = 0; i < 256; ++i) {
      // The length test avoids a modulo by zero. For key bytes 0x41 and 0x00 the schedule starts
      // 0x41, then 0x00 ^ 0x41 = 0x41, and running reaches 0x82.
      const uint8_t byte = keyLength > 0 ? keyBytes[i % keyLength] : 0;
      schedule[i] = uint8_t(byte ^ (running & 0xFF));
      running += schedule[i];
    }
    for (int i = 0; i < 256; ++i)
      FState[i] = uint8_t(i);
    uint8_t j = uint8_t(running);
    for (int i = 0; i < 256; ++i) {
      j = uint8_t(j + FState[i] + schedule[i]);
      std::swap(FState[i], FState[j]);
    }
    // The sum is at most 256 * 255 = 65280, so its high byte fits here; the low byte has already
    // seeded j.
    FFeedback = uint8_t(running >> 8);
    std::memset(schedule.data(), 0, schedule.size());
  }
  ~TWelcomeCipher() {
    // Volatile stores, so that clearing the state is not left out as dead.
    volatile uint8_t* state = FState.data();
    for (std::size_t i = 0; i < FState.size(); ++i)
      state[i] = 0;
    FI = FJ = FFeedback = 0;
  }

  uint8_t Next() {
    FI = uint8_t(FI + 1);
    FJ = uint8_t(FJ + FState[FI]);
    // The feedback alters only the exchange partner; the output below still indexes with plain FJ.
    std::swap(FState[FI], FState[uint8_t(FJ ^ FFeedback)]);
    return FState[uint8_t(FState[FI] + FState[FJ])];
  }
  void Fold(uint8_t plain) { FFeedback ^= plain; }

private:
  std::array<uint8_t, 256> FState{};
  uint8_t FI = 0;
  uint8_t FJ = 0;
  uint8_t FFeedback = 0;
};

}  // namespace

QByteArray EncipherWelcomeMessages(const QString& text, const QString& key) {
  TWelcomeCipher cipher(key);
  QByteArray out(text.size() * 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    const uint8_t plain[2] = {uint8_t(c & 0xFF), uint8_t(c >> 8)};
    for (int b = 0; b < 2; ++b) {
      out[2 * i + b] = char(plain[b] ^ cipher.Next());
      cipher.Fold(plain[b]);
    }
  }
  return out;
}

QString DecipherWelcomeMessages(const QByteArray& bytes, const QString& key) {
  TWelcomeCipher cipher(key);
  QString text(bytes.size() / 2, Qt::Uninitialized);
  char16_t* out = reinterpret_cast<char16_t*>(text.data());
  const auto* in = reinterpret_cast<const uint8_t*>(bytes.constData());
  for (qsizetype i = 0; i < text.size(); ++i) {
    uint8_t plain[2];
    for (int b = 0; b < 2; ++b) {
      plain[b] = uint8_t(in[2 * i + b] ^ cipher.Next());
      cipher.Fold(plain[b]);
    }
    // Low byte first: 0xAC and 0x20 give 0x20AC.
    out[i] = char16_t(plain[0] | (plain[1] << 8));
  }
  return text;
}
