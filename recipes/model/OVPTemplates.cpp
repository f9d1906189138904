/*
 * Holds the templates in memory and keeps one of a document type marked active as the marks are
 * edited. Each edit flags its template as changed, and a removal leaves its key behind; Save
 * writes both in one transaction. A template reaches its neighbours and the key generator through
 * its owner, and without an owner it works alone.
 */
#include "recipes/model/OVPTemplates.h"

#include "recipes/model/RcpContext.h"

#include <algorithm>

TOVPTemplate::TOVPTemplate(int docTypeID, TOVPTemplates* owner)
    : TAbstOVPCalculator(docTypeID, owner ? owner->Context() : nullptr, nullptr), FOwnerEngine(owner)
{}

void TOVPTemplate::SetOVPAlgTemplateName(const QString& value)
{
    FOVPAlgTemplateName = value;
    SetChanged(true);
}

void TOVPTemplate::SetIsActive(bool value)
{
    FIsActive = value;
    SetChanged(true);
    if (!FOwnerEngine)
        return;
    if (value) {
        // Each template that loses the mark is flagged too, so that Save writes both sides of the
        // switch.
        for (const auto& other : *FOwnerEngine)
            if (other.get() != this && other->DocTypeID() == DocTypeID() && other->FIsActive) {
                other->FIsActive = false;
                other->SetChanged(true);
            }
        return;
    }
    const bool anyActive = std::any_of(FOwnerEngine->begin(), FOwnerEngine->end(), [this](const auto& other) {
        return other->DocTypeID() == DocTypeID() && other->FIsActive;
    });
    // With A active and B not, clearing A finds no active template of the type and marks A again.
    if (!anyActive)
        FIsActive = true;
}

void TOVPTemplate::LoadHeader(const TOVPTemplateRow& row)
{
    FOVPAlgTemplateID = row.ID;
    FOVPAlgTemplateName = row.Name;
    FIsActive = row.IsActive;
}

TOVPTemplateRow TOVPTemplate::Header() const
{
    return {FOVPAlgTemplateID, FOVPAlgTemplateName, FIsActive, DocTypeID()};
}

int TOVPTemplate::NewRowID() const
{
    return Context() ? Context()->GenID(QStringLiteral("OVP_Alg_Template_Values_GEN"), 1) : 0;
}

// ---------------------------------------------------------------------------

void TOVPTemplates::Load(IOVPTemplateStorage& storage)
{
    FItems.clear();
    FDeletedIDs.clear();
    for (const TOVPTemplateRow& row : storage.LoadTemplates()) {
        auto item = std::make_unique<TOVPTemplate>(row.DocTypeID, this);
        item->LoadHeader(row);
        FItems.push_back(std::move(item));
    }
    for (const auto& item : FItems) {
        item->Load(storage);
        // Whatever reading the rows has flagged, a template just loaded is not written by the next
        // Save.
        item->SetChanged(false);
    }
}

void TOVPTemplates::Save(IOVPTemplateStorage& storage)
{
    storage.InTransaction([&] {
        for (int id : FDeletedIDs)
            storage.DeleteTemplate(id);
        for (const auto& item : FItems)
            if (item->Changed()) {
                storage.SaveTemplate(item->Header());
                item->Save(storage);
            }
    });
    // Not reached when the transaction raises, so the keys stay for another try.
    FDeletedIDs.clear();
}

TOVPTemplate* TOVPTemplates::GetTemplateForDocTypeID(int docTypeID) const
{
    for (const auto& item : FItems)
        if (item->DocTypeID() == docTypeID)
            return item.get();
    return nullptr;
}

TOVPTemplate* TOVPTemplates::GetByID(int templateID) const
{
    for (const auto& item : FItems)
        if (item->OVPAlgTemplateID() == templateID)
            return item.get();
    return nullptr;
}

TOVPTemplate* TOVPTemplates::CreateNew(int docTypeID)
{
    auto item = std::make_unique<TOVPTemplate>(docTypeID, this);
    item->FOVPAlgTemplateID = FContext ? FContext->GenID(QStringLiteral("OVP_ALG_TEMPLATES_GEN"), 1) : 0;
    item->FOVPAlgTemplateName = QStringLiteral("Новый шаблон");
    // Looked up before the new template joins the list, so it cannot become its own source.
    if (const TOVPTemplate* source = GetTemplateForDocTypeID(docTypeID))
        item->Assign(*source);
    item->SetChanged(true);
    FItems.push_back(std::move(item));
    return FItems.back().get();
}

bool TOVPTemplates::Delete(TOVPTemplate* item)
{
    const auto it = std::find_if(FItems.begin(), FItems.end(), [item](const auto& t) { return t.get() == item; });
    // The pointer is matched by address before it is used, so one that is not in the list is
    // refused unread. After a true result the template is destroyed and the caller's pointer is
    // dead.
    if (it == FItems.end() || item->IsActive())
        return false;
    FDeletedIDs.push_back(item->OVPAlgTemplateID());
    FItems.erase(it);
    return true;
}

bool TOVPTemplates::Changed() const
{
    return !FDeletedIDs.empty()
           || std::any_of(FItems.begin(), FItems.end(), [](const auto& item) { return item->Changed(); });
}
