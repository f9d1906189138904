#pragma once
// Typed configuration variables kept in table CFG, global or per user.

class TAbstAttributesList {
public:
    virtual ~TAbstAttributesList() = default;
};
