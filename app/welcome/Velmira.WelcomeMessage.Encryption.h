#pragma once
// The message file's stream cipher: an RC4-like generator whose exchanges are altered by a
// feedback byte that folds in every plain byte. It hides the messages from casual editing;
// it is no protection, since the key ships with the program (as a setting's default): what
// the program trusts is decided by where the file lies and by its recorded hash.

#include <QByteArray>
#include <QString>

// The UTF-16 form of the text enciphered (2 bytes a character, little-endian).
QByteArray EncipherWelcomeMessages(const QString& text, const QString& key);
// The enciphered bytes back as text; an odd byte left over is dropped.
QString DecipherWelcomeMessages(const QByteArray& bytes, const QString& key);
