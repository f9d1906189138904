-- Folders of the feed programmes: one tree per kind of programme below its
-- root (2 compound-feed, 3 ration, 4 premix programmes); the folder ids the
-- program draws start above the roots.
create table FEED_PRG_GROUPS (
  FP_GROUP_ID ID primary key,
  PARENT INT_WNULL,
  FP_GROUP_NAME varchar(100),
  SEQUENCE_ID INT_WNULL,
  GUID char(36)
);
create view V_FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID, GUID) as
  select FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID, GUID from FEED_PRG_GROUPS;
update or insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID)
  values (2, null, 'Кормовые программы', 2) matching (FP_GROUP_ID);
update or insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID)
  values (3, null, 'Программы кормления КРС', 3) matching (FP_GROUP_ID);
update or insert into FEED_PRG_GROUPS (FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID)
  values (4, null, 'Программы премиксов', 4) matching (FP_GROUP_ID);
-- Programmes filed before the folders stand in the root of their kind.
update FEED_PRG_LIST set FP_GROUP_ID = 1 + coalesce(FEED_PRG_TYPE, 1)
  where FP_GROUP_ID is null or FP_GROUP_ID not in (select FP_GROUP_ID from FEED_PRG_GROUPS);

set term ^ ;
execute block as
begin
  if (gen_id(FEED_PRG_GROUPS_GEN, 0) < 10) then
    execute statement 'set generator FEED_PRG_GROUPS_GEN to 10';
end^

-- The tree below a folder, each folder before its children, children in
-- their order; LVL keeps a broken tree from running away.
create or alter procedure SP_SEL_FP_GROUPS (ROOT_ID integer, LVL integer = 0)
returns (FP_GROUP_ID integer, PARENT integer, FP_GROUP_NAME varchar(100), SEQUENCE_ID integer)
as
declare variable CHILD_ID integer;
begin
  for select FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID from FEED_PRG_GROUPS where FP_GROUP_ID = :ROOT_ID
    into :FP_GROUP_ID, :PARENT, :FP_GROUP_NAME, :SEQUENCE_ID do
    suspend;
  if (LVL < 100) then
    for select FP_GROUP_ID from FEED_PRG_GROUPS where PARENT = :ROOT_ID and FP_GROUP_ID <> :ROOT_ID
      order by SEQUENCE_ID, FP_GROUP_ID
      into :CHILD_ID do
      for select FP_GROUP_ID, PARENT, FP_GROUP_NAME, SEQUENCE_ID from SP_SEL_FP_GROUPS(:CHILD_ID, :LVL + 1)
        into :FP_GROUP_ID, :PARENT, :FP_GROUP_NAME, :SEQUENCE_ID do
        suspend;
end^

-- The programmes of a kind in a folder's tree dated in a period (whole
-- days), in the order of their numbers, with their sums over their recipes
-- (tonnes, money, money per tonne). FETCHING_LIMIT as the recipe list: the
-- last row is marked with LIMIT_EXCEEDED 1 when rows were left over.
-- RACION is accepted for the ration archive, whose rows are the same.
create or alter procedure SP_SEL_FEED_PRG_LIST (DGROUP_ID integer, FEED_PRG_TYPE integer, SDATE timestamp,
  FDATE timestamp, RACION boolean = false)
returns (SEL integer, FEED_PRG_NUM integer, FEED_PRG_ID integer, FEED_PRG_NAME varchar(128),
  FEED_PRG_DATE timestamp, FEED_PRG_TYPE_OUT integer, DESCRIPTION varchar(255), FP_GROUP_ID integer,
  HOTRAWLISTID integer, CLIENT_NAME varchar(32), SUM_QNT double precision, SUM_PRICE double precision,
  AVG_WEIGHT double precision, LAST_EDITOR varchar(158), FEED_PRG_MDATE timestamp, RSL_ID integer,
  RSL_NAME varchar(48), LIMIT_EXCEEDED smallint)
as
declare variable MAX_ROWS integer;
declare variable N integer;
declare variable DAY_N timestamp;
declare variable DAY_AFTER_K timestamp;
declare variable TOTAL integer;
begin
  DAY_N = cast(cast(SDATE as date) as timestamp);
  DAY_AFTER_K = dateadd(1 day to cast(cast(FDATE as date) as timestamp));
  select coalesce(max(cast(V_VAL as integer)), 0) from CFG
    where ATTRIB_NAME = 'FetchingLimit' and USER_ID = -1
    into :MAX_ROWS;
  TOTAL = 0;
  if (MAX_ROWS > 0) then
    select count(*) from (select distinct FP_GROUP_ID from SP_SEL_FP_GROUPS(:DGROUP_ID, 0)) g
      join FEED_PRG_LIST p on p.FP_GROUP_ID = g.FP_GROUP_ID
      where p.FEED_PRG_TYPE = :FEED_PRG_TYPE
        and coalesce(p.FEED_PRG_DATE, p.CDATE) >= :DAY_N and coalesce(p.FEED_PRG_DATE, p.CDATE) < :DAY_AFTER_K
      into :TOTAL;
  N = 0;
  LIMIT_EXCEEDED = 0;
  for select coalesce(p.SEL, 0), p.FEED_PRG_NUM, p.FEED_PRG_ID, substring(p.FEED_PRG_NAME from 1 for 128),
      coalesce(p.FEED_PRG_DATE, p.CDATE), p.FEED_PRG_TYPE, substring(p.DESCRIPTION from 1 for 255), p.FP_GROUP_ID,
      p.HOT_RAW_LIST_ID, c.CLIENT_NAME, p.LAST_EDITOR, p.FEED_PRG_MDATE, coalesce(p.RSL_ID, 0), st.NAME,
      (select sum(l.QNT) from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID where f.FEED_PRG_ID = p.FEED_PRG_ID),
      (select sum(l.QNT * l.PROD_PRICE) from FEED_PRG_RCP f join RCPLIST l on l.RCP_ID = f.RCP_ID
        where f.FEED_PRG_ID = p.FEED_PRG_ID)
    from (select distinct FP_GROUP_ID from SP_SEL_FP_GROUPS(:DGROUP_ID, 0)) g
    join FEED_PRG_LIST p on p.FP_GROUP_ID = g.FP_GROUP_ID
    left join CLIENTS_DICT c on c.CLIENT_ID = p.CLIENT_ID
    left join V_RCPSTATUSLIST st on st.RSL_ID = coalesce(p.RSL_ID, 0)
    where p.FEED_PRG_TYPE = :FEED_PRG_TYPE
      and coalesce(p.FEED_PRG_DATE, p.CDATE) >= :DAY_N and coalesce(p.FEED_PRG_DATE, p.CDATE) < :DAY_AFTER_K
    order by p.FEED_PRG_NUM, p.FEED_PRG_ID
    into :SEL, :FEED_PRG_NUM, :FEED_PRG_ID, :FEED_PRG_NAME, :FEED_PRG_DATE, :FEED_PRG_TYPE_OUT, :DESCRIPTION,
      :FP_GROUP_ID, :HOTRAWLISTID, :CLIENT_NAME, :LAST_EDITOR, :FEED_PRG_MDATE, :RSL_ID, :RSL_NAME, :SUM_QNT,
      :SUM_PRICE do
  begin
    N = N + 1;
    if (MAX_ROWS > 0 and N = MAX_ROWS and TOTAL > MAX_ROWS) then
      LIMIT_EXCEEDED = 1;
    AVG_WEIGHT = iif(coalesce(SUM_QNT, 0) = 0, 0, SUM_PRICE / SUM_QNT);
    suspend;
    if (LIMIT_EXCEEDED = 1) then
      leave;
  end
end^
set term ; ^
