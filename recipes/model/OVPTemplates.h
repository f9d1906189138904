#pragma once
// The program's selling-price build-up templates: named sheets, several per
// document type (21 compound feed, 22 premix, 23 concentrate, 24 ration),
// one of them marked active. A new recipe's sheets are copies of the first
// template of their document type. The list is edited in memory and
// written by Save when the template window is closed with OK; a save
// deletes only the templates removed from this list, so templates another
// user added meanwhile stay.
//
//   TOVPTemplates templates(&context);
//   templates.Load(storage);
//   TOVPTemplate* t = templates.CreateNew(21);
//   t->AddItem(oatValue);
//   templates.Save(storage);

#include "recipes/model/OVPCalculator.h"

#include <functional>

class TOVPTemplates;

// A template's header as storage keeps it.
struct TOVPTemplateRow {
    int ID = 0;
    QString Name;
    bool IsActive = false;
    int DocTypeID = 0;
};

// Where the templates are kept: their headers, and their rows as sheets.
class IOVPTemplateStorage : public IOVPSheetStorage {
public:
    // The headers by document type.
    virtual std::vector<TOVPTemplateRow> LoadTemplates() = 0;
    // Runs `work` as one unit: all of it is stored or nothing.
    virtual void InTransaction(const std::function<void()>& work) = 0;
    virtual void DeleteTemplate(int templateID) = 0;
    virtual void SaveTemplate(const TOVPTemplateRow& header) = 0;
};

class TOVPTemplate : public TAbstOVPCalculator {
public:
    TOVPTemplate(int docTypeID, TOVPTemplates* owner);

    TOVPTemplates* OwnerEngine() const { return FOwnerEngine; }
    int OVPAlgTemplateID() const { return FOVPAlgTemplateID; }
    const QString& OVPAlgTemplateName() const { return FOVPAlgTemplateName; }
    void SetOVPAlgTemplateName(const QString& value);
    bool IsActive() const { return FIsActive; }
    // Setting it clears the mark of the other templates of the type;
    // clearing it on the type's only active template keeps it.
    void SetIsActive(bool value);
    void LoadHeader(const TOVPTemplateRow& row);
    TOVPTemplateRow Header() const;
    int NewRowID() const override;

private:
    friend class TOVPTemplates;
    TOVPTemplates* FOwnerEngine;
    int FOVPAlgTemplateID = 0;
    QString FOVPAlgTemplateName;
    bool FIsActive = false;
};

class TOVPTemplates {
public:
    explicit TOVPTemplates(IRcpContext* context) : FContext(context) {}
    IRcpContext* Context() const { return FContext; }

    int Count() const { return static_cast<int>(FItems.size()); }
    TOVPTemplate* Items(int index) const { return FItems.at(static_cast<size_t>(index)).get(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    // Reads every template with its rows; what was in memory goes.
    void Load(IOVPTemplateStorage& storage);
    // Deletes the templates removed since the last load or save and writes
    // the changed ones, in one transaction.
    void Save(IOVPTemplateStorage& storage);
    // The first template of the type, active or not; none when it has none.
    TOVPTemplate* GetTemplateForDocTypeID(int docTypeID) const;
    TOVPTemplate* GetByID(int templateID) const;
    // A new inactive template "Новый шаблон" of the type, with a copy of the
    // type's template rows when there is one.
    TOVPTemplate* CreateNew(int docTypeID);
    // Removes a template; an active one stays (false).
    bool Delete(TOVPTemplate* item);
    bool Changed() const;

private:
    IRcpContext* FContext;
    std::vector<std::unique_ptr<TOVPTemplate>> FItems;
    std::vector<int> FDeletedIDs;
};
