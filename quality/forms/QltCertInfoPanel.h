#pragma once
// The certificate attributes of the recipe beside its analyses: the filler
// (a raw marked as filler), the storage time, the product classification
// code, the usability period and the certificate's comment. The editor
// writes them with its other changes when it is closed with OK.

#include "quality/analyses/QltAnalysis.h"

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

class TQltCertInfoPanel : public QWidget {
    Q_OBJECT
public:
    TQltCertInfoPanel(bool readOnly, QWidget* parent);

    void Show(const TQltCertInfo& info, const std::vector<std::pair<int, QString>>& fillers);
    TQltCertInfo Info() const;
    // Something was typed or chosen since Show.
    bool Changed() const { return FChanged; }
    // What is shown is to be written (a row started by the editor).
    void MarkChanged() { FChanged = true; }
    // The classification code, marked changed only when it differs.
    void SetOkp(const QString& okp);

    QComboBox* dcbFillerType = nullptr;
    QLineEdit* edStorageTime = nullptr;
    QLineEdit* edOKP = nullptr;
    QLineEdit* edUsabilityPeriod = nullptr;
    QPlainTextEdit* mmComment = nullptr;

private:
    bool FChanged = false;
};
