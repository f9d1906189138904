#pragma once
// Asks for the number of decimal places of computed results. The owner
// window keeps one instance for its life and reads spnEdtFormat each time
// it formats a result; Cancel restores the value of the last show.

#include <QDialog>

class QLabel;
class QPushButton;
class QSpinBox;

class TfmResFormat : public QDialog {
    Q_OBJECT
public:
    explicit TfmResFormat(QWidget* owner = nullptr);

    // Shows the dialog modally; returns the modal result.
    int ShowModal();
    // The number of decimal places the dialog holds.
    int Digits() const;
    // Esc and the close box cancel as the Cancel button does.
    void reject() override { btnCancelClick(); }

    QWidget* SettingPanel;
    QLabel* lbText;
    QSpinBox* spnEdtFormat;
    QWidget* ButtonsPanel;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void btnCancelClick();

private:
    int LastValue = 3;
};
