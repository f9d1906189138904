// Every certificate and label template of the analysis editors opens in
// the report template editor and passes its check (read as the program
// reads it and printed on sample rows).
#include "app/reports/ReportEditor.h"
#include "quality/certificates/CertPrintKinds.h"
#include "tests/support/TestSupport.h"

#include <QSet>
#include <QString>
#include <gtest/gtest.h>

namespace {

TEST(CertTemplates, EachOpensInTheTemplateEditorAndPassesItsCheck)
{
    testing_support::TMessageBoxRecorder boxes;
    const QString shipped = testing_support::ProgramDir() + QStringLiteral("/reports/");
    const std::unique_ptr<QTemporaryDir> own = testing_support::MakeTempDir();
    TfmReportEditor editor(shipped, QString(), own->path());
    QSet<QString> names;
    for (const TCertPrintCommand& c : CertPrintCommands())
        for (const bool premix : {false, true})
            for (const char* signature : {"", "QUELLMONT"})
                names << CertTemplateName(CertPrintModeOf(c.Action, premix), QString::fromLatin1(signature));
    EXPECT_EQ(names.size(), 17);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(editor.OpenTemplate(name + QStringLiteral(".fr3")));
        int line = 0;
        EXPECT_EQ(editor.CheckTemplate(&line), QString()) << "line " << line;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
