#pragma once
// TFeedPrgHeader: the header row of a programme (FEED_PRG_LIST).

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The header row of a programme, as the module holds it until the save.
struct TFeedPrgHeader {
    int FeedPrgID = 0;
    int GroupID = 0;
    int Type = 1;
    int Num = 0;
    QDateTime Date;
    QString Name;
    QString Description;
    int HotRawListID = 0;
    int ClientID = 0;
    QByteArray Economic;
    int EconomicType = 0;
    bool CompareMode = false;
    int EnterpriseID = 0;
    int RawDisplayMode = 0;
    bool ApplyOVPDataForAllRcps = false;
    QString LastEditor;
    QString GUID;
    int BasedOn = 0;
};
