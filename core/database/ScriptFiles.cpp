/*
 * Reads the data files a script names: byte ranges for blob parameters and whole texts for bulk
 * rows. A file that can't be opened raises EScriptFileError in both cases. Bulk text is decoded
 * first and then split by the script parser's own line rules.
 */
#include "core/database/ScriptFiles.h"

#include "core/database/ScriptParser.h"

#include <QFile>
#include <QStringDecoder>
#include <iconv.h>

QByteArray ReadBlobRange(const QString& fileName, qint64 offset, qint64 length, qint64 maxLength)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EScriptFileError(QStringLiteral("Cannot open blob file: %1").arg(fileName));
    // The real size is filled in before the limit is tested, so a whole file is held to
    // `maxLength` too.
    if (offset == 0 && length == 0)
        length = file.size();
    if (length > maxLength)
        throw EScriptFileError(QStringLiteral("Blob range of %1 bytes is longer than %2 bytes, file: %3")
                                   .arg(length)
                                   .arg(maxLength)
                                   .arg(fileName));
    QByteArray bytes;
    // After a failed seek the array stays empty, and the length test below reports it like a short
    // read.
    if (file.seek(offset))
        bytes = file.read(length);
    if (bytes.size() != length)
        throw EScriptFileError(QStringLiteral("Blob file %1 holds no %2 bytes at offset %3")
                                   .arg(fileName)
                                   .arg(length)
                                   .arg(offset));
    return bytes;
}

QString DecodeWin1251(const QByteArray& bytes)
{
    iconv_t cd = iconv_open("UTF-8", "CP1251");
    // Without a converter the bytes are taken as Latin-1, which keeps ASCII but not Cyrillic
    // letters.
    if (cd == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);
    // A character of this code page takes at most three bytes in UTF-8, as the euro sign does, so
    // the output can't run out of room and a failure below means an unconvertible byte.
    QByteArray out(bytes.size() * 3 + 1, '\0');
    char* in = const_cast<char*>(bytes.constData());
    size_t inLeft = static_cast<size_t>(bytes.size());
    char* dst = out.data();
    size_t outLeft = static_cast<size_t>(out.size());
    while (inLeft > 0 && iconv(cd, &in, &inLeft, &dst, &outLeft) == static_cast<size_t>(-1)) {
        // A byte without a character in the code page (0x98) is skipped.
        ++in;
        --inLeft;
    }
    iconv_close(cd);
    // `outLeft` counts the unused bytes at the end of the buffer.
    out.truncate(out.size() - static_cast<qsizetype>(outLeft));
    return QString::fromUtf8(out);
}

QStringList ReadBulkFileLines(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw EScriptFileError(QStringLiteral("Cannot open bulk file: %1").arg(fileName));
    const QByteArray bytes = file.readAll();
    QString text;
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom); // drops the byte-order mark
        text = decoder.decode(bytes);
    } else {
        text = DecodeWin1251(bytes);
    }
    return ScriptLinesFromText(text);
}
