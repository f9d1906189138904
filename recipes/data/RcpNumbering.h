#pragma once
// Numbers of recipe documents: the document number drawn from the
// generator of the document type, the test that no other recipe of the
// type has it in the numbering period, and the printable number built from
// a pattern whose tokens ("$KPROD$", "$DOC_NUM$", ...) take the recipe's
// values.
//
//   TRcpNumbering numbering(settings);
//   rcp->SetDOC_NUM(TRcpNumbering::GetNextRcpNumber(db, rcp->DocTypeID()));
//   if (!numbering.CheckRcpNum(db, *rcp)) ...   // the window asks (NumberExistsText)
//   QString printable = numbering.GetSTRNUM(*rcp);

#include <QDate>
#include <QString>
#include <functional>

class TAbstRcpData;
class TFbDatabase;
struct TRcpSettings;

// The numbering settings of the program.
struct TRcpNumberingSettings {
    // "RcpNumFormat": the pattern; empty: the pattern of the mode.
    QString RcpCodeFormatStr;
    // "RN_F1": the numbering mode.
    int RcpCodeFormat = 0;
    // "App.AutoNumberingPeriod": 0 the calendar year, 1 the month, 2 the whole archive.
    int AutoNumberingPeriod = 0;
    // "AlwaysCalculateRcpNum": the printable number is always computed.
    bool AlwaysCalculateRcpNum = false;
    // "BY.KHPCode"
    QString KHPCodeBy;
    // The pattern of a numbering mode.
    std::function<QString(int mode)> FormatOfMode;
};

// What the tokens of a pattern stand for.
struct TRcpNumTokens {
    QDate RcpDate;
    int DocNum = 0;
    double Price = 0;
    double SelfPrice = 0;
    QString KProd;
    int UlvikMonthNumber = 0;
    QString KHPCodeBy;
    QString SuppNumber;
    int DocID = 0;
};

// The pattern with its tokens replaced: "$$" is one "$", a token is matched
// without regard to case, an unknown token stays upper-cased with its "$"
// signs, and a last "$" without a partner takes the rest as a token.
QString RcpNumberFromPattern(const QString& pattern, const TRcpNumTokens& tokens);

// The numbering settings of the recipes' context (the patterns of the
// modes are the program's).
TRcpNumberingSettings RcpNumberingSettingsOf(const TRcpSettings& settings);
// The recipe's number text as it is shown: its own, or the one its
// context's numbering makes (GetSTRNUM).
QString RcpNumberText(const TAbstRcpData& rcp);

class TRcpNumbering {
public:
    // The selling price without VAT (of the concentrate sheet for `isConc`)
    // and the cost price of the recipe's price sheet; none: 0.
    using TSheetPrice = std::function<double(const TAbstRcpData&, bool isConc)>;

    explicit TRcpNumbering(TRcpNumberingSettings settings, TSheetPrice sellingPrice = {}, TSheetPrice costPrice = {});

    // The generator of a document type's numbers (21 to 24); ERcpStorageError for another.
    static QString GeneratorOf(int docTypeID);
    // The next document number of a type.
    static int GetNextRcpNumber(TFbDatabase* db, int docTypeID);
    // "Рецепт с таким номером уже существует."
    static QString NumberExistsText();

    // True when no other recipe of the type has the recipe's DOC_NUM in the
    // numbering period; changes nothing.
    bool CheckRcpNum(TFbDatabase* db, const TAbstRcpData& rcp) const;
    // The printable number by a numbering mode (-1: the settings' pattern).
    QString GetRcpNum(const TAbstRcpData& rcp, int mode, bool isConc) const;
    QString GetRcpNumFormat(const TAbstRcpData& rcp, const QString& format, bool isConc) const;
    // The stored printable number, or the computed one when there is none or
    // the settings say always (a ration keeps its stored one).
    QString GetSTRNUM(const TAbstRcpData& rcp) const;

private:
    TRcpNumberingSettings FSettings;
    TSheetPrice FSellingPrice, FCostPrice;
};
