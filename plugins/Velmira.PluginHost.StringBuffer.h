#pragma once
// The texts handed to plug-ins: NUL-terminated UTF-16 copies in a ring of 500 slots, so that
// a text stays valid after the entry that returned it, until 500 further texts were handed
// out or the buffer is cleared. Plug-ins never free them.

#include <QString>

#include <array>
#include <atomic>
#include <cstdint>

inline constexpr int32_t PluginStringBufferSlots = 500;

class IPluginHostStringBuffer {
public:
  virtual ~IPluginHostStringBuffer();
  // Copies the text into the next slot (1, 2, .., 499, 0, 1, ..) and answers the copy.
  virtual const char16_t* New(const QString& text) = 0;
  // Frees every slot; the next text goes to slot 1 again.
  virtual void Clear() = 0;
};

class TPluginHostStringBuffer : public IPluginHostStringBuffer {
public:
  TPluginHostStringBuffer();
  ~TPluginHostStringBuffer() override;
  TPluginHostStringBuffer(const TPluginHostStringBuffer&) = delete;
  TPluginHostStringBuffer& operator=(const TPluginHostStringBuffer&) = delete;

  const char16_t* New(const QString& text) override;
  void Clear() override;

  // The text in a slot, null when it is empty.
  const char16_t* Slot(int32_t index) const;
  int32_t Index() const { return FIndex.load(); }

private:
  // Plug-ins may ask for texts from several threads at once.
  std::array<std::atomic<char16_t*>, PluginStringBufferSlots> FStrings;
  std::atomic<int32_t> FIndex{0};
};
