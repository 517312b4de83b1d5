#pragma once
// The one exception base of the program: every failure it raises carries a message.

#include <QString>
#include <stdexcept>

class EVelmiraError : public std::runtime_error {
public:
  explicit EVelmiraError(const QString& message);
  explicit EVelmiraError(const char* message);

  // The message as the program's own text type.
  QString Message() const;
};

// Raised where a required argument is missing (a null message, object or callback).
class EArgumentNilError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// Raised for a case the program has no implementation for.
class ENotImplementedError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};
