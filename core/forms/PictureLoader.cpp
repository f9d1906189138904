/*
 * Reads a whole stream, strips the optional field header, tells the format from the leading bytes
 * and decodes the raster kinds through QImage. Metafiles pass through undecoded: their bytes are
 * kept and Image stays null.
 */
#include "core/forms/PictureLoader.h"

#include "platform/base/Exceptions.h"

#include <QIODevice>
#include <QtEndian>

namespace {
quint16 U16(const QByteArray& b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }
quint32 U32(const QByteArray& b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }

const char* QtFormatOf(TGraphicKind kind)
{
    switch (kind) {
    case TGraphicKind::Bitmap: return "BMP";
    case TGraphicKind::Jpeg: return "JPG";
    case TGraphicKind::Icon: return "ICO";
    default: return nullptr;
    }
}
} // namespace

TGraphicKind DetectGraphicKind(const QByteArray& b)
{
    const qsizetype n = b.size();
    if (n >= 14 && b.startsWith("BM"))
        return TGraphicKind::Bitmap;
    if (n >= 2 && static_cast<uchar>(b[0]) == 0xFF && static_cast<uchar>(b[1]) == 0xD8)
        return TGraphicKind::Jpeg;
    if (n >= 22 && U32(b, 0) == 0x9AC6CDD7u)
        return TGraphicKind::Metafile;
    if (n >= 108 && U32(b, 40) == 0x464D4520u)
        return TGraphicKind::EnhMetafile;
    // The weakest test, so it comes last: six or more bytes not claimed above whose second 16-bit
    // word is 0 or 1 count as an icon.
    if (n >= 6 && U16(b, 2) <= 1)
        return TGraphicKind::Icon;
    return TGraphicKind::None;
}

quint32 LoadPictureFromStream(TPicture& picture, QIODevice& stream)
{
    stream.seek(0);
    QByteArray bytes = stream.readAll();
    if (bytes.isEmpty()) {
        picture.Clear();
        return E_INVALIDARG_STATUS;
    }
    // The header of a graphic kept in a database field: 1, 0x0100, size - 8.
    if (bytes.size() >= 8 && U16(bytes, 0) == 1 && U16(bytes, 2) == 0x0100
        && U32(bytes, 4) == static_cast<quint32>(bytes.size() - 8))
        bytes.remove(0, 8);
    // Detection and Data work on the stripped bytes: a 1008-byte field whose header says 1000
    // leaves 1000 bytes here.
    const TGraphicKind kind = DetectGraphicKind(bytes);
    if (kind == TGraphicKind::None) {
        picture.Clear();
        return E_INVALIDARG_STATUS;
    }
    // Filled apart from the caller's picture, so a failed decode throws with that picture
    // unchanged, while an empty or unknown stream clears it.
    TPicture loaded;
    loaded.Kind = kind;
    loaded.Data = bytes;
    if (const char* format = QtFormatOf(kind)) {
        if (!loaded.Image.loadFromData(bytes, format))
            throw EConvertError(QStringLiteral("Invalid graphic data"));
    }
    picture = std::move(loaded);
    return S_OK_STATUS;
}
