#pragma once
// What every exchange package shares: the kinds of exported objects and
// their text form, the catalogue of the documents a package may hold, the
// check text of the header, the failures of reading and writing, and what
// the export and the import need of the running program.

#include "platform/base/Exceptions.h"
#include "core/UserPrompt.h"
#include "localisation/LangDct.h"

#include <QString>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <vector>

class TFbDatabase;

// A fault of an exchange run (a database error passes as it is).
PABULON_EXCEPTION_CLASS(EExchangeError, Exception)
// A package that is no package of this program or is damaged: outside
// input, refused with a message the user can act on.
PABULON_EXCEPTION_CLASS(EPackageRefused, EExchangeError)
PABULON_EXCEPTION_CLASS(ENotImplemented, EExchangeError)

enum TExportType {
    etPktHeader = 0,
    etRcp,
    etMeasureUnit,
    etQlt,
    etProd,
    etBst,
    etRaw,
    etRawGroup,
    etClient,
    etPriceList,
    etFeedPrg,
    etPhytaseTensor,
    etAddMatrix,
    etQltGroup,
};
constexpr int ExportTypeCount = 14;
// A text that names no kind gives this value, which matches no kind.
constexpr TExportType etUnknown = static_cast<TExportType>(ExportTypeCount);

// The name without "et" ("Rcp", "PktHeader").
QString ExportTypeToStr(TExportType type);
TExportType StrToExportType(const QString& name);

// The namespace of every element of every document.
inline constexpr const char* ExchangeNamespace = "Pabulon";
// The fixed check text of a package's "Tag" (23 characters).
QString PacketTagText();
// The extension of a package file.
inline constexpr const char* PacketExtension = "pbq";

// One document of the catalogue.
struct TExchangeDocumentInfo {
    TExportType Type;       // the first kind it carries
    const char* FileName;   // the zip entry
    const char* RootName;   // the root element
    int Version;            // written format version
    int MinVersion;         // lowest reader able to read it
    int ReaderVersion;      // the version of this program's reader
};
// The entry of the document that carries the kind (etRawGroup and
// etQltGroup travel in the documents of etRaw and etQlt); null for none.
const TExchangeDocumentInfo* ExchangeDocumentOf(TExportType type);
const std::vector<TExchangeDocumentInfo>& ExchangeDocuments();

// What an export or an import needs of the running program; the application
// fills it, a test builds its own.
struct TExchangeContext {
    TFbDatabase* Db = nullptr;
    std::vector<TLang> Languages; // the language dictionary
    int DataLangID = 1;
    QString EnterpriseName;
    QUuid EnterpriseGUID;
    QString UserName;
    int UserID = 0;
    // Whether the current user holds an export right; unset: every right.
    std::function<bool(const QString& right)> HoldsRight;
    // A configuration variable (the home groups of the import); unset or
    // invalid: not set.
    std::function<QVariant(const QString& name)> ConfigVariable;
    // The questions of a run (whether an existing package file is
    // replaced); unset: nobody is asked and the file is replaced.
    TUserPrompt Ask;

    const TLang* LangByID(int id) const;
    const TLang* LangByShortName(const QString& shortName) const;
    QString DataLangShortName() const;
};
