#include "platform/firebird/FbConnectString.h"

#include "platform/firebird/FbError.h"

#include <QFile>

TFbConnectString TFbConnectString::Parse(const QString& connectString)
{
    TFbConnectString r;
    const QString s = connectString.trimmed();
    if (s.startsWith(QStringLiteral("inet://"), Qt::CaseInsensitive)) {
        // inet://host[:port]/path
        const QString rest = s.mid(7);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        QString host = slash < 0 ? rest : rest.left(slash);
        r.Path = slash < 0 ? QString() : rest.mid(slash + 1);
        host.replace(QLatin1Char(':'), QLatin1Char('/'));
        r.Server = host;
        return r;
    }
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    // A Windows drive ("C:\...") or a colon after the first path separator
    // belongs to the path; "A:/data/x.fdb" names the host A.
    const qsizetype sep = [&] {
        const qsizetype a = s.indexOf(QLatin1Char('/')), b = s.indexOf(QLatin1Char('\\'));
        const qsizetype sl = a < 0 ? b : (b < 0 ? a : std::min(a, b));
        return sl;
    }();
    const bool drive = colon == 1 && s[0].isLetter() && (s.size() == 2 || s[2] == QLatin1Char('\\'));
    // "host/port:path": the separator before the colon is the port's.
    const bool hostPort = colon > 0 && sep > 0 && sep < colon && !s.left(sep).contains(QLatin1Char('\\'));
    if (colon > 0 && !drive && (sep < 0 || sep > colon || hostPort)) {
        r.Server = s.left(colon).trimmed();
        r.Path = s.mid(colon + 1).trimmed();
    } else {
        r.Path = s;
    }
    return r;
}

int ReadFileODS(const QString& fileName)
{
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        throw EFIBError(QStringLiteral("Cannot open file %1: %2").arg(fileName, f.errorString()));
    const QByteArray h = f.read(1024);
    if (h.size() < 66)
        throw EFIBError(QStringLiteral("File %1 is not a Firebird database").arg(fileName));
    auto word = [&](int off) {
        return static_cast<int>(static_cast<unsigned char>(h[off]) | (static_cast<unsigned char>(h[off + 1]) << 8));
    };
    const int pageType = static_cast<unsigned char>(h[0]);
    const int rawMajor = word(18);
    const int major = rawMajor & 0x7FFF;
    // Page 0 is the header page (type 1) and Firebird marks its versions.
    if (pageType != 1 || !(rawMajor & 0x8000) || major < 8 || major > 30)
        throw EFIBError(QStringLiteral("File %1 is not a Firebird database").arg(fileName));
    int minor;
    if (major <= 12) {
        // Up to ODS 12 the bytes at 60..63 describe the platform; the minor
        // version is the word at 64.
        minor = word(64) & 0x7FFF;
    } else {
        minor = word(62) & 0x7FFF;
        if (minor == 0)
            minor = word(64) & 0x7FFF;
    }
    return major * 10 + minor;
}
