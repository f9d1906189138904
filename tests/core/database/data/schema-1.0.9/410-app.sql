-- The application object: document-list and dictionary versions, the
-- raw-loss flag, the work tables checked when a database is prepared, and
-- the two small lists it loads with the dictionaries.

-- Version generators: a writer increments its list's generator, every
-- workstation polls them and refreshes the windows of a list that moved.
create generator VER_RCPLIST_GEN;
create generator VER_CONCLIST_GEN;
create generator VER_RACIONLIST_GEN;
create generator VER_PREMIXLIST_GEN;
create generator VER_FEEDPRG_GEN;
create generator VER_PREMIX_GEN;
create generator VER_RACIONPRG_GEN;
create generator VER_RAW_DICT_GEN;
create generator VER_PROD_DICT_GEN;
create generator VER_QLT_DICT_GEN;
create generator VER_PRICE_LIST_GEN;

-- Database-wide flag (1 on, 0 off): recipe percentages count raw losses.
create generator PCT_LOST_BY_RAW;
set generator PCT_LOST_BY_RAW to 1;

-- Work tables of report runs: rows are written and read inside one
-- transaction that is rolled back, so they never hold committed data.
create generator TTBL_ISSUE_GEN;
create table TTBL_IDLIST (
  ISSUE ID,
  DID ID
);
create index IX_TTBL_IDLIST_ISSUE on TTBL_IDLIST (ISSUE);
create table TTBL_ACC (
  ISSUE ID,
  ID ID,
  VAL double precision
);
create index IX_TTBL_ACC_ISSUE on TTBL_ACC (ISSUE);

-- Recipe statuses: from 30 on a recipe opens read-only.
create table RCP_STATUS_LIST (
  RSL_ID ID primary key,
  NAME varchar(64) not null
);
insert into RCP_STATUS_LIST values (0, 'В работе');
insert into RCP_STATUS_LIST values (30, 'Утвержден');
insert into RCP_STATUS_LIST values (40, 'В производстве');
create view V_RCPSTATUSLIST (RSL_ID, NAME) as
  select RSL_ID, NAME from RCP_STATUS_LIST;

-- Ration requirement equation systems; the formulas subsystem ships its rows.
create table RACION_SCRIPT_EQ_SYS (
  RSES_ID ID primary key,
  RSES_NAME varchar(64) not null,
  COMMENT varchar(1000)
);
create view V_RACION_SCRIPT_EQ_SYS (RSES_ID, RSES_NAME, COMMENT) as
  select RSES_ID, RSES_NAME, COMMENT from RACION_SCRIPT_EQ_SYS;

-- Shipped with sign-in off (the administrator has no password yet): the
-- switch with its integrity value, computed as the program computes it.
update APP$VERSION set STATUS_SW = 0, DATE_GS = current_date;
update APP$VERSION set FSS_COUNT = cast(hash('STATUS_SW=' || coalesce(cast(STATUS_SW as varchar(11)), '') ||
  ';DATE_GS=' || coalesce(cast(cast(DATE_GS as date) as varchar(10)), '')) as varchar(64));
