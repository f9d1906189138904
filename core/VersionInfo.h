#pragma once
// Version numbers of the program and of databases, id lists and periods.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TAppVerInfo {
public:
    TAppVerInfo() = default;
    explicit TAppVerInfo(const QString& text) { SetAsString(text); }

    int Major() const { return FMajor; }
    int Minor() const { return FMinor; }
    int Release() const { return FRelease; }
    int Build() const { return FBuild; }
    void SetMajor(int v) { FMajor = v; }
    void SetMinor(int v) { FMinor = v; }
    void SetRelease(int v) { FRelease = v; }
    void SetBuild(int v) { FBuild = v; }

    QString AsString() const;
    // Raises EConvertError for a piece that is not an integer; the numbers
    // already read stay set.
    void SetAsString(const QString& text);
    QString GetShortVersion() const;
    // Weighted difference: +-100,000,000 major, 1,000,000 minor, 10,000
    // release, 100 build; positive when this version is the newer.
    int Compare(const TAppVerInfo& other) const;
    int Compare(const QString& other) const;
    void Assign(const TAppVerInfo& other);
    static bool IsValidVerString(const QString& text);

private:
    int FMajor = 0, FMinor = 0, FRelease = 0, FBuild = 0;
};

// A shared list of ids that frees itself with its last holder.
using TIntList = std::vector<int>;
class IGCIDList {
public:
    virtual ~IGCIDList() = default;
    virtual TIntList& IDList() = 0;
};
class TGCIDList : public IGCIDList {
public:
    explicit TGCIDList(std::unique_ptr<TIntList> list) : FIDList(std::move(list)) {}
    TIntList& IDList() override { return *FIDList; }

private:
    std::unique_ptr<TIntList> FIDList;
};
std::shared_ptr<IGCIDList> NewGCIDList();
void AssignIntList(TIntList& target, const TIntList& source);

// A period with open ends (Null).
struct TDatePeriod {
    QVariant Start;
    QVariant Finish;
};
// The day number of an end; 0 for an open, empty or negative end.
double DatePeriodStart(const TDatePeriod& period);
double DatePeriodFinish(const TDatePeriod& period);

// Progress of a long step: the reporter, the total and the position.
using TProgressEventProc = std::function<void(void* sender, int max, int pos)>;
