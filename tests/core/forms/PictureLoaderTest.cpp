/*
 * Checks that the kind of a picture is told from its leading bytes and that loading fills or
 * clears the picture to match. Small images are encoded in memory, some are put behind an 8-byte
 * field header, and all loads read through a buffer, so no files are needed. The returned status
 * is checked together with the state of the picture.
 */
#include "core/forms/PictureLoader.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {
QByteArray Encoded(const char* format)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Takes a copy because QBuffer needs a byte array that it may write to and that outlives it.
quint32 Load(TPicture& picture, QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return LoadPictureFromStream(picture, buffer);
}

// All three numbers are little-endian: a graphic of 300 bytes gets 01 00 00 01 2C 01 00 00 in
// front.
QByteArray FieldHeader(const QByteArray& graphic)
{
    QByteArray header(8, '\0');
    qToLittleEndian<quint16>(1, header.data());
    qToLittleEndian<quint16>(0x0100, header.data() + 2);
    qToLittleEndian<quint32>(static_cast<quint32>(graphic.size()), header.data() + 4);
    return header + graphic;
}
} // namespace

TEST(PictureLoader, DetectsKindsFromTheirFirstBytes)
{
    QByteArray wmf(22, '\0');
    qToLittleEndian<quint32>(0x9AC6CDD7u, wmf.data());
    // Filled with 7F rather than zeros, so that the mark at offset 40 has to give the kind.
    QByteArray emf(108, '\x7f');
    qToLittleEndian<quint32>(0x464D4520u, emf.data() + 40);
    QByteArray icon = QByteArray::fromHex("000001000100");
    EXPECT_EQ(DetectGraphicKind(Encoded("BMP")), TGraphicKind::Bitmap);
    EXPECT_EQ(DetectGraphicKind(Encoded("JPG")), TGraphicKind::Jpeg);
    EXPECT_EQ(DetectGraphicKind(wmf), TGraphicKind::Metafile);
    EXPECT_EQ(DetectGraphicKind(emf), TGraphicKind::EnhMetafile);
    EXPECT_EQ(DetectGraphicKind(icon), TGraphicKind::Icon);
    EXPECT_EQ(DetectGraphicKind(QByteArray("BM")), TGraphicKind::None); // a bitmap needs 14 bytes
}

TEST(PictureLoader, LoadsJpegBehindTheFieldHeader)
{
    TPicture picture;
    EXPECT_EQ(Load(picture, FieldHeader(Encoded("JPG"))), S_OK_STATUS);
    EXPECT_EQ(picture.Kind, TGraphicKind::Jpeg);
    EXPECT_EQ(picture.Image.size(), QSize(4, 3));
    EXPECT_EQ(Load(picture, Encoded("BMP")), S_OK_STATUS);
    EXPECT_EQ(picture.Kind, TGraphicKind::Bitmap);
}

TEST(PictureLoader, UnknownOrEmptyStreamsClearThePicture)
{
    TPicture picture;
    // A picture is loaded first, so that the failed load is seen to clear it.
    ASSERT_EQ(Load(picture, Encoded("BMP")), S_OK_STATUS);
    EXPECT_EQ(Load(picture, QByteArray("\x01\x02\x03\x04\x05", 5)), E_INVALIDARG_STATUS);
    EXPECT_TRUE(picture.Empty());
    EXPECT_TRUE(picture.Image.isNull());
    EXPECT_EQ(Load(picture, QByteArray()), E_INVALIDARG_STATUS);
    EXPECT_TRUE(picture.Empty());
}
