#pragma once
// The zip package of an office document (.docx, .odt, .ods): its parts
// collected in memory, in the order they are added, and written whole or
// not at all. The file is written beside its place and renamed over it
// only once every byte is down, so that a folder that cannot be written,
// a full disk or an error in between leave no half-written document and
// an older file under that name unchanged. Failures throw EReportError.
//
//   TOfficePackage package;
//   package.Add("mimetype", mime, TOfficePackage::Stored);
//   package.Add("content.xml", content);
//   package.Save(fileName);

#include <QByteArray>
#include <QString>
#include <vector>

class TOfficePackage {
public:
    enum TCompression { Deflated, Stored };

    // A part under its name in the package ("word/document.xml").
    void Add(const QString& name, const QByteArray& data, TCompression compression = Deflated);
    bool Has(const QString& name) const;

    // The archive's bytes.
    QByteArray Bytes() const;
    // Writes the archive to fileName, replacing what was there.
    void Save(const QString& fileName) const;

private:
    struct TPart {
        QString Name;
        QByteArray Data;
        TCompression Compression;
    };
    std::vector<TPart> FParts;
};
