#pragma once
// The small windows around the schema editor: the stored schemas
// (TfmOpenSchema: choose, rename, delete, activate), the name of a schema
// being saved (TfmSetNameSchema), the grid (TfmSetTechGrid), the count of
// elements (TfmTechSchemaStatistics), the raw-group choice of a bunker
// (TfmTechRawGroupPicker) and the one-line question (TfmTechPrompt).
// Each is shown through ExecModal, so tests work it as a user does.

#include "technology/forms/TechSketch.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TFbDatabase;

class TfmOpenSchema : public QDialog {
    Q_OBJECT
public:
    TfmOpenSchema(TFbDatabase* db, bool readOnly, QWidget* parent = nullptr);
    // The key of the active schema, 0 when none is active.
    static int GetTechSchemaIDActiveSchema(TFbDatabase* db);
    // Shows the list; the chosen key, 0 when cancelled.
    static int SelectSchema(TFbDatabase* db, bool readOnly, QWidget* parent);

    int SelKey() const { return FSelKey; }
    QTableWidget* dgrSchemas;
    QPushButton* tbActiveTechSchema;
    QPushButton* btnDelete;
    QPushButton* bbOk;
    QLabel* lbStatus;

    void acActiveTechSchemaExecute();
    void DeleteCurrent();
    int CurrentID() const;
    void Reload();

private:
    void ShowStatusHint(int hint);
    void NameEdited(int row, int column);

    TFbDatabase* FDb;
    bool FReadOnly;
    bool FLoading = false;
    int FSelKey = 0;
    int FEvent = 0;
};

class TfmSetNameSchema : public QDialog {
    Q_OBJECT
public:
    TfmSetNameSchema(TFbDatabase* db, const QString& name, QWidget* parent = nullptr);
    QString Name() const;
    QLineEdit* edtName;
    QPushButton* btnOk;
    // The dialog's answer: mrOk, mrYes, mrNo or mrCancel.
    int Answer() const { return FAnswer; }

private:
    void OkClick();
    TFbDatabase* FDb;
    int FAnswer = 2;
};

class TfmSetTechGrid : public QDialog {
    Q_OBJECT
public:
    explicit TfmSetTechGrid(QWidget* parent = nullptr);
    TSettingGrid Setting() const;
    std::function<void(const TSettingGrid&)> OnChangeGrid;
    QButtonGroup* rgrTypeGrid;
    QSpinBox* UpDownDensityX;
    QSpinBox* UpDownDensityY;
    QComboBox* clbxGrid;
    QPushButton* btnOk;
    // Switches the grid kind as the radio buttons do.
    void SetTypeGrid(int type);

private:
    void Report();
    int FType = 0;
    bool FChange = true;
    QPoint FOldValuePixel{16, 16};
    QPoint FOldValueLine{30, 30};
};

class TfmTechSchemaStatistics : public QDialog {
    Q_OBJECT
public:
    explicit TfmTechSchemaStatistics(QWidget* parent = nullptr);
    QLabel* lbCountBunker;
    QLabel* lbCountAccountCapacity;
    QLabel* lbCountDozator;
    QLabel* lbCountAmalgamator;
    QLabel* lbCountFinishedFoods;
};

class TfmTechRawGroupPicker : public QDialog {
    Q_OBJECT
public:
    TfmTechRawGroupPicker(TFbDatabase* db, int current, QWidget* parent = nullptr);
    QListWidget* lvGroups;
    int GroupID() const;
    QString GroupName() const;
};

class TfmTechPrompt : public QDialog {
    Q_OBJECT
public:
    TfmTechPrompt(const QString& caption, const QString& prompt, const QString& value, QWidget* parent = nullptr);
    QLineEdit* edtValue;
    // Asks; false when cancelled.
    static bool Ask(const QString& caption, const QString& prompt, QString& value, QWidget* parent);
};
