/*
 * Checks how TControlDescriptors ties controls, found by object name, to configuration variables
 * or to QVariants of the caller. LoadOrSaveControls(false) copies the values into the controls,
 * and LoadOrSaveControls(true) copies them back. Variables pass through the two functions of
 * TConfigVarAccess. Caller values are reached through the pointer given to AddItem, so those
 * variants must still exist at each load and save.
 */
#include "core/forms/ControlDescriptors.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <gtest/gtest.h>

namespace {
// A lookup combo box: its value is a key, whatever its kind.
class TLookupCombo : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QVariant KeyValue MEMBER KeyValue)
public:
    using QComboBox::QComboBox;
    // Exposed as a Qt property, so code that knows just the widget can reach it by name. This
    // needs Q_OBJECT, and for a class defined in a source file also the .moc include at the end.
    QVariant KeyValue;
};

// The object names are what AddItem looks up. The controls are children of the form and are
// deleted with it.
struct TSettingsForm : QWidget {
    TSettingsForm()
    {
        checks = new QListWidget(this);
        checks->setObjectName(QStringLiteral("clbOptions"));
        path = new QLineEdit(this);
        path->setObjectName(QStringLiteral("edPath"));
        mode = new QComboBox(this);
        mode->setObjectName(QStringLiteral("cbMode"));
        mode->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        ratio = new QDoubleSpinBox(this);
        ratio->setObjectName(QStringLiteral("seRatio"));
        lookup = new TLookupCombo(this);
        lookup->setObjectName(QStringLiteral("lcbClient"));
    }
    QListWidget* checks;
    QLineEdit* path;
    QComboBox* mode;
    QDoubleSpinBox* ratio;
    TLookupCombo* lookup;
};
} // namespace

TEST(ControlDescriptors, LoadsAndSavesVariablesAndCallerValues)
{
    QMap<QString, QVariant> cfg{{QStringLiteral("show_hints"), true}, {QStringLiteral("export_path"), QStringLiteral("/tmp/x")}};
    // Both functions refer to cfg itself, so saved values can be read from it afterwards.
    TConfigVarAccess vars{[&](const QString& n) { return cfg.value(n); },
                          [&](const QString& n, const QVariant& v) { cfg[n] = v; }};
    QVariant autoSave = false, mode = 2, ratio = 1.5, client = QStringLiteral("K-7");
    TSettingsForm form;
    TControlDescriptors list(&form, vars);
    // Each entry for clbOptions adds one check item with the given caption, in the order of the
    // calls. One item may belong to a variable and its neighbour to a caller value.
    list.AddItem(QStringLiteral("clbOptions"), QStringLiteral("Подсказки"), QStringLiteral("show_hints"));
    list.AddItem(QStringLiteral("clbOptions"), QStringLiteral("Автосохранение"), &autoSave);
    list.AddItem(QStringLiteral("edPath"), {}, QStringLiteral("export_path"));
    list.AddItem(QStringLiteral("cbMode"), {}, &mode);
    list.AddItem(QStringLiteral("seRatio"), {}, &ratio);
    list.AddItem(QStringLiteral("lcbClient"), {}, &client);
    // A name without a control is passed over: loading and saving still work, and mode keeps the
    // value from cbMode.
    list.AddItem(QStringLiteral("noSuchControl"), {}, &mode);

    list.LoadOrSaveControls(false);
    // The item calls below would return null pointers if the list were shorter.
    ASSERT_EQ(form.checks->count(), 2);
    EXPECT_EQ(form.checks->item(0)->text(), QStringLiteral("Подсказки"));
    EXPECT_EQ(form.checks->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(form.checks->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(form.path->text(), QStringLiteral("/tmp/x"));
    // A plain combo box stands for its index, so 2 selects "c"; the lookup combo stands for its
    // KeyValue instead.
    EXPECT_EQ(form.mode->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(form.ratio->value(), 1.5);
    EXPECT_EQ(form.lookup->KeyValue, QVariant(QStringLiteral("K-7")));

    form.checks->item(0)->setCheckState(Qt::Unchecked);
    form.checks->item(1)->setCheckState(Qt::Checked);
    form.path->setText(QStringLiteral("/srv"));
    form.mode->setCurrentIndex(0);
    form.ratio->setValue(2.25);
    // The key changes from a string to an integer, and the caller's variant must take over the new
    // type along with the value.
    form.lookup->KeyValue = 42;
    list.LoadOrSaveControls(true);
    EXPECT_EQ(cfg.value(QStringLiteral("show_hints")), QVariant(false));
    EXPECT_EQ(autoSave, QVariant(true));
    EXPECT_EQ(cfg.value(QStringLiteral("export_path")), QVariant(QStringLiteral("/srv")));
    EXPECT_EQ(mode, QVariant(0));
    EXPECT_DOUBLE_EQ(ratio.toDouble(), 2.25);
    EXPECT_EQ(client, QVariant(42));
}

TEST(ControlDescriptors, ConversionErrorsReachTheCaller)
{
    QVariant text = QStringLiteral("not a number");
    TSettingsForm form;
    // No TConfigVarAccess is needed when the entries refer to caller values.
    TControlDescriptors list(&form);
    list.AddItem(QStringLiteral("seRatio"), {}, &text);
    // The text cannot become a number for the spin box. The failure must leave LoadOrSaveControls
    // as an exception; its type is left open.
    EXPECT_ANY_THROW(list.LoadOrSaveControls(false));
}

#include "ControlDescriptorsTest.moc"
