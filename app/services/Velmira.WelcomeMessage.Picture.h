#pragma once
// The picture of a welcome message's image element, decoded with Qt's image codecs within
// fixed limits: the message file comes from outside.

#include "app/welcome/Velmira.WelcomeMessage.Content.h"

#include <QImage>

// Encoded pictures above this size are not decoded.
constexpr qsizetype WelcomePictureDataLimit = 4 * 1024 * 1024;
// Pictures wider or higher than this are not decoded, as no element may be larger.
constexpr int WelcomePictureSideLimit = 2000;
// Qt's allocation limit for one decoded picture, in MiB.
constexpr int WelcomePictureAllocationLimitMiB = 64;

// The picture of FDataBase64 when that is not empty, else of FData; a null image when there
// is none or it cannot be decoded.
QImage DecodeWelcomePicture(const TVMWelcomeMessageImage& image);
// The encoded bytes decoded; a null image when they are too many, the picture is too
// large, or no codec reads them.
QImage DecodeWelcomePictureData(const QByteArray& data);
