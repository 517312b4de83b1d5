#pragma once
// printf-style formatting of the program's texts ("%s", "%d", "%.6d", "%x" ...).
// Text arguments may be QString or C strings; %s prints them as given. The format is a
// literal whose placeholders are checked against the arguments' types when the call is
// compiled: a wrong count or type does not build.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <type_traits>

// Formats C-typed arguments; a text argument is a UTF-8 C string.
QString FormatText(const char* format, ...);

namespace FormatDetail {

// What an argument is after the default argument promotions of a variadic call.
enum class TArgKind { Int32, Int64, Double, LongDouble, Text, Other };

template <class T>
consteval TArgKind KindOf() {
  using U = std::remove_cvref_t<std::decay_t<T>>;
  if constexpr (std::is_same_v<U, QString> || std::is_same_v<U, const char*> || std::is_same_v<U, char*>)
    return TArgKind::Text;
  else if constexpr (std::is_same_v<U, long double>)
    return TArgKind::LongDouble;
  else if constexpr (std::is_floating_point_v<U>)
    return TArgKind::Double;
  else if constexpr (std::is_integral_v<U>)
    return sizeof(decltype(+U())) == 8 ? TArgKind::Int64 : TArgKind::Int32;
  else
    return TArgKind::Other;
}

// Reached only when a check fails, which makes the call fail to compile with this name.
void FormatPlaceholderCountDiffersFromTheArguments();
void FormatArgumentTypeDiffersFromItsPlaceholder();
void FormatPlaceholderIsNotSupported();

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the format as printf does and checks each placeholder against the next argument.
consteval void CheckFormat(const char* format, const TArgKind* kinds, std::size_t count) {
  std::size_t next = 0;
  // The next argument, which must be of kind `expected`.
  auto take = [&](TArgKind expected) {
    if (next >= count)
      FormatPlaceholderCountDiffersFromTheArguments();
    if (kinds[next] != expected)
      FormatArgumentTypeDiffersFromItsPlaceholder();
    ++next;
  };
  for (const char* p = format; *p != '\0'; ++p) {
    if (*p != '%')
      continue;
    ++p;
    if (*p == '%')
      continue;
    while (*p == '-' || *p == '+' || *p == ' ' || *p == '#' || *p == '0' || *p == '\'')
      ++p;
    // Width, then precision after a point: digits, or '*' for an int argument.
    auto skipNumber = [&] {
      if (*p == '*') {
        take(TArgKind::Int32);
        ++p;
      }
      while (IsDigit(*p))
        ++p;
    };
    skipNumber();
    if (*p == '.') {
      ++p;
      skipNumber();
    }
    bool wide = false, longDouble = false;
    if (*p == 'h') {
      p += p[1] == 'h' ? 2 : 1;
    } else if (*p == 'l' || *p == 'q' || *p == 'j' || *p == 'z' || *p == 't') {
      wide = true;
      p += p[0] == 'l' && p[1] == 'l' ? 2 : 1;
    } else if (*p == 'L') {
      longDouble = true;
      ++p;
    }
    switch (*p) {
    case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'c':
      take(longDouble ? TArgKind::Other : wide ? TArgKind::Int64 : TArgKind::Int32);
      break;
    case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
      take(longDouble ? TArgKind::LongDouble : TArgKind::Double);
      break;
    case 's':
      take(wide || longDouble ? TArgKind::Other : TArgKind::Text);
      break;
    default:
      FormatPlaceholderIsNotSupported();
    }
  }
  if (next != count)
    FormatPlaceholderCountDiffersFromTheArguments();
}

inline QByteArray Hold(const QString& text) { return text.toUtf8(); }
inline const char* Hold(const char* text) { return text; }
template <class T>
  requires std::is_arithmetic_v<T>
T Hold(T value) {
  return value;
}

inline const char* Pass(const QByteArray& text) { return text.constData(); }
template <class T>
T Pass(T value) {
  return value;
}

// The held arguments live until the formatted text has been built.
template <class... THeld>
QString Apply(const char* format, const THeld&... held) {
  return FormatText(format, Pass(held)...);
}

} // namespace FormatDetail

// A format literal checked against the argument types TArgs when it is compiled.
template <class... TArgs>
class TFormatString {
public:
  template <std::size_t N>
  consteval TFormatString(const char (&format)[N]) : FText(format) {
    if constexpr (sizeof...(TArgs) == 0) {
      FormatDetail::CheckFormat(format, nullptr, 0);
    } else {
      constexpr FormatDetail::TArgKind kinds[] = {FormatDetail::KindOf<TArgs>()...};
      FormatDetail::CheckFormat(format, kinds, sizeof...(TArgs));
    }
  }

  const char* Text() const { return FText; }

private:
  const char* FText;
};

template <class... TArgs>
using TFormatFor = TFormatString<std::type_identity_t<TArgs>...>;

// Formats `format` with `args`.
template <class... TArgs>
QString Format(TFormatFor<TArgs...> format, const TArgs&... args) {
  return FormatDetail::Apply(format.Text(), FormatDetail::Hold(args)...);
}
