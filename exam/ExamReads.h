#pragma once
// What the exams read of a trainee's database, by the name of each read
// (TExamSql), and the editing module's store a ration is opened in. The
// exams own this interface; exam/storage answers it over the working
// database (ExamDbReads). Every read runs on the database's default
// transaction and nothing is written.
//
//   for (const TExamRow& row : reads.Rows(TExamSql::OtherClients))
//       use(row.Int(0), row.Text(1));

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <vector>

class IMultiBlendStore;
class IRcpContext;

enum class TExamSql {
    // The raws, products and price lists
    RawByShortName,      // upper short name -> RAW_ID
    RawByName,           // upper name -> RAW_ID
    ProductByName,       // upper name -> RAW_ID
    ProductByCode,       // upper code -> RAW_ID
    PriceListByName,     // upper name -> HOT_RAW_LIST_ID
    PriceListName,       // HOT_RAW_LIST_ID -> upper name
    PriceListGroupByName, // upper name of a group -> HOT_RAW_LIST_ID
    PriceListByNameInGroup, // upper name -> HOT_RAW_LIST_ID, PARENT, CLIENT_ID
    // The clients
    ClientByName,  // upper name -> a row when there is one
    OtherClients,  // -> CLIENT_ID, CLIENT_NAME, CLIENT_FNAME but the enterprise's
    // The recipes
    LastRecipeOutsideProgrammes, // PROD_ID -> RCP_ID
    RecipeHeader,                // RCP_ID -> HOT_RAW_LIST_ID, CALC_STATE, FTL_ID
    FixedLines,                  // RCP_ID, RAW_ID -> count of lines fixed at 1
    PremixLinesWithLimits,       // RCP_ID -> count
    RecipeHasRawNamed,           // RCP_ID, upper raw name -> a row when it has
    LimitedPremixLines,          // RCP_ID -> short name, name, percent
    PremixShares,                // RCP_ID -> name, percent
    Concentrates,                // -> the first six concentrates' DOC_ID
    ConcentrateRawsUsed,         // RCP_ID -> count of the listed raws with a share
    ConcentrateWithComment,      // COMMENT -> a row when there is one
    // The programmes
    PrgRecipes,             // FEED_PRG_ID -> RCP_ID, FTL_ID, QNT, PROD_ID, CALC_STATE
    PrgRecipesWithProduct,  // the same, only recipes of a product
    PrgBroilerRecipes,      // the same, only the broilers' recipes
    LayerProgrammes,        // -> FEED_PRG_ID of the programmes with a layer recipe
    ProgrammeName,          // FEED_PRG_ID -> FEED_PRG_NAME
    ProgrammeUpperName,     // FEED_PRG_ID -> upper name, HOT_RAW_LIST_ID
    ProgrammeByName,        // upper name -> FEED_PRG_ID
    ProgrammesOfSize,       // count of recipes -> FEED_PRG_ID
    ProgrammesOfSizeNotNamed, // count of recipes, upper name -> FEED_PRG_ID
    ProgrammePriceList,     // FEED_PRG_ID -> HOT_RAW_LIST_ID
    SowProgramme,           // -> the first FEED_PRG_ID with a sow recipe
    PigProgrammeOfSeven,    // -> FEED_PRG_ID, FEED_PRG_NAME, HOT_RAW_LIST_ID
    PigProgrammeOfSixNamed, // upper name -> FEED_PRG_ID, FEED_PRG_NAME, HOT_RAW_LIST_ID
    ProgrammeRawLimits,     // FEED_PRG_ID -> count, max limit of raw 111110
    RationProgrammes,       // -> FEED_PRG_NAME, count of rations
    // The rations
    RationGroupByName,        // DOC_GROUP_NAME -> DOC_GROUP_ID
    RationOutsideProgrammes,  // STRNUM -> DOC_ID, DOC_GROUP_ID
    RationLinesByNumber,      // lower STRNUM -> RCP_ID, SEQUENCE_ID, upper raw name
    SectionHeads,             // RACION_ID -> HEAD_NUMBER
    MixerVolume,              // RCP_ID -> VAL
};

// One row as read: a null value reads 0 or an empty text, as a column
// past the row's end does.
class TExamRow {
public:
    TExamRow() = default;
    explicit TExamRow(QVariantList values) : FValues(std::move(values)) {}
    bool IsNull(int column) const;
    int Int(int column) const;
    double Double(int column) const;
    QString Text(int column) const;

private:
    QVariantList FValues; // a null value is an invalid QVariant
};

class IExamReads {
public:
    virtual ~IExamReads() = default;
    virtual std::vector<TExamRow> Rows(TExamSql sql, const QVariantList& params = {}) const = 0;
    // The store of the recipe documents over the database's default
    // transaction (started when it is not), in which a ration is opened and
    // let go unsaved.
    virtual std::unique_ptr<IMultiBlendStore> RationStore(IRcpContext& rcp) const = 0;
};
