#pragma once
// TfmOVPFlagEdit: the properties of one row of a selling-price sheet as a
// check list over the bits of its flag word. "Выводить на печать" is
// checked while bit 16 (not printed) is clear; the other items are their
// bits. Bits the list does not show (1, 2, 128) stay as they were.
//
//   int flag = TfmOVPFlagEdit::EditFlag(row.Flag());   // the word given back when cancelled

#include "core/forms/AppDlg.h"

class QListWidget;

class TfmOVPFlagEdit : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmOVPFlagEdit(QWidget* parent = nullptr);

    // The edited flag word, or `flag` unchanged when the dialog is cancelled.
    static int EditFlag(int flag);
    // The checks of a flag word, in the list's order, and the word they make
    // from `flag` (whose other bits stay).
    static std::vector<bool> ChecksOf(int flag);
    static int FlagOf(int flag, const std::vector<bool>& checks);

    QListWidget* clbFlags;
    int Flag = 0;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;
};
