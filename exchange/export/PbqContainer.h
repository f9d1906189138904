#pragma once
// The zip container of an exchange package. The writer builds the package
// beside the target under a temporary name and puts it in place only when
// it is complete, so a failed export leaves an earlier package as it was.
// The reader treats the file as outside input: a damaged archive, an entry
// whose name leaves the archive's root, an entry that inflates beyond the
// limit are refused before anything is read from them.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <list>

struct zip;
typedef struct zip zip_t;

class TPbqWriter {
public:
    // Creates the temporary file in the target's folder (EExchangeError
    // naming the folder when it cannot be written).
    explicit TPbqWriter(const QString& targetFile);
    ~TPbqWriter(); // discards an uncommitted package
    TPbqWriter(const TPbqWriter&) = delete;
    TPbqWriter& operator=(const TPbqWriter&) = delete;

    // An entry at the archive's root, deflated, in the order added.
    void AddEntry(const QString& name, const QByteArray& bytes);
    // Writes the archive and puts it in place of the target.
    void Commit();
    void Discard();
    const QString& TargetFile() const { return FTarget; }

private:
    QString FTarget, FTemp;
    zip_t* FZip = nullptr;
    std::list<QByteArray> FBuffers; // libzip reads them at Commit
};

class TPbqReader {
public:
    // The largest size an entry may inflate to, and the whole archive (the
    // recipe document of 1,000 recipes is some 100 MB of text).
    static constexpr qint64 MaxEntrySize = 1024LL * 1024 * 1024;
    static constexpr qint64 MaxTotalSize = 2048LL * 1024 * 1024;
    // Beyond RatioFloor an entry may inflate at most MaxRatio times its
    // compressed size: XML deflates some 10 to 30 times, a bomb a thousand.
    static constexpr qint64 RatioFloor = 16LL * 1024 * 1024;
    static constexpr qint64 MaxRatio = 100;

    explicit TPbqReader(const QString& file); // EPackageRefused for what is no sound package
    ~TPbqReader();
    TPbqReader(const TPbqReader&) = delete;
    TPbqReader& operator=(const TPbqReader&) = delete;

    bool Has(const QString& name) const;
    QByteArray Read(const QString& name) const; // EPackageRefused when missing
    const QStringList& EntryNames() const { return FNames; }

    // A name that stays at the root of the archive: no folder, no "..", no drive.
    static bool IsPlainEntryName(const QString& name);
    // Why an entry of that inflated and compressed size is refused; empty when it is not.
    static QString SizeRefusal(const QString& name, qint64 size, qint64 compressed);

private:
    QString FFile;
    zip_t* FZip = nullptr;
    QStringList FNames;
};
