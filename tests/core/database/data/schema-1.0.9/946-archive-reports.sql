-- The raw-material consumption reports of the archives over the recipes of
-- a report run (TTBL_IDLIST rows of ISSUE): each recipe's tonnes times its
-- lines' shares, with the line's loss coefficient and price. The tonnes are
-- the recipe's plan, or with SA 1 (production mode: the storage accounting
-- keeps the production records) what was produced of it from SDATE to EDATE;
-- a recipe not produced then counts nothing. The virtual concentrate line
-- (raw 100) and lines of share 0 count nothing. DIGITS rounds the quantities.
-- SINGLERAWOUTPUT 1 gives one row per raw material (its mean price over the
-- prices it was bought at; price
-- key -1), 0 one row per raw material and price.
set term ^ ;
create or alter procedure SP_REPORT_RCP_QNT (ISSUE integer, SA integer, SDATE timestamp, EDATE timestamp)
returns (RCP_ID integer, PROD_ID integer, QNT double precision)
as
begin
  for select l.RCP_ID, l.PROD_ID, iif(:SA = 1, (select sum(m.QNT) * 0.001 from "QZW Rcp Make" m
        where m.RCP_ID = l.RCP_ID and m.XDATE between :SDATE and :EDATE and m.QNT > 0), coalesce(l.QNT, 0))
    from TTBL_IDLIST t
    join RCPLIST l on l.RCP_ID = t.DID
    where t.ISSUE = :ISSUE
    into :RCP_ID, :PROD_ID, :QNT do
    if (QNT is not null) then
      suspend;
end^

create or alter procedure SP_REPORT_RCP_LINES (ISSUE integer, SINGLERAWOUTPUT integer, SA integer, SDATE timestamp,
  EDATE timestamp)
returns (RCP_ID integer, PROD_ID integer, RAW_ID integer, RAW_NAME varchar(255), EXTERNAL_ID varchar(64),
  PRICE double precision, QNT double precision, QNT_WLOST double precision, COST double precision)
as
begin
  for select l.RCP_ID, l.PROD_ID, r.RAW_ID,
      coalesce(iif(r.DOC_ID is not null, (select STRNUM from DOC_DCT where DOC_ID = r.DOC_ID), null), v.RAW_NAME),
      v.EXTERNAL_ID, coalesce(r.RAW_PRICE, 0),
      l.QNT * r.RAW_PERCENT / 100,
      l.QNT * r.RAW_PERCENT / 100 * coalesce(nullif(r.COEFF_LOST, 0), 1)
    from SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) l
    join RCPREP r on r.RCP_ID = l.RCP_ID
    left join V_RAW_DICT v on v.RAW_ID = r.RAW_ID
    where r.RAW_ID <> 100 and round(coalesce(r.RAW_PERCENT, 0), 6) <> 0
    into :RCP_ID, :PROD_ID, :RAW_ID, :RAW_NAME, :EXTERNAL_ID, :PRICE, :QNT, :QNT_WLOST do
  begin
    COST = QNT_WLOST * PRICE;
    if (SINGLERAWOUTPUT = 1) then
      PRICE = -1;
    suspend;
  end
end^

-- One row per raw material (and price), in the raw materials' order, then
-- the total row (IS_SUMMARY 1).
create or alter procedure SP_REPORT_OUT_RAW (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, RAW_NAME varchar(255), PRICE double precision, QNT double precision,
  QNT_WLOST double precision, COST double precision, EXTERNAL_ID varchar(64), IS_SUMMARY integer)
as
declare variable T_QNT double precision;
declare variable T_QNT_WLOST double precision;
declare variable T_COST double precision;
begin
  T_QNT = 0;
  T_QNT_WLOST = 0;
  T_COST = 0;
  IS_SUMMARY = 0;
  for select x.RAW_ID, max(x.RAW_NAME), x.PRICE, sum(x.QNT), sum(x.QNT_WLOST), sum(x.COST), max(x.EXTERNAL_ID)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    left join RAW_DICT_RAW d on d.RAW_ID = x.RAW_ID
    group by x.RAW_ID, x.PRICE
    order by max(coalesce(d.RAW_SEQUENCE_ID, 79000000)), max(x.RAW_NAME), x.RAW_ID, x.PRICE
    into :RAW_ID, :RAW_NAME, :PRICE, :QNT, :QNT_WLOST, :COST, :EXTERNAL_ID do
  begin
    QNT = round(QNT, DIGITS);
    QNT_WLOST = round(QNT_WLOST, DIGITS);
    if (PRICE = -1) then
      PRICE = iif(QNT_WLOST = 0, 0, COST / QNT_WLOST);
    T_QNT = T_QNT + QNT;
    T_QNT_WLOST = T_QNT_WLOST + QNT_WLOST;
    T_COST = T_COST + round(COST, 2);
    suspend;
  end
  RAW_ID = 0;
  RAW_NAME = null;
  EXTERNAL_ID = null;
  PRICE = null;
  QNT = T_QNT;
  QNT_WLOST = T_QNT_WLOST;
  COST = T_COST;
  IS_SUMMARY = 1;
  suspend;
end^

-- The cells of the cross reports: (raw, price key, column) with the raw's
-- quantity with losses and cost; the totals of a raw over the columns as
-- (raw, -10000, 0) and the grand total as (0, -10000, 0).
create or alter procedure SP_REPORT_RAW_BY_RCP (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, PRICE double precision, RCP_ID integer, QNT_WLOST double precision, RAW_COST double precision)
as
begin
  for select x.RAW_ID, x.PRICE, x.RCP_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    group by x.RAW_ID, x.PRICE, x.RCP_ID
    into :RAW_ID, :PRICE, :RCP_ID, :QNT_WLOST, :RAW_COST do
    suspend;
  for select x.RAW_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x group by x.RAW_ID
    into :RAW_ID, :QNT_WLOST, :RAW_COST do
  begin
    PRICE = -10000;
    RCP_ID = 0;
    suspend;
  end
  select 0, -10000, 0, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    into :RAW_ID, :PRICE, :RCP_ID, :QNT_WLOST, :RAW_COST;
  suspend;
end^

create or alter procedure SP_REPORT_RAW_BY_PROD (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, PRICE double precision, PROD_ID integer, QNT_WLOST double precision, RAW_COST double precision)
as
begin
  for select x.RAW_ID, x.PRICE, x.PROD_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    group by x.RAW_ID, x.PRICE, x.PROD_ID
    into :RAW_ID, :PRICE, :PROD_ID, :QNT_WLOST, :RAW_COST do
    suspend;
  for select x.RAW_ID, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x group by x.RAW_ID
    into :RAW_ID, :QNT_WLOST, :RAW_COST do
  begin
    PRICE = -10000;
    PROD_ID = 0;
    suspend;
  end
  select 0, -10000, 0, round(sum(x.QNT_WLOST), :DIGITS), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, :SA, :SDATE, :EDATE) x
    into :RAW_ID, :PRICE, :PROD_ID, :QNT_WLOST, :RAW_COST;
  suspend;
end^

-- The normative calculation: per raw material its mean share over the
-- recipes (weighted by their tonnes), its norm in kilograms per tonne of
-- feed with losses, its price and the cost of a tonne of feed.
create or alter procedure SP_REPORT_NORM_CALC (SDATE timestamp, EDATE timestamp, ISSUE integer, SA integer,
  DOC_TYPE integer, DIGITS integer, SINGLERAWOUTPUT integer)
returns (RAW_ID integer, RAW_NAME varchar(255), PCT double precision, NORM_KG double precision,
  PRICE double precision, COST_PER_T double precision, IS_SUMMARY integer)
as
declare variable TOTAL double precision;
declare variable T_PCT double precision;
declare variable T_COST double precision;
declare variable QNT double precision;
declare variable QNT_WLOST double precision;
declare variable COST double precision;
begin
  select sum(q.QNT) from SP_REPORT_RCP_QNT(:ISSUE, :SA, :SDATE, :EDATE) q
    into :TOTAL;
  if (coalesce(TOTAL, 0) = 0) then
    exit;
  T_PCT = 0;
  T_COST = 0;
  IS_SUMMARY = 0;
  for select x.RAW_ID, max(x.RAW_NAME), sum(x.QNT), sum(x.QNT_WLOST), sum(x.COST)
    from SP_REPORT_RCP_LINES(:ISSUE, 1, :SA, :SDATE, :EDATE) x
    left join RAW_DICT_RAW d on d.RAW_ID = x.RAW_ID
    group by x.RAW_ID
    order by max(coalesce(d.RAW_SEQUENCE_ID, 79000000)), max(x.RAW_NAME), x.RAW_ID
    into :RAW_ID, :RAW_NAME, :QNT, :QNT_WLOST, :COST do
  begin
    PCT = round(QNT / TOTAL * 100, DIGITS);
    NORM_KG = round(QNT_WLOST / TOTAL * 1000, DIGITS);
    PRICE = iif(QNT_WLOST = 0, 0, COST / QNT_WLOST);
    COST_PER_T = round(COST / TOTAL, 2);
    T_PCT = T_PCT + PCT;
    T_COST = T_COST + COST_PER_T;
    suspend;
  end
  RAW_ID = 0;
  RAW_NAME = null;
  PCT = T_PCT;
  NORM_KG = null;
  PRICE = null;
  COST_PER_T = T_COST;
  IS_SUMMARY = 1;
  suspend;
end^
-- The plan's lines, for callers that know no production mode.
create or alter procedure SP_REPORT_LINES (ISSUE integer, SINGLERAWOUTPUT integer)
returns (RCP_ID integer, PROD_ID integer, RAW_ID integer, RAW_NAME varchar(255), EXTERNAL_ID varchar(64),
  PRICE double precision, QNT double precision, QNT_WLOST double precision, COST double precision)
as
begin
  for select RCP_ID, PROD_ID, RAW_ID, RAW_NAME, EXTERNAL_ID, PRICE, QNT, QNT_WLOST, COST
    from SP_REPORT_RCP_LINES(:ISSUE, :SINGLERAWOUTPUT, 0, null, null)
    into :RCP_ID, :PROD_ID, :RAW_ID, :RAW_NAME, :EXTERNAL_ID, :PRICE, :QNT, :QNT_WLOST, :COST do
    suspend;
end^
set term ; ^
