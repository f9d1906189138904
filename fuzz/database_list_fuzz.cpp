// The database list on any db.ini: read, changed, written and read again.
// The entries come back as they were written (titles, connect strings and
// the lines the list does not understand), and a file that must not be
// written stays byte for byte as it was.
#include "FuzzSupport.h"

#include "core/database/DatabaseList.h"

#include <QDir>
#include <QFile>

namespace {

QByteArray ReadAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A value as the file can hold it: on one line.
QString OneLine(QString v)
{
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString folder = fuzz_support::WorkDir() + QStringLiteral("/list");
    const QString file = folder + QStringLiteral("/db.ini");
    QDir().mkpath(folder);
    const QByteArray original = fuzz_support::Bytes(data, size);
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(original);
    }
    TAppDataBasesList list(nullptr, folder, file);
    if (!list.Problem().isEmpty()) {
        if (list.Count() > 0) {
            list.Items(0).Name += QStringLiteral("*");
            if (list.Flush().Succeeded())
                fuzz_support::Broken("a list that must not be written was written");
        }
        if (ReadAll(file) != original)
            fuzz_support::Broken("a list that must not be written changed");
        return 0;
    }
    if (list.Count() == 0)
        return 0;
    list.SetDefaultDB(list.Count() - 1);
    list.Items(0).Name += QStringLiteral("*");
    if (!list.Flush().Succeeded())
        fuzz_support::Broken("a readable list could not be written");
    TAppDataBasesList again(nullptr, folder, file);
    if (again.Count() != list.Count() || again.DefIdx() != list.DefIdx() || !again.Problem().isEmpty())
        fuzz_support::Broken("the entries did not come back");
    for (int i = 0; i < list.Count(); ++i) {
        const TAppDatabaseEntry &a = list.Items(i), &b = again.Items(i);
        if (OneLine(a.Name).trimmed() != b.Name || OneLine(a.ConnectString()).trimmed() != b.ConnectString()
            || OneLine(a.GUID()).trimmed() != b.GUID() || a.ExtraLines != b.ExtraLines || a.isRemote() != b.isRemote())
            fuzz_support::Broken("an entry changed on its way through the file");
    }
    return 0;
}
