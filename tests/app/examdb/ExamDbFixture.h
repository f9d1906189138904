#pragma once
// The exams on copies of the distribution database: the records a training
// database brings, and the rows a trainee leaves by doing the tasks, written
// row by row as the program stores them. A test prepares its database,
// starts the program on it and runs an exam on what the program loaded.
#include "../AppDbTestSupport.h"

#include "app/ProcessContext.h"
#include "app/RootAppPanel.h"
#include "tests/support/Shots.h"
#include "exam/Exam.h"
#include "exam/RacionExam.h"
#include "exam/storage/TrainingDb.h"
#include "app/plugins/MixedFeedsWiring.h"
#include "core/database/DBConnection.h"
#include "core/database/QueryHelpers.h"
#include "platform/firebird/FbDatabase.h"
#include "dictionaries/reference/ClientInfo.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QUuid>
#include <ostream>
#include <initializer_list>
#include <map>
#include <optional>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

class ExamDbTest : public AppDbTest {
protected:
    // The nutrient values of a raw: as fed; on dry matter the same unless given.
    using TValues = TExamRows::TValues;
    struct TLine {
        int RawID;
        double Min, Max, Pct;
    };

    void SetUp() override
    {
        AppDbTest::SetUp();
        Db = OpenDb();
    }
    void TearDown() override
    {
        Panel.reset();
        Db.reset();
        AppDbTest::TearDown();
    }

    void Sql(const QString& sql, const QVariantList& params = {}) { testing_support::ExecSql(Db.get(), sql, params); }

    // ---- The training database and the trainee's rows

    // The build's training database of an exam as the test's working database.
    void UseTrainingDb(const QString& fileName)
    {
        Db.reset();
        QFile::remove(DbFile);
        ASSERT_TRUE(QFile::copy(testing_support::ProgramDir() + QLatin1Char('/') + fileName, DbFile)) << fileName.toStdString();
        QFile::setPermissions(DbFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Db = OpenDb();
    }
    TExamRows Rows() const { return TExamRows(Db.get()); }
    void Raw(int id, const QString& name, const QString& shortName, const TValues& values = {}, bool premix = false,
             double premixConc = 0, const TValues& inDM = {})
    {
        Rows().Raw(id, name, shortName, values, premix, premixConc, inDM);
    }
    void Product(int id, const QString& name, const QString& code = QString()) { Rows().Product(id, name, code); }
    void Client(int id, const QString& name, const QString& fullName) { Rows().Client(id, name, fullName); }
    void PriceFolderOrList(int id, int parent, const QString& name, bool folder, int clientID = 1)
    {
        Sql(QStringLiteral("insert into HOT_RAW_LISTS (HOT_RAW_LIST_ID, PARENT, LIST_NAME, CLIENT_ID, IS_GROUP, SEQUENCE_ID, "
                           "IS_ACTIVE, GUID) values (?, ?, ?, ?, ?, ?, 0, ?)"),
            {id, parent, name, clientID, folder ? 1 : 0, id, Guid()});
    }
    void PriceRow(int listID, int rawID, double price, const TValues& values = {}, const TValues& inDM = {})
    {
        const int rowID = 800000 + (++FSequence);
        Sql(QStringLiteral("insert into HOT_RAW_LIST (HOT_RAW_ID, HOT_RAW_LIST_ID, RAW_ID, PRICE, CURRENCY_PRICE, CURRENCY_ID) "
                           "values (?, ?, ?, ?, ?, 1)"),
            {rowID, listID, rawID, price, price});
        Rows().Values(QStringLiteral("HOT_RAW_QLT"), QStringLiteral("HOT_RAW_ID"), rowID, values, inDM);
    }
    // A stored recipe (or concentrate, ration) header with its lines.
    void Recipe(int id, int docType, int prodID, const QString& number, int calcState, int priceList,
                std::optional<int> ftl, double qnt, const std::vector<TLine>& lines, const QString& comment = QString())
    {
        Sql(QStringLiteral("insert into DOC_DCT (DOC_ID, DOC_TYPE_ID, DOC_NUM, CDATE, STRNUM, COMMENT, DOC_GROUP_ID) values "
                           "(?, ?, ?, current_timestamp, ?, ?, ?)"),
            {id, docType, id, number, comment.isEmpty() ? QVariant() : QVariant(comment), docType == 23 ? 3 : 2});
        Sql(QStringLiteral("insert into RCPLIST (RCP_ID, PROD_ID, QNT, CALC_STATE, HOT_RAW_LIST_ID, FTL_ID) values (?, ?, ?, ?, "
                           "?, ?)"),
            {id, prodID, qnt, calcState, priceList, ftl ? QVariant(*ftl) : QVariant()});
        int sequence = 0;
        for (const TLine& l : lines)
            Sql(QStringLiteral("insert into RCPREP (RCPREP_ID, RCP_ID, RAW_ID, RAW_PERCENT, RAW_MIN, RAW_MAX, SEQUENCE_ID) "
                               "values (?, ?, ?, ?, ?, ?, ?)"),
                {900000 + (++FSequence), id, l.RawID, l.Pct, l.Min, l.Max, ++sequence});
    }
    void Programme(int id, int type, const QString& name, int priceList, const std::vector<int>& recipes,
                   const std::vector<std::pair<int, double>>& rawLimits = {})
    {
        Sql(QStringLiteral("insert into FEED_PRG_LIST (FEED_PRG_ID, FEED_PRG_TYPE, FP_GROUP_ID, FEED_PRG_NAME, CDATE, "
                           "HOT_RAW_LIST_ID) values (?, ?, ?, ?, current_timestamp, ?)"),
            {id, type, type + 1, name, priceList});
        int sequence = 0;
        for (const int rcp : recipes)
            Sql(QStringLiteral("insert into FEED_PRG_RCP (FEED_PRG_ID, RCP_ID, SEQUENCE_ID) values (?, ?, ?)"),
                {id, rcp, ++sequence});
        for (const auto& [raw, max] : rawLimits)
            Sql(QStringLiteral("insert into FEED_PRG_RAW_LIST (FEED_PRG_RAW_LIST_ID, FEED_PRG_ID, RAW_ID, RAW_MAX) values "
                               "(?, ?, ?, ?)"),
                {900000 + (++FSequence), id, raw, max});
    }

    // ---- The run

    TExamSources Sources() const
    {
        TExamSources sources;
        sources.App = &AppContext();
        sources.Enterprise = &ThisApp->Entprs;
        sources.Rcp = &ProgramRcpContext();
        return sources;
    }
    // The line of the result that names the database scored: the working
    // connection's file (this fixture's file has no entry in the list).
    QString ExpectedDatabaseLine() const
    {
        const QString file = App->MainDBConnection()->fdbApp->DatabaseName();
        EXPECT_FALSE(file.isEmpty());
        return QStringLiteral("\nОценена база данных «") + QFileInfo(file).completeBaseName() + QStringLiteral("» (") + file
            + QStringLiteral(").");
    }
    // The main window of the program on the database started.
    TfmRootAppPanel& ShowMainWindow()
    {
        Panel = std::make_unique<TfmRootAppPanel>();
        Panel->show();
        Panel->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Panel.get()));
        return *Panel;
    }
    // Clicks the entry in the help menu as a user does and returns the
    // message it shows (a picture of the box goes to `shot`).
    QString ClickInHelpMenu(QAction* entry, const char* shot)
    {
        QString shown;
        SetMessageBoxHook([&](const TMessageBoxRequest& req) {
            shown = req.Text;
            QMessageBox box(QMessageBox::Information, req.Caption, req.Text, QMessageBox::Ok, Panel.get());
            box.show();
            QApplication::processEvents();
            testing_support::SaveShot(&box, shot);
            return TMsgAnswer::Ok;
        });
        Panel->menuBar()->setActiveAction(Panel->miHelp->menuAction());
        EXPECT_TRUE(QTest::qWaitForWindowExposed(Panel->miHelp));
        QTest::mouseClick(Panel->miHelp, Qt::LeftButton, {}, Panel->miHelp->actionGeometry(entry).center());
        SetMessageBoxHook(testing_support::FirstButtonAnswer);
        return shown;
    }
    // Every row of the tables the exams read, to compare before and after a run.
    QStringList Dump()
    {
        QStringList dump;
        const auto db = OpenDb();
        for (const char* table : {"CLIENTS_DICT", "RAW_DICT", "RAW_DICT_LNG", "RAW_DICT_RAW", "RAW_DICT_RAW_LNG", "RAW_QLT",
                                  "RAW_NESTED_INGRS", "RAW_QLT_TENSOR", "RAW_QLT_TENSOR_QLT", "RAW_QLT_TENSOR_VALUES",
                                  "PROD_DICT", "PRODQREQ", "HOT_RAW_LISTS", "HOT_RAW_LIST", "HOT_RAW_QLT", "DOC_DCT", "DOC_GROUPS",
                                  "RCPLIST", "RCPREP", "RCP_PARAMS", "SECTIONS", "FEED_PRG_LIST", "FEED_PRG_RCP",
                                  "FEED_PRG_RAW_LIST", "QLT_DICT"}) {
            for (IGCFIBQuery q = ExecFIBSQL(db.get(), QStringLiteral("select * from %1 order by 1, 2").arg(QLatin1String(table)));
                 !q->Eof(); q->Next()) {
                QStringList row{QLatin1String(table)};
                for (int i = 0; i < q->FieldCount(); ++i)
                    row << (q->Fields(i).IsNull() ? QStringLiteral("<null>") : q->Fields(i).AsString());
                dump << row.join(QLatin1Char('|'));
            }
        }
        return dump;
    }

    std::unique_ptr<TFbDatabase> Db;
    std::unique_ptr<TfmRootAppPanel> Panel;

private:
    static QString Guid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
    int FSequence = 0;
};
