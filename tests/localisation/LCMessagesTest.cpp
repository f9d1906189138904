// The message table the program runs with: the newest one joined to the Qt
// application speaks, and the sources of its translations are handed to it.
#include "localisation/LCMessages.h"
#include "localisation/LCReport.h"
#include "localisation/LCStrings.h"

#include <QCoreApplication>
#include <QString>
#include <gtest/gtest.h>

namespace {

QString ErrorInEnglish(const QString& key) { return key == QStringLiteral("ERROR") ? QStringLiteral("Error") : QString(); }

} // namespace

TEST(LCMessages, TheNewestTableOfTheApplicationSpeaksUntilItEnds)
{
    SetLCStringDefaults();
    TLCMessages* program = TLCMessages::Current();
    ASSERT_NE(program, nullptr); // the test program's own, as the program makes one
    const int error = LCIndexOfKey(QStringLiteral("ERROR"));
    {
        TLCMessages own(*QCoreApplication::instance());
        EXPECT_EQ(TLCMessages::Current(), &own);
        {
            const TLCSourcesScope sources(ErrorInEnglish, ErrorInEnglish, {});
            ReloadLCStrings();
            EXPECT_EQ(LCReport("Ошибка"), QStringLiteral("Error"));
        }
        EXPECT_FALSE(own.Source) << "the scope leaves no source behind";
        EXPECT_EQ(LC("Ошибка"), QStringLiteral("Error"));
        EXPECT_EQ(LCKey(QStringLiteral("ERROR")), QStringLiteral("Error"));
        EXPECT_EQ(LCAt(error), QStringLiteral("Error"));
        EXPECT_EQ(LCReport("Ошибка"), QStringLiteral("Ошибка")); // no report language any more
        EXPECT_EQ(program->Text(error), QStringLiteral("Ошибка")) << "the other table keeps its texts";
    }
    EXPECT_EQ(TLCMessages::Current(), program);
    EXPECT_EQ(LC("Ошибка"), QStringLiteral("Ошибка"));
}

TEST(LCMessages, TheDefaultsComeBackIntoTheRunningTable)
{
    TLCMessages own(*QCoreApplication::instance());
    const int error = LCIndexOfKey(QStringLiteral("ERROR"));
    own.SetText(error, QStringLiteral("Error"));
    EXPECT_EQ(LC("Ошибка"), QStringLiteral("Error"));
    SetLCStringDefaults();
    EXPECT_EQ(LC("Ошибка"), QStringLiteral("Ошибка"));
}
