/*
 * Collects named parts and turns them into a zip archive with libzip, first in memory and then on
 * disk. Add merely stores a part; Bytes builds the archive anew from all the parts on each call,
 * and Save writes that result to a file. Failures of libzip or of the file are thrown as
 * EReportError, after the archive handle has been discarded.
 */
#include "platform/report/OfficePackage.h"

#include "platform/report/ReportErrors.h"

#include <QSaveFile>
#include <cstdio>
#include <zip.h>

namespace {

// Copies the text, which belongs to the error object and may vanish with it.
QString ZipFailure(zip_error_t* error)
{
    return QString::fromUtf8(zip_error_strerror(error));
}

// The buffer an archive is built in; freed with its last reference.
class TZipBuffer {
public:
    TZipBuffer()
    {
        zip_error_init(&FError);
        FSource = zip_source_buffer_create(nullptr, 0, 0, &FError);
        if (!FSource)
            throw EReportError(QStringLiteral("The package cannot be built: %1").arg(ZipFailure(&FError)));
    }
    ~TZipBuffer()
    {
        zip_source_free(FSource);
        zip_error_fini(&FError);
    }
    // A copy would free the same source and error twice.
    TZipBuffer(const TZipBuffer&) = delete;
    TZipBuffer& operator=(const TZipBuffer&) = delete;

    zip_source_t* Source() const { return FSource; }
    zip_error_t* Error() { return &FError; }

    // Call it after the archive is closed, since zip_close is what writes the finished archive
    // into the buffer.
    QByteArray Read()
    {
        if (zip_source_open(FSource) < 0)
            throw EReportError(QStringLiteral("The package cannot be read back: %1")
                                   .arg(ZipFailure(zip_source_error(FSource))));
        QByteArray bytes;
        char chunk[65536];
        zip_int64_t n = 0;
        // A read returns the number of bytes, 0 at the end and a negative value on failure, so n
        // still tells the last two apart after the loop.
        while ((n = zip_source_read(FSource, chunk, sizeof chunk)) > 0)
            bytes.append(chunk, static_cast<qsizetype>(n));
        zip_source_close(FSource);
        if (n < 0)
            throw EReportError(QStringLiteral("The package cannot be read back: %1")
                                   .arg(ZipFailure(zip_source_error(FSource))));
        return bytes;
    }

private:
    zip_source_t* FSource = nullptr;
    zip_error_t FError;
};

} // namespace

void TOfficePackage::Add(const QString& name, const QByteArray& data, TCompression compression)
{
    FParts.push_back({name, data, compression});
}

// Compares names exactly, with case.
bool TOfficePackage::Has(const QString& name) const
{
    for (const TPart& part : FParts)
        if (part.Name == name)
            return true;
    return false;
}

QByteArray TOfficePackage::Bytes() const
{
    TZipBuffer buffer;
    zip_t* zip = zip_open_from_source(buffer.Source(), ZIP_TRUNCATE, buffer.Error());
    if (!zip)
        throw EReportError(QStringLiteral("The package cannot be built: %1").arg(ZipFailure(buffer.Error())));
    // The archive lets go of the buffer when it closes; the buffer is read after.
    zip_source_keep(buffer.Source());
    for (const TPart& part : FParts) {
        // The final 0 leaves the data with the part, uncopied. zip_close reads it later, so FParts
        // must not change before then.
        zip_source_t* src = zip_source_buffer(zip, part.Data.constData(), zip_uint64_t(part.Data.size()), 0);
        // With ZIP_FL_OVERWRITE a part added later under the same name replaces the earlier one.
        const zip_int64_t index =
            src ? zip_file_add(zip, part.Name.toUtf8().constData(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // zip_file_add takes over the source only when it succeeds; after a failure it is
            // still ours to free.
            if (src)
                zip_source_free(src);
            // The message belongs to the archive and has to be copied before zip_discard frees it.
            const QString why = QString::fromUtf8(zip_strerror(zip));
            zip_discard(zip);
            throw EReportError(QStringLiteral("The part %1 cannot be added: %2").arg(part.Name, why));
        }
        zip_set_file_compression(zip, zip_uint64_t(index), part.Compression == Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE,
                                 0);
    }
    // Compression happens here, so errors in the data may surface only now. A failed close leaves
    // the archive open, hence the discard.
    if (zip_close(zip) != 0) {
        const QString why = QString::fromUtf8(zip_strerror(zip));
        zip_discard(zip);
        throw EReportError(QStringLiteral("The package cannot be built: %1").arg(why));
    }
    return buffer.Read();
}

void TOfficePackage::Save(const QString& fileName) const
{
    // The archive is complete before the file is opened, so a failed build leaves an existing file
    // alone.
    const QByteArray bytes = Bytes();
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw EReportError(QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString()));
    // QSaveFile writes to a temporary file that commit moves into place. After a short write
    // commit is not reached, and the old file stays as it was.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw EReportError(QStringLiteral("%1 cannot be written: %2").arg(fileName, file.errorString()));
}
