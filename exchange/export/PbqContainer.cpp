/*
 * Packs and unpacks exchange packages through libzip. On the writing side AddEntry just registers
 * buffers; the compressing, the writing and the rename happen in Commit, so the bytes have to stay
 * alive in FBuffers until then. On the reading side the constructor checks the name and the
 * declared size of each entry, and Read checks the size again while it inflates. IsPlainEntryName
 * is shared by both sides, and SizeRefusal by both checks of the reader. Failures of the writer
 * are thrown as EExchangeError, those of the reader as EPackageRefused.
 */
#include "exchange/export/PbqContainer.h"

#include "exchange/export/ExchangeTypes.h"
#include "localisation/LCStrings.h"
#include "platform/base/Format.h"
#include "platform/xlsx/ZipBounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <zip.h>

namespace {

// Why the archive or an entry does not read, in the program's words (the
// code of libzip's error).
QString ZipErrorText(int code)
{
    // One table serves both a failed zip_open and a failed read of an entry. A code that is not
    // listed gets the general text about a damaged directory.
    switch (code) {
    // Here the code speaks of the archive being read; in the writer's constructor the same code
    // means that the temporary name is taken.
    case ZIP_ER_EXISTS:
        return LC("в нём несколько записей одного имени");
    case ZIP_ER_NOZIP:
        return LC("это не zip-архив");
    case ZIP_ER_CRC:
        return LC("контрольная сумма записи не сходится");
    case ZIP_ER_ZLIB:
    case ZIP_ER_COMPRESSED_DATA:
    case ZIP_ER_COMPNOTSUPP:
        return LC("сжатые данные записи повреждены или сжаты неизвестным способом");
    case ZIP_ER_ENCRNOTSUPP:
    case ZIP_ER_NOPASSWD:
    case ZIP_ER_WRONGPASSWD:
        return LC("его записи зашифрованы");
    case ZIP_ER_READ:
    case ZIP_ER_SEEK:
    case ZIP_ER_OPEN:
    case ZIP_ER_TELL:
        return LC("файл не читается");
    default:
        return LC("его оглавление повреждено");
    }
}

// `why` is a clause without a capital or a full stop, since the sentence around it supplies both.
// The message shows the bare file name, not the path.
QString Damaged(const QString& file, const QString& why)
{
    return Fmt(LC("Файл \"%s\" не является исправным пакетом обмена: %s."), QFileInfo(file).fileName(), why);
}

} // namespace

TPbqWriter::TPbqWriter(const QString& targetFile) : FTarget(targetFile)
{
    const QFileInfo info(targetFile);
    const QString folder = info.absolutePath();
    // ZIP_EXCL makes zip_open fail with ZIP_ER_EXISTS when the name is taken, and only that error
    // is worth another random number. For a target "menu.pbq" a try may be ".menu.pbq.4711.part".
    // The file lies in the target's own folder because Commit's rename() cannot cross file
    // systems.
    for (int attempt = 0; attempt < 100 && !FZip; ++attempt) {
        FTemp = QDir(folder).filePath(QStringLiteral(".%1.%2.part").arg(info.fileName()).arg(QRandomGenerator::global()->bounded(1000000)));
        int error = 0;
        FZip = zip_open(QFile::encodeName(FTemp).constData(), ZIP_CREATE | ZIP_EXCL, &error);
        if (!FZip && error != ZIP_ER_EXISTS)
            break;
    }
    // libzip creates the file only when it closes; try the folder now.
    QFile probe(FTemp);
    if (!FZip || !probe.open(QIODevice::WriteOnly)) {
        // The destructor does not run when a constructor throws, so the archive is released here.
        if (FZip)
            zip_discard(FZip);
        FZip = nullptr;
        throw EExchangeError(Fmt(LC("Пакет обмена не удаётся записать в папку \"%s\": %s"), QDir::toNativeSeparators(folder),
                                 probe.errorString()));
    }
    probe.close();
    // The empty probe has done its work; zip_close creates the real file under this name.
    QFile::remove(FTemp);
}

TPbqWriter::~TPbqWriter() { Discard(); }

void TPbqWriter::AddEntry(const QString& name, const QByteArray& bytes)
{
    if (!TPbqReader::IsPlainEntryName(name))
        throw EExchangeError(Fmt(LC("\"%s\" не может быть именем записи пакета обмена."), name));
    // libzip keeps a pointer into this array (the last argument 0 of zip_source_buffer leaves the
    // memory to the caller). A std::list never moves its elements, and the copy held here keeps
    // the data alive if the caller drops its own.
    FBuffers.push_back(bytes);
    const QByteArray& kept = FBuffers.back();
    zip_source_t* src = zip_source_buffer(FZip, kept.constData(), zip_uint64_t(kept.size()), 0);
    if (!src)
        throw EExchangeError(QStringLiteral("The entry \"%1\" cannot be added: %2").arg(name, QString::fromUtf8(zip_strerror(FZip))));
    // With ZIP_FL_OVERWRITE a second entry of the same name replaces the first instead of failing.
    const zip_int64_t index = zip_file_add(FZip, name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // zip_file_add takes over the source only when it succeeds, so after a failure it is still
        // ours to free.
        zip_source_free(src);
        throw EExchangeError(QStringLiteral("The entry \"%1\" cannot be added: %2").arg(name, QString::fromUtf8(zip_strerror(FZip))));
    }
    // The fastest level: a package is written on the user's wait, and XML
    // deflates well at any level (libzip's own default is the slowest).
    zip_set_file_compression(FZip, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
}

void TPbqWriter::Commit()
{
    if (!FZip)
        throw EExchangeError(QStringLiteral("The exchange package was discarded."));
    if (zip_close(FZip) != 0) {
        // The text belongs to the archive, so it is copied before zip_discard frees it. A failed
        // zip_close leaves the archive open, which is why it has to be discarded.
        const QString why = QString::fromUtf8(zip_strerror(FZip));
        zip_discard(FZip);
        FZip = nullptr;
        QFile::remove(FTemp);
        throw EExchangeError(Fmt(LC("Пакет обмена \"%s\" не удаётся записать: %s"), QDir::toNativeSeparators(FTarget), why));
    }
    // A successful zip_close has freed the archive; the null keeps Discard from touching it again.
    // The buffers may go now and not earlier, because zip_close reads them.
    FZip = nullptr;
    FBuffers.clear();
    // rename() replaces the target in one step: the old package stays whole until then.
    if (std::rename(QFile::encodeName(FTemp).constData(), QFile::encodeName(FTarget).constData()) != 0) {
        // errno is turned into text first, since removing the file may change it.
        const QString why = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(FTemp);
        throw EExchangeError(Fmt(LC("Пакет обмена \"%s\" не удаётся записать: %s"), QDir::toNativeSeparators(FTarget), why));
    }
}

// May be called repeatedly, and after Commit, when the archive pointer is null and the temporary
// name is gone through the rename. The destructor relies on this.
void TPbqWriter::Discard()
{
    if (FZip) {
        zip_discard(FZip);
        FZip = nullptr;
    }
    FBuffers.clear();
    if (!FTemp.isEmpty() && QFile::exists(FTemp))
        QFile::remove(FTemp);
}

bool TPbqReader::IsPlainEntryName(const QString& name)
{
    // Dots are refused only as the whole name: "a..b.xml" passes, ".." does not. A NUL would cut
    // the name short where it is handed to libzip as a C string.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1Char(':')) && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QChar(0));
}

TPbqReader::TPbqReader(const QString& file) : FFile(file)
{
    if (!QFileInfo(file).isFile())
        throw EPackageRefused(Fmt(LC("Пакет обмена \"%s\" не существует."), QDir::toNativeSeparators(file)));
    int error = 0;
    // ZIP_CHECKCONS asks libzip for stricter consistency checks of the archive while it opens.
    FZip = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!FZip)
        throw EPackageRefused(Damaged(file, ZipErrorText(error)));
    const zip_int64_t count = zip_get_num_entries(FZip, 0);
    qint64 total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(FZip, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) || !(st.valid & ZIP_STAT_SIZE)) {
            // Thrown from the constructor, so the destructor will not close the archive.
            zip_discard(FZip);
            FZip = nullptr;
            throw EPackageRefused(Damaged(file, LC("одна из записей не читается")));
        }
        const QString name = QString::fromUtf8(st.name);
        QString why;
        // The first reason found wins. The second branch has an empty body because its condition
        // has already stored the reason in `why`. The total grows as a side effect of the third
        // condition: three entries of 900 MB that pass the other checks add up to 900, 1800 and
        // 2700 MB, and the third is refused against 2048.
        if (!IsPlainEntryName(name))
            why = Fmt(LC("запись \"%s\" лежит вне корня пакета"), name);
        else if (!(why = SizeRefusal(name, qint64(st.size), (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0)).isEmpty())
            ;
        else if ((total += qint64(st.size)) > MaxTotalSize)
            why = Fmt(LC("записи при распаковке превышают %d МБ"), int(MaxTotalSize / (1024 * 1024)));
        if (!why.isEmpty()) {
            zip_discard(FZip);
            FZip = nullptr;
            throw EPackageRefused(Damaged(file, why));
        }
        FNames << name;
    }
}

TPbqReader::~TPbqReader()
{
    if (FZip)
        zip_discard(FZip);
}

// Used with the declared size in the constructor and with the running size in Read. An entry of 20
// MB is above the floor of 16 MB, so with 0.1 MB of compressed data it is refused: a hundred times
// that is just 10 MB. The sum over the entries is not judged here but in the constructor.
QString TPbqReader::SizeRefusal(const QString& name, qint64 size, qint64 compressed)
{
    TZipSizeLimits limits;
    limits.MaxEntrySize = MaxEntrySize;
    limits.MaxTotalSize = MaxTotalSize;
    limits.RatioFloor = RatioFloor;
    limits.MaxRatio = MaxRatio;
    switch (ZipEntrySizeFault(limits, size, compressed)) {
    case TZipSizeFault::EntryTooLarge:
        return Fmt(LC("запись \"%s\" при распаковке превышает %d МБ"), name, int(MaxEntrySize / (1024 * 1024)));
    case TZipSizeFault::RatioTooHigh:
        return Fmt(LC("запись \"%s\" распаковывается более чем в %d раз"), name, int(MaxRatio));
    default:
        return QString();
    }
}

bool TPbqReader::Has(const QString& name) const { return FNames.contains(name); }

QByteArray TPbqReader::Read(const QString& name) const
{
    const zip_int64_t index = zip_name_locate(FZip, name.toUtf8().constData(), ZIP_FL_ENC_UTF_8);
    if (index < 0)
        throw EPackageRefused(Damaged(FFile, Fmt(LC("в нём нет записи \"%s\""), name)));
    zip_stat_t st;
    zip_stat_init(&st);
    zip_stat_index(FZip, zip_uint64_t(index), 0, &st);
    const qint64 compressed = (st.valid & ZIP_STAT_COMP_SIZE) ? qint64(st.comp_size) : 0;
    zip_file_t* f = zip_fopen_index(FZip, zip_uint64_t(index), 0);
    if (!f)
        throw EPackageRefused(Damaged(FFile, Fmt(LC("запись \"%s\" не читается: %s"), name, ZipErrorText(zip_error_code_zip(zip_get_error(FZip))))));
    QByteArray bytes;
    char buffer[65536];
    zip_int64_t n = 0;
    // The directory's size may lie: the limit holds for what actually inflates.
    while ((n = zip_fread(f, buffer, sizeof buffer)) > 0) {
        // Checked before the append, so a chunk that would cross the limit is never added to
        // `bytes`.
        const QString why = SizeRefusal(name, bytes.size() + n, compressed);
        if (!why.isEmpty()) {
            zip_fclose(f);
            throw EPackageRefused(Damaged(FFile, why));
        }
        bytes.append(buffer, int(n));
    }
    const bool failed = n < 0;
    // A negative count is an error, zero the normal end. The reason is read from the entry's
    // handle, so it has to be fetched before zip_fclose.
    const QString why = failed ? ZipErrorText(zip_error_code_zip(zip_file_get_error(f))) : QString();
    zip_fclose(f);
    if (failed)
        throw EPackageRefused(Damaged(FFile, Fmt(LC("запись \"%s\" не читается: %s"), name, why)));
    return bytes;
}
