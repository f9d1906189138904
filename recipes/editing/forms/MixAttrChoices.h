#pragma once
// TMixAttrChoices: the choice boxes of the mix editor's attribute panel:
// the nutrient calculation system, the product type, the enzyme additivity
// matrix, the phytase activity and the status. Each box lists what the
// program gives, every entry with its id; a choice goes to the module as an
// attribute (the module records it for undo and reports it back), and what
// the module reports selects the entry of that id again. A box the program
// gives no entries for stays off the panel.
//
//   auto* choices = new TMixAttrChoices(panel, form, lists, [&dm](auto a, auto v) { dm.AttributeChange(a, v); });
//   choices->ShowAttribute(paRcpStatus, 10);   // selects the status of id 10

#include "core/Types.h"
#include "recipes/editing/MultiBlendTypes.h"

#include <QObject>
#include <QVariant>
#include <functional>
#include <vector>

class QComboBox;
class QFormLayout;
class QWidget;

// The entries of the choice boxes, in the order shown.
struct TMixAttributeLists {
    // The nutrient calculation systems (formula books).
    std::vector<TIDName> QltCalcSystems;
    std::vector<TIDName> ProdTypes;
    std::vector<TIDName> FmntAddMatrices;
    std::vector<TIDName> PhytaseTensors;
    // The statuses a user may set; every status (the read-only ones too) is
    // shown when the editor only reads.
    std::vector<TIDName> RcpStatuses;
    std::vector<TIDName> AllRcpStatuses;
};

class TMixAttrChoices : public QObject {
    Q_OBJECT
public:
    using TSend = std::function<void(TParamAttribute attribute, const QVariant& value)>;
    // The boxes go in as rows at the end of the panel's form.
    TMixAttrChoices(QWidget* panel, QFormLayout& form, const TMixAttributeLists& lists, TSend send);

    QComboBox* cbxCurrentCalcSystem = nullptr;
    QComboBox* cbxTypeKorm = nullptr;
    QComboBox* cbxFmntAddMX = nullptr;
    QComboBox* cbxPhytaseTensor = nullptr;
    QComboBox* cbxRcpStatus = nullptr;

    // Selects the entry of the reported id in the box of the attribute
    // (none of that id: the box stays as it is); false for an attribute no
    // box shows.
    bool ShowAttribute(TParamAttribute attribute, const QVariant& value);
    // Reading only: the boxes send nothing, and the status box lists every
    // status.
    void SetReadOnly(bool readOnly);

private:
    QComboBox* AddBox(QWidget* panel, QFormLayout& form, const char* name, const QString& label,
                      TParamAttribute attribute, const std::vector<TIDName>& entries);
    static void Fill(QComboBox* box, const std::vector<TIDName>& entries);
    void Chosen(QComboBox* box, TParamAttribute attribute);

    struct TChoice {
        QComboBox* Box;
        TParamAttribute Attribute;
    };
    std::vector<TChoice> FChoices;
    TSend FSend;
    std::vector<TIDName> FAllRcpStatuses;
    bool FReadOnly = false;
};
