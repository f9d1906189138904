/*
 * Loads the database's translatable tables into a tree of table, column, base text and translation
 * per language, and writes edited translations back. Reloading works from the top down: the table
 * names come from Firebird's system tables, each table reads its columns, and each column reads
 * its base texts. Translations are fetched later, by row or by language, and each carries a
 * modified flag that decides what a save writes. A save runs in one transaction and notes what it
 * wrote in a journal; the texts in memory change when the journal is applied, which belongs after
 * the commit.
 */
#include "localisation/storage/TransEditorDBModel.h"

#include "localisation/LangDct.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbError.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {

// Reads in this file pass no transaction, while saves pass their own, so that their writes are
// committed or rolled back together.
std::unique_ptr<TFbQuery> Prepare(TFbDatabase* db, TFbTransaction* tr, const QString& sql)
{
    auto q = std::make_unique<TFbQuery>(db, tr);
    q->SetSQL(sql);
    q->Prepare();
    return q;
}

// Binds the values by position, so their order must follow the question marks of the statement. A
// prepared query is run again and again through here, hence the close before each execution.
void Run(TFbQuery& q, const QVariantList& params)
{
    for (int i = 0; i < params.size(); ++i)
        q.SetParam(i, params[i]);
    q.Close();
    q.ExecQuery();
}

// The first owned item whose name (by the getter) equals `name`; none when none.
template <typename T>
T* FindNamed(const std::vector<std::unique_ptr<T>>& items, const QString& name, const QString& (T::*nameOf)() const)
{
    const auto it = std::find_if(items.begin(), items.end(), [&](const auto& item) { return (item.get()->*nameOf)() == name; });
    return it == items.end() ? nullptr : it->get();
}

// The name must be in the case the system table stores. RDB$RELATION_NAME is padded with blanks,
// but an SQL comparison of CHAR values ignores them.
bool RelationExists(TFbDatabase* db, const QString& name)
{
    auto q = Prepare(db, nullptr, QStringLiteral("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = ?"));
    Run(*q, {name});
    return !q->Eof();
}

} // namespace

// ---- TTransText

void TTransText::SetValue(const QString& text)
{
    // Setting the same text again leaves the modified flag as it was, so merely visiting an entry
    // does not cause a write.
    if (text == FValue)
        return;
    FModified = true;
    FValue = text;
    // The length limit belongs to the column, reached through the language set and the base text.
    // 0 means no limit: with a limit of 5, "Butter" is kept as "Butte".
    const int max = FOwner && FOwner->Owner() ? FOwner->Owner()->Owner()->FieldMaxLength() : 0;
    if (max > 0 && FValue.size() > max)
        FValue.truncate(max);
}

bool TTransText::HasPrefixDuplicateTrans(const QString& text)
{
    if (text.isEmpty())
        return false;
    const qsizetype p = text.indexOf(QLatin1String("##"));
    if (p < 0)
        return false;
    const qsizetype start = p + 2;
    const qsizetype q = text.indexOf(QLatin1Char('#'), start);
    // Covers both a missing closing mark (-1) and an empty number: in "###" the closing mark is at
    // 2, equal to start.
    if (q <= start)
        return false;
    bool ok = false;
    text.mid(start, q - start).toInt(&ok);
    return ok;
}

QString TTransText::StripDuplicatePrefix(const QString& text)
{
    if (!HasPrefixDuplicateTrans(text))
        return text;
    // The search starts at 2 to pass the two opening marks: in "##12#Milk" the closing mark is at
    // 4, and the text from 5 on, "Milk", remains.
    return text.mid(text.indexOf(QLatin1Char('#'), 2) + 1);
}

QString TTransText::MakeDuplicatePrefix(int number) { return QStringLiteral("##%1#").arg(number); }

// An earlier prefix is replaced, not stacked: number 2 applied to "##1#Milk" gives "##2#Milk".
// Callers can therefore feed the last attempt back in with the next number.
QString TTransText::GetUniqueTransText(int number, const QString& text)
{
    return MakeDuplicatePrefix(number) + StripDuplicatePrefix(text);
}

// ---- TMultilangText

TTransText* TMultilangText::Find(int langID) const
{
    const auto it = FItems.find(langID);
    return it == FItems.end() ? nullptr : it->second.get();
}

// The flag applies to a newly created text alone; an existing one keeps its own state. Loading
// passes false, while machine translation passes true so that the new entry is saved.
TTransText& TMultilangText::Ensure(int langID, bool markCreatedModified)
{
    auto& slot = FItems[langID];
    if (!slot) {
        slot = std::make_unique<TTransText>(this, langID);
        slot->SetModified(markCreatedModified);
    }
    return *slot;
}

// Language 0 asks whether a text in at least one language is modified. A language without a text
// counts as unmodified.
bool TMultilangText::IsModified(int langID) const
{
    if (langID != 0) {
        const TTransText* t = Find(langID);
        return t && t->Modified();
    }
    return std::any_of(FItems.begin(), FItems.end(), [](const auto& item) { return item.second->Modified(); });
}

// Reads this entry's stored translations row by row, for one language or, with 0, for all
// languages of the dictionary. A language with no row gets no text object, so Find keeps returning
// null for it.
void TMultilangText::Reload(int langID, const TLangDct* langDct)
{
    TDataField* field = FOwner->Owner();
    if (field->Owner()->KeyFieldName().isEmpty())
        return;
    TFbQuery& q = field->TranslationQuery();
    std::vector<int> langs;
    if (langID != 0)
        langs.push_back(langID);
    else if (langDct)
        for (const TLang& lang : langDct->Items())
            langs.push_back(lang.ID);
    for (int lang : langs) {
        Run(q, {FOwner->KeyID(), lang});
        if (q.Eof())
            continue;
        TTransText& t = Ensure(lang, false);
        if (t.Modified())
            continue; // an edit not saved yet stays
        t.SetValue(q.Fields(0).AsString());
        // SetValue has just marked the text as modified; without this reset a freshly read
        // translation would be written back by the next save.
        t.SetModified(false);
    }
    FLoaded = true;
}

// ---- TTransSaveJournal

void TTransSaveJournal::Add(TDataField* field, int keyID, int langID, const QString& text, bool cutToLength)
{
    FWrites.push_back({field, keyID, langID, text, cutToLength});
}

// Compares the owning table rather than the column, so a row written for one column counts as
// written for the other columns too. The whole-row save relies on this.
bool TTransSaveJournal::WroteRow(const TDataField* field, int keyID, int langID) const
{
    return std::any_of(FWrites.begin(), FWrites.end(), [&](const TWrite& w) {
        return w.Field->Owner() == field->Owner() && w.KeyID == keyID && w.LangID == langID;
    });
}

// Until this runs, edits keep their modified flags, so after a rolled back save they are still
// pending. It stores the text the database accepted, which may have gained a prefix, and skips
// entries that no longer exist.
void TTransSaveJournal::Apply()
{
    for (const TWrite& w : FWrites) {
        TNativeValue* native = w.Field->GetNativeValueByID(w.KeyID);
        if (!native)
            continue;
        TTransText& t = native->Texts().Ensure(w.LangID, false);
        // A cut entry passes through SetValue and its length limit; the others are assigned
        // directly and keep the exact text that was sent.
        if (w.Cut)
            t.SetValue(w.Text);
        else
            t.FValue = w.Text;
        t.SetModified(false);
    }
    FWrites.clear();
}

// ---- TDataField

TDataField::TDataField(TFbDatabase* db, TTableFieldList* owner, QString tableName, QString fieldName, int maxLength,
                       bool isUnique)
    : FDB(db), FOwner(owner), FTableName(std::move(tableName)), FFieldName(std::move(fieldName)),
      FFieldMaxLength(maxLength), FIsUnique(isUnique)
{
}

TDataField::~TDataField() = default;

// Identifiers cannot be bound as parameters, so they are quoted, with inner quotes doubled: A"B
// becomes "A""B". A quoted name is case-sensitive in Firebird.
QString TDataField::Quoted(const QString& name)
{
    QString q = name;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

bool TDataField::IsDuplicateRefusal(const QString& message)
{
    // A unique constraint says "UNIQUE KEY", a unique index "in unique index".
    return message.contains(QLatin1String("UNIQUE")) || message.contains(QLatin1String("unique index"));
}

bool TDataField::MessageNamesColumn(const QString& message, const QString& column)
{
    // "QLT_NAME" must not match inside "QLT_NAME_RPT".
    const QRegularExpression re(QStringLiteral("(^|[^A-Za-z0-9_$])%1($|[^A-Za-z0-9_$])")
                                    .arg(QRegularExpression::escape(column)));
    // Digits, underscore and dollar sign count as parts of a name, as they do in Firebird, so
    // blanks, quotes or punctuation may border the column name.
    return re.match(message).hasMatch();
}

// Prepared at first use and kept for later single-row reads. Reload drops it, and the next call
// prepares it anew.
TFbQuery& TDataField::TranslationQuery()
{
    if (!FTranslationQuery)
        FTranslationQuery = Prepare(FDB, nullptr,
                                    QStringLiteral("select t1.%1 from %2 t1 where t1.%3 = ? and t1.LANG_ID = ?")
                                        .arg(Quoted(FFieldName), Quoted(FTableName), Quoted(FOwner->KeyFieldName())));
    return *FTranslationQuery;
}

// Discards the base texts together with their translations, unsaved edits included. Pointers to
// native values obtained earlier are invalid afterwards.
void TDataField::Reload()
{
    FNatives.clear();
    FByKey.clear();
    FTranslationQuery.reset();
    FLoaded = false;
    const QString k = Quoted(FOwner->KeyFieldName());
    const QString c = Quoted(FFieldName);
    const QString t = Quoted(FTableName);
    const int lang = FOwner->Owner()->LangIDFrom();
    QString sql;
    QVariantList params;
    // Names of raw materials and products in the order of their dictionaries.
    if (FTableName == QLatin1String("RAW_DICT_LNG") && RelationExists(FDB, QStringLiteral("RAW_DICT_RAW"))) {
        sql = QStringLiteral("select KEY_ID, TEXT_VAL from (select t.%1 as KEY_ID, t.%2 as TEXT_VAL, 1 as PART_NO, "
                             "r.RAW_SEQUENCE_ID as SEQ from %3 t join RAW_DICT_RAW r on r.RAW_ID = t.RAW_ID "
                             "where t.LANG_ID = ?")
                  .arg(k, c, t);
        // One language value per question mark: the second is added only when the union below
        // brings its own.
        params << lang;
        if (RelationExists(FDB, QStringLiteral("PROD_DICT"))) {
            sql += QStringLiteral(" union all select t.%1, t.%2, 2, p.PROD_SEQUENCE_ID from %3 t "
                                  "join PROD_DICT p on p.RAW_ID = t.RAW_ID where t.LANG_ID = ?")
                       .arg(k, c, t);
            params << lang;
        }
        // The ordering is applied outside the union: PART_NO puts raw materials before products,
        // and SEQ sorts within each part.
        sql += QStringLiteral(") order by PART_NO, SEQ");
    } else if (FTableName == QLatin1String("PROD_DICT_LNG")) {
        sql = QStringLiteral("select t.%1, t.%2 from %3 t join PROD_DICT p on p.RAW_ID = t.RAW_ID where t.LANG_ID = ? "
                             "order by p.PROD_SEQUENCE_ID")
                  .arg(k, c, t);
        params << lang;
    } else {
        sql = QStringLiteral("select %1, %2 from %3 where LANG_ID = ?").arg(k, c, t);
        params << lang;
    }
    auto q = Prepare(FDB, nullptr, sql);
    Run(*q, params);
    for (; !q->Eof(); q->Next()) {
        const QString text = q->Fields(1).AsString().trimmed();
        // An entry without a base text has nothing to translate and is not listed. The key
        // therefore has no native value, and lookups by it return null.
        if (text.isEmpty())
            continue;
        const int key = q->Fields(0).AsInteger();
        // A raw material that is a product too is listed once, where the
        // raw dictionary has it.
        if (FByKey.contains(key))
            continue;
        FNatives.push_back(std::make_unique<TNativeValue>(this, key, text));
        // The index holds plain pointers into objects owned by FNatives. They stay valid while the
        // vector grows, because only the owning pointers move.
        FByKey.insert(key, FNatives.back().get());
    }
    FLoaded = true;
}

TNativeValue* TDataField::GetNativeValueByID(int keyID) const { return FByKey.value(keyID, nullptr); }

// Several keys may share one text; the first in list order wins. Base texts were trimmed when
// loaded, so surrounding blanks in the argument prevent a match.
TNativeValue* TDataField::GetNativeValueByText(const QString& text) const
{
    for (const auto& n : FNatives)
        if (n->Value() == text)
            return n.get();
    return nullptr;
}

// Fetches a whole language with one query, where Reload of a single entry needs one query per row.
// Entries that are already loaded and have this language are left out.
void TDataField::LoadTranslations(int langID)
{
    if (FOwner->KeyFieldName().isEmpty())
        return;
    QHash<int, TNativeValue*> wanted;
    for (const auto& n : FNatives)
        if (!n->Texts().Loaded() || !n->Texts().Find(langID))
            wanted.insert(n->KeyID(), n.get());
    if (wanted.isEmpty())
        return;
    auto q = Prepare(FDB, nullptr, QStringLiteral("select %1, %2 from %3 where LANG_ID = ?")
                                       .arg(Quoted(FOwner->KeyFieldName()), Quoted(FFieldName), Quoted(FTableName)));
    Run(*q, {langID});
    for (; !q->Eof(); q->Next()) {
        TNativeValue* n = wanted.value(q->Fields(0).AsInteger(), nullptr);
        // The row may belong to a key with no base text, or the entry may already hold a text in
        // this language, perhaps an unsaved edit, which must not be overwritten.
        if (!n || n->Texts().Find(langID))
            continue;
        TTransText& t = n->Texts().Ensure(langID, false);
        t.SetValue(q->Fields(1).AsString());
        t.SetModified(false);
    }
    // Entries without a row are marked as loaded too. As they still lack the language, a later
    // call asks for them again.
    for (TNativeValue* n : wanted)
        n->Texts().SetLoaded();
}

// Makes a text unique among the translations held in memory for this language. Rows not loaded are
// not seen, so the database can still refuse the result, and the save has its own retry for that.
QString TDataField::GetTransTextToDB(int keyID, int langID, const QString& text) const
{
    if (!FIsUnique || text.isEmpty())
        return text;
    auto usedElsewhere = [&](const QString& candidate) {
        return std::any_of(FNatives.begin(), FNatives.end(), [&](const auto& n) {
            const TTransText* t = n->Texts().Find(langID);
            return t && t->Value() == candidate && n->KeyID() != keyID;
        });
    };
    QString result = text;
    // If other keys hold "Milk" and "##1#Milk", the text "Milk" becomes "##1#Milk" and then
    // "##2#Milk". The loop ends because the number of entries is finite.
    for (int number = 1; usedElsewhere(result); ++number)
        result = TTransText::GetUniqueTransText(number, result);
    return result;
}

bool TDataField::IsModified(const TNativeValue* native, int langID) const
{
    if (native)
        return native->Texts().IsModified(langID);
    return std::any_of(FNatives.begin(), FNatives.end(), [&](const auto& n) { return n->Texts().IsModified(langID); });
}

// Key 0 selects every entry. An unknown key raises an error with an empty message, which ends the
// whole save.
std::vector<TNativeValue*> TDataField::RowsToSave(int keyID) const
{
    std::vector<TNativeValue*> rows;
    if (keyID != 0) {
        TNativeValue* n = GetNativeValueByID(keyID);
        if (!n)
            throw ETransSaveError(QString());
        rows.push_back(n);
    } else {
        for (const auto& n : FNatives)
            rows.push_back(n.get());
    }
    return rows;
}

void TDataField::Save(TFbTransaction& tr, int langID, int keyID, TTransSaveJournal& journal)
{
    const std::vector<TNativeValue*> rows = RowsToSave(keyID);
    // Without a MATCHING clause Firebird looks the row up by primary key, updating it if found and
    // inserting it otherwise. Only this column's text is set; the table's other columns are not
    // named.
    auto stmt = Prepare(FDB, &tr, QStringLiteral("update or insert into %1 (%2, LANG_ID, %3) values (?, ?, ?)")
                                      .arg(Quoted(FTableName), Quoted(FOwner->KeyFieldName()), Quoted(FFieldName)));
    for (TNativeValue* native : rows)
        for (const auto& [lang, trans] : native->Texts().Items())
            if ((langID == 0 || lang == langID) && trans->Modified())
                WriteTranslation(*stmt, *native, *trans, journal);
}

// Retries a refused text under rising prefixes: "Milk", then "##1#Milk", then "##2#Milk", up to
// kMaxAttempts tries for each text. A refused empty text becomes the bare prefix "##1#".
void TDataField::WriteTranslation(TFbQuery& stmt, const TNativeValue& native, const TTransText& trans,
                                  TTransSaveJournal& journal)
{
    QString text = trans.Value();
    int prefix = 1;
    for (int attempt = 1;; ++attempt) {
        try {
            Run(stmt, {native.KeyID(), trans.LangID(), text});
            journal.Add(this, native.KeyID(), trans.LangID(), text, true);
            return;
        } catch (const EFIBError& e) {
            const QString message = e.Message();
            // A prefix helps only when the refusal is about this column being a duplicate or
            // empty; repeating the write for another cause would fail the same way. A failed
            // statement does not end a Firebird transaction, so the retry can use the same one.
            const bool mendable = (IsDuplicateRefusal(message) || message.contains(QLatin1String("null")))
                                  && MessageNamesColumn(message, FFieldName);
            if (!mendable || attempt >= kMaxAttempts)
                throw ETransSaveError(message);
            text = TTransText::GetUniqueTransText(prefix++, text);
        }
    }
}

// ---- TPBQDataField

void TPBQDataField::Save(TFbTransaction& tr, int langID, int keyID, TTransSaveJournal& journal)
{
    const auto* model = dynamic_cast<const TPBQTableLngDict*>(Owner()->Owner());
    const int lang = langID != 0 ? langID : (model ? model->LangIDTo() : 0);
    if (lang == 0)
        return;
    const std::vector<TNativeValue*> rows = RowsToSave(keyID);
    const auto& columns = Owner()->Fields();
    QStringList names, marks;
    for (const auto& column : columns) {
        names << Quoted(column->FieldName());
        marks << QStringLiteral("?");
    }
    auto stmt = Prepare(Database(), &tr, QStringLiteral("update or insert into %1 (%2, LANG_ID, %3) values (?, ?, %4)")
                                             .arg(Quoted(TableName()), Quoted(Owner()->KeyFieldName()),
                                                  names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    int prefix = 1;
    int attempts = 0;
    QSet<QString> missing; // columns the database refused as empty in this save
    for (TNativeValue* row : rows) {
        const int key = row->KeyID();
        if (journal.WroteRow(this, key, lang))
            continue; // saved with its whole row for another column of the table
        // An edit in one column is enough to write the row, even if the column being saved is
        // itself unchanged.
        const bool modified = std::any_of(columns.begin(), columns.end(), [&](const auto& column) {
            const TNativeValue* n = column->GetNativeValueByID(key);
            return n && n->Texts().IsModified(lang);
        });
        if (!modified)
            continue;
        QStringList texts;
        for (const auto& column : columns) {
            QString text;
            if (TNativeValue* n = column->GetNativeValueByID(key)) {
                // The statement sets every column, so a translation not loaded yet is read first;
                // otherwise the stored text would be overwritten with an empty one.
                if (!n->Texts().Find(lang))
                    n->Texts().Reload(lang, nullptr);
                if (const TTransText* t = n->Texts().Find(lang))
                    text = t->Value();
            }
            // A column already refused as empty gets its placeholder before the first try, which
            // saves a refusal for each further row. Raising the number keeps the placeholders
            // distinct.
            if (text.isEmpty() && missing.contains(column->FieldName()))
                text = TTransText::MakeDuplicatePrefix(prefix++);
            texts << text;
        }
        for (;;) {
            QVariantList params{key, lang};
            for (const QString& text : texts)
                params << text;
            try {
                Run(*stmt, params);
                break;
            } catch (const EFIBError& e) {
                const QString message = e.Message();
                const bool unique = IsDuplicateRefusal(message);
                // The attempts are counted over all rows of this call, not per row, so many
                // refusals spread over different rows can also end the save.
                if ((!unique && !message.contains(QLatin1String("null"))) || ++attempts >= kMaxAttempts)
                    throw ETransSaveError(message);
                bool changed = false;
                for (size_t i = 0; i < columns.size(); ++i) {
                    const QString& name = columns[i]->FieldName();
                    if (!MessageNamesColumn(message, name))
                        continue;
                    QString& text = texts[static_cast<qsizetype>(i)];
                    if (unique) {
                        // All columns named in one refusal get the same number, which rises once
                        // after the pass. If "##1#Milk" is refused as well, the next try is
                        // "##2#Milk".
                        text = TTransText::GetUniqueTransText(prefix, text);
                    } else {
                        missing.insert(name);
                        text = TTransText::MakeDuplicatePrefix(prefix);
                    }
                    changed = true;
                }
                // A refusal that names none of the columns would only be repeated.
                if (!changed)
                    throw ETransSaveError(message);
                ++prefix;
            }
        }
        // Each column's final text is noted, so that applying the journal also clears the modified
        // flags of the other columns. Columns without a base text for this key have no entry in
        // memory to update.
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i]->GetNativeValueByID(key))
                journal.Add(columns[i].get(), key, lang, texts[static_cast<qsizetype>(i)], false);
    }
}

// ---- TTableFieldList

TTableFieldList::TTableFieldList(TFbDatabase* db, TTableLngDict* owner, QString tableName)
    : FDB(db), FOwner(owner), FTableName(std::move(tableName))
{
    // Takes as key a column of the domain ID other than LANG_ID. If there is none the key name
    // stays empty, and the methods that load translations then return without a query.
    auto q = Prepare(db, nullptr,
                     QStringLiteral("select first 1 r.RDB$FIELD_NAME from RDB$RELATION_FIELDS r "
                                    "where r.RDB$RELATION_NAME = ? and r.RDB$FIELD_SOURCE = ? and r.RDB$FIELD_NAME <> ?"));
    Run(*q, {FTableName, QStringLiteral("ID"), QStringLiteral("LANG_ID")});
    if (!q->Eof())
        FKeyFieldName = q->Fields(0).AsString().trimmed();
}

TTableFieldList::~TTableFieldList() = default;

std::unique_ptr<TDataField> TTableFieldList::CreateDataField(const QString& fieldName, int maxLength, bool isUnique)
{
    return std::make_unique<TDataField>(FDB, this, FTableName, fieldName, maxLength, isUnique);
}

void TTableFieldList::Reload()
{
    FFields.clear();
    FLoaded = false;
    auto columns = Prepare(FDB, nullptr,
                           QStringLiteral("select rdb.RDB$FIELD_NAME, rdb.RDB$FIELD_SOURCE from RDB$RELATION_FIELDS rdb "
                                          "where rdb.RDB$RELATION_NAME = ? and rdb.RDB$FIELD_SOURCE <> ? "
                                          "order by rdb.RDB$FIELD_NAME"));
    // This query and the next are prepared once and run again for each column found.
    auto length = Prepare(FDB, nullptr,
                          QStringLiteral("select r.RDB$CHARACTER_LENGTH from RDB$FIELDS r "
                                         "where r.RDB$SYSTEM_FLAG = 0 and r.RDB$FIELD_NAME = ?"));
    auto unique = Prepare(FDB, nullptr,
                          QStringLiteral("select ri.RDB$INDEX_NAME from RDB$INDICES ri, RDB$INDEX_SEGMENTS ris "
                                         "where ri.RDB$RELATION_NAME = ? and ri.RDB$UNIQUE_FLAG = 1 "
                                         "and ris.RDB$INDEX_NAME = ri.RDB$INDEX_NAME and ris.RDB$FIELD_NAME = ?"));
    Run(*columns, {FTableName, QStringLiteral("ID")});
    std::vector<std::pair<QString, QString>> found;
    for (; !columns->Eof(); columns->Next())
        found.emplace_back(columns->Fields(0).AsString().trimmed(), columns->Fields(1).AsString().trimmed());
    for (const auto& [name, domain] : found) {
        Run(*length, {domain});
        // A domain without a character length gives 0, which SetValue takes as no limit.
        const int maxLength = length->Eof() || length->Fields(0).IsNull() ? 0 : length->Fields(0).AsInteger();
        Run(*unique, {FTableName, name});
        // A column counts as unique if it is part of a unique index, even one of several columns:
        // an index over LANG_ID and NAME marks NAME, whose texts must then differ within a
        // language.
        FFields.push_back(CreateDataField(name, maxLength, !unique->Eof()));
        FFields.back()->Reload();
    }
    FLoaded = true;
}

TDataField* TTableFieldList::Field(const QString& fieldName) const
{
    return FindNamed(FFields, fieldName, &TDataField::FieldName);
}

// Picks the whole-row save for two tables; the columns of the other tables are saved one by one.
std::unique_ptr<TDataField> TPBQTableFieldList::CreateDataField(const QString& fieldName, int maxLength, bool isUnique)
{
    if (TableName() == QLatin1String("QLT_DICT_LNG") || TableName() == QLatin1String("PROD_KINDS_LNG"))
        return std::make_unique<TPBQDataField>(FDB, this, TableName(), fieldName, maxLength, isUnique);
    return TTableFieldList::CreateDataField(fieldName, maxLength, isUnique);
}

// ---- TTableLngDict

TTableLngDict::TTableLngDict(TFbDatabase* db, int langIDFrom) : FDB(db), FLangIDFrom(langIDFrom) {}

TTableLngDict::~TTableLngDict() = default;

std::unique_ptr<TTableFieldList> TTableLngDict::CreateTableFieldList(const QString& tableName)
{
    return std::make_unique<TTableFieldList>(FDB, this, tableName);
}

// Rebuilds the whole tree, so table, column and entry pointers taken earlier become invalid and
// unsaved edits are lost. The loaded flag is set last and stays false if a query raises an error.
void TTableLngDict::Reload()
{
    FTables.clear();
    FLoaded = false;
    auto q = Prepare(FDB, nullptr,
                     QStringLiteral("select RDB.RDB$RELATION_NAME from RDB$RELATIONS RDB where (RDB$SYSTEM_FLAG = 0) "
                                    "and (RDB$RELATION_TYPE = 0) and (RDB.RDB$RELATION_NAME like ?) "
                                    "order by RDB$RELATION_NAME"));
    // Matches user tables with LNG anywhere in their name, not just at the end.
    Run(*q, {QStringLiteral("%LNG%")});
    QStringList names;
    for (; !q->Eof(); q->Next())
        names << q->Fields(0).AsString().trimmed();
    for (const QString& name : names) {
        FTables.push_back(CreateTableFieldList(name));
        FTables.back()->Reload();
    }
    FLoaded = true;
}

TTableFieldList* TTableLngDict::Table(const QString& tableName) const
{
    return FindNamed(FTables, tableName, &TTableFieldList::TableName);
}

// Returns null for an unknown table as well as for an unknown column.
TDataField* TTableLngDict::Field(const QString& tableName, const QString& fieldName) const
{
    const TTableFieldList* table = Table(tableName);
    return table ? table->Field(fieldName) : nullptr;
}

std::unique_ptr<TTableFieldList> TPBQTableLngDict::CreateTableFieldList(const QString& tableName)
{
    return std::make_unique<TPBQTableFieldList>(Database(), this, tableName);
}

// An empty result means committed; otherwise it holds the refusal's message. That message may
// itself be empty, as for an unknown key, so success is told by the absence of a value, not by an
// empty text. Applying a journal is left to the caller.
std::optional<QString> SaveInOwnTransaction(TFbDatabase* db, const std::function<void(TFbTransaction& tr)>& save)
{
    TFbTransaction tr(db);
    tr.SetReadCommitted();
    tr.StartTransaction();
    try {
        save(tr);
        tr.Commit();
    } catch (const ETransSaveError& e) {
        tr.Rollback();
        return e.Message();
    } catch (const EFIBError& e) {
        // Refused by the database elsewhere than at a write (a read of
        // the save, the commit): nothing is saved either.
        if (tr.Active())
            tr.Rollback();
        return e.Message();
    }
    return std::nullopt;
}

// ---- TDBTranslator

bool TDBTranslator::Translate(int transSysID, int langIDTo, TTableLngDict& model, const QString& tableName,
                              const QString& fieldName, int nativeKeyID)
{
    // The base call's result is also the answer when the column or the key is unknown and there is
    // nothing to translate.
    const bool ready = TTranslator::Translate();
    TDataField* field = model.Field(tableName, fieldName);
    if (!field)
        return ready;
    std::vector<TNativeValue*> natives;
    if (nativeKeyID != 0) {
        TNativeValue* n = field->GetNativeValueByID(nativeKeyID);
        if (!n)
            return ready;
        natives.push_back(n);
    } else {
        for (const auto& n : field->NativeValues())
            natives.push_back(n.get());
    }
    QStringList source;
    for (const TNativeValue* n : natives)
        source << n->Value();
    QStringList translated;
    // Results are matched to entries by position, so a list of a different length is rejected
    // before a single text is changed.
    if (!TranslateList(transSysID, model.LangIDFrom(), langIDTo, source, translated)
        || translated.size() != source.size())
        return false;
    for (size_t i = 0; i < natives.size(); ++i) {
        const int key = natives[i]->KeyID();
        TTransText& t = natives[i]->Texts().Ensure(langIDTo, true);
        // Texts are stored one at a time so that each check sees the earlier ones: if two entries
        // of a unique column both translate to "Milk", the second is stored as "##1#Milk".
        // Existing translations are replaced.
        t.SetValue(field->GetTransTextToDB(key, langIDTo, translated[static_cast<qsizetype>(i)]));
    }
    return true;
}
