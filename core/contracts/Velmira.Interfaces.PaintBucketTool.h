#pragma once
// The paint bucket as its option panel drives it: what it paints, with which opacity and
// tolerance, and whether only the connected area. Also what a fill paints: one colour or a
// gradient preset.
// Their ordinals are stored in the program's files: keep the order and append only.

#include <cstdint>

enum class TPaintBucketToolContent : uint8_t { ForegroundColor, BackgroundColor, Gradient };
enum class TPaintBucketToolSource : uint8_t { StartColor, Gradient };

// Each setter stores the value when it differs and tells nobody: the option panel is the caller.
class IPaintBucketTool {
public:
  virtual ~IPaintBucketTool() = default;
  virtual TPaintBucketToolContent GetContent() const = 0;
  virtual void SetContent(TPaintBucketToolContent value) = 0;
  // In percent.
  virtual uint8_t GetOpacity() const = 0;
  virtual void SetOpacity(uint8_t value) = 0;
  // The largest channel difference still filled, 0 to 255.
  virtual uint8_t GetTolerance() const = 0;
  virtual void SetTolerance(uint8_t value) = 0;
  // Only the pixels connected to the click.
  virtual bool GetContiguous() const = 0;
  virtual void SetContiguous(bool value) = 0;
};
