// Writes the base-language report language file from the report templates.
//   pabulon_mkfr3lng <reports folder> <output file> [language code] [language name]
#include "localisation/ui/ReportLngBuilder.h"

#include <QCoreApplication>
#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: pabulon_mkfr3lng <reports folder> <output file> [code] [name]\n");
        return 2;
    }
    try {
        const IXMLFR3MetaInfo doc = BuildReportLngFile(args.at(1), args.value(3, QStringLiteral("RU")),
                                                       args.value(4, QStringLiteral("Русский")));
        doc.SaveToFile(args.at(2));
        std::printf("%s: %d templates\n", qPrintable(args.at(2)), doc.Reports().Count());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
