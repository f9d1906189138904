#pragma once
// What the technology's windows print with: the program's report
// templates, loaded by their relative name through the loader the
// application puts into the context (TAppContext::Service<TTechReports>).
//
//   context.Service<TTechReports>().Load = [](TfrxReport& r, const QString& name, const QString& file, const QString& dir) {...};

#include <QString>
#include <functional>

class TfrxReport;

struct TTechReports {
    // Loads the template `name` ("Dcts/AADigestCoeffs") with the export
    // file name and folder; empty: the windows print nothing.
    std::function<void(TfrxReport& report, const QString& name, const QString& exportFileName, const QString& exportDir)> Load;
};
