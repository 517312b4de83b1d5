/*
 * The binary interface between Velmira and its plug-ins, for C11 and C++.
 *
 * A plug-in is a shared library (".plg") that exports one function, PLGMain. The host
 * passes it the main block, from which the plug-in reaches the host's numbered blocks
 * of functions. Every block is a packed record: a 32-bit BlockVersion followed by its
 * fields, every pointer 8 bytes wide. Entries use the platform's C calling convention;
 * records are passed and returned by value. Names are NUL-terminated 8-bit strings,
 * texts NUL-terminated UTF-16 strings; a text the host returns lives in the host's
 * string buffer until the call ends and is never freed by the plug-in. Booleans are
 * 32 bits wide: 0 false, -1 true.
 */
#ifndef VELMIRA_PLUGIN_H
#define VELMIRA_PLUGIN_H

#ifdef __cplusplus
#include <cstddef>
#include <cstdint>
#if __has_include("engine/base/ZTK.ColorTypes.h")
/* Inside the program the engine's pixel records, of the same layout, are these records, so
 * that the host's code can include both. */
#include "engine/base/ZTK.ColorTypes.h"
#define VELMIRA_PLUGIN_ENGINE_COLORS 1
#endif
#define VELMIRA_PLUGIN_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
extern "C" {
#else
#include <stddef.h>
#include <stdint.h>
#include <uchar.h>
#define VELMIRA_PLUGIN_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#define VELMIRA_PLUGIN_EXPORT __attribute__((visibility("default")))

/* The revision of this interface; the plug-in cache is tied to it. */
#define VELMIRA_PLUGIN_ABI_VERSION 1

typedef int32_t TPluginBool;
#define PLUGIN_FALSE 0
#define PLUGIN_TRUE (-1)

/* Results of block entries. */
#define PLUGIN_OK 0
#define PLUGIN_ERROR (-1)         /* an exception was caught and logged */
#define PLUGIN_INVALID (-2)       /* an invalid handle, a missing argument or a refused value */
#define PLUGIN_CANCELLED (-3)     /* the user declined or cancelled */
#define PLUGIN_NOT_AVAILABLE (-4) /* the operation or value is not available */

/* Selectors of PLGMain. */
#define PLUGIN_SELECTOR_REGISTER 0
#define PLUGIN_SELECTOR_ABOUT 1
#define PLUGIN_SELECTOR_RUN 2
#define PLUGIN_SELECTOR_RUN_SILENT 3
#define PLUGIN_SELECTOR_HOST_START 10
#define PLUGIN_SELECTOR_HOST_QUIT 11
#define PLUGIN_SELECTOR_UPDATE_MENU 12
#define PLUGIN_SELECTOR_DOCUMENT_ACTIVATED 13
#define PLUGIN_SELECTOR_DOCUMENT_ALL_CLOSED 14
#define PLUGIN_SELECTOR_DOCUMENT_CHANGED 15
#define PLUGIN_SELECTOR_HOST_SHOW 16
#define PLUGIN_SELECTOR_PAGE_SETUP 17
#define PLUGIN_SELECTOR_PAGE_CLOSE 18
#define PLUGIN_SELECTOR_PAGE_APPLY 19

/* Property bits of SetProperties. */
#define PLUGIN_PROPERTY_PERMANENT 0x01
#define PLUGIN_PROPERTY_NO_CACHING 0x02
#define PLUGIN_PROPERTY_FULL_PREVIEW 0x10

/* Block ids. Plug-ins may add blocks of their own with ids above 4999. */
#define PLUGIN_BLOCK_MAIN 1
#define PLUGIN_BLOCK_HOST 1000
#define PLUGIN_BLOCK_REGISTER 1001
#define PLUGIN_BLOCK_DIALOGS 1002
#define PLUGIN_BLOCK_LANGUAGE 1004
#define PLUGIN_BLOCK_MEMORY 1005
#define PLUGIN_BLOCK_MENU_ITEM 1006
#define PLUGIN_BLOCK_DOCUMENT 1007
#define PLUGIN_BLOCK_LAYER 1008
#define PLUGIN_BLOCK_DATA_ACCESS 1009
#define PLUGIN_BLOCK_SELECTION 1010
#define PLUGIN_BLOCK_FILE_OPEN_SAVE 1011
#define PLUGIN_BLOCK_GUIDES 1012
#define PLUGIN_BLOCK_SELECTION_CHANNEL 1013
#define PLUGIN_BLOCK_AREA_ITERATOR 4002
#define PLUGIN_BLOCK_NOTIFICATION_DIALOG 4003
#define PLUGIN_BLOCK_SETTINGS_STORAGE 4004
#define PLUGIN_BLOCK_PIXEL_FETCHER 4006
#define PLUGIN_BLOCK_PREFERENCES_PAGE 4010
#define PLUGIN_BLOCK_CONVERT 4012
#define PLUGIN_BLOCK_UI_AUTOMATION 4014
#define PLUGIN_BLOCK_FONTS 4015
#define PLUGIN_BLOCK_EXIF 9998
#define PLUGIN_BLOCK_DIALOG_MANAGER 9999
#define PLUGIN_BLOCK_FIRST_USER 5000

#pragma pack(push, 1)

/* ---- Value records ---------------------------------------------------------------- */

#ifndef VELMIRA_PLUGIN_ENGINE_COLORS
typedef struct TColorRGB8 { uint8_t B, G, R; } TColorRGB8;
typedef struct TColorRGBA8 { uint8_t B, G, R, A; } TColorRGBA8;
typedef struct TColorImp8 { uint8_t X, Y, M; } TColorImp8;
/* 16-bit channels run from 0 to 32768. */
typedef struct TColorRGB16 { uint16_t B, G, R; } TColorRGB16;
typedef struct TColorRGBA16 { uint16_t B, G, R, A; } TColorRGBA16;
typedef struct TColorImp16 { uint16_t X, Y, M; } TColorImp16;
typedef uint8_t TColorGray8;
typedef uint16_t TColorGray16;
#endif

typedef struct TPluginPoint { int32_t X, Y; } TPluginPoint;
typedef struct TPluginSize { int32_t Width, Height; } TPluginSize;
/* (X1, Y1) included, (X2, Y2) one past the bottom-right corner. */
typedef struct TPluginRect { int32_t X1, Y1, X2, Y2; } TPluginRect;
typedef struct TPluginHostTileSize { uint16_t Width, Height; } TPluginHostTileSize;

/* ---- Main block (1) and register block (1001) -------------------------------------- */

typedef struct TPluginHostBlock TPluginHostBlock;
typedef struct TPluginRegisterBlock TPluginRegisterBlock;
typedef struct TPluginDialogsBlock TPluginDialogsBlock;

typedef struct TPluginMainBlock {
  int32_t BlockVersion; /* 1 */
  void* (*GetBlock)(int32_t ID);
  int32_t (*SetBlock)(int32_t ID, void* Block);
  TPluginHostBlock* HostBlock;
  TPluginRegisterBlock* RegisterBlock;
  TPluginDialogsBlock* DialogsBlock;
} TPluginMainBlock;

struct TPluginRegisterBlock {
  int32_t BlockVersion; /* 3 */
  int32_t (*SetProperties)(int32_t Properties);
  int32_t (*RegisterFilter)(const char* Name, const char16_t* MenuPath, const char16_t* MenuCaption,
                            uint32_t ColorModes);
  int32_t (*RegisterAbout)(const char* Name, const char16_t* MenuCaption);
  int32_t (*RegisterDummy)(const char* Name);
  int32_t (*RegisterFileLoader)(const char* Name, const char16_t* Description, const char16_t* Extension);
  int32_t (*RegisterFileSaver)(const char* Name, const char16_t* Description, const char16_t* Extension,
                               uint32_t Features);
  int32_t (*RegisterToSelector)(const char* Name, int32_t Selector);
};

/* The entry function every plug-in exports as "PLGMain"; 0 is success. */
typedef int32_t (*TPluginMain)(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock);

/* The optional export "PLGGetResource": the resources a plug-in carries in itself (glyphs,
 * pictures, icons, texts), asked for by type (PLUGIN_RESOURCE_*) and by number, or by name when
 * Name is not null. Answers the resource's bytes and stores their count in *Size, or null when
 * there is no such resource. The bytes stay valid while the library is loaded; the host copies
 * them and never writes to them. Images are PNG, BMP, JPEG or SVG files as they stand; texts are
 * UTF-8 or UTF-16 with a byte-order mark, UTF-8 without one. */
typedef const void* (*TPluginGetResource)(uint32_t Type, uint32_t Id, const char* Name, uint64_t* Size);
#define PLUGIN_RESOURCE_BITMAP 2
#define PLUGIN_RESOURCE_ICON 3
#define PLUGIN_RESOURCE_RCDATA 10

/* ---- File open/save block (1011) and language block (1004) ------------------------- */

typedef struct TPluginFileOpenSaveBlock {
  int32_t BlockVersion; /* 1 */
  const char16_t* (*GetFileName)(void);
  int32_t (*GetOptions)(void);
} TPluginFileOpenSaveBlock;

typedef struct TPluginLanguageBlock {
  int32_t BlockVersion; /* 2 */
  int32_t CurrentID;
  const char16_t* (*Translate)(const char* Value);
  const char16_t* (*TranslateEx)(const char* Value, uint32_t Source);
  int32_t (*SetDefaultSource)(uint32_t Source);
} TPluginLanguageBlock;

/* ---- Host block (1000) ------------------------------------------------------------- */

struct TPluginHostBlock {
  int32_t BlockVersion; /* 4 */
  char GetID[2];        /* "VM" */
  int32_t GetVersion;
  TPluginHostTileSize GetTileSize;
  uint64_t GetHandle;
  TColorRGB8 (*GetFGColor)(void);
  TColorRGB8 (*GetBGColor)(void);
  int32_t (*SetCursor)(int32_t Cursor);
  const char16_t* (*GetFilterName)(void);
  int32_t (*SetFilterName)(const char16_t* NewName);
  int32_t (*GetFilterData)(void* Data, uint32_t Size);
  int32_t (*SetFilterData)(const void* Data, uint32_t Size);
  int32_t (*UpdateProgressBar)(void* Document, uint8_t Percent);
  int32_t (*ShowColorSelector)(TColorRGB8* Color, const char16_t* Caption);
  const char16_t* (*GetFullName)(void);
  TPluginRect (*GetWindowRect)(void);
  TPluginPoint (*GetDpiScaling)(void);
  TPluginSize (*GetMaxDocumentSize)(void);
  TPluginPoint (*GetCursorPos)(void);
  int32_t (*GetPreference)(int32_t Entry);
};

/* ---- Document block (1007) and document handles ------------------------------------ */

typedef struct TPluginDocumentObject TPluginDocumentObject;
typedef TPluginDocumentObject* pPluginDocumentObject;
typedef struct TPluginLayerObject TPluginLayerObject;
typedef TPluginLayerObject* pPluginLayerObject;

struct TPluginDocumentObject {
  uint64_t ID; /* 0 once the document was closed through this handle */
  TPluginSize (*GetSize)(pPluginDocumentObject Document);
  const char16_t* (*GetFileName)(pPluginDocumentObject Document);
  int32_t (*SetFileName)(pPluginDocumentObject Document, const char16_t* NewFileName);
  TPluginBool (*GetModified)(pPluginDocumentObject Document);
  int32_t (*SetModified)(pPluginDocumentObject Document, TPluginBool NewValue);
  TColorRGB8 (*GetPaperColor)(pPluginDocumentObject Document);
  int32_t (*SetPaperColor)(pPluginDocumentObject Document, const TColorRGB8* NewColor);
  int32_t (*GetDPI)(pPluginDocumentObject Document);
  int32_t (*SetDPI)(pPluginDocumentObject Document, int32_t NewDPI);
  int32_t (*Repaint)(pPluginDocumentObject Document);
  int32_t (*Close)(pPluginDocumentObject Document);
  int32_t (*GetIdentID)(pPluginDocumentObject Document);
  int32_t (*RepaintEx)(pPluginDocumentObject Document, const TPluginRect* Area, int32_t Options);
  TPluginRect (*GetVisibleBounds)(pPluginDocumentObject Document, pPluginLayerObject MapToLayer);
  int32_t (*GetColorAt)(pPluginDocumentObject Document, TPluginPoint Pos, TPluginBool Screen, uint8_t* Color);
  int32_t (*GetColorMode)(pPluginDocumentObject Document);
};

typedef struct TPluginDocumentBlock {
  int32_t BlockVersion; /* 4 */
  pPluginDocumentObject (*Get)(int32_t Index);
  pPluginDocumentObject (*GetActive)(void);
  pPluginDocumentObject (*CreateNew)(const char16_t* Name, int32_t Width, int32_t Height, uint32_t ColorFormat);
  int32_t (*GetCount)(void);
} TPluginDocumentBlock;

/* ---- Layer block (1008) and layer handles ------------------------------------------ */

struct TPluginLayerObject {
  uint64_t ID;
  const char16_t* (*GetName)(pPluginLayerObject Layer);
  int32_t (*SetName)(pPluginLayerObject Layer, const char16_t* NewName);
  uint8_t (*GetOpacity)(pPluginLayerObject Layer);
  int32_t (*SetOpacity)(pPluginLayerObject Layer, uint8_t NewOpacity);
  int32_t (*GetBlendMode)(pPluginLayerObject Layer);
  int32_t (*SetBlendMode)(pPluginLayerObject Layer, int32_t NewBlendMode);
  TColorRGB8 (*GetColor)(pPluginLayerObject Layer);
  int32_t (*SetColor)(pPluginLayerObject Layer, const TColorRGB8* NewColor);
  TPluginPoint (*GetPosition)(pPluginLayerObject Layer);
  int32_t (*SetPosition)(pPluginLayerObject Layer, TPluginPoint NewPosition);
  uint32_t (*GetProperties)(pPluginLayerObject Layer);
  int32_t (*SetProperties)(pPluginLayerObject Layer, uint32_t NewProperties);
  int32_t (*GetStyle)(pPluginLayerObject Layer);
  int32_t (*SetGrouping)(pPluginLayerObject Layer, pPluginLayerObject Master);
  const char16_t* (*GetTextFontName)(pPluginLayerObject Layer);
  int32_t (*SetTextFontName)(pPluginLayerObject Layer, const char16_t* NewFontName);
  int32_t (*GetTextFontStyle)(pPluginLayerObject Layer);
  int32_t (*SetTextFontStyle)(pPluginLayerObject Layer, uint8_t NewFontStyle);
  int32_t (*GetTextFontSize)(pPluginLayerObject Layer);
  int32_t (*SetTextFontSize)(pPluginLayerObject Layer, uint8_t NewFontSize);
  TColorRGB8 (*GetTextFontColor)(pPluginLayerObject Layer);
  int32_t (*SetTextFontColor)(pPluginLayerObject Layer, const TColorRGB8* NewFontColor);
  TPluginBool (*GetTextAntiAlias)(pPluginLayerObject Layer);
  int32_t (*SetTextAntiAlias)(pPluginLayerObject Layer, TPluginBool NewAntiAlias);
  const char16_t* (*GetTextContent)(pPluginLayerObject Layer);
  int32_t (*SetTextContent)(pPluginLayerObject Layer, const char16_t* NewContent);
  int32_t (*TextRenderContent)(pPluginLayerObject Layer);
  TPluginBool (*GetTextStrikeout)(pPluginLayerObject Layer);
  int32_t (*SetTextStrikeout)(pPluginLayerObject Layer, TPluginBool NewStrikeout);
  TPluginBool (*GetTextUnderline)(pPluginLayerObject Layer);
  int32_t (*SetTextUnderline)(pPluginLayerObject Layer, TPluginBool NewUnderline);
  int32_t (*ExtendToDocument)(pPluginLayerObject Layer);
  int32_t (*GetColorAt)(pPluginLayerObject Layer, TPluginPoint Pos, TPluginBool Screen, uint8_t* Color);
  int32_t (*ExtendTo)(pPluginLayerObject Layer, const TPluginRect* R);
};

typedef struct TPluginLayerBlock {
  int32_t BlockVersion; /* 5 */
  pPluginLayerObject (*Get)(pPluginDocumentObject Document, int32_t Index);
  pPluginLayerObject (*GetActive)(pPluginDocumentObject Document);
  int32_t (*SetActive)(pPluginDocumentObject Document, pPluginLayerObject Layer);
  pPluginLayerObject (*CreateNew)(pPluginDocumentObject Document, const char16_t* Name, int32_t Width,
                                  int32_t Height, uint32_t LayerStyle);
  int32_t (*GetCount)(pPluginDocumentObject Document);
} TPluginLayerBlock;

/* ---- Memory block (1005) ----------------------------------------------------------- */

typedef struct TPluginMemoryBlock {
  int32_t BlockVersion; /* 1 */
  int32_t (*Alloc)(void** p, uint64_t Size);
  int32_t (*Realloc)(void** p, uint64_t Size);
  int32_t (*Release)(void** p);
  int32_t (*Reserve)(uint64_t MaxValue);
  uint64_t (*Available)(void);
} TPluginMemoryBlock;

/* ---- Dialogs block (1002) ---------------------------------------------------------- */

struct TPluginDialogsBlock {
  int32_t BlockVersion; /* 4 */
  int32_t (*AboutDialog)(const char16_t* Title, const char16_t* Copyright, const char16_t* Misc);
  int32_t (*ErrorDialog)(const char16_t* Msg);
  const char16_t* (*InputDialog)(const char16_t* Caption, const char16_t* Prompt, const char16_t* Default);
  int32_t (*ConfirmationDialog)(const char16_t* Msg);
  const char16_t* (*SelectFolderDialog)(const char16_t* Default);
};

/* ---- Data access block (1009) and data objects ------------------------------------- */

typedef struct TPluginSelectionChannelObject TPluginSelectionChannelObject;
typedef TPluginSelectionChannelObject* pPluginSelectionChannelObject;
typedef struct TPluginDataObject TPluginDataObject;
typedef TPluginDataObject* pPluginDataObject;

/* Colour formats of data objects: the engine's ordinal minus one. */
#define PLUGIN_FORMAT_GRAY8 0
#define PLUGIN_FORMAT_RGB8 1
#define PLUGIN_FORMAT_RGBA8 2
#define PLUGIN_FORMAT_IMPASTO8 3
#define PLUGIN_FORMAT_GRAY16 4
#define PLUGIN_FORMAT_RGB16 5
#define PLUGIN_FORMAT_RGBA16 6
#define PLUGIN_FORMAT_IMPASTO16 7

struct TPluginDataObject {
  uint64_t ID;
  TPluginSize (*GetSize)(pPluginDataObject Data);
  int32_t (*GetColorFormat)(pPluginDataObject Data);
  int32_t (*GetBpp)(pPluginDataObject Data);
  int32_t (*GetRow)(pPluginDataObject Data, int32_t Y, void* OutBuffer);
  int32_t (*SetRow)(pPluginDataObject Data, int32_t Y, const void* InBuffer);
  int32_t (*GetCol)(pPluginDataObject Data, int32_t X, void* OutBuffer);
  int32_t (*SetCol)(pPluginDataObject Data, int32_t X, const void* InBuffer);
  int32_t (*GetArea)(pPluginDataObject Data, TPluginRect R, void* OutBuffer);
  int32_t (*SetArea)(pPluginDataObject Data, TPluginRect R, const void* InBuffer);
  int32_t (*Reset)(pPluginDataObject Data, pPluginDocumentObject Document);
};

typedef struct TPluginDataAccessBlock {
  int32_t BlockVersion; /* 4 */
  pPluginDataObject (*GetLayerData)(pPluginLayerObject Layer, int32_t Source);
  pPluginDataObject (*GetSelectionData)(pPluginDocumentObject Document);
  pPluginDataObject (*GetImageData)(pPluginDocumentObject Document, int32_t Options);
  pPluginDataObject (*GetSelectionChannelData)(pPluginSelectionChannelObject Channel);
  pPluginDataObject (*CreateNewData)(int32_t Width, int32_t Height, int32_t ColorFormat);
} TPluginDataAccessBlock;

/* ---- Menu item block (1006) -------------------------------------------------------- */

typedef struct TPluginMenuItemBlock {
  int32_t BlockVersion; /* 1 */
  int32_t (*RegisterToFilter)(const char* Name, const char* FilterName);
  int32_t (*SetEnabled)(const char* Name, TPluginBool Enabled);
  TPluginBool (*GetEnabled)(const char* Name);
  int32_t (*SetCaption)(const char* Name, const char16_t* Caption);
  const char16_t* (*GetCaption)(const char* Name);
} TPluginMenuItemBlock;

/* ---- Convert block (4012) ---------------------------------------------------------- */

typedef struct TPluginConvertBlock {
  int32_t BlockVersion; /* 1 */
  int32_t (*Gray8To16)(const TColorGray8* Input, TColorGray16* Output);
  int32_t (*Gray16To8)(const TColorGray16* Input, TColorGray8* Output);
  int32_t (*RGB8To16)(const TColorRGB8* Input, TColorRGB16* Output);
  int32_t (*RGB16To8)(const TColorRGB16* Input, TColorRGB8* Output);
  int32_t (*RGBA8To16)(const TColorRGBA8* Input, TColorRGBA16* Output);
  int32_t (*RGBA16To8)(const TColorRGBA16* Input, TColorRGBA8* Output);
  int32_t (*Impasto8To16)(const TColorImp8* Input, TColorImp16* Output);
  int32_t (*Impasto16To8)(const TColorImp16* Input, TColorImp8* Output);
  int32_t (*Buffer8To16)(const void* InBuffer, void* OutBuffer, int32_t Count);
  int32_t (*Buffer16To8)(const void* InBuffer, void* OutBuffer, int32_t Count);
  int32_t (*Impasto8ToRGB8)(const void* Input, void* Destination, int32_t Count);
  int32_t (*Impasto8ToRGBA8)(const void* Input, void* Destination, int32_t Count);
  int32_t (*Impasto16ToRGB16)(const void* Input, void* Destination, int32_t Count);
  int32_t (*Impasto16ToRGBA16)(const void* Input, void* Destination, int32_t Count);
} TPluginConvertBlock;

/* ---- Guides block (1012) ----------------------------------------------------------- */

typedef struct TPluginGuidesBlock {
  int32_t BlockVersion; /* 1 */
  int32_t (*GetCount)(pPluginDocumentObject Document);
  int32_t (*GetPosition)(pPluginDocumentObject Document, int32_t Index);
  int32_t (*SetPosition)(pPluginDocumentObject Document, int32_t Index, int32_t Position);
  int32_t (*GetOrientation)(pPluginDocumentObject Document, int32_t Index);
  int32_t (*SetOrientation)(pPluginDocumentObject Document, int32_t Index, int32_t Orientation);
  int32_t (*CreateNew)(pPluginDocumentObject Document, int32_t Orientation, int32_t Position);
  int32_t (*RemoveAll)(pPluginDocumentObject Document);
} TPluginGuidesBlock;

/* ---- Pixel fetcher block (4006) ---------------------------------------------------- */

typedef struct TPluginPixelFetcherObject TPluginPixelFetcherObject;
typedef TPluginPixelFetcherObject* pPluginPixelFetcherObject;

struct TPluginPixelFetcherObject {
  uint64_t ID;
  int32_t (*GetPixel)(pPluginPixelFetcherObject PixelFetcher, int32_t X, int32_t Y, void* Pixel);
  int32_t (*SetPixel)(pPluginPixelFetcherObject PixelFetcher, int32_t X, int32_t Y, const void* Pixel);
  int32_t (*SetEdgeMode)(pPluginPixelFetcherObject PixelFetcher, int32_t Mode);
  int32_t (*SetBGColor)(pPluginPixelFetcherObject PixelFetcher, TColorRGBA8 Color);
};

typedef struct TPluginPixelFetcherBlock {
  int32_t BlockVersion; /* 1 */
  pPluginPixelFetcherObject (*CreateNew)(pPluginDataObject Data, TPluginBool ReadOnly);
} TPluginPixelFetcherBlock;

/* ---- Area iterator block (4002) ---------------------------------------------------- */

/* Option bits of ProcessNoSel and ProcessWithSel. */
#define PLUGIN_ITERATE_PARALLEL 0x001
#define PLUGIN_ITERATE_COLOR 0x002
#define PLUGIN_ITERATE_IMPASTO 0x004
#define PLUGIN_ITERATE_NO_READ 0x008
#define PLUGIN_ITERATE_NO_WRITE 0x010
#define PLUGIN_ITERATE_NO_UNDO 0x040
#define PLUGIN_ITERATE_FROM_IMAGE 0x080
#define PLUGIN_ITERATE_FROM_UNDO 0x100
#define PLUGIN_ITERATE_NO_PROGRESS 0x200
#define PLUGIN_ITERATE_THREAD_RECORD 0x400

/* What D points to with PLUGIN_ITERATE_THREAD_RECORD; valid during the callback only. */
typedef struct TPluginIteratorThread {
  void* Data;
  uint32_t ThreadID;
} TPluginIteratorThread;

/* C is the engine's colour format ordinal: the data-object number plus one. */
typedef void (*TIteratorFunction)(TPluginRect R, uint8_t* B, int32_t C, void* D);

typedef struct TPluginAreaIteratorBlock {
  int32_t BlockVersion; /* 4 */
  int32_t (*ProcessNoSel)(pPluginLayerObject Layer, uint32_t Options, TIteratorFunction Func, void* Data);
  int32_t (*ProcessWithSel)(pPluginLayerObject Layer, uint32_t Options, TIteratorFunction Func, void* Data);
  int32_t (*UpdateProgressBar)(void);
  int32_t (*LockUnLockData)(TPluginBool Lock);
  int32_t (*GetMaxThreads)(void);
} TPluginAreaIteratorBlock;

/* ---- Selection block (1010) -------------------------------------------------------- */

typedef struct TPluginSelectionBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*IsPresent)(pPluginDocumentObject Document);
  TPluginSize (*GetSize)(pPluginDocumentObject Document);
  TPluginRect (*GetBounds)(pPluginLayerObject Layer);
  TPluginPoint (*GetPosition)(pPluginDocumentObject Document);
  int32_t (*SetPosition)(pPluginDocumentObject Document, TPluginPoint NewPosition);
  int32_t (*CreateNew)(pPluginDocumentObject Document, const TPluginRect* R, uint8_t Value);
  int32_t (*Remove)(void);
} TPluginSelectionBlock;

/* ---- Selection channel block (1013) and channel handles ---------------------------- */

struct TPluginSelectionChannelObject {
  uint64_t ID;
  const char16_t* (*GetName)(pPluginSelectionChannelObject Channel);
  int32_t (*SetName)(pPluginSelectionChannelObject Channel, const char16_t* NewName);
  TPluginPoint (*GetPosition)(pPluginSelectionChannelObject Channel);
  int32_t (*SetPosition)(pPluginSelectionChannelObject Channel, TPluginPoint NewPosition);
};

typedef struct TPluginSelectionChannelBlock {
  int32_t BlockVersion; /* 1 */
  pPluginSelectionChannelObject (*Get)(pPluginDocumentObject Document, int32_t Index);
  pPluginSelectionChannelObject (*GetActive)(pPluginDocumentObject Document);
  int32_t (*SetActive)(pPluginDocumentObject Document, pPluginSelectionChannelObject Channel);
  pPluginSelectionChannelObject (*CreateNew)(pPluginDocumentObject Document, const char16_t* Name, int32_t Width,
                                             int32_t Height);
  int32_t (*GetCount)(pPluginDocumentObject Document);
} TPluginSelectionChannelBlock;

/* ---- Settings storage block (4004) ------------------------------------------------- */

typedef struct TPluginSettingsStorageBlock {
  int32_t BlockVersion; /* 1 */
  int32_t (*GetInteger)(const char16_t* Name, int32_t Default);
  int32_t (*SetInteger)(const char16_t* Name, int32_t Value);
  const char16_t* (*GetString)(const char16_t* Name, const char16_t* Default);
  int32_t (*SetString)(const char16_t* Name, const char16_t* Value);
  TPluginBool (*GetBool)(const char16_t* Name, TPluginBool Default);
  int32_t (*SetBool)(const char16_t* Name, TPluginBool Value);
} TPluginSettingsStorageBlock;

/* ---- Notification dialog block (4003) ---------------------------------------------- */

/* Opaque: valid from CreateNew until the plug-in call ends. */
typedef void* pPluginNotificationDialog;

typedef struct TPluginNotificationDialogBlock {
  int32_t BlockVersion; /* 1 */
  pPluginNotificationDialog (*CreateNew)(const char16_t* Caption, int32_t DlgIcon);
  int32_t (*AddCheckBox)(pPluginNotificationDialog NotificationDlg, const char16_t* Caption, TPluginBool TopPos,
                         TPluginBool Checked);
  int32_t (*AddText)(pPluginNotificationDialog NotificationDlg, const char16_t* Text);
  TPluginBool (*IsCheckBoxChecked)(pPluginNotificationDialog NotificationDlg);
  int32_t (*ShowModal)(pPluginNotificationDialog NotificationDlg);
} TPluginNotificationDialogBlock;

/* ---- Preferences page block (4010) ------------------------------------------------- */

typedef struct TPluginPreferencesPageBlock {
  int32_t BlockVersion; /* 1 */
  int32_t (*RegisterPage)(const char* Name, const char16_t* Caption);
  void* (*GetPagePtr)(const char* Name);
  uint64_t (*GetPageHandle)(const char* Name);
  TPluginRect (*GetPageArea)(const char* Name);
  int32_t (*SetRestartHint)(const char* Name);
  TPluginBool (*NewPageControl)(const char* Name, void** ControlPtr, int32_t Control);
} TPluginPreferencesPageBlock;

/* ---- UI automation block (4014) ---------------------------------------------------- */

/* Window and Control are component names. */
typedef struct TPluginUIAutomationBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*SetTracking)(const char16_t* Window);
  TPluginBool (*ClickEvent)(const char16_t* Window, const char16_t* Control);
  TPluginBool (*MouseEvent)(const char16_t* Window, int32_t X, int32_t Y, int32_t Button);
  TPluginBool (*KeyEvent)(const char16_t* Window, int32_t Key);
  TPluginBool (*SetValue)(const char16_t* Window, const char16_t* Control, const char16_t* Value);
  const char16_t* (*GetValue)(const char16_t* Window, const char16_t* Control);
  TPluginBool (*GetVisible)(const char16_t* Window, const char16_t* Control);
  TPluginBool (*GetEnabled)(const char16_t* Window, const char16_t* Control);
  const char16_t* (*GetWindows)(void);
  const char16_t* (*GetControls)(const char16_t* Window);
} TPluginUIAutomationBlock;

/* ---- Dialog manager block (9999) ------------------------------------------------- */

/* A plug-in builds its dialogs from controls of 26 kinds; block 9999 holds one sub-block per
 * kind, each a version followed by the kind's entries. A control is named by a handle that
 * carries its 32-bit ID sign-extended; null names no control. Booleans answer -1 or 0; a
 * returned text lives in the host's string buffer until 500 further texts were handed out.
 * Callbacks get no user data: user input reaches them on the main thread, and a setter that
 * changes a control's state calls its change callback on the caller's thread. */
typedef struct TDMColor { uint8_t R, G, B; } TDMColor;
typedef struct TDMRect { int32_t X1, Y1, X2, Y2; } TDMRect;
typedef struct TDMPoint { int32_t X, Y; } TDMPoint;

typedef void (*TDlgMgrEventProc)(void);
/* Button: 0 left, 1 right, 2 middle. */
typedef void (*TDlgMgrMouseEventProc)(int32_t X, int32_t Y, int32_t Button);
/* Shift: 2 Shift, 4 Alt, 8 Ctrl, or-ed. */
typedef void (*TDlgMgrKeyEventProc)(int32_t Key, int32_t Shift);
/* An entry whose arguments this header does not spell out; cast it to the kind's signature. */
typedef void (*TPluginDlgMgrEntry)(void);

/* Cursor codes. */
#define PLUGIN_DM_CURSOR_DEFAULT 0
#define PLUGIN_DM_CURSOR_DROPPER 1
#define PLUGIN_DM_CURSOR_HAND 2
#define PLUGIN_DM_CURSOR_HAND_DRAG 3
#define PLUGIN_DM_CURSOR_NO 4
#define PLUGIN_DM_CURSOR_MOVE 5
#define PLUGIN_DM_CURSOR_CROSS 6

/* Modal results of a button: a click ends the shown form with OK or Cancel. */
#define PLUGIN_DM_MODAL_OK 0
#define PLUGIN_DM_MODAL_CANCEL 1

typedef struct TPluginDlgMgrMiscBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*ProcessMessages)(void); /* deprecated: 0 */
  TPluginBool (*InitCheckObjectStatus)(void);
  /* Shows how many controls are still alive. */
  TPluginBool (*ShowCheckObjectStatus)(void);
  TPluginBool (*GetDebugMode)(void);
  TPluginBool (*SetDebugMode)(TPluginBool NewValue);
  int32_t (*DpiScaleValue)(int32_t Value); /* deprecated: Value */
  int32_t (*GetActiveStyle)(void);         /* 1 dark, 0 any other */
} TPluginDlgMgrMiscBlock;

/* One dialog window at a time; Show runs it modally and answers -1 for OK, 0 otherwise.
 * The size entries are those of the client area; the four getters fail with -1. */
typedef struct TPluginDlgMgrFormBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMFormPtr);
  TPluginBool (*Show)(void* DMFormPtr);
  int32_t (*ShowEx)(void* DMFormPtr, int32_t State); /* deprecated: -1 */
  TPluginBool (*Hide)(void** DMFormPtr);
  TPluginBool (*SetCentered)(void* DMFormPtr);
  TPluginBool (*SetCaption)(void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*SetLeft)(void* DMFormPtr, int32_t Value);
  TPluginBool (*SetTop)(void* DMFormPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMFormPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMFormPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMFormPtr);
  TPluginBool (*SetEnabled)(void* DMFormPtr, TPluginBool Enabled);
  TPluginBool (*GetKeyInquiry)(void* DMFormPtr);                     /* deprecated: 0 */
  TPluginBool (*SetKeyInquiry)(void* DMFormPtr, TPluginBool Enabled); /* deprecated: 0 */
  TPluginBool (*SetPopupMenu)(void* DMFormPtr, void* DMPopupMenu);
  int32_t (*GetHandle)(void* DMFormPtr); /* deprecated: -1 */
  TPluginBool (*SetKeyHandler)(void* DMFormPtr, TDlgMgrKeyEventProc NewHandler);
  TDMColor (*GetColor)(void* DMFormPtr);
  TPluginBool (*SetColor)(void* DMFormPtr, TDMColor Color);
  int32_t (*GetHeight)(void* DMFormPtr);
  int32_t (*GetWidth)(void* DMFormPtr);
  int32_t (*GetLeft)(void* DMFormPtr);
  int32_t (*GetTop)(void* DMFormPtr);
  TDMRect (*GetBounds)(void* DMFormPtr);
  TPluginBool (*SetFullMouseCapture)(void* DMFormPtr, TPluginBool OutsideEvents);
  TPluginBool (*SetMouseDownHandler)(void* DMFormPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseMoveHandler)(void* DMFormPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseUpHandler)(void* DMFormPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetCursor)(void* DMFormPtr, int32_t NewCursor);
  TPluginBool (*SetOutsideCursor)(void* DMFormPtr, int32_t NewCursor);
  TPluginBool (*Update)(void* DMFormPtr); /* deprecated: 0 */
} TPluginDlgMgrFormBlock;

/* Entries 2 to 8 read the menu's handle through the pointer and never change it. */
typedef struct TPluginDlgMgrPopupMenuBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMPopupMenuPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMPopupMenuPtr);
  int32_t (*AddMenuItem)(void** DMPopupMenuPtr, const char16_t* NewCaption, TDlgMgrEventProc NewClickHandler);
  int32_t (*AddMenuSeparator)(void** DMPopupMenuPtr);
  int32_t (*GetMenuItemCount)(void** DMPopupMenuPtr);
  TPluginBool (*GetMenuItemEnabled)(void** DMPopupMenuPtr, int32_t MenuIndex);
  TPluginBool (*SetMenuItemEnabled)(void** DMPopupMenuPtr, int32_t MenuIndex, TPluginBool NewEnabled);
  TPluginBool (*GetMenuItemVisible)(void** DMPopupMenuPtr, int32_t MenuIndex);
  TPluginBool (*SetMenuItemVisible)(void** DMPopupMenuPtr, int32_t MenuIndex, TPluginBool NewVisible);
  TPluginBool (*SetPopupHandler)(void* DMPopupMenuPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrPopupMenuBlock;

/* Push buttons, 88 x 22; only the low byte of a modal result counts. */
typedef struct TPluginDlgMgrButtonBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMButtonPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMButtonPtr);
  TPluginBool (*SetModalResult)(void* DMButtonPtr, uint8_t NewModalResult);
  TPluginBool (*SetTop)(void* DMButtonPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMButtonPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMButtonPtr);
  TPluginBool (*SetWidth)(void* DMButtonPtr, int32_t NewWidth);
  TPluginBool (*GetEnabled)(void* DMButtonPtr);
  TPluginBool (*SetEnabled)(void* DMButtonPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMButtonPtr);
  TPluginBool (*SetVisible)(void* DMButtonPtr, TPluginBool Visible);
  const char16_t* (*GetCaption)(void* DMButtonPtr);
  TPluginBool (*SetCaption)(void* DMButtonPtr, const char16_t* NewCaption);
  TPluginBool (*SetClickHandler)(void* DMButtonPtr, TDlgMgrEventProc NewHandler);
  TPluginBool (*SetKeyHandler)(void* DMButtonPtr, TDlgMgrKeyEventProc NewHandler);
} TPluginDlgMgrButtonBlock;

/* Check boxes; the width follows the caption until a width or height is set. */
typedef struct TPluginDlgMgrCheckBoxBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMCheckboxPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMCheckboxPtr);
  TPluginBool (*SetTop)(void* DMCheckboxPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMCheckboxPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMCheckboxPtr);
  int32_t (*GetHeight)(void* DMCheckboxPtr);
  TPluginBool (*GetChecked)(void* DMCheckboxPtr);
  TPluginBool (*SetChecked)(void* DMCheckboxPtr, TPluginBool NewChecked);
  TPluginBool (*GetEnabled)(void* DMCheckboxPtr);
  TPluginBool (*SetEnabled)(void* DMCheckboxPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMCheckboxPtr);
  TPluginBool (*SetVisible)(void* DMCheckboxPtr, TPluginBool Visible);
  TPluginBool (*SetClickHandler)(void* DMCheckboxPtr, TDlgMgrEventProc NewHandler);
  TPluginBool (*SetWidth)(void* DMCheckboxPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMCheckboxPtr, int32_t Value);
  const char16_t* (*GetCaption)(void* DMCheckboxPtr);
  TPluginBool (*SetCaption)(void* DMCheckboxPtr, const char16_t* NewCaption);
} TPluginDlgMgrCheckBoxBlock;

/* Radio buttons; those of one form exclude each other. The click handler runs for every
 * button whose state changes. */
typedef struct TPluginDlgMgrRadioButtonBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMRadioButtonPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMRadioButtonPtr);
  int32_t (*GetTop)(void* DMRadioButtonPtr);
  TPluginBool (*SetTop)(void* DMRadioButtonPtr, int32_t Value);
  int32_t (*GetLeft)(void* DMRadioButtonPtr);
  TPluginBool (*SetLeft)(void* DMRadioButtonPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMRadioButtonPtr);
  int32_t (*GetHeight)(void* DMRadioButtonPtr);
  TPluginBool (*GetEnabled)(void* DMRadioButtonPtr);
  TPluginBool (*SetEnabled)(void* DMRadioButtonPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMRadioButtonPtr);
  TPluginBool (*SetVisible)(void* DMRadioButtonPtr, TPluginBool Visible);
  TPluginBool (*GetChecked)(void* DMRadioButtonPtr);
  TPluginBool (*SetChecked)(void* DMRadioButtonPtr, TPluginBool NewChecked);
  TPluginBool (*SetClickHandler)(void* DMRadioButtonPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrRadioButtonBlock;

/* Sliders for a whole number, 145 wide: the plain bar moves continuously and reads back
 * rounded (ties to even); the edit has a number field beside it and holds whole numbers. New
 * gives the requested range; a maximum at or below the minimum becomes minimum + 1. */
typedef struct TPluginDlgMgrTrackBarBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMTrackBarPtr, void* DMFormPtr, int32_t Min, int32_t Max);
  TPluginBool (*Free)(void** DMTrackBarPtr);
  int32_t (*GetTop)(void* DMTrackBarPtr);
  TPluginBool (*SetTop)(void* DMTrackBarPtr, int32_t Value);
  int32_t (*GetLeft)(void* DMTrackBarPtr);
  TPluginBool (*SetLeft)(void* DMTrackBarPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMTrackBarPtr);
  TPluginBool (*SetWidth)(void* DMTrackBarPtr, int32_t Value);
  int32_t (*GetHeight)(void* DMTrackBarPtr);
  TPluginBool (*GetEnabled)(void* DMTrackBarPtr);
  TPluginBool (*SetEnabled)(void* DMTrackBarPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMTrackBarPtr);
  TPluginBool (*SetVislble)(void* DMTrackBarPtr, TPluginBool Visible); /* sic: shows or hides */
  int32_t (*GetPosition)(void* DMTrackBarPtr); /* 0x80000001 on failure */
  TPluginBool (*SetPosition)(void* DMTrackBarPtr, int32_t NewPosition);
  TPluginBool (*SetChangedHandler)(void* DMTrackBarPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrTrackBarBlock;

typedef struct TPluginDlgMgrTrackBarEditBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMTrackBarEditPtr, void* DMFormPtr, int32_t Min, int32_t Max);
  TPluginBool (*Free)(void** DMTrackBarEditPtr);
  int32_t (*GetTop)(void* DMTrackBarEditPtr);
  TPluginBool (*SetTop)(void* DMTrackBarEditPtr, int32_t Value);
  int32_t (*GetLeft)(void* DMTrackBarEditPtr);
  TPluginBool (*SetLeft)(void* DMTrackBarEditPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMTrackBarEditPtr);
  TPluginBool (*SetWidth)(void* DMTrackBarEditPtr, int32_t Value);
  int32_t (*GetHeight)(void* DMTrackBarEditPtr);
  TPluginBool (*GetEnabled)(void* DMTrackBarEditPtr);
  TPluginBool (*SetEnabled)(void* DMTrackBarEditPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMTrackBarEditPtr);
  TPluginBool (*SetVislble)(void* DMTrackBarEditPtr, TPluginBool Visible); /* sic: shows or hides */
  int32_t (*GetPosition)(void* DMTrackBarEditPtr); /* 0x80000001 on failure */
  TPluginBool (*SetPosition)(void* DMTrackBarEditPtr, int32_t NewPosition);
  TPluginBool (*SetChangedHandler)(void* DMTrackBarEditPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrTrackBarEditBlock;

/* Number fields, 45 wide, with a drop-down slider; the value passes through a 32-bit float
 * (whole numbers beyond 2^24 lose their last bits). NaN and infinities are refused. */
typedef struct TPluginDlgMgrSpinEditBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMSpinEditPtr, void* DMFormPtr, int32_t Min, int32_t Max);
  TPluginBool (*Free)(void** DMSpinEditPtr);
  TPluginBool (*SetTop)(void* DMSpinEditPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMSpinEditPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMSpinEditPtr, int32_t NewWidth);
  TPluginBool (*GetEnabled)(void* DMSpinEditPtr);
  TPluginBool (*SetEnabled)(void* DMSpinEditPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMSpinEditPtr);
  TPluginBool (*SetVisible)(void* DMSpinEditPtr, TPluginBool Visible);
  int32_t (*GetValue)(void* DMSpinEditPtr); /* -2147483647 (0x80000001) on failure */
  TPluginBool (*SetValue)(void* DMSpinEditPtr, int32_t NewValue);
  TPluginBool (*SetChangedHandler)(void* DMSpinEditPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrSpinEditBlock;

typedef struct TPluginDlgMgrFloatSpinEditBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMFloatSpinEditPtr, void* DMFormPtr, float Min, float Max);
  TPluginBool (*Free)(void** DMFloatSpinEditPtr);
  TPluginBool (*SetTop)(void* DMFloatSpinEditPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMFloatSpinEditPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMFloatSpinEditPtr, int32_t NewWidth);
  TPluginBool (*GetEnabled)(void* DMFloatSpinEditPtr);
  TPluginBool (*SetEnabled)(void* DMFloatSpinEditPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMFloatSpinEditPtr);
  TPluginBool (*SetVisible)(void* DMFloatSpinEditPtr, TPluginBool Visible);
  float (*GetValue)(void* DMFloatSpinEditPtr); /* -2147483648.0 on failure */
  TPluginBool (*SetValue)(void* DMFloatSpinEditPtr, float NewValue);
  TPluginBool (*SetChangedHandler)(void* DMFloatSpinEditPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrFloatSpinEditBlock;

/* The kinds whose entries this header does not spell out yet: their count is fixed; New,
 * where typed, makes a control on the form DMFormPtr (with a caption, where it takes one). */
/* Round dials for an angle in degrees, 28 x 30. Every angle is read back brought above 0 and
 * up to 360 (0 and 720 read 360, -90 reads 270); Min and Max of New only place the dial's
 * first angle (0 for 0..360, 180 for -180..180). */
typedef struct TPluginDlgMgrAngleEditBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMAngleEditPtr, void* DMFormPtr, int32_t Min, int32_t Max);
  TPluginBool (*Free)(void** DMAngleEditPtr);
  TPluginBool (*SetTop)(void* DMAngleEditPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMAngleEditPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMAngleEditPtr);
  TPluginBool (*SetEnabled)(void* DMAngleEditPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMAngleEditPtr);
  TPluginBool (*SetVisible)(void* DMAngleEditPtr, TPluginBool Visible);
  int32_t (*GetValue)(void* DMAngleEditPtr); /* -2147483647 (0x80000001) on failure */
  TPluginBool (*SetValue)(void* DMAngleEditPtr, int32_t NewValue);
  TPluginBool (*SetChangedHandler)(void* DMAngleEditPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrAngleEditBlock;

/* Bevels: a frame or line; Style 0 and 1 all four sides, 2 top, 3 bottom, 4 left, 5 right,
 * anything else none. */
typedef struct TPluginDlgMgrBevelBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMBevelPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMBevelPtr);
  TPluginBool (*SetTop)(void* DMBevelPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMBevelPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMBevelPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMBevelPtr, int32_t Value);
  TPluginBool (*SetStyle)(void* DMBevelPtr, int32_t NewStyle);
  TPluginBool (*GetEnabled)(void* DMBevelPtr);
  TPluginBool (*SetEnabled)(void* DMBevelPtr, TPluginBool Enabled);
} TPluginDlgMgrBevelBlock;


/* Colour swatches, 42 x 22, opaque. A click opens the program's colour dialog; a confirmed
 * colour calls the changed handler (also when it did not change), SetColor never does. */
typedef struct TPluginDlgMgrColorPanelBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMColorPanelPtr, void* DMFormPtr, TDMColor Color);
  TPluginBool (*Free)(void** DMColorPanelPtr);
  TPluginBool (*SetTop)(void* DMColorPanelPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMColorPanelPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMColorPanelPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMColorPanelPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMColorPanelPtr);
  TPluginBool (*SetEnabled)(void* DMColorPanelPtr, TPluginBool Enabled);
  TDMColor (*GetColor)(void* DMColorPanelPtr); /* black on failure */
  TPluginBool (*SetColor)(void* DMColorPanelPtr, TDMColor NewColor);
  TPluginBool (*SetChangedHandler)(void* DMColorPanelPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrColorPanelBlock;

/* Drop-down lists of texts, 145 wide, showing 10 rows at once. SetItem appends (a text already
 * in the list is added again); GetItemIndex answers -1 when nothing is selected; an index
 * outside the list fails with a log line. */
typedef struct TPluginDlgMgrComboBoxBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMComboBoxPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMComboBoxPtr);
  int32_t (*GetTop)(void* DMComboBoxPtr);
  TPluginBool (*SetTop)(void* DMComboBoxPtr, int32_t Value);
  int32_t (*GetLeft)(void* DMComboBoxPtr);
  TPluginBool (*SetLeft)(void* DMComboBoxPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMComboBoxPtr);
  TPluginBool (*SetWidth)(void* DMComboBoxPtr, int32_t Value);
  int32_t (*GetHeight)(void* DMComboBoxPtr);
  TPluginBool (*GetEnabled)(void* DMComboBoxPtr);
  TPluginBool (*SetEnabled)(void* DMComboBoxPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMComboBoxPtr);
  TPluginBool (*SetVisible)(void* DMComboBoxPtr, TPluginBool Visible);
  int32_t (*GetItemIndex)(void* DMComboBoxPtr); /* -1 on failure */
  TPluginBool (*SetItemIndex)(void* DMComboBoxPtr, int32_t NewIndex);
  const char16_t* (*GetItem)(void* DMComboBoxPtr, int32_t ItemIndex);
  TPluginBool (*SetItem)(void* DMComboBoxPtr, const char16_t* NewItem);
  int32_t (*GetItemCount)(void* DMComboBoxPtr); /* -1 on failure */
  TPluginBool (*SetChangedHandler)(void* DMComboBoxPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrComboBoxBlock;

/* Single-line edits, 82 wide. The changed handler runs when a changed text is committed (Enter,
 * leaving the field) and at once when SetCaption changes it. InputMode 1 admits typed letters
 * only, 2 digits only; pasted text is not filtered. */
typedef struct TPluginDlgMgrEditBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMEditPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMEditPtr);
  TPluginBool (*SetTop)(void* DMEditPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMEditPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMEditPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMEditPtr);
  TPluginBool (*SetEnabled)(void* DMEditPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMEditPtr);
  TPluginBool (*SetVisible)(void* DMEditPtr, TPluginBool Visible);
  const char16_t* (*GetCaption)(void* DMEditPtr);
  TPluginBool (*SetCaption)(void* DMEditPtr, const char16_t* NewCaption);
  TPluginBool (*SetReadOnly)(void* DMEditPtr, TPluginBool SetReadOnly);
  TPluginBool (*SetChangedHandler)(void* DMEditPtr, TDlgMgrEventProc NewHandler);
  TPluginBool (*SetPopupMenu)(void* DMEditPtr, void* PopupMenu);
  TPluginBool (*SetPasswordChar)(void* DMEditPtr, const char16_t* PasswordChar);
  TPluginBool (*SetInputMode)(void* DMEditPtr, int32_t Mode);
  TPluginBool (*SetMaxLength)(void* DMEditPtr, int32_t Length);
} TPluginDlgMgrEditBlock;


/* Pictures to draw on, 105 x 105: a working bitmap (4 bytes a pixel: B, G, R, A) shown in
 * the control after each drawing entry, scaled to fit, stretched or centred. The first drawing
 * gives an empty bitmap the control's size. Pixels, rows and seeds outside the bitmap fail;
 * while the bitmap is locked for BitmapScanline every other change of it fails. Sides are at
 * most 16384 pixels and a bitmap at most 2^28 pixels. Mouse positions are the control's own. */
typedef struct TPluginDlgMgrImageBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMImagePtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMImagePtr);
  TPluginBool (*SetTop)(void* DMImagePtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMImagePtr, int32_t Value);
  int32_t (*GetWidth)(void* DMImagePtr);
  TPluginBool (*SetWidth)(void* DMImagePtr, int32_t Value);
  int32_t (*GetHeight)(void* DMImagePtr);
  TPluginBool (*SetHeight)(void* DMImagePtr, int32_t Value);
  TDMColor (*GetPixel)(void* DMImagePtr, int32_t X, int32_t Y);
  TPluginBool (*SetPixel)(void* DMImagePtr, int32_t X, int32_t Y, TDMColor Pixel);
  TPluginBool (*SetAutoSize)(void* DMImagePtr, TPluginBool AutoSize); /* deprecated: 0 */
  TPluginBool (*SetPopupMenu)(void* DMImagePtr, void* DMPopupMenu);
  TPluginBool (*SetCursor)(void* DMImagePtr, int32_t NewCursor);
  TPluginBool (*SetTransparent)(void* DMImagePtr, TPluginBool Transparent); /* deprecated: 0 */
  TPluginBool (*SetMouseDownHandler)(void* DMImagePtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseMoveHandler)(void* DMImagePtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseUpHandler)(void* DMImagePtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*Repaint)(void* DMImagePtr);
  TPluginBool (*LoadFromFile)(void* DMImagePtr, const char16_t* FileName);
  /* Instance is not read: resources come from the calling plug-in's own library. */
  TPluginBool (*LoadFromRes)(void* DMImagePtr, uint32_t Instance, uint32_t ResourceID);
  TPluginBool (*LoadFromResName)(void* DMImagePtr, uint32_t Instance, const char* ResourceName);
  uintptr_t (*GetHandle)(void* DMImagePtr); /* deprecated: 0 */
  TPluginBool (*DrawLine)(void* DMImagePtr, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TDMColor Color);
  /* Filled; right and bottom exclusive. */
  TPluginBool (*DrawRect)(void* DMImagePtr, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TDMColor Color);
  TPluginBool (*Clear)(void* DMImagePtr);
  /* Four-connected, pixels of exactly the seed's colour. */
  TPluginBool (*FloodFill)(void* DMImagePtr, int32_t X, int32_t Y, TDMColor Color);
  /* At most 1,000,000 points; a Length below 1 or a null array draws nothing. */
  TPluginBool (*DrawLines)(void* DMImagePtr, const TDMPoint* FirstPoint, int32_t Length, TDMColor Color);
  TPluginBool (*DrawRoundRect)(void* DMImagePtr, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t R1, int32_t R2,
                               TDMColor Color);
  /* Sizes the control, not the bitmap; BitsPerPixel is not read. */
  TPluginBool (*CreateBitmap)(void* DMImagePtr, int32_t NewWidth, int32_t NewHeight, int32_t BitsPerPixel);
  TPluginBool (*FreeBitmap)(void* DMImagePtr);
  TPluginBool (*SetCenterBitmap)(void* DMImagePtr, TPluginBool Center); /* Center is not read */
  int32_t (*GetBitmapWidth)(void* DMImagePtr);
  TPluginBool (*SetBitmapWidth)(void* DMImagePtr, int32_t Value);
  int32_t (*GetBitmapHeight)(void* DMImagePtr);
  TPluginBool (*SetBitmapHeight)(void* DMImagePtr, int32_t Value);
  int32_t (*GetBitmapBpp)(void* DMImagePtr); /* bytes */
  TPluginBool (*SetBitmapBpp)(void* DMImagePtr, int32_t NewValue); /* deprecated: 0 */
  void* (*BitmapScanline)(void* DMImagePtr, int32_t YPos); /* null while unlocked */
  TPluginBool (*DrawLineA)(void* DMImagePtr, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, TDMColor Color);
  TPluginBool (*DrawLinesA)(void* DMImagePtr, const TDMPoint* FirstPoint, int32_t Length, TDMColor Color);
  TPluginBool (*SetStretch)(void* DMImagePtr, TPluginBool Stretch);
  TPluginBool (*GetStretch)(void* DMImagePtr);
  TPluginBool (*SetSizeChangedHandler)(void* DMImagePtr, TDlgMgrEventProc NewHandler);
  TPluginBool (*DrawLineEx)(void* DMImagePtr, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Width,
                            TDMColor Color);
  TPluginBool (*DrawLinesEx)(void* DMImagePtr, const TDMPoint* FirstPoint, int32_t Length, int32_t Width,
                             TDMColor Color);
  TPluginBool (*SetBitmapLocked)(void* DMImagePtr, TPluginBool Locked);
} TPluginDlgMgrImageBlock;

/* Labels: the width follows the text until a size is set. Alignment 0 left, 1 right, 2 centre,
 * anything else left. SetColor changes nothing (0 and a warning); font colours are ARGB. */
typedef struct TPluginDlgMgrLabelBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMLabelPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMLabelPtr);
  int32_t (*GetTop)(void* DMLabelPtr);
  TPluginBool (*SetTop)(void* DMLabelPtr, int32_t Value);
  int32_t (*GetLeft)(void* DMLabelPtr);
  TPluginBool (*SetLeft)(void* DMLabelPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMLabelPtr);
  TPluginBool (*SetWidth)(void* DMLabelPtr, int32_t Value);
  int32_t (*GetHeight)(void* DMLabelPtr);
  TPluginBool (*SetHeight)(void* DMLabelPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMLabelPtr);
  TPluginBool (*SetEnabled)(void* DMLabelPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMLabelPtr);
  TPluginBool (*SetVisible)(void* DMLabelPtr, TPluginBool Visible);
  TPluginBool (*SetCaption)(void* DMLabelPtr, const char16_t* NewCaption);
  TPluginBool (*SetAlignment)(void* DMLabelPtr, int32_t NewAlignment);
  TPluginBool (*SetTransparent)(void* DMLabelPtr, TPluginBool Transparent);
  TPluginBool (*SetColor)(void* DMLabelPtr, uint32_t NewColor);
  TPluginBool (*SetFontColor)(void* DMLabelPtr, uint32_t NewColor);
  TPluginBool (*SetAutoSize)(void* DMLabelPtr, TPluginBool DoAutoSize);
  TPluginBool (*SetFontSize)(void* DMLabelPtr, int32_t NewSize);
  TPluginBool (*SetFontBold)(void* DMLabelPtr, TPluginBool Bold);
  TPluginBool (*SetFontItalic)(void* DMLabelPtr, TPluginBool Italic);
  TPluginBool (*SetWordWrap)(void* DMLabelPtr, TPluginBool WordWrap);
} TPluginDlgMgrLabelBlock;

/* Memos, 185 x 89, filled line by line; GetText joins the lines with "\n", without a final
 * break. SetColor changes nothing (0 and a warning). */
typedef struct TPluginDlgMgrMemoBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMMemoPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMMemoPtr);
  TPluginBool (*SetTop)(void* DMMemoPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMMemoPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMMemoPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMMemoPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMMemoPtr);
  TPluginBool (*SetEnabled)(void* DMMemoPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMMemoPtr);
  TPluginBool (*SetVisible)(void* DMMemoPtr, TPluginBool Visible);
  TPluginBool (*SetColor)(void* DMMemoPtr, uint32_t NewColor);
  TPluginBool (*SetReadOnly)(void* DMMemoPtr, TPluginBool ReadOnly);
  TPluginBool (*SetWordWrap)(void* DMMemoPtr, TPluginBool WordWrap);
  TPluginBool (*AddLine)(void* DMMemoPtr, const char16_t* Text);
  TPluginBool (*ClearLines)(void* DMMemoPtr);
  TPluginBool (*CopyLines)(void* DMMemoPtr);
  TPluginBool (*SelectAllLines)(void* DMMemoPtr);
  TPluginBool (*SetPopupMenu)(void* DMMemoPtr, void* PopupMenu);
  const char16_t* (*GetText)(void* DMMemoPtr);
} TPluginDlgMgrMemoBlock;

/* File dialogs; the form may be null. AddExt adds "caption|*.ext" to the filter ("|" and NUL
 * are taken out of both texts); Show runs the dialog on the main thread and answers -1 when
 * the user chose a file, which GetFileName then gives with its folder. */
typedef struct TPluginDlgMgrOpenDialogBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMOpenDialogPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMOpenDialogPtr);
  const char16_t* (*GetFileName)(void* DMOpenDialogPtr);
  TPluginBool (*SetFileName)(void* DMOpenDialogPtr, const char16_t* NewFileName);
  TPluginBool (*SetInitialDir)(void* DMOpenDialogPtr, const char16_t* NewDir);
  TPluginBool (*SetDefaultExt)(void* DMOpenDialogPtr, const char16_t* NewDefaultExt);
  TPluginBool (*AddExt)(void* DMOpenDialogPtr, const char16_t* NewExtCaption, const char16_t* NewExt);
  TPluginBool (*Show)(void* DMOpenDialogPtr);
} TPluginDlgMgrOpenDialogBlock;

/* Panels, 185 x 41: a framed fill with a centred caption. BorderStyle 0 removes the frame. */
typedef struct TPluginDlgMgrPanelBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMPanelPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMPanelPtr);
  TPluginBool (*SetTop)(void* DMPanelPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMPanelPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMPanelPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMPanelPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMPanelPtr);
  TPluginBool (*SetEnabled)(void* DMPanelPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMPanelPtr);
  TPluginBool (*SetVisible)(void* DMPanelPtr, TPluginBool Visible);
  TPluginBool (*SetCaption)(void* DMPanelPtr, const char16_t* NewCaption);
  TPluginBool (*SetBorderStyle)(void* DMPanelPtr, int32_t NewBorderStyle);
  TDMColor (*GetColor)(void* DMPanelPtr);
  TPluginBool (*SetColor)(void* DMPanelPtr, TDMColor NewColor);
  TPluginBool (*SetPopupMenu)(void* DMPanelPtr, void* PopupMenu);
} TPluginDlgMgrPanelBlock;

/* Preview panels: the host fetches the document (flattened) or a layer, optionally cropped to
 * the selection, into the buffer surface at the panel's zoom; the plug-in reads buffer rows,
 * writes its filtered pixels into the preview surface of the same size and calls
 * PreviewUpdate, which calls the changed handler first (not from inside it) and then shows the
 * preview. Pixels are bytes B, G, R, A, straight alpha, rows without padding; a row pointer
 * lives until the next PreviewInit, PreviewReset, zoom or pan. A row outside the surface is
 * null. PreviewInitEx options: 1 the flattened document, 2 crop to the selection. Flatten
 * modes: 0 RGB, 1 RGB with impasto, 2 RGBA, 3 RGBA with impasto. */
typedef struct TPluginDlgMgrPreviewPanelBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMPreviewPanelPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMPreviewPanelPtr);
  TPluginBool (*SetTop)(void* DMPreviewPanelPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMPreviewPanelPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMPreviewPanelPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMPreviewPanelPtr, int32_t Value);
  uintptr_t (*GetHandle)(void* DMPreviewPanelPtr); /* deprecated: 0 */
  TPluginBool (*SetColor)(void* DMPreviewPanelPtr, TDMColor NewColor);
  TPluginBool (*SetFlattenMode)(void* DMPreviewPanelPtr, int32_t NewFlattenMode);
  TPluginBool (*SetCursor)(void* DMPreviewPanelPtr, int32_t NewCursor);
  TPluginBool (*PreviewUpdate)(void* DMPreviewPanelPtr);
  TPluginBool (*PreviewInit)(void* DMPreviewPanelPtr, TPluginBool Flatten, pPluginDocumentObject Document,
                             pPluginLayerObject Layer);
  TPluginBool (*PreviewReset)(void* DMPreviewPanelPtr);
  int32_t (*GetPreviewWidth)(void* DMPreviewPanelPtr); /* -1 on failure */
  int32_t (*GetPreviewHeight)(void* DMPreviewPanelPtr); /* -1 on failure */
  void* (*GetPreviewScanLine)(void* DMPreviewPanelPtr, int32_t Y);
  uintptr_t (*GetPreviewHandle)(void* DMPreviewPanelPtr); /* deprecated: 0 */
  void* (*GetBufferScanLine)(void* DMPreviewPanelPtr, int32_t Y);
  TPluginBool (*SetMouseDownHandler)(void* DMPreviewPanelPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseMoveHandler)(void* DMPreviewPanelPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseUpHandler)(void* DMPreviewPanelPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetPopupMenu)(void* DMPreviewPanelPtr, void* DMPopupMenuPtr);
  TPluginBool (*PreviewInitEx)(void* DMPreviewPanelPtr, uint32_t Options, pPluginDocumentObject Document,
                               pPluginLayerObject Layer);
  int32_t (*GetZoom)(void* DMPreviewPanelPtr); /* -1 on failure */
  TPluginBool (*SetChangedHandler)(void* DMPreviewPanelPtr, TDlgMgrEventProc NewHandler);
} TPluginDlgMgrPreviewPanelBlock;


/* Radio groups, 185 x 105: options one under another, the first added checked. The click
 * handler runs for each option whose state changes (the loser first); SetItemIndex outside the
 * options fails. */
typedef struct TPluginDlgMgrRadioGroupBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMRadioGroupPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMRadioGroupPtr);
  TPluginBool (*SetTop)(void* DMRadioGroupPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMRadioGroupPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMRadioGroupPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMRadioGroupPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMRadioGroupPtr);
  TPluginBool (*SetEnabled)(void* DMRadioGroupPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMRadioGroupPtr);
  TPluginBool (*SetVisible)(void* DMRadioGroupPtr, TPluginBool Visible);
  int32_t (*GetItemIndex)(void* DMRadioGroupPtr); /* -2147483647 on failure */
  TPluginBool (*SetItemIndex)(void* DMRadioGroupPtr, int32_t NewItemIndex);
  TPluginBool (*SetCaption)(void* DMRadioGroupPtr, const char16_t* NewCaption);
  TPluginBool (*AddItem)(void* DMRadioGroupPtr, const char16_t* ItemCaption);
  TPluginBool (*SetClickHandler)(void* DMRadioGroupPtr, TDlgMgrEventProc NewHandler);
  TPluginBool (*SetPopupMenu)(void* DMRadioGroupPtr, void* DMPopupMenu);
} TPluginDlgMgrRadioGroupBlock;

typedef struct TPluginDlgMgrSaveDialogBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMSaveDialogPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMSaveDialogPtr);
  const char16_t* (*GetFileName)(void* DMSaveDialogPtr);
  TPluginBool (*SetFileName)(void* DMSaveDialogPtr, const char16_t* NewFileName);
  TPluginBool (*SetInitialDir)(void* DMSaveDialogPtr, const char16_t* NewDir);
  TPluginBool (*SetDefaultExt)(void* DMSaveDialogPtr, const char16_t* NewDefaultExt);
  TPluginBool (*AddExt)(void* DMSaveDialogPtr, const char16_t* NewExtCaption, const char16_t* NewExt);
  TPluginBool (*Show)(void* DMSaveDialogPtr);
} TPluginDlgMgrSaveDialogBlock;

/* Speed buttons, 22 x 22. Buttons of one form with the same group index exclude each other and
 * stay down; without a group a button never stays down. Glyphs come from the plug-in's own
 * resources (PLGGetResource, type PLUGIN_RESOURCE_RCDATA): Format 2 SVG text, else an image
 * file; Instance is not used. */
typedef struct TPluginDlgMgrSpeedButtonBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMSpeedButtonPtr, void* DMFormPtr, const char16_t* NewCaption);
  TPluginBool (*Free)(void** DMSpeedButtonPtr);
  TPluginBool (*SetTop)(void* DMSpeedButtonPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMSpeedButtonPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMSpeedButtonPtr);
  TPluginBool (*SetWidth)(void* DMSpeedButtonPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMSpeedButtonPtr);
  TPluginBool (*SetEnabled)(void* DMSpeedButtonPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMSpeedButtonPtr);
  TPluginBool (*SetVisible)(void* DMSpeedButtonPtr, TPluginBool Visible);
  const char16_t* (*GetCaption)(void* DMSpeedButtonPtr);
  TPluginBool (*SetCaption)(void* DMSpeedButtonPtr, const char16_t* NewCaption);
  int32_t (*GetGroupIndex)(void* DMSpeedButtonPtr);
  TPluginBool (*SetGroupIndex)(void* DMSpeedButtonPtr, int32_t NewGroupIndex);
  TPluginBool (*GetDownState)(void* DMSpeedButtonPtr);
  TPluginBool (*SetDownState)(void* DMSpeedButtonPtr, TPluginBool NewDownState);
  TPluginBool (*GetFlatState)(void* DMSpeedButtonPtr); /* always -1 */
  TPluginBool (*SetFlatState)(void* DMSpeedButtonPtr, TPluginBool NewFlatState); /* 0 and a warning */
  TPluginBool (*LoadGlyphFromRes)(void* DMSpeedButtonPtr, uint32_t Instance, uint32_t ResourceID);
  TPluginBool (*SetClickHandler)(void* DMSpeedButtonPtr, TDlgMgrEventProc NewHandler);
  TPluginBool (*LoadGlyphFromResEx)(void* DMSpeedButtonPtr, uint32_t Format, uint32_t Instance, uint32_t ResourceID);
  TPluginBool (*SetHeight)(void* DMSpeedButtonPtr, int32_t Value);
} TPluginDlgMgrSpeedButtonBlock;



/* The preview panel with a zoom bar (13 % to 500 %) and panning by dragging with the drag
 * button (0 left, 1 right, 2 middle): the changed handler runs after every zoom and once at
 * the end of each pan. */
typedef struct TPluginDlgMgrZoomablePreviewPanelBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMZoomablePreviewPanelPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMZoomablePreviewPanelPtr);
  TPluginBool (*SetTop)(void* DMZoomablePreviewPanelPtr, int32_t Value);
  TPluginBool (*SetLeft)(void* DMZoomablePreviewPanelPtr, int32_t Value);
  TPluginBool (*SetWidth)(void* DMZoomablePreviewPanelPtr, int32_t Value);
  TPluginBool (*SetHeight)(void* DMZoomablePreviewPanelPtr, int32_t Value);
  uintptr_t (*GetHandle)(void* DMZoomablePreviewPanelPtr); /* deprecated: 0 */
  TPluginBool (*SetColor)(void* DMZoomablePreviewPanelPtr, TDMColor NewColor);
  int32_t (*GetZoom)(void* DMZoomablePreviewPanelPtr); /* -1 on failure */
  TPluginBool (*SetZoom)(void* DMZoomablePreviewPanelPtr, int32_t Zoom); /* kept to 13 .. 500 */
  TPluginBool (*SetFlattenMode)(void* DMZoomablePreviewPanelPtr, int32_t NewFlattenMode);
  TPluginBool (*SetDragMouseBtn)(void* DMZoomablePreviewPanelPtr, int32_t MouseButton);
  TPluginBool (*SetCursor)(void* DMZoomablePreviewPanelPtr, int32_t NewCursor);
  TPluginBool (*PreviewUpdate)(void* DMZoomablePreviewPanelPtr);
  TPluginBool (*PreviewInit)(void* DMZoomablePreviewPanelPtr, TPluginBool Flatten, pPluginDocumentObject Document,
                             pPluginLayerObject Layer);
  TPluginBool (*PreviewReset)(void* DMZoomablePreviewPanelPtr);
  int32_t (*GetPreviewWidth)(void* DMZoomablePreviewPanelPtr);
  int32_t (*GetPreviewHeight)(void* DMZoomablePreviewPanelPtr);
  void* (*GetPreviewScanLine)(void* DMZoomablePreviewPanelPtr, int32_t Y);
  uintptr_t (*GetPreviewHandle)(void* DMZoomablePreviewPanelPtr); /* deprecated: 0 */
  void* (*GetBufferScanLine)(void* DMZoomablePreviewPanelPtr, int32_t Y);
  TPluginBool (*SetMouseDownHandler)(void* DMZoomablePreviewPanelPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseMoveHandler)(void* DMZoomablePreviewPanelPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetMouseUpHandler)(void* DMZoomablePreviewPanelPtr, TDlgMgrMouseEventProc NewHandler);
  TPluginBool (*SetChangedHandler)(void* DMZoomablePreviewPanelPtr, TDlgMgrEventProc NewHandler);
  TPluginBool (*SetPopupMenu)(void* DMZoomablePreviewPanelPtr, void* DMPopupMenuPtr);
  TPluginBool (*PreviewInitEx)(void* DMZoomablePreviewPanelPtr, uint32_t Options, pPluginDocumentObject Document,
                               pPluginLayerObject Layer);
} TPluginDlgMgrZoomablePreviewPanelBlock;

/* Galleries, 250 x 150: named items, item k showing picture k of the dialog's picture list
 * (shared with the speed buttons' glyphs). Styles: 0 icons, 1 small icons, 3 report, any other
 * a list; report columns and sub-items do not exist (their entries log and answer 0). */
typedef struct TPluginDlgMgrListViewBlock {
  int32_t BlockVersion; /* 1 */
  TPluginBool (*New)(void** DMListViewPtr, void* DMFormPtr);
  TPluginBool (*Free)(void** DMListViewPtr);
  int32_t (*GetTop)(void* DMListViewPtr);
  TPluginBool (*SetTop)(void* DMListViewPtr, int32_t Value);
  int32_t (*GetLeft)(void* DMListViewPtr);
  TPluginBool (*SetLeft)(void* DMListViewPtr, int32_t Value);
  int32_t (*GetWidth)(void* DMListViewPtr);
  TPluginBool (*SetWidth)(void* DMListViewPtr, int32_t Value);
  int32_t (*GetHeight)(void* DMListViewPtr);
  TPluginBool (*SetHeight)(void* DMListViewPtr, int32_t Value);
  TPluginBool (*GetEnabled)(void* DMListViewPtr);
  TPluginBool (*SetEnabled)(void* DMListViewPtr, TPluginBool Enabled);
  TPluginBool (*GetVisible)(void* DMListViewPtr);
  TPluginBool (*SetVisible)(void* DMListViewPtr, TPluginBool Visible);
  TPluginBool (*SetIconSize)(void* DMListViewPtr, int32_t Width, int32_t Height);
  TPluginBool (*SetColor)(void* DMListViewPtr, uint32_t NewColor); /* logs, 0 */
  int32_t (*GetItemIndex)(void* DMListViewPtr); /* -1 none or failure */
  TPluginBool (*SetItemIndex)(void* DMListViewPtr, int32_t Index);
  TPluginBool (*AddItem)(void* DMListViewPtr, const char16_t* Name);
  int32_t (*GetItemCount)(void* DMListViewPtr); /* -1 on failure */
  TPluginBool (*SetSelectItemHandler)(void* DMListViewPtr, TDlgMgrEventProc NewHandler);
  /* Instance is not read: resources come from the calling plug-in's own library. */
  TPluginBool (*LoadIconFromRes)(void* DMListViewPtr, uint32_t Instance, uint32_t ResourceID);
  TPluginBool (*LoadIconFromResName)(void* DMListViewPtr, uint32_t Instance, const char16_t* ResourceName);
  TPluginBool (*LoadIconFromFile)(void* DMListViewPtr, const char16_t* FileName);
  TPluginBool (*AddColumn)(void* DMListViewPtr, const char16_t* Name, int32_t Size); /* logs, 0 */
  TPluginBool (*AddSubItem)(void* DMListViewPtr, int32_t Index, const char16_t* Name); /* logs, 0 */
  TPluginBool (*SetStyle)(void* DMListViewPtr, int32_t Style);
  int32_t (*GetStyle)(void* DMListViewPtr); /* -1 on failure */
  TPluginBool (*ClearItems)(void* DMListViewPtr);
  TPluginBool (*ArrangeItems)(void* DMListViewPtr); /* logs, 0 */
  TPluginBool (*SetCursor)(void* DMListViewPtr, int32_t NewCursor);
  TPluginBool (*SetColumns)(void* DMListViewPtr, int32_t Columns);
} TPluginDlgMgrListViewBlock;

typedef struct TPluginDlgMgrBlock {
  int32_t BlockVersion; /* 1 */
  TPluginDlgMgrAngleEditBlock* AngleEditBlock;
  TPluginDlgMgrBevelBlock* BevelBlock;
  TPluginDlgMgrButtonBlock* ButtonBlock;
  TPluginDlgMgrCheckBoxBlock* CheckBoxBlock;
  TPluginDlgMgrColorPanelBlock* ColorPanelBlock;
  TPluginDlgMgrComboBoxBlock* ComboBoxBlock;
  TPluginDlgMgrEditBlock* EditBlock;
  TPluginDlgMgrFloatSpinEditBlock* FloatSpinEditBlock;
  TPluginDlgMgrFormBlock* FormBlock;
  TPluginDlgMgrImageBlock* ImageBlock;
  TPluginDlgMgrLabelBlock* LabelBlock;
  TPluginDlgMgrMemoBlock* MemoBlock;
  TPluginDlgMgrMiscBlock* MiscBlock;
  TPluginDlgMgrOpenDialogBlock* OpenDialogBlock;
  TPluginDlgMgrPanelBlock* PanelBlock;
  TPluginDlgMgrPreviewPanelBlock* PreviewPanelBlock;
  TPluginDlgMgrPopupMenuBlock* PopupMenuBlock;
  TPluginDlgMgrRadioButtonBlock* RadioButtonBlock;
  TPluginDlgMgrRadioGroupBlock* RadioGroupBlock;
  TPluginDlgMgrSaveDialogBlock* SaveDialogBlock;
  TPluginDlgMgrSpeedButtonBlock* SpeedButtonBlock;
  TPluginDlgMgrSpinEditBlock* SpinEditBlock;
  TPluginDlgMgrTrackBarBlock* TrackBarBlock;
  TPluginDlgMgrTrackBarEditBlock* TrackBarEditBlock;
  TPluginDlgMgrZoomablePreviewPanelBlock* ZoomablePreviewPanelBlock;
  TPluginDlgMgrListViewBlock* ListViewBlock;
} TPluginDlgMgrBlock;

/* Control kinds of NewPageControl. */
#define PLUGIN_PAGE_CONTROL_LABEL 0
#define PLUGIN_PAGE_CONTROL_CHECKBOX 1
#define PLUGIN_PAGE_CONTROL_COMBOBOX 2
#define PLUGIN_PAGE_CONTROL_EDIT 3
#define PLUGIN_PAGE_CONTROL_BEVEL 4
#define PLUGIN_PAGE_CONTROL_BUTTON 5

/* ---- Fonts block (4015) ------------------------------------------------------------ */

typedef struct TPluginFont {
  const char16_t* FaceName;
  uint32_t Styles; /* bit 0 Regular, 1 Bold, 2 Italic, 3 BoldItalic */
} TPluginFont;

typedef struct TPluginFontsBlock {
  int32_t BlockVersion; /* 1 */
  TPluginFont (*GetFont)(int32_t Index);
  int32_t (*GetCount)(void);
} TPluginFontsBlock;

/* ---- Exif block (9998) ------------------------------------------------------------- */

typedef struct TPluginExifBlock {
  int32_t BlockVersion; /* 2 */
  int32_t (*LoadExifFromFile)(pPluginDocumentObject Document, const char16_t* FileName);
  int32_t (*SaveExifToFile)(pPluginDocumentObject Document, const char16_t* FileName);
  TPluginBool (*HasExif)(pPluginDocumentObject Document);
  int32_t (*SetExif)(pPluginDocumentObject Document, const uint8_t* Buffer, int32_t BufferSize);
  int32_t (*GetExif)(pPluginDocumentObject Document, uint8_t* Buffer, int32_t* BufferSize);
  int32_t (*DeleteExif)(pPluginDocumentObject Document);
} TPluginExifBlock;

#pragma pack(pop)

/* ---- Layout ------------------------------------------------------------------------ */

/* Every entry pointer is 8 bytes wide: the layout below holds on 64-bit platforms only. */
VELMIRA_PLUGIN_STATIC_ASSERT(sizeof(void*) == 8, "plug-in blocks need 8-byte pointers");

#define VELMIRA_PLUGIN_LAYOUT(type, field, offset) \
  VELMIRA_PLUGIN_STATIC_ASSERT(offsetof(type, field) == (offset), #type "." #field " lies at " #offset)
#define VELMIRA_PLUGIN_SIZE(type, size) VELMIRA_PLUGIN_STATIC_ASSERT(sizeof(type) == (size), #type " is " #size " bytes")

VELMIRA_PLUGIN_SIZE(TColorRGB8, 3);
VELMIRA_PLUGIN_SIZE(TColorRGBA8, 4);
VELMIRA_PLUGIN_SIZE(TColorImp8, 3);
VELMIRA_PLUGIN_SIZE(TColorRGB16, 6);
VELMIRA_PLUGIN_SIZE(TColorRGBA16, 8);
VELMIRA_PLUGIN_SIZE(TColorImp16, 6);
VELMIRA_PLUGIN_SIZE(TPluginPoint, 8);
VELMIRA_PLUGIN_SIZE(TPluginSize, 8);
VELMIRA_PLUGIN_SIZE(TPluginRect, 16);
VELMIRA_PLUGIN_SIZE(TPluginHostTileSize, 4);

VELMIRA_PLUGIN_SIZE(TPluginMainBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginMainBlock, GetBlock, 4);
VELMIRA_PLUGIN_LAYOUT(TPluginMainBlock, SetBlock, 12);
VELMIRA_PLUGIN_LAYOUT(TPluginMainBlock, HostBlock, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginMainBlock, RegisterBlock, 28);
VELMIRA_PLUGIN_LAYOUT(TPluginMainBlock, DialogsBlock, 36);

VELMIRA_PLUGIN_SIZE(TPluginRegisterBlock, 60);
VELMIRA_PLUGIN_LAYOUT(TPluginRegisterBlock, SetProperties, 4);
VELMIRA_PLUGIN_LAYOUT(TPluginRegisterBlock, RegisterFilter, 12);
VELMIRA_PLUGIN_LAYOUT(TPluginRegisterBlock, RegisterAbout, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginRegisterBlock, RegisterDummy, 28);
VELMIRA_PLUGIN_LAYOUT(TPluginRegisterBlock, RegisterFileLoader, 36);
VELMIRA_PLUGIN_LAYOUT(TPluginRegisterBlock, RegisterFileSaver, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginRegisterBlock, RegisterToSelector, 52);

VELMIRA_PLUGIN_SIZE(TPluginFileOpenSaveBlock, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginFileOpenSaveBlock, GetOptions, 12);

VELMIRA_PLUGIN_SIZE(TPluginLanguageBlock, 32);
VELMIRA_PLUGIN_LAYOUT(TPluginLanguageBlock, CurrentID, 4);
VELMIRA_PLUGIN_LAYOUT(TPluginLanguageBlock, Translate, 8);
VELMIRA_PLUGIN_LAYOUT(TPluginLanguageBlock, TranslateEx, 16);
VELMIRA_PLUGIN_LAYOUT(TPluginLanguageBlock, SetDefaultSource, 24);

VELMIRA_PLUGIN_SIZE(TPluginHostBlock, 142);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetID, 4);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetVersion, 6);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetTileSize, 10);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetHandle, 14);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetFGColor, 22);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetBGColor, 30);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, SetCursor, 38);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetFilterName, 46);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, SetFilterName, 54);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetFilterData, 62);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, SetFilterData, 70);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, UpdateProgressBar, 78);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, ShowColorSelector, 86);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetFullName, 94);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetWindowRect, 102);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetDpiScaling, 110);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetMaxDocumentSize, 118);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetCursorPos, 126);
VELMIRA_PLUGIN_LAYOUT(TPluginHostBlock, GetPreference, 134);

VELMIRA_PLUGIN_SIZE(TPluginDocumentBlock, 36);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentBlock, Get, 4);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentBlock, GetActive, 12);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentBlock, CreateNew, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentBlock, GetCount, 28);
VELMIRA_PLUGIN_SIZE(TPluginDocumentObject, 136);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentObject, GetSize, 8);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentObject, SetPaperColor, 56);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentObject, RepaintEx, 104);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentObject, GetColorAt, 120);
VELMIRA_PLUGIN_LAYOUT(TPluginDocumentObject, GetColorMode, 128);

VELMIRA_PLUGIN_SIZE(TPluginLayerBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginLayerBlock, CreateNew, 28);
VELMIRA_PLUGIN_LAYOUT(TPluginLayerBlock, GetCount, 36);
VELMIRA_PLUGIN_SIZE(TPluginLayerObject, 280);
VELMIRA_PLUGIN_LAYOUT(TPluginLayerObject, GetName, 8);
VELMIRA_PLUGIN_LAYOUT(TPluginLayerObject, GetStyle, 104);
VELMIRA_PLUGIN_LAYOUT(TPluginLayerObject, TextRenderContent, 216);
VELMIRA_PLUGIN_LAYOUT(TPluginLayerObject, ExtendTo, 272);

VELMIRA_PLUGIN_SIZE(TPluginMemoryBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginMemoryBlock, Available, 36);

VELMIRA_PLUGIN_SIZE(TPluginDialogsBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginDialogsBlock, InputDialog, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginDialogsBlock, SelectFolderDialog, 36);

VELMIRA_PLUGIN_SIZE(TPluginDataAccessBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginDataAccessBlock, GetSelectionChannelData, 28);
VELMIRA_PLUGIN_LAYOUT(TPluginDataAccessBlock, CreateNewData, 36);
VELMIRA_PLUGIN_SIZE(TPluginDataObject, 88);
VELMIRA_PLUGIN_LAYOUT(TPluginDataObject, GetRow, 32);
VELMIRA_PLUGIN_LAYOUT(TPluginDataObject, GetArea, 64);
VELMIRA_PLUGIN_LAYOUT(TPluginDataObject, Reset, 80);

VELMIRA_PLUGIN_SIZE(TPluginMenuItemBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginMenuItemBlock, GetCaption, 36);

VELMIRA_PLUGIN_SIZE(TPluginConvertBlock, 116);
VELMIRA_PLUGIN_LAYOUT(TPluginConvertBlock, Buffer8To16, 68);
VELMIRA_PLUGIN_LAYOUT(TPluginConvertBlock, Impasto16ToRGBA16, 108);

VELMIRA_PLUGIN_SIZE(TPluginGuidesBlock, 60);
VELMIRA_PLUGIN_LAYOUT(TPluginGuidesBlock, CreateNew, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginGuidesBlock, RemoveAll, 52);

VELMIRA_PLUGIN_SIZE(TPluginPixelFetcherBlock, 12);
VELMIRA_PLUGIN_LAYOUT(TPluginPixelFetcherBlock, CreateNew, 4);
VELMIRA_PLUGIN_SIZE(TPluginPixelFetcherObject, 40);
VELMIRA_PLUGIN_LAYOUT(TPluginPixelFetcherObject, SetBGColor, 32);

VELMIRA_PLUGIN_SIZE(TPluginAreaIteratorBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginAreaIteratorBlock, LockUnLockData, 28);
VELMIRA_PLUGIN_LAYOUT(TPluginAreaIteratorBlock, GetMaxThreads, 36);
VELMIRA_PLUGIN_SIZE(TPluginIteratorThread, 12);

VELMIRA_PLUGIN_SIZE(TPluginSelectionBlock, 60);
VELMIRA_PLUGIN_LAYOUT(TPluginSelectionBlock, CreateNew, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginSelectionBlock, Remove, 52);

VELMIRA_PLUGIN_SIZE(TPluginSelectionChannelBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginSelectionChannelBlock, GetCount, 36);
VELMIRA_PLUGIN_SIZE(TPluginSelectionChannelObject, 40);
VELMIRA_PLUGIN_LAYOUT(TPluginSelectionChannelObject, SetPosition, 32);

VELMIRA_PLUGIN_SIZE(TPluginSettingsStorageBlock, 52);
VELMIRA_PLUGIN_LAYOUT(TPluginSettingsStorageBlock, SetBool, 44);

VELMIRA_PLUGIN_SIZE(TPluginNotificationDialogBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginNotificationDialogBlock, ShowModal, 36);

VELMIRA_PLUGIN_SIZE(TPluginPreferencesPageBlock, 52);
VELMIRA_PLUGIN_LAYOUT(TPluginPreferencesPageBlock, NewPageControl, 44);

VELMIRA_PLUGIN_SIZE(TPluginUIAutomationBlock, 84);
VELMIRA_PLUGIN_LAYOUT(TPluginUIAutomationBlock, SetValue, 36);
VELMIRA_PLUGIN_LAYOUT(TPluginUIAutomationBlock, GetVisible, 52);
VELMIRA_PLUGIN_LAYOUT(TPluginUIAutomationBlock, GetControls, 76);

VELMIRA_PLUGIN_SIZE(TPluginFont, 12);
VELMIRA_PLUGIN_LAYOUT(TPluginFont, Styles, 8);
VELMIRA_PLUGIN_SIZE(TPluginFontsBlock, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginFontsBlock, GetCount, 12);

VELMIRA_PLUGIN_SIZE(TDMColor, 3);
VELMIRA_PLUGIN_SIZE(TDMRect, 16);
VELMIRA_PLUGIN_SIZE(TDMPoint, 8);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrAngleEditBlock, 92);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrBevelBlock, 76);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrButtonBlock, 124);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrCheckBoxBlock, 140);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrColorPanelBlock, 92);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrComboBoxBlock, 156);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrEditBlock, 140);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrFloatSpinEditBlock, 100);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrFormBlock, 260);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrImageBlock, 372);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrLabelBlock, 196);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrMemoBlock, 156);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrMiscBlock, 60);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrOpenDialogBlock, 68);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrPanelBlock, 124);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrPreviewPanelBlock, 204);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrPopupMenuBlock, 84);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrRadioButtonBlock, 124);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrRadioGroupBlock, 132);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrSaveDialogBlock, 68);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrSpeedButtonBlock, 180);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrSpinEditBlock, 100);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrTrackBarBlock, 132);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrTrackBarEditBlock, 132);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrZoomablePreviewPanelBlock, 220);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrListViewBlock, 260);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrMiscBlock, GetActiveStyle, 52);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrFormBlock, Show, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrFormBlock, GetBounds, 196);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrFormBlock, Update, 252);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrPopupMenuBlock, GetMenuItemCount, 36);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrPopupMenuBlock, SetPopupHandler, 76);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrButtonBlock, GetWidth, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrButtonBlock, SetKeyHandler, 116);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrCheckBoxBlock, GetChecked, 52);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrCheckBoxBlock, SetCaption, 132);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrRadioButtonBlock, GetChecked, 100);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrRadioButtonBlock, SetClickHandler, 116);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrTrackBarBlock, SetVislble, 100);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrTrackBarEditBlock, SetChangedHandler, 124);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrSpinEditBlock, GetValue, 76);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrFloatSpinEditBlock, SetChangedHandler, 92);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrComboBoxBlock, GetItemIndex, 108);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrComboBoxBlock, SetChangedHandler, 148);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrPreviewPanelBlock, PreviewInit, 92);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrPreviewPanelBlock, SetChangedHandler, 196);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrZoomablePreviewPanelBlock, SetZoom, 76);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrZoomablePreviewPanelBlock, PreviewInitEx, 212);
VELMIRA_PLUGIN_SIZE(TPluginDlgMgrBlock, 212);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, AngleEditBlock, 4);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, BevelBlock, 12);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, ButtonBlock, 20);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, CheckBoxBlock, 28);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, ColorPanelBlock, 36);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, ComboBoxBlock, 44);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, EditBlock, 52);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, FloatSpinEditBlock, 60);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, FormBlock, 68);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, ImageBlock, 76);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, LabelBlock, 84);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, MemoBlock, 92);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, MiscBlock, 100);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, OpenDialogBlock, 108);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, PanelBlock, 116);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, PreviewPanelBlock, 124);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, PopupMenuBlock, 132);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, RadioButtonBlock, 140);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, RadioGroupBlock, 148);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, SaveDialogBlock, 156);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, SpeedButtonBlock, 164);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, SpinEditBlock, 172);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, TrackBarBlock, 180);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, TrackBarEditBlock, 188);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, ZoomablePreviewPanelBlock, 196);
VELMIRA_PLUGIN_LAYOUT(TPluginDlgMgrBlock, ListViewBlock, 204);

VELMIRA_PLUGIN_SIZE(TPluginExifBlock, 52);
VELMIRA_PLUGIN_LAYOUT(TPluginExifBlock, GetExif, 36);
VELMIRA_PLUGIN_LAYOUT(TPluginExifBlock, DeleteExif, 44);

#undef VELMIRA_PLUGIN_LAYOUT
#undef VELMIRA_PLUGIN_SIZE

#ifdef __cplusplus
}
#endif

#endif /* VELMIRA_PLUGIN_H */
