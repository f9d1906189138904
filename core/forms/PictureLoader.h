#pragma once
// A picture read from a stream whose format is detected from its first
// bytes (bitmap, JPEG, placeable or enhanced metafile, icon), as stored in
// database blob fields, optionally behind the 8-byte header of a graphic
// field.

#include <QByteArray>
#include <QImage>

class QIODevice;

enum class TGraphicKind { None, Bitmap, Jpeg, Metafile, EnhMetafile, Icon };

struct TPicture {
    TGraphicKind Kind = TGraphicKind::None;
    QByteArray Data; // the graphic's bytes from its start
    QImage Image;    // decoded raster (metafiles have no raster decoder here)
    void Clear() { *this = TPicture(); }
    bool Empty() const { return Kind == TGraphicKind::None; }
};

constexpr quint32 S_OK_STATUS = 0;
constexpr quint32 E_INVALIDARG_STATUS = 0x80070057u;

// Detects the kind from position 0 (or 8 behind a graphic-field header) and
// loads it. An unknown or empty stream clears the picture and returns
// E_INVALIDARG_STATUS; a malformed raster of a known kind raises EConvertError.
quint32 LoadPictureFromStream(TPicture& picture, QIODevice& stream);
// The kind the bytes start with (None when unknown).
TGraphicKind DetectGraphicKind(const QByteArray& bytes);
