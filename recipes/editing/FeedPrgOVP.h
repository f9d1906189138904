#pragma once
// What the editing module of a feed programme offers the selling-price
// sheet window of one of its recipes: the sheet accepted there is copied to
// every recipe of the programme when the user asked for it. A recipe whose
// module does not offer it is edited alone.

class IFeedPrgOVPApply {
public:
    virtual ~IFeedPrgOVPApply() = default;
    virtual bool ApplyOVPDataForAllRcps() const = 0;
    virtual void SetApplyOVPDataForAllRcps(bool value) = 0;
};
