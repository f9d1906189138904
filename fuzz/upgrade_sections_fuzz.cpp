// The upgrade script's section finder on any text, with the version of the
// database taken from its first line: the marker, the lines after the first
// header that holds it, and the names made from the database's.
#include "FuzzSupport.h"

#include "core/database/DBUpgrade.h"
#include "core/database/ScriptParser.h"
#include "platform/base/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QStringList lines = ScriptLinesFromText(text);
    const QString versionText = lines.isEmpty() ? QString() : lines.takeFirst();
    TAppVerInfo version;
    try {
        version.SetAsString(versionText);
    } catch (const Exception&) {
    }
    TAppVerInfo::IsValidVerString(versionText);
    const QString marker = UpgradeVersionMarker(version);
    QStringList selected;
    const bool found = SelectUpgradeSection(lines, marker, selected);
    if (found) {
        const qsizetype header = lines.size() - selected.size() - 1;
        if (header < 0 || lines.mid(header + 1) != selected || !lines[header].startsWith(QStringLiteral("/*"))
            || !lines[header].contains(marker))
            fuzz_support::Broken("the section does not follow its header");
    } else if (!selected.isEmpty()) {
        fuzz_support::Broken("lines selected without a header");
    }
    UpgradeLCCType(version, versionText);
    UpgradeClientLibrary(QStringLiteral("/p/"), version.Build());
    UpgradeLogFileName(versionText);
    UpgradeScriptBaseFolder(versionText);
    return 0;
}
