// The CTL export of a recipe's lines.
#include "tests/support/MemoryRcpContext.h"

#include "platform/base/Format.h"
#include "recipes/data/RcpCtlExport.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(RcpCtlExport, LinesWithAShareExceptTheConcentrateInWindows1251)
{
    TMemoryRcpContext ctx;
    ctx.AddRaw(-1, {{18, 88}})->SetRawName(QStringLiteral("Пшеница"));
    ctx.AddRaw(-2, {{18, 88}})->SetRawName(QStringLiteral("Ячмень"));
    ctx.AddRaw(100, {{18, 88}})->SetRawName(QStringLiteral("Концентрат"));
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("R1.ctl"));
    SaveRcpAsCtl(*rcp, file);
    QFile empty(file);
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll().size(), 0) << "no line, an empty file";
    empty.close();

    rcp->AddIngredient(-1, 0, 0)->SetRawPct(62.5);
    rcp->AddIngredient(-2, 0, 0);
    rcp->AddIngredient(100, 0, 0);
    // The machine's decimal separator, whatever language the program speaks.
    const QString share = QStringLiteral("62") + QLocale::system().decimalPoint() + QStringLiteral("5");
    EXPECT_EQ(RcpCtlText(*rcp), QStringLiteral("-1;Пшеница;") + share);
    ApplyLocaleFormats(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(RcpCtlText(*rcp), QStringLiteral("-1;Пшеница;") + share) << "the Russian interface";
    ApplyLocaleFormats(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(RcpCtlText(*rcp), QStringLiteral("-1;Пшеница;") + share) << "the English interface";
    SaveRcpAsCtl(*rcp, file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("-1;\xcf\xf8\xe5\xed\xe8\xf6\xe0;") + share.toLatin1() + QByteArray("\r\n"));
    EXPECT_THROW(SaveRcpAsCtl(*rcp, dir.filePath(QStringLiteral("missing/R1.ctl"))), ERcpExportError);
}

} // namespace
