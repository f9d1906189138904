/*
 * Writes the starting records of the two exams into a copy of the distribution database. Both
 * writers go through TExamRows and keep one order: archives emptied, nutrients, the enterprise,
 * then raws and products. Nutrients come before raws because Values looks up each nutrient's unit
 * in QLT_DICT. Each write commits on its own, so an error halfway leaves the earlier rows in
 * place, and the copy should then be replaced by a fresh one.
 */
#include "exam/storage/TrainingDb.h"

#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbDatabase.h"
#include "platform/firebird/FbQuery.h"
#include "platform/firebird/FbTransaction.h"

#include <QUuid>

namespace {

QString Guid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The place of a raw the training adds: after the shipped ones, by its id.
int RawSequence(int rawID)
{
    // Raw 701006, for example, gets place 1701006.
    return 1000000 + rawID;
}

} // namespace

// If the statement raises, Commit is not reached and the error goes on to the caller.
void TExamRows::Sql(const QString& sql, const QVariantList& params) const
{
    TFbTransaction tran(FDb);
    tran.StartTransaction();
    ExecFIBSQL(FDb, sql, params, &tran);
    tran.Commit();
}

// An existing nutrient is overwritten, its GUID included, instead of being added twice. The one
// unit goes into the general, the ration and the premix columns, and nutrient 185 gets place
// 50185.
void TExamRows::Nutrient(int id, int measureID) const
{
    Sql(QStringLiteral("update or insert into QLT_DICT (QLT_ID, MEASURE_ID, QLT_GROUP_ID, SEQUENCE_ID, IS_TRACE_ELEMENT, "
                       "ROUND_DIGITS_MF, ROUND_DIGITS_RACION, ROUND_DIGITS_PRMX, RACION_MEASURE_ID, PREMIX_MEASURE_ID, GUID) "
                       "values (?, ?, 2, ?, 0, 2, 2, 3, ?, ?, ?) matching (QLT_ID)"),
        {id, measureID, 50000 + id, measureID, measureID, Guid()});
    for (int lang : {1, 2})
        Sql(QStringLiteral("update or insert into QLT_DICT_LNG (QLT_ID, LANG_ID, QLT_NAME, QLT_SHORT_NAME) values (?, ?, ?, ?) "
                           "matching (QLT_ID, LANG_ID)"),
            {id, lang, QStringLiteral("Показатель %1").arg(id), QStringLiteral("П%1").arg(id)});
}

// These are plain inserts, unlike the ones for nutrients and clients, so the id must be new to the
// database. An empty value map writes no nutrient rows.
void TExamRows::Raw(int id, const QString& name, const QString& shortName, const TValues& values, bool premix,
                    double premixConc, const TValues& inDM) const
{
    Sql(QStringLiteral("insert into RAW_DICT (RAW_ID, GUID) values (?, ?)"), {id, Guid()});
    // IS_PREMIX is written as 1 or 0, the form the exam's premix reads test for.
    Sql(QStringLiteral("insert into RAW_DICT_RAW (RAW_ID, RAW_GROUP_ID, RAW_SEQUENCE_ID, FEED_TYPE_ID, CURRENCY_ID, DOZE, "
                       "PRMX_CONC, COEFF_LOST, ROUND_DIGITS, IS_TARA, IS_FILLER, IS_FERMENT, IS_OUTER_DOZE, IS_PREMIX, "
                       "IS_PREMIX_SOURCE, CREDIT_PCT, MANUAL_QLT_CALC, QLT_BY_DM) values (?, 2001, ?, 1, 1, 0, ?, 1, 2, 0, "
                       "0, 0, 0, ?, 0, 0, 1, 0)"),
        {id, RawSequence(id), premixConc, premix ? 1 : 0});
    for (int lang : {1, 2}) {
        Sql(QStringLiteral("insert into RAW_DICT_LNG (RAW_ID, LANG_ID, RAW_NAME, RAW_NAME_RPT) values (?, ?, ?, ?)"),
            {id, lang, name, name});
        Sql(QStringLiteral("insert into RAW_DICT_RAW_LNG (RAW_ID, LANG_ID, RAW_SHORT_NAME, RAW_SHORT_NAME_RPT) values "
                           "(?, ?, ?, ?)"),
            {id, lang, shortName, shortName});
    }
    Values(QStringLiteral("RAW_QLT"), QStringLiteral("RAW_ID"), id, values, inDM);
}

// A product is a raw with a second row under the same id, so the raw is written first. The short
// name is the name's first 32 characters.
void TExamRows::Product(int id, const QString& name, const QString& code) const
{
    Raw(id, name, name.left(32));
    // An empty code is stored as null, so a search by code does not find the product.
    Sql(QStringLiteral("insert into PROD_DICT (RAW_ID, PROD_GROUP_ID, PROD_KIND_ID, PROD_SEQUENCE_ID, KPROD) values "
                       "(?, 490, 1, ?, ?)"),
        {id, id, code.isEmpty() ? QVariant() : QVariant(code)});
}

// Matching on the id makes Client(1, ...) replace the enterprise's names instead of adding a
// second client.
void TExamRows::Client(int id, const QString& name, const QString& fullName) const
{
    Sql(QStringLiteral("update or insert into CLIENTS_DICT (CLIENT_ID, CLIENT_NAME, CLIENT_FNAME, CLIENT_GROUP_ID, "
                       "SEQUENCE_ID, GUID) values (?, ?, ?, 1, ?, ?) matching (CLIENT_ID)"),
        {id, name, fullName, id, Guid()});
}

// Table and key column are put into the text because SQL parameters cannot stand for identifiers;
// pass literal names only. The loop follows values, so a nutrient given only in inDM is not
// written.
void TExamRows::Values(const QString& table, const QString& key, int id, const TValues& values, const TValues& inDM) const
{
    for (const auto& [qlt, value] : values) {
        const auto dm = inDM.find(qlt);
        const IGCFIBQuery unit = ExecFIBSQL(FDb, QStringLiteral("select MEASURE_ID from QLT_DICT where QLT_ID = ?"), {qlt});
        // The value is stored unconverted under the nutrient's own unit. A nutrient missing from
        // QLT_DICT gets unit 0.
        const int measure = unit->Eof() ? 0 : unit->Fields(0).AsInteger();
        Sql(QStringLiteral("insert into %1 (%2, QLT_ID, QLT_VAL, VALUE_IN_DM, IS_CALC_BY_FORMULA, MEASURE_ID) values "
                           "(?, ?, ?, ?, 0, ?)")
                .arg(table, key),
            {id, qlt, value, dm != inDM.end() ? dm->second : value, measure});
    }
}

void TExamTrainingDb::EmptyArchives(const TExamRows& rows)
{
    // The trainee's archives hold only his own documents.
    rows.Sql(QStringLiteral("delete from DOC_DCT"));
    rows.Sql(QStringLiteral("delete from FEED_PRG_LIST"));
    // Document numbering starts over, in step with the emptied archives. A generator's name cannot
    // be a parameter either.
    for (const char* generator : {"NUM_SINGLE_RCP_GEN", "NUM_SINGLE_PREMIX_GEN", "NUM_SINGLE_RACION_GEN"})
        rows.Sql(QStringLiteral("set generator %1 to 0").arg(QLatin1String(generator)));
}

void TExamTrainingDb::WriteMixedFeed(TFbDatabase* db)
{
    const TExamRows rows(db);
    EmptyArchives(rows);
    for (int qlt : {11, 62, 63, 117, 118, 119, 120, 121, 122, 185, 213, 215, 216, 217, 218, 219, 224, 235})
        rows.Nutrient(qlt, 4);
    // The trainee fills in the enterprise's names.
    rows.Client(1, QString(), QString());
    rows.Raw(127, QStringLiteral("Известняковая мука (носитель)"), QStringLiteral("Носитель"));
    // The same six ids that the ConcentrateRawsUsed read counts.
    for (int id : {111110, 111150, 111240, 429771, 115111, 214111})
        rows.Raw(id, QStringLiteral("Сырьё %1").arg(id), QStringLiteral("Сырьё %1").arg(id));
    rows.Raw(700201, QStringLiteral("Зерно для концентратов"), QStringLiteral("Зерно для концентратов"));
    for (int id : {419464, 419465, 419466})
        rows.Product(id, QStringLiteral("Несушки %1").arg(id));
    // PrgBroilerRecipes looks for these ids, as SowProgramme does for the six that follow.
    for (int id : {419506, 419507, 419508})
        rows.Product(id, QStringLiteral("Бройлеры %1").arg(id));
    for (int id : {12261, 12262, 12264, 12265, 12266, 12267})
        rows.Product(id, QStringLiteral("Свиньи %1").arg(id));
    // Seven of these are in the pig list of the exam reads. 431670 is not, so a recipe for it does
    // not count towards the seven.
    for (int id : {431670, 431672, 431673, 431674, 431675, 431676, 431725, 431726})
        rows.Product(id, QStringLiteral("Свиньи TAV %1").arg(id));
    rows.Product(700300, QStringLiteral("Концентрат для свиней"));
}

void TExamTrainingDb::WriteRacion(TFbDatabase* db)
{
    const TExamRows rows(db);
    EmptyArchives(rows);
    // Nutrients 7, 10, 18, 74 and 82, used below, are not written here; their units come from the
    // rows the database already has.
    for (int qlt : {11, 63, 185})
        rows.Nutrient(qlt, 4);
    // The trainee renames the enterprise.
    rows.Client(1, QStringLiteral("ООО «Велантис»"), QStringLiteral("ООО «Велантис»"));
    // The references of the premixes and silages the trainee makes.
    rows.Raw(430951, QStringLiteral("Премикс для дойных коров (образец)"), QStringLiteral("Образец лактация"),
             {{82, 400}, {74, 2500}}, true);
    // The exam compares the trainee's raws with such references by id, so the ids must stay fixed.
    // The last argument marks the raw as a premix.
    rows.Raw(430950, QStringLiteral("Премикс для сухостойных коров (образец)"), QStringLiteral("Образец сухостой"),
             {{82, 600}, {74, 3000}}, true);
    rows.Raw(1158, QStringLiteral("Силос кукурузный (образец)"), QStringLiteral("Силос образец"),
             {{7, 2.4}, {11, 1.1}, {10, 6.2}, {185, 0.7}});
    rows.Raw(1005, QStringLiteral("Сенаж люцерны (образец)"), QStringLiteral("Сенаж образец"),
             {{7, 7.1}, {11, 2.2}, {10, 11.5}, {185, 1.3}});
    // The farm's feeds.
    rows.Raw(701001, QStringLiteral("Melista Dairy 6"), QStringLiteral("MELISTA DAIRY 6"), {}, true);
    rows.Raw(701002, QStringLiteral("СОЛОМА ПШЕНИЧНАЯ (ЯРОВАЯ)"), QStringLiteral("Солома пшеничная (яровая)"), {{18, 86}});
    rows.Raw(701003, QStringLiteral("Вода"), QStringLiteral("Вода"), {{18, 0}});
    rows.Raw(701004, QStringLiteral("СЕНО РАЙГРАСА 1 УК., 100КГ N/ГА, СР.КАЧ.(ДО КОЛОШЕНИЯ)"), QStringLiteral("Сено райграса"),
             {{18, 85}});
    rows.Raw(701005, QStringLiteral("Свекловичная патока (меласса)"), QStringLiteral("Меласса"), {{18, 75}});
    // The one raw here with a dry-matter value of its own: nutrient 7 is stored as 11.3 as fed and
    // 13 on dry matter, while nutrient 18 gets 87 in both columns. The premix arguments repeat
    // their defaults only to reach the last one.
    rows.Raw(701006, QStringLiteral("Пшеница"), QStringLiteral("Пшеница"), {{18, 87}, {7, 11.3}}, false, 0, {{7, 13}});
    // Raised before each use, so the twelve raws get ids 701201 to 701212. Their short names are
    // cut to 32 characters, which shortens only the last one; a search by short name must use the
    // cut form.
    int id = 701200;
    for (const char16_t* name : {u"Ячмень", u"Кукуруза", u"Отруби пшеничные", u"Шрот соевый СП 46%",
                                 u"Шрот подсолнечный СП 34%, СК 22%", u"Жмых рапсовый", u"Дробина пивная свежая",
                                 u"Соль поваренная", u"Мел кормовой", u"СОДА ПИШЕВАЯ (БИКАРБОНАТ НАТРИЯ)", u"Магния окись MgO",
                                 u"СЕНАЖ ИЗ РЖИ И ПШЕНИЦЫ 125КГ N/ГА, ХОР.КАЧ.-ВА (ПОБЕГИ)"})
        rows.Raw(++id, QString::fromUtf16(name), QString::fromUtf16(name).left(32));
}
