// The demonstration window builds, shows every kind of column and edit, and
// keeps grid and edits on one row.

#include "platform/grid/DBEdits.h"
#include "platform/grid/DBGridEh.h"
#include "tests/platform/grid/GridDemoForm.h"

#include <gtest/gtest.h>

TEST(GridDemo, ThirtyColumnsFootersAndEveryEditOnOneRow)
{
    TfmGridDemo form;
    form.show();
    EXPECT_EQ(form.dgrRaw->Columns().Count(), 30);
    EXPECT_EQ(form.dgrRaw->FrozenCols(), 2);
    EXPECT_EQ(form.dgrRaw->Footer().FooterRowCount(), 2);
    form.mdsRaw.Locate(QStringLiteral("ID"), 2);
    EXPECT_EQ(form.edName->text(), QStringLiteral("Ячмень"));
    EXPECT_EQ(form.txtID->text(), QStringLiteral("2"));
    EXPECT_EQ(form.cbxGroup->currentText(), QStringLiteral("Жмыхи"));
    EXPECT_EQ(form.cbxKind->currentText(), QStringLiteral("Добавка"));
    EXPECT_EQ(form.rgStatus->ItemIndex(), 1);
    EXPECT_EQ(form.dgrRaw->currentIndex().row(), form.mdsRaw.RecNo() - 1);
}
