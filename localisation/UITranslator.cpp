/*
 * Translates the selected forms, strings and report texts of the working documents from their
 * base-language texts. The Collect functions gather node handles with the text to send; TSentText
 * splits each text into pieces that are sent and pieces that stay. All sent pieces form one flat
 * list for a single TranslateList call, and the replies are handed back by position. Nodes get
 * their new text only after that call has succeeded, so collecting, sending and rebuilding must
 * keep the same order.
 */
#include "localisation/UITranslator.h"

#include "localisation/XMLTransMgr.h"
#include "platform/base/ReportText.h"

#include <vector>

namespace {

// A working entry that takes part, with the text to translate.
struct TSourceEntry {
    // Exactly one of Trans and Memo is set. Translate takes a null Trans as the sign of a report
    // text, both when splitting and when writing back.
    IXMLTransNode Trans;      // a property or a string
    IXMLFrxMemoViewType Memo; // or a report text
    QString Text;
};

// A text as it goes to the service and comes back. A report text sends
// only its plain parts, each without the blanks around it: its
// [expressions] never leave the program and are put back as they were, and
// no bracket of a reply can make a new one.
class TSentText {
public:
    TSentText(const QString& text, bool report)
    {
        if (!report) {
            // Other texts go out whole, even when empty. FReport stays false, so brackets in their
            // replies are kept.
            FPieces.push_back({text, true});
            return;
        }
        for (const TfrxTextPart& part : SplitReportText(text)) {
            if (part.Expr) {
                FPieces.push_back({QLatin1Char('[') + part.Text + QLatin1Char(']'), false});
                continue;
            }
            const QString core = part.Text.trimmed();
            if (core.isEmpty()) {
                FPieces.push_back({part.Text, false});
                continue;
            }
            // The first match is the right one, since only blanks stand before the core. "Total:
            // [x] kg" sends "Total:" and "kg", while "[x]" and the blanks around it stay as unsent
            // pieces.
            const qsizetype lead = part.Text.indexOf(core);
            FPieces.push_back({part.Text.left(lead), false});
            FPieces.push_back({core, true});
            FPieces.push_back({part.Text.mid(lead + core.size()), false});
        }
        FReport = true;
    }
    void AddSent(QStringList& source) const
    {
        for (const TPiece& p : FPieces)
            if (p.Sent)
                source.append(p.Text);
    }
    // The text with the replies from `next` on in place of what was sent.
    QString Rebuilt(const QStringList& replies, qsizetype& next) const
    {
        QString text;
        for (const TPiece& p : FPieces) {
            if (!p.Sent) {
                text += p.Text;
                continue;
            }
            // The position is shared by all entries and moves on by one per sent piece, so Rebuilt
            // must run over the entries in the order AddSent did. value() gives an empty string
            // past the end, which is why Translate compares the sizes first.
            QString reply = replies.value(next++);
            if (FReport)
                reply.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
            text += reply;
        }
        return text;
    }

private:
    struct TPiece {
        QString Text;
        bool Sent;
    };
    std::vector<TPiece> FPieces;
    bool FReport = false;
};

bool Selected(const QString& wanted, const QString& name) { return wanted.isEmpty() || wanted == name; }

void CollectProperties(const TXMLTransMgr& docs, const IXMLPropertyList& list, const QString& formName,
                       const QString& compName, const QString& propName, std::vector<TSourceEntry>& out)
{
    for (const IXMLPropertyType& p : list.Items()) {
        if (!Selected(propName, p.Name()))
            continue;
        // The working document's own value is the fallback when the base document lacks the
        // property. The kind is compared with tnkForm in FindTransNode, so both enumerations must
        // use the same number.
        if (TUITranslator::CompPropRequereTrans(okForm, formName, compName, p.Name()))
            out.push_back({p, {}, GetTransValue(docs.XMLTransFrom, okForm, formName, compName, p.Name(), p.Val())});
        // A named property ends the search at its first match, even when that one takes no part in
        // translation.
        if (!propName.isEmpty())
            break;
    }
}

void CollectForms(const TXMLTransMgr& docs, const QString& objName, const QString& compName, const QString& propName,
                  std::vector<TSourceEntry>& out)
{
    const QString own = QString::fromLatin1(kObjectPropertiesName);
    for (const IXMLFormType& form : docs.XMLNewTransTo.Forms().Items()) {
        if (!Selected(objName, form.Name()))
            continue;
        // An empty compName takes the form's own properties and those of every component; the
        // reserved name takes only the former, and another name only that component.
        if (compName.isEmpty() || compName == own)
            CollectProperties(docs, form.Properties(), form.Name(), own, propName, out);
        if (compName != own)
            for (const IXMLComponentType& comp : form.Components().Items()) {
                if (!Selected(compName, comp.Name()))
                    continue;
                CollectProperties(docs, comp.Properties(), form.Name(), comp.Name(), propName, out);
                if (!compName.isEmpty())
                    break;
            }
        if (!objName.isEmpty())
            break;
    }
}

void CollectStrings(const TXMLTransMgr& docs, const QString& objName, std::vector<TSourceEntry>& out)
{
    for (const IXMLStringTBLType& s : docs.XMLNewTransTo.Strings().Items()) {
        if (!Selected(objName, s.StrID()))
            continue;
        // A string is found by its id alone; the id fills the component argument too, which the
        // lookup ignores for strings.
        out.push_back({s, {}, GetTransValue(docs.XMLTransFrom, okString, s.StrID(), s.StrID(), {}, s.Val())});
        if (!objName.isEmpty())
            break;
    }
}

void CollectReports(const TXMLTransMgr& docs, const QString& objName, const QString& compName,
                    std::vector<TSourceEntry>& out)
{
    for (const IXMLReportType& report : docs.XMLFR3NewTransTo.Reports().Items()) {
        if (!Selected(objName, report.FileName()))
            continue;
        for (const IXMLFrxMemoViewType& memo : report.Items()) {
            if (!Selected(compName, memo.Name()))
                continue;
            const IXMLFrxMemoViewType base = FindFR3MemoNode(docs.XMLFR3TransFrom, report.FileName(), memo.Name());
            // The expressions kept by TSentText are therefore those of the base text, and any
            // differing ones in the working memo are replaced.
            out.push_back({{}, memo, base.IsNull() ? memo.Text() : base.Text()});
            if (!compName.isEmpty())
                break;
        }
        if (!objName.isEmpty())
            break;
    }
}

} // namespace

bool TUITranslator::CompPropRequereTrans(int kind, const QString&, const QString&, const QString& propName)
{
    if (kind != okForm)
        return true;
    // "Columns[2].FieldName" is refused, while "Columns[2].Title" passes, as both words must
    // occur.
    const QString upper = propName.toUpper();
    return !(upper.contains(QLatin1String("COLUMNS")) && upper.contains(QLatin1String("FIELDNAME")));
}

bool TUITranslator::Translate(int transSysID, int langIDFrom, int langIDTo, TXMLTransMgr& docs, int kind,
                              const QString& objName, const QString& compName, const QString& propName)
{
    // Raises when no connection can be made, before any entry is collected.
    TTranslator::Translate();
    std::vector<TSourceEntry> entries;
    if (kind == okAllKinds || kind == okForm)
        CollectForms(docs, objName, compName, propName, entries);
    if (kind == okAllKinds || kind == okString)
        CollectStrings(docs, objName, entries);
    if (kind == okAllKinds || kind == okReport)
        CollectReports(docs, objName, compName, entries);
    if (entries.empty())
        return false;

    // Runs parallel to entries: sent[i] belongs to entries[i]. A property "Save" and a report text
    // "Sum [x]" give the source "Save", "Sum", and the position below goes from 0 to 1 to 2.
    std::vector<TSentText> sent;
    QStringList source;
    for (const TSourceEntry& e : entries) {
        sent.emplace_back(e.Text, e.Trans.IsNull());
        sent.back().AddSent(source);
    }
    QStringList translated;
    // Report texts made only of expressions and blanks leave nothing to send. The service is then
    // skipped, yet the base texts are still written and the result is true.
    if (!source.isEmpty()
        && (!TranslateList(transSysID, langIDFrom, langIDTo, source, translated) || translated.size() != source.size()))
        return false;
    qsizetype next = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        const QString text = sent[i].Rebuilt(translated, next);
        if (!entries[i].Trans.IsNull())
            entries[i].Trans.SetVal(text);
        else
            entries[i].Memo.SetText(text);
    }
    return true;
}
