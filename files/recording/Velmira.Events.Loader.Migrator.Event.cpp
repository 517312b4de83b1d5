/*
 * Converts event records of the old recording formats into items for the current commands.
 * CreateEventMigrator picks a migrator by the old event id; its TryMigrate wraps the raw bytes in
 * a reader, and Migrate reads the fields in their stored order, fills a TMigratedItem by property
 * name and writes it to the stream. The result is the key of the written item, or -1 when nothing
 * was written. Old events often rely on earlier ones, for the current layer, selection, presets or
 * clipboard, so that state lives in MigrationSession and events must be migrated in the order they
 * were recorded.
 */
#include "files/recording/Velmira.Events.Loader.Migrator.Event.h"

#include "core/Core.Logging.h"
#include "core/bitmap/Core.Bitmap.Mirror.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "files/events/Core.Events.Factory.h"
#include "files/events/Core.Events.Types.h"
#include "files/events/Core.Events.Writer.h"
#include "files/recording/Velmira.Events.Loader.Migrator.Session.h"
#include "files/vmd/Core.VMD.Codes.h"

#include <functional>
#include <map>

namespace {
// Old name fields: 255 UTF-16 characters.
constexpr int32_t NameField = 255;
// The document the commands read as the current one.
constexpr int32_t SameDocument = -2;

// Ordinals of the parameter enumerations the converted items set.
enum class TUndoRedoDirection : uint8_t { OneForward, OneBack, Specific };
// The position of each name is the number written into the item, here 0 for Color and 1 for
// Gradient, so reordering these enumerations changes the converted recording.
enum class TFillKind : uint8_t { Color, Gradient };
enum class TMoveDirection : uint8_t { Unknown, SendBackward, BringForward };
enum class TModifyKind : uint8_t { Contract, Expand };
enum class TCopySource : uint8_t { ActiveLayer, Document };

// Scales an opacity byte from 0..255 to 0..100: 255 gives 100, and 128 gives 50.2, which rounds to
// 50.
int64_t Percent(uint8_t value) { return RoundToInt32(value / 2.55); }

TEventsType LayerColorBytes(TEventDataReader& reader) {
  // The length is passed along with the bytes so that zero bytes among them are kept.
  char bytes[4];
  reader.Read(bytes, 4);
  return TEventsType(bytes, 4);
}

// The record stores blue first: the bytes 10, 20, 30 become B 10, G 20, R 30. Separate statements
// keep the reads in that order.
TColorRGB8 ReadColor(TEventDataReader& reader) {
  TColorRGB8 color{};
  color.B = reader.ReadByte();
  color.G = reader.ReadByte();
  color.R = reader.ReadByte();
  return color;
}

// Tells whether the value holds the type that a property of this kind expects. Integers,
// enumerations and sets all travel as int64_t, which is why the Set overloads below widen their
// arguments.
bool Fits(TEventsPropertyKind kind, const TEventsPropertyValue& value) {
  switch (kind) {
  case TEventsPropertyKind::Integer:
  case TEventsPropertyKind::Enumeration:
  case TEventsPropertyKind::Set:
  case TEventsPropertyKind::Int64:
    return std::holds_alternative<int64_t>(value);
  case TEventsPropertyKind::Float:
    return std::holds_alternative<float>(value);
  case TEventsPropertyKind::AnsiString:
  case TEventsPropertyKind::DynArray:
    return std::holds_alternative<QByteArray>(value);
  case TEventsPropertyKind::WideString:
  case TEventsPropertyKind::UnicodeString:
    return std::holds_alternative<QString>(value);
  }
  return false;
}

// A command's parameters under construction: made by key, filled by property name.
class TMigratedItem {
public:
  // The key is kept beside the item because WriteTo returns it. Without an item the object stays
  // usable: Set does nothing and WriteTo gives -1, so callers can chain calls without checking.
  explicit TMigratedItem(TCommandName command) : FKey(CommandEventsItemId(command)) {
    FItem = CreateEventsItem(FKey);
    if (!FItem)
      TLog<TEventMigrator>::Warning("No events item for command %s", CommandNameToString(command));
  }

  // Looks the property up by name and writes it only if it has a writer and the value's type fits.
  // A name that finds no match is logged and skipped, so a misspelt name does not stop the
  // conversion but leaves that property as it was created.
  TMigratedItem& Set(const char* name, TEventsPropertyValue value) {
    if (!FItem)
      return *this;
    const QString wanted = QString::fromLatin1(name);
    for (const TEventsProperty& property : FItem->Properties())
      if (property.Name == wanted && property.Write && Fits(property.Kind, value)) {
        property.Write(*FItem, value);
        return *this;
      }
    TLog<TEventMigrator>::Verbose("Skipping property %s", wanted);
    return *this;
  }
  TMigratedItem& Set(const char* name, int32_t value) { return Set(name, TEventsPropertyValue(int64_t(value))); }
  TMigratedItem& Set(const char* name, bool value) { return Set(name, TEventsPropertyValue(int64_t(value ? 1 : 0))); }
  template <class E>
    requires std::is_enum_v<E>
  TMigratedItem& Set(const char* name, E value) {
    // The ordinal is stored, so the enumeration given must number its values as the command's own
    // parameter does.
    return Set(name, TEventsPropertyValue(int64_t(value)));
  }

  // Writes the item record; the key written, or −1 when there is no item.
  int32_t WriteTo(TStream& dst) {
    // A failed write gives -1 as well, so a key of 0 or more means that a record was written.
    if (!FItem || !TEventsWriter::WriteItem(FItem.get(), &dst))
      return -1;
    return FKey;
  }

private:
  TEventsItemID FKey;
  std::shared_ptr<TEventsItem> FItem;
};

// For commands that need no parameters set: the item goes out as it was created.
int32_t Write(TStream& dst, TCommandName command) { return TMigratedItem(command).WriteTo(dst); }

int32_t WriteForLayer(TStream& dst, TCommandName command, int32_t layer) {
  return TMigratedItem(command).Set("LayerIndex", layer).WriteTo(dst);
}

// The fill of the old formats: type 6 a gradient between the two colours, other types a
// colour chosen by type.
int32_t WriteFill(TStream& dst, int32_t layer, uint8_t type, uint8_t opacity, bool preserve, TColorRGB8 first,
                  TColorRGB8 second) {
  // Kind, Color1 and Color2 carry the choice. The gradient id is set for plain colours too, and
  // comes from the third preset slot, which a preset event of kind 3 fills.
  TMigratedItem item(TCommandName::FillLayer);
  item.Set("LayerIndex", layer)
      .Set("Opacity", int32_t(opacity))
      .Set("PreserveOpacity", preserve)
      .Set("Impasto", true)
      .Set("Color2", TEventsPropertyValue(TEventsColorRGB8::Create(second)))
      .Set("Gradient", TEventsPropertyValue(TEventsGUID::Create(MigrationSession().Presets[2])));
  if (type == 6)
    return item.Set("Kind", TFillKind::Gradient).Set("Color1", TEventsPropertyValue(TEventsColorRGB8::Create(first)))
        .WriteTo(dst);
  // Type 1 takes the first colour, 3 black, 4 middle grey and 5 white; the rest, type 2 among
  // them, keep the second colour. Type 4 thus writes Color1 as 127, 127, 127 while Color2 remains
  // the second colour.
  TColorRGB8 color = second;
  switch (type) {
  case 1: color = first; break;
  case 3: color = TColorRGB8{0, 0, 0}; break;
  case 4: color = TColorRGB8{127, 127, 127}; break;
  case 5: color = TColorRGB8{255, 255, 255}; break;
  default: break;
  }
  return item.Set("Kind", TFillKind::Color).Set("Color1", TEventsPropertyValue(TEventsColorRGB8::Create(color)))
      .WriteTo(dst);
}
}  // namespace

TEventMigrator::~TEventMigrator() = default;

// False does not always mean bad data: events that only update the session, or that are skipped on
// purpose, also return it. The key is set to -1 first, so it is defined even when a null pointer
// ends the call early.
bool TEventMigrator::TryMigrate(const void* data, int64_t length, TStream* dst, int32_t& key) {
  key = -1;
  if (!data || !dst)
    return false;
  TEventDataReader reader(data, length);
  key = Migrate(reader, *dst);
  return key >= 0;
}

// Only remembers the preset's id for later events and writes no item, hence the constant -1.
int32_t TPresetInfoEventMigrator::Migrate(TEventDataReader& reader, TStream&) {
  const uint8_t kind = reader.ReadByte();
  reader.Skip(4);
  const QUuid id = reader.ReadGUID();
  reader.Skip(2);
  // A variable part is stored with its length in front: the inner call reads the word and the
  // outer one skips that many bytes.
  reader.Skip(reader.ReadWord());
  // Kinds 1 to 5 go to slots 0 to 4; the range test keeps other kinds from indexing outside them.
  if (kind >= 1 && kind <= 5)
    MigrationSession().Presets[kind - 1] = id;
  return -1;
}

int32_t TNewImageEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const QString name = reader.ReadString(NameField);
  const int32_t width = reader.ReadInteger();
  const int32_t height = reader.ReadInteger();
  const int32_t resolution = reader.ReadInteger();
  const uint8_t type = reader.ReadByte();
  const TColorRGB8 color = ReadColor(reader);
  // The type byte holds both colour depth and transparency: from 3 upwards the mode is RGB16, and
  // 1 and 4 are transparent. Type 4 is therefore a transparent RGB16 document, type 0 an opaque
  // RGB8 one.
  const int32_t key = TMigratedItem(TCommandName::NewDocument)
                          .Set("Name", TEventsPropertyValue(name))
                          .Set("Width", width)
                          .Set("Height", height)
                          .Set("Dpi", resolution)
                          .Set("Mode", type >= 3 ? TZTKColorMode::RGB16 : TZTKColorMode::RGB8)
                          .Set("Transparent", type == 1 || type == 4)
                          .Set("Color", TEventsPropertyValue(TEventsColorRGB8::Create(color)))
                          .WriteTo(dst);
  // Later events refer to the new document, so the session starts over, whether or not the item
  // could be written. The key is held in a variable to let this happen after the write.
  ResetMigrationSession();
  return key;
}

int32_t TNewLayerEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const uint8_t kind = reader.ReadByte();
  const QString name = reader.ReadString(NameField);
  const uint8_t opacity = reader.ReadByte();
  const uint8_t blend = reader.ReadByte();
  const TEventsType color = LayerColorBytes(reader);
  // Kind 1 makes a group and every other kind a pixel layer. The blend byte is an old code and is
  // translated, not copied.
  return TMigratedItem(TCommandName::NewLayer)
      .Set("Style", kind == 1 ? TLayerStyle::Group : TLayerStyle::Pixel)
      .Set("Name", TEventsPropertyValue(name))
      .Set("Opacity", TEventsPropertyValue(Percent(opacity)))
      .Set("BlendMode", VMDBlendModeFromCode(blend))
      .Set("Color", TEventsPropertyValue(color))
      .WriteTo(dst);
}

int32_t TLayerPropertiesEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const QString name = reader.ReadString(NameField);
  const TEventsType color = LayerColorBytes(reader);
  // The record names no layer. The target is the one remembered from the last layer task 4, so
  // that task must have been migrated before.
  return TMigratedItem(TCommandName::SetLayerProperties)
      .Set("LayerIndex", MigrationSession().CurrentLayer)
      .Set("Name", TEventsPropertyValue(name))
      .Set("Color", TEventsPropertyValue(color))
      .WriteTo(dst);
}

// Begins with the same fields as the shorter event and adds position, blend mode and opacity. The
// reads follow the record, where blend comes before opacity; the order of the Set calls is free.
int32_t TLayerPropertiesExEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const QString name = reader.ReadString(NameField);
  const TEventsType color = LayerColorBytes(reader);
  const int32_t x = reader.ReadInteger();
  const int32_t y = reader.ReadInteger();
  const uint8_t blend = reader.ReadByte();
  const uint8_t opacity = reader.ReadByte();
  return TMigratedItem(TCommandName::SetLayerProperties)
      .Set("LayerIndex", MigrationSession().CurrentLayer)
      .Set("Name", TEventsPropertyValue(name))
      .Set("Color", TEventsPropertyValue(color))
      .Set("Position", TEventsPropertyValue(TEventsPoint::Create(TPoint{x, y})))
      .Set("Opacity", TEventsPropertyValue(Percent(opacity)))
      .Set("BlendMode", TEventsPropertyValue(int64_t(blend)))
      .WriteTo(dst);
}

// One record layout serves all layer tasks: a task byte and three integers, whose meaning depends
// on the task. In most tasks a is the layer index; b and c carry extra values or flags.
int32_t TLayerTaskEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const uint8_t task = reader.ReadByte();
  const int32_t a = reader.ReadInteger();
  const int32_t b = reader.ReadInteger();
  const int32_t c = reader.ReadInteger();
  // Flags and codes occupy just the low byte of b, so the upper bytes are cut off before they are
  // tested.
  const uint8_t lowB = uint8_t(b);
  using C = TCommandName;
  switch (task) {
  case 1: return TMigratedItem(C::DeleteLayer).Set("LayerIndex", a).Set("DeleteGrouped", lowB != 0).WriteTo(dst);
  case 2:
    return TMigratedItem(C::DuplicateLayer)
        .Set("LayerIndex", a)
        .Set("NewName", TEventsPropertyValue(NextLayerName()))
        .Set("DstDocument", SameDocument)
        .WriteTo(dst);
  case 3: TLog<TEventMigrator>::Verbose("Skipping incompatible LayerTask.Locking event"); return -1;
  // The layer is remembered as well as activated, because later property events carry no index of
  // their own.
  case 4: MigrationSession().CurrentLayer = a; return WriteForLayer(dst, C::SetActiveLayer, a);
  case 5: TLog<TEventMigrator>::Verbose("Skipping incompatible LayerTask.VisExp event"); return -1;
  case 6: return TMigratedItem(C::SetLayerBlendMode).Set("LayerIndex", a).Set("Value", VMDBlendModeFromCode(lowB)).WriteTo(dst);
  case 7:
    // The direction is not stored but derived from the two indices: from 2 to 5 brings forward,
    // from 5 to 2 sends backward. Equal indices count as backward.
    return TMigratedItem(C::MoveLayer)
        .Set("LayerSrcIndex", a)
        .Set("LayerDstIndex", b)
        .Set("DoNotLink", uint8_t(c) != 0)
        .Set("Direction", b > a ? TMoveDirection::BringForward : TMoveDirection::SendBackward)
        .WriteTo(dst);
  case 8: return TMigratedItem(C::SetLayerOpacity).Set("LayerIndex", a).Set("Value", TEventsPropertyValue(Percent(uint8_t(b)))).Set("MergeUndo", true).WriteTo(dst);
  // Shares its command with task 18; this one never merges, while task 18 takes the choice from b.
  case 9: return TMigratedItem(C::RemoveLayerImpasto).Set("LayerIndex", a).Set("Merge", false).WriteTo(dst);
  case 10: return WriteForLayer(dst, C::UngroupLayers, a);
  // Drops bit 0 and keeps the next three bits as a number from 0 to 7: a low byte of 11, binary
  // 1011, gives 5.
  case 11: return TMigratedItem(C::LockGroupedLayer).Set("LayerIndex", a).Set("Value", int32_t((lowB >> 1) & 7)).WriteTo(dst);
  case 12: return Write(dst, C::FlattenLayer);
  case 13: return WriteForLayer(dst, C::MergeLayerDown, a);
  case 14: return WriteForLayer(dst, C::MergeVisibleLayer, a);
  case 15: return WriteForLayer(dst, C::RasterizeLayer, a);
  case 16: return TMigratedItem(C::MirrorLayer).Set("LayerIndex", a).Set("Kind", TBitmapMirrorKind::Vertical).WriteTo(dst);
  case 17: return TMigratedItem(C::MirrorLayer).Set("LayerIndex", a).Set("Kind", TBitmapMirrorKind::Horizontal).WriteTo(dst);
  case 18: return TMigratedItem(C::RemoveLayerImpasto).Set("LayerIndex", a).Set("Merge", lowB != 0).WriteTo(dst);
  case 19: return WriteForLayer(dst, C::ExtendLayer, a);
  default: TLog<TEventMigrator>::Warning("Unsupported LayerTask.EventType %d", int32_t(task)); return -1;
  }
}

int32_t TUndoHistoryEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  // Both integers are read in any case, and the index is passed on whatever the direction.
  const int32_t direction = reader.ReadInteger();
  const int32_t index = reader.ReadInteger();
  // Directions beyond the three known ones step back once, the safest reading of a lost action.
  const TUndoRedoDirection value = direction == 0   ? TUndoRedoDirection::OneForward
                                   : direction == 2 ? TUndoRedoDirection::Specific
                                                    : TUndoRedoDirection::OneBack;
  return TMigratedItem(TCommandName::UndoRedo).Set("Direction", value).Set("Index", index).WriteTo(dst);
}

int32_t TSelectionTaskEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const uint8_t task = reader.ReadByte();
  // The integer between the task and its value is not used, but must be skipped for v to be read
  // from the right place.
  reader.Skip(4);
  const int32_t v = reader.ReadInteger();
  using C = TCommandName;
  int32_t key = -1;
  switch (task) {
  case 1:
    // The name is made before the count goes up, since the count is there for the selection that
    // follows. That is why the key waits in a variable.
    key = TMigratedItem(C::SaveSelection)
              .Set("DstDocument", SameDocument)
              .Set("SelectionsIndex", -1)
              .Set("Name", TEventsPropertyValue(NextSelectionName()))
              .Set("Mode", int32_t(0))
              .WriteTo(dst);
    IncSelectionCount();
    return key;
  case 2: return Write(dst, C::SelectAll);
  // Writes nothing: the index is kept for the selection properties event, which has none of its
  // own.
  case 3: MigrationSession().CurrentSelection = v; return -1;
  case 4: return TMigratedItem(C::DeleteSelection).Set("SelectionIndex", v).WriteTo(dst);
  case 5: return Write(dst, C::Deselect);
  case 6: return Write(dst, C::SelectInverse);
  case 7:
    return TMigratedItem(C::LoadSelection)
        .Set("SrcDocument", SameDocument)
        .Set("SelectionsIndex", v)
        .Set("Mode", int32_t(0))
        .Set("Invert", false)
        .WriteTo(dst);
  case 8:
    key = TMigratedItem(C::NewSelection).Set("Name", TEventsPropertyValue(NextSelectionName())).WriteTo(dst);
    IncSelectionCount();
    return key;
  case 9: return Write(dst, C::GrowSelection);
  case 10: return TMigratedItem(C::FeatherSelection).Set("Radius", v).WriteTo(dst);
  // Tasks 11 and 12 become the same command; only Kind tells growing from shrinking, and v is the
  // amount in both.
  case 11: return TMigratedItem(C::ModifySelection).Set("Kind", TModifyKind::Expand).Set("Value", v).WriteTo(dst);
  case 12: return TMigratedItem(C::ModifySelection).Set("Kind", TModifyKind::Contract).Set("Value", v).WriteTo(dst);
  case 13: return WriteForLayer(dst, C::SelectLayerContent, v);
  default: TLog<TEventMigrator>::Warning("Unsupported SelectionTask.EventType %d", int32_t(task)); return -1;
  }
}

int32_t TSelectionPropertiesEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const QString name = reader.ReadString(NameField);
  // The target is the selection remembered from selection task 3.
  return TMigratedItem(TCommandName::SetSelectionProperties)
      .Set("SelectionIndex", MigrationSession().CurrentSelection)
      .Set("Name", TEventsPropertyValue(name))
      .WriteTo(dst);
}

int32_t TImpastoEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  float f[7];
  // All seven floats are read in sequence, although only 0, 1, 4, 5 and 6 are passed on; leaving
  // out the middle ones would shift the later values.
  for (float& value : f)
    value = reader.ReadSingle();
  return TMigratedItem(TCommandName::SetImpastoProperties)
      .Set("LightPos", TEventsPropertyValue(TEventsPointF::Create(TFloatPoint{f[0], f[1]})))
      .Set("Highlight", TEventsPropertyValue(f[6]))
      .Set("Diffuse", TEventsPropertyValue(f[4]))
      .Set("Specular", TEventsPropertyValue(f[5]))
      .Set("Visible", true)
      .WriteTo(dst);
}

int32_t TMiscTaskEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const uint8_t task = reader.ReadByte();
  const int32_t v = reader.ReadInteger();
  TMigrationSession& session = MigrationSession();
  using C = TCommandName;
  int32_t key = -1;
  switch (task) {
  case 1:
    // The record holds only the layer; the gradient and both colours come from the session.
    return TMigratedItem(C::MapGradient)
        .Set("LayerIndex", v)
        .Set("Gradient", TEventsPropertyValue(TEventsGUID::Create(session.Presets[2])))
        .Set("StartColor", TEventsPropertyValue(TEventsColorRGB8::Create(session.Foreground)))
        .Set("StopColor", TEventsPropertyValue(TEventsColorRGB8::Create(session.Background)))
        .WriteTo(dst);
  case 2: return Write(dst, C::CropDocument);
  case 3:
    // Noting that the clipboard has content makes a later task 7 a real paste.
    session.ClipboardEmpty = false;
    return TMigratedItem(C::CopyToClipboard).Set("Source", TCopySource::ActiveLayer).WriteTo(dst);
  case 4: session.ClipboardEmpty = false; return Write(dst, C::CutToClipboard);
  case 5: return WriteForLayer(dst, C::ClearLayerContent, v);
  case 6: return TMigratedItem(C::CopyToClipboard).Set("Source", TCopySource::Document).WriteTo(dst);
  case 7:
    // A paste with nothing copied or cut before it becomes a new empty pixel layer instead, at
    // full opacity and with four zero colour bytes. Either way one layer is added, so the
    // following indices still match.
    key = session.ClipboardEmpty ? TMigratedItem(C::NewLayer)
                                       .Set("Style", TLayerStyle::Pixel)
                                       .Set("Name", TEventsPropertyValue(NextLayerName()))
                                       .Set("Opacity", int32_t(100))
                                       .Set("BlendMode", TZTKBlendMode::Blend)
                                       .Set("Color", TEventsPropertyValue(TEventsType(4, '\0')))
                                       .WriteTo(dst)
                                 : Write(dst, C::PasteFromClipboard);
    // Raised after the item is built, because NextLayerName is asked for the name of the layer now
    // being added.
    IncLayerCount();
    return key;
  case 8:
    return TMigratedItem(C::CloneDocument)
        .Set("Name", TEventsPropertyValue(QStringLiteral("Clone of Document")))
        .Set("Opacity", int32_t(50))
        .WriteTo(dst);
  // An unknown task is logged and dropped, so the rest of the recording can still be converted.
  default: TLog<TEventMigrator>::Warning("Unsupported MiscTask.EventType %d", int32_t(task)); return -1;
  }
}

int32_t TFillLayerEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const int32_t layer = reader.ReadInteger();
  const uint8_t type = reader.ReadByte();
  const uint8_t opacity = reader.ReadByte();
  const bool preserve = reader.ReadByte() != 0;
  const TMigrationSession& session = MigrationSession();
  // This form of the event stores no colours; the session's foreground and background stand in as
  // first and second.
  return WriteFill(dst, layer, type, opacity, preserve, session.Foreground, session.Background);
}

int32_t TFillLayerExEventMigrator::Migrate(TEventDataReader& reader, TStream& dst) {
  const int32_t layer = reader.ReadInteger();
  const uint8_t type = reader.ReadByte();
  const uint8_t opacity = reader.ReadByte();
  const bool preserve = reader.ReadByte() != 0;
  // The colours are read into variables first: C++ does not fix the order in which call arguments
  // are evaluated, so two reads inside the call could change places.
  const TColorRGB8 first = ReadColor(reader);
  const TColorRGB8 second = ReadColor(reader);
  return WriteFill(dst, layer, type, opacity, preserve, first, second);
}

// Has a migrator of its own although it converts nothing, so its id is recognised and the event is
// skipped with a quiet log entry.
int32_t TDuplicateImageEventMigrator::Migrate(TEventDataReader&, TStream&) {
  TLog<TEventMigrator>::Verbose("Skipping unsupported event");
  return -1;
}

std::unique_ptr<TEventMigrator> CreateEventMigrator(uint8_t oldId) {
  using TFactory = std::function<std::unique_ptr<TEventMigrator>()>;
  // Built on the first call and kept. It holds factories, not migrators, so each call gives the
  // caller a new object to own.
  static const std::map<uint8_t, TFactory> migrators = {
      {3, [] { return std::make_unique<TPresetInfoEventMigrator>(); }},
      {10, [] { return std::make_unique<TNewImageEventMigrator>(); }},
      {12, [] { return std::make_unique<TNewLayerEventMigrator>(); }},
      {13, [] { return std::make_unique<TLayerPropertiesEventMigrator>(); }},
      {34, [] { return std::make_unique<TLayerPropertiesExEventMigrator>(); }},
      {14, [] { return std::make_unique<TLayerTaskEventMigrator>(); }},
      {15, [] { return std::make_unique<TUndoHistoryEventMigrator>(); }},
      {16, [] { return std::make_unique<TSelectionTaskEventMigrator>(); }},
      {17, [] { return std::make_unique<TSelectionPropertiesEventMigrator>(); }},
      {18, [] { return std::make_unique<TImpastoEventMigrator>(); }},
      {20, [] { return std::make_unique<TMiscTaskEventMigrator>(); }},
      {21, [] { return std::make_unique<TFillLayerEventMigrator>(); }},
      {29, [] { return std::make_unique<TFillLayerExEventMigrator>(); }},
      {22, [] { return std::make_unique<TDuplicateImageEventMigrator>(); }},
  };
  const auto it = migrators.find(oldId);
  // An id outside the table gives a null pointer, which the caller has to test before use.
  return it == migrators.end() ? nullptr : it->second();
}
