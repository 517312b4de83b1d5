/* A file format plug-in for PAM images (P7: RGB and RGB_ALPHA tuples, 8 or 16 bits a sample):
 * opening reads the file into a new document through the data access block, saving writes the
 * flattened document. 16-bit samples run to 65535 in the file and to 32768 in the program. */
#include "plugins/velmira_plugin.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* This limits both sides when a file is opened, so a row is at most 25000 * 4 * 2 = 200000 bytes. */
#define MAX_SIDE 25000

/* A filled TPam fixes the row layout: Width * Depth samples of one byte when MaxVal is 255, else
   of two. Alpha is 1 exactly when Depth is 4, and both ReadHeader and Save keep it so. */
typedef struct TPam {
  int64_t Width, Height, Depth, MaxVal;
  int32_t Alpha;
} TPam;

/* ---- File names ------------------------------------------------------------------------ */

/* The UTF-16 name as UTF-8; 0 when it does not fit or is not valid UTF-16. */
static int32_t Utf8Name(const char16_t* name, char* out, size_t size) {
  size_t n = 0;
  if (!name)
    return 0;
  for (; *name; ++name) {
    uint32_t c = *name;
    if (c >= 0xD800 && c < 0xDC00) {
      /* A high half at the end of the name pairs with the terminating zero, which fails the test
         below, so nothing past the terminator is read. */
      const uint32_t low = name[1];
      if (low < 0xDC00 || low >= 0xE000)
        return 0;
      /* The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, which is written below as F0
         9F 98 80. */
      c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
      ++name;
    } else if (c >= 0xDC00 && c < 0xE000) {
      return 0;
    }
    /* Four bytes for the longest sequence and one for the terminator must remain, whatever the
       character needs. With 4096 bytes a plain ASCII name can therefore have 4092 characters. */
    if (n + 5 > size)
      return 0;
    if (c < 0x80) {
      out[n++] = (char)c;
    } else if (c < 0x800) {
      out[n++] = (char)(0xC0 | (c >> 6));
      out[n++] = (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out[n++] = (char)(0xE0 | (c >> 12));
      out[n++] = (char)(0x80 | ((c >> 6) & 0x3F));
      out[n++] = (char)(0x80 | (c & 0x3F));
    } else {
      out[n++] = (char)(0xF0 | (c >> 18));
      out[n++] = (char)(0x80 | ((c >> 12) & 0x3F));
      out[n++] = (char)(0x80 | ((c >> 6) & 0x3F));
      out[n++] = (char)(0x80 | (c & 0x3F));
    }
  }
  out[n] = 0;
  return 1;
}

/* A missing block, a name that cannot be converted and a failed fopen all end as NULL, so callers
   have a single case to check. */
static FILE* OpenNamed(TPluginMainBlock* main, const char* mode) {
  TPluginFileOpenSaveBlock* file = (TPluginFileOpenSaveBlock*)main->GetBlock(PLUGIN_BLOCK_FILE_OPEN_SAVE);
  char name[4096];
  return file && Utf8Name(file->GetFileName(), name, sizeof(name)) ? fopen(name, mode) : NULL;
}

/* ---- Header ---------------------------------------------------------------------------- */

/* The next line of the header without its line feed; NULL past the end. */
static const char* NextLine(const uint8_t** at, const uint8_t* end, size_t* length) {
  const uint8_t* start = *at;
  const uint8_t* feed = memchr(start, '\n', (size_t)(end - start));
  if (!feed)
    return NULL;
  *length = (size_t)(feed - start);
  *at = feed + 1;
  return (const char*)start;
}

static int32_t Keyword(const char* line, size_t length, const char* key, const char** value) {
  const size_t n = strlen(key);
  /* The length test comes first because line[n] may be read only when the line is longer than the
     key. The space keeps a longer word that starts with the key from matching. */
  if (length <= n || memcmp(line, key, n) != 0 || line[n] != ' ')
    return 0;
  *value = line + n + 1;
  return 1;
}

/* A decimal number of at most nine digits followed by the line's end. */
static int64_t Number(const char* value, const char* end) {
  int64_t v = 0;
  int digits = 0;
  for (; value < end && *value == ' '; ++value) {
  }
  /* The loop stops after a tenth digit, which is enough to tell that the number is too long and
     cannot overflow 64 bits. "255" gives 255, while "", "12a" and "255 " give -1, which the range
     checks of ReadHeader refuse. */
  for (; value < end && *value >= '0' && *value <= '9' && digits < 10; ++value, ++digits)
    v = v * 10 + (*value - '0');
  return digits == 0 || digits > 9 || value != end ? -1 : v;
}

static int32_t SameText(const char* value, const char* end, const char* text) {
  /* Comparing the lengths first keeps memcmp inside the line and keeps "RGB" from matching the
     start of "RGB_ALPHA". */
  return (size_t)(end - value) == strlen(text) && memcmp(value, text, strlen(text)) == 0;
}

/* Reads the header; the position moves to the first sample. 0 for anything it does not take. */
static int32_t ReadHeader(const uint8_t** at, const uint8_t* end, TPam* pam) {
  size_t length;
  const char* line = NextLine(at, end, &length);
  int32_t tuple = 0;
  /* Fields that the header leaves out stay 0 and fail the checks at the end, so no record of the
     keywords seen is needed. When a keyword is repeated, its last value counts. */
  memset(pam, 0, sizeof(*pam));
  if (!line || length != 2 || memcmp(line, "P7", 2) != 0)
    return 0;
  while ((line = NextLine(at, end, &length)) != NULL) {
    const char* value;
    if (length == 6 && memcmp(line, "ENDHDR", 6) == 0)
      break;
    if (length == 0 || line[0] == '#')
      continue;
    if (Keyword(line, length, "WIDTH", &value))
      pam->Width = Number(value, line + length);
    else if (Keyword(line, length, "HEIGHT", &value))
      pam->Height = Number(value, line + length);
    else if (Keyword(line, length, "DEPTH", &value))
      pam->Depth = Number(value, line + length);
    else if (Keyword(line, length, "MAXVAL", &value))
      pam->MaxVal = Number(value, line + length);
    else if (Keyword(line, length, "TUPLTYPE", &value))
      tuple = SameText(value, line + length, "RGB") ? 3 : SameText(value, line + length, "RGB_ALPHA") ? 4 : -1;
    else
      return 0;
  }
  /* The line is NULL here when the data ran out before ENDHDR; the break on ENDHDR leaves it set. */
  if (!line || pam->Width < 1 || pam->Height < 1 || pam->Width > MAX_SIDE || pam->Height > MAX_SIDE)
    return 0;
  /* A tuple of 0 means that no TUPLTYPE was given and the depth alone decides. An unknown type is
     -1, which equals no depth and is refused. */
  if ((pam->Depth != 3 && pam->Depth != 4) || (tuple != 0 && tuple != pam->Depth))
    return 0;
  if (pam->MaxVal != 255 && pam->MaxVal != 65535)
    return 0;
  pam->Alpha = pam->Depth == 4;
  return 1;
}

/* ---- Samples --------------------------------------------------------------------------- */

/* 0 .. 65535 in the file, 0 .. 32768 in the program, rounded to nearest. */
static uint16_t FromFile16(uint32_t v) {
  /* The largest sum, 65535 * 32768 + 32767 = 2147483647, fits 32 bits. 65535 becomes 32768, and
     32767 becomes 1073741823 / 65535 = 16384. */
  return (uint16_t)((v * 32768u + 32767u) / 65535u);
}

static uint32_t ToFile16(uint32_t v) {
  /* Without this limit a larger sample would give a result above 65535, and RowToFile would keep
     only its low 16 bits. */
  if (v > 32768)
    v = 32768;
  /* Adding half the divisor rounds to nearest: 16384 gives 1073741824 / 32768 = 32768, and
     FromFile16 turns that back into 16384. */
  return (v * 65535u + 16384u) / 32768u;
}

/* One file row (R, G, B[, A] big-endian samples) into a host row (B, G, R[, A]). */
static void RowFromFile(const uint8_t* in, uint8_t* out, const TPam* pam) {
  const int64_t channels = pam->Depth;
  int64_t x, k;
  static const int order[4] = {2, 1, 0, 3};
  for (x = 0; x < pam->Width; ++x)
    for (k = 0; k < channels; ++k) {
      /* The index counts samples, not bytes, so the 16-bit branch doubles it. For the second RGB
         pixel and k = 0 it is 1 * 3 + 2 = 5, the file's blue, which goes to host sample 3. */
      const int64_t from = x * channels + order[k];
      if (pam->MaxVal == 255) {
        out[x * channels + k] = in[from];
      } else {
        const uint16_t v = FromFile16(((uint32_t)in[2 * from] << 8) | in[2 * from + 1]);
        /* The sample is stored in the machine's own byte order; memcpy is used because the byte
           buffer need not be aligned for 16-bit access. */
        memcpy(out + 2 * (x * channels + k), &v, 2);
      }
    }
}

static void RowToFile(const uint8_t* in, uint8_t* out, const TPam* pam) {
  const int64_t channels = pam->Depth;
  int64_t x, k;
  /* Swapping red and blue is its own inverse, so the table is the same as in RowFromFile, applied
     to the target index instead. */
  static const int order[4] = {2, 1, 0, 3};
  for (x = 0; x < pam->Width; ++x)
    for (k = 0; k < channels; ++k) {
      const int64_t to = x * channels + order[k];
      if (pam->MaxVal == 255) {
        out[to] = in[x * channels + k];
      } else {
        uint16_t v;
        uint32_t w;
        memcpy(&v, in + 2 * (x * channels + k), 2);
        w = ToFile16(v);
        /* The high byte goes first, whatever the byte order of the machine. */
        out[2 * to] = (uint8_t)(w >> 8);
        out[2 * to + 1] = (uint8_t)w;
      }
    }
}

/* ---- Open ------------------------------------------------------------------------------ */

/* The file's bytes in memory of the host; 0 when it cannot be read. */
static int32_t ReadFile(TPluginMemoryBlock* memory, FILE* f, uint8_t** bytes, int64_t* size) {
  long length;
  /* Seeking to the end gives the length; an empty file is refused here, before any memory is
     taken. */
  if (fseek(f, 0, SEEK_END) != 0 || (length = ftell(f)) <= 0 || fseek(f, 0, SEEK_SET) != 0)
    return 0;
  if (memory->Alloc((void**)bytes, (uint64_t)length) != PLUGIN_OK)
    return 0;
  *size = length;
  /* On a short read the buffer stays allocated and *bytes stays set. The caller releases it,
     whether this returns 0 or 1. */
  return fread(*bytes, 1, (size_t)length, f) == (size_t)length;
}

static int32_t Load(TPluginMainBlock* main, const uint8_t* at, const uint8_t* end, TPluginMemoryBlock* memory) {
  TPluginDocumentBlock* documents = (TPluginDocumentBlock*)main->GetBlock(PLUGIN_BLOCK_DOCUMENT);
  TPluginLayerBlock* layers = (TPluginLayerBlock*)main->GetBlock(PLUGIN_BLOCK_LAYER);
  TPluginDataAccessBlock* access = (TPluginDataAccessBlock*)main->GetBlock(PLUGIN_BLOCK_DATA_ACCESS);
  TPluginFileOpenSaveBlock* file = (TPluginFileOpenSaveBlock*)main->GetBlock(PLUGIN_BLOCK_FILE_OPEN_SAVE);
  pPluginDocumentObject document;
  pPluginDataObject data;
  TPam pam;
  int64_t rowBytes, y;
  uint8_t* row = NULL;
  int32_t result = PLUGIN_OK;
  if (!documents || !layers || !access || !file || !ReadHeader(&at, end, &pam))
    return PLUGIN_INVALID;
  rowBytes = pam.Width * pam.Depth * (pam.MaxVal == 255 ? 1 : 2);
  /* ReadHeader ensures that rowBytes is at least 3, so the division is valid. Two rows of 6 bytes
     need 12: with 11 left, 11 / 6 = 1 is below 2 and the file is refused before a document is
     created. Extra bytes at the end are accepted. */
  if ((end - at) / rowBytes < pam.Height)
    return PLUGIN_INVALID;
  /* Colour formats of new documents: 0 RGB8 on a background, 1 RGB8 with a transparent layer,
   * 3 and 4 the same of 16 bits. */
  document = documents->CreateNew(file->GetFileName(), (int32_t)pam.Width, (int32_t)pam.Height,
                                  (uint32_t)((pam.MaxVal == 255 ? 0 : 3) + pam.Alpha));
  data = document ? access->GetLayerData(layers->Get(document, 0), 0) : NULL;
  /* SetRow gets bare bytes, so the new layer must have exactly the row size of the converted data.
     16-bit RGB, for instance, needs 6 bytes a pixel. */
  if (!data || data->GetBpp(data) * pam.Width != rowBytes)
    return PLUGIN_ERROR;
  if (memory->Alloc((void**)&row, (uint64_t)rowBytes) != PLUGIN_OK)
    return PLUGIN_ERROR;
  /* The first row that fails ends the loop and its code is returned, after the row buffer has been
     released. */
  for (y = 0; y < pam.Height && result == PLUGIN_OK; ++y, at += rowBytes) {
    RowFromFile(at, row, &pam);
    result = data->SetRow(data, (int32_t)y, row);
  }
  memory->Release((void**)&row);
  return result;
}

static int32_t Open(TPluginMainBlock* main) {
  TPluginMemoryBlock* memory = (TPluginMemoryBlock*)main->GetBlock(PLUGIN_BLOCK_MEMORY);
  FILE* f = OpenNamed(main, "rb");
  uint8_t* bytes = NULL;
  int64_t size = 0;
  int32_t result = PLUGIN_INVALID;
  if (!f || !memory) {
    /* The file may be open although the memory block is missing, so it has to be closed on this
       path too. */
    if (f)
      fclose(f);
    return PLUGIN_INVALID;
  }
  if (ReadFile(memory, f, &bytes, &size))
    result = Load(main, bytes, bytes + size, memory);
  fclose(f);
  memory->Release((void**)&bytes);
  return result;
}

/* ---- Save ------------------------------------------------------------------------------ */

/* Alpha is written when any pixel of the flattened image is not opaque. */
static int32_t HasTransparency(pPluginDataObject image, uint8_t* row, int32_t wide) {
  const TPluginSize size = image->GetSize(image);
  int32_t x, y;
  for (y = 0; y < size.Height; ++y) {
    if (image->GetRow(image, y, row) != PLUGIN_OK)
      return 1;
    for (x = 0; x < size.Width; ++x) {
      uint16_t a;
      if (wide)
        memcpy(&a, row + 8 * (size_t)x + 6, 2);
      else
        a = row[4 * (size_t)x + 3];
      /* Full opacity is 32768 in 16-bit data, not 65535, as the values come straight from the
         program. */
      if (a != (wide ? 32768 : 255))
        return 1;
    }
  }
  return 0;
}

static int32_t Write(FILE* f, pPluginDataObject image, const TPam* pam, uint8_t* row, uint8_t* out) {
  int64_t y, x;
  const int64_t bytes = pam->MaxVal == 255 ? 1 : 2;
  if (fprintf(f, "P7\nWIDTH %d\nHEIGHT %d\nDEPTH %d\nMAXVAL %d\nTUPLTYPE %s\nENDHDR\n", (int)pam->Width,
              (int)pam->Height, (int)pam->Depth, (int)pam->MaxVal, pam->Alpha ? "RGB_ALPHA" : "RGB") < 0)
    return PLUGIN_ERROR;
  for (y = 0; y < pam->Height; ++y) {
    if (image->GetRow(image, (int32_t)y, row) != PLUGIN_OK)
      return PLUGIN_ERROR;
    /* Drop the rendering's alpha when the file has none. */
    if (!pam->Alpha)
      for (x = 0; x < pam->Width; ++x)
        memmove(row + x * 3 * bytes, row + x * 4 * bytes, (size_t)(3 * bytes));
    RowToFile(row, out, pam);
    if (fwrite(out, 1, (size_t)(pam->Width * pam->Depth * bytes), f) != (size_t)(pam->Width * pam->Depth * bytes))
      return PLUGIN_ERROR;
  }
  return PLUGIN_OK;
}

static int32_t Save(TPluginMainBlock* main) {
  TPluginDocumentBlock* documents = (TPluginDocumentBlock*)main->GetBlock(PLUGIN_BLOCK_DOCUMENT);
  TPluginDataAccessBlock* access = (TPluginDataAccessBlock*)main->GetBlock(PLUGIN_BLOCK_DATA_ACCESS);
  TPluginMemoryBlock* memory = (TPluginMemoryBlock*)main->GetBlock(PLUGIN_BLOCK_MEMORY);
  pPluginDocumentObject document = documents ? documents->GetActive() : NULL;
  pPluginDataObject image;
  TPluginSize size;
  TPam pam;
  uint8_t *row = NULL, *out = NULL;
  int32_t wide, result = PLUGIN_ERROR;
  FILE* f;
  if (!document || !access || !memory)
    return PLUGIN_INVALID;
  /* Mode 2 is 16 bits a channel. */
  wide = document->GetColorMode(document) == 2;
  image = access->GetImageData(document, wide ? 6 : 2);
  if (!image)
    return PLUGIN_ERROR;
  size = image->GetSize(image);
  memset(&pam, 0, sizeof(pam));
  pam.Width = size.Width;
  pam.Height = size.Height;
  pam.MaxVal = wide ? 65535 : 255;
  /* Eight bytes a pixel cover four 16-bit samples, so both buffers suit either sample size, with
     or without alpha. */
  if (memory->Alloc((void**)&row, (uint64_t)size.Width * 8) != PLUGIN_OK ||
      memory->Alloc((void**)&out, (uint64_t)size.Width * 8) != PLUGIN_OK) {
    memory->Release((void**)&row);
    return PLUGIN_ERROR;
  }
  pam.Alpha = HasTransparency(image, row, wide);
  pam.Depth = pam.Alpha ? 4 : 3;
  /* Mode "wb" empties an existing file, so it is opened only once the image and both buffers are
     there. */
  f = OpenNamed(main, "wb");
  if (f) {
    result = Write(f, image, &pam, row, out);
    /* Buffered data may reach the disk only on closing, so a failed close counts as a failed save
       even when each write succeeded. */
    if (fclose(f) != 0)
      result = PLUGIN_ERROR;
  }
  memory->Release((void**)&row);
  memory->Release((void**)&out);
  return result;
}

/* The names given here come back as Name in PLGMain, which compares them letter by letter, so both
   places must change together. */
static int32_t Register(TPluginMainBlock* main) {
  TPluginRegisterBlock* reg = main->RegisterBlock;
  if (reg->RegisterFileLoader("tpf.pam.open", u"Portable arbitrary map", u"pam") != PLUGIN_OK)
    return PLUGIN_ERROR;
  /* Pixel layers and 16-bit documents. */
  return reg->RegisterFileSaver("tpf.pam.save", u"Portable arbitrary map", u"pam", 0x11);
}

VELMIRA_PLUGIN_EXPORT int32_t PLGMain(const char* Name, int32_t Selector, TPluginMainBlock* MainBlock) {
  if (Selector == PLUGIN_SELECTOR_REGISTER)
    return Register(MainBlock);
  if (Selector != PLUGIN_SELECTOR_RUN && Selector != PLUGIN_SELECTOR_RUN_SILENT)
    return PLUGIN_NOT_AVAILABLE;
  if (Name && strcmp(Name, "tpf.pam.open") == 0)
    return Open(MainBlock);
  if (Name && strcmp(Name, "tpf.pam.save") == 0)
    return Save(MainBlock);
  return PLUGIN_NOT_AVAILABLE;
}
