#pragma once
// The frames two instances exchange over the local socket: a one-byte kind, a 32-bit
// little-endian byte length and that many bytes of UTF-16LE text.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <deque>

enum class TSingleInstanceFrameKind : uint8_t { Probe = 1, ToFront = 2, Argument = 3 };

struct TSingleInstanceFrame {
  TSingleInstanceFrameKind Kind = TSingleInstanceFrameKind::Probe;
  QString Text;
};

// The limits a receiver holds a peer to: longer texts or more arguments are damage.
inline constexpr uint32_t SingleInstanceMaxTextBytes = 64 * 1024;
inline constexpr int SingleInstanceMaxArguments = 4096;
inline constexpr int SingleInstanceFrameHeaderSize = 5;

// The bytes of one frame; the text must fit SingleInstanceMaxTextBytes.
QByteArray EncodeSingleInstanceFrame(TSingleInstanceFrameKind kind, const QString& text = {});

// Cuts a byte stream from one peer into frames. Damage (an unknown kind, a length beyond
// the limit or odd, too many arguments) stops it for good: the peer is to be dropped.
class TSingleInstanceFrameReader {
public:
  // Answers false once the stream is damaged; the bytes are then ignored.
  bool Feed(const char* data, qsizetype size);
  bool Feed(const QByteArray& bytes) { return Feed(bytes.constData(), bytes.size()); }
  bool Damaged() const { return FDamaged; }
  // Whether a frame was begun and not finished.
  bool Partial() const { return !FPending.isEmpty(); }
  bool HasFrame() const { return !FFrames.empty(); }
  // The oldest complete frame; only when HasFrame.
  TSingleInstanceFrame TakeFrame();

private:
  QByteArray FPending;
  std::deque<TSingleInstanceFrame> FFrames;
  int FArguments = 0;
  bool FDamaged = false;
};
