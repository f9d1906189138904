-- Purchase planning: the recipes of each program user's plan per document
-- type, the planned quantities (a row without a date holds the period's
-- total, a dated row one day's quantity), the stock on hand per raw material
-- (and nested document) and the raw-material requests of clients. Rows
-- written without a user belong to the program user signed in on the
-- connection (-1 without logins).
create generator PRODUCTION_PLAN_GEN;
create generator PRODUCTION_PLAN_REM_RAW_GEN;
create generator PRODUCTION_PLAN_CLIENT_REQ_GEN;

create table SEL_PRODPLAN (
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  DOC_TYPE_ID INT_WNULL,
  USER_ID integer not null,
  constraint PK_SEL_PRODPLAN primary key (RCP_ID, USER_ID)
);
create table PRODUCTION_PLAN (
  PRODUCTION_PLAN_ID ID primary key,
  RCP_ID ID references DOC_DCT (DOC_ID) on delete cascade,
  XDATE date,
  QNT double precision,
  FACT_QNT double precision,
  USER_ID integer not null
);
create index IX_PRODUCTION_PLAN_USER on PRODUCTION_PLAN (USER_ID, RCP_ID);
create table PRODUCTION_PLAN_REM_RAW (
  PRODUCTION_PLAN_REM_RAW_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  INIT_QNT double precision,
  USER_ID integer not null,
  DOC_ID INT_WNULL,
  constraint CHK_PRODUCTION_PLAN_REM_RAW_QNT check (INIT_QNT >= 0)
);
create index IX_PRODUCTION_PLAN_REM_RAW_USER on PRODUCTION_PLAN_REM_RAW (USER_ID, RAW_ID);
create table PRODUCTION_PLAN_CLIENT_REQ (
  PRODUCTION_PLAN_CLIENT_REQ_ID ID primary key,
  RAW_ID ID references RAW_DICT (RAW_ID) on delete cascade,
  CLIENT_ID ID references CLIENTS_DICT (CLIENT_ID) on delete cascade,
  QNT double precision,
  REQ_DATE date,
  USER_ID integer not null
);

set term ^ ;
create trigger SEL_PRODPLAN_BI for SEL_PRODPLAN active before insert position 0 as
begin
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
create trigger PRODUCTION_PLAN_BI for PRODUCTION_PLAN active before insert position 0 as
begin
  if (new.PRODUCTION_PLAN_ID is null) then
    new.PRODUCTION_PLAN_ID = gen_id(PRODUCTION_PLAN_GEN, 1);
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
create trigger PRODUCTION_PLAN_REM_RAW_BI for PRODUCTION_PLAN_REM_RAW active before insert position 0 as
begin
  if (new.PRODUCTION_PLAN_REM_RAW_ID is null) then
    new.PRODUCTION_PLAN_REM_RAW_ID = gen_id(PRODUCTION_PLAN_REM_RAW_GEN, 1);
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^
create trigger PRODUCTION_PLAN_CLIENT_REQ_BI for PRODUCTION_PLAN_CLIENT_REQ active before insert position 0 as
begin
  if (new.PRODUCTION_PLAN_CLIENT_REQ_ID is null) then
    new.PRODUCTION_PLAN_CLIENT_REQ_ID = gen_id(PRODUCTION_PLAN_CLIENT_REQ_GEN, 1);
  if (new.USER_ID is null) then
    new.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1);
end^

-- The recipes of a user's plan for a document type, with the stored total
-- of the period (the row without a date), the recipe's own quantity and,
-- for rations, the heads (parameter 15) and the days of feeding (16). A
-- recipe without a designation is named by its number, one without a
-- product type by its product.
create procedure SP_SEL_PRODUCTION_PLAN_LIST (A_DOC_TYPE integer, A_USER_ID integer)
returns (DOC_ID integer, COMMENT varchar(1000), PROD_TYPE_NAME varchar(255), STRNUM varchar(64), CLIENT_ID integer,
  CLIENT_NAME varchar(32), QNT double precision, RCPQNT double precision, HEAD_NUMBER double precision,
  DAYS_COUNT double precision)
as
begin
  for select d.DOC_ID, d.COMMENT, coalesce(pt.PRODTYPE_NAME, pr.RAW_NAME),
        coalesce(nullif(trim(d.STRNUM), ''), cast(d.DOC_NUM as varchar(20))), d.CLIENT_ID, c.CLIENT_NAME, l.QNT,
        (select first 1 p.QNT from PRODUCTION_PLAN p
          where p.RCP_ID = d.DOC_ID and p.USER_ID = :A_USER_ID and p.XDATE is null),
        (select rp.VAL from RCP_PARAMS rp where rp.RCP_ID = d.DOC_ID and rp.RACION_PARAM_ID = 15),
        (select rp.VAL from RCP_PARAMS rp where rp.RCP_ID = d.DOC_ID and rp.RACION_PARAM_ID = 16)
      from SEL_PRODPLAN s
      join DOC_DCT d on d.DOC_ID = s.RCP_ID
      left join RCPLIST l on l.RCP_ID = d.DOC_ID
      left join PRODTYPES pt on pt.PRODTYPE_ID = coalesce(l.PRODTYPE_ID, d.PRODTYPE_ID)
      left join V_RAW_DICT pr on pr.RAW_ID = l.PROD_ID
      left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
      where s.USER_ID = :A_USER_ID and s.DOC_TYPE_ID = :A_DOC_TYPE
      order by d.DOC_NUM, d.DOC_ID
      into :DOC_ID, :COMMENT, :PROD_TYPE_NAME, :STRNUM, :CLIENT_ID, :CLIENT_NAME, :RCPQNT, :QNT, :HEAD_NUMBER,
        :DAYS_COUNT do
    suspend;
end^

-- The loss coefficient of a raw material in a recipe: the line's own, else
-- the raw material's, else 1 (a coefficient of 0 or below counts as none).
create procedure SP_GET_COEFF_LOST (A_RCP_ID integer, A_DOC_TYPE_ID integer, A_RAW_ID integer)
returns (COEFF double precision)
as
begin
  COEFF = null;
  select first 1 iif(rr.COEFF_LOST > 0, rr.COEFF_LOST, null) from RCPREP rr
    where rr.RCP_ID = :A_RCP_ID and rr.RAW_ID = :A_RAW_ID and coalesce(rr.RAW_PERCENT, 0) <> 0
    into :COEFF;
  if (COEFF is null) then
    select iif(r.COEFF_LOST > 0, r.COEFF_LOST, null) from RAW_DICT_RAW r where r.RAW_ID = :A_RAW_ID into :COEFF;
  COEFF = coalesce(COEFF, 1);
  suspend;
end^

-- The rows of the client reports of a plan: for each recipe of the list
-- (TTBL_IDLIST under A_ISSUE) and each of its raw materials the raw
-- material's quantity without losses, the recipe's planned quantity and the
-- day. A_MODE 0: the period totals (no day), 1: by day, client and recipe,
-- 2: by day and client (the recipes of a client summed, no recipe number).
create procedure SP_REPORT_PRODUCTION_PLAN (A_ISSUE integer, A_MODE integer)
returns (RAW_NAME varchar(255), CLIENT_NAME varchar(32), STRNUM varchar(64), QNT double precision,
  PROD_QNT double precision, XDATE date, RAW_ID integer, RCP_ID integer)
as
begin
  if (A_MODE = 0) then
    for select rd.RAW_NAME, c.CLIENT_NAME, d.STRNUM, rr.RAW_PERCENT * p.QNT / 100, p.QNT, null, rr.RAW_ID, d.DOC_ID
        from TTBL_IDLIST t
        join DOC_DCT d on d.DOC_ID = t.DID
        join PRODUCTION_PLAN p on p.RCP_ID = d.DOC_ID and p.XDATE is null
          and p.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1)
        join RCPREP rr on rr.RCP_ID = d.DOC_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
        join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID
        left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
        where t.ISSUE = :A_ISSUE
        order by rd.RAW_NAME, c.CLIENT_NAME, d.STRNUM
        into :RAW_NAME, :CLIENT_NAME, :STRNUM, :QNT, :PROD_QNT, :XDATE, :RAW_ID, :RCP_ID do
      suspend;
  else
    for select rd.RAW_NAME, c.CLIENT_NAME, iif(:A_MODE = 1, d.STRNUM, null), rr.RAW_PERCENT * p.QNT / 100, p.QNT,
          p.XDATE, rr.RAW_ID, d.DOC_ID
        from TTBL_IDLIST t
        join DOC_DCT d on d.DOC_ID = t.DID
        join PRODUCTION_PLAN p on p.RCP_ID = d.DOC_ID and p.XDATE is not null
          and p.USER_ID = coalesce(cast(rdb$get_context('USER_SESSION', 'CURRENT_PB_USER_ID') as integer), -1)
        join RCPREP rr on rr.RCP_ID = d.DOC_ID and coalesce(rr.RAW_PERCENT, 0) <> 0 and rr.RAW_ID not in (100, 110)
        join V_RAW_DICT rd on rd.RAW_ID = rr.RAW_ID
        left join CLIENTS_DICT c on c.CLIENT_ID = d.CLIENT_ID
        where t.ISSUE = :A_ISSUE
        order by p.XDATE, c.CLIENT_NAME, rd.RAW_NAME, d.STRNUM
        into :RAW_NAME, :CLIENT_NAME, :STRNUM, :QNT, :PROD_QNT, :XDATE, :RAW_ID, :RCP_ID do
      suspend;
end^
set term ; ^
