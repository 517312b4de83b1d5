#pragma once
// One welcome message: texts in two languages, free-placed elements, and the rules for when
// it may appear. Plain values that own their parts; the JSON form is the message file's
// content after deciphering.

#include "core/base/Core.Exception.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <cstdint>
#include <vector>

// Raised for JSON text that is not an object of the expected form.
class EWelcomeMessageConvertError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

enum class TVMWelcomeMessageLanguage : uint8_t { German, English };

struct TVMWelcomeMessageText {
  QString FEnglish;
  QString FGerman;
  int32_t FSize = -1;  // points; 0 or less: the window's default size

  const QString& GetText(TVMWelcomeMessageLanguage language) const;
};

struct TVMWelcomeMessageBackground {
  int32_t FWidth = -1;
  int32_t FHeight = -1;
  uint32_t FFill = 0;  // red in bits 0-7, opacity in 24-31; 0 keeps the default
  bool FHeader = false;
};

struct TVMWelcomeMessageCard {
  TVMWelcomeMessageText FCaption;
  TVMWelcomeMessageText FUrl;
  int32_t FGlyphIndex = -1;
  int32_t FTop = 0;
  int32_t FLeft = 0;
  int32_t FWidth = 128;
  int32_t FHeight = 128;
};

struct TVMWelcomeMessageButton {
  TVMWelcomeMessageText FCaption;
  TVMWelcomeMessageText FUrl;
  int32_t FTop = 0;
  int32_t FLeft = 0;
  int32_t FWidth = 100;
  int32_t FHeight = 21;
};

// A text with links; a click on any link opens the label's own address.
struct TVMWelcomeMessageLabel : TVMWelcomeMessageButton {};

struct TVMWelcomeMessageImage {
  TVMWelcomeMessageImage() = default;
  // Reads the file, when it exists, into both forms of the picture.
  TVMWelcomeMessageImage(const QString& fileName, int32_t top, int32_t left);

  QByteArray FData;
  QString FDataBase64;  // used instead of FData when not empty
  TVMWelcomeMessageText FUrl;
  int32_t FTop = 0;
  int32_t FLeft = 0;

  int64_t DataSize() const { return int64_t(FData.size()) + FDataBase64.size(); }
};

struct TVMWelcomeMessageShape {
  uint32_t FBorder = 0x00FFFFFF;
  uint32_t FFill = 0x00FFFFFF;
  int32_t FTop = 0;
  int32_t FLeft = 0;
  int32_t FWidth = 100;
  int32_t FHeight = 100;
};

enum class TVMWelcomeMessageShowOptionsMode : uint8_t {
  Default, Hideable, HideableAfter3Times, Show3TimesOnly, ShowOnlyOnce
};
enum class TVMWelcomeMessageShowOptionsInterval : uint8_t { Everytime, Daily, Weekly, Monthly };

struct TVMWelcomeMessageShowOptions {
  TVMWelcomeMessageShowOptionsMode FShowMode = TVMWelcomeMessageShowOptionsMode::Default;
  TVMWelcomeMessageShowOptionsInterval FInverval = TVMWelcomeMessageShowOptionsInterval::Everytime;
  QDateTime FBeginDate;  // invalid: not set
  QDateTime FEndDate;
};

enum class TVMWelcomeMessageFilterKind : uint8_t {
  FileExists, MinFileRevision, MinOsVersion, MinApiLevel, OsType, Architecture, MaxFileRevision, MaxOsVersion,
  ColorScheme, MinVersion, MaxVersion, OsPlatform, Updated, Origin
};

struct TVMWelcomeMessageFilter {
  TVMWelcomeMessageFilterKind FKind = TVMWelcomeMessageFilterKind::FileExists;
  QString FKey;
  QString FValue;

  // FValue as a whole number; -1 when it is none.
  int32_t ValueInt() const;
};

class TVMWelcomeMessage {
public:
  // A new GUID text in braces as identifier.
  TVMWelcomeMessage();

  QString& Identifier() { return FIdentifier; }
  const QString& Identifier() const { return FIdentifier; }
  TVMWelcomeMessageShowOptions& Options() { return FShowOptions; }
  const TVMWelcomeMessageShowOptions& Options() const { return FShowOptions; }
  const std::vector<TVMWelcomeMessageFilter>& Filters() const { return FFilters; }
  TVMWelcomeMessageText& Caption() { return FCaption; }
  const TVMWelcomeMessageText& Caption() const { return FCaption; }
  TVMWelcomeMessageText& Title() { return FTitle; }
  const TVMWelcomeMessageText& Title() const { return FTitle; }
  TVMWelcomeMessageText& Text() { return FText; }
  const TVMWelcomeMessageText& Text() const { return FText; }
  TVMWelcomeMessageBackground& Background() { return FBackground; }
  const TVMWelcomeMessageBackground& Background() const { return FBackground; }
  const std::vector<TVMWelcomeMessageCard>& Cards() const { return FCards; }
  const std::vector<TVMWelcomeMessageButton>& Buttons() const { return FButtons; }
  const std::vector<TVMWelcomeMessageImage>& Images() const { return FImages; }
  const std::vector<TVMWelcomeMessageLabel>& Labels() const { return FLabels; }
  const std::vector<TVMWelcomeMessageShape>& Shapes() const { return FShapes; }

  void AddFilter(TVMWelcomeMessageFilter filter) { FFilters.push_back(std::move(filter)); }
  void AddCard(TVMWelcomeMessageCard card) { FCards.push_back(std::move(card)); }
  void AddButton(TVMWelcomeMessageButton button) { FButtons.push_back(std::move(button)); }
  void AddImage(TVMWelcomeMessageImage image) { FImages.push_back(std::move(image)); }
  void AddLabel(TVMWelcomeMessageLabel label) { FLabels.push_back(std::move(label)); }
  void AddShape(TVMWelcomeMessageShape shape) { FShapes.push_back(std::move(shape)); }
  // An index outside the list raises EArgumentOutOfRange.
  void DeleteFilter(int index);
  void DeleteCard(int index);
  void DeleteButton(int index);
  void DeleteImage(int index);
  void DeleteLabel(int index);
  void DeleteShape(int index);
  void ClearFilters() { FFilters.clear(); }
  void ClearCards() { FCards.clear(); }
  void ClearButtons() { FButtons.clear(); }
  void ClearImages() { FImages.clear(); }
  void ClearLabels() { FLabels.clear(); }
  void ClearShapes() { FShapes.clear(); }

  // False when the reader met an enumeration name that names no value: such a message is
  // never shown, since its rules cannot be told.
  bool Valid() const { return FValid; }

  // The JSON object as written: every default -1, empty text and empty list left out.
  QJsonObject ToJson() const;
  static TVMWelcomeMessage FromJson(const QJsonObject& object);
  QString ToString(bool format = false) const;
  // Empty text or JSON null give nullptr; other text that is not a JSON object raises
  // EWelcomeMessageConvertError.
  static std::unique_ptr<TVMWelcomeMessage> FromString(const QString& input);

private:
  // A message read from a file takes the file's identifier: no GUID is made for it.
  struct TFromFile {};
  explicit TVMWelcomeMessage(TFromFile) {}

  QString FIdentifier;
  TVMWelcomeMessageShowOptions FShowOptions;
  std::vector<TVMWelcomeMessageFilter> FFilters;
  TVMWelcomeMessageText FCaption;
  TVMWelcomeMessageText FTitle;
  TVMWelcomeMessageText FText;
  TVMWelcomeMessageBackground FBackground;
  std::vector<TVMWelcomeMessageCard> FCards;
  std::vector<TVMWelcomeMessageButton> FButtons;
  std::vector<TVMWelcomeMessageImage> FImages;
  std::vector<TVMWelcomeMessageLabel> FLabels;
  std::vector<TVMWelcomeMessageShape> FShapes;
  bool FValid = true;
};

// Value names as the JSON form stores them.
QString WelcomeMessageShowModeName(TVMWelcomeMessageShowOptionsMode mode);
QString WelcomeMessageIntervalName(TVMWelcomeMessageShowOptionsInterval interval);
QString WelcomeMessageFilterKindName(TVMWelcomeMessageFilterKind kind);
