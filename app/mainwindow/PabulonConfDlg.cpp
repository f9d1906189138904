/*
 * Builds the tabbed settings dialog and a small dialog for document number generators, and moves
 * values between their controls, the program object, the settings and the main database. The
 * constructor creates the widgets, PrepareToShow fills them once through LoadControls, and
 * bbOKClick writes them back through SaveSettings. Many fields and check list rows travel through
 * the descriptors set up in BindControls; the others are copied by hand, so a new one needs a line
 * in both LoadControls and SaveSettings. Pictures do not wait for OK and are stored as soon as
 * they are chosen or cleared.
 */
#include "app/mainwindow/PabulonConfDlg.h"

#include "app/ProcessContext.h"
#include "app/ThisApp.h"
#include "app/mainwindow/PluginList.h"
#include "app/mainwindow/storage/ConfStore.h"
#include "app/security/SecDM.h"
#include "app/security/SecurityMemberUI.h"
#include "app/security/SecurityMembers.h"
#include "app/storage/AppListsStore.h"
#include "core/AttributesList.h"
#include "core/database/DBConnection.h"
#include "core/database/DataSetHelpers.h"
#include "core/Logger.h"
#include "core/forms/WindowList.h"
#include "core/forms/ControlDescriptors.h"
#include "core/forms/FormSupport.h"
#include "core/forms/WidgetKit.h"
#include "dictionaries/framework/browsers/AbstDctBrowser.h"
#include "dictionaries/reference/Beast.h"
#include "dictionaries/reference/FermentAddMatrix.h"
#include "dictionaries/reference/forms/EmpDct.h"
#include "localisation/LCStrings.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/base/ScopeGuard.h"
#include "platform/grid/NumberInput.h"
#include "platform/base/ScreenCursor.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One row of a check list: the text handed to LC for the caption and the name of the setting
// behind the tick. Both point to string literals, so the tables own nothing. BindControls reads
// Setting with fromLatin1, so it has to stay plain ASCII, while Caption may be Cyrillic.
struct TCheckItem {
    const char* Caption;
    const char* Setting;
};

// The settings of the check lists, in their order.
const TCheckItem kSystemCommon[] = {
    {"Связь справочников с другими программами", "LinkDctsWithOtherPrograms"},
    {"Производить выгрузку рецептов в др. программы", "PerformRcpExport"},
    {"Разбивка сырья в отчетах по ценам", "MakeReportsByPrice"},
    {"Подсвечивать объекты, у к-рых внешний ключ не задан (связь с др. программами)", "HighlightEmptyExternalID"},
    {"Показывать в таблице колонку \"Внешний ключ\" (связь с др. программами)", "DisplayExternalID"},
    {"При открытии рецепта не предупреждать об изменении цен в прайс-листе\"", "DoNotWarnAboutPriceChanges"},
    {"В редакторе рецепта отображать панели состава рецепта и требования к питательности вертикально", "DisplayRcpQMPanelVert"},
    {"В редакторе рецепта отображать требования к питательности и отношения одним списком", "ShowRelationsInQltList"},
    {"Показывать разницу в цене с момента открытия рецепта", "ShowDeltaPriceSinceRcpOpen"},
    {"Балансируемые показатели питательности в начало списка", "SortingBalansedQltFirst"},
    {"Разрешить редактировать питательность сырья в рецепте", "AllowEditingRcpRawQlt"},
    {"Не выполнять валидацию сырья", "DoNotValidateRaws"},
    {"Пересчитывать в рационе количество сырья по СВ при сверки питательности", "CalcRawPctByDMOnLoadQltFrom"},
};
const TCheckItem kRcpNumbering[] = {
    {"Дополнительный номер рецепта", "RcpHasSuppNumber"},
    {"Пересчитывать шифр рецепта", "AlwaysCalculateRcpNum"},
};
const TCheckItem kPremixOptions[] = {
    {"Автоматический ввод антиоксидантов солей йода в премиксы", "IAntiOxidant"},
    {"Техкарта: Выравнивать отвесы", "Prmx.PremixTechCardEqualizeDozes"},
    {"Техкарта: Округлять ввод компонентов к 0,5 гр. на тонну", "RoundPremixTechCard05"},
    {"Техкарта: Расход сырья с учетом потерь", "PremixTechCardWLost"},
    {"Расчет сырья в выходных документах в кг.", "Prmx.CalcPremixOutInKg"},
    {"Показывать итог по витаминам и минералам", "Prmx.ShowVitAndMinerals"},
    {"Округлять расход сырья в рецепте премикса до целых граммов", "Prmx.RoundPrmxRcpRawOutput"},
    {"Отображать цену ингредиента в расчете на тонну", "Prmx.PremixRawPricePerTonna"},
    {"Показывать принадлежность к группе у прочих компонентов в кач. удостоверении", "Rcp.QltCert.ShowRawGrpOtherRawQltCert"},
};
const TCheckItem kQltCert51849[] = {
    {"Выводить факт качество в кач. удостоверении", "Rcp.QltCert.ShowQltValueAtQltCert"},
    {"Выводить БАВ в кач. удостоверении", "Rcp.QltCert.ShowBAVAtQltCert"},
    {"Указывать дату выработки в этикетке", "Rcp.QltCert.ShowMakeDateInLabel"},
    {"Рассчитывать диапазон изменения гарантированных показателей", "QltCert.CalcGuarantedQltRange"},
    {"Автоматически создавать список дополнительных показателей качества", "QltCert.AutoBuildSuppQltList"},
    {"Показывать соответствие ГОСТ Р ИСО 9001-2001 в этикетке", "Rcp.QltCert.ShowISO9001InLabel"},
};
const TCheckItem kQltCertCommon[] = {
    {"Показывать знак соответсвия в качественном удостоверении", "Rcp.ShowSertSign"},
    {"Показывать сход и проход на ситах в качественном удостоверении", "Rcp.QltCert.PrintQltCertShod"},
};
const TCheckItem kPrintOptions[] = {
    {"Рассчитывать количество сырья необходимого для концентрата на основании его % ввода", "Rcp.QltCert.RecalcConcRawAtPrint"},
    {"Согласование коммерческого предложения", "CommPropSogl"},
    {"Выводить согласующие подписи в шапке рецепта", "RcpHeadSogl"},
    {"Указывать срок действия в шапке рецепта", "Rcp.ShowPeriodUsability"},
    {"Печать состава рецепта по убыванию % ввода", "Rcp.PrintRawInDescendingOrder"},
    {"Сортировать состава рецепта по внешнему ключу", "Rcp.PrintRawInExternalIDOrder"},
    {"Округлять количество сырья в рецепте  до кг.", "Rcp.RoundRawQntInRcpToKilo"},
    {"Показывать внешние ключи (идентификаторы) сырья в отчётах", "System.Print.PrintExternalIDs"},
    {"Показывать штрих-код рецепта", "Rcp.Print.PrintRcpBarCode"},
    {"Показывать значение сырого протеина в списке сырья вошедшего в рецепт", "System.PrintCPInRawList"},
    {"Показывать расширенную плановую калькуляцию", "System.Print.ExtendedPlanCalculation"},
    {"Показывать комментарий в рецепте", "System.Print.ShowRcpComment"},
    {"Добавлять комментарий к наименованию сырья в отчётах", "AddingCommentToRawNameInReports"},
    {"Печатать состав наполнителя в премиксе", "PrintFillerComposition"},
    {"Выдавать сообщение на подтверждение печати вложенного премикса", "PrintNestedPremix"},
    {"Печатать полный список добавок в премиксе", "PrintAllAddRawInPremix"},
};
// The list on the page has one more row than this table. LoadControls inserts the individual raw
// losses at its top, because that flag is written to the database by SaveSettings and does not go
// through the descriptors.
const TCheckItem kPricePolicy[] = {
    {"Участие процента по кредиту в расчете отпускной цены", "System.HaveCreditPct"},
    {"Использовать несколько прайс-листов в рецепте", "System.Rcp.MultiplePriceLists"},
};
const TCheckItem kCurrencies[] = {
    {"Работа с разными валютами", "UseMultipleCurrencies"},
    {"Есть ли копейки у валюты?", "PrimaryCurrencyHasParts"},
};

// Creates a line edit with an object name and a length limit. Qt cuts text beyond the limit, also
// when setText puts it there, so the limit has to cover the longest value that is already stored,
// or loading and saving would shorten it.
QLineEdit* Edit(QWidget* parent, const char* name, int maxLength = 250)
{
    auto* e = Named(new QLineEdit(parent), name);
    e->setMaxLength(maxLength);
    return e;
}

// Finds a row by its visible caption, not by position, and returns whether it is fully checked.
// The caption has to be exactly the translated text the row was created with; without a match the
// answer is false, the same as for an unticked row.
bool ItemChecked(const QListWidget* list, const QString& caption)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == caption)
            return list->item(i)->checkState() == Qt::Checked;
    return false;
}

// Decodes picture bytes into a preview for the two labels of the printing page. Empty bytes and
// bytes Qt cannot decode both give a null pixmap, which empties the label, so callers need no
// check of their own.
QPixmap PictureOf(const QByteArray& bytes)
{
    QPixmap p;
    if (!bytes.isEmpty())
        p.loadFromData(bytes);
    // Fits the picture into 240 x 120 with its proportions kept: 1000 x 200 becomes 240 x 48, 480
    // x 480 becomes 120 x 120, and a small 60 x 30 grows to 240 x 120. The null test comes first
    // because there is nothing to scale in a null pixmap.
    return p.isNull() ? QPixmap() : p.scaled(240, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The main connection's database, or null when there is no program object, no connection, or one
// that is closed or marked as failed. The pointer still belongs to the connection, so callers ask
// for it anew each time and skip their database step on null.
TFbDatabase* MainDatabase()
{
    TdmAbstApp* main = ThisApp ? ThisApp->MainDBConnection() : nullptr;
    return main && main->Connected() && !main->DBFailed() ? main->fdbApp.get() : nullptr;
}

} // namespace

// ---- TfmPabulonConfDlg ------------------------------------------------------------------

TfmPabulonConfDlg::TfmPabulonConfDlg(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("TfmPabulonConfDlg"));
    DlgCapt = LC("Настройка");
    setWindowTitle(DlgCapt);
    resize(980, 600);
    BuildPages();
    FormCreate();
}

TfmPabulonConfDlg::~TfmPabulonConfDlg() = default;

// Creates the pages and their signal connections; the stored values come later, in LoadControls.
// Object names matter here: BindControls refers to its controls by the same strings, so a renamed
// control has to be renamed there too. Pages that may be hidden are kept in members, since
// LoadControls looks up their tab index from the widget.
void TfmPabulonConfDlg::BuildPages()
{
    auto* layout = new QVBoxLayout(InfoPanel);
    pcMain = Named(new QTabWidget(InfoPanel), "pcMain");
    layout->addWidget(pcMain);

    // Enterprise
    tsEnterprise = Named(new QWidget, "tsEnterprise");
    {
        auto* form = new QFormLayout(tsEnterprise);
        form->addRow(LC("Наименование предприятия:"), edEntprsName = Edit(tsEnterprise, "edEntprsName", 64));
        form->addRow(LC("Сокращенное наименование предприятия:"), edEntprsShortName = Edit(tsEnterprise, "edEntprsShortName", 32));
        form->addRow(LC("Адрес предприятия:"), edEntprsAddress = Edit(tsEnterprise, "edEntprsAddress", 252));
        form->addRow(LC("Телефоны предприятия:"), edEnterprisePhones = Edit(tsEnterprise, "edEnterprisePhones", 64));
        form->addRow(LC("ЖД станция предприятия:"), edRAILWAYP = Edit(tsEnterprise, "edRAILWAYP"));
        form->addRow(LC("Страна:"), edCountry = Edit(tsEnterprise, "edCountry"));
        form->addRow(LC("Орган сертификации:"), edCertificationBody = Edit(tsEnterprise, "edCertificationBody"));
        btnEmployeesDct = Named(new QPushButton(LC("Сотрудники"), tsEnterprise), "btnEmployeesDct");
        form->addRow(QString(), btnEmployeesDct);
        // The enterprise's own employees (client 1).
        connect(btnEmployeesDct, &QPushButton::clicked, this, [] { TfmEmpDct::ShowClientEmployees(AppContext(), 1); });
    }
    pcMain->addTab(tsEnterprise, LC("Реквизиты предприятия"));

    // Configurable plug-ins (none of this program's modules needs it)
    tsPlugins = Named(new QWidget, "tsPlugins");
    {
        auto* box = new QVBoxLayout(tsPlugins);
        lvPlugins = Named(new QListWidget(tsPlugins), "lvPlugins");
        box->addWidget(lvPlugins);
        auto* configure = new QPushButton(LC("Настроить"), tsPlugins);
        box->addWidget(configure);
        // Shared by the button and the double click. With an empty list there is no row to take a
        // name from, so it stops before item(row) is read.
        const auto run = [this] {
            if (!ThisApp || !ThisApp->Plugins() || lvPlugins->count() == 0)
                return;
            // currentRow is -1 while nothing is selected; the max turns that into row 0, so the
            // button then configures the first plug-in listed.
            const int row = std::max(0, lvPlugins->currentRow());
            if (TAbstAppPlugin* p = ThisApp->Plugins()->ByName(lvPlugins->item(row)->text()))
                p->Configure();
        };
        connect(configure, &QPushButton::clicked, this, run);
        connect(lvPlugins, &QListWidget::itemDoubleClicked, this, run);
    }

    // System
    auto* system = new QWidget;
    pcSystem = Named(new QTabWidget(system), "pcSystem");
    (new QVBoxLayout(system))->addWidget(pcSystem);
    {
        auto* page = Named(new QWidget, "tsSystemCommon");
        auto* box = new QVBoxLayout(page);
        auto* archive = new QGroupBox(LC("Архивирование БД:"), page);
        auto* archiveForm = new QFormLayout(archive);
        auto* dirLine = new QHBoxLayout;
        deDBBkDir = Edit(archive, "deDBBkDir", 1024);
        auto* chooseDir = new QPushButton(QStringLiteral("..."), archive);
        dirLine->addWidget(deDBBkDir);
        dirLine->addWidget(chooseDir);
        archiveForm->addRow(LC("Каталог сохранения архивов БД:"), dirLine);
        connect(chooseDir, &QPushButton::clicked, this, [this] {
            // A cancelled folder dialog returns an empty string, and the path already in the field
            // is kept. setText does not emit editingFinished, so the check below is not started by
            // this assignment.
            const QString dir = QFileDialog::getExistingDirectory(this, QString(), deDBBkDir->text());
            if (!dir.isEmpty())
                deDBBkDir->setText(dir);
        });
        // A folder that does not exist is made on request or not kept.
        connect(deDBBkDir, &QLineEdit::editingFinished, this, [this] {
            const QString dir = deDBBkDir->text().trimmed();
            // Three cases pass without a question: no folder, the folder that was loaded or
            // created last, and one that exists. The second keeps a stored path whose drive is
            // absent at the moment from being questioned or cleared just because the field lost
            // focus.
            if (dir.isEmpty() || dir == FDBBkDirShown || QFileInfo(dir).isDir())
                return;
            // mkpath runs after a Yes and also creates missing parent folders. If the user
            // declines or the folder cannot be made, the field is cleared, so the rejected path is
            // not saved as the backup folder.
            if (AppMessageBox(Fmt(LC("Каталог %s не существует, создать его?"), dir), CONFMSG_QUESTION) == TMsgAnswer::Yes
                && QDir().mkpath(dir))
                FDBBkDirShown = dir;
            else
                deDBBkDir->clear();
        });
        box->addWidget(archive);
        auto* oneC = new QGroupBox(LC("Взаимодействие с 1С"), page);
        auto* oneCForm = new QFormLayout(oneC);
        oneCForm->addRow(LC("Каталог базы данных 1С:"), de1Cdb = Edit(oneC, "de1Cdb", 1024));
        cbVersion_1C = Named(new QComboBox(oneC), "cbVersion_1C");
        cbVersion_1C->addItems({QStringLiteral("7.x"), QStringLiteral("8.0"), QStringLiteral("8.1")});
        oneCForm->addRow(LC("Версия 1С:"), cbVersion_1C);
        oneCForm->addRow(LC("Пользователь 1С:"), ed1CUser = Edit(oneC, "ed1CUser"));
        oneCForm->addRow(LC("Пароль 1С:"), ed1CPasswd = Edit(oneC, "ed1CPasswd"));
        ed1CPasswd->setEchoMode(QLineEdit::Password);
        box->addWidget(oneC);
        auto* form = new QFormLayout;
        lblDBVer = Named(new QLabel(page), "lblDBVer");
        form->addRow(LC("Версия БД:"), lblDBVer);
        cbRcpExportToProgramm = Named(new QComboBox(page), "cbRcpExportToProgramm");
        cbRcpExportToProgramm->addItems({LC("Складская программа клиента"), LC("АИС КХП"), QStringLiteral("ПК \"ЗЕРНО\"")});
        form->addRow(LC("В какую программу выгружаем рецепты?"), cbRcpExportToProgramm);
        box->addLayout(form);
        clbSystemCommon = NewNamed<QListWidget>(page, "clbSystemCommon");
        box->addWidget(clbSystemCommon, 1);
        pcSystem->addTab(page, LC("Общие настройки"));
    }
    {
        auto* page = Named(new QWidget, "tsRcpNumbering");
        auto* box = new QVBoxLayout(page);
        auto* form = new QFormLayout;
        cbRcpCodeFormat = Named(new QComboBox(page), "cbRcpCodeFormat");
        // The position in this list is the format mode. UpdateRcpCodeControls passes the index to
        // GetRcpNumFormatFromMode, compares it with 6 and 7 for the two Belarusian formats, and
        // takes the last entry, now index 11, as the user's own format. A new entry must therefore
        // go before the last one and must not shift the others.
        cbRcpCodeFormat->addItems({LC("Код-Цена-Номер"), LC("Код-Номер-Цена"), LC("Код-Номер"), LC("Код-Цена-Месяц-Номер"),
                                   LC("Код-Цена-Номер-Версия"), LC("Код-Себестоимость-Номер"),
                                   LC("Код/Квартал/Комбинат (Белоруссия )"), LC("Код/Комбинат (Белоруссия)"), LC("Код_Номер"),
                                   LC("Код"), LC("Код-Номер-Версия"), LC("-= Пользовательский формат =-")});
        form->addRow(LC("Формат  шифра рецепта:"), cbRcpCodeFormat);
        cbAutoNumberingPeriod = Named(new QComboBox(page), "cbAutoNumberingPeriod");
        cbAutoNumberingPeriod->addItems({LC("Год"), LC("Месяц"), LC("Нет периода")});
        form->addRow(LC("Период авт. нумерации:"), cbAutoNumberingPeriod);
        lblKHPCodeBy = new QLabel(LC("Шифр КХП (BY):"), page);
        edKHPCodeBy = Edit(page, "edKHPCodeBy");
        form->addRow(lblKHPCodeBy, edKHPCodeBy);
        form->addRow(LC("Пользовательский формат шифра:"), edUserRCPCodeFormat = Edit(page, "edUserRCPCodeFormat"));
        box->addLayout(form);
        clbSystemRcpNumbering = NewNamed<QListWidget>(page, "clbSystemRcpNumbering");
        clbSystemRcpNumbering->setToolTip(LC("Установить генераторы номеров рецептов"));
        box->addWidget(clbSystemRcpNumbering);
        btnSetGeneratorsValues = Named(new QPushButton(LC("Задать номера документов"), page), "btnSetGeneratorsValues");
        box->addWidget(btnSetGeneratorsValues, 0, Qt::AlignLeft);
        box->addStretch();
        connect(cbRcpCodeFormat, &QComboBox::currentIndexChanged, this, &TfmPabulonConfDlg::UpdateRcpCodeControls);
        connect(btnSetGeneratorsValues, &QPushButton::clicked, this, [this] {
            // The dialog is built anew for every click, and its constructor reads the generators,
            // so it opens with the numbers as they are then.
            TfmSetNumberGenerators dlg(this);
            dlg.ShowDlg(nullptr);
        });
        pcSystem->addTab(page, LC("Нумерация рецептов"));
    }
    {
        auto* page = Named(new QWidget, "tsSystemExtra");
        auto* form = new QFormLayout(page);
        const QString adminOnly = LC("Изменять количество может только пользователь с правами администратора");
        edtFetchingLimit = Named(new QSpinBox(page), "edtFetchingLimit");
        // The range has to be widened before a value is set: a QSpinBox goes up to 99 by default
        // and clamps whatever lies outside its range, so a stored limit of 5000 would show, and be
        // saved, as 99.
        edtFetchingLimit->setRange(0, 10000000);
        edtFetchingLimit->setToolTip(adminOnly);
        form->addRow(LC("Максимальное количество рецептов/кормовых программ в архиве:"), edtFetchingLimit);
        chkRequestPriceUpdateAfterDays = Named(
            new QCheckBox(LC("В прайс-листе подсвечивать цену красным, если с момента её последнего изменения прошло, дней:"), page),
            "chkRequestPriceUpdateAfterDays");
        edtRequestPriceUpdateAfterDays = Named(new QSpinBox(page), "edtRequestPriceUpdateAfterDays");
        // Starts at 1, so a stored 0 would appear as 1. Switching the highlighting off is the job
        // of the check box beside it, not of a zero here.
        edtRequestPriceUpdateAfterDays->setRange(1, 10000000);
        edtRequestPriceUpdateAfterDays->setToolTip(adminOnly);
        form->addRow(chkRequestPriceUpdateAfterDays, edtRequestPriceUpdateAfterDays);
        chkTechVariationStatic = Named(
            new QCheckBox(LC("Упрощенный статистический контроль вариаций (технологические потери считать равными, %)"), page),
            "chkTechVariationStatic");
        edtTechVariationStaticPct = Named(new TDecimalSpinBox(page), "edtTechVariationStaticPct");
        edtTechVariationStaticPct->setRange(0, 100);
        form->addRow(chkTechVariationStatic, edtTechVariationStaticPct);
        pcSystem->addTab(page, LC("Дополнительно"));
    }
    {
        auto* page = Named(new QWidget, "tsAuthorization");
        auto* box = new QVBoxLayout(page);
        chkHideUserNameToLogin = Named(
            new QCheckBox(LC("Не показывать список зарегистрированных пользователей при авторизации"), page), "chkHideUserNameToLogin");
        box->addWidget(chkHideUserNameToLogin);
        box->addStretch();
        pcSystem->addTab(page, LC("Авторизация"));
    }
    pcMain->addTab(system, LC("Система"));

    // Premix
    tsPremix = Named(new QWidget, "tsPremix");
    {
        auto* box = new QVBoxLayout(tsPremix);
        auto* form = new QFormLayout;
        edPremixPctDigits = Named(new QSpinBox(tsPremix), "edPremixPctDigits");
        edPremixPctDigits->setRange(0, 10);
        form->addRow(LC("Точность представления процентов ввода:"), edPremixPctDigits);
        box->addLayout(form);
        clbPremixOptions = NewNamed<QListWidget>(tsPremix, "clbPremixOptions");
        box->addWidget(clbPremixOptions);
    }
    pcMain->addTab(tsPremix, LC("Премикс"));

    // Quality certificate
    {
        auto* page = new QWidget;
        auto* box = new QVBoxLayout(page);
        auto* g1 = new QGroupBox(LC("Форма качественного удостоверения по ГОСТ Р 51849-2001"), page);
        (new QVBoxLayout(g1))->addWidget(clbQltCert51849_2001 = NewNamed<QListWidget>(g1, "clbQltCert51849_2001"));
        auto* g2 = new QGroupBox(LC("Общие настройки:"), page);
        (new QVBoxLayout(g2))->addWidget(clbQltCertCommon = NewNamed<QListWidget>(g2, "clbQltCertCommon"));
        box->addWidget(g1);
        box->addWidget(g2);
        pcMain->addTab(page, LC("Качественное удостоверение"));
    }

    // Calculation models
    {
        auto* page = new QWidget;
        auto* box = new QVBoxLayout(page);
        // Puts a named combo box into its own titled group and returns it. LoadSelectors gives the
        // entries an ID as item data, and that ID, not the position or the text, is what
        // SaveSettings passes on.
        const auto selector = [&](const QString& title, const char* name) {
            auto* g = new QGroupBox(title, page);
            auto* combo = Named(new QComboBox(g), name);
            (new QVBoxLayout(g))->addWidget(combo);
            box->addWidget(g);
            return combo;
        };
        dblCurrentQltCalcSystem = selector(LC("Система оценки питательной ценности сырья"), "dblCurrentQltCalcSystem");
        dblCurrentFmntAddMX = selector(LC("Матрица аддитивности ферментов"), "dblCurrentFmntAddMX");
        dblCurrentRacionEQSystem = selector(LC("Система оценки требований питательной ценности рациона по факториальному принципу"),
                                            "dblCurrentRacionEQSystem");
        chkCalcAminoAcidByProtein = Named(new QCheckBox(LC("Прямая пропорциональная зависимость содержания  аминокислот от СП "), page),
                                          "chkCalcAminoAcidByProtein");
        chkCalcAminoAcidByProtein->setToolTip(LC("Использовать с осторожностью!!!"));
        box->addWidget(chkCalcAminoAcidByProtein);
        box->addStretch();
        pcMain->addTab(page, LC("Расчет"));
    }

    // Printing
    auto* print = new QWidget;
    pcPrint = Named(new QTabWidget(print), "pcPrint");
    (new QVBoxLayout(print))->addWidget(pcPrint);
    {
        auto* page = new QWidget;
        auto* g = new QGroupBox(LC("Печать"), page);
        (new QVBoxLayout(g))->addWidget(clbPrintOptions = NewNamed<QListWidget>(g, "clbPrintOptions"));
        (new QVBoxLayout(page))->addWidget(g);
        pcPrint->addTab(page, LC("Опции"));
    }
    {
        auto* page = new QWidget;
        auto* grid = new QGridLayout(page);
        imgLogo = Named(new QLabel(page), "imgLogo");
        imgConformitySign = Named(new QLabel(page), "imgConformitySign");
        // The minimum size equals the box that PictureOf scales into, so a full-size preview fits
        // without being cropped. Change the two together.
        for (QLabel* img : {imgLogo, imgConformitySign}) {
            img->setMinimumSize(240, 120);
            img->setFrameShape(QFrame::StyledPanel);
            img->setAlignment(Qt::AlignCenter);
        }
        btnLoadLogo = Named(new QPushButton(LC("Загрузить из файла"), page), "btnLoadLogo");
        btnClearLogo = Named(new QPushButton(LC("Очистить логотип"), page), "btnClearLogo");
        btnLoadSign = Named(new QPushButton(LC("Загрузить из файла"), page), "btnLoadSign");
        btnClearSign = Named(new QPushButton(LC("Очистить"), page), "btnClearSign");
        grid->addWidget(new QLabel(LC("Логотип предприятия:"), page), 0, 0);
        grid->addWidget(imgLogo, 1, 0, 1, 2);
        grid->addWidget(btnLoadLogo, 2, 0);
        grid->addWidget(btnClearLogo, 2, 1);
        grid->addWidget(new QLabel(LC("Знак соответствия:"), page), 0, 2);
        grid->addWidget(imgConformitySign, 1, 2, 1, 2);
        grid->addWidget(btnLoadSign, 2, 2);
        grid->addWidget(btnClearSign, 2, 3);
        grid->setRowStretch(3, 1);
        // True stands for the enterprise logo and false for the conformity sign; ChoosePicture
        // uses the flag for the window title and for the setter it calls.
        connect(btnLoadLogo, &QPushButton::clicked, this, [this] { ChoosePicture(true); });
        connect(btnLoadSign, &QPushButton::clicked, this, [this] { ChoosePicture(false); });
        // An empty byte array means no picture: the setter empties the preview and hands the empty
        // array on to be stored.
        connect(btnClearLogo, &QPushButton::clicked, this, [this] { SetLogo({}); });
        connect(btnClearSign, &QPushButton::clicked, this, [this] { SetConformitySign({}); });
        pcPrint->addTab(page, LC("Настройка логотипа и др. изображений"));
    }
    pcMain->addTab(print, LC("Печать"));

    // Prices
    {
        auto* page = new QWidget;
        auto* box = new QVBoxLayout(page);
        auto* g1 = new QGroupBox(LC("Политика формирования цен:"), page);
        (new QVBoxLayout(g1))->addWidget(clbPricePolicy = NewNamed<QListWidget>(g1, "clbPricePolicy"));
        auto* g2 = new QGroupBox(LC("Валюта:"), page);
        auto* g2box = new QVBoxLayout(g2);
        g2box->addWidget(clbCurrencies = NewNamed<QListWidget>(g2, "clbCurrencies"));
        auto* form = new QFormLayout;
        form->addRow(LC("Наименование основной валюты:"), edCurrencyShortName = Edit(g2, "edCurrencyShortName", 16));
        g2box->addLayout(form);
        box->addWidget(g1);
        box->addWidget(g2);
        pcMain->addTab(page, LC("Ценобразование"));
    }

    // Animal kinds per user
    tsBeasts = Named(new QWidget, "tsBeasts");
    {
        auto* box = new QVBoxLayout(tsBeasts);
        auto* line = new QHBoxLayout;
        lblUserBeast = Named(new QLabel(LC("Выберите пользователя:"), tsBeasts), "lblUserBeast");
        line->addWidget(lblUserBeast);
        edtUserBeast = Named(new QLineEdit(tsBeasts), "edtUserBeast");
        edtUserBeast->setReadOnly(true);
        line->addWidget(edtUserBeast, 1);
        btnUserBeast = Named(new QPushButton(QStringLiteral("..."), tsBeasts), "btnUserBeast");
        line->addWidget(btnUserBeast);
        box->addLayout(line);
        lstBeast = NewNamed<QListWidget>(tsBeasts, "lstBeast");
        lstBeast->setContextMenuPolicy(Qt::CustomContextMenu);
        box->addWidget(lstBeast);
        // Marks the ticks on screen as not yet taken over into the dictionary. The signal also
        // comes for changes made by code, which is why FillBeastList and ShowUserBeasts block it
        // while they set ticks.
        connect(lstBeast, &QListWidget::itemChanged, this, [this] { fNeedSaveUserBeasts = true; });
        connect(lstBeast, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            QMenu menu;
            const auto markAll = [this](Qt::CheckState state) {
                for (int i = 0; i < lstBeast->count(); ++i)
                    lstBeast->item(i)->setCheckState(state);
                // Set explicitly as well, because itemChanged comes just for rows whose state
                // really changes. Marking everything in a fully ticked list thus still counts as
                // an edit.
                fNeedSaveUserBeasts = true;
            };
            menu.addAction(LC("Выделить все"), this, [markAll] { markAll(Qt::Checked); });
            menu.addAction(LC("Очистить все"), this, [markAll] { markAll(Qt::Unchecked); });
            menu.exec(lstBeast->viewport()->mapToGlobal(at));
        });
        connect(btnUserBeast, &QPushButton::clicked, this, [this] {
            // The users window picks the user whose kinds are shown.
            int id = 0;
            QString name;
            // A cancelled choice leaves the shown user and the ticks alone. Otherwise
            // ShowUserBeasts first takes over the pending ticks of the previous user.
            if (TfmSecurityMember::SelectUser(this, id, name))
                ShowUserBeasts(id);
        });
        connect(pcMain, &QTabWidget::currentChanged, this, [this] {
            // The kinds are loaded when the page is opened for the first time. The flag that
            // FillBeastList sets is also what SaveSettings and reject look at, so a dialog closed
            // without a visit to this page leaves the user dictionary untouched.
            if (pcMain->currentWidget() == tsBeasts && !fLoadedUserBeasts)
                FillBeastList();
        });
    }
    pcMain->addTab(tsBeasts, LC("Виды животных"));
}

// True without a program object, when the program runs without sign-in (CheckLogin is 0), and for
// an administrator. With sign-in but no security module the answer is false. It decides whether
// the animal kinds page is shown and whether SaveSettings takes over the fetching limit and the
// hidden user list.
bool TfmPabulonConfDlg::MayChangeUserOnlySettings() const
{
    return !ThisApp || ThisApp->CheckLogin() == 0 || (SecDM && SecDM->IsAdmin());
}

// Connects controls with settings by name: the control's object name, a caption for a check list
// row or an empty one for a plain field, and the setting. Calling it again replaces the earlier
// descriptors. Hidden pages are bound like visible ones, so their settings are loaded and saved
// too.
void TfmPabulonConfDlg::BindControls()
{
    Controls = std::make_unique<TControlDescriptors>(this, ThisApp && ThisApp->VList ? ConfigVarAccessOf(*ThisApp->VList)
                                                                                     : TConfigVarAccess());
    // Adds one descriptor per table entry, in table order. The items parameter is generic because
    // the tables are arrays of different lengths.
    const auto bindList = [this](const char* list, const auto& items) {
        for (const TCheckItem& i : items)
            Controls->AddItem(QString::fromLatin1(list), LC(i.Caption), QString::fromLatin1(i.Setting));
    };
    Controls->AddItem(QStringLiteral("edEnterprisePhones"), {}, QStringLiteral("EnterprisePhones"));
    Controls->AddItem(QStringLiteral("edRAILWAYP"), {}, QStringLiteral("EntprsRailwayp"));
    Controls->AddItem(QStringLiteral("edCountry"), {}, QStringLiteral("EntprsCountry"));
    Controls->AddItem(QStringLiteral("edCertificationBody"), {}, QStringLiteral("CertificationBody"));
    Controls->AddItem(QStringLiteral("deDBBkDir"), {}, QStringLiteral("DBBkDir"));
    Controls->AddItem(QStringLiteral("de1Cdb"), {}, QStringLiteral("ExternalWhsPrg"));
    Controls->AddItem(QStringLiteral("cbVersion_1C"), {}, QStringLiteral("System.Version_1C"));
    Controls->AddItem(QStringLiteral("ed1CUser"), {}, QStringLiteral("System.1CUserName"));
    Controls->AddItem(QStringLiteral("cbRcpExportToProgramm"), {}, QStringLiteral("System.RcpExportToProgramm"));
    // In debug mode this row is bound ahead of the regular ones. Otherwise it has no descriptor at
    // all, so the dialog neither shows the setting nor writes it, and its value survives a save.
    if (ThisApp && ThisApp->RunInDebugMode)
        Controls->AddItem(QStringLiteral("clbSystemCommon"), LC("Отладка симплекс-метода"), QStringLiteral("SimplexDebugFlag"));
    bindList("clbSystemCommon", kSystemCommon);
    Controls->AddItem(QStringLiteral("cbRcpCodeFormat"), {}, QStringLiteral("RN_F1"));
    Controls->AddItem(QStringLiteral("cbAutoNumberingPeriod"), {}, QStringLiteral("App.AutoNumberingPeriod"));
    Controls->AddItem(QStringLiteral("edKHPCodeBy"), {}, QStringLiteral("BY.KHPCode"));
    bindList("clbSystemRcpNumbering", kRcpNumbering);
    Controls->AddItem(QStringLiteral("edPremixPctDigits"), {}, QStringLiteral("Prmx.PremixPctDigits"));
    bindList("clbPremixOptions", kPremixOptions);
    bindList("clbQltCert51849_2001", kQltCert51849);
    bindList("clbQltCertCommon", kQltCertCommon);
    bindList("clbPrintOptions", kPrintOptions);
    bindList("clbPricePolicy", kPricePolicy);
    bindList("clbCurrencies", kCurrencies);
    Controls->AddItem(QStringLiteral("edCurrencyShortName"), {}, QStringLiteral("CurrencyShortName"));
}

// Fills the selectors with names and IDs and then selects the current ID in each. The lists are
// emptied first, so a repeated call does not double the entries.
void TfmPabulonConfDlg::LoadSelectors()
{
    dblCurrentQltCalcSystem->clear();
    dblCurrentFmntAddMX->clear();
    dblCurrentRacionEQSystem->clear();
    if (TFbDatabase* db = MainDatabase()) {
        try {
            for (const TIDName& book : AppListsStore::ReadQltCalcSystems(db))
                dblCurrentQltCalcSystem->addItem(book.Name, book.ID);
        } catch (const Exception&) {
            // a database without calculation books offers none
        }
    }
    if (TFermentAddMatrixDct* matrices = AppFermentMatrixDct(AppContext()))
        for (const TNamedID& m : matrices->GetList())
            dblCurrentFmntAddMX->addItem(m.Name, m.ID);
    if (!ThisApp)
        return;
    // findData returns -1 for an ID that is not among the entries, and index -1 leaves the
    // selector blank. SaveSettings skips a blank selector, so an ID that cannot be shown is kept
    // rather than overwritten.
    dblCurrentQltCalcSystem->setCurrentIndex(dblCurrentQltCalcSystem->findData(ThisApp->CurrentQltCalcSystem()));
    dblCurrentFmntAddMX->setCurrentIndex(dblCurrentFmntAddMX->findData(ThisApp->CurrentFmntAddMXID()));
    dblCurrentRacionEQSystem->setCurrentIndex(dblCurrentRacionEQSystem->findData(ThisApp->CurrentRacionEQSystem()));
}

// Copies the program's state into the controls. The order matters: lists are emptied before rows
// are added, BindControls comes before the descriptors load, and FLoaded is set at the very end.
// Without a program object it returns with FLoaded still false, so the next PrepareToShow tries
// again.
void TfmPabulonConfDlg::LoadControls()
{
    if (!ThisApp)
        return;
    // Empties the check lists so that a repeated load starts without old rows. The two exceptions
    // are filled elsewhere: lvPlugins further down, and lstBeast when its page is opened.
    for (QListWidget* l : findChildren<QListWidget*>())
        if (l != lvPlugins && l != lstBeast)
            l->clear();
    // Hiding works on the tab alone. The widgets of the premix page still exist, so the binding
    // and loading below need no special case for a missing premix module.
    const int premixTab = pcMain->indexOf(tsPremix);
    pcMain->setTabVisible(premixTab, ThisApp->PrmxModulePresent());
    BindControls();
    // The format text, the next check box and the 1C fields not named in BindControls are copied
    // by hand here; SaveSettings has the matching lines.
    edUserRCPCodeFormat->setText(ThisApp->RcpCodeFormatStr());
    chkCalcAminoAcidByProtein->setChecked(ThisApp->IsCalcAminoAcidByProtein());
    ed1CPasswd->setText(ThisApp->_1CPasswd());
    TdmAbstApp* main = ThisApp->MainDBConnection();
    lblDBVer->setText(main && main->Connected() ? main->Version().AsString() : QString());
    LoadSelectors();
    imgLogo->setPixmap(PictureOf(ThisApp->EnterpriseLogo));
    imgConformitySign->setPixmap(PictureOf(ThisApp->StandardSign));
    pcSystem->setCurrentIndex(0);
    edtFetchingLimit->setValue(ThisApp->FetchingLimit());
    chkRequestPriceUpdateAfterDays->setChecked(ThisApp->RequestPriceUpdateAfterDays());
    edtRequestPriceUpdateAfterDays->setValue(ThisApp->RequestPriceUpdateAfterNumValueDays());
    chkTechVariationStatic->setChecked(ThisApp->IsTechVariationStatic());
    edtTechVariationStaticPct->setValue(ThisApp->TechVariationStaticPct());
    chkHideUserNameToLogin->setChecked(ThisApp->HideUserNameToLogin());
    // The enterprise's card.
    edEntprsName->setText(ThisApp->Entprs.ClientFName);
    edEntprsShortName->setText(ThisApp->Entprs.ClientName);
    edEntprsAddress->setText(ThisApp->Entprs.Address);
    // The individual raw losses: a flag of the database, not a setting.
    auto* losses = new QListWidgetItem(LC("Индивидуальные потери по виду сырья"));
    losses->setFlags(losses->flags() | Qt::ItemIsUserCheckable);
    losses->setCheckState(ThisApp->PctLostByRaw() ? Qt::Checked : Qt::Unchecked);
    // Has to come after the lists were cleared above, or the row would be lost. SaveSettings finds
    // it again by its caption, so its position may change but its text must be the same in both
    // places.
    clbPricePolicy->insertItem(0, losses);
    // The configurable plug-ins.
    lvPlugins->clear();
    // Two separate conditions: NeedConfigure decides whether a plug-in is listed, while a nonzero
    // Flag of at least one plug-in, listed or not, makes the page visible.
    bool flagged = false;
    if (TPluginList* plugins = ThisApp->Plugins())
        for (int i = 0; i < plugins->Count(); ++i) {
            if (plugins->Items(i)->NeedConfigure)
                lvPlugins->addItem(plugins->Items(i)->Name);
            flagged = flagged || plugins->Items(i)->Flag != 0;
        }
    // False loads from the settings into the controls; SaveSettings calls the same method with
    // true for the way back.
    Controls->LoadOrSaveControls(false);
    // Taken after the load so that it holds the stored folder. Read earlier, it would still be the
    // old text, and leaving the unchanged field could raise the question about a missing folder.
    FDBBkDirShown = deDBBkDir->text();
    // Visibility.
    pcMain->setTabVisible(pcMain->indexOf(tsPlugins), flagged);
    // Called directly because a combo box signals just a change of index. If the load leaves it at
    // its first entry, index 0, no signal comes and the dependent fields would keep their initial
    // state.
    UpdateRcpCodeControls();
    pcMain->setTabVisible(pcMain->indexOf(tsBeasts), MayChangeUserOnlySettings());
    // Without sign-in the page holds the kinds of the one user: no user choice.
    for (QWidget* w : std::initializer_list<QWidget*>{lblUserBeast, edtUserBeast, btnUserBeast})
        w->setVisible(ThisApp->CheckLogin() != 0);
    pcMain->setCurrentWidget(tsEnterprise);
    ApplyRights();
    // Stays false until everything is filled. UpdateRcpCodeControls relies on this: while loading
    // it must not fetch the user's format a second time, and PrepareToShow takes it as the sign
    // that the work is done.
    FLoaded = true;
}

// Applies the access right for program settings to the buttons. Without a security module nothing
// is read-only. The other controls stay usable for looking around; SaveSettings and both picture
// setters test FIsReadOnly themselves, so the rule does not rest on disabled buttons.
void TfmPabulonConfDlg::ApplyRights()
{
    FIsReadOnly = SecDM && IsAccessReadOnly(SecDM->GetPrivilegeAccessType(QStringLiteral("program_settings")));
    for (QWidget* w : std::initializer_list<QWidget*>{bbOK, btnLoadLogo, btnClearLogo, btnLoadSign, btnClearSign,
                                                      btnSetGeneratorsValues})
        w->setEnabled(!FIsReadOnly);
    // The conformity sign is kept in a table a database may not have.
    TFbDatabase* db = MainDatabase();
    const bool resources = db && ConfStore::KeepsStandardSign(db);
    // Overrides what the loop above has just set for these two buttons, so it must stay after it.
    // They need both the right to change settings and a database that can keep the sign.
    btnLoadSign->setEnabled(!FIsReadOnly && resources);
    btnClearSign->setEnabled(!FIsReadOnly && resources);
}

// Loads on the first showing. If the same dialog object is shown again, its controls keep what
// they held, since FLoaded is not reset here.
void TfmPabulonConfDlg::PrepareToShow()
{
    if (!FLoaded)
        LoadControls();
}

// Adjusts the fields that depend on the code format. It runs on each change of the selector and
// once at the end of loading, so it must give the same result when it is repeated.
void TfmPabulonConfDlg::UpdateRcpCodeControls()
{
    const int format = cbRcpCodeFormat->currentIndex();
    lblKHPCodeBy->setVisible(format == 6 || format == 7);
    edKHPCodeBy->setVisible(format == 6 || format == 7);
    // The last entry is the user's own format and makes the text editable. For index 2 of the 12
    // entries, own is false and the field becomes a read-only display of that mode's format.
    const bool own = format == cbRcpCodeFormat->count() - 1;
    edUserRCPCodeFormat->setReadOnly(!own);
    edUserRCPCodeFormat->setEnabled(own);
    // A ready-made format replaces the text, and SaveSettings later stores whatever the field
    // shows. Going back to the own format after loading brings back the program's current format
    // string, not text typed before the switch. Index -1 matches neither branch and leaves the
    // text alone.
    if (!own && format >= 0)
        edUserRCPCodeFormat->setText(GetRcpNumFormatFromMode(format));
    else if (own && ThisApp && FLoaded)
        edUserRCPCodeFormat->setText(ThisApp->RcpCodeFormatStr());
}

// Writes the controls back and returns false, with nothing changed, for a read-only user, without
// a program object or before BindControls has run. User ticks go first, then the settings with
// their guard, then the enterprise's card, and last the dictionaries are loaded again.
bool TfmPabulonConfDlg::SaveSettings()
{
    if (FIsReadOnly || !ThisApp || !Controls)
        return false;
    // The ticks of the user on screen exist just in the list widget until now; those of users
    // shown before were taken over when the choice changed. This has to precede the Save below, or
    // the last user's edits would be missing from it.
    if (fNeedSaveUserBeasts)
        StoreUserBeasts();
    if (fLoadedUserBeasts)
        if (TUserBeastDct* beasts = ThisApp->UserBeastDct.get())
            beasts->Save();
    const auto hourGlass = HourGlassScope();
    {
        // The changed settings are saved whatever happens to the others.
        const auto saveVars = ScopeExit([] { ThisApp->VList->Save(); });
        ThisApp->Set_1CPasswd(ed1CPasswd->text());
        // With nothing selected, currentData is an invalid QVariant and toInt would give 0. The
        // test keeps the present ID instead of replacing it with that 0; the two selectors below
        // follow the same rule.
        if (dblCurrentQltCalcSystem->currentIndex() >= 0)
            ThisApp->SetCurrentQltCalcSystem(dblCurrentQltCalcSystem->currentData().toInt());
        if (dblCurrentFmntAddMX->currentIndex() >= 0)
            ThisApp->SetCurrentFmntAddMXID(dblCurrentFmntAddMX->currentData().toInt());
        if (dblCurrentRacionEQSystem->currentIndex() >= 0)
            ThisApp->SetCurrentRacionEQSystem(dblCurrentRacionEQSystem->currentData().toInt());
        // Must be the same caption LoadControls gave the row. If the texts differed, ItemChecked
        // would find nothing and the flag would be stored as off whatever the user ticked.
        const bool losses = ItemChecked(clbPricePolicy, LC("Индивидуальные потери по виду сырья"));
        ThisApp->SetPctLostByRaw(losses);
        // The program object has the new flag in any case; without a usable main database it is
        // not written there.
        if (TFbDatabase* db = MainDatabase())
            ConfStore::WritePctLostByRaw(db, losses);
        if (ThisApp->WindowList)
            ThisApp->WindowList->BroadcastMessage(WM_DOCLIST_CHANGED, 5, 0);
        ThisApp->SetRcpCodeFormatStr(edUserRCPCodeFormat->text());
        ThisApp->SetIsCalcAminoAcidByProtein(chkCalcAminoAcidByProtein->isChecked());
        // The right is tested again at the moment of saving. For a signed-in user who is no
        // administrator both values stay as they were, whatever the controls show.
        if (MayChangeUserOnlySettings()) {
            ThisApp->SetFetchingLimit(edtFetchingLimit->value());
            ThisApp->SetHideUserNameToLogin(chkHideUserNameToLogin->isChecked());
        }
        ThisApp->SetRequestPriceUpdateAfterDays(chkRequestPriceUpdateAfterDays->isChecked());
        ThisApp->SetRequestPriceUpdateAfterNumValueDays(edtRequestPriceUpdateAfterDays->value());
        ThisApp->SetIsTechVariationStatic(chkTechVariationStatic->isChecked());
        ThisApp->SetTechVariationStaticPct(edtTechVariationStaticPct->value());
        Controls->LoadOrSaveControls(true);
    }
    // The enterprise's card and the name of its price-list folder.
    ThisApp->Entprs.ClientFName = edEntprsName->text();
    ThisApp->Entprs.ClientName = edEntprsShortName->text();
    ThisApp->Entprs.Address = edEntprsAddress->text();
    // The card is already changed in the program object; the database gets the same three values
    // from there, so both hold the same text.
    if (TFbDatabase* db = MainDatabase()) {
        ConfStore::WriteEnterprise(db, ThisApp->Entprs.ClientFName, ThisApp->Entprs.ClientName, ThisApp->Entprs.Address);
    }
    // Comes last, so that the dictionaries are loaded with the new settings in force and after the
    // enterprise's card has been written.
    ThisApp->LoadDictionaries();
    return true;
}

// A refused save goes to Abort instead of returning like a successful one, so OK does not pass for
// done when nothing was stored.
void TfmPabulonConfDlg::bbOKClick()
{
    if (!SaveSettings())
        Abort();
}

void TfmPabulonConfDlg::reject()
{
    // Ticked animal kinds are dropped with the dialog.
    if (fLoadedUserBeasts && ThisApp)
        if (TUserBeastDct* beasts = ThisApp->UserBeastDct.get(); beasts && beasts->Modified())
            beasts->RollbackChanges();
    TfmAppDlg::reject();
}

// ---- Pictures -----------------------------------------------------------------------------

void TfmPabulonConfDlg::ChoosePicture(bool logo)
{
    const QString file = QFileDialog::getOpenFileName(
        this, logo ? LC("Выберите файл с логотипом") : LC("Выберите файл со знаком соответствия"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/image.jpg"),
        QStringLiteral("Файлы JPG (*.jpg);;Файлы BMP (*.bmp);;Все файлы (*)"));
    // An empty name means the file dialog was cancelled; the present picture stays.
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = f.readAll();
    QPixmap check;
    // The decoded pixmap serves as a test that Qt can read the file. What is stored are the file's
    // original bytes, neither scaled nor encoded again, and PictureOf makes the preview from them.
    if (!check.loadFromData(bytes)) {
        AppMessageBox(Fmt(LC("Файл %s не является изображением."), file), CONFMSG_ERROR);
        return;
    }
    if (logo)
        SetLogo(bytes);
    else
        SetConformitySign(bytes);
}

// Takes effect at once in the program object, the preview and the database, independent of OK and
// Cancel. An empty array removes the logo. Without a usable database the change lasts in the
// program object alone.
void TfmPabulonConfDlg::SetLogo(const QByteArray& picture)
{
    if (FIsReadOnly || !ThisApp)
        return;
    ThisApp->EnterpriseLogo = picture;
    imgLogo->setPixmap(PictureOf(picture));
    if (TFbDatabase* db = MainDatabase())
        ConfStore::WriteLogo(db, picture);
}

// Works like SetLogo for the conformity sign. ApplyRights disables its buttons when the database
// does not keep the sign, so the dialog's own buttons do not lead here in that case.
void TfmPabulonConfDlg::SetConformitySign(const QByteArray& picture)
{
    if (FIsReadOnly || !ThisApp)
        return;
    ThisApp->StandardSign = picture;
    imgConformitySign->setPixmap(PictureOf(picture));
    if (TFbDatabase* db = MainDatabase())
        ConfStore::WriteStandardSign(db, picture);
}

// ---- Animal kinds ------------------------------------------------------------------------

void TfmPabulonConfDlg::FillBeastList()
{
    const auto hourGlass = HourGlassScope();
    // New rows are already in the list when their data and check state are set, so each step would
    // emit itemChanged and mark untouched ticks as edited. ShowUserBeasts adds a blocker of its
    // own; a QSignalBlocker restores the previous state, so this one stays in force.
    const QSignalBlocker block(lstBeast);
    lstBeast->clear();
    if (ThisApp && ThisApp->BeastDct) {
        std::vector<const TBeast*> kinds;
        for (const auto& [id, beast] : ThisApp->BeastDct->Items())
            kinds.push_back(beast);
        // Orders by SequenceID and, where that is equal, by ID. Kinds with (sequence, ID) of (2,
        // 5), (1, 9) and (2, 3) come out as 9, 3, 5. The second key matters because std::sort does
        // not keep the order of equal elements.
        std::sort(kinds.begin(), kinds.end(), [](const TBeast* a, const TBeast* b) {
            return a->SequenceID() != b->SequenceID() ? a->SequenceID() < b->SequenceID() : a->ID() < b->ID();
        });
        for (const TBeast* b : kinds) {
            auto* item = new QListWidgetItem(b->Name(), lstBeast);
            // The ID travels with the row. Ticks are matched to kinds through it, so neither the
            // sort order nor two kinds with the same name can mix them up.
            item->setData(Qt::UserRole, b->ID());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    // Set even when there was no dictionary to read, so later visits to the page do not fill the
    // list again. The rows start unticked, and the next call ticks those of the current user.
    fLoadedUserBeasts = true;
    ShowUserBeasts(FBeastUserID);
}

// Makes the given user current and shows that user's kinds. A user without a list in the
// dictionary gets every row unticked; no list is created just by looking.
void TfmPabulonConfDlg::ShowUserBeasts(int memberID)
{
    // Has to happen before FBeastUserID changes and before the rows are reset, because
    // StoreUserBeasts reads the user from that field and the ticks from the widget. Later, the old
    // ticks would be gone or go to the new user.
    if (fNeedSaveUserBeasts && memberID != FBeastUserID)
        StoreUserBeasts();
    FBeastUserID = memberID;
    const TSecurityMember* member = SecDM ? SecDM->FindMember(memberID) : nullptr;
    // An ID unknown to the security module, or a program without that module, leaves the name
    // field empty; the ticks below are still shown for that ID.
    edtUserBeast->setText(member ? member->Name() : QString());
    const TBeastList* list = ThisApp && ThisApp->UserBeastDct ? ThisApp->UserBeastDct->TryGetValue(memberID) : nullptr;
    const QSignalBlocker block(lstBeast);
    for (int i = 0; i < lstBeast->count(); ++i) {
        const int id = lstBeast->item(i)->data(Qt::UserRole).toInt();
        lstBeast->item(i)->setCheckState(list && list->GetByID(id) ? Qt::Checked : Qt::Unchecked);
    }
    // The rows now show what the dictionary holds, so nothing is pending for this user until the
    // next tick.
    fNeedSaveUserBeasts = false;
}

// Rebuilds the current user's list in the shared dictionary from the ticked rows. It changes
// memory alone; SaveSettings saves the dictionary, and reject rolls it back.
void TfmPabulonConfDlg::StoreUserBeasts()
{
    fNeedSaveUserBeasts = false;
    TUserBeastDct* dct = ThisApp ? ThisApp->UserBeastDct.get() : nullptr;
    if (!dct || !ThisApp->BeastDct)
        return;
    // An existing list is emptied and filled again, so unticked kinds disappear without a
    // comparison of old and new. A user who had none gets a new list first, even if no row is
    // ticked.
    TBeastList* list = dct->TryGetValue(FBeastUserID);
    if (list)
        list->Clear();
    else
        list = dct->AddNewUser(FBeastUserID);
    for (int i = 0; i < lstBeast->count(); ++i)
        if (lstBeast->item(i)->checkState() == Qt::Checked)
            if (TBeast* beast = ThisApp->BeastDct->Find(lstBeast->item(i)->data(Qt::UserRole).toInt()))
                list->Add(beast);
    // Marked by hand after the rebuild, so that a list that ended up empty, with every kind
    // unticked, counts as a change as well.
    list->SetModified(true);
}

// ---- TfmSetNumberGenerators ---------------------------------------------------------------

const QStringList& TfmSetNumberGenerators::ArchiveClasses()
{
    // Parts of the object names of the archive menu's actions. The index of an entry is the
    // document kind, and Generators must have the matching generator at the same index, so the two
    // lists have to be extended and reordered together.
    static const QStringList classes = {QStringLiteral("TfmRcpListBrowser"),   QStringLiteral("TfmFeedPrgList"),
                                        QStringLiteral("TfmPrmxListBrowser"),  QStringLiteral("TfmPremixPrgList"),
                                        QStringLiteral("TfmRacionListBrowser"), QStringLiteral("TfmRacionPrgList"),
                                        QStringLiteral("TfmConcListBrowser")};
    return classes;
}

// Generator names by document kind, parallel to ArchiveClasses: index 3 pairs TfmPremixPrgList
// with NUM_PRG_PREMIX_GEN. The static list is built on the first call, and later calls return the
// same object.
const QStringList& TfmSetNumberGenerators::Generators()
{
    static const QStringList generators = {QStringLiteral("NUM_SINGLE_RCP_GEN"),    QStringLiteral("NUM_FEED_PRG_GEN"),
                                           QStringLiteral("NUM_SINGLE_PREMIX_GEN"), QStringLiteral("NUM_PRG_PREMIX_GEN"),
                                           QStringLiteral("NUM_SINGLE_RACION_GEN"), QStringLiteral("NUM_PRG_RACION_GEN"),
                                           QStringLiteral("NUM_CONCENTRATE_GEN")};
    return generators;
}

// Builds the table and fills it with the current generator values. Without a usable database or
// without the archive menu it stays empty, and OK then has no rows to store.
TfmSetNumberGenerators::TfmSetNumberGenerators(QWidget* parent) : TfmAppDlg(parent)
{
    setObjectName(QStringLiteral("TfmSetNumberGenerators"));
    DlgCapt = LC("Задать номера документов");
    resize(420, 300);
    auto* layout = new QVBoxLayout(InfoPanel);
    vleGenerators = Named(new QTableWidget(0, 2, InfoPanel), "vleGenerators");
    vleGenerators->setHorizontalHeaderLabels({LC("Тип документа"), LC("Последний номер")});
    vleGenerators->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(vleGenerators);
    FormCreate();
    // One row per visible archive of the main window's menu.
    TFbDatabase* db = MainDatabase();
    const QMenuBar* bar = ThisApp ? ThisApp->MainWindowMenu : nullptr;
    QMenu* archives = bar ? bar->findChild<QMenu*>(QStringLiteral("miArchiveList")) : nullptr;
    if (!db || !archives)
        return;
    for (const QAction* item : archives->actions()) {
        int kind = -1;
        // Looks for a class name anywhere in the action's object name and stops at the first hit.
        // Separators and other actions without such a name keep -1 and are skipped below.
        for (int k = 0; k < ArchiveClasses().size() && kind < 0; ++k)
            if (item->objectName().contains(ArchiveClasses()[k]))
                kind = k;
        // Hidden archives get no row, so their generators can be neither seen nor moved from here.
        if (kind < 0 || !item->isVisible())
            continue;
        const qint64 value = ConfStore::GeneratorValue(db, Generators()[kind]);
        const int row = vleGenerators->rowCount();
        vleGenerators->insertRow(row);
        // Menu texts may carry a shortcut after a tab; section keeps the part before it, so
        // "Recipes\tCtrl+R" becomes "Recipes".
        auto* caption = new QTableWidgetItem(item->text().section(QLatin1Char('\t'), 0, 0));
        // Locks the caption and leaves the number beside it as the one editable cell of the row.
        caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
        vleGenerators->setItem(row, 0, caption);
        vleGenerators->setItem(row, 1, new QTableWidgetItem(QString::number(value)));
        // Grows by one with each inserted row, so FKinds[row] is the kind of that table row. This
        // holds as long as the table is neither sorted nor has rows removed.
        FKinds << kind;
    }
}

// Sets each listed generator to the number in its row. It walks FKinds rather than the menu, so a
// menu that changed meanwhile does not disturb the pairing of rows and generators.
void TfmSetNumberGenerators::StoreNumbers()
{
    TFbDatabase* db = MainDatabase();
    if (!db)
        return;
    for (int row = 0; row < FKinds.size(); ++row) {
        bool ok = false;
        // Blanks around the number are accepted. An empty cell, "12.5" or a value too large for 64
        // bits leaves ok false and raises EConvertError, which also passes out of bbOKClick.
        const qint64 wanted = vleGenerators->item(row, 1)->text().trimmed().toLongLong(&ok);
        if (!ok)
            throw EConvertError(Fmt(LC("'%s' is not a valid integer value"), vleGenerators->item(row, 1)->text()));
        const QString generator = Generators()[FKinds[row]];
        // The generator is moved by a difference, not set to a value: from 120 to a wanted 200 the
        // step is 80, to a wanted 100 it is -20. The current value is read again here, and a
        // difference of 0 causes no write.
        const qint64 delta = wanted - ConfStore::GeneratorValue(db, generator);
        if (delta != 0)
            ConfStore::MoveGenerator(db, generator, delta);
    }
}

void TfmSetNumberGenerators::bbOKClick() { StoreNumbers(); }
