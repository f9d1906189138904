#pragma once
// The program settings dialog "Настройка": the enterprise's details, the
// program settings page by page (bound by control name to the settings,
// TControlDescriptors), the calculation models, the pictures printed on
// documents, the price policy and the animal kinds each user may use.
// TfmSetNumberGenerators sets the last number of each archive's documents.

#include "core/forms/AppDlg.h"

#include <QByteArray>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class TControlDescriptors;
class TThisApp;

class TfmPabulonConfDlg : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmPabulonConfDlg(QWidget* parent = nullptr);
    ~TfmPabulonConfDlg() override;

    // Fills every control from the settings (the dialog does it when shown).
    void LoadControls();
    // Writes the controls back, the enterprise card into the database, and
    // reloads the dictionaries; false with IsReadOnly.
    bool SaveSettings();
    bool IsReadOnly() const { return FIsReadOnly; }
    // The recipe-code controls for the chosen format.
    void UpdateRcpCodeControls();
    // The pictures: loaded from a file (empty: cleared) and stored at once.
    void SetLogo(const QByteArray& picture);
    void SetConformitySign(const QByteArray& picture);
    // Animal kinds of a user or group.
    void ShowUserBeasts(int memberID);
    void StoreUserBeasts();
    // Cancel: ticked animal kinds are dropped.
    void reject() override;

    QTabWidget* pcMain;
    QTabWidget* pcSystem;
    QTabWidget* pcPrint;
    QWidget* tsEnterprise;
    QWidget* tsPlugins;
    QWidget* tsPremix;
    QWidget* tsBeasts;
    QLineEdit* edEntprsName;
    QLineEdit* edEntprsShortName;
    QLineEdit* edEntprsAddress;
    QLineEdit* edEnterprisePhones;
    QLineEdit* edRAILWAYP;
    QLineEdit* edCountry;
    QLineEdit* edCertificationBody;
    QPushButton* btnEmployeesDct;
    QListWidget* lvPlugins;
    QLineEdit* deDBBkDir;
    QLineEdit* de1Cdb;
    QComboBox* cbVersion_1C;
    QLineEdit* ed1CUser;
    QLineEdit* ed1CPasswd;
    QLabel* lblDBVer;
    QComboBox* cbRcpExportToProgramm;
    QListWidget* clbSystemCommon;
    QComboBox* cbRcpCodeFormat;
    QComboBox* cbAutoNumberingPeriod;
    QLabel* lblKHPCodeBy;
    QLineEdit* edKHPCodeBy;
    QLineEdit* edUserRCPCodeFormat;
    QListWidget* clbSystemRcpNumbering;
    QPushButton* btnSetGeneratorsValues;
    QSpinBox* edtFetchingLimit;
    QCheckBox* chkRequestPriceUpdateAfterDays;
    QSpinBox* edtRequestPriceUpdateAfterDays;
    QCheckBox* chkTechVariationStatic;
    QDoubleSpinBox* edtTechVariationStaticPct;
    QCheckBox* chkHideUserNameToLogin;
    QSpinBox* edPremixPctDigits;
    QListWidget* clbPremixOptions;
    QListWidget* clbQltCert51849_2001;
    QListWidget* clbQltCertCommon;
    QComboBox* dblCurrentQltCalcSystem;
    QComboBox* dblCurrentFmntAddMX;
    QComboBox* dblCurrentRacionEQSystem;
    QCheckBox* chkCalcAminoAcidByProtein;
    QListWidget* clbPrintOptions;
    QLabel* imgLogo;
    QLabel* imgConformitySign;
    QPushButton* btnLoadLogo;
    QPushButton* btnClearLogo;
    QPushButton* btnLoadSign;
    QPushButton* btnClearSign;
    QListWidget* clbPricePolicy;
    QListWidget* clbCurrencies;
    QLineEdit* edCurrencyShortName;
    QListWidget* lstBeast;
    QLabel* lblUserBeast;
    QLineEdit* edtUserBeast;
    QPushButton* btnUserBeast;

protected:
    void PrepareToShow() override;
    void bbOKClick() override;

private:
    void BuildPages();
    void BindControls();
    void LoadSelectors();
    void ApplyRights();
    bool MayChangeUserOnlySettings() const;
    void ChoosePicture(bool logo);
    void FillBeastList();

    std::unique_ptr<TControlDescriptors> Controls;
    bool FIsReadOnly = false;
    bool FLoaded = false;
    bool fLoadedUserBeasts = false;
    bool fNeedSaveUserBeasts = false;
    int FBeastUserID = 1;
    QString FDBBkDirShown;
};

class TfmSetNumberGenerators : public TfmAppDlg {
    Q_OBJECT
public:
    explicit TfmSetNumberGenerators(QWidget* parent = nullptr);
    // The archive kinds and their number generators.
    static const QStringList& ArchiveClasses();
    static const QStringList& Generators();
    // Sets every listed generator to the number typed in its row.
    void StoreNumbers();

    QTableWidget* vleGenerators;

protected:
    void bbOKClick() override;

private:
    QList<int> FKinds;
};
