#pragma once
// Number inputs that read a number as the user types it: "." and "," both
// as the decimal point, blanks between digit groups ignored (the loose
// conversion of platform/base/Values.h), shown in the program's number
// format.

#include <QDoubleSpinBox>
#include <QValidator>

// For a line edit: accepts what the loose conversion reads, and the
// beginnings of such a text while it is typed.
class TLooseNumberValidator : public QValidator {
public:
    explicit TLooseNumberValidator(QObject* parent = nullptr) : QValidator(parent) {}
    State validate(QString& input, int& pos) const override;
};

class TDecimalSpinBox : public QDoubleSpinBox {
public:
    explicit TDecimalSpinBox(QWidget* parent = nullptr) : QDoubleSpinBox(parent) {}

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    double valueFromText(const QString& text) const override;
    QString textFromValue(double value) const override;
};
