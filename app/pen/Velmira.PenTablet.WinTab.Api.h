#pragma once
// The few WinTab entry points and records the WinTab device uses. The library is bound at run
// time by the platform's loader; where no WinTab driver exists the loader finds nothing.

#include <cstdint>
#include <functional>

// The driver's pressure axis.
struct TAxis {
  int32_t Min = 0;
  int32_t Max = 0;
  uint32_t Units = 0;
  int32_t Resolution = 0;  // 16.16 fixed point
};

// The WinTab context record (172 bytes in the driver's layout).
struct TLogContext {
  char Name[40] = {};
  uint32_t Options = 0, Status = 0, Locks = 0, MsgBase = 0, Device = 0, PktRate = 0;
  uint32_t PktData = 0, PktMode = 0, MoveMask = 0, BtnDnMask = 0, BtnUpMask = 0;
  int32_t InOrgX = 0, InOrgY = 0, InOrgZ = 0, InExtX = 0, InExtY = 0, InExtZ = 0;
  int32_t OutOrgX = 0, OutOrgY = 0, OutOrgZ = 0, OutExtX = 0, OutExtY = 0, OutExtZ = 0;
  int32_t SensX = 0, SensY = 0, SensZ = 0;
  int32_t SysMode = 0;
  int32_t SysOrgX = 0, SysOrgY = 0, SysExtX = 0, SysExtY = 0;
  int32_t SysSensX = 0, SysSensY = 0;
};

// One packet of the items the context asks for: cursor, buttons, X, Y, normal pressure and
// orientation, 32 bytes, each field 32 bits little-endian.
constexpr uint32_t WinTabPacketSize = 32;
constexpr uint32_t WinTabPacketCursorOffset = 0;
constexpr uint32_t WinTabPacketPressureOffset = 16;

// The entry points; an empty one was not found in the library.
struct TWinTabFunctions {
  // WTInfoA (category, index, output or null): the item's size, the item copied when asked.
  std::function<uint32_t(uint32_t category, uint32_t index, void* output)> WTInfo;
  // WTOpenA (window, context, enable): the context handle, 0 on failure.
  std::function<uint32_t(uintptr_t window, TLogContext* context, bool enable)> WTOpen;
  std::function<bool(uint32_t context)> WTClose;
  // WTPacket (context, serial, packet buffer): nonzero when the packet was copied.
  std::function<bool(uint32_t context, uint32_t serial, void* packet)> WTPacket;
};

// Loads "WinTab32.dll" and fills the entry points it finds, in the order WTInfoA, WTOpenA,
// WTClose, WTPacket; answers false when the library cannot be loaded.
using TWinTabLoader = std::function<bool(TWinTabFunctions& functions)>;
using TWinTabUnloader = std::function<void()>;

struct TWinTabApi {
  TWinTabLoader FLoader;
  TWinTabUnloader FUnloader;
  bool FLoaded = false;
  bool FPresent = false;
  TWinTabFunctions FFunctions;

  // Loads the library unless it is loaded already.
  void Initialize();
  void Release();
  // The library is loaded and has every entry point.
  bool IsAvailable() const { return FLoaded && FPresent; }
};
