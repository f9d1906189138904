#pragma once
// TRecipeAttrControls: the rows of the recipe editor's attribute panel that
// name the recipe beyond its costs: the version (only where the recipe code
// carries one), the supplementary number (only where the program keeps
// one), the product, the animal kind and the humidity normalisation. The product and the kind are
// chosen only through their pickers; a typed text chooses nothing.
//
//   auto* attrs = new TRecipeAttrControls(editor, form, 1);   // the editor owns it
//   attrs->btnAttrBeast->click();                             // the kind picker

#include "dictionaries/framework/browsers/BrowserTypes.h"
#include "recipes/editing/MultiBlendTypes.h"
#include "recipes/editing/forms/MixEditorTypes.h"

#include <QObject>
#include <QVariant>
#include <functional>

class QComboBox;
class QFormLayout;
class TAppContext;
class QLineEdit;
class QToolButton;
class TfmRecipeEditor;

// Opens the product dictionary of the editor's kind in selection mode on
// the given product.
using TProdDictPicker = std::function<TAbstDctBrowserParams(int prodID)>;
// The products of a recipe document type: of premixes, of rations, else
// (compound feeds and concentrates) of compound feeds.
TProdDictPicker ProdDictPickerOf(const TAppContext& context, int docTypeID);

class TRecipeAttrControls : public QObject {
    Q_OBJECT
public:
    // The version and the supplementary number go in after the number's row,
    // the product and the kind at the end of the form.
    TRecipeAttrControls(TfmRecipeEditor& editor, QFormLayout& form, int numberRow);

    QLineEdit* edtAttrVersion = nullptr;
    QLineEdit* edtAttrSuppNumber = nullptr;
    QLineEdit* edtProdType = nullptr;
    QToolButton* btnProdType = nullptr;
    QLineEdit* edtAttrBeast = nullptr;
    QToolButton* btnAttrBeast = nullptr;
    // The recipe's drying or natural moisture; the chosen mode is written at once.
    QComboBox* cbxHumidityNormalisation = nullptr;

    // Shows what the module reports for one of these rows; false for an
    // attribute of another row.
    bool ShowAttribute(TParamAttribute attribute, const QVariant& value);
    // The animal-kind tree; the chosen kind becomes the recipe's.
    void SelectBeastGroup();
    // The product dictionary of the kind; the chosen product becomes the
    // recipe's.
    void SelectProduct();
    // The pickers alone, on the active recipe's kind or product: the
    // chosen id, 0 when cancelled.
    int PickBeastGroup() const;
    int PickProduct() const;
    // Reading only: nothing is typed or picked.
    void SetReadOnly(bool readOnly);

private:
    void CommitVersion();
    void CommitSuppNumber();
    void CommitHumidityNormalisation();
    QString BeastName(int beastID) const;
    QString ProductName(int prodID) const;
    // Writes the attribute; a refusal of the module is shown in its words.
    bool WriteAttribute(TParamAttribute attribute, const QVariant& value);

    TfmRecipeEditor& FEditor;
    bool FReadOnly = false;
};
