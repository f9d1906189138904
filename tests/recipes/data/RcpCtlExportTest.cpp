// The CTL export of a recipe's lines.
#include "tests/support/MemoryRcpContext.h"

#include "platform/base/Format.h"
#include "recipes/data/RcpCtlExport.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Drives one recipe through both entry points: RcpCtlText for the text and SaveRcpAsCtl for the
// bytes on disk. The same file path is written twice, first without lines and then with them.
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

    // Of the three lines, -1 alone is given a share, so one record is expected; -2 and 100 are
    // added without a SetRawPct call.
    rcp->AddIngredient(-1, 0, 0)->SetRawPct(62.5);
    rcp->AddIngredient(-2, 0, 0);
    rcp->AddIngredient(100, 0, 0);
    // The machine's decimal separator, whatever language the program speaks.
    const QString share = QStringLiteral("62") + QLocale::system().decimalPoint() + QStringLiteral("5");
    EXPECT_EQ(RcpCtlText(*rcp), QStringLiteral("-1;Пшеница;") + share);
    // The expected share was built before the formats change, so an export that followed the
    // interface language would differ from it under at least one of the two locales.
    ApplyLocaleFormats(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(RcpCtlText(*rcp), QStringLiteral("-1;Пшеница;") + share) << "the Russian interface";
    ApplyLocaleFormats(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(RcpCtlText(*rcp), QStringLiteral("-1;Пшеница;") + share) << "the English interface";
    SaveRcpAsCtl(*rcp, file);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // One byte per letter of the name, then the CR LF that the file has and RcpCtlText leaves off.
    EXPECT_EQ(written.readAll(), QByteArray("-1;\xcf\xf8\xe5\xed\xe8\xf6\xe0;") + share.toLatin1() + QByteArray("\r\n"));
    // The folder "missing" does not exist and is not created for the caller: the failure has to
    // arrive as ERcpExportError.
    EXPECT_THROW(SaveRcpAsCtl(*rcp, dir.filePath(QStringLiteral("missing/R1.ctl"))), ERcpExportError);
}

// A name that holds the separator, a quote or a line break keeps its line
// at three fields: quoted as separated values are, the break a space.
TEST(RcpCtlExport, NamesThatHoldTheSeparatorAreQuoted)
{
    TMemoryRcpContext ctx;
    ctx.AddRaw(-1, {{18, 88}})->SetRawName(QStringLiteral("Премикс П1-1; 1%"));
    ctx.AddRaw(-2, {{18, 88}})->SetRawName(QStringLiteral("Мел \"кормовой\""));
    ctx.AddRaw(-3, {{18, 88}})->SetRawName(QStringLiteral("Соль\r\nповаренная"));
    auto rcp = ctx.NewRecipe<TMixedFeedRcpData>(21);
    rcp->AddIngredient(-1, 0, 0)->SetRawPct(1);
    rcp->AddIngredient(-2, 0, 0)->SetRawPct(2);
    rcp->AddIngredient(-3, 0, 0)->SetRawPct(3);
    // A line break left inside the third name would make this split return four pieces instead of
    // three.
    const QStringList lines = RcpCtlText(*rcp).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 3) << RcpCtlText(*rcp).toStdString();
    // Whole shares print without a decimal separator, so the formats left by another test do not
    // matter here.
    EXPECT_EQ(lines[0], QStringLiteral("-1;\"Премикс П1-1; 1%\";") + FloatToStr(1));
    // Inner quotes are doubled and the whole field is wrapped, so the text ends in three quotes:
    // two for the inner one, one that closes the field.
    EXPECT_EQ(lines[1], QStringLiteral("-2;\"Мел \"\"кормовой\"\"\";") + FloatToStr(2));
    EXPECT_EQ(lines[2], QStringLiteral("-3;Соль поваренная;") + FloatToStr(3));
    // A name with nothing special in it stays without quotes.
    EXPECT_EQ(CtlField(QStringLiteral("Пшеница")), QStringLiteral("Пшеница"));
}

} // namespace
