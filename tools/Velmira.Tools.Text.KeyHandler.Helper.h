#pragma once
// The kinds of key press the text editor knows and the virtual key codes it acts on.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>

enum class TTextToolKeyKind : uint8_t { None, Navigation, Misc, Text, Shortcut };

// The virtual key codes of the keys the editor handles.
namespace TextToolKey {
inline constexpr uint16_t Backspace = 8;
inline constexpr uint16_t Tab = 9;
inline constexpr uint16_t Return = 13;
inline constexpr uint16_t Escape = 27;
inline constexpr uint16_t End = 35;
inline constexpr uint16_t Home = 36;
inline constexpr uint16_t Left = 37;
inline constexpr uint16_t Up = 38;
inline constexpr uint16_t Right = 39;
inline constexpr uint16_t Down = 40;
inline constexpr uint16_t Delete = 46;
inline constexpr uint16_t C = 67;
inline constexpr uint16_t V = 86;
inline constexpr uint16_t X = 88;
}  // namespace TextToolKey

// A code unit that typing puts into the text: no control character, and a letter, a number,
// white space, punctuation, a separator or a symbol. Marks, surrogates, format and private
// characters are not typed.
bool IsTextToolCharacter(char16_t c);

// The first kind that fits: navigation and editing keys whatever the modifiers, Ctrl+C, V or
// X, a typed character, else None.
TTextToolKeyKind TextToolKeyKindOf(const TToolKeyboardEventData& data);
