/*
 * Turns a kind and a text into bytes, and cuts received bytes back into such frames. Feed gathers
 * bytes in a pending buffer, so a frame may arrive in pieces, and moves finished frames to a queue
 * that TakeFrame empties from the front. Damage is final because a wrong length hides where the
 * next frame starts.
 */
#include "app/environment/Velmira.SingleInstance.Frame.h"

#include <QtEndian>

QByteArray EncodeSingleInstanceFrame(TSingleInstanceFrameKind kind, const QString& text) {
  QByteArray frame(SingleInstanceFrameHeaderSize, '\0');
  frame[0] = static_cast<char>(kind);
  // Counts bytes, not characters: "ab" gives 4, so the whole frame takes 5 + 4 = 9 bytes.
  const uint32_t length = static_cast<uint32_t>(text.size()) * 2;
  qToLittleEndian<quint32>(length, frame.data() + 1);
  frame.reserve(frame.size() + qsizetype(length));
  for (QChar c : text) {
    const char16_t unit = c.unicode();
    frame.append(static_cast<char>(unit & 0xFF));
    frame.append(static_cast<char>(unit >> 8));
  }
  return frame;
}

bool TSingleInstanceFrameReader::Feed(const char* data, qsizetype size) {
  if (FDamaged)
    return false;
  FPending.append(data, size);
  while (FPending.size() >= SingleInstanceFrameHeaderSize) {
    const uint8_t kind = static_cast<uint8_t>(FPending[0]);
    const uint32_t length = qFromLittleEndian<quint32>(FPending.constData() + 1);
    // Judged on the header alone, so a bad length is refused without waiting for its text.
    if (kind < uint8_t(TSingleInstanceFrameKind::Probe) || kind > uint8_t(TSingleInstanceFrameKind::Argument) ||
        length > SingleInstanceMaxTextBytes || length % 2 != 0) {
      FDamaged = true;
      FPending.clear();
      return false;
    }
    // Compared in 64 bits: the header's length never wraps the sum.
    if (int64_t(FPending.size()) < int64_t(SingleInstanceFrameHeaderSize) + int64_t(length))
      break;
    // The count covers the reader's whole life and taking frames does not lower it: the 4097th
    // argument is damage, and frames not yet taken are discarded with it.
    if (kind == uint8_t(TSingleInstanceFrameKind::Argument) && ++FArguments > SingleInstanceMaxArguments) {
      FDamaged = true;
      FPending.clear();
      FFrames.clear();
      return false;
    }
    TSingleInstanceFrame frame;
    frame.Kind = static_cast<TSingleInstanceFrameKind>(kind);
    const char* text = FPending.constData() + SingleInstanceFrameHeaderSize;
    frame.Text.resize(qsizetype(length / 2));
    for (uint32_t i = 0; i < length / 2; ++i)
      frame.Text[i] = QChar(qFromLittleEndian<quint16>(text + 2 * i));
    FFrames.push_back(std::move(frame));
    FPending.remove(0, SingleInstanceFrameHeaderSize + qsizetype(length));
  }
  return true;
}

TSingleInstanceFrame TSingleInstanceFrameReader::TakeFrame() {
  TSingleInstanceFrame frame = std::move(FFrames.front());
  FFrames.pop_front();
  return frame;
}
