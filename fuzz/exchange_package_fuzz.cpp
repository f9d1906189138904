// An exchange package on any bytes, read as the import wizard reads it: the
// zip container (its structure, its entry names, the sizes it states and
// the sizes its entries inflate to), every document held to its shape,
// then the import engine reads the header and the documents of the
// package's kind, binds every object and matches each against a copy of
// the distribution database. Rules: nothing crashes or recurses without
// end; a package is refused only as a package refusal (EPackageRefused)
// with a message; no entry inflates beyond the reader's limits (run with
// -rss_limit_mb to hold memory to them).
#include "ExchangeFuzz.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString file = fuzz_support::WorkDir() + QStringLiteral("/package.pbq");
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(fuzz_support::Bytes(data, size));
    }
    exchange_fuzz::ReadAndMatch(file);
    return 0;
}
