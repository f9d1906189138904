-- The production records of the storage accounting: one row per production
-- of a recipe on a day by a brigade (WGROUP_ID) at a unit (UNIT_ID, a house
-- or a line), QNT in kilograms. The brigade reports of the archives read
-- them; the program itself writes none.
create generator QZW_RCP_MAKE_GEN;
create table "QZW Rcp Make" (
  ID ID primary key,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  XDATE date not null,
  QNT double precision,
  WGROUP_ID integer not null,
  UNIT_ID integer not null
);
create index IX_QZW_RCP_MAKE_BRIGADE on "QZW Rcp Make" (WGROUP_ID, XDATE);

-- The feed a brigade (SEL_MODE) used in the period, in tonnes: per day and
-- unit the day's quantity (QNT) and the unit's quantity up to that day
-- (IQNT); per day over all units (UNIT_ID 0) the same; per unit over the
-- period (XDATE null) and over everything (XDATE null, UNIT_ID 0) the totals
-- in IQNT and QNT.
set term ^ ;
create or alter procedure "sp_ReportRawByWg" (SDATE timestamp, EDATE timestamp, SEL_MODE integer)
returns (XDATE date, UNIT_ID integer, QNT double precision, IQNT double precision)
as
begin
  for select m.XDATE, m.UNIT_ID, sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    group by m.XDATE, m.UNIT_ID
    into :XDATE, :UNIT_ID, :QNT do
  begin
    select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
      where m.WGROUP_ID = :SEL_MODE and m.UNIT_ID = :UNIT_ID and m.XDATE between :SDATE and :XDATE and m.QNT > 0
      into :IQNT;
    suspend;
  end
  UNIT_ID = 0;
  for select m.XDATE, sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    group by m.XDATE
    into :XDATE, :QNT do
  begin
    select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
      where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :XDATE and m.QNT > 0
      into :IQNT;
    suspend;
  end
  XDATE = null;
  for select m.UNIT_ID, sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    group by m.UNIT_ID
    into :UNIT_ID, :QNT do
  begin
    IQNT = QNT;
    suspend;
  end
  UNIT_ID = 0;
  select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
    where m.WGROUP_ID = :SEL_MODE and m.XDATE between :SDATE and :EDATE and m.QNT > 0
    into :QNT;
  if (QNT is not null) then
  begin
    IQNT = QNT;
    suspend;
  end
end^
set term ; ^
