#pragma once
// The languages of the program and the current interface, data and report
// languages, kept in the registry under the "Multilang" key.

#include <QString>
#include <vector>

struct TLang {
    int ID = 0;
    QString Name;
    QString ShortName;
    QString EnglishName;
};

class TLangDct {
public:
    explicit TLangDct(const QString& regKeyMultilang);
    virtual ~TLangDct() = default;

    const std::vector<TLang>& Items() const { return FItems; }
    const TLang* GetByID(int id) const;
    bool Contains(int id) const { return GetByID(id) != nullptr; }

    int UILangID() const { return FUILangID; }
    void SetUILangID(int id);
    int DBLangID() const { return FDBLangID; }
    int ReportLangID() const { return FReportLangID; }
    const QString& RegKey() const { return FRegKey; }

protected:
    std::vector<TLang> FItems;
    QString FRegKey;
    int FUILangID = 1;
    int FDBLangID = 1;
    int FReportLangID = 1;
};
